/*
 * Refreshes what the main editor shows of the current module and type by passing currentModule and
 * currentType to the preset bank, the parameter row, the chain strip and the type-name control.
 * refreshShownPreset runs these steps in a fixed order. The type menu is built from the catalogue:
 * amp entries are keyed by their config number, other modules' types by their 1-based position,
 * and EQ types by a fixed number table. resized lays out the children first, so that the chain
 * strip gets its new limits before the icons and knobs are placed again, and only then the side
 * panels.
 */
#include "editors/ZavMainEditorBase.h"

#include "controls/ZavCustomMenu.h"
#include "controls/ZavToggle.h"
#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/EditorEntries.h"
#include "editors/EditorPictures.h"
#include "editors/ParameterRow.h"
#include "editors/PresetButtonBank.h"
#include "model/catalogue/ModelerConfig.h"
#include "ui/EmbeddedImages.h"

// What every main editor shows of the module it shows, its type menus and the shared steps of
// its layout. Reads the store; sends nothing.

void ZavMainEditorBase::updatePresetState()
{
    presetBank->updatePresetState();
}

void ZavMainEditorBase::updateKnobInfo()
{
    parameterRow->updateKnobInfo (currentModule, currentType);
}

void ZavMainEditorBase::updateKnobPosition()
{
    parameterRow->updateKnobPosition (currentModule, currentType);
}

void ZavMainEditorBase::updateEffectInfo()
{
    EditorChildren::showTypeName (*controls.typeName, currentModule, currentType);
}

int ZavMainEditorBase::bannerOf (int module) const
{
    return EditorPictures::banner (module);
}

void ZavMainEditorBase::updateCurrentEffectType (int module)
{
    const int banner = bannerOf (module);
    if (banner == 0)
        return; // EQ and IR have no banner: the last one stays

    bannerPicture = banner;
    // No over or pressed picture: the banner shows in every state.
    controls.typeBanner->setImages (false, true, true,
                                    dravon::EmbeddedImages::findByNumber (banner), 1.0f, juce::Colours::transparentBlack,
                                    {}, 1.0f, juce::Colours::transparentBlack,
                                    {}, 1.0f, juce::Colours::transparentBlack, 0.0f);
}

void ZavMainEditorBase::updateEffectEnabled()
{
    chainStrip->updateEffectEnabled();
}

void ZavMainEditorBase::updateHeadLink()
{
    chainStrip->updateHeadLink();
}

void ZavMainEditorBase::refreshShownPreset()
{
    updatePresetState();
    updateKnobInfo();
    updateKnobPosition();
    updateEffectInfo();
    updateEffectEnabled();
    // The banner comes last and uses currentModule, so a module without a banner keeps the
    // previous banner while every other part is already refreshed.
    updateCurrentEffectType (currentModule);
}

//==============================================================================
// Type menus.

void ZavMainEditorBase::buildTypeMenu()
{
    auto* catalogue = Singleton<ModelerConfig>::GetInstancePtr();
    auto& menu = *controls.menu;
    // The rules decide two things: whether an amp whose first element name is empty may still be
    // listed, and whether an empty catalogue leaves the old menu as it is.
    const auto rules = typeMenuRules();

    if (currentModule == AMP)
    {
        menu.clear();
        if (auto* config = catalogue->getPresetConfig())
            for (const auto& [number, amp] : config->ampConfigs)
            {
                if (amp == nullptr)
                    continue;
                const auto& names = amp->elementNames;
                // An amp with element names {"", "X"} is listed only when ampAcceptsSecondName is
                // true; an amp with a non-empty first name is always listed.
                if (names[0].isNotEmpty() || (rules.ampAcceptsSecondName && names[1].isNotEmpty()))
                    menu.addItem (number, amp->name, true, number == (int) currentType);
            }
        return;
    }

    const auto names = catalogue->getTypeName ((_imodule_t) currentModule);
    // Returning before clear() means the items already in the menu stay when the catalogue has no
    // names for this module.
    if (names.isEmpty() && rules.keepsItemsWithoutTypeNames)
        return;

    menu.clear();
    // The catalogue numbers these modules' types 1..count in this order.
    for (int i = 1; i <= names.size(); ++i)
        menu.addItem (i, names[i - 1], true, i == (int) currentType);
}

bool ZavMainEditorBase::buildEQTypeMenu()
{
    const auto names = Singleton<ModelerConfig>::GetInstancePtr()->getTypeName (EQ);
    if (names.isEmpty())
        return false;

    const auto& numbers = EditorEntries::eqTypeNumbers;
    // The ticked EQ type is read from the preset's EQ byte, not from currentType, so it follows
    // the stored preset even while another module is selected.
    const int current = currentPreset()[EQ] & EditorEntries::typeMask;
    auto& menu = *controls.menu;
    menu.clear();
    // The loop stops at the shorter of the name list and the number table, so names beyond the
    // table get no item.
    for (int i = 0; i < names.size() && i < (int) numbers.size(); ++i)
        menu.addItem (numbers[(size_t) i], names[i], true, current == numbers[(size_t) i]);
    return true;
}

//==============================================================================
// Layout.

void ZavMainEditorBase::resized()
{
    const auto chain = layOutChildren();

    // The strip needs its limits before updateElementIconLayout places the icons inside them, and
    // knobs are re-placed after the row limits change.
    chainStrip->setLimits (chain.left, chain.right);
    parameterRow->updateRowLimits();
    chainStrip->updateElementIconLayout (nullptr);
    updateKnobPosition();

    layOutSidePanels();

    // The thumb goes back to the place of its value at the new size.
    controls.patchLevel->setValue (controls.patchLevel->getValue());
}

void ZavMainEditorBase::placeRowSwitches (juce::Rectangle<int> place)
{
    controls.switchToggle->setBounds (place);
    controls.twoChoiceToggle->setBounds (place);
    controls.choiceButton->setBounds (place);
    // The image child sits inside the button, so it takes the place's size at the button's own
    // origin.
    if (controls.choiceButton->imageComponent != nullptr)
        controls.choiceButton->imageComponent->setBounds (place.withZeroOrigin());
}
