#pragma once

#include <juce_graphics/juce_graphics.h>

namespace dravon::EmbeddedImages
{
// Identifier hash of the resource table: h = h * 31 + (signed byte), on wrapping 32-bit values.
juce::uint32 identifierHash (const char* utf8) noexcept;

// The embedded resource with this identifier (a null pointer and size 0 when there is none).
const char* findResource (const juce::String& identifier, int& size);

// The decoded embedded picture, shared through the image cache; null when the identifier names
// no resource or the resource is not a picture.
juce::Image find (const juce::String& identifier);

// The embedded identifier of a picture's number (the screens pick pictures by number); empty for
// a number the numbers table does not list.
juce::String identifierForNumber (int number);

// The picture with this number; null for an unknown number or one that names a
// resource that is not a picture.
juce::Image findByNumber (int number);
} // namespace dravon::EmbeddedImages
