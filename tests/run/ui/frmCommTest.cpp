// The "Serial Connection" window over a connection to a scripted device: its size and Log
// toggle, the port panel's start-up, choosing a port from the list or the entry box, the buttons,
// the log and status line it shows, and its help.
#include "run/ui/frmComm.h"

#include "common/AppSettings.h"
#include "controls/ui/ctlButtonGroup.h"
#include "controls/ui/frame/ctlFormStyle.h"
#include "fakes/ScriptedConnection.h"
#include "platform/SerialPortList.h"
#include "run/serial/CommConnection.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modComm.h"
#include "run/serial/modDevInfo.h"
#include "run/serial/modSerialComm.h"
#include "run/ui/CommPortPanel.h"
#include "run/ui/TerminalTestArt.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

// Lists exactly one USB serial port and gives the same fixed answers to every question about the
// port's node, group membership, super-user and running processes, so the panel's list and the
// device report are shaped only by this record.
struct OnePort final : SerialPortLister {
    std::vector<SerialPortRecord> ports() const override
    {
        // The record's description is the text that the panel's list line and the window's port
        // label repeat after "USB Serial:", with the device path in brackets.
        return {{QStringLiteral("/dev/ttyACM0"), QStringLiteral("CircuitPython CDC control"), {}, {},
                 true, 0x239A, 0x80F4}};
    }
    SerialNodeFacts node(const QString&) const override
    {
        return {true, true, true, true, "dialout", 0660};
    }
    bool userInGroup(const QString&) const override { return true; }
    bool superUser() const override { return false; }
    bool processRunning(const QString&) const override { return false; }
};

// The fixture inherits ScriptedConnection, and connection, resolver, settings, device and tick
// come from it; the fields below are built on top of them.
class CommWindowTest : public testing::Test, protected ScriptedConnection {
protected:
    CommWindowTest() { window.move(0, 0); }

    art::ArtRegistry art = terminalArt();
    OnePort lister;
    // Members are built in declaration order, so lister and devices must stay above window, which
    // is constructed with both.
    modDevInfo devices{lister, resolver};
    std::vector<HelpPopupText> helps;
    // The help callback records each popup text, so tests can count the helps and compare them.
    frmComm window{{connection, devices, lister, settings, art,
                    [this](QWidget*, HelpPopupText& help) { helps.push_back(help); }},
                   nullptr};
};

// Button 1 of the bottom row toggles the log half: each click doubles the width or halves it again
// (440 to 880 and back), and the height stays 268. The log already holds its start-up line before
// the window is ever shown.
TEST_F(CommWindowTest, AFixedWindowThatTheLogButtonWidens)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Serial Connection"));
    EXPECT_EQ(window.size(), QSize(440, 268));
    EXPECT_FALSE(window.isVisible());
    window.bottomRow()->BtnClick(1);
    EXPECT_EQ(window.size(), QSize(880, 268));
    window.bottomRow()->BtnClick(1);
    EXPECT_EQ(window.size(), QSize(440, 268));
    EXPECT_TRUE(window.logBox()->toPlainText().contains(QStringLiteral("Program Startup")));
}

// Each fixed label's text must end before the control beside it: in the window's default font
// the panel's "Click on COM Port used for Hardware:" ran under the "Refresh" button.
TEST_F(CommWindowTest, FixedLabelsEndBeforeTheControlsBesideThem)
{
    // Both the window and its port panel are checked, each only among its own direct children.
    for (QWidget* area : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.portPanel())}) {
        const QList<QWidget*> children = area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (const QLabel* label : area->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            // The label's text is measured by its size hint at its position, so the check follows
            // the text in the current font rather than the geometry the label was given.
            const QRect text(label->pos(), label->sizeHint());
            for (const QWidget* other : children) {
                // Other labels, hidden controls and anything starting at or left of the label are
                // skipped, so only controls to its right can collide.
                if (qobject_cast<const QLabel*>(other) || other->isHidden() || other->x() <= label->x())
                    continue;
                EXPECT_FALSE(text.intersects(other->geometry()))
                    << label->text().toStdString() << " runs under a "
                    << other->metaObject()->className() << " at " << other->x();
            }
        }
    }
}

