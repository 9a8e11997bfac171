// The port panel of the serial connection window: the list of ports to click, and the entry box
// for a port number with its Open button. It only reports what the user picked.
#pragma once

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class ctlButtonGroup;
namespace art {
class ArtRegistry;
}

// An icon on a button of a row: ctlButtonGroup.pSetBtnIcon's arguments.
struct RowIcon {
    int btnId;
    int iconType;
    int dist;
    int posY;
    int iconAlign;
};

// A row of drawn buttons with the given captions and widths, placed at (x, y) in parent.
ctlButtonGroup* commButtonRow(QWidget* parent, const art::ArtRegistry& art,
                              std::initializer_list<std::pair<const char*, int>> buttons, int gap,
                              int style, int x, int y, std::initializer_list<RowIcon> icons = {});

// A fixed label of the connection window in its small design font, at (x, y) in parent.
QLabel* commFixedLabel(QWidget* parent, const char* text, int x, int y);

class CommPortPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 421;
    static constexpr int kHeight = 192;

    CommPortPanel(const art::ArtRegistry& art, QWidget* parent);

    // Replaces the list's lines; a TAB in a line moves the rest to the next tab stop.
    void setLines(const std::vector<QString>& lines);

    QListWidget* list() const { return m_list; }
    QLineEdit* entry() const { return m_entry; }
    ctlButtonGroup* listRow() const { return m_listRow; }
    ctlButtonGroup* openRow() const { return m_openRow; }

signals:
    // A click on a list line (its text with the TAB, its index from 0).
    void lineClicked(const QString& text, int index);
    // "Open" beside the entry box, with the box's text.
    void entryOpened(const QString& text);
    void refreshClicked();
    void closeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QListWidget* m_list = nullptr;
    QLineEdit* m_entry = nullptr;
    ctlButtonGroup* m_listRow = nullptr; // "Refresh", "Close List"
    ctlButtonGroup* m_openRow = nullptr; // "Open"
};
