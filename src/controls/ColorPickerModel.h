// The colour picker without its window: the current colour, its code and HSL values, the picks
// from the pictures, typed codes and bars, and the answers to the opener.
#pragma once

#include "platform/Color.h"

#include <QRect>
#include <QString>
#include <array>

// An opener that wants every change of the picked colour implements this.
class ColorPickerOwner {
public:
    virtual ~ColorPickerOwner() = default;
    // The colour as "#" and six upper-case hexadecimal digits, red first.
    virtual void pSetColor(const QString& code) = 0;
};

// The grid of colour blocks: greys in the first column, then one hue a column, light at the top.
struct ColorPickerBlocks {
    static constexpr int Columns = 8;
    static constexpr int Rows = 7;
    static constexpr QSize Pitch{22, 17}; // a block and its one-pixel grid line
    static constexpr int GridGrey = 0x818181;
    static constexpr int BlackBlock = 0x010101; // black itself is a grid line

    static QRect blockRect(int column, int row);
    static Color blockColor(int column, int row);
};

class ColorPickerModel {
public:
    enum Bar { HueBar = 0, SatBar = 1, LumBar = 2 };

    // Opens at a colour: below 0 starts at white and answers nobody; 0 or more answers owner.
    void pShow(int color, ColorPickerOwner* owner);
    // Clears the open flag; true when it was set.
    bool pClose();
    bool isOpen() const { return m_open; }
    // The window was unloaded: the owner is dropped.
    void unload() { m_owner = nullptr; }

    void setColor(Color color);
    // A press on the colour field: the pixel's colour.
    void pickField(Color pixel) { setColor(pixel); }
    // A press on the blocks: grid lines mean the last block picked, the darkest block is black.
    void pickBlock(Color pixel);
    // A typed code; false (and nothing changes) for anything but an optional "#" and six digits.
    bool typeCode(const QString& text);
    // A bar moved: its value is taken as hue, saturation or lightness.
    void barChanged(int bar, int value);

    Color color() const { return m_color; }
    QString code() const { return m_code; }
    const std::array<int, 3>& hsl() const { return m_hsl; }
    // "000"-formatted text of one of the three values.
    QString hslText(int bar) const;
    bool returnToOwner() const { return m_returnToOwner; }

private:
    void takeColor(Color color);
    void answer();

    bool m_open = false;
    bool m_returnToOwner = false;
    ColorPickerOwner* m_owner = nullptr;
    Color m_color = Color(0xFFFFFF);
    QString m_code = QStringLiteral("#FFFFFF");
    std::array<int, 3> m_hsl{0, 0, 255};
    Color m_lastBlock = Color(0);
};
