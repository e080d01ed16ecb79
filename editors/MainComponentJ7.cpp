/*
 * Passes the J7 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainComponentJ7.h"

MainComponentJ7::MainComponentJ7()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainComponentJ7::~MainComponentJ7() = default;
