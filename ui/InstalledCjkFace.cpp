/*
 * Loads an installed simplified-Chinese face. First it looks for a Noto Sans CJK collection file
 * in each folder, taking one weight at a time in the order the role prefers. From a collection it
 * extracts the face of the family named below and loads it from memory. If no collection yields a
 * face, it falls back to the first family in a fixed list that the framework reports as installed.
 */
#include "ui/InstalledCjkFace.h"

#include "ui/FontCollection.h"
#include "model/store/LocalFiles.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace dravon
{
namespace
{
// Used both to pick the face out of the collection and to check the name of the loaded face.
constexpr const char* collectionFamily = "Noto Sans CJK SC";

// Debian and Ubuntu, Fedora, Arch.
constexpr const char* collectionFolders[] { "/usr/share/fonts/opentype/noto", "/usr/share/fonts/google-noto-cjk",
                                            "/usr/share/fonts/noto-cjk" };

// Single-face files the framework lists under these families.
constexpr const char* familyNames[] { "Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "Source Han Sans CN",
                                      "Droid Sans Fallback" };

// The weights a role takes, best first.
std::vector<juce::String> weightsFor (bool bold)
{
    // The bold role tries Medium first and only then Bold.
    if (bold)
        return { "Medium", "Bold" };
    return { "Regular" };
}

juce::Typeface::Ptr fromCollection (const juce::String& weight, const juce::StringArray& folders)
{
    for (const auto& folder : folders)
    {
        // For example "NotoSansCJK-Medium.ttc".
        const auto file = juce::File (folder).getChildFile ("NotoSansCJK-" + weight + ".ttc");
        juce::MemoryBlock collection;
        if (! LocalFiles::readWhole (file, collection))
            continue;

        const auto face = fontFromCollection (collection.getData(), collection.getSize(), collectionFamily);
        if (face.isEmpty())
            continue;

        // The framework keeps its own copy of the data.
        auto typeface = juce::Typeface::createSystemTypefaceFor (face.getData(), face.getSize());
        // Data that loads but reports another family is rejected, and the next folder is tried.
        if (typeface != nullptr && typeface->getName() == collectionFamily)
            return typeface;
    }
    return {};
}
} // namespace

juce::Typeface::Ptr loadInstalledCjkFace (bool bold)
{
    return loadInstalledCjkFace (bold, juce::StringArray (collectionFolders, (int) std::size (collectionFolders)));
}

juce::Typeface::Ptr loadInstalledCjkFace (bool bold, const juce::StringArray& folders)
{
    const auto weights = weightsFor (bold);
    // Weights form the outer loop, so a Medium file in any folder wins over a Bold file in an
    // earlier folder.
    for (const auto& weight : weights)
        if (auto face = fromCollection (weight, folders))
            return face;

    const auto installed = juce::Font::findAllTypefaceNames();
    // The first family in list order that is installed decides the result; later families are not
    // tried, even if this one gives null.
    for (auto* family : familyNames)
    {
        if (! installed.contains (family))
            continue;

        // A style the family lacks gives its regular face: ask for the best one it has.
        const auto styles = juce::Font::findAllTypefaceStyles (family);
        const auto has = std::find_if (weights.begin(), weights.end(), [&] (const auto& w) { return styles.contains (w); });
        // When the family lists none of the weights, the last one is asked for: "Bold" for the
        // bold role, "Regular" otherwise.
        return juce::Typeface::createSystemTypefaceFor (juce::Font (family, has != weights.end() ? *has : weights.back(), 14.0f));
    }
    return {};
}
} // namespace dravon
