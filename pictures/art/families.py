"""The picture families other than the tool icons and the formulas."""

import math
import os
import re

INK = "#1d2733"


def sizes():
    s = {}
    for k in range(17):
        s[f"rhelppage{k}"] = (498, 488)
    s["image144"] = (1538, 760)
    s["helppage1_72"] = s["helppage2_72"] = (360, 396)
    s["helppage1_144"] = s["helppage2_144"] = (720, 792)
    s["solarsystem"] = (403, 201)
    s["keyboardshortcuts"] = (400, 175)
    s["PeriodicTableBackdrop"] = (622, 423)
    for c in "ABCDEFGHIJKLM":
        s[f"fbd_sim{c}"] = (800, 508)
    for c in "ABCDEFGHI":
        s[f"fbd_sim{c}_alt"] = (800, 508)
    s["EMspectrum"] = s["EMspectrumLOWRes"] = (800, 534)
    for c in "ABCDEFGHIJKLM":
        s[f"Force_Set_{c}"] = (32, 32)
    return s


def placeholder(g, name, w, h):
    body = (f'<rect x="0" y="0" width="{w}" height="{h}" fill="#eef2f8" stroke="#9aa7b8" stroke-width="2"/>'
            + g["text"](w / 2, h / 2, name, max(6, min(14, w / 12)), "#556", "middle"))
    g["write"](f"placeholder/{name}.svg", g["svg"](w, h, body))
    g["art"](name, w, h, f"svg:placeholder/{name}.svg")


# ---------------------------------------------------------------- quadrants

def quadrants(g):
    """Quadrant q with a vector in it and the angle marked from the horizontal
    or the vertical axis. Drawn on 100 units; shown at 50 and 30 pixels."""
    for q in range(1, 5):
        sx = 1 if q in (1, 4) else -1
        sy = -1 if q in (1, 2) else 1  # screen y grows downward
        for axis in ("horizontal", "vertical"):
            c = 50
            b = []
            qx = c if sx > 0 else 6
            qy = 6 if sy < 0 else c
            b.append(f'<rect x="{qx}" y="{qy}" width="44" height="44" fill="#dbe8ff"/>')
            b.append(f'<line x1="4" y1="50" x2="96" y2="50" stroke="#5b6776" stroke-width="4"/>')
            b.append(f'<line x1="50" y1="4" x2="50" y2="96" stroke="#5b6776" stroke-width="4"/>')
            ang = math.radians(35)
            # the vector leaves the origin at 35° from the reference axis
            if axis == "horizontal":
                dx, dy = math.cos(ang), math.sin(ang)
            else:
                dx, dy = math.sin(ang), math.cos(ang)
            tx, ty = c + sx * dx * 45, c + sy * dy * 45
            # angle arc from the reference axis to the vector
            r = 26
            if axis == "horizontal":
                ax0, ay0 = c + sx * r, c
            else:
                ax0, ay0 = c, c + sy * r
            ax1, ay1 = c + sx * dx * r, c + sy * dy * r
            sweep = 1 if (sx * sy > 0) == (axis == "horizontal") else 0
            b.append(f'<path d="M{ax0:.1f},{ay0:.1f} A{r},{r} 0 0 {sweep} {ax1:.1f},{ay1:.1f}" fill="none" '
                     f'stroke="#e8590c" stroke-width="5"/>')
            b.append(g["arrow"](c, c, tx, ty, "#1c4fd6", 8, head=22))
            g["write"](f"quadrants/quad{q}{axis}.svg", g["svg"](100, 100, "".join(b)))
            g["art"](f"quad{q}{axis}", 50, 50, f"svg:quadrants/quad{q}{axis}.svg")


# ------------------------------------------------------------ circuit tiles

STATES = {
    "plain": ("#ffffff", "#c9d1db", 1),
    "hover": ("#e3efff", "#3d8bfd", 2),
    "clicked": ("#ffe9c7", "#f08c2e", 3),
}


