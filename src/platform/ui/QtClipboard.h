// The system clipboard through Qt.
#pragma once

#include "platform/Clipboard.h"

class QtClipboard final : public Clipboard {
public:
    QString text() const override;
    void setText(const QString& text) override;
};
