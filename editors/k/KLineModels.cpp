#include "editors/k/KEditorPictures.h"
#include "editors/k/KEditorTraits.h"
#include "editors/k/MainComponentK1.h"
#include "editors/k/MainComponentK3.h"
#include "editors/k/MainComponentK5.h"
#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/InitialisedStore.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

// The K-line models' records, one row each, and the builders the rows share.

namespace
{
// The requests of a model whose editor talks to its own protocol object in the first framing;
// with `readBack`, the amp reports a new type's values when asked.
template <typename Protocol, bool readBack>
KEditorProtocol directProtocol()
{
    auto p = [] { return Singleton<Protocol>::GetInstancePtr(); };
    KEditorProtocol r;
    r.sendSavePreset = [p] (unsigned char slot) { p()->sendSavePreset (slot); };
    r.setCurrentPreset = [p] (unsigned char slot) { p()->setCurrentPreset (slot); };
    r.setSystemSet = [p] { p()->setSystemSet(); };
    r.setModuleLink = [p] { p()->setModuleLink(); };
    r.getTuner = [p] { p()->getTuner(); };
    r.importAllPresetList = [p] (juce::File& file) { return p()->importAllPresetList (file); };
    if constexpr (std::is_base_of_v<ZavKModuleQueryEngine, Protocol>)
        if (readBack)
            r.getCCValue = [p] (juce::Array<int> list) { p()->getCCValue (list); };
    return r;
}

KEditorProtocol k5Protocol()
{
    KEditorProtocol r;
    r.sendSavePreset = [] (unsigned char slot) { ZavK5Router::sendSavePreset (slot); };
    r.setCurrentPreset = [] (unsigned char slot) { ZavK5Router::setCurrentPreset (slot); };
    r.setSystemSet = [] { ZavK5Router::setSystemSet(); };
    r.setModuleLink = [] { ZavK5Router::setModuleLink(); };
    r.getTuner = [] { ZavK5Router::getTuner(); };
    r.importAllPresetList = [] (juce::File& file) { return ZavK5Router::importAllPresetList (file); };
    r.getCCValue = [] (juce::Array<int> list) { ZavK5Router::getCCValue (list); };
    return r;
}

ChainStripTraits chainStrip (bool sendReturn)
{
    ChainStripTraits t;
    t.blockFirstByte = 89;
    t.blockLength = 11;          // 89..99; bytes 89 and 99 pass through
    t.firstPositionByte = 90;
    t.positionCount = 9;         // a K1 or K3 fills eight and leaves the ninth 0
    t.onMask = 0x40;
    t.setBitMeansOff = true;     // set: the module is bypassed (its grey picture)
    t.firstPlaceWins = true;

    // Each module's byte is its number; the icons in the order their pictures are refreshed.
    auto icon = [] (int module) -> ChainIconEntry
    {
        const auto pictures = KEditorPictures::chainIcon (module);
        return { module, module, pictures.active, pictures.bypassed };
    };
    t.icons = { icon (EQ), icon (NoiseGate), icon (Comp), icon (EFX), icon (AMP), icon (Mod), icon (Delay), icon (Reverb) };
    t.initialOrder = { NoiseGate, EFX, AMP, EQ, Comp, Reverb, Delay, Mod };
    if (sendReturn)
    {
        t.icons.push_back (icon (SendReturn));
        t.initialOrder.push_back (SendReturn);
    }
    t.dragThreshold = 5;
    return t;
}

ParameterRowTraits parameterRow (float fullSpanEnd, ParameterRowTraits::SpanCount spanCount, bool byController,
                                 bool loneShadow, bool sendReturn)
{
    // The controller-table bases of the R6/R9 line; no cabinet module, Send Return on K5.
    ParameterRowTraits t = r6r9ParameterRowTraits();
    t.modules[IR] = {};
    if (sendReturn)
        t.modules[SendReturn] = { 71, 2 };
    t.fractionsByCount[3].last = fullSpanEnd;
    t.spanCount = spanCount;
    t.orderByController = byController;
    t.loneKnobShowsShadow = loneShadow;
    t.choiceListKnobs = true;
    t.switchModuleChoiceByMaximum = true;
    t.twoChoiceOnAtOne = true;
    return t;
}

// Where the icons start along the strip, by module number.
std::array<float, 11> iconStarts (bool sendReturn)
{
    std::array<float, 11> s {};
    s[EFX] = 0.0392f; s[AMP] = 0.1416f; s[EQ] = 0.244f;
    if (sendReturn)
    {
        s[NoiseGate] = 0.3328f; s[Comp] = 0.4262f; s[Reverb] = 0.5211f; s[Delay] = 0.6175f; s[Mod] = 0.7139f;
        s[SendReturn] = 0.8268f;
    }
    else
    {
        s[NoiseGate] = 0.4127f; s[Comp] = 0.5392f; s[Reverb] = 0.634f; s[Delay] = 0.7304f; s[Mod] = 0.8268f;
    }
    return s;
}
using KSpan = ParameterRowTraits::SpanCount;
constexpr PresetButtonBankTraits kChannelButtons { 7, 0x13, 0, 3 }; // seven channels of three scenes
} // namespace

