// A board connection over a scripted serial device, with its settings, clock, terminal and host
// facts, for the tests of the connection and of the windows over it. Tick it by hand.
#pragma once

#include "common/AppSettings.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/FakeSerialPortLister.h"
#include "fakes/RecordingCommTerminal.h"
#include "fakes/RecordingSectionSaver.h"
#include "run/serial/CommConnection.h"
#include "run/serial/PortResolver.h"
#include "run/serial/modComm.h"
#include "run/serial/modSerialComm.h"

struct ScriptedConnection {
    AppSettings settings;
    RecordingSectionSaver saver;
    FakeClock clock;
    PortResolver resolver;
    FakeSerialDevice device;
    modSerialComm port{device, resolver, settings};
    RecordingCommTerminal terminal;
    modComm comm{port, terminal};
    FakeSerialPortLister host;
    CommConnection connection{{port, comm, terminal, settings, saver, clock, host}};

    // count ticks of 10 ms.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock.advance(CommConnection::kTickMs);
            connection.tick(clock.nowMs());
        }
    }
};
