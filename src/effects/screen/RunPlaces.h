// Where the editor's runs of text stand while an effect moves them: each run's cell as the last
// drawing pass gave it, and the place the effect last put it. A tick moves every run once and
// tells the rectangle of the view that changed, so the window repaints only that, and every
// drawing pass between two ticks draws the runs where the tick left them.
#pragma once

#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

class RunPlaces final {
public:
    // Where run `index`, standing at cell (x, y) with `chars` characters, goes next.
    using Step = std::function<QPoint(int x, int y, int chars, int index)>;

    static constexpr int kDefaultCharWidth = 8;
    static constexpr int kDefaultRowHeight = 16;
    static constexpr int kMargin = 2; // glyphs may reach a little past their cell

    // Every place is forgotten: the next pass takes its runs afresh.
    void clear();
    // A drawing pass begins; it counts its runs again.
    void startPass();
    // Run `index` of the pass stands at cell (x, y) with `chars` characters. Returns where it is
    // drawn: the place a tick gave it, or, for a run no tick has placed yet, step's answer, which
    // becomes its place.
    QPoint place(int x, int y, int chars, int index, const Step& step);
    // Whether a pass has told the runs (none, for an empty document) since the last clear.
    bool known() const { return m_known; }
    // Moves every run of the last pass once, in pass order, and returns the rectangle that
    // holds each run's place before and after: the part of the view that changed.
    QRect tick(const Step& step);

    int runCount() const { return m_count; }
    // The pixels a run covers at a place: its characters at the measured cell size.
    QRect runRect(QPoint at, int chars) const;

private:
    struct Run {
        int cellX = 0, cellY = 0, chars = 0; // where the text puts it
        QPoint at;                           // where it was drawn last
        bool placed = false;
    };
    void learnCellSize(int index, int x, int y);

    std::vector<Run> m_runs; // grows to the largest pass and stays; nothing is freed per frame
    int m_count = 0;         // runs of the last pass
    bool m_known = false;
    int m_charWidth = 0;     // measured from neighbouring runs of a line; 0 until measured
    int m_rowHeight = 0;     // measured from neighbouring lines; 0 until measured
};
