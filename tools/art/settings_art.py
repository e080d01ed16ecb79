"""Pictures of the system settings panels: the off and on pictures of their round image
toggles (routing mode, loopback, Cab Sim, Sticky Mode), drawn at twice the size they are shown.

The panels' other pictures (buttons, routing diagram, MIDI list header) are the shell's.
"""
from art_common import supersampled

DISC = (0x49, 0x4A, 0x4A, 255)
DISC_EDGE = (0x5E, 0x60, 0x60, 255)
LIT = (0xAA, 0xFF, 0xBC, 255)


def setting_toggle(on):
    def draw(w, h, _state):
        def paint(d, f):
            d.ellipse((1 * f, 1 * f, (w - 1) * f, (h - 1) * f), fill=DISC, outline=DISC_EDGE, width=2 * f)
            if on:
                inset = (w - 30) // 2
                d.ellipse((inset * f, inset * f, (w - inset) * f, (h - inset) * f), fill=LIT)
        return supersampled(w, h, paint)
    return draw


SETTINGS = [
    ("UI_Setting_Toggle_Off", (44, 44), setting_toggle(False), "plain"),
    ("UI_Setting_Toggle_On", (44, 44), setting_toggle(True), "plain"),
]
