// The backing image of the editor view.
#include "editor/ui/EditorBackingImage.h"

void EditorBackingImage::resize(int width, int height)
{
    // Ends any open repaint first, so no painter is left on the image that is about to be dropped
    // or replaced.
    finish();
    if (width < 1 || height < 1) {
        m_image = QImage();
        return;
    }
    // An unchanged size keeps the current image as it is; only a new size allocates a fresh one.
    if (m_image.size() != QSize(width, height))
        m_image = QImage(width, height, QImage::Format_RGB32);
}

DrawSurface* EditorBackingImage::begin()
{
    finish();
    if (m_image.isNull())
        return nullptr;
    // The surface holds a reference to this painter, so the painter is made first.
    m_painter = std::make_unique<QPainter>(&m_image);
    m_surface = std::make_unique<QtDrawSurface>(*m_painter);
    return m_surface.get();
}

void EditorBackingImage::finish()
{
    // The surface goes before the painter it refers to; dropping the painter ends painting on the
    // image.
    m_surface.reset();
    m_painter.reset();
}
