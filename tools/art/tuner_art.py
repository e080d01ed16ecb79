"""Pictures of the tuner panels and displays: the bezel, the diamond meter (idle, in tune, the
flowing frames and the standard bars), seven-segment note letters and string numbers, the mute
and power toggles, the panel's box, icon and logo.

The meter is a field of diamond columns: four groups left of the centre (blue, flat), three
centre columns (grey, white when in tune) and four groups right of it (red, sharp). Groups are
counted from the centre outward; the flowing frames light one group at a time, moving toward
the centre, so that the four frames played in turn flow in.
"""
import math

from PIL import ImageDraw

from art_common import WHITE, canvas, centred_text, supersampled

BLUE_DIM, BLUE = (0x1C, 0x2E, 0x5A, 255), (0x3C, 0x8C, 0xFF, 255)
RED_DIM, RED = (0x5A, 0x1C, 0x1C, 255), (0xFF, 0x46, 0x3C, 255)
GREY = (0x50, 0x50, 0x50, 255)
SEGMENT = (0xF4, 0xF4, 0xF4, 255)
BEZEL = (0x2A, 0x2E, 0x31, 255)
BEZEL_EDGE = (0x55, 0x5C, 0x61, 255)
MARK = (0xB3, 0xAD, 0xAB, 255)

ROWS = 3
GROUP_COLUMNS = 2
CENTRE_COLUMNS = 3


def _columns():
    """Columns left to right as (side, group): side -1 flat, 0 centre, 1 sharp; group 1..4 from the centre."""
    left = [(-1, g) for g in range(4, 0, -1) for _ in range(GROUP_COLUMNS)]
    right = [(1, g) for g in range(1, 5) for _ in range(GROUP_COLUMNS)]
    return left + [(0, 0)] * CENTRE_COLUMNS + right


def meter(in_tune=False, lit=lambda side, group: False):
    def draw(w, h, _state):
        cols = _columns()

        def paint(d, f):
            step = w / len(cols)
            r = step * 0.36
            for i, (side, group) in enumerate(cols):
                cx = (i + 0.5) * step
                for row in range(ROWS):
                    cy = h * (row + 1) / (ROWS + 1)
                    if side == 0:
                        colour = WHITE if in_tune else GREY
                    elif lit(side, group):
                        colour = BLUE if side < 0 else RED
                    else:
                        colour = BLUE_DIM if side < 0 else RED_DIM
                    d.polygon([((cx) * f, (cy - r) * f), ((cx + r) * f, cy * f), (cx * f, (cy + r) * f),
                               ((cx - r) * f, cy * f)], fill=colour)
        return supersampled(w, h, paint, 2)
    return draw


def flowing_frame(side, frame):
    # Frame 1 lights the outermost group, frame 4 the innermost: played in turn they flow inward.
    group = 4 - (frame - 1)
    return meter(False, lambda s, g: s == side and g == group)


def bar(side, count):
    return meter(True, lambda s, g: s == side and g <= count)


# ---------------------------------------------------------------- seven segments
SEGMENTS = {  # a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
    "A": "abcefg", "B": "cdefg", "C": "adef", "D": "bcdeg", "E": "adefg", "F": "aefg", "G": "acdef",
    "1": "bc", "2": "abdeg", "3": "abcdg", "4": "bcfg", "5": "acdfg", "6": "acdefg", "L": "def", "-": "g",
}


def _segments(d, f, box, chars):
    x0, y0, x1, y1 = box
    t = (x1 - x0) * 0.16
    mid = (y0 + y1) / 2
    spans = {
        "a": (x0 + t, y0, x1 - t, y0 + t), "d": (x0 + t, y1 - t, x1 - t, y1), "g": (x0 + t, mid - t / 2, x1 - t, mid + t / 2),
        "f": (x0, y0 + t, x0 + t, mid - t / 2), "b": (x1 - t, y0 + t, x1, mid - t / 2),
        "e": (x0, mid + t / 2, x0 + t, y1 - t), "c": (x1 - t, mid + t / 2, x1, y1 - t),
    }
    for s in chars:
        a, b, c, e = spans[s]
        d.rounded_rectangle((a * f, b * f, c * f, e * f), radius=t * 0.35 * f, fill=SEGMENT)


