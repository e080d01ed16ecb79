#pragma once

// Implemented by every main editor: closes all side panels the editor has open (and clears its
// pointers to them). CommonCode::closeSecondPanel reaches the editor on screen through it, so a
// side panel or a protocol callback can close panels without knowing the model.
class ZavPanelHost
{
public:
    virtual ~ZavPanelHost() = default;
    virtual void closePanel() = 0;
};
