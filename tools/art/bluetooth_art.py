"""Pictures of the Bluetooth and speaker panels: title icons, the group button, the two scales,
the tick strip and the toggles (speaker, wave, power). The reset and save buttons are the
shell's (make_art.py)."""
import math

from art_common import CLEAR, WHITE, centred_text, fitted_font, supersampled
from editor_art import glyph_bluetooth, glyph_speaker

BEIGE = (231, 229, 204, 255)
PALE = (234, 235, 222, 255)
DARK_PLATE = (36, 36, 36, 255)
LIT_PLATE = (117, 117, 117, 204)
OUTLINE = (30, 30, 30, 255)


def bluetooth_icon(w, h, _state):
    """A white disc with the Bluetooth rune cut out of it: the panel shows through the rune."""
    def paint(d, f):
        d.ellipse((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), fill=WHITE)
        glyph_bluetooth(d, (w * f * 0.18, h * f * 0.18, w * f * 0.64), CLEAR, None)
    return supersampled(w, h, paint)


def microphone_icon(w, h, _state):
    def paint(d, f):
        s = w * f
        d.rounded_rectangle((s * 0.36, s * 0.06, s * 0.64, s * 0.52), radius=s * 0.14, fill=WHITE)
        d.arc((s * 0.24, s * 0.22, s * 0.76, s * 0.66), 0, 180, fill=WHITE, width=int(s * 0.05))
        d.line((s * 0.5, s * 0.66, s * 0.5, s * 0.86), fill=WHITE, width=int(s * 0.05))
        d.line((s * 0.32, s * 0.88, s * 0.68, s * 0.88), fill=WHITE, width=int(s * 0.06))
    return supersampled(w, h, paint)


def speaker_icon(w, h, _state):
    def paint(d, f):
        glyph_speaker(d, (w * f * 0.05, h * f * 0.05, w * f * 0.9), WHITE, None)
    return supersampled(w, h, paint)


def group_button(w, h, _state):
    def paint(d, f):
        d.rounded_rectangle((0, 0, w * f - 1, h * f - 1), radius=14 * f, fill=(0, 0, 0, 255))
        centred_text(d, (12 * f, 10 * f, 90 * f, (h - 10) * f), "EQ", BEIGE)
    return supersampled(w, h, paint)


def right_aligned_text(d, box, text, fill, size):
    x0, y0, x1, y1 = box
    font = fitted_font(d, text, x1 - x0, y1 - y0, bold=False, start=size)
    l, t, r, b = d.textbbox((0, 0), text, font=font)
    d.text((x1 - r, y0 + (y1 - y0 - (b - t)) / 2 - t), text, font=font, fill=fill)


def scale(marks):
    """White numbers, right-aligned, at the top, middle and bottom; two short pale ticks between
    each two of them."""
    def draw(w, h, _state):
        def paint(d, f):
            # Shown at about half size, so the lettering is drawn large.
            rows = (16, h / 2, h - 16)
            for text, y in zip(marks, rows):
                right_aligned_text(d, (0, (y - 15) * f, (w - 2) * f, (y + 15) * f), text, WHITE, int(30 * f))
            for y0, y1 in ((rows[0], rows[1]), (rows[1], rows[2])):
                for k in (1, 2):
                    y = y0 + (y1 - y0) * k / 3
                    d.rectangle(((w - 22) * f, (y - 1) * f, (w - 4) * f, (y + 1) * f), fill=PALE)
        return supersampled(w, h, paint)
    return draw


def tick_strip(w, h, _state):
    def paint(d, f):
        for y in (0, 60, 120, 180, 241, 301, 361):
            d.rectangle((0, y * f, w * f, (y + 4) * f - 1), fill=PALE)
    return supersampled(w, h, paint)


def plate(d, f, w, h, lit):
    d.rounded_rectangle((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), radius=14 * f,
                        fill=LIT_PLATE if lit else DARK_PLATE, outline=OUTLINE if lit else None, width=3 * f)


def speaker_cone(d, box, colour):
    """A loudspeaker without sound waves."""
    x0, y0, s = box
    d.rectangle((x0 + s * 0.12, y0 + s * 0.38, x0 + s * 0.30, y0 + s * 0.62), fill=colour)
    d.polygon([(x0 + s * 0.30, y0 + s * 0.38), (x0 + s * 0.52, y0 + s * 0.18), (x0 + s * 0.52, y0 + s * 0.82),
               (x0 + s * 0.30, y0 + s * 0.62)], fill=colour)


