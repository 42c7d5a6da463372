#!/usr/bin/env python3
"""Draws PawLodge's pictures as SVG files in this folder.

    python3 resources/art/make_art.py

The files it writes are kept in the repository; run it again only after
changing a drawing here. The main-screen pictures (bitmap-13..25, 28..35),
the picture-note marker (bitmap-49), the tool-bar icons and the program icon
use only what QtSvg draws: paths, basic shapes, gradients and transforms.
"""

import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, width, height, body, defs=""):
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
    )
    if defs:
        svg += f"<defs>\n{defs}</defs>\n"
    svg += body + "</svg>\n"
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        f.write(svg)


def g(content, x=0, y=0, s=1.0, flip=False, rotate=0):
    sx = -s if flip else s
    t = f"translate({x:g},{y:g})"
    if rotate:
        t += f" rotate({rotate:g})"
    t += f" scale({sx:g},{s:g})"
    return f'<g transform="{t}">\n{content}</g>\n'


def linear(id_, stops, x2=0, y2=1):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return (
        f'<linearGradient id="{id_}" x1="0" y1="0" x2="{x2}" y2="{y2}">{s}</linearGradient>\n'
    )


def radial(id_, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="{r}">{s}</radialGradient>\n'


def frame(w, h, colour="#5a4632"):
    """A thin picture frame round the scene."""
    return (
        f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" fill="none" '
        f'stroke="{colour}" stroke-width="2"/>\n'
    )


# --- Cats -----------------------------------------------------------------


class Coat:
    def __init__(self, fur, dark=None, chest=None, eyes="#8bc34a", nose="#e88a9a",
                 pattern="plain", patch=None, ear="#f4b6c2", whisker="#ffffff"):
        self.fur = fur
        self.dark = dark or fur
        self.chest = chest
        self.eyes = eyes
        self.nose = nose
        self.pattern = pattern  # plain, tabby, tuxedo, calico, point, tortie
        self.patch = patch or self.dark
        self.ear = ear
        self.whisker = whisker


GINGER = Coat("#f0a040", "#c86a1c", chest="#fbe3c0", eyes="#7cb342", pattern="tabby")
BLACK = Coat("#2b2b33", "#15151a", eyes="#e6c229", nose="#5a4a55", ear="#5c4a58",
             whisker="#cfcfcf")
GREY_TABBY = Coat("#9aa3ad", "#5f6873", chest="#e6e9ec", eyes="#9ccc65", pattern="tabby")
TUXEDO = Coat("#2d2d35", "#18181d", chest="#fafafa", eyes="#9ccc65", nose="#f2a0b0",
              pattern="tuxedo", ear="#6a5560", whisker="#dddddd")
WHITE = Coat("#fbfbf8", "#e3e3dc", eyes="#64b5f6", nose="#f7a1b5", whisker="#b0b0b0")
CALICO = Coat("#fbf6ee", "#e8883a", eyes="#c0ca33", pattern="calico", patch="#2e2a2a",
              whisker="#9a9a9a")
SIAMESE = Coat("#f3e6cf", "#5b4234", eyes="#4fa3e0", nose="#6d5048", pattern="point",
               ear="#5b4234")
BROWN_TABBY = Coat("#a87a4f", "#5e3f22", chest="#e8d2b4", eyes="#8bc34a", pattern="tabby")
CREAM = Coat("#f4dfb8", "#d9b27a", chest="#fff6e6", eyes="#f0a030", pattern="tabby")
TORTIE = Coat("#3a2a22", "#d27b2e", eyes="#f1c232", pattern="tortie", patch="#e39a4c",
              nose="#5a3a3a", ear="#8a5a50", whisker="#d8d8d8")
SILVER = Coat("#e9eaee", "#b8bcc6", chest="#ffffff", eyes="#f0a030", nose="#f2a2b2",
              whisker="#9a9a9a")
ORANGE_WHITE = Coat("#f2a65a", "#cf7a2e", chest="#ffffff", eyes="#7cb342", pattern="tuxedo")
GREY = Coat("#7d8794", "#5b6470", chest="#c9cfd6", eyes="#f2c230", whisker="#eeeeee")


def eye(x, y, coat, closed=False, look=0.0, size=1.0):
    if closed:
        return (
            f'<path d="M {x - 5 * size:g} {y:g} Q {x:g} {y + 4 * size:g} {x + 5 * size:g} {y:g}" '
            f'fill="none" stroke="#3a2a2a" stroke-width="{1.6 * size:g}" stroke-linecap="round"/>\n'
        )
    return (
        f'<ellipse cx="{x:g}" cy="{y:g}" rx="{5.2 * size:g}" ry="{6 * size:g}" fill="{coat.eyes}" '
        f'stroke="#3a2a2a" stroke-width="{0.8 * size:g}"/>\n'
        f'<ellipse cx="{x + look * size:g}" cy="{y + 0.3 * size:g}" rx="{1.9 * size:g}" '
        f'ry="{4.8 * size:g}" fill="#141414"/>\n'
        f'<circle cx="{x + look * size + 1.6 * size:g}" cy="{y - 2.2 * size:g}" r="{1.3 * size:g}" '
        f'fill="#ffffff"/>\n'
    )


def face(coat, cy, closed=False, look=0.0, smile=False, blush=True, scale=1.0):
    """Eyes, nose, mouth and whiskers of a head centred on (0, cy)."""
    s = scale
    out = ""
    if coat.pattern == "point":
        out += f'<ellipse cx="0" cy="{cy + 3 * s:g}" rx="{14 * s:g}" ry="{12 * s:g}" fill="{coat.dark}" opacity="0.85"/>\n'
    out += eye(-9 * s, cy - 2 * s, coat, closed, look, s)
    out += eye(9 * s, cy - 2 * s, coat, closed, look, s)
    if blush:
        out += (
            f'<ellipse cx="{-15 * s:g}" cy="{cy + 6 * s:g}" rx="{4 * s:g}" ry="{2.5 * s:g}" fill="#ff8fa3" opacity="0.45"/>\n'
            f'<ellipse cx="{15 * s:g}" cy="{cy + 6 * s:g}" rx="{4 * s:g}" ry="{2.5 * s:g}" fill="#ff8fa3" opacity="0.45"/>\n'
        )
    ny = cy + 5 * s
    out += f'<path d="M {-3 * s:g} {ny:g} L {3 * s:g} {ny:g} L 0 {ny + 3 * s:g} Z" fill="{coat.nose}"/>\n'
    m = ny + 3 * s
    if smile:
        out += (
            f'<path d="M {-6 * s:g} {m + 1 * s:g} Q {-3 * s:g} {m + 5 * s:g} 0 {m:g} Q {3 * s:g} {m + 5 * s:g} {6 * s:g} {m + 1 * s:g}" '
            f'fill="none" stroke="#3a2a2a" stroke-width="{1.1 * s:g}" stroke-linecap="round"/>\n'
        )
    else:
        out += (
            f'<path d="M 0 {m:g} Q {-2.5 * s:g} {m + 3.5 * s:g} {-5.5 * s:g} {m + 2 * s:g} M 0 {m:g} Q {2.5 * s:g} {m + 3.5 * s:g} {5.5 * s:g} {m + 2 * s:g}" '
            f'fill="none" stroke="#3a2a2a" stroke-width="{1.1 * s:g}" stroke-linecap="round"/>\n'
        )
    for side in (-1, 1):
        for dy, ey in ((-1.5, -4), (0.5, 0), (2.5, 4)):
            out += (
                f'<path d="M {side * 8 * s:g} {ny + dy * s:g} L {side * 27 * s:g} {ny + dy * s + ey * s:g}" '
                f'stroke="{coat.whisker}" stroke-width="{0.7 * s:g}" stroke-linecap="round" opacity="0.9"/>\n'
            )
    return out


def head(coat, cy=-68, r=24, closed=False, look=0.0, smile=False, tilt=0, ears=True, blush=True):
    """A round head with ears, centred on (0, cy)."""
    out = ""
    if ears:
        for side in (-1, 1):
            outer = coat.dark if coat.pattern == "point" else coat.fur
            out += (
                f'<path d="M {side * (r - 6):g} {cy - r * 0.45:g} L {side * (r - 2):g} {cy - r - 10:g} '
                f'L {side * (r * 0.15):g} {cy - r * 0.85:g} Z" fill="{outer}" stroke="{coat.dark}" '
                f'stroke-width="1" stroke-linejoin="round"/>\n'
                f'<path d="M {side * (r - 8):g} {cy - r * 0.55:g} L {side * (r - 4):g} {cy - r - 5:g} '
                f'L {side * (r * 0.3):g} {cy - r * 0.8:g} Z" fill="{coat.ear}"/>\n'
            )
    out += f'<ellipse cx="0" cy="{cy:g}" rx="{r + 1:g}" ry="{r * 0.92:g}" fill="{coat.fur}" stroke="{coat.dark}" stroke-width="1"/>\n'
    if coat.pattern == "tabby":
        for dx in (-5, 0, 5):
            out += (
                f'<path d="M {dx:g} {cy - r * 0.9:g} L {dx * 0.8:g} {cy - r * 0.55:g}" stroke="{coat.dark}" '
                f'stroke-width="2.2" stroke-linecap="round"/>\n'
            )
        for side in (-1, 1):
            out += (
                f'<path d="M {side * (r - 1):g} {cy + 1:g} L {side * (r - 7):g} {cy + 2:g}" stroke="{coat.dark}" '
                f'stroke-width="1.8" stroke-linecap="round"/>\n'
                f'<path d="M {side * (r - 1):g} {cy + 6:g} L {side * (r - 6):g} {cy + 6:g}" stroke="{coat.dark}" '
                f'stroke-width="1.8" stroke-linecap="round"/>\n'
            )
    if coat.pattern in ("tuxedo",) and coat.chest:
        out += (
            f'<path d="M 0 {cy - r * 0.2:g} C {-6:g} {cy + 2:g}, {-16:g} {cy + 8:g}, {-14:g} {cy + r * 0.75:g} '
            f'L 14 {cy + r * 0.75:g} C 16 {cy + 8:g}, 6 {cy + 2:g}, 0 {cy - r * 0.2:g} Z" fill="{coat.chest}"/>\n'
        )
    if coat.pattern == "calico":
        out += (
            f'<path d="M {-r:g} {cy - 2:g} C {-r:g} {cy - r:g}, -4 {cy - r:g}, -3 {cy - r * 0.6:g} '
            f'C -6 {cy - 8:g}, -10 {cy - 2:g}, {-r:g} {cy - 2:g} Z" fill="{coat.dark}"/>\n'
            f'<path d="M {r:g} {cy - 4:g} C {r:g} {cy - r:g}, 6 {cy - r:g}, 5 {cy - r * 0.7:g} '
            f'C 9 {cy - 10:g}, 12 {cy - 4:g}, {r:g} {cy - 4:g} Z" fill="{coat.patch}"/>\n'
        )
    if coat.pattern == "tortie":
        out += (
            f'<path d="M 2 {cy - r * 0.9:g} C 14 {cy - r:g}, {r:g} {cy - 8:g}, {r - 2:g} {cy + 4:g} '
            f'C 14 {cy + 2:g}, 6 {cy - 6:g}, 2 {cy - r * 0.9:g} Z" fill="{coat.patch}"/>\n'
            f'<ellipse cx="-12" cy="{cy + 8:g}" rx="6" ry="4" fill="{coat.dark}" opacity="0.9"/>\n'
        )
    out += face(coat, cy, closed, look, smile, blush)
    if tilt:
        return f'<g transform="rotate({tilt:g} 0 {cy:g})">\n{out}</g>\n'
    return out


def tail(coat, d, width=9):
    out = f'<path d="{d}" fill="none" stroke="{coat.dark}" stroke-width="{width + 2:g}" stroke-linecap="round"/>\n'
    colour = coat.dark if coat.pattern == "point" else coat.fur
    out += f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:g}" stroke-linecap="round"/>\n'
    return out


