"""Force scenes of the force-diagram window (800 x 508) and the icons of its
scenario toolbar (Force_Set_A to Force_Set_M).

A scene shows the situation with every force drawn on the body it acts on.
The window lays its equation labels over the lower half of the canvas (from
y 247) and two help icons at x 727, so the drawing keeps to the upper band and
the lower half only gets quiet panels for the texts. m1 is blue and m2 green,
the colours of their equation lines.
"""

import math

M1 = "#1f3fd6"
M1_FILL = "#dfe6ff"
M2 = "#13804a"
M2_FILL = "#d8f3e4"
INK = "#27303b"
FORCE = "#c2255c"     # applied forces and tension
WEIGHT = "#5f3dc4"    # weights
NORMAL = "#1971c2"    # normal forces
FRICTION = "#e8590c"  # friction
ACCEL = "#7a8593"


class Scene:
    def __init__(self, g):
        self.g = g
        self.parts = []

    def add(self, s):
        self.parts.append(s)

    def text(self, x, y, s, size=17, colour=INK, anchor="middle", weight="normal", style="normal",
             family="DejaVu Serif"):
        self.add(self.g["text"](round(x, 1), round(y, 1), s, size, colour, anchor, weight, style, family))

    def force(self, x, y, angle_deg, length, colour, label, label_side=1.0, width=3.5, dash=None):
        """An arrow from (x, y) in the direction angle_deg (0 = right, 90 = up)."""
        a = math.radians(angle_deg)
        x2, y2 = x + length * math.cos(a), y - length * math.sin(a)
        self.add(self.g["arrow"](x, y, x2, y2, colour, width, head=13, dash=dash))
        if label:
            # the label sits beside the arrow's head
            nx, ny = -math.sin(a), -math.cos(a)
            lx = x2 + math.cos(a) * 12 + nx * 14 * label_side
            ly = y2 - math.sin(a) * 12 + ny * 14 * label_side + 6
            self.text(lx, ly, label, 18, colour, style="italic")
        return x2, y2

    def block(self, cx, cy, w, h, angle_deg, name, stroke, fill):
        """A block centred at (cx, cy), tilted by angle_deg (counter-clockwise)."""
        self.add(f'<g transform="translate({cx:.1f},{cy:.1f}) rotate({-angle_deg:.2f})">'
                 f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" rx="4" fill="{fill}" stroke="{stroke}" '
                 f'stroke-width="2.5"/>'
                 + self.g["text"](0, 7, name, 20, stroke, "middle", "bold", "italic", "DejaVu Serif")
                 + "</g>")

    def ground(self, x1, x2, y, rough=True):
        self.add(f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="{INK}" stroke-width="3"/>')
        if rough:
            for x in range(int(x1) + 6, int(x2), 14):
                self.add(f'<line x1="{x}" y1="{y}" x2="{x - 10}" y2="{y + 10}" stroke="{INK}" stroke-width="1.5"/>')
        else:
            self.add(f'<rect x="{x1}" y="{y}" width="{x2 - x1}" height="8" fill="#cfe3f7"/>')

    def ramp(self, x0, y0, angle_deg, length, rough=True, rises_right=True, label="θ"):
        """A wedge whose sloped face starts at (x0, y0) on the ground and rises."""
        a = math.radians(angle_deg)
        dx = length * math.cos(a) * (1 if rises_right else -1)
        top = (x0 + dx, y0 - length * math.sin(a))
        foot = (x0 + dx, y0)
        fill = "#eef1f5" if rough else "#e4f0fb"
        self.add(f'<polygon points="{x0},{y0} {top[0]:.1f},{top[1]:.1f} {foot[0]:.1f},{foot[1]:.1f}" fill="{fill}" '
                 f'stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>')
        if rough:
            # hatching just under the sloped face
            n = int(length / 16)
            for i in range(1, n):
                t = i / n
                px, py = x0 + dx * t, y0 - length * math.sin(a) * t
                ox = 7 if rises_right else -7
                self.add(f'<line x1="{px:.1f}" y1="{py:.1f}" x2="{px + ox:.1f}" y2="{py + 9:.1f}" stroke="{INK}" '
                         f'stroke-width="1.4"/>')
        # the angle at the foot
        r = 46
        sgn = 1 if rises_right else -1
        ex, ey = x0 + sgn * r * math.cos(a), y0 - r * math.sin(a)
        sweep = 0 if rises_right else 1
        self.add(f'<path d="M{x0 + sgn * r},{y0} A{r},{r} 0 0 {sweep} {ex:.1f},{ey:.1f}" fill="none" stroke="{INK}" '
                 f'stroke-width="1.5"/>')
        self.text(x0 + sgn * (r + 16) * math.cos(a / 2), y0 - (r + 16) * math.sin(a / 2) + 6, label, 18,
                  style="italic")
        return top

    def on_slope(self, x0, y0, angle_deg, dist, height, rises_right=True):
        """A point `dist` along the slope from its foot and `height` above the face."""
        a = math.radians(angle_deg)
        sgn = 1 if rises_right else -1
        px, py = x0 + sgn * dist * math.cos(a), y0 - dist * math.sin(a)
        return px - sgn * height * math.sin(a), py - height * math.cos(a)

    def pulley(self, cx, cy, r=16):
        self.add(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#f1f3f5" stroke="{INK}" stroke-width="3"/>'
                 f'<circle cx="{cx}" cy="{cy}" r="3.5" fill="{INK}"/>')

    def rope(self, *pts):
        d = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        self.add(f'<polyline points="{d}" fill="none" stroke="#6b4f2a" stroke-width="2.5"/>')

    def ceiling(self, x1, x2, y):
        self.add(f'<line x1="{x1}" y1="{y}" x2="{x2}" y2="{y}" stroke="{INK}" stroke-width="3"/>')
        for x in range(int(x1) + 4, int(x2), 14):
            self.add(f'<line x1="{x}" y1="{y}" x2="{x + 10}" y2="{y - 10}" stroke="{INK}" stroke-width="1.5"/>')

    def accel(self, x, y, angle_deg, length=60, label="a"):
        self.force(x, y, angle_deg, length, ACCEL, label, width=2.5, dash="7,5")

    def note(self, x, y, s):
        self.text(x, y, s, 14, "#5c6673", "start", family="DejaVu Sans")

    def frame(self, friction):
        """Panels behind the window's equation and result labels."""
        self.add('<rect x="0" y="0" width="800" height="508" fill="#ffffff"/>')
        self.add('<rect x="12" y="8" width="776" height="226" rx="10" fill="#f8fafd" stroke="#d5dde8"/>')
        self.add('<rect x="40" y="238" width="660" height="160" rx="8" fill="#f4f7fb" stroke="#dde3ec"/>')
        self.add('<rect x="40" y="418" width="660" height="84" rx="8" fill="#fbf8f1" stroke="#ece2cc"/>')
        if friction is not None:
            self.add(self.g["text"](30, 28, "with friction" if friction else "without friction", 13,
                                    FRICTION if friction else "#1971c2", "start", "bold", family="DejaVu Sans"))

    def svg(self):
        return self.g["svg"](800, 508, "".join(self.parts))


def angle_of(x1, y1, x2, y2):
    return math.degrees(math.atan2(-(y2 - y1), x2 - x1))


# ----------------------------------------------------------------- scenes

def scene_A(s, fr):
    y = 172
    s.ground(80, 640, y, fr)
    cx, cy = 330, y - 35
    s.block(cx, cy, 110, 70, 0, "m₁", M1, M1_FILL)
    phi = 30
    end = s.force(cx + 55, cy - 10, phi, 150, FORCE, "T")
    s.rope((cx + 55, cy - 10), end)
    s.add(f'<path d="M{cx + 115},{cy - 10} A60,60 0 0 0 {cx + 55 + 60 * math.cos(math.radians(phi)):.1f},'
          f'{cy - 10 - 60 * math.sin(math.radians(phi)):.1f}" fill="none" stroke="{INK}" stroke-width="1.5"/>')
    s.add(f'<line x1="{cx + 55}" y1="{cy - 10}" x2="{cx + 125}" y2="{cy - 10}" stroke="{INK}" stroke-width="1" '
          f'stroke-dasharray="4,3"/>')
    s.text(cx + 130, cy - 14, "φ", 18, style="italic")
    s.force(cx, cy - 35, 90, 75, NORMAL, "N")
    s.force(cx - 20, cy, -90, 68, WEIGHT, "m₁g", label_side=-2.2)
    if fr:
        s.force(cx - 55, y - 6, 180, 90, FRICTION, "f = µN", label_side=-1)
    s.accel(cx + 30, y + 30, 0, 90)


def scene_ramp_block(s, fr, pull, positive_down):
    """B, C, D: one block on a ramp rising to the left."""
    th = 28
    x0, y0 = 640, 218
    s.ground(60, 700, y0, fr)
    s.ramp(x0, y0, th, 380, fr, rises_right=False)
    cx, cy = s.on_slope(x0, y0, th, 190, 32, rises_right=False)
    s.block(cx, cy, 90, 60, -th, "m₁", M1, M1_FILL)
    down = -th          # direction down the slope (to the right)
    up = 180 - th       # direction up the slope (to the left)
    s.force(cx, cy, 90 - th, 75, NORMAL, "N")      # perpendicular to the face
    s.force(cx, cy, -90, 80, WEIGHT, "m₁g", label_side=-1.4)
    if pull:
        phi = 22
        start = s.on_slope(x0, y0, th, 235, 32, rises_right=False)
        end = s.force(start[0], start[1], up + phi, 130, FORCE, "T")
        s.rope(start, end)
        s.text(start[0] - 40, start[1] - 2, "φ", 18, style="italic")
    if fr:
        # friction along the face, against the assumed motion
        base = s.on_slope(x0, y0, th, 190, 2, rises_right=False)
        direction = up if positive_down else down
        s.force(base[0], base[1], direction, 85, FRICTION, "f", label_side=1 if positive_down else -1)
    ax, ay = s.on_slope(x0, y0, th, 150, -40, rises_right=False)
    s.accel(ax, ay, down if positive_down else up, 70, "+x")


def scene_B(s, fr):
    scene_ramp_block(s, fr, pull=False, positive_down=True)


def scene_C(s, fr):
    scene_ramp_block(s, fr, pull=True, positive_down=True)


def scene_D(s, fr):
    scene_ramp_block(s, fr, pull=True, positive_down=False)


def scene_E(s, fr):
    ty = 122
    s.add(f'<rect x="120" y="{ty}" width="420" height="16" fill="#eef1f5" stroke="{INK}" stroke-width="2.5"/>')
    s.add(f'<line x1="140" y1="{ty + 16}" x2="140" y2="225" stroke="{INK}" stroke-width="4"/>')
    s.add(f'<line x1="520" y1="{ty + 16}" x2="520" y2="225" stroke="{INK}" stroke-width="4"/>')
    if fr:
        for x in range(130, 540, 14):
            s.add(f'<line x1="{x}" y1="{ty}" x2="{x - 6}" y2="{ty + 8}" stroke="{INK}" stroke-width="1.2"/>')
    px, py = 556, ty - 2
    s.add(f'<line x1="540" y1="{ty + 6}" x2="{px}" y2="{py}" stroke="{INK}" stroke-width="3"/>')
    s.pulley(px, py, 16)
    cx, cy = 330, ty - 30
    s.block(cx, cy, 90, 60, 0, "m₁", M1, M1_FILL)
    s.rope((cx + 45, py - 16), (px, py - 16))
    s.rope((px + 16, py), (px + 16, 140))
    s.block(px + 16, 165, 56, 50, 0, "m₂", M2, M2_FILL)
    s.force(cx + 45, cy - 8, 0, 95, FORCE, "T")
    s.force(cx, cy - 30, 90, 34, NORMAL, "N", label_side=-1)
    s.force(cx - 15, cy + 30, -90, 80, WEIGHT, "m₁g", label_side=-1)
    if fr:
        s.force(cx - 45, ty - 4, 180, 80, FRICTION, "f = µm₁g", label_side=-1)
    s.force(px + 34, 140, 90, 34, FORCE, "T", label_side=-1)
    s.force(px + 16, 190, -90, 28, WEIGHT, "m₂g", label_side=-1.8)
    s.accel(cx - 140, cy - 20, 0, 60)
    s.accel(px + 80, 150, -90, 60)


def scene_angled_half_atwood(s, fr, m1_down):
    """F and G: m1 on a ramp rising to the right, m2 hanging past the top."""
    th = 30
    x0, y0 = 110, 215
    L = 360
    s.ground(60, 640, y0, fr)
    top = s.ramp(x0, y0, th, L, fr, rises_right=True, label="θ₁")
    px, py = top[0] + 14, top[1] - 14
    s.add(f'<line x1="{top[0]:.1f}" y1="{top[1]:.1f}" x2="{px:.1f}" y2="{py:.1f}" stroke="{INK}" stroke-width="3"/>')
    s.pulley(px, py, 15)
    cx, cy = s.on_slope(x0, y0, th, 190, 30)
    s.block(cx, cy, 80, 56, th, "m₁", M1, M1_FILL)
    ra = s.on_slope(x0, y0, th, 230, 30)
    s.rope(ra, s.on_slope(x0, y0, th, L + 6, 30 + 0))
    s.rope((px + 15, py), (px + 15, 105))
    s.block(px + 15, 128, 50, 46, 0, "m₂", M2, M2_FILL)
    s.force(ra[0], ra[1], th, 80, FORCE, "T")
    s.force(cx, cy, 90 + th, 75, NORMAL, "N₁")
    s.force(cx, cy, -90, 100, WEIGHT, "m₁g", label_side=-1)
    if fr:
        base = s.on_slope(x0, y0, th, 160, 2)
        s.force(base[0], base[1], 180 + th if not m1_down else th, 70, FRICTION, "f",
                label_side=-1 if not m1_down else 1)
    s.force(px + 31, 105, 90, 36, FORCE, "T", label_side=-1)
    s.force(px + 15, 151, -90, 34, WEIGHT, "m₂g", label_side=-1.8)
    ax, ay = s.on_slope(x0, y0, th, 40, 90)
    s.accel(ax, ay, 180 + th if m1_down else th, 65)
    s.accel(px + 70, 150, 90 if m1_down else -90, 55)


def scene_F(s, fr):
    scene_angled_half_atwood(s, fr, m1_down=False)


def scene_G(s, fr):
    scene_angled_half_atwood(s, fr, m1_down=True)


def scene_dual(s, fr, m1_down):
    """H and I: two ramps meeting at a pulley."""
    t1, t2 = 32, 40
    apex_x = 400
    s.ground(40, 760, 215, fr)
    h = 150
    l1 = h / math.sin(math.radians(t1))
    l2 = h / math.sin(math.radians(t2))
    x1 = apex_x - l1 * math.cos(math.radians(t1))
    x2 = apex_x + l2 * math.cos(math.radians(t2))
    s.ramp(x1, 215, t1, l1, fr, rises_right=True, label="θ₁")
    s.ramp(x2, 215, t2, l2, fr, rises_right=False, label="θ₂")
    s.pulley(apex_x, 215 - h - 14, 14)
    c1 = s.on_slope(x1, 215, t1, l1 * 0.5, 28)
    c2 = s.on_slope(x2, 215, t2, l2 * 0.55, 26, rises_right=False)
    s.block(c1[0], c1[1], 72, 52, t1, "m₁", M1, M1_FILL)
    s.block(c2[0], c2[1], 64, 48, -t2, "m₂", M2, M2_FILL)
    r1 = s.on_slope(x1, 215, t1, l1 * 0.5 + 36, 28)
    r2 = s.on_slope(x2, 215, t2, l2 * 0.55 + 32, 26, rises_right=False)
    s.rope(r1, (apex_x - 12, 215 - h - 20), (apex_x + 12, 215 - h - 20), r2)
    s.force(r1[0], r1[1], t1, 60, FORCE, "T")
    s.force(r2[0], r2[1], 180 - t2, 60, FORCE, "T", label_side=-1)
    s.force(c1[0], c1[1], 90 + t1, 62, NORMAL, "N₁")
    s.force(c2[0], c2[1], 90 - t2, 62, NORMAL, "N₂", label_side=-1)
    # The weights' labels go inside the wedges, away from the angles and the
    # friction arrows at the feet of the slopes.
    s.force(c1[0], c1[1], -90, 62, WEIGHT, "m₁g", label_side=1.6)
    s.force(c2[0], c2[1], -90, 62, WEIGHT, "m₂g", label_side=-1.6)
    if fr:
        b1 = s.on_slope(x1, 215, t1, l1 * 0.5 - 20, 2)
        b2 = s.on_slope(x2, 215, t2, l2 * 0.55 - 20, 2, rises_right=False)
        # friction against each block's assumed motion
        s.force(b1[0], b1[1], t1 if m1_down else 180 + t1, 55, FRICTION, "f₁", label_side=1 if m1_down else -1)
        s.force(b2[0], b2[1], -t2 if m1_down else 180 - t2, 55, FRICTION, "f₂", label_side=1)
    a1 = s.on_slope(x1, 215, t1, l1 * 0.12, 80)
    a2 = s.on_slope(x2, 215, t2, l2 * 0.12, 80, rises_right=False)
    s.accel(a1[0], a1[1], 180 + t1 if m1_down else t1, 55)
    s.accel(a2[0], a2[1], 180 - t2 if m1_down else -t2, 55)


def scene_H(s, fr):
    scene_dual(s, fr, m1_down=True)


def scene_I(s, fr):
    scene_dual(s, fr, m1_down=False)


def scene_atwood(s, m1_down):
    s.ceiling(300, 500, 18)
    cx, cy, r = 400, 62, 40
    s.add(f'<line x1="{cx}" y1="18" x2="{cx}" y2="{cy}" stroke="{INK}" stroke-width="3"/>')
    s.pulley(cx, cy, r)
    y1, y2 = (160, 122) if m1_down else (122, 160)
    s.rope((cx - r, cy), (cx - r, y1 - 25))
    s.rope((cx + r, cy), (cx + r, y2 - 25))
    s.block(cx - r, y1, 50, 50, 0, "m₁", M1, M1_FILL)
    s.block(cx + r, y2, 50, 50, 0, "m₂", M2, M2_FILL)
    s.force(cx - r - 12, y1 - 25, 90, 40, FORCE, "T", label_side=1.2)
    s.force(cx - r, y1 + 25, -90, 34, WEIGHT, "m₁g", label_side=2.2)
    s.force(cx + r + 12, y2 - 25, 90, 40, FORCE, "T", label_side=-1.2)
    s.force(cx + r, y2 + 25, -90, 34, WEIGHT, "m₂g", label_side=-2.2)
    s.accel(cx - 160, 100, -90 if m1_down else 90, 60)
    s.accel(cx + 160, 100, 90 if m1_down else -90, 60)
    s.note(cx + 200, 222, "m₁ moves down, m₂ up" if m1_down else "m₁ moves up, m₂ down")


def scene_J(s, fr):
    scene_atwood(s, m1_down=True)


def scene_K(s, fr):
    scene_atwood(s, m1_down=False)


def scene_L(s, fr):
    s.ceiling(320, 480, 24)
    cx = 400
    s.rope((cx, 24), (cx, 100))
    s.block(cx, 130, 64, 60, 0, "m₁", M1, M1_FILL)
    s.force(cx + 14, 100, 90, 60, FORCE, "T", label_side=-1)
    s.force(cx, 160, -90, 45, WEIGHT, "m₁g", label_side=-2)
    s.accel(cx - 110, 160, 90, 60)


def scene_M(s, fr):
    s.ceiling(180, 620, 24)
    kx, ky = 400, 140
    t1, t2 = 35, 50
    lx = kx - (ky - 24) / math.tan(math.radians(t1))
    rx = kx + (ky - 24) / math.tan(math.radians(t2))
    s.rope((lx, 24), (kx, ky), (rx, 24))
    s.rope((kx, ky), (kx, 150))
    s.block(kx, 175, 60, 50, 0, "m₁", M1, M1_FILL)
    s.force(kx + 45, 175, -90, 45, WEIGHT, "m₁g", label_side=-1.5)
    s.force(kx, ky, 180 - t1, 100, FORCE, "T₁")
    s.force(kx, ky, t2, 100, FORCE, "T₂", label_side=-1)
    s.add(f'<line x1="{kx - 90}" y1="{ky}" x2="{kx + 90}" y2="{ky}" stroke="{INK}" stroke-width="1" '
          f'stroke-dasharray="4,3"/>')
    s.text(kx - 70, ky - 6, "θ₁", 17, style="italic")
    s.text(kx + 70, ky - 6, "θ₂", 17, style="italic")
    s.note(500, 222, "at rest: the tensions balance the weight")


SCENES = {"A": scene_A, "B": scene_B, "C": scene_C, "D": scene_D, "E": scene_E, "F": scene_F, "G": scene_G,
          "H": scene_H, "I": scene_I, "J": scene_J, "K": scene_K, "L": scene_L, "M": scene_M}


# ------------------------------------------------------------------ icons

def icon(g, letter):
    """A small sketch of the scenario on a light tile (64 units)."""
    p = ['<rect x="2" y="2" width="60" height="60" rx="11" fill="#f4f6fa" stroke="#b8c2cf" stroke-width="2"/>']
    ink = f'stroke="{INK}" stroke-width="3" fill="none" stroke-linecap="round" stroke-linejoin="round"'

    def blk(cx, cy, w, h, ang, fill, stroke):
        p.append(f'<g transform="translate({cx},{cy}) rotate({-ang})"><rect x="{-w / 2}" y="{-h / 2}" width="{w}" '
                 f'height="{h}" rx="2" fill="{fill}" stroke="{stroke}" stroke-width="2.5"/></g>')

    def pul(cx, cy, r=5):
        p.append(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="#ffffff" stroke="{INK}" stroke-width="2.5"/>')

    def line(*pts, colour="#6b4f2a", w=2):
        p.append(f'<polyline points="{" ".join(f"{x:.1f},{y:.1f}" for x, y in pts)}" fill="none" '
                 f'stroke="{colour}" stroke-width="{w}"/>')

    arrow = g["arrow"]
    if letter == "A":
        p.append(f'<line x1="8" y1="46" x2="56" y2="46" {ink}/>')
        blk(26, 37, 20, 16, 0, M1_FILL, M1)
        p.append(arrow(36, 33, 56, 20, FORCE, 2.5, head=7))
    elif letter in "BCD":
        p.append(f'<polygon points="8,52 56,52 8,22" fill="#e9edf2" stroke="{INK}" stroke-width="2.5" '
                 f'stroke-linejoin="round"/>')
        a = math.degrees(math.atan2(30, 48))
        blk(30, 30, 16, 12, -a, M1_FILL, M1)
        if letter == "B":
            p.append(arrow(34, 38, 50, 48, ACCEL, 2.5, head=7))
        else:
            p.append(arrow(24, 26, 12, 12, FORCE, 2.5, head=7))
            p.append(arrow(38, 40, 52, 49, ACCEL, 2.0, head=6) if letter == "C" else
                     arrow(28, 20, 16, 12, ACCEL, 2.0, head=6))
    elif letter == "E":
        p.append(f'<line x1="6" y1="30" x2="44" y2="30" {ink}/>')
        pul(48, 30)
        blk(24, 23, 16, 13, 0, M1_FILL, M1)
        line((32, 25), (48, 25))
        line((53, 30), (53, 42))
        blk(53, 49, 12, 12, 0, M2_FILL, M2)
    elif letter in "FG":
        p.append(f'<polygon points="6,54 44,54 44,26" fill="#e9edf2" stroke="{INK}" stroke-width="2.5" '
                 f'stroke-linejoin="round"/>')
        pul(48, 22)
        a = math.degrees(math.atan2(28, 38))
        blk(26, 36, 14, 11, a, M1_FILL, M1)
        line((31, 31), (45, 19))
        line((53, 22), (53, 36))
        blk(53, 42, 11, 11, 0, M2_FILL, M2)
        p.append(arrow(58, 46, 58, 58, ACCEL, 2, head=6) if letter == "F" else arrow(58, 40, 58, 28, ACCEL, 2, head=6))
    elif letter in "HI":
        p.append(f'<polygon points="4,54 60,54 32,22" fill="#e9edf2" stroke="{INK}" stroke-width="2.5" '
                 f'stroke-linejoin="round"/>')
        pul(32, 18)
        blk(18, 36, 12, 10, 49, M1_FILL, M1)
        blk(46, 36, 12, 10, -49, M2_FILL, M2)
        line((22, 30), (29, 17), (35, 17), (42, 30))
    elif letter in "JK":
        p.append(f'<line x1="18" y1="8" x2="46" y2="8" {ink}/>')
        p.append(f'<line x1="32" y1="8" x2="32" y2="16" {ink}/>')
        pul(32, 20, 7)
        y1, y2 = (44, 34) if letter == "J" else (34, 44)
        line((25, 20), (25, y1 - 6))
        line((39, 20), (39, y2 - 6))
        blk(25, y1, 11, 12, 0, M1_FILL, M1)
        blk(39, y2, 11, 12, 0, M2_FILL, M2)
    elif letter == "L":
        p.append(f'<line x1="18" y1="8" x2="46" y2="8" {ink}/>')
        line((32, 8), (32, 30))
        blk(32, 40, 18, 18, 0, M1_FILL, M1)
    elif letter == "M":
        p.append(f'<line x1="6" y1="8" x2="58" y2="8" {ink}/>')
        line((10, 8), (32, 30), (54, 8))
        line((32, 30), (32, 38))
        blk(32, 46, 16, 16, 0, M1_FILL, M1)
    return g["svg"](64, 64, "".join(p))


def build(g):
    for letter, draw in SCENES.items():
        variants = [("", True)]
        if letter in "ABCDEFGHI":
            variants.append(("_alt", False))
        for suffix, friction in variants:
            s = Scene(g)
            s.frame(None if letter in "JKLM" else friction)
            draw(s, friction)
            name = f"fbd_sim{letter}{suffix}"
            g["write"](f"scenes/{name}.svg", s.svg())
            g["art"](name, 800, 508, f"svg:scenes/{name}.svg")
        g["write"](f"scenes/Force_Set_{letter}.svg", icon(g, letter))
        g["art"](f"Force_Set_{letter}", 32, 32, f"svg:scenes/Force_Set_{letter}.svg")
