// What the file commands leave of the palette's file: the caption, the current file, whether the
// palette counts as changed and whether a Save As was cancelled, after each command; the dialogs
// they show; and file titles.

#include "files_fixture.h"
#include "shell/exchange_commands/exchange_commands.h"

#include <QAction>
#include <QDir>
#include <functional>

using namespace kromvi;

namespace {

using Op = FakePlatform::Op;

} // namespace

class TestFileState : public QObject {
    Q_OBJECT

  private slots:
    void stateAfterEachCommand_data();
    void stateAfterEachCommand();
    void fileDialogs();
    void dialogsStartWhereThePaletteIs();
    void fileTitleOf_data();
    void fileTitleOf();
};

// --- What each command leaves behind ------------------------------------------------------------

namespace {

// The files of a row: a.txt (opened and changed before the command, unless the row starts from
// the new palette), b.txt and a file that is no palette.
struct RowFiles {
    QString a;
    QString b;
    QString refused;
};

// The command of a row, on the fixture and its files.
using Command = std::function<void(FilesFixture&, const RowFiles&)>;

} // namespace

Q_DECLARE_METATYPE(Command)

void TestFileState::stateAfterEachCommand_data() {
    QTest::addColumn<bool>("fromA");    // a.txt opened and changed before the command
    QTest::addColumn<QString>("aName"); // a.txt's place in the fixture's folder
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("currentFile"); // in the fixture's folder; "" for none
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("saveCancelled");

    const auto row = [](const char* name, bool fromA, const char* aName, const Command& command,
                        const char* caption, const char* file, bool changed,
                        bool saveCancelled = false) {
        QTest::newRow(name) << fromA << QString::fromUtf8(aName) << command
                            << QString::fromUtf8(caption) << QString::fromUtf8(file) << changed
                            << saveCancelled;
    };
    row(
        "start-up", false, "a.txt", [](FilesFixture&, const RowFiles&) {}, "Kromvi - New palette",
        "", false);
    row(
        "New", true, "a.txt",
        [](FilesFixture& f, const RowFiles&) {
            f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
            f.menus().mnuFileNew->trigger();
        },
        "Kromvi - New palette", "", false);
    row(
        "Open accepted", true, "a.txt",
        [](FilesFixture& f, const RowFiles& files) {
            f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
            f.Open(files.b);
            QVERIFY(f.Holds(PaletteB));
        },
        "Kromvi - b.txt", "b.txt", false);
    row(
        "Open cancelled", true, "a.txt",
        [](FilesFixture& f, const RowFiles&) {
            f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
            f.Open(QString());
        },
        "Kromvi - a.txt", "a.txt", true);
    row(
        "Open refused", true, "a.txt",
        [](FilesFixture& f, const RowFiles& files) {
            f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
            f.platform.AnswerNextMessage(ResultOK, OpenMessage(files.refused, RefusedVerdict));
            f.Open(files.refused);
        },
        "Kromvi - a.txt", "a.txt", true);
    row(
        "Save", true, "a.txt",
        [](FilesFixture& f, const RowFiles&) { f.menus().mnuFileSave->trigger(); },
        "Kromvi - a.txt", "a.txt", false);
    row(
        "Save of a new palette", false, "a.txt",
        [](FilesFixture& f, const RowFiles&) {
            f.Edit();
            f.platform.AnswerNextSaveDialog(f.Path("spring"));
            f.menus().mnuFileSave->trigger();
        },
        "Kromvi - spring.txt", "spring.txt", false);
    row(
        "Save As written", true, "a.txt",
        [](FilesFixture& f, const RowFiles&) {
            f.platform.AnswerNextSaveDialog(f.Path("spring"));
            f.menus().mnuFileSaveAs->trigger();
        },
        "Kromvi - spring.txt", "spring.txt", false);
    row(
        "Save As cancelled", true, "a.txt",
        [](FilesFixture& f, const RowFiles&) {
            f.platform.AnswerNextSaveDialog(QString());
            f.menus().mnuFileSaveAs->trigger();
        },
        "Kromvi - a.txt", "a.txt", true, true);
    // The saved state changes only once the whole file is on disk.
    row(
        "Save fails", true, "sub/a.txt",
        [](FilesFixture& f, const RowFiles&) {
            QVERIFY(QDir(f.Path("sub")).removeRecursively());
            f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
            f.menus().mnuFileSave->trigger();
        },
        "Kromvi - a.txt", "sub/a.txt", true);
    row(
        "Open in Notepad", true, "a.txt",
        [](FilesFixture& f, const RowFiles& files) {
            f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
            f.platform.AnswerNextOpenDialog(files.a);
            f.menus().mnuFileOpenInNotepad->trigger();
            QCOMPARE(f.platform.textViewerPaths, QStringList{files.a});
        },
        "Kromvi - a.txt", "a.txt", true);
}

