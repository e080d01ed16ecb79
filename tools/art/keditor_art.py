"""Pictures of the K-line editor screen (K1, K3, K5): background with the brand's logo, model
titles, scene buttons, the copy-scene button, the amplifier's three-position lever, the black
chain strip, and the chain icons and type banners of the K modules.

The K5 shows a few pictures of its own where its screen is drawn differently from the K1's
(which the K3 and the other editors share): channel 6's tab pink, the scene buttons white while
off, and the Bluetooth rune cut out of a rounded rectangle.

The background is drawn in editor coordinates (976 x 440) and scaled to its 1880 x 880 pixels,
so its plates sit behind the controls that the editor's layout places there. Everything else
the K screen shows is the R6/R9 editor's pictures.

The K chain icons are tiles, not the R6/R9 editor's pedals: the module's glyph on a dark tile in a
frame of the module's colour, the module's word below in the same colour. A bypassed module shows
the same tile in grey, crossed by the chain strip's line at the height where the strip's own line
passes behind the icons.
"""
import math

from PIL import Image, ImageDraw

from art_common import MINT, PANEL_EDGE, TEXT_GREY, WHITE, centred_text, fitted_font, font_for, supersampled
from editor_art import (BUTTON_INKS, BYPASS_LINE, DARK_WELL, HEADER, PLATE, PLATE_EDGE, RING_GREY, glyph_bluetooth_cut,
                        model_title, pictogram_button, preset_slot, rgba, three_way_lever)

EDITOR_W, EDITOR_H = 976, 440


def background(w, h, _state):
    f = 2
    kx, ky = w * f / EDITOR_W, h * f / EDITOR_H

    def box(x0, y0, x1, y1):
        return (x0 * kx, y0 * ky, x1 * kx, y1 * ky)

    top, bottom = (0x34, 0x3E, 0x44), (0x24, 0x2B, 0x30)
    column = Image.new("RGBA", (1, h * f))
    for y in range(h * f):
        t = y / (h * f - 1)
        column.putpixel((0, y), tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    image = column.resize((w * f, h * f))
    d = ImageDraw.Draw(image)

    def plate(x0, y0, x1, y1):
        d.rounded_rectangle(box(x0 + 1, y0 + 3, x1 + 1, y1 + 3), radius=10 * kx, fill=(0x14, 0x18, 0x1B, 255))
        d.rounded_rectangle(box(x0, y0, x1, y1), radius=10 * kx, fill=PLATE, outline=PLATE_EDGE, width=int(1.2 * kx))
        d.line(box(x0 + 10, y0 + 1.5, x1 - 10, y0 + 1.5), fill=(0x5C, 0x68, 0x6E, 255), width=int(1.2 * kx))

    def well(x0, y0, x1, y1, radius=8):
        d.rounded_rectangle(box(x0, y0, x1, y1), radius=radius * kx, fill=DARK_WELL, outline=(0x4A, 0x54, 0x5A, 255),
                            width=int(1 * kx))

    # header band with the brand's logo at its right, left of the buttons (772 onwards)
    d.rectangle(box(0, 0, EDITOR_W, 56), fill=HEADER)
    d.line(box(0, 56, EDITOR_W, 56), fill=rgba(MINT, 150), width=int(1.2 * kx))
    brand_logo(d, box(606, 14, 756, 42))

    plate(6, 62, 792, 428)      # channels, scenes, chain and knob row
    plate(800, 62, 970, 428)    # patch level
    well(112, 64, 636, 98)      # channel buttons
    well(112, 104, 290, 142)    # scene buttons and copy
    d.line(box(20, 244, 780, 244), fill=PANEL_EDGE, width=int(1.2 * kx))
    well(886, 84, 936, 410, radius=10)  # fader track

    # The patch-level scale beside the fader (86..407): a mark at the thumb's centre at the top,
    # middle and bottom of its travel, all below the "Patch Level" caption (64..94).
    font = font_for("12dB", int(13 * kx))
    for text, y in (("12dB", 118), ("0", 246), ("-12dB", 375)):
        l, t, r, b = d.textbbox((0, 0), text, font=font)
        d.text((878 * kx - (r - l), y * ky - (b - t) / 2 - t), text, font=font, fill=TEXT_GREY)
    for y in (161, 204, 289, 332):
        d.line(box(866, y, 878, y), fill=RING_GREY, width=int(1.2 * kx))
    return image.resize((w, h), Image.LANCZOS)


def brand_logo(d, box):
    """The brand's logo in the box (x0, y0, x1, y1): a wave mark, then DRAVON in spaced capitals."""
    x0, y0, x1, y1 = box
    h = y1 - y0
    mark_w = h * 1.3
    pts = [(x0 + mark_w * i / 60, (y0 + y1) / 2 - math.sin(i / 60 * 4 * math.pi) * h * 0.42 * math.exp(-((i - 30) / 22) ** 2))
           for i in range(61)]
    d.line(pts, fill=TEXT_GREY, width=max(1, int(h * 0.12)), joint="curve")
    word = "D R A V O N"
    font = fitted_font(d, word, x1 - x0 - mark_w - h * 0.3, h * 0.62)
    l, t, r, b = d.textbbox((0, 0), word, font=font)
    d.text((x0 + mark_w + h * 0.3 - l, (y0 + y1) / 2 - (b - t) / 2 - t), word, font=font, fill=TEXT_GREY)


def k_chain_strip(w, h, _state):
    """The strip behind the chain icons: a black bar with rounded corners, crossed at mid-height
    by the signal's thin light-cyan line, which ends in a round dot at each end. The line is the
    one a bypassed icon shows (LINE_ROWS), in the same colour and thickness."""
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=36 * f, fill=(0, 0, 0, 255))
        cy = h * f // 2
        d.line((24 * f, cy, (w - 24) * f, cy), fill=BYPASS_LINE, width=4 * f)
        for cx in (24 * f, (w - 24) * f):
            d.ellipse((cx - 14 * f, cy - 14 * f, cx + 14 * f, cy + 14 * f), fill=BYPASS_LINE)
    return supersampled(w, h, paint, 2)


