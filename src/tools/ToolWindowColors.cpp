// The colour option table of the tool windows.
#include "tools/ToolWindowColors.h"

namespace {

struct ColorOption {
    const char* name;
    std::uint32_t colour; // red in the low byte
};

constexpr ColorOption kOptions[] = {
    {"White", 0xFFFFFF}, {"Red", 0x0000FF},  {"Orange", 0x0080FF}, {"Yellow", 0x00FFFF},
    {"Green", 0x00FF00}, {"Blue", 0xFF4040}, {"Violet", 0xFF00FF},
};

} // namespace

QString toolColorOption(int option, Color& colour)
{
    const ColorOption& entry = option >= 1 && option <= kToolColorMax ? kOptions[option]
                                                                      : kOptions[0];
    colour = Color(entry.colour);
    return QString::fromLatin1(entry.name);
}
