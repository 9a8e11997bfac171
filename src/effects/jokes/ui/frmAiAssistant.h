// The joke AI assistant: a request box and an "Enter request" button; the answer, typed one
// character every 100 ms, scolds the student whatever was asked.
#pragma once

#include "effects/jokes/AiAssistantModel.h"

#include <QTimer>
#include <QWidget>

class Clock;
class QLabel;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmAiAssistant final : public QWidget {
    Q_OBJECT
public:
    frmAiAssistant(QWidget* owner, modAiAssistant& module, const art::ArtRegistry& art,
                   const Clock& clock);

    // Shows the window at the owner's left edge (its right edge less this window's width with
    // AlignToRight) plus PosX, and its top plus PosY. Modal is not used.
    void pShow(QWidget* OwnerForm, int PosX, int PosY, bool AlignToRight, bool Modal);

    QPlainTextEdit* inputBox() const { return txtInput; }
    QPlainTextEdit* resultBox() const { return txtResult; }
    ctlButtonGroup* requestButton() const { return ctlButtonGroup1; }
    bool typing() const { return Timer1.isActive(); }
    void Timer1_Timer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void request();

    AiAssistantModel m_model;
    ctlFormSmallStyle* ctlFormSmallStyle1 = nullptr;
    QLabel* pctColor = nullptr;
    QLabel* lblFixed = nullptr;
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
    QPlainTextEdit* txtInput = nullptr;
    QPlainTextEdit* txtResult = nullptr;
    QTimer Timer1;
};
