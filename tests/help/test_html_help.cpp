// The help class: where it looks for the help file, what it tells the user, and that nothing it
// meets ever leaves it. The registration is the fake platform's table; the files are real, in a
// temporary folder.

#include "help/environment.h"
#include "help/help_display.h"
#include "help/html_help.h"
#include "tests/support/fake_platform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kromvi;

namespace {

// The title expected on the class's message boxes; MessageTexts compares against it.
const QString Title = QStringLiteral("HTML Help Class");
// The key below LocalMachine under which the tests register help files: a value's name is the file
// name, its data the folder.
const QString HelpKey = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");

// Records what it was asked to show; answers with a scripted handle.
class RecordingDisplay : public HelpDisplay {
  public:
    // Not zero, so that a handle passed on from here can be told from the 0 that stands for no
    // display.
    std::int32_t handle = 42;
    bool fails = false;
    QStringList shown; // "file|topic"

    // Records before it throws, so a failing display still counts as asked. That is how the "help
    // window fails" case can expect one entry and yet handle 0.
    std::int32_t DisplayTopic(const QString& file, const QString& topic) override {
        shown.append(file + QLatin1Char('|') + topic);
        if (fails)
            throw std::runtime_error("the help window cannot be made");
        return handle;
    }
};

// A temporary folder with the program's folder "program" and a registered folder "registered".
// In the texts of a case, {tmp}, {prog} and {reg} stand for their paths.
struct Folders {
    // Removes the folder and its contents when it is destroyed, so a Folders object has to outlive
    // the help call under test.
    QTemporaryDir dir;
    // Works on its own copy of the text. A text without placeholders comes back unchanged, so
    // plain names such as "kromvi.chm" can go through it too.
    QString Expand(QString text) const {
        text.replace(QStringLiteral("{prog}"), dir.path() + QStringLiteral("/program"));
        text.replace(QStringLiteral("{reg}"), dir.path() + QStringLiteral("/registered"));
        text.replace(QStringLiteral("{tmp}"), dir.path());
        return text;
    }
    QStringList Expand(const QStringList& texts) const {
        QStringList result;
        for (const QString& text : texts)
            result.append(Expand(text));
        return result;
    }
    // "name" makes a file, "name/" a folder.
    void Make(const QStringList& entries) const {
        // Both folders exist even when a case lists no files, so a file that is not found is
        // missing itself and not for want of its folder.
        QDir(dir.path()).mkpath(QStringLiteral("program"));
        QDir(dir.path()).mkpath(QStringLiteral("registered"));
        for (const QString& entry : entries) {
            const QString path = Expand(entry);
            // The trailing slash alone decides: "{prog}/kromvi.chm/" makes a folder of that name,
            // which the folder case relies on.
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(path));
            } else {
                QVERIFY(QDir().mkpath(QFileInfo(path).path()));
                QFile file(path);
                // Opening for writing creates the file and leaves it empty. That is enough,
                // because RecordingDisplay never reads what it is asked to show.
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
    }
};

// The texts in the order shown. A box with the wrong title, icon or buttons adds an extra entry,
// so comparing the list with the expected texts fails and the output says why.
QStringList MessageTexts(const FakePlatform& platform) {
    QStringList texts;
    for (const FakePlatform::Message& m : platform.messages) {
        texts.append(m.text);
        // Every message of the class: its title, the exclamation icon, an OK button.
        if (m.title != Title || m.icon != MessageIcon::Warning || m.buttons != MessageButtons::OK)
            texts.append(QStringLiteral("(wrong look: %1)").arg(m.title));
    }
    return texts;
}

} // namespace

// The display tests build an HTMLHelp on a fake platform and a RecordingDisplay, set file and
// topic, call HHDisplayTopicURL and then read the results from three sides: the messages, the
// display requests and the object's own members. The expansion test calls its function directly.
class TestHtmlHelp : public QObject {
    Q_OBJECT

  private slots:
    void searchOrderAndMessages_data();
    void searchOrderAndMessages();
    void membersThatNothingSets();
    void errorsNeverLeave_data();
    void errorsNeverLeave();
    void expandsEnvironmentReferences_data();
    void expandsEnvironmentReferences();
};

