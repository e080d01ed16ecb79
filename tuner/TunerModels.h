#pragma once

#include "model/store/DeviceStateStore.h"

/*  Which model a tuner serves: the store that keeps its tuner block and display style, and the
    protocol object that sends the block. Each line has its own rows, chosen by device id; a
    device id the line does not name falls to the R6/R9 row.

        line   device id       store         tuner block sent by
        J      3 J4            UserDataJ4    ZavMidiTransmissionJ4
               4 J7            UserDataJ7    ZavMidiTransmissionJ7
        K      5 K1            UserDataK1    ZavMidiTransmissionK1
               6 K3            UserDataK3    ZavMidiTransmissionK3
               7 K5            UserDataK5    ZavMidiTransmissionK5 (first framing only)
        both   anything else   UserData      ZavMidiTransmission
*/
struct TunerModelRow
{
    const char* name;
    DeviceStateStore* (*existingStore)();  // the model's store if it exists, without creating it
    DeviceStateStore& (*store)();          // the model's store, created on first use
    void (*sendTuner)();                   // queues the store's tuner block to the device
};

struct TunerLine
{
    const TunerModelRow& (*rowFor) (int deviceId);
    bool offersBassMode;

    static const TunerLine& jLine(); // J7, J4, R6, R9
    static const TunerLine& kLine(); // K1, K3, K5

    // The row of the connected model (device id at the time of the call).
    const TunerModelRow& currentRow() const;
};
