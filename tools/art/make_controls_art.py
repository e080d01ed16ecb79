#!/usr/bin/python3
"""Draws the pictures of the custom controls into resources/images/controls/.

Knob filmstrips (12 x 10 frames, frame f turned 3 * f degrees clockwise from straight down; the
large one, of the editors, a dark grey knurled knob with a white pointer and nothing around it; the
small one, of the settings panels, only a white pointer mark),
fader thumbs and the horizontal fader track. Same dark panel palette as make_art.py.

    tools/art/make_controls_art.py
"""

import math
import pathlib
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from make_art import (CLEAR, GRAPHITE, MINT, MINT_LIGHT, PANEL_EDGE, SLATE, WHITE,  # noqa: E402
                      canvas, supersampled)

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "images" / "controls"
STATES = ("N", "O", "D")
FRAMES, COLUMNS = 120, 12


def knob_frame(size, frame, travel_arc=True):
    """One knob frame: knurled dark cap with a light pointer; with `travel_arc`, an arc around it
    marks the 30..330 degrees of travel, lit up to the pointer."""
    angle = math.radians(3 * frame)  # from straight down, clockwise

    def paint(d, f):
        s = size * f
        c = s / 2
        # travel arc in the background (only over the knob's 300 degrees of travel)
        r_arc = s * 0.47
        if travel_arc:
            d.arc((c - r_arc, c - r_arc, c + r_arc, c + r_arc), start=120, end=60,
                  fill=(0x55, 0x5E, 0x63, 255), width=max(1, int(s * 0.025)))
        if travel_arc and 10 < frame <= 110:
            # lit part of the arc from the start of travel to the pointer (PIL: 0 = 3 o'clock, clockwise)
            end = 90 + 3 * frame
            d.arc((c - r_arc, c - r_arc, c + r_arc, c + r_arc), start=120, end=end,
                  fill=MINT, width=max(1, int(s * 0.025)))
        # knurled outer ring
        r_out = s * 0.40
        d.ellipse((c - r_out, c - r_out, c + r_out, c + r_out), fill=PANEL_EDGE)
        for k in range(36):
            a = 2 * math.pi * k / 36 + angle
            x0, y0 = c + math.sin(a) * r_out * 0.86, c + math.cos(a) * r_out * 0.86
            x1, y1 = c + math.sin(a) * r_out * 0.99, c + math.cos(a) * r_out * 0.99
            d.line((x0, y0, x1, y1), fill=(0x3A, 0x42, 0x47, 255), width=max(1, int(s * 0.012)))
        # cap
        r_cap = s * 0.33
        d.ellipse((c - r_cap, c - r_cap, c + r_cap, c + r_cap), fill=GRAPHITE,
                  outline=(0x5A, 0x63, 0x68, 255), width=max(1, int(s * 0.01)))
        r_in = s * 0.26
        d.ellipse((c - r_in, c - r_in, c + r_in, c + r_in), fill=SLATE)
        # pointer: straight down at frame 0, turning clockwise
        px0, py0 = c + math.sin(-angle) * s * 0.08, c + math.cos(-angle) * s * 0.08
        px1, py1 = c + math.sin(-angle) * s * 0.31, c + math.cos(-angle) * s * 0.31
        d.line((px0, py0, px1, py1), fill=WHITE, width=max(2, int(s * 0.035)))
    return supersampled(size, size, paint, factor=3)


def plain_knob_frame(size, frame):
    """The editors' knob: the dark grey knurled knob whose white pointer alone shows the value."""
    return knob_frame(size, frame, travel_arc=False)


