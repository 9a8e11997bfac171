// The character classes and the keyword and function tables of Python colouring.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Classes of `SyntaxCharClass`. The comma, "@" and "\" are word characters and "." is a digit
// character, so the editor's word selection (classes Word and Digit) takes them in.
enum class SyntaxClass : std::uint8_t {
    Other = 0,       // control bytes (TAB, CR), the blank, DEL, every byte above 127
    Word = 1,        // "_", "A"-"Z", "a"-"z", ",", "@", "\"
    Digit = 2,       // "0"-"9", "."
    CommentMark = 3, // "#"
    Quote = 4,       // '"' and "'"
    OperatorChar = 5,
    Bracket = 6,
};

namespace SyntaxCharClass {

constexpr std::array<SyntaxClass, 256> buildClassTable()
{
    std::array<SyntaxClass, 256> table{};
    for (int byte = 'A'; byte <= 'Z'; ++byte)
        table[byte] = SyntaxClass::Word;
    for (int byte = 'a'; byte <= 'z'; ++byte)
        table[byte] = SyntaxClass::Word;
    for (unsigned char byte : std::string_view("_,@\\"))
        table[byte] = SyntaxClass::Word;
    for (int byte = '0'; byte <= '9'; ++byte)
        table[byte] = SyntaxClass::Digit;
    table['.'] = SyntaxClass::Digit;
    table['#'] = SyntaxClass::CommentMark;
    table['"'] = SyntaxClass::Quote;
    table['\''] = SyntaxClass::Quote;
    for (unsigned char byte : std::string_view("!$%&*+-/:;<=>?^`|~"))
        table[byte] = SyntaxClass::OperatorChar;
    for (unsigned char byte : std::string_view("()[]{}"))
        table[byte] = SyntaxClass::Bracket;
    return table;
}

inline constexpr std::array<SyntaxClass, 256> kClassTable = buildClassTable();

// The table covers all 256 byte values, so no byte can index past it: the buffers are meant to
// hold printable ASCII only, but the read-only viewer shows arbitrary files.
inline SyntaxClass of(std::uint8_t byte) { return kClassTable[byte]; }

} // namespace SyntaxCharClass

// One word table: 26 buckets, one per first letter, each holding its words in list order.
// Words are stored in lower case and hold letters only, at most kWordMax of them.
class SyntaxWordTable {
public:
    static constexpr int kWordMax = 32;

    // pEditorSyntaxColor_TableFromList: appends the words of a comma-separated list.
    void addList(std::string_view list);
    // pEditorSyntaxColor_TableAddWord: appends one word to its bucket; a word that does not
    // begin with "a" to "z" is not added. Returns 0.
    int addWord(std::string_view word);
    // pEditorSyntaxColor_TableLookup: 1 when the word equals or begins a listed word of its
    // bucket, 0 when not, -1 when it is empty or does not begin with "a" to "z".
    int lookup(std::string_view word) const;
    int wordCount() const;

private:
    std::array<std::vector<std::string>, 26> m_buckets;
};

// The two tables the colouriser looks words up in.
struct SyntaxTables {
    SyntaxWordTable keywords;  // Kind 0
    SyntaxWordTable functions; // Kind 1

    // The tables built from the program's keyword and function lists.
    static SyntaxTables standard();
};
