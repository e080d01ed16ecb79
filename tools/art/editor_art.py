"""Pictures of the signal-chain editor screen (R6, R9, J7, J4): background, titles, icon buttons,
knob shadow and the switch pictures that stand in for a knob. The chain icons and type banners
are drawn as the J4 describes them, in jeditors_art.

The background is drawn in editor coordinates (976 x 794) and scaled to its 1880 x 1568 pixels,
so its plates sit behind the controls that the editor's layout places there: the frames with
their captions, the patch level's dB scale beside the fader's travel, the plot's axis titles and
the boxes of the three IR knobs captioned Level, Low Cut and High Cut. Its words are the same in
every language.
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


# ---------------------------------------------------------------- the chain strip's line, titles

# The chain strip's signal line (picture "line"); it also crosses a switched-off chain icon, at
# the height where the strip's own line passes behind the icons.
BYPASS_LINE = (0x8C, 0xE4, 0xF0, 255)
BYPASS_LINE_TOP, BYPASS_LINE_BOTTOM = 53, 58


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
]
