/*
 * Defines three final panel classes for each model line: export, import and reset-all. It does
 * this by expanding one macro. The macro's first argument is pasted onto the class names, and its
 * second names the presetpanels function whose result goes to each base constructor. The import
 * panel also forwards the juce::File it is given. The macro is undefined after the six expansions,
 * so its name stays inside this header.
 */
#pragma once

#include "panels/presets/AllPresetResetPanel.h"
#include "panels/presets/PresetExportPanel.h"
#include "panels/presets/PresetImportPanel.h"

// The preset panels of each model: one implementation per kind, told its model line here.
// The classes without a model code serve R6 and R9.

#define DRAVON_PRESET_PANELS(code, lineOfModel)                                                         \
    class ZavPresetExportPanel##code final : public PresetExportPanel                                    \
    {                                                                                                    \
    public:                                                                                              \
        ZavPresetExportPanel##code() : PresetExportPanel (presetpanels::lineOfModel()) {}                \
    };                                                                                                   \
    class ZavPresetImportPanel##code final : public PresetImportPanel                                    \
    {                                                                                                    \
    public:                                                                                              \
        explicit ZavPresetImportPanel##code (const juce::File& file)                                     \
            : PresetImportPanel (presetpanels::lineOfModel(), file) {}                                   \
    };                                                                                                   \
    class ZavAllPresetResetPanel##code final : public AllPresetResetPanel                                \
    {                                                                                                    \
    public:                                                                                              \
        ZavAllPresetResetPanel##code() : AllPresetResetPanel (presetpanels::lineOfModel()) {}            \
    };

// An empty first argument pastes nothing, so this expansion yields the unsuffixed
// ZavPresetExportPanel, ZavPresetImportPanel and ZavAllPresetResetPanel, all built on lineR9. Each
// later line adds a suffixed trio, such as ZavPresetExportPanelJ7.
DRAVON_PRESET_PANELS (, lineR9)
DRAVON_PRESET_PANELS (J7, lineJ7)
DRAVON_PRESET_PANELS (J4, lineJ4)
DRAVON_PRESET_PANELS (K1, lineK1)
DRAVON_PRESET_PANELS (K3, lineK3)
DRAVON_PRESET_PANELS (K5, lineK5)

#undef DRAVON_PRESET_PANELS
