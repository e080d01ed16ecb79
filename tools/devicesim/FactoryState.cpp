#include "AmpState.h"

#include "model/catalogue/ModelerConfig.h"

#include <cmath>
#include <cstring>

namespace dravon::sim
{
namespace
{
// The recipes write a module that plays with bit 6 set, as models R6 and R9 read it; a model that
// reads a set bit as "off" gets every module byte with that bit turned over.
constexpr std::uint8_t moduleOn = 0x40;

struct PresetRecipe
{
    // Type numbers of Comp, EFX, AMP, EQ, Noise Gate, Mod, Delay, Reverb, IR; 0x40 = module on.
    std::uint8_t modules[9];
    std::uint8_t gain;     // first AMP parameter
    std::uint8_t level;    // patch level
};

// Seven presets a player would recognise: clean, crunch, lead, high gain, ambient, blues, and one
// that plays a user IR so that exports carry IR data. Type numbers exist in the J, R and K
// catalogues (the R line has fewer EFX types, the J line fewer Mod and Reverb types); each amp
// plays its matching cabinet, except on the K line, which has no IR module.
const PresetRecipe recipes[7] = {
    { { 1, 2 | moduleOn, 1 | moduleOn, 1, 1 | moduleOn, 2, 1 | moduleOn, 1 | moduleOn, 1 | moduleOn }, 30, 80 },      // Jazz Clean, JZ120
    { { 2 | moduleOn, 1, 7 | moduleOn, 1 | moduleOn, 1 | moduleOn, 1, 2, 2 | moduleOn, 5 | moduleOn }, 55, 78 },      // Cali Crunch, CALI 112
    { { 1 | moduleOn, 3 | moduleOn, 12 | moduleOn, 3 | moduleOn, 1 | moduleOn, 3, 3 | moduleOn, 3 | moduleOn, 9 | moduleOn }, 72, 75 }, // Brit 800, M1960AV
    { { 3, 4, 16 | moduleOn, 3 | moduleOn, 1 | moduleOn, 1, 1, 1 | moduleOn, 13 | moduleOn }, 85, 72 },              // Dual Rect, RECT 412
    { { 1, 5 | moduleOn, 21 | moduleOn, 1, 1, 4 | moduleOn, 4 | moduleOn, 5 | moduleOn, 23 | moduleOn }, 40, 80 },   // Super Rvb, SUPERVERB410
    { { 3 | moduleOn, 6 | moduleOn, 2 | moduleOn, 1 | moduleOn, 1, 5, 1, 2 | moduleOn, 2 | moduleOn }, 35, 82 },     // Deluxe Rvb, DR112
    { { 2 | moduleOn, 2, 15 | moduleOn, 1 | moduleOn, 1 | moduleOn, 2 | moduleOn, 5 | moduleOn, 4 | moduleOn, 41 | moduleOn }, 60, 80 }, // Fireman HBE, user IR
};

// Signal order of the chain: Comp, EFX, AMP, IR, EQ, Noise Gate, Mod, Delay, Reverb, Send/Return.
const std::uint8_t chainOrder[chainSize] = { 0, 1, 2, 3, 9, 4, 5, 6, 7, 8, 10 };
// The K line has no IR module: its chain lists modules 1..8 in image bytes 1..8, and the K5 adds
// Send/Return in byte 9.
const std::uint8_t chainOrderK[chainSize] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 0 };
const std::uint8_t chainOrderK5[chainSize] = { 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 0 };

// First parameter byte and parameter count of each module, in module order.
struct Block
{
    int first;
    int count;
};
const Block parameterBlocks[9] = { { 15, 4 }, { 20, 6 }, { 27, 8 }, { 36, 12 }, { 49, 4 },
                                   { 54, 6 }, { 61, 8 }, { 70, 4 }, { 75, 6 } };

const std::uint8_t* chainOf (const ModelTraits& model)
{
    if (! model.kLine)
        return chainOrder;
    return model.chainHasSendReturn ? chainOrderK5 : chainOrderK;
}

Preset makePreset (const PresetRecipe& recipe, int slot, const ModelTraits& model)
{
    Preset p {};
    for (int m = 0; m < 9; ++m)
        p[static_cast<std::size_t> (m + 1)] =
            static_cast<std::uint8_t> (model.setBitMeansModuleOff ? recipe.modules[m] ^ moduleOn : recipe.modules[m]);
    if (model.kLine)
        p[9] = 0; // no IR module
    if (model.chainHasSendReturn)
        p[10] = static_cast<std::uint8_t> (model.setBitMeansModuleOff ? 1 | moduleOn : 1); // the K5's Send/Return, off
    if (! model.hasCompAndEQModules)
    {
        p[1] = 0; // the J line has no Comp and no EQ module
        p[4] = 0;
    }

    // Parameters sit around the middle of their 0..100 range, varied a little per preset.
    for (int m = 0; m < 9; ++m)
        for (int k = 0; k < parameterBlocks[m].count; ++k)
            p[static_cast<std::size_t> (parameterBlocks[m].first + k)] =
                static_cast<std::uint8_t> (35 + (m * 7 + k * 11 + slot * 5) % 40);

    p[27] = recipe.gain;
    p[78] = 50;  // IR level
    p[79] = 0;   // low cut
    p[80] = 100; // high cut
    p[84] = recipe.level;
    std::memcpy (p.data() + chainFirstByte, chainOf (model), chainSize);
    return p;
}

void setSlotName (IRSlot& slot, const char* name)
{
    slot.name.fill (0);
    std::memcpy (slot.name.data(), name, std::min (std::strlen (name), slot.name.size()));
}

// The factory cabinets answer with their catalogue names, like the amp's own cabinet list; they
// stay marked unused, as their samples live in the amp and the editor never caches them.
void nameFactoryCabinets (std::vector<IRSlot>& slots, int deviceId)
{
    ModelerConfig catalogue; // a private copy: the editor's catalogue belongs to the connected model
    catalogue.setDeviceID (deviceId);
    if (! catalogue.init())
        return;

    const auto names = catalogue.getTypeName (_imodule_t::IR);
    for (int i = 0; i < names.size() && i < (int) slots.size(); ++i)
        if (! names[i].startsWith ("USER"))
            setSlotName (slots[(size_t) i], names[i].toRawUTF8());
}

void fillUserIR (IRSlot& slot, const char* name, float decay, float pitch)
{
    slot.used = 1;
    setSlotName (slot, name);

    // A cabinet-like response: a decaying, slightly resonant pulse. Stored in device order, so
    // the first sample in time sits at the last position.
    for (int t = 0; t < irSampleCount; ++t)
    {
        const float envelope = std::exp (-static_cast<float> (t) / decay);
        const float ring = std::cos (pitch * static_cast<float> (t)) * 0.7f + 0.3f;
        slot.samples[static_cast<std::size_t> (irSampleCount - 1 - t)] = 0.9f * envelope * ring;
    }
}
} // namespace

