#!/usr/bin/python3
"""Draws the interface pictures of DravonEditor into resources/images/.

Every picture is listed in SCREENS: one table per screen (the shell's here, the R6/R9 editor's
in editor_art.py; each new screen adds its own table and drawing functions). An entry gives the
picture's base name, its pixel size, how to draw it and, for pictures with words in them, the
string-table key of the words: such a picture is drawn once per interface language (suffixes "",
"_CN", "_FT") with the translation from resources/strings/strings.tsv. Buttons are drawn in the three mouse states _N, _O, _D.

One look for all of them: a dark amplifier panel (slate 0x2F393F, graphite 0x41484D), light
grey lettering, mint-green accents (0x81ECC0, 0xAAFFBC). Latin words use Carlito, Chinese words
Noto Sans CJK (the system's Debian fonts).

Re-run after changing a table or a string:
    tools/art/make_art.py            # all screens
    tools/art/make_art.py shell      # one screen
Every run also embeds resource_numbers.tsv (number -> picture) as
resources/images/resource_numbers.txt; then tools/fonts/subset_fonts.py if new Chinese words appeared. Output is committed.
"""
import math
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source tree clean

from PIL import Image, ImageDraw

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "images"
NUMBERS_SOURCE = pathlib.Path(__file__).resolve().parent / "resource_numbers.tsv"
NUMBERS_EMBEDDED = OUT / "resource_numbers.txt"
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from art_common import (CLEAR, GRAPHITE, GREEN_OUTLINE, LANGUAGES, MINT, MINT_LIGHT, PANEL_EDGE,  # noqa: E402
                        PALE_BEIGE, SLATE, STATES, TEXT_GREY, WHITE, canvas, centred_text, supersampled,
                        translations)
import drumloop_art  # noqa: E402
import editor_art  # noqa: E402
import eq_art  # noqa: E402
import jeditors_art  # noqa: E402
import tuner_art  # noqa: E402
import keditor_art  # noqa: E402
import presets_art  # noqa: E402
import bluetooth_art  # noqa: E402
import settings_art  # noqa: E402

# ---------------------------------------------------------------- drawing functions (shell)

def title_disc(colour, glyph):
    def draw(w, h, state):
        base = {"N": colour, "O": colour, "D": tuple(int(c * 0.72) for c in colour[:3]) + (255,)}[state]

        def paint(d, f):
            d.ellipse((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), fill=base, outline=PANEL_EDGE, width=f)
            if state != "N":
                dark = (60, 20, 10, 255) if glyph == "cross" else (80, 60, 0, 255)
                m = w * f * 0.3
                if glyph == "cross":
                    d.line((m, m, w * f - m, h * f - m), fill=dark, width=int(2.6 * f))
                    d.line((m, h * f - m, w * f - m, m), fill=dark, width=int(2.6 * f))
                else:
                    d.line((m, h * f / 2, w * f - m, h * f / 2), fill=dark, width=int(2.8 * f))
        return supersampled(w, h, paint)
    return draw


def usb_icon(connected):
    def draw(w, h, _state):
        def paint(d, f):
            grey = (0xD8, 0xD8, 0xD8, 255)
            # plug body and metal tip, lying on its side
            d.rounded_rectangle((4 * f, 12 * f, 22 * f, 26 * f), radius=3 * f, fill=grey)
            d.rectangle((22 * f, 14 * f, 30 * f, 24 * f), fill=(0xA0, 0xA0, 0xA0, 255))
            d.rectangle((24 * f, 16 * f, 26 * f, 18 * f), fill=PANEL_EDGE)
            d.rectangle((24 * f, 20 * f, 26 * f, 22 * f), fill=PANEL_EDGE)
            d.line((0, 19 * f, 4 * f, 19 * f), fill=grey, width=3 * f)
            # badge
            cx, cy, r = 31 * f, 28 * f, 8 * f
            badge = (0x3C, 0xC8, 0x5A, 255) if connected else (0xE0, 0x3C, 0x32, 255)
            d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=badge)
            if connected:
                d.line((cx - 4 * f, cy, cx - 1 * f, cy + 3 * f, cx + 4 * f, cy - 3 * f), fill=WHITE, width=2 * f, joint="curve")
            else:
                d.line((cx - 3 * f, cy - 3 * f, cx + 3 * f, cy + 3 * f), fill=WHITE, width=2 * f)
                d.line((cx - 3 * f, cy + 3 * f, cx + 3 * f, cy - 3 * f), fill=WHITE, width=2 * f)
        return supersampled(w, h, paint)
    return draw


