// The clipboards window: layout, strips, text boxes, Save All and the position tracking.
#include "tools/clipboards/ui/frmEditorClipboards.h"

#include "common/AppSettings.h"
#include "common/IniSectionSaver.h"
#include "controls/ui/ScreenPlacement.h"
#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "platform/ByteText.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/FileGate.h"
#include "tools/ToolHelp.h"
#include "tools/clipboards/LocalClipboards.h"
#include "tools/clipboards/ui/frmEditorClipboardProps.h"
#include "tools/ui/ToolWindowLook.h"

#include <QPainter>
#include <QPlainTextEdit>

namespace {

constexpr int kSizeMin = 200;
const QColor kBackground(0xD0, 0xFF, 0xFF); // 0xFFFFD0 with red in the low byte
const QColor kStrip(0x80, 0xFF, 0xFF);      // 0xFFFF80
// The title is drawn from x 4 with a width of 86, so the counts start where the title's box ends:
// 4 + 86 = 90.
constexpr int kCountsLeft = 90;             // where the counts start in a strip

// The text as the box shows it: each CR LF, or a CR alone, one line end.
QString shownText(const std::string& bytes)
{
    // CR LF pairs are replaced before lone CRs. The other order would turn each CR LF into two
    // line ends; in this order "a\r\nb\rc" gives "a\nb\nc".
    QString text = fromSingleBytes(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

void ClipboardHeaderStrip::setTexts(const QString& title, const QString& counts)
{
    m_title = title;
    m_counts = counts;
    // update schedules a repaint, so paintEvent draws the new texts.
    update();
}

void ClipboardHeaderStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), kStrip);
    p.setPen(QColor(0x20, 0x20, 0x20));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(13);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    // The title's box ends at x 90, where the counts start, so drawText cuts a long name at its
    // box instead of running it under the counts.
    p.drawText(QRect(4, 0, 86, height()), Qt::AlignVCenter, m_title);
    QFont counts;
    // shownCounts picks the text and also sets counts to the font it was measured in. It must run
    // before setFont, or the drawn text would not match the width check.
    const QString shown = shownCounts(counts);
    p.setFont(counts);
    p.drawText(QRect(kCountsLeft, 0, width() - kCountsLeft, height()), Qt::AlignVCenter, shown);
}

// Large counts in a narrow window would run past the strip's end, where nothing shows them.
QString ClipboardHeaderStrip::shownCounts(QFont& font) const
{
    // The 2 pixels keep the last character off the strip's right edge. A 300-pixel strip gives 300
    // - 90 - 2 = 208 pixels of room.
    const int room = width() - kCountsLeft - 2;
    font = QFont(QStringLiteral("Arial"));
    font.setPixelSize(11);
    if (QFontMetrics(font).horizontalAdvance(m_counts) <= room)
        return m_counts;
    // Only the family changes and the 11-pixel size stays. elidedText cuts with "..." at the end
    // only when even the narrow face is wider than room.
    font.setFamily(QStringLiteral("Arial Narrow"));
    return QFontMetrics(font).elidedText(m_counts, Qt::ElideRight, room);
}

