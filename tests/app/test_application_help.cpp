// The program as put together: the Help command with a fresh help object each time, the one help
// window it keeps, and the home page command.

#include "app/application.h"
#include "help/chm_file.h"
#include "help/help_browser.h"
#include "shell/about/about_links.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kromvi;

namespace {

// The path is a macro that the build has to define.
const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

// The program on the fake platform, "installed" in a temporary folder.
struct Program {
    // The folder and the platform are declared before the application and so outlive it: the
    // program can still use both while it is being destroyed.
    QTemporaryDir folder;
    FakePlatform platform;
    std::unique_ptr<Application> application;

    explicit Program(bool withHelpFile) {
        platform.programDirectory = folder.path();
        // Copied before the Application is made, into the folder that the platform gives as the
        // program's own. Without the copy, that folder has no help file.
        if (withHelpFile)
            QFile::copy(HelpFile, folder.filePath(QStringLiteral("kromvi.chm")));
        application = std::make_unique<Application>(platform);
        application->window().Load();
        application->window().controls().tmrClip->stop();
    }
    frmMain& window() { return application->window(); }
    void Help() { window().menus().mnuHelpHelp->trigger(); }
};

} // namespace

// The commands are run by triggering the menu actions, so the link from menu to command is tested
// along with the command.
class TestApplicationHelp : public QObject {
    Q_OBJECT

  private slots:
    void helpOpensOneWindow();
    void helpWindowClosesWithTheProgram();
    void missingHelpFileIsToldNotFatal();
    void homePage_data();
    void homePage();
};

void TestApplicationHelp::helpOpensOneWindow() {
    Program program(true);
    program.Help();
    QPointer<HelpWindow> window = program.application->help().window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->file().path(), program.folder.filePath(QStringLiteral("kromvi.chm")));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Welcome to Kromvi"));
    // Leaves the first topic, so that the title check below can pass only if the second Help has
    // gone back to it.
    window->browser()->setSource(HelpBrowser::TopicUrl(QStringLiteral("kromvi6.htm")));
    // A second Help brings the same window back to the first topic; nothing else is opened.
    program.Help();
    QCOMPARE(program.application->help().window(), window.data());
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Welcome to Kromvi"));
    QVERIFY(program.platform.messages.isEmpty());
    QVERIFY(!program.window().core().IsClosing);
}

void TestApplicationHelp::helpWindowClosesWithTheProgram() {
    Program program(true);
    program.Help();
    // The QPointer turns null when the help window is deleted, which is what the test waits for at
    // its end.
    QPointer<HelpWindow> window = program.application->help().window();
    QVERIFY(window);
    program.window().show();
    program.platform.UnloadWindow(&program.window());
    QVERIFY(!program.window().isVisible());
    // Polled with the event loop running, since the window may be deleted only when the loop gets
    // to it.
    QTRY_VERIFY(!window);
}

void TestApplicationHelp::missingHelpFileIsToldNotFatal() {
    Program program(false);
    const QString path = program.folder.filePath(QStringLiteral("kromvi.chm"));
    // Queued before Help runs, because the message is shown during that call. The text names the
    // full path in the program's folder.
    program.platform.AnswerNextMessage(ResultOK,
                                       QStringLiteral("The file %1 does not exist.").arg(path));
    program.Help();
    QCOMPARE(program.platform.messages.size(), 1);
    QCOMPARE(program.platform.messages.front().title, QStringLiteral("HTML Help Class"));
    // No window is left behind by the failed attempt, and the program goes on: it is neither
    // closing nor has it shown a fatal error.
    QVERIFY(!program.application->help().window());
    QVERIFY(!program.window().core().IsClosing);
    QVERIFY(!program.window().core().FatalShown);
}

void TestApplicationHelp::homePage_data() {
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("message");
    QTest::newRow("opened") << true << "";
    QTest::newRow("the opener fails") << false << "Problem with browser.";
}

void TestApplicationHelp::homePage() {
    QFETCH(bool, succeeds);
    QFETCH(QString, message);
    // The home page command does not need the help file, so none is installed.
    Program program(false);
    if (!message.isEmpty())
        program.platform.AnswerNextMessage(ResultOK, message);
    program.window().menus().mnuHomePage->trigger();
    QCOMPARE(program.platform.openedAddresses, QStringList{HomePageAddress()});
    // The opener has started but not answered, so there is nothing to tell yet. Only FinishOpener
    // settles whether the warning comes.
    QVERIFY(program.platform.messages.isEmpty());
    program.platform.FinishOpener(succeeds);
    QCOMPARE(program.platform.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(program.platform.messages.first().icon, MessageIcon::Warning);
        QCOMPARE(program.platform.messages.first().buttons, MessageButtons::OK);
        QCOMPARE(program.platform.messages.first().title, QStringLiteral("Kromvi"));
    }
    QVERIFY(!program.window().core().IsClosing);
}

// Provides the QApplication and runs the slots; the moc output follows because the class is
// declared in this .cpp file.
QTEST_MAIN(TestApplicationHelp)
#include "test_application_help.moc"
