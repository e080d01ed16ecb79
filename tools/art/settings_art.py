"""Pictures of the system settings panels: the off and on pictures of their round image
toggles (routing mode, loopback, Cab Sim, Sticky Mode), drawn at twice the size they are shown
(a filled dark grey disc, with a light green dot when on: the preset panels' Select All toggle);
the routing diagram beside the routing options and the column header of the R6/R9 MIDI
controller list. The panels show both of the last at about half their size, so their words are
drawn large enough to read there.

The panels' buttons are the shell's.
"""
import math

from PIL import Image, ImageChops, ImageDraw

from art_common import WHITE, centred_text, supersampled
from presets_art import toggle as setting_toggle  # the same dark grey disc, a light green dot when on

# ---------------------------------------------------------------- MIDI controller list header

HEADER_GREY = (102, 102, 102, 255)
HEADER_SEPARATOR = (153, 153, 153, 255)
HEADER_COLUMNS = (0, 156, 400, 635)  # the list rows' separators, at the same columns


def midi_title(w, h, _state, texts):
    """The list's column header, shown stretched to about 467 x 24: its words are bold and as
    large as the bar allows, so that there their capitals stand about 13 pixels tall (the rows'
    15-pixel text has capitals of 10) with strokes that stay whole when halved."""
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f, (h + 12) * f), radius=12 * f, fill=HEADER_GREY)
    image = supersampled(w, h, paint)
    d = ImageDraw.Draw(image)
    for x in HEADER_COLUMNS[1:]:
        d.line((x, 0, x, h), fill=HEADER_SEPARATOR, width=1)
    edges = HEADER_COLUMNS + (w,)
    for x0, x1, text in zip(edges, edges[1:], texts):
        centred_text(d, (x0 + 10, 8, x1 - 10, h - 8), text, WHITE, start=36)
    return image


midi_title.text_key = ("ID", "NAME", "MIDI CC", "RANGE")


# ---------------------------------------------------------------- routing diagram
# Three rows, one per routing mode: the signal path Guitar -> Effect Chain -> Output and, under
# it, the computer's USB audio with the taps that feed it (recording) and that it feeds
# (playback). White on transparent: the picture is drawn as a coverage mask and is white
# wherever it shows, so no grey fringe darkens the panel behind it. It is shown at half size,
# so lines are 4 pixels wide and words are set at 26 to 30 pixels. Coordinates below are those of
# one 118-pixel row.

ROW_H = 118
CAPTION = (6, 150)                    # x range of the mode's name
GUITAR, CHAIN, OUTPUT = (162, 262), (302, 470), (510, 640)
PATH_TOP, PATH_BOTTOM = 6, 46         # the path's boxes
USB_TOP, USB_BOTTOM = 80, 112         # the USB bar under the path
LINE = 4
SOLID, FAINT = 255, 110               # coverage; faint: the guitar while the amp plays the computer's track
SCALE = 4                             # shapes are drawn at four times the size, then reduced


def _arrow(d, points, cover=SOLID):
    """A line through points, with an arrowhead at the last one."""
    f = SCALE
    d.line([(x * f, y * f) for x, y in points], fill=cover, width=LINE * f, joint="curve")
    (x0, y0), (x1, y1) = points[-2], points[-1]
    angle = math.atan2(y1 - y0, x1 - x0)
    size, spread = 10, 0.5
    head = [(x1, y1)] + [(x1 - size * math.cos(angle + s), y1 - size * math.sin(angle + s)) for s in (spread, -spread)]
    d.polygon([(x * f, y * f) for x, y in head], fill=cover)


def _line(d, points):
    d.line([(x * SCALE, y * SCALE) for x, y in points], fill=SOLID, width=LINE * SCALE, joint="curve")


def _dot(d, x, y, r=5):
    f = SCALE
    d.ellipse(((x - r) * f, (y - r) * f, (x + r) * f, (y + r) * f), fill=SOLID)


def _box(d, x0, x1, y0, y1, cover=SOLID):
    f = SCALE
    d.rounded_rectangle((x0 * f, y0 * f, x1 * f, y1 * f), radius=9 * f, outline=cover, width=LINE * f)


def _knob(d, cx, cy, r=11):
    f = SCALE
    d.ellipse(((cx - r) * f, (cy - r) * f, (cx + r) * f, (cy + r) * f), outline=SOLID, width=LINE * f)
    angle = math.radians(-40)
    _line(d, [(cx, cy), (cx + math.sin(angle) * r, cy - math.cos(angle) * r)])


MID = (PATH_TOP + PATH_BOTTOM) // 2
DRY_TAP, WET_TAP = (GUITAR[1] + CHAIN[0]) // 2, (CHAIN[1] + OUTPUT[0]) // 2
KNOB_X, KNOB_Y, KNOB_R = (CHAIN[0] + CHAIN[1]) // 2, 61, 10