frmEditorClipboards::frmEditorClipboards(Parts parts, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), m_parts(std::move(parts))
{
    setWindowTitle(QStringLiteral("Clipboards"));
    ctlFormStyle1 = new ctlFormStyle(this, m_parts.art);
    setUpToolFrame(ctlFormStyle1, this, windowTitle(), true, kSizeMin, 300);
    connect(ctlFormStyle1, &ctlFormStyle::CloseRequest, this, &QWidget::hide);
    connect(ctlFormStyle1, &ctlFormStyle::HelpShow, this, &frmEditorClipboards::pShowHelp);

    ClipboardsSettings& s = m_parts.settings.Clipboards;
    // The place and size come from the settings before any child control exists. A resize this
    // causes reaches pResizeControls, which waits for the last text box.
    placeFromSettings(this, s.PosX, s.PosY, s.Width, s.Height);

    // The row stands in the title bar, so it is the bar's child and stays above it.
    ctlButtonGroupTop = new ctlButtonGroup(m_parts.art, false, ctlFormStyle1);
    // Button 0 is Save All. Button 1 has no caption, only an icon, and opens the properties
    // dialog; ctlButtonGroupTop_BtnClick tells them apart by these indices.
    BtnGrpProps top;
    top.Count = 2;
    top.Caption = {QStringLiteral("Save All"), QString()};
    top.BtnWidth = {70, 24};
    top.BtnGap = {1};
    top.Style = 1;
    top.Skin = 1;
    ctlButtonGroupTop->pSetBtnSmallIcon(1, 3, 4, 2, 8);
    ctlButtonGroupTop->pSetBtnSmallIcon(2, 4, 5, 2, 2);
    ctlButtonGroupTop->pSetBtnGrpProps(top);
    connect(ctlButtonGroupTop, &ctlButtonGroup::BtnClick, this,
            &frmEditorClipboards::ctlButtonGroupTop_BtnClick);
    for (int i = 0; i < LocalClipboards::kCount; ++i) {
        auto* clear = new ctlButtonGroup(m_parts.art, false, this);
        BtnGrpProps block;
        block.Count = 1;
        block.Caption = {QStringLiteral("Clear")};
        block.BtnWidth = {60};
        block.Style = 1;
        block.Skin = 1;
        clear->pSetBtnSmallIcon(1, 5, 7, 2, 8);
        clear->pSetBtnGrpProps(block);
        // i is captured by value, so each Clear button clears its own clipboard and not the one
        // the loop ended on.
        connect(clear, &ctlButtonGroup::BtnClick, this, [this, i] { ctlButtonGrpHdr_BtnClick(i); });
        ctlButtonGrpHdr[std::size_t(i)] = clear;
        pctHeader[std::size_t(i)] = new ClipboardHeaderStrip(this);
        auto* box = new QPlainTextEdit(this);
        box->setReadOnly(true);
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        txtClipboard[std::size_t(i)] = box;
        // Each box is filled from LocalClipboards as soon as it exists, because the clipboards
        // outlive the window and may already hold text.
        showText(i);
    }
    pResizeControls();
    // Font and colours are applied only after all three boxes exist, since pPropsApply walks every
    // box.
    pPropsApply();
    // The timer runs from construction on, whether the window is shown or hidden, and each tick
    // runs tmrPropsUpdate_Timer.
    tmrPropsUpdate.setInterval(WindowPositionTracker::kTickMs);
    connect(&tmrPropsUpdate, &QTimer::timeout, this, &frmEditorClipboards::tmrPropsUpdate_Timer);
    tmrPropsUpdate.start();
}

// m_props is a QPointer, so it reads null once the dialog is gone, and this delete then does
// nothing.
frmEditorClipboards::~frmEditorClipboards() { delete m_props; }

void frmEditorClipboards::pShow()
{
    show();
    // The first clipboard's text takes the keyboard, to be scrolled and copied from; the boxes
    // take no typing.
    takeKeyboard(*this, txtClipboard[0]);
    ctlFormStyle1->uClientCls(true);
    ctlFormStyle1->pRefresh();
}

void frmEditorClipboards::clipboardChanged(int clipboardId)
{
    // Clipboard ids run from 1 to kCount while the arrays are indexed from 0; any other id is
    // ignored.
    if (clipboardId >= 1 && clipboardId <= LocalClipboards::kCount)
        showText(clipboardId - 1);
}

// The caret stands just before the text's last line end, so the newest copy is in view.
void frmEditorClipboards::showText(int index)
{
    QPlainTextEdit* box = txtClipboard[std::size_t(index)];
    const QString text = shownText(m_parts.clipboards.clipboard(index).Text);
    box->setPlainText(text);
    // For "ab\ncd\n" the last line end is at 5, so the caret goes to 5. With no line end (-1), or
    // one only at 0, it goes to 1, or to 0 for empty text.
    const int lastEnd = int(text.lastIndexOf(QLatin1Char('\n')));
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(lastEnd > 0 ? lastEnd : std::min(1, int(text.size())));
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    // The strip's counts are read from LocalClipboards on each call, so a copy or a Clear updates
    // them together with the text.
    pctHeader[std::size_t(index)]->setTexts(LocalClipboards::headerTitle(index),
                                            m_parts.clipboards.headerCounts(index));
}

void frmEditorClipboards::ctlButtonGrpHdr_BtnClick(int Index)
{
    // Clearing is followed by showText, so the emptied box and its counts are shown at once.
    m_parts.clipboards.clear(Index);
    showText(Index);
}

void frmEditorClipboards::ctlButtonGroupTop_BtnClick(int ButtonIdx)
{
    if (ButtonIdx == 0) {
        pSaveAll();
    } else if (ButtonIdx == 1) {
        // The dialog is made on the first click only and then reused. Its callback makes each
        // stored change re-apply font and colours here through pPropsUpdate.
        if (!m_props)
            m_props = new frmEditorClipboardProps({m_parts.art, m_parts.clock, m_parts.settings,
                                                   m_parts.saver, [this] { pPropsUpdate(); }},
                                                  this);
        // By pShow's rule, the dialog's right edge sits 30 pixels left of this window's right edge
        // and 30 pixels below its top, and it opens modeless.
        m_props->pShow(this, -30, 30, true, false);
    }
}

