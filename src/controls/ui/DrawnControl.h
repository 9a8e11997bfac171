// The base of the custom-drawn controls: a persistent image the control draws into and shows,
// and the hand-off of the keyboard focus to a window the host names.
#pragma once

#include "controls/art/ArtStyle.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class DrawnControl : public QWidget {
    Q_OBJECT
public:
    explicit DrawnControl(QWidget* parent = nullptr);

    // Whenever the control gets the keyboard focus it hands it to this window at once.
    void pSetReturnFocusWnd(QWidget* window) { m_returnFocus = window; }
    QWidget* uhWnd() { return this; }
    // The look its sheets are painted in; tests draw with probe sheets.
    void setArtStyle(const art::ArtStyle& style) { m_artStyle = style; }
    const art::ArtStyle& artStyle() const { return m_artStyle; }
    // What the control shows now.
    const QImage& image() const { return m_image; }

protected:
    // The persistent image, kept at the control's size; new area starts in the given colour.
    QImage& surface(const QColor& fill);
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Runs or stops a hover timer as its model wants.
    static void syncTimer(QTimer& timer, bool running);
    // Where the pointer is now, in the control's coordinates (for the hover timers).
    QPoint cursorPos() const;

private:
    QImage m_image;
    QPointer<QWidget> m_returnFocus;
    art::ArtStyle m_artStyle;
};
