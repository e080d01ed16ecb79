"""Pictures of the signal-chain editor screen (R6, R9, J7, J4): background, knob shadow and the
switch pictures that stand in for a knob; and the pictures every editor shows alike: the titles
(the model's name in grey capitals on a clear ground), the header and side buttons (a pictogram
on a clear ground, light grey at rest, white under the mouse, dark grey pressed) and the preset
buttons (K: channel tabs) in their colours. The chain icons and type banners are drawn in
jeditors_art.

The background is drawn in editor coordinates (976 x 794) and scaled to its 1880 x 1568 pixels,
so its plates sit behind the controls that the editor's layout places there: the frames with
their captions, the patch level's dB scale beside the fader's travel, the plot's axis titles and
the boxes of the three IR knobs captioned Level, Low Cut and High Cut. Its words are the same in
every language.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from art_common import (CLEAR, GRAPHITE, MINT, MINT_LIGHT, PANEL_EDGE, TEXT_GREY, WHITE, canvas, centred_text,
                        font_for, supersampled)
from switch_art import rocker_switch, toggle_lever

DARK_WELL = (0x1F, 0x25, 0x29, 255)
HEADER = (0x22, 0x29, 0x2D, 255)
PLATE = (0x38, 0x42, 0x48, 255)
PLATE_EDGE = (0x55, 0x60, 0x66, 255)
RING_GREY = (0x6A, 0x74, 0x79, 255)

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
    """A drum seen from the front, two sticks crossed above its head."""
    x0, y0, s = box
    w = max(1, int(s * 0.08))
    d.rectangle((x0 + s * 0.12, y0 + s * 0.54, x0 + s * 0.88, y0 + s * 0.84), fill=colour)
    d.ellipse((x0 + s * 0.12, y0 + s * 0.74, x0 + s * 0.88, y0 + s * 0.94), fill=colour)
    d.ellipse((x0 + s * 0.12, y0 + s * 0.42, x0 + s * 0.88, y0 + s * 0.64), fill=hole, outline=colour, width=w)
    for u in (0.32, 0.50, 0.68):  # the lugs on the shell
        d.line((_pt(box, u, 0.70), _pt(box, u, 0.86)), fill=hole, width=max(1, w // 2))
    for (u0, v0), (u1, v1) in (((0.14, 0.06), (0.64, 0.46)), ((0.86, 0.06), (0.36, 0.46))):
        d.line((_pt(box, u0, v0), _pt(box, u1, v1)), fill=colour, width=w)
        x, y = _pt(box, u0, v0)
        r = s * 0.06
        d.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def glyph_speaker(d, box, colour, _hole):
    x0, y0, s = box
    w = max(1, int(s * 0.07))
    d.rectangle((x0 + s * 0.12, y0 + s * 0.38, x0 + s * 0.30, y0 + s * 0.62), fill=colour)
    d.polygon([_pt(box, 0.30, 0.38), _pt(box, 0.52, 0.18), _pt(box, 0.52, 0.82), _pt(box, 0.30, 0.62)], fill=colour)
    for r in (0.16, 0.30):
        cx, cy = x0 + s * 0.52, y0 + s * 0.5
        d.arc((cx - s * r - s * 0.02, cy - s * r, cx + s * r + s * 0.06, cy + s * r), -50, 50, fill=colour, width=w)


def glyph_clip_tuner(d, box, colour, hole):
    """A clip-on tuner: the display with its needle on top, and under it, on a short neck, the
    clip seen from the side, its two jaws held by a round spring at the left."""
    x0, y0, s = box
    w = max(1, int(s * 0.11))
    d.rounded_rectangle((x0 + s * 0.06, y0 + s * 0.02, x0 + s * 0.94, y0 + s * 0.50), radius=s * 0.12, fill=colour)
    d.rounded_rectangle((x0 + s * 0.17, y0 + s * 0.11, x0 + s * 0.83, y0 + s * 0.40), radius=s * 0.05, fill=hole)
    d.line((_pt(box, 0.46, 0.40), _pt(box, 0.62, 0.14)), fill=colour, width=max(1, int(s * 0.07)))
    d.rectangle((x0 + s * 0.44, y0 + s * 0.48, x0 + s * 0.58, y0 + s * 0.64), fill=colour)
    d.polygon([_pt(box, 0.24, 0.60), _pt(box, 0.96, 0.68), _pt(box, 0.96, 0.75), _pt(box, 0.24, 0.72)], fill=colour)
    d.polygon([_pt(box, 0.24, 0.98), _pt(box, 0.96, 0.90), _pt(box, 0.96, 0.83), _pt(box, 0.24, 0.86)], fill=colour)
    d.arc((x0 + s * 0.08, y0 + s * 0.60, x0 + s * 0.46, y0 + s * 0.98), 90, 270, fill=colour, width=w)


def glyph_floppy_pencil(d, box, colour, hole):
    """A floppy disk with a pencil across its lower right corner."""
    x0, y0, s = box
    d.rounded_rectangle((x0 + s * 0.04, y0 + s * 0.04, x0 + s * 0.80, y0 + s * 0.80), radius=s * 0.08, fill=colour)
    d.rectangle((x0 + s * 0.20, y0 + s * 0.04, x0 + s * 0.60, y0 + s * 0.28), fill=hole)
    d.rectangle((x0 + s * 0.46, y0 + s * 0.08, x0 + s * 0.55, y0 + s * 0.24), fill=colour)
    d.rounded_rectangle((x0 + s * 0.16, y0 + s * 0.44, x0 + s * 0.64, y0 + s * 0.70), radius=s * 0.03, fill=hole)

    # The pencil, from its end at the upper right down to its tip, with a gap cut around it.
    def pencil(grow):
        (ax, ay), (bx, by), (tx, ty) = _pt(box, 0.98, 0.52), _pt(box, 0.64, 0.86), _pt(box, 0.52, 0.98)
        ux, uy = (bx - ax) / math.hypot(bx - ax, by - ay), (by - ay) / math.hypot(bx - ax, by - ay)
        nx, ny, half = -uy, ux, s * 0.075 + grow
        return [(ax - ux * grow + nx * half, ay - uy * grow + ny * half), (bx + nx * half, by + ny * half),
                (tx + ux * grow * 1.4, ty + uy * grow * 1.4), (bx - nx * half, by - ny * half),
                (ax - ux * grow - nx * half, ay - uy * grow - ny * half)]
    d.polygon(pencil(s * 0.06), fill=hole)
    d.polygon(pencil(0.0), fill=colour)


def _tray(d, box, colour):
    w = max(1, int(box[2] * 0.08))
    d.line([_pt(box, 0.16, 0.56), _pt(box, 0.16, 0.84), _pt(box, 0.84, 0.84), _pt(box, 0.84, 0.56)],
           fill=colour, width=w, joint="curve")


def glyph_import(d, box, colour, _hole):
    w = max(1, int(box[2] * 0.08))
    _tray(d, box, colour)
    d.line((_pt(box, 0.5, 0.12), _pt(box, 0.5, 0.62)), fill=colour, width=w)
    d.polygon([_pt(box, 0.32, 0.46), _pt(box, 0.68, 0.46), _pt(box, 0.5, 0.70)], fill=colour)


def glyph_export_bracket(d, box, colour, _hole):
    """An open bracket, open to the right, with an arrow leaving it to the right."""
    w = max(1, int(box[2] * 0.09))
    d.line([_pt(box, 0.56, 0.12), _pt(box, 0.10, 0.12), _pt(box, 0.10, 0.88), _pt(box, 0.56, 0.88)],
           fill=colour, width=w, joint="curve")
    d.line((_pt(box, 0.32, 0.5), _pt(box, 0.80, 0.5)), fill=colour, width=w)
    d.polygon([_pt(box, 0.97, 0.5), _pt(box, 0.72, 0.28), _pt(box, 0.72, 0.72)], fill=colour)


def glyph_trash(d, box, colour, hole):
    x0, y0, s = box
    w = max(1, int(s * 0.06))
    d.rectangle((x0 + s * 0.18, y0 + s * 0.22, x0 + s * 0.82, y0 + s * 0.29), fill=colour)
    d.rectangle((x0 + s * 0.40, y0 + s * 0.12, x0 + s * 0.60, y0 + s * 0.22), outline=colour, width=w)
    d.polygon([_pt(box, 0.25, 0.34), _pt(box, 0.75, 0.34), _pt(box, 0.70, 0.88), _pt(box, 0.30, 0.88)], fill=colour)
    for u in (0.40, 0.50, 0.60):
        d.line((_pt(box, u, 0.44), _pt(box, u, 0.78)), fill=hole, width=w)


def glyph_reset(d, box, colour, _hole):
    """A circular arrow turning clockwise: the ring open at the top, the head at its end."""
    x0, y0, s = box
    w = max(1, int(s * 0.09))
    cx, cy, r = x0 + s * 0.5, y0 + s * 0.52, s * 0.34
    start, end = 300, 580  # degrees, clockwise from 3 o'clock: round from the upper right to the left
    d.arc((cx - r, cy - r, cx + r, cy + r), start, end, fill=colour, width=w)
    a = math.radians(end)
    px, py = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # the clockwise way along the ring
    nx, ny = math.cos(a), math.sin(a)
    d.polygon([(px + tx * s * 0.20, py + ty * s * 0.20), (px + nx * s * 0.15, py + ny * s * 0.15),
               (px - nx * s * 0.15, py - ny * s * 0.15)], fill=colour)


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


# ---------------------------------------------------------------- buttons and toggles

# The three states of a header or side button's pictogram, on a clear ground: light grey, white
# under the mouse, dark grey while pressed.
BUTTON_INKS = {"N": (172, 172, 172, 255), "O": WHITE, "D": (68, 68, 68, 255)}


def pictogram_button(glyph):
    """A button's pictogram on a clear ground, in the ink of the state (one colour throughout: the
    scaling only softens its edges' opacity)."""
    def draw(w, h, state):
        def paint(d, f):
            s = w * f
            glyph(d, (s * 0.07, h * f * 0.07, s * 0.86), BUTTON_INKS[state], CLEAR)
        image = Image.new("RGBA", (w, h), BUTTON_INKS[state])
        image.putalpha(supersampled(w, h, paint).getchannel("A"))
        return image
    return draw


