// The sample programs: their texts, and the physics simulation running to its end.
#include "tools/samples/modSamplesPython.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

int lineCount(const std::string& text) { return int(std::count(text.begin(), text.end(), '\r')); }

TEST(SamplesTest, TextsAndTitles)
{
    modSamplesPython samples;
    const std::string sine = samples.pGetSample(0);
    EXPECT_EQ(samples.pGetSampleTitle(), "Sine Wave Plot");
    EXPECT_EQ(lineCount(sine), 13);
    EXPECT_EQ(sine.size(), 311u);
    EXPECT_EQ(sine.rfind("# Sine Wave Plot\r", 0), 0u);
    EXPECT_TRUE(sine.ends_with("\rplt.show()\r"));
    EXPECT_EQ(sine.find('\n'), std::string::npos);

    const std::string blink = samples.pGetSample(2);
    EXPECT_EQ(samples.pGetSampleTitle(), "Circuit Python Blink with Print");
    EXPECT_EQ(lineCount(blink), 19);
    EXPECT_TRUE(blink.ends_with("  print(ctr)\r\r"));
    EXPECT_NE(blink.find("\rled = digitalio.DigitalInOut(board.D13)\r"), std::string::npos);

    const std::string physics = samples.pGetSample(1);
    EXPECT_EQ(samples.pGetSampleTitle(), "Light Ray Simulation");
    EXPECT_EQ(lineCount(physics), 349);
    EXPECT_GT(physics.size(), 8192u);
    EXPECT_NE(physics.find("\rclass Ray:\r"), std::string::npos);

    EXPECT_EQ(samples.pGetSample(3), "");
    EXPECT_EQ(samples.pGetSample(-1), "");
    EXPECT_EQ(samples.pGetSampleTitle(), "Light Ray Simulation") << "the last title stays";
}

// The first python3 that can draw with matplotlib: the one on PATH, else the system's own.
QString pythonWithMatplotlib()
{
    QStringList candidates{QStandardPaths::findExecutable(QStringLiteral("python3")),
                           QStringLiteral("/usr/bin/python3")};
    for (const QString& python : candidates) {
        if (python.isEmpty())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import matplotlib")});
        if (probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0)
            return python;
    }
    return {};
}

TEST(SamplesTest, PhysicsSimulationRunsToItsEnd)
{
    const QString python = pythonWithMatplotlib();
    if (python.isEmpty())
        GTEST_SKIP() << "matplotlib cannot be imported by python3 (scripts/deps.sh installs "
                        "python3-matplotlib)";
    modSamplesPython samples;
    std::string code = samples.pGetSample(1);
    // The program runs as the run command saves it: CR LF line ends.
    std::string saved;
    for (char c : code)
        saved += c == '\r' ? std::string("\r\n") : std::string(1, c);
    QTemporaryDir config; // matplotlib's cache, so the test leaves nothing behind
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    env.insert(QStringLiteral("MPLCONFIGDIR"), config.path());
    run.setProcessEnvironment(env);
    run.start(python, {QStringLiteral("-c"), QString::fromLatin1(saved.c_str())});
    // Idle, the run takes a few seconds; matplotlib's first font scan can take minutes on a
    // machine busy with other work, and the run is only taken for hung beyond that.
    ASSERT_TRUE(run.waitForFinished(200000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Rays: 9"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Lensmaker equation: focus at x = 6.28")));
    EXPECT_TRUE(out.contains(QStringLiteral("Simulation:         focus at x = 6.3")));
}

} // namespace
