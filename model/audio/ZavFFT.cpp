#include "model/audio/ZavFFT.h"

// GCC vector extensions (with __builtin_shuffle); other compilers take the scalar loops, which
// give the same results.
#if defined(__GNUC__) && ! defined(__clang__)
 #define DRAVON_FFT_VECTORS 1
 #define DRAVON_FFT_INLINE static inline __attribute__ ((always_inline))
#else
 #define DRAVON_FFT_VECTORS 0
 #define DRAVON_FFT_INLINE static inline
#endif

#if DRAVON_FFT_VECTORS && defined(__x86_64__)
 #define DRAVON_FFT_AVX 1
#else
 #define DRAVON_FFT_AVX 0
#endif

namespace juce
{
namespace
{
constexpr int pointCount = ZavFFT::defaultTransformSize; // 2^14
constexpr int sampleCount = ZavFFT::defaultInputSize;    // 2^11
constexpr int stageCount = 14;

unsigned reverseBits (unsigned value, int bits)
{
    unsigned r = 0;
    for (int b = 0; b < bits; ++b, value >>= 1)
        r = (r << 1) | (value & 1u);
    return r;
}

// The two constant tables, made once and copied into every transform object.
struct ConstantTables
{
    uint16 bitReversal[128];
    float twiddle[8192][2];