def sitting(coat, closed=False, look=0.0, smile=False, tail_side=1, paw_up=False, tilt=0,
            scarf=None, collar=None):
    """A cat sitting and facing us; feet on y = 0, about 100 units tall."""
    t = tail_side
    out = tail(coat, f"M {t * 22} -8 C {t * 52} -4, {t * 58} -32, {t * 44} -50", 9)
    out += (
        f'<path d="M -28 0 C -35 -26, -26 -54, 0 -58 C 26 -54, 35 -26, 28 0 Z" fill="{coat.fur}" '
        f'stroke="{coat.dark}" stroke-width="1"/>\n'
    )
    if coat.pattern == "tabby":
        for y in (-40, -30, -20):
            for side in (-1, 1):
                out += (
                    f'<path d="M {side * 27:g} {y:g} Q {side * 20:g} {y - 3:g} {side * 17:g} {y + 1:g}" '
                    f'fill="none" stroke="{coat.dark}" stroke-width="2.4" stroke-linecap="round"/>\n'
                )
    if coat.pattern == "calico":
        out += f'<ellipse cx="-14" cy="-22" rx="10" ry="13" fill="{coat.dark}"/>\n'
        out += f'<ellipse cx="16" cy="-36" rx="9" ry="8" fill="{coat.patch}"/>\n'
        out += f'<ellipse cx="18" cy="-12" rx="7" ry="6" fill="{coat.dark}"/>\n'
    if coat.pattern == "tortie":
        out += f'<ellipse cx="12" cy="-28" rx="11" ry="15" fill="{coat.patch}" opacity="0.9"/>\n'
        out += f'<ellipse cx="-15" cy="-12" rx="8" ry="7" fill="{coat.patch}" opacity="0.8"/>\n'
    if coat.chest:
        out += f'<path d="M 0 -52 C -14 -44, -15 -16, -10 -2 L 10 -2 C 15 -16, 14 -44, 0 -52 Z" fill="{coat.chest}"/>\n'
    out += f'<path d="M 0 -30 L 0 -3" stroke="{coat.dark}" stroke-width="1" opacity="0.6"/>\n'
    paw = coat.chest if coat.pattern == "tuxedo" else (coat.dark if coat.pattern == "point" else coat.fur)
    out += f'<ellipse cx="-10" cy="-3" rx="8" ry="5" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
    if paw_up:
        out += (
            f'<path d="M 8 -34 C 18 -40, 26 -48, 28 -58" fill="none" stroke="{coat.dark}" stroke-width="11" stroke-linecap="round"/>\n'
            f'<path d="M 8 -34 C 18 -40, 26 -48, 28 -58" fill="none" stroke="{coat.fur}" stroke-width="9" stroke-linecap="round"/>\n'
            f'<circle cx="28" cy="-59" r="6" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
        )
    else:
        out += f'<ellipse cx="10" cy="-3" rx="8" ry="5" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
    if collar:
        out += f'<path d="M -17 -52 Q 0 -44 17 -52" fill="none" stroke="{collar}" stroke-width="4" stroke-linecap="round"/>\n'
        out += f'<circle cx="0" cy="-46" r="3.2" fill="#f5c842" stroke="#b8901a" stroke-width="0.8"/>\n'
    out += head(coat, -68, 24, closed, look, smile, tilt)
    if scarf:
        out += (
            f'<path d="M -20 -50 Q 0 -40 20 -50 L 20 -44 Q 0 -34 -20 -44 Z" fill="{scarf}"/>\n'
            f'<path d="M 10 -44 L 16 -22 L 8 -22 L 4 -42 Z" fill="{scarf}"/>\n'
            f'<path d="M 9 -26 L 16 -26 M 10 -30 L 15 -30" stroke="#ffffff" stroke-width="1.5" opacity="0.7"/>\n'
        )
    return out


def sitting_back(coat):
    """A cat seen from behind, looking up; feet on y = 0."""
    out = tail(coat, "M 20 -4 C 44 -2, 46 10, 10 6", 8)
    out += (
        f'<path d="M -30 0 C -36 -28, -26 -58, 0 -60 C 26 -58, 36 -28, 30 0 Z" fill="{coat.fur}" '
        f'stroke="{coat.dark}" stroke-width="1"/>\n'
    )
    out += (
        f'<path d="M -22 -80 L -18 -104 L -4 -92 Z M 22 -80 L 18 -104 L 4 -92 Z" fill="{coat.fur}" '
        f'stroke="{coat.dark}" stroke-width="1" stroke-linejoin="round"/>\n'
        f'<ellipse cx="0" cy="-76" rx="23" ry="20" fill="{coat.fur}" stroke="{coat.dark}" stroke-width="1"/>\n'
    )
    return out


def curled(coat, closed=True):
    """A cat curled up asleep; lying on y = 0, about 100 units wide."""
    out = f'<ellipse cx="0" cy="-22" rx="50" ry="23" fill="{coat.fur}" stroke="{coat.dark}" stroke-width="1"/>\n'
    if coat.pattern == "tabby":
        for x in (-8, 6, 20, 34):
            out += (
                f'<path d="M {x:g} -44 Q {x + 6:g} -30 {x + 2:g} -16" fill="none" stroke="{coat.dark}" '
                f'stroke-width="3" stroke-linecap="round"/>\n'
            )
    if coat.pattern == "calico":
        out += f'<ellipse cx="14" cy="-30" rx="16" ry="10" fill="{coat.dark}"/>\n'
        out += f'<ellipse cx="32" cy="-18" rx="9" ry="8" fill="{coat.patch}"/>\n'
    out += tail(coat, "M 46 -12 C 34 4, -10 6, -40 -4", 10)
    out += f'<ellipse cx="-18" cy="-6" rx="9" ry="5" fill="{coat.chest or coat.fur}" stroke="{coat.dark}" stroke-width="1"/>\n'
    out += g(head(coat, 0, 18, closed=closed, blush=True), -26, -26, 1.0, rotate=-18)
    return out


