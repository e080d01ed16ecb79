"""Pictures of the preset export panel: the export glyph (three mouse states) and the Select All
toggle (off, on). Neither carries words, so each is drawn once for every language."""
from art_common import supersampled

EXPORT_INK = {"N": (0xAC, 0xAC, 0xAC, 255), "O": (0xFF, 0xFF, 0xFF, 255), "D": (0x44, 0x44, 0x44, 255)}
DISC = (0x49, 0x4A, 0x4A, 255)
DOT = (0xAA, 0xFF, 0xBC, 255)


def export_glyph(w, h, state):
    """An open bracket on the left with an arrow pointing right, out of it."""
    ink = EXPORT_INK[state]

    def paint(d, f):
        line = 11 * f
        # the bracket: top, left side and bottom of a box open to the right
        x0, y0, x1, y1 = 18 * f, 22 * f, 70 * f, (h - 22) * f
        d.line([(x1, y0), (x0, y0), (x0, y1), (x1, y1)], fill=ink, width=line, joint="curve")
        # the arrow: a shaft from inside the bracket to the right, then its head
        mid = h * f / 2
        d.line([(44 * f, mid), ((w - 44) * f, mid)], fill=ink, width=line)
        d.polygon([((w - 58) * f, mid - 28 * f), ((w - 12) * f, mid), ((w - 58) * f, mid + 28 * f)], fill=ink)
    return supersampled(w, h, paint)


def toggle(lit):
    def draw(w, h, _state):
        def paint(d, f):
            d.ellipse((0, 0, w * f - 1, h * f - 1), fill=DISC)
            if lit:
                r = 15 * f  # a 30-pixel dot in the middle
                cx, cy = w * f / 2, h * f / 2
                d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=DOT)
        return supersampled(w, h, paint)
    return draw


PRESETS = [
    ("UI_Preset_Export", (136, 136), export_glyph, "states"),
    ("UI_Preset_Toggle_Off", (44, 44), toggle(False), "plain"),
    ("UI_Preset_Toggle_On", (44, 44), toggle(True), "plain"),
]
