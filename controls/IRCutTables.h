#pragma once

// The level change, in dB, that the IR low-cut and high-cut knobs cause at each column of the
// frequency-response plot: one row per knob value 0..100, one entry per plot column 0..648
// (column c stands for 20 * 1100^(c / 648) Hz). Rows are first-order filters made by the bilinear
// transform for 48000 Hz: a high-pass at 20 * 50^(v / 100) Hz for the low cut, a low-pass at
// 5000 * 4^(v / 100) Hz for the high cut. Editors copy a row into the view's lowCutDB/highCutDB.
struct CutDBTable
{
    static constexpr int rows = 101;
    static constexpr int columns = 649;

    enum class Kind { lowCut, highCut };
    Kind kind;

    // Row of knob value v (limited to 0..100): `columns` floats.
    const float* operator[] (int v) const noexcept;
};

inline constexpr CutDBTable lowCutDBTable { CutDBTable::Kind::lowCut };
inline constexpr CutDBTable highCutDBTable { CutDBTable::Kind::highCut };
