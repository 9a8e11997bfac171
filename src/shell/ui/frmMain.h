// The launcher "Quorvane": the first window. Its load runs the settings start-up, which creates
// the main window hidden; "Diagnostics" shows that main window, and closing the launcher closes
// everything.
#pragma once

#include "shell/ui/ShellContext.h"
#include "shell/ui/frmWireDiagram.h"

#include <QPointer>
#include <QWidget>

class ShellButtonRow;

class frmMain final : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(ShellContext& context);
    ~frmMain() override;

    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    // The main window, created hidden on first use; a new one after the last one quit.
    frmWireDiagram* mainWindow();
    frmWireDiagram* loadedMainWindow() const { return m_main; }
    ShellButtonRow* buttons() const { return m_buttons; }
    ShellButtonRow* titleButtons() const { return m_titleButtons; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The launcher has no system title bar; it is dragged by any free spot.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void addLabel(const QString& text, int x, int y, int pixelSize);

    ShellContext& m_context;
    ShellButtonRow* m_buttons = nullptr;
    ShellButtonRow* m_titleButtons = nullptr;
    QPoint m_dragOffset;
    QPointer<frmWireDiagram> m_main;
};

// pTileBackground's tile count in one direction: tiles 0..round(extent / tile), halves to even.
int launcherTileCount(int extent, int tile);
