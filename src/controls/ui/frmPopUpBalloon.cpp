// The balloon window: shape, drawing, timer and buttons around BalloonModel.
#include "controls/ui/frmPopUpBalloon.h"

#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/modWinAPIProcedures.h"
#include "platform/QtColor.h"

#include <QCheckBox>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace {
// The int's bits are kept as they are, so a negative value becomes a large unsigned colour value.
QColor colorOf(int value) { return toQColor(Color(std::uint32_t(value))); }
} // namespace

frmPopUpBalloon::frmPopUpBalloon(const art::ArtRegistry& art, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_art(art)
{
    // The balloon appears without taking focus; present also hands activation back to the owner.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_buttons = new ctlButtonGroup(art, false, this);
    m_dontShowAgain = new QCheckBox(QStringLiteral("Don't show this again"), this);
    m_dontShowAgain->setAutoFillBackground(true);
    m_dontShowAgain->adjustSize();
    m_dontShowAgain->hide();
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmPopUpBalloon::buttonClicked);
    m_timer.setInterval(BalloonModel::TickMs);
    connect(&m_timer, &QTimer::timeout, this, &frmPopUpBalloon::Timer1_Timer);
}

void frmPopUpBalloon::pShowBalloon(int x, int y, QWidget* OwnerForm, const QString& Msg1,
                                   const QString& Msg2, bool Tail, int DisplaySecs, int Color,
                                   bool ShowHelpButton, int BalloonWidth, int BalloonHeight,
                                   bool HideIcon, int FlashNum)
{
    const BalloonRequest request{x, y, Msg1, Msg2, Tail, DisplaySecs, Color, ShowHelpButton,
                                 BalloonWidth, BalloonHeight, HideIcon, FlashNum};
    // The owner's current top-left goes to the model, the same kind of point each timer tick
    // passes later.
    m_model.show(request, OwnerForm ? windowPlace(*OwnerForm).topLeft() : QPoint());
    present(OwnerForm, true);
}

void frmPopUpBalloon::pShowBalloonEx(int x, int y, QWidget* OwnerForm, BalloonExParams& params)
{
    m_model.showEx(x, y, params, OwnerForm ? windowPlace(*OwnerForm).topLeft() : QPoint());
    // A balloon with a show delay is laid out and drawn now, then hidden; a later tick returns
    // showNow and shows it.
    present(OwnerForm, m_model.showDelayTicks() == 0);
}

// Lays out, shapes and draws the balloon the model now holds; shows it unless it waits.
void frmPopUpBalloon::present(QWidget* OwnerForm, bool showNow)
{
    m_owner = OwnerForm;
    // Owned, not parented: the balloon outlives any owner, and stays above the one it has.
    if (OwnerForm && OwnerForm->window()->windowHandle()) {
        // Calling winId() creates the native window, so windowHandle() is not null when the
        // transient parent is set.
        winId();
        windowHandle()->setTransientParent(OwnerForm->window()->windowHandle());
    }
    BtnGrpProps block;
    const QPoint row = m_model.fillButtonBlock(block);
    block.PosX = row.x();
    block.PosY = row.y();
    m_buttons->pSetBtnGrpProps(block);
    placeCheckBox();
    // Opacity is reset for every request, so transparency from an earlier extended balloon does
    // not carry over to a plain one.
    setWindowOpacity(1.0);
    if (m_model.transparent())
        modWinAPIProcedures().pSetWindowTransparency(this, 80);
    // Place, mask, then draw: drawAll sizes its image from the same windowRect and clips to the
    // same shape.
    setWindowPlace(*this, m_model.windowRect());
    setMask(m_model.shape());
    drawAll(Qt::black);
    m_loaded = true;
    m_timer.start();
    if (!showNow) {
        hide();
        return;
    }
    show();
    if (OwnerForm)
        OwnerForm->activateWindow();
}

