// The main window's own drawing surface for the editor view: an image the size of the client
// area that the central repaint composes, and that the window's paint event only copies.
#pragma once

#include "editor/ui/QtDrawSurface.h"

#include <QImage>
#include <QPainter>
#include <memory>

class EditorBackingImage {
public:
    // A new size drops the old picture; the next repaint composes the new one.
    void resize(int width, int height);
    // The surface of one repaint; finish() ends it. Null while the image is empty.
    DrawSurface* begin();
    void finish();
    const QImage& image() const { return m_image; }

private:
    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    std::unique_ptr<QtDrawSurface> m_surface;
};
