/*
 * Binds each model to its preset-panel layouts and its protocol object. JLine and KLine keep a
 * function that returns the protocol singleton and call it at every export, import or reset, so
 * each action reaches the object in force at that moment. The lineXX functions each build one
 * immutable line on first call and hand out a reference to it that stays valid for the program's
 * life.
 */
#include "panels/presets/PresetLine.h"

#include "ui/CommonCode.h"
#include "model/store/KLineStore.h"
#include "protocol/ZavK5Router.h"
#include "protocol/ZavMidiTransmission.h"
#include "protocol/ZavMidiTransmissionJ4.h"
#include "protocol/ZavMidiTransmissionJ7.h"
#include "protocol/ZavMidiTransmissionK1.h"
#include "protocol/ZavMidiTransmissionK3.h"

namespace presetpanels
{
namespace
{
void showExportProgress (int steps)
{
    // The step count is narrowed to short, and the progress panel is opened in its export-to-file
    // mode.
    Singleton<CommonCode>::GetInstancePtr()->showPresetProgressPanel ((short) steps, ZavPresetProgressPanel::exportToFile);
}

// J line: seven presets, each file record carrying the preset's user IR.
class JLine final : public PresetLine
{
public:
    using Protocol = ZavProtocolEngine& (*)();

    JLine (Protocol p, const ImportLayout& import, const ResetLayout& reset)
        : protocol (p), importLayout (import), resetLayout (reset) {}

    juce::Point<int> getDesignSize() const override { return { 980, 768 }; }
    const ExportLayout& getExportLayout() const override { return exportLayoutJ(); }
    const ImportLayout& getImportLayout() const override { return importLayout; }
    const ResetLayout& getResetLayout() const override { return resetLayout; }

    void exportRows (const juce::String& folder, const juce::Array<int>& rows, bool all) const override
    {
        // The progress panel opens before the engine is given anything, and the folder is set on
        // the engine before either export call. With all set, rows is ignored and the step count
        // is rowCount (7); with no rows and not all, nothing happens.
        auto& engine = protocol();
        if (all)
        {
            showExportProgress (rowCount);
            engine.exportFolder = folder;
            engine.exportAllPresetLogic();
        }
        else if (! rows.isEmpty())
        {
            showExportProgress (rows.size());
            engine.exportFolder = folder;
            // For the marked rows {0, 3}, the progress panel expects 2 steps and the engine gets
            // the list 0, 3.
            engine.exportIndexList = rows;
            engine.exportPresetLogic();
        }
    }

    juce::Result importFile (int row, const juce::File& file) const override
    {
        // importPreset is given a mutable local copy, because the caller's file is const.
        juce::File f (file);
        return protocol().importPreset (row, f);
    }

    ZavProtocolCommon& resetProtocol() const override { return protocol(); }

private:
    Protocol protocol;
    // These refer to layouts held in function-local statics, so they outlive every line.
    const ImportLayout& importLayout;
    const ResetLayout& resetLayout;
};

// K line: seven groups of three presets; the all-presets file holds all 21.
class KLine final : public PresetLine
{
public:
    using Protocol = ZavKProtocolEngine& (*)();

    explicit KLine (Protocol p) : protocol (p) {}

    juce::Point<int> getDesignSize() const override { return { 980, 440 }; }
    const ExportLayout& getExportLayout() const override { return exportLayoutK(); }
    const ImportLayout& getImportLayout() const override { return importLayoutK(); }
    const ResetLayout& getResetLayout() const override { return resetLayoutK(); }

    void exportRows (const juce::String& folder, const juce::Array<int>& rows, bool all) const override
    {
        if (all)
        {
            // A whole export counts presets rather than groups, so the step count is
            // KLineStore::presetCount instead of rowCount.
            showExportProgress (KLineStore::presetCount);
            auto& engine = protocol();
            engine.exportFolder = folder;
            engine.exportAllPresetLogic();
        }
        else if (! rows.isEmpty())
        {
            showExportProgress (rows.size());
            auto& engine = protocol();
            engine.exportFolder = folder;
            // The K engine takes its list as exportQueue, where the J engine uses exportIndexList.
            engine.exportQueue = rows;
            engine.exportPresetLogic();
        }
    }

    juce::Result importFile (int row, const juce::File& file) const override
    {
        juce::File f (file);
        return protocol().importPreset (row, f);
    }

    ZavProtocolCommon& resetProtocol() const override { return protocol(); }

private:
    Protocol protocol;
};
} // namespace

const PresetLine& lineJ7()
{
    // A captureless lambda converts to the Protocol function pointer. The singleton is fetched at
    // each action, not when the line is built.
    static const JLine line ([]() -> ZavProtocolEngine& { return *Singleton<ZavMidiTransmissionJ7>::GetInstancePtr(); },
                             importLayoutJ7(), resetLayoutJ());
    return line;
}

const PresetLine& lineJ4()
{
    static const JLine line ([]() -> ZavProtocolEngine& { return *Singleton<ZavMidiTransmissionJ4>::GetInstancePtr(); },
                             importLayoutJ4R9(), resetLayoutJ());
    return line;
}

const PresetLine& lineR9()
{
    // R6 and R9 share this line. It is built on the ZavMidiTransmission singleton, with the J4/R9
    // import layout and the R9 reset layout.
    static const JLine line ([]() -> ZavProtocolEngine& { return *Singleton<ZavMidiTransmission>::GetInstancePtr(); },
                             importLayoutJ4R9(), resetLayoutR9());
    return line;
}

const PresetLine& lineK1()
{
    static const KLine line ([]() -> ZavKProtocolEngine& { return *Singleton<ZavMidiTransmissionK1>::GetInstancePtr(); });
    return line;
}

const PresetLine& lineK3()
{
    static const KLine line ([]() -> ZavKProtocolEngine& { return *Singleton<ZavMidiTransmissionK3>::GetInstancePtr(); });
    return line;
}

const PresetLine& lineK5()
{
    // The framing the connected K5 speaks, decided at each action.
    static const KLine line ([]() -> ZavKProtocolEngine& { return ZavK5Router::protocolInForce(); });
    return line;
}
} // namespace presetpanels
