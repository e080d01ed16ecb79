#pragma once

#include "DeviceFuzzWorld.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/*  The device-message world with the screens listening: the connected model's editor, built as
    the main window builds it when that model connects, and every side panel the model has, made
    by SidePanels::make as the editor's buttons make them. Nothing is put on screen, so no display
    is needed; what the screens do with a notification (store reads, value displays, panel state)
    runs all the same. An input whose model differs from the last one's switches the model first:
    screens go, store and catalogue are made afresh, the new screens are built. Ends with the
    process: the screens are never torn down at exit, when JUCE's own statics may be gone.
*/
namespace dravon::fuzz
{
// Building a model's screens takes far longer than an input, so a long run can pin one model:
// DRAVON_FUZZ_SCREENS_MODEL=K3 (the names of fileNameOf) sends every input to that model.
constexpr const char* screenModelVariable = "DRAVON_FUZZ_SCREENS_MODEL";
const DeviceFuzzModel* pinnedScreenModel();

class ScreenFuzzWorld
{
public:
    ScreenFuzzWorld();
    ~ScreenFuzzWorld();

    void run (const std::uint8_t* data, std::size_t size);

    DeviceFuzzWorld& device() { return devices; }

    // The screens of the current model (the editor first), for tests of the harness.
    const std::vector<std::unique_ptr<juce::Component>>& screens() const { return built; }

    // Switches to the model (and builds its screens) unless its screens are up already.
    void showModel (const DeviceFuzzModel& model);

private:
    void tearDownScreens();

    DeviceFuzzWorld devices;
    std::vector<std::unique_ptr<juce::Component>> built;
    int screensDeviceId = -1;
};
} // namespace dravon::fuzz
