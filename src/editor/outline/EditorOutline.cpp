// The class and def scan of the outline.
#include "editor/outline/EditorOutline.h"

#include <cstdio>

namespace {

constexpr std::uint8_t kCr = 13;
constexpr std::size_t kNameMax = 100;

} // namespace

int EditorOutline::scan(std::span<const std::uint8_t> bfr)
{
    m_count = 0;
    scanFor(bfr, "class ", "Class    ");
    scanFor(bfr, "def ", "Function ");
    return m_count;
}

// The pattern is the keyword and one blank, matched anywhere; a byte that breaks a partial match
// is not tried again as the pattern's start. The name runs to the next ":" (a ":" right after the
// keyword is passed over), over line ends too, and ends at 100 bytes.
void EditorOutline::scanFor(std::span<const std::uint8_t> bfr, std::string_view pattern,
                            std::string_view label)
{
    int line = 0;
    std::size_t matched = 0;
    bool capturing = false;
    std::string name;
    for (std::uint8_t b : bfr) {
        if (b == 0)
            continue;
        if (b == kCr)
            ++line;
        if (!capturing) {
            matched = (b == std::uint8_t(pattern[matched])) ? matched + 1 : 0;
            if (matched == pattern.size()) {
                capturing = true;
                matched = 0;
                name.clear();
            }
            continue;
        }
        bool done = false;
        if (b != ':') {
            if (name.size() < kNameMax)
                name.push_back(char(b));
            else
                done = true;
        } else {
            done = !name.empty();
        }
        if (!done)
            continue;
        capturing = false;
        if (m_count < kItems) {
            m_items[std::size_t(m_count)] = {std::string(label) + name, line + 1};
            ++m_count;
        }
    }
}

std::string EditorOutline::item(int index) const
{
    if (index < 0 || index >= kItems)
        return {};
    const Item& it = m_items[std::size_t(index)];
    char number[16];
    std::snprintf(number, sizeof number, "%04d", it.line);
    return std::string(number) + "  " + it.text;
}
