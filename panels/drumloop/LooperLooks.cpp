#include "panels/drumloop/LooperLooks.h"

namespace dravon::drumloop
{
namespace
{
using I = LoopImage;

struct Row
{
    int state;
    LooperLook look;
};

constexpr ButtonLook dimOff (I image) { return { image, image, false }; }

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

const char* imageName (LoopImage image) noexcept
{
    switch (image)
    {
        case I::recLit:   return "UI_Loop_Button_Rec_N_png";
        case I::recDim:   return "UI_Loop_Button_Rec_D_png";
        case I::playLit:  return "UI_Loop_Button_Play_N_png";
        case I::playDim:  return "UI_Loop_Button_Play_D_png";
        case I::dubLit:   return "UI_Loop_Button_Dub_N_png";
        case I::dubDim:   return "UI_Loop_Button_Dub_D_png";
        case I::wait:     return "UI_Loop_Button_WaitRec_png";
        case I::stopLit:  return "UI_Loop_Button_Stop_N_png";
        case I::stopDim:  return "UI_Loop_Button_Stop_D_png";
        case I::clearLit: return "UI_Loop_Button_Clear_N_png";
        case I::clearDim: return "UI_Loop_Button_Clear_D_png";
        case I::undoLit:  return "UI_Loop_Button_Undo_N_png";
        case I::undoDim:  return "UI_Loop_Button_Undo_D_png";
        case I::redoLit:  return "UI_Loop_Button_Redo_N_png";
        case I::redoDim:  return "UI_Loop_Button_Redo_D_png";
    }
    return "";
}

std::optional<LooperLook> looperLookFor (int state) noexcept
{
    for (const auto& row : rows)
        if (row.state == state)
            return row.look;
    return std::nullopt;
}

std::optional<UndoOffer> undoOfferFor (int state) noexcept
{
    switch ((state >> 4) & 3)
    {
        case 1:  return UndoOffer { { I::undoLit, I::undoDim, true }, "UNDO" };
        case 2:  return UndoOffer { { I::redoLit, I::redoDim, true }, "REDO" };
        default: return std::nullopt;
    }
}

std::optional<std::array<LoopImage, 2>> blinkPairFor (int state) noexcept
{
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
