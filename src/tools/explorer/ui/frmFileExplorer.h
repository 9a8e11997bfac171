// "File Explorer": the program folder and its subfolders as a list of lines, the clicked file's
// path in a header and its text in a syntax-coloured preview beside the list, a splitter between
// the two, and "Open File", "Refresh" and a properties button. What it lists and selects is kept
// by FileExplorerModel; the window translates events and lays its controls out.
#pragma once

#include "tools/explorer/FileExplorerModel.h"

#include <QWidget>
#include <functional>

class Clock;
class QLineEdit;
class QListWidget;
class ctlButtonGroup;
class ctlFormStyle;
class ctlSplitter;
class ctlTextBoxReadOnly;
class modEditorSyntaxColor;
class modTextSize;
class modWinAPIProcedures;
struct FileExplorerSettings;
namespace art {
class ArtRegistry;
}

class frmFileExplorer final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        FileExplorerSettings& settings;
        const Clock& clock;
        const art::ArtRegistry& art;
        const modWinAPIProcedures& windows; // the splitter's pointer shapes
        modEditorSyntaxColor& syntax;       // the preview's colouring
        const modTextSize& textSize;        // the preview's character size
        QString programFolder;              // the top of what the window lists
        std::function<void(const QString&)> openFile;    // modEditor.pEditor_FileOpen(path, False)
        std::function<void(frmFileExplorer*)> showProps; // the properties dialog beside this
    };

    static constexpr int kWidth = 665;
    static constexpr int kHeight = 568;
    static constexpr int kSplitStart = 200;

    explicit frmFileExplorer(Parts parts);

    // Shows the window modeless; it stays where it is.
    void pShow(QWidget* OwnerForm);
    // The properties changed: the font again, then the listing again.
    void pPropsUpdate();
    // Takes a document name and does nothing with it.
    void pUpdate(const QString& DocName);
    // Empties the header line.
    void pClear();

    // Events of the controls.
    void lstFilesLocal_Click(int row);
    void lstFilesLocal_DblClick(int row);
    void ctlButtonGroupTop_BtnClick(int ButtonIdx);
    void ctlSplitter1_Moved(int PosX);

    const FileExplorerModel& model() const { return m_model; }
    QListWidget* lstFilesLocal() const { return m_list; }
    QLineEdit* txtHeader() const { return m_header; }
    ctlTextBoxReadOnly* ctlTextBoxReadOnly1() const { return m_preview; }
    ctlSplitter* ctlSplitter1() const { return m_splitter; }
    ctlButtonGroup* ctlButtonGroupTop() const { return m_buttons; }
    ctlFormStyle* ctlFormStyle1() const { return m_frame; }
    int splitPos() const { return m_split; }

signals:
    // The title bar's close button: the window is to be unloaded.
    void unloadRequest();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildButtons();
    void buildControls();
    void pPropsApply();
    void pRefresh();
    void pOpenSelected();
    void layOut();

    Parts m_parts;
    FileExplorerModel m_model;
    int m_split = kSplitStart; // the list's width, at least 1
    ctlFormStyle* m_frame = nullptr;
    ctlButtonGroup* m_buttons = nullptr;
    QLineEdit* m_header = nullptr;
    QListWidget* m_list = nullptr;
    ctlSplitter* m_splitter = nullptr;
    ctlTextBoxReadOnly* m_preview = nullptr;
};
