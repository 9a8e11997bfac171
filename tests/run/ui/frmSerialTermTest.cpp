// The serial monitor window over a connection to a scripted device: its options loaded, chosen,
// stored and saved; the options panel; received bytes in the pane; a typed line sent; the
// layouts; its help; and its close, which closes the connection.
#include "run/ui/frmSerialTerm.h"

#include "common/AppSettings.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "fakes/FakeRunHost.h"
#include "fakes/ScriptedConnection.h"
#include "run/serial/CommConnection.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modComm.h"
#include "run/serial/modSerialComm.h"
#include "run/ui/SerialTermConfigPanel.h"
#include "run/ui/TerminalTestArt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

// The fixture seeds a baud rate that is not in the list and data format 2 before the first load,
// and maps port 5 to /fake5.
class SerialTermTest : public testing::Test, protected ScriptedConnection {
protected:
    SerialTermTest()
    {
        resolver.setEntries({{5, QStringLiteral("/fake5")}});
        settings.SerialMonitor.BaudRate = 9500;
        settings.SerialMonitor.DataFormat = 2;
        load();
    }
    // window is a QPointer, so this delete does nothing after a test's close has already deleted
    // the window.
    ~SerialTermTest() override { delete window.data(); }

    // Each load builds a fresh window from the current settings; tests delete the window and load
    // again to see what was stored. Its callbacks count port selections and record help texts.
    void load()
    {
        window = new frmSerialTerm({settings, saver, clock, art, comm, port, connection,
                                    terminals,
                                    [this](QWidget*) { ++portSelections; },
                                    [this](QWidget*, HelpPopupText& help) { helps.push_back(help); }},
                                   nullptr);
    }
    // setCurrentIndex alone does not emit activated in Qt, so the signal is sent by hand to reach
    // the window's handler for a user's pick.
    void choose(int list, int entry)
    {
        window->cboValue(list)->setCurrentIndex(entry);
        window->cboValue(list)->activated(entry);
    }
    // The key press goes straight to the entry, as a Return typed there would.
    void pressEnter()
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(window->entry(), &press);
    }
    // Opens port 5 and makes the discarding first read.
    void openPort()
    {
        connection.pComConnect(true, 5);
        tick(3);
    }

    art::ArtRegistry art = terminalArt();
    FakeRunMainWindow mainWindow;
    // Character cells are 7 wide at whatever height is asked. The window joins this RunTerminals
    // as its monitor.
    RunTerminals terminals{[](int height) { return clsTermText::CharSize{7, height}; }, clock,
                           mainWindow};
    QPointer<frmSerialTerm> window;
    int portSelections = 0;
    std::vector<HelpPopupText> helps;
};

// The seeded rate 9500 becomes 9600 and is written back, and format 2 shows as Hex. Loading saves
// the serial monitor section exactly once.
TEST_F(SerialTermTest, LoadsItsOptionsAndJoinsTheRing)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Serial Monitor/Terminal"));
    EXPECT_EQ(window->size(), QSize(700, 476));
    EXPECT_EQ(comm.monitor(), &terminals.monitorLink());
    EXPECT_EQ(terminals.monitor(), &window->rx());
    EXPECT_EQ(window->cboValue(0)->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(settings.SerialMonitor.BaudRate, 9600) << "normalised and written back";
    EXPECT_EQ(window->cboValue(1)->currentText(), QStringLiteral("Hex, ie FF"));
    EXPECT_EQ(window->cboValue(2)->count(), 11);
    EXPECT_EQ(window->cboValue(9)->currentText(), QStringLiteral("Receive with Send line"));
    EXPECT_TRUE(window->chkValue()->isChecked());
    EXPECT_EQ(window->baudLabel()->text(), QStringLiteral("9600")) << "the rate the port opens at";
    EXPECT_EQ(window->headerText(), QStringLiteral(" data shown as Hexidecimal"));
    EXPECT_EQ(window->entry()->maxLength(), 1024);
    EXPECT_EQ(saver.masks, std::vector<std::int32_t>{isecSERIAL_MONITOR});
}

// Each change stores its setting and adds one save: masks grows from 1 to 2 to 3. Index 10 of the
// rate list is 115200. A reload shows the stored choices.
TEST_F(SerialTermTest, EveryOptionChangeIsStoredAndSavedSendOnEnterIncluded)
{
    choose(3, 2);
    EXPECT_EQ(settings.SerialMonitor.TimeStamp, 2);
    EXPECT_EQ(window->headerText(), QStringLiteral("  ctr    sec. ms      data shown as Hexidecimal"));
    EXPECT_EQ(saver.masks.size(), 2u);
    window->chkValue()->click();
    EXPECT_FALSE(settings.SerialMonitor.TxSendOnEnter);
    EXPECT_EQ(saver.masks.size(), 3u);
    choose(0, 10);
    EXPECT_EQ(settings.SerialMonitor.BaudRate, 115200);
    EXPECT_EQ(window->baudLabel()->text(), QStringLiteral("115200"));
    delete window.data();
    load();
    EXPECT_FALSE(window->chkValue()->isChecked()) << "kept for the next load";
    EXPECT_EQ(window->cboValue(3)->currentIndex(), 2);
}

