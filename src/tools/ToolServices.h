// What the menus ask of the editor tools: their windows and the sample titles.
#pragma once

#include <QString>

// Services of the editor tools.
class ToolServices {
public:
    virtual ~ToolServices() = default;
    virtual void showFileExplorer() {}
    virtual void showFind(int posX, int posY, bool alignToRight, bool modal) {}
    virtual void showClipboards() {}
    virtual void showOutline() {}
    // frmColorSchemeProps.pShow: the custom colour-scheme editor.
    virtual void showColorSchemeProps(int x, int y, bool noDock) {}
    // The title of built-in sample n, as the Open Sample menu shows it.
    virtual QString sampleTitle(int n) const { return {}; }
};
