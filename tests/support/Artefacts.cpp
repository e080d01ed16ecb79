/*
 * Paints components into software images and saves them as PNG files in the build's artefacts
 * folder.
 */
#include "support/Artefacts.h"

namespace dravon::test
{
juce::Image paintedPicture (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true, juce::SoftwareImageType());
    juce::Graphics g (image);
    component.paintEntireComponent (g, true);
    return image;
}

void keepArtefact (const juce::Image& picture, const juce::String& name)
{
    const auto folder = juce::File (DRAVON_BINARY_DIR).getChildFile ("artefacts");
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    // FileOutputStream writes after any existing content, so without this delete a rerun would
    // leave the old PNG's bytes ahead of the new ones.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (picture, out);
}
} // namespace dravon::test