// Bottom button 1 toggles the setup panel. The panel's button 0 restores every option while the
// panel stays open, and its button 2 closes it. Two further Setup clicks open it and close it
// again.
TEST_F(SerialTermTest, SetupShowsThePanelAndSetDefaultsRestoresEveryOption)
{
    window->bottomRow()->BtnClick(1);
    EXPECT_TRUE(window->configPanel()->isVisibleTo(window));
    choose(9, 3);
    choose(7, 2);
    window->configPanel()->okRow()->BtnClick(0);
    EXPECT_TRUE(window->configPanel()->isVisibleTo(window)) << "Set Defaults leaves it open";
    EXPECT_EQ(window->cboValue(9)->currentIndex(), 0);
    EXPECT_EQ(window->cboValue(1)->currentText(), QStringLiteral("ASCII (No Conversions)"));
    EXPECT_EQ(window->cboValue(4)->currentText(), QStringLiteral("CRLF (\\r\\n)"));
    EXPECT_EQ(window->cboValue(7)->currentText(), QStringLiteral("Black On White"));
    EXPECT_EQ(settings.SerialMonitor.Layout, 0);
    EXPECT_EQ(settings.SerialMonitor.RxColors, 0);
    window->configPanel()->okRow()->BtnClick(2);
    EXPECT_FALSE(window->configPanel()->isVisibleTo(window));
    window->bottomRow()->BtnClick(1);
    window->bottomRow()->BtnClick(1);
    EXPECT_FALSE(window->configPanel()->isVisibleTo(window));
}

// The bytes count includes the unfinished "C" (4 bytes, 1 message), but the pane shows "43" only
// after a quiet tick. syncPanes moves the buffered text into the panes. Bottom button 0 clears
// both the pane and the counts.
TEST_F(SerialTermTest, TheBoardsBytesShowInHexAndTheCountsFollow)
{
    openPort();
    device.answers = {{"AB\n", false}, {"C", false}};
    tick(2);
    window->syncPanes();
    EXPECT_EQ(window->rxPane()->toPlainText(), QStringLiteral("41 42 0A\n"));
    EXPECT_EQ(window->rxBytesBox()->text(), QStringLiteral("4"));
    EXPECT_EQ(window->rxMsgsBox()->text(), QStringLiteral("1"));
    tick();
    window->syncPanes();
    EXPECT_EQ(window->rxPane()->toPlainText(), QStringLiteral("41 42 0A\n43"))
        << "the quiet tick shows the unfinished message";
    window->bottomRow()->BtnClick(0);
    EXPECT_EQ(window->rxPane()->toPlainText(), QString());
    EXPECT_EQ(window->rxBytesBox()->text(), QStringLiteral("0"));
}

// Layout 2 sends a typed line followed by " \r\n". Enter empties the entry, while the Send button
// keeps its text. With send-on-Enter unchecked, Enter sends nothing and only empties the box.
TEST_F(SerialTermTest, ALineTypedIsSentWithItsEndingAndEchoed)
{
    choose(9, 2);
    openPort();
    window->entry()->setText(QStringLiteral("hello"));
    pressEnter();
    EXPECT_EQ(device.written, "hello \r\n");
    EXPECT_EQ(window->entry()->text(), QString());
    window->syncPanes();
    EXPECT_EQ(window->txPane()->toPlainText(), QStringLiteral("\nhello "));
    window->entry()->setText(QStringLiteral("again"));
    window->sendRow()->BtnClick(0);
    EXPECT_EQ(device.written, "hello \r\nagain \r\n");
    EXPECT_EQ(window->entry()->text(), QStringLiteral("again")) << "Send keeps the line";
    window->chkValue()->click();
    pressEnter();
    EXPECT_EQ(device.written, "hello \r\nagain \r\n") << "Enter only empties the box";
    EXPECT_EQ(window->entry()->text(), QString());
}

// A Run opens the port by its number: the monitor names it and its rate as soon as it is open,
// and a rate chosen in the options reopens the port at that rate.
TEST_F(SerialTermTest, APortOpenedByNumberIsShownAtOnceWithItsRate)
{
    // A rate picked after the open reopens the port at that rate, which is checked once 2 plus
    // kReopenDelayTicks ticks have passed.
    openPort();
    EXPECT_EQ(window->portLabel()->toolTip(), QStringLiteral("COM5  /fake5"));
    EXPECT_EQ(window->baudLabel()->text(), QStringLiteral("9600"));
    choose(0, 10);
    tick(2 + CommConnection::kReopenDelayTicks);
    EXPECT_EQ(device.options.back().baud, 115200);
    EXPECT_EQ(window->baudLabel()->text(), QStringLiteral("115200"));
}

