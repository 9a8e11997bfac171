// The terminal window: the program's output and error text in colour, the input line to its
// standard input, the button rows, zoom, the status line and the scroll strips, docked beside or
// under the main window. Its rules live in TerminalCore; this window translates and paints.
#pragma once

#include "common/PopUpMenuReturn.h"
#include "common/QtTextMeasure.h"
#include "run/RunTerminals.h"
#include "run/TerminalCore.h"
#include "run/ui/frmTerminalProps.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string_view>

struct AppSettings;
class Clipboard;
class Clock;
class IniSectionSaver;
class QLineEdit;
class TerminalStatusBar;
class ctlButtonGroup;
class ctlFormStyle;
class ctlViewScrollBar;
class modShell;
namespace art {
class ArtRegistry;
}

class frmTerminal final : public QWidget, public PopUpMenuReturn, private RunTerminals::View {
    Q_OBJECT
public:
    static constexpr int kFollowIntervalMs = 100;
    static constexpr int kHoverEndIntervalMs = 250;
    // The hint drawn in the empty input line; it is never text of the line.
    static constexpr const char* kPlaceholder = " Enter input here";

    struct Parts {
        AppSettings& settings;
        IniSectionSaver& saver;
        modShell& shell;
        Clipboard& clipboard;
        const art::ArtRegistry& art;
        const Clock& clock;
        RunTerminals& terminals; // the text, counters and zoom: loaded with the window
    };

    // Loads the window hidden: place and size from [Terminal], clamped to the desktop.
    frmTerminal(Parts parts, QWidget* owner);
    ~frmTerminal() override;

    // Shows the window beside OwnerForm by [Terminal] Docking; Left and Top are not used.
    void pShow(QWidget* OwnerForm, int Left, int Top);
    // The docking setting is read by the follow timer and ClearOnRun by the next run start.
    void pPropsUpdate() {}
    void pMove(int Left, int Top) { move(Left, Top); }
    void pCaptionSet(const QString& Text);
    void pUpdateMode(int Mode);
    // The start of a run; in CircuitPython mode the answer is the port to reopen (0 none).
    int pRunStart();
    // Gives the input line the keyboard, so that what the student types next answers the
    // program instead of editing its source.
    void takeKeyboard();
    void pContentExtentsChange(bool ProjectOpen);
    // The wheel: Direction 120 a notch, positive away from the reader.
    void pMouseScrollWheel(int Direction, bool Horizontal = false);
    // The context menu's answer: type 3, item 19 "Clear", item 20 "Copy All".
    void pPopUpMenuReturn(int MenuType, int MenuItem, int Value);
    void pPopUpMenuReturn(PopUpMenuKind MenuType, PopUpItemId MenuItem, int Value) override
    {
        pPopUpMenuReturn(int(MenuType), int(MenuItem), Value);
    }
    // The context menu's two items, for the menu window to call.
    void pClear();
    void pCopyAll();
    // The zoom buttons: 1 in, -1 out, 0 back to 100 %.
    void pZoomStep(int Step);

    // True while the window is shown (mblnTerminalOpen).
    bool mblnTerminalOpen() const { return m_parts.terminals.terminalOpen(); }
    // Who opens the terminal's context menu (5, 3, 0) on a right-button release; empty: none.
    void setPopUpMenuShow(std::function<void(QWidget* owner)> show) { m_popUpMenuShow = show; }
    // Who opens the serial connection window for "Connect" (frmComm.pShow(terminal, 77, 23, 0)).
    void setConnectionShow(std::function<void(QWidget* owner)> show) { m_connectionShow = show; }
    // Who runs the active document when F5 is pressed in this window, as it is in the editor.
    void setRunRequest(std::function<void()> run) { m_runRequest = std::move(run); }

    // The 100 ms docking follow.
    void tmrFormMove_Timer();
    // One repaint of the text when the store asks for one (at most once per poll).
    void repaintIfDue();

    TerminalCore& core() { return m_core; }
    QLineEdit* inputLine() const { return m_input; }
    ctlButtonGroup* clearRow() const { return m_row1; }
    ctlButtonGroup* zoomRow() const { return m_row2; }
    ctlViewScrollBar* scrollStrip(int index) const
    {
        return index == 0 ? m_vertical : m_horizontal;
    }
    TerminalStatusBar* statusBar() const { return m_status; }
    frmTerminalProps* propsDialog() const { return m_props; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildFrame();
    void buildControls();
    void buildClearRow();
    void buildIconRows();
    void relayout();
    void layoutScrollStrips(int eventType);
    void showScrollStrips();
    void showScrollStrips(const TerminalCore::ScrollLayout& layout);
    void scrollStripMoved(bool vertical);
    // RunTerminals::View: the text, the counters or the port state changed.
    void changed() override;
    void hoverEndTick();
    void showProps();
    void sendInput();
    void scheduleRepaint();
    void statusChanged();
    int boardMode() const;

    Parts m_parts;
    TerminalCore& m_core;
    QtTextMeasure m_statusMeasure; // the status line's texts, kept clear of the buttons
    int m_mode = 0; // the mode the button row was built for
    QPointer<QWidget> m_owner;
    std::function<void(QWidget*)> m_popUpMenuShow;
    std::function<void(QWidget*)> m_connectionShow;
    std::function<void()> m_runRequest;
    ctlFormStyle* m_frame = nullptr;
    ctlButtonGroup* m_row1 = nullptr;   // "Clear" (and "Connect")
    ctlButtonGroup* m_rowTop = nullptr; // the properties button in the title strip
    ctlButtonGroup* m_row2 = nullptr;   // properties, zoom in, zoom out
    QLineEdit* m_input = nullptr;
    TerminalStatusBar* m_status = nullptr;
    ctlViewScrollBar* m_vertical = nullptr;
    ctlViewScrollBar* m_horizontal = nullptr;
    QPointer<frmTerminalProps> m_props;
    QTimer m_tmrFormMove;
    QTimer m_tmrViewScrolls;
    QTimer m_repaint;
};
