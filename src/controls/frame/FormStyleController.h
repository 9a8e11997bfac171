// The larger windows' frame without its widget: properties, the frame redraw and its reasons,
// the caption buttons, moving, resizing, maximizing, and the events they raise. The widget
// ctlFormStyle feeds it mouse, key, activation and resize events and ticks, and shows what it lays
// out; a test feeds it the same and reads the same.
#pragma once

#include "controls/frame/CaptionButtonRow.h"
#include "controls/frame/FormEdgeTracker.h"
#include "controls/frame/FormStylePlan.h"
#include "platform/KeyCodes.h"

#include <Qt>

class FormHost;
class FormStyleClient;

class FormStyleController {
public:
    FormStyleController(FormHost& host, FormStyleClient& client);

    // Properties, write-only as the hosts use them.
    void uBorderPctBoxs(bool value) { m_borderBoxes = value; }
    void uSkin(int value) { m_skin = value; }
    void uSkinColor(int value) { m_skinColor = value; }
    // The host is attached: its rectangle becomes the current one.
    void Client();
    void uCaption(const QString& text);
    void uCaption2(const QString& text);
    void uFormDrag(bool value) { m_tracker.formDrag = value; }
    void uUseBotRightPctBox(bool value) { m_gripBox = value; }
    void uAllowTopResize(bool value) { m_allowTopResize = value; }
    void uDisableLeftEdgeResize(bool value) { m_tracker.leftEdgeDisabled = value; }
    void uMenuButton(bool value);
    void uCaptionPosShift(int posX) { m_captionShift = posX; }
    void uCaption2PosShift(int posX) { m_caption2X = posX; }
    void uDocking(bool value) { m_docking = value; }
    void uStayOnTopButton(bool value);
    void uStayOnTop(bool value);
    void uHelpButton(bool value);
    void uMinimizeButton(bool value);
    void uMaximizeButton(bool value);
    void uHideWhenClosed(bool value) { m_hideWhenClosed = value; }
    void uStayOpenOnClose(bool value) { m_stayOpenOnClose = value; }
    void uResizable(bool value) { m_resizable = value; }
    void uTransparencySet(int value);
    void uKeyEventsSend(bool value) { m_keyEvents = value; }
    void uClientCls(bool value) { m_clientCls = value; }

    // Methods.
    void pUpdatePosSize(int left, int top, int width, int height, bool updateWindow);
    void pUpdateSize(int width, int height);
    void pUpdateSizeLimits(int widthMin, int widthMax, int heightMin, int heightMax);
    void pUpdateObjectExtents(int left, int top, int right, int bottom);
    void pRedraw() {}
    void pFormSkinRedraw(bool state) { m_row.setActive(state); }
    void pRefresh();
    bool pBorderHitTest() const;

    // The host's own events.
    void hostActivated();
    void hostDeactivated();
    void hostResized();
    void hostMouseDown(Qt::MouseButton button, QPoint global);
    void hostMouseMove(Qt::MouseButtons buttons, QPoint global);
    void hostMouseUp(Qt::MouseButton button, QPoint global);

    // Events of the bar, at `local` in the bar and `global` on the screen.
    void titleMouseDown(Qt::MouseButton button, QPoint local, QPoint global);
    void titleMouseMove(Qt::MouseButtons buttons, QPoint local, QPoint global);
    void titleMouseUp(Qt::MouseButton button, QPoint local, QPoint global);
    // The pointer left the bar.
    void titleLeave();
    void keyDown(VirtualKey keyCode, int shift);

    // The 100 ms pacing timer.
    void tick();

    // What the view shows: the pieces of the bar in its own coordinates, and the captions.
    BlitList titleBlits() const;
    std::pair<FormCaption, FormCaption> captions() const;
    const FormStyleFrame& frame() const { return m_frame; }
    bool refreshed() const { return m_refreshed; }
    bool activeLook() const { return m_activeLook; }
    // 0 closed, 1 normal, 2 minimized, 3 maximized.
    int windowState() const { return m_windowState; }
    const FormEdgeTracker& tracker() const { return m_tracker; }
    const CaptionButtonRow& row() const { return m_row; }
    bool sizeSubclass() const { return m_sizeSubclass; }
    bool resizable() const { return m_resizable; }
    int activationCount() const { return m_activationCount; }

private:
    enum class Part { Title, Row, Menu, StayOnTop, Check, LeftGroup, RightButton };

    Part partAt(QPoint local) const;
    void frameRedraw(int reason);
    void buildRow();
    void runAction(CaptionButtonKind kind);
    void toggleMaximize();
    void applyCurrent(bool withLimits);
    void moveWithLimits();
    void endResize();
    void setTimer(bool running);
    void hoverPart(Part part, QPoint local);
    void leavePart(Part part);
    void setSideStates(int state, int x);
    void applyTopmost();
    FormSkin skin() const { return formSkin(m_skin); }
    bool windowsSkin() const { return skin() == FormSkin::Windows; }

    FormHost& m_host;
    FormStyleClient& m_client;
    FormEdgeTracker m_tracker;
    CaptionButtonRow m_row;
    FormStyleFrame m_frame;

    bool m_borderBoxes = false;
    int m_skin = 0;
    int m_skinColor = 0;
    QString m_caption;
    QString m_caption2;
    bool m_gripBox = false;
    bool m_allowTopResize = false;
    bool m_menuButton = false;
    int m_captionBaseX = 28;
    int m_captionShift = 0;
    int m_caption2X = 0;
    bool m_docking = false; // stored only
    bool m_stayOnTopButton = false;
    bool m_stayOnTop = false;
    bool m_helpButton = true;
    bool m_minimizeButton = false;
    bool m_maximizeButton = false;
    bool m_hideWhenClosed = false;
    bool m_stayOpenOnClose = false;
    bool m_resizable = false;
    bool m_keyEvents = false; // stored only: KeyDown is raised either way
    bool m_clientCls = false;

    bool m_refreshed = false;
    bool m_drawnOnce = false;
    bool m_activeLook = true;
    int m_resizeRedraws = 0;
    int m_activationCount = 0;
    bool m_hostWasVisible = false;
    int m_windowState = 1;
    QRect m_restore;
    bool m_sizeSubclass = false;
    bool m_timerRunning = false;
    QSize m_lastHostSize;

    Part m_pressedPart = Part::Title;
    bool m_partHeld = false;
    Part m_hoverPart = Part::Title;
    bool m_menuHover = false;
    bool m_stayHover = false;
    SideButtonStates m_side;
};
