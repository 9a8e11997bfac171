// The editor module with a fake main window, an 8 by 16 cell at font height 14, a client area
// of 800 by 600 and a temporary folder for document files.
#pragma once

#include "common/AppSettings.h"
#include "editor/modEditor.h"
#include "fakes/FakeClipboard.h"
#include "fakes/FakeEditorHost.h"
#include "fakes/FakeTextMeasure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

class ModEditorFixture : public ::testing::Test {
protected:
    static constexpr int kCellWidth = 8;
    static constexpr int kCellHeight = 16;

    ModEditorFixture()
    {
        settings.Editor.AutoEnclosure = false;
        settings.Editor.AutoQuote = false;
        settings.Editor.AutoIndent = false;
        settings.Sound.Mode = 0;
        measure.setCell(14, kCellWidth, kCellHeight);
        editor.pEditor_FormResize(800, 600);
    }

    // Lower-case letters, digits, blanks and CR typed as the keys that make them.
    void type(const std::string& text)
    {
        for (char c : text) {
            const int code = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
            editor.pEditor_KeyDown(VirtualKey(code), false, 0);
        }
    }
    void ctrlKey(int code, bool shift = false)
    {
        editor.pEditor_KeyDown(VirtualKey(code), false, clsEditorBox::kCtrlBit | (shift ? 1 : 0));
    }

    // Drags the mouse over the first count characters of the top line.
    void selectFirstCharacters(int count)
    {
        const EditorViewLayout& v = editor.layout();
        const double y = v.textTop + 2 + kCellHeight / 2;
        const double x = v.textLeft + 4 + 1;
        editor.pEditor_MouseDown(clsEditorBox::kButtonLeft, 0, x, y);
        editor.pEditor_MouseMove(clsEditorBox::kButtonLeft, 0, x + count * kCellWidth, y);
        editor.pEditor_MouseUp(clsEditorBox::kButtonLeft, 0, x + count * kCellWidth, y);
    }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    std::string activeText() const { return editor.activeDocument()->text(); }

    AppSettings settings;
    FakeTextMeasure measure;
    FakeClipboard clipboard;
    FakeEditorHost host;
    modEditor editor{settings, measure, clipboard, host};
    QTemporaryDir dir;
};
