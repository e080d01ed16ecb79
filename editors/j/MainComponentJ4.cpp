/*
 * Builds the J4's model record field by field and hands it to the J-line editor. The store getter
 * yields null until the UserDataJ4 singleton exists, and both getters look their singleton up
 * again on every call.
 */
#include "editors/j/MainComponentJ4.h"

#include "editors/j/JEditorTraits.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserDataJ4.h"
#include "protocol/ZavMidiTransmissionJ4.h"

MainComponentJ4::MainComponentJ4()
    : JLineEditor (model())
{
}

MainComponentJ4::~MainComponentJ4() = default;

JEditorModel MainComponentJ4::model()
{
    JEditorModel m;
    m.deviceId = DeviceIdJ4;
    m.titlePicture = JEditorTraits::j4TitlePicture;
    m.presetFilePattern = "*.j4patch";
    m.hasBluetooth = false;
    m.irKnobScales = false;
    m.store = []() -> LocalCacheStore* {
        return Singleton<UserDataJ4>::HasInstance() ? Singleton<UserDataJ4>::GetInstancePtr() : nullptr;
    };
    m.protocol = []() -> ZavProtocolEngine* { return Singleton<ZavMidiTransmissionJ4>::GetInstancePtr(); };
    return m;
}