def speaker_toggle(lit):
    """Off: a pale loudspeaker with a cross beside it on the dark plate; on: a white sounding
    loudspeaker on the outlined grey plate."""
    def draw(w, h, _state):
        def paint(d, f):
            plate(d, f, w, h, lit)
            box = ((w / 2 - 34) * f, (h / 2 - 26) * f, 52 * f)
            if lit:
                glyph_speaker(d, box, WHITE, None)
                return
            speaker_cone(d, box, PALE)
            cx, cy = (w / 2 + 22) * f, (h / 2) * f
            r = 10 * f
            d.line((cx - r, cy - r, cx + r, cy + r), fill=PALE, width=4 * f)
            d.line((cx - r, cy + r, cx + r, cy - r), fill=PALE, width=4 * f)
        return supersampled(w, h, paint)
    return draw


def turning_arrow(d, f, cx, cy, start, sweep, ink):
    """An arc of radius 12 round (cx, cy) from `start` degrees turning `sweep` degrees clockwise,
    with an arrowhead at its end."""
    r = 12
    d.arc(((cx - r) * f, (cy - r) * f, (cx + r) * f, (cy + r) * f), start, start + sweep, fill=ink, width=3 * f)
    end = math.radians(start + sweep)
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    tx, ty = -math.sin(end), math.cos(end)    # the way the arc turns
    nx, ny = math.cos(end), math.sin(end)     # outward
    head = [(ex + tx * 7, ey + ty * 7), (ex - tx * 2 + nx * 6, ey - ty * 2 + ny * 6), (ex - tx * 2 - nx * 6, ey - ty * 2 - ny * 6)]
    d.polygon([(x * f, y * f) for x, y in head], fill=ink)


def wave_toggle(lit):
    def draw(w, h, _state):
        def paint(d, f):
            plate(d, f, w, h, lit)
            ink = WHITE if lit else BEIGE
            cy = h / 2
            for x in range(40, w - 40, 8):
                d.line((x * f, cy * f, (x + 4) * f, cy * f), fill=ink, width=2 * f)
            points = [((40 + t) * f, (cy - 16 * math.sin(2 * math.pi * t / (w - 80))) * f) for t in range(0, w - 79)]
            d.line(points, fill=ink, width=4 * f, joint="curve")
            for x, start in ((24, 120), (w - 24, -60)):
                turning_arrow(d, f, x, cy, start, 220, ink)
        return supersampled(w, h, paint)
    return draw


def power(lit):
    def draw(w, h, _state):
        def paint(d, f):
            ink = (70, 240, 106, 255) if lit else (172, 172, 172, 255)
            s = w * f
            d.arc((s * 0.16, s * 0.18, s * 0.84, s * 0.86), -60, 240, fill=ink, width=int(s * 0.1))
            d.line((s * 0.5, s * 0.08, s * 0.5, s * 0.5), fill=ink, width=int(s * 0.1))
        return supersampled(w, h, paint)
    return draw


BLUETOOTH = [
    ("bluetooth_icon", (68, 68), bluetooth_icon, "plain"),
    ("bluetooth_mic_icon", (68, 68), microphone_icon, "plain"),
    ("bluetooth_speaker_icon", (68, 68), speaker_icon, "plain"),
    ("bluetooth_group_eq", (300, 80), group_button, "plain"),
    ("bluetooth_db_scale", (59, 388), scale(("+15", "0", "-15")), "plain"),
    ("bluetooth_volume_scale", (59, 388), scale(("1", "0.5", "0")), "plain"),
    ("bluetooth_ticks", (20, 365), tick_strip, "plain"),
    ("bluetooth_speaker_off", (170, 80), speaker_toggle(False), "plain"),
    ("bluetooth_speaker_on", (170, 80), speaker_toggle(True), "plain"),
    ("bluetooth_wave_off", (170, 80), wave_toggle(False), "plain"),
    ("bluetooth_wave_on", (170, 80), wave_toggle(True), "plain"),
    ("bluetooth_power_off", (68, 68), power(False), "plain"),
    ("bluetooth_power_on", (68, 68), power(True), "plain"),
]
