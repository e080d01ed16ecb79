"""Pictures of the R6/R9 signal-chain editor screen: background, chain icons, type banners,
titles, icon buttons, knob shadow and the switch pictures that stand in for a knob.

The background is drawn in editor coordinates (976 x 794) and scaled to its 1880 x 1568 pixels,
so its plates sit behind the controls that the editor's layout places there.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from art_common import (GRAPHITE, MINT, MINT_LIGHT, PANEL_EDGE, TEXT_GREY, WHITE, canvas, centred_text,
                        font_for, supersampled)
from switch_art import rocker_switch, toggle_lever

DARK_WELL = (0x1F, 0x25, 0x29, 255)
HEADER = (0x22, 0x29, 0x2D, 255)
PLATE = (0x38, 0x42, 0x48, 255)
PLATE_EDGE = (0x55, 0x60, 0x66, 255)
GLYPH_GREY = (0xD8, 0xD8, 0xD8, 255)
RING_GREY = (0x6A, 0x74, 0x79, 255)
PRESSED = (0x2A, 0x8A, 0x5A, 255)

# Module colours, one per chain module (the preset slots use the same family of hues).
MODULES = {
    "Comp": ((0x3C, 0xC8, 0x5A), "COMP", "COMP"),
    "EFX": ((0xF0, 0x8C, 0x28), "EFX", "EFX"),
    "Amp": ((0xE0, 0x3C, 0x32), "AMP", "AMP"),
    "EQ": ((0x32, 0x78, 0xE6), "EQ", "EQ"),
    "Gate": ((0x8C, 0x96, 0xA0), "GATE", "NOISE GATE"),
    "Mod": ((0xA0, 0x50, 0xDC), "MOD", "MOD"),
    "Delay": ((0x28, 0xC8, 0xDC), "DLY", "DELAY"),
    "Reverb": ((0x50, 0x64, 0xF0), "RVB", "REVERB"),
    "IR": ((0xE6, 0xC8, 0x28), "IR", "IR"),
}


def rgba(rgb, alpha=255):
    return tuple(rgb[:3]) + (alpha,)


def scaled(rgb, k):
    return tuple(max(0, min(255, int(c * k))) for c in rgb[:3]) + (255,)


# ---------------------------------------------------------------- glyphs
# Each glyph draws into the square box (x0, y0, size) of a supersampled canvas with one colour;
# `hole` is the colour behind it (for cut-outs).

def _pt(box, u, v):
    x0, y0, s = box
    return (x0 + u * s, y0 + v * s)


def glyph_gear(d, box, colour, hole):
    x0, y0, s = box
    cx, cy = x0 + s / 2, y0 + s / 2
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4)
        r = s * (0.42 if (i % 4) in (0, 1) else 0.31)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    d.polygon(pts, fill=colour)
    d.ellipse((cx - s * 0.31, cy - s * 0.31, cx + s * 0.31, cy + s * 0.31), fill=colour)
    d.ellipse((cx - s * 0.14, cy - s * 0.14, cx + s * 0.14, cy + s * 0.14), fill=hole)


def glyph_bluetooth(d, box, colour, _hole):
    w = max(1, int(box[2] * 0.08))
    pts = [_pt(box, 0.28, 0.32), _pt(box, 0.70, 0.68), _pt(box, 0.5, 0.88), _pt(box, 0.5, 0.12),
           _pt(box, 0.70, 0.32), _pt(box, 0.28, 0.68)]
    d.line(pts, fill=colour, width=w, joint="curve")


def glyph_drum(d, box, colour, hole):
    x0, y0, s = box
    w = max(1, int(s * 0.07))
    d.rectangle((x0 + s * 0.16, y0 + s * 0.48, x0 + s * 0.84, y0 + s * 0.82), fill=colour)
    d.ellipse((x0 + s * 0.16, y0 + s * 0.72, x0 + s * 0.84, y0 + s * 0.92), fill=colour)
    d.ellipse((x0 + s * 0.16, y0 + s * 0.38, x0 + s * 0.84, y0 + s * 0.58), fill=hole, outline=colour, width=w)
    d.line((_pt(box, 0.22, 0.10), _pt(box, 0.50, 0.44)), fill=colour, width=w)
    d.line((_pt(box, 0.78, 0.10), _pt(box, 0.50, 0.44)), fill=colour, width=w)


def glyph_speaker(d, box, colour, _hole):
    x0, y0, s = box
    w = max(1, int(s * 0.07))
    d.rectangle((x0 + s * 0.12, y0 + s * 0.38, x0 + s * 0.30, y0 + s * 0.62), fill=colour)
    d.polygon([_pt(box, 0.30, 0.38), _pt(box, 0.52, 0.18), _pt(box, 0.52, 0.82), _pt(box, 0.30, 0.62)], fill=colour)
    for r in (0.16, 0.30):
        cx, cy = x0 + s * 0.52, y0 + s * 0.5
        d.arc((cx - s * r - s * 0.02, cy - s * r, cx + s * r + s * 0.06, cy + s * r), -50, 50, fill=colour, width=w)


def glyph_tuning_fork(d, box, colour, _hole):
    w = max(1, int(box[2] * 0.09))
    d.line((_pt(box, 0.36, 0.10), _pt(box, 0.36, 0.50)), fill=colour, width=w)
    d.line((_pt(box, 0.64, 0.10), _pt(box, 0.64, 0.50)), fill=colour, width=w)
    x0, y0, s = box
    d.arc((x0 + s * 0.36 - w / 2, y0 + s * 0.36, x0 + s * 0.64 + w / 2, y0 + s * 0.64), 0, 180, fill=colour, width=w)
    d.line((_pt(box, 0.5, 0.64), _pt(box, 0.5, 0.92)), fill=colour, width=w)


def glyph_floppy(d, box, colour, hole):
    x0, y0, s = box
    d.rounded_rectangle((x0 + s * 0.16, y0 + s * 0.16, x0 + s * 0.84, y0 + s * 0.84), radius=s * 0.08, fill=colour)
    d.rectangle((x0 + s * 0.30, y0 + s * 0.16, x0 + s * 0.64, y0 + s * 0.38), fill=hole)
    d.rectangle((x0 + s * 0.52, y0 + s * 0.20, x0 + s * 0.60, y0 + s * 0.34), fill=colour)
    d.rounded_rectangle((x0 + s * 0.28, y0 + s * 0.52, x0 + s * 0.72, y0 + s * 0.78), radius=s * 0.03, fill=hole)


def _tray(d, box, colour):
    w = max(1, int(box[2] * 0.08))
    d.line([_pt(box, 0.16, 0.56), _pt(box, 0.16, 0.84), _pt(box, 0.84, 0.84), _pt(box, 0.84, 0.56)],
           fill=colour, width=w, joint="curve")


def glyph_import(d, box, colour, _hole):
    w = max(1, int(box[2] * 0.08))
    _tray(d, box, colour)
    d.line((_pt(box, 0.5, 0.12), _pt(box, 0.5, 0.62)), fill=colour, width=w)
    d.polygon([_pt(box, 0.32, 0.46), _pt(box, 0.68, 0.46), _pt(box, 0.5, 0.70)], fill=colour)


def glyph_export(d, box, colour, _hole):
    w = max(1, int(box[2] * 0.08))
    _tray(d, box, colour)
    d.line((_pt(box, 0.5, 0.30), _pt(box, 0.5, 0.72)), fill=colour, width=w)
    d.polygon([_pt(box, 0.32, 0.34), _pt(box, 0.68, 0.34), _pt(box, 0.5, 0.10)], fill=colour)


def glyph_trash(d, box, colour, hole):
    x0, y0, s = box
    w = max(1, int(s * 0.06))
    d.rectangle((x0 + s * 0.18, y0 + s * 0.22, x0 + s * 0.82, y0 + s * 0.29), fill=colour)
    d.rectangle((x0 + s * 0.40, y0 + s * 0.12, x0 + s * 0.60, y0 + s * 0.22), outline=colour, width=w)
    d.polygon([_pt(box, 0.25, 0.34), _pt(box, 0.75, 0.34), _pt(box, 0.70, 0.88), _pt(box, 0.30, 0.88)], fill=colour)
    for u in (0.40, 0.50, 0.60):
        d.line((_pt(box, u, 0.44), _pt(box, u, 0.78)), fill=hole, width=w)


def glyph_reset(d, box, colour, _hole):
    x0, y0, s = box
    w = max(1, int(s * 0.09))
    d.arc((x0 + s * 0.18, y0 + s * 0.18, x0 + s * 0.82, y0 + s * 0.82), 320, 250, fill=colour, width=w)
    a = math.radians(250)
    tip = (x0 + s * 0.5 + s * 0.32 * math.cos(a), y0 + s * 0.5 + s * 0.32 * math.sin(a))
    d.polygon([(tip[0] - s * 0.02, tip[1] - s * 0.16), (tip[0] + s * 0.18, tip[1] + s * 0.02),
               (tip[0] - s * 0.04, tip[1] + s * 0.14)], fill=colour)


def glyph_globe(d, box, colour, _hole):
    x0, y0, s = box
    w = max(1, int(s * 0.05))
    d.ellipse((x0 + s * 0.14, y0 + s * 0.14, x0 + s * 0.86, y0 + s * 0.86), outline=colour, width=w)
    d.ellipse((x0 + s * 0.34, y0 + s * 0.14, x0 + s * 0.66, y0 + s * 0.86), outline=colour, width=w)
    d.line((_pt(box, 0.14, 0.5), _pt(box, 0.86, 0.5)), fill=colour, width=w)
    d.line((_pt(box, 0.5, 0.14), _pt(box, 0.5, 0.86)), fill=colour, width=w)
    for v in (0.30, 0.70):
        half = math.sqrt(max(0.0, 0.36 ** 2 - (v - 0.5) ** 2))
        d.line((_pt(box, 0.5 - half, v), _pt(box, 0.5 + half, v)), fill=colour, width=w)


def _response_curve(d, box, colour, falling):
    """A filter response: flat for most of the box, bending at the cut end."""
    x0, y0, s = box
    pts = []
    for i in range(41):
        u = i / 40
        v = 0.30 + 0.50 * math.exp(-((1 - u) if falling else u) * 7.0)
        pts.append((x0 + s * (0.08 + 0.84 * u), y0 + s * v))
    d.line(pts, fill=colour, width=max(1, int(s * 0.08)), joint="curve")


def glyph_low_cut(d, box, colour, _hole):
    """A high-pass response: rising on the left, flat to the right."""
    _response_curve(d, box, colour, falling=False)


def glyph_high_cut(d, box, colour, _hole):
    """A low-pass response: flat on the left, falling to the right."""
    _response_curve(d, box, colour, falling=True)


def glyph_level(d, box, colour, _hole):
    """A rising wedge, the usual sign of a level."""
    d.polygon([_pt(box, 0.08, 0.80), _pt(box, 0.92, 0.80), _pt(box, 0.92, 0.20)], fill=colour)


# ---------------------------------------------------------------- buttons and toggles

def _round_key(w, h, fill, ring, ink, glyph, nudge=0.0):
    """A round key with a pictogram in the middle; `nudge` moves the pictogram down (pressed)."""
    def paint(d, f):
        s = w * f
        edge = s * 0.045
        d.ellipse((edge, edge, s - edge, h * f - edge), fill=fill, outline=ring, width=max(1, int(s * 0.045)))
        glyph(d, (s * 0.22, h * f * 0.22 + s * nudge, s * 0.56), ink, fill)
    return supersampled(w, h, paint)


def icon_button(glyph):
    """Round button with a pictogram: _N grey, _O lit mint, _D pressed green."""
    def draw(w, h, state):
        fill = {"N": GRAPHITE, "O": (0x3E, 0x5A, 0x52, 255), "D": PRESSED}[state]
        ring = {"N": RING_GREY, "O": MINT_LIGHT, "D": MINT}[state]
        ink = {"N": GLYPH_GREY, "O": MINT_LIGHT, "D": WHITE}[state]
        return _round_key(w, h, fill, ring, ink, glyph, 0.02 if state == "D" else 0.0)
    return draw


def edit_toggle(lit):
    """Edit box toggle: a tick over a rounded square outline on a clear ground, light grey while
    edit mode is off and white while it is on."""
    ink = WHITE if lit else (0xAC, 0xAC, 0xAC, 255)

    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((9 * f, 15 * f, 51 * f, 57 * f), radius=9 * f, outline=ink, width=5 * f)
            d.line((19 * f, 34 * f, 30 * f, 46 * f, 59 * f, 10 * f), fill=ink, width=7 * f, joint="curve")
        return supersampled(w, h, paint)
    return draw


def web_button(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=14 * f, fill=GRAPHITE,
                            outline=RING_GREY, width=3 * f)
        size = (h - 16) * f
        glyph_globe(d, ((w * f - size) / 2, 8 * f, size), MINT_LIGHT, GRAPHITE)
    return supersampled(w, h, paint)


# ---------------------------------------------------------------- knob row pictures

def knob_well(d, s, f, ticks=True):
    """The round well a knob or switch sits in: soft shadow, rim and the scale ticks of the
    knobs' 30..330 degree arc (measured clockwise from the bottom)."""
    cx = cy = s / 2
    for i in range(24, 0, -1):  # soft shadow, darker towards the middle
        r = s * (0.36 + 0.13 * i / 24)
        alpha = int(150 * (1 - i / 24) ** 1.5) + 8
        d.ellipse((cx - r, cy - r + 3 * f, cx + r, cy + r + 3 * f), fill=(0, 0, 0, alpha))
    r = s * 0.40
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=DARK_WELL, outline=(0x4C, 0x56, 0x5C, 255), width=max(1, int(2 * f)))
    for k in range(11 if ticks else 0):
        a = math.radians(30 + 30 * k)
        # angle from the bottom, clockwise on screen
        ux, uy = -math.sin(a), math.cos(a)
        r0, r1 = s * 0.435, s * (0.485 if k in (0, 5, 10) else 0.47)
        d.line((cx + ux * r0, cy + uy * r0, cx + ux * r1, cy + uy * r1), fill=(0x8A, 0x94, 0x99, 255),
               width=max(1, int(2.4 * f)))


