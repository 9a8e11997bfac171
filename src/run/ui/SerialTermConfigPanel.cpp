// The serial monitor's options panel.
#include "run/ui/SerialTermConfigPanel.h"

#include "controls/ui/PointFont.h"
#include "run/ui/CommPortPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {

// Every frame sits at x 4 and is 300 wide. Frames stack down the panel: 2–44, 50–146, 151–235,
// 239–282 and 286–340, leaving room for the button row at y 357.
QGroupBox* frame(QWidget* parent, const char* title, int y, int height)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setGeometry(4, y, 300, height);
    box->setFont(arialFont(9));
    return box;
}

// The label is not returned; adjustSize fits it to its text, so no width is given.
void label(QWidget* parent, const char* text, int x, int y)
{
    auto* fixed = new QLabel(QString::fromLatin1(text), parent);
    fixed->setFont(arialFont(8.25));
    fixed->move(x, y);
    fixed->adjustSize();
}

// Every list is 21 high, in Courier New when courier is set, otherwise in Arial.
QComboBox* optionList(QWidget* parent, int x, int y, int width, bool courier = false)
{
    auto* combo = new QComboBox(parent);
    combo->setFont(pointFont(courier ? "Courier New" : "Arial", 8.25));
    combo->setGeometry(x, y, width, 21);
    return combo;
}

} // namespace

SerialTermConfigPanel::SerialTermConfigPanel(const art::ArtRegistry& art, QWidget* parent)
    : QWidget(parent)
{
    resize(kWidth, kHeight);
    setAutoFillBackground(true);

    QGroupBox* baud = frame(this, "Baud Rate", 2, 42);
    label(baud, "Baud Rate:", 6, 18);
    // The indexes of m_lists follow the order given for list(index): 0 baud, 1 format, 2
    // termination, 3 time stamp, 4 line ending, 5 translation, 6 receive test, 7 and 8 colours.
    m_lists[0] = optionList(baud, 64, 14, 93);
    label(baud, "Change will cause the", 166, 12);
    label(baud, "port to open and close.", 166, 25);

    QGroupBox* rx = frame(this, "Rx (Received) Data", 50, 96);
    label(rx, "Format:", 6, 20);
    m_lists[1] = optionList(rx, 53, 16, 241);
    label(rx, "Message Termination:", 6, 46);
    // Termination and time stamp are the only lists drawn in Courier New.
    m_lists[2] = optionList(rx, 115, 42, 179, true);
    label(rx, "Count/Time Stamp:", 6, 72);
    m_lists[3] = optionList(rx, 115, 68, 179, true);

    QGroupBox* tx = frame(this, "Tx (Transmitted) Data", 151, 84);
    label(tx, "Send Terminator Char:", 6, 18);
    m_lists[4] = optionList(tx, 183, 14, 111);
    m_sendOnEnter = new QCheckBox(QStringLiteral("Send on Enter key press"), tx);
    m_sendOnEnter->setFont(arialFont(8.25));
    m_sendOnEnter->move(7, 35);
    m_sendOnEnter->adjustSize();
    label(tx, "Translation:", 6, 60);
    m_lists[5] = optionList(tx, 78, 56, 216);

    QGroupBox* tests = frame(this, "Rx Data Tests", 239, 43);
    m_lists[6] = optionList(tests, 6, 15, 232);
    // The single "Go" button sits at x 250, just right of the test list, which ends at x 238.
    m_tests = commButtonRow(tests, art, {{"Go", 40}}, 0, 0, 250, 16);

    QGroupBox* looks = frame(this, "Appearance", 286, 54);
    label(looks, "Rx Colors:", 6, 12);
    m_lists[7] = optionList(looks, 6, 26, 134);
    label(looks, "Tx Colors:", 160, 12);
    m_lists[8] = optionList(looks, 160, 26, 134);

    // The three buttons have a gap of 2 and start at x 89, below the Appearance frame.
    m_ok = commButtonRow(this, art, {{"Set Defaults", 100}, {"Help", 60}, {"OK", 50}}, 2, 0, 89,
                         357);
}
