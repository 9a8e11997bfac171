// "Clipboards": the window of the three local clipboards, one strip of counts, a Clear button and a
// read-only text box each, Save All to one text file, and the properties button. The clipboards
// themselves (LocalClipboards) outlive the window; closing it hides it.
#pragma once

#include "tools/WindowPositionTracker.h"
#include "tools/clipboards/ui/frmEditorClipboardProps.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

struct AppSettings;
class Clock;
class FileDialogs;
struct HelpPopupText;
class IniSectionSaver;
class LocalClipboards;
class QPlainTextEdit;
class ctlButtonGroup;
class ctlFormStyle;
namespace art {
class ArtRegistry;
}

// One clipboard's strip: its name and its counts, drawn on the strip's yellow.
class ClipboardHeaderStrip final : public QWidget {
public:
    using QWidget::QWidget;
    void setTexts(const QString& title, const QString& counts);
    // The counts as they are drawn: in Arial 11 pixels, in Arial Narrow when that is too wide for
    // the strip, cut with "..." when even that is; font is the one used.
    QString shownCounts(QFont& font) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    QString m_counts;
};

class frmEditorClipboards final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        const art::ArtRegistry& art;
        const Clock& clock;
        AppSettings& settings;
        IniSectionSaver& saver;
        LocalClipboards& clipboards;
        FileDialogs& dialogs;
        std::function<QString()> projectsFolder; // the first Save All's folder
        // The program's message box, for a Save All that failed.
        std::function<void(const QString& title, const QString& text)> showAlert;
        std::function<void(QWidget* owner, HelpPopupText& help)> showHelp;
    };

    // Form_Load: the frame, the place and size from the settings, the controls; hidden.
    frmEditorClipboards(Parts parts, QWidget* owner);
    ~frmEditorClipboards() override;

    void pShow();
    // The clipboard's text changed: its text box and strip show it.
    void clipboardChanged(int clipboardId);
    void pPropsUpdate() { pPropsApply(); }

    void ctlButtonGroupTop_BtnClick(int ButtonIdx);
    void ctlButtonGrpHdr_BtnClick(int Index);
    void tmrPropsUpdate_Timer();
    // pSaveAll: the file dialog, then the file.
    void pSaveAll();

    QPlainTextEdit* textBox(int index) const { return txtClipboard[std::size_t(index)]; }
    ClipboardHeaderStrip* header(int index) const { return pctHeader[std::size_t(index)]; }
    ctlButtonGroup* topButtons() const { return ctlButtonGroupTop; }
    ctlButtonGroup* clearButton(int index) const { return ctlButtonGrpHdr[std::size_t(index)]; }
    frmEditorClipboardProps* propsDialog() const { return m_props; }
    QString lastSaveFolder() const { return m_saveFolder; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void pResizeControls();
    void pPropsApply();
    void pShowHelp();
    void showText(int index);

    Parts m_parts;
    ctlFormStyle* ctlFormStyle1 = nullptr;
    ctlButtonGroup* ctlButtonGroupTop = nullptr;
    std::array<ctlButtonGroup*, 3> ctlButtonGrpHdr{};
    std::array<ClipboardHeaderStrip*, 3> pctHeader{};
    std::array<QPlainTextEdit*, 3> txtClipboard{};
    QTimer tmrPropsUpdate;
    WindowPositionTracker m_tracker;
    QPointer<frmEditorClipboardProps> m_props;
    QString m_saveFolder; // the folder of the last Save All, "/" at its end; empty at first
};
