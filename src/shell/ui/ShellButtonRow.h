// A plain row of push buttons that reports BtnClick with the zero-based index of the button.
// The shell's windows use it where they need a button row of their own layout.
#pragma once

#include <QStringList>
#include <QVector>
#include <QWidget>

class QPushButton;

class ShellButtonRow final : public QWidget {
    Q_OBJECT
public:
    explicit ShellButtonRow(QWidget* parent);

    // Replaces the buttons: one per caption, each widths[i] pixels wide (a missing width fits
    // the caption), gaps[i] pixels after button i, height pixels high.
    void setButtons(const QStringList& captions, const QVector<int>& widths,
                    const QVector<int>& gaps, int height = 19);
    int count() const { return int(m_buttons.size()); }
    QPushButton* button(int index) const;

signals:
    void BtnClick(int ButtonIdx);

private:
    QVector<QPushButton*> m_buttons;
};
