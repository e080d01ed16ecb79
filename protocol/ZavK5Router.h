#pragma once

#include "protocol/ZavKProtocolEngine.h"

/*  Which K5 protocol object the K5 editor and panels talk to: the first-framing object while
    protocolVersion is 1, the second-framing object while it is 2. Every request goes out in the
    framing the connected K5 speaks, so each one is answered: a request in the other framing would
    stay unanswered at the head of the link's queue, resent for ever, holding back every later one.
*/
class ZavK5Router
{
public:
    // True while the connected K5 is served in the second framing.
    static bool usesSecondFraming();

    static ZavKProtocolEngine& protocolInForce();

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
