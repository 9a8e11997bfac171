// The message box window: caption, exclamation picture, message text and the answer buttons.
#include "shell/mainwindow/ui/frmMessage.h"

#include "controls/ButtonGroupModel.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "shell/ui/ShellChrome.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {

// The yellow exclamation mark beside the message, drawn here rather than kept as a picture.
QPixmap exclamationPicture()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(250, 200, 30));
    painter.setPen(QColor(120, 90, 0));
    painter.drawPolygon(QPolygon({QPoint(16, 2), QPoint(30, 29), QPoint(2, 29)}));
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(16, 11, 16, 20);
    painter.drawPoint(16, 25);
    return picture;
}

constexpr int kButtonRowX = 20;
constexpr int kButtonRowY = 176;

// The message text's area: it wraps at its width, and the box never grows.
constexpr QRect kNotesArea(64, 28, kMessageBoxWidth - 80, 144);

// The font of a message that asks for no size and no weight of its own.
QFont designFont()
{
    QFont font("Arial");
    font.setPointSize(14);
    return font;
}

} // namespace

frmMessage::frmMessage(QWidget* owner, MsgBoxRequest& request, ShellChrome& chrome,
                       const Clock& clock)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_request(request)
{
    setFixedSize(kMessageBoxWidth, kMessageBoxHeight);
    ctlFormSmallStyle1 = new ctlFormSmallStyle(this, chrome.art(), clock);
    ctlFormSmallStyle1->Client(this);
    ctlFormSmallStyle1->uCaption("Attention");
    ctlFormSmallStyle1->uShowHelp(false);
    setWindowTitle("Attention");
    m_picture = new QLabel(this);
    m_picture->setGeometry(16, 32, 32, 32);
    m_notes = new QLabel(this);
    m_notes->setGeometry(kNotesArea);
    m_notes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_notes->setWordWrap(true);
    m_notes->setFont(designFont());
    ctlButtonGroup1 = new ctlButtonGroup(chrome.art(), chrome.largeText(), this);
    ctlButtonGroup1->move(kButtonRowX, kButtonRowY);
    ctlButtonGroup1->pSetReturnFocusWnd(this);
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this,
            &frmMessage::ctlButtonGroup1_BtnClick);
}

void frmMessage::pUpdate(QWidget* owner, int left, int top)
{
    if (owner && (left > 0 || top >= 1))
        moveBesideOwner(*this, *owner, QPoint(left, top));
    m_request.Owner = owner;
    const MessageBoxContent content = takeMessageBoxContent(m_request);
    // The caption is the box's window title too, for the desktop's window list.
    ctlFormSmallStyle1->uCaption(content.caption);
    ctlFormSmallStyle1->pRefresh();
    setWindowTitle(content.caption);
    m_picture->setPixmap(content.showPicture ? exclamationPicture() : QPixmap());
    if (content.setButtons)
        setButtons(content);
    // Each message shows at its own size and weight, also when it takes over a box that is
    // still showing another one (a 22-point joke must not cut off the save question).
    QFont font = designFont();
    if (content.fontSize > 0)
        font.setPointSize(content.fontSize);
    font.setBold(content.bold);
    m_notes->setFont(font);
    m_notes->setText(content.text);
    show();
    // The box holds the keyboard itself: its buttons take no keys, so no key typed at it
    // changes anything, and none reaches the document behind it.
    takeKeyboard(*this);
}

void frmMessage::setButtons(const MessageBoxContent& content)
{
    BtnGrpProps props;
    props.Count = int(content.captions.size());
    for (int i = 0; i < props.Count && i < 10; ++i) {
        props.Caption[size_t(i)] = content.captions[i];
        props.BtnWidth[size_t(i)] = content.widths.value(i);
        props.BtnGap[size_t(i)] = content.gaps.value(i);
    }
    props.SameGap = content.sameGap;
    props.Style = 1;
    props.PosX = content.rowX >= 0 ? content.rowX : kButtonRowX;
    props.PosY = content.rowY >= 0 ? content.rowY : kButtonRowY;
    ctlButtonGroup1->pSetBtnGrpProps(props);
}

void frmMessage::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    // Put the box away first: the answer may quit the main window, and the box must then be
    // in its resting state already. The owner's window goes away only after this event.
    unload();
    answerMessageBox(m_request, ButtonIdx);
}

void frmMessage::unload()
{
    hide();
}

QString frmMessage::fitToNotesLine(const QString& text, const QString& tail)
{
    const QFontMetrics metrics(designFont());
    const int line = kNotesArea.width();
    if (metrics.horizontalAdvance(tail) > line * 3 / 4)
        return metrics.elidedText(text + tail, Qt::ElideMiddle, line);
    // Measured apart, the two parts may come out a pixel narrower than together.
    for (int room = line - metrics.horizontalAdvance(tail);; room -= 2) {
        const QString fitted = metrics.elidedText(text, Qt::ElideMiddle, room) + tail;
        if (metrics.horizontalAdvance(fitted) <= line || room <= 0)
            return fitted;
    }
}

QString frmMessage::notesText() const
{
    return m_notes->text();
}

const QFont& frmMessage::notesFont() const
{
    return m_notes->font();
}

void frmMessage::closeEvent(QCloseEvent* event)
{
    unload();
    withdrawMessageBox(m_request);
    event->accept();
}