// The span that picks the row's fractions counts on the K1 every element of the type (an
// amplifier's cabinet link included), on the K3 the elements but the cabinet link (and a lone
// control's shadow keeps its visibility, hidden by the fill), on the K5 the parameter slots.
// Row: device id, name, knob slots, store, protocol, chain strip (with Send Return), knob row
// (span end, span count, order by controller, lone knob shadow, Send Return), channel buttons,
// icon starts, label width, label nudges, eighth knob's centre and label offset, icons selecting
// the amplifier, amplifier menu takes the second name, title picture, preset files, own pictures.
const KEditorTraits& k1EditorTraits()
{
    static const KEditorTraits t { DeviceIdK1, "K1", 7, &initialisedStore<UserDataK1, KLineStore>, directProtocol<ZavMidiTransmissionK1, false>(), chainStrip (false),
                                   parameterRow (0.70f, KSpan::listedElements, false, true, false), kChannelButtons, iconStarts (false),
                                   1.4028f, { 0, -2, 0, 0, 0, 0, 0, 0 }, 0.99f, 108, { EQ }, false, 244, "*.dravonk1gen2patch" };
    return t;
}

const KEditorTraits& k3EditorTraits()
{
    static const KEditorTraits t { DeviceIdK3, "K3", 8, &initialisedStore<UserDataK3, KLineStore>, directProtocol<ZavMidiTransmissionK3, true>(), chainStrip (false),
                                   parameterRow (0.75f, KSpan::elementsButLink, true, false, false), kChannelButtons, iconStarts (false),
                                   1.5f, { 0, -2, -1, 0, 1, 0, 0, 0 }, 0.99f, 108, { EQ, IR }, true, 245, "*.dravonk3gen2patch" };
    return t;
}

const KEditorTraits& k5EditorTraits()
{
    static const KEditorTraits t { DeviceIdK5, "K5", 8, &initialisedStore<UserDataK5, KLineStore>, k5Protocol(), chainStrip (true),
                                   parameterRow (0.75f, KSpan::slots, true, true, true), kChannelButtons, iconStarts (true),
                                   1.4028f, { 0, -2, 0, 0, 0, 0, 0, 0 }, 0.9862f, 106, { EQ, IR }, true, 246, "*.dravonk5gen2patch",
                                   { KEditorPictures::k5OwnPictures.begin(), KEditorPictures::k5OwnPictures.end() } };
    return t;
}

MainComponentK1::MainComponentK1() : KLineEditor (k1EditorTraits()) {}
MainComponentK3::MainComponentK3() : KLineEditor (k3EditorTraits()) {}
MainComponentK5::MainComponentK5() : KLineEditor (k5EditorTraits()) {}

MainComponentK1::~MainComponentK1() = default;
MainComponentK3::~MainComponentK3() = default;
MainComponentK5::~MainComponentK5() = default;
