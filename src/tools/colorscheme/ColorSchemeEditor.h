// The custom colour-scheme editor without its window: which of the three custom schemes is shown,
// its name, status and eleven colour rows, the row that picked colours and typed codes go to,
// and the save and cancel of the shown scheme. While the editor is open the shown scheme is the
// live colour scheme of every open document.
#pragma once

#include "editor/syntax/EditorColors.h"
#include "platform/Color.h"

#include <QString>
#include <array>

class EditorColorSchemes;

class ColorSchemeEditor {
public:
    // One colour row: its name, its code as the scheme holds it, and the colour its box shows.
    struct Row {
        QString name;
        QString code;
        Color boxColor;
    };

    explicit ColorSchemeEditor(EditorColorSchemes& schemes);

    // The editor's loading: the schemes never saved get their defaults and a copy of all three
    // is kept for "Cancel changes"; then scheme 1 is shown.
    void load();
    // The editor's unloading: the scheme chosen in the settings is live again.
    void unload();

    // An option "1" to "3": slot 0 to 2 is shown.
    void selectSlot(int slot);
    // Shows the slot's scheme: it becomes the live colours; name, status and rows are read.
    void pRefreshEntries();
    // The row picked colours and typed codes go to; rows outside 0..10 are ignored.
    void pickRow(int row);
    // A code as typed or picked: a colour for the current row when it reads as six hexadecimal
    // digits (a "#" before them optional); anything else changes nothing. True when applied.
    bool pApplyColorCode(const QString& code);
    // The name box changed.
    void setName(const QString& name);
    // "Save changes": the scheme counts as set and its settings section is written.
    void save();
    // "Cancel changes": the scheme returns to what it was when the editor opened.
    void cancel();

    int slot() const { return m_slot; }
    int currentEntry() const { return m_currentEntry; }
    const QString& name() const { return m_name; }
    const QString& status() const { return m_status; }
    const std::array<Row, kEditorColorCount>& rows() const { return m_rows; }

private:
    EditorColorSchemes& m_schemes;
    int m_slot = 0;
    int m_currentEntry = 0;
    QString m_name;
    QString m_status;
    std::array<Row, kEditorColorCount> m_rows{};
};
