// The main window's drawn controls: the frame with its title bar, the document tab strip, the
// Run/Undo row, the icon row and the two view scroll bars. It sets them up as the window's load
// does, lays them out, and turns their events into calls on the editor and on the window.
#pragma once

#include "controls/ui/modSubClassMouseWheel.h"
#include "editor/EditorHost.h"
#include "platform/KeyCodes.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class EditorInput;
class QWidget;
class ShellChrome;
class ctlButtonGroup;
class ctlFormStyle;
class ctlTabGroup;
class ctlViewScrollBar;

// What the title bar and the tab strip ask of the menus. Empty members do nothing.
struct MainWindowMenuHooks {
    std::function<void()> menuShow;              // the title bar's menu button
    std::function<void()> menuHide;              // pMenuHide
    std::function<void(int tabIdx)> tabClick;    // empty: the editor's tab click, then menuHide
    std::function<void(int tabIdx)> tabPopUpMenu; // TabMenuClick or a right click (-1: no tab)
    std::function<void()> titleBarPopUpMenu;     // a right click on the title bar
};

class MainWindowChrome final : public QObject, public MouseWheelTarget {
    Q_OBJECT
public:
    MainWindowChrome(QWidget& window, ShellChrome& chrome, EditorInput& editor,
                     MainWindowMenuHooks& hooks);

    // The frame's set-up, size limits, icon row and tab strip, as the window's load makes them.
    void load();
    // Places the icon row and the tab strip for a window of this size.
    void relayout(int width, int height);

    void pCaptionSet(const QString& text);
    QString caption2() const { return m_caption2; }
    void pFileTabTask(TabTask task, int tabIdx, const QString& tabText);
    // The Run (mode 0) or Upload (mode 1) button and Undo; any other mode leaves the row empty.
    void pSetModeButtons(int mode);
    void pViewScrollsUpdate(ScrollUpdates updateBits);
    // The 250 ms leave test of the view scroll bars' hover look.
    void tmrViewScrolls_Timer();

    // MouseWheelTarget
    void pUpdateStatus(const QString& text) override { m_statusText = text; }
    void pMouseScrollWheel(int direction) override;

    ctlFormStyle* frame() const { return ctlFormStyle1; }
    ctlTabGroup* tabStrip() const { return ctlTabGroup1; }
    ctlButtonGroup* runRow() const { return ctlButtonGroup1; }
    ctlButtonGroup* iconRow() const { return ctlButtonGroup2; }
    ctlViewScrollBar* viewScroll(int index) const { return pctViewScroll[index]; }
    // The hidden status box's last text ("MW:<n>" from the wheel).
    QString statusText() const { return m_statusText; }
    int scrollVertValue() const { return mlngScrollVertValue; }

signals:
    void RunClick();
    void UndoClick();
    void PreferencesClick();
    void CloseRequest();
    void HelpShow();
    // An arrow key that reached the title bar.
    void ArrowKeyDown(VirtualKey keyCode, int shift);
    // The frame finished a border resize at this size.
    void ResizeDone(int formWidth, int formHeight);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    void setUpFrame();
    void buildTabStrip();
    void buildRows();
    void buildViewScrolls();
    void pViewScrollRoute(int index);
    void menuHide();

    QWidget& m_window;
    ShellChrome& m_chrome;
    EditorInput& m_editor;
    MainWindowMenuHooks& m_hooks;
    ctlFormStyle* ctlFormStyle1 = nullptr;
    ctlTabGroup* ctlTabGroup1 = nullptr;
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
    ctlButtonGroup* ctlButtonGroup2 = nullptr;
    std::array<ctlViewScrollBar*, 2> pctViewScroll{}; // 0 vertical, 1 horizontal
    bool m_hasHorzBar = false;  // the editor shows a horizontal bar now
    int mlngScrollVertValue = 0; // the last value handed to the editor from each bar
    int mlngScrollHorzValue = 0;
    QString m_caption2;
    QString m_statusText;
    QTimer tmrViewScrolls;
    modSubClassMouseWheel m_wheel;
};
