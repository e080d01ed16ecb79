/*
 * Passes the R6/R9 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainContentComponent.h"

MainContentComponent::MainContentComponent()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainContentComponent::~MainContentComponent() = default;
