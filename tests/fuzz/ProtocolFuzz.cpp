// Feeds arbitrary MIDI messages to the link, as the amplifier's input would deliver them, while a
// protocol object is registered and requests of every kind wait in the queue.
//
// Input: byte 0 picks the protocol object (J7, J4, R6/R9, K1, K3, K5 in the first framing, K5 in
// the second); byte 1 picks which requests are queued; then messages, each a length byte followed
// by that many bytes.

#include <zav_link/zav_link.h>

#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"
#include "protocol/ZavMidiTransmissionK5.h"
#include "protocol/ZavMidiTransmissionK5_V2.h"

#include <cstdlib>

namespace
{
struct FuzzWorld
{
    FuzzWorld()
    {
        const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("dravon-fuzz");
        home.createDirectory();
        ::setenv ("XDG_CONFIG_HOME", home.getFullPathName().toRawUTF8(), 1);

        juce::MessageManager::getInstance();
        dravon::MidiPorts::setBackend (cable);
        device = cable->plug ("ZAV QTA-J7", "ZAV QTA-J7");

        auto delays = ZavMidi::defaultTimerDelays();
        delays.pollStartDelay = 1000000000; // no polling: the ports are opened by hand
        ZAV_MIDI_IO_Manager::sharedMidiIO = std::make_unique<juce::ZAV_MIDI_IO> (delays);
        link = ZAV_MIDI_IO_Manager::sharedMidiIO.get();
        link->setMidiInput (device->getInputIdentifier(), nullptr);
        link->setMidiOutput (device->getOutputIdentifier());

        ModelerConfig::GetInstancePtr()->setDeviceID (DeviceIdR9);
        UserDataJ7::GetInstancePtr()->init();
        UserDataJ4::GetInstancePtr()->init();
        UserData::GetInstancePtr()->init();
        UserDataK1::GetInstancePtr()->init();
        UserDataK3::GetInstancePtr()->init();
        UserDataK5::GetInstancePtr()->init();
        ZavMidiTransmissionK5::GetInstancePtr();
    }

    // Registers the object of the choice and queues the requests of the mask through it.
    void selectAndQueue (juce::uint8 choice, juce::uint8 mask)
    {
        Singleton<ZavMidi>::GetInstancePtr()->removeAllListeners();
        switch (choice % 7)
        {
            case 3:  queueFirstFraming (*ZavMidiTransmissionK1::GetInstancePtr(), mask); break;
            case 4:  queueWithModuleQuery (*ZavMidiTransmissionK3::GetInstancePtr(), mask); break;
            case 5:  queueWithModuleQuery (*ZavMidiTransmissionK5::GetInstancePtr(), mask); break;
            case 6:  queueKRequests (*ZavMidiTransmissionK5_V2::GetInstancePtr(), mask); break;
            default: queueRequests (*select (choice), mask); break;
        }
    }

    static void queueKRequests (ZavKProtocolEngine& p, juce::uint8 mask)
    {
        p.registerListener();
        if (mask & 0x01) { p.getVersion(); p.getSystemSet(); p.getDeviceState(); p.getSticky(); }
        if (mask & 0x02) { p.getPreset (mask % 21); p.getCurrentPreset(); p.getModuleLink(); }
        if (mask & 0x08) { p.getAuxEQ (4); p.getLoop(); p.getDrum(); }
        if (mask & 0x10) { p.resetAllPresetSet(); p.setSticky(); p.setLoop(); }
        if (mask & 0x20) { p.setSystemSet(); p.setDrum(); p.setAuxEQ (4); }
        if (mask & 0x40)
        {
            PresetRecord preset;
            p.sendLoadPreset (&preset, mask % 21);
        }
    }

    template <class FirstFraming>
    static void queueFirstFraming (FirstFraming& p, juce::uint8 mask)
    {
        queueKRequests (p, mask);
        if (mask & 0x04) { p.getTuner(); p.setTuner(); }
        if (mask & 0x80) { p.sendSavePreset (mask % 21); p.setCurrentPreset (mask % 21); p.setModuleLink(); }
    }

    template <class WithQuery>
    static void queueWithModuleQuery (WithQuery& p, juce::uint8 mask)
    {
        queueFirstFraming (p, mask);
        if (mask & 0x04)
            p.getCCValue ({ 2, 11, 12 });
    }

    ZavProtocolEngine* select (juce::uint8 choice)
    {
        Singleton<ZavMidi>::GetInstancePtr()->removeAllListeners();
        ZavProtocolEngine* engine = nullptr;
        switch (choice % 3)
        {
            case 0:  engine = ZavMidiTransmissionJ7::GetInstancePtr(); break;
            case 1:  engine = ZavMidiTransmissionJ4::GetInstancePtr(); break;
            default: engine = ZavMidiTransmission::GetInstancePtr(); break;
        }
        engine->registerListener();
        return engine;
    }

    static void queueRequests (ZavProtocolEngine& p, juce::uint8 mask)
    {
        if (mask & 0x01) { p.getVersion(); p.getSystemSet(); p.getDeviceState(); }
        if (mask & 0x02) { p.getPreset (mask % 7); p.getCurrentPreset(); p.getModuleLink(); }
        if (mask & 0x04) { p.getIRCrcAndName (mask % 54); p.exportIR (40, false); }
        if (mask & 0x08) { p.getAuxEQ (4); p.getTuner(); p.getLoop(); p.getDrum(); }
        if (mask & 0x10) { p.deleteIR (41); p.setIRCrcAndName (41, "Fuzz"); p.resetAllPresetSet(); }
        if (mask & 0x20) { p.sendSavePreset(); p.setSystemSet(); p.setDrum(); p.setTuner(); }
        if (mask & 0x40)
        {
            PresetRecord preset;
            p.sendLoadPreset (&preset, mask % 7);
        }
    }

    std::shared_ptr<dravon::VirtualCable> cable = std::make_shared<dravon::VirtualCable>();
    std::shared_ptr<dravon::VirtualDevice> device;
    juce::ZAV_MIDI_IO* link = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static FuzzWorld world;
    if (size < 2)
        return 0;

    world.selectAndQueue (data[0], data[1]);

    for (size_t at = 2; at < size;)
    {
        const size_t length = data[at++];
        if (length == 0 || at + length > size)
            break;
        world.link->handleIncomingMidiMessage (nullptr, juce::MidiMessage (data + at, (int) length));
        at += length;
    }

    // Run the deferred message-thread steps of this input, then start the next one clean.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (2);
    world.link->removeAllMsgInList();
    return 0;
}
