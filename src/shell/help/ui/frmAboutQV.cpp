// The about box: its own drawing, the start-up switch and dragging by the left button.
#include "shell/help/ui/frmAboutQV.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "controls/ButtonGroupModel.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "platform/Color.h"
#include "shell/ui/ShellChrome.h"

#include <QMouseEvent>
#include <QPainter>

frmAboutQV::frmAboutQV(QWidget* owner, AppSettings& settings, IniSectionSaver& saver,
                       ShellChrome& chrome)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_settings(settings), m_saver(saver)
{
    // With this attribute, closing the box also deletes it, so a fresh box is needed for every
    // showing.
    setAttribute(Qt::WA_DeleteOnClose);
    // The box has no title bar; its window title names it in the desktop's window list.
    setWindowTitle("About QV Coder");
    // The size is fixed because the button positions below are worked out from it.
    setFixedSize(586, 403);
    ctlBtnClose = new ctlButtonGroup(chrome.art(), chrome.largeText(), this);
    BtnGrpProps props;
    props.Count = 2;
    props.Caption[0] = "Don't show again";
    props.Caption[1] = "Close";
    props.BtnWidth[0] = 130;
    props.BtnWidth[1] = 60;
    props.BtnGap[0] = 2;
    // The buttons use the same colour as the bottom of the background gradient, so they blend into
    // it.
    props.Color = int(Color::fromRgb(16, 16, 16).value());
    props.CornerColor = props.Color;
    props.Style = 1;
    // 586 - 130 - 2 - 60 - 16 = 378, so the two buttons and their 2-pixel gap end 16 pixels from
    // the right edge. PosY works out to 403 - 19 - 14 = 370.
    props.PosX = width() - 130 - 2 - 60 - 16;
    props.PosY = height() - 19 - 14;
    ctlBtnClose->pSetBtnGrpProps(props);
    connect(ctlBtnClose, &ctlButtonGroup::BtnClick, this, &frmAboutQV::ctlBtnClose_BtnClick);
    showCheckState();
}

int frmAboutQV::checkState() const
{
    return m_settings.Startup.Fast ? 3 : 2;
}

void frmAboutQV::showCheckState()
{
    ctlBtnClose->pSetCheckState(1, checkState(), true);
}

void frmAboutQV::ctlBtnClose_BtnClick(int ButtonIdx)
{
    if (ButtonIdx == 0) {
        // The switch is flipped, the tick is redrawn, and only the STARTUP section is saved, at
        // once, rather than waiting for the program to close.
        m_settings.Startup.Fast = !m_settings.Startup.Fast;
        showCheckState();
        m_saver.pIniFile_SaveSections(isecSTARTUP);
    } else if (ButtonIdx == 1) {
        // closed is sent before close(), so its receivers act while the box still exists.
        emit closed();
        close();
    }
}

void frmAboutQV::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(16, 40, 64));
    sky.setColorAt(1, QColor(16, 16, 16));
    painter.fillRect(rect(), sky);
    painter.setPen(QColor(16, 128, 139));
    // The -1 adjustment keeps the one-pixel border inside the widget on the right and bottom.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(Qt::white);
    QFont title("Arial");
    title.setPixelSize(40);
    title.setBold(true);
    painter.setFont(title);
    painter.drawText(QRect(0, 90, width(), 60), Qt::AlignCenter, "QV Coder");
    QFont line("Arial");
    line.setPixelSize(16);
    painter.setFont(line);
    painter.drawText(QRect(0, 160, width(), 60), Qt::AlignCenter,
                     "Write Python, run it, and watch it work.");
}

void frmAboutQV::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The grab point is kept relative to the window, so the window does not jump under the cursor
    // when the drag starts.
    const QPoint grab = event->position().toPoint();
    mlngDragX = grab.x();
    mlngDragY = grab.y();
    mblnDragging = true;
}

void frmAboutQV::mouseMoveEvent(QMouseEvent* event)
{
    if (!mblnDragging)
        return;
    // No release handler ends the drag, so a move made without the left button held ends it here
    // instead.
    if (!(event->buttons() & Qt::LeftButton)) {
        mblnDragging = false;
        return;
    }
    // The window's top-left becomes the cursor position minus the grab point: grabbed at (10,5)
    // with the cursor at (500,300), the window goes to (490,295).
    moveWindowTo(*this, event->globalPosition().toPoint() - QPoint(mlngDragX, mlngDragY));
}
