// EditorColors: the eleven colours of a colour scheme, and the five built-in schemes.
#pragma once

#include "editor/ColorCode.h"
#include "platform/Color.h"

#include <array>

// The order of every list of scheme colours: live colours, schemes, the settings file's keys.
enum class EditorColorIndex {
    Background = 0,
    Normal = 1,
    Comment = 2,
    Keyword = 3,
    Function = 4,
    String = 5,
    Operator = 6,
    Bracket = 7,
    Number = 8,
    Selected = 9,     // text of the selection
    SelectedBack = 10 // background of the selection
};

constexpr int kEditorColorCount = 11;
constexpr int kBuiltInSchemeCount = 5;
constexpr int kCustomSchemeCount = 3;

using EditorColors = std::array<Color, kEditorColorCount>;

constexpr Color colorAt(const EditorColors& colors, EditorColorIndex index)
{
    return colors[std::size_t(index)];
}

// The colour a run of text is drawn in, by the code that ends it; Normal for 0 and stray codes.
constexpr Color colorOfCode(const EditorColors& colors, ColorCode code)
{
    constexpr EditorColorIndex kByCode[] = {
        EditorColorIndex::Normal,   EditorColorIndex::Normal,  EditorColorIndex::Keyword,
        EditorColorIndex::Function, EditorColorIndex::Comment, EditorColorIndex::String,
        EditorColorIndex::Operator, EditorColorIndex::Bracket, EditorColorIndex::Number,
        EditorColorIndex::Selected};
    const std::size_t value = std::size_t(code);
    return colorAt(colors, value < std::size(kByCode) ? kByCode[value] : EditorColorIndex::Normal);
}

namespace BuiltInSchemes {

// Schemes 0 to 4: "Dark Mode", "Infrared", "Vomit", "Pastels", "Super Blue".
constexpr std::array<const char*, kBuiltInSchemeCount> kNames = {"Dark Mode", "Infrared", "Vomit",
                                                                 "Pastels", "Super Blue"};

constexpr EditorColors rgb(const int (&values)[kEditorColorCount][3])
{
    EditorColors colors{};
    for (int i = 0; i < kEditorColorCount; ++i)
        colors[std::size_t(i)] = Color::fromRgb(values[i][0], values[i][1], values[i][2]);
    return colors;
}

constexpr std::array<EditorColors, kBuiltInSchemeCount> kColors = {
    rgb({{20, 20, 20}, {156, 220, 254}, {96, 139, 77}, {197, 134, 192}, {220, 220, 170},
         {206, 145, 120}, {212, 212, 212}, {255, 215, 0}, {181, 206, 168}, {255, 255, 255},
         {38, 79, 120}}),
    rgb({{0, 0, 0}, {20, 0, 0}, {25, 0, 0}, {20, 0, 0}, {15, 0, 0}, {15, 0, 0}, {25, 0, 0},
         {20, 0, 0}, {30, 0, 0}, {255, 255, 255}, {0, 0, 200}}),
    rgb({{181, 118, 2}, {220, 171, 3}, {220, 204, 3}, {194, 157, 29}, {205, 125, 18},
         {211, 152, 12}, {216, 190, 7}, {237, 211, 49}, {253, 195, 92}, {255, 255, 255},
         {0, 0, 200}}),
    rgb({{121, 86, 119}, {242, 218, 86}, {255, 217, 140}, {153, 208, 211}, {247, 204, 214},
         {160, 212, 104}, {203, 229, 204}, {168, 215, 217}, {231, 162, 193}, {255, 255, 255},
         {0, 0, 200}}),
    rgb({{0, 0, 40}, {0, 200, 255}, {0, 0, 180}, {0, 90, 200}, {0, 40, 190}, {0, 200, 230},
         {0, 0, 150}, {0, 20, 160}, {0, 100, 215}, {255, 255, 255}, {0, 0, 200}}),
};

} // namespace BuiltInSchemes