def routing_shapes(d, mode):
    """One row's boxes and signal lines, for mode normal, reamp or dry_out."""
    guitar_plays = mode != "reamp"
    _box(d, *GUITAR, PATH_TOP, PATH_BOTTOM, SOLID if guitar_plays else FAINT)
    _box(d, *CHAIN, PATH_TOP, PATH_BOTTOM)
    _box(d, *OUTPUT, PATH_TOP, PATH_BOTTOM)
    _box(d, GUITAR[0], OUTPUT[1], USB_TOP, USB_BOTTOM)
    if guitar_plays:
        _arrow(d, [(GUITAR[1], MID), (CHAIN[0], MID)])
    _arrow(d, [(CHAIN[1], MID), (OUTPUT[0], MID)])
    playback_x = (OUTPUT[0] + OUTPUT[1]) // 2
    _arrow(d, [(playback_x, USB_TOP), (playback_x, PATH_BOTTOM)])  # the computer's playback
    if mode == "normal":
        # recorded: the dry and the processed signal, mixed by the Dry/Wet knob
        _dot(d, DRY_TAP, MID)
        _dot(d, WET_TAP, MID)
        _line(d, [(DRY_TAP, MID), (DRY_TAP, KNOB_Y), (KNOB_X - KNOB_R, KNOB_Y)])
        _line(d, [(WET_TAP, MID), (WET_TAP, KNOB_Y), (KNOB_X + KNOB_R, KNOB_Y)])
        _knob(d, KNOB_X, KNOB_Y, KNOB_R)
        _arrow(d, [(KNOB_X, KNOB_Y + KNOB_R), (KNOB_X, USB_TOP)])
    elif mode == "reamp":
        # the computer's track goes through the chain, and the result is recorded
        _arrow(d, [(DRY_TAP, USB_TOP), (DRY_TAP, MID), (CHAIN[0], MID)])
        _dot(d, WET_TAP, MID)
        _arrow(d, [(WET_TAP, MID), (WET_TAP, USB_TOP)])
    else:
        # the guitar is recorded dry while the output plays it through the chain
        _dot(d, DRY_TAP, MID)
        _arrow(d, [(DRY_TAP, MID), (DRY_TAP, USB_TOP)])


def routing_words(d, y0, mode, words):
    caption, guitar, chain, output, usb = words

    def inside(x_range, top, bottom, text, cover=SOLID, start=26):
        centred_text(d, (x_range[0] + 8, y0 + top, x_range[1] - 8, y0 + bottom), text, cover, start=start)
    inside(CAPTION, 28, ROW_H - 28, caption, start=30)
    inside(GUITAR, PATH_TOP + 6, PATH_BOTTOM - 6, guitar, SOLID if mode != "reamp" else FAINT)
    inside(CHAIN, PATH_TOP + 6, PATH_BOTTOM - 6, chain)
    inside(OUTPUT, PATH_TOP + 6, PATH_BOTTOM - 6, output)
    inside((GUITAR[0], DRY_TAP - 6), USB_TOP + 4, USB_BOTTOM - 4, usb, start=28)


def routing_picture(w, h, _state, texts):
    """The routing diagram of every settings panel: Normal, Reamp and Dry Out, one row each."""
    captions, shared = texts[:3], texts[3:]
    modes = ("normal", "reamp", "dry_out")
    shapes = Image.new("L", (w * SCALE, h * SCALE), 0)
    for i, mode in enumerate(modes):
        row = Image.new("L", (w * SCALE, ROW_H * SCALE), 0)
        routing_shapes(ImageDraw.Draw(row), mode)
        shapes.paste(row, (0, i * ROW_H * SCALE))
    cover = shapes.resize((w, h), Image.LANCZOS)
    words = Image.new("L", (w, h), 0)
    for i, (mode, caption) in enumerate(zip(modes, captions)):
        routing_words(ImageDraw.Draw(words), i * ROW_H, mode, (caption, *shared))
    image = Image.new("RGBA", (w, h), WHITE[:3] + (0,))
    image.putalpha(ImageChops.lighter(cover, words))
    return image


routing_picture.text_key = ("Normal", "Reamp", "Dry Out", "Guitar", "Effect Chain", "Output", "USB")


SETTINGS = [
    ("UI_Setting_Toggle_Off", (44, 44), setting_toggle(False), "plain"),
    ("UI_Setting_Toggle_On", (44, 44), setting_toggle(True), "plain"),
    ("UI_MIDI_Image_Title", (934, 44), midi_title, "language"),
    ("Setting_Image2_1", (648, 354), routing_picture, "language"),
]
