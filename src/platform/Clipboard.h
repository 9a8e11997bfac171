// The system clipboard, text only. Text read from it always has CR LF line ends, whatever
// line ends the program that put it there used.
#pragma once

#include <QString>

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // The clipboard's text with CR LF line ends; empty when it holds no text.
    virtual QString text() const = 0;
    // Replaces whatever the clipboard held with Text, as it stands.
    virtual void setText(const QString& text) = 0;
};

// Text with every line end (CR LF, a lone LF or a lone CR) written as CR LF.
QString withCrLfLineEnds(const QString& text);
