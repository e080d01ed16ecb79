"""Pictures drawn as the J7 and J4 editors show them: the model titles, the J4's knob backdrop,
and the signal-chain family's chain icons and type banners.

The chain icons and type banners serve all four signal-chain editors (R6, R9, J7, J4): the J4
tells how they look, the others only which one shows when. An active icon is the module's glyph
and short word in the module's colour; a bypassed one the same in grey, crossed by the chain
strip's cyan line at the height where the strip's own line passes behind the icons. A banner is
a black rounded bar with the module's glyph and word in its colour at the left; the editor writes
the type's name over the rest. Comp and EQ, which only R6 and R9 show in the chain, take the
banner's yellow and plain white.

Everything else these editors show is the R6/R9 editor's pictures, drawn by editor_art.
"""
import math

from PIL import ImageDraw

from art_common import centred_text, fitted_font, supersampled
from editor_art import BYPASS_LINE, BYPASS_LINE_BOTTOM, BYPASS_LINE_TOP, knob_well, model_title, rgba, scaled
from keditor_art import (glyph_amp, glyph_fan, glyph_gate, glyph_pedal, glyph_sliders, glyph_squares,
                         glyph_waves)


def _at(box, u, v):
    x0, y0, s = box
    return (x0 + u * s, y0 + v * s)


def glyph_coil(d, box, colour, w):
    """Delay: a coil spring lying on its side, its turns seen as loops."""
    turns, pts = 4.5, []
    for i in range(181):
        t = 2 * math.pi * turns * i / 180
        u = 0.10 + 0.80 * i / 180 - 0.09 * math.sin(t)
        pts.append(_at(box, u, 0.5 - 0.30 * math.cos(t)))
    d.line(pts, fill=colour, width=w, joint="curve")


def glyph_cone(d, box, colour, w):
    """IR: a speaker seen from the front, its cone and dust cap in a cabinet."""
    x0, y0, s = box
    d.rounded_rectangle((x0 + 0.06 * s, y0 + 0.02 * s, x0 + 0.94 * s, y0 + 0.98 * s), radius=0.08 * s,
                        outline=colour, width=w)
    for r, filled in ((0.33, False), (0.22, False), (0.09, True)):
        cx, cy = _at(box, 0.5, 0.54)
        rr = r * s
        d.ellipse((cx - rr, cy - rr, cx + rr, cy + rr), outline=colour, width=w, fill=colour if filled else None)
    d.line((_at(box, 0.22, 0.12), _at(box, 0.78, 0.12)), fill=colour, width=max(1, w // 2))


# Module colours and words; Comp and EQ for the R6/R9 chain.
MODULES = {
    "Comp": ((0xF5, 0xD0, 0x1E), "COMP", glyph_fan),
    "EFX": ((0xF5, 0x8A, 0x1E), "EFX", glyph_pedal),
    "Amp": ((0xE8, 0x34, 0x2C), "AMP", glyph_amp),
    "EQ": ((0xF2, 0xF2, 0xF2), "EQ", glyph_sliders),
    "Gate": ((0x34, 0xC4, 0x4E), "GATE", glyph_gate),
    "Mod": ((0x2E, 0x6C, 0xF0), "MOD", glyph_waves),
    "Delay": ((0x18, 0xBC, 0xA6), "DLY", glyph_coil),
    "Reverb": ((0xA4, 0x50, 0xE6), "RVB", glyph_squares),
    "IR": ((0x78, 0xBE, 0xFF), "IR", glyph_cone),
}

GREY_INK = (0x9A, 0xA0, 0xA4, 255)
# Where an icon (105 x 140) draws its glyph and its word.
GLYPH_BOX = (16, 14, 73)       # x, y, size: the glyph's square, above the strip's line and below it
WORD_AREA = (4, 100, 101, 136)


def chain_icon(module, active):
    """The module's glyph on a rounded plate tinted with its colour, the word under it, all in
    the module's colour; bypassed, in grey, with the strip's line straight through."""
    colour, word, glyph = MODULES[module]
    ink = rgba(colour) if active else GREY_INK

    def draw(w, h, _state):
        def paint(d, f):
            x, y, size = (v * f for v in GLYPH_BOX)
            pad = 8 * f
            d.rounded_rectangle((x - pad, y - pad, x + size + pad, y + size + pad), radius=16 * f,
                                fill=scaled(colour, 0.3) if active else (0x1C, 0x1F, 0x21, 255),
                                outline=ink, width=3 * f)
            glyph(d, (x + 6 * f, y + 6 * f, size - 12 * f), ink, int(5 * f))
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), WORD_AREA, word, ink, start=30)
        if not active:
            ImageDraw.Draw(image).rectangle((0, BYPASS_LINE_TOP, w - 1, BYPASS_LINE_BOTTOM), fill=BYPASS_LINE)
        return image
    return draw


# The part of a banner (435 x 62) left of the type name, which the editor writes from x 189 on.
BANNER_WORD_RIGHT = 178


def type_banner(module):
    """A black rounded bar; the module's glyph and word in its colour at the left."""
    colour, word, glyph = MODULES[module]

    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=14 * f, fill=(0x0A, 0x0B, 0x0C, 255),
                                outline=(0x40, 0x48, 0x4D, 255), width=2 * f)
            glyph(d, (14 * f, 12 * f, 38 * f), rgba(colour), int(4 * f))
        image = supersampled(w, h, paint)
        d = ImageDraw.Draw(image)
        left = 64
        font = fitted_font(d, word, BANNER_WORD_RIGHT - left, h - 20, start=38)
        l, t, _r, b = d.textbbox((0, 0), word, font=font)
        d.text((left - l, (h - (b - t)) / 2 - t), word, font=font, fill=rgba(colour))
        return image
    return draw


def knob_backdrop(w, h, _state):
    """The backdrop of the J4's and the K editors' knobs: a round shadow with a dot at each end
    of the knobs' travel, 30 and 330 degrees clockwise from straight down."""
    def paint(d, f):
        s = w * f
        knob_well(d, s, f, ticks=False)
        for degrees in (30, 330):
            a = math.radians(degrees)
            cx, cy, r = s / 2 - math.sin(a) * s * 0.455, s / 2 + math.cos(a) * s * 0.455, s * 0.028
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=(0xD2, 0xD8, 0xDB, 255))
    return supersampled(w, h, paint, 2)


JEDITORS = [
    ("UI_Title_J4", (800, 36), model_title("J4"), "plain"),
    ("UI_Title_J7", (800, 36), model_title("J7"), "plain"),
    ("UI_Knob_Backdrop_Dots", (224, 224), knob_backdrop, "plain"),
] + [
    (f"UI_Chain_{module}_{'On' if active else 'Off'}", (105, 140), chain_icon(module, active), "plain")
    for module in MODULES for active in (True, False)
] + [
    (f"UI_Banner_{module}", (435, 62), type_banner(module), "plain")
    for module in ("Comp", "EFX", "Amp", "Gate", "Mod", "Delay", "Reverb")
]
