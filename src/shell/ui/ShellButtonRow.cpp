// A row of push buttons placed side by side by their widths and gaps.
#include "shell/ui/ShellButtonRow.h"

#include <QPushButton>

ShellButtonRow::ShellButtonRow(QWidget* parent) : QWidget(parent) {}

void ShellButtonRow::setButtons(const QStringList& captions, const QVector<int>& widths,
                                const QVector<int>& gaps, int height)
{
    // Deleting the old buttons first lets setButtons be called again, and keeps each button's
    // place in m_buttons equal to the index that BtnClick reports.
    qDeleteAll(m_buttons);
    m_buttons.clear();
    int x = 0;
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setFocusPolicy(Qt::NoFocus);
        // widths.value(i) gives 0 past the list's end, so a short widths list falls back to the
        // caption's size hint.
        const int width = widths.value(i) > 0 ? widths[i] : button->sizeHint().width();
        button->setGeometry(x, 0, width, height);
        button->show();
        connect(button, &QPushButton::clicked, this, [this, i] { emit BtnClick(i); });
        m_buttons << button;
        // For example, widths {50, 60} and gaps {4} put the buttons at x 0 and 54; the missing
        // second gap counts as 0, so x ends at 114.
        x += width + gaps.value(i);
    }
    // With no captions x stays 0, and the row is still kept 1 pixel wide.
    resize(std::max(x, 1), height);
}

QPushButton* ShellButtonRow::button(int index) const
{
    return m_buttons.value(index);
}
