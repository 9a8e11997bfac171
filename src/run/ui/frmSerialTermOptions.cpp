// The serial monitor window's options: its lists, their events, the panel and the colours.
#include "run/ui/frmSerialTerm.h"

#include "controls/ui/ctlButtonGroup.h"
#include "platform/QtColor.h"
#include "run/serial/CommConnection.h"
#include "run/serial/modComm.h"
#include "run/ui/SerialTermConfigPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Calls text(i) for each i from 0 to count - 1 and appends the result, so an item's row equals the
// table index it came from; the stored options are these row indices. A count of zero or less adds
// nothing.
template <typename Text>
void fill(QComboBox* list, int count, Text text)
{
    for (int i = 0; i < count; ++i)
        list->addItem(text(i));
}

// A pane's (or box's) text and background colour.
void paint(QWidget* box, const SerialMonitorTables::ColorTheme& theme)
{
    // Works on a copy of the widget's palette and changes only the Base and Text roles, so every
    // other role keeps its value.
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, toQColor(theme.back));
    colours.setColor(QPalette::Text, toQColor(theme.text));
    box->setPalette(colours);
}

} // namespace

// Index 9 is the layout list the window owns; 0 to 8 come from the options panel. The same
// numbering is used by the values array in pSettingsToControls and by the switch in
// cboValue_Click.
QComboBox* frmSerialTerm::cboValue(int index) const
{
    return index == 9 ? m_layoutList : m_config->list(index);
}

QCheckBox* frmSerialTerm::chkValue() const { return m_config->sendOnEnter(); }

void frmSerialTerm::pOptionListsFill()
{
    using namespace SerialMonitorTables;
    fill(cboValue(9), kLayouts, layoutText);
    fill(cboValue(1), kDataFormats, dataFormatText);
    // Only the returned text is used; the terminator written into the local is dropped.
    fill(cboValue(2), kRxMsgTerms, [](int i) {
        int terminator = 0;
        return pGetRxMsgTerm(i, terminator);
    });
    fill(cboValue(3), kTimeStamps, timeStampText);
    fill(cboValue(6), kRxTests, rxTestText);
    // The return of pGetColorTheme is ignored here. Both colour lists are filled from the same
    // table, so a theme has the same row in the receive list (7) and the transmit list (8).
    const auto themeName = [](int i) {
        ColorTheme theme;
        pGetColorTheme(i, theme);
        return theme.name;
    };
    fill(cboValue(7), kColorThemes, themeName);
    fill(cboValue(8), kColorThemes, themeName);
    fill(cboValue(4), kLineEndings, lineEndingText);
    fill(cboValue(5), kTranslations, translationText);
    // modComm.pBaudComboFill: the 14 rates, 9600 chosen.
    fill(cboValue(0), modComm::kBaudCount, [](int i) {
        int baud = 0;
        return modComm::pBaudFromIndex(i, baud, true);
    });
    // Set after the fill, since the list is empty before it.
    cboValue(0)->setCurrentIndex(modComm::kDefaultBaudIndex);
    // activated fires only on a user's choice, not on setCurrentIndex, so filling and loading the
    // lists never calls cboValue_Click.
    for (int index = 0; index < 10; ++index)
        connect(cboValue(index), &QComboBox::activated, this,
                [this, index] { cboValue_Click(index); });
    connect(chkValue(), &QCheckBox::clicked, this, &frmSerialTerm::chkValue_Click);
    connect(m_config->testsRow(), &ctlButtonGroup::BtnClick, this, &frmSerialTerm::runRxTest);
    connect(m_config->okRow(), &ctlButtonGroup::BtnClick, this, [this](int index) {
        // Button 0 restores the defaults, 1 shows help, and any other index hides the panel.
        if (index == 0)
            pSetDefaults();
        else if (index == 1)
            pHelpShow();
        else
            pConfigPanelShow(false);
    });
}