// "handle" is what the display will answer, not always what the class ends up with. An empty
// "shown" means that the display must not be asked, and then HHWndHandle has to stay 0.
void TestHtmlHelp::searchOrderAndMessages_data() {
    QTest::addColumn<QString>("chmFile");
    // The registered values as "name=data", split at the last "=" (a leading "+" marks no
    // expansion); no key at all when the list is empty.
    QTest::addColumn<QStringList>("registered");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<std::int32_t>("handle");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("finalChmFile");
    QTest::addColumn<bool>("regFileExists");
    QTest::addColumn<QString>("regFilePath");
    QTest::addColumn<bool>("registryAsked");

    const QString in = QStringLiteral("{reg}/kromvi.chm");
    const QString beside = QStringLiteral("{prog}/kromvi.chm");
    const QString chm = QStringLiteral("kromvi.chm");
    const QString missing = QStringLiteral("The file %1 does not exist.");

    // The file is present in both places, so the result shows which one is looked at first.
    QTest::newRow("registered and present: the registered file wins")
        << chm << QStringList{"kromvi.chm={reg}"} << QStringList{in, beside} << 42 << QStringList{}
        << in << in << true << "{reg}" << true;
    // The registered path keeps its trailing separator in HHRegFilePath, but joining it with the
    // name must not add a second one.
    QTest::newRow("registered folder ending in a separator: no doubled one")
        << chm << QStringList{"kromvi.chm={reg}/"} << QStringList{in} << 42 << QStringList{} << in
        << in << true << "{reg}/" << true;
    QTest::newRow("registered name in capitals matches")
        << chm << QStringList{"KROMVI.CHM={reg}"} << QStringList{in} << 42 << QStringList{} << in
        << in << true << "{reg}" << true;
    QTest::newRow("another value first, this one found")
        << chm << QStringList{"other.chm={prog}", "kromvi.chm={reg}"} << QStringList{in} << 42
        << QStringList{} << in << in << true << "{reg}" << true;
    // The test sets the variable to the registered folder, so both the path shown and
    // HHRegFilePath have to hold the expanded folder.
    QTest::newRow("expandable value: the environment's folder")
        << chm << QStringList{"kromvi.chm=%KROMVI_TEST_HELP_FOLDER%"} << QStringList{in} << 42
        << QStringList{} << in << in << true << "{reg}" << true;
    // The same data without expansion names a folder that does not exist. The percent text
    // therefore appears literally in both messages and in the final path, and the file beside the
    // program is not used.
    QTest::newRow("plain text value: no expansion")
        << chm << QStringList{"+kromvi.chm=%KROMVI_TEST_HELP_FOLDER%"} << QStringList{beside} << 42
        << QStringList(2, missing.arg("%KROMVI_TEST_HELP_FOLDER%/kromvi.chm")) << QString()
        << "%KROMVI_TEST_HELP_FOLDER%/kromvi.chm" << false << "%KROMVI_TEST_HELP_FOLDER%" << true;
    // A registration that exists decides the folder even when its file is gone. The good file
    // beside the program makes sure that a fallback would be noticed.
    QTest::newRow("registered but missing: told twice, the program's folder not tried")
        << chm << QStringList{"kromvi.chm={reg}"} << QStringList{beside} << 42
        << QStringList(2, missing.arg(in)) << QString() << in << false << "{reg}" << true;
    QTest::newRow("no registration: beside the program")
        << chm << QStringList{} << QStringList{beside} << 42 << QStringList{} << beside << beside
        << false << "" << true;
    QTest::newRow("key without the value: beside the program")
        << chm << QStringList{"other.chm={reg}"} << QStringList{beside} << 42 << QStringList{}
        << beside << beside << false << "" << true;
    // One message here, against two for a registered file that is missing.
    QTest::newRow("nowhere: the path tried is named")
        << chm << QStringList{} << QStringList{} << 42 << QStringList{missing.arg(beside)}
        << QString() << beside << false << "" << true;
    // A name that carries a path skips the registration altogether, even though a matching value
    // and its file are there.
    QTest::newRow("a path is tested unchanged, without the registration")
        << "{tmp}/elsewhere/kromvi.chm" << QStringList{"kromvi.chm={reg}"}
        << QStringList{"{tmp}/elsewhere/kromvi.chm", in} << 42 << QStringList{}
        << "{tmp}/elsewhere/kromvi.chm"
        << "{tmp}/elsewhere/kromvi.chm" << false << "" << false;
    // The check for the ending ignores case, but the name keeps its capitals in the final path.
    // The file is made with the same capitals, so the case also holds on file systems that tell
    // them apart.
    QTest::newRow("the name check ignores case")
        << "KROMVI.CHM" << QStringList{} << QStringList{"{prog}/KROMVI.CHM"} << 42 << QStringList{}
        << "{prog}/KROMVI.CHM"
        << "{prog}/KROMVI.CHM" << false << "" << true;
    // The name is refused before anything is searched: value and file both exist, yet the
    // registration is not read and CHMFile stays as it was set.
    QTest::newRow("not a help file name")
        << "kromvi.txt" << QStringList{"kromvi.txt={reg}"} << QStringList{"{prog}/kromvi.txt"} << 42
        << QStringList{"kromvi.txt is not a valid HTML Help file."} << QString() << "kromvi.txt"
        << false << "" << false;
    // The message begins with a blank because the name put in front of it is empty.
    QTest::newRow("empty name") << "" << QStringList{} << QStringList{} << 42
                                << QStringList{" is not a valid HTML Help file."} << QString() << ""
                                << false << "" << false;
    // The pattern would match the kromvi.chm that is present, so this fails if the file were
    // looked up by a directory search that honours wildcards.
    QTest::newRow("a wildcard is no file")
        << "{prog}/kromv?.chm" << QStringList{} << QStringList{beside} << 42
        << QStringList{missing.arg("{prog}/kromv?.chm")} << QString() << "{prog}/kromv?.chm"
        << false << "" << false;
    QTest::newRow("a folder named like the help file is no file")
        << chm << QStringList{} << QStringList{beside + "/"} << 42
        << QStringList{missing.arg(beside)} << QString() << beside << false << "" << true;
    // The file exists, so the display is asked; its answer of 0 is what leads to the message. The
    // path therefore appears as shown and in the message as well.
    QTest::newRow("a file that is no help file is told")
        << chm << QStringList{} << QStringList{beside} << 0
        << QStringList{QStringLiteral("The file %1 could not be opened.").arg(beside)} << beside
        << beside << false << "" << true;
    // The entry splits into the name "a=b.chm" and the folder "{reg}". A split at the first "="
    // would leave the name "a".
    QTest::newRow("a registered name holding \"=\" keeps its folder whole")
        << "a=b.chm" << QStringList{"a=b.chm={reg}"} << QStringList{"{reg}/a=b.chm"} << 42
        << QStringList{} << "{reg}/a=b.chm"
        << "{reg}/a=b.chm" << true << "{reg}" << true;
    // Two folders of some 200 bytes each, one of them with blanks, "%", "&" and quotes.
    const QString odd = QStringLiteral("{reg}/") + QString(100, QChar(0x00E9)) +
                        QStringLiteral("/ f\u00FCr % & 'Hilfe' ") + QString(150, QLatin1Char('x'));
    QTest::newRow("a long registered folder of any characters")
        << chm << QStringList{"kromvi.chm=" + odd} << QStringList{odd + "/kromvi.chm"} << 42
        << QStringList{} << odd + "/kromvi.chm" << odd + "/kromvi.chm" << true << odd << true;
}

