// The plain caption strip the help pop-up and the colour picker draw at their top until they
// wear the tool-window frame: window background, a 20-pixel bar and the caption in it.
#pragma once

#include <QString>

class QPainter;
class QWidget;

constexpr int ToolCaptionHeight = 21;

void drawToolCaption(QPainter& painter, const QWidget& window, const QString& caption);
