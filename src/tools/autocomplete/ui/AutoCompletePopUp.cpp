// The shared frame of the auto-complete pop-ups.
#include "tools/autocomplete/ui/AutoCompletePopUp.h"

#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "tools/ui/ToolWindowLook.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

AutoCompletePopUp::AutoCompletePopUp(const art::ArtRegistry& art, QWidget* owner, int width,
                                     int height, int headerLeft, int headerWidth)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint)
{
    // Closing frees the window. frmAutoComplete therefore holds its info pop-up through a
    // QPointer, which goes null once the pop-up closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(width, height);
    txtHeader = new QLineEdit(this);
    txtHeader->setReadOnly(true);
    txtHeader->setFrame(false);
    // The header never takes the keyboard focus, so the list keeps it while the pop-up is open.
    txtHeader->setFocusPolicy(Qt::NoFocus);
    darkTextBox(txtHeader, QStringLiteral("Consolas"), 9);
    txtHeader->setGeometry(headerLeft, 1, headerWidth, 19);

    // The close button is a one-button group 23 pixels in from the right edge. Its BtnClick is
    // passed on as closeClicked, and each pop-up decides what closing means.
    ctlButtonGroup1 = new ctlButtonGroup(art, false, this);
    BtnGrpProps block;
    block.Count = 1;
    block.CustomStyle = 1;
    block.Skin = 2;
    ctlButtonGroup1->pSetBtnGrpProps(block);
    ctlButtonGroup1->move(width - 23, 1);
    connect(ctlButtonGroup1, &ctlButtonGroup::BtnClick, this, &AutoCompletePopUp::closeClicked);
}

void AutoCompletePopUp::placeBeside(QWidget* owner, QPoint offset, bool alignToRight)
{
    // The offset is stored even with no owner, so a later drag measures from it.
    m_offset = offset;
    show();
    if (owner) {
        const QRect rect = windowPlace(*owner);
        // Owner at (100, 50) and 400 wide, offset (0, 0): right-aligned gives (500, 50),
        // left-aligned gives (100, 50).
        moveWindowTo(*this, QPoint((alignToRight ? rect.x() + rect.width() : rect.x()) + offset.x(),
                                   rect.y() + offset.y()));
    }
}

void AutoCompletePopUp::moveFromOwner(QWidget* owner, QPoint place)
{
    moveWindowTo(*this, place);
    // The offset is recomputed from the corrected place, so the owner-follow keeps it. Place (300,
    // 420) with the owner at (100, 50) gives offset (200, 370).
    if (owner)
        m_offset = place - windowPlace(*owner).topLeft();
}

QRect AutoCompletePopUp::screenArea(const QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : nullptr;
    // This is an empty QRect when there is no owner or no screen; callers test isValid and then
    // skip the screen fit.
    return screen ? screen->availableGeometry() : QRect();
}

void AutoCompletePopUp::pDragMouse(int Action, Qt::MouseButtons buttons, QPoint cursor)
{
    switch (Action) {
    // The press records the cursor, the window corner and the offset. Each move is measured from
    // these, not added step by step.
    case Press:
        if (!(buttons & Qt::LeftButton))
            return;
        m_dragging = true;
        m_pressCursor = cursor;
        m_pressPos = windowPlace(*this).topLeft();
        m_pressOffset = m_offset;
        break;
    case Move:
        if (!m_dragging)
            return;
        // A move without the left button held ends the drag instead of moving the window.
        if (!(buttons & Qt::LeftButton)) {
            m_dragging = false;
            return;
        }
        // Pressed at cursor (500, 300) with offset (0, 10), the cursor now at (520, 290): the
        // offset becomes (20, 0) and the window moves by (20, -10).
        m_offset = m_pressOffset + (cursor - m_pressCursor);
        moveWindowTo(*this, m_pressPos + (cursor - m_pressCursor));
        break;
    // A release, or any other action, ends the drag.
    default: m_dragging = false; break;
    }
}

// This lets a child, such as the list's viewport, drag the whole window.
void AutoCompletePopUp::dragBy(QWidget* watched) { watched->installEventFilter(this); }

bool AutoCompletePopUp::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The window's own mouse events arrive through its handlers below.
    if (watched != this && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease)) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int action = type == QEvent::MouseButtonPress ? Press
                           : type == QEvent::MouseMove      ? Move
                                                            : Release;
        // On a press the button that caused it is OR-ed in, so the left-button test in pDragMouse
        // sees it.
        pDragMouse(action, action == Press ? mouse->button() | mouse->buttons() : mouse->buttons(),
                   mouse->globalPosition().toPoint());
    }
    // The event is never consumed here, so the watched child still gets its clicks and selection.
    return QWidget::eventFilter(watched, event);
}

void AutoCompletePopUp::mousePressEvent(QMouseEvent* event)
{
    pDragMouse(Press, event->buttons(), event->globalPosition().toPoint());
}

void AutoCompletePopUp::mouseMoveEvent(QMouseEvent* event)
{
    pDragMouse(Move, event->buttons(), event->globalPosition().toPoint());
}

void AutoCompletePopUp::mouseReleaseEvent(QMouseEvent* event)
{
    pDragMouse(Release, event->buttons(), event->globalPosition().toPoint());
}

void AutoCompletePopUp::paintEvent(QPaintEvent*)
{
    // The grey fill shows in the margins around the header and the child boxes, and it serves as
    // the frame's border.
    QPainter(this).fillRect(rect(), QColor(0xC0, 0xC0, 0xC0));
}
