/*
 * Looks up a control picture through the shared embedded-image lookup.
 */
#include "controls/ControlImages.h"

#include "ui/CommonCode.h"

juce::Image ControlImages::get (const char* identifier)
{
    return CommonCode::getImageFromMemory (identifier);
}
