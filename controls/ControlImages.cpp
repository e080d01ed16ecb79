#include "controls/ControlImages.h"

#include "app/CommonCode.h"

juce::Image ControlImages::get (const char* identifier)
{
    return CommonCode::getImageFromMemory (identifier);
}