def solid(colour):
    def draw(w, h, _state):
        return canvas(w, h, colour)[0]
    return draw


def logo(w, h, _state):
    image, d = canvas(w, h)
    # a wave mark, then the brand name in spaced capitals
    def paint(dd, f):
        pts = [(int((20 + x) * f), int((h / 2 + math.sin(x / 14.0) * 48 * math.exp(-((x - 70) / 60.0) ** 2)) * f))
               for x in range(0, 140)]
        dd.line(pts, fill=TEXT_GREY, width=8 * f, joint="curve")
    mark = supersampled(180, h, paint, 2)
    image.alpha_composite(mark, (0, 0))
    centred_text(d, (190, 10, w - 10, h - 10), "D R A V O N   E D I T O R", TEXT_GREY, bold=True, start=110)
    return image


def dialog_button(text_key):
    """The panels' dialog buttons (OK, Cancel, Exit, ...): a rounded pill outlined in green with
    its word in the same green; light green under the mouse; pressed, filled with the green and
    the word in white. Latin words in capitals."""
    looks = {"N": (SLATE, GREEN_OUTLINE, GREEN_OUTLINE), "O": (SLATE, MINT_LIGHT, MINT_LIGHT),
             "D": (GREEN_OUTLINE, GREEN_OUTLINE, WHITE)}

    def draw(w, h, state, text):
        fill, edge, ink = looks[state]

        def paint(d, f):
            d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=(h // 2 - 1) * f, fill=fill,
                                outline=edge, width=3 * f)
        image = supersampled(w, h, paint)
        word = text.upper() if text.isascii() else text
        centred_text(ImageDraw.Draw(image), (int(h * 0.4), int(h * 0.18), w - int(h * 0.4), h - int(h * 0.18)), word, ink,
                     offset=(0, 2 if state == "D" else 0))
        return image
    draw.text_key = text_key
    return draw


def box_button(text_key):
    """The Bluetooth and speaker panels' reset and save buttons: a word in white on a grey (117)
    box, 80 % opaque, with a dark outline; darker grey (88) under the mouse; pressed, the word in
    pale beige on an opaque dark (36) box without outline."""
    looks = {"n": ((117, 117, 117, 204), True, WHITE),
             "o": ((88, 88, 88, 204), True, WHITE),
             "d": ((36, 36, 36, 255), False, PALE_BEIGE)}

    def draw(w, h, state, text):
        fill, outlined, ink = looks[state]

        def paint(d, f):
            d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=14 * f, fill=fill,
                                outline=PANEL_EDGE if outlined else None, width=3 * f)
        image = supersampled(w, h, paint)
        centred_text(ImageDraw.Draw(image), (16, 14, w - 16, h - 14), text, ink, offset=(0, 2 if state == "d" else 0))
        return image
    draw.text_key = text_key
    return draw


RECORD_CHOSEN = (0x33, 0x38, 0x3B, 255)      # dark grey segment of the chosen mode
RECORD_OTHER = (0x8C, 0x8C, 0x8C, 255)       # light grey segment of the other one
RECORD_CHOSEN_INK = (0xF1, 0xC6, 0x21, 255)  # yellow lettering
RECORD_OTHER_INK = (0xF4, 0xF4, 0xF4, 255)   # pale lettering


