// The balloon notice window: a shaped pop-up beside its owner with a title, a message, a blink,
// a timeout and an "OK" (or "Help" and "OK") button row.
#pragma once

#include "controls/BalloonModel.h"

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QCheckBox;
class ctlButtonGroup;
namespace art {
class ArtRegistry;
}

// An owner that offers help for its notices implements this; others get no answer.
class BalloonHelpOwner {
public:
    virtual ~BalloonHelpOwner() = default;
    virtual void pPopUpBalloonHelp() = 0;
};

// An owner that puts its own buttons on an extended balloon learns which one was clicked
// (zero-based); others get no answer.
class BalloonButtonOwner {
public:
    virtual ~BalloonButtonOwner() = default;
    virtual void pPopUpBalloonBtnClick(int index) = 0;
};

class frmPopUpBalloon : public QWidget {
    Q_OBJECT
public:
    explicit frmPopUpBalloon(const art::ArtRegistry& art, QWidget* parent = nullptr);

    // Shows (or replaces) the notice. x, y is the top left, or with a tail the tip's point, on
    // the screen; DisplaySecs counts half seconds in fives (5 is 2.5 s), 0 for no timeout.
    void pShowBalloon(int x, int y, QWidget* OwnerForm, const QString& Msg1, const QString& Msg2,
                      bool Tail, int DisplaySecs, int Color, bool ShowHelpButton,
                      int BalloonWidth, int BalloonHeight, bool HideIcon, int FlashNum);

    // Shows a balloon at x, y whose other settings come from params, then resets params. It has
    // no timeout, is partly see-through, may wait before it appears, and may carry a check box
    // and custom buttons that close it after telling the owner.
    void pShowBalloonEx(int x, int y, QWidget* OwnerForm, BalloonExParams& params);

    // The 100 ms timer's body: blink, time out, follow or leave with the owner.
    void Timer1_Timer();
    // Closed by its button, its timeout or its owner; a new request shows it again.
    bool isLoaded() const { return m_loaded; }
    void unload();

    const BalloonModel& model() const { return m_model; }
    ctlButtonGroup* buttons() { return m_buttons; }
    QCheckBox* dontShowAgain() { return m_dontShowAgain; }
    const QImage& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void present(QWidget* OwnerForm, bool showNow);
    void placeCheckBox();
    void drawAll(const QColor& textColor);
    void drawContents(const QColor& textColor);
    void buttonClicked(int index);

    const art::ArtRegistry& m_art;
    BalloonModel m_model;
    ctlButtonGroup* m_buttons = nullptr;
    QCheckBox* m_dontShowAgain = nullptr; // shown only on extended balloons; read by nothing
    QPointer<QWidget> m_owner;
    QTimer m_timer;
    QImage m_image;
    bool m_loaded = false;
};
