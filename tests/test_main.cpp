#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The program writes settings, the vehicle register and rate tables into the
// user's own folders: every test gets a home of its own, empty, for its run
// (the programs it starts, such as tolarius-cli, inherit it), and the test
// mode of QStandardPaths on top, so that no test touches the real user's
// files and no test sees another's.
class HomePerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        m_home = std::make_unique<QTemporaryDir>();
        if (!m_home->isValid())
            return;
        const QString home = m_home->path();
        qputenv("HOME", home.toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_CACHE_HOME", (home + QStringLiteral("/.cache")).toUtf8());
    }
    void OnTestEnd(const ::testing::TestInfo&) override { m_home.reset(); }

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

} // namespace

// Every test program gets a QApplication, so that widget tests and model tests
// share one main; without a display the offscreen platform stands in.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new HomePerTest);
    return RUN_ALL_TESTS();
}