def tile_part(part, w, h, wide, forwards=True):
    """The part's symbol, leads reaching the middle of both short edges."""
    cx, cy = w / 2, h / 2
    st = f'stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    if wide:
        a, b = (0, cy), (w, cy)
    else:
        a, b = (cx, 0), (cx, h)
    out = []
    if part == "wire":
        out.append(f'<line x1="{a[0]}" y1="{a[1]}" x2="{b[0]}" y2="{b[1]}" {st}/>')
    elif part == "resistor":
        n, amp, span = 6, 7, 30
        pts = []
        for i in range(n + 1):
            t = -span / 2 + span * i / n
            off = 0 if i in (0, n) else (amp if i % 2 else -amp)
            pts.append((cx + t, cy + off) if wide else (cx + off, cy + t))
        if wide:
            path = f"M0,{cy} L{cx - span / 2},{cy} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts) + f" L{w},{cy}"
        else:
            path = f"M{cx},0 L{cx},{cy - span / 2} " + " ".join(f"L{x:.1f},{y:.1f}" for x, y in pts) + f" L{cx},{h}"
        out.append(f'<path d="{path}" {st}/>')
    else:  # battery: long plate +, short thick plate -
        gap = 8
        first_long = forwards  # + comes first (left or top) for (+/-)
        if wide:
            p1, p2 = cx - gap / 2, cx + gap / 2
            out.append(f'<line x1="0" y1="{cy}" x2="{p1}" y2="{cy}" {st}/>')
            out.append(f'<line x1="{p2}" y1="{cy}" x2="{w}" y2="{cy}" {st}/>')
            for x, long_ in ((p1, first_long), (p2, not first_long)):
                hh = 14 if long_ else 7
                sw = 2.5 if long_ else 5
                out.append(f'<line x1="{x}" y1="{cy - hh}" x2="{x}" y2="{cy + hh}" stroke="{INK}" stroke-width="{sw}"/>')
            plus_x = p1 - 9 if first_long else p2 + 9
            minus_x = p2 + 9 if first_long else p1 - 9
            out.append(f'<text x="{plus_x}" y="{cy - 8}" font-family="DejaVu Sans" font-size="11" font-weight="bold" '
                       f'fill="#c0392b" text-anchor="middle">+</text>')
            out.append(f'<text x="{minus_x}" y="{cy - 8}" font-family="DejaVu Sans" font-size="11" font-weight="bold" '
                       f'fill="#1f4fa8" text-anchor="middle">−</text>')
        else:
            p1, p2 = cy - gap / 2, cy + gap / 2
            out.append(f'<line x1="{cx}" y1="0" x2="{cx}" y2="{p1}" {st}/>')
            out.append(f'<line x1="{cx}" y1="{p2}" x2="{cx}" y2="{h}" {st}/>')
            for y, long_ in ((p1, first_long), (p2, not first_long)):
                hw = 14 if long_ else 7
                sw = 2.5 if long_ else 5
                out.append(f'<line x1="{cx - hw}" y1="{y}" x2="{cx + hw}" y2="{y}" stroke="{INK}" stroke-width="{sw}"/>')
            plus_y = p1 - 5 if first_long else p2 + 13
            minus_y = p2 + 13 if first_long else p1 - 5
            out.append(f'<text x="{cx + 12}" y="{plus_y}" font-family="DejaVu Sans" font-size="11" font-weight="bold" '
                       f'fill="#c0392b" text-anchor="middle">+</text>')
            out.append(f'<text x="{cx + 12}" y="{minus_y}" font-family="DejaVu Sans" font-size="11" '
                       f'font-weight="bold" fill="#1f4fa8" text-anchor="middle">−</text>')
    return "".join(out)


def tiles(g):
    for orient in ("wide", "tall"):
        wide = orient == "wide"
        w, h = (60, 45) if wide else (45, 60)
        parts = [("wire", f"wire_{orient}", {"plain": "", "hover": "_selected", "clicked": "_clicked"}, True),
                 ("resistor", f"resistor_{orient}",
                  {"plain": "", "hover": "_over" if wide else "_selected", "clicked": "_clicked"}, True),
                 ("battery", f"battery_{orient}_forwards", {"plain": "", "hover": "_selected", "clicked": "_clicked"},
                  True),
                 ("battery", f"battery_{orient}_backwards", {"plain": "", "hover": "_selected", "clicked": "_clicked"},
                  False)]
        for part, base, suffixes, forwards in parts:
            for state, suffix in suffixes.items():
                fill, edge, ew = STATES[state]
                body = (f'<rect x="{ew / 2}" y="{ew / 2}" width="{w - ew}" height="{h - ew}" rx="3" fill="{fill}" '
                        f'stroke="{edge}" stroke-width="{ew}"/>' + tile_part(part, w, h, wide, forwards))
                name = base + suffix
                g["write"](f"tiles/{name}.svg", g["svg"](w, h, body))
                g["art"](name, w, h, f"svg:tiles/{name}.svg")


