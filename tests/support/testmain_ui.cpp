#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window a test leaves open lives on into the tests after it, holding a reference
// to a context that is gone: every test closes what it opened.
class LeftoverWindows final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList left;
        for (const QWidget *w : QApplication::topLevelWidgets())
            left << QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
        EXPECT_TRUE(left.isEmpty()) << "windows left open: " << left.join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

int main(int argc, char **argv)
{
    // gtest_discover_tests runs this binary without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + "/quindle-test-runtime";
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeftoverWindows);
    return RUN_ALL_TESTS();
}
