// Drawing of the read-only viewer from the runs its model gives.
#include "controls/ui/ctlTextBoxReadOnly.h"

#include "common/modTextSize.h"
#include "platform/QtColor.h"

#include <QPainter>

namespace {
const QColor Background(20, 20, 20);
const QColor MarginLine(40, 40, 40);
} // namespace

ctlTextBoxReadOnly::ctlTextBoxReadOnly(modEditorSyntaxColor& syntax, const modTextSize& textSize,
                                       QWidget* parent)
    : DrawnControl(parent), m_textSize(textSize), m_model(syntax)
{
}

void ctlTextBoxReadOnly::pInit(int, const QString&, const QString&)
{
    // The font and height are reset and the viewer is emptied whatever the arguments are.
    m_fontName = QStringLiteral("Consolas");
    m_fontHeight = 12;
    m_model.load(std::string());
    pRedraw();
}

void ctlTextBoxReadOnly::measure()
{
    int charWidth = 0, lineHeight = 0;
    // The width and height of "0" in the normal-weight font serve as the character width and line
    // height the model lays runs out with, together with the control's size.
    m_textSize.pGetTextSize(QStringLiteral("0"), m_fontName, m_fontHeight, false, charWidth,
                            lineHeight);
    m_model.setMetrics(charWidth, lineHeight, width(), height());
}

void ctlTextBoxReadOnly::pRedraw()
{
    measure();
    draw();
}

void ctlTextBoxReadOnly::resizeEvent(QResizeEvent* event)
{
    DrawnControl::resizeEvent(event);
    // A resize measures again before drawing, so the layout follows the new size.
    pRedraw();
}

void ctlTextBoxReadOnly::pSetFontHeight(int FontHeight)
{
    // Only draws: the model's metrics are measured again at the next pRedraw or resize.
    m_fontHeight = FontHeight;
    draw();
}

int ctlTextBoxReadOnly::pFileOpen(const QString& FilePathWithName)
{
    const int result = m_model.pFileOpen(FilePathWithName);
    // A negative result is returned with no redraw.
    if (result >= 0)
        draw();
    return result;
}

std::optional<int> ctlTextBoxReadOnly::pFileOpenSample(const QString& Code, const QString&)
{
    const auto result = m_model.pFileOpenSample(Code);
    // A sample is drawn only when the model returns a value; an empty result leaves the picture as
    // it was.
    if (result)
        draw();
    return result;
}

void ctlTextBoxReadOnly::pUpdatePosSize(int Left, int Top, int Width, int Height, bool)
{
    // The final argument is not used; a size change reaches resizeEvent, which measures and draws.
    setGeometry(Left, Top, Width, Height);
}

void ctlTextBoxReadOnly::draw()
{
    QImage& image = surface(Background);
    image.fill(Background);
    QPainter p(&image);
    p.setPen(MarginLine);
    // A margin line at the model's marginX runs the full height.
    p.drawLine(m_model.marginX(), 0, m_model.marginX(), image.height());
    QFont font(m_fontName);
    // The pixel size is held at one or more, so a height of zero or below still gives a usable
    // font.
    font.setPixelSize(std::max(1, m_fontHeight));
    p.setFont(font);
    for (const TextViewerRun& run : m_model.runs()) {
        p.setPen(toQColor(run.color));
        // Each run is Latin-1 text drawn from its top-left corner at the position the model gave
        // it, in the run's colour.
        p.drawText(QRect(run.x, run.y, image.width(), image.height()), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromLatin1(run.text.data(), qsizetype(run.text.size())));
    }
    update();
}
