// The help topics read from the program's built-in text assets.
#include "shell/help/HelpTopics.h"

#include "common/ResourceText.h"

// Resources in a static library need an explicit registration, made once before the first read.
static void registerHelpResources()
{
    Q_INIT_RESOURCE(shellhelp);
}

// The entry order is the button index: button 4 is "Find", so topicForButton(4) gives topic 8.
const modHelp::TopicButton modHelp::TopicButtons[7] = {
    {"General", 80, 0},       {"Terminal", 80, 3},      {"Clipboards", 80, 4},
    {"File Explorer", 80, 5}, {"Find", 78, 8},          {"Compiler Path", 108, 6},
    {"ASCII Table", 84, 9},
};

int modHelp::topicForButton(int buttonIdx)
{
    // std::size gives 7 here, so an index of 7 or more, or a negative one, has no button.
    if (buttonIdx < 0 || buttonIdx >= int(std::size(TopicButtons)))
        return -1;
    return TopicButtons[buttonIdx].topic;
}

QString modHelp::caption(int topic, const QString& title)
{
    // Only topic 0 shows the version, e.g. "Help:  QV Coder   Ver: 2.001   General".
    if (topic == 0)
        return QStringLiteral("Help:  QV Coder   Ver: ") + QLatin1String(ProgramVersion) +
               QStringLiteral("   ") + title;
    return QStringLiteral("Help:  QV Coder    ") + title;
}

bool modHelp::pHelpTopicShow(QString& text, int& headingCount)
{
    // The buffer is emptied before each topic. A code without a text (1, 7 or above 9) leaves it
    // empty, so pHelpTextRender returns false. The title and the headings of the previous topic
    // stay as they were.
    m_support.pHelpTextReset();
    switch (HelpTopic) {
    case 0:
    case 2: pHelpGeneral(); break;
    case 3: pHelpTerminal(); break;
    case 4: pHelpClipboards(); break;
    case 5: pHelpFileExplorer(); break;
    case 6: pHelpInterpreterPath(); break;
    case 8: pHelpFind(); break;
    case 9:
        pHelpAsciiTable();
        // The table writes code 34 as two apostrophes so that its columns stay aligned.
        m_support.pHelpTextReplace("''", "\" ");
        break;
    default: break;
    }
    // Every topic is rendered with headings, so the help window's list is filled whenever the text
    // has "->" marks.
    return m_support.pHelpTextRender(true, text, headingCount);
}

void modHelp::pHelpGeneral() { addAsset("General", "general.txt"); }
void modHelp::pHelpTerminal() { addAsset("Terminal", "terminal.txt"); }
void modHelp::pHelpClipboards() { addAsset("Clipboards", "clipboards.txt"); }
void modHelp::pHelpFileExplorer() { addAsset("File Explorer", "fileexplorer.txt"); }
void modHelp::pHelpFind() { addAsset("Find", "find.txt"); }
void modHelp::pHelpAsciiTable() { addAsset("ASCII Table", "asciitable.txt"); }

void modHelp::pHelpInterpreterPath()
{
    addAsset("Compiler/Interpreter Path", "interpreterpath.txt");
}

namespace {

// The lines of a built-in help text; none when the asset is missing.
QList<QByteArray> assetLines(const char* name)
{
    // Registration runs before every read, so whichever caller comes first finds the resources in
    // place.
    registerHelpResources();
    return resourceLines(QStringLiteral(":/help/") + QLatin1String(name));
}

} // namespace

void modHelp::addAsset(const char* title, const char* name)
{
    m_support.pHelpTitleSet(QString::fromLatin1(title));
    for (const QByteArray& line : assetLines(name))
        m_support.pHelpLineAdd(std::string_view(line.constData(), std::size_t(line.size())));
}

HelpPopupText modHelp::windowHelp(WindowHelp which)
{
    const bool general = which == WindowHelp::GeneralDiagnostics;
    HelpPopupText help;
    help.caption = general ? QStringLiteral("Help:  General Diagnostics")
                           : QStringLiteral("Help:  Editor Diagnostics");
    // The window help goes straight into the pop-up text, one Latin-1 line at a time, and leaves
    // the topic buffer untouched.
    for (const QByteArray& bytes : assetLines(general ? "generaldiag.txt" : "editordiag.txt"))
        help.pHelpAddLine(QString::fromLatin1(bytes));
    return help;
}
