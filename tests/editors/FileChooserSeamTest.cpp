// The file dialog seam: overrides answer instead of a dialog, nest and restore, and the protocol's
// IR export asks through the seam.
#include "ui/FileChooserSeam.h"
#include "protocol/ZavMidiTransmission.h"

#include <gtest/gtest.h>

using dravon::FileChooserRequest;
using dravon::FileChooserSeam;

// The override stack is checked with a nested pair: the inner override answers while both exist,
// and the outer one answers again once the inner scope ends.
TEST (FileChooserSeam, OverrideAnswersAndNestedOverridesRestore)
{
    // Checked first so that an override left behind by another test fails here rather than as a
    // wrong answer further down.
    ASSERT_FALSE (FileChooserSeam::hasOverride());

    std::vector<juce::String> asked;
    juce::File answer;
    {
        FileChooserSeam::ScopedOverride outer ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
        {
            asked.push_back ("outer:" + r.title);
            // The override answers synchronously, so `answer` is already set when launch returns
            // and the EXPECT right after each launch can read it.
            done (juce::File ("/tmp/outer.wav"));
        });
        {
            FileChooserSeam::ScopedOverride inner ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
            {
                asked.push_back ("inner:" + r.title);
                // An empty file stands for a cancelled dialog, so the EXPECT below shows that the
                // inner override answered and the outer one did not.
                done (juce::File());
            });
            FileChooserSeam::launch ({ "A", {}, "*.wav" }, [&] (const juce::File& f) { answer = f; });
            EXPECT_EQ (answer, juce::File());
        }
        // The inner override's destructor has put the outer override back on top, so this request
        // reaches the outer lambda.
        FileChooserSeam::launch ({ "B", {}, "*.wav" }, [&] (const juce::File& f) { answer = f; });
        EXPECT_EQ (answer, juce::File ("/tmp/outer.wav"));
    }

    EXPECT_FALSE (FileChooserSeam::hasOverride());
    // The recorded titles show each request was asked exactly once, by whichever override was on
    // top at the time.
    EXPECT_EQ (asked, (std::vector<juce::String> { "inner:A", "outer:B" }));
    EXPECT_EQ (FileChooserSeam::openDialogCount(), 0);
}

// connectIRExport fills the protocol's irFileChooser callback. The checks cover the request that
// callback builds and the chosen file coming back through its completion.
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
    // isSave tells a save dialog from an open one, and the IR export must ask for a save.
    EXPECT_TRUE (seen.isSave());
    EXPECT_EQ (result, juce::File ("/tmp/chosen.wav"));
}

// The remembered start folder is kept per patterns string: a chosen .wav moves later "*.wav"
// dialogs but leaves "*.r9patch" dialogs at home.
TEST (FileChooserSeam, DialogsStartAtHomeOrWhereThatKindOfFileWasLastChosen)
{
    // Clears the folders remembered by earlier tests so the starting locations below begin from
    // home.
    FileChooserSeam::forgetChosenFolders();
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const auto folder = juce::File::createTempFile ("chooser-folder");
    ASSERT_TRUE (folder.createDirectory());
    const auto missing = folder.getChildFile ("no such folder");

    std::vector<FileChooserRequest> seen;
    juce::File answer;
    FileChooserSeam::ScopedOverride seam ([&] (const FileChooserRequest& r, dravon::FileChooserDone done)
    {
        seen.push_back (r);
        done (answer);
    });
    // Launches a request and returns the initial location the seam actually passed to the
    // override, after its adjustments.
    const auto startOf = [&] (juce::File location, const char* patterns)
    {
        FileChooserSeam::launch ({ "T", location, patterns }, [] (const juce::File&) {});
        return seen.back().initialLocation;
    };

    // Nothing chosen yet this session.
    EXPECT_EQ (startOf ({}, "*.wav"), home);
    EXPECT_EQ (startOf (folder, "*.wav"), folder);
    // A location inside a folder that does not exist keeps its file name and moves to home:
    // missing/1.Room.wav becomes home/1.Room.wav.
    EXPECT_EQ (startOf (missing.getChildFile ("1.Room.wav"), "*.wav"), home.getChildFile ("1.Room.wav"));
    EXPECT_EQ (startOf (folder.getChildFile ("1.Room.wav"), "*.wav"), folder.getChildFile ("1.Room.wav"));

    // A file chosen in `folder`: the next dialog for that kind starts there, others do not.
    answer = folder.getChildFile ("impulse.wav");
    // The override answers with a file in `folder`, so "*.wav" now remembers `folder`; clearing
    // `answer` afterwards makes later dialogs cancel.
    startOf ({}, "*.wav");
    answer = juce::File();
    EXPECT_EQ (startOf ({}, "*.wav"), folder);
    // The remembered folder replaces the request's folder but keeps its file name: home/2.Hall.wav
    // becomes folder/2.Hall.wav.
    EXPECT_EQ (startOf (home.getChildFile ("2.Hall.wav"), "*.wav"), folder.getChildFile ("2.Hall.wav"));
    EXPECT_EQ (startOf ({}, "*.r9patch"), home);
    FileChooserRequest keeping { "T", home.getChildFile ("2.Hall.wav"), "*.wav" };
    // keepsInitialLocation skips the remembered folder, so the request's own location reaches the
    // override unchanged.
    keeping.keepsInitialLocation = true;
    FileChooserSeam::launch (keeping, [] (const juce::File&) {});
    EXPECT_EQ (seen.back().initialLocation, home.getChildFile ("2.Hall.wav")) << "a request that keeps its location";

    // A cancelled dialog changes nothing.
    EXPECT_EQ (startOf ({}, "*.wav"), folder);

    folder.deleteRecursively();
    FileChooserSeam::forgetChosenFolders();
}
