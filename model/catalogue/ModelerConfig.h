#pragma once

#include "model/catalogue/DeviceIds.h"
#include "model/catalogue/ModuleType.h"
#include "model/catalogue/PresetConfig.h"

#include <zav_link/zav_link.h>
#include <rapidjson/fwd.h>

#include <cstddef>
#include <memory>

// The effect catalogue of the connected model: which types every module offers and, per type,
// its parameters. The model switch deletes the instance, creates a new one, sets the device id
// and calls init(); everyone else only queries it, on the message thread. Entry pointers and
// type lists stay valid until the next init() or the deletion of the instance.
class ModelerConfig : public Singleton<ModelerConfig>
{
public:
    ModelerConfig() = default;
    ~ModelerConfig() override;

    // The connected model (DeviceIdR6 ... DeviceIdK5), -1 when none is recognised. Setting it
    // does not reload the catalogue; init() does.
    virtual int getDeviceID() const;
    virtual void setDeviceID (int id);

    // Discards the loaded catalogue and loads the embedded one of the device id (J7/J4's for
    // an unknown id). Returns false when the text could not be read; the catalogue is then empty.
    bool init();

    // Discards the loaded catalogue and loads the given JSON text instead. Returns false, leaving
    // the catalogue empty, when the text does not parse or its top level is no object.
    bool loadCatalogueText (const char* text, size_t size);

    // Fills an empty PresetConfig from a parsed catalogue document. Returns false (and adds
    // nothing) when the document is not an object. Entries with out-of-range type numbers or
    // parameter offsets are left out rather than trusted.
    static bool loadConfigJson (const rapidjson::Value& document, PresetConfig& target);

    // Names of all types of the module in ascending type number; empty when it has none.
    juce::Array<juce::String> getTypeName (_imodule_t module) const;

    // The amplifier type with that number, or null.
    AmpConfig* getAmpConfig (int type) const;

    // The type of a module other than AMP with that number, or null.
    EffectConfig* getEffectConfig (_imodule_t module, int type) const;

    // 1-based position of the named cabinet among the IR module's types (its IR slot number),
    // compared exactly; -1 when absent.
    int getCabinetIndex (const juce::String& name) const;

    // The loaded catalogue for walking all amplifier types in ascending number; null before
    // the first init().
    const PresetConfig* getPresetConfig() const noexcept { return presetConfig.get(); }

private:
    std::unique_ptr<PresetConfig> presetConfig;
    int deviceID = DeviceIdNone;
};
