// The local clipboards and the Save All file.
#include "tools/clipboards/LocalClipboards.h"

#include "common/AppSettings.h"
#include "common/modTime.h"

#include <algorithm>
#include <cmath>

// Any index other than 0 or 1 maps to the third clipboard's field.
bool ClipboardsSettings::*appendField(int index)
{
    switch (index) {
    case 0: return &ClipboardsSettings::Clpbrd1_Append;
    case 1: return &ClipboardsSettings::Clpbrd2_Append;
    default: return &ClipboardsSettings::Clpbrd3_Append;
    }
}

// This maps the same way as appendField, so an index outside 0..2 means Clpbrd3.
int ClipboardsSettings::*colorOptionField(int index)
{
    switch (index) {
    case 0: return &ClipboardsSettings::Clpbrd1_ColorOpt;
    case 1: return &ClipboardsSettings::Clpbrd2_ColorOpt;
    default: return &ClipboardsSettings::Clpbrd3_ColorOpt;
    }
}

bool LocalClipboards::pAddText(int clipboardId, const std::string& text)
{
    if (text.empty() || clipboardId < 1 || clipboardId > kCount)
        return false;
    LocalClipboard& clip = m_clipboards[std::size_t(clipboardId - 1)];
    const int length = int(text.size());
    // Lines are counted as CR characters: "a\r\nb" counts 1, and a text without CR counts 0.
    const int lineEnds = int(std::count(text.begin(), text.end(), '\r'));
    bool taken = true;
    // Replace mode sets the counts to this text's values instead of adding them.
    if (!(m_settings.*appendField(clipboardId - 1))) {
        clip.Text = text;
        clip.ByteCnt = length;
        clip.LineCnt = lineEnds;
    } else if (clip.Text.size() + text.size() + 2 <= std::size_t(kAppendMax)) {
        // The CR LF put behind each copy counts in neither number.
        clip.Text += text;
        clip.Text += "\r\n";
        clip.ByteCnt += length;
        clip.LineCnt += lineEnds;
    } else {
        // The trailing CR LF counts against kAppendMax. Holding 59,989 characters, a 9-character
        // copy makes 60,000 and is taken; a 10-character one is refused.
        taken = false;
    }
    // Every copy that reaches this point counts as a paste, refused ones included.
    ++clip.PasteCnt;
    return taken;
}

std::string LocalClipboards::pGetText(int clipboardId) const
{
    if (clipboardId < 1 || clipboardId > kCount)
        return {};
    return m_clipboards[std::size_t(clipboardId - 1)].Text;
}

int LocalClipboards::pGetTextCnt(int clipboardId) const
{
    if (clipboardId < 1 || clipboardId > kCount)
        return 0;
    return m_clipboards[std::size_t(clipboardId - 1)].ByteCnt;
}

void LocalClipboards::clear(int index)
{
    // An index outside 0..2 is ignored.
    if (index >= 0 && index < kCount)
        m_clipboards[std::size_t(index)] = LocalClipboard();
}

QString LocalClipboards::headerTitle(int index)
{
    return QStringLiteral("Clipboard %1").arg(index + 1);
}

QString LocalClipboards::headerCounts(int index) const
{
    // There is no range check here, so index must be 0..2.
    const LocalClipboard& clip = m_clipboards[std::size_t(index)];
    return QStringLiteral("Lines:%1  Bytes:%2  Pastes:%3")
        .arg(clip.LineCnt)
        .arg(clip.ByteCnt)
        .arg(clip.PasteCnt);
}

QString LocalClipboards::saveStamp(const QDateTime& now)
{
    const QDate date = now.date();
    const QTime time = now.time();
    QString stamp = modTime::pDateText(date.day(), date.month(), date.year(), 1) +
                    QLatin1Char('_') +
                    modTime::pTimeText(time.hour(), time.minute(), time.second(), 1);
    // The colons become full stops because the stamp becomes part of a file name.
    return stamp.replace(QLatin1Char(':'), QLatin1Char('.'));
}

QString LocalClipboards::saveFileName(const QString& stamp)
{
    return QStringLiteral("QVCoder Clipboards(Saved ") + stamp + QStringLiteral(").txt");
}

std::string LocalClipboards::saveFileText(const QString& stamp) const
{
    // The stamp line is followed by one blank line.
    std::string text = "# Clipboards saved " + stamp.toStdString() + "\r\n\r\n";
    for (int i = 0; i < kCount; ++i) {
        const LocalClipboard& clip = m_clipboards[std::size_t(i)];
        // A clipboard with no bytes is left out. Each block is a title line, the text, then a
        // blank line.
        if (clip.ByteCnt > 0)
            text += "# Clipboard " + std::to_string(i + 1) + "\r\n" + clip.Text + "\r\n\r\n";
    }
    return text;
}

int ClipboardsLayout::textHeight(int windowHeight)
{
    // The three text boxes share the window height minus 93. Height 393 gives 300 / 3 - 1 = 99;
    // height 400 gives 101.33, rounded to 101.
    return int(std::nearbyint((windowHeight - 93) / 3.0 - 1));
}

int ClipboardsLayout::rowTop(int index, int windowHeight)
{
    // With textHeight 99, the rows start at 21, 143 and 265.
    return 21 + index * (23 + textHeight(windowHeight));
}
