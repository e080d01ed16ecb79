/*
 * Builds one row per model family from a store type and a protocol type, and the two lines that
 * map a device id to a row. Rows are namespace-scope constants, so a row's address identifies its
 * model, and currentRow looks the row up again from the device id on each call.
 */
#include "tuner/TunerModels.h"

#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModelerConfig.h"
#include "model/store/DeviceStateStores.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

namespace
{
// Plain function wrappers, so each instantiation has an address that fits the row's
// function-pointer fields.
template <typename Store>
DeviceStateStore* existing()
{
    return existingInstance<Store>();
}

template <typename Store>
DeviceStateStore& created()
{
    return *Singleton<Store>::GetInstancePtr();
}

template <typename Protocol>
void sendTuner()
{
    Singleton<Protocol>::GetInstancePtr()->setTuner();
}

// Instantiating the three templates here gives each Store/Protocol pair its own three functions.
template <typename Store, typename Protocol>
constexpr TunerModelRow row (const char* name)
{
    return { name, &existing<Store>, &created<Store>, &sendTuner<Protocol> };
}

const TunerModelRow rowR6R9 = row<UserData, ZavMidiTransmission> ("R6/R9");
const TunerModelRow rowJ4 = row<UserDataJ4, ZavMidiTransmissionJ4> ("J4");
const TunerModelRow rowJ7 = row<UserDataJ7, ZavMidiTransmissionJ7> ("J7");
const TunerModelRow rowK1 = row<UserDataK1, ZavMidiTransmissionK1> ("K1");
const TunerModelRow rowK3 = row<UserDataK3, ZavMidiTransmissionK3> ("K3");
// The K5's tuner block goes out in the framing the connected K5 speaks: the router hands it to
// that framing's protocol object.
const TunerModelRow rowK5 { "K5", &existing<UserDataK5>, &created<UserDataK5>, &ZavK5Router::setTuner };

const TunerModelRow& rowForJ (int deviceId)
{
    // Only the two J ids are named, so a K id reaching this line also gets the R6/R9 row.
    switch (deviceId)
    {
        case DeviceIdJ4: return rowJ4;
        case DeviceIdJ7: return rowJ7;
        default:         return rowR6R9;
    }
}

const TunerModelRow& rowForK (int deviceId)
{
    // Likewise, a J id given to the K line gets the R6/R9 row.
    switch (deviceId)
    {
        case DeviceIdK1: return rowK1;
        case DeviceIdK3: return rowK3;
        case DeviceIdK5: return rowK5;
        default:         return rowR6R9;
    }
}
} // namespace

const TunerLine& TunerLine::jLine()
{
    // The J line offers a bass mode; the K line does not.
    static const TunerLine line { &rowForJ, true };
    return line;
}

const TunerLine& TunerLine::kLine()
{
    static const TunerLine line { &rowForK, false };
    return line;
}

const TunerModelRow& TunerLine::currentRow() const
{
    return rowFor (Singleton<ModelerConfig>::GetInstancePtr()->getDeviceID());
}
