// The drawn title bar and frame of the larger windows, on a frameless Qt window. The host creates
// it as its child, calls Client(), sets the properties and calls pRefresh(); the frame then keeps
// itself 21 pixels high across the host, draws the edges over the host, and reports through its
// signals. All logic is in FormStyleController; this widget only translates and paints.
#pragma once

#include "controls/frame/FormStyleClient.h"
#include "controls/frame/FormStyleController.h"
#include "controls/ui/frame/QtFormHost.h"

#include <QImage>
#include <QTimer>
#include <QEvent>
#include <QWidget>

#include <memory>

namespace art {
class ArtRegistry;
}
class FrameEdgeOverlay;

class ctlFormStyle final : public QWidget {
    Q_OBJECT
public:
    ctlFormStyle(QWidget* host, const art::ArtRegistry& art);
    ~ctlFormStyle() override;

    // Properties, as the hosts set them.
    void uBorderPctBoxs(bool value) { m_frame.uBorderPctBoxs(value); }
    void uSkin(int value) { m_frame.uSkin(value); }
    void uSkinColor(int value) { m_frame.uSkinColor(value); }
    void Client(QWidget* form);
    void uCaption(const QString& text) { m_frame.uCaption(text); }
    void uCaption2(const QString& text) { m_frame.uCaption2(text); }
    void uFormDrag(bool value) { m_frame.uFormDrag(value); }
    void uUseBotRightPctBox(bool value) { m_frame.uUseBotRightPctBox(value); }
    void uAllowTopResize(bool value) { m_frame.uAllowTopResize(value); }
    void uDisableLeftEdgeResize(bool value) { m_frame.uDisableLeftEdgeResize(value); }
    void uMenuButton(bool value) { m_frame.uMenuButton(value); }
    void uCaptionPosShift(int posX) { m_frame.uCaptionPosShift(posX); }
    void uCaption2PosShift(int posX) { m_frame.uCaption2PosShift(posX); }
    void uDocking(bool value) { m_frame.uDocking(value); }
    void uStayOnTopButton(bool value) { m_frame.uStayOnTopButton(value); }
    void uStayOnTop(bool value) { m_frame.uStayOnTop(value); }
    void uHelpButton(bool value) { m_frame.uHelpButton(value); }
    void uMinimizeButton(bool value) { m_frame.uMinimizeButton(value); }
    void uMaximizeButton(bool value) { m_frame.uMaximizeButton(value); }
    void uHideWhenClosed(bool value) { m_frame.uHideWhenClosed(value); }
    void uStayOpenOnClose(bool value) { m_frame.uStayOpenOnClose(value); }
    void uResizable(bool value) { m_frame.uResizable(value); }
    void uTransparencySet(int value) { m_frame.uTransparencySet(value); }
    void uKeyEventsSend(bool value) { m_frame.uKeyEventsSend(value); }
    void uClientCls(bool value) { m_frame.uClientCls(value); }

    // Methods.
    void pUpdatePosSize(int left, int top, int width, int height, bool updateWindow)
    {
        m_frame.pUpdatePosSize(left, top, width, height, updateWindow);
    }
    void pUpdateSize(int width, int height) { m_frame.pUpdateSize(width, height); }
    void pUpdateSizeLimits(int widthMin, int widthMax, int heightMin, int heightMax);
    void pUpdateObjectExtents(int left, int top, int right, int bottom)
    {
        m_frame.pUpdateObjectExtents(left, top, right, bottom);
    }
    void pRedraw() { m_frame.pRedraw(); }
    void pFormSkinRedraw(bool state) { m_frame.pFormSkinRedraw(state); }
    void pRefresh() { m_frame.pRefresh(); }
    bool pBorderHitTest() const { return m_frame.pBorderHitTest(); }

    // For tests: probe sheets instead of the art, and a cursor of their own.
    void setProbeArt(bool probe);
    void setCursorSource(std::function<QPoint()> source);
    const FormStyleController& controller() const { return m_frame; }
    const QImage& titleImage() const { return m_image; }
    FrameEdgeOverlay* edgeOverlay() const { return m_edges; }
    // The pacing timer body, as the timer calls it.
    void Timer1_Timer() { m_frame.tick(); }

signals:
    void MenuShow();
    void MenuHide();
    void HelpShow();
    void CloseRequest();
    void Resize(int FormWidth, int FormHeight);
    void ResizeStart();
    void ResizeDone(int FormWidth, int FormHeight);
    // The host paints its background now; in Qt it does so in its own paint handler.
    void BackgroundDraw(int FormWidth, int FormHeight);
    void StayOnTopClick(bool StayOnTop);
    void KeyDown(VirtualKey KeyCode, int Shift);
    void KeyUp(VirtualKey KeyCode, int Shift); // declared for the hosts; never raised
    void ViewScrollsEvent(int FormWidth, int FormHeight, int EventType);
    void PopUpMenuShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Events;
    void renderTitle();
    void showFrame(const FormStyleFrame& frame);
    void hostMouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                   QPoint global);

    const art::ArtRegistry& m_art;
    QtFormHost m_host;
    std::unique_ptr<Events> m_events;
    FormStyleController m_frame;
    FrameEdgeOverlay* m_edges = nullptr;
    QTimer m_timer1;
    QImage m_image;
    bool m_probe = false;
};