// Both closing and the Exit button (bottom row 2) only hide the window, so the same object can be
// shown again.
TEST_F(CommWindowTest, ClosingOrExitOnlyHides)
{
    window.pShow(nullptr, 0, 0, false);
    ASSERT_TRUE(window.isVisible());
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.pShow(nullptr, 0, 0, false);
    window.bottomRow()->BtnClick(2);
    EXPECT_FALSE(window.isVisible());
}

// Each pShow starts the count again: after five ticks the panel is still hidden, and the sixth
// opens it at (8, 22) with one "COMn" line per listed port. After closeClicked hides it, another
// showing needs six more ticks.
TEST_F(CommWindowTest, EveryShowingOpensThePortPanelOnTheSixthTick)
{
    window.pShow(nullptr, 0, 0, false);
    tick(5);
    EXPECT_FALSE(window.portPanel()->isVisible());
    tick();
    ASSERT_TRUE(window.portPanel()->isVisible());
    EXPECT_EQ(window.portPanel()->pos(), QPoint(8, 22));
    ASSERT_EQ(window.portPanel()->list()->count(), 1);
    EXPECT_EQ(window.portPanel()->list()->item(0)->text(),
              QStringLiteral("COM1\tUSB Serial: CircuitPython CDC control (/dev/ttyACM0)"));
    window.portPanel()->closeClicked();
    EXPECT_FALSE(window.portPanel()->isVisible());
    window.pShow(nullptr, 0, 0, false);
    tick(6);
    EXPECT_TRUE(window.portPanel()->isVisible()) << "a second showing opens it again";
}

// A Run opens [Com] ComLast by number: the window shows that port and its device file, whether
// it was made before the open or after it.
TEST_F(CommWindowTest, APortARunOpenedIsShownInTheWindowMadeBeforeOrAfter)
{
    // The resolver maps port number 5 to /fake5. The open happens on the connection's ticks, and a
    // window made afterwards reads the already open port and its status when it is constructed.
    resolver.setEntries({{5, QStringLiteral("/fake5")}});
    connection.pComConnect(true, 5);
    tick(10);
    EXPECT_EQ(window.portLabel()->text(), QStringLiteral(" COM5  /fake5"));
    frmComm later{{connection, devices, lister, settings, art, {}}, nullptr};
    EXPECT_EQ(later.portLabel()->text(), QStringLiteral(" COM5  /fake5"));
    EXPECT_EQ(later.statusLabel()->text(), QStringLiteral(" Connection Port Open"));
}

// The reason for a refused open can be longer than the narrow window: its middle gives way, so
// the holder's name and PID stay in sight, and the whole line is the tip.
TEST_F(CommWindowTest, AnOpenRefusedForAnotherProgramNamesItWithinTheWindow)
{
    // A long device path makes the refusal line wider than the 440-wide window.
    const QString path = QStringLiteral("/dev/serial/by-id/usb-Adafruit_Feather_RP2040_DF6050-if00");
    resolver.setEntries({{5, path}});
    // The scripted device fails at its "Create: " step with the given code and names the program
    // holding the port.
    device.failStep = "Create: ";
    device.failCode = 16;
    device.failHolder = "screen (PID 4242)";
    connection.pComConnect(true, 5);
    tick(10);
    const QLabel* status = window.statusLabel();
    // The tooltip carries the whole line. The shown text is shortened in its middle so that it
    // still ends with the holder's PID, and its advance fits between the label's x and 4 pixels
    // short of the window's right edge.
    EXPECT_EQ(status->toolTip(), QStringLiteral(" Open Failed: ") + path
                                     + QStringLiteral(" is in use by screen (PID 4242)"));
    EXPECT_TRUE(status->text().endsWith(QStringLiteral("(PID 4242)")))
        << status->text().toStdString();
    EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()),
              window.width() - status->x() - 4);
}

