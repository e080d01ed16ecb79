#!/usr/bin/python3
"""Synthesises the two factory cabinet impulse-response blocks in resources/ir/.

Each block holds 54 responses of 2048 32-bit floats (little-endian), block n - 1 for factory IR
slot n, samples stored last first (the amplifier's order). A response is a plausible guitar
cabinet at 48 kHz: a short, decaying burst of noise, band-limited by a high-pass near
70-120 Hz and a low-pass near 4-7 kHz, with one or two resonant peaks; each slot draws its own
corners, peaks and decay from a seeded generator, and the two lines (R6/R9 and J7/J4) use
different seeds. Run:  tools/art/make_cabinet_irs.py
"""
import pathlib

import numpy as np

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "ir"
RATE = 48000
LENGTH = 2048
SLOTS = 54
BLOCKS = {"factory_ir_R.bin": 6, "factory_ir_J.bin": 9}  # file -> seed


def biquad(x, b, a):
    y = np.zeros_like(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        out = (b[0] * v + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2) / a[0]
        x2, x1, y2, y1 = x1, v, y1, out
        y[i] = out
    return y


def rbj(kind, freq, q, gain_db=0.0):
    w = 2 * np.pi * freq / RATE
    alpha = np.sin(w) / (2 * q)
    cw = np.cos(w)
    if kind == "low":
        return [(1 - cw) / 2, 1 - cw, (1 - cw) / 2], [1 + alpha, -2 * cw, 1 - alpha]
    if kind == "high":
        return [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2], [1 + alpha, -2 * cw, 1 - alpha]
    amp = 10 ** (gain_db / 40)
    return ([1 + alpha * amp, -2 * cw, 1 - alpha * amp], [1 + alpha / amp, -2 * cw, 1 - alpha / amp])


def response(rng):
    t = np.arange(LENGTH) / RATE
    decay = rng.uniform(0.002, 0.009)
    x = rng.standard_normal(LENGTH) * np.exp(-t / decay)
    x[0] += rng.uniform(1.0, 3.0)
    x = biquad(x, *rbj("high", rng.uniform(70, 120), 0.7))
    for _ in range(2):
        x = biquad(x, *rbj("low", rng.uniform(4000, 7000), 0.7))
    for _ in range(rng.integers(1, 3)):
        x = biquad(x, *rbj("peak", rng.uniform(100, 3000), rng.uniform(1.0, 4.0), rng.uniform(-6, 8)))
    x *= np.hanning(2 * LENGTH)[LENGTH:] ** 0.5  # smooth tail to zero
    return (x / np.max(np.abs(x)) * 0.9).astype("<f4")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, seed in BLOCKS.items():
        rng = np.random.default_rng(seed)
        block = np.concatenate([response(rng)[::-1] for _ in range(SLOTS)])
        (OUT / name).write_bytes(block.tobytes())
        print(name, block.nbytes, "bytes")


if __name__ == "__main__":
    main()
