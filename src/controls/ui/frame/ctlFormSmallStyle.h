// The drawn title bar and thin frame of the tool windows and dialogs, on a frameless Qt window.
// The host creates it as its child, calls Client() and sets a caption; the caption picks the
// look. All logic is in FormSmallStyleController; this widget only translates and paints.
#pragma once

#include "controls/frame/FormSmallStyleController.h"
#include "controls/ui/frame/QtFormHost.h"

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace art {
class ArtRegistry;
}
class Clock;
class FrameEdgeOverlay;

class ctlFormSmallStyle final : public QWidget {
    Q_OBJECT
public:
    ctlFormSmallStyle(QWidget* host, const art::ArtRegistry& art, const Clock& clock);
    ~ctlFormSmallStyle() override;

    void Client(QWidget* form);
    void uCaption(const QString& Text) { m_frame.uCaption(Text); }
    void uConstruct(bool ConstructionTheme) { m_frame.uConstruct(ConstructionTheme); }
    void uCaptionLeftAlign(bool LeftAlign) { m_frame.uCaptionLeftAlign(LeftAlign); }
    void uCaptionPosShift(int PosX) { m_frame.uCaptionPosShift(PosX); }
    void uCaptionPos(int PosX) { m_frame.uCaptionPos(PosX); }
    void uShowHelp(bool ShowHelp) { m_frame.uShowHelp(ShowHelp); }
    void uRaiseEventForClose(bool UseEvent) { m_frame.uRaiseEventForClose(UseEvent); }
    void uStayOnTop(bool Value) { m_frame.uStayOnTop(Value); }
    void uTransparencySet(int Value) { m_frame.uTransparencySet(Value); }
    void uHideWhenClosed(bool Value) { m_frame.uHideWhenClosed(Value); }
    void uClientCls(bool Value) { m_frame.uClientCls(Value); }
    void pRedraw() { m_frame.pRedraw(); }
    void pFormSkinRedraw(int State) { m_frame.pFormSkinRedraw(State); }
    void pRefresh() { m_frame.pRefresh(); }

    // For tests.
    void setProbeArt(bool probe);
    const FormSmallStyleController& controller() const { return m_frame; }
    const QImage& titleImage() const { return m_image; }
    FrameEdgeOverlay* edgeOverlay() const { return m_edges; }
    QRect closeButtonRect() const;

signals:
    void HelpShow();
    void CloseRequest();
    void FormMove(int x, int y); // declared for the hosts; never raised

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Events;
    void showFrame(const SmallStyleFrame& frame);
    void renderTitle();
    QFont captionFont() const;

    const art::ArtRegistry& m_art;
    QtFormHost m_host;
    std::unique_ptr<Events> m_events;
    FormSmallStyleController m_frame;
    FrameEdgeOverlay* m_edges = nullptr;
    QTimer m_redrawTimer;
    QImage m_image;
    bool m_probe = false;
    bool m_closePressed = false;
};
