// The events that change the health value, and the one call that other parts of the program
// make to report them.
#pragma once

enum class HealthEvent : int {
    heRun = 0,        // a local run started: +50
    heError = 1,      // the running program reported an error: -50
    heKeyTyped = 2,   // a key typed in the editor: +1
    heBackspace = 3,  // Backspace in the editor: -2
    heSecondTick = 4, // one second passed: -1
    heReload = 5,     // read the saved value from the settings
};

class HealthEvents {
public:
    virtual ~HealthEvents() = default;
    virtual void pHealthEvent(HealthEvent code) = 0;
};
