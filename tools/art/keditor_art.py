"""Pictures of the K-line editor screen (K1, K3, K5): background, model titles, scene buttons,
the copy-scene button, the amplifier's three-position switch and the Send Return module.

The background is drawn in editor coordinates (976 x 440) and scaled to its 1880 x 880 pixels,
so its plates sit behind the controls that the editor's layout places there. Everything else
the K screen shows is the R6/R9 editor's pictures.
"""
import math

from PIL import Image, ImageDraw

from art_common import MINT, MINT_LIGHT, PANEL_EDGE, TEXT_GREY, WHITE, centred_text, font_for, supersampled
import editor_art
from editor_art import (DARK_WELL, GLYPH_GREY, HEADER, PLATE, PLATE_EDGE, RING_GREY, chain_icon, icon_button,
                        rgba, selector_switch, title, type_banner)

# Send Return joins the module colours (green, as on the amp's panel).
editor_art.MODULES.setdefault("SendReturn", ((0x46, 0xC8, 0x78), "S/R", "SEND/RETURN"))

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

    # header band with the grille between the title and the buttons
    d.rectangle(box(0, 0, EDITOR_W, 56), fill=HEADER)
    d.line(box(0, 56, EDITOR_W, 56), fill=rgba(MINT, 150), width=int(1.2 * kx))
    for row in range(3):
        for col in range(18):
            x = 440 + col * 13
            y = 19 + row * 9
            d.rounded_rectangle(box(x, y, x + 9, y + 4), radius=2 * kx, fill=(0x14, 0x18, 0x1B, 255))

    plate(6, 62, 792, 428)      # channels, scenes, chain and knob row
    plate(800, 62, 970, 428)    # patch level
    well(112, 64, 636, 98)      # channel buttons
    well(112, 104, 290, 142)    # scene buttons and copy
    d.line(box(20, 244, 780, 244), fill=PANEL_EDGE, width=int(1.2 * kx))
    well(886, 84, 936, 410, radius=10)  # fader track

    font = font_for("12dB", int(13 * kx))
    for text, y in (("12dB", 92), ("0", 240), ("-12dB", 392)):
        l, t, r, b = d.textbbox((0, 0), text, font=font)
        d.text((878 * kx - (r - l), y * ky - (b - t) / 2 - t), text, font=font, fill=TEXT_GREY)
    for y in (130, 180, 300, 350):
        d.line(box(866, y, 878, y), fill=RING_GREY, width=int(1.2 * kx))
    return image.resize((w, h), Image.LANCZOS)


def scene_button(number, on):
    """A scene: an outlined square with its number (off), filled white with a dark number (on)."""
    def draw(w, h, _state):
        def paint(d, f):
            d.rounded_rectangle((3 * f, 3 * f, (w - 3) * f, (h - 3) * f), radius=10 * f,
                                fill=WHITE if on else (0, 0, 0, 0), outline=WHITE if on else GLYPH_GREY, width=3 * f)
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), (10, 8, w - 10, h - 8), str(number),
                     (0x41, 0x48, 0x4D, 255) if on else GLYPH_GREY, start=34)
        return image
    return draw


def glyph_copy_scene(d, box, colour, hole):
    """Two stacked sheets above a bar (the word SCENE at this size)."""
    x0, y0, s = box
    for dx, dy in ((0.10, 0.0), (0.0, 0.12)):
        d.rounded_rectangle((x0 + (0.18 + dx) * s, y0 + dy * s, x0 + (0.62 + dx) * s, y0 + (0.56 + dy) * s),
                            radius=0.05 * s, fill=hole, outline=colour, width=max(1, int(0.06 * s)))
    d.rounded_rectangle((x0 + 0.1 * s, y0 + 0.82 * s, x0 + 0.9 * s, y0 + 0.94 * s), radius=0.04 * s, fill=colour)


def amp_selector(index):
    """The amplifier's three-position switch (Vintage, Off, Modern) with its three captions."""
    base = selector_switch(index)

    def draw(w, h, state):
        image = base(w, h, state)
        d = ImageDraw.Draw(image)
        for text, (cx, cy) in (("VINTAGE", (w * 0.2, h * 0.92)), ("OFF", (w * 0.5, h * 0.06)),
                               ("MODERN", (w * 0.8, h * 0.92))):
            font = font_for(text, int(h * 0.07))
            l, t, r, b = d.textbbox((0, 0), text, font=font)
            d.text((cx - (r - l) / 2 - l, cy - (b - t) / 2 - t), text, font=font, fill=MINT_LIGHT)
        return image
    return draw


KEDITOR = [
    ("UI_K_Background", (1880, 880), background, "plain"),
    ("UI_Title_K1", (800, 36), title("K1"), "plain"),
    ("UI_Title_K3", (800, 36), title("K3"), "plain"),
    ("UI_Title_K5", (800, 36), title("K5"), "plain"),
    ("UI_Main_Button_CopyScene", (136, 136), icon_button(glyph_copy_scene), "states"),
    ("UI_Chain_SendReturn_On", (105, 140), chain_icon("SendReturn", True), "plain"),
    ("UI_Chain_SendReturn_Off", (105, 140), chain_icon("SendReturn", False), "plain"),
    ("UI_Banner_SendReturn", (435, 62), type_banner("SendReturn"), "plain"),
] + [
    (f"UI_Scene_{n}_{'On' if on else 'Off'}", (60, 54), scene_button(n, on), "plain")
    for n in (1, 2, 3) for on in (False, True)
] + [
    (f"UI_Main_AmpSelector_{i + 1}", (206, 206), amp_selector(i), "plain") for i in range(3)
]
