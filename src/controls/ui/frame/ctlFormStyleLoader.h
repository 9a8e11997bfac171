// The launcher's title strip and rounded frame on a frameless Qt window. The launcher creates it
// as its child, calls uClient() and sets the caption; all logic is in FormStyleLoaderController.
#pragma once

#include "controls/frame/FormStyleLoaderController.h"
#include "controls/ui/frame/QtFormHost.h"

#include <QEvent>
#include <QImage>
#include <QWidget>

#include <memory>

namespace art {
class ArtRegistry;
}
class FrameEdgeOverlay;

class ctlFormStyleLoader final : public QWidget {
    Q_OBJECT
public:
    ctlFormStyleLoader(QWidget* host, const art::ArtRegistry& art);
    // The destructor is declared here and defined out of line because std::unique_ptr<Events>
    // needs Events to be a complete type wherever it is destroyed, and this header only
    // forward-declares it.
    ~ctlFormStyleLoader() override;

    void uClient(QWidget* form);
    // From here to pRedrawFrame each setter forwards its arguments unchanged to the controller;
    // the widget keeps no copy of these settings, so m_frame is the only place to read them back.
    void uCaption(const QString& Text) { m_frame.uCaption(Text); }
    void uFormDrag(bool Value) { m_frame.uFormDrag(Value); }
    void uScreenDocking(bool Value) { m_frame.uScreenDocking(Value); }
    void uHelpButton(bool Value) { m_frame.uHelpButton(Value); }
    void uMinimizeButton(bool Value) { m_frame.uMinimizeButton(Value); }
    void uMenuButton(bool Value) { m_frame.uMenuButton(Value); }
    void uStayOnTopButton(bool Value) { m_frame.uStayOnTopButton(Value); }
    void uStayOnTop(bool Value) { m_frame.uStayOnTop(Value); }
    void uDrawBackground(bool Value) { m_frame.uDrawBackground(Value); }
    void pUpdateObjectExtents(int Left, int Top, int Right, int Bottom)
    {
        m_frame.pUpdateObjectExtents(Left, Top, Right, Bottom);
    }
    void pUpdatePos(int Left, int Top) { m_frame.pUpdatePos(Left, Top); }
    void pUpdateSize(int Width, int Height) { m_frame.pUpdateSize(Width, Height); }
    void pUpdatePosSize(int Left, int Top, int Width, int Height)
    {
        m_frame.pUpdatePosSize(Left, Top, Width, Height);
    }
    void pRedrawFrame() { m_frame.pRedrawFrame(); }

    // For tests.
    void setProbeArt(bool probe);
    // These three accessors let tests read the controller, the last rendered strip and the edge
    // overlay; the overlay pointer can be null, since it starts as nullptr.
    const FormStyleLoaderController& controller() const { return m_frame; }
    const QImage& stripImage() const { return m_image; }
    FrameEdgeOverlay* edgeOverlay() const { return m_edges; }

signals:
    void MenuShow();
    void MenuHide();
    void HelpShow();
    void ResizeStart(); // declared for the host; never raised
    void CloseRequest();
    void Resize(int FormWidth, int FormHeight);
    // The host paints its background now; in Qt it does so in its own paint handler.
    void BackgroundDraw(int FormWidth, int FormHeight);
    void MouseDownRight();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Only forward-declared here and owned through m_events, so its definition stays out of every
    // file that includes this header.
    class Events;
    void showFrame(const LoaderFrame& frame);
    void renderStrip();
    void hostMouse(QEvent::Type type, Qt::MouseButton button, QPoint global);

    // A reference member: the registry passed to the constructor must outlive this widget.
    const art::ArtRegistry& m_art;
    // Members are built in this declaration order and destroyed in reverse, so m_host and m_events
    // already exist when m_frame is built and are still alive while it is torn down; reordering
    // these lines changes that.
    QtFormHost m_host;
    std::unique_ptr<Events> m_events;
    FormStyleLoaderController m_frame;
    FrameEdgeOverlay* m_edges = nullptr;
    QImage m_image;
    bool m_probe = false;
};
