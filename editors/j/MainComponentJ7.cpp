/*
 * Builds the J7's model record and hands it to the J-line editor. Unlike the J4, it keeps the
 * Bluetooth panel and IR knob scales, and its store getter yields null until the UserDataJ7
 * singleton exists.
 */
#include "editors/j/MainComponentJ7.h"

#include "editors/j/JEditorTraits.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserDataJ7.h"
#include "protocol/ZavMidiTransmissionJ7.h"

MainComponentJ7::MainComponentJ7()
    : JLineEditor (model())
{
}

MainComponentJ7::~MainComponentJ7() = default;

JEditorModel MainComponentJ7::model()
{
    JEditorModel m;
    m.deviceId = DeviceIdJ7;
    m.titlePicture = JEditorTraits::j7TitlePicture;
    m.presetFilePattern = "*.dravonj7patch";
    m.hasBluetooth = true;
    m.irKnobScales = true;
    m.store = []() -> LocalCacheStore* {
        return Singleton<UserDataJ7>::HasInstance() ? Singleton<UserDataJ7>::GetInstancePtr() : nullptr;
    };
    m.protocol = []() -> ZavProtocolEngine* { return Singleton<ZavMidiTransmissionJ7>::GetInstancePtr(); };
    return m;
}
