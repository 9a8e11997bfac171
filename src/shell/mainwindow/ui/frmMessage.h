// The program's own message box: one box, shown modeless beside its owner and reused for every
// request, so a burst of requests never opens a pile of windows.
#pragma once

#include "shell/mainwindow/MsgBoxRequest.h"

#include <QWidget>

class Clock;
class QLabel;
class ShellChrome;
class ctlButtonGroup;
class ctlFormSmallStyle;

class frmMessage final : public QWidget {
    Q_OBJECT
public:
    // The box is a tool window of owner; request is the program's one request record.
    frmMessage(QWidget* owner, MsgBoxRequest& request, ShellChrome& chrome, const Clock& clock);

    // Shows the box for owner at owner's top-left plus (left, top) with what the request asks.
    void pUpdate(QWidget* owner, int left, int top);
    // The answer to a click on a button; public for tests.
    void ctlButtonGroup1_BtnClick(int ButtonIdx);
    // Closing the box puts it away for the next request, as an answer does.
    void unload();
    // text shortened in its middle so that it and tail after it fit one line of the message
    // text in the box's normal font; text that fits comes back as it is. A tail that would leave
    // text less than a quarter of the line is shortened with it.
    static QString fitToNotesLine(const QString& text, const QString& tail = QString());

    QString caption() const { return windowTitle(); }
    QString notesText() const;
    const QFont& notesFont() const;
    const QLabel* notes() const { return m_notes; }
    ctlButtonGroup* buttons() const { return ctlButtonGroup1; }
    ctlFormSmallStyle* frame() const { return ctlFormSmallStyle1; }

private:
    void closeEvent(QCloseEvent* event) override;

    void setButtons(const MessageBoxContent& content);

    MsgBoxRequest& m_request;
    ctlFormSmallStyle* ctlFormSmallStyle1 = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_notes = nullptr;
    ctlButtonGroup* ctlButtonGroup1 = nullptr;
};
