// The serial monitor's options panel: the lists and the check box of its options in five frames,
// and its "Set Defaults", "Help", "OK" row. The window fills the lists and answers the events.
#pragma once

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class ctlButtonGroup;
namespace art {
class ArtRegistry;
}

class SerialTermConfigPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 310;
    static constexpr int kHeight = 384;

    SerialTermConfigPanel(const art::ArtRegistry& art, QWidget* parent);

    // cboValue(0) to cboValue(8): baud, format, termination, time stamp, line ending,
    // translation, receive test, receive colours, transmit colours.
    QComboBox* list(int index) const { return m_lists[std::size_t(index)]; }
    QCheckBox* sendOnEnter() const { return m_sendOnEnter; }
    ctlButtonGroup* testsRow() const { return m_tests; }
    ctlButtonGroup* okRow() const { return m_ok; }

private:
    std::array<QComboBox*, 9> m_lists{};
    QCheckBox* m_sendOnEnter = nullptr;
    ctlButtonGroup* m_tests = nullptr; // "Go"
    ctlButtonGroup* m_ok = nullptr;    // "Set Defaults", "Help", "OK"
};
