// Entry point of the window tests: one QApplication for every test, offscreen unless a platform
// was chosen (the smoke tests run real windows under Xvfb).
#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The offscreen screen: a desktop of 1600 x 1000 rather than the platform's own 800 x 800, so a
// window placed beside its owner has room there; tests near the screen's edges read the edges.
constexpr char kOffscreen[] = "offscreen:configfile=" QVC_TEST_DATA_DIR "/offscreen-screen.json";

} // namespace

int main(int argc, char** argv)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", kOffscreen);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
