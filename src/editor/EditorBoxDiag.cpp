// The dumps a document sends the Editor Diagnostics window after its edits and drawings.
#include "editor/EditorBox.h"

#include "editor/buffer/BfrDump.h"
#include "editor/syntax/modEditorSyntaxColor.h"

namespace {
constexpr int kTextDump = 0, kColorDump = 1, kBothDumps = 2;
} // namespace

std::string clsEditorBox::BfrDumpText() const
{
    return ::BfrDumpText(m_bfr, {f.CaretPtr, f.LineLen, f.SlctStartPtr, f.SlctEndPtr, f.SlctLen});
}

void clsEditorBox::diagBufferEdit(const char* sender, int shift)
{
    const int mode = m_services.notices->pEditor_DiagMode();
    if (mode != kTextDump && mode != kBothDumps)
        return;
    m_services.notices->pEditor_DiagUpdate(std::string(sender) + "() ByteShift="
                                           + std::to_string(shift) + " " + BfrDumpText());
}

// A drawing is dumped when the text was recoloured or the caret moved since the last one.
void clsEditorBox::diagDraw(bool recolored)
{
    const bool caretMoved = f.CaretPtr != m_diagCaretPtr;
    m_diagCaretPtr = f.CaretPtr;
    const int mode = m_services.notices->pEditor_DiagMode();
    if (mode < kTextDump || mode > kBothDumps || !(recolored || caretMoved))
        return;
    std::string text = "DrawText() ";
    if (mode != kColorDump)
        text += BfrDumpText();
    if (mode == kBothDumps)
        text += "\r\n";
    if (mode != kTextDump)
        text += syntaxColorDiagText(m_bfr.TextBfr, m_bfr.Color, m_bfr.BfrSize);
    m_services.notices->pEditor_DiagUpdate(text);
}