def loaf(coat, closed=False, look=0.0, smile=True):
    """A cat lying with its paws tucked in, facing us; on y = 0."""
    out = tail(coat, "M 30 -6 C 48 -6, 52 -2, 40 2", 8)
    out += (
        f'<path d="M -42 0 C -48 -34, -20 -40, 0 -40 C 20 -40, 48 -34, 42 0 Z" fill="{coat.fur}" '
        f'stroke="{coat.dark}" stroke-width="1"/>\n'
    )
    if coat.pattern == "tabby":
        for x in (-30, -20, 20, 30):
            out += (
                f'<path d="M {x:g} -32 Q {x + 3:g} -20 {x:g} -8" fill="none" stroke="{coat.dark}" '
                f'stroke-width="2.5" stroke-linecap="round"/>\n'
            )
    if coat.pattern == "tortie":
        out += f'<ellipse cx="-24" cy="-20" rx="12" ry="10" fill="{coat.patch}" opacity="0.9"/>\n'
        out += f'<ellipse cx="26" cy="-12" rx="10" ry="8" fill="{coat.patch}" opacity="0.8"/>\n'
    if coat.chest:
        out += f'<ellipse cx="0" cy="-18" rx="16" ry="14" fill="{coat.chest}"/>\n'
    paw = coat.chest if coat.pattern == "tuxedo" else coat.fur
    out += f'<ellipse cx="-11" cy="-2" rx="9" ry="5" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
    out += f'<ellipse cx="11" cy="-2" rx="9" ry="5" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
    out += head(coat, -46, 22, closed, look, smile)
    return out


def stretched(coat, closed=True):
    """A cat stretched out on its side, head to the right; on y = 0, ~190 wide."""
    out = tail(coat, "M -60 -14 C -80 -22, -92 -6, -98 -10", 8)
    for x1, x2 in ((-52, -88), (-44, -80)):
        out += f'<path d="M {x1} -8 L {x2} -4" stroke="{coat.dark}" stroke-width="11" stroke-linecap="round"/>\n'
        out += f'<path d="M {x1} -8 L {x2} -4" stroke="{coat.fur}" stroke-width="9" stroke-linecap="round"/>\n'
    for x1, x2 in ((46, 92), (52, 96)):
        out += f'<path d="M {x1} -8 L {x2} -5" stroke="{coat.dark}" stroke-width="10" stroke-linecap="round"/>\n'
        out += f'<path d="M {x1} -8 L {x2} -5" stroke="{coat.fur}" stroke-width="8" stroke-linecap="round"/>\n'
    out += f'<ellipse cx="-2" cy="-17" rx="62" ry="16" fill="{coat.fur}" stroke="{coat.dark}" stroke-width="1"/>\n'
    if coat.pattern == "tabby":
        for x in range(-40, 41, 14):
            out += (
                f'<path d="M {x} -32 Q {x + 4} -22 {x} -12" fill="none" stroke="{coat.dark}" '
                f'stroke-width="3" stroke-linecap="round"/>\n'
            )
    if coat.pattern == "calico":
        out += f'<ellipse cx="-24" cy="-22" rx="18" ry="9" fill="{coat.dark}"/>\n'
        out += f'<ellipse cx="14" cy="-24" rx="12" ry="8" fill="{coat.patch}"/>\n'
        out += f'<ellipse cx="36" cy="-14" rx="8" ry="6" fill="{coat.dark}"/>\n'
    if coat.chest:
        out += f'<ellipse cx="34" cy="-9" rx="14" ry="5" fill="{coat.chest}" opacity="0.8"/>\n'
    out += g(head(coat, 0, 17, closed=closed), 66, -24, 1.0, rotate=12)
    return out


def peeking(coat, look=0.0):
    """A big head and two paws over an edge at y = 0."""
    out = head(coat, -36, 38, look=look, smile=False)
    paw = coat.chest if coat.pattern == "tuxedo" else coat.fur
    for x in (-24, 24):
        out += f'<ellipse cx="{x}" cy="-2" rx="12" ry="8" fill="{paw}" stroke="{coat.dark}" stroke-width="1"/>\n'
        for dx in (-5, 0, 5):
            out += f'<path d="M {x + dx} -6 L {x + dx} 2" stroke="{coat.dark}" stroke-width="0.9"/>\n'
    return out


def walker(colour, tail_up=True):
    """A cat walking to the left in silhouette; feet on y = 0."""
    out = ""
    if tail_up:
        out += f'<path d="M 30 -30 C 44 -40, 40 -62, 50 -66" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>\n'
    for x, lean in ((-22, -4), (-14, 3), (18, -3), (26, 4)):
        out += f'<path d="M {x} -24 L {x + lean} -1" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>\n'
    out += f'<ellipse cx="2" cy="-30" rx="32" ry="12" fill="{colour}"/>\n'
    out += (
        f'<path d="M -44 -46 L -42 -62 L -34 -52 L -26 -62 L -24 -46 Z" fill="{colour}"/>\n'
        f'<circle cx="-34" cy="-42" r="12" fill="{colour}"/>\n'
        f'<path d="M -30 -34 L -22 -30" stroke="{colour}" stroke-width="10" stroke-linecap="round"/>\n'
    )
    return out


def sitting_profile(colour):
    """A cat sitting side-on in silhouette, facing left; feet on y = 0."""
    return (
        f'<path d="M 18 -2 C 40 0, 44 -20, 32 -30" fill="none" stroke="{colour}" stroke-width="6" stroke-linecap="round"/>\n'
        f'<path d="M -12 0 C -18 -20, -14 -44, 0 -50 C 16 -46, 26 -20, 22 0 Z" fill="{colour}"/>\n'
        f'<circle cx="-6" cy="-58" r="12" fill="{colour}"/>\n'
        f'<path d="M -16 -62 L -16 -78 L -8 -68 Z M -2 -68 L 4 -79 L 6 -64 Z" fill="{colour}"/>\n'
        f'<path d="M -18 -56 L -22 -54 L -17 -52 Z" fill="{colour}"/>\n'
    )


def kitten_head(coat, closed=False, look=0.0):
    return head(coat, 0, 16, closed, look, smile=True)


# --- Scenery ----------------------------------------------------------------


def sky(w, h, id_, top, bottom):
    return (
        linear(id_, [(0, top), (1, bottom)]),
        f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#{id_})"/>\n',
    )


def stars(points, colour="#fff7c2"):
    out = ""
    for x, y, r in points:
        out += (
            f'<path d="M {x} {y - r} L {x + r * 0.3:g} {y - r * 0.3:g} L {x + r} {y} L {x + r * 0.3:g} {y + r * 0.3:g} '
            f'L {x} {y + r} L {x - r * 0.3:g} {y + r * 0.3:g} L {x - r} {y} L {x - r * 0.3:g} {y - r * 0.3:g} Z" fill="{colour}"/>\n'
        )
    return out


def flower(x, y, colour, centre="#f5d142", r=5, stem=18):
    out = f'<path d="M {x} {y} L {x} {y + stem}" stroke="#3f8f3a" stroke-width="2"/>\n'
    out += f'<path d="M {x} {y + stem * 0.6:g} Q {x + 7} {y + stem * 0.4:g} {x + 9} {y + stem * 0.55:g} Q {x + 5} {y + stem * 0.7:g} {x} {y + stem * 0.6:g} Z" fill="#4caf50"/>\n'
    for k in range(5):
        a = k * 72 * math.pi / 180
        out += f'<circle cx="{x + r * 0.9 * math.cos(a):.1f}" cy="{y + r * 0.9 * math.sin(a):.1f}" r="{r * 0.6:.1f}" fill="{colour}"/>\n'
    out += f'<circle cx="{x}" cy="{y}" r="{r * 0.45:.1f}" fill="{centre}"/>\n'
    return out


def tulip(x, y, colour):
    return (
        f'<path d="M {x} {y} L {x} {y + 22}" stroke="#3f8f3a" stroke-width="2"/>\n'
        f'<path d="M {x} {y + 14} Q {x - 9} {y + 8} {x - 8} {y + 18} Z" fill="#4caf50"/>\n'
        f'<path d="M {x - 6} {y - 8} L {x - 6} {y} Q {x} {y + 5} {x + 6} {y} L {x + 6} {y - 8} L {x + 3} {y - 4} L {x} {y - 9} L {x - 3} {y - 4} Z" fill="{colour}"/>\n'
    )


def bricks(x0, y0, w, h, colour="#b5523b", mortar="#e0c9a6", bw=20, bh=9):
    out = f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{mortar}"/>\n'
    row = 0
    y = y0
    while y < y0 + h:
        x = x0 - (bw // 2 if row % 2 else 0)
        while x < x0 + w:
            bx = max(x, x0) + 1
            ex = min(x + bw, x0 + w) - 1
            if ex > bx:
                shade = ["#b5523b", "#a84a35", "#bf5d44"][(row + int(x)) % 3] if colour == "#b5523b" else colour
                out += f'<rect x="{bx}" y="{y + 1}" width="{ex - bx}" height="{min(bh, y0 + h - y) - 2}" fill="{shade}"/>\n'
            x += bw
        y += bh
        row += 1
    return out


def zzz(x, y, s=1.0, colour="#5b6f95"):
    out = ""
    for k, (dx, dy, size) in enumerate(((0, 0, 6), (9, -9, 8), (20, -20, 10))):
        sz = size * s
        px, py = x + dx * s, y + dy * s
        out += (
            f'<path d="M {px:.1f} {py:.1f} L {px + sz:.1f} {py:.1f} L {px:.1f} {py + sz:.1f} L {px + sz:.1f} {py + sz:.1f}" '
            f'fill="none" stroke="{colour}" stroke-width="{1.6 * s:.1f}" stroke-linejoin="round" stroke-linecap="round"/>\n'
        )
    return out


def heart(x, y, s, colour="#e5485d"):
    return (
        f'<path d="M {x} {y + 3 * s:g} C {x - 6 * s:g} {y - 2 * s:g}, {x - 3 * s:g} {y - 7 * s:g}, {x} {y - 3 * s:g} '
        f'C {x + 3 * s:g} {y - 7 * s:g}, {x + 6 * s:g} {y - 2 * s:g}, {x} {y + 3 * s:g} Z" fill="{colour}"/>\n'
    )


def moon(x, y, r, colour="#fff3b0", sky_colour="#1d2a5a"):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}"/>\n'
        f'<circle cx="{x + r * 0.45:g}" cy="{y - r * 0.25:g}" r="{r * 0.85:g}" fill="{sky_colour}"/>\n'
    )


