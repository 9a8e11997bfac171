// A recording stand-in for the health bar windows.
#pragma once

#include "effects/modHealthBar.h"

#include <vector>

class FakeHealthBarHost final : public HealthBarHost {
public:
    struct Call {
        bool shown; // true: the main window's show task; false: a refresh of the bar
        int shield;
        int health;
        friend bool operator==(const Call&, const Call&) = default;
    };
    std::vector<Call> calls;

    void pHealthBarTask(int action, int shield, int health) override
    {
        if (action == 0)
            calls.push_back({true, shield, health});
    }
    void pHealthBarUpdate(int shield, int health) override
    {
        calls.push_back({false, shield, health});
    }
};
