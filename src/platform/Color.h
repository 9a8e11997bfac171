// The one colour type of the program: 24 bits with red in the low byte (255 is red, 0xFF0000 blue).
#pragma once

#include <cstdint>

class Color {
public:
    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t value) : m_value(value & 0xFFFFFFu) {}

    static constexpr Color fromRgb(int red, int green, int blue)
    {
        return Color(std::uint32_t(red & 0xFF) | std::uint32_t(green & 0xFF) << 8
                     | std::uint32_t(blue & 0xFF) << 16);
    }

    constexpr int red() const { return int(m_value & 0xFF); }
    constexpr int green() const { return int(m_value >> 8 & 0xFF); }
    constexpr int blue() const { return int(m_value >> 16 & 0xFF); }
    constexpr std::uint32_t value() const { return m_value; }

    friend constexpr bool operator==(Color, Color) = default;

private:
    std::uint32_t m_value = 0; // 0x00BBGGRR
};
