// Control scaling over the widget tree.
#include "controls/ui/pScaleControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace {

// Compares the exact class name, so subclasses such as QLabel (a QFrame) are not containers. Their
// children are neither collected nor scaled.
bool isPlainContainer(const QWidget* widget)
{
    const char* className = widget->metaObject()->className();
    return qstrcmp(className, "QWidget") == 0 || qstrcmp(className, "QFrame") == 0
           || qstrcmp(className, "QGroupBox") == 0;
}

// Depth first, each control before its own children. Child windows such as dialogs are skipped
// along with everything inside them.
void collectControls(QWidget* parent, QList<QWidget*>& controls)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        controls.append(child);
        if (isPlainContainer(child))
            collectControls(child, controls);
    }
}

bool isTextBox(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::MultiLineTextBox;
}

// Clamped to at least 1, because QFont does not accept a pixel size below 1.
void setFontPixels(QWidget* control, int pixels)
{
    QFont font = control->font();
    font.setPixelSize(std::max(1, pixels));
    control->setFont(font);
}

// The font rules of the variants: nine-point text boxes, text boxes after the window's first
// one, and otherwise every font set in pixels.
class FontScaler {
public:
    FontScaler(const DpiScale& scale, ScaleVariant variant) : m_scale(scale), m_variant(variant) {}

    void scale(QWidget* control, ControlKind kind)
    {
        // Read before any change. A font set in points reports -1 here, so the last branch leaves
        // it alone.
        const int pixels = control->font().pixelSize();
        if (isTextBox(kind) && usesNinePointTextBoxes(m_variant)) {
            setFontPixels(control, scaledLength(kNinePointPixels, m_scale.y));
        } else if (isTextBox(kind) && m_variant == ScaleVariant::FormUnits) {
            // The reference is the first FormUnits text box whose font is in pixels. A text box
            // with a point font (-1) leaves it unset, so the next one sets it. Every later text
            // box then gets that one scaled size, whatever its own font was.
            if (m_referencePixels < 0)
                m_referencePixels = pixels;
            if (m_referencePixels > 0)
                setFontPixels(control, scaledLength(m_referencePixels, m_scale.y));
        } else if (pixels > 0) {
            setFontPixels(control, scaledLength(pixels, m_scale.y));
        }
    }

private:
    DpiScale m_scale;
    ScaleVariant m_variant;
    int m_referencePixels = -1; // the first text box's font before any change; -1 until met
};

// ControlsOnly keeps the window's size and FormUnits scales its current size. Every other variant
// resizes to the design size scaled by the factors, ignoring the current size.
void sizeWindow(QWidget* window, const DpiScale& scale, const WindowDesign& design)
{
    switch (design.variant) {
    case ScaleVariant::ControlsOnly:
        return;
    case ScaleVariant::FormUnits:
        window->resize(scaledLength(window->width(), scale.x),
                       scaledLength(window->height(), scale.y));
        return;
    default:
        window->resize(scaledLength(design.width, scale.x), scaledLength(design.height, scale.y));
        return;
    }
}

} // namespace

// An editable combo box's line edit is the combo's own child, never collected, so it is never
// classed as a text box.
ControlKind controlKindOf(const QWidget* control)
{
    if (qobject_cast<const QLineEdit*>(control) != nullptr)
        return ControlKind::TextBox;
    if (qobject_cast<const QPlainTextEdit*>(control) != nullptr
        || qobject_cast<const QTextEdit*>(control) != nullptr)
        return ControlKind::MultiLineTextBox;
    if (qobject_cast<const QComboBox*>(control) != nullptr)
        return ControlKind::ComboBox;
    if (qobject_cast<const QCheckBox*>(control) != nullptr)
        return ControlKind::CheckBox;
    if (qobject_cast<const QRadioButton*>(control) != nullptr)
        return ControlKind::OptionButton;
    return ControlKind::Other;
}

void pScaleControls(QWidget* Window, const DpiScale& Scale, const WindowDesign& Design)
{
    // Returns before anything changes, so an identity scale leaves even the window's size
    // untouched.
    if (Window == nullptr || Scale.isIdentity())
        return;
    QList<QWidget*> controls;
    collectControls(Window, controls);
    FontScaler fonts(Scale, Design.variant);
    for (QWidget* control : controls) {
        const ControlKind kind = controlKindOf(control);
        // The height is taken before setGeometry, because fixedControlHeight needs the design
        // height, not the scaled one.
        const int designHeight = control->height();
        control->setGeometry(scaledControlRect(control->geometry(), Scale, kind));
        fonts.scale(control, kind);
        // A positive fixed height replaces the height that scaledControlRect gave, keeping the
        // scaled width.
        const int fixedHeight = fixedControlHeight(Design.variant, kind, designHeight);
        if (fixedHeight > 0)
            control->resize(control->width(), scaledLength(fixedHeight, Scale.y));
    }
    // The window is sized last, after all its controls have been placed.
    sizeWindow(Window, Scale, Design);
}
