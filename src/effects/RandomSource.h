// The random numbers of the effects: uniform in [0, 1), drawn fresh at each use. Tests hand in a
// seeded source so every frame of an effect can be replayed.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [0, 1).
    virtual double next() = 0;
};

// A Mersenne twister with a chosen seed; the running program seeds it from the clock.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    double next() override
    {
        // generate_canonical may round up to exactly 1 on rare draws; the effects need [0, 1).
        const double value = m_uniform(m_engine);
        return value < 1.0 ? value : 0.0;
    }

private:
    std::mt19937 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};