// A click on a list line hides the panel and names the port at once, but the device is opened only
// on the next tick. After the open, Connect is greyed, Disconnect is enabled, and the status and
// open counter are set ten ticks later.
TEST_F(CommWindowTest, AListLineOrATypedNumberSelectsAndOpensThePort)
{
    window.pShow(nullptr, 0, 0, false);
    tick(6);
    QListWidget* list = window.portPanel()->list();
    list->itemClicked(list->item(0));
    EXPECT_FALSE(window.portPanel()->isVisible());
    EXPECT_EQ(window.portLabel()->text(),
              QStringLiteral(" COM1  USB Serial: CircuitPython CDC control (/dev/ttyACM0)"));
    tick();
    EXPECT_EQ(device.opened, std::vector<std::string>{"/dev/ttyACM0"});
    EXPECT_TRUE(window.logBox()->toPlainText().startsWith(QStringLiteral("02 09:30:00 Serial Port COM1 Baud:9600 Opened OK")));
    EXPECT_TRUE(window.connectRow()->model().button(1).disabled) << "Connect";
    EXPECT_FALSE(window.connectRow()->model().button(2).disabled) << "Disconnect";
    tick(10);
    EXPECT_EQ(window.statusLabel()->text(), QStringLiteral(" Connection Port Open"));
    EXPECT_EQ(window.openCounter()->text(), QStringLiteral(" 1"));

    // With EnumCnt at 4, button 0 of the connect row refills the list with four numbered "ComN"
    // lines instead of the lister's port. A number typed in the entry is taken even beyond the
    // list's length, and its open is checked only after 65 ticks.
    settings.Com.EnumCnt = 4;
    window.connectRow()->BtnClick(0);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("Com4"));
    window.portPanel()->entry()->setText(QStringLiteral("17"));
    window.portPanel()->openRow()->BtnClick(0);
    EXPECT_EQ(window.portLabel()->text(), QStringLiteral(" COM17"));
    tick(65);
    EXPECT_EQ(device.opened.back(), "/dev/ttyUSB0") << "the typed number counts in the numbered list";
}

TEST_F(CommWindowTest, ConnectDisconnectAndClearingTheLog)
{
    // A port chosen by number opens on the next tick. Disconnect (2) and Connect (1) close it and
    // open it again, which makes two opens. After the log is cleared, its line numbering starts
    // again at 01.
    connection.pPortSelect(QStringLiteral("5"), -1);
    tick();
    window.connectRow()->BtnClick(2);
    tick();
    EXPECT_TRUE(window.logBox()->toPlainText().startsWith(QStringLiteral("03 09:30:00 Serial Port COM5 Closed OK")));
    window.connectRow()->BtnClick(1);
    tick();
    EXPECT_EQ(device.opened.size(), 2u);
    window.clearLogRow()->BtnClick(0);
    EXPECT_EQ(window.logBox()->toPlainText(), QString());
    connection.pLogWrite(QStringLiteral("next"));
    EXPECT_TRUE(window.logBox()->toPlainText().startsWith(QStringLiteral("01 ")));
}

// There are three routes to help: the frame, the balloon and bottom button 0. The first two give
// the same 42-line caption, and the device report has its own caption and text.
TEST_F(CommWindowTest, HelpAndTheDeviceReportGoToTheHelpPopUp)
{
    window.frame()->HelpShow();
    window.pPopUpBalloonHelp();
    window.bottomRow()->BtnClick(0);
    ASSERT_EQ(helps.size(), 3u);
    EXPECT_EQ(helps[0].caption, QStringLiteral("Chip/Hardware Connection"));
    EXPECT_EQ(helps[0].lines, 42);
    EXPECT_EQ(helps[1].caption, helps[0].caption);
    EXPECT_EQ(helps[2].caption, QStringLiteral("Serial Devices"));
    EXPECT_TRUE(helps[2].text.contains(QStringLiteral("you may open it")));
}

} // namespace
