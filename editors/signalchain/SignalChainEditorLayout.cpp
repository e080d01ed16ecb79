#include "editors/signalchain/SignalChainEditor.h"

#include "editors/ChainStrip.h"
#include "editors/EditorChildren.h"
#include "editors/EditorLink.h"
#include "editors/signalchain/R9EditorLayout.h"
#include "editors/signalchain/SignalChainPictures.h"
#include "ui/EmbeddedImages.h"
#include "ui/WindowBackdrop.h"

// The places of the signal-chain editor's children: every child from the rule table at the
// present size (ZavMainEditorBase::resized goes on from there).

ZavMainEditorBase::ChainLimits SignalChainEditor::layOutChildren()
{
    const auto l = R9EditorLayout::compute (getWidth(), getHeight(), profile.layout);

    // Label fonts follow the height.
    boldFont.setHeight (l.irLabelFontHeight);
    for (auto* label : { irLevelLabel.get(), irHighCutLabel.get(), irLowCutLabel.get() })
        label->setFont (boldFont);
    boldFont.setHeight (l.typeNameFontHeight);
    typeNameLabel->setFont (boldFont);
    plainFont.setHeight (l.paramLabelFontHeight);
    for (auto* label : paramLabels)
        label->setFont (plainFont);

    editorBackgroundImage->setBounds (l.background);
    fitBackground();
    titleImage->setBounds (l.title);
    tunerButton->setBounds (l.tuner);
    speakerButton->setBounds (l.speaker);
    bluetoothButton->setBounds (l.bluetooth);
    drumLoopButton->setBounds (l.drumLoop);
    settingsButton->setBounds (l.settings);

    for (size_t k = 0; k < presetButtonToggles.size(); ++k)
        presetButtonToggles[k]->setBounds (l.presets[k]);

    resetAllButton->setBounds (l.resetAll);
    editBoxToggle->setBounds (l.editBox);
    saveButton->setBounds (l.save);
    presetExportButton->setBounds (l.presetExport);
    presetImportButton->setBounds (l.presetImport);
    patchLevelFader->setBounds (l.patchLevelFader);
    chainStripImage->setBounds (l.chainStrip);

    // Icons at their own places first; the chain layout below moves those in the chain.
    // A model whose chain has no fixed places puts every icon at the strip's height, its x left
    // to the chain layout.
    for (int module = Comp; module <= IR; ++module)
        if (auto* icon = chainStrip->getIcon (module))
            icon->setBounds (! profile.chainStrip.fixedOrder.empty() ? l.icons[(size_t) IR].withX (icon->getX()) : l.icons[(size_t) module]);

    typeNameButton->setBounds (l.typeNameButton);
    typeNameLabel->setBounds (l.typeNameLabel);

    for (size_t k = 0; k < (size_t) rowControls; ++k)
    {
        knobShadowImages[k]->setBounds (l.knobShadows[k]);
        paramKnobs[k]->setBounds (l.knobs[k]);
        paramLabelComponents[k]->setBounds (l.paramLabels[k]);
    }

    placeRowSwitches (l.segmentControl);

    webPageButton->setBounds (l.webPage);
    deleteIRButton->setBounds (l.deleteIR);
    exportIRButton->setBounds (l.exportIR);
    loadIRButton->setBounds (l.loadIR);
    irNameButton->setBounds (l.irName);
    spectrumView->setBounds (l.spectrum);
    irLevelShadow->setBounds (l.irLevelShadow);
    irLowCutShadow->setBounds (l.irLowCutShadow);
    irHighCutShadow->setBounds (l.irHighCutShadow);
    irLevelKnob->setBounds (l.irLevelKnob);
    irLowCutKnob->setBounds (l.irLowCutKnob);
    irHighCutKnob->setBounds (l.irHighCutKnob);
    irLevelLabel->setBounds (l.irLevelLabel);
    irLowCutLabel->setBounds (l.irLowCutLabel);
    irHighCutLabel->setBounds (l.irHighCutLabel);

    // Without a speaker panel the tuner takes the speaker button's place, and without a Bluetooth
    // panel as well the Bluetooth button's.
    if (EditorLink::deviceId() != profile.speakerDeviceId)
        tunerButton->setBounds (profile.hasBluetooth ? l.tunerWithoutSpeaker : l.tuner.withPosition (l.bluetooth.getPosition()));

    return { l.chainLeft, l.chainRight };
}

void SignalChainEditor::fitBackground()
{
    // The background fills the editor (cropped to keep its proportions). It is scaled once per
    // size here, and composed over the window's colour, so that a repaint only copies pixels; only
    // that copy is kept (the picture at its own size is about four times larger), and the window
    // lets the image cache drop the rest.
    const int w = getWidth(), h = getHeight();
    const auto& shown = editorBackgroundImage->getImage();
    if (w <= 0 || h <= 0 || (shown.getWidth() == w && shown.getHeight() == h && ! shown.hasAlphaChannel()))
        return;

    const auto source = dravon::EmbeddedImages::findByNumber (SignalChainPictures::background);
    if (! source.isValid())
        return;
    editorBackgroundImage->setImage (EditorChildren::opaqueCoverImage (source, w, h, dravon::windowBackdrop),
                                     juce::RectanglePlacement::centred);
}
