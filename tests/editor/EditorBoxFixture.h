// A document editor with recording services, an 8 by 16 cell at (0, 0), and helpers that type
// text as key codes and click on cells.
#pragma once

#include "common/AppSettings.h"
#include "editor/EditorBox.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeTextMeasure.h"
#include "fakes/RecordingEditorServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

class EditorBoxFixture : public ::testing::Test {
protected:
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 16;
    static constexpr int kFontHeight = 14;

    EditorBoxFixture()
    {
        settings.Editor.AutoEnclosure = false;
        settings.Editor.AutoQuote = false;
        settings.Editor.AutoIndent = false;
        settings.Editor.TabExpand = 4;
        measure.setCell(kFontHeight, kCellWidth, kCellHeight);
        makeBox();
    }

    void makeBox()
    {
        box = std::make_unique<clsEditorBox>(
            settings, EditorServices{&notices, &sound, &health, &autoComplete, &files, &clipboard,
                                     &measure});
        box->pSetFontHeight(kFontHeight);
        box->pSetPosAndSize(0, 0, 800, 400);
        box->pInit(0, "", "Untitled1.py");
    }

    // Loads text as a file's bytes. Loading shows the caret at the text's end; the view is put
    // back at the first line and column, where the tests' clicks count from.
    void load(std::string_view text)
    {
        box->pFileOpenSample(text, "");
        box->pScrollEvent(0, true);
        box->pScrollEvent(0, false);
    }

    void key(int keyCode, int shift = 0, bool capsLock = false)
    {
        box->pKeyPress(VirtualKey(keyCode), capsLock, shift);
    }

    // Types text with the US key codes a keyboard would send (CR for Enter, TAB for Tab).
    void type(std::string_view text)
    {
        for (char c : text) {
            const auto [keyCode, shift] = keyOf(c);
            ASSERT_NE(keyCode, 0) << "no key for " << int(c);
            key(keyCode, shift);
        }
    }

    static std::pair<int, int> keyOf(char c)
    {
        static const std::string_view shiftedDigits = ")!@#$%^&*(";
        static const std::string_view punct = ";=,-./`";
        static const std::string_view punctShift = ":+<_>?~";
        static const std::string_view brackets = "[\\]'";
        static const std::string_view bracketsShift = "{|}\"";
        if (c >= 'a' && c <= 'z')
            return {c - 32, 0};
        if (c >= 'A' && c <= 'Z')
            return {c, 1};
        if (c >= '0' && c <= '9')
            return {c, 0};
        if (c == ' ' || c == '\r' || c == '\t')
            return {c == ' ' ? 32 : c == '\r' ? 13 : 9, 0};
        if (auto i = shiftedDigits.find(c); i != std::string_view::npos)
            return {int('0' + i), 1};
        if (auto i = punct.find(c); i != std::string_view::npos)
            return {int(186 + i), 0};
        if (auto i = punctShift.find(c); i != std::string_view::npos)
            return {int(186 + i), 1};
        if (auto i = brackets.find(c); i != std::string_view::npos)
            return {int(219 + i), 0};
        if (auto i = bracketsShift.find(c); i != std::string_view::npos)
            return {int(219 + i), 1};
        return {0, 0};
    }

    // The pixel in the middle-left of a cell of the view.
    static double cellX(int column) { return column * kCellWidth + 1; }
    static double cellY(int line) { return line * kCellHeight + 2 + kCellHeight / 2; }

    void click(int column, int line, int shift = 0)
    {
        box->pMouseDown(clsEditorBox::kButtonLeft, shift, cellX(column), cellY(line));
        box->pMouseUp(clsEditorBox::kButtonLeft, shift, cellX(column), cellY(line));
    }

    void drag(int fromColumn, int fromLine, int toColumn, int toLine)
    {
        box->pMouseDown(clsEditorBox::kButtonLeft, 0, cellX(fromColumn), cellY(fromLine));
        box->pMouseMove(clsEditorBox::kButtonLeft, 0, cellX(toColumn), cellY(toLine));
        box->pMouseUp(clsEditorBox::kButtonLeft, 0, cellX(toColumn), cellY(toLine));
    }

    // The caret as an index into the text without its gap.
    int caretIndex() const { return textIndex(box->fields().CaretPtr); }
    int textIndex(int ptr) const
    {
        const GapBuffer& b = box->buffer();
        return ptr <= b.GapPtr ? ptr : std::max(ptr - b.gapSize(), b.GapPtr);
    }
    std::string text() const { return box->text(); }
    // Text with CRs shown as "|", for readable expectations.
    std::string shown() const
    {
        std::string t = text();
        for (char& c : t)
            if (c == '\r')
                c = '|';
        return t;
    }

    AppSettings settings;
    RecordingEditorNotices notices;
    RecordingEditorSound sound;
    RecordingHealthEvents health;
    FakeAutoComplete autoComplete;
    FakeEditorFiles files;
    FakeClipboard clipboard;
    FakeTextMeasure measure;
    std::unique_ptr<clsEditorBox> box;
};

// Draws nothing; pDrawText still brings the colour codes up to date first.
class NoDrawing final : public EditorDrawing {
public:
    void drawBackground(const clsEditorBox&) override {}
    void drawText(const clsEditorBox&) override { ++texts; }
    int texts = 0;
};