# The scene buttons' outline and number while off: grey (K1, K3), white (K5).
SCENE_OFF_GREY = (172, 172, 172, 255)


def scene_button(number, on, off_ink=SCENE_OFF_GREY):
    """A scene: an outlined square with its number (off), filled white with a dark grey number (on)."""
    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((3 * f, 3 * f, (w - 3) * f, (h - 3) * f), radius=10 * f,
                                fill=WHITE if on else (0, 0, 0, 0), outline=WHITE if on else off_ink, width=3 * f)
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), (10, 8, w - 10, h - 8), str(number),
                     (0x41, 0x48, 0x4D, 255) if on else off_ink, start=34)
        return image
    return draw


def copy_scene_button(w, h, state):
    """Copy scene: two stacked page outlines above the word SCENE."""
    ink = BUTTON_INKS[state]

    def paint(d, f):
        for dx, dy in ((0.14, 0.02), (0.0, 0.12)):
            x0, y0 = (0.30 + dx) * w * f, dy * h * f
            d.rounded_rectangle((x0, y0, x0 + 0.32 * w * f, y0 + 0.42 * h * f), radius=0.04 * w * f,
                                fill=(0, 0, 0, 0), outline=ink, width=int(0.06 * w * f))
    image = supersampled(w, h, paint)
    # As large as the button allows: it is shown at about a quarter of its size.
    centred_text(ImageDraw.Draw(image), (int(0.02 * w), int(0.60 * h), int(0.98 * w), int(0.99 * h)), "SCENE", ink,
                 start=60)
    return image


# ---------------------------------------------------------------- chain icons and banners
# Each glyph draws into the square box (x0, y0, size) of a supersampled canvas in one colour,
# with strokes of `w`.

def _p(box, u, v):
    x0, y0, s = box
    return (x0 + u * s, y0 + v * s)


def glyph_fan(d, box, colour, w):
    """Compressor: three lines fanning out from one point, rising to the right."""
    for v in (0.16, 0.44, 0.72):
        d.line((_p(box, 0.08, 0.86), _p(box, 0.92, v)), fill=colour, width=w)
    r = w * 0.9
    x, y = _p(box, 0.08, 0.86)
    d.ellipse((x - r, y - r, x + r, y + r), fill=colour)


def glyph_pedal(d, box, colour, w):
    """Effect pedal: a body with three knobs in a row and a footswitch."""
    x0, y0, s = box
    d.rounded_rectangle((x0 + 0.18 * s, y0 + 0.04 * s, x0 + 0.82 * s, y0 + 0.96 * s), radius=0.10 * s,
                        outline=colour, width=w)
    for u in (0.33, 0.50, 0.67):
        x, y = _p(box, u, 0.22)
        r = 0.065 * s
        d.ellipse((x - r, y - r, x + r, y + r), fill=colour)
    x, y = _p(box, 0.5, 0.70)
    r = 0.13 * s
    d.ellipse((x - r, y - r, x + r, y + r), outline=colour, width=w)


