// The help pop-up window around helpPopupLayout: text box, optional picture, tool-window frame.
#include "controls/ui/frmHelpPopup.h"

#include "common/QtTextMeasure.h"
#include "controls/modTextHandling.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {
const QString TextFont = QStringLiteral("Courier New");
constexpr int TextPoints = 9;
} // namespace

frmHelpPopup::frmHelpPopup(const TextMeasure& measure, const art::ArtRegistry& art,
                           const Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_measure(measure)
{
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFrameShape(QFrame::NoFrame);
    // The box is sized to the text measured in this very font; a font whose glyphs advance in
    // fractions of a pixel would draw the longest line wider than the box and cut its end.
    m_text->setFont(measuredFont(TextFont, modTextHandling::pPointsToPixels(TextPoints), false));
    m_text->document()->setDocumentMargin(5);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(palette);
    m_graphic = new QLabel(this);
    m_graphic->move(3, 20);
    m_graphic->hide();
    // Made last so the bar and edges lie above the text box. The frame's close button asks;
    // CloseRequest also forgets the place for the next opening.
    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uRaiseEventForClose(true);
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &frmHelpPopup::CloseRequest);
}

void frmHelpPopup::pUpdateAndShow(int Left, int Top, const QString& Caption, QString& Text,
                                  int& LineLenMax, int& LineNum, QWidget* OwnerForm,
                                  const QImage* Graphic, int GraphicWidth, int GraphicHeight)
{
    int width = 0, height = 0;
    modTextHandling::pMeasureText(m_measure, Text, TextFont, TextPoints, false, true, width, height);
    const bool hasGraphic = Graphic && !Graphic->isNull();
    m_layout = helpPopupLayout(QSize(width, height),
                               hasGraphic ? QSize(GraphicWidth, GraphicHeight) : QSize());
    m_text->setVerticalScrollBarPolicy(m_layout.verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                  : Qt::ScrollBarAlwaysOff);
    m_text->setHorizontalScrollBarPolicy(m_layout.horizontalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                      : Qt::ScrollBarAlwaysOff);
    m_text->setGeometry(m_layout.textLeft, m_layout.textTop, m_layout.textWidth, m_layout.textHeight);
    QString shown = Text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text->setPlainText(shown);
    Text.clear();
    LineLenMax = 0;
    LineNum = 0;
    if (hasGraphic) {
        m_graphic->resize(m_layout.graphicWidth, m_layout.graphicHeight);
        QPixmap picture(m_layout.graphicWidth, m_layout.graphicHeight);
        picture.fill(Qt::white);
        QPainter(&picture).drawImage(QPoint(0, 0), *Graphic, QRect(0, 0, GraphicWidth, GraphicHeight));
        m_graphic->setPixmap(picture);
        m_graphic->show();
    } else {
        m_graphic->hide();
    }
    m_frame->uCaption(Caption);
    const QSize windowSize(m_layout.windowWidth, m_layout.windowHeight);
    if (m_shown)
        resize(windowSize);
    else
        setWindowPlace(*this, QRect(keepOnScreen(QPoint(Left, Top), windowSize), windowSize));
    m_caption = Caption;
    m_frame->pRefresh();
    if (!m_shown && OwnerForm)
        show();
    m_shown = true;
}

void frmHelpPopup::CloseRequest()
{
    m_shown = false;
    hide();
}

void frmHelpPopup::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_shown = false;
}