def knob_shadow(w, h, _state):
    return supersampled(w, h, lambda d, f: knob_well(d, w * f, f), 2)


def _led(d, cx, cy, r, lit):
    """A lamp: mint with a light halo ring while lit, dark while not. Drawn opaque, since the
    drawing replaces pixels rather than blending them."""
    halo = r * 1.45
    d.ellipse((cx - halo, cy - halo, cx + halo, cy + halo),
              fill=(0x3A, 0x6E, 0x5A, 255) if lit else (0x30, 0x37, 0x3B, 255))
    d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=MINT_LIGHT if lit else (0x1A, 0x1F, 0x22, 255))
    if lit:
        hr = r * 0.35
        d.ellipse((cx - r * 0.45 - hr, cy - r * 0.45 - hr, cx - r * 0.45 + hr, cy - r * 0.45 + hr), fill=WHITE)


def three_way_lever(index, above, left, right, below):
    """A chrome three-position lever, up (0), pointing at the viewer (1) or down (2), with its
    captions: `above` for up, `left` and `right` beside the middle, `below` for down. The captions
    of the lever's position are lit."""
    lit = {0: (above,), 1: (left, right), 2: (below,)}[index]

    def draw(w, h, _state):
        def paint(d, f):
            s = w * f
            cx = cy = s / 2
            for i in range(16, 0, -1):  # soft shadow of the bezel
                r = s * (0.23 + 0.05 * i / 16)
                d.ellipse((cx - r, cy - r + 2 * f, cx + r, cy + r + 2 * f), fill=(0, 0, 0, int(140 * (1 - i / 16) ** 1.5) + 6))
            r = s * 0.24
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=DARK_WELL, outline=(0x4C, 0x56, 0x5C, 255),
                      width=max(1, int(2 * f)))
            r = s * 0.15  # chrome ring and nut
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0xB8, 0xC0, 0xC4, 255), outline=(0x5A, 0x64, 0x6A, 255),
                      width=max(1, int(2 * f)))
            r = s * 0.10
            nut = [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i)))
                   for i in range(6)]
            d.polygon(nut, fill=(0x8A, 0x94, 0x99, 255), outline=PANEL_EDGE)
            chrome, tip = (0xE2, 0xE6, 0xE8, 255), s * 0.06
            if index == 1:
                r = s * 0.085  # the bat seen end-on
                d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=chrome, outline=PANEL_EDGE, width=max(1, int(2 * f)))
                r = s * 0.035
                d.ellipse((cx - r - s * 0.02, cy - r - s * 0.02, cx + r - s * 0.02, cy + r - s * 0.02), fill=WHITE)
            else:
                end = cy - s * 0.20 if index == 0 else cy + s * 0.20
                d.line((cx, cy, cx, end), fill=chrome, width=int(s * 0.07))
                d.ellipse((cx - tip, end - tip, cx + tip, end + tip), fill=WHITE, outline=PANEL_EDGE, width=max(1, int(2 * f)))
        image = supersampled(w, h, paint, 2)
        d = ImageDraw.Draw(image)
        size = int(h * 0.13)
        for text, (u, v) in ((above, (0.5, 0.09)), (left, (0.12, 0.5)), (right, (0.88, 0.5)), (below, (0.5, 0.91))):
            font = font_for(text, size)
            l, t, r, b = d.textbbox((0, 0), text, font=font)
            d.text((w * u - (r - l) / 2 - l, h * v - (b - t) / 2 - t), text, font=font,
                   fill=WHITE if text in lit else (0xA0, 0xAA, 0xAE, 255))
        return image
    return draw