def glyph_bluetooth_cut(rounded_rectangle):
    """The Bluetooth rune cut out of an oval, or out of a rounded rectangle."""
    def glyph(d, box, colour, hole):
        x0, y0, s = box
        if rounded_rectangle:
            d.rounded_rectangle((x0 + s * 0.12, y0 + s * 0.02, x0 + s * 0.88, y0 + s * 0.98), radius=s * 0.18, fill=colour)
        else:
            d.ellipse((x0 + s * 0.14, y0 + s * 0.02, x0 + s * 0.86, y0 + s * 0.98), fill=colour)
        glyph_bluetooth(d, (x0 + s * 0.08, y0 + s * 0.10, s * 0.84), hole, None)
    return glyph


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


# ---------------------------------------------------------------- the chain strip's line, titles

# The chain strip's signal line (picture "line"); it also crosses a switched-off chain icon, at
# the height where the strip's own line passes behind the icons.
BYPASS_LINE = (0x8C, 0xE4, 0xF0, 255)
BYPASS_LINE_TOP, BYPASS_LINE_BOTTOM = 53, 58


# The titles' lettering: grey capitals on a clear ground.
TITLE_GREY = (0xAC, 0xAC, 0xAC, 255)


def title(words):
    """The title lettering: `words` in grey capitals, left aligned on a clear ground."""
    def draw(w, h, _state):
        image, d = canvas(w, h)
        font = font_for(words, 28)
        l, t, r, b = d.textbbox((0, 0), words, font=font)
        d.text((4 - l, (h - (b - t)) / 2 - t), words, font=font, fill=TITLE_GREY)
        return image
    return draw