def mesh_currents(g):
    colours = {1: "#d6336c", 2: "#1c7ed6", 3: "#2b8a3e"}
    for i, c in colours.items():
        cx = cy = 62.5
        r = 36
        a0, a1 = math.radians(-60), math.radians(235)
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        # clockwise on screen: increasing angle
        body = [f'<path d="M{x0:.2f},{y0:.2f} A{r},{r} 0 1 1 {x1:.2f},{y1:.2f}" fill="none" stroke="{c}" '
                f'stroke-width="4" stroke-linecap="round"/>']
        # arrow head tangent to the circle at the end point
        tx, ty = -math.sin(a1), math.cos(a1)
        hx, hy = x1 + tx * 12, y1 + ty * 12
        nx, ny = -ty, tx
        body.append(f'<polygon points="{hx:.2f},{hy:.2f} {x1 + nx * 7:.2f},{y1 + ny * 7:.2f} '
                    f'{x1 - nx * 7:.2f},{y1 - ny * 7:.2f}" fill="{c}"/>')
        body.append(f'<circle cx="{cx}" cy="{cy}" r="17" fill="#ffffff" fill-opacity="0.85"/>')
        body.append(f'<text x="{cx - 2}" y="{cy + 8}" font-family="DejaVu Serif" font-style="italic" font-size="24" '
                    f'fill="{c}" text-anchor="middle">i</text>')
        body.append(f'<text x="{cx + 7}" y="{cy + 13}" font-family="DejaVu Sans" font-size="13" fill="{c}" '
                    f'text-anchor="middle">{i}</text>')
        g["write"](f"tiles/circuit_current_i{i}.svg", g["svg"](125, 125, "".join(body)))
        g["art"](f"circuit_current_i{i}", 125, 125, f"svg:tiles/circuit_current_i{i}.svg")


# ------------------------------------------------------- small pictures

def question_marks(g):
    for colour, fill in (("gray", "#a3abb5"), ("orange", "#f59f00")):
        body = (f'<circle cx="50" cy="50" r="46" fill="{fill}"/>'
                f'<circle cx="50" cy="50" r="46" fill="none" stroke="#000000" stroke-opacity="0.15" stroke-width="3"/>'
                f'<text x="50" y="74" font-family="DejaVu Sans" font-size="68" font-weight="bold" fill="#ffffff" '
                f'text-anchor="middle">?</text>')
        g["write"](f"small/{colour}_questionmark.svg", g["svg"](100, 100, body))
        g["art"](f"{colour}_questionmark72", 25, 25, f"svg:small/{colour}_questionmark.svg")
        g["art"](f"{colour}_questionmark144", 50, 50, f"svg:small/{colour}_questionmark.svg")


def warnings(g):
    t = g["text"]
    strips = {
        "real_warning": ("#fff4d6", "#e8a317",
                         '<polygon points="20,6 34,30 6,30" fill="#f2b01e" stroke="#8a5a00" stroke-width="1.5" '
                         'stroke-linejoin="round"/>' + t(20, 27, "!", 16, "#3b2a00", "middle", "bold"),
                         "No real roots: b² − 4ac < 0, so the roots are complex."),
        "one_solution": ("#e6f1ff", "#3d8bfd",
                         '<circle cx="20" cy="17.5" r="12" fill="#3d8bfd"/>' + t(20, 24, "i", 17, "#ffffff", "middle",
                                                                                 "bold", family="DejaVu Serif"),
                         "a = 0: the equation is linear and has one solution."),
    }
    for name, (fill, edge, icon, words) in strips.items():
        body = (f'<rect x="1" y="1" width="391" height="33" rx="6" fill="{fill}" stroke="{edge}" stroke-width="1.5"/>'
                + icon + t(42, 22.5, words, 12.5, "#1d2733"))
        g["write"](f"small/{name}.svg", g["svg"](393, 35, body))
        g["art"](f"{name}72", 393, 35, f"svg:small/{name}.svg")
        g["art"](f"{name}144", 786, 70, f"svg:small/{name}.svg")


