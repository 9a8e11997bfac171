// The three local clipboards: their texts and counts, the copy into one (appended or replacing),
// the strip texts the clipboards window draws, and the Save All file.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <string>

struct ClipboardsSettings;

// The settings of clipboard index (0..2), which the record keeps in one field per clipboard:
// whether a copy is appended (Clpbrd1_Append...) and its text colour option (Clpbrd1_ColorOpt...).
bool ClipboardsSettings::*appendField(int index);
int ClipboardsSettings::*colorOptionField(int index);

// One clipboard.
struct LocalClipboard {
    std::string Text; // CR LF line ends, as the editor copies them
    int PasteCnt = 0; // copies into it since the start or the last Clear ("Pastes")
    int LineCnt = 0;  // CR characters of the copied texts ("Lines")
    int ByteCnt = 0;  // characters of the copied texts ("Bytes")
};

class LocalClipboards {
public:
    static constexpr int kCount = 3;
    static constexpr int kAppendMax = 60000; // characters an appending clipboard holds at most

    explicit LocalClipboards(const ClipboardsSettings& settings) : m_settings(settings) {}

    // pAddText: clipboardId 1..3; an empty text or another id is ignored (false). The clipboard's
    // Append setting decides whether text replaces its text or is added behind it with CR LF.
    // An append past 60,000 characters is refused (false) but still counts as a paste.
    bool pAddText(int clipboardId, const std::string& text);
    // pGetText and pGetTextCnt: "" and 0 for an id outside 1..3.
    std::string pGetText(int clipboardId) const;
    int pGetTextCnt(int clipboardId) const;
    // The Clear button: text and counts of clipboard index (0..2) back to nothing.
    void clear(int index);
    const LocalClipboard& clipboard(int index) const { return m_clipboards[std::size_t(index)]; }

    // The strip of clipboard index (0..2): "Clipboard 1", and "Lines:0  Bytes:2  Pastes:2".
    static QString headerTitle(int index);
    QString headerCounts(int index) const;

    // The stamp of a Save All at local time now: "Dec11,2026_02.05.09P" (no ":" in it).
    static QString saveStamp(const QDateTime& now);
    // "QVCoder Clipboards(Saved " & stamp & ").txt".
    static QString saveFileName(const QString& stamp);
    // The file's text: the stamp line, then a block for each clipboard that holds something.
    std::string saveFileText(const QString& stamp) const;

private:
    const ClipboardsSettings& m_settings;
    std::array<LocalClipboard, kCount> m_clipboards;
};

// The clipboards window's layout for its outer height: each text box's height, and the top of
// clipboard i's strip row (the Clear button and the header sit 4 pixels below it, the text box
// 23 pixels below it).
struct ClipboardsLayout {
    static int textHeight(int windowHeight);
    static int rowTop(int index, int windowHeight);
};
