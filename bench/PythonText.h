// The long Python program the editor benchmarks type into and load: a ten-line block with classes,
// functions, strings, comments and numbers, repeated, about 30 bytes a line.
#pragma once

#include <string>
#include <string_view>

inline std::string pythonText(int lines, std::string_view lineEnd = "\r")
{
    static const char* const kBlock[] = {
        "class Point(object):",
        "    \"\"\"A point in the plane.\"\"\"",
        "    def __init__(self, x, y):",
        "        self.x = x  # the abscissa",
        "        self.y = y * 2.5 + 10",
        "    def norm(self):",
        "        return (self.x ** 2 + self.y ** 2) ** 0.5",
        "print('value:', Point(3, 4).norm(), \"done\")",
        "for i in range(10):",
        "    if i % 2 == 0 and i > 3: print(str(i))",
    };
    std::string text;
    text.reserve(std::size_t(lines) * 32);
    for (int i = 0; i < lines; ++i) {
        text += kBlock[i % 10];
        text += lineEnd;
    }
    return text;
}