def full_moon(x, y, r):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r + 4}" fill="#fff8d0" opacity="0.25"/>\n'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff3c4"/>\n'
        f'<circle cx="{x - r * 0.3:g}" cy="{y - r * 0.2:g}" r="{r * 0.18:g}" fill="#eadfa8"/>\n'
        f'<circle cx="{x + r * 0.25:g}" cy="{y + r * 0.3:g}" r="{r * 0.12:g}" fill="#eadfa8"/>\n'
    )


def butterfly(x, y, s=1.0, c1="#ff7043", c2="#ffca28"):
    return g(
        f'<ellipse cx="-5" cy="-3" rx="5" ry="4" fill="{c1}" transform="rotate(-20 -5 -3)"/>\n'
        f'<ellipse cx="5" cy="-3" rx="5" ry="4" fill="{c1}" transform="rotate(20 5 -3)"/>\n'
        f'<ellipse cx="-4" cy="3" rx="3.5" ry="3" fill="{c2}"/>\n'
        f'<ellipse cx="4" cy="3" rx="3.5" ry="3" fill="{c2}"/>\n'
        f'<path d="M 0 -5 L 0 5" stroke="#3a2a2a" stroke-width="1.4" stroke-linecap="round"/>\n'
        f'<path d="M 0 -5 L -3 -9 M 0 -5 L 3 -9" stroke="#3a2a2a" stroke-width="0.7"/>\n',
        x, y, s)


def yarn(x, y, r, colour="#e5485d", dark="#b02c40"):
    out = f'<circle cx="{x}" cy="{y}" r="{r}" fill="{colour}" stroke="{dark}" stroke-width="1"/>\n'
    for k in range(4):
        out += f'<path d="M {x - r * 0.9:g} {y - r * 0.3 + k * r * 0.35:g} Q {x:g} {y - r * 0.9 + k * r * 0.5:g} {x + r * 0.9:g} {y - r * 0.1 + k * r * 0.3:g}" fill="none" stroke="{dark}" stroke-width="1"/>\n'
    return out


def snowflakes(points):
    out = ""
    for x, y, r in points:
        out += f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.9"/>\n'
    return out


def leaf(x, y, angle, colour):
    return (
        f'<g transform="translate({x},{y}) rotate({angle})">'
        f'<path d="M 0 -6 C 5 -3, 5 3, 0 7 C -5 3, -5 -3, 0 -6 Z" fill="{colour}"/>'
        f'<path d="M 0 -5 L 0 7" stroke="#6d3b12" stroke-width="0.6"/></g>\n'
    )


def pumpkin(x, y, r):
    return (
        f'<path d="M {x} {y - r * 0.9:g} q 2 -6 6 -7" fill="none" stroke="#4e7a2a" stroke-width="3" stroke-linecap="round"/>\n'
        f'<ellipse cx="{x - r * 0.45:g}" cy="{y}" rx="{r * 0.6:g}" ry="{r * 0.85:g}" fill="#e8761c"/>\n'
        f'<ellipse cx="{x + r * 0.45:g}" cy="{y}" rx="{r * 0.6:g}" ry="{r * 0.85:g}" fill="#e8761c"/>\n'
        f'<ellipse cx="{x}" cy="{y}" rx="{r * 0.55:g}" ry="{r * 0.9:g}" fill="#f28c28" stroke="#c75f10" stroke-width="0.8"/>\n'
    )


def apple(x, y, r=4):
    return (
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="#d9342b"/>\n'
        f'<circle cx="{x - r * 0.35:g}" cy="{y - r * 0.35:g}" r="{r * 0.3:g}" fill="#ff8a80"/>\n'
        f'<path d="M {x} {y - r} l 1 -3" stroke="#5d4037" stroke-width="1"/>\n'
    )


def fish(x, y, s, colour="#ff8c1a", flip=False):
    return g(
        f'<ellipse cx="0" cy="0" rx="7" ry="4" fill="{colour}"/>\n'
        f'<path d="M 6 0 L 12 -4 L 12 4 Z" fill="{colour}"/>\n'
        f'<circle cx="-4" cy="-1" r="1" fill="#222"/>\n',
        x, y, s, flip)


def cushion(x, y, w, h, colour, dark):
    return (
        f'<ellipse cx="{x}" cy="{y + h * 0.55:g}" rx="{w / 2:g}" ry="{h * 0.45:g}" fill="{dark}"/>\n'
        f'<ellipse cx="{x}" cy="{y + h * 0.4:g}" rx="{w / 2:g}" ry="{h * 0.45:g}" fill="{colour}"/>\n'
        f'<circle cx="{x}" cy="{y + h * 0.4:g}" r="2" fill="{dark}"/>\n'
    )


def tree(x, y, s, leaves="#4f9a3c", dark="#3b7a2c"):
    return g(
        '<path d="M -5 0 L -3 -40 L 3 -40 L 5 0 Z" fill="#7a5230"/>\n'
        f'<circle cx="0" cy="-52" r="20" fill="{dark}"/>\n'
        f'<circle cx="-12" cy="-44" r="14" fill="{leaves}"/>\n'
        f'<circle cx="12" cy="-46" r="15" fill="{leaves}"/>\n'
        f'<circle cx="0" cy="-60" r="15" fill="{leaves}"/>\n',
        x, y, s)


def bird(x, y, s=1.0):
    """A robin."""
    return g(
        '<path d="M 7 -2 L 14 -6 L 13 0 Z" fill="#6d4c3d"/>\n'
        '<ellipse cx="0" cy="0" rx="8" ry="6" fill="#8d6e5a"/>\n'
        '<ellipse cx="-3" cy="1" rx="5" ry="4.5" fill="#e8612c"/>\n'
        '<circle cx="-6" cy="-5" r="4" fill="#8d6e5a"/>\n'
        '<circle cx="-7" cy="-6" r="0.9" fill="#111"/>\n'
        '<path d="M -10 -5 L -13 -4 L -10 -3.5 Z" fill="#3a2a2a"/>\n'
        '<path d="M -1 6 L -1 9 M 2 6 L 2 9" stroke="#3a2a2a" stroke-width="0.8"/>\n',
        x, y, s)


# --- The 21 pictures ----------------------------------------------------------


def picture(bitmap, w, h, body, defs=""):
    write(f"bitmap-{bitmap}.svg", w, h, body + frame(w, h), defs)


def p00():  # ginger cat asleep on a red cushion, warm wallpaper
    w, h = 200, 120
    d = linear("wall0", [(0, "#fff4dc"), (1, "#f6dfb4")])
    b = f'<rect width="{w}" height="{h}" fill="url(#wall0)"/>\n'
    for x in range(10, w, 24):
        b += f'<rect x="{x}" y="0" width="8" height="{h}" fill="#f3d9a8" opacity="0.5"/>\n'
    b += f'<rect x="0" y="92" width="{w}" height="28" fill="#b9835a"/>\n'
    b += f'<rect x="0" y="92" width="{w}" height="3" fill="#8e5f3c"/>\n'
    b += cushion(100, 70, 150, 36, "#d93b3b", "#9e2424")
    b += g(curled(GINGER), 100, 90, 0.95)
    b += zzz(138, 30, 1.1)
    return picture(13, w, h, b, d)


def p01():  # black cat on a windowsill at night, watching the moon
    w, h = 200, 120
    d = linear("night1", [(0, "#0f1a40"), (1, "#2c3f7a")])
    b = f'<rect width="{w}" height="{h}" fill="#6b4a34"/>\n'
    b += f'<rect x="22" y="8" width="156" height="88" fill="url(#night1)"/>\n'
    b += moon(140, 34, 14, sky_colour="#16224f")
    b += stars([(45, 22, 3), (70, 40, 2), (100, 18, 2.5), (165, 70, 2), (60, 70, 2), (120, 60, 1.6)])
    b += f'<rect x="22" y="8" width="156" height="88" fill="none" stroke="#f4ecdc" stroke-width="5"/>\n'
    b += '<path d="M 100 8 L 100 96 M 22 52 L 178 52" stroke="#f4ecdc" stroke-width="4"/>\n'
    b += f'<rect x="10" y="94" width="180" height="10" fill="#f4ecdc"/>\n'
    b += f'<rect x="10" y="104" width="180" height="4" fill="#cfc4b0"/>\n'
    b += g(sitting_back(BLACK), 70, 95, 0.72)
    b += '<rect x="150" y="84" width="16" height="11" rx="2" fill="#c0603c"/>\n'
    b += '<path d="M 158 84 C 150 72, 164 70, 158 60 M 158 76 C 166 72, 168 66, 164 62" stroke="#3f8f3a" stroke-width="2" fill="none"/>\n'
    return picture(14, w, h, b, d)


