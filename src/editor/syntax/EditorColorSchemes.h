// The colour-scheme half of modEditorSyntaxColor: the live EditorColors, loading a scheme by
// number, the menu's lists, and what the colour-scheme editor does to the three custom schemes
// kept in AppSettings.
//
// modEditor uses it so:
//   pEditor_SetColorScheme(DocSlot, Scheme): pEditor_SelectScheme(Scheme), then every document
//       (or the one slot) gets pSetColors(colors()).
//   pEditor_ColorSchemeMenu(MenuIndex, FirstCustomIndex):
//       pEditor_SetColorScheme(-1, schemeOfMenuEntry(MenuIndex, FirstCustomIndex)), repaint.
//   pEditor_SetCustomColorSchemeEditColors(KeepColors) is the host call below: when KeepColors
//       is 0 it first calls pEditorSyntaxColor_GetColorSchemeColors(
//       pEditorSyntaxColor_GetSchemeIdx()), then hands colors() to every document and repaints.
// The settings code calls pEditorSyntaxColor_CustomSchemesFromIni() after every read.
#pragma once

#include "common/AppSettings.h"
#include "editor/syntax/EditorColors.h"

#include <QString>
#include <QStringList>

#include <array>

class IniSectionSaver;

class EditorColorSchemesHost {
public:
    virtual ~EditorColorSchemesHost() = default;
    // modEditor.pEditor_SetCustomColorSchemeEditColors: 0 reloads the current scheme first;
    // then the live colours go to every document and the view is repainted.
    virtual void pEditor_SetCustomColorSchemeEditColors(int KeepColors) = 0;
};

class EditorColorSchemes {
public:
    // Custom scheme status values, and the texts the colour-scheme editor shows for them.
    enum Status { DefaultValues = 0, ValuesFromIni = 1, EditsNotSaved = 2, EditsSaved = 3 };

    EditorColorSchemes(AppSettings& settings, IniSectionSaver& saver, EditorColorSchemesHost& host);

    const EditorColors& colors() const { return m_colors; }

    // Schemes 0 to 4 are built in, 5 to 7 the custom schemes 1 to 3; other numbers change
    // nothing. A custom scheme that is not defined loads "Dark Mode", and a colour text that
    // does not read takes that colour from "Dark Mode", so text never vanishes into its
    // background.
    void pEditorSyntaxColor_GetColorSchemeColors(int Scheme);
    // The settings side of modEditor.pEditor_SetColorScheme: a Scheme of 0 or more becomes
    // [Editor] ColorScheme and the Editor section is saved; then that scheme is loaded.
    void pEditor_SelectScheme(int Scheme);
    // The scheme of an entry of the Color Scheme menu: entries 0 to 4 are the built-in schemes,
    // the defined custom schemes follow from FirstCustomIndex on (0 when none is defined).
    int schemeOfMenuEntry(int MenuIndex, int FirstCustomIndex) const;

    int pEditorSyntaxColor_GetBuiltInCnt() const { return kBuiltInSchemeCount; }
    int pEditorSyntaxColor_GetSchemeIdx() const;
    QStringList pEditorSyntaxColor_GetBuiltInNames() const;
    int pEditorSyntaxColor_GetCustomSchemeCnt();
    QStringList pEditorSyntaxColor_GetCustomSchemeNames() const;

    void pEditorSyntaxColor_CustomSchemesFromIni();
    // Converts a defined slot's colour texts into its colours; ToHex is not used.
    void ConvColorsToFromHex(int Slot, bool ToHex);

    // The colour-scheme editor (Slot 0 to 2, ColorIdx 0 to 10; others do nothing or give "").
    void pEditorSyntaxColor_CustomSchemesLoad(bool Begin);
    void pEditorSyntaxColor_CustomSchemeSave(int Slot);  // Cancel changes: back to the backup
    void pEditorSyntaxColor_CustomSchemeSaved(int Slot); // Save changes: defined, saved
    int pEditorSyntaxColor_GetColorCnt() const { return kEditorColorCount; }
    QString pEditorSyntaxColor_GetColorName(int ColorIdx) const;
    QString pEditorSyntaxColor_GetCustomSchemeName(int Slot) const;
    void pEditorSyntaxColor_SetCustomSchemeName(int Slot, const QString& Name);
    QString pEditorSyntaxColor_GetCustomSchemeStatus(int Slot) const;
    QString pEditorSyntaxColor_GetCustomSchemeColor(int Slot, int ColorIdx) const;
    void pEditorSyntaxColor_SetCustomSchemeColor(int Slot, int ColorIdx, Color color);
    void pEditorSyntaxColor_ApplyCustomScheme(int Slot);

private:
    CustomColorScheme* scheme(int Slot);
    const CustomColorScheme* scheme(int Slot) const;
    EditorColors colorsFromTexts(const CustomColorScheme& scheme) const;

    AppSettings& m_settings;
    IniSectionSaver& m_saver;
    EditorColorSchemesHost& m_host;
    EditorColors m_colors = BuiltInSchemes::kColors[0];
    std::array<EditorColors, kCustomSchemeCount> m_converted{}; // all 0 until first converted
    std::array<int, kCustomSchemeCount> m_status{};
    std::array<CustomColorScheme, kCustomSchemeCount> m_backup{}; // taken when the editor opens
    std::array<int, kCustomSchemeCount> m_backupStatus{};         // taken with it
    int m_customSchemeCnt = 0;
};
