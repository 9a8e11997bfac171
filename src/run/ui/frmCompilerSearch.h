// The interpreter search window "Compiler / Interpreter Search": lists the Python interpreters
// a search finds, checks the one the student clicks, and on OK hands its path to the
// preferences. The rules live in CompilerSearchCore; OK, Cancel and the close button unload it.
#pragma once

#include "run/search/CompilerSearchCore.h"

#include <QTimer>
#include <QWidget>

class Clock;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

class frmCompilerSearch final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 349;
    static constexpr int kTaskIntervalMs = 500;

    frmCompilerSearch(CompilerSearchCore::Parts parts, const art::ArtRegistry& art,
                      const Clock& clock, QWidget* owner);

    // Shows the window owned by OwnerForm, at its top-left corner plus (Left, Top) when either
    // is at least 1, and fills the method list afresh.
    void pShow(QWidget* OwnerForm, int Left, int Top);

    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    void tmrTask_Timer();

    const CompilerSearchCore& core() const { return m_core; }
    QComboBox* cboSearchMethod() const { return m_methods; }
    QListWidget* lstCompilers() const { return m_list; }
    QLineEdit* txtValue() const { return m_path; }
    QLineEdit* txtStatus() const { return m_status; }
    ctlButtonGroup* findRow() const { return m_findRow; }
    ctlButtonGroup* okRow() const { return m_okRow; }

private:
    void pFillSearchMethods();
    void pRunSearch(CompilerSearchCore::Method method);
    void pShowLines();
    void lstCompilers_Click(int row);
    QLabel* addLabel(const QString& text, int x, int y);

    CompilerSearchCore m_core;
    bool m_filling = false; // set while the code fills a list
    ctlFormSmallStyle* m_frame = nullptr;
    QLineEdit* m_path = nullptr;
    QComboBox* m_methods = nullptr;
    ctlButtonGroup* m_findRow = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_status = nullptr;
    ctlButtonGroup* m_okRow = nullptr;
    QTimer m_tmrTask;
};