def glyph_amp(d, box, colour, w):
    """Amplifier: a cabinet with a row of knobs over a hatched grille."""
    x0, y0, s = box
    d.rounded_rectangle((x0 + 0.04 * s, y0 + 0.14 * s, x0 + 0.96 * s, y0 + 0.86 * s), radius=0.06 * s,
                        outline=colour, width=w)
    for u in (0.22, 0.38, 0.54, 0.70):
        x, y = _p(box, u, 0.30)
        r = 0.045 * s
        d.ellipse((x - r, y - r, x + r, y + r), fill=colour)
    gx0, gy0, gx1, gy1 = x0 + 0.14 * s, y0 + 0.44 * s, x0 + 0.86 * s, y0 + 0.76 * s
    d.rectangle((gx0, gy0, gx1, gy1), outline=colour, width=max(1, w // 2))
    step = 0.09 * s
    k = gx0 - (gy1 - gy0)
    while k < gx1:
        a = (max(gx0, k), gy1 - (max(gx0, k) - k))
        b = (min(gx1, k + (gy1 - gy0)), gy1 - (min(gx1, k + (gy1 - gy0)) - k))
        d.line((a, b), fill=colour, width=max(1, w // 2))
        k += step


def glyph_sliders(d, box, colour, w):
    """Equaliser: three slider knobs on vertical lines."""
    x0, y0, s = box
    for u, v in ((0.22, 0.34), (0.50, 0.66), (0.78, 0.46)):
        d.line((_p(box, u, 0.04), _p(box, u, 0.96)), fill=colour, width=max(1, w // 2))
        x, y = _p(box, u, v)
        d.rounded_rectangle((x - 0.11 * s, y - 0.07 * s, x + 0.11 * s, y + 0.07 * s), radius=0.03 * s, fill=colour)


def glyph_gate(d, box, colour, w):
    """Noise gate: a noisy level that falls away to a flat line."""
    noise = (0.30, 0.12, 0.36, 0.18, 0.32, 0.10, 0.28, 0.20)
    pts = [_p(box, 0.04 + 0.06 * i, v + 0.08) for i, v in enumerate(noise)]
    pts += [_p(box, 0.52, 0.24), _p(box, 0.66, 0.84), _p(box, 0.96, 0.84)]
    d.line(pts, fill=colour, width=w, joint="curve")


def glyph_waves(d, box, colour, w):
    """Modulation: two interlaced waves."""
    for phase in (0.0, math.pi):
        pts = [_p(box, 0.04 + 0.92 * i / 48, 0.5 + 0.26 * math.sin(2 * math.pi * 1.5 * i / 48 + phase))
               for i in range(49)]
        d.line(pts, fill=colour, width=w, joint="curve")


def glyph_rings(d, box, colour, w):
    """Delay: a row of overlapping rings, each repeat smaller."""
    for u, r in ((0.24, 0.20), (0.50, 0.17), (0.72, 0.14), (0.89, 0.10)):
        x, y = _p(box, u, 0.5)
        rr = r * box[2]
        d.ellipse((x - rr, y - rr, x + rr, y + rr), outline=colour, width=w)


def glyph_squares(d, box, colour, w):
    """Reverb: three overlapping squares."""
    for a in (0.04, 0.22, 0.40):
        d.rectangle((_p(box, a, a), _p(box, a + 0.56, a + 0.56)), outline=colour, width=w)


def glyph_arrows(d, box, colour, w):
    """Send and return: an arrow up beside an arrow down."""
    x0, y0, s = box
    for u, up in ((0.30, True), (0.70, False)):
        tip, tail = (0.06, 0.94) if up else (0.94, 0.06)
        head = 0.30 if up else 0.70
        d.line((_p(box, u, tail), _p(box, u, (tip + head) / 2)), fill=colour, width=w)
        d.polygon([_p(box, u, tip), _p(box, u - 0.17, head), _p(box, u + 0.17, head)], fill=colour)


# Module colours of the K line: the chain icons, their words and the type banners.
K_MODULES = {
    "Comp": ((0xF5, 0xD0, 0x1E), "COMP", glyph_fan),
    "EFX": ((0xF5, 0x8A, 0x1E), "EFX", glyph_pedal),
    "Amp": ((0xE8, 0x34, 0x2C), "AMP", glyph_amp),
    "EQ": ((0xF4, 0xF4, 0xF4), "EQ", glyph_sliders),
    "Gate": ((0xB4, 0xD8, 0x28), "GATE", glyph_gate),
    "Mod": ((0x32, 0x74, 0xF0), "MOD", glyph_waves),
    "Delay": ((0x96, 0xEC, 0xF6), "DLY", glyph_rings),
    "Reverb": ((0xA4, 0x50, 0xE6), "RVB", glyph_squares),
    "SendReturn": ((0x3C, 0xCC, 0x5A), "S/R", glyph_arrows),
}

BYPASSED_GREY = (0x9A, 0xA0, 0xA4, 255)
TILE = (0x16, 0x1A, 0x1D, 255)
# The tile of a chain icon (105 x 140), centred on the strip's line; the word goes below it.
TILE_BOX = (4, 8, 101, 104)
WORD_BOX = (6, 108, 99, 138)
# Rows of the strip's line where it passes behind the K editor's icons (52 x 69 at y 165, the
# line at y 193), as thick as the strip draws it.
LINE_ROWS = (53, 56)


def k_chain_icon(module, active):
    """A K chain icon: the module's glyph on a dark tile in a frame of the module's colour, its
    word below in that colour; bypassed, all of it in grey with a thin frame and the strip's
    line straight through the tile."""
    colour, word, glyph = K_MODULES[module]
    ink = rgba(colour) if active else BYPASSED_GREY

    def draw(w, h, _state):
        def paint(d, f):
            x0, y0, x1, y1 = (v * f for v in TILE_BOX)
            d.rounded_rectangle((x0, y0, x1, y1), radius=12 * f, fill=TILE, outline=ink if active else RING_GREY,
                                width=(4 if active else 2) * f)
            size = 58 * f
            glyph(d, ((x0 + x1 - size) / 2, (y0 + y1 - size) / 2, size), ink, int(4.5 * f))
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), WORD_BOX, word, ink, start=28)
        if not active:
            ImageDraw.Draw(image).rectangle((0, LINE_ROWS[0], w - 1, LINE_ROWS[1]), fill=BYPASS_LINE)
        return image
    return draw


def k_type_banner(module):
    """The type banner: a black rounded bar, the module's glyph and word in its colour at the
    left; the editor writes the type's name over the rest."""
    colour, word, glyph = K_MODULES[module]

    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=12 * f, fill=(0x0C, 0x0E, 0x10, 255),
                                outline=(0x3A, 0x42, 0x47, 255), width=2 * f)
            glyph(d, (16 * f, 11 * f, 40 * f), rgba(colour), int(3.5 * f))
        image = supersampled(w, h, paint)
        d = ImageDraw.Draw(image)
        font = fitted_font(d, word, 112, h - 18, start=40)
        l, t, _r, b = d.textbbox((0, 0), word, font=font)
        d.text((68 - l, (h - (b - t)) / 2 - t), word, font=font, fill=rgba(colour))
        return image
    return draw


# ---------------------------------------------------------------- knob row

# The K5's channel 6: pink (its channel 7 is the pale pink every editor shows).
K5_CHANNEL_6 = (0xF0, 0x50, 0xA0)


def amp_selector(index):
    """The amplifier's three-position lever: Vintage above, Off at the left, a dash at the right
    (the middle position) and Modern below."""
    return three_way_lever(index, "Vintage", "Off", "-", "Modern")


KEDITOR = [
    ("UI_K_Background", (1880, 880), background, "plain"),
    ("UI_Title_K1", (800, 36), model_title("K1"), "plain"),
    ("UI_Title_K3", (800, 36), model_title("K3"), "plain"),
    ("UI_Title_K5", (800, 36), model_title("K5"), "plain"),
    ("UI_K_Chain_Strip", (1402, 204), k_chain_strip, "plain"),
    ("UI_Main_Button_CopyScene", (136, 136), copy_scene_button, "states"),
] + [
    (f"UI_K_Chain_{module}_{'On' if active else 'Off'}", (105, 140), k_chain_icon(module, active), "plain")
    for module in K_MODULES for active in (True, False)
] + [
    (f"UI_K_Banner_{module}", (435, 62), k_type_banner(module), "plain") for module in K_MODULES if module != "EQ"
] + [
    (f"UI_Scene_{n}_{'On' if on else 'Off'}", (60, 54), scene_button(n, on), "plain")
    for n in (1, 2, 3) for on in (False, True)
] + [
    (f"UI_Main_AmpSelector_{i + 1}", (206, 206), amp_selector(i), "plain") for i in range(3)
] + [
    # The K5's own.
    ("UI_K5_Preset_6_Open", (124, 54), preset_slot(6, True, False, K5_CHANNEL_6), "plain"),
    ("UI_K5_Preset_6_Open_Choose", (124, 54), preset_slot(6, True, True, K5_CHANNEL_6), "plain"),
    ("UI_K5_Main_Button_Bluetooth", (68, 68), pictogram_button(glyph_bluetooth_cut(True)), "states"),
] + [
    (f"UI_K5_Scene_{n}_Off", (60, 54), scene_button(n, False, WHITE), "plain") for n in (1, 2, 3)
]
