/*
 * Turns the looper state codes the device reports into what the looper section shows. rows pairs
 * each listed code with the whole look of the four buttons, their captions and the blink flags,
 * and looperLookFor finds a code in it. undoOfferFor reads only bits 4 and 5 of any code, and
 * blinkPairFor names the pictures the main button alternates between. imageName turns a picture
 * and a shape into the name of an embedded resource, by indexing parallel arrays in LoopImage
 * order.
 */
#include "panels/drumloop/LooperLooks.h"

#include <iterator>

namespace dravon::drumloop
{
namespace
{
using I = LoopImage;

// One table entry: a state code and the look it gets.
struct Row
{
    int state;
    LooperLook look;
};

// Shows the same picture whether or not the button is pressed, and leaves the button disabled.
constexpr ButtonLook dimOff (I image) { return { image, image, false }; }

// Each look lists the buttons (main, stop, clear, undo), then the main caption, the undo caption,
// the two partly-translated flags, blinks and firstBlinkLit. For example, state 0x04 shows play on
// the main button, a dim but enabled stop button, and translates both captions. Only state 0 does
// not blink, and only 0x22 starts its blink on the lit picture.
constexpr std::array<Row, 8> rows { {
    { 0x00, { { { { I::recLit, I::recDim, true }, dimOff (I::stopDim), dimOff (I::clearDim), dimOff (I::undoDim) } },
              "REC", "UNDO", false, false, false, false } },
    { 0x01, { { { { I::recLit, I::recDim, true }, dimOff (I::stopDim), { I::clearLit, I::clearDim, true }, dimOff (I::undoDim) } },
              "REC", "UNDO", false, false, true, false } },
    { 0x02, { { { { I::playLit, I::playDim, true }, { I::stopLit, I::stopDim, true }, { I::clearLit, I::clearDim, true }, dimOff (I::undoDim) } },
              "PLAY", "UNDO", false, false, true, false } },
    { 0x03, { { { { I::dubLit, I::dubDim, true }, { I::stopLit, I::stopDim, true }, { I::clearLit, I::clearLit, true }, dimOff (I::undoDim) } },
              "DUB", "UNDO", false, false, true, false } },
    { 0x04, { { { { I::playLit, I::playDim, true }, { I::stopDim, I::stopDim, true }, { I::clearLit, I::clearLit, true }, dimOff (I::undoDim) } },
              "PLAY", "UNDO", true, true, true, false } },
    { 0x09, { { { { I::wait, I::wait, true }, dimOff (I::stopDim), { I::clearLit, I::clearDim, true }, dimOff (I::undoDim) } },
              "WAIT REC", "UNDO", false, false, true, false } },
    { 0x12, { { { { I::playLit, I::playDim, true }, { I::stopLit, I::stopDim, true }, { I::clearLit, I::clearLit, true }, { I::undoLit, I::undoDim, true } } },
              "PLAY", "UNDO", false, true, true, false } },
    { 0x22, { { { { I::playLit, I::playDim, true }, { I::stopLit, I::stopDim, true }, { I::clearLit, I::clearLit, true }, { I::redoLit, I::redoDim, true } } },
              "PLAY", "REDO", false, true, true, true } },
} };
} // namespace

// Indexes by the enum's numeric value, so the order of both arrays must follow LoopImage exactly.
const char* imageName (LoopImage image, LooperShape shape) noexcept
{
    // In the order of LoopImage.
    static constexpr const char* discs[] {
        "UI_Loop_Button_Rec_N_png",   "UI_Loop_Button_Rec_D_png",   "UI_Loop_Button_Play_N_png",  "UI_Loop_Button_Play_D_png",
        "UI_Loop_Button_Dub_N_png",   "UI_Loop_Button_Dub_D_png",   "UI_Loop_Button_WaitRec_png", "UI_Loop_Button_Stop_N_png",
        "UI_Loop_Button_Stop_D_png",  "UI_Loop_Button_Clear_N_png", "UI_Loop_Button_Clear_D_png", "UI_Loop_Button_Undo_N_png",
        "UI_Loop_Button_Undo_D_png",  "UI_Loop_Button_Redo_N_png",  "UI_Loop_Button_Redo_D_png",
    };
    static constexpr const char* squares[] {
        "UI_Loop_Square_Rec_N_png",   "UI_Loop_Square_Rec_D_png",   "UI_Loop_Square_Play_N_png",  "UI_Loop_Square_Play_D_png",
        "UI_Loop_Square_Dub_N_png",   "UI_Loop_Square_Dub_D_png",   "UI_Loop_Square_WaitRec_png", "UI_Loop_Square_Stop_N_png",
        "UI_Loop_Square_Stop_D_png",  "UI_Loop_Square_Clear_N_png", "UI_Loop_Square_Clear_D_png", "UI_Loop_Square_Undo_N_png",
        "UI_Loop_Square_Undo_D_png",  "UI_Loop_Square_Redo_N_png",  "UI_Loop_Square_Redo_D_png",
    };
    // This catches a missing or extra name, but not two names in the wrong order.
    static_assert (std::size (discs) == (size_t) LoopImage::redoDim + 1 && std::size (squares) == std::size (discs));
    // Any shape other than squares falls back to the disc pictures.
    return (shape == LooperShape::squares ? squares : discs)[(size_t) image];
}

// Searches the eight rows in order and returns the first match. An unlisted code such as 0x05
// gives nullopt.
std::optional<LooperLook> looperLookFor (int state) noexcept
{
    for (const auto& row : rows)
        if (row.state == state)
            return row.look;
    return std::nullopt;
}

std::optional<UndoOffer> undoOfferFor (int state) noexcept
{
    // Keeps bits 4 and 5 only. 0x12 gives 1 (undo) and 0x22 gives 2 (redo). 0x02 gives 0 and 0x32
    // gives 3, and both of those offer nothing.
    switch ((state >> 4) & 3)
    {
        case 1:  return UndoOffer { { I::undoLit, I::undoDim, true }, "UNDO" };
        case 2:  return UndoOffer { { I::redoLit, I::redoDim, true }, "REDO" };
        default: return std::nullopt;
    }
}

std::optional<std::array<LoopImage, 2>> blinkPairFor (int state) noexcept
{
    // All three playing codes, 0x02, 0x12 and 0x22, blink between the same play pictures. Any code
    // not listed here gets no pair.
    switch (state)
    {
        case 0x01: return std::array<LoopImage, 2> { I::recLit, I::recDim };
        case 0x02:
        case 0x12:
        case 0x22: return std::array<LoopImage, 2> { I::playLit, I::playDim };
        case 0x03: return std::array<LoopImage, 2> { I::dubLit, I::dubDim };
        default:   return std::nullopt;
    }
}
} // namespace dravon::drumloop