# ---------------------------------------------------------------- chain icons, banners, titles

# The chain strip's signal line (picture "line"); it also crosses a switched-off chain icon, at
# the height where the strip's own line passes behind the icons.
BYPASS_LINE = (0x8C, 0xE4, 0xF0, 255)
BYPASS_LINE_TOP, BYPASS_LINE_BOTTOM = 53, 58


def chain_icon(module, on):
    """A small pedal: body in the module's colour while on; while off grey, crossed from edge to
    edge by a straight horizontal signal line (the signal passes it by). Lamp, name, footswitch."""
    colour, short, _long = MODULES[module]

    def draw(w, h, _state):
        body = scaled(colour, 0.78) if on else (0x4A, 0x50, 0x55, 255)
        edge = (0xEE, 0xEE, 0xEE, 255) if on else (0x6E, 0x76, 0x7A, 255)

        def paint(d, f):
            d.rounded_rectangle((3 * f, 3 * f, (w - 3) * f, (h - 3) * f), radius=14 * f, fill=body, outline=edge, width=3 * f)
            d.rounded_rectangle((10 * f, 36 * f, (w - 10) * f, 78 * f), radius=6 * f,
                                fill=(0x1A, 0x1F, 0x22, 200 if on else 150))
            _led(d, w * f / 2, 20 * f, 7 * f, on)
            cx, cy, r = w * f / 2, 106 * f, 18 * f
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0xB4, 0xBA, 0xBE, 255) if on else (0x7A, 0x80, 0x84, 255),
                      outline=PANEL_EDGE, width=2 * f)
            d.ellipse((cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6), fill=(0x8C, 0x94, 0x98, 255) if on
                      else (0x60, 0x66, 0x6A, 255))
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), (14, 40, w - 14, 74), short, WHITE if on else (0x9A, 0xA0, 0xA4, 255),
                     start=30)
        if not on:
            ImageDraw.Draw(image).rectangle((0, BYPASS_LINE_TOP, w - 1, BYPASS_LINE_BOTTOM), fill=BYPASS_LINE)
        return image
    return draw


