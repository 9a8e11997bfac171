// The balloon notice without its window: geometry, shape, buttons, blinking, timeout, following.
#pragma once

#include "controls/ButtonGroupModel.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>

// The arguments of a balloon request, as the owner passes them.
struct BalloonRequest {
    int x = 0; // top left of the balloon, or the tail's tip with a tail
    int y = 0;
    QString title;
    QString message; // may hold line breaks
    bool tail = false;
    int displaySecs = 0; // timeout in units of 5 timer ticks; 0 or less for none
    int color = 0;       // fill; 0 or less gives red
    bool showHelpButton = false;
    int balloonWidth = 0; // below 100 becomes 430
    int balloonHeight = 0; // below 50 becomes 100
    bool hideIcon = false;
    int flashNum = 0; // times the text blinks
};

// The settings of an extended balloon (pShowBalloonEx), written by the caller just before the
// call; the call reads them and puts the record back to these values.
struct BalloonExParams {
    int bodyWidth = 0;  // at least 100
    int bodyHeight = 0; // at least 50
    int frameColor = 0xFF0000;
    int fillColor = 0x80FF;
    int showDelayMs = 0; // the balloon appears after delay x 5 / 1000 ticks; 0 at once
    int flashCount = 0;
    bool showIcon = false;
    bool showHelpButton = false;
    bool showCheckBox = false; // "Don't show this again"
    int tailKind = 0;          // 0 none, 1 below pointing down, 2 above pointing up
    int secondTailX = 0;       // x of a second tail, 0 for none
    QString title;
    QString message;
    int customButtonCount = 0; // 0..2 buttons in place of "OK"
    QString customCaptions[2];
    QString customWidths[2]; // pixel widths, written as number texts
};

// What one timer tick asks of the window.
struct BalloonTick {
    bool showNow = false; // the delay of a delayed balloon has run out
    bool redraw = false;
    int textColor = 0; // for a redraw: black or red
    bool unload = false;
    bool move = false;
    QPoint movedTo; // for a move: the balloon window's new top left
};

// Close; ask the owner for help and stay; or tell the owner which custom button, then close.
enum class BalloonButtonAction { Close, AskOwnerForHelp, AnswerOwnerAndClose };

class BalloonModel {
public:
    static constexpr int TickMs = 100;
    static constexpr int FrameColor = 0xFF0000;
    static constexpr int Red = 255;
    static constexpr int TailTipX = 50, TailWidth = 30, TailHeight = 40, Corner = 15;

    // Takes every setting of a new request; ownerPos is the owner window's top left now.
    void show(const BalloonRequest& request, QPoint ownerPos);
    // Takes the settings of an extended balloon at x, y and resets the record.
    void showEx(int x, int y, BalloonExParams& params, QPoint ownerPos);

    // One 100 ms tick while the balloon is loaded.
    BalloonTick tick(bool ownerVisible, QPoint ownerPos);
    // What a button of the row does (zero-based index).
    BalloonButtonAction buttonClick(int index) const;

    // Fills the block for the balloon's button row; the row goes at the returned position.
    QPoint fillButtonBlock(BtnGrpProps& block) const;

    QRect windowRect() const { return m_window; }
    QRegion shape() const;
    int bodyWidth() const { return m_bodyWidth; }
    int bodyHeight() const { return m_bodyHeight; }
    int bodyTop() const { return m_bodyTop; }
    int tailKind() const { return m_tailKind; }
    int fillColor() const { return m_fillColor; }
    int frameColor() const { return m_frameColor; }
    // Extended balloons only: see-through, with a check box, and perhaps shown after a delay.
    bool transparent() const { return m_transparent; }
    bool showCheckBox() const { return m_showCheckBox; }
    QPoint checkBoxPos() const { return {m_bodyWidth - 170, m_bodyTop + m_bodyHeight - 25}; }
    int showDelayTicks() const { return m_showDelayTicks; }
    bool showIcon() const { return m_showIcon; }
    bool showHelpButton() const { return m_showHelpButton; }
    const QString& title() const { return m_title; }
    const QString& message() const { return m_message; }
    // Where the message is word-wrapped: right edge 400 whatever the body, cut by the shape.
    QRect messageRect() const;
    QPoint titlePos() const { return {60, m_bodyTop + 15}; }
    QPoint iconPos() const { return {16, m_bodyTop + 16}; }
    int timeoutTicks() const { return m_timeoutTicks; }
    int flashSteps() const { return m_flashSteps; }

private:
    void reset();
    void place(int x, int y, QPoint ownerPos);

    QString m_title;
    QString m_message;
    int m_bodyWidth = 430;
    int m_bodyHeight = 100;
    int m_bodyTop = 0;
    int m_tailKind = 0; // 0 none, 1 below pointing down, 2 above pointing up
    int m_secondTailX = 0;
    int m_fillColor = Red;
    int m_frameColor = FrameColor;
    QRect m_window;
    bool m_showHelpButton = false;
    bool m_showIcon = true;
    int m_timeoutTicks = 0;
    int m_showDelayTicks = 0;
    bool m_transparent = false;
    bool m_showCheckBox = false;
    int m_customCount = 0;
    QString m_customCaptions[2];
    int m_customWidths[2] = {0, 0};
    int m_flashSteps = 0;
    int m_flashPeriod = 0;
    int m_flashTick = 0;
    QPoint m_ownerPos;
    QPoint m_offset; // balloon position minus the owner's at show time
};
