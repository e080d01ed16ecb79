#include "SimTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dravon::sim;
using namespace dravon::sim::test;

namespace
{
float energy (const IRSlot& slot, int fromTime, int count)
{
    float sum = 0.0f;
    for (int t = fromTime; t < fromTime + count; ++t)
        sum += std::pow (slot.samples[static_cast<std::size_t> (irSampleCount - 1 - t)], 2.0f);
    return sum;
}
} // namespace

TEST (FactoryState, PresetsPlayModulesTheModelHas)
{
    for (auto code : { ModelCode::J7, ModelCode::J4, ModelCode::R6, ModelCode::R9 })
    {
        const auto& model = traitsOf (code);
        SCOPED_TRACE (model.codeText);
        const auto s = makeFactoryState (model, true);
        ASSERT_EQ (s.stored.size(), 7u);
        EXPECT_EQ (s.current, s.stored[0]);
        for (const auto& p : s.stored)
        {
            EXPECT_EQ (p[1] != 0, model.hasCompAndEQModules);
            EXPECT_EQ (p[4] != 0, model.hasCompAndEQModules);
            const int amp = p[3] & 0xBF, ir = p[9] & 0xBF;
            EXPECT_TRUE (amp >= 1 && amp <= 29 && amp != 5 && amp != 8) << amp;
            EXPECT_TRUE (ir >= 1 && ir <= 54) << ir;
            for (auto b : p)
                EXPECT_LT (b, 0x80);
        }
    }
}

// Bit 6 of a module byte: set = on for models R6 and R9, set = off (bypassed) for the J line. The
// factory presets play the same modules on both lines, so each module byte of a J preset is the
// R9 one with that bit turned over; every preset plays its amplifier and its cabinet.
TEST (FactoryState, ModuleBytesMeanOnAndOffAsTheirLineDoes)
{
    const auto r9 = makeFactoryState (traitsOf (ModelCode::R9), true);
    for (const auto& p : r9.stored)
    {
        EXPECT_NE (p[3] & 0x40, 0);
        EXPECT_NE (p[9] & 0x40, 0);
    }

    for (auto code : { ModelCode::J7, ModelCode::J4 })
    {
        const auto j = makeFactoryState (traitsOf (code), true);
        SCOPED_TRACE (traitsOf (code).codeText);
        for (size_t i = 0; i < j.stored.size(); ++i)
        {
            const auto& p = j.stored[i];
            EXPECT_EQ (p[3] & 0x40, 0);
            EXPECT_EQ (p[9] & 0x40, 0);
            for (int m : { 2, 3, 5, 6, 7, 8, 9 })
                EXPECT_EQ (p[(size_t) m], r9.stored[i][(size_t) m] ^ 0x40) << "preset " << i << " module " << m;
        }
        EXPECT_EQ (j.factoryPresets, j.stored);
    }

    // The K line reads the bit as the J line does; it has no IR module, and the K5's Send/Return
    // starts switched off.
    for (auto code : { ModelCode::K1, ModelCode::K3, ModelCode::K5, ModelCode::K5_V1 })
    {
        const auto& model = traitsOf (code);
        const auto k = makeFactoryState (model, true);
        SCOPED_TRACE (model.codeText);
        const auto& p = k.stored[0];
        EXPECT_EQ (p[3] & 0x40, 0);
        for (int m : { 2, 3, 5, 6, 7, 8 })
            EXPECT_EQ (p[(size_t) m], r9.stored[0][(size_t) m] ^ 0x40) << "module " << m;
        if (model.chainHasSendReturn)
            EXPECT_NE (p[10] & 0x40, 0);
    }
}

TEST (FactoryState, UserIRsHaveNamesAndDecayingSamples)
{
    const auto s = makeFactoryState (traitsOf (ModelCode::R9), true);
    int used = 0;
    for (int slot = 0; slot < irSlotCount; ++slot)
    {
        const auto& ir = s.irSlots[static_cast<std::size_t> (slot)];
        if (ir.used == 0)
            continue;
        ++used;
        EXPECT_GT (slot, 35) << "user slots only";
        EXPECT_NE (ir.name[0], 0);
        EXPECT_GT (energy (ir, 0, 256), 10.0f * energy (ir, 1792, 256));
    }
    EXPECT_EQ (used, static_cast<int> (factoryUserIRSlots().size()));

    // The last preset plays the first user IR, so an export of it carries IR data.
    EXPECT_EQ ((s.stored[6][9] & 0xBF) - 1, factoryUserIRSlots().front());

    const auto empty = makeFactoryState (traitsOf (ModelCode::R9), false);
    for (const auto& ir : empty.irSlots)
        EXPECT_EQ (ir.used, 0u);
}
