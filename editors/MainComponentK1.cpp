/*
 * Passes the K1 editor's fixed size and side-panel kind count to the base.
 */
#include "editors/MainComponentK1.h"

MainComponentK1::MainComponentK1()
    : ZavMainEditorBase (editorWidth, editorHeight, sidePanelKinds)
{
}

MainComponentK1::~MainComponentK1() = default;
