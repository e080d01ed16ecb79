// The labelled scale beside the first band of the EQ panel: the R6/R9 panel's ticks are plain
// dashes; the K panel's are each a 4 x 4 dot followed by a 20 x 4 dash at the right edge.
#include "EQPanelTestSupport.h"

#include "editors/SidePanels.h"
#include "model/catalogue/DeviceIds.h"

using namespace dravon;
using namespace dravon::test;

namespace
{
bool inked (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getAlpha() > 128;
}

bool anyInk (const juce::Image& image, int y, int fromX, int toX)
{
    for (int x = fromX; x < toX; ++x)
        if (inked (image, x, y))
            return true;
    return false;
}

// The tick marks between the numerals: rows whose 20 rightmost pixels are all lit with a gap left
// of them; one entry per mark (its first row).
std::vector<int> tickRows (const juce::Image& image)
{
    const int w = image.getWidth();
    std::vector<int> marks;
    int previous = -10;
    for (int y = 0; y < image.getHeight(); ++y)
    {
        bool dash = ! inked (image, w - 22, y);
        for (int x = w - 20; x < w && dash; ++x)
            dash = inked (image, x, y);
        if (dash && y > previous + 1)
            marks.push_back (y);
        if (dash)
            previous = y;
    }
    return marks;
}

juce::Image firstScaleOf (sim::ModelCode model, int deviceId)
{
    ConnectedEditor connected (model);
    EXPECT_TRUE (connected.waitForConnection());
    auto panel = SidePanels::make (eqParameterPanel, deviceId, {});
    auto* eq = dynamic_cast<ZavEQParameterPanelBase*> (panel.get());
    return eq != nullptr ? eq->scaleImageArray[0]->getImage().createCopy() : juce::Image();
}
} // namespace

TEST (EQScalePicture, R6R9TicksAreDashesAndKTicksADotAndADash)
{
    const struct
    {
        sim::ModelCode model;
        int deviceId;
        bool dot;
    } cases[] { { sim::ModelCode::R9, DeviceIdR9, false }, { sim::ModelCode::K1, DeviceIdK1, true } };

    for (const auto& c : cases)
    {
        const auto picture = firstScaleOf (c.model, c.deviceId);
        ASSERT_TRUE (picture.isValid());
        ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (59, 388));
        const int w = picture.getWidth();

        const auto marks = tickRows (picture);
        ASSERT_EQ (marks.size(), 4u) << "device " << c.deviceId;
        for (int top : marks)
            for (int y = top; y < top + 4; ++y)
            {
                EXPECT_EQ (anyInk (picture, y, w - 28, w - 24), c.dot) << "device " << c.deviceId << ", row " << y;
                EXPECT_FALSE (anyInk (picture, y, 0, w - 28)) << "device " << c.deviceId << ", row " << y;
            }
    }
}
