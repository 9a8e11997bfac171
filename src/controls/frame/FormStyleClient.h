// What the larger windows' frame tells the outside: the events its host handles, and the view
// that shows the bar and the edges.
#pragma once

#include "platform/KeyCodes.h"

struct FormStyleFrame;

class FormStyleClient {
public:
    virtual ~FormStyleClient() = default;

    // Events, named as the host's handlers know them.
    virtual void MenuShow() = 0;
    virtual void MenuHide() = 0;
    virtual void HelpShow() = 0;
    virtual void CloseRequest() = 0;
    virtual void Resize(int formWidth, int formHeight) = 0;
    virtual void ResizeStart() = 0;
    virtual void ResizeDone(int formWidth, int formHeight) = 0;
    virtual void BackgroundDraw(int formWidth, int formHeight) = 0;
    virtual void StayOnTopClick(bool stayOnTop) = 0;
    virtual void KeyDown(VirtualKey keyCode, int shift) = 0;
    virtual void ViewScrollsEvent(int formWidth, int formHeight, int eventType) = 0;
    virtual void PopUpMenuShow() = 0;

    // The view: a frame redraw laid out the bar and edges anew.
    virtual void frameDrawn(const FormStyleFrame& frame) = 0;
    // Something on the bar changed its look (a button, a picture, a caption).
    virtual void titleChanged() = 0;
    // Runs or stops the 100 ms pacing timer that calls tick().
    virtual void setPacingTimer(bool running) = 0;
};