void frmSerialTerm::pSettingsToControls()
{
    // While Loading is true, both click handlers return at once, so writing the controls stores
    // nothing. The earlier value is restored afterwards rather than cleared, so a caller that had
    // already set Loading keeps it.
    const bool loading = m_options.Loading;
    m_options.Loading = true;
    // The order must follow the cboValue numbering: 0 baud, 1 data format and so on up to 9
    // layout.
    const int values[] = {m_options.BaudIndex,  m_options.DataFormat, m_options.RxMsgTerm,
                          m_options.TimeStamp,  m_options.TxMsgTerm,  m_options.TxMsgTrans,
                          m_options.RxTest,     m_options.RxColors,   m_options.TxColors,
                          m_options.Layout};
    for (int index = 0; index < 10; ++index)
        cboValue(index)->setCurrentIndex(values[index]);
    chkValue()->setChecked(m_options.TxSendOnEnter);
    m_options.Loading = loading;
}

void frmSerialTerm::pSettingsStore()
{
    pSettings(SettingsMode::Store, m_options, m_parts.settings, m_parts.saver);
}

void frmSerialTerm::cboValue_Click(int Index)
{
    if (m_options.Loading)
        return;
    const int value = cboValue(Index)->currentIndex();
    switch (Index) {
    case 0:
        m_options.BaudIndex = value;
        // pBaudFromIndex fills BaudValue and returns the rate's text; the connection then gets the
        // numeric value.
        m_options.BaudText = modComm::pBaudFromIndex(value, m_options.BaudValue, true);
        // As the panel says: a new rate closes the port and opens it again at that rate.
        m_parts.connection.pComBaudChange(m_options.BaudValue);
        pStatusLabelsUpdate();
        break;
    case 1:
        m_options.DataFormat = value;
        pRxHeaderDraw();
        break;
    case 2:
        m_options.RxMsgTerm = value;
        m_rx.pRxMsgTermApply();
        break;
    case 3:
        m_options.TimeStamp = value;
        pRxHeaderDraw();
        break;
    case 4: m_options.TxMsgTerm = value; break;
    case 5: m_options.TxMsgTrans = value; break;
    case 6: m_options.RxTest = value; break;
    case 7:
        m_options.RxColors = value;
        pColorsApply(false);
        break;
    case 8:
        m_options.TxColors = value;
        pColorsApply(true);
        break;
    case 9:
        m_options.Layout = value;
        pLayoutSet();
        break;
    // An index outside 0 to 9 returns without storing.
    default: return;
    }
    // Each handled list stores the settings at once.
    pSettingsStore();
}

void frmSerialTerm::chkValue_Click(bool checked)
{
    if (m_options.Loading)
        return;
    // Stored and saved at once like every other option, so the choice is not lost when no list
    // is touched afterwards.
    m_options.TxSendOnEnter = checked;
    pSettingsStore();
}

void frmSerialTerm::pColorsApply(bool isTx)
{
    SerialMonitorTables::ColorTheme theme;
    // When the theme lookup fails, the panes keep their present colours.
    if (!SerialMonitorTables::pGetColorTheme(isTx ? m_options.TxColors : m_options.RxColors, theme))
        return;
    // The transmit theme colours both the sent-data pane and the entry box.
    if (isTx) {
        paint(m_txData, theme);
        paint(m_entry, theme);
    } else {
        paint(m_rxData, theme);
    }
}

void frmSerialTerm::pConfigPanelShow(bool show)
{
    m_options.ConfigShown = show;
    m_config->setVisible(show);
    // Raised only when shown, so the panel lies above its sibling controls.
    if (show)
        m_config->raise();
}

void frmSerialTerm::pSetDefaults()
{
    // After the defaults are loaded, the controls are refreshed under the Loading guard. Then the
    // effects the click handlers would have had are applied directly: the receive terminator, the
    // layout and both colour themes.
    pSettings(SettingsMode::Defaults, m_options, m_parts.settings, m_parts.saver);
    pSettingsToControls();
    m_rx.pRxMsgTermApply();
    pLayoutSet();
    pColorsApply(false);
    pColorsApply(true);
}