void TestFileState::stateAfterEachCommand() {
    QFETCH(bool, fromA);
    QFETCH(QString, aName);
    QFETCH(Command, command);
    QFETCH(QString, caption);
    QFETCH(QString, currentFile);
    QFETCH(bool, changed);
    QFETCH(bool, saveCancelled);
    FilesFixture f;
    QVERIFY(f.Load());
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    const RowFiles files{f.Write(aName, PaletteA), f.Write("b.txt", PaletteB),
                         f.Path("refused.txt")};
    WriteBytes(files.refused, "not a palette\r\n");
    if (fromA) {
        f.Open(files.a);
        QVERIFY(f.Holds(PaletteA));
        f.Edit();
    }

    command(f, files);

    QCOMPARE(f.Caption(), caption);
    QCOMPARE(f.files.CurrentPaletteFile(), currentFile.isEmpty() ? QString() : f.Path(currentFile));
    QCOMPARE(f.core().PaletteChanged(), changed);
    QCOMPARE(f.files.SaveCancelled(), saveCancelled);
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QVERIFY(!f.core().IsClosing);
    // What the saved state holds is what the current file holds.
    if (!currentFile.isEmpty() && !changed)
        QCOMPARE(ReadBytes(f.files.CurrentPaletteFile()),
                 PaletteFileBytes(f.core().SavedColors, f.core().SavedNames));
    if (currentFile.isEmpty())
        QVERIFY(f.Holds(NewPaletteContent()));
    if (changed)
        QCOMPARE(Describe(f.core().SavedColors), Describe(PaletteA.colors));
}

void TestFileState::fileDialogs() {
    FilesFixture f;
    QVERIFY(f.Load());
    f.platform.AnswerNextSaveDialog(QString());
    f.platform.AnswerNextOpenDialog(QString());
    f.platform.AnswerNextOpenDialog(QString());
    f.menus().mnuFileSaveAs->trigger();
    f.menus().mnuFileOpen->trigger();
    f.menus().mnuFileOpenInNotepad->trigger();

    QCOMPARE(f.platform.FileDialogTitles(),
             QStringList({"Save Palette As", "Open Palette In Kromvi", "Open Palette In Notepad"}));
    for (const auto& dialog : f.platform.fileDialogs)
        QCOMPARE(dialog.owner, f.window.get());
    // Cancelling any of them changes nothing.
    QVERIFY(f.Holds(NewPaletteContent()));
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.ui().picSampleContainer->isEnabled());
}

// --- Where the dialogs start --------------------------------------------------------------------

namespace {

// The file commands and the exchange commands, sharing one file state as the program has them.
struct DialogsFixture : FilesFixture {
    ExchangeCommands exchange{
        platform, core_, files, fileState,
        FileCommandWindow{window.get(), ui().hsbRed, ui().picSampleContainer}};

    DialogsFixture() { ConnectExchangeCommands(*window, exchange); }

