#!/usr/bin/env python3
"""Writes the generated artwork sources of the picture library.

Families of similar pictures (toolbar icons, circuit tiles, quadrant
pictures, force scenes, ...) are drawn here as SVG, and the manifest that
tells the build which source and size each named picture has is written
from the tables below. The build does not run this script: its output is
committed next to it. Run it after changing it:

    python3 pictures/art/generate.py
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
MANIFEST = []  # (name, width, height, kind:source)


def write(rel, text):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    # An unchanged file keeps its time, so the build redraws only what changed.
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def art(name, w, h, source):
    MANIFEST.append((name, w, h, source))


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f"<defs>{defs}</defs>\n" if defs else "") + body + "\n</svg>\n")


def arrow(x1, y1, x2, y2, colour, width=3.0, head=None, dash=None):
    """A line with a filled arrow head at (x2, y2)."""
    head = head or max(6.0, width * 3.2)
    length = math.hypot(x2 - x1, y2 - y1)
    if length < 1e-6:
        return ""
    ux, uy = (x2 - x1) / length, (y2 - y1) / length
    bx, by = x2 - ux * head, y2 - uy * head
    nx, ny = -uy, ux
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1:.2f}" y1="{y1:.2f}" x2="{bx + ux:.2f}" y2="{by + uy:.2f}" stroke="{colour}" '
            f'stroke-width="{width}"{d}/>'
            f'<polygon points="{x2:.2f},{y2:.2f} {bx + nx * head * 0.45:.2f},{by + ny * head * 0.45:.2f} '
            f'{bx - nx * head * 0.45:.2f},{by - ny * head * 0.45:.2f}" fill="{colour}"/>')


def text(x, y, s, size, colour="#1b2430", anchor="start", weight="normal", style="normal", family="DejaVu Sans"):
    s = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    return (f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" fill="{colour}" '
            f'text-anchor="{anchor}" font-weight="{weight}" font-style="{style}">{s}</text>')


# --------------------------------------------------------------------------
# Tool icons: one glyph per tool on a rounded tile of the tool's colour. The
# same drawing serves the toolbar image sets (32 px, 2x, 3x) and the help
# browser's 64 px icons.

W = "#ffffff"


def tool_glyph(tool):
    g = []
    s = 'stroke="#ffffff" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    if tool == "motion":
        g.append(f'<polyline points="14,14 14,50 52,50" {s} stroke-width="3"/>')
        g.append(f'<path d="M16,46 C28,45 36,36 48,18" {s} stroke-width="4"/>')
        g.append('<circle cx="48" cy="18" r="4" fill="#ffffff"/>')
    elif tool == "vectors":
        g.append(arrow(10, 54, 40, 12, "#ffe08a", 3.5, dash="5,3"))
        g.append(arrow(10, 54, 50, 46, W, 5))
        g.append(arrow(50, 46, 42, 12, W, 5))
    elif tool == "projectile":
        g.append(f'<path d="M10,52 Q30,0 54,52" {s} stroke-width="3" stroke-dasharray="5,4"/>')
        g.append('<circle cx="41" cy="24" r="6" fill="#ffffff"/>')
        g.append(f'<line x1="6" y1="54" x2="58" y2="54" {s} stroke-width="3"/>')
    elif tool == "force":
        g.append('<rect x="20" y="22" width="24" height="20" rx="2" fill="#ffffff"/>')
        g.append(arrow(44, 32, 60, 32, W, 3.5))
        g.append(arrow(20, 32, 4, 32, "#ffd2a8", 3.5))
        g.append(arrow(32, 42, 32, 60, W, 3.5))
        g.append(arrow(32, 22, 32, 5, "#ffd2a8", 3.5))
    elif tool == "gravity":
        g.append('<circle cx="32" cy="34" r="12" fill="#ffffff"/>')
        for a in range(0, 360, 45):
            r1, r2 = 28, 17
            x1, y1 = 32 + r1 * math.cos(math.radians(a)), 34 + r1 * math.sin(math.radians(a))
            x2, y2 = 32 + r2 * math.cos(math.radians(a)), 34 + r2 * math.sin(math.radians(a))
            g.append(arrow(x1, y1, x2, y2, W, 2.5, head=6))
    elif tool == "circuit":
        # a loop with a cell on the left and a resistor on top
        g.append(f'<path d="M14,27 L14,14 L22,14 M42,14 L50,14 L50,50 L14,50 L14,37" {s} stroke-width="3.5"/>')
        g.append(f'<polyline points="22,14 25,8 29,20 33,8 37,20 40,8 42,14" {s} stroke-width="3.5"/>')
        g.append(f'<line x1="6" y1="27" x2="22" y2="27" {s} stroke-width="3.5"/>')
        g.append(f'<line x1="9" y1="37" x2="19" y2="37" {s} stroke-width="6"/>')
    elif tool == "optics":
        g.append('<rect x="6" y="32" width="52" height="24" fill="#ffffff" fill-opacity="0.35"/>')
        g.append(f'<line x1="6" y1="32" x2="58" y2="32" {s} stroke-width="2"/>')
        g.append(f'<line x1="32" y1="8" x2="32" y2="58" {s} stroke-width="1.5" stroke-dasharray="3,3"/>')
        g.append(f'<polyline points="12,10 32,32 42,56" {s.replace("#ffffff", "#fff6b0")} stroke-width="3.5"/>')
    elif tool == "spectrum":
        cols = ["#ff4040", "#ff9d2e", "#ffe53d", "#52d35a", "#3aa2ff", "#7a5cff"]
        for i, c in enumerate(cols):
            g.append(f'<rect x="{10 + i * 7.4:.1f}" y="14" width="7.6" height="24" fill="{c}"/>')
        g.append('<rect x="10" y="14" width="44.4" height="24" fill="none" stroke="#ffffff" stroke-width="2"/>')
        g.append(f'<path d="M10,50 q3,-6 6,0 t6,0 t6,0 t6,0 t5,0 t5,0 t4,0 t3,0 t3,0" {s} stroke-width="2.5"/>')
    elif tool == "orbits":
        g.append(f'<ellipse cx="32" cy="32" rx="25" ry="15" {s} stroke-width="3"/>')
        g.append('<circle cx="24" cy="32" r="7" fill="#ffd54a"/>')
        g.append('<circle cx="55" cy="28" r="4.5" fill="#ffffff"/>')
    elif tool == "superposition":
        g.append(f'<path d="M6,26 q6.5,-12 13,0 t13,0 t13,0 t13,0" {s} stroke-width="2" stroke-opacity="0.7"/>')
        g.append(f'<path d="M6,26 q4.3,8 8.6,0 t8.6,0 t8.6,0 t8.6,0 t8.6,0 t8.6,0" {s} stroke-width="2" '
                 f'stroke-opacity="0.7"/>')
        g.append(f'<path d="M6,44 q3.2,-16 8,-6 t9,4 t8,-10 t9,14 t8,-10 t10,4" {s} stroke-width="3.5"/>')
    elif tool == "oscillation":
        g.append(f'<line x1="14" y1="8" x2="50" y2="8" {s} stroke-width="3"/>')
        g.append(f'<polyline points="32,8 32,13 24,17 40,22 24,27 40,32 24,37 32,41 32,44" {s} stroke-width="2.5"/>')
        g.append('<rect x="22" y="44" width="20" height="14" rx="2" fill="#ffffff"/>')
    elif tool == "relativity":
        g.append(f'<circle cx="36" cy="32" r="18" {s} stroke-width="3"/>')
        g.append(f'<polyline points="36,20 36,32 45,37" {s} stroke-width="3"/>')
        for y, x0 in ((22, 4), (32, 2), (42, 4)):
            g.append(f'<line x1="{x0}" y1="{y}" x2="{x0 + 10}" y2="{y}" {s} stroke-width="2.5"/>')
    elif tool == "unitconverter":
        g.append('<rect x="6" y="36" width="52" height="16" rx="2" fill="#ffffff"/>')
        for i in range(11):
            x = 10 + i * 4.4
            hgt = 8 if i % 5 == 0 else 5
            g.append(f'<line x1="{x:.1f}" y1="36" x2="{x:.1f}" y2="{36 + hgt}" stroke="#2b6f3a" stroke-width="1.5"/>')
        g.append(arrow(12, 16, 52, 16, W, 3))
        g.append(arrow(52, 26, 12, 26, W, 3))
    elif tool == "calculator":
        g.append('<rect x="14" y="6" width="36" height="52" rx="4" fill="#ffffff"/>')
        g.append('<rect x="19" y="11" width="26" height="11" rx="1.5" fill="#5b6b7a"/>')
        for r in range(3):
            for c in range(3):
                g.append(f'<rect x="{19 + c * 9.5}" y="{27 + r * 9.5}" width="7" height="7" rx="1.5" '
                         f'fill="{"#f08c2e" if c == 2 else "#8694a3"}"/>')
    elif tool == "quadratic":
        g.append(f'<line x1="6" y1="44" x2="58" y2="44" {s} stroke-width="2"/>')
        g.append(f'<line x1="32" y1="6" x2="32" y2="58" {s} stroke-width="2"/>')
        g.append(f'<path d="M12,10 Q32,74 52,10" {s} stroke-width="3.5"/>')
        g.append('<circle cx="19.5" cy="44" r="3.5" fill="#ffe08a"/><circle cx="44.5" cy="44" r="3.5" fill="#ffe08a"/>')
    elif tool == "centermass":
        g.append(f'<line x1="6" y1="34" x2="58" y2="34" {s} stroke-width="3.5"/>')
        g.append('<polygon points="32,36 24,52 40,52" fill="#ffffff"/>')
        g.append('<rect x="8" y="20" width="14" height="14" fill="#ffffff"/>')
        g.append('<rect x="44" y="26" width="10" height="8" fill="#ffffff"/>')
        g.append('<circle cx="32" cy="14" r="5" fill="none" stroke="#ffffff" stroke-width="2.5"/>')
        g.append('<path d="M32,9 L32,19 M27,14 L37,14" stroke="#ffffff" stroke-width="2"/>')
    elif tool == "periodic":
        for (cx, cy) in [(6, 12), (50, 12), (6, 24), (14, 24), (34, 24), (42, 24), (50, 24)] + \
                         [(6 + 8 * i, 36) for i in range(7)]:
            g.append(f'<rect x="{cx}" y="{cy}" width="7" height="10" fill="#ffffff" fill-opacity="0.85"/>')
        g.append('<rect x="14" y="48" width="36" height="8" fill="#ffffff" fill-opacity="0.6"/>')
    elif tool == "vadaduz":
        for i, hgt in enumerate([10, 22, 34, 26, 14]):
            g.append(f'<rect x="{9 + i * 9.6:.1f}" y="{52 - hgt}" width="8" height="{hgt}" fill="#ffffff" '
                     f'fill-opacity="0.85"/>')
        g.append(f'<path d="M6,50 C18,50 22,12 32,12 C42,12 46,50 58,50" {s.replace("#ffffff", "#ffe08a")} stroke-width="2.5"/>')
    elif tool == "preferences":
        teeth = []
        for i in range(16):
            a = math.radians(i * 22.5)
            r = 24 if i % 2 == 0 else 18
            teeth.append(f"{32 + r * math.cos(a):.2f},{32 + r * math.sin(a):.2f}")
        g.append(f'<polygon points="{" ".join(teeth)}" fill="#ffffff" stroke="#ffffff" stroke-width="3" '
                 f'stroke-linejoin="round"/>')
        g.append('<circle cx="32" cy="32" r="7" fill="#6c7580"/>')
    return "".join(g)


TOOL_COLOURS = {
    "motion": ("#3d8bfd", "#1f5fc4"), "vectors": ("#7b61ff", "#4c33c8"), "projectile": ("#ff8a3d", "#d4581a"),
    "force": ("#f0524f", "#b7302e"), "gravity": ("#5a6fd6", "#36449c"), "circuit": ("#f2b01e", "#c07d05"),
    "optics": ("#1fb5c9", "#0d7f8f"), "spectrum": ("#404b5a", "#1d242d"), "orbits": ("#2b3a67", "#141c38"),
    "superposition": ("#17a589", "#0e715d"), "oscillation": ("#2fb36c", "#1b7a46"),
    "relativity": ("#9b59b6", "#6c3483"), "unitconverter": ("#52b256", "#2f7a33"),
    "calculator": ("#5f6d7c", "#3a4552"), "quadratic": ("#e0457b", "#a8234f"), "centermass": ("#c0723a", "#8a4b1e"),
    "periodic": ("#2e86de", "#1b5c9f"), "vadaduz": ("#16a2b8", "#0b6f7e"), "preferences": ("#8c96a0", "#5f6870"),
}


def tool_icon(tool):
    top, bottom = TOOL_COLOURS[tool]
    defs = (f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')
    body = ('<rect x="1" y="1" width="62" height="62" rx="13" ry="13" fill="url(#bg)"/>'
            '<rect x="1.5" y="1.5" width="61" height="61" rx="12.5" ry="12.5" fill="none" stroke="#000000" '
            'stroke-opacity="0.18" stroke-width="1"/>' + tool_glyph(tool))
    return svg(64, 64, body, defs)


TOOLBAR_SETS = [
    ("toolbar_motion_set", "motion"), ("toolbar_vectors_set", "vectors"),
    ("toolbar_projectile_set", "projectile"), ("toolbar_force_set", "force"), ("toolbar_gravity_set", "gravity"),
    ("toolbar_circuit_set", "circuit"), ("toolbar_optics_set", "optics"), ("toolbar_spectrum_set", "spectrum"),
    ("toolbar_orbits_set", "orbits"), ("toolbar_superposition_set", "superposition"),
    ("toolbar_oscillation_set", "oscillation"), ("toolbar_relativity_set", "relativity"),
    ("toolbar_unitconverter_set", "unitconverter"), ("toolbar_calculator_set", "calculator"),
    ("toolbar_quadratic_set", "quadratic"), ("toolbar_centermass_set", "centermass"),
    ("toolbar_periodic_set", "periodic"), ("toolbar_vadaduz_set", "vadaduz"),
    ("toolbar_preferences_set", "preferences"),
]

HELP_ICONS = [
    ("toolbar_motionAnalysis", "motion"), ("toolbar_forcediagram", "force"), ("toolbar_lobwell", "projectile"),
    ("toolbar_circuits", "circuit"), ("toolbar_optics", "optics"), ("toolbar_orbits", "orbits"),
    ("toolbar_spectrum", "spectrum"), ("toolbar_zudiduvezaviri", "relativity"),
    ("toolbar_oscillations", "superposition"), ("toolbar_centerofmass", "centermass"),
    ("toolbar_calculator", "calculator"), ("toolbar_unitconverter", "unitconverter"),
    ("toolbar_vectors", "vectors"), ("toolbar_oscillations2", "oscillation"), ("toolbar_gravity", "gravity"),
    ("toolbar_vadAduz", "vadaduz"), ("toolbar_quadratic", "quadratic"),
]


def tools():
    for tool in TOOL_COLOURS:
        write(f"icons/{tool}.svg", tool_icon(tool))
    for name, tool in TOOLBAR_SETS:
        art(name, 32, 32, f"svg:icons/{tool}.svg")
    for name, tool in HELP_ICONS:
        art(name, 64, 64, f"svg:icons/{tool}.svg")


# --------------------------------------------------------------------------
# Formula pictures: typeset by the artwork tool from formulas.txt.

FORMULAS = []


def formulas():
    with open(os.path.join(HERE, "formulas.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#") and ":" in line:
                FORMULAS.append(line.split(":", 1)[0].strip())
    for name in FORMULAS:
        if name == "CenterMassFormula":
            art(name, 300, 75, "formula:formulas.txt")
        else:
            art(name, 333, 125, "formula:formulas.txt")


def write_manifest():
    lines = ["# Artwork of every named picture: name, width and height in pixels (of the 1x",
             "# file for an image set), and its source: svg:<file>, svg-soft:<file> (drawn at",
             "# half resolution), formula:<table>, page:<file>. Written by generate.py.", ""]
    width = max(len(n) for n, *_ in MANIFEST)
    for name, w, h, source in MANIFEST:
        lines.append(f"{name:<{width}} {w:>4} {h:>4}  {source}")
    write("manifest.txt", "\n".join(lines) + "\n")


if __name__ == "__main__":
    import families  # noqa: E402  (the other families, kept apart for length)
    tools()
    formulas()
    families.build(globals())
    write_manifest()
