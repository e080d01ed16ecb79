// The EQ panels' pictures as a user should see them, read from the panel's own controls:
// the type bar is black with a light grey outline and a light grey EQ at its left, free on its
// right for the type's name; the reset key is a dark grey square with a black R, a grey R under
// the mouse and a white R pressed; the high-pass switch's cream knob stands at 50, 80 and 160,
// the marks 160, 80 and 50 down its left side.
#include "EQPanelTestSupport.h"
#include "support/PictureReading.h"

#include "editors/SidePanels.h"
#include "model/catalogue/DeviceIds.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
// The middle row of the cream knob: its pale pixels right of the marks.
int knobRow (const juce::Image& picture)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = picture.getWidth() / 2; x < picture.getWidth(); ++x)
            if (shadeIs (picture.getPixelAt (x, y), "pale"))
            {
                sum += y;
                ++n;
            }
    return n > 0 ? (int) (sum / n) : -1;
}
} // namespace

TEST (EQPictures, TypeBarResetKeyAndHighPassSwitchOfBothPanels)
{
    for (const auto& [model, deviceId] : { std::pair { sim::ModelCode::R9, DeviceIdR9 }, std::pair { sim::ModelCode::K1, DeviceIdK1 } })
    {
        SCOPED_TRACE (deviceId);
        ConnectedEditor connected (model);
        ASSERT_TRUE (connected.waitForConnection());
        auto made = SidePanels::make (eqParameterPanel, deviceId, {});
        auto* panel = dynamic_cast<ZavEQParameterPanelBase*> (made.get());
        ASSERT_NE (panel, nullptr);

        // Type bar.
        const auto bar = panel->typeButton->getNormalImage();
        ASSERT_EQ (bar.getBounds(), juce::Rectangle<int> (435, 62));
        EXPECT_TRUE (shadeIs (groundColour (bar), "black")) << groundColour (bar).toDisplayString (false);
        EXPECT_TRUE (shadeIs (inkColour (bar, { 150, 0, 135, 4 }, 0.5f), "light grey")) << "the outline";
        EXPECT_TRUE (shadeIs (inkColour (bar, { 20, 8, 110, 46 }, 0.5f), "light grey")) << "the icon and EQ";
        EXPECT_GT (wordMatch (bar, { 64, 8, 66, 46 }, "EQ"), 0.5);
        EXPECT_TRUE (inkBounds (bar, { 160, 8, 260, 46 }).isEmpty()) << "room for the type's name";

        // Reset key: the letter R in each state.
        const juce::Rectangle<int> letter { 48, 38, 70, 90 };
        const struct
        {
            juce::Image picture;
            const char* letterColour;
        } keys[] { { panel->resetButton->getNormalImage(), "black" },
                   { panel->resetButton->getOverImage(), "grey" },
                   { panel->resetButton->getDownImage(), "white" } };
        for (const auto& key : keys)
        {
            SCOPED_TRACE (key.letterColour);
            ASSERT_EQ (key.picture.getBounds(), juce::Rectangle<int> (166, 166));
            EXPECT_TRUE (shadeIs (groundColour (key.picture), "dark grey")) << groundColour (key.picture).toDisplayString (false);
            const juce::String colour = key.letterColour;
            const int inLetter = countPixels (key.picture, letter, [&] (juce::Colour c) {
                return colour == "black" ? shadeIs (c, "black") : colourIs (c, colour);
            });
            EXPECT_GT (inLetter, 600) << "an R of " << colour;
        }
        EXPECT_GT (wordMatch (keys[2].picture, letter, "R"), 0.5);

        // High-pass switch: position 0 at 50 (the lowest mark), 1 at 80, 2 at 160 (the highest).
        const char* const marks[] { "160", "80", "50" }; // top to bottom
        for (short position = 0; position < 3; ++position)
        {
            SCOPED_TRACE (position);
            panel->hpfButton->setIndex (position);
            const auto picture = panel->hpfButton->imageComponent->getImage();
            ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (136, 292));
            const int third = picture.getHeight() / 3;
            EXPECT_EQ (knobRow (picture) / third, 2 - position) << "knob row " << knobRow (picture);
            for (int row = 0; row < 3; ++row)
                EXPECT_GT (wordMatch (picture, { 0, row * third, picture.getWidth() * 2 / 5 + 2, third }, marks[row]), 0.5) << marks[row];
        }
    }
}
