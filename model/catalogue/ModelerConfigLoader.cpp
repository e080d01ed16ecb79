// Reading rules of the catalogue texts: JSON document -> PresetConfig.

#include "model/catalogue/CatalogueLimits.h"
#include "model/catalogue/ModelerConfig.h"

#include <rapidjson/document.h>

#include <climits>
#include <string_view>

namespace
{
using Value = rapidjson::Value;

const Value* findMember (const Value& object, const char* key)
{
    if (! object.IsObject())
        return nullptr;

    auto member = object.FindMember (key);
    return member != object.MemberEnd() ? &member->value : nullptr;
}

// A member of another JSON type than the format gives counts as absent.
int readInt (const Value* value, int fallback)
{
    return value != nullptr && value->IsInt() ? value->GetInt() : fallback;
}

juce::String toString (const char* text, rapidjson::SizeType length)
{
    if (length > (rapidjson::SizeType) INT_MAX || ! juce::CharPointer_UTF8::isValidString (text, (int) length))
        return {};

    return juce::String::fromUTF8 (text, (int) length);
}

juce::String readString (const Value* value)
{
    return value != nullptr && value->IsString() ? toString (value->GetString(), value->GetStringLength())
                                                 : juce::String();
}

bool isElementNamed (const Value& element, std::string_view name)
{
    const auto* value = findMember (element, "name");
    return value != nullptr && value->IsString()
           && std::string_view (value->GetString(), value->GetStringLength()) == name;
}

// The entries of an array member, or none when it is absent or no array.
struct ArrayView
{
    const Value* array = nullptr;

    rapidjson::SizeType size() const { return array != nullptr ? array->Size() : 0; }
    const Value& operator[] (rapidjson::SizeType i) const { return (*array)[i]; }
    const Value* begin() const { return array != nullptr ? array->Begin() : nullptr; }
    const Value* end() const { return array != nullptr ? array->End() : nullptr; }
};

ArrayView readArray (const Value* value)
{
    return { value != nullptr && value->IsArray() ? value : nullptr };
}

// Smallest and largest "value" among the choices; starts from 255 and -255, so an empty list
// keeps those.
void readChoiceRange (const Value& element, TypeConfig& entry)
{
    int smallest = 255;
    int largest = -255;

    for (const auto& choice : readArray (findMember (element, "para")))
    {
        const int value = readInt (findMember (choice, "value"), 0);
        smallest = juce::jmin (smallest, value);
        largest = juce::jmax (largest, value);
    }

    entry.paraMin = smallest;
    entry.paraMax = largest;
}

// One more than the highest offset of the elements (an element without offset counts as 0),
// at least 1. Offsets beyond the slot bound are ignored here as they are when slots are filled.
int slotCountOf (ArrayView elements)
{
    int highest = 0;

    for (const auto& element : elements)
    {
        const int offset = readInt (findMember (element, "offset"), 0);
        if (offset < catalogue_limits::maxElementSlots)
            highest = juce::jmax (highest, offset);
    }

    return highest + 1;
}

void fillSlot (const Value& element, TypeConfig& entry)
{
    const int offset = readInt (findMember (element, "offset"), 0);
    if (! catalogue_limits::isValidOffset (offset) || offset >= entry.elementCount)
        return;

    entry.elementNames.set (offset, readString (findMember (element, "name")));
    entry.showTypes.set (offset, readString (findMember (element, "showType")));
    entry.values.set (offset, readInt (findMember (element, "value"), 0));
    entry.offsets.set (offset, offset);
}

// "IR Link": ["IR", cabinet name, level, low cut, high cut]. A shorter or mistyped list is
// taken as no link at all, so that no half-filled link reaches the editors.
void readCabinetLink (const Value& element, AmpConfig& amp)
{
    const auto para = readArray (findMember (element, "para"));
    if (para.size() < 5 || ! para[1].IsString() || ! para[2].IsInt() || ! para[3].IsInt() || ! para[4].IsInt())
    {
        amp.linkName = {};
        amp.linkValues = {};
        return;
    }

    amp.linkName = readString (&para[1]);
    amp.linkValues = { para[2].GetInt(), para[3].GetInt(), para[4].GetInt() };
}

// Name, type number and empty slots; the elements are read by the callers.
void readTypeHeader (const Value::ConstMemberIterator& type, int module, TypeConfig& entry)
{
    entry.name = toString (type->name.GetString(), type->name.GetStringLength());
    entry.module = module;
    entry.index = readInt (findMember (type->value, "index"), 0);
    const auto elements = readArray (findMember (type->value, "element"));
    entry.resetSlots (slotCountOf (elements));
    entry.listedElements = (int) elements.size();
}

std::unique_ptr<AmpConfig> readAmpType (const Value::ConstMemberIterator& type)
{
    auto amp = std::make_unique<AmpConfig>();
    readTypeHeader (type, AMP, *amp);

    for (const auto& element : readArray (findMember (type->value, "element")))
    {
        if (isElementNamed (element, "IR Link"))
        {
            ++amp->linkElements;
            readCabinetLink (element, *amp);
            continue;
        }

        fillSlot (element, *amp);

        if (readString (findMember (element, "showType")) == "segment")
            readChoiceRange (element, *amp);
    }

    return amp;
}

std::unique_ptr<EffectConfig> readEffectType (const Value::ConstMemberIterator& type, int module)
{
    auto effect = std::make_unique<EffectConfig>();
    readTypeHeader (type, module, *effect);

    for (const auto& element : readArray (findMember (type->value, "element")))
    {
        fillSlot (element, *effect);

        const auto showType = readString (findMember (element, "showType"));

        if (showType == "segment")
        {
            readChoiceRange (element, *effect);
        }
        else if (showType == "knobList")
        {
            for (const auto& choice : readArray (findMember (element, "para")))
                effect->paraNames.add (readString (findMember (choice, "name")));

            readChoiceRange (element, *effect);
        }
        else if (showType == "slider_label_v_hpf")
        {
            effect->paraMin = 0;
            effect->paraMax = 2;
        }
    }

    return effect;
}

void readAmpModule (const Value& types, PresetConfig& target)
{
    for (auto type = types.MemberBegin(); type != types.MemberEnd(); ++type)
    {
        auto amp = readAmpType (type);
        const int number = amp->index;

        if (catalogue_limits::isValidTypeNumber (number))
            target.ampConfigs[number] = std::move (amp);
    }
}

void readEffectModule (const Value& types, int module, PresetConfig& target)
{
    PresetConfig::EffectMap entries;

    for (auto type = types.MemberBegin(); type != types.MemberEnd(); ++type)
    {
        auto effect = readEffectType (type, module);
        const int number = effect->index;

        if (catalogue_limits::isValidTypeNumber (number))
            entries[number] = std::move (effect);
    }

    // A module without (usable) types gets no map; a module listed twice keeps its last list.
    if (! entries.empty())
        target.effectConfigs[module] = std::move (entries);
}
} // namespace

bool ModelerConfig::loadConfigJson (const rapidjson::Value& document, PresetConfig& target)
{
    if (! document.IsObject())
        return false;

    for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member)
    {
        const std::string_view key (member->name.GetString(), member->name.GetStringLength());
        const int module = findModuleByKey (key);

        if (module == 0 || ! member->value.IsObject())
            continue;

        if (module == AMP)
            readAmpModule (member->value, target);
        else
            readEffectModule (member->value, module, target);
    }

    return true;
}