    ConstantTables()
    {
        for (unsigned i = 0; i < 128; ++i)
            bitReversal[i] = (uint16) reverseBits (i, 7);

        for (unsigned k = 0; k < 8192; ++k)
        {
            const double theta = MathConstants<double>::pi * (double) reverseBits (k, 13) / 8192.0;
            twiddle[k][0] = (float) std::cos (theta);
            twiddle[k][1] = (float) std::sin (theta);
        }
        // cos(pi / 2) is 0; the double computation leaves 6e-17 there.
        twiddle[1][0] = 0.0f;
    }
};

const ConstantTables& constantTables()
{
    static const ConstantTables tables;
    return tables;
}
} // namespace

const uint16* ZavFFT::bitReversalTable() noexcept { return constantTables().bitReversal; }
const float (*ZavFFT::twiddleTable() noexcept)[2] { return constantTables().twiddle; }

ZavFFT::ZavFFT (int requestedTransformSize, int requestedInputSize)
    : kernel ((size_t) pointCount), spectrum ((size_t) pointCount * 2)
{
    // The tables below only serve the default sizes.
    jassert (requestedTransformSize == defaultTransformSize && requestedInputSize == defaultInputSize);
    ignoreUnused (requestedTransformSize, requestedInputSize);

    const auto& tables = constantTables();
    std::memcpy (bitReversal, tables.bitReversal, sizeof (bitReversal));
    std::memcpy (twiddle, tables.twiddle, sizeof (twiddle));
    spectrum.clear ((size_t) pointCount * 2);
}

ZavFFT::~ZavFFT() = default;

const float* ZavFFT::fft_spectrum (const float* samples)
{
    if (samples == nullptr)
    {
        spectrum.clear ((size_t) pointCount * 2);
        return spectrum.get();
    }

    kernel.clear ((size_t) pointCount);
    kernel[0] = 1.0f;

    correlateWithKernel (samples);
    butterflyStages();
    reorderBitReversed();
    return spectrum.get();
}

float ZavFFT::getMagnitudeSquared (int bin) const noexcept
{
    if (! isPositiveAndBelow (bin, transformSize))
        return 0.0f;
    const float re = spectrum[2 * bin], im = spectrum[2 * bin + 1];
    return re * re + im * im;
}

void ZavFFT::correlateWithKernel (const float* samples)
{
    // Point k = sum over i of kernel[i] * samples[2047 - k + i], for every i with both indices in
    // range. The kernel is the unit impulse set just before, so only its tap at i = 0 contributes:
    // points 0..2047 get the block back to front, the rest stay zero. Only the first block of
    // points is written here; the first butterfly stages fill the others (see below).
    auto* x = spectrum.get();
    const float tap = kernel[0];
    for (int k = 0; k < sampleCount; ++k)
    {
        x[2 * k] = tap * samples[sampleCount - 1 - k];
        x[2 * k + 1] = 0.0f;
    }
}

#if DRAVON_FFT_VECTORS
template <int Lanes> struct VectorOf;
template <> struct VectorOf<4>
{
    typedef float Floats __attribute__ ((vector_size (16)));
    typedef int Ints __attribute__ ((vector_size (16)));
    static constexpr Ints swapPairs { 1, 0, 3, 2 };        // (re, im) -> (im, re)
    static constexpr Floats signs { 1.0f, -1.0f, 1.0f, -1.0f };
};
template <> struct VectorOf<8>
{
    typedef float Floats __attribute__ ((vector_size (32)));
    typedef int Ints __attribute__ ((vector_size (32)));
    static constexpr Ints swapPairs { 1, 0, 3, 2, 5, 4, 7, 6 };
    static constexpr Floats signs { 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f, 1.0f, -1.0f };
};
#endif

// Runs of radix-2 butterflies: over `count` consecutive complex points, t = b * conj(w),
// b = a - t, a = a + t, with w = (c, s). Lanes is the vector width in floats (2 complex points per
// 4 lanes). Every lane does the scalar loop's operations in the same order (c*re + s*im,
// c*im + (-s)*re), so results are bit for bit those of the scalar loop at any width.
template <int Lanes>
DRAVON_FFT_INLINE void butterflies (float* a, float* b, int count, float c, float s) noexcept
{
    int j = 0;
#if DRAVON_FFT_VECTORS
    if constexpr (Lanes >= 4)
    {
    using Vec = typename VectorOf<Lanes>::Floats;
    using Mask = typename VectorOf<Lanes>::Ints;
    const Vec cv = Vec {} + c, sv = VectorOf<Lanes>::signs * s; // s * -1 is exactly -s
    constexpr Mask swapPairs = VectorOf<Lanes>::swapPairs;
    constexpr int pointsPerVec = Lanes / 2;
    for (; j + pointsPerVec <= count; j += pointsPerVec)
    {
        Vec av, bv;
        std::memcpy (&av, a + 2 * j, sizeof (Vec));
        std::memcpy (&bv, b + 2 * j, sizeof (Vec));
        const Vec t = cv * bv + sv * __builtin_shuffle (bv, swapPairs);
        const Vec newB = av - t, newA = av + t;
        std::memcpy (b + 2 * j, &newB, sizeof (Vec));
        std::memcpy (a + 2 * j, &newA, sizeof (Vec));
    }
    }
#endif
    for (; j < count; ++j)
    {
        float* pa = a + 2 * j;
        float* pb = b + 2 * j;
        const float tRe = c * pb[0] + s * pb[1];
        const float tIm = c * pb[1] - s * pb[0];
        pb[0] = pa[0] - tRe;
        pb[1] = pa[1] - tIm;
        pa[0] += tRe;
        pa[1] += tIm;
    }
}

// Two stages on four runs of points at once: first (a0, b0) and (a1, b1) with w, then (a0, a1)
// with w0 and (b0, b1) with w1, each point loaded and stored once. The same operations per point
// as four calls of butterflies(), so the same results.
template <int Lanes>
DRAVON_FFT_INLINE void butterflyPairs (float* a0, float* a1, float* b0, float* b1, int count,
                                       const float* w, const float* w0, const float* w1) noexcept
{
    int j = 0;
#if DRAVON_FFT_VECTORS
    using Vec = typename VectorOf<Lanes>::Floats;
    const Vec signs = VectorOf<Lanes>::signs;
    const Vec c = Vec {} + w[0], s = signs * w[1];
    const Vec c0 = Vec {} + w0[0], s0 = signs * w0[1];
    const Vec c1 = Vec {} + w1[0], s1 = signs * w1[1];
    auto butterfly = [] (Vec& a, Vec& b, const Vec& cv, const Vec& sv)
    {
        const Vec t = cv * b + sv * __builtin_shuffle (b, VectorOf<Lanes>::swapPairs);
        b = a - t;
        a = a + t;
    };
    constexpr int pointsPerVec = Lanes / 2;
    for (; j + pointsPerVec <= count; j += pointsPerVec)
    {
        Vec va0, va1, vb0, vb1;
        std::memcpy (&va0, a0 + 2 * j, sizeof (Vec));
        std::memcpy (&va1, a1 + 2 * j, sizeof (Vec));
        std::memcpy (&vb0, b0 + 2 * j, sizeof (Vec));
        std::memcpy (&vb1, b1 + 2 * j, sizeof (Vec));
        butterfly (va0, vb0, c, s);
        butterfly (va1, vb1, c, s);
        butterfly (va0, va1, c0, s0);
        butterfly (vb0, vb1, c1, s1);
        std::memcpy (a0 + 2 * j, &va0, sizeof (Vec));
        std::memcpy (a1 + 2 * j, &va1, sizeof (Vec));
        std::memcpy (b0 + 2 * j, &vb0, sizeof (Vec));
        std::memcpy (b1 + 2 * j, &vb1, sizeof (Vec));
    }
#endif
    if (j < count)
    {
        const int n = count - j;
        if constexpr (Lanes > 4)
        {
            butterflyPairs<4> (a0 + 2 * j, a1 + 2 * j, b0 + 2 * j, b1 + 2 * j, n, w, w0, w1);
        }
        else
        {
            butterflies<1> (a0 + 2 * j, b0 + 2 * j, n, w[0], w[1]);
            butterflies<1> (a1 + 2 * j, b1 + 2 * j, n, w[0], w[1]);
            butterflies<1> (a0 + 2 * j, a1 + 2 * j, n, w0[0], w0[1]);
            butterflies<1> (b0 + 2 * j, b1 + 2 * j, n, w1[0], w1[1]);
        }
    }
}

// Every stage but the last (which reorderBitReversed() fuses with the reordering), from the
// first stage that has work to do.
template <int Lanes>
DRAVON_FFT_INLINE void middleStages (float* x, const float (*twiddle)[2], int stage, int groups, int span) noexcept
{
    // Two stages at a time while both still have runs of several points.
    for (; stage + 1 < stageCount - 1 && span >= 8; stage += 2)
    {
        const int half = span / 2, quarter = span / 4;
        for (int g = 0; g < groups; ++g)
        {
            auto* a0 = x + 2 * (g * span);
            auto* a1 = a0 + 2 * quarter;
            auto* b0 = a0 + 2 * half;
            auto* b1 = b0 + 2 * quarter;
            butterflyPairs<Lanes> (a0, a1, b0, b1, quarter, twiddle[g], twiddle[2 * g], twiddle[2 * g + 1]);
        }
        groups *= 4;
        span = quarter;
    }

    for (; stage < stageCount - 1; ++stage)
    {
        const int half = span / 2;
        for (int g = 0; g < groups; ++g)
        {
            auto* a = x + 2 * (g * span);
            butterflies<Lanes> (a, a + 2 * half, half, twiddle[g][0], twiddle[g][1]);
        }
        groups *= 2;
        span = half;
    }
}

static void middleStagesPlain (float* x, const float (*tw)[2], int stage, int groups, int span) noexcept
{
    middleStages<4> (x, tw, stage, groups, span);
}

#if DRAVON_FFT_AVX
// The same code with 8-float vectors where the processor has AVX (no FMA: same rounding).
__attribute__ ((target ("avx"))) static void middleStagesAvx (float* x, const float (*tw)[2], int stage,
                                                             int groups, int span) noexcept
{
    middleStages<8> (x, tw, stage, groups, span);
}
#endif

void ZavFFT::butterflyStages()
{
    auto* x = spectrum.get();
    int groups = 1, span = pointCount;

    // While the block fills no more than a group's upper half, the group's lower half is zero and
    // the stage only copies the upper half into it (X[a] +/- 0). Together these stages leave one
    // copy of the first block of points in every block: written here directly.
    int stage = 0;
    while (stage < stageCount && sampleCount <= span / 2)
    {
        groups *= 2;
        span /= 2;
        ++stage;
    }
    for (int g = 1; g < groups; ++g)
        std::memcpy (x + 2 * (g * span), x, sizeof (float) * 2 * (size_t) span);

#if DRAVON_FFT_AVX
    static const bool hasAvx = __builtin_cpu_supports ("avx");
    if (hasAvx)
    {
        middleStagesAvx (x, twiddle, stage, groups, span);
        return;
    }
#endif
    middleStagesPlain (x, twiddle, stage, groups, span);
}

void ZavFFT::reorderBitReversed()
{
    // The last stage (groups of two neighbouring points, twiddle of group p / 2) and the
    // bit-reversal permutation in one pass. The permutation swaps, for each even i below 8192
    // with r its 14-bit reversal: i and r if r > i; always i + 1 and r + 8192; and i + 8193 and
    // r + 8193 if r > i. Iteration r (for r > i) touches the same eight points as iteration i,
    // so both are done together on points that have just had their last butterfly.
    auto* x = spectrum.get();
    constexpr int half = pointCount / 2;

    struct Point { float re, im; };
    auto load = [x] (int p) { return Point { x[2 * p], x[2 * p + 1] }; };
    auto store = [x] (int p, Point v) { x[2 * p] = v.re; x[2 * p + 1] = v.im; };
    auto lastButterfly = [this] (int p, Point& a, Point& b) // p even: group p / 2
    {
        const float c = twiddle[p / 2][0], s = twiddle[p / 2][1];
        const float tRe = c * b.re + s * b.im;
        const float tIm = c * b.im - s * b.re;
        b = { a.re - tRe, a.im - tIm };
        a = { a.re + tRe, a.im + tIm };
    };

    for (int i = 0; i < half; i += 2)
    {
        const int r = bitReversal[i & 127] * 128 + bitReversal[i >> 7];
        if (r < i)
            continue; // done with iteration r

        Point i0 = load (i), i1 = load (i + 1), i2 = load (i + half), i3 = load (i + half + 1);
        lastButterfly (i, i0, i1);
        lastButterfly (i + half, i2, i3);

        if (r == i)
        {
            store (i, i0);
            store (i + 1, i2); // swap of i + 1 and i + 8192
            store (i + half, i1);
            store (i + half + 1, i3);
            continue;
        }

        Point r0 = load (r), r1 = load (r + 1), r2 = load (r + half), r3 = load (r + half + 1);
        lastButterfly (r, r0, r1);
        lastButterfly (r + half, r2, r3);

        store (i, r0);            store (r, i0);            // i <-> r
        store (i + 1, r2);        store (r + half, i1);     // i + 1 <-> r + 8192
        store (i + half + 1, r3); store (r + half + 1, i3); // i + 8193 <-> r + 8193
        store (r + 1, i2);        store (i + half, r1);     // r + 1 <-> i + 8192 (iteration r)
    }
}

} // namespace juce