const std::vector<int>& factoryUserIRSlots()
{
    static const std::vector<int> slots { 40, 41, 42, 43 };
    return slots;
}

AmpState makeFactoryState (const ModelTraits& model, bool withUserIRs)
{
    AmpState s;
    for (int i = 0; i < model.presetCount; ++i)
        s.factoryPresets.push_back (makePreset (recipes[i % 7], i, model));
    s.stored = s.factoryPresets;
    s.current = s.stored.front();

    // Preset 0 selected, aux and speaker group 0; microphone noise gate off, sensitivity 35,
    // decay 20 and, on the J7, reverb send 30.
    s.deviceState.assign (static_cast<std::size_t> (model.deviceStateSize), 0);
    const std::uint8_t microphone[] = { 0, 35, 20, 30 };
    for (int i = 0; i < model.noiseGateControllerCount; ++i)
        s.deviceState[static_cast<std::size_t> (model.firstNoiseGateStateByte + i)] = microphone[i];

    s.system[15] = 50;   // USB recording level
    s.system[16] = 50;   // USB playback level
    s.system[17] = 0x01; // routing: Normal, loopback off
    s.system[18] = 50;   // dry/wet
    s.system[19] = 0x7F; // every preset enabled
    s.system[20] = 50;   // microphone level

    s.drum = { 0, 0, 50, 50, 50, 50, 0, 120 }; // off, style 0, level and tone 50, 120 BPM
    s.loop = { 50, static_cast<std::uint8_t> (LooperState::idle), 0, 0 };

    for (auto& group : s.auxGroups)
    {
        group.fill (50);
        group[12] = 0;
        group[13] = 0;
    }
    s.auxEQ = s.auxGroups[0];

    // Group 0 of the speaker EQ is the voiced curve of the cabinet; the others start flat.
    const std::uint8_t voiced[11] = { 50, 73, 75, 64, 50, 67, 36, 50, 50, 34, 81 };
    for (auto& group : s.speakerGroups)
        group.fill (50);
    std::memcpy (s.speakerGroups[0].data(), voiced, sizeof (voiced));
    s.speakerEQ = s.speakerGroups[0];

    s.firmwareText = model.firmwareText;
    s.firmwareNumber = model.firmwareNumber;
    s.deviceName = model.deviceName;

    s.tuner = { 0, 0, 10, 0 }; // off, chromatic, A4 = 440 Hz, not muted
    s.sticky = { 1, 0, 0, 0, 0, 0, 0, 0 }; // sticky mode on

    s.irSlots.resize (irSlotCount);
    if (! model.kLine)
        nameFactoryCabinets (s.irSlots, model.deviceId);
    if (withUserIRs && ! model.kLine)
    {
        const char* names[] = { "Studio 4x12", "Vintage 2x12", "Bright 1x12", "Dark Bass 8x10" };
        const float decays[] = { 180.0f, 260.0f, 120.0f, 340.0f };
        const float pitches[] = { 0.045f, 0.03f, 0.08f, 0.02f };
        int i = 0;
        for (int slot : factoryUserIRSlots())
        {
            fillUserIR (s.irSlots[static_cast<std::size_t> (slot)], names[i], decays[i], pitches[i]);
            ++i;
        }
    }
    return s;
}
} // namespace dravon::sim