def type_banner(module):
    """Banner behind the type name: the module's name on a coloured field at the left, a dark
    field at the right where the editor writes the type name."""
    colour, _short, long_name = MODULES[module]

    def draw(w, h, _state):
        split = int(w * 0.42)

        def paint(d, f):
            d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=10 * f, fill=DARK_WELL,
                                outline=PLATE_EDGE, width=2 * f)
            d.rounded_rectangle((1 * f, 1 * f, split * f, (h - 1) * f), radius=10 * f, fill=scaled(colour, 0.8))
            d.rectangle(((split - 12) * f, 1 * f, split * f, (h - 1) * f), fill=scaled(colour, 0.8))
            d.line((split * f, 4 * f, split * f, (h - 4) * f), fill=PANEL_EDGE, width=3 * f)
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), (14, 10, split - 14, h - 10), long_name, WHITE, start=40)
        return image
    return draw


def title(model):
    """Brand and model name, left aligned on a clear ground."""
    def draw(w, h, _state):
        image, d = canvas(w, h)
        brand = "D R A V O N"
        font = font_for(brand, 30)
        l, t, r, b = d.textbbox((0, 0), brand, font=font)
        y = (h - (b - t)) / 2 - t
        d.text((4 - l, y), brand, font=font, fill=TEXT_GREY)
        x = 4 + (r - l) + 22
        d.rounded_rectangle((x, 4, x + 4, h - 4), radius=2, fill=MINT)
        words = f"{model}  MODELING AMPLIFIER" if model else "EDITOR"
        font2 = font_for(words, 26)
        l2, t2, r2, b2 = d.textbbox((0, 0), words, font=font2)
        d.text((x + 20 - l2, (h - (b2 - t2)) / 2 - t2), words, font=font2, fill=MINT_LIGHT if model else TEXT_GREY)
        return image
    return draw


