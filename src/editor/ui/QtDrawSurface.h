// The editor view's drawing surface over a QPainter on the main window's backing image.
#pragma once

#include "editor/view/DrawSurface.h"

#include <QFont>
#include <QStaticText>

#include <array>
#include <optional>

class QPainter;

class QtDrawSurface final : public DrawSurface {
public:
    // painter must stay active while the surface is used.
    explicit QtDrawSurface(QPainter& painter) : m_painter(painter) {}

    // Keeps every drawing inside bounds, whatever clip the drawing sets and resets: one part of
    // a paint handler's region at a time. An empty rectangle lifts the bounds.
    void setBounds(const QRect& bounds);

    void clear() override;
    void fillRect(const QRect& rect, Color color) override;
    void line(int x1, int y1, int x2, int y2, Color color) override;
    void text(int x, int y, const QString& text, const SurfaceFont& font, Color color,
              Align align) override;
    void setClip(const QRect& rect) override;
    void resetClip() override;

private:
    // The painter's font, kept while one repaint draws many texts in one font.
    void selectFont(const SurfaceFont& font);
    // Lays text out in the font selected last, or finds it laid out already.
    const QStaticText& staticText(const QString& text);

    struct FontTexts {
        QString key; // the font's name, height and weight: the start of its texts' keys
        // The laid-out texts of the characters 0 to 255, made as they are first drawn.
        std::array<std::optional<QStaticText>, 256> characters;
    };

    QPainter& m_painter;
    SurfaceFont m_font;   // the font selected last; none while its height is 0
    FontTexts* m_fontTexts = nullptr; // those of the font selected last
    QRect m_bounds; // empty: none
};
