"""Pictures of the drum and loop panels: the drum start/stop switch, the tap key, the looper
buttons and the drum knobs' filmstrip (a green arc over a dark grey track on a transparent
ground, so the "VOL" caption under the level knob shows through). The auto-record switch is in
the shell table.

The looper buttons come in two shapes: discs touching the picture's edges (R6, R9, K3, K5, J4)
and rounded squares (the J7 and K1 panels), in the same colours.
"""
from PIL import Image, ImageDraw

from art_common import MINT_LIGHT, canvas, centred_text, supersampled

SWITCH_GROUND = (0x26, 0x2C, 0x30, 255)
SWITCH_EDGE = (0x4A, 0x53, 0x58, 255)
DIM_DISC = (0x00, 0x00, 0x00, 255)
DIM_SYMBOL = (0x99, 0x99, 0x99, 255)
SYMBOL_WHITE = (0xFF, 0xFF, 0xFF, 255)

RED = (0xE7, 0x14, 0x1A, 255)
GREEN = (0x6A, 0xB8, 0x2C, 255)
ORANGE = (0xED, 0x72, 0x18, 255)
YELLOW = (0xF1, 0xC6, 0x21, 255)
BLUE = (0x1E, 0x48, 0x9D, 255)
PURPLE = (0x97, 0x3A, 0x91, 255)


# ---------------------------------------------------------------- symbols (unit square 0..1)

def play_symbol(d, x0, y0, s, fill):
    d.polygon([(x0 + 0.36 * s, y0 + 0.28 * s), (x0 + 0.36 * s, y0 + 0.72 * s), (x0 + 0.74 * s, y0 + 0.5 * s)], fill=fill)


def pause_symbol(d, x0, y0, s, fill):
    for left in (0.33, 0.55):
        d.rounded_rectangle((x0 + left * s, y0 + 0.29 * s, x0 + (left + 0.12) * s, y0 + 0.71 * s), radius=0.02 * s, fill=fill)


def dot_symbol(d, x0, y0, s, fill):
    d.ellipse((x0 + 0.34 * s, y0 + 0.34 * s, x0 + 0.66 * s, y0 + 0.66 * s), fill=fill)


def dub_symbol(d, x0, y0, s, fill):
    width = max(1, int(0.055 * s))
    d.ellipse((x0 + 0.24 * s, y0 + 0.34 * s, x0 + 0.56 * s, y0 + 0.66 * s), outline=fill, width=width)
    d.ellipse((x0 + 0.44 * s, y0 + 0.34 * s, x0 + 0.76 * s, y0 + 0.66 * s), outline=fill, width=width)


def stop_symbol(d, x0, y0, s, fill):
    d.rounded_rectangle((x0 + 0.35 * s, y0 + 0.35 * s, x0 + 0.65 * s, y0 + 0.65 * s), radius=0.03 * s, fill=fill)


def cross_symbol(d, x0, y0, s, fill):
    width = max(1, int(0.075 * s))
    d.line((x0 + 0.35 * s, y0 + 0.35 * s, x0 + 0.65 * s, y0 + 0.65 * s), fill=fill, width=width)
    d.line((x0 + 0.35 * s, y0 + 0.65 * s, x0 + 0.65 * s, y0 + 0.35 * s), fill=fill, width=width)


def curved_arrow(forward):
    """An arrow bending over the top: to the right for redo, back to the left for undo."""
    def symbol(d, x0, y0, s, fill):
        width = max(1, int(0.065 * s))
        box = (x0 + 0.3 * s, y0 + 0.33 * s, x0 + 0.7 * s, y0 + 0.73 * s)
        d.arc(box, start=180, end=360, fill=fill, width=width)
        tip_x = x0 + (0.7 if forward else 0.3) * s
        tip_y = y0 + 0.6 * s
        d.polygon([(tip_x - 0.1 * s, y0 + 0.5 * s), (tip_x + 0.1 * s, y0 + 0.5 * s), (tip_x, tip_y + 0.04 * s)], fill=fill)
    return symbol


# ---------------------------------------------------------------- pictures

def drum_switch(symbol, colour):
    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=26 * f, fill=SWITCH_GROUND,
                                outline=SWITCH_EDGE, width=3 * f)
            symbol(d, 0, 0, w * f, colour)
        return supersampled(w, h, paint)
    return draw


def loop_button(disc, symbol, lit, square=False):
    def draw(w, h, _state):
        def paint(d, f):
            ground = disc if lit else DIM_DISC
            if square:
                d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=18 * f, fill=ground)
            else:
                d.ellipse((0, 0, w * f - 1, h * f - 1), fill=ground)
            symbol(d, 0, 0, w * f, SYMBOL_WHITE if lit else DIM_SYMBOL)
        return supersampled(w, h, paint)
    return draw