# ---------------------------------------------------------------- background

EDITOR_W, EDITOR_H = 976, 794


def background(w, h, _state):
    f = 2  # supersampling
    kx, ky = w * f / EDITOR_W, h * f / EDITOR_H

    def box(x0, y0, x1, y1):
        return (x0 * kx, y0 * ky, x1 * kx, y1 * ky)

    # body: a vertical gradient from slate to a darker slate
    top, bottom = (0x34, 0x3E, 0x44), (0x24, 0x2B, 0x30)
    column = Image.new("RGBA", (1, h * f))
    for y in range(h * f):
        t = y / (h * f - 1)
        column.putpixel((0, y), tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    image = column.resize((w * f, h * f))
    d = ImageDraw.Draw(image)

    def shape(rects, radius=10):
        """A plate made of overlapping rectangles, its corners (outer and inner) rounded, with a
        drop shadow, a dark edge and a light top edge."""
        mask = Image.new("L", image.size, 0)
        md = ImageDraw.Draw(mask)
        for r in rects:
            md.rectangle(box(*r), fill=255)
        mask = mask.filter(ImageFilter.GaussianBlur(radius * kx * 0.6)).point(lambda v: 255 if v >= 128 else 0)
        mask = mask.filter(ImageFilter.MinFilter(3))
        shadow = Image.new("RGBA", image.size, (0, 0, 0, 0))
        shadow.paste((0, 0, 0, 120), (int(1 * kx), int(3 * ky)), mask.crop((0, 0, image.size[0] - int(1 * kx),
                                                                              image.size[1] - int(3 * ky))))
        image.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(4 * kx)))
        grown = mask.filter(ImageFilter.MaxFilter(2 * int(kx * 0.6) + 1))
        image.paste(PANEL_EDGE, (0, 0), grown)
        image.paste(PLATE, (0, 0), mask)
        # light top edge: the plate's pixels whose upper neighbour lies outside it
        lift = int(1.5 * ky)
        above = Image.new("L", image.size, 0)
        above.paste(mask.crop((0, 0, image.size[0], image.size[1] - lift)), (0, lift))
        top_edge = ImageChops.subtract(mask, above)
        image.paste((0x5C, 0x68, 0x6E, 255), (0, 0), top_edge)

    def well(x0, y0, x1, y1, radius=8):
        d.rounded_rectangle(box(x0, y0, x1, y1), radius=radius * kx, fill=DARK_WELL, outline=(0x4A, 0x54, 0x5A, 255),
                            width=int(1 * kx))
        d.line(box(x0 + radius, y0 + 1.5, x1 - radius, y0 + 1.5), fill=(0x12, 0x15, 0x17, 255), width=int(1.5 * kx))

    def groove(x0, x1, y):
        d.line(box(x0, y, x1, y), fill=PANEL_EDGE, width=int(1.2 * kx))
        d.line(box(x0, y + 1, x1, y + 1), fill=(0x4C, 0x56, 0x5C, 255), width=int(1 * kx))

    # header band with a grille between the title and the top-right buttons
    d.rectangle(box(0, 0, EDITOR_W, 56), fill=HEADER)
    d.line(box(0, 56, EDITOR_W, 56), fill=rgba(MINT, 150), width=int(1.2 * kx))
    for row in range(3):
        for col in range(22):
            x = 428 + col * 13
            y = 19 + row * 9
            d.rounded_rectangle(box(x, y, x + 9, y + 4), radius=2 * kx, fill=(0x14, 0x18, 0x1B, 255))

    # main area: presets, chain with the preset file buttons, parameter row, IR row and plot
    shape([(8, 61, 782, 228), (8, 61, 750, 752)])
    # right-hand column: patch level fader, then the three IR knobs
    shape([(790, 61, 968, 780), (756, 424, 968, 780)])
    d = ImageDraw.Draw(image)

    well(106, 64, 640, 98)                   # preset slots
    well(36, 110, 714, 204)                  # chain
    groove(20, 720, 210)
    groove(20, 738, 388)
    well(55, 431, 748, 731, radius=4)        # bezel of the plot
    well(888, 104, 940, 376, radius=10)      # fader
    glyph_level(d, (902 * kx, 380 * ky, 22 * kx), (0x8A, 0x94, 0x99, 255), None)
    groove(800, 958, 416)
    for glyph, y in ((glyph_level, 440), (glyph_low_cut, 552), (glyph_high_cut, 666)):
        well(866, y, 948, y + 26, radius=6)
        glyph(d, ((907 - 11) * kx, (y + 2) * ky, 22 * kx), MINT, DARK_WELL)
    return image.resize((w, h), Image.LANCZOS)


