// The launcher's frame without its widget: the layout that gives the host its stored rectangle,
// the caption button row, dragging by the strip or the host's surface with optional docking at
// the desktop's edges, the menu and stay-on-top buttons, and the events they raise.
#pragma once

#include "controls/frame/CaptionButtonRow.h"
#include "controls/frame/FormEdgeTracker.h"
#include "controls/frame/FormStyleLoaderPlan.h"

#include <Qt>

class FormHost;

class FormStyleLoaderClient {
public:
    virtual ~FormStyleLoaderClient() = default;
    virtual void MenuShow() = 0;
    virtual void MenuHide() = 0;
    virtual void HelpShow() = 0;
    virtual void CloseRequest() = 0;
    virtual void Resize(int formWidth, int formHeight) = 0;
    virtual void BackgroundDraw(int formWidth, int formHeight) = 0;
    virtual void MouseDownRight() = 0;
    // A layout placed the strip and the edges anew.
    virtual void frameLaidOut(const LoaderFrame& frame) = 0;
    // A button or picture on the strip changed its look.
    virtual void stripChanged() = 0;
};

class FormStyleLoaderController {
public:
    static constexpr int DockingMargin = 10;

    FormStyleLoaderController(FormHost& host, FormStyleLoaderClient& client);

    void uClient() {}
    void uCaption(const QString& text);
    void uFormDrag(bool value) { m_formDrag = value; }
    void uScreenDocking(bool value) { m_screenDocking = value; }
    void uHelpButton(bool value);
    void uMinimizeButton(bool value);
    void uMenuButton(bool value);
    void uStayOnTopButton(bool value);
    void uStayOnTop(bool value);
    void uDrawBackground(bool value) { m_drawBackground = value; }
    void pUpdateObjectExtents(int left, int top, int right, int bottom) {}
    void pUpdatePos(int left, int top);
    void pUpdateSize(int width, int height);
    void pUpdatePosSize(int left, int top, int width, int height);
    void pRedrawFrame();

    void hostActivated();
    // The strip's own mouse events (`local` in the strip, `global` on the screen).
    void stripMouseDown(Qt::MouseButton button, QPoint local, QPoint global);
    void stripMouseMove(Qt::MouseButtons buttons, QPoint local, QPoint global);
    void stripMouseUp(Qt::MouseButton button, QPoint local, QPoint global);
    void stripLeave();
    // The host's own surface.
    void hostMouseDown(Qt::MouseButton button, QPoint global);
    void hostMouseMove(QPoint global);
    void hostMouseUp();

    const LoaderFrame& frame() const { return m_frame; }
    const CaptionButtonRow& row() const { return m_row; }
    QRect storedRect() const { return m_stored; }
    BlitList stripBlits() const;
    const QString& caption() const { return m_caption; }
    bool active() const { return m_active; }

private:
    enum class Part { Strip, Row, Menu, StayOnTop, Check };

    void layOut();
    void buildRow();
    Part partAt(QPoint local) const;
    void dragTo(QPoint target);
    void applyStayOnTop();
    void leavePart(Part part);

    FormHost& m_host;
    FormStyleLoaderClient& m_client;
    CaptionButtonRow m_row;
    LoaderFrame m_frame;

    bool m_active = false;
    bool m_menuButton = false;
    bool m_stayOnTopButton = false;
    bool m_stayOnTop = false;
    bool m_menuOpen = false;
    bool m_menuHoveredOnce = false;
    bool m_drawBackground = false; // stored only
    QRect m_stored{0, 0, 560, 357};
    bool m_helpButton = true;
    bool m_minimizeButton = false;
    bool m_formDrag = false;
    bool m_screenDocking = false;
    QString m_caption;
    SizeLimits m_limits;

    bool m_stripDrag = false;
    bool m_hostDragArmed = false;
    QPoint m_dragCursor;
    QRect m_dragStart;
    QRect m_desktop;
    QPoint m_lastHostCursor{-100000, -100000};
    Part m_pressedPart = Part::Strip;
    bool m_partHeld = false;
    Part m_hoverPart = Part::Strip;
    bool m_menuHover = false;
    bool m_stayHover = false;
};
