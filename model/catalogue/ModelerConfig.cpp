/*
 * Loads the catalogue text of the current device into a PresetConfig and answers lookups on it.
 * init() fetches the embedded text for the device id and hands it to loadCatalogueText, which
 * parses it and swaps in the result only when loadConfigJson succeeds. The lookups return an empty
 * list, null or -1 while no catalogue is loaded.
 */
#include "model/catalogue/ModelerConfig.h"

#include "model/catalogue/CatalogueTexts.h"

#include <rapidjson/document.h>

ModelerConfig::~ModelerConfig() = default;

int ModelerConfig::getDeviceID() const
{
    return deviceID;
}

void ModelerConfig::setDeviceID (int id)
{
    deviceID = id;
}

bool ModelerConfig::init()
{
    const auto text = getCatalogueTextForDevice (deviceID);
    return loadCatalogueText (text.data, text.size);
}

bool ModelerConfig::loadCatalogueText (const char* text, size_t size)
{
    // The old catalogue is replaced before any check, so a failed load leaves an empty catalogue
    // rather than the previous one, and lookups then simply find nothing.
    presetConfig = std::make_unique<PresetConfig>();

    if (text == nullptr || size == 0)
        return false;

    // Iterative parsing gives the same document as the standard parser but cannot run out of
    // stack on a deeply nested text.
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag> (text, size);

    if (document.HasParseError())
        return false;

    // The catalogue is read into a separate object, so presetConfig only ever holds a completely
    // read catalogue.
    auto loaded = std::make_unique<PresetConfig>();
    if (! loadConfigJson (document, *loaded))
        return false;

    presetConfig = std::move (loaded);
    return true;
}

juce::Array<juce::String> ModelerConfig::getTypeName (_imodule_t module) const
{
    juce::Array<juce::String> names;

    if (presetConfig == nullptr)
        return names;

    if (module == AMP)
    {
        for (const auto& [type, amp] : presetConfig->ampConfigs)
            names.add (amp->name);

        return names;
    }

    auto inner = presetConfig->effectConfigs.find (module);
    if (inner != presetConfig->effectConfigs.end())
        for (const auto& [type, effect] : inner->second)
            names.add (effect->name);

    return names;
}

AmpConfig* ModelerConfig::getAmpConfig (int type) const
{
    if (presetConfig == nullptr)
        return nullptr;

    auto entry = presetConfig->ampConfigs.find (type);
    return entry != presetConfig->ampConfigs.end() ? entry->second.get() : nullptr;
}

EffectConfig* ModelerConfig::getEffectConfig (_imodule_t module, int type) const
{
    if (presetConfig == nullptr)
        return nullptr;

    auto inner = presetConfig->effectConfigs.find (module);
    if (inner == presetConfig->effectConfigs.end())
        return nullptr;

    auto entry = inner->second.find (type);
    return entry != inner->second.end() ? entry->second.get() : nullptr;
}

int ModelerConfig::getCabinetIndex (const juce::String& name) const
{
    if (presetConfig == nullptr)
        return -1;

    auto cabinets = presetConfig->effectConfigs.find (IR);
    if (cabinets == presetConfig->effectConfigs.end())
        return -1;

    // Positions count from 1 in ascending type number, not from the type numbers themselves: the
    // first cabinet in the map gives 1 and the third gives 3, whatever their numbers.
    int position = 1;
    for (const auto& [type, cabinet] : cabinets->second)
    {
        if (cabinet->name == name) // juce::String == compares exactly, case included
            return position;

        ++position;
    }

    return -1;
}