// "Don't show this again" near the body's bottom right, on the fill colour; only on extended
// balloons that ask for it.
void frmPopUpBalloon::placeCheckBox()
{
    m_dontShowAgain->move(m_model.checkBoxPos());
    QPalette palette = m_dontShowAgain->palette();
    palette.setColor(QPalette::Window, colorOf(m_model.fillColor()));
    m_dontShowAgain->setPalette(palette);
    m_dontShowAgain->setVisible(m_model.showCheckBox());
}

void frmPopUpBalloon::drawAll(const QColor& textColor)
{
    // The canvas is the window's full size; pixels outside the shape stay white, but the mask
    // hides them.
    m_image = QImage(m_model.windowRect().size(), QImage::Format_RGB32);
    m_image.fill(Qt::white);
    QPainter p(&m_image);
    const QRegion shape = m_model.shape();
    p.setClipRegion(shape);
    p.fillRect(m_image.rect(), colorOf(m_model.fillColor()));
    p.setClipping(false);
    p.setPen(colorOf(m_model.frameColor()));
    QPainterPath outline;
    outline.addRegion(shape);
    // simplified() merges the region's rectangles into a single outline, so only the balloon's
    // edge gets a frame line.
    p.drawPath(outline.simplified());
    p.end();
    drawContents(textColor);
}

void frmPopUpBalloon::drawContents(const QColor& textColor)
{
    QPainter p(&m_image);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (m_model.showIcon())
        p.drawImage(m_model.iconPos(), m_art.keyedSheet(art::sheet::MessageIcons));
    QFont font(QStringLiteral("Arial"));
    p.setPen(textColor);
    if (!m_model.title().isEmpty()) {
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        // The title is drawn 22 px bold into a 1000 x 30 box at titlePos, while the message is
        // drawn 18 px with word wrap inside messageRect.
        p.drawText(QRect(m_model.titlePos(), QSize(1000, 30)), Qt::AlignLeft | Qt::AlignTop,
                   m_model.title());
    }
    if (!m_model.message().isEmpty()) {
        font.setPixelSize(18);
        font.setBold(false);
        p.setFont(font);
        QString text = m_model.message();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        p.drawText(m_model.messageRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    // Only the cached image changes here; update() schedules paintEvent to copy it to the window.
    update();
}

void frmPopUpBalloon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void frmPopUpBalloon::Timer1_Timer()
{
    if (!m_loaded)
        return;
    // A destroyed owner reads as null and counts as not visible.
    const bool ownerVisible = m_owner && m_owner->isVisible();
    const BalloonTick tick =
        m_model.tick(ownerVisible, m_owner ? windowPlace(*m_owner).topLeft() : QPoint());
    // A balloon that is just appearing does nothing else on this tick.
    if (tick.showNow) {
        show();
        return;
    }
    if (tick.redraw)
        drawContents(colorOf(tick.textColor));
    if (tick.unload) {
        unload();
        return;
    }
    // Moving happens only when the tick did not unload the balloon.
    if (tick.move)
        moveWindowTo(*this, tick.movedTo);
}

void frmPopUpBalloon::unload()
{
    m_timer.stop();
    m_loaded = false;
    m_owner = nullptr;
    hide();
}

void frmPopUpBalloon::buttonClicked(int index)
{
    switch (m_model.buttonClick(index)) {
    // Asking for help returns before unload, so the balloon stays open; the other actions close
    // it.
    case BalloonButtonAction::AskOwnerForHelp:
        if (auto* owner = dynamic_cast<BalloonHelpOwner*>(m_owner.data()))
            owner->pPopUpBalloonHelp();
        return;
    case BalloonButtonAction::AnswerOwnerAndClose:
        if (auto* owner = dynamic_cast<BalloonButtonOwner*>(m_owner.data()))
            owner->pPopUpBalloonBtnClick(index);
        break;
    case BalloonButtonAction::Close:
        break;
    }
    unload();
}
