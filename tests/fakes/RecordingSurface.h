// A drawing surface that records every call, for tests of what the editor view draws.
#pragma once

#include "editor/view/DrawSurface.h"

#include <QList>
#include <optional>

class RecordingSurface final : public DrawSurface {
public:
    enum class Kind { Clear, Fill, Line, Text };
    struct Op {
        Kind kind = Kind::Clear;
        QRect rect;          // Fill: the rectangle; Line: from (x, y) to (right, bottom)
        QString text;        // Text
        SurfaceFont font;    // Text
        Color color;
        Align align = Align::Left;
        std::optional<QRect> clip; // the clip in force
        int x = 0, y = 0;    // Text: its anchor
    };

    void clear() override { ops.push_back(Op()); }
    void fillRect(const QRect& rect, Color color) override
    {
        Op op;
        op.kind = Kind::Fill;
        op.rect = rect;
        op.color = color;
        op.clip = m_clip;
        ops.push_back(op);
    }
    void line(int x1, int y1, int x2, int y2, Color color) override
    {
        Op op;
        op.kind = Kind::Line;
        op.rect = QRect(QPoint(x1, y1), QPoint(x2, y2));
        op.color = color;
        op.clip = m_clip;
        ops.push_back(op);
    }
    void text(int x, int y, const QString& text, const SurfaceFont& font, Color color,
              Align align) override
    {
        Op op{Kind::Text, {}, text, font, color, align, m_clip, x, y};
        ops.push_back(op);
    }
    void setClip(const QRect& rect) override { m_clip = rect; }
    void resetClip() override { m_clip.reset(); }

    QList<Op> texts() const { return only(Kind::Text); }
    QList<Op> fills() const { return only(Kind::Fill); }
    QList<Op> lines() const { return only(Kind::Line); }
    // The first text drawn with exactly this content, or null.
    const Op* findText(const QString& text) const
    {
        for (const Op& op : ops)
            if (op.kind == Kind::Text && op.text == text)
                return &op;
        return nullptr;
    }

    QList<Op> ops;

private:
    QList<Op> only(Kind kind) const
    {
        QList<Op> out;
        for (const Op& op : ops)
            if (op.kind == kind)
                out.push_back(op);
        return out;
    }

    std::optional<QRect> m_clip;
};