void TestHtmlHelp::searchOrderAndMessages() {
    QFETCH(QString, chmFile);
    QFETCH(QStringList, registered);
    QFETCH(QStringList, files);
    QFETCH(std::int32_t, handle);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    QFETCH(QString, finalChmFile);
    QFETCH(bool, regFileExists);
    QFETCH(QString, regFilePath);
    QFETCH(bool, registryAsked);

    Folders folders;
    QVERIFY(folders.dir.isValid());
    folders.Make(files);
    // Set before the display call, which reads it while expanding, and anew for each row, because
    // each row has its own temporary folder.
    qputenv("KROMVI_TEST_HELP_FOLDER", folders.Expand(QStringLiteral("{reg}")).toLocal8Bit());

    FakePlatform platform;
    platform.programDirectory = folders.Expand(QStringLiteral("{prog}"));
    if (!registered.isEmpty()) {
        QList<RegistryValue> values;
        // Taken by value, since the leading "+" is cut off the copy.
        for (QString entry : registered) {
            const bool plain = entry.startsWith(QLatin1Char('+'));
            if (plain)
                entry.remove(0, 1);
            // Split before the placeholder is expanded, so an "=" in the path of the temporary
            // folder cannot shift the cut.
            const qsizetype equals = entry.lastIndexOf(QLatin1Char('='));
            // The last field marks the value as expandable, which it is unless the entry began
            // with "+".
            values.append({entry.left(equals), folders.Expand(entry.mid(equals + 1)), !plain});
        }
        platform.registry[{RegistryRoot::LocalMachine, HelpKey}] = values;
    }
    // One answer is queued for each message expected, before the call that shows them.
    for (qsizetype i = 0; i < messages.size(); ++i)
        platform.AnswerNextMessage(ResultOK);
    RecordingDisplay display;
    display.handle = handle;

    HTMLHelp help(platform, display);
    help.SetCHMFile(folders.Expand(chmFile));
    help.SetHHTopicURL(QStringLiteral("kromvi1.htm"));
    std::int32_t callingForm = 0;
    help.HHDisplayTopicURL(callingForm);

    // Compares number, order and wording at once, so a message told twice has to be listed twice.
    QCOMPARE(MessageTexts(platform), folders.Expand(messages));
    QCOMPARE(display.shown,
             shown.isEmpty() ? QStringList{}
                             : QStringList{folders.Expand(shown) + QStringLiteral("|kromvi1.htm")});
    QCOMPARE(help.CHMFile(), folders.Expand(finalChmFile));
    // Without a display request the handle stays 0, although the scripted handle is 42.
    QCOMPARE(help.HHWndHandle(), shown.isEmpty() ? 0 : handle);
    QCOMPARE(help.HHRegFileExists(), regFileExists);
    QCOMPARE(help.HHRegFilePath(), folders.Expand(regFilePath));
    // File name and folder of the registration are filled together or not at all.
    QCOMPARE(help.HHRegFileName().isEmpty(), regFilePath.isEmpty());
    // Checks whether the registration was read at all, not how often.
    QCOMPARE(platform.Calls(FakePlatform::Op::ListRegistryValues) > 0, registryAsked);
    qunsetenv("KROMVI_TEST_HELP_FOLDER");
}