def model_title(model):
    return title(f"{model}  MODELING AMPLIFIER")


# The editor's title for a model it was not built for.
GENERIC_TITLE = title("DRAVON  EDITOR")


# ---------------------------------------------------------------- preset buttons (K: channel tabs)

# Each preset's (channel's) own colour: 1 green, 2 orange, 3 red, 4 blue, 5 cyan, 6 violet,
# 7 light pink.
PRESET_COLOURS = {1: (0x3C, 0xC8, 0x5A), 2: (0xF0, 0x8C, 0x28), 3: (0xE0, 0x3C, 0x32), 4: (0x32, 0x78, 0xE6),
                  5: (0x28, 0xC8, 0xDC), 6: (0xA0, 0x50, 0xDC), 7: (0xF8, 0xB4, 0xC8)}


def preset_slot(number, lit, chosen, colour=None):
    """A preset button: lit in the preset's colour (or `colour`) with its number in black, dark
    with a grey number while not; a tick in the box at the right when chosen."""
    fill_lit = (colour or PRESET_COLOURS[number]) + (255,)
    # A lit slot's number is black on every colour: white would not read on the light ones.
    lit_number = (0, 0, 0, 255)

    def draw(w, h, _state):
        def paint(d, f):
            fill = fill_lit if lit else GRAPHITE
            d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=8 * f, fill=fill,
                                outline=(0x90, 0x90, 0x90, 255) if not lit else WHITE, width=2 * f)
            bx0, by0, bx1, by1 = (w - 42) * f, 13 * f, (w - 14) * f, (h - 13) * f
            d.rounded_rectangle((bx0, by0, bx1, by1), radius=4 * f, fill=(0x15, 0x18, 0x1A, 255),
                                outline=(0xC0, 0xC0, 0xC0, 255), width=f)
            if chosen:
                d.line((bx0 + 6 * f, (by0 + by1) / 2, bx0 + 12 * f, by1 - 6 * f, bx1 - 5 * f, by0 + 6 * f),
                       fill=WHITE, width=3 * f, joint="curve")
        image = supersampled(w, h, paint)
        d = ImageDraw.Draw(image)
        centred_text(d, (8, 6, 60, h - 6), str(number), lit_number if lit else TEXT_GREY, start=34)
        return image
    return draw


