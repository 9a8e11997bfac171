// A random source that gives the numbers a test lists, in order, and then the last of them for
// ever, so a test can say exactly which draw gives which place.
#pragma once

#include "effects/RandomSource.h"

#include <vector>

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> values = {0.5}) : m_values(std::move(values)) {}
    double next() override
    {
        ++draws;
        const double value = m_values[m_next];
        if (m_next + 1 < m_values.size())
            ++m_next;
        return value;
    }
    void script(std::vector<double> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }

    int draws = 0;

private:
    std::vector<double> m_values;
    std::size_t m_next = 0;
};
