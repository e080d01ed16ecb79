"""Palette, fonts and drawing helpers shared by the art scripts' screen tables."""
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from PIL import Image, ImageDraw, ImageFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "fonts"))
import make_string_tables  # noqa: E402

LATIN = {False: "/usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf",
         True: "/usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf"}
CJK = {False: "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
       True: "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"}
CJK_SC_INDEX = 2  # face of the collections holding the simplified-Chinese design

LANGUAGES = (("", 1), ("_CN", 2), ("_FT", 3))  # suffix, column of strings.tsv
STATES = ("N", "O", "D")

# Palette
SLATE = (0x2F, 0x39, 0x3F, 255)
GRAPHITE = (0x41, 0x48, 0x4D, 255)
PANEL_EDGE = (0x1E, 0x24, 0x28, 255)
MINT = (0x81, 0xEC, 0xC0, 255)
MINT_LIGHT = (0xAA, 0xFF, 0xBC, 255)
GREEN_OUTLINE = (111, 219, 134, 255)
PALE_BEIGE = (231, 229, 204, 255)
TEXT_GREY = (0xB3, 0xAD, 0xAB, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

_strings = None


def translations(key):
    """(English, simplified, traditional) of a string-table key."""
    global _strings
    if _strings is None:
        _strings = {e[0]: e[1:] for e in make_string_tables.read_entries()}
    if key not in _strings:
        sys.exit(f"picture text key {key!r} is not in strings.tsv")
    return _strings[key]


def font_for(text, size, bold=True):
    if any(ord(c) > 0x2000 for c in text):
        return ImageFont.truetype(CJK[bold], size, index=CJK_SC_INDEX)
    return ImageFont.truetype(LATIN[bold], size)


def fitted_font(draw, text, box_w, box_h, bold=True, start=None):
    size = start or int(box_h * 0.62)
    while size > 6:
        font = font_for(text, size, bold)
        l, t, r, b = draw.textbbox((0, 0), text, font=font)
        if r - l <= box_w and b - t <= box_h:
            return font
        size -= 1
    return font_for(text, 6, bold)


def centred_text(draw, box, text, fill, bold=True, start=None, offset=(0, 0)):
    x0, y0, x1, y1 = box
    font = fitted_font(draw, text, x1 - x0, y1 - y0, bold, start)
    l, t, r, b = draw.textbbox((0, 0), text, font=font)
    x = x0 + (x1 - x0 - (r - l)) / 2 - l + offset[0]
    y = y0 + (y1 - y0 - (b - t)) / 2 - t + offset[1]
    draw.text((x, y), text, font=font, fill=fill)


def canvas(w, h, colour=CLEAR):
    image = Image.new("RGBA", (w, h), colour)
    return image, ImageDraw.Draw(image)


def supersampled(w, h, paint, factor=4):
    """Draws at factor x size and scales down, for smooth round shapes."""
    big, draw = canvas(w * factor, h * factor)
    paint(draw, factor)
    return big.resize((w, h), Image.LANCZOS)
