/*
 * Builds the R6/R9 main editor by filling a signal-chain editor profile from R9EditorTraits and
 * passing it to the base constructor. The profile carries the store and protocol lookups, the
 * piece records, per-device title and preset-file callbacks, and the panel flags.
 */
#include "editors/r/MainContentComponent.h"

#include "editors/r/R9EditorTraits.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserData.h"
#include "protocol/ZavMidiTransmission.h"

MainContentComponent::MainContentComponent()
    : SignalChainEditor (makeProfile())
{
}

MainContentComponent::~MainContentComponent() = default;

SignalChainEditorProfile MainContentComponent::makeProfile()
{
    SignalChainEditorProfile p;
    // Function pointers rather than results, so the store is looked up on each use and may be null
    // before UserData exists.
    p.store = &R9EditorTraits::store;
    p.protocol = &R9EditorTraits::protocol;

    p.chainStrip = R9EditorTraits::chainStrip();
    p.sendChainOrder = [] { Singleton<ZavMidiTransmission>::GetInstancePtr()->setModuleLink(); };

    p.parameterRow = &R9EditorTraits::parameterRow();
    p.typeMemory = &R9EditorTraits::typeMemory();
    p.presetButtons = &R9EditorTraits::presetButtons();
    p.irArea = &R9EditorTraits::irArea();

    p.titlePicture = [] (int deviceId) { return R9EditorTraits::titlePicture (deviceId); };
    // The R9 device id gets "*.r9patch"; any other id, R6 included, gets "*.r6patch".
    p.presetFilePattern = [] (int deviceId) { return juce::String (deviceId == DeviceIdR9 ? "*.r9patch" : "*.r6patch"); };

    p.speakerDeviceId = R9EditorTraits::speakerDeviceId;
    p.hasBluetooth = true;
    p.hasEQTypeMenu = true;
    p.irKnobScales = true;
    return p;
}
