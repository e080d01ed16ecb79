/*
 * Runs the device-message fuzz world with a model's editor and side panels alive. run picks the
 * model from the input's first byte, or from the pinned model, and showModel rebuilds screens only
 * when the device ID differs from screensDeviceId. The whole input then goes to DeviceFuzzWorld.
 * screensDeviceId is -1 whenever no screens are built, so the next showModel always rebuilds.
 */
#include "ScreenFuzzWorld.h"

#include "app/ModelTable.h"
#include "editors/SidePanels.h"
#include "model/catalogue/ModelerConfig.h"
#include "protocol/ZavProtocolSupport.h"

#include <cstdlib>

namespace dravon::fuzz
{
ScreenFuzzWorld::ScreenFuzzWorld() = default;

ScreenFuzzWorld::~ScreenFuzzWorld()
{
    tearDownScreens();
}

void ScreenFuzzWorld::tearDownScreens()
{
    // Panels first, then the editor that would own them in the program.
    while (! built.empty())
        built.pop_back();
    devices.runPendingWork();
    // -1 matches no model, so the next showModel builds screens afresh.
    screensDeviceId = -1;
}

void ScreenFuzzWorld::showModel (const DeviceFuzzModel& model)
{
    // Same model as the screens on show: reselect it and keep the screens.
    if (model.deviceId == screensDeviceId)
    {
        devices.select (model, false);
        return;
    }

    const auto* row = findModelRow (model.deviceId);
    // A device ID missing from the model table leaves the current screens as they are.
    if (row == nullptr)
        return;

    tearDownScreens();

    // As the main window switches models: a fresh store and catalogue, then the protocol object.
    {
        // The catalogue and store are swapped under storeSwitchLock, so code holding that lock
        // never sees one without the other.
        const juce::ScopedLock sl (dravon::protocol::storeSwitchLock());
        ModelerConfig::DeleteInstance();
        ModelerConfig::GetInstancePtr()->setDeviceID (model.deviceId);
        row->deleteStore();
        row->createStore();
    }
    // init runs after the lock is released and after the new device ID is set.
    ModelerConfig::GetInstancePtr()->init();
    devices.select (model, false);
    juce::ZavMessageManager::postNotification (ZavNotificationName::deviceDataOK, nullptr, 0);

    built.push_back (row->createEditor());
    // Every side panel kind except the version-error and preset-import panels; a null result from
    // make is skipped.
    for (int kind = 0; kind < SidePanelKindCount; ++kind)
        if (kind != versionErrorPanel && kind != presetImportPanel)
            if (auto panel = SidePanels::make ((SidePanelKind) kind, model.deviceId, {}))
                built.push_back (std::move (panel));

    screensDeviceId = model.deviceId;
    devices.runPendingWork();
}

const DeviceFuzzModel* pinnedScreenModel()
{
    // The variable is read only on the first call; an empty name matches no model and gives
    // nullptr.
    static const DeviceFuzzModel* pinned = []() -> const DeviceFuzzModel*
    {
        const juce::String name (std::getenv (screenModelVariable));
        for (auto& model : deviceFuzzModels())
            if (name.isNotEmpty() && fileNameOf (model) == name)
                return &model;
        return nullptr;
    }();
    return pinned;
}

void ScreenFuzzWorld::run (const std::uint8_t* data, std::size_t size)
{
    if (auto* pinned = pinnedScreenModel())
    {
        // Every input goes to the pinned model: its first byte is replaced by the model's row.
        std::vector<std::uint8_t> input (data, data + size);
        // An empty input gets one byte so there is a first byte to overwrite.
        if (input.empty())
            input.push_back (0);
        // The model's row index taken from the pointer difference (row 3 gives first byte 3); it
        // must fit in a byte.
        input[0] = (std::uint8_t) (pinned - deviceFuzzModels().data());
        showModel (*pinned);
        devices.run (input.data(), input.size(), false);
        return;
    }

    // An empty input selects the model for byte 0.
    showModel (deviceFuzzModel (size > 0 ? data[0] : 0));
    devices.run (data, size, false);
}
} // namespace dravon::fuzz
