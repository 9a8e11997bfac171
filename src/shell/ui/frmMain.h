// The launcher "Quorvane": the first window. Its load runs the settings start-up, which creates
// the main window hidden; "Diagnostics" shows that main window, and closing the launcher closes
// everything, after asking about unsaved documents.
#pragma once

#include "shell/mainwindow/ui/frmWireDiagram.h"
#include "shell/ui/ShellContext.h"

#include <QPointer>
#include <QWidget>

class ctlButtonGroup;
class ctlFormStyleLoader;

class frmMain final : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(ShellContext& context);
    ~frmMain() override;

    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    // The main window, created hidden on first use; a new one after the last one quit.
    frmWireDiagram* mainWindow();
    frmWireDiagram* loadedMainWindow() const { return m_main; }
    ctlButtonGroup* buttons() const { return ctlButtonGroup1; }
    ctlFormStyleLoader* titleStrip() const { return ctlFormStyleLoader1; }
    // The program is about to end (the launcher's close, the desktop's session ending): with
    // unsaved documents the main window asks its quit question and this returns true, and
    // "Close anyway" then ends the program. With nothing unsaved it returns false.
    bool askBeforeEnding();
    // Whether ending now would lose edits: the main window is loaded with unsaved documents.
    bool hasUnsavedDocuments() const;

protected:
    // pTileBackground: the frame's BackgroundDraw is this paint handler here.
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildTitleStrip();
    void buildButtonRow();
    void addLabel(const QString& text, int x, int y, int pixelSize);
    // "Close anyway" to the launcher's question: the launcher closes without asking again.
    void endProgram();

    ShellContext& m_context;
    ctlFormStyleLoader* ctlFormStyleLoader1 = nullptr;
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
    QPointer<frmWireDiagram> m_main;
    bool m_endAccepted = false; // the quit question was answered "Close anyway"
};

// pTileBackground's tile count in one direction: tiles 0..round(extent / tile), halves to even.
int launcherTileCount(int extent, int tile);
