#pragma once

#include "protocol/ZavKProtocolEngine.h"

/*  Which K5 protocol object a K5 editor or panel talks to.

    The panels (reset, Bluetooth, drum and loop, export, import, settings) use panelProtocol():
    the first-framing object while protocolVersion is 1, the second-framing object while it is 2.

    The editor and the tuner panel send their requests in the first framing. A K5 served in the
    second framing does not answer first-framing frames, and an unanswered request is resent for
    ever and holds back every later one. So, while protocolVersion is 2, a request whose command
    the second framing has (preset write 0B 01, system settings 14 01) goes out in the second
    framing, and one it lacks (tuner 6F, scene write 0C 01, chain order 0D 01, controller values
    5E) is not queued. hasSceneCopy(), hasTuner() and hasModuleLink() tell the editor whether those
    requests can go out at all, so that it can say so instead of acting as if they had.
*/
class ZavK5Router
{
public:
    // True while the connected K5 is served in the second framing.
    static bool usesSecondFraming();

    static ZavKProtocolEngine& panelProtocol();

    // False while the framing in force lacks the scene write, the tuner or the chain-order commands.
    static bool hasSceneCopy();
    static bool hasTuner();
    static bool hasModuleLink();

    // MainComponentK5
    static void sendSavePreset (unsigned char slot);
    static juce::Result importAllPresetList (juce::File& file);
    static void getTuner();
    static void setSystemSet();
    static void setModuleLink();
    static void setCurrentPreset (unsigned char slot);
    static void getCCValue (juce::Array<int> list);

    // ZavTunerDravonPanel
    static void setTuner();
};