// The folder of the last save changes only once the file is written, and a failed write is told
// with the system's reason.
void frmEditorClipboards::pSaveAll()
{
    // The projects folder is asked only while m_saveFolder is empty, and only if that callback is
    // set.
    if (m_saveFolder.isEmpty() && m_parts.projectsFolder)
        m_saveFolder = m_parts.projectsFolder();
    // One stamp serves both the suggested file name and the file's text, so the two always agree.
    const QString stamp = LocalClipboards::saveStamp(m_parts.clock.localNow());
    const std::optional<SaveDialogAnswer> answer = m_parts.dialogs.saveFileName(
        this, QStringLiteral("Save Clipboards As"), m_saveFolder,
        LocalClipboards::saveFileName(stamp),
        {{QStringLiteral("Text File (*.txt)"), QStringLiteral("*.txt")},
         {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}});
    // A cancelled dialog writes nothing and keeps the folder.
    if (!answer)
        return;
    const FileGate::FileResult written =
        FileGate::writeReplacing(answer->path, m_parts.clipboards.saveFileText(stamp));
    if (!written.ok()) {
        // Without a showAlert callback the failure passes silently. In either case the folder is
        // left as it was.
        if (m_parts.showAlert)
            m_parts.showAlert(QStringLiteral("Save File"),
                              QStringLiteral("The clipboards could not be saved:\r\n") +
                                  answer->path + QStringLiteral("\r\n") + written.message);
        return;
    }
    // The folder keeps everything up to and including the last "/": "/a/b/clips.txt" gives
    // "/a/b/". A path with no "/" gives an empty folder, so the next save asks projectsFolder
    // again.
    m_saveFolder = answer->path.left(answer->path.lastIndexOf(QLatin1Char('/')) + 1);
}

void frmEditorClipboards::pPropsApply()
{
    ClipboardsSettings& s = m_parts.settings.Clipboards;
    // The stored Fontsize goes through toolFontSize once, and every box gets that same size.
    const int points = toolFontSize(s.Fontsize);
    for (int i = 0; i < LocalClipboards::kCount; ++i) {
        QPlainTextEdit* box = txtClipboard[std::size_t(i)];
        darkTextBox(box, QStringLiteral("Consolas"), points);
        // colorOptionField(i) names clipboard i's colour member of ClipboardsSettings, which is
        // read here through the pointer to member.
        setTextColourOption(box, s.*colorOptionField(i));
    }
}

void frmEditorClipboards::tmrPropsUpdate_Timer()
{
    ClipboardsSettings& s = m_parts.settings.Clipboards;
    // track gets the window's place and the stored fields. Only a true answer writes the
    // clipboards section, so ticks without one leave the file alone.
    if (m_tracker.track(windowPlace(*this), s.PosX, s.PosY, s.Width, s.Height))
        m_parts.saver.pIniFile_SaveSections(isecCLIPBOARDS);
}

void frmEditorClipboards::pShowHelp()
{
    HelpPopupText help =
        toolHelp(QStringLiteral("Help:  Clipboards"), "help/clipboards_window.txt");
    // Without a showHelp callback the help text is built and then dropped.
    if (m_parts.showHelp)
        m_parts.showHelp(this, help);
}

void frmEditorClipboards::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Every resize lays all controls out again from the new width and height.
    pResizeControls();
}

void frmEditorClipboards::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kBackground);
}

void frmEditorClipboards::pResizeControls()
{
    // Resizes arrive while the constructor is still making the controls.
    if (!txtClipboard[2])
        return;
    const int w = width();
    const int h = height();
    // The top row stays 175 pixels left of the right edge, so it follows the window's right side.
    ctlButtonGroupTop->pSetPos(w - 175, 1);
    // ClipboardsLayout gives the shared box height and each row's top from the window height
    // alone.
    const int boxHeight = ClipboardsLayout::textHeight(h);
    for (int i = 0; i < LocalClipboards::kCount; ++i) {
        const int top = ClipboardsLayout::rowTop(i, h);
        // The Clear button starts 4 pixels in and is 60 wide, ending at 64. The strip starts at
        // 66, and its width of w - 88 ends it 22 pixels short of the right edge.
        ctlButtonGrpHdr[std::size_t(i)]->pSetPos(4, top + 4);
        pctHeader[std::size_t(i)]->setGeometry(66, top + 4, w - 88, 19);
        // The box starts at top + 23, right under the 19-pixel strip that starts at top + 4, and w
        // - 8 leaves 4 pixels on each side.
        txtClipboard[std::size_t(i)]->setGeometry(4, top + 23, w - 8, boxHeight);
    }
}
