/*
 * Fills %1 to %9 in a translated string from the given values in one left-to-right scan.
 */
#include "model/TranslatedText.h"

namespace dravon
{
juce::String translatedText (const char* key, const juce::StringArray& values)
{
    const auto text = juce::translate (key);
    juce::String filled;
    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto next = *(p + 1);
        // %1 takes values[0]. A %0, a number past values.size() or a trailing % is copied as it
        // stands, so "%3" with two values stays "%3".
        if (*p == '%' && next >= '1' && next <= '9' && (int) (next - '1') < values.size())
        {
            filled << values[(int) (next - '1')];
            ++p;
        }
        else
        {
            filled << juce::String::charToString (*p);
        }
    }
    return filled;
}
} // namespace dravon
