// The file dialog seam: overrides answer instead of a dialog, nest and restore, and the protocol's
// IR export asks through the seam.
#include "editors/FileChooserSeam.h"
#include "protocol/ZavMidiTransmission.h"

#include <gtest/gtest.h>

using dravon::FileChooserRequest;
using dravon::FileChooserSeam;

TEST (FileChooserSeam, OverrideAnswersAndNestedOverridesRestore)
{
    ASSERT_FALSE (FileChooserSeam::hasOverride());

    std::vector<juce::String> asked;
    juce::File answer;
    {
        FileChooserSeam::ScopedOverride outer ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
        {
            asked.push_back ("outer:" + r.title);
            done (juce::File ("/tmp/outer.wav"));
        });
        {
            FileChooserSeam::ScopedOverride inner ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
            {
                asked.push_back ("inner:" + r.title);
                done (juce::File());
            });
            FileChooserSeam::launch ({ "A", {}, "*.wav" }, [&] (const juce::File& f) { answer = f; });
            EXPECT_EQ (answer, juce::File());
        }
        FileChooserSeam::launch ({ "B", {}, "*.wav" }, [&] (const juce::File& f) { answer = f; });
        EXPECT_EQ (answer, juce::File ("/tmp/outer.wav"));
    }

    EXPECT_FALSE (FileChooserSeam::hasOverride());
    EXPECT_EQ (asked, (std::vector<juce::String> { "inner:A", "outer:B" }));
    EXPECT_EQ (FileChooserSeam::openDialogCount(), 0);
}

TEST (FileChooserSeam, IRExportOfTheProtocolAsksThroughTheSeam)
{
    FileChooserRequest seen;
    FileChooserSeam::ScopedOverride answer ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
    {
        seen = r;
        done (juce::File ("/tmp/chosen.wav"));
    });

    ZavMidiTransmission protocol;
    FileChooserSeam::connectIRExport (protocol);
    ASSERT_TRUE (protocol.irFileChooser != nullptr);

    juce::File result;
    protocol.irFileChooser (juce::File ("/tmp/37.Room.wav"), [&] (const juce::File& f) { result = f; });

    EXPECT_EQ (seen.title, "Save As IR File");
    EXPECT_EQ (seen.initialLocation, juce::File ("/tmp/37.Room.wav"));
    EXPECT_EQ (seen.patterns, "*.wav");
    EXPECT_TRUE (seen.isSave());
    EXPECT_EQ (result, juce::File ("/tmp/chosen.wav"));
}
