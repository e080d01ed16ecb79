#!/usr/bin/env python3
"""Writes the five embedded effect catalogues (resources/catalogue/*.json) from the compact
tables below. Run from anywhere: python3 tools/catalogue/generate_catalogues.py

The texts are JSON with CR LF line ends. Every module maps type names to
{"index": type number, "element": [...]}, every element has the members name, valueType,
value, offset, showType and para, in that order.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.join(HERE, "..", "..", "resources", "catalogue")

OFF_ON = [("Off", 0), ("On", 1)]
SCF_MODES = [("Chorus", 0), ("P.M.", 1), ("Flanger", 2)]
UVIBE_MODES = [("Chorus", 0), ("Vibrato", 1)]
TOUCH_WAH_TYPES = [("CRY", 0), ("VX", 1), ("FULL", 2), ("TALK", 3)]


# ---- elements -------------------------------------------------------------------------------

def element(name, value_type, value, offset, show_type, para):
    return {"name": name, "valueType": value_type, "value": value, "offset": offset,
            "showType": show_type, "para": para}


def choices(pairs):
    return [{"name": n, "value": v} for n, v in pairs]


def knob(name, offset, value=50):
    return element(name, "v100", value, offset, "knob", [])


def segment(name, offset, value, pairs):
    return element(name, "raw", value, offset, "segment", choices(pairs))


def knob_list(name, offset, value, pairs):
    return element(name, "v100", value, offset, "knobList", choices(pairs))


def slider(name, offset, kind):
    return element(name, "v100", 50, offset, kind, [])


def ir_link(cabinet):
    return element("IR Link", -1, -1, -1, "linkSet", ["IR", cabinet, 50, 0, 100])


def knobs(*knob_entries):
    """knobs(("Gain", 35), "Tone", ...) -> knobs at offsets 0, 1, ... (default 50)."""
    result = []
    for offset, entry in enumerate(knob_entries):
        name, value = entry if isinstance(entry, tuple) else (entry, 50)
        result.append(knob(name, offset, value))
    return result


def module(types):
    """[(number, name, elements)] -> types object in ascending type number."""
    return {name: {"index": number, "element": elements}
            for number, name, elements in sorted(types, key=lambda t: t[0])}


# ---- amplifiers -----------------------------------------------------------------------------
# Each row: number, name, linked cabinet, parameters by offset. A parameter is (name, default),
# or (name, default, "bright") for the Off/On switch; None leaves the offset unused.

AMPS = [
    (1, "Jazz Clean", "JZ120", [("Gain", 35), ("Master", 80), ("Bass", 50), ("Middle", 50), ("Treble", 50), ("Bright", 1, "bright")]),
    (2, "Deluxe Rvb", "DR112", [("Gain", 40), ("Master", 70), ("Bass", 50), ("Middle", 50), ("Treble", 55)]),
    (3, "Bass Mate", "BS410", [("Gain", 45), ("Master", 70), ("Bass", 50), ("Middle", 50), ("Treble", 50), ("Presence", 50)]),
    (4, "Tweedy", "TR212", [("Gain", 45), ("Master", 100), None, None, None, ("Tone", 50)]),
    (5, "Twin Rvb", "TR212", [("Gain", 35), ("Master", 75), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Bright", 0, "bright")]),
    (6, "Hiwire", "HIWIRE412", [("Gain", 55), ("Master", 60), ("Bass", 50), ("Middle", 55), ("Treble", 50), ("Presence", 50)]),
    (7, "Cali Crunch", "CALI 112", [("Gain", 60), ("Master", 60), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Presence", 45)]),
    (8, "Class A15", "A112", [("Gain", 50), ("Master", 65), ("Bass", 50), ("Treble", 55), ("Cut", 40)]),
    (9, "Class A30", "A212", [("Gain", 55), ("Master", 65), ("Bass", 50), ("Treble", 55), ("Cut", 40)]),
    (10, "Plexi 100", "M1960AV", [("Gain", 60), ("Master", 60), ("Bass", 50), ("Middle", 60), ("Treble", 55), ("Presence", 50)]),
    (11, "Plexi 45", "M1960TV", [("Gain", 55), ("Master", 65), ("Bass", 50), ("Middle", 55), ("Treble", 55), ("Presence", 50)]),
    (12, "Brit 800", "M1960AX", [("Gain", 65), ("Master", 55), ("Bass", 50), ("Middle", 60), ("Treble", 55), ("Presence", 50)]),
    (13, "1987 X 50", "M1960AHW", [("Gain", 60), ("Master", 60), ("Bass", 50), ("Middle", 55), ("Treble", 55), ("Presence", 50)]),
    (14, "Slo 100", "SLO412", [("Gain", 70), ("Master", 50), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Presence", 50)]),
    (15, "Fireman HBE", "FIREMAN 412", [("Gain", 70), ("Master", 50), ("Bass", 55), ("Middle", 45), ("Treble", 55), ("Presence", 50)]),
    (16, "Dual Rect", "RECT 412", [("Gain", 75), ("Master", 50), ("Bass", 55), ("Middle", 40), ("Treble", 55), ("Presence", 50)]),
    (17, "Die VH4", "DIE412", [("Gain", 75), ("Master", 50), ("Bass", 55), ("Middle", 45), ("Treble", 55), ("Presence", 50)]),
    (18, "Vibro King", "VIBROKING310", [("Gain", 40), ("Master", 70), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Bright", 0, "bright")]),
    (19, "Budda", "BUDDA112", [("Gain", 55), ("Master", 65), ("Bass", 50), ("Middle", 50), ("Treble", 50), ("Presence", 50)]),
    (20, "Mr. Z38", "Z212", [("Gain", 50), ("Master", 65), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Cut", 40)]),
    (21, "Super Rvb", "SUPERVERB410", [("Gain", 35), ("Master", 75), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Bright", 0, "bright")]),
    (22, "Brit Blues", "GB412", [("Gain", 55), ("Master", 60), ("Bass", 50), ("Middle", 55), ("Treble", 55), ("Presence", 50)]),
    (23, "Match", "MATCH212", [("Gain", 55), ("Master", 65), ("Bass", 50), ("Treble", 55), ("Cut", 40)]),
    (24, "Brit 2000", "M1960AX", [("Gain", 70), ("Master", 55), ("Bass", 50), ("Middle", 55), ("Treble", 55), ("Presence", 50)]),
    (25, "Uber", "UBER412", [("Gain", 75), ("Master", 50), ("Bass", 55), ("Middle", 45), ("Treble", 55), ("Presence", 50)]),
    (26, "AGL", "AGL_DB810", [("Gain", 40), ("Master", 70), ("Bass", 55), ("Middle", 50), ("Treble", 50), ("Presence", 50)]),
    (27, "MLD", "MKB410", [("Gain", 40), ("Master", 70), ("Bass", 55), ("Middle", 50), ("Treble", 50), ("Presence", 50)]),
    (28, "Verdan Glow", "EDEN410", [("Gain", 40), ("Master", 70), ("Bass", 55), ("Middle", 50), ("Treble", 50)]),
    (29, "Corvel", "AMP_SV410", [("Gain", 45), ("Master", 70), ("Bass", 55), ("Middle", 50), ("Treble", 50)]),
]

# K3 and K5 amplifiers 26 to 28 differ from the R and J line's.
K_AMPS = {
    26: (26, "Vivo", "G-HBIRD", [("Gain", 45), ("Master", 70), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Presence", 50)]),
    27: (27, "Princeton", "DR112", [None, ("Master", 70), ("Bass", 50), None, ("Treble", 55)]),
    28: (28, "L Star", "CALI 112", [("Gain", 55), ("Master", 65), ("Bass", 50), ("Middle", 50), ("Treble", 55), ("Presence", 50)]),
}

# K3 and K5 amplifiers that also use the parameter before the output level.
K_DEPTH_AMPS = {15, 16, 17, 25}

R_AMP_NUMBERS = [1, 2, 3, 4, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 21, 26, 27, 28, 29]
K1_AMP_NUMBERS = [n for n in R_AMP_NUMBERS if n <= 21]
K3_AMP_NUMBERS = list(range(1, 29))


def amp_parameter(entry, offset, level_name):
    name, value = entry[0], entry[1]
    if name == "Master":
        name = level_name
    if len(entry) == 3:
        return segment(name, offset, value, OFF_ON)
    return knob(name, offset, value)


def amp_type(row, level_name, with_output):
    number, name, cabinet, params = row
    elements = [amp_parameter(entry, offset, level_name)
                for offset, entry in enumerate(params) if entry is not None]
    if with_output:
        if number in K_DEPTH_AMPS:
            elements.append(knob("Depth", 6, 50))
        elements.append(knob("Output", 7, 50))
    elements.append(ir_link(cabinet))
    return (number, name, elements)


def amps(numbers, level_name="Master", k3_line=False):
    """The K line names the second knob "Level"; K3 and K5 add the output level at offset 7
    and have their own amplifiers 26 to 28."""
    by_number = {row[0]: row for row in AMPS}
    if k3_line:
        by_number.update(K_AMPS)
    return module([amp_type(by_number[n], level_name, k3_line) for n in numbers])


# ---- compressors, gate, send and return -------------------------------------------------------

COMPS = [
    (1, "Rose Comp", knobs("Sustain", "Level")),
    (2, "K Comp", knobs("Sustain", ("Attack", 40), "Level")),
    (3, "Studio Comp", knobs(("Threshold", 40), ("Ratio", 30), ("Attack", 40), "Level")),
]

NOISE_GATE = [(1, "Noise Gate", knobs(("Sens", 35), ("Decay", 20)))]

SEND_RETURN = [(1, "Send Return", knobs("Send", "Return"))]

# ---- effects --------------------------------------------------------------------------------

EFX_R = [
    (1, "Distortion+", knobs("Output", ("Distortion", 60))),
    (2, "RC Boost", knobs(("Gain", 40), "Volume", "Bass", "Treble")),
    (3, "AC Boost", knobs(("Gain", 40), "Volume", "Bass", "Treble")),
    (4, "Dist One", knobs(("Dist", 60), "Tone", "Level")),
    (5, "T Screamer", knobs(("Drive", 40), "Tone", "Level")),
    (6, "Blues Drv", knobs(("Gain", 45), "Tone", "Level")),
    (7, "Morning Drv", knobs(("Drive", 45), "Tone", "Volume")),
    (8, "Eat Dist", knobs(("Dist", 60), ("Filter", 40), "Volume")),
    (9, "Red Dirt", knobs(("Drive", 55), "Tone", "Level")),
    (10, "Crunch", knobs(("Gain", 55), "Tone", "Level")),
    (11, "Muff Fuzz", knobs(("Sustain", 60), "Tone", "Volume")),
    (12, "Katana", [segment("Boost", 0, 0, OFF_ON), knob("Volume", 1, 50)]),
    (13, "ST Singer", knobs(("Drive", 50), "Tone", "Level")),
]

TOUCH_WAH = [knob_list("Type", 0, 0, TOUCH_WAH_TYPES), knob("Wow", 1, 50), knob("Sense", 2, 50)]

EFX_J = EFX_R + [
    (14, "Rose Comp", COMPS[0][2]),
    (15, "K Comp", COMPS[1][2]),
    (16, "Touch Wah", TOUCH_WAH),
    (17, "Tremolo", knobs("Rate", "Depth")),
    (18, "U-Vibe", knobs("Rate", "Depth") + [segment("Mode", 2, 0, UVIBE_MODES)]),
    (19, "PH 100", knobs("Speed", "Intensity")),
]

EFX_K = EFX_R + [(14, "Touch Wah", TOUCH_WAH)]

# ---- modulation -----------------------------------------------------------------------------

SCF = [segment("Mode", 2, 0, SCF_MODES), knob("Speed", 0), knob("Width", 1), knob("Intensity", 3)]

MOD_R = [
    (1, "CE-1", knobs("Rate", "Depth", "Level")),
    (2, "CE-2", knobs("Rate", "Depth")),
    (3, "ST Chorus", knobs("Rate", "Depth", "Mix")),
    (4, "Vibrato", knobs("Rate", "Depth")),
    (5, "Detune", knobs(("Detune", 30), "Mix", "Level")),
    (6, "Flanger", knobs("Rate", "Depth", ("Feedback", 40), "Mix")),
    (7, "Phase 90", knobs(("Speed", 70))),
    (8, "Phase 100", knobs("Speed", "Intensity")),
    (9, "S.C.F.", SCF),
    (10, "U-Vibe", knobs("Speed", "Volume", "Intensity") + [segment("Mode", 3, 0, UVIBE_MODES)]),
    (11, "Tremolo", knobs("Rate", "Depth")),
    (12, "Rotary", knobs("Speed", "Balance")),
    (13, "SCH-1", knobs("Rate", "Depth", "Tone")),
]


def mod_j(vibrato_name="Vibrato"):
    return [
        (1, "CE-1", knobs("Rate", "Depth", "Level")),
        (2, "CE-2", knobs("Rate", "Depth")),
        (3, "ST Chorus", knobs("Rate", "Depth", "Mix")),
        (4, vibrato_name, knobs("Rate", "Depth")),
        (5, "Flanger", knobs("Rate", "Depth", ("Feedback", 40), "Mix")),
        (6, "Phase 90", knobs(("Speed", 70))),
        (7, "Phase 100", knobs("Speed", "Intensity")),
        (8, "S.C.F.", SCF),
        (9, "U-Vibe", knobs("Rate", "Depth") + [segment("Mode", 2, 0, UVIBE_MODES)]),
        (10, "Tremolo", knobs("Rate", "Depth")),
        (11, "SCH-1", knobs("Rate", "Depth", "Tone")),
    ]


# ---- delay and reverb -----------------------------------------------------------------------

DELAY_R = [
    (1, "Analog", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30))),
    (2, "Digital", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30))),
    (3, "Modulation", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30), ("Mod", 40))),
    (4, "Tape Echo", knobs(("Time", 45), ("Feedback", 35), ("Mix", 30))),
    (5, "Pan Delay", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30))),
]

DELAY_J = [
    DELAY_R[0], DELAY_R[1],
    (3, "Mod Delay", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30), ("Mod", 40))),
    DELAY_R[3],
    (5, "Phi Delay", knobs(("Time", 40), ("Feedback", 30), ("Mix", 30))),
]

REVERB_R = [
    (1, "Room", knobs(("Decay", 40), "Tone", ("Mix", 30))),
    (2, "Hall", knobs(("Decay", 50), ("Pre Delay", 20), "Tone", ("Mix", 30))),
    (3, "Plate", knobs(("Decay", 45), ("Mix", 30))),
    (4, "Spring", knobs(("Decay", 40), ("Mix", 30))),
    (5, "Shimmer", knobs(("Decay", 60), ("Shimmer", 50), ("Mix", 30))),
    (6, "Damp", knobs(("Decay", 40), ("Mix", 30))),
]

REVERB_J = [
    (1, "Room", knobs(("Decay", 40), "Tone", ("Mix", 30))),
    (2, "Hall", knobs(("Decay", 50), "Tone", ("Mix", 30))),
    (3, "Plate", knobs(("Decay", 45), ("Mix", 30))),
    (4, "Spring", knobs(("Decay", 40), ("Mix", 30))),
    (5, "Damp", knobs(("Decay", 40), ("Mix", 30))),
]

# ---- equaliser ------------------------------------------------------------------------------


def eq_bands(names, wide):
    return [slider(n, i, "slider_label_v_15" if n in wide else "slider_label_v")
            for i, n in enumerate(names)]


EQS = [
    (1, "6-Band", eq_bands(["100", "220", "500", "1.2K", "2.6K", "6.4K"], {"100", "1.2K"})),
    (3, "10-Band", eq_bands(["Vol", "31.25", "62.5", "125", "250", "500", "1K", "2K", "4K", "8K", "16K"],
                            {"Vol", "250", "4K"})),
]

# ---- cabinets -------------------------------------------------------------------------------

CABINET_NAMES = [
    "JZ120", "DR112", "TR212", "HIWIRE412", "CALI 112", "A112", "GB412", "M1960AX", "M1960AV",
    "M1960TV", "SLO412", "FIREMAN 412", "RECT 412", "DIE412", "MATCH212", "UBER412", "BS410",
    "A212", "M1960AHW", "M1936", "BUDDA112", "Z212", "SUPERVERB410", "VIBROKING310", "AGL_DB810",
    "AMP_SV212", "AMP_SV410", "AMP_SV810", "BASSGUY410", "EDEN410", "MKB410", "G-HBIRD", "G-J15",
    "M-D45",
] + ["USER %d" % n for n in range(1, 21)]

CABINET_ELEMENTS = [knob("Level\\n(dB)", 0, 50), knob("Low Cut\\n(Hz)", 1, 0), knob("High Cut\\n(Hz)", 2, 100)]

CABINETS = [(n, name, CABINET_ELEMENTS) for n, name in enumerate(CABINET_NAMES, start=1)]

# ---- catalogues -----------------------------------------------------------------------------


def catalogue(amp, comp, efx, mod, delay, reverb, eq, ir, send_return=None):
    text = {"AMP": amp, "Comp": module(comp), "Noise Gate": module(NOISE_GATE)}
    if send_return is not None:
        text["Send Return"] = module(send_return)
    text.update({"EFX": module(efx), "Mod": module(mod), "Delay": module(delay),
                 "Reverb": module(reverb), "EQ": module(eq), "IR": module(ir)})
    return text


def k_catalogue(amp_numbers, k3_line, send_return=None):
    return catalogue(amps(amp_numbers, "Level", k3_line),
                     COMPS, EFX_K, mod_j("Vibrator" if k3_line else "Vibrato"), DELAY_J, REVERB_J,
                     EQS, [], send_return)


CATALOGUES = {
    "catalogue_R.json": catalogue(amps(R_AMP_NUMBERS), COMPS, EFX_R, MOD_R, DELAY_R, REVERB_R, EQS, CABINETS),
    "catalogue_J.json": catalogue(amps(R_AMP_NUMBERS), [], EFX_J, mod_j(), DELAY_J, REVERB_J, [], CABINETS),
    "catalogue_K1.json": k_catalogue(K1_AMP_NUMBERS, False),
    "catalogue_K3.json": k_catalogue(K3_AMP_NUMBERS, True),
    "catalogue_K5.json": k_catalogue(K3_AMP_NUMBERS, True, SEND_RETURN),
}


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    for file_name, content in CATALOGUES.items():
        text = json.dumps(content, indent=2, ensure_ascii=True).replace("\n", "\r\n") + "\r\n"
        with open(os.path.join(OUT_DIR, file_name), "w", newline="") as out:
            out.write(text)
        print("%s: %d bytes" % (file_name, len(text)))


if __name__ == "__main__":
    main()
