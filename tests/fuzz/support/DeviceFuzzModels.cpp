/*
 * Builds the table the device-message fuzz targets choose from, with one row per model and
 * framing. Each row pairs a process-wide protocol object and its store maker with a list of
 * request lambdas. Each list is built by appending a model's own requests to the lists of broader
 * groups, so index n names the same request across every model that shares that group. The table
 * is built once, on first use. A row is picked from an input byte by modulo, and activate makes
 * that row's protocol object the only listener.
 */
#include "DeviceFuzzModels.h"

#include "model/catalogue/DeviceIds.h"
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
#include "tools/devicesim/SimModel.h"

#include <type_traits>

namespace dravon::fuzz
{
namespace
{
using Request = std::function<void (unsigned char)>;
using sim::ModelCode;

// Requests every protocol object has.
// The first reads of a connection, queued as one batch as the main window does.
template <typename P>
Request connectionReads (P& p)
{
    // The lambda ignores its argument and holds p by reference, which relies on p being a
    // singleton that outlives the table.
    return [&p] (unsigned char)
    {
        // The batch object lives until the lambda returns, so every read below is queued inside
        // one batch.
        const juce::ZAV_MIDI_IO::ScopedQueueBatch batch (*ZAV_MIDI_IO_Manager::sharedMidiIO);
        p.getVersion();
        // The branches are chosen at compile time, so a class never instantiates calls it lacks.
        // Engine classes get the explicit read list, the other classes get getStartupReads, and
        // K5_V2 gets only the version read.
        if constexpr (std::is_base_of_v<ZavProtocolEngine, P>)
        {
            p.getSystemSet();
            p.getDeviceState();
            p.getLoop();
            p.getDrum();
            p.getAllIRCrcAndName();
            p.getAllPreset();
            p.getCurrentPreset();
        }
        else if constexpr (! std::is_same_v<P, ZavMidiTransmissionK5_V2>)
        {
            p.getStartupReads();
        }
    };
}

// Index 0 is always the connection read. Input selectors map to these indices, so reordering
// entries changes what existing seeds mean. presetCount bounds the preset argument and must be
// nonzero: with 7 presets, a = 10 gives preset 3.
template <typename P>
std::vector<Request> sharedRequests (P& p, int presetCount)
{
    return {
        connectionReads (p),
        [&p] (unsigned char) { p.getVersion(); },
        [&p, presetCount] (unsigned char a) { p.getPreset ((unsigned char) (a % presetCount)); },
        [&p] (unsigned char) { p.getAllPreset(); },
        [&p] (unsigned char) { p.getCurrentPreset(); },
        [&p] (unsigned char) { p.getModuleLink(); },
        [&p] (unsigned char) { p.getSystemSet(); },
        [&p] (unsigned char) { p.getDeviceState(); },
        [&p] (unsigned char) { p.getLoop(); },
        [&p] (unsigned char) { p.getDrum(); },
        [&p] (unsigned char a) { p.getAuxEQ ((unsigned char) (a % 5)); },
        [&p, presetCount] (unsigned char a)
        {
            // The zero-initialised record exists only for the duration of this call.
            const PresetRecord preset {};
            p.sendLoadPreset (&preset, (unsigned char) (a % presetCount));
        },
        [&p] (unsigned char) { p.resetAllPresetSet(); },
        [&p] (unsigned char) { p.setSystemSet(); },
        [&p] (unsigned char) { p.setDrum(); },
    };
}

// J7, J4, R6/R9: IR slots, the preset save, the tuner.
template <typename P>
std::vector<Request> engineRequests (P& p)
{
    // Engine models are given 7 presets.
    auto list = sharedRequests (p, 7);
    // Reads and exports reach all 54 IR slots, while writes, imports and deletes reach only slots
    // 36 to 53. For example, a = 20 writes slot 38.
    const std::vector<Request> own {
        [&p] (unsigned char) { p.getTuner(); },
        [&p] (unsigned char) { p.setTuner(); },
        [&p] (unsigned char) { p.sendSavePreset(); },
        [&p] (unsigned char a) { p.exportIR ((unsigned short) (a % 54), false); },
        [&p] (unsigned char a) { p.getIRCrcAndName ((unsigned char) (a % 54)); },
        [&p] (unsigned char) { p.getAllIRCrcAndName(); },
        [&p] (unsigned char a) { p.setIRCrcAndName ((unsigned char) (36 + a % 18), "Fuzz"); },
        [&p] (unsigned char a) { p.setIRCrcAndName_ImportPreset ((unsigned char) (36 + a % 18), "Fuzz"); },
        [&p] (unsigned char a) { p.deleteIR ((unsigned char) (36 + a % 18)); },
        [&p] (unsigned char a)
        {
            // The buffer is static, so it is built once, with every sample set to 0.25.
            static const std::vector<float> samples (dravon::protocol::irSamplesPerSlot, 0.25f);
            p.loadIR ((unsigned char) (36 + a % 18), samples.data());
        },
    };
    // These requests are appended after the shared ones, so the shared indices stay the same for
    // every model.
    list.insert (list.end(), own.begin(), own.end());
    return list;
}

// The K line in both framings: the sticky block and the start-up reads.
template <typename P>
std::vector<Request> kRequests (P& p)
{
    // K models are given 21 presets.
    auto list = sharedRequests (p, 21);
    const std::vector<Request> own {
        [&p] (unsigned char) { p.getSticky(); },
        [&p] (unsigned char) { p.setSticky(); },
        [&p] (unsigned char) { p.getStartupReads(); },
        [&p] (unsigned char a) { p.setAuxEQ (a); },
        [&p] (unsigned char) { p.setLoop(); },
    };
    list.insert (list.end(), own.begin(), own.end());
    return list;
}

// This list is used by K1, and through kModuleQueryRequests by K3 and first-framing K5. The
// second-framing K5 row gets only kRequests.
template <typename P>
std::vector<Request> kFirstFramingRequests (P& p)
{
    auto list = kRequests (p);
    const std::vector<Request> own {
        [&p] (unsigned char) { p.getTuner(); },
        [&p] (unsigned char) { p.setTuner(); },
        [&p] (unsigned char a) { p.sendSavePreset ((unsigned char) (a % 21)); },
        [&p] (unsigned char a) { p.setCurrentPreset ((unsigned char) (a % 21)); },
        [&p] (unsigned char) { p.setModuleLink(); },
    };
    list.insert (list.end(), own.begin(), own.end());
    return list;
}

template <typename P>
std::vector<Request> kModuleQueryRequests (P& p)
{
    auto list = kFirstFramingRequests (p);
    list.push_back ([&p] (unsigned char a)
    {
        // The query of one module's controllers, as a module switch asks it: [count, controllers].
        const int count = 2 + a % 11;
        // The braces make count the first element, and the controllers are added after it. For a =
        // 5, count is 7 and the query is [7, 5, 12, 19, 26, 33, 40, 47].
        juce::Array<int> query { count };
        for (int i = 0; i < count; ++i)
            query.add ((a + 7 * i) % 120);
        p.getCCValue (query);
    });
    return list;
}

// R6 and R9 both use this list on the same ZavMidiTransmission object.
std::vector<Request> r9Requests (ZavMidiTransmission& p)
{
    auto list = engineRequests (p);
    const std::vector<Request> own {
        [&p] (unsigned char a) { p.getSpkEQ ((unsigned char) (a % 5)); },
        [&p] (unsigned char) { p.setSpkEQ(); },
        [&p] (unsigned char) { p.saveSpkEQ(); },
        [&p] (unsigned char) { p.saveAuxEQ(); },
        [&p] (unsigned char) { p.setLoop(); },
        [&p] (unsigned char a) { p.setAuxEQ (a); },
        [&p] (unsigned char) { p.setModuleLink(); },
    };
    list.insert (list.end(), own.begin(), own.end());
    return list;
}

std::vector<Request> j7Requests (ZavMidiTransmissionJ7& p)
{
    auto list = engineRequests (p);
    list.push_back ([&p] (unsigned char) { p.setLoop(); });
    list.push_back ([&p] (unsigned char a) { p.setAuxEQ (a); });
    return list;
}

// The old singleton is deleted before a new one is made and initialised. Callers set the catalogue
// device id first, because the store keeps the model it was made for.
template <typename Store>
void createStore()
{
    Singleton<Store>::DeleteInstance();
    Singleton<Store>::GetInstancePtr()->init();
}

// This is a plain function, so a row can hold it as a function pointer.
template <typename P>
ZavProtocolCommon& protocolOf()
{
    return *Singleton<P>::GetInstancePtr();
}

// Rows hold the request lists of the process-wide protocol objects, so they are built once.
std::vector<DeviceFuzzModel> makeModels()
{
    // The singletons are fetched once here, and the request lambdas capture references to them.
    auto& r = *ZavMidiTransmission::GetInstancePtr();
    auto& j4 = *ZavMidiTransmissionJ4::GetInstancePtr();
    auto& j7 = *ZavMidiTransmissionJ7::GetInstancePtr();
    auto& k1 = *ZavMidiTransmissionK1::GetInstancePtr();
    auto& k3 = *ZavMidiTransmissionK3::GetInstancePtr();
    auto& k5 = *ZavMidiTransmissionK5::GetInstancePtr();
    auto& k5v2 = *ZavMidiTransmissionK5_V2::GetInstancePtr();

    // The requests move into a shared vector so the std::function can be copied cheaply.
    // queueRequest does no bounds check, so callers must reduce index modulo requestCount.
    auto row = [] (const char* name, int id, ModelCode sim, const protocol::KFraming& framing,
                   ZavProtocolCommon& (*object)(), void (*store)(), std::vector<Request> requests)
    {
        auto shared = std::make_shared<std::vector<Request>> (std::move (requests));
        return DeviceFuzzModel { name, id, (int) sim, framing, object, store,
                                 [shared] (int index, unsigned char arg) { (*shared)[(size_t) index] (arg); },
                                 (int) shared->size() };
    };

    // Every row except the last uses the first framing.
    const auto& first = protocol::KFraming::first();
    return {
        row ("R6", DeviceIdR6, ModelCode::R6, first, protocolOf<ZavMidiTransmission>, createStore<UserData>, r9Requests (r)),
        row ("R9", DeviceIdR9, ModelCode::R9, first, protocolOf<ZavMidiTransmission>, createStore<UserData>, r9Requests (r)),
        row ("J4", DeviceIdJ4, ModelCode::J4, first, protocolOf<ZavMidiTransmissionJ4>, createStore<UserDataJ4>, engineRequests (j4)),
        row ("J7", DeviceIdJ7, ModelCode::J7, first, protocolOf<ZavMidiTransmissionJ7>, createStore<UserDataJ7>, j7Requests (j7)),
        row ("K1", DeviceIdK1, ModelCode::K1, first, protocolOf<ZavMidiTransmissionK1>, createStore<UserDataK1>, kFirstFramingRequests (k1)),
        row ("K3", DeviceIdK3, ModelCode::K3, first, protocolOf<ZavMidiTransmissionK3>, createStore<UserDataK3>, kModuleQueryRequests (k3)),
        row ("K5", DeviceIdK5, ModelCode::K5_V1, first, protocolOf<ZavMidiTransmissionK5>, createStore<UserDataK5>, kModuleQueryRequests (k5)),
        row ("K5 (second framing)", DeviceIdK5, ModelCode::K5, protocol::KFraming::second(),
             protocolOf<ZavMidiTransmissionK5_V2>, createStore<UserDataK5>, kRequests (k5v2)),
    };
}
} // namespace

// The static local is built on the first call, and its initialisation is thread-safe.
const std::vector<DeviceFuzzModel>& deviceFuzzModels()
{
    static const auto models = makeModels();
    return models;
}

// "K5 (second framing)" becomes "K5v2", and every other name is unchanged.
juce::String fileNameOf (const DeviceFuzzModel& model)
{
    return juce::String (model.name).replace (" (second framing)", "v2");
}

// The choice is taken modulo the 8 rows. For example, choice 10 selects row 2, J4.
const DeviceFuzzModel& deviceFuzzModel (unsigned char choice)
{
    const auto& models = deviceFuzzModels();
    return models[choice % models.size()];
}

void activate (const DeviceFuzzModel& model)
{
    // All listeners are removed first, so only the newly registered protocol object receives
    // unsolicited MIDI.
    Singleton<ZavMidi>::GetInstancePtr()->removeAllListeners();
    ModelerConfig::GetInstancePtr()->setDeviceID (model.deviceId);
    // Both K5 rows share DeviceIdK5. The version is picked by comparing the framing reference with
    // KFraming::second(), giving 2 for the second framing and 1 otherwise. It is always set on the
    // first-framing K5 object, even for the second-framing row.
    if (model.deviceId == DeviceIdK5)
        ZavMidiTransmissionK5::GetInstancePtr()->protocolVersion = &model.framing == &protocol::KFraming::second() ? 2 : 1;
    model.protocolObject().registerListener();
}
} // namespace dravon::fuzz