def p02():  # grey tabby in a garden with tulips
    w, h = 190, 150
    d, b = sky(w, h, "sky2", "#8fd0ff", "#d9f1ff")
    b += '<circle cx="160" cy="26" r="14" fill="#ffe066"/>\n'
    b += '<ellipse cx="40" cy="30" rx="20" ry="8" fill="#ffffff"/><ellipse cx="55" cy="26" rx="14" ry="8" fill="#ffffff"/>\n'
    b += f'<path d="M 0 105 Q 60 92 120 104 T {w} 100 L {w} {h} L 0 {h} Z" fill="#7ccf5a"/>\n'
    b += f'<path d="M 0 120 Q 80 110 {w} 122 L {w} {h} L 0 {h} Z" fill="#5fb845"/>\n'
    for x, c in ((18, "#e53935"), (34, "#fdd835"), (150, "#ab47bc"), (166, "#e53935"), (178, "#fdd835")):
        b += tulip(x, 112, c)
    b += g(sitting(GREY_TABBY, look=1.5, smile=True), 95, 138, 1.12)
    b += butterfly(150, 60, 1.0, "#42a5f5", "#90caf9")
    return picture(15, w, h, b, d)


def p03():  # tuxedo cat playing with a ball of wool on a rug
    w, h = 200, 120
    b = f'<rect width="{w}" height="{h}" fill="#d8e6f0"/>\n'
    b += f'<rect x="0" y="84" width="{w}" height="36" fill="#c7a27a"/>\n'
    b += '<ellipse cx="100" cy="104" rx="90" ry="13" fill="#4b6cb7"/>\n'
    b += '<ellipse cx="100" cy="104" rx="78" ry="9" fill="none" stroke="#f2c14e" stroke-width="2" stroke-dasharray="6 4"/>\n'
    b += g(sitting(TUXEDO, look=2.0, paw_up=True, tilt=-6), 80, 106, 0.92)
    b += yarn(150, 96, 10)
    b += '<path d="M 140 100 C 128 112, 118 104, 106 110 S 90 116, 70 112" fill="none" stroke="#e5485d" stroke-width="1.5"/>\n'
    return picture(16, w, h, b)


def p04():  # white cat peeking out of a cardboard box
    w, h = 200, 130
    b = f'<rect width="{w}" height="{h}" fill="#cfe8f7"/>\n'
    b += f'<rect x="0" y="112" width="{w}" height="18" fill="#b9a07f"/>\n'
    b += g(peeking(WHITE, look=-1.2), 100, 80, 0.84)
    b += '<path d="M 40 72 L 160 72 L 166 118 L 34 118 Z" fill="#c9975a"/>\n'
    b += '<path d="M 40 72 L 22 56 L 70 56 L 84 72 Z" fill="#deb07a"/>\n'
    b += '<path d="M 160 72 L 178 56 L 134 56 L 118 72 Z" fill="#b5814a"/>\n'
    b += '<path d="M 40 72 L 160 72" stroke="#8f6532" stroke-width="1.5"/>\n'
    b += '<rect x="80" y="88" width="40" height="6" fill="#e2c08f" opacity="0.8"/>\n'
    b += '<ellipse cx="78" cy="72" rx="11" ry="7" fill="#fbfbf8" stroke="#e3e3dc"/><ellipse cx="122" cy="72" rx="11" ry="7" fill="#fbfbf8" stroke="#e3e3dc"/>\n'
    b += heart(176, 24, 1.3, "#f48fb1") + heart(188, 40, 0.9, "#f48fb1")
    return picture(17, w, h, b)


def p05():  # calico stretched out on a sofa
    w, h = 200, 120
    b = f'<rect width="{w}" height="{h}" fill="#f7efe2"/>\n'
    b += '<rect x="150" y="10" width="36" height="28" fill="#ffffff" stroke="#b08a5a" stroke-width="3"/>\n'
    b += '<path d="M 152 36 L 164 22 L 172 30 L 178 24 L 184 36 Z" fill="#7cb342"/>\n'
    b += '<rect x="6" y="58" width="188" height="44" rx="12" fill="#3f8f7a"/>\n'
    b += '<rect x="0" y="70" width="22" height="36" rx="9" fill="#347866"/><rect x="178" y="70" width="22" height="36" rx="9" fill="#347866"/>\n'
    b += '<rect x="18" y="84" width="164" height="18" rx="6" fill="#4aa58c"/>\n'
    b += '<rect x="22" y="104" width="8" height="10" fill="#5d4037"/><rect x="170" y="104" width="8" height="10" fill="#5d4037"/>\n'
    b += g(stretched(CALICO), 96, 86, 0.78)
    return picture(18, w, h, b)


def p06():  # Siamese on a purple cushion
    w, h = 200, 125
    d = radial("lav6", [(0, "#f1e6ff"), (1, "#c7b3e6")], 0.5, 0.4, 0.7)
    b = f'<rect width="{w}" height="{h}" fill="url(#lav6)"/>\n'
    for x, y in ((24, 24), (176, 30), (30, 90), (172, 96)):
        b += heart(x, y, 1.1, "#b39ddb")
    b += cushion(100, 92, 130, 30, "#7e57c2", "#512da8")
    b += g(sitting(SIAMESE, look=0.0, collar="#e53935"), 100, 108, 0.95)
    return picture(19, w, h, b, d)


def p07():  # tabby kitten beside a flower pot on a table
    w, h = 170, 120
    b = f'<rect width="{w}" height="{h}" fill="#fdf2d0"/>\n'
    b += '<rect x="100" y="8" width="58" height="50" fill="#bfe3f7" stroke="#ffffff" stroke-width="4"/>\n'
    b += '<path d="M 129 8 L 129 58 M 100 33 L 158 33" stroke="#ffffff" stroke-width="3"/>\n'
    b += f'<rect x="0" y="96" width="{w}" height="24" fill="#a5683c"/>\n'
    b += f'<rect x="0" y="96" width="{w}" height="4" fill="#7d4b27"/>\n'
    b += '<path d="M 112 96 L 108 74 L 148 74 L 144 96 Z" fill="#d7653a"/>\n'
    b += '<rect x="105" y="70" width="46" height="6" fill="#b94f2a"/>\n'
    b += '<path d="M 128 70 C 118 50, 104 52, 102 40 M 128 70 C 130 48, 142 44, 146 30 M 128 70 C 128 56, 126 44, 124 36" stroke="#3f8f3a" stroke-width="2" fill="none"/>\n'
    b += flower(102, 38, "#ff7043") + flower(146, 28, "#ffca28") + flower(124, 34, "#ec407a")
    b += g(sitting(BROWN_TABBY, look=1.8, smile=True), 56, 98, 0.68)
    return picture(20, w, h, b)


def p08():  # two cats on a fence at sunset
    w, h = 200, 110
    d, b = sky(w, h, "sun8", "#ff9a56", "#ffd59e")
    b += '<circle cx="150" cy="66" r="24" fill="#ffec8b"/>\n'
    b += '<path d="M 0 92 Q 50 78 100 88 T 200 84 L 200 110 L 0 110 Z" fill="#8c4a6e"/>\n'
    b += '<rect x="0" y="62" width="200" height="6" fill="#3b2433"/>\n'
    for x in range(6, 200, 18):
        b += f'<path d="M {x} 110 L {x} 58 L {x + 5} 52 L {x + 10} 58 L {x + 10} 110 Z" fill="#3b2433"/>\n'
    b += g(sitting_profile("#1e1219"), 62, 62, 0.7)
    b += g(sitting_profile("#1e1219"), 96, 62, 0.62, flip=True)
    b += heart(80, 22, 1.4, "#d84a72")
    b += '<path d="M 20 20 q 4 -4 8 0 q 4 -4 8 0" fill="none" stroke="#5a3040" stroke-width="1.2"/>\n'
    return picture(21, w, h, b, d)


def p09():  # Marmalade on his garden wall, watching a robin
    w, h = 200, 150
    d, b = sky(w, h, "sky9", "#7ec8f5", "#e0f4ff")
    b += '<ellipse cx="150" cy="24" rx="20" ry="8" fill="#ffffff"/><ellipse cx="166" cy="20" rx="14" ry="8" fill="#ffffff"/>\n'
    b += tree(170, 112, 1.0)
    b += f'<rect x="0" y="130" width="{w}" height="20" fill="#6cbf4e"/>\n'
    b += bricks(0, 104, w, 28)
    b += f'<rect x="0" y="98" width="{w}" height="7" fill="#9e9e9e"/>\n'
    b += g(sitting(GINGER, look=2.2, smile=True, tail_side=-1), 84, 99, 0.86)
    b += bird(150, 92, 0.95)
    b += flower(14, 118, "#ffffff", stem=12) + flower(28, 122, "#fdd835", stem=8) + flower(112, 124, "#f06292", stem=6)
    return picture(22, w, h, b, d)


