// "Editor Diagnostics": the latest buffer dump of the active document, or a log of them, with
// the dump kind chosen in a list and Clear, Pause and Log buttons. What it shows is kept by
// EditorDiagLog; the documents send their dumps only while this window is shown.
#pragma once

#include "editor/EditorDiagLog.h"
#include "editor/EditorDiagSink.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormStyle;
namespace art {
class ArtRegistry;
}

class frmEditorDiag final : public QWidget, public EditorDiagSink {
    Q_OBJECT
public:
    // setDiagMode is modEditor::pEditor_SetDiagMode; showHelp shows the window's help text.
    frmEditorDiag(const art::ArtRegistry& art, std::function<void(int)> setDiagMode,
                  std::function<void(QWidget*)> showHelp = {});

    // Shows the window beside its owner, without blocking.
    void pShow(QWidget* OwnerForm);
    // Closing: the window goes, and Pause and Log start anew at the next showing.
    void unload();
    void pShowOutput(const QString& Text);
    // The list shows the editor's dump kind, which outlives the window, instead of always
    // starting on "TextBfr only" while the documents send another kind.
    void showMode(int mode);
    void ctlButtonGroup1_BtnClick(int ButtonIdx);

    // EditorDiagSink
    bool diagShown() const override { return isVisible(); }
    void pUpdate(const std::string& text) override;

    QComboBox* cboOptions() const { return m_options; }
    QPlainTextEdit* txtDiag() const { return m_text; }
    ctlButtonGroup* buttons() const { return m_buttons; }
    const EditorDiagLog& log() const { return m_log; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLog();

    std::function<void(int)> m_setDiagMode;
    ctlFormStyle* m_frame = nullptr;
    QComboBox* m_options = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QPlainTextEdit* m_text = nullptr;
    EditorDiagLog m_log;
};