// Reads the members of a fresh object before any setter or display call, which fixes their
// starting values: empty texts, false flags and handle 0.
void TestHtmlHelp::membersThatNothingSets() {
    FakePlatform platform;
    RecordingDisplay display;
    HTMLHelp help(platform, display);
    QVERIFY(help.CHMFile().isEmpty());
    QVERIFY(help.HHTopicURL().isEmpty());
    QVERIFY(help.HHRegFileName().isEmpty());
    QVERIFY(help.HHRegFilePath().isEmpty());
    QVERIFY(!help.HHRegFileExists());
    QCOMPARE(help.HHWndHandle(), 0);
    QVERIFY(help.HHWindow().isEmpty());
    QVERIFY(help.HHDefaultURL().isEmpty());
    QVERIFY(!help.HHShowOnTop());
}

// Help is never worth ending the program for: a failing registration, message box or help
// window ends the display quietly, and the class goes on where it can.
void TestHtmlHelp::errorsNeverLeave_data() {
    // The platform operation that throws. Here "shown" is the number of display requests, not a
    // path as in the search test.
    QTest::addColumn<FakePlatform::Op>("failing");
    QTest::addColumn<bool>("displayFails");
    QTest::addColumn<bool>("helpFilePresent");
    QTest::addColumn<int>("shown");

    // A registration that cannot be read is treated like one that is absent, so the file beside
    // the program is still shown.
    QTest::newRow("registration unreadable: the program's folder")
        << FakePlatform::Op::ListRegistryValues << false << true << 1;
    // The help file is left out on purpose: a message has to be due for the failing box to be
    // reached.
    QTest::newRow("message box fails") << FakePlatform::Op::ShowMessage << false << false << 0;
    // The file is there, but without the program's folder no path to it can be formed, so the
    // display is not asked.
    QTest::newRow("program folder unknown")
        << FakePlatform::Op::ProgramDirectory << false << true << 0;
    // (the colour depth: nothing the class uses)
    QTest::newRow("help window fails") << FakePlatform::Op::ColorDepth << true << true << 1;
}

