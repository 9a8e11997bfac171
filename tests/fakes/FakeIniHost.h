// A settings engine in a temporary program home, with a fixed start-up time, a fixed interpreter
// and hooks that record what the apply step tells the rest of the program.
#pragma once

#include "shell/settings/modIniFileQV.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct FakeIniHost {
    QTemporaryDir home;
    std::int64_t stamp = 1;               // what the change stamp answers
    bool stampFromFile = true;            // else the stamp above
    std::vector<BoardMode> updateModes;   // every pUpdateMode call
    int settingsCopies = 0;
    int schemeConversions = 0;
    std::unique_ptr<modIniFileQV> ini;

    FakeIniHost() { reset(); }

    // A fresh engine over the same folder, as at a new start of the program.
    void reset();
    QString path() const { return home.path() + "/QVCoder.ini"; }
    QByteArray fileBytes() const;
    void writeFile(const QByteArray& bytes) const;
    AppSettings& settings() { return ini->appSettings(); }
};

// Turns "\n" into "\r\n", for expected file texts written readably.
QByteArray crlf(const char* text);