def knob_filmstrip(frame_size, drawing=knob_frame):
    def draw(w, h, _state):
        strip = Image.new("RGBA", (w, h), CLEAR)
        for frame in range(FRAMES):
            x, y = (frame % COLUMNS) * frame_size, (frame // COLUMNS) * frame_size
            strip.paste(drawing(frame_size, frame), (x, y))
        return strip
    return draw


def patch_thumb(w, h, state):
    """Fader cap: dark grip with three grey lines; lit edge when hovered or pressed."""
    edge = {"N": (0x5A, 0x63, 0x68, 255), "O": MINT_LIGHT, "D": MINT}[state]
    body = {"N": GRAPHITE, "O": (0x4A, 0x55, 0x5A, 255), "D": (0x36, 0x3E, 0x42, 255)}[state]

    def paint(d, f):
        d.rounded_rectangle((3 * f, 3 * f, (w - 3) * f, (h - 3) * f), radius=8 * f, fill=body,
                            outline=edge, width=3 * f)
        for k in (-1, 0, 1):
            y = (h / 2 + k * 12) * f
            d.line((12 * f, y, (w - 12) * f, y), fill=(0xB3, 0xAD, 0xAB, 255), width=3 * f)
    return supersampled(w, h, paint)


def eq_thumb(w, h, _state):
    """Band fader cap, one picture for every state."""
    def paint(d, f):
        d.rounded_rectangle((6 * f, 20 * f, (w - 6) * f, (h - 20) * f), radius=10 * f, fill=GRAPHITE,
                            outline=(0x5A, 0x63, 0x68, 255), width=3 * f)
        y = h / 2 * f
        d.line((14 * f, y, (w - 14) * f, y), fill=MINT_LIGHT, width=4 * f)
    return supersampled(w, h, paint)


def ir_track(w, h, _state):
    """Groove of the horizontal faders."""
    def paint(d, f):
        d.rounded_rectangle((4 * f, 4 * f, (w - 4) * f, (h - 4) * f), radius=(h / 2 - 4) * f,
                            fill=(0x1B, 0x20, 0x23, 255), outline=(0x55, 0x5E, 0x63, 255), width=2 * f)
    return supersampled(w, h, paint)


def round_thumb(w, h, state):
    """Small round thumb of the horizontal faders."""
    edge = {"N": (0xD8, 0xD8, 0xD8, 255), "O": MINT_LIGHT, "D": MINT}[state]

    def paint(d, f):
        d.ellipse((2 * f, 2 * f, (w - 2) * f, (h - 2) * f), fill=(0xEE, 0xEE, 0xEE, 255), outline=edge,
                  width=3 * f)
        d.ellipse(((w / 2 - 4) * f, (h / 2 - 4) * f, (w / 2 + 4) * f, (h / 2 + 4) * f), fill=SLATE)
    return supersampled(w, h, paint)


def mic_thumb(w, h, state):
    """Thumb of the microphone level fader: an upright pill, white; pale yellow under the mouse,
    beige while pressed."""
    fill = {"N": WHITE, "O": (255, 253, 202, 255), "D": (216, 215, 188, 255)}[state]

    def paint(d, f):
        d.rounded_rectangle((8 * f, 4 * f, (w - 8) * f, (h - 4) * f), radius=(w / 2 - 8) * f, fill=fill)
    return supersampled(w, h, paint)


def pointer_frame(size, frame):
    """One frame of the settings panels' Dry/Wet knob: a white pointer mark on transparent,
    turned 3 * frame degrees clockwise from straight down."""
    angle = math.radians(3 * frame)

    def paint(d, f):
        s = size * f
        c = s / 2
        inner, outer = s * 0.04, s * 0.46
        dx, dy = math.sin(-angle), math.cos(-angle)
        d.line((c + dx * inner, c + dy * inner, c + dx * outer, c + dy * outer), fill=WHITE, width=int(s * 0.11))
    return supersampled(size, size, paint, factor=3)


# (name, (width, height), drawing, kind): kind "plain" is one picture, "states" one per _N/_O/_D.
CONTROLS = [
    ("UI_Knob_Filmstrip_Large", (2100, 1750), knob_filmstrip(175, plain_knob_frame), "plain"),
    ("UI_Knob_Filmstrip_Medium", (1272, 1060), knob_filmstrip(106), "plain"),
    ("UI_Knob_Filmstrip_Small", (720, 600), knob_filmstrip(60, pointer_frame), "plain"),
    ("UI_Fader_Patch_Thumb", (50, 102), patch_thumb, "states"),
    ("UI_Fader_EQ_Thumb", (90, 112), eq_thumb, "plain"),
    ("UI_Fader_Horizontal_Track", (560, 36), ir_track, "plain"),
    ("UI_Fader_Horizontal_Thumb", (34, 33), round_thumb, "states"),
    ("UI_Fader_Mic_Thumb", (40, 88), mic_thumb, "states"),
]


def render(name, size, drawing, kind):
    w, h = size
    if kind == "plain":
        yield f"{name}.png", drawing(w, h, None)
    else:
        for s in STATES:
            yield f"{name}_{s}.png", drawing(w, h, s)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    count = 0
    for entry in CONTROLS:
        for file_name, picture in render(*entry):
            assert picture.size == entry[1], file_name
            picture.save(OUT / file_name, optimize=True)
            count += 1
    print(f"{count} pictures written to {OUT}")


if __name__ == "__main__":
    main()
