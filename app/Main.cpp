// Entry point of DravonEditor.

#include "app/KelpieApplication.h"
#include "tools/devicesim/SimEnvironment.h"

namespace
{
// The editor plus the simulated amplifier of DRAVON_SIMULATE (for trying it without a device):
// the amp is on the virtual cable before the link is created and is unplugged after it is gone.
class DravonEditorApplication final : public KelpieApplication
{
public:
    ~DravonEditorApplication() override
    {
        closeWindow();
        dravon::sim::stopFromEnvironment();
    }

private:
    void beforeFirstWindow() override { dravon::sim::startFromEnvironment(); }
};
} // namespace

START_JUCE_APPLICATION (DravonEditorApplication)