def p10():  # Willow the tortoiseshell up the apple tree
    w, h = 200, 150
    d, b = sky(w, h, "sky10", "#a3d8f4", "#f2fbff")
    b += f'<rect x="0" y="132" width="{w}" height="18" fill="#7ccf5a"/>\n'
    b += '<path d="M 150 150 L 146 60 L 160 60 L 162 150 Z" fill="#7a5230"/>\n'
    b += '<circle cx="150" cy="38" r="34" fill="#3b7a2c"/><circle cx="118" cy="44" r="26" fill="#4f9a3c"/>\n'
    b += '<circle cx="172" cy="48" r="24" fill="#4f9a3c"/><circle cx="60" cy="42" r="24" fill="#4f9a3c"/>\n'
    b += '<circle cx="30" cy="56" r="20" fill="#3b7a2c"/><circle cx="90" cy="30" r="22" fill="#56a843"/>\n'
    b += '<path d="M 152 100 C 120 96, 70 98, 6 104 L 6 112 C 70 108, 120 108, 150 110 Z" fill="#8a5d36"/>\n'
    for x, y in ((40, 60), (70, 30), (112, 50), (160, 24), (182, 56), (24, 44), (96, 62), (136, 66)):
        b += apple(x, y)
    b += g(loaf(TORTIE, look=-1.0, smile=True), 78, 104, 0.82)
    b += leaf(36, 70, 30, "#56a843") + leaf(126, 74, -20, "#56a843")
    b += apple(120, 136, 5)
    return picture(23, w, h, b, d)


def p11():  # cream cat stretched along a bookshelf
    w, h = 200, 90
    b = f'<rect width="{w}" height="{h}" fill="#e9dcc7"/>\n'
    b += f'<rect x="0" y="58" width="{w}" height="8" fill="#8d5a36"/>\n'
    x = 4
    colours = ["#c0392b", "#2e86c1", "#27ae60", "#8e44ad", "#d68910", "#16a085", "#7f8c8d", "#c0392b", "#34495e"]
    k = 0
    while x < w - 8:
        bw = min(9 + (k * 5) % 8, w - 2 - x)
        bh = 20 + (k * 7) % 8
        b += f'<rect x="{x}" y="{90 - bh}" width="{bw}" height="{bh}" fill="{colours[k % len(colours)]}"/>\n'
        b += f'<rect x="{x + 2}" y="{90 - bh + 4}" width="{bw - 4}" height="2" fill="#f5e6c8" opacity="0.8"/>\n'
        x += bw + 1
        k += 1
    b += g(stretched(CREAM), 98, 59, 0.9)
    b += zzz(176, 22, 0.55, "#8d6e5a")
    return picture(24, w, h, b)


def p12():  # brown tabby peeking over the edge of the table
    w, h = 200, 100
    b = f'<rect width="{w}" height="{h}" fill="#fbe9e7"/>\n'
    for x in range(0, w, 20):
        b += f'<rect x="{x}" y="0" width="10" height="{h}" fill="#f8d7d2" opacity="0.7"/>\n'
    b += g(peeking(BROWN_TABBY, look=1.0), 100, 80, 0.88)
    b += f'<rect x="0" y="78" width="{w}" height="22" fill="#8d5a36"/>\n'
    b += f'<rect x="0" y="78" width="{w}" height="4" fill="#a8724a"/>\n'
    b += '<ellipse cx="76" cy="78" rx="11" ry="7" fill="#a87a4f" stroke="#5e3f22"/><ellipse cx="124" cy="78" rx="11" ry="7" fill="#a87a4f" stroke="#5e3f22"/>\n'
    b += '<path d="M 71 74 L 71 82 M 76 74 L 76 82 M 81 74 L 81 82 M 119 74 L 119 82 M 124 74 L 124 82 M 129 74 L 129 82" stroke="#5e3f22" stroke-width="0.9"/>\n'
    b += '<rect x="160" y="58" width="22" height="20" rx="3" fill="#ffffff" stroke="#90a4ae"/><path d="M 182 62 q 8 4 0 10" fill="none" stroke="#90a4ae" stroke-width="2"/>\n'
    b += '<path d="M 166 54 q 3 -5 0 -10 M 174 54 q 3 -5 0 -10" fill="none" stroke="#b0bec5" stroke-width="1.2"/>\n'
    return picture(25, w, h, b)


def p13():  # grey cat on a rooftop under the full moon
    w, h = 200, 150
    d, b = sky(w, h, "night13", "#0b1330", "#2a3d73")
    b += full_moon(150, 38, 20)
    b += stars([(30, 20, 2.5), (60, 44, 1.8), (96, 16, 2.2), (118, 56, 1.5), (186, 86, 1.8), (20, 70, 1.6), (80, 72, 1.4)])
    for x, bh in ((0, 50), (26, 72), (50, 40), (150, 64), (176, 46)):
        b += f'<rect x="{x}" y="{h - bh}" width="24" height="{bh}" fill="#141c38"/>\n'
        for wy in range(h - bh + 8, h - 6, 14):
            b += f'<rect x="{x + 6}" y="{wy}" width="4" height="5" fill="#ffd54f" opacity="0.8"/>\n'
    b += '<path d="M 40 150 L 90 112 L 140 150 Z" fill="#5d3a3a"/>\n'
    for k in range(4):
        b += f'<path d="M {52 + k * 8} {141 - k * 6} L {128 - k * 8} {141 - k * 6}" stroke="#4a2c2c" stroke-width="1.2"/>\n'
    b += '<rect x="108" y="104" width="14" height="22" fill="#7b4a3a"/><rect x="105" y="100" width="20" height="6" fill="#5d3a3a"/>\n'
    b += g(sitting(GREY, look=0.0, smile=True), 88, 116, 0.72)
    return picture(28, w, h, b, d)


def p14():  # orange and white cat watching a butterfly in a meadow
    w, h = 200, 140
    d, b = sky(w, h, "sky14", "#bfe8ff", "#f0fbff")
    b += f'<path d="M 0 88 Q 100 72 {w} 90 L {w} {h} L 0 {h} Z" fill="#9bd770"/>\n'
    b += f'<path d="M 0 110 Q 100 100 {w} 112 L {w} {h} L 0 {h} Z" fill="#79c350"/>\n'
    for x, y, c in ((14, 104, "#ffffff"), (30, 116, "#ffeb3b"), (150, 110, "#f06292"), (170, 100, "#ffffff"), (186, 118, "#ba68c8"), (124, 122, "#ffeb3b")):
        b += flower(x, y, c, stem=10, r=4)
    b += g(sitting(ORANGE_WHITE, look=2.0), 86, 130, 1.0)
    b += butterfly(150, 48, 1.2)
    b += '<path d="M 126 70 q 8 -10 16 -16" fill="none" stroke="#8d6e63" stroke-width="0.8" stroke-dasharray="2 2"/>\n'
    return picture(29, w, h, b, d)


def p15():  # cream cat and the goldfish bowl
    w, h = 200, 150
    b = f'<rect width="{w}" height="{h}" fill="#e0f2f1"/>\n'
    b += f'<rect x="0" y="118" width="{w}" height="32" fill="#8d6e63"/>\n'
    b += f'<rect x="0" y="118" width="{w}" height="4" fill="#6d4c41"/>\n'
    b += g(sitting(SILVER, look=2.4, smile=False, tail_side=-1), 72, 120, 1.02)
    b += '<ellipse cx="150" cy="116" rx="20" ry="4" fill="#5d4037" opacity="0.4"/>\n'
    b += '<circle cx="150" cy="90" r="28" fill="#b3e5fc" opacity="0.75" stroke="#81d4fa" stroke-width="2"/>\n'
    b += '<path d="M 124 82 Q 150 76 176 82 L 176 84 Q 150 78 124 84 Z" fill="#4fc3f7" opacity="0.6"/>\n'
    b += fish(146, 96, 1.2) + fish(160, 104, 0.8, "#ffb300", flip=True)
    b += '<path d="M 136 112 q 4 -10 0 -16 M 142 114 q -3 -8 2 -14" fill="none" stroke="#43a047" stroke-width="2"/>\n'
    b += '<circle cx="156" cy="80" r="1.8" fill="#ffffff"/><circle cx="152" cy="74" r="1.2" fill="#ffffff"/>\n'
    b += '<rect x="130" y="58" width="40" height="6" rx="3" fill="#81d4fa" opacity="0.8"/>\n'
    return picture(30, w, h, b)


def p16():  # fluffy silver Persian on a frilly pink cushion
    w, h = 200, 150
    d = radial("pink16", [(0, "#fff0f5"), (1, "#f8c8dc")], 0.5, 0.4, 0.7)
    b = f'<rect width="{w}" height="{h}" fill="url(#pink16)"/>\n'
    for k in range(0, 186, 16):
        b += f'<circle cx="{k + 10}" cy="7" r="6" fill="#ffffff" opacity="0.8"/>\n'
    b += '<path d="M 30 118 Q 100 96 170 118 Q 180 134 170 140 Q 100 150 30 140 Q 20 134 30 118 Z" fill="#f06292"/>\n'
    for k in range(9):
        b += f'<circle cx="{34 + k * 17}" cy="141" r="6" fill="#f8bbd0"/>\n'
    b += g(loaf(SILVER, look=0.0, smile=True), 100, 122, 1.15)
    b += '<path d="M 90 44 L 93 33 L 97 40 L 100 29 L 103 40 L 107 33 L 110 44 Z" fill="#f5c842" stroke="#c9a227" stroke-width="1"/>\n'
    b += '<circle cx="100" cy="29" r="2" fill="#e53935"/>\n'
    return picture(31, w, h, b, d)


