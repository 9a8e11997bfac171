// The preferences window: every everyday setting, stored and its section saved the moment it
// changes; there is no Apply and no Cancel. The rules live in PreferencesCore.
#pragma once

#include "shell/settings/PreferencesCore.h"

#include <QWidget>
#include <functional>
#include <map>

class Clock;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class ctlButtonGroup;
class ctlFormSmallStyle;
namespace art {
class ArtRegistry;
}

// The windows the preferences lead on to; empty members open nothing.
struct PreferencesOpeners {
    std::function<void(QWidget* owner)> findPaths;        // the interpreter search
    std::function<void(QWidget* owner)> autoCompleteFile; // the library file choice
    std::function<void(QWidget* owner)> soundType;        // the sound properties
    std::function<void(int right, int top)> customScheme; // the colour-scheme editor
};

class frmPreferences final : public QWidget {
    Q_OBJECT
public:
    // openers is read at every click, so windows filled in later are reached too.
    frmPreferences(PreferencesCore& core, const art::ArtRegistry& art, const Clock& clock,
                   const PreferencesOpeners& openers);

    // Places the window at Left, Top from the owner's corner (when either is at least 1),
    // shows it and fills its controls from the settings.
    void pShow(QWidget* OwnerForm, int Left, int Top);
    void pSetPath(const QString& Path);
    void pSetAutoCompleteStatus(const QString& Text, Color TextColor);
    void pSetAutoCompleteFile(const QString& FileNameWPath);

    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    QCheckBox* chkValue(int index) const { return m_checks.at(index); }
    QComboBox* cboValue(int index) const { return m_lists.at(index); }
    QLineEdit* txtValue(int index) const { return m_texts.at(index); }
    QLabel* txtStatus(int index) const { return index == 0 ? m_pathStatus : m_acStatus; }
    ctlButtonGroup* buttonRow() const { return m_okRow; }

private:
    QGroupBox* addFrame(const QString& title, int top, int height, int width = 468);
    void addCheck(QWidget* frame, int index, int x, int y);
    void addList(QWidget* frame, int index, int x, int y, int labelWidth, int width);
    void addText(QWidget* frame, int index, const QString& label, int x, int y, int width);
    QLabel* addStatus(QWidget* frame, int x, int y, int width);
    void addOpener(QWidget* frame, const QString& caption, int width, int x, int y,
                   std::function<void()> open);
    void buildFrames();
    void pLoadValues();
    void pShowPathStatus();
    static void showStatus(QLabel* label, const QString& text, Color color);

    PreferencesCore& m_core;
    const art::ArtRegistry& m_art;
    const PreferencesOpeners& m_openers;
    ctlFormSmallStyle* m_frame = nullptr;
    ctlButtonGroup* m_okRow = nullptr;
    std::map<int, QCheckBox*> m_checks;
    std::map<int, QComboBox*> m_lists;
    std::map<int, QLineEdit*> m_texts;
    QLabel* m_pathStatus = nullptr;
    QLabel* m_acStatus = nullptr;
};
