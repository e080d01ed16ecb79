#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The models the simulated amplifier can play, as one table of their differences. K5 appears
// twice: once speaking the second framing, once (K5_V1) the first framing of the whole K line.
namespace dravon::sim
{
enum class ModelCode
{
    R6,
    R9,
    J4,
    J7,
    K1,
    K3,
    K5,
    K5_V1
};

// How the amp frames its system-exclusive messages: F0 43 58 70 <cmd> <dir> ... F7, or (K5 only)
// F0 00 21 7A 70 <cmd> <dir> ... F7, every byte from the command on one position later.
enum class Framing
{
    first,
    second
};

// Where a device-state reply puts each device-state byte (reply byte = 6 + index).
struct ModelTraits
{
    ModelCode code;
    const char* codeText;          // "R9"; "K5_V1" for the K5 in the first framing
    const char* portName;          // both ports carry it: "ZAV QTA-R9"
    int deviceId;                  // 1 R6 .. 7 K5, as the editor numbers them

    int presetCount;               // stored presets
    int deviceStateSize;           // bytes of the device-state block
    int controllerCount;           // entries of the device's controller table

    bool hasSpeakerEQ;             // commands 1C and action 45, controllers 111..123
    bool hasLoopWrite;             // command 18 01
    bool hasAuxEQWrite;            // command 1B 01 and action 44
    bool hasModuleLinkWrite;       // command 0D 01
    bool presetSlotsHaveCC71And72; // controllers 71, 72 edit preset bytes 82, 83
    bool hasCompAndEQModules;      // the J line has neither

    // Device-state reply: data byte i (reply byte 6 + i) carries state byte stateAtReply[i], or
    // nothing (-1). Six data bytes are always sent.
    std::array<int, 6> stateAtReply;

    // Controllers of the device-state bytes set by 108.. (first state byte written by 108).
    int firstNoiseGateStateByte;
    int noiseGateControllerCount;

    // Live tuner readings (signal, note, string, cents) the device sends while the tuner is on.
    std::array<int, 4> tunerControllers;

    // Factory values of the version reply (the amp keeps its own copy in its state).
    const char* firmwareText;      // version text
    std::uint8_t firmwareNumber;   // byte 28; 0 would mean "too old"
    const char* deviceName;        // up to 8 characters

    // The K line: 21 presets in 7 channels of 3 scenes, a sticky block (5F), the scene write
    // (0C 01), no IR commands.
    bool kLine;
    bool hasModuleQuery;           // controller-value query 5E (K3, K5)
    bool chainHasSendReturn;       // the chain image lists Send/Return among its modules (K5)
    Framing framing;
    // Answers the second-framing inquiry F0 00 21 7A 00 F7: with the 46-byte version reply when
    // it speaks the second framing, otherwise with a 6-byte message (K5 in the first framing).
    bool answersSecondInquiry;

    // Bit 6 of a module byte set means the module is off (bypassed); clear, on. Models R6 and R9
    // read it the other way round.
    bool setBitMeansModuleOff = false;
};

// Every model code the editor knows, simulated or not.
const ModelTraits& traitsOf (ModelCode code);

// Looks up a model by its code text ("R9", case-sensitive); nullptr when unknown.
const ModelTraits* findModel (const std::string& codeText);

// Every simulated model, in table order.
const std::vector<ModelCode>& allModels();

// Hardware limits shared by the simulated models.
constexpr int presetSize = 128;
constexpr int irSlotCount = 54;
constexpr int irSampleCount = 2048;
constexpr int irNameSize = 32;
constexpr int irBlockSamples = 32;
constexpr int systemSize = 22;
constexpr int eqSize = 14;
constexpr int eqGroupCount = 4;   // stored groups 0..3; group 4 means "the one in effect"
constexpr int drumSize = 8;
constexpr int loopSize = 4;
constexpr int tunerSize = 4;
constexpr int stickySize = 8;     // K line
constexpr int chainFirstByte = 89; // preset bytes 89..99 hold the module chain
constexpr int chainSize = 11;
} // namespace dravon::sim