def p17():  # ginger cat in the snow with a red scarf
    w, h = 200, 150
    d, b = sky(w, h, "snow17", "#9bb7d4", "#e8f1fa")
    for x, s in ((26, 0.9), (170, 1.0)):
        b += g(
            '<path d="M -4 0 L -3 -18 L 3 -18 L 4 0 Z" fill="#6d4c41"/>\n'
            '<path d="M 0 -70 L -22 -30 L 22 -30 Z" fill="#2e7d5b"/><path d="M 0 -56 L -26 -16 L 26 -16 Z" fill="#357f60"/>\n'
            '<path d="M 0 -70 L -10 -52 L 10 -52 Z" fill="#ffffff"/><path d="M -18 -36 L -8 -30 L -22 -30 Z M 18 -22 L 26 -16 L 12 -16 Z" fill="#ffffff"/>\n',
            x, 126, s)
    b += f'<path d="M 0 118 Q 100 104 {w} 120 L {w} {h} L 0 {h} Z" fill="#ffffff"/>\n'
    b += g(sitting(GINGER, look=0.0, smile=True, scarf="#d32f2f"), 100, 138, 1.05)
    b += snowflakes([(14, 20, 2), (40, 46, 1.5), (64, 14, 2.2), (150, 24, 1.8), (186, 48, 2), (120, 10, 1.4), (168, 86, 1.6), (30, 90, 1.8), (82, 60, 1.2), (136, 62, 1.3)])
    return picture(32, w, h, b, d)


def p18():  # grey tabby asleep before the fire
    w, h = 200, 150
    b = f'<rect width="{w}" height="{h}" fill="#7b3f3f"/>\n'
    b += '<rect x="0" y="0" width="200" height="6" fill="#5e2e2e"/>\n'
    b += '<rect x="40" y="20" width="120" height="92" fill="#d7ccc8"/>\n'
    b += '<rect x="32" y="14" width="136" height="12" fill="#a1887f"/>\n'
    b += '<rect x="62" y="44" width="76" height="68" rx="30" fill="#2b1b17"/>\n'
    b += '<path d="M 76 112 C 72 92, 88 84, 86 70 C 96 80, 98 62, 104 56 C 108 70, 120 74, 116 90 C 124 86, 126 100, 124 112 Z" fill="#ff7a1a"/>\n'
    b += '<path d="M 86 112 C 84 98, 94 94, 94 84 C 100 92, 106 86, 106 78 C 112 90, 116 100, 114 112 Z" fill="#ffd23f"/>\n'
    b += '<rect x="72" y="108" width="56" height="6" rx="3" fill="#5d4037"/>\n'
    b += '<rect x="0" y="112" width="200" height="38" fill="#6d4c41"/>\n'
    b += '<ellipse cx="100" cy="134" rx="86" ry="12" fill="#2e7d32"/><ellipse cx="100" cy="134" rx="74" ry="8" fill="none" stroke="#fbc02d" stroke-width="2"/>\n'
    b += g(curled(GREY_TABBY), 104, 142, 0.82)
    b += '<rect x="150" y="2" width="10" height="12" fill="#ffffff"/><path d="M 150 2 L 160 2 L 158 10 L 152 10 Z" fill="#c62828"/>\n'
    b += '<rect x="44" y="2" width="10" height="12" fill="#ffffff"/><path d="M 44 2 L 54 2 L 52 10 L 46 10 Z" fill="#2e7d32"/>\n'
    return picture(33, w, h, b)


def p19():  # mother cat and her kittens in a basket
    w, h = 190, 150
    d = linear("wall19", [(0, "#fffde7"), (1, "#fff3c4")])
    b = f'<rect width="{w}" height="{h}" fill="url(#wall19)"/>\n'
    b += f'<rect x="0" y="124" width="{w}" height="26" fill="#c8a27a"/>\n'
    b += '<path d="M 34 96 Q 95 60 156 96" fill="none" stroke="#a0703c" stroke-width="5"/>\n'
    b += g(loaf(BROWN_TABBY, closed=True, smile=True), 92, 104, 0.9)
    b += g(kitten_head(GINGER, look=1.0), 54, 92, 0.8)
    b += g(kitten_head(GREY), 136, 92, 0.8)
    b += g(kitten_head(TUXEDO, look=-1.0), 112, 98, 0.7)
    b += '<path d="M 30 104 L 160 104 L 150 138 L 40 138 Z" fill="#c9975a"/>\n'
    for k in range(0, 7):
        y = 108 + k * 5
        b += f'<path d="M {31 + k * 1.4:g} {y} L {159 - k * 1.4:g} {y}" stroke="#a0703c" stroke-width="1.2"/>\n'
    for k in range(13):
        x = 40 + k * 9
        b += f'<path d="M {x} 104 L {x + 1} 138" stroke="#a0703c" stroke-width="1"/>\n'
    b += '<rect x="26" y="100" width="138" height="7" rx="3" fill="#b5814a"/>\n'
    b += heart(96, 24, 1.6, "#ef9a9a") + heart(70, 34, 1.0, "#f8bbd0") + heart(122, 34, 1.0, "#f8bbd0")
    return picture(34, w, h, b, d)


def p20():  # black and white cat with a pumpkin among autumn leaves
    w, h = 200, 150
    d, b = sky(w, h, "autumn20", "#ffd59a", "#fff1d6")
    b += tree(32, 124, 1.1, "#e07b24", "#c0561b")
    b += tree(170, 120, 1.0, "#f2a93b", "#d9822b")
    b += f'<path d="M 0 116 Q 100 104 {w} 118 L {w} {h} L 0 {h} Z" fill="#b7894f"/>\n'
    b += g(sitting(TUXEDO, look=-1.5, smile=True), 84, 140, 1.0)
    b += pumpkin(150, 126, 16)
    for x, y, a, c in ((20, 30, 20, "#d84315"), (70, 16, -30, "#f9a825"), (120, 40, 60, "#e65100"), (184, 20, -10, "#c62828"),
                       (150, 70, 35, "#f57f17"), (24, 134, 80, "#d84315"), (118, 140, -40, "#f9a825"), (186, 140, 10, "#e65100")):
        b += leaf(x, y, a, c)
    return picture(35, w, h, b, d)


# --- The picture-note marker ----------------------------------------------------


def marker():
    b = (
        '<circle cx="20" cy="20" r="18" fill="#ffffff"/>\n'
        '<circle cx="20" cy="20" r="16" fill="#e8602c"/>\n'
        '<path d="M 11 12 L 25 12 L 29 16 L 29 30 L 11 30 Z" fill="#fff8e1"/>\n'
        '<path d="M 25 12 L 25 16 L 29 16 Z" fill="#ffd180"/>\n'
        '<path d="M 14 19 L 25 19 M 14 22.5 L 25 22.5 M 14 26 L 21 26" stroke="#b0855a" stroke-width="1.3" stroke-linecap="round"/>\n'
        '<circle cx="29" cy="29" r="6.5" fill="#ffffff" stroke="#e8602c" stroke-width="1"/>\n'
        '<ellipse cx="29" cy="31" rx="2.4" ry="2" fill="#e8602c"/>\n'
        '<circle cx="26.2" cy="28" r="1" fill="#e8602c"/><circle cx="28" cy="26.3" r="1" fill="#e8602c"/>\n'
        '<circle cx="30.2" cy="26.3" r="1" fill="#e8602c"/><circle cx="31.9" cy="28" r="1" fill="#e8602c"/>\n'
    )
    write("bitmap-49.svg", 40, 40, b)


# --- Tool-bar icons ---------------------------------------------------------------

INK = "#33475b"
BLUE = "#3d8bd4"
GREEN = "#3aa757"
RED = "#d9453b"
ORANGE = "#f0a030"
YELLOW = "#f7d154"
PAPER = "#ffffff"
LINE = "#9aa9b8"


def icon(bitmap, body):
    write(f"bitmap-{bitmap}.svg", 24, 24, body)


def person(x, y, s=1.0, colour=BLUE):
    return g(
        f'<circle cx="0" cy="-9" r="3.6" fill="{colour}"/>\n'
        f'<path d="M -6.5 0 C -6.5 -5, -3.5 -5.6, 0 -5.6 C 3.5 -5.6, 6.5 -5, 6.5 0 Z" fill="{colour}"/>\n',
        x, y, s)


def card():
    return (
        f'<rect x="2" y="4" width="17" height="15" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>\n'
        + person(7.5, 16, 0.75)
        + f'<path d="M 12 10 L 17 10 M 12 13 L 17 13 M 12 16 L 15.5 16" stroke="{LINE}" stroke-width="1.2" stroke-linecap="round"/>\n'
    )


def magnifier(x, y, s=1.0, glass="#d6ecff"):
    return g(
        f'<path d="M 3 3 L 7 7" stroke="{INK}" stroke-width="2.6" stroke-linecap="round"/>\n'
        f'<circle cx="0" cy="0" r="4.2" fill="{glass}" stroke="{INK}" stroke-width="1.6"/>\n',
        x, y, s)


def sheet(x=4, y=2, w=14, h=20):
    return (
        f'<path d="M {x} {y} L {x + w - 4} {y} L {x + w} {y + 4} L {x + w} {y + h} L {x} {y + h} Z" fill="{PAPER}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'
        f'<path d="M {x + w - 4} {y} L {x + w - 4} {y + 4} L {x + w} {y + 4}" fill="none" stroke="{INK}" stroke-width="1"/>\n'
    )


