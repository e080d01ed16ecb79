/*
 * Builds the three K-line model records, each once on first use. Shared helpers make the store
 * getter, the protocol requests, the chain strip's byte map, the parameter-row rules and the icon
 * start shares. Each model's function then sets its own knob count, label layout, amp-selecting
 * icons, title and import pattern. The K5 differs by routing requests through ZavK5Router and
 * adding Send Return to the strip, row and icon starts.
 */
#include "editors/k/KEditorTraits.h"

#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModuleType.h"
#include "model/store/UserDataK1.h"
#include "model/store/UserDataK3.h"
#include "model/store/UserDataK5.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

namespace
{
// Returns null until the store singleton exists and reports itself initialised, so callers see no
// store during start-up.
template <typename Store>
KLineStore* initialisedStore()
{
    if (! Singleton<Store>::HasInstance())
        return nullptr;
    auto* s = Singleton<Store>::GetInstancePtr();
    return s->isInitialised() ? s : nullptr;
}

// The requests of a model whose editor talks to its own protocol object in the first framing.
template <typename Protocol>
KEditorProtocol directProtocol (bool readBack)
{
    // The singleton is fetched on each request, not when the record is built.
    auto p = [] { return Singleton<Protocol>::GetInstancePtr(); };
    KEditorProtocol r;
    r.sendSavePreset = [p] (unsigned char slot) { p()->sendSavePreset (slot); };
    r.setCurrentPreset = [p] (unsigned char slot) { p()->setCurrentPreset (slot); };
    r.setSystemSet = [p] { p()->setSystemSet(); };
    r.setModuleLink = [p] { p()->setModuleLink(); };
    r.getTuner = [p] { p()->getTuner(); };
    r.importAllPresetList = [p] (juce::File& file) { return p()->importAllPresetList (file); };
    // getCCValue is set only when the protocol type derives from ZavKModuleQueryEngine and
    // readBack is asked for, which is the K3's case. The call compiles only for that base, hence
    // if constexpr; the K1 keeps the function empty, meaning no read-back.
    if constexpr (std::is_base_of_v<ZavKModuleQueryEngine, Protocol>)
        if (readBack)
            r.getCCValue = [p] (juce::Array<int> list) { p()->getCCValue (list); };
    return r;
}

// The K5's requests are all forwarded to ZavK5Router's static functions; no protocol object is
// held here.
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
    r.hasSceneCopy = [] { return ZavK5Router::hasSceneCopy(); };
    r.hasTuner = [] { return ZavK5Router::hasTuner(); };
    return r;
}

