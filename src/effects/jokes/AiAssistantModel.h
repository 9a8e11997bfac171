// The joke AI assistant: whatever the student asks, it answers letter by letter with a scolding
// that ignores the request. The first request of a program run gets one answer, every later one
// another; the count of requests outlives the window.
#pragma once

#include <QString>

// modAiAssistant: the requests of this program run; never saved.
struct modAiAssistant {
    int useCounter = 0;
};

class AiAssistantModel final {
public:
    static constexpr int kTypingMs = 100;

    explicit AiAssistantModel(modAiAssistant& module) : m_module(module) {}

    static QString firstReply();
    static QString laterReply();

    // A click on "Enter request" or Enter in the request box: the answer starts over, empty.
    // The request's text is not read.
    void request();
    // Timer1: one more character of the answer; false once the whole answer shows, when the
    // timer stops.
    bool typingTick();

    // What txtResult shows.
    QString shownText() const { return m_reply.left(m_shown); }
    bool typing() const { return m_typing; }
    int replyLength() const { return int(m_reply.size()); }

private:
    modAiAssistant& m_module;
    QString m_reply;    // the answer being typed
    int m_shown = 0;    // characters of it shown so far
    bool m_typing = false;
};
