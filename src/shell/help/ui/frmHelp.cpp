// The help window over modHelp: topic buttons, headings and the text box.
#include "shell/help/ui/frmHelp.h"

#include "controls/ui/TakeKeyboard.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormSmallStyle.h"
#include "controls/ui/ScreenPlacement.h"
#include "shell/help/HelpTopics.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace {
constexpr int kWidth = 700;
constexpr int kHeight = 437;
constexpr int kButtonsBackground = 0xA0A0A0;
} // namespace

frmHelp::frmHelp(modHelp& help, const art::ArtRegistry& art, const Clock& clock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_help(help)
{
    setWindowTitle(QStringLiteral("Help:  QV Coder"));
    resize(kWidth, kHeight);
    m_buttons = new ctlButtonGroup(art, false, this);
    BtnGrpProps block;
    // The button count and captions come from modHelp::TopicButtons, so the button index matches
    // topicForButton.
    block.Count = int(std::size(modHelp::TopicButtons));
    for (int i = 0; i < block.Count; ++i) {
        block.Caption[std::size_t(i)] = QString::fromLatin1(modHelp::TopicButtons[i].caption);
        block.BtnWidth[std::size_t(i)] = modHelp::TopicButtons[i].width;
        block.BtnGap[std::size_t(i)] = 1;
    }
    block.Color = kButtonsBackground;
    block.PosX = 3;
    block.PosY = 20;
    block.Style = 1;
    m_buttons->pSetBtnGrpProps(block);
    connect(m_buttons, &ctlButtonGroup::BtnClick, this, &frmHelp::ctlButtonGroup1_BtnClick);

    m_topics = new QListWidget(this);
    m_topics->setFont(QFont(QStringLiteral("Arial"), 9));
    m_topics->hide();
    // Picking a heading row scrolls the text through lstTopics_Click.
    connect(m_topics, &QListWidget::currentRowChanged, this, &frmHelp::lstTopics_Click);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-pitch font keeps the ASCII table's columns.
    m_text->setFont(QFont(QStringLiteral("Courier New"), 9));

    m_frame = new ctlFormSmallStyle(this, art, clock);
    m_frame->Client(this);
    m_frame->uCaption(QStringLiteral("Help:  QV Coder"));
    // The frame's close control is sent to unload, which hides the window rather than deleting it,
    // so the same window serves the next pShow.
    m_frame->uRaiseEventForClose(true);
    connect(m_frame, &ctlFormSmallStyle::CloseRequest, this, &frmHelp::unload);
    pShowTopic();
}

void frmHelp::pShow(QWidget* OwnerForm)
{
    // The window is placed beside its owner only when hidden, so an open window stays where the
    // student moved it.
    if (!isVisible() && OwnerForm)
        moveBesideOwner(*this, *OwnerForm, QPoint(40, 40));
    // The topic is built again on every showing, so after unload the window opens on General.
    pShowTopic();
    show();
    // The text takes the keyboard, to be scrolled and copied from; it takes no typing.
    takeKeyboard(*this, m_text);
}

void frmHelp::unload()
{
    m_help.HelpTopic = 0;
    hide();
}

void frmHelp::ctlButtonGroup1_BtnClick(int ButtonIdx)
{
    const int topic = modHelp::topicForButton(ButtonIdx);
    if (topic < 0)
        return;
    m_help.HelpTopic = topic;
    pShowTopic();
}

void frmHelp::pShowTopic()
{
    QString text;
    int headings = 0;
    if (!m_help.pHelpTopicShow(text, headings))
        return; // a topic without a text leaves the box as it was
    // The buffer's lines end in CR LF. Turning them into single newlines makes each buffer line
    // one text block, so heading line numbers match the block numbers.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_text->setPlainText(text);
    // With signals blocked, clearing and filling the list does not fire currentRowChanged and
    // scroll the text.
    m_topics->blockSignals(true);
    m_topics->clear();
    if (headings > 0)
        m_topics->addItems(m_help.support().pHelpHeadingText());
    m_topics->blockSignals(false);
    // The heading count is kept so that resizeEvent can lay out again without rebuilding the
    // topic.
    m_headingCount = headings;
    pLayout(headings);
}

void frmHelp::pLayout(int headingCount)
{
    // The margin is 3 pixels on each side. At 700×437 this gives w = 694 and h = 431. With
    // headings, the list takes 40 to 112 and the text starts at 115 with a height of 431 - 115 + 3
    // = 319; without headings it starts at 40 with a height of 394.
    const int w = width() - 6;
    const int h = height() - 6;
    int top = 40;
    if (headingCount > 0) {
        m_topics->setGeometry(3, 40, w, 72);
        m_topics->show();
        top = 115;
    } else {
        m_topics->hide();
    }
    m_text->setGeometry(3, top, w, h - top + 3);
    // The caption is rebuilt on every layout from the current topic and the title set by its text.
    m_caption = modHelp::caption(m_help.HelpTopic, m_help.support().pHelpTitleGet());
    m_frame->uCaption(m_caption);
    m_frame->pRefresh();
}

void frmHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Layout waits until both the text box and the frame exist.
    if (m_text && m_frame)
        pLayout(m_headingCount);
}

void frmHelp::lstTopics_Click(int Index)
{
    // A row without a heading, such as -1 after the list is cleared, gives -1 and leaves the text
    // where it is.
    const int line = m_help.support().pHelpScrollToLine(Index);
    if (line < 0)
        return;
    // The text does not wrap, so the vertical scroll bar's value is the first visible line, and
    // setting it puts the heading's line at the top.
    m_text->verticalScrollBar()->setValue(line);
    // Focus goes back to the text so that the keys scroll it.
    m_text->setFocus();
}