def plane_vector(g):
    a = g["arrow"]
    t = g["text"]
    # origin bottom-left, 60° vector; 75 x 100
    ox, oy = 12, 88
    L = 78
    tx, ty = ox + L * math.cos(math.radians(60)), oy - L * math.sin(math.radians(60))
    body = [f'<rect x="0" y="0" width="75" height="100" fill="#ffffff"/>',
            a(ox, oy, tx, oy, "#2b8a3e", 2.5, head=7, dash="3,2"),
            a(tx, oy, tx, ty, "#d6336c", 2.5, head=7, dash="3,2"),
            a(ox, oy, tx, ty, "#1c4fd6", 3, head=9),
            f'<path d="M{ox + 16},{oy} A16,16 0 0 0 {ox + 16 * math.cos(math.radians(60)):.1f},'
            f'{oy - 16 * math.sin(math.radians(60)):.1f}" fill="none" stroke="#e8590c" stroke-width="1.5"/>',
            t(ox + 19, oy - 5, "θ", 10, "#e8590c"),
            t(ox + 5, oy - 40, "V", 12, "#1c4fd6", weight="bold"),
            t((ox + tx) / 2, oy + 10, "Vx", 9, "#2b8a3e", "middle"),
            t(tx + 3, (oy + ty) / 2 + 10, "Vy", 9, "#d6336c"),
            f'<line x1="{tx - 6}" y1="{oy}" x2="{tx - 6}" y2="{oy - 6}" stroke="#777" stroke-width="1"/>'
            f'<line x1="{tx - 6}" y1="{oy - 6}" x2="{tx}" y2="{oy - 6}" stroke="#777" stroke-width="1"/>']
    g["write"]("small/PlaneVector.svg", g["svg"](75, 100, "".join(body)))
    g["art"]("PlaneVector", 75, 100, "svg:small/PlaneVector.svg")


def logo(g):
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#2f6fe4"/>'
            '<stop offset="1" stop-color="#142c6e"/></linearGradient>')
    body = ('<rect x="2" y="2" width="96" height="96" rx="20" fill="url(#sky)"/>'
            '<ellipse cx="50" cy="44" rx="38" ry="14" fill="none" stroke="#9cc2ff" stroke-width="2.5" '
            'transform="rotate(-18 50 44)"/>'
            '<path d="M26,22 L50,70 L74,22" fill="none" stroke="#ffffff" stroke-width="9" stroke-linecap="round" '
            'stroke-linejoin="round"/>'
            '<circle cx="82" cy="32" r="5" fill="#ffd54a"/>'
            + g["text"](50, 90, "Velmora", 15, "#ffffff", "middle", "bold"))
    g["write"]("small/vlmrLogo.svg", g["svg"](100, 100, body, defs))
    g["art"]("vlmrLogo", 100, 100, "svg:small/vlmrLogo.svg")


def about_icon(g):
    # The projectile simulator's own icon: its tool icon, drawn large.
    g["art"]("icon72", 128, 128, "svg:icons/projectile.svg")
    g["art"]("icon144", 256, 256, "svg:icons/projectile.svg")


def graph_paper(g):
    """The diagram canvas's backdrop: faint graph paper."""
    lines = ['<rect x="0" y="0" width="800" height="508" fill="#fbfcfe"/>']
    for x in range(0, 801, 20):
        c = "#dfe6f0" if x % 100 else "#c8d3e3"
        lines.append(f'<line x1="{x}" y1="0" x2="{x}" y2="508" stroke="{c}" stroke-width="1"/>')
    for y in range(0, 509, 20):
        c = "#dfe6f0" if y % 100 else "#c8d3e3"
        lines.append(f'<line x1="0" y1="{y}" x2="800" y2="{y}" stroke="{c}" stroke-width="1"/>')
    g["write"]("scenes/fbd_testImage.svg", g["svg"](800, 508, "".join(lines)))
    g["art"]("fbd_testImage", 800, 508, "svg:scenes/fbd_testImage.svg")


def build(g):
    quadrants(g)
    tiles(g)
    mesh_currents(g)
    question_marks(g)
    warnings(g)
    plane_vector(g)
    logo(g)
    about_icon(g)
    graph_paper(g)
    try:
        import scene_art as scenes
        scenes.build(g)
    except ImportError:
        pass
    try:
        import page_art as pages
        pages.build(g)
    except ImportError:
        pass

    done = {n for n, *_ in g["MANIFEST"]}
    with open(os.path.join(g["HERE"], "..", "catalogue.def"), encoding="utf-8") as f:
        names = re.findall(r"^VELMORA_(?:PICTURE|IMAGE_SET)\((\w+)", f.read(), re.M)
    size = sizes()
    for name in names:
        if name not in done:
            placeholder(g, name, *size[name])
