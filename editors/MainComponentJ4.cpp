/*
 * Passes the J4 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainComponentJ4.h"

MainComponentJ4::MainComponentJ4()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainComponentJ4::~MainComponentJ4() = default;
