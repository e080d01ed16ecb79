#pragma once

#include <juce_core/juce_core.h>

namespace dravon::audio
{
// WAV (RIFF, RF64) and AIFF (FORM) files: true when every chunk but the sample data lies within
// the file. JUCE's readers load a metadata chunk (instrument, cue points, text) whole, at the
// size its header claims: a damaged file of a few bytes claiming four gigabytes would have them
// ask for four gigabytes. The sample data may be cut short (a recording that stopped); its length
// is clamped where it is read. Files of other kinds are not judged here (true).
// The stream is read from its start.
bool metadataChunksFitFile (juce::InputStream& in);
} // namespace dravon::audio
