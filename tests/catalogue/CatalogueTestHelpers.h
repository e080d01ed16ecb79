#pragma once

#include "model/catalogue/ModelerConfig.h"

#include <memory>
#include <string>
#include <vector>

namespace catalogue_test
{
// A catalogue loaded with the embedded text of a device id.
inline std::unique_ptr<ModelerConfig> loadForDevice (int deviceID)
{
    auto config = std::make_unique<ModelerConfig>();
    config->setDeviceID (deviceID);
    config->init();
    return config;
}

// A catalogue loaded from a JSON text of the test.
inline std::unique_ptr<ModelerConfig> loadText (const std::string& text)
{
    auto config = std::make_unique<ModelerConfig>();
    config->loadCatalogueText (text.data(), text.size());
    return config;
}

inline std::vector<std::string> toStd (const juce::Array<juce::String>& names)
{
    std::vector<std::string> result;
    for (const auto& name : names)
        result.push_back (name.toStdString());
    return result;
}

template <typename T>
std::vector<T> toStd (const juce::Array<T>& values)
{
    return { values.begin(), values.end() };
}

// Type numbers of a module in the order the catalogue walks them.
inline std::vector<int> typeNumbers (const ModelerConfig& config, int module)
{
    std::vector<int> numbers;
    const auto* loaded = config.getPresetConfig();
    if (loaded == nullptr)
        return numbers;

    if (module == AMP)
    {
        for (const auto& entry : loaded->ampConfigs)
            numbers.push_back (entry.first);
        return numbers;
    }

    auto inner = loaded->effectConfigs.find (module);
    if (inner != loaded->effectConfigs.end())
        for (const auto& entry : inner->second)
            numbers.push_back (entry.first);

    return numbers;
}

// The type entry of any module, AMP included.
inline const TypeConfig* findType (const ModelerConfig& config, int module, int type)
{
    if (module == AMP)
        return config.getAmpConfig (type);
    return config.getEffectConfig ((_imodule_t) module, type);
}
} // namespace catalogue_test