def note_letter(letter, accidental=None):
    def draw(w, h, _state):
        def paint(d, f):
            _segments(d, f, (20, 20, 130, h - 20), SEGMENTS[letter])
            if accidental == "flat":   # small b at the lower right
                d.rectangle((148 * f, 120 * f, 156 * f, 190 * f), fill=SEGMENT)
                d.ellipse((148 * f, 150 * f, 184 * f, 190 * f), outline=SEGMENT, width=8 * f)
            elif accidental == "sharp":  # small # at the upper right
                for x in (156, 172):
                    d.line((x * f, 20 * f, (x - 4) * f, 80 * f), fill=SEGMENT, width=6 * f)
                for y in (38, 60):
                    d.line((144 * f, y * f, 186 * f, y * f), fill=SEGMENT, width=6 * f)
        return supersampled(w, h, paint, 2)
    return draw


def two_dashes(w, h, _state):
    def paint(d, f):
        _segments(d, f, (10, 20, 90, h - 20), SEGMENTS["-"])
        _segments(d, f, (102, 20, 182, h - 20), SEGMENTS["-"])
    return supersampled(w, h, paint, 2)


def digit(char):
    def draw(w, h, _state):
        def paint(d, f):
            _segments(d, f, (8, 20, w - 8, h - 20), SEGMENTS[char])
        return supersampled(w, h, paint, 2)
    return draw


# ---------------------------------------------------------------- bezel, toggles, panel pictures
def bezel(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=30 * f, fill=BEZEL, outline=BEZEL_EDGE, width=6 * f)
        d.rounded_rectangle((60 * f, 40 * f, (w - 60) * f, (h - 40) * f), radius=16 * f, fill=(0, 0, 0, 255))
        # flat triangle at the lower left, sharp triangle at the lower right
        y = (h - 70) * f
        d.polygon([(90 * f, y), (112 * f, y - 14 * f), (112 * f, y + 14 * f)], fill=BLUE)
        d.polygon([((w - 90) * f, y), ((w - 112) * f, y - 14 * f), ((w - 112) * f, y + 14 * f)], fill=RED)
    image = supersampled(w, h, paint, 2)
    d = ImageDraw.Draw(image)
    centred_text(d, (120, h - 92, 200, h - 48), "-50", MARK)
    centred_text(d, (w - 200, h - 92, w - 120, h - 48), "+50", MARK)
    return image


def loudspeaker(muted):
    def draw(w, h, _state):
        def paint(d, f):
            c = (0xE8, 0xE8, 0xE8, 255)
            d.rectangle((10 * f, 30 * f, 24 * f, 52 * f), fill=c)
            d.polygon([(24 * f, 30 * f), (42 * f, 14 * f), (42 * f, 68 * f), (24 * f, 52 * f)], fill=c)
            if muted:
                d.line((52 * f, 28 * f, 74 * f, 54 * f), fill=RED, width=6 * f)
                d.line((52 * f, 54 * f, 74 * f, 28 * f), fill=RED, width=6 * f)
            else:
                for r in (14, 26):
                    d.arc(((42 - r) * f, (41 - r) * f, (42 + r + 8) * f, (41 + r) * f), -50, 50, fill=c, width=5 * f)
        return supersampled(w, h, paint)
    return draw


def power(colour):
    def draw(w, h, _state):
        def paint(d, f):
            m = 10 * f
            d.arc((m, m, w * f - m, h * f - m), -60, 240, fill=colour, width=7 * f)
            d.line((w * f / 2, 6 * f, w * f / 2, h * f / 2), fill=colour, width=7 * f)
        return supersampled(w, h, paint)
    return draw


