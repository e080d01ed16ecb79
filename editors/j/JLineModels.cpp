#include "editors/EditorPictures.h"
#include "editors/j/JEditorTraits.h"
#include "editors/j/MainComponentJ4.h"
#include "editors/j/MainComponentJ7.h"
#include "model/catalogue/DeviceIds.h"
#include "model/store/UserDataJ4.h"
#include "model/store/UserDataJ7.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"

// The J-line models, one row each: all they differ in besides the line's shared records.

namespace
{
template <typename Store>
LocalCacheStore* jStoreOf()
{
    return Singleton<Store>::HasInstance() ? Singleton<Store>::GetInstancePtr() : nullptr;
}

template <typename Protocol>
ZavProtocolEngine* jProtocolOf()
{
    return Singleton<Protocol>::GetInstancePtr();
}
} // namespace

// The J4 has no Bluetooth panel (the tuner button takes the Bluetooth button's place), its IR
// knobs stand on plain ground and its row knobs on a round shadow with a dot at each end of
// their travel, as the K line's do.
//                                         device id   title                          preset files       Bluetooth  IR knob scales  row knob backdrop                      store                protocol
JEditorModel MainComponentJ7::model() { return { DeviceIdJ7, JEditorTraits::j7TitlePicture, "*.dravonj7patch", true,  true,  EditorPictures::knobShadow,             jStoreOf<UserDataJ7>, jProtocolOf<ZavMidiTransmissionJ7> }; }
JEditorModel MainComponentJ4::model() { return { DeviceIdJ4, JEditorTraits::j4TitlePicture, "*.j4patch",       false, false, EditorPictures::knobEndDots,          jStoreOf<UserDataJ4>, jProtocolOf<ZavMidiTransmissionJ4> }; }

MainComponentJ7::MainComponentJ7() : JLineEditor (model()) {}
MainComponentJ4::MainComponentJ4() : JLineEditor (model()) {}

MainComponentJ7::~MainComponentJ7() = default;
MainComponentJ4::~MainComponentJ4() = default;
