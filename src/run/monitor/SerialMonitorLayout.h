// Where the serial monitor's panes, labels, header, entry line, options panel and bottom strip go
// for a window of W x H pixels in each of the four layouts, and the receive header's caption.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct SerialMonitorLayout {
    QRect rxPane;
    QRect rxLabel;
    QRect header;
    QRect txPane;     // empty when hidden
    QRect txLabel;    // empty when hidden
    QRect entry;      // empty when hidden
    QPoint sendRow;   // meaningful only with an entry
    QRect config;     // the options panel, at the bottom right
    QRect bottom;     // the strip of buttons along the bottom
    bool txShown = false;
    bool entryShown = false;
};

// frmSerialTerm.pLayoutSet for the window's outer width and height; config is the options
// panel's size.
SerialMonitorLayout pLayoutSet(int width, int height, int layout, QSize config);

// frmSerialTerm.pRxHeaderDraw's text: the time-stamp column caption, then the format caption.
QString pRxHeaderText(int timeStamp, int dataFormat);
