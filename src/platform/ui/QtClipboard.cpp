// The application's clipboard object; on X11 it is the CLIPBOARD selection, not the primary one.
#include "platform/ui/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

QString QtClipboard::text() const
{
    return withCrLfLineEnds(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
