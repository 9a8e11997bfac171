// "General Diagnostics": the report of the folders, settings file, command line and screen the
// program uses, the event log, and the System Info view behind the access code. The report and
// the views are built by GeneralDiagReport and GeneralDiagViews.
#pragma once

#include "shell/diagnostics/GeneralDiagViews.h"

#include <QWidget>
#include <functional>

class Clock;
class GeneralDiagSources;
class QCheckBox;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormStyle;
namespace art {
class ArtRegistry;
}

class frmGeneralDiag final : public QWidget {
    Q_OBJECT
public:
    // showHelp shows the window's help text in the help pop-up; empty shows nothing.
    frmGeneralDiag(const GeneralDiagSources& sources, const art::ArtRegistry& art,
                   const Clock& clock, std::function<void(QWidget*)> showHelp = {});

    // Shows the window owned by OwnerForm with a fresh report.
    void pShow(QWidget* OwnerForm);
    // Closing: the window goes and its event log and typed characters with it.
    void unload();
    void pUpdateTextBox(const QString& DiagText);
    void pEventLogAdd(const QString& Text);
    void ctlButtonGroup2_BtnClick(int ButtonIdx);

    QPlainTextEdit* txtInfo() const { return m_text; }
    QWidget* pctOptions() const { return m_options; }
    QCheckBox* filterMouseMoves() const { return m_filter; }
    ctlButtonGroup* buttons() const { return m_buttons; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showReport();

    const GeneralDiagSources& m_sources;
    const Clock& m_clock;
    ctlFormStyle* m_frame = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QWidget* m_options = nullptr;
    QCheckBox* m_filter = nullptr;
    QPlainTextEdit* m_text = nullptr;
    GeneralDiagEventLog m_events;
    GeneralDiagAccessCode m_accessCode;
    bool m_eventsShown = false;
};
