#include "editors/R9EditorPanels.h"

#include "app/ZavVersionErrorPanel.h"

namespace R9SidePanels
{
namespace
{
Factory& replacement()
{
    static Factory factory;
    return factory;
}
} // namespace

std::unique_ptr<juce::Component> make (R9PanelKind kind, int deviceId, const juce::File& presetFile)
{
    if (replacement())
        return replacement() (kind, deviceId, presetFile);

    // The tuner, drum and loop, Bluetooth, speaker, settings, preset file and EQ panels come with
    // their own subsystems; until then their buttons open nothing.
    switch (kind)
    {
        case versionErrorPanel: return std::make_unique<ZavVersionErrorPanel>();
        default:                return nullptr;
    }
}

ScopedFactory::ScopedFactory (Factory factory) : previous (std::move (replacement()))
{
    replacement() = std::move (factory);
}

ScopedFactory::~ScopedFactory()
{
    replacement() = std::move (previous);
}
} // namespace R9SidePanels