void TestHtmlHelp::errorsNeverLeave() {
    QFETCH(FakePlatform::Op, failing);
    QFETCH(bool, displayFails);
    QFETCH(bool, helpFilePresent);
    QFETCH(int, shown);

    Folders folders;
    folders.Make(helpFilePresent ? QStringList{"{prog}/kromvi.chm"} : QStringList{});
    FakePlatform platform;
    platform.programDirectory = folders.Expand(QStringLiteral("{prog}"));
    // Armed after the fixture's own preparation and before the display call, so the failure
    // strikes inside the class.
    platform.Fail(failing);
    RecordingDisplay display;
    display.fails = displayFails;

    HTMLHelp help(platform, display);
    help.SetCHMFile(QStringLiteral("kromvi.chm"));
    help.SetHHTopicURL(QStringLiteral("kromvi1.htm"));
    std::int32_t callingForm = 0;
    help.HHDisplayTopicURL(callingForm); // must not throw
    QCOMPARE(display.shown.size(), shown);
    // "shown" counts as true when it is not 0. The 42 is RecordingDisplay's default; a display
    // that throws leaves the handle at 0.
    QCOMPARE(help.HHWndHandle(), shown && !displayFails ? 42 : 0);
    QVERIFY(platform.unexpectedCalls.isEmpty());
}

void TestHtmlHelp::expandsEnvironmentReferences_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("one") << "%ROOT%\\Help"
                         << "C:\\Windows\\Help";
    // Read from the left: "a", C:\Windows, "b", /home/u, "c". The text between two references is
    // kept as it is.
    QTest::newRow("two and text between") << "a%ROOT%b%HOME%c"
                                          << "aC:\\Windowsb/home/uc";
    QTest::newRow("unknown stays") << "%NOPE%/x"
                                   << "%NOPE%/x";
    // The closing "%" of the unknown name must not open the next reference. If it did, "%%" would
    // be taken as an empty reference and ROOT would stay unexpanded.
    QTest::newRow("unknown, then known") << "%NOPE%%ROOT%"
                                         << "%NOPE%C:\\Windows";
    // A doubled percent is not shortened to a single one.
    QTest::newRow("empty reference stays") << "100%% sure"
                                           << "100%% sure";
    QTest::newRow("lone percent stays") << "50% off"
                                        << "50% off";
    QTest::newRow("no references") << "/usr/share/kromvi"
                                   << "/usr/share/kromvi";
}

void TestHtmlHelp::expandsEnvironmentReferences() {
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    // A fixed table in place of the real environment, so the results do not depend on the machine.
    // An unknown name gives nullopt, which is not the same as a variable that is set but empty.
    const auto lookup = [](const QString& name) -> std::optional<QString> {
        if (name == QLatin1String("ROOT"))
            return QStringLiteral("C:\\Windows");
        if (name == QLatin1String("HOME"))
            return QStringLiteral("/home/u");
        return std::nullopt;
    };
    QCOMPARE(ExpandEnvironmentReferences(text, lookup), expanded);
}

// Supplies main() and runs the slots above. The moc file follows because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TestHtmlHelp)
#include "test_html_help.moc"
