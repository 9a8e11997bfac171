// The run tests wait for real child processes in an event loop with a deadline; the loop needs
// an application object, so one lives for the whole test program.
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

class CoreApplicationEnvironment final : public testing::Environment {
public:
    void SetUp() override
    {
        if (!QCoreApplication::instance())
            m_app = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[16] = "run_core_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QCoreApplication> m_app;
};

const testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new CoreApplicationEnvironment);

} // namespace
