// The health bar window: its shape, its two timers and the drag.
#include "effects/healthbar/ui/frmHealthBar.h"

#include "controls/ui/ScreenPlacement.h"
#include "effects/healthbar/HealthBarArt.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>

namespace {

// The constant alpha 195 of the original look; it shows only under a compositing window manager.
constexpr double kOpacity = 195.0 / 255.0;

int screenRightEdge(const QWidget* owner)
{
    // The owner's screen is used when there is one, else the primary screen; with no screen at all
    // the edge is 0.
    const QScreen* screen = owner && owner->screen() ? owner->screen()
                                                     : QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QRect desktop = screen->geometry();
    // x + width is one past the last column: a 1920-wide screen at x 0 gives 1920, so right-side
    // placement subtracts the full window width from it.
    return desktop.x() + desktop.width();
}

} // namespace

frmHealthBar::frmHealthBar(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("Health"));
    // Showing the window does not take focus from the owner.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(HealthBarModel::kWidth, HealthBarModel::kHeight);
    // Tracking delivers moves while no button is held, which the model needs to notice that a drag
    // has ended.
    setMouseTracking(true);
    setWindowOpacity(kOpacity);
    const int w = HealthBarModel::kWidth, h = HealthBarModel::kHeight;
    // The mask cuts the 350 × 56 rectangle to the parallelogram (18, 0), (350, 0), (332, 56), (0,
    // 56), slanted like the bars.
    setMask(QRegion(QPolygon({QPoint(HealthBarModel::kSlant, 0), QPoint(w, 0),
                              QPoint(w - HealthBarModel::kSlant, h), QPoint(0, h)}),
                    Qt::OddEvenFill));
    // A first picture is painted at construction, so a paint event always has something to draw.
    m_picture = QImage(w, h, QImage::Format_RGB32);
    QPainter painter(&m_picture);
    HealthBarArt::paint(painter, m_model);
    // The slow timer runs from construction on; the shine timer runs only while the model has a
    // sweep going, through setShineTimer.
    tmrSlow.setInterval(HealthBarModel::kSlowMs);
    connect(&tmrSlow, &QTimer::timeout, this, [this] { m_model.tmrSlow_Timer(); });
    tmrEffect.setInterval(HealthBarModel::kShineMs);
    connect(&tmrEffect, &QTimer::timeout, this, [this] { m_model.tmrEffect_Timer(); });
    tmrSlow.start();
}

void frmHealthBar::pShow(QWidget* OwnerForm, int Left, int Top, bool ScreenPos,
                         bool ScreenRightSide, int ShieldPercent, int HealthPercent)
{
    const QPoint ownerCorner = OwnerForm ? windowPlace(*OwnerForm).topLeft() : QPoint();
    show();
    // The model sets the home, moves the window there, stores the values and runs a drawing pass,
    // which repaints the picture.
    m_model.pShow(screenRightEdge(OwnerForm), ownerCorner, Left, Top, ScreenPos,
                  ScreenRightSide, ShieldPercent, HealthPercent);
    // raise lifts the window above its siblings after it has been placed.
    raise();
}

QRect frmHealthBar::windowRect() const { return windowPlace(*this); }

void frmHealthBar::moveWindow(int x, int y) { moveWindowTo(*this, QPoint(x, y)); }

void frmHealthBar::pUpdate(int ShieldPercent, int HealthPercent)
{
    m_model.pUpdate(ShieldPercent, HealthPercent);
}

void frmHealthBar::setShineTimer(bool on)
{
    if (on)
        tmrEffect.start();
    else
        tmrEffect.stop();
}

void frmHealthBar::pictureChanged()
{
    // The whole picture is redrawn from the model on each pass. update only schedules paintEvent,
    // which copies the picture as it is.
    QPainter painter(&m_picture);
    HealthBarArt::paint(painter, m_model);
    update();
}

void frmHealthBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void frmHealthBar::mousePressEvent(QMouseEvent* event)
{
    // Only the left button starts a drag. The point is in window coordinates and becomes the drag
    // offset.
    if (event->button() == Qt::LeftButton)
        m_model.leftButtonDown(event->position().toPoint());
}

void frmHealthBar::mouseMoveEvent(QMouseEvent* event)
{
    // Screen coordinates are passed because the window itself moves under the cursor while it is
    // dragged.
    m_model.mouseMove(event->globalPosition().toPoint(), event->buttons() & Qt::LeftButton);
}
