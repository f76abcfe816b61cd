"""Pages and backdrops: the projectile simulator's help slides, the quadratic
solver's backdrop and help pages, the keyboard-shortcut sheet, the spectrum
chart, the solar system and the periodic table.

Slides and help pages are written in the page language of the artwork tool
(see README.md); the pictures without text are SVG.
"""

import math

NAVY = "#073f80"
INK = "#1d2733"
SOFT = "#5c6673"
ACCENT = "#e8590c"


def write_page(g, name, w, h, lines, out_w=None, out_h=None, folder="pages"):
    g["write"](f"{folder}/{name}.page", "\n".join([f"page {w} {h}"] + lines) + "\n")


# ------------------------------------------------------------ diagrams

def arc_path(cx, cy, r, a0, a1):
    """SVG arc (degrees, counter-clockwise as on paper) from a0 to a1."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy - r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy - r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 0 if a1 > a0 else 1
    return f"M{x0:.1f},{y0:.1f} A{r},{r} 0 {large} {sweep} {x1:.1f},{y1:.1f}"


def trajectory_points(v0, th_deg, y0, g, scale, ox, oy, tmax=None, steps=60):
    th = math.radians(th_deg)
    vx, vy = v0 * math.cos(th), v0 * math.sin(th)
    if tmax is None:
        tmax = (vy + math.sqrt(vy * vy + 2 * g * y0)) / g
    pts = []
    for i in range(steps + 1):
        t = tmax * i / steps
        pts.append((ox + vx * t * scale, oy - (y0 + vy * t - 0.5 * g * t * t) * scale))
    return pts


def poly(pts, colour, width=2.5, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<polyline points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in pts)}" fill="none" stroke="{colour}" '
            f'stroke-width="{width}"{d}/>')


def diagrams(g):
    a, t = g["arrow"], g["text"]
    out = {}
    # parabola with velocity arrows (slide 1)
    # The ground sits high enough that the landing arrow ends inside the picture,
    # clear of the text below it.
    pts = trajectory_points(20, 50, 0, 9.8, 9.5, 30, 160)
    body = [f'<line x1="20" y1="160" x2="420" y2="160" stroke="{INK}" stroke-width="2"/>', poly(pts, "#1c7ed6", 3)]
    for i in (0, 15, 30, 45, 60):
        x, y = pts[i]
        tt = i / 60
        vx, vy = 20 * math.cos(math.radians(50)), 20 * math.sin(math.radians(50)) - 9.8 * tt * (
            2 * 20 * math.sin(math.radians(50)) / 9.8)
        body.append(a(x, y, x + vx * 2.2, y - vy * 2.2, "#c2255c", 2.5, head=9))
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="#f08c00"/>')
    body.append(a(405, 30, 405, 80, "#5f3dc4", 3, head=10))
    body.append(t(414, 60, "g", 18, "#5f3dc4", style="italic", family="DejaVu Serif"))
    out["intro"] = g["svg"](440, 200, "".join(body))

    # horizontal launch from a cliff (slide 2, 12)
    pts = trajectory_points(6, 0, 12, 9.8, 12, 80, 180)
    body = [f'<rect x="20" y="36" width="60" height="144" fill="#e9ecef" stroke="{INK}" stroke-width="2"/>',
            f'<line x1="20" y1="180" x2="420" y2="180" stroke="{INK}" stroke-width="2"/>', poly(pts, "#1c7ed6", 3),
            f'<circle cx="80" cy="36" r="6" fill="#f08c00"/>', a(80, 36, 140, 36, "#c2255c", 3, head=10),
            t(110, 28, "v₀", 16, "#c2255c", "middle", style="italic", family="DejaVu Serif"),
            f'<line x1="10" y1="36" x2="10" y2="180" stroke="{SOFT}" stroke-width="1.5"/>',
            t(50, 112, "h", 16, SOFT, "middle", style="italic", family="DejaVu Serif"),
            f'<line x1="80" y1="192" x2="{pts[-1][0]:.1f}" y2="192" stroke="{SOFT}" stroke-width="1.5"/>',
            t((80 + pts[-1][0]) / 2, 205, "x", 16, SOFT, "middle", style="italic", family="DejaVu Serif")]
    out["cliff"] = g["svg"](440, 210, "".join(body))

    # launch angles (slide 3)
    body = [f'<line x1="20" y1="180" x2="430" y2="180" stroke="{INK}" stroke-width="2"/>']
    for ang, col in ((30, "#2b8a3e"), (45, "#c2255c"), (60, "#1c7ed6")):
        body.append(poly(trajectory_points(20, ang, 0, 9.8, 9.6, 30, 180), col, 2.8))
        ex = 30 + 20 ** 2 * math.sin(math.radians(2 * ang)) / 9.8 * 9.6
        body.append(t(30 + 20 * math.cos(math.radians(ang)) * 9.6 * 20 * math.sin(math.radians(ang)) / 9.8,
                      180 - (20 * math.sin(math.radians(ang))) ** 2 / (2 * 9.8) * 9.6 - 8, f"{ang}°", 14, col,
                      "middle"))
        _ = ex
    out["angles"] = g["svg"](440, 200, "".join(body))

    # velocity components (slides 4 and 7)
    body = [a(40, 170, 300, 170, "#2b8a3e", 3, head=11, dash="6,4"),
            a(300, 170, 300, 20, "#c2255c", 3, head=11, dash="6,4"),
            a(40, 170, 300, 20, "#1c4fd6", 4, head=14),
            f'<path d="{arc_path(40, 170, 60, 0, 30)}" fill="none" stroke="{ACCENT}" stroke-width="2"/>',
            t(112, 160, "θ", 18, ACCENT, style="italic", family="DejaVu Serif"),
            t(150, 84, "v₀", 20, "#1c4fd6", "middle", "bold", "italic", "DejaVu Serif"),
            t(170, 196, "vₓ = v₀ cos θ", 16, "#2b8a3e", "middle", style="italic", family="DejaVu Serif"),
            t(310, 100, "v_y = v₀ sin θ".replace("v_y", "vᵧ"), 16, "#c2255c", style="italic",
              family="DejaVu Serif")]
    out["components"] = g["svg"](440, 205, "".join(body))

    # components along the path (slide 5)
    v0, th = 20, 55
    T = 2 * v0 * math.sin(math.radians(th)) / 9.8
    pts = trajectory_points(v0, th, 0, 9.8, 9.0, 40, 150)
    body = [f'<line x1="20" y1="150" x2="430" y2="150" stroke="{INK}" stroke-width="2"/>', poly(pts, "#adb5bd", 2.5,
                                                                                             "5,4")]
    for i in (0, 20, 30, 40, 60):
        x, y = pts[i]
        tt = T * i / 60
        vx, vy = v0 * math.cos(math.radians(th)), v0 * math.sin(math.radians(th)) - 9.8 * tt
        body.append(a(x, y, x + vx * 2.2, y, "#2b8a3e", 2.5, head=8))
        if abs(vy) > 0.5:
            body.append(a(x, y, x, y - vy * 2.2, "#c2255c", 2.5, head=8))
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4.5" fill="#1c4fd6"/>')
    body.append(t(pts[30][0], pts[30][1] - 14, "vᵧ = 0", 14, "#c2255c", "middle", style="italic",
                  family="DejaVu Serif"))
    out["through_time"] = g["svg"](440, 200, "".join(body))

    # maximum height (slide 6)
    pts = trajectory_points(20, 60, 0, 9.8, 11, 40, 190)
    top = max(pts, key=lambda p: -p[1])
    body = [f'<line x1="20" y1="190" x2="430" y2="190" stroke="{INK}" stroke-width="2"/>', poly(pts, "#1c7ed6", 3),
            f'<line x1="{top[0]:.1f}" y1="{top[1]:.1f}" x2="{top[0]:.1f}" y2="190" stroke="{SOFT}" '
            f'stroke-width="1.5" stroke-dasharray="5,4"/>',
            t(top[0] + 8, 120, "H", 18, SOFT, style="italic", family="DejaVu Serif"),
            a(top[0] - 10, top[1], top[0] + 50, top[1], "#2b8a3e", 2.5, head=9),
            t(top[0] + 56, top[1] + 5, "vᵧ = 0 at the top", 14, "#2b8a3e", family="DejaVu Sans"),
            f'<circle cx="{top[0]:.1f}" cy="{top[1]:.1f}" r="5" fill="#f08c00"/>']
    out["maxheight"] = g["svg"](440, 200, "".join(body))

    # angled launch from a cliff (slides 13, 14)
    pts = trajectory_points(15, 40, 20, 9.8, 6.5, 70, 190)
    body = [f'<rect x="20" y="60" width="50" height="130" fill="#e9ecef" stroke="{INK}" stroke-width="2"/>',
            f'<line x1="20" y1="190" x2="430" y2="190" stroke="{INK}" stroke-width="2"/>', poly(pts, "#1c7ed6", 3),
            a(70, 60, 70 + 60 * math.cos(math.radians(40)), 60 - 60 * math.sin(math.radians(40)), "#c2255c", 3,
              head=10),
            t(124, 16, "15 m/s at 40°", 14, "#c2255c", "start", family="DejaVu Sans"),
            t(26, 130, "20 m", 14, SOFT, family="DejaVu Sans")]
    out["cliff_angle"] = g["svg"](440, 200, "".join(body))

    # ideal and drag paths (slide 15)
    body = [f'<line x1="20" y1="180" x2="430" y2="180" stroke="{INK}" stroke-width="2"/>',
            poly(trajectory_points(20, 45, 0, 9.8, 9.5, 30, 180), "#adb5bd", 2.5, "6,4")]
    k, v0, th = 0.35, 20, math.radians(45)
    dpts = []
    for i in range(200):
        tt = i * 0.02
        x = v0 / k * (1 - math.exp(-k * tt)) * math.cos(th)
        y = v0 / k * (1 - math.exp(-k * tt)) * math.sin(th) + 9.8 / k ** 2 * ((1 - k * tt) - math.exp(-k * tt))
        if y < 0:
            break
        dpts.append((30 + x * 9.5, 180 - y * 9.5))
    body.append(poly(dpts, "#c2255c", 3))
    body.append(t(330, 40, "ideal", 14, "#868e96", family="DejaVu Sans"))
    body.append(t(330, 60, "with drag", 14, "#c2255c", family="DejaVu Sans"))
    body.append(f'<line x1="300" y1="36" x2="324" y2="36" stroke="#adb5bd" stroke-width="2.5" '
                f'stroke-dasharray="6,4"/><line x1="300" y1="56" x2="324" y2="56" stroke="#c2255c" '
                f'stroke-width="3"/>')
    out["drag"] = g["svg"](440, 190, "".join(body))

    # the quadratic parabola (quadratic help page 2)
    body = [f'<line x1="10" y1="80" x2="250" y2="80" stroke="{SOFT}" stroke-width="1.5"/>',
            f'<line x1="130" y1="6" x2="130" y2="154" stroke="{SOFT}" stroke-width="1.5"/>']
    pts = [(130 + x * 22, 80 - (0.5 * x * x - x - 2.5) * 22) for x in [i / 10 - 3.2 for i in range(0, 85)]]
    pts = [p for p in pts if 0 < p[1] < 160]
    body.append(poly(pts, "#e0457b", 3))
    for r in (1 - math.sqrt(6), 1 + math.sqrt(6)):
        body.append(f'<circle cx="{130 + r * 22:.1f}" cy="80" r="5" fill="#f08c00"/>')
    body.append(t(196, 70, "roots", 13, "#c2255c", family="DejaVu Sans"))
    out["parabola"] = g["svg"](260, 160, "".join(body))

    for name, s in out.items():
        g["write"](f"pages/diagrams/{name}.svg", s)


# ------------------------------------------------------ projectile slides

SLIDE_TITLES = [
    "Welcome", "Introduction to Projectile Motion", "Horizontally Launched Projectiles",
    "Projectile Angle Properties", "Velocity Components", "Velocity Components through Time",
    "Maximum Height Properties", "Example I — Finding Max Height (1)", "Example I — Finding Max Height (2)",
    "Example I — Finding Final Horizontal Position", "Example I — Finding the Magnitude of Velocity",
    "Example I — Finding the Angle", "Example II — Horizontal Launch from a Height",
    "Example III — Angled Launch from a Height (1)", "Example III — Angled Launch from a Height (2)",
    "Drag Projectile Motion", "Variable Abbreviations",
]

EX1 = ("A ball is kicked from level ground at 20 m/s, 30° above the horizontal. "
       "Take g = 9.8 m/s² and ignore air resistance.")


def slide(k, body):
    title = SLIDE_TITLES[k]
    head = [
        "fill #ffffff",
        f"box 0 0 498 62 {NAVY}",
        "text 22 10 454 20 12 #b9d2f3 | PROJECTILE MOTION  ·  " + f"{k + 1} of 17",
        f"text 22 28 454 30 {19 if len(title) < 40 else 16} #ffffff bold | {title}",
        "line 0 62 498 62 3 #f08c2e",
        "text 22 462 454 18 11 #8a94a0 | Choose a slide from the menu, or step with < and >.",
    ]
    return head + body


def slides():
    T = "#1d2733"
    s = {}
    s[0] = [
        f"text 28 86 442 120 15 {T} | The projectile simulator launches a ball with the speed, angle and height "
        "you type in, draws its path and lists its motion second by second.\\pThese slides explain the physics "
        "behind it and work through three examples step by step.",
        "svg 40 210 418 190 pages/diagrams/intro.svg",
        f"text 28 410 442 50 13 {SOFT} | Tick \"Enable and Show Drag\" to compare the ideal path with a path "
        "slowed by air resistance.",
    ]
    s[1] = [
        f"text 28 80 442 130 14 {T} | A projectile is any object that, once launched, moves under the pull of "
        "gravity alone. Its motion splits into two independent parts:\\p•  horizontally it keeps a constant "
        "velocity (nothing pushes it sideways);\\n•  vertically it speeds up downward at g = 9.8 m/s².",
        "svg 40 214 418 190 pages/diagrams/intro.svg",
        f"text 28 410 442 50 14 {T} | Together they give the curved path, a parabola.",
    ]
    s[2] = [
        f"text 28 80 442 110 14 {T} | A ball launched horizontally from a height h starts with no vertical "
        "velocity. It falls exactly like a dropped ball while moving sideways at its launch speed v₀.",
        "svg 40 176 418 200 pages/diagrams/cliff.svg",
        "formula 28 382 215 70 26 | t = \\sqrt{\\frac{2h}{g}}",
        "formula 250 382 220 70 26 | x = v_0 t",
    ]
    s[3] = [
        f"text 28 80 442 90 14 {T} | On level ground the range depends on the launch angle. It is greatest at "
        "45°, and two angles that add up to 90° (30° and 60°) land at the same place.",
        "svg 30 160 438 200 pages/diagrams/angles.svg",
        "formula 28 370 442 76 28 | R = \\frac{v_0^2 \\sin 2θ}{g}",
    ]
    s[4] = [
        f"text 28 80 442 80 14 {T} | The launch velocity v₀ at angle θ is split into a horizontal and a "
        "vertical part with right-angle trigonometry:",
        "svg 30 150 438 205 pages/diagrams/components.svg",
        "formula 28 366 210 60 26 | v_x = v_0 \\cos θ",
        "formula 258 366 210 60 26 | v_y = v_0 \\sin θ",
        f"text 28 428 442 30 13 {SOFT} | v₀ is the hypotenuse; vₓ and vᵧ are the adjacent and opposite sides.",
    ]
    s[5] = [
        f"text 28 78 442 80 14 {T} | As the projectile flies, vₓ stays the same while vᵧ shrinks by 9.8 m/s "
        "every second, passes through zero at the top and then grows downward.",
        "svg 30 146 438 200 pages/diagrams/through_time.svg",
        "formula 28 352 210 54 24 | v_y = v_0 \\sin θ − g t",
        "formula 258 352 210 54 24 | v = \\sqrt{v_x^2 + v_y^2}",
        f"text 28 412 442 40 13 {SOFT} | Green: vₓ (constant).  Red: vᵧ (changing).",
    ]
    s[6] = [
        f"text 28 80 442 70 14 {T} | At the highest point the vertical velocity is zero; only vₓ remains. "
        "The time to get there and the height reached follow from vᵧ:",
        "svg 30 140 438 190 pages/diagrams/maxheight.svg",
        "formula 28 336 210 58 24 | t_{top} = \\frac{v_0 \\sin θ}{g}",
        "formula 258 336 210 58 24 | H = \\frac{(v_0 \\sin θ)^2}{2g}",
        f"text 28 402 442 50 14 {T} | On level ground the whole flight lasts twice as long: T = 2 tₜₒₚ.",
    ]
    s[7] = [
        f"box 24 78 450 70 #f1f5fb #c9d6ea 8 | ",
        f"text 36 86 426 60 14 {T} | {EX1} Find the greatest height of the ball.",
        f"text 28 162 442 30 14 {T} bold | Step 1: split the velocity into components.",
        "formula 28 196 442 54 26 | v_x = 20 \\cos 30° = 17.32 \\text{ m/s}",
        "formula 28 252 442 54 26 | v_y = 20 \\sin 30° = 10.0 \\text{ m/s}",
        f"text 28 320 442 120 14 {T} | Only vᵧ matters for the height: gravity slows the ball's upward motion "
        "from 10 m/s to zero at the top.",
    ]
    s[8] = [
        f"box 24 78 450 70 #f1f5fb #c9d6ea 8 | ",
        f"text 36 86 426 60 14 {T} | {EX1} Find the greatest height of the ball.",
        f"text 28 162 442 30 14 {T} bold | Step 2: use vᵧ = 0 at the top.",
        "formula 28 194 442 62 26 | H = \\frac{v_y^2}{2g} = \\frac{10.0^2}{2 · 9.8} = 5.10 \\text{ m}",
        "formula 28 268 442 62 26 | t_{top} = \\frac{v_y}{g} = \\frac{10.0}{9.8} = 1.02 \\text{ s}",
        f"text 28 348 442 80 14 {T} | The ball rises 5.10 m and reaches the top after 1.02 s.",
    ]
    s[9] = [
        f"box 24 78 450 70 #f1f5fb #c9d6ea 8 | ",
        f"text 36 86 426 60 14 {T} | {EX1} Where does the ball land?",
        f"text 28 162 442 40 14 {T} | The way down takes as long as the way up, so the whole flight lasts:",
        "formula 28 200 442 48 26 | T = 2 t_{top} = 2 × 1.02 = 2.04 \\text{ s}",
        f"text 28 256 442 30 14 {T} | Meanwhile the ball moves sideways at a constant vₓ:",
        "formula 28 288 442 48 26 | x = v_x T = 17.32 × 2.04 ≈ 35.3 \\text{ m}",
        "formula 28 350 442 64 24 | \\text{check:} \\; R = \\frac{v_0^2 \\sin 2θ}{g} = \\frac{20^2 \\sin 60°}{9.8} = "
        "35.3 \\text{ m}",
    ]
    s[10] = [
        f"box 24 78 450 70 #f1f5fb #c9d6ea 8 | ",
        f"text 36 86 426 60 14 {T} | {EX1} How fast is it moving when it lands?",
        f"text 28 162 442 30 14 {T} | At landing (t = 2.04 s) the vertical velocity is:",
        "formula 28 194 442 48 26 | v_y = 10.0 − 9.8 × 2.04 = −10.0 \\text{ m/s}",
        f"text 28 252 442 30 14 {T} | Combine it with vₓ = 17.32 m/s by Pythagoras:",
        "formula 28 286 442 60 26 | v = \\sqrt{17.32^2 + (−10.0)^2} = 20.0 \\text{ m/s}",
        f"text 28 362 442 70 14 {T} | On level ground a projectile lands with the speed it was launched with.",
    ]
    s[11] = [
        f"box 24 78 450 70 #f1f5fb #c9d6ea 8 | ",
        f"text 36 86 426 60 14 {T} | {EX1} At what angle does it land?",
        f"text 28 162 442 30 14 {T} | The direction of motion follows from the two components:",
        "formula 28 198 442 70 26 | θ = \\tan^{−1} (\\frac{v_y}{v_x}) = \\tan^{−1} (\\frac{−10.0}{17.32}) = −30°",
        f"text 28 290 442 110 14 {T} | The minus sign means below the horizontal: the ball comes down at 30°, "
        "the mirror image of its launch.",
    ]
    s[12] = [
        f"box 24 72 450 56 #f1f5fb #c9d6ea 8 | ",
        f"text 36 78 426 50 13 {T} | A ball rolls off a 1.5 m high table at 3.0 m/s. How far from the table does "
        "it land, and how fast?",
        "svg 40 132 418 150 pages/diagrams/cliff.svg",
        "formula 28 286 442 50 22 | t = \\sqrt{\\frac{2h}{g}} = \\sqrt{\\frac{2 × 1.5}{9.8}} = 0.553 \\text{ s}",
        "formula 28 334 442 36 22 | x = v_0 t = 3.0 × 0.553 = 1.66 \\text{ m}",
        "formula 28 369 442 36 22 | v_y = g t = 9.8 × 0.553 = 5.42 \\text{ m/s}",
        "formula 28 404 442 40 22 | v = \\sqrt{3.0^2 + 5.42^2} = 6.20 \\text{ m/s}",
    ]
    s[13] = [
        f"box 24 72 450 56 #f1f5fb #c9d6ea 8 | ",
        f"text 36 78 426 50 13 {T} | A stone is thrown at 15 m/s, 40° above the horizontal, from the top of a "
        "20 m cliff. How long is it in the air?",
        "svg 40 134 418 180 pages/diagrams/cliff_angle.svg",
        "formula 28 318 210 46 22 | v_x = 15 \\cos 40° = 11.49",
        "formula 258 318 210 46 22 | v_y = 15 \\sin 40° = 9.64",
        f"text 28 368 442 30 14 {T} | It lands where y = 0, with y₀ = 20 m:",
        "formula 28 398 442 54 24 | 0 = 20 + 9.64 t − 4.9 t^2",
    ]
    s[14] = [
        f"box 24 72 450 56 #f1f5fb #c9d6ea 8 | ",
        f"text 36 78 426 50 13 {T} | The stone of Example III: solve 0 = 20 + 9.64 t − 4.9 t² for the time of "
        "flight, then find where it lands.",
        f"text 28 140 442 30 14 {T} | The quadratic formula, keeping the positive root:",
        "formula 28 172 442 76 24 | t = \\frac{9.64 + \\sqrt{9.64^2 + 4 × 4.9 × 20}}{2 × 4.9} = 3.23 \\text{ s}",
        f"text 28 262 442 30 14 {T} | The horizontal distance covered in that time:",
        "formula 28 294 442 50 24 | x = v_x t = 11.49 × 3.23 = 37.1 \\text{ m}",
        f"text 28 362 442 80 14 {T} | The negative root (−1.26 s) would be a time before the throw and is "
        "discarded.",
    ]
    s[15] = [
        f"text 28 76 442 70 13 {T} | With linear drag the air slows the projectile in proportion to its "
        "velocity: a = −k v (k per unit mass, in 1/s). The path is lower and shorter than the ideal parabola:",
        "svg 40 140 418 170 pages/diagrams/drag.svg",
        "formula 28 314 442 56 22 | x(t) = \\frac{v_0}{k} (1 − e^{−kt}) \\cos θ",
        "formula 28 372 442 70 22 | y(t) = y_0 + \\frac{v_0}{k} (1 − e^{−kt}) \\sin θ + \\frac{g}{k^2} "
        "(1 − k t − e^{−kt})",
    ]
    rows = [("v₀", "launch speed (m/s)"), ("θ", "launch angle (degrees)"), ("vₓ, vᵧ", "horizontal and vertical velocity"),
            ("g", "gravity (m/s²)"), ("t", "time (s)"), ("T", "time of flight (s)"),
            ("x, y", "horizontal and vertical position (m)"), ("y₀", "launch height (m)"), ("H", "maximum height (m)"),
            ("R", "range on level ground (m)"), ("k", "drag constant per unit mass (1/s)"), ("e", "Euler's number, 2.718…")]
    s16 = []
    for i, (sym, meaning) in enumerate(rows):
        y = 80 + i * 31
        if i % 2 == 0:
            s16.append(f"box 24 {y - 3} 450 30 #eef3fe")
        s16.append(f"text 40 {y + 2} 90 26 16 #1c4fd6 bold italic | {sym}")
        s16.append(f"text 140 {y + 4} 330 26 14 {T} | {meaning}")
    s[16] = s16
    return s


# --------------------------------------------------- quadratic solver pages

def quadratic(g):
    # the window's backdrop: the equation and the formula around its fields
    b = [
        "fill #f3f6fb",
        "box 8 4 400 208 #ffffff #d5dde8 10",
        "box 8 220 400 92 #ffffff #d5dde8 10",
        "box 418 8 312 344 #ffffff #d5dde8 10",
        "text 21 9 74 16 11 #5c6673 | a",
        "text 144 9 73 16 11 #5c6673 | b",
        "text 265 9 74 16 11 #5c6673 | c",
        "formulaleft 98 24 46 30 22 | x^2 +",
        "formulaleft 220 24 44 30 22 | x +",
        "formulaleft 343 24 60 30 22 | = 0",
        "text 20 80 380 20 13 #073f80 bold | The quadratic formula",
        "formulaleft 24 150 60 36 26 | x =",
        "formulaleft 148 140 28 28 24 | ±",
        # the radical over the discriminant label
        "line 164 157 169 154 1.6 #162447",
        "line 169 154 176 168 2 #162447",
        "line 176 168 183 140 1.6 #162447",
        "line 183 140 374 140 1.6 #162447",
        # the fraction bar
        "line 86 172 374 172 2 #162447",
        "text 20 228 380 20 13 #073f80 bold | Solutions",
        "formulaleft 34 248 48 26 22 | x_1 =",
        "formulaleft 34 283 48 26 22 | x_2 =",
        "center 418 16 312 20 13 #073f80 bold | y = ax² + bx + c",
        "box 426 44 268 268 none #9aa7b8 0 1",
        "text 428 321 40 18 11 #5c6673 | ticks",
        "text 543 340 118 14 10 #5c6673 | stretch x",
        "text 690 58 40 14 10 #5c6673 | y",
    ]
    write_page(g, "image144", 769, 380, b)
    g["art"]("image144", 1538, 760, "page:pages/image144.page")

    head = lambda title: ["fill #ffffff", f"box 0 0 360 44 {NAVY}",
                          f"text 16 12 260 24 16 #ffffff bold | {title}"]
    p1 = head("Using the solver") + [
        f"text 18 58 324 40 13 {INK} | The solver finds the roots of",
        "formula 18 80 324 40 24 | a x^2 + b x + c = 0",
        f"text 18 128 324 260 13 {INK} | 1.  Type a, b and c into the three fields. The roots appear at once, "
        "and again after every keystroke.\\p2.  Under the formula the letters are replaced by your numbers, so "
        "you can follow the working.\\p3.  When b² − 4ac is negative the roots are complex; they are written "
        "as (−b ± √|D| i) / 2a with D = b² − 4ac, and a yellow strip says so.\\p4.  With a = 0 the equation is linear and "
        "has one solution, x = −c / b.\\p5.  The graph shows y = ax² + bx + c. The sliders stretch it; the menu "
        "sets how often tick marks appear.",
    ]
    p2 = head("The quadratic formula") + [
        "formula 18 54 324 74 26 | x = \\frac{−b ± \\sqrt{b^2 − 4ac}}{2a}",
        f"text 18 134 324 40 13 {INK} | The number under the root, the discriminant D = b² − 4ac, tells what "
        "kind of roots there are:",
        f"text 30 178 312 80 13 {INK} | D > 0:  two different real roots\\nD = 0:  one (double) real root\\n"
        "D < 0:  two complex roots, no real ones",
        "svg 50 238 260 140 pages/diagrams/parabola.svg",
        f"text 18 376 324 20 11 {SOFT} | The real roots are where the parabola crosses the x-axis.",
    ]
    write_page(g, "helppage1", 360, 396, p1)
    write_page(g, "helppage2", 360, 396, p2)
    for k in (1, 2):
        g["art"](f"helppage{k}_72", 360, 396, f"page:pages/helppage{k}.page")
        g["art"](f"helppage{k}_144", 720, 792, f"page:pages/helppage{k}.page")


# --------------------------------------------------- keyboard shortcut sheet

def keyboard(g):
    a = g["arrow"]
    t = g["text"]

    def key(x, y, w, h, label, size=16):
        return (f'<rect x="{x}" y="{y + 3}" width="{w}" height="{h}" rx="6" fill="#9aa3ad"/>'
                f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="#fdfdfe" stroke="#9aa3ad" '
                f'stroke-width="1.5"/>' + t(x + w / 2, y + h / 2 + size * 0.36, label, size, INK, "middle", "bold"))

    b = ['<rect x="0" y="0" width="400" height="175" rx="10" fill="#f3f6fb"/>']
    cols = [("Sections", "#3d8bfd"), ("Equations", "#7b61ff"), ("Fields", "#2fb36c")]
    for i, (label, c) in enumerate(cols):
        x = 14 + i * 82
        b.append(f'<rect x="{x}" y="18" width="66" height="92" rx="6" fill="#ffffff" stroke="{c}" stroke-width="2"/>')
        b.append(f'<rect x="{x}" y="18" width="66" height="20" rx="6" fill="{c}"/>')
        b.append(t(x + 33, 32, label, 11, "#ffffff", "middle", "bold"))
        for r in range(4):
            fill = "#e3efff" if r == 1 else "#f1f3f5"
            b.append(f'<rect x="{x + 6}" y="{44 + r * 16}" width="54" height="11" rx="2" fill="{fill}"/>')
        if i < 2:
            b.append(a(x + 68, 60, x + 80, 60, INK, 2, head=6))
            b.append(a(x + 80, 72, x + 68, 72, INK, 2, head=6))
    b.append(t(128, 132, "← →  move between the lists and the fields", 11.5, SOFT, "middle"))
    b.append(t(128, 150, "↑ ↓  choose a row", 11.5, SOFT, "middle"))
    # arrow keys and return
    kx, ky = 268, 54
    b.append(key(kx + 38, ky, 34, 30, "↑"))
    b.append(key(kx, ky + 36, 34, 30, "←"))
    b.append(key(kx + 38, ky + 36, 34, 30, "↓"))
    b.append(key(kx + 76, ky + 36, 34, 30, "→"))
    b.append(key(kx + 12, ky + 78, 86, 30, "return ⏎", 12))
    b.append(t(kx + 55, 36, "Keyboard", 13, "#073f80", "middle", "bold"))
    g["write"]("pages/keyboardshortcuts.svg", g["svg"](400, 175, "".join(b)))
    g["art"]("keyboardshortcuts", 400, 175, "svg:pages/keyboardshortcuts.svg")


# -------------------------------------------------------- spectrum chart

def spectrum_x(lam):
    # Where the window's marker stands for wavelength lam (metres).
    return 650.75 - 41.786 * math.log10(lam / 1e-11)


def spectrum(g):
    t = g["text"]
    bands = [  # (name, longest, shortest wavelength, colour)
        ("Long wave", 1e3, 600, "#6c757d"), ("AM", 600, 150, "#5c7cfa"), ("Shortwave", 150, 6, "#4c6ef5"),
        ("TV & FM", 6, 0.375, "#4263eb"), ("Microwaves", 0.375, 0.015, "#7048e8"),
        ("Telemetry", 0.015, 1.5e-4, "#ae3ec9"), ("Infrared", 1.5e-4, 7.5e-7, "#c92a2a"),
        ("Visible", 7.5e-7, 4e-7, None), ("Ultraviolet", 4e-7, 6e-9, "#6741d9"),
        ("X-rays & Gamma rays", 6e-9, 1e-11, "#212529")]
    # The rainbow spans 750 to 400 nm on the chart's logarithmic scale; each
    # colour stands at its wavelength (red to 620 nm, so the hydrogen line at
    # 656 nm is red; orange 600, yellow 575, green 530, blue 470 nm).
    stops = ((750e-9, "#ff0000"), (620e-9, "#ff0000"), (600e-9, "#ff8c00"), (575e-9, "#ffee00"),
             (530e-9, "#22c55e"), (470e-9, "#1e66ff"), (400e-9, "#7c3aed"))
    span = math.log10(750e-9 / 400e-9)
    defs = ('<linearGradient id="rainbow" x1="0" y1="0" x2="1" y2="0">'
            + "".join(f'<stop offset="{math.log10(750e-9 / lam) / span:.3f}" stop-color="{c}"/>' for lam, c in stops)
            + '</linearGradient>'
            '<linearGradient id="sheen" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffffff" '
            'stop-opacity="0.35"/><stop offset="0.5" stop-color="#ffffff" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></linearGradient>')
    b = ['<rect x="0" y="0" width="800" height="534" fill="#f4f6fa"/>',
         '<rect x="0" y="0" width="800" height="52" fill="#0b1f3a"/>',
         t(400, 34, "The Electromagnetic Spectrum", 22, "#ffffff", "middle", "bold")]
    y0, y1 = 105, 190
    for i, (name, l0, l1, c) in enumerate(bands):
        x0, x1 = spectrum_x(l0), spectrum_x(l1)
        fill = "url(#rainbow)" if c is None else c
        b.append(f'<rect x="{x0:.1f}" y="{y0}" width="{x1 - x0:.1f}" height="{y1 - y0}" fill="{fill}"/>')
        b.append(f'<line x1="{x1:.1f}" y1="{y0 - 6}" x2="{x1:.1f}" y2="{y1}" stroke="#ffffff" stroke-width="1"/>')
        mid = (x0 + x1) / 2
        if name == "Visible":
            b.append(f'<line x1="{mid:.1f}" y1="{y0}" x2="{mid:.1f}" y2="70" stroke="#343a40" stroke-width="1"/>')
            b.append(t(mid, 66, "Visible light", 12, "#343a40", "middle", "bold"))
        elif name == "Long wave":
            pass
        else:
            ly = 98 if i % 2 else 84
            b.append(t(mid, ly, name, 11.5 if len(name) < 12 else 10.5, "#343a40", "middle", "bold"))
    b.append(f'<rect x="{spectrum_x(1e3):.1f}" y="{y0}" width="{spectrum_x(1e-11) - spectrum_x(1e3):.1f}" '
             f'height="{y1 - y0}" fill="url(#sheen)"/>')
    b.append(f'<rect x="{spectrum_x(1e3):.1f}" y="{y0}" width="{spectrum_x(1e-11) - spectrum_x(1e3):.1f}" '
             f'height="{y1 - y0}" fill="none" stroke="#212529" stroke-width="1.5"/>')
    # wavelength scale under the slider
    sy = 262
    b.append(f'<line x1="{spectrum_x(1e3):.1f}" y1="{sy}" x2="{spectrum_x(1e-11):.1f}" y2="{sy}" stroke="#495057" '
             f'stroke-width="1.5"/>')
    names = {3: "1 km", 0: "1 m", -3: "1 mm", -6: "1 µm", -9: "1 nm"}
    for e in range(3, -12, -1):
        x = spectrum_x(10.0 ** e)
        big = e in names
        b.append(f'<line x1="{x:.1f}" y1="{sy - (7 if big else 4)}" x2="{x:.1f}" y2="{sy + (7 if big else 4)}" '
                 f'stroke="#495057" stroke-width="1.5"/>')
        if big:
            b.append(t(x, sy + 22, names[e], 11, "#495057", "middle"))
    b.append(t(spectrum_x(1e3), sy - 12, "wavelength", 11, "#868e96", "start", style="italic"))
    # frequency scale
    fy = 318
    b.append(f'<line x1="{spectrum_x(1e3):.1f}" y1="{fy}" x2="{spectrum_x(1e-11):.1f}" y2="{fy}" stroke="#495057" '
             f'stroke-width="1.5"/>')
    fnames = {6: "1 MHz", 9: "1 GHz", 12: "1 THz", 15: "1 PHz", 18: "1 EHz"}
    for e in range(6, 20):
        x = spectrum_x(3e8 / 10.0 ** e)
        big = e in fnames
        b.append(f'<line x1="{x:.1f}" y1="{fy - (7 if big else 4)}" x2="{x:.1f}" y2="{fy + (7 if big else 4)}" '
                 f'stroke="#495057" stroke-width="1.5"/>')
        if big:
            b.append(t(x, fy + 22, fnames[e], 11, "#495057", "middle"))
    b.append(t(spectrum_x(1e3), fy - 12, "frequency", 11, "#868e96", "start", style="italic"))
    b.append(t(spectrum_x(1e-11), sy - 12, "shorter waves, higher energy →", 11, "#868e96", "end", style="italic"))
    # panel for the read-outs
    b.append('<rect x="40" y="356" width="720" height="166" rx="10" fill="#ffffff" stroke="#d5dde8"/>')
    b.append('<line x1="490" y1="370" x2="490" y2="508" stroke="#e9ecef" stroke-width="2"/>')
    g["write"]("pages/EMspectrum.svg", g["svg"](800, 534, "".join(b), defs))
    g["art"]("EMspectrum", 800, 534, "svg:pages/EMspectrum.svg")
    g["art"]("EMspectrumLOWRes", 800, 534, "svg-soft:pages/EMspectrum.svg")


# ----------------------------------------------------------- solar system

def solar_system(g):
    defs = ('<radialGradient id="sun" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff7c2"/>'
            '<stop offset="0.45" stop-color="#ffc53d"/><stop offset="1" stop-color="#ff7a00" stop-opacity="0"/>'
            '</radialGradient>'
            '<linearGradient id="space" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#0b1026"/>'
            '<stop offset="1" stop-color="#1b2350"/></linearGradient>')
    b = ['<rect x="0" y="0" width="403" height="201" fill="url(#space)"/>']
    import random
    rnd = random.Random(7)
    for _ in range(90):
        x, y, r = rnd.uniform(0, 403), rnd.uniform(0, 201), rnd.uniform(0.3, 1.1)
        b.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.2f}" fill="#ffffff" fill-opacity="{rnd.uniform(0.4, 1):.2f}"/>')
    sx, sy = -30, 100
    b.append(f'<circle cx="{sx}" cy="{sy}" r="95" fill="url(#sun)"/>')
    b.append(f'<circle cx="{sx}" cy="{sy}" r="52" fill="#ffcf40"/>')
    planets = [("Mercury", 62, 3, "#b0a79a"), ("Venus", 86, 5, "#e8c07d"), ("Earth", 112, 5.5, "#4c8dff"),
               ("Mars", 138, 4, "#d9603b"), ("Jupiter", 188, 13, "#d8b48a"), ("Saturn", 248, 11, "#e6cf8e"),
               ("Uranus", 305, 8, "#8fd3e8"), ("Neptune", 352, 8, "#4a6cf0")]
    for i, (name, r, pr, c) in enumerate(planets):
        b.append(f'<ellipse cx="{sx}" cy="{sy}" rx="{r + 30}" ry="{(r + 30) * 0.42:.1f}" fill="none" '
                 f'stroke="#8ea2d8" stroke-opacity="0.45" stroke-width="1"/>')
        ang = math.radians([-25, 20, -12, 30, -8, 14, -4, 6][i])
        px = sx + (r + 30) * math.cos(ang)
        py = sy + (r + 30) * 0.42 * math.sin(ang)
        if name == "Saturn":
            b.append(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{pr * 1.9:.1f}" ry="{pr * 0.55:.1f}" fill="none" '
                     f'stroke="#f1dfa8" stroke-width="2" transform="rotate(-15 {px:.1f} {py:.1f})"/>')
        b.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="{pr}" fill="{c}"/>')
        b.append(g["text"](round(px, 1), round(py - pr - 4, 1), name, 8, "#c9d4f5", "middle"))
    g["write"]("pages/solarsystem.svg", g["svg"](403, 201, "".join(b), defs))
    g["art"]("solarsystem", 403, 201, "svg:pages/solarsystem.svg")


# --------------------------------------------------------- periodic table

TILES = {1: (57, 85, 27, 24), 2: (545, 85, 27, 24), 3: (57, 113, 27, 24), 4: (85, 113, 27, 24), 5: (404, 113, 27, 24),
         6: (433, 113, 27, 24), 7: (461, 113, 27, 24), 8: (489, 113, 27, 24), 9: (517, 113, 27, 24),
         10: (545, 113, 27, 24), 11: (57, 142, 27, 24), 12: (85, 142, 27, 24), 13: (404, 142, 27, 24),
         14: (433, 142, 27, 24), 15: (461, 142, 27, 24), 16: (489, 142, 27, 24), 17: (517, 142, 27, 24),
         18: (545, 142, 27, 24), 19: (57, 171, 27, 24), 20: (86, 171, 27, 24), 21: (115, 171, 27, 24),
         22: (144, 171, 27, 24), 23: (173, 171, 27, 24), 24: (202, 171, 27, 24), 25: (231, 171, 27, 24),
         26: (260, 171, 27, 24), 27: (289, 171, 27, 24), 28: (318, 171, 27, 24), 29: (347, 171, 27, 24),
         30: (376, 171, 27, 24), 31: (405, 171, 27, 24), 32: (433, 171, 27, 24), 33: (461, 171, 27, 24),
         34: (489, 171, 27, 24), 35: (517, 171, 27, 24), 36: (545, 171, 27, 24), 37: (57, 200, 27, 24),
         38: (86, 200, 27, 24), 39: (115, 200, 27, 24), 40: (144, 200, 27, 24), 41: (173, 200, 27, 24),
         42: (202, 200, 27, 24), 43: (231, 200, 27, 24), 44: (260, 200, 27, 24), 45: (289, 200, 27, 24),
         46: (318, 200, 27, 24), 47: (347, 200, 27, 24), 48: (376, 200, 27, 24), 49: (405, 200, 27, 24),
         50: (434, 200, 27, 24), 51: (462, 200, 27, 24), 52: (490, 200, 27, 24), 53: (518, 200, 27, 24),
         54: (546, 200, 27, 24), 55: (57, 229, 27, 24), 56: (86, 229, 27, 24), 57: (144, 292, 27, 24),
         58: (173, 292, 27, 24), 59: (201, 292, 27, 24), 60: (230, 292, 27, 24), 61: (259, 292, 27, 24),
         62: (288, 292, 27, 24), 63: (316, 292, 27, 24), 64: (345, 292, 27, 24), 65: (373, 292, 27, 24),
         66: (402, 292, 27, 24), 67: (430, 292, 27, 24), 68: (459, 292, 27, 24), 69: (487, 292, 27, 24),
         70: (516, 292, 27, 24), 71: (115, 228, 23, 25), 72: (140, 229, 27, 24), 73: (169, 229, 27, 24),
         74: (198, 229, 27, 24), 75: (227, 229, 27, 24), 76: (256, 229, 27, 24), 77: (285, 229, 27, 24),
         78: (314, 229, 27, 24), 79: (343, 229, 27, 24), 80: (372, 229, 27, 24), 81: (401, 229, 27, 24),
         82: (430, 229, 27, 24), 83: (459, 229, 27, 24), 84: (488, 229, 27, 24), 85: (517, 229, 27, 24),
         86: (546, 229, 27, 24), 87: (57, 258, 27, 24), 88: (85, 258, 27, 24), 89: (144, 322, 27, 24),
         90: (173, 322, 27, 24), 91: (201, 322, 27, 24), 92: (230, 322, 27, 24), 93: (259, 322, 27, 24),
         94: (288, 322, 27, 24), 95: (316, 322, 27, 24), 96: (345, 322, 27, 24), 97: (373, 322, 27, 24),
         98: (402, 322, 27, 24), 99: (430, 322, 27, 24), 100: (459, 322, 27, 24), 101: (487, 322, 27, 24),
         102: (516, 322, 27, 24), 103: (120, 258, 19, 24), 104: (143, 257, 27, 24), 105: (172, 257, 27, 24),
         106: (201, 257, 27, 24), 107: (230, 257, 27, 24), 108: (259, 257, 27, 24), 109: (286, 257, 27, 24),
         110: (316, 257, 27, 24)}

SYMBOLS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
           "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb "
           "Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es Fm Md No Lr "
           "Rf Db Sg Bh Hs Mt Ds").split()

CATEGORIES = [  # name, colour, atomic numbers
    ("Alkali metals", "#ffb3a7", [3, 11, 19, 37, 55, 87]),
    ("Alkaline earth metals", "#ffd8a8", [4, 12, 20, 38, 56, 88]),
    ("Transition metals", "#ffe8a3", list(range(21, 31)) + list(range(39, 49)) + list(range(72, 81))
     + list(range(104, 111))),
    ("Lanthanides", "#d8f5a2", list(range(57, 72))),
    ("Actinides", "#b2f2bb", list(range(89, 104))),
    ("Other metals", "#d0ebff", [13, 31, 49, 50, 81, 82, 83, 84]),
    ("Metalloids", "#c5f6fa", [5, 14, 32, 33, 51, 52]),
    ("Nonmetals", "#e5dbff", [1, 6, 7, 8, 15, 16, 34]),
    ("Halogens", "#fcc2d7", [9, 17, 35, 53, 85]),
    ("Noble gases", "#dee2e6", [2, 10, 18, 36, 54, 86]),
]


def periodic(g):
    t = g["text"]
    colour = {}
    for _, c, nums in CATEGORIES:
        for n in nums:
            colour[n] = c
    dy = -20  # the picture starts 20 pixels below the window's top
    b = ['<rect x="0" y="0" width="622" height="423" fill="#ffffff"/>',
         t(311, 36, "Periodic Table of the Elements", 17, "#073f80", "middle", "bold")]
    for n, (x, y, w, h) in TILES.items():
        y += dy
        b.append(f'<rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="2" fill="{colour[n]}" '
                 f'stroke="#7b8794" stroke-width="0.8"/>')
        b.append(t(x + 2, y + 7, str(n), 5.5, "#495057"))
        sym = SYMBOLS[n - 1]
        b.append(t(x + w / 2, y + h - 5, sym, 10 if len(sym) < 2 else 9.5, "#1d2733", "middle", "bold"))
    # where lanthanides and actinides belong
    b.append(t(138, 292 + dy + 15, "Lanthanides", 8.5, "#5c6673", "end"))
    b.append(t(138, 322 + dy + 15, "Actinides", 8.5, "#5c6673", "end"))
    # key in the gap above the transition metals
    for i, (name, c, _) in enumerate(CATEGORIES):
        col, row = i % 2, i // 2
        x, y = 150 + col * 124, 60 + row * 14
        b.append(f'<rect x="{x}" y="{y}" width="10" height="10" rx="2" fill="{c}" stroke="#7b8794" '
                 f'stroke-width="0.6"/>')
        b.append(t(x + 14, y + 8.5, name, 8, "#343a40"))
    # captions of the read-out under the table
    for x, w, cap in ((65, 90, "Atomic number"), (167, 150, "Element"), (329, 125, "Atomic mass"),
                      (461, 89, "Ionic charge")):
        b.append(t(x + w / 2, 349, cap, 8.5, "#868e96", "middle"))
    b.append('<rect x="52" y="338" width="504" height="42" rx="6" fill="none" stroke="#dee2e6"/>')
    g["write"]("pages/PeriodicTableBackdrop.svg", g["svg"](622, 423, "".join(b)))
    g["art"]("PeriodicTableBackdrop", 622, 423, "svg:pages/PeriodicTableBackdrop.svg")


def build(g):
    diagrams(g)
    s = slides()
    for k in range(17):
        write_page(g, f"rhelppage{k}", 498, 488, slide(k, s[k]))
        g["art"](f"rhelppage{k}", 498, 488, f"page:pages/rhelppage{k}.page")
    quadratic(g)
    keyboard(g)
    spectrum(g)
    solar_system(g)
    periodic(g)
