// What the editor's drawing asks of the screen effects in each pass: where each run of text goes,
// the shifted token colours, and the digital rain in place of the text. Without them the text
// stands at its cells in the scheme colours.
#pragma once

#include "editor/syntax/EditorColors.h"

class DrawSurface;

class EditorEffects {
public:
    virtual ~EditorEffects() = default;

    // An effect places the runs (mlngEffectMode is not 0): the pass first gives its text area,
    // then asks for the place of every run it draws, counted from 0.
    virtual bool positionsRuns() const = 0;
    virtual void pEditor_EffectSetArea(int left, int top, int width, int height) = 0;
    virtual void pEditor_EffectCharPos(int x, int y, int& outX, int& outY, int width,
                                       int index) = 0;
    // Color Shifting is on (mblnColorShift): once a pass, the eight token colours of src go into
    // dst turned by the next hue, and the text is drawn in dst's.
    virtual bool colorShift() const = 0;
    virtual void pEditor_ColorShiftStep(const EditorColors& src, EditorColors& dst) = 0;
    // The digital rain runs (mlngEffectModeCopy is 4): the repaint draws one frame of it over the
    // text area instead of the document's text.
    virtual bool rainReplacesText() const = 0;
    virtual void drawRain(DrawSurface& surface, int left, int top, int width, int height,
                          int fontHeight, int rowHeight) = 0;
};
