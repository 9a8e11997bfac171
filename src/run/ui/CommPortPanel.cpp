// The port panel: list, entry box, and their buttons.
#include "run/ui/CommPortPanel.h"

#include "controls/ui/PointFont.h"
#include "controls/ui/ctlButtonGroup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The list's tab stops, in pixels: 40, 129 and 188 dialog units of two pixels.
constexpr int kTabStops[] = {80, 258, 376};

// Draws a list line with each TAB-separated part at the next tab stop.
class TabStopDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Qt's own text drawing is replaced here so that TAB-separated parts line up at fixed pixel
    // stops instead of the style's tab handling.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain = option;
        initStyleOption(&plain, index);
        const QStringList parts = plain.text.split('\t');
        // The text is cleared so that the style draws only the row's background, selection and
        // focus, and the parts are drawn on top.
        plain.text.clear();
        const QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.state & QStyle::State_Selected
                            ? option.palette.color(QPalette::HighlightedText)
                            : option.palette.color(QPalette::Text));
        // Drawing starts 2 pixels in from the row's left edge.
        int x = option.rect.left() + 2;
        for (int i = 0; i < parts.size(); ++i) {
            if (i > 0) {
                // The next part goes to the first stop beyond where the previous part ended. An
                // end at 50 goes to 80, and an end at 300 goes to 376. An end at 400 is past every
                // stop, so the part follows 8 pixels later, at 408.
                const int used = x - option.rect.left();
                const int* stop = std::find_if(std::begin(kTabStops), std::end(kTabStops),
                                               [used](int s) { return s > used; });
                x = option.rect.left() + (stop == std::end(kTabStops) ? used + 8 : *stop);
            }
            // Each part may use the room up to the row's right edge, so a long part is clipped
            // there.
            const QRect area(x, option.rect.top(), option.rect.right() - x, option.rect.height());
            painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
            // x moves by the part's width in the option's font, the same font set on the painter
            // above.
            x += option.fontMetrics.horizontalAdvance(parts[i]);
        }
        painter->restore();
    }
};

} // namespace

QLabel* commFixedLabel(QWidget* parent, const char* text, int x, int y)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    // The layout leaves each label the room of the window's small design font; in the wider
    // default font the panel's first label ran under the "Refresh" button.
    label->setFont(arialFont(8.25));
    label->move(x, y);
    // The label is sized after the font is set, so it fits the small font rather than the default
    // one.
    label->adjustSize();
    return label;
}

ctlButtonGroup* commButtonRow(QWidget* parent, const art::ArtRegistry& art,
                              std::initializer_list<std::pair<const char*, int>> buttons, int gap,
                              int style, int x, int y, std::initializer_list<RowIcon> icons)
{
    auto* row = new ctlButtonGroup(art, false, parent);
    // The icons are given before the properties that make the buttons.
    for (const RowIcon& icon : icons)
        row->pSetBtnIcon(icon.btnId, icon.iconType, icon.dist, icon.posY, icon.iconAlign);
    BtnGrpProps block;
    int i = 0;
    // Each button's caption, width and the shared gap go into the slot with its index, and Count
    // is the number of pairs given.
    for (const auto& [caption, width] : buttons) {
        block.Caption[std::size_t(i)] = QString::fromLatin1(caption);
        block.BtnWidth[std::size_t(i)] = width;
        block.BtnGap[std::size_t(i)] = gap;
        ++i;
    }
    block.Count = i;
    block.Style = style;
    block.PosX = x;
    block.PosY = y;
    row->pSetBtnGrpProps(block);
    // The row is shown explicitly, since it may be created after its parent is already visible.
    row->show();
    return row;
}

CommPortPanel::CommPortPanel(const art::ArtRegistry& art, QWidget* parent) : QWidget(parent)
{
    resize(kWidth, kHeight);
    // Together with the palette below, this gives the panel its grey (224, 224, 224) fill.
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    commFixedLabel(this, "Click on COM Port used for Hardware:", 23, 2);
    m_listRow = commButtonRow(this, art, {{"Refresh", 76}, {"Close List", 90}}, 4, 0, 247, 2);
    // Index 0 is "Refresh"; any other index counts as "Close List".
    connect(m_listRow, &ctlButtonGroup::BtnClick, this, [this](int index) {
        if (index == 0)
            emit refreshClicked();
        else
            emit closeClicked();
    });
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    m_list = new QListWidget(this);
    m_list->setGeometry(1, 22, 417, 142);
    m_list->setFont(courier);
    m_list->setStyleSheet(QStringLiteral("QListWidget { color: white; background: rgb(0, 0, 128); }"));
    // The delegate is parented to the list, so it is deleted with the list.
    m_list->setItemDelegate(new TabStopDelegate(m_list));
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The line goes out as stored, tabs included, together with its row.
        emit lineClicked(item->text(), m_list->row(item));
    });
    commFixedLabel(this, "or Enter Serial Port Number here (1, 2, ...) :", 15, 167);
    m_entry = new QLineEdit(this);
    m_entry->setGeometry(292, 166, 46, 22);
    m_entry->setFont(courier);
    m_entry->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 192);"));
    m_openRow = commButtonRow(this, art, {{"Open", 64}}, 0, 0, 351, 166);
    // The entry's text is passed on exactly as typed; the receiver must read the number from it.
    connect(m_openRow, &ctlButtonGroup::BtnClick, this, [this] { emit entryOpened(m_entry->text()); });
}

void CommPortPanel::setLines(const std::vector<QString>& lines)
{
    // The list is rebuilt from scratch, and an empty vector leaves it empty.
    m_list->clear();
    for (const QString& line : lines)
        m_list->addItem(line);
    m_list->update();
}

void CommPortPanel::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The small picture at the panel's top left: a USB plug on its cable.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes below are drawn in coordinates relative to the panel's point (3, 4).
    painter.translate(3, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    // The dark cable is drawn first, so the plug body drawn next overlaps its top end.
    painter.drawRect(QRectF(6, 9, 3, 7));
    painter.setBrush(QColor(90, 90, 90));
    painter.drawRoundedRect(QRectF(3, 5, 9, 5), 1, 1);
    painter.setBrush(QColor(200, 200, 200));
    // The light metal tip sits above the body, with two small dark contacts drawn on it last.
    painter.drawRect(QRectF(4, 0, 7, 5));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(5.5, 1.5, 1.5, 1.5));
    painter.drawRect(QRectF(8, 1.5, 1.5, 1.5));
}
