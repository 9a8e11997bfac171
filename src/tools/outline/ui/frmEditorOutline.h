// "Outline": a resizable tool window that lists the classes and functions of the active document
// and moves the editor's caret to the line of the entry the student clicks. The entries come from
// the editor; the window keeps its place, size, font size and colour in [Outline].
#pragma once

#include "tools/WindowPositionTracker.h"

#include <QTimer>
#include <QWidget>

struct AppSettings;
class IniSectionSaver;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class ctlButtonGroup;
class ctlFormStyle;
class modEditor;
namespace art {
class ArtRegistry;
}

class frmEditorOutline final : public QWidget {
    Q_OBJECT
public:
    struct Parts {
        const art::ArtRegistry& art;
        AppSettings& settings;
        IniSectionSaver& saver;
        modEditor& editor;
    };

    // Form_Load: the frame, the place and size from the settings, the entries of the active
    // document. The window goes (deletes itself) when its close button is pressed.
    frmEditorOutline(Parts parts, QWidget* owner);

    // Shows the window beside nothing: its place comes from the settings, not from the owner.
    void pShow();
    // Header and list filled again from the active document; DocName is not used.
    void pUpdate(const QString& DocName);
    void pClear();
    void pPropsUpdate() { pPropsApply(); }

    // The list's click: the caret goes to the entry's line.
    void lstFunctions_Click(QListWidgetItem* item);
    // The 1000 ms position tracking.
    void tmrPropsUpdate_Timer();

    QLineEdit* header() const { return txtHeader; }
    QListWidget* list() const { return lstFunctions; }
    ctlButtonGroup* refreshButton() const { return ctlButtonGroupTop; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void pRefill();
    void pPropsApply();
    void layoutControls();

    Parts m_parts;
    ctlFormStyle* ctlFormStyle1 = nullptr;
    ctlButtonGroup* ctlButtonGroupTop = nullptr;
    QLineEdit* txtHeader = nullptr;
    QListWidget* lstFunctions = nullptr;
    QTimer tmrPropsUpdate;
    WindowPositionTracker m_tracker;
};
