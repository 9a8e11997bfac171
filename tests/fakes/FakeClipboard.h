// A clipboard held in memory; it reads back with CR LF line ends, as the system one does.
#pragma once

#include "platform/Clipboard.h"

class FakeClipboard final : public Clipboard {
public:
    QString text() const override { return withCrLfLineEnds(m_text); }
    void setText(const QString& text) override
    {
        m_text = text;
        ++m_writes;
    }

    // What was put there, as it was put (another program's LF-only text, for instance).
    QString rawText() const { return m_text; }
    int writes() const { return m_writes; }

private:
    QString m_text;
    int m_writes = 0;
};
