// The effect timer and the window shape of the main window.
#include "shell/mainwindow/ui/MainWindowEffects.h"

#include "effects/ui/EffectsSubsystem.h"
#include "editor/EditorInput.h"

#include <QWidget>

namespace {

// The timer starts with this interval; each pTimerEffects(true, ...) call replaces it with the
// interval it is given.
constexpr int kDesignedEffectsMs = 45;

} // namespace

MainWindowEffects::MainWindowEffects(QWidget& window, EditorInput& editor,
                                     EffectsSubsystem* effects)
    : m_window(window), m_editor(editor), m_effects(effects)
{
    m_tmrEffects.setInterval(kDesignedEffectsMs);
    // The window is the connection's context object, so Qt drops the connection when the window is
    // destroyed, and the tick then runs on the window's thread.
    QObject::connect(&m_tmrEffects, &QTimer::timeout, &window, [this] { tmrEffects_Timer(); });
    // The destructor pairs this with detachMainWindow, so the effects hold this object only for as
    // long as it exists.
    if (m_effects)
        m_effects->attachMainWindow(&m_window, this);
}

MainWindowEffects::~MainWindowEffects()
{
    if (m_effects)
        m_effects->detachMainWindow(this);
}

void MainWindowEffects::tmrEffects_Timer()
{
    if (m_effects)
        m_effects->screen().pEditor_EffectsTick();
}

// Showing restarts the timer at the new interval even if it is already running. Hiding stops it
// and leaves the last interval set.
void MainWindowEffects::pTimerEffects(bool show, int intervalMs)
{
    if (show) {
        m_tmrEffects.setInterval(intervalMs);
        m_tmrEffects.start();
    } else {
        m_tmrEffects.stop();
    }
}

void MainWindowEffects::pEditor_Redraw()
{
    m_editor.pEditor_Refresh();
}

void MainWindowEffects::pEditor_RedrawArea(const QRect& area)
{
    m_window.update(area);
}

QSize MainWindowEffects::windowSize() const
{
    // frameGeometry includes the window's frame, so the size counts the borders and title bar and
    // not just the client area.
    return m_window.frameGeometry().size();
}

void MainWindowEffects::setWindowShape(const QRegion& shape)
{
    m_window.setMask(shape);
}

void MainWindowEffects::clearWindowShape()
{
    m_window.clearMask();
}
