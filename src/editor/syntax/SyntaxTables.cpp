// Character classes and word tables of Python colouring.
#include "editor/syntax/SyntaxTables.h"

namespace {

// The keyword list is kept in the three pieces it has always been written in.
constexpr std::string_view kKeywordLists[] = {
    "and,as,assert,break,class,continue,def,del,elif,else,except,",
    "False,finally,for,from,global,if,import,in,is,lambda,None,nonlocal,not,or,",
    "pass,raise,return,True,try,while,with,yield"};
constexpr std::string_view kFunctionList = "input,print,range,str";

bool isLowerLetter(unsigned char byte) { return byte >= 'a' && byte <= 'z'; }

} // namespace

void SyntaxWordTable::addList(std::string_view list)
{
    std::string word;
    auto flush = [&] {
        addWord(word);
        word.clear();
    };
    for (unsigned char byte : list) {
        if (byte == ',') {
            flush();
        } else if (int(word.size()) < kWordMax) {
            // Setting bit 0x20 turns "A" to "Z" into lower case and leaves "a" to "z" as they are;
            // any byte that is then not a lower letter is dropped. For example, "False" is stored
            // as "false".
            const unsigned char lower = byte | 0x20;
            if (isLowerLetter(lower))
                word.push_back(char(lower));
        }
    }
    flush(); // the list's own end counts as a closing comma
}

int SyntaxWordTable::addWord(std::string_view word)
{
    if (word.empty() || !isLowerLetter(word.front()))
        return 0;
    // Words longer than kWordMax are cut. A repeated word is appended again.
    m_buckets[word.front() - 'a'].emplace_back(word.substr(0, kWordMax));
    return 0;
}

int SyntaxWordTable::lookup(std::string_view word) const
{
    if (word.empty() || !isLowerLetter(word.front()))
        return -1;
    for (const std::string& listed : m_buckets[word.front() - 'a']) {
        // A prefix match: "imp" returns 1 because it begins "import".
        if (listed.size() >= word.size() && listed.compare(0, word.size(), word) == 0)
            return 1;
    }
    return 0;
}

int SyntaxWordTable::wordCount() const
{
    int count = 0;
    for (const auto& bucket : m_buckets)
        count += int(bucket.size());
    return count;
}

SyntaxTables SyntaxTables::standard()
{
    SyntaxTables tables;
    // Each piece ends in a comma or is closed by addList's final flush. A trailing comma flushes
    // an empty word, which addWord rejects.
    for (std::string_view list : kKeywordLists)
        tables.keywords.addList(list);
    tables.functions.addList(kFunctionList);
    return tables;
}
