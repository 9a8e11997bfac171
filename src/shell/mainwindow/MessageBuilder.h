// The main window's five messages: fills the message box request for a MsgId.
#pragma once

#include "shell/mainwindow/MsgBoxRequest.h"

class MessageBuilder {
public:
    // pShowMessageBuild without the show: fills request for msgId 0..4 and returns true; any
    // other number fills nothing and returns false. text and docName are used by msgSaveDoc
    // only: the edit count with its leading blank, and the name of the document asked about,
    // which the question shows on a line of its own.
    bool fill(MsgBoxRequest& request, int msgId, const QString& text,
              const QString& docName = QString());
    // msgAlert: title and text as given, one "OK" button.
    static void fillAlert(MsgBoxRequest& request, const QString& title, const QString& text);

    // The joke entry the next code-review box shows, 0..5.
    int jokeIdx() const { return mlngJokeIdx; }

private:
    void fillCodeReview(MsgBoxRequest& request);

    int mlngJokeIdx = 0;
};

// The edit count as the save question writes it: a blank, then the digits.
QString editCountText(int editCount);