def receipt():
    return (
        f'<path d="M 4 2 L 18 2 L 18 21 L 16 19.5 L 14 21 L 12 19.5 L 10 21 L 8 19.5 L 6 21 L 4 19.5 Z" fill="{PAPER}" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'
        f'<path d="M 7 6 L 15 6 M 7 9 L 15 9 M 7 12 L 12 12" stroke="{LINE}" stroke-width="1.2" stroke-linecap="round"/>\n'
    )


def clock_badge(x, y, colour=ORANGE):
    return (
        f'<circle cx="{x}" cy="{y}" r="5.5" fill="{PAPER}" stroke="{colour}" stroke-width="1.8"/>\n'
        f'<path d="M {x} {y - 3} L {x} {y} L {x + 2.4} {y + 1.4}" fill="none" stroke="{INK}" stroke-width="1.3" stroke-linecap="round"/>\n'
    )


def paw(x, y, s=1.0, colour=ORANGE):
    return g(
        f'<ellipse cx="0" cy="2" rx="3.4" ry="2.8" fill="{colour}"/>\n'
        f'<circle cx="-3.6" cy="-1.8" r="1.4" fill="{colour}"/><circle cx="-1.3" cy="-4" r="1.4" fill="{colour}"/>\n'
        f'<circle cx="1.3" cy="-4" r="1.4" fill="{colour}"/><circle cx="3.6" cy="-1.8" r="1.4" fill="{colour}"/>\n',
        x, y, s)


def pencil(x, y, s=1.0):
    return g(
        f'<path d="M -1.8 -8 L 1.8 -8 L 1.8 4 L 0 7.5 L -1.8 4 Z" fill="{ORANGE}" stroke="{INK}" stroke-width="0.9" stroke-linejoin="round"/>\n'
        f'<path d="M -1.8 4 L 1.8 4 L 0 7.5 Z" fill="#f3d9b1"/>\n'
        f'<path d="M -0.6 6.3 L 0.6 6.3 L 0 7.5 Z" fill="{INK}"/>\n'
        f'<rect x="-1.8" y="-10" width="3.6" height="2.4" fill="{RED}"/>\n',
        x, y, s, rotate=45)


def badge(x, y, colour, sign):
    out = f'<circle cx="{x}" cy="{y}" r="5.2" fill="{colour}"/>\n'
    if sign == "+":
        out += f'<path d="M {x - 2.8} {y} L {x + 2.8} {y} M {x} {y - 2.8} L {x} {y + 2.8}" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round"/>\n'
    else:
        out += f'<path d="M {x - 2.2} {y - 2.2} L {x + 2.2} {y + 2.2} M {x + 2.2} {y - 2.2} L {x - 2.2} {y + 2.2}" stroke="#ffffff" stroke-width="1.8" stroke-linecap="round"/>\n'
    return out


def icons():
    icon(1, card() + magnifier(15.5, 15, 1.0))                               # See Client Details
    icon(2, card() + pencil(17, 13.5, 0.8))                                 # Edit Client Details
    icon(3, person(10, 21, 1.25) + badge(18, 7, GREEN, "+"))                 # New Client
    icon(4, person(10, 21, 1.25) + badge(18, 7, RED, "x"))                   # Delete Client
    lines = "".join(
        f'<circle cx="6" cy="{y}" r="1.5" fill="{BLUE}"/><path d="M 9.5 {y} L 19 {y}" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>\n'
        for y in (7, 12, 17))
    icon(6, f'<rect x="2.5" y="2.5" width="19" height="19" rx="2" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>\n' + lines)  # List All Clients
    icon(5,                                                                      # Make Arrival Sheet
         f'<rect x="4" y="4" width="16" height="18" rx="1.5" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>\n'
         f'<rect x="8" y="2" width="8" height="4" rx="1" fill="{LINE}" stroke="{INK}" stroke-width="1"/>\n'
         + paw(12, 14, 1.15, GREEN))
    icon(8, receipt()                                                            # Issue Account
         + f'<circle cx="17" cy="17" r="5" fill="{YELLOW}" stroke="#c9a227" stroke-width="1.2"/>\n'
         f'<path d="M 15.5 19.5 L 19 19.5 M 15.2 17.2 L 18 17.2 M 16.2 19.5 C 16.4 18, 15.4 16.5, 16.3 15 C 17 14, 18.4 14.3, 18.7 15.2" fill="none" stroke="#8a6d0b" stroke-width="1" stroke-linecap="round"/>\n')
    icon(11,                                                                     # Global Search
         f'<circle cx="10" cy="10" r="7.5" fill="#bfe3ff" stroke="{INK}" stroke-width="1.2"/>\n'
         f'<path d="M 2.5 10 L 17.5 10 M 10 2.5 C 6 6, 6 14, 10 17.5 M 10 2.5 C 14 6, 14 14, 10 17.5" fill="none" stroke="{BLUE}" stroke-width="1"/>\n'
         f'<path d="M 5 5.5 Q 8 7 7 9 Q 5 10 4 8 Z M 12 12 Q 15 11 15 14 Q 13 16 12 14 Z" fill="{GREEN}"/>\n'
         + magnifier(15.5, 15.5, 1.0, "#ffffff"))
    icon(10, receipt() + clock_badge(17, 17))                                   # View Past Accounts
    icon(26, receipt()                                                           # Find Numbered Account
         + f'<path d="M 8.5 13 L 7.5 19 M 11.5 13 L 10.5 19 M 6.5 15 L 13 15 M 6 17.5 L 12.5 17.5" stroke="{BLUE}" stroke-width="1.2" stroke-linecap="round"/>\n'
         + magnifier(16, 15.5, 0.95))
    icon(27, person(10, 21, 1.25, "#8a9bb0") + clock_badge(17.5, 7))           # View Past Clients
    icon(12,                                                                     # Make Notes
         f'<rect x="4" y="3" width="14" height="19" rx="1.5" fill="{PAPER}" stroke="{INK}" stroke-width="1.2"/>\n'
         + "".join(f'<path d="M 2.5 {y} L 6 {y}" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>\n' for y in (6, 10, 14, 18))
         + f'<path d="M 8 8 L 15 8 M 8 11.5 L 15 11.5 M 8 15 L 12 15" stroke="{LINE}" stroke-width="1.2" stroke-linecap="round"/>\n'
         + pencil(17, 14, 0.8))
    icon(36,                                                                     # Set AutoMemo
         f'<path d="M 3 4 L 19 4 L 19 16 L 15 20 L 3 20 Z" fill="{YELLOW}" stroke="#c9a227" stroke-width="1.2" stroke-linejoin="round"/>\n'
         f'<path d="M 15 20 L 15 16 L 19 16" fill="#e6b93a" stroke="#c9a227" stroke-width="1"/>\n'
         f'<path d="M 11 7.5 L 11 13" stroke="{RED}" stroke-width="2.4" stroke-linecap="round"/><circle cx="11" cy="16.3" r="1.3" fill="{RED}"/>\n'
         f'<circle cx="18.5" cy="5" r="3" fill="{RED}" stroke="#ffffff" stroke-width="1"/>\n')
    icon(7,                                                                      # Exit
         f'<path d="M 4 2.5 L 14 2.5 L 14 21.5 L 4 21.5 Z" fill="#c58b52" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>\n'
         f'<path d="M 4 2.5 L 10 5 L 10 23 L 4 21.5 Z" fill="#a8703c" stroke="{INK}" stroke-width="1" stroke-linejoin="round"/>\n'
         f'<circle cx="8.6" cy="13" r="0.9" fill="{YELLOW}"/>\n'
         f'<path d="M 13 12 L 21 12 M 18 8.8 L 21.3 12 L 18 15.2" fill="none" stroke="{RED}" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>\n')


# --- The program icon ---------------------------------------------------------------


def program_icon():
    d = linear("bg", [(0, "#3fa7a0"), (1, "#2a7f87")])
    d += linear("roof", [(0, "#e8602c"), (1, "#c94a1c")])
    b = (
        '<rect x="8" y="8" width="240" height="240" rx="48" fill="url(#bg)"/>\n'
        '<path d="M 128 40 L 222 118 L 200 118 L 200 214 L 56 214 L 56 118 L 34 118 Z" fill="#fff8ec"/>\n'
        '<path d="M 128 30 L 232 116 L 214 130 L 128 58 L 42 130 L 24 116 Z" fill="url(#roof)"/>\n'
        '<path d="M 94 74 L 94 48 L 114 48 L 114 58 Z" fill="#c94a1c"/>\n'
        '<path d="M 108 214 L 108 180 Q 128 164 148 180 L 148 214 Z" fill="#2a7f87"/>\n'
    )
    b += g(paw(0, 0, 1.0, "#e8602c"), 128, 128, 7.0)
    write("pawlodge.svg", 256, 256, b, d)


def main():
    for draw in (p00, p01, p02, p03, p04, p05, p06, p07, p08, p09, p10,
                 p11, p12, p13, p14, p15, p16, p17, p18, p19, p20):
        draw()
    marker()
    icons()
    program_icon()


if __name__ == "__main__":
    main()