def box(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=12 * f, fill=(21, 21, 21, 255),
                            outline=(51, 51, 51, 255), width=4 * f)
    return supersampled(w, h, paint, 2)


def tuner_icon(w, h, _state):
    """A clip-on tuner in white line art: the display with its needle on top, and under it, on a
    short neck, the clip seen from the side, its two jaws held by a round spring at the left."""
    def paint(d, f):
        line = 3 * f
        d.rounded_rectangle((5 * f, 3 * f, 49 * f, 27 * f), radius=5 * f, outline=WHITE, width=line)
        d.line((27 * f, 23 * f, 33 * f, 10 * f), fill=WHITE, width=line)
        d.line((27 * f, 27 * f, 27 * f, 35 * f), fill=WHITE, width=line)
        # the jaws, closing towards their tips at the right, and the spring joining them
        d.line((16 * f, 36 * f, 47 * f, 41 * f), fill=WHITE, width=line)
        d.line((16 * f, 54 * f, 47 * f, 49 * f), fill=WHITE, width=line)
        d.arc((7 * f, 36 * f, 25 * f, 54 * f), 90, 270, fill=WHITE, width=line)
    return supersampled(w, h, paint)


def maker_logo(w, h, _state):
    image, d = canvas(w, h)

    def paint(dd, f):
        pts = [(int((8 + x) * f), int((h / 2 + math.sin(x / 5.0) * 18 * math.exp(-((x - 24) / 18.0) ** 2)) * f))
               for x in range(0, 48)]
        dd.line(pts, fill=WHITE, width=5 * f, joint="curve")
    image.alpha_composite(supersampled(64, h, paint, 2), (0, 0))
    centred_text(d, (66, 16, w - 6, h - 16), "DRAVON", WHITE, bold=True)
    return image


NOTES = [("A", "A", None), ("Bb", "B", "flat"), ("B", "B", None), ("C", "C", None), ("Cs", "C", "sharp"),
         ("D", "D", None), ("Eb", "E", "flat"), ("E", "E", None), ("F", "F", None), ("Fs", "F", "sharp"),
         ("G", "G", None), ("Gs", "G", "sharp")]

TUNER = [
    ("Tuner_Bezel", (828, 424), bezel, "plain"),
    ("Tuner_Meter_Idle", (636, 228), meter(), "plain"),
    ("Tuner_Meter_InTune", (636, 228), meter(True), "plain"),
] + [
    (f"Tuner_Flow_{name}_{n}", (636, 228), flowing_frame(side, n), "plain")
    for name, side in (("Flat", -1), ("Sharp", 1)) for n in range(1, 5)
] + [
    (f"Tuner_Bar_{name}_{n}", (636, 228), bar(side, n), "plain")
    for name, side in (("Flat", -1), ("Sharp", 1)) for n in range(1, 5)
] + [
    (f"Tuner_Note_{name}", (192, 210), note_letter(letter, accidental), "plain") for name, letter, accidental in NOTES
] + [
    ("Tuner_Note_None", (192, 210), two_dashes, "plain"),
] + [
    (f"Tuner_String_{c}", (83, 210), digit(c), "plain") for c in "123456L"
] + [
    ("Tuner_Mute_Off", (82, 82), loudspeaker(False), "plain"),
    ("Tuner_Mute_On", (82, 82), loudspeaker(True), "plain"),
    ("Tuner_Box", (1000, 1240), box, "plain"),
    ("Tuner_Logo", (206, 80), maker_logo, "plain"),
    ("Tuner_Icon", (54, 58), tuner_icon, "plain"),
    ("Tuner_Power_Off", (68, 68), power((172, 172, 172, 255)), "plain"),
    ("Tuner_Power_On", (68, 68), power((70, 240, 106, 255)), "plain"),
]
