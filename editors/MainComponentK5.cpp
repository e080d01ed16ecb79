/*
 * Passes the K5 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainComponentK5.h"

MainComponentK5::MainComponentK5()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainComponentK5::~MainComponentK5() = default;
