// What the run benchmarks put around the run subsystem: a settings saver, a health value and a
// main window that do nothing, and the offscreen application with the program's picture sheets.
#pragma once

#include "common/HealthEvent.h"
#include "common/IniSectionSaver.h"
#include "controls/art/ArtRegistry.h"
#include "controls/art/ControlSheetIds.h"
#include "controls/art/FrameSheets.h"
#include "run/RunHost.h"
#include "run/RunServices.h"

#include <QApplication>
#include <QByteArray>
#include <QWidget>

class NoSave final : public IniSectionSaver {
public:
    int pIniFile_SaveSections(std::int32_t) override { return 0; }
};

class NoHealth final : public HealthEvents {
public:
    void pHealthEvent(HealthEvent) override {}
};

// The main window as the run sees it; it shows the terminal at its own top left.
class BenchMainWindow final : public QWidget, public NullRunMainWindow {
public:
    RunServices* run = nullptr;
    void pTerminalShow() override
    {
        if (run)
            run->showTerminal(0, 0);
    }
};

// The application of a benchmark, offscreen unless a platform was chosen, with the picture
// sheets the terminal's frame and controls are drawn from.
struct BenchApplication {
    static int& offscreenUnlessChosen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    BenchApplication(int& argc, char** argv) : app(offscreenUnlessChosen(argc), argv)
    {
        art::addControlSheets(art);
        art::addFrameSheets(art);
    }

    QApplication app;
    art::ArtRegistry art;
};