# ---------------------------------------------------------------- table

EDITOR = [
    ("UI_Main_Background", (1880, 1568), background, "plain"),
    ("UI_Main_Knob_Shadow", (224, 224), knob_shadow, "plain"),
    ("UI_Main_Switch_Off", (224, 224), rocker_switch(False), "plain"),
    ("UI_Main_Switch_On", (224, 224), rocker_switch(True), "plain"),
    ("UI_Main_Choice_Off", (224, 224), toggle_lever(False), "plain"),
    ("UI_Main_Choice_On", (224, 224), toggle_lever(True), "plain"),
    ("UI_Main_Web", (114, 82), web_button, "plain"),
    ("UI_Main_Toggle_Edit_Off", (68, 68), edit_toggle(False), "plain"),
    ("UI_Main_Toggle_Edit_On", (68, 68), edit_toggle(True), "plain"),
    ("UI_Title_Dravon", (800, 36), title(None), "plain"),
    ("UI_Title_R6", (800, 36), title("R6"), "plain"),
    ("UI_Title_R9", (800, 36), title("R9"), "plain"),
] + [
    (f"UI_Main_Selector_{i + 1}", (224, 224), three_way_lever(i, "CHORUS", "P.", "M.", "FLANGER"), "plain")
    for i in range(3)
] + [
    (f"UI_Main_Button_{name}", (size, size), icon_button(glyph), "states")
    for name, size, glyph in (
        ("Settings", 68, glyph_gear), ("Bluetooth", 68, glyph_bluetooth), ("DrumLoop", 68, glyph_drum),
        ("Speaker", 68, glyph_speaker), ("Tuner", 68, glyph_tuning_fork), ("Save", 68, glyph_floppy),
        ("Load", 68, glyph_import), ("ResetAll", 68, glyph_reset), ("DeleteIR", 136, glyph_trash),
        ("PresetExport", 136, glyph_export))
] + [
    (f"UI_Chain_{module}_{'On' if on else 'Off'}", (105, 140), chain_icon(module, on), "plain")
    for module in MODULES for on in (True, False)
] + [
    (f"UI_Banner_{module}", (435, 62), type_banner(module), "plain")
    for module in ("Comp", "EFX", "Amp", "Gate", "Mod", "Delay", "Reverb")
]
