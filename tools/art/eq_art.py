"""Pictures of the EQ parameter panel (models R6/R9 and K1/K3/K5): the type bar, the reset
button, the three-position high-pass switch and the gain scales beside the band faders (the
labelled one of the first band in two forms: with dotted ticks for the K panel, plain dashes for
the R6/R9 panel).

The scales are drawn at twice the size the panel shows them, with marks 60 pixels apart
(top rows 0, 60, 120, 180, 241, 301, 361 on the narrow one).
"""
from PIL import ImageDraw

from art_common import CLEAR, PANEL_EDGE, TEXT_GREY, WHITE, canvas, font_for, supersampled

TICK = (0xEA, 0xEB, 0xDE, 255)
BAR_BLACK = (0x10, 0x12, 0x14, 255)
BAR_OUTLINE = (0xC8, 0xCC, 0xCE, 255)
SQUARE = (0x4A, 0x50, 0x54, 255)
SQUARE_EDGE = (0x2A, 0x2E, 0x31, 255)
CREAM = (0xF2, 0xE8, 0xCC, 255)
MARK_ROWS = (0, 60, 120, 180, 241, 301, 361)


def type_bar(w, h, _state):
    """Black bar with rounded ends and a light outline; an icon of three sliders and the letters
    EQ at its left. The panel writes the type name over its right part."""
    def paint(d, f):
        d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=(h // 2 - 1) * f, fill=BAR_BLACK,
                            outline=BAR_OUTLINE, width=2 * f)
        for i, knob in enumerate((0.35, 0.65, 0.5)):
            x = (30 + i * 12) * f
            d.line((x, 16 * f, x, (h - 16) * f), fill=TEXT_GREY, width=2 * f)
            y = (16 + knob * (h - 32)) * f
            d.rectangle((x - 4 * f, y - 3 * f, x + 4 * f, y + 3 * f), fill=TEXT_GREY)
    image = supersampled(w, h, paint)
    d = ImageDraw.Draw(image)
    font = font_for("EQ", 34)
    l, t, r, b = d.textbbox((0, 0), "EQ", font=font)
    d.text((72 - l, (h - (b - t)) / 2 - t), "EQ", font=font, fill=TEXT_GREY)
    return image


def reset_button(w, h, state):
    """Dark grey rounded square with a capital R: black, mid grey under the mouse, white pressed."""
    letter = {"N": (0, 0, 0, 255), "O": (0x80, 0x80, 0x80, 255), "D": WHITE}[state]

    def paint(d, f):
        d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=24 * f, fill=SQUARE,
                            outline=SQUARE_EDGE, width=4 * f)
    image = supersampled(w, h, paint, 2)
    d = ImageDraw.Draw(image)
    font = font_for("R", 110)
    l, t, r, b = d.textbbox((0, 0), "R", font=font)
    d.text(((w - (r - l)) / 2 - l, (h - (b - t)) / 2 - t), "R", font=font, fill=letter)
    return image


def hpf_switch(position):
    """Vertical slot with a cream knob at 50 (position 0, bottom), 80 (1) or 160 (2, top); the
    marks 160, 80, 50 stand down its left side."""
    def draw(w, h, _state):
        rows = (h * 0.18, h * 0.5, h * 0.82)  # 160, 80, 50

        def paint(d, f):
            slot_x = w * 0.68
            d.rounded_rectangle(((slot_x - 12) * f, 20 * f, (slot_x + 12) * f, (h - 20) * f), radius=12 * f,
                                fill=BAR_BLACK, outline=PANEL_EDGE, width=2 * f)
            ky = rows[2 - position]
            d.rounded_rectangle(((slot_x - 30) * f, (ky - 22) * f, (slot_x + 30) * f, (ky + 22) * f), radius=8 * f,
                                fill=CREAM, outline=PANEL_EDGE, width=2 * f)
            d.line(((slot_x - 22) * f, ky * f, (slot_x + 22) * f, ky * f), fill=PANEL_EDGE, width=3 * f)
        image = supersampled(w, h, paint, 2)
        d = ImageDraw.Draw(image)
        font = font_for("160", 30)
        for text, y in zip(("160", "80", "50"), rows):
            l, t, r, b = d.textbbox((0, 0), text, font=font)
            d.text((w * 0.4 - (r - l) - l, y - (b - t) / 2 - t), text, font=font, fill=WHITE)
        return image
    return draw


def narrow_scale(w, h, _state):
    """Seven light bars of 20 x 4 pixels, 60 pixels apart."""
    image, d = canvas(w, h, CLEAR)
    for y in MARK_ROWS:
        d.rectangle((0, y, w - 1, y + 3), fill=TICK)
    return image


def wide_scale(w, h, _state, dotted=True):
    """The gain scale of the first band: +15, 0 and -15 at the first, middle and last marks,
    right aligned; the four marks between are a dash at the right edge, after a dot on the K
    panel's scale."""
    image, d = canvas(w, h, CLEAR)
    font = font_for("+15", 26)
    top = (h - 365) // 2
    for i, row in enumerate(MARK_ROWS):
        y = top + row
        if i in (0, 3, 6):
            text = {0: "+15", 3: "0", 6: "-15"}[i]
            l, t, r, b = d.textbbox((0, 0), text, font=font)
            d.text((w - (r - l) - l, y + 2 - (b - t) / 2 - t), text, font=font, fill=WHITE)
        else:
            if dotted:
                d.rectangle((w - 28, y, w - 25, y + 3), fill=TICK)
            d.rectangle((w - 20, y, w - 1, y + 3), fill=TICK)
    return image


EQ = [
    ("UI_EQ_TypeBar", (435, 62), type_bar, "plain"),
    ("UI_EQ_Reset", (166, 166), reset_button, "states"),
    ("UI_EQ_Scale_Wide", (59, 388), wide_scale, "plain"),
    ("UI_EQ_Scale_Wide_Ticks", (59, 388), lambda w, h, state: wide_scale(w, h, state, dotted=False), "plain"),
    ("UI_EQ_Scale_Narrow", (20, 365), narrow_scale, "plain"),
] + [
    (f"UI_EQ_HighPass_{i}", (136, 292), hpf_switch(i), "plain") for i in range(3)
]
