// Golden files in tests/data/syntax: lines beginning with ">" are text (joined with CR; a file
// whose text ends with a CR has a last ">" line that is empty), each followed by a line beginning
// with "=" holding one code per character ("." for none). Other lines are notes.
#include "editor/syntax/TestGapBuffer.h"
#include "editor/syntax/modEditorSyntaxColor.h"

#include <gtest/gtest.h>


#include <fstream>

namespace {

struct Golden {
    std::string text;
    std::vector<std::string> textLines;
    std::vector<std::string> codeLines;
};

Golden readGolden(const std::string& path)
{
    Golden golden;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(">", 0) == 0)
            golden.textLines.push_back(line.substr(1));
        else if (line.rfind("=", 0) == 0)
            golden.codeLines.push_back(line.substr(1));
    }
    for (std::size_t i = 0; i < golden.textLines.size(); ++i)
        golden.text += (i ? "\r" : "") + golden.textLines[i];
    return golden;
}

// The produced codes cut into the golden file's lines (the CRs' own codes are checked to be 0).
std::vector<std::string> codeLinesOf(const TestGapBuffer& buffer)
{
    std::vector<std::string> lines(1);
    for (int pos = 0; pos < buffer.size(); ++pos) {
        const std::uint8_t byte = buffer.bytes[pos];
        const std::uint8_t code = buffer.color[pos];
        if (byte == 0)
            continue;
        if (byte == 13) {
            lines.back() += code == 0 ? "" : "<code on CR>";
            lines.emplace_back();
        } else {
            lines.back().push_back(code == 0 ? '.' : char('0' + code));
        }
    }
    return lines;
}

class SyntaxGolden : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(SyntaxGolden, CodesMatchTheFile)
{
    const Golden golden = readGolden(std::string(QVC_TEST_DATA_DIR) + "/syntax/" + GetParam());
    ASSERT_FALSE(golden.textLines.empty());
    ASSERT_EQ(golden.textLines.size(), golden.codeLines.size());
    // The gap at the start, in the middle and at the end of the text.
    for (int gapAt : {0, int(golden.text.size()) / 2, int(golden.text.size())}) {
        SCOPED_TRACE(gapAt);
        TestGapBuffer buffer(golden.text, gapAt);
        modEditorSyntaxColor module;
        module.pEditorSyntaxColor_Colorize(buffer.bytes, buffer.size(), buffer.charCount(),
                                           buffer.color);
        const std::vector<std::string> actual = codeLinesOf(buffer);
        ASSERT_EQ(actual.size(), golden.codeLines.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            EXPECT_EQ(actual[i], golden.codeLines[i]) << "line " << i + 1 << ": "
                                                      << golden.textLines[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SyntaxGolden,
                         testing::Values("keywords.txt", "functions.txt", "strings.txt",
                                         "comments.txt", "numbers.txt", "operators.txt",
                                         "brackets.txt"));
