#pragma once

#include "panels/drumloop/DrumLoopTraits.h"

// How each model sends its drum block and its loop block. Both are queued with the reply
// matcher of the model's protocol object (the device acknowledges with 19 03 and 18 03) and a
// wait of 1000 ms; the link sends them again until acknowledged.
namespace dravon::drumloop::writers
{
// F0 43 58 70 19 01 <eight drum bytes> F7, framed here.
void drumJ7 (const DrumBytes&);
void drumJ4 (const DrumBytes&);
void drumK1 (const DrumBytes&);
void drumK3 (const DrumBytes&);
// The R6/R9 protocol object frames the block from the store itself.
void drumR (const DrumBytes&);
// In the framing the connected K5 speaks (16 bytes, F0 00 21 7A 70 19 01 ..., in the second).
void drumK5 (const DrumBytes&);

// F0 43 58 70 18 01 <four loop bytes> 00 00 00 00 F7.
void loopK1 (const LoopBytes&);
void loopK3 (const LoopBytes&);
void loopR9 (const LoopBytes&);
// Through the K5 protocol object of the framing in use.
void loopK5 (const LoopBytes&);
} // namespace dravon::drumloop::writers