    // Opens Open, Open in the text viewer, Save As, Save (when it asks for a name), Export and
    // Import, each cancelled, and gives where each started, its folder in the fixture's folder
    // ("." for the working folder) and, for a file, its name.
    QStringList Starts() {
        const int before = int(platform.fileDialogs.size());
        const auto prompt = [this] {
            if (core().PaletteChanged())
                platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        };
        prompt();
        Open(QString());
        prompt();
        platform.AnswerNextOpenDialog(QString());
        menus().mnuFileOpenInNotepad->trigger();
        platform.AnswerNextSaveDialog(QString());
        menus().mnuFileSaveAs->trigger();
        if (files.CurrentPaletteFile().isEmpty()) {
            platform.AnswerNextSaveDialog(QString());
            menus().mnuFileSave->trigger();
        }
        platform.AnswerNextFilteredSaveDialog(QString());
        menus().mnuFileExport->trigger();
        prompt();
        platform.AnswerNextFilteredOpenDialog(QString());
        menus().mnuFileImport->trigger();
        QStringList starts;
        for (int i = before; i < platform.fileDialogs.size(); ++i) {
            const QString& start = platform.fileDialogs[i].start;
            starts.append(start.isEmpty() ? QStringLiteral(".")
                                          : QDir(dir.path()).relativeFilePath(start));
        }
        return starts;
    }
};

} // namespace

// Each dialog starts in the folder of the current palette file (Save As proposing the file); a
// palette without one starts where a dialog of this run gave a file last, at first in the working
// folder.
void TestFileState::dialogsStartWhereThePaletteIs() {
    DialogsFixture f;
    QVERIFY(f.Load());
    for (const char* folder : {"one", "two", "three", "four"})
        QVERIFY(QDir(f.dir.path()).mkdir(QLatin1String(folder)));
    const QString a = f.Write("one/a.txt", PaletteA);
    WriteBytes(f.Path("two/c.gpl"), "GIMP Palette\n10 20 30 c1\n");

    QCOMPARE(f.Starts(), QStringList({".", ".", ".", ".", ".", "."}));

    f.Open(a);
    QCOMPARE(f.Starts(), QStringList({"one", "one", "one/a.txt", "one", "one"}));

    f.menus().mnuFileNew->trigger();
    QCOMPARE(f.Starts(), QStringList({"one", "one", "one", "one", "one", "one"}));

    f.platform.AnswerNextFilteredOpenDialog(f.Path("two/c.gpl"));
    f.menus().mnuFileImport->trigger();
    QCOMPARE(f.files.CurrentPaletteFile(), QString());
    QCOMPARE(f.Starts(), QStringList({"two", "two", "two", "two", "two", "two"}));

    f.platform.AnswerNextFilteredSaveDialog(f.Path("three/x.gpl"));
    f.menus().mnuFileExport->trigger();
    QCOMPARE(f.Starts(), QStringList({"three", "three", "three", "three", "three", "three"}));

    f.platform.AnswerNextSaveDialog(f.Path("four/p.txt"));
    f.menus().mnuFileSaveAs->trigger();
    QCOMPARE(f.Starts(), QStringList({"four", "four", "four/p.txt", "four", "four"}));
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.platform.unexpectedCalls, QStringList());
}

// --- File titles --------------------------------------------------------------------------------

void TestFileState::fileTitleOf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("title");
    QTest::newRow("path") << "/home/a/pal/spring.txt"
                          << "/"
                          << "spring.txt";
    QTest::newRow("no separator") << "b.txt"
                                  << "/"
                                  << "b.txt";
    QTest::newRow("empty text") << ""
                                << "/"
                                << "";
    QTest::newRow("ends with separator") << "/home/a/"
                                         << "/"
                                         << "";
    QTest::newRow("empty separator") << "b.txt"
                                     << ""
                                     << "";
    QTest::newRow("longer separator, last one wins") << "a::b::c.txt"
                                                     << "::"
                                                     << "c.txt";
    QTest::newRow("backslash in a Linux name") << "/home/a/odd\\name.txt"
                                               << "/"
                                               << "odd\\name.txt";
}

void TestFileState::fileTitleOf() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, title);
    QCOMPARE(FileTitleOf(text, separator), title);
}

QTEST_MAIN(TestFileState)
#include "test_file_state.moc"