def record_toggle(lit_right):
    """The looper's record-mode switch: a pill of two segments, normal recording on the left and
    automatic recording on the right; the chosen one dark grey with yellow lettering, the other
    light grey with pale lettering. Latin words in capitals."""
    from art_common import fitted_font

    def draw(w, h, _state, texts):
        words = [t.upper() if t.isascii() else t for t in texts]
        chosen = 1 if lit_right else 0

        def paint(d, f):
            d.rounded_rectangle((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), radius=(h // 2) * f, fill=RECORD_OTHER,
                                outline=(0x5A, 0x5E, 0x61, 255), width=2 * f)
            half = w * f // 2
            box = (half, 3 * f, (w - 3) * f, (h - 3) * f) if lit_right else (3 * f, 3 * f, half, (h - 3) * f)
            d.rounded_rectangle(box, radius=(h // 2 - 3) * f, fill=RECORD_CHOSEN)
            d.line((half, 6 * f, half, (h - 6) * f), fill=(0x5A, 0x5E, 0x61, 255), width=f)
        image = supersampled(w, h, paint)
        d = ImageDraw.Draw(image)
        # Both words at one size: the one that fits the longer into its segment.
        size = min(fitted_font(d, word, w // 2 - 32, h - 16, start=h * 3 // 4).size for word in words)
        for side, word in enumerate(words):
            x0 = 16 if side == 0 else w // 2 + 16
            ink = RECORD_CHOSEN_INK if side == chosen else RECORD_OTHER_INK
            centred_text(d, (x0, 8, x0 + w // 2 - 32, h - 8), word, ink, start=size)
        return image
    draw.text_key = ("Normal Record", "Auto Record")
    return draw


def chain_line(w, h, _state):
    def paint(d, f):
        cy = h * f // 2
        d.line((24 * f, cy, (w - 24) * f, cy), fill=editor_art.BYPASS_LINE, width=4 * f)
        for cx in (24 * f, (w - 24) * f):
            d.ellipse((cx - 14 * f, cy - 14 * f, cx + 14 * f, cy + 14 * f), fill=MINT)
    return supersampled(w, h, paint, 2)


def hint_tick(w, h, _state):
    def paint(d, f):
        d.ellipse((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), fill=MINT_LIGHT)
        d.line((13 * f, 26 * f, 21 * f, 34 * f, 37 * f, 17 * f), fill=CLEAR, width=5 * f, joint="curve")
    return supersampled(w, h, paint)


def progress_track(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=(h // 2) * f, fill=(0xDD, 0xDD, 0xDD, 255))
    return supersampled(w, h, paint)


def app_icon(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((8 * f, 8 * f, (w - 8) * f, (h - 8) * f), radius=40 * f, fill=SLATE, outline=MINT, width=6 * f)
        # a knob
        cx, cy, r = w * f // 2, h * f // 2 + 10 * f, 62 * f
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=GRAPHITE, outline=(0xD8, 0xD8, 0xD8, 255), width=5 * f)
        angle = math.radians(-135 + 200)
        d.line((cx, cy, cx + math.sin(angle) * r * 0.8, cy - math.cos(angle) * r * 0.8), fill=MINT_LIGHT, width=9 * f)
    image = supersampled(w, h, paint, 2)
    centred_text(ImageDraw.Draw(image), (30, 22, w - 30, 70), "DRAVON", TEXT_GREY, start=44)
    return image


# ---------------------------------------------------------------- screen tables
# name, (width, height), drawing, kind. Kinds: "plain" one picture; "states" _N/_O/_D pictures
# (the drawing takes the state); "states_lower" _n/_o/_d; "language" one picture per language
# (the drawing takes the translated text(s) of its text_key); "language_states" both.

SHELL = [
    ("UI_TitleBar_Close", (26, 26), title_disc((0xE8, 0x4B, 0x3C, 255), "cross"), "states"),
    ("UI_TitleBar_Min", (26, 26), title_disc((0xF5, 0xC0, 0x2A, 255), "bar"), "states"),
    ("UI_TitleBar_USB_On", (40, 38), usb_icon(True), "plain"),
    ("UI_TitleBar_USB_Off", (40, 38), usb_icon(False), "plain"),
    ("UI_Overlay_Background", (30, 30), solid((0, 0, 0, 255)), "plain"),
    ("UI_Overlay_Logo", (1164, 180), logo, "plain"),
    ("UI_Hint_Tick", (50, 50), hint_tick, "plain"),
    ("UI_Progress_Track", (511, 51), progress_track, "plain"),
    ("line", (1402, 204), chain_line, "plain"),
] + [
    (f"Preset_{n}_{state}", (124, 54), editor_art.preset_slot(n, state.startswith("Open"), state.endswith("Choose")),
     "plain")
    for n in range(1, 8) for state in ("Close", "Close_Choose", "Open", "Open_Choose")
] + [
    (f"UI_Button_{word}", (268, 72), dialog_button(key), "language_states")
    for word, key in (("Cancel", "Cancel"), ("Exit", "Exit"), ("Import", "Import"), ("List", "List"),
                      ("OK", "OK"), ("Refresh", "Refresh"))
] + [
    ("UI_Loop_Toggle_NormalRecord", (460, 40), record_toggle(False), "language"),
    ("UI_Loop_Toggle_AutoRecord", (460, 40), record_toggle(True), "language"),
    ("bluetooth_reset", (170, 80), box_button("Reset"), "language_states_lower"),
    ("bluetooth_save", (170, 80), box_button("Save"), "language_states_lower"),
]

SCREENS = {"shell": SHELL, "editor": editor_art.EDITOR}
SCREENS["settings"] = settings_art.SETTINGS
SCREENS["drumloop"] = drumloop_art.DRUMLOOP
SCREENS["bluetooth"] = bluetooth_art.BLUETOOTH
SCREENS["presets"] = presets_art.PRESETS
SCREENS["keditor"] = keditor_art.KEDITOR
SCREENS["tuner"] = tuner_art.TUNER
SCREENS["eq"] = eq_art.EQ
SCREENS["jeditors"] = jeditors_art.JEDITORS

# Pictures that live outside resources/images (desktop integration).
EXTRA = [(ROOT / "packaging" / "dravoneditor.png", (256, 256), app_icon)]


def texts_of(drawing, column):
    keys = drawing.text_key if isinstance(drawing.text_key, tuple) else (drawing.text_key,)
    words = [translations(k)[column - 1] for k in keys]
    return words if isinstance(drawing.text_key, tuple) else words[0]


def render(name, size, drawing, kind):
    """Yields (file name, picture) of one table entry."""
    w, h = size
    if kind == "plain":
        yield f"{name}.png", drawing(w, h, None)
    elif kind == "states":
        for s in STATES:
            yield f"{name}_{s}.png", drawing(w, h, s)
    elif kind == "language":
        for suffix, column in LANGUAGES:
            yield f"{name}{suffix}.png", drawing(w, h, None, texts_of(drawing, column))
    elif kind in ("language_states", "language_states_lower"):
        states = STATES if kind == "language_states" else tuple(s.lower() for s in STATES)
        for s in states:
            for suffix, column in LANGUAGES:
                yield f"{name}_{s}{suffix}.png", drawing(w, h, s, texts_of(drawing, column))
    else:
        sys.exit(f"{name}: unknown kind {kind}")


def all_picture_texts():
    for table in SCREENS.values():
        for _name, _size, drawing, kind in table:
            if kind.startswith("language"):
                for _suffix, column in LANGUAGES:
                    texts = texts_of(drawing, column)
                    yield from (texts if isinstance(texts, list) else [texts])


def write_numbers_table():
    """Embeds the numbers table (comments dropped) for the program's number lookup."""
    rows = []
    for number, line in enumerate(NUMBERS_SOURCE.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 2 or not fields[0].isdigit() or not fields[1]:
            sys.exit(f"{NUMBERS_SOURCE}:{number}: expected number<TAB>identifier")
        rows.append(line)
    NUMBERS_EMBEDDED.write_text("\n".join(rows) + "\n", encoding="utf-8")


def main(screens):
    OUT.mkdir(parents=True, exist_ok=True)
    count = 0
    for screen in screens:
        for entry in SCREENS[screen]:
            for file_name, picture in render(*entry):
                assert picture.size == entry[1], file_name
                picture.save(OUT / file_name, optimize=True)
                count += 1
    for path, (w, h), drawing in EXTRA:
        path.parent.mkdir(parents=True, exist_ok=True)
        drawing(w, h, None).save(path, optimize=True)
    write_numbers_table()
    print(f"{count} pictures written to {OUT}")


if __name__ == "__main__":
    main(sys.argv[1:] or list(SCREENS))