// A board that stops reading takes part of a line: the monitor's status and the connection log
// say how many bytes were not sent, until a Send delivers all again.
TEST_F(SerialTermTest, ASendTheBoardDoesNotTakeWholeSaysHowMuchWasNotSent)
{
    // The 399 characters plus the 3-byte line ending make 402 bytes, and the device takes 20, so
    // 402 - 20 = 382 are reported as not sent. A whole Send brings the port name back, and so does
    // closing the port after another short send.
    openPort();
    device.writeRoom = 20;
    window->entry()->setText(QString(399, 'x'));
    window->sendRow()->BtnClick(0);
    EXPECT_EQ(device.written.size(), 20u);
    EXPECT_EQ(window->portLabel()->text(), QStringLiteral("382 bytes not sent"));
    EXPECT_TRUE(connection.pLogText().contains(
        QStringLiteral("Serial Port COM5 Send: 382 of 402 bytes not sent")));
    device.writeRoom = -1;
    window->sendRow()->BtnClick(0);
    EXPECT_EQ(window->portLabel()->toolTip(), QStringLiteral("COM5  /fake5"));
    device.writeRoom = 0;
    window->sendRow()->BtnClick(0);
    connection.disconnectClicked();
    tick();
    EXPECT_EQ(window->portLabel()->toolTip(), QStringLiteral("COM5  /fake5"))
        << "a closed port ends the notice";
}

// In layout 2 at 450x300, the entry starts where the transmit pane ends (174 + 75 = 249). Layout 1
// hides both the pane and the entry.
TEST_F(SerialTermTest, LayoutsPlaceThePanesAndFollowTheSize)
{
    window->show();
    choose(9, 2);
    window->resize(450, 300);
    EXPECT_TRUE(window->txPane()->isVisible());
    EXPECT_EQ(window->txPane()->geometry(), QRect(19, 174, 428, 75));
    EXPECT_EQ(window->entry()->geometry().y(), 249);
    choose(9, 1);
    EXPECT_FALSE(window->txPane()->isVisible());
    EXPECT_FALSE(window->entry()->isVisible());
}

// The receive pane shows its newest lines also after a layout or a size makes it shorter: in
// "Receive Above Transmit" the last lines were hidden below until more bytes came.
TEST_F(SerialTermTest, TheReceivePaneKeepsItsNewestLinesInViewThroughLayoutAndSize)
{
    // Tests-row button 0 fills the receive pane past its height, which atEnd's check of maximum >
    // 0 requires.
    window->show();
    window->configPanel()->testsRow()->BtnClick(0);
    const auto atEnd = [this] {
        const QScrollBar* bar = window->rxPane()->verticalScrollBar();
        return bar->maximum() > 0 && bar->value() == bar->maximum();
    };
    ASSERT_TRUE(atEnd());
    choose(9, 2);
    EXPECT_TRUE(atEnd()) << "the layout with the transmit pane";
    window->resize(450, 300);
    EXPECT_TRUE(atEnd()) << "the smallest window";
}

// Port-row button 0 calls the selection callback, button 2 closes the port and button 1 opens it.
// Closing the window deletes it and unlinks the monitor, and the port closes on the next tick.
TEST_F(SerialTermTest, ButtonsReachTheConnectionAndClosingClosesIt)
{
    window->portRow()->BtnClick(0);
    EXPECT_EQ(portSelections, 1);
    connection.pPortSelect(QStringLiteral("5"), -1);
    tick();
    window->portRow()->BtnClick(2);
    tick();
    EXPECT_EQ(connection.mlngPortState(), CommConnection::PortState::Closed);
    window->portRow()->BtnClick(1);
    tick();
    EXPECT_NE(connection.mlngPortState(), CommConnection::PortState::Closed);
    EXPECT_TRUE(window->portRow()->model().button(1).disabled) << "Open greyed while open";
    window->pStatusLabelsUpdate();
    EXPECT_EQ(window->portLabel()->text(), QStringLiteral("5"));
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(comm.monitor(), nullptr);
    tick();
    EXPECT_EQ(connection.mlngPortState(), CommConnection::PortState::Closed);
}

// Bottom button 2 and the frame's help show the same 104-line text.
TEST_F(SerialTermTest, HelpShowsTheSame104LinesEveryTime)
{
    window->bottomRow()->BtnClick(2);
    window->frame()->HelpShow();
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[0].caption, QStringLiteral("Help:  Serial Monitor/Terminal"));
    EXPECT_EQ(helps[0].lines, 104);
    EXPECT_EQ(helps[1].text, helps[0].text);
}

} // namespace
