// The help topics: the built-in texts, the topic codes and the help window's buttons and caption.
#pragma once

#include "controls/HelpPopupText.h"
#include "shell/help/HelpText.h"

#include <QString>

enum class WindowHelp { GeneralDiagnostics, EditorDiagnostics };

class modHelp {
public:
    // The program version the help window's caption shows with the General topic.
    static constexpr const char* ProgramVersion = "2.001";

    struct TopicButton {
        const char* caption;
        int width; // pixels at 96 dpi
        int topic;
    };
    // The help window's topic buttons, left to right.
    static const TopicButton TopicButtons[7];

    // The topic code of a button index; -1 for an index without a button.
    static int topicForButton(int buttonIdx);
    // The help window's caption for a topic with the title its text set.
    static QString caption(int topic, const QString& title);

    static HelpPopupText windowHelp(WindowHelp which);

    // Builds the text of HelpTopic. True with the text and its heading count; false for a code
    // without a text, so the text box keeps what it showed.
    bool pHelpTopicShow(QString& text, int& headingCount);

    void pHelpGeneral();
    void pHelpTerminal();
    void pHelpClipboards();
    void pHelpFileExplorer();
    void pHelpInterpreterPath();
    void pHelpFind();
    void pHelpAsciiTable();

    modHelpSupport& support() { return m_support; }

    // The topic to show: 0 and 2 General, 3 Terminal, 4 Clipboards, 5 File Explorer,
    // 6 Compiler/Interpreter Path, 8 Find, 9 ASCII Table. The help window's unload sets it to 0.
    int HelpTopic = 0;

private:
    void addAsset(const char* title, const char* name);

    modHelpSupport m_support;
};
