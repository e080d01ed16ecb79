"""The knob row's two-position switches, which every main editor shows in place of a knob: the
amplifier's rocker (a Bright switch) and the other modules' toggle lever (a Boost or a Mode).

- Rocker: a black rocker in a square dark grey bezel. Off it is tipped down: its upper half stands
  out of the bezel, turned away from the light, dark; its lower half is pressed in and catches the
  light, grey. On it is tipped up, the halves the other way round.
- Toggle lever: a chrome bat lever on a round chrome bezel with its nut, pointing down (off) or
  up (on).

Both keep their soft shadow faint, so the opaque part of the picture is the bezel's own shape.
"""
import math

from art_common import supersampled

BEZEL = (0x42, 0x44, 0x46, 255)
BEZEL_EDGE = (0x1E, 0x20, 0x22, 255)
BEZEL_LIGHT = (0x62, 0x65, 0x68, 255)
OPENING = (0x08, 0x09, 0x0A, 255)
ROCKER_DARK = (0x15, 0x17, 0x19, 255)
ROCKER_DARK_EDGE = (0x3A, 0x3E, 0x41, 255)
ROCKER_GREY = (0x7C, 0x81, 0x85, 255)
ROCKER_GREY_EDGE = (0x9A, 0x9F, 0xA2, 255)

CHROME_LIGHT = (0xF0, 0xF2, 0xF3)
CHROME_DARK = (0x8E, 0x96, 0x9B)
CHROME_EDGE = (0x4A, 0x52, 0x57, 255)
SOCKET = (0x20, 0x24, 0x27, 255)


def _faint_shadow(d, box, radius, f, round_shape):
    """A soft shadow below a shape, never opaque enough to count as part of it."""
    x0, y0, x1, y1 = box
    for i in range(12, 0, -1):
        grow = i * 1.2 * f
        alpha = int(70 * (1 - i / 12) ** 1.6) + 4
        shape = (x0 - grow, y0 - grow + 4 * f, x1 + grow, y1 + grow + 4 * f)
        if round_shape:
            d.ellipse(shape, fill=(0, 0, 0, alpha))
        else:
            d.rounded_rectangle(shape, radius=radius + grow, fill=(0, 0, 0, alpha))


def rocker_switch(on):
    """The amplifier's on/off switch: a black rocker in a square dark grey bezel, tipped down
    (off: upper half dark, lower half grey) or up (on: the reverse)."""
    def draw(w, h, _state):
        def paint(d, f):
            def box(x0, y0, x1, y1):
                return (x0 * f, y0 * f, x1 * f, y1 * f)

            _faint_shadow(d, box(30, 30, 194, 194), 18 * f, f, False)
            d.rounded_rectangle(box(30, 30, 194, 194), radius=18 * f, fill=BEZEL, outline=BEZEL_EDGE, width=3 * f)
            d.line(box(46, 34, 178, 34), fill=BEZEL_LIGHT, width=2 * f)  # the light on the bezel's top edge
            for x, y in ((44, 44), (180, 44), (44, 180), (180, 180)):  # its four screws
                d.ellipse(box(x - 5, y - 5, x + 5, y + 5), fill=BEZEL_EDGE)
                d.line(box(x - 3, y, x + 3, y), fill=BEZEL_LIGHT, width=f)
            d.rounded_rectangle(box(62, 44, 162, 180), radius=8 * f, fill=OPENING)

            # The two halves of the rocker: the raised one reaches the opening's rim and throws a
            # shadow on the pressed one; the pressed one sits a little inside.
            raised_top = not on  # off: tipped down, so the upper end stands out
            upper = box(66, 47, 158, 112) if raised_top else box(70, 52, 154, 112)
            lower = box(70, 112, 154, 172) if raised_top else box(66, 112, 158, 177)
            d.rounded_rectangle(upper, radius=6 * f, fill=ROCKER_DARK if raised_top else ROCKER_GREY,
                                outline=ROCKER_DARK_EDGE if raised_top else ROCKER_GREY_EDGE, width=2 * f)
            d.rounded_rectangle(lower, radius=6 * f, fill=ROCKER_GREY if raised_top else ROCKER_DARK,
                                outline=ROCKER_GREY_EDGE if raised_top else ROCKER_DARK_EDGE, width=2 * f)
            if raised_top:
                d.rectangle(box(71, 113, 153, 118), fill=(0x5A, 0x5F, 0x63, 255))  # shadow of the raised end
            else:
                d.rectangle(box(71, 106, 153, 111), fill=(0x5A, 0x5F, 0x63, 255))
            d.line(box(66, 112, 158, 112), fill=OPENING, width=2 * f)  # the rocker's hinge
        return supersampled(w, h, paint, 4)
    return draw


def _chrome(t):
    """Chrome shade at t (0 dark .. 1 light)."""
    return tuple(int(a + (b - a) * t) for a, b in zip(CHROME_DARK, CHROME_LIGHT)) + (255,)


def toggle_lever(up):
    """The other modules' two-position switch: a chrome bat lever on a round chrome bezel,
    pointing up (on) or down (off)."""
    def draw(w, h, _state):
        def paint(d, f):
            s = w * f
            cx = cy = s / 2

            def circle(r, **kw):
                d.ellipse((cx - r, cy - r, cx + r, cy + r), **kw)

            _faint_shadow(d, (cx - 0.22 * s, cy - 0.22 * s, cx + 0.22 * s, cy + 0.22 * s), 0, f, True)
            # The bezel: a chrome ring lit from the top left, then the nut, then the lever's socket.
            for i in range(24):  # darker at its outer edge, lighter inwards: a rounded ring
                circle(s * (0.22 - 0.05 * i / 24), fill=_chrome(0.4 + 0.55 * i / 24))
            circle(s * 0.22, outline=CHROME_EDGE, width=2 * f)
            circle(s * 0.17, fill=(0x2C, 0x31, 0x34, 255))
            r = s * 0.15
            nut = [(cx + r * math.cos(math.radians(30 + 60 * i)), cy + r * math.sin(math.radians(30 + 60 * i)))
                   for i in range(6)]
            d.polygon(nut, fill=_chrome(0.55), outline=CHROME_EDGE)
            circle(s * 0.075, fill=SOCKET)

            # The lever: a tapered bat from the socket to a ball, its lit side to the left.
            sign = -1 if up else 1
            tip_y = cy + sign * s * 0.36
            base_w, end_w, ball = s * 0.035, s * 0.055, s * 0.068
            body = [(cx - base_w, cy), (cx + base_w, cy), (cx + end_w, tip_y), (cx - end_w, tip_y)]
            d.polygon(body, fill=_chrome(0.7), outline=CHROME_EDGE)
            d.polygon([(cx - base_w * 0.6, cy), (cx - base_w * 0.05, cy), (cx - end_w * 0.1, tip_y),
                       (cx - end_w * 0.7, tip_y)], fill=_chrome(1.0))
            d.ellipse((cx - ball, tip_y - ball, cx + ball, tip_y + ball), fill=_chrome(0.75), outline=CHROME_EDGE,
                      width=2 * f)
            hr = ball * 0.45
            d.ellipse((cx - ball * 0.35 - hr, tip_y - ball * 0.35 - hr, cx - ball * 0.35 + hr, tip_y - ball * 0.35 + hr),
                      fill=(255, 255, 255, 255))
        return supersampled(w, h, paint, 4)
    return draw