ChainStripTraits chainStrip (bool sendReturn)
{
    ChainStripTraits t;
    t.blockFirstByte = 89;
    t.blockLength = 11;          // 89..99; bytes 89 and 99 pass through
    t.firstPositionByte = 90;
    t.positionCount = 9;         // a K1 or K3 fills eight and leaves the ninth 0
    t.onMask = 0x40;             // set: the module is bypassed (its grey picture)
    t.firstPlaceWins = true;

    // module, preset byte, picture with the bit set (grey), picture with it clear (lit); in the
    // order the pictures are refreshed
    t.icons = { { EQ, 4, 162, 161 }, { NoiseGate, 5, 168, 167 }, { Comp, 1, 156, 155 }, { EFX, 2, 160, 159 },
                { AMP, 3, 154, 153 }, { Mod, 6, 166, 165 }, { Delay, 7, 158, 157 }, { Reverb, 8, 172, 171 } };
    // This is the order shown before the device's own order arrives; the K5 appends Send Return at
    // the end.
    t.initialOrder = { NoiseGate, EFX, AMP, EQ, Comp, Reverb, Delay, Mod };
    if (sendReturn)
    {
        t.icons.push_back ({ SendReturn, 10, 170, 169 });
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
    // Clearing the IR entry leaves the row no controller base for the cabinet module.
    t.modules[IR] = {};
    if (sendReturn)
        t.modules[SendReturn] = { 71, 2 };
    // Only the three-span case changes its last fraction: 0.70 on the K1, 0.75 on the K3 and K5.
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
    // With Send Return, the five later icons move left to make room: Mod goes from 0.8268 to
    // 0.7139 and Send Return takes 0.8268. Entries never set, slot 0 and IR among them, stay 0.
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
} // namespace

const KEditorTraits& k1EditorTraits()
{
    // The lambda builds the record on the first call only; later calls return the same record.
    static const KEditorTraits traits = []
    {
        KEditorTraits t;
        t.deviceId = DeviceIdK1;
        t.modelName = "K1";
        // With seven knobs, eighthKnobCentre and eighthLabelOffset keep their defaults. The layout
        // still computes slot eight from them, although the editor creates no eighth knob.
        t.knobCount = 7;
        t.store = &initialisedStore<UserDataK1>;
        t.protocol = directProtocol<ZavMidiTransmissionK1> (false);
        t.chainStrip = chainStrip (false);
        // The span counts every element of the type, an amplifier's cabinet link included.
        t.parameterRow = parameterRow (0.70f, ParameterRowTraits::SpanCount::listedElements, false, true, false);
        t.channelButtons = { 7, 0x13, 0, 3 };
        t.iconStartShares = iconStarts (false);
        t.labelWidthShare = 1.4028f;
        t.labelNudges = { 0, -2, 0, 0, 0, 0, 0, 0 };
        // Only the EQ icon selects the amplifier here; the K3 and K5 add IR.
        t.iconsSelectingAmp = { EQ };
        t.ampMenuAcceptsSecondName = false;
        t.titlePicture = 244;
        t.importPattern = "*.dravonk1gen2patch";
        return t;
    }();
    return traits;
}

const KEditorTraits& k3EditorTraits()
{
    static const KEditorTraits traits = []
    {
        KEditorTraits t;
        t.deviceId = DeviceIdK3;
        t.modelName = "K3";
        t.knobCount = 8;
        t.store = &initialisedStore<UserDataK3>;
        // The K3 is the one direct-protocol model built with read-back.
        t.protocol = directProtocol<ZavMidiTransmissionK3> (true);
        t.chainStrip = chainStrip (false);
        // The span counts the elements but an amplifier's cabinet link; a lone control's shadow
        // keeps its visibility (hidden by the fill).
        t.parameterRow = parameterRow (0.75f, ParameterRowTraits::SpanCount::elementsButLink, true, false, false);
        t.channelButtons = { 7, 0x13, 0, 3 };
        t.iconStartShares = iconStarts (false);
        t.labelWidthShare = 1.5f;
        t.labelNudges = { 0, -2, -1, 0, 1, 0, 0, 0 };
        // A centre of 0.99 of the main width is 792 pixels at 976 wide, and the eighth label sits
        // 108 pixels right of the seventh's centre.
        t.eighthKnobCentre = 0.99f;
        t.eighthLabelOffset = 108;
        t.iconsSelectingAmp = { EQ, IR };
        t.ampMenuAcceptsSecondName = true;
        t.titlePicture = 245;
        t.importPattern = "*.dravonk3gen2patch";
        return t;
    }();
    return traits;
}

const KEditorTraits& k5EditorTraits()
{
    static const KEditorTraits traits = []
    {
        KEditorTraits t;
        t.deviceId = DeviceIdK5;
        t.modelName = "K5";
        t.knobCount = 8;
        t.store = &initialisedStore<UserDataK5>;
        // The K5's requests go through the router, and its strip, row and icon starts are built
        // with Send Return (true).
        t.protocol = k5Protocol();
        t.chainStrip = chainStrip (true);
        // The span counts the parameter slots.
        t.parameterRow = parameterRow (0.75f, ParameterRowTraits::SpanCount::slots, true, true, true);
        t.channelButtons = { 7, 0x13, 0, 3 };
        t.iconStartShares = iconStarts (true);
        t.labelWidthShare = 1.4028f;
        t.labelNudges = { 0, -2, 0, 0, 0, 0, 0, 0 };
        // 0.9862 of 800 is 788.96, so the eighth knob is centred at 789 pixels, three left of the
        // K3's.
        t.eighthKnobCentre = 0.9862f;
        t.eighthLabelOffset = 106;
        t.iconsSelectingAmp = { EQ, IR };
        t.ampMenuAcceptsSecondName = true;
        t.titlePicture = 246;
        t.importPattern = "*.dravonk5gen2patch";
        return t;
    }();
    return traits;
}