TAP_FACE = {"N": (0xC8, 0xCA, 0xCC, 255), "O": (0xFF, 0xFF, 0xFF, 255), "D": (0x44, 0x49, 0x4C, 255)}
TAP_EDGE = {"N": (0x8A, 0x8E, 0x91, 255), "O": (0x22, 0x26, 0x29, 255), "D": (0x2A, 0x2E, 0x31, 255)}
TAP_INK = {"N": (0x22, 0x26, 0x29, 255), "O": (0x22, 0x26, 0x29, 255), "D": (0xE8, 0xE8, 0xE8, 255)}


def tap_key(w, h, state, text):
    """A key with the word TAP: light grey, white with a dark outline under the mouse, dark grey
    while pressed."""
    def paint(d, f):
        width = (3 if state == "O" else 2) * f
        d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=8 * f, fill=TAP_FACE[state],
                            outline=TAP_EDGE[state], width=width)
    image = supersampled(w, h, paint)
    word = text.upper() if text.isascii() else text
    centred_text(ImageDraw.Draw(image), (12, 7, w - 12, h - 7), word, TAP_INK[state],
                 offset=(0, 1 if state == "D" else 0))
    return image


tap_key.text_key = "TAP"


def knob_arc_filmstrip(cell, columns=12, frames=120):
    """Frame f lights the arc from 30 degrees (the start of travel, measured clockwise from
    straight down) to 3 * f degrees, over a dark grey track for the whole 30..330 travel."""
    def draw(w, h, _state):
        strip = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        track = (0x5A, 0x64, 0x6A, 160)
        for frame in range(frames):
            def paint(d, f, frame=frame):
                s = cell * f
                inset = s * 0.08
                box = (inset, inset, s - inset, s - inset)
                width = max(1, int(s * 0.07))
                # PIL angles run clockwise from 3 o'clock; straight down is 90.
                d.arc(box, start=90 + 30, end=90 + 330, fill=track, width=width)
                end = min(max(3 * frame, 30), 330)
                if end > 30:
                    d.arc(box, start=90 + 30, end=90 + end, fill=MINT_LIGHT, width=width)
            picture = supersampled(cell, cell, paint, 2)
            strip.alpha_composite(picture, ((frame % columns) * cell, (frame // columns) * cell))
        return strip
    return draw


LOOPER_BUTTONS = (  # stem, colour, symbol, lit and dark pictures (or one picture for both)
    ("Rec", RED, dot_symbol, True), ("Play", GREEN, play_symbol, True), ("Dub", ORANGE, dub_symbol, True),
    ("WaitRec", RED, pause_symbol, False), ("Stop", YELLOW, stop_symbol, True), ("Clear", YELLOW, cross_symbol, True),
    ("Undo", BLUE, curved_arrow(False), True), ("Redo", PURPLE, curved_arrow(True), True),
)


def looper_pictures(prefix, square):
    for stem, colour, symbol, pair in LOOPER_BUTTONS:
        if pair:
            yield (f"{prefix}_{stem}_N", (104, 104), loop_button(colour, symbol, True, square), "plain")
            yield (f"{prefix}_{stem}_D", (104, 104), loop_button(colour, symbol, False, square), "plain")
        else:
            yield (f"{prefix}_{stem}", (104, 104), loop_button(colour, symbol, True, square), "plain")


DRUMLOOP = [
    ("UI_Drum_Button_Play_N", (166, 166), drum_switch(play_symbol, (0x2E, 0x8B, 0x57, 255)), "plain"),
    ("UI_Drum_Button_Play_D", (166, 166), drum_switch(play_symbol, (0x5C, 0xF0, 0x8A, 255)), "plain"),
    ("UI_Drum_Button_Pause_N", (166, 166), drum_switch(pause_symbol, (0x3C, 0x8C, 0x8C, 255)), "plain"),
    ("UI_Drum_Button_Pause_D", (166, 166), drum_switch(pause_symbol, (0x40, 0xF0, 0xF0, 255)), "plain"),
    ("UI_Drum_Knob_Filmstrip", (1272, 1060), knob_arc_filmstrip(106), "plain"),
    ("UI_Drum_Button_Tap", (100, 40), tap_key, "language_states"),
] + list(looper_pictures("UI_Loop_Button", square=False)) + list(looper_pictures("UI_Loop_Square", square=True))
