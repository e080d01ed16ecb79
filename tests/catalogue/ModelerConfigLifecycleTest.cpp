// The catalogue singleton across model switches, and queries made before anything is loaded.

#include <gtest/gtest.h>

#include "CatalogueTestHelpers.h"
#include "model/catalogue/CatalogueTexts.h"

using namespace catalogue_test;

// Before init there is no device id (-1) and no preset config at all, unlike the empty one left by
// a failed load. Every lookup answers empty, null or -1.
TEST (ModelerConfigLifecycle, QueriesBeforeInitFindNothing)
{
    ModelerConfig config;
    EXPECT_EQ (config.getDeviceID(), -1);
    EXPECT_EQ (config.getPresetConfig(), nullptr);
    EXPECT_TRUE (config.getTypeName (AMP).isEmpty());
    EXPECT_TRUE (config.getTypeName (IR).isEmpty());
    EXPECT_EQ (config.getAmpConfig (1), nullptr);
    EXPECT_EQ (config.getEffectConfig (EQ, 1), nullptr);
    EXPECT_EQ (config.getCabinetIndex ("JZ120"), -1);
}

TEST (ModelerConfigLifecycle, SettingTheDeviceIdDoesNotReload)
{
    ModelerConfig config;
    // setDeviceID only stores the id. The loaded catalogue stays until init runs again, so K5's
    // single Send Return type is still listed.
    config.setDeviceID (DeviceIdK5);
    ASSERT_TRUE (config.init());
    config.setDeviceID (DeviceIdR6);
    EXPECT_EQ (config.getDeviceID(), DeviceIdR6);
    EXPECT_EQ (config.getTypeName (SendReturn).size(), 1); // still K5's catalogue
}

// A second init replaces the catalogue rather than merging into it. Types only K5 had vanish: its
// Send Return, EQ and amplifier 5. J7's own cabinet table then answers for JZ120.
TEST (ModelerConfigLifecycle, SecondInitLeavesOnlyTheSecondCatalogue)
{
    ModelerConfig config;
    config.setDeviceID (DeviceIdK5);
    ASSERT_TRUE (config.init());
    ASSERT_EQ (config.getTypeName (AMP).size(), 28);

    config.setDeviceID (DeviceIdJ7);
    ASSERT_TRUE (config.init());
    EXPECT_EQ (config.getTypeName (AMP).size(), 21);
    EXPECT_TRUE (config.getTypeName (SendReturn).isEmpty());
    EXPECT_TRUE (config.getTypeName (EQ).isEmpty());
    EXPECT_EQ (config.getAmpConfig (5), nullptr); // "Twin Rvb" was K5's only
    EXPECT_EQ (config.getCabinetIndex ("JZ120"), 1);
}

// Each id that names no known model loads the same type names as J4, module by module.
TEST (ModelerConfigLifecycle, UnknownDeviceIdsLoadTheJCatalogue)
{
    auto j4 = loadForDevice (DeviceIdJ4);
    for (int id : { DeviceIdNone, 0, 8, 1000 })
    {
        SCOPED_TRACE (id);
        auto other = loadForDevice (id);
        for (int module = firstModule; module <= lastModule; ++module)
            EXPECT_EQ (toStd (other->getTypeName ((_imodule_t) module)), toStd (j4->getTypeName ((_imodule_t) module)));
    }
}

TEST (ModelerConfigLifecycle, ModelSwitchThroughTheSingleton)
{
    // DeleteInstance comes before GetInstancePtr, so each switch builds a fresh object. The test
    // then reads its catalogue after a new setDeviceID and init.
    auto switchTo = [] (int id)
    {
        Singleton<ModelerConfig>::DeleteInstance();
        auto* config = Singleton<ModelerConfig>::GetInstancePtr();
        config->setDeviceID (id);
        config->init();
        return config;
    };

    EXPECT_EQ (switchTo (DeviceIdR9)->getTypeName (Reverb).size(), 6);
    EXPECT_EQ (switchTo (DeviceIdK1)->getTypeName (AMP).size(), 17);
    EXPECT_EQ (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID(), DeviceIdK1);

    // A newly made instance has no id and no types. The final DeleteInstance leaves no singleton
    // behind for later tests.
    Singleton<ModelerConfig>::DeleteInstance();
    auto* fresh = Singleton<ModelerConfig>::GetInstancePtr();
    EXPECT_EQ (fresh->getDeviceID(), -1);
    EXPECT_TRUE (fresh->getTypeName (AMP).isEmpty());
    Singleton<ModelerConfig>::DeleteInstance();
}

// Each embedded text must be pure ASCII, every LF must follow a CR, and the text must still load
// through init.
TEST (ModelerConfigLifecycle, EmbeddedTextsAreAsciiWithCrLfLineEnds)
{
    for (int id : { DeviceIdR6, DeviceIdJ7, DeviceIdK1, DeviceIdK3, DeviceIdK5 })
    {
        SCOPED_TRACE (id);
        const auto text = getCatalogueTextForDevice (id);
        ASSERT_NE (text.data, nullptr);

        for (size_t i = 0; i < text.size; ++i)
        {
            const auto byte = (unsigned char) text.data[i];
            ASSERT_LT (byte, 0x80u) << "at " << i;
            if (byte == '\n')
            {
                // Checking i > 0 first keeps a text that starts with LF from reading the byte
                // before the buffer.
                ASSERT_TRUE (i > 0 && text.data[i - 1] == '\r') << "at " << i;
            }
        }

        ModelerConfig config;
        config.setDeviceID (id);
        EXPECT_TRUE (config.init());
    }
}
