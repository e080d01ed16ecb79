#include "ui/InstalledCjkFace.h"

#include "ui/FontCollection.h"
#include "model/store/LocalFiles.h"

namespace dravon
{
namespace
{
constexpr const char* collectionFamily = "Noto Sans CJK SC";

// Debian and Ubuntu, Fedora, Arch; "%s" is the weight, Regular or Bold.
constexpr const char* collectionPaths[] { "/usr/share/fonts/opentype/noto/NotoSansCJK-%s.ttc",
                                          "/usr/share/fonts/google-noto-cjk/NotoSansCJK-%s.ttc",
                                          "/usr/share/fonts/noto-cjk/NotoSansCJK-%s.ttc" };

// Single-face files the framework lists under these families.
constexpr const char* familyNames[] { "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "Source Han Sans CN",
                                      "Droid Sans Fallback" };

juce::Typeface::Ptr fromCollection (const char* weight)
{
    for (auto* path : collectionPaths)
    {
        const juce::File file (juce::String (path).replace ("%s", weight));
        juce::MemoryBlock collection;
        if (! LocalFiles::readWhole (file, collection))
            continue;

        const auto face = fontFromCollection (collection.getData(), collection.getSize(), collectionFamily);
        if (face.isEmpty())
            continue;

        // The framework keeps its own copy of the data.
        auto typeface = juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
        if (typeface != nullptr && typeface->getName() == collectionFamily)
            return typeface;
    }
    return {};
}
} // namespace

juce::Typeface::Ptr loadInstalledCjkFace (bool bold)
{
    const auto* weight = bold ? "Bold" : "Regular";
    if (auto face = fromCollection (weight))
        return face;

    const auto installed = juce::Font::findAllTypefaceNames();
    for (auto* family : familyNames)
        if (installed.contains (family))
            return juce::Typeface::createSystemTypefaceFor (juce::Font (family, weight, 14.0f));
    return {};
}
} // namespace dravon
