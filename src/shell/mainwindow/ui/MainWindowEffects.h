// The main window's side of the screen effects: its effect timer, the editor's repaint, and its
// shape for the Swiss Cheeze holes. The window attaches it to the effects while it is loaded.
#pragma once

#include "effects/screen/EffectsWindow.h"

#include <QTimer>

class EffectsSubsystem;
class EditorInput;
class QWidget;

class MainWindowEffects final : public EffectsWindow {
public:
    // effects may be null: a program without them shows none.
    MainWindowEffects(QWidget& window, EditorInput& editor, EffectsSubsystem* effects);
    ~MainWindowEffects() override;

    // frmWireDiagram.tmrEffects: designed at 45 ms, disabled.
    const QTimer& tmrEffects() const { return m_tmrEffects; }
    void tmrEffects_Timer();

    // EffectsWindow
    void pTimerEffects(bool show, int intervalMs) override;
    void pEditor_Redraw() override;
    void pEditor_RedrawArea(const QRect& area) override;
    QSize windowSize() const override;
    void setWindowShape(const QRegion& shape) override;
    void clearWindowShape() override;

private:
    QWidget& m_window;
    EditorInput& m_editor;
    EffectsSubsystem* m_effects = nullptr;
    QTimer m_tmrEffects;
};
