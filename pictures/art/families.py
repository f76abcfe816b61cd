"""The picture families other than the tool icons and the formulas."""

import math
import re

SIZES = {}


def sizes():
    s = {}
    for n in ["real_warning72", "one_solution72"]:
        s[n] = (393, 35)
    for n in ["real_warning144", "one_solution144"]:
        s[n] = (786, 70)
    for n in ["orange_questionmark72", "gray_questionmark72"]:
        s[n] = (25, 25)
    for n in ["orange_questionmark144", "gray_questionmark144"]:
        s[n] = (50, 50)
    s["image144"] = (1538, 760)
    s["helppage1_72"] = s["helppage2_72"] = (360, 396)
    s["helppage1_144"] = s["helppage2_144"] = (720, 792)
    for k in range(17):
        s[f"rhelppage{k}"] = (498, 488)
    s["icon72"] = (128, 128)
    s["icon144"] = (256, 256)
    s["solarsystem"] = (403, 201)
    s["keyboardshortcuts"] = (400, 175)
    s["PeriodicTableBackdrop"] = (622, 423)
    for q in range(1, 5):
        for a in ("horizontal", "vertical"):
            s[f"quad{q}{a}"] = (50, 50)
    for i in (1, 2, 3):
        s[f"circuit_current_i{i}"] = (125, 125)
    for c in "ABCDEFGHIJKLM":
        s[f"fbd_sim{c}"] = (800, 508)
    for c in "ABCDEFGHI":
        s[f"fbd_sim{c}_alt"] = (800, 508)
    s["fbd_testImage"] = (800, 508)
    s["EMspectrum"] = s["EMspectrumLOWRes"] = (800, 534)
    s["vlmrLogo"] = (100, 100)
    s["PlaneVector"] = (75, 100)
    s["CenterMassFormula"] = (300, 75)
    for c in "ABCDEFGHIJKLM":
        s[f"Force_Set_{c}"] = (32, 32)
    return s


def tile_size(name):
    return (60, 45) if "_wide" in name else (45, 60)


def placeholder(g, name, w, h):
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="#eef2f8" stroke="#9aa7b8" stroke-width="2"/>'
            + g["text"](w / 2, h / 2, name, max(6, min(14, w / 12)), "#556", "middle"))
    g["write"](f"placeholder/{name}.svg", g["svg"](w, h, body))
    g["art"](name, w, h, f"svg:placeholder/{name}.svg")


def build(g):
    done = {n for n, *_ in g["MANIFEST"]}
    import os
    with open(os.path.join(g["HERE"], "..", "catalogue.def"), encoding="utf-8") as f:
        names = re.findall(r"^VELMORA_(?:PICTURE|IMAGE_SET)\((\w+)", f.read(), re.M)
    size = sizes()
    for name in names:
        if name in done:
            continue
        w, h = size.get(name) or tile_size(name)
        placeholder(g, name, w, h)
