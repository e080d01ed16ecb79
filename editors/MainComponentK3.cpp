/*
 * Passes the K3 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainComponentK3.h"

MainComponentK3::MainComponentK3()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainComponentK3::~MainComponentK3() = default;
