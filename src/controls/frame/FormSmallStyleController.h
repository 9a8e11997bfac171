// The tool windows' frame without its widget: caption and look, the rate-limited redraw, moving
// by the bar, closing, stay-on-top and transparency. ctlFormSmallStyle feeds it events and ticks
// and shows what it lays out.
#pragma once

#include "controls/frame/FormSmallStylePlan.h"

#include <Qt>

#include <cstdint>

class Clock;
class FormHost;

// What the tool windows' frame tells the outside: its events and its view.
class FormSmallStyleClient {
public:
    virtual ~FormSmallStyleClient() = default;
    virtual void HelpShow() = 0;
    virtual void CloseRequest() = 0;
    // The width of a caption in the bar's font, pixels.
    virtual int captionWidth(const QString& caption) const = 0;
    // A redraw laid out the bar and edges anew.
    virtual void frameDrawn(const SmallStyleFrame& frame) = 0;
    // Calls tick() once after `delayMs`, for a redraw that the rate limit held back.
    virtual void scheduleTick(int delayMs) = 0;
};

class FormSmallStyleController {
public:
    static constexpr int RedrawInterval = 200; // ms between two redraws at most
    static constexpr int MaxActivations = 50;

    FormSmallStyleController(FormHost& host, FormSmallStyleClient& client, const Clock& clock);

    void Client() {}
    void uCaption(const QString& text);
    void uConstruct(bool constructionTheme);
    void uCaptionLeftAlign(bool leftAlign) { m_captionLeftAlign = leftAlign; }
    void uCaptionPosShift(int posX) { m_captionShift = posX; }
    void uCaptionPos(int posX) { m_captionPos = posX; }
    void uShowHelp(bool showHelp) { m_showHelp = showHelp; }
    void uRaiseEventForClose(bool useEvent) { m_raiseEventForClose = useEvent; }
    void uStayOnTop(bool value);
    void uTransparencySet(int value);
    void uHideWhenClosed(bool value) { m_hideWhenClosed = value; }
    void uClientCls(bool value) { m_clientCls = value; }
    void pRedraw() {}
    void pFormSkinRedraw(int state) { m_skinState = state; }
    void pRefresh() { requestRedraw(); }

    // The host's activation, and (so a new width always shows) its resize.
    void hostActivated();
    void hostResized() { requestRedraw(); }
    // The timer asked for by scheduleTick.
    void tick();

    // Mouse on the bar outside the close button, in screen pixels.
    void titleMouseDown(Qt::MouseButton button, QPoint global);
    void titleMouseMove(Qt::MouseButtons buttons, QPoint global);
    void titleMouseUp();
    // The close button was clicked.
    void closeClicked();

    SmallTitleStyle titleStyle() const { return m_style; }
    const SmallStyleFrame& frame() const { return m_frame; }
    int activationCount() const { return m_activations; }
    bool redrawPending() const { return m_pending; }

private:
    void requestRedraw();
    void redraw();

    FormHost& m_host;
    FormSmallStyleClient& m_client;
    const Clock& m_clock;
    SmallStyleFrame m_frame;

    int m_activations = 0;
    bool m_stayOnTop = false;
    int m_skinState = 0; // stored only
    SmallTitleStyle m_style = SmallTitleStyle::Properties;
    QString m_caption;
    bool m_showHelp = false;         // the help button stays hidden whatever this says
    bool m_hideWhenClosed = false;
    bool m_captionLeftAlign = false; // stored only
    int m_captionPos = 0;            // stored only
    int m_captionShift = 0;
    std::int64_t m_lastRequest = 0;
    bool m_drawnOnce = false;
    bool m_pending = false;          // a redraw the rate limit held back
    std::int64_t m_pendingAt = 0;    // when the limit that held it back ends
    bool m_raiseEventForClose = false;
    bool m_clientCls = false;
    bool m_dragging = false;
    QPoint m_dragCursor;
    QPoint m_dragStart;
};