# ---------------------------------------------------------------- background

EDITOR_W, EDITOR_H = 976, 794
CAPTION = (0xC4, 0xCC, 0xD0, 255)
# Where the patch level fader's thumb centre stands at the top and at the bottom of its travel.
PATCH_SCALE_TOP, PATCH_SCALE_BOTTOM = 137, 343


def background(w, h, _state):
    f = 2  # supersampling
    # The editor shows the picture filling its width, its proportions kept: the rows above and
    # below the editor's height are cut off.
    kx = ky = w * f / EDITOR_W
    oy = (h * f - EDITOR_H * ky) / 2

    def box(x0, y0, x1, y1):
        return (x0 * kx, oy + y0 * ky, x1 * kx, oy + y1 * ky)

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
    groove(800, 958, 416)

    def words(text, x, y, size, anchor="mm", fill=CAPTION):
        """Text at editor point (x, y), `anchor` as Pillow's (l/m/r, then t/m/b)."""
        d.text((x * kx, oy + y * ky), text, font=font_for(text, int(size * kx)), fill=fill, anchor=anchor)

    # captions of the preset area's frames
    words("PRESET", 57, 81, 13)
    words("EFFECT CHAIN", 44, 112, 11, "lt")

    # the patch level column: its caption, and its scale beside the fader's travel (the thumb's
    # centre from the top of the travel, +12 dB, to its bottom, -12 dB)
    words("PATCH LEVEL", 879, 84, 13)
    for k, text in enumerate(("+12 dB", "+6", "0 dB", "-6", "-12 dB")):
        y = PATCH_SCALE_TOP + k * (PATCH_SCALE_BOTTOM - PATCH_SCALE_TOP) / 4
        d.line(box(870, y, 884, y), fill=RING_GREY, width=int(1.5 * kx))
        words(text, 866, y, 12, "rm")
    for k in range(1, 8, 2):  # the marks between the numbered ones
        y = PATCH_SCALE_TOP + k * (PATCH_SCALE_BOTTOM - PATCH_SCALE_TOP) / 8
        d.line(box(876, y, 884, y), fill=RING_GREY, width=int(1.2 * kx))

    # the plot's axis titles: frequency below it, magnitude up its left side
    words("Frequency", 401, 741, 12)
    side, sd = canvas(int(294 * ky), int(30 * kx))
    sd.text((side.width / 2, side.height / 2), "Magnitude", font=font_for("Magnitude", int(12 * kx)),
            fill=CAPTION, anchor="mm")
    side = side.rotate(90, expand=True)
    image.alpha_composite(side, (int(34 * kx - side.width / 2), int(oy + 581 * ky - side.height / 2)))

    # the IR knobs' boxes: the knob at the left, at the right its caption above its value
    for caption, top, bottom, value_top in (("Level", 430, 527, 467), ("Low Cut", 540, 637, 580),
                                            ("High Cut", 652, 749, 695)):
        d.rounded_rectangle(box(760, top, 962, bottom), radius=10 * kx, outline=PANEL_EDGE, width=int(1.5 * kx))
        d.rounded_rectangle(box(761, top + 1, 961, bottom + 1), radius=10 * kx, outline=(0x4C, 0x56, 0x5C, 255),
                            width=int(1 * kx))
        words(caption, 907, value_top - 14, 14)
        well(862, value_top + 1, 952, value_top + 27, radius=6)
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
    ("UI_Title_Dravon", (800, 36), GENERIC_TITLE, "plain"),
    ("UI_Title_R6", (800, 36), model_title("R6"), "plain"),
    ("UI_Title_R9", (800, 36), model_title("R9"), "plain"),
] + [
    (f"UI_Main_Selector_{i + 1}", (224, 224), three_way_lever(i, "CHORUS", "P.", "M.", "FLANGER"), "plain")
    for i in range(3)
] + [
    (f"UI_Main_Button_{name}", (size, size), pictogram_button(glyph), "states")
    for name, size, glyph in (
        ("Settings", 68, glyph_gear), ("Bluetooth", 68, glyph_bluetooth_cut(False)), ("DrumLoop", 68, glyph_drum),
        ("Speaker", 68, glyph_speaker), ("Tuner", 68, glyph_clip_tuner), ("Save", 68, glyph_floppy_pencil),
        ("Load", 68, glyph_import), ("ResetAll", 68, glyph_reset), ("DeleteIR", 136, glyph_trash),
        ("PresetExport", 136, glyph_export_bracket))
]
