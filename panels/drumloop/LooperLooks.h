#pragma once

#include <array>
#include <optional>

// What the looper section shows for each state the device reports (loop block byte 1):
// 0 idle, 1 recording, 2 playing, 3 overdubbing, 4 stopped, 9 waiting to record, 0x12 playing
// with undo offered, 0x22 playing with redo offered. Bits 4 and 5 of any state say whether the
// undo button offers undo (1) or redo (2).
namespace dravon::drumloop
{
enum class LoopImage
{
    recLit, recDim, playLit, playDim, dubLit, dubDim, wait,
    stopLit, stopDim, clearLit, clearDim, undoLit, undoDim, redoLit, redoDim
};

// The looper buttons' pictures are discs on most panels and rounded squares on the J7 and K1
// panels, in the same colours.
enum class LooperShape
{
    discs,
    squares
};

// The embedded picture ("UI_Loop_Button_Rec_N_png", "UI_Loop_Square_Rec_N_png" ...).
const char* imageName (LoopImage image, LooperShape shape) noexcept;

struct ButtonLook
{
    LoopImage normal, pressed;
    bool enabled;
};

struct LooperLook
{
    std::array<ButtonLook, 4> buttons;   // main, stop, clear, undo
    const char* mainCaption;
    const char* undoCaption;
    // The J4 panel shows most captions in English whatever the language; these say which
    // of its two changing captions it translates in this state.
    bool partlyTranslatedMain, partlyTranslatedUndo;
    bool blinks;                         // the main button blinks every 800 ms (or the timer runs)
    bool firstBlinkLit;                  // the first tick shows the lit picture again (state 0x22)
};

// The whole looper look of a listed state; nullopt for any other value, which changes no button.
std::optional<LooperLook> looperLookFor (int state) noexcept;

// The undo button's look and caption that bits 4-5 ask for, whatever the state.
struct UndoOffer
{
    ButtonLook look;   // enabled is not changed by this rule
    const char* caption;
};
std::optional<UndoOffer> undoOfferFor (int state) noexcept;

// The lit and dark pictures between which the main button blinks in this state.
std::optional<std::array<LoopImage, 2>> blinkPairFor (int state) noexcept;

// Drum start and stop is locked while the looper records or waits to record.
inline bool locksDrumSwitch (int state) noexcept { return ((state - 1) & 0xF7) == 0; }

inline constexpr int blinkIntervalMs = 800;
} // namespace dravon::drumloop
