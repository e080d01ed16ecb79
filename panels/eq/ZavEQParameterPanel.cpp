#include "panels/eq/ZavEQParameterPanel.h"

#include "model/catalogue/ModelerConfig.h"
#include "model/store/UserData.h"

namespace
{
using Block = DeviceStateStore::Block;

constexpr int bandCountByte = 35; // preset byte: how many EQ values the preset's EQ block holds
constexpr int firstBandByte = 36;
constexpr int eqValueSlots = 12;  // the EQ block: preset bytes 36..47, controller entries 31..42
constexpr juce::uint8 nothingRemembered = 0xFF;

UserData* userData()
{
    if (! Singleton<UserData>::HasInstance())
        return nullptr;
    auto* s = Singleton<UserData>::GetInstancePtr();
    return s->isInitialised() ? s : nullptr;
}

const EffectConfig* eqConfig (juce::uint8 type)
{
    return Singleton<ModelerConfig>::GetInstancePtr()->getEffectConfig (EQ, type + 1);
}
} // namespace

ZavEQParameterPanel::ZavEQParameterPanel()
    : ZavEQParameterPanelBase (EQPanelLayout::r6r9(), [] () -> DeviceStateStore* { return userData(); })
{
}

void ZavEQParameterPanel::bandsWillShow (juce::uint8 type, bool typeChanged)
{
    if (! typeChanged)
        return;

    restoreBands (type);
    sendBands (type);
}

void ZavEQParameterPanel::restoreBands (juce::uint8 type)
{
    auto* s = userData();
    const auto* config = eqConfig (type);
    if (s == nullptr || config == nullptr)
        return;

    const DeviceStateStore::ScopedLockType sl (s->getLock());
    // Only type numbers 1..3 have a row; any other remembers nothing.
    const auto* row = s->getParaFollowRow (EQ, type + 1);
    const int remembered = row != nullptr ? s->getParaFollowValueSlots (EQ) : 0;

    for (int i = 0; i < juce::jmin (config->elementCount, eqValueSlots); ++i)
    {
        const auto stored = i < remembered ? row[1 + i] : nothingRemembered;
        const auto value = stored != nothingRemembered ? stored : (juce::uint8) (config->elementValues[i] & 0xFF);
        s->setBlockByte (Block::currentPreset, firstBandByte + i, value);
    }
}

void ZavEQParameterPanel::sendBands (juce::uint8 type)
{
    // As many bands as the preset says it holds, but never past the shown type's elements or the
    // EQ block: the count is a device byte.
    const auto* config = eqConfig (type);
    const int count = juce::jmin (juce::jmax (0, presetByte (bandCountByte)),
                                  config != nullptr ? config->elementCount : 0, eqValueSlots);

    for (int i = 0; i < count; ++i)
    {
        const int cc = controllerAt (firstBandEntry + i);
        const int value = presetByte (firstBandByte + i);
        if (cc >= 0 && value >= 0)
            sendController (cc, value);
    }
}
