// The outline of one document: its class and def headers, for the outline window.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class EditorOutline {
public:
    static constexpr int kItems = 50;

    struct Item {
        std::string text; // "Class    " or "Function " and the captured name
        int line = 0;     // counted from 1: the line of the header's ":"
    };

    // Scans the buffer afresh (gap bytes skipped): all classes in text order, then all functions,
    // at most 50 items together. Returns the item count.
    int scan(std::span<const std::uint8_t> bfr);
    int count() const { return m_count; }
    // "0012  Function name(args)" for 0..49; "" for any other index. Items at and beyond the
    // count keep what an earlier scan left.
    std::string item(int index) const;

private:
    void scanFor(std::span<const std::uint8_t> bfr, std::string_view keyword,
                 std::string_view label);

    std::array<Item, kItems> m_items;
    int m_count = 0;
};
