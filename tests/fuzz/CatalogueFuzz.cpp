// Feeds arbitrary texts to the catalogue loader, then asks the catalogue everything the editors
// ask: the type names of every module, every amplifier and effect type with its parameter slots,
// and the cabinet positions of the IR module's names.
//
// Input: the JSON text.
//
// Promises checked: every listed type can be found by its number, and a type's slot tables all
// have the length the type gives.

#include "support/FileFuzzSupport.h"

#include "model/catalogue/CatalogueLimits.h"
#include "model/catalogue/CatalogueTexts.h"
#include "model/catalogue/ModelerConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace
{
using dravon::fuzz::require;

// Every type number the loader keeps, and one past them.
constexpr int typeNumbersToAsk = catalogue_limits::maxTypeNumber + 2;

void checkSlots (const TypeConfig& type)
{
    require (type.elementCount >= 1 && type.elementCount <= catalogue_limits::maxElementSlots,
             "a type's slot count is out of bounds");
    require (type.elementNames.size() == type.elementCount && type.showTypes.size() == type.elementCount
                 && type.values.size() == type.elementCount && type.offsets.size() == type.elementCount,
             "a type's slot tables do not match its slot count");
    require (type.paraMin <= type.paraMax || (type.paraMin == 255 && type.paraMax == -255), "a type's range is upside down");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    ModelerConfig config;
    config.setDeviceID (DeviceIdJ7);
    if (! config.loadCatalogueText (reinterpret_cast<const char*> (data), size))
        return 0;

    for (int module = firstModule; module <= lastModule; ++module)
    {
        const auto names = config.getTypeName ((_imodule_t) module);
        for (int number = 0; number < typeNumbersToAsk; ++number)
        {
            const TypeConfig* type = module == AMP ? static_cast<const TypeConfig*> (config.getAmpConfig (number))
                                                   : config.getEffectConfig ((_imodule_t) module, number);
            if (type == nullptr)
                continue;

            require (type->index == number, "a type is found under another number");
            require (names.contains (type->name), "a type is missing from its module's names");
            checkSlots (*type);
        }

        if (module == IR)
            for (const auto& name : names)
                require (config.getCabinetIndex (name) >= 1, "a cabinet of the list has no position");
    }

    return 0;
}

//==============================================================================
// Seeds: small catalogues cut from the embedded ones (the first types of each module of each
// model line), so that every seed stays a few kilobytes.
extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    const auto seeds = dravon::fuzz::seedFolderAsked();
    if (seeds == juce::File())
        return 0;

    const std::pair<int, const char*> lines[] = { { DeviceIdJ7, "j" }, { DeviceIdR9, "r" }, { DeviceIdK1, "k1" },
                                                  { DeviceIdK3, "k3" }, { DeviceIdK5, "k5" } };
    for (const auto& [id, name] : lines)
    {
        const auto text = getCatalogueTextForDevice (id);
        rapidjson::Document whole;
        whole.Parse (text.data, text.size);
        require (! whole.HasParseError() && whole.IsObject(), "an embedded catalogue does not parse");

        int part = 0;
        for (auto module = whole.MemberBegin(); module != whole.MemberEnd(); ++module)
        {
            if (! module->value.IsObject())
                continue;

            rapidjson::Document cut (rapidjson::kObjectType);
            auto& allocator = cut.GetAllocator();
            rapidjson::Value types (rapidjson::kObjectType);
            int kept = 0;
            for (auto type = module->value.MemberBegin(); type != module->value.MemberEnd() && kept < 2; ++type, ++kept)
                types.AddMember (rapidjson::Value (type->name, allocator), rapidjson::Value (type->value, allocator), allocator);
            cut.AddMember (rapidjson::Value (module->name, allocator), types, allocator);

            rapidjson::StringBuffer buffer;
            rapidjson::Writer<rapidjson::StringBuffer> writer (buffer);
            cut.Accept (writer);
            dravon::fuzz::writeSeed (seeds, juce::String (name) + "-" + juce::String (part++), {}, buffer.GetString(), buffer.GetSize());
        }
    }

    dravon::fuzz::finishSeeds();
}
