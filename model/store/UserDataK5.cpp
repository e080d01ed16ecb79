/*
 * Writes and reads the K5 preset-file images as the raw bytes of their structs. A path that is not
 * absolute becomes an empty File, so a relative path never names a file here.
 */
#include "UserDataK5.h"
#include "LocalFiles.h"

namespace
{
juce::File fileAt (const juce::String& path)
{
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}
} // namespace

UserDataK5::UserDataK5() : KLineStore (StoreLayouts::k5()) {}

bool UserDataK5::exportPresetData (const _PresetFile_K5* image, const juce::String& path)
{
    return image != nullptr && LocalFiles::replaceFileContent (fileAt (path), image, sizeof (*image));
}

bool UserDataK5::exportAllPresetData (const _AllPresetFile_K5* image, const juce::String& path)
{
    return image != nullptr && LocalFiles::replaceFileContent (fileAt (path), image, sizeof (*image));
}

std::unique_ptr<_PresetFile_K5> UserDataK5::importPresetData (const juce::String& path)
{
    // The image is filled only by a read of exactly its size. On any other outcome it is dropped
    // and null is returned.
    auto image = std::make_unique<_PresetFile_K5>();
    if (! LocalFiles::readExactly (fileAt (path), image.get(), sizeof (*image)))
        return nullptr;

    return image;
}
