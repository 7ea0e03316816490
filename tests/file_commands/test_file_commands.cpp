// The file commands on the main window and the fake platform: what each command leaves behind,
// the change prompt, the names Save As writes, files that cannot be opened, the text viewer, and
// events that arrive while a file opens.

#include "files_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <sys/stat.h>
#include <unistd.h>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

using Op = FakePlatform::Op;

const QString NotepadFailedText = QStringLiteral("Could not open file in Notepad.");
const QString RefusedVerdict =
    QStringLiteral("This file has not been made in Kromvi and cannot be opened in Kromvi");
const QString UnreadableVerdict = QStringLiteral("This file could not be read.");

TestPalette NewPaletteContent() {
    TestPalette palette{DefaultPalette(), {}};
    for (std::string& name : palette.names)
        name = "Type a colour name";
    return palette;
}

QString OpenMessage(const QString& path, const QString& verdict) {
    return QStringLiteral("You tried to open the file\r\n\r\n") + path +
           QStringLiteral("\r\n\r\n") + verdict;
}

// Root reads through any permission. For as long as it lives, the process acts as nobody when the
// test runs as root, so that a file without read permission cannot be read.
class AsNobody {
  public:
    AsNobody() {
        if (geteuid() == 0)
            active_ = seteuid(65534) == 0;
    }
    ~AsNobody() {
        if (active_ && seteuid(0) != 0)
            qFatal("cannot become root again");
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

  private:
    bool active_ = false;
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

  private slots:
    void stateAfterEachCommand_data();
    void stateAfterEachCommand();
    void fileDialogs();
    void saveAsNames_data();
    void saveAsNames();
    void replaceQuestionForAppendedTxt_data();
    void replaceQuestionForAppendedTxt();
    void failedSave_data();
    void failedSave();
    void changePrompt_data();
    void changePrompt();
    void closePromptSave_data();
    void closePromptSave();
    void openAppliesTheFile();
    void samplesWaitForTheThirdTick();
    void fileThatCannotBeOpened_data();
    void fileThatCannotBeOpened();
    void errorWhileApplyingUnfreezesThenEnds();
    void eventsDuringAnOpen_data();
    void eventsDuringAnOpen();
    void textViewer_data();
    void textViewer();
    void droppedFile();
    void fileDroppedOnATextBox_data();
    void fileDroppedOnATextBox();
    void dropWhileAFileOpens();
    void otherAddressesAreRefused_data();
    void otherAddressesAreRefused();
    void fileTitleOf_data();
    void fileTitleOf();
};

// --- What each command leaves behind ------------------------------------------------------------

enum class Command {
    None,
    NewAfterOpen,
    OpenAccepted,
    OpenCancelled,
    OpenRefused,
    Save,
    SaveOfNewPaletteRunsSaveAs,
    SaveAsWritten,
    SaveAsCancelled,
    SaveFails,
    OpenInNotepad,
};

void TestFileCommands::stateAfterEachCommand_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("currentFile"); // in the fixture's folder; "" for none
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("saveCancelled");

    const auto row = [](const char* name, Command command, const char* caption, const char* file,
                        bool changed, bool saveCancelled = false) {
        QTest::newRow(name) << static_cast<int>(command) << QString::fromUtf8(caption)
                            << QString::fromUtf8(file) << changed << saveCancelled;
    };
    row("start-up", Command::None, "Kromvi - New palette", "", false);
    row("New", Command::NewAfterOpen, "Kromvi - New palette", "", false);
    row("Open accepted", Command::OpenAccepted, "Kromvi - b.txt", "b.txt", false);
    row("Open cancelled", Command::OpenCancelled, "Kromvi - a.txt", "a.txt", true);
    row("Open refused", Command::OpenRefused, "Kromvi - a.txt", "a.txt", true);
    row("Save", Command::Save, "Kromvi - a.txt", "a.txt", false);
    row("Save of a new palette", Command::SaveOfNewPaletteRunsSaveAs, "Kromvi - spring.txt",
        "spring.txt", false);
    row("Save As written", Command::SaveAsWritten, "Kromvi - spring.txt", "spring.txt", false);
    row("Save As cancelled", Command::SaveAsCancelled, "Kromvi - a.txt", "a.txt", true, true);
    // The saved state changes only once the whole file is on disk.
    row("Save fails", Command::SaveFails, "Kromvi - a.txt", "sub/a.txt", true);
    row("Open in Notepad", Command::OpenInNotepad, "Kromvi - a.txt", "a.txt", true);
}

void TestFileCommands::stateAfterEachCommand() {
    QFETCH(int, command);
    QFETCH(QString, caption);
    QFETCH(QString, currentFile);
    QFETCH(bool, changed);
    QFETCH(bool, saveCancelled);
    FilesFixture f;
    QVERIFY(f.Load());
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    const QString a = f.Write(command == int(Command::SaveFails) ? "sub/a.txt" : "a.txt", PaletteA);
    const QString b = f.Write("b.txt", PaletteB);
    const QString refused = f.Path("refused.txt");
    WriteBytes(refused, "not a palette\r\n");
    if (command != int(Command::None) && command != int(Command::SaveOfNewPaletteRunsSaveAs)) {
        f.Open(a);
        QVERIFY(f.Holds(PaletteA));
        f.Edit();
    }

    switch (static_cast<Command>(command)) {
    case Command::None:
        break;
    case Command::NewAfterOpen:
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.menus().mnuFileNew->trigger();
        break;
    case Command::OpenAccepted:
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.Open(b);
        break;
    case Command::OpenCancelled:
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.Open(QString());
        break;
    case Command::OpenRefused:
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.platform.AnswerNextMessage(ResultOK, OpenMessage(refused, RefusedVerdict));
        f.Open(refused);
        break;
    case Command::Save:
        f.menus().mnuFileSave->trigger();
        break;
    case Command::SaveOfNewPaletteRunsSaveAs:
        f.Edit();
        f.platform.AnswerNextSaveDialog(f.Path("spring"));
        f.menus().mnuFileSave->trigger();
        break;
    case Command::SaveAsWritten:
        f.platform.AnswerNextSaveDialog(f.Path("spring"));
        f.menus().mnuFileSaveAs->trigger();
        break;
    case Command::SaveAsCancelled:
        f.platform.AnswerNextSaveDialog(QString());
        f.menus().mnuFileSaveAs->trigger();
        break;
    case Command::SaveFails:
        QVERIFY(QDir(f.Path("sub")).removeRecursively());
        f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
        f.menus().mnuFileSave->trigger();
        break;
    case Command::OpenInNotepad:
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
        f.platform.AnswerNextOpenDialog(a);
        f.menus().mnuFileOpenInNotepad->trigger();
        QCOMPARE(f.platform.textViewerPaths, QStringList{a});
        break;
    }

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
    if (command == int(Command::OpenAccepted))
        QVERIFY(f.Holds(PaletteB));
    if (changed)
        QCOMPARE(Describe(f.core().SavedColors), Describe(PaletteA.colors));
}

void TestFileCommands::fileDialogs() {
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

// --- Save As ------------------------------------------------------------------------------------

void TestFileCommands::saveAsNames_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "spring"
                                  << "spring.txt";
    QTest::newRow(".TXT") << "spring.TXT"
                          << "spring.TXT";
    QTest::newRow(".Txt") << "spring.Txt"
                          << "spring.Txt";
    QTest::newRow(".text") << "spring.text"
                           << "spring.text.txt";
    // No length limit turns a long choice into Cancel.
    const QString deep = QStringList(6, QString(55, u'd')).join(u'/') + QStringLiteral("/spring");
    QTest::newRow("path over 300 characters") << deep << deep + ".txt";
}

void TestFileCommands::saveAsNames() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    FilesFixture f;
    QVERIFY(f.Load());
    QVERIFY(QDir(f.dir.path()).mkpath(QFileInfo(f.Path(chosen)).path()));
    f.Edit();
    f.platform.AnswerNextSaveDialog(f.Path(chosen));

    f.menus().mnuFileSaveAs->trigger();

    const QString path = f.Path(written);
    QCOMPARE(ReadBytes(path), PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    QCOMPARE(f.files.CurrentPaletteFile(), path);
    QCOMPARE(f.Caption(), "Kromvi - " + QFileInfo(path).fileName());
    QVERIFY(!f.core().PaletteChanged());
    QVERIFY(f.platform.messages.isEmpty());

    // A later Save writes to the same full path, without a dialog.
    f.core().ApplyColor(MakeRGB(1, 1, 1));
    f.menus().mnuFileSave->trigger();
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), 1);
    QCOMPARE(ReadBytes(path), PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    QVERIFY(!f.core().PaletteChanged());
}

void TestFileCommands::replaceQuestionForAppendedTxt_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("Yes replaces") << "spring" << ResultYes << "spring.txt";
    QTest::newRow("No brings the dialog back") << "spring" << ResultNo << "other.txt";
    // The dialog asks nothing itself: the name it returned is asked about here as well.
    QTest::newRow("the chosen name is asked about too")
        << "spring.txt" << ResultYes << "spring.txt";
}

void TestFileCommands::replaceQuestionForAppendedTxt() {
    QFETCH(QString, chosen);
    QFETCH(MessageResult, answer);
    QFETCH(QString, written);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString existing = f.Write("spring.txt", PaletteB);
    f.Edit();
    f.platform.AnswerNextSaveDialog(f.Path(chosen));
    if (answer != ResultOK) {
        f.platform.AnswerNextMessage(answer, "spring.txt already exists.\r\nDo you want to "
                                             "replace it?");
        f.platform.AnswerNextSaveDialog(f.Path("other.txt"));
    }

    f.menus().mnuFileSaveAs->trigger();

    if (answer != ResultOK) {
        QCOMPARE(f.platform.messages.size(), 1);
        const auto& question = f.platform.messages.first();
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Warning);
        QCOMPARE(question.title, QStringLiteral("Save Palette As"));
    } else {
        QVERIFY(f.platform.messages.isEmpty());
    }
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), answer == ResultNo ? 2 : 1);
    QCOMPARE(f.files.CurrentPaletteFile(), f.Path(written));
    QCOMPARE(ReadBytes(f.Path(written)),
             PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    if (answer == ResultNo)
        QCOMPARE(ReadBytes(existing), FileBytes(PaletteB));
}

void TestFileCommands::failedSave_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("missing folder") << "no such folder/spring";
    // The system rejects a name of more than 255 bytes: the write fails, it is no Cancel.
    QTest::newRow("name too long for the system") << QString(300, u'n');
    QTest::newRow("folder of that name") << "folder.txt";
}

void TestFileCommands::failedSave() {
    QFETCH(QString, chosen);
    FilesFixture f;
    QVERIFY(f.Load());
    QVERIFY(QDir(f.dir.path()).mkdir("folder.txt"));
    f.Edit();
    const MarkColors edited = f.core().CurrentColors;
    f.platform.AnswerNextSaveDialog(f.Path(chosen));
    f.platform.AnswerNextMessage(ResultOK, SaveFailedText);

    f.menus().mnuFileSaveAs->trigger();

    const auto& message = f.platform.messages.last();
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.buttons, MessageButtons::OK);
    QCOMPARE(message.title, QStringLiteral("Kromvi"));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));
    QVERIFY(f.files.CurrentPaletteFile().isEmpty());
    QVERIFY(!f.files.SaveCancelled());
    QVERIFY(f.core().PaletteChanged());
    QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
    QCOMPARE(Describe(f.core().SavedColors), Describe(DefaultPalette()));
    QVERIFY(!f.core().IsClosing);
}

// --- The change prompt --------------------------------------------------------------------------

// How the save asked for by Yes ends.
enum class PromptSave { None, Written, Fails, DialogCancelled };

void TestFileCommands::changePrompt_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("goesOn"); // New: the new palette; Open: b.txt; Notepad: the viewer

    const int none = int(PromptSave::None), written = int(PromptSave::Written),
              fails = int(PromptSave::Fails), cancelled = int(PromptSave::DialogCancelled);
    QTest::newRow("New, Cancel") << "New" << ResultCancel << none << false;
    QTest::newRow("New, No") << "New" << ResultNo << none << true;
    QTest::newRow("New, Yes, saved") << "New" << ResultYes << written << true;
    QTest::newRow("New, Yes, save fails") << "New" << ResultYes << fails << false;
    QTest::newRow("New, Yes, Save As cancelled") << "New" << ResultYes << cancelled << false;
    QTest::newRow("Open, Cancel") << "Open" << ResultCancel << none << false;
    QTest::newRow("Open, No") << "Open" << ResultNo << none << true;
    QTest::newRow("Open, Yes, saved") << "Open" << ResultYes << written << true;
    QTest::newRow("Open, Yes, save fails") << "Open" << ResultYes << fails << false;
    QTest::newRow("Open, Yes, Save As cancelled") << "Open" << ResultYes << cancelled << true;
    QTest::newRow("Notepad, Cancel") << "Notepad" << ResultCancel << none << false;
    QTest::newRow("Notepad, Yes, save fails") << "Notepad" << ResultYes << fails << true;
    QTest::newRow("Notepad, Yes, Save As cancelled") << "Notepad" << ResultYes << cancelled << true;
}

void TestFileCommands::changePrompt() {
    QFETCH(QString, command);
    QFETCH(MessageResult, answer);
    QFETCH(int, save);
    QFETCH(bool, goesOn);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    const QString b = f.Write("b.txt", PaletteB);
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    const QString a = f.Write(save == int(PromptSave::Fails) ? "sub/a.txt" : "a.txt", PaletteA);
    if (save != int(PromptSave::DialogCancelled))
        f.Open(a); // a current file: Yes saves without a dialog
    f.Edit();
    const QString captionBefore = f.Caption();
    const MarkColors edited = f.core().CurrentColors;
    f.ui().txtName[2]->setFocus();

    f.platform.AnswerNextMessage(answer, ChangedQuestion);
    if (save == int(PromptSave::Fails)) {
        QVERIFY(QDir(f.Path("sub")).removeRecursively());
        f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
    }
    if (save == int(PromptSave::DialogCancelled))
        f.platform.AnswerNextSaveDialog(QString());
    if (goesOn && command != "New")
        f.platform.AnswerNextOpenDialog(b);
    if (command == "New")
        f.menus().mnuFileNew->trigger();
    if (command == "Open")
        f.menus().mnuFileOpen->trigger();
    if (command == "Notepad")
        f.menus().mnuFileOpenInNotepad->trigger();

    const auto& prompt = f.platform.messages.first();
    QCOMPARE(prompt.text, ChangedQuestion);
    QCOMPARE(prompt.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(prompt.icon, MessageIcon::Question);
    QCOMPARE(prompt.title, QStringLiteral("Kromvi"));
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.files.SaveCancelled(), save == int(PromptSave::DialogCancelled));
    QVERIFY(!f.core().IsClosing);
    if (save == int(PromptSave::Written))
        QCOMPARE(ReadBytes(a), PaletteFileBytes(edited, PaletteA.names));

    const bool kept = !goesOn || command == "Notepad";
    if (kept) {
        // Nothing lost: the unsaved palette and its caption are as they were.
        QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
        QCOMPARE(f.Caption(), captionBefore);
    }
    if (command == "New") {
        if (goesOn)
            QVERIFY(f.Holds(NewPaletteContent()));
        QCOMPARE(QApplication::focusWidget(), f.ui().hsbRed);
    }
    if (command == "Open") {
        const int openedBefore = save == int(PromptSave::DialogCancelled) ? 0 : 1;
        QCOMPARE(f.platform.Calls(Op::GetOpenFileName), openedBefore + (goesOn ? 1 : 0));
        if (goesOn)
            QVERIFY(f.Holds(PaletteB));
    }
    if (command == "Notepad")
        QCOMPARE(f.platform.textViewerPaths, goesOn ? QStringList{b} : QStringList());
}

void TestFileCommands::closePromptSave_data() {
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("closes");
    QTest::newRow("saved") << int(PromptSave::Written) << true;
    // A save that did not happen keeps the window and the palette.
    QTest::newRow("save fails") << int(PromptSave::Fails) << false;
    QTest::newRow("Save As cancelled") << int(PromptSave::DialogCancelled) << false;
}

void TestFileCommands::closePromptSave() {
    QFETCH(int, save);
    QFETCH(bool, closes);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    f.Edit();
    f.platform.AnswerNextMessage(ResultYes, ChangedQuestion);
    if (save == int(PromptSave::Written))
        f.platform.AnswerNextSaveDialog(f.Path("spring"));
    if (save == int(PromptSave::Fails)) {
        f.platform.AnswerNextSaveDialog(f.Path("no such folder/spring"));
        f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
    }
    if (save == int(PromptSave::DialogCancelled))
        f.platform.AnswerNextSaveDialog(QString());

    f.window->close();

    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(f.core().PaletteChanged(), save != int(PromptSave::Written));
    if (save == int(PromptSave::Written))
        QCOMPARE(ReadBytes(f.Path("spring.txt")),
                 PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
}

// --- Open ---------------------------------------------------------------------------------------

void TestFileCommands::openAppliesTheFile() {
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    const QString a = f.Write("a.txt", PaletteA);
    f.ui().optColor[4]->click();
    f.ui().txtName[2]->setFocus();
    f.platform.clipboardHistory.clear();
    f.platform.lockHistory.clear();

    f.Open(a);

    QVERIFY(f.Holds(PaletteA));
    QCOMPARE(f.files.PaletteFileLines().size(), 49);
    // A name longer than the 21 letters one can type is kept whole.
    QCOMPARE(f.ui().txtName[6]->text(), QStringLiteral("A name longer than 21 letters"));
    QCOMPARE(f.core().SelectedMark, 1);
    QVERIFY(f.ui().optColor[1]->isChecked());
    QCOMPARE(f.Sliders(), PaletteA.colors[1]);
    QCOMPARE(f.ui().lblCode[1]->text(), QStringLiteral("#6495ED"));
    QCOMPARE(f.ui().lblCode[6]->text(), QStringLiteral("15570276"));
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(f.ui().picSample[k]->color(), ToQColor(Pack(PaletteA.colors[k])));
    // Marks 6 down to 1 were selected, each copying its code, then mark 1's code once more.
    QCOMPARE(f.platform.clipboardHistory, QStringList({"#FF8000", "#191970", "#FFFFFF", "#010203",
                                                       "#000000", "#6495ED", "#6495ED"}));
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#6495ED")));
    // Redrawing was frozen while the marks changed, and released.
    QCOMPARE(f.platform.lockHistory, QStringList({"frmMain", ""}));
    QVERIFY(!f.core().SuppressEvents);
    QCOMPARE(QApplication::focusWidget(), f.ui().hsbRed);
    QVERIFY(f.platform.messages.isEmpty());
}

void TestFileCommands::samplesWaitForTheThirdTick() {
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    bool disabledBeforeDialog = false;
    // The first pending events of an Open with an unchanged palette run just before its dialog.
    f.platform.WhenEventsProcessed(
        [&] { disabledBeforeDialog = !f.ui().picSampleContainer->isEnabled(); });

    f.Open(a);

    QVERIFY(disabledBeforeDialog);
    QVERIFY(!f.ui().picSampleContainer->isEnabled());
    f.Tick(2);
    QVERIFY(!f.ui().picSampleContainer->isEnabled());
    f.platform.clipboard.reset();
    f.Tick();
    QVERIFY(f.ui().picSampleContainer->isEnabled());
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#6495ED")));
}

void TestFileCommands::fileThatCannotBeOpened_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("not a palette") << "refused" << RefusedVerdict;
    QTest::newRow("2 MB name line") << "long line" << RefusedVerdict;
    QTest::newRow("missing file") << "missing" << UnreadableVerdict;
    QTest::newRow("a folder") << "folder" << UnreadableVerdict;
    QTest::newRow("a pipe") << "fifo" << UnreadableVerdict;
    QTest::newRow("a device") << "/dev/zero" << UnreadableVerdict;
    QTest::newRow("no read permission") << "no permission" << UnreadableVerdict;
}

void TestFileCommands::fileThatCannotBeOpened() {
    QFETCH(QString, how);
    QFETCH(QString, verdict);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    f.Open(a);
    f.Edit();
    const MarkColors edited = f.core().CurrentColors;
    QString path = f.Path("chosen.txt");
    if (how == "refused")
        WriteBytes(path, "DO NOT EDIT THIS FILE\r\n");
    if (how == "long line") {
        // A good palette but for its first name, which no bounded read takes in whole.
        const QByteArray good = FileBytes(PaletteB);
        WriteBytes(path, "DO NOT EDIT THIS FILE.\r\n\r\n[" + QByteArray(2'000'000, 'n') + "]\r\n" +
                             good.mid(good.indexOf("HTML")));
    }
    if (how == "folder")
        QVERIFY(QDir(f.dir.path()).mkdir("chosen.txt"));
    if (how == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (how == "/dev/zero")
        path = how;
    if (how == "no permission") {
        WriteBytes(path, FileBytes(PaletteB));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QVERIFY(QFile::setPermissions(f.dir.path(),
                                      QFile::permissions(f.dir.path()) | QFileDevice::ExeOther));
    }
    f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    f.platform.AnswerNextOpenDialog(path);
    f.platform.AnswerNextMessage(ResultOK, OpenMessage(path, verdict));

    {
        std::optional<AsNobody> nobody;
        if (how == "no permission")
            nobody.emplace();
        f.menus().mnuFileOpen->trigger();
    }

    QCOMPARE(f.platform.messages.size(), 2);
    const auto& message = f.platform.messages.last();
    QCOMPARE(message.icon, MessageIcon::Warning);
    QCOMPARE(message.buttons, MessageButtons::OK);
    QCOMPARE(message.title, QStringLiteral("Kromvi"));
    // Nothing lost: the palette, its caption and its file are as they were; the program goes on.
    QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
    QCOMPARE(Describe(f.core().SavedColors), Describe(PaletteA.colors));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - a.txt"));
    QCOMPARE(f.files.CurrentPaletteFile(), a);
    QVERIFY(f.ui().picSampleContainer->isEnabled());
    QCOMPARE(f.platform.lockedWindow, nullptr);
    QVERIFY(!f.core().SuppressEvents);
    QVERIFY(!f.core().IsClosing);
}

void TestFileCommands::errorWhileApplyingUnfreezesThenEnds() {
    // Whichever pending events of the loader fail, the window is unfrozen and the program ends.
    for (int pump = 3;; ++pump) {
        FilesFixture f;
        QVERIFY(f.Load());
        const QString a = f.Write("a.txt", PaletteA);
        bool failed = false;
        // Pumps 0 to 2 run before the loader: the one before the dialog, before the read, before
        // the loader.
        f.platform.WhenEventsProcessed(
            [&] {
                failed = true;
                throw std::runtime_error("an event fails");
            },
            pump);
        f.platform.AnswerNextMessage(ResultOK,
                                     "Kromvi encountered an unexpected error and must close.");
        f.Open(a);
        if (!failed) {
            QVERIFY2(pump > 8, "the loader runs pending events at several steps");
            break;
        }
        QVERIFY(f.core().IsClosing);
        QCOMPARE(f.platform.lockedWindow, nullptr);
        QCOMPARE(f.platform.lockHistory.last(), QString());
        QCOMPARE(f.platform.messages.size(), 1);
    }
}

// --- Events that arrive while a file opens ------------------------------------------------------

void TestFileCommands::eventsDuringAnOpen_data() {
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("userInput");
    QTest::addColumn<bool>("secondFile"); // the event ends with file b opened after file a
    QTest::newRow("Ctrl+O") << "open" << true << true;
    QTest::newRow("mark click") << "mark" << true << false;
    QTest::newRow("close") << "close" << false << false;
    // Should a command get through all the same, it does nothing.
    QTest::newRow("nested Open") << "open" << false << false;
    QTest::newRow("nested New") << "new" << false << false;
    QTest::newRow("nested Save As") << "save as" << false << false;
}

void TestFileCommands::eventsDuringAnOpen() {
    QFETCH(QString, event);
    QFETCH(bool, userInput);
    QFETCH(bool, secondFile);
    for (int pump = 0;; ++pump) {
        FilesFixture f;
        QVERIFY(f.LoadAndShow());
        const QString a = f.Write("a.txt", PaletteA);
        const QString b = f.Write("b.txt", PaletteB);
        bool arrived = false;
        const std::function<void()> callback = [&] {
            arrived = true;
            if (event == "open")
                f.menus().mnuFileOpen->trigger();
            if (event == "new")
                f.menus().mnuFileNew->trigger();
            if (event == "save as")
                f.menus().mnuFileSaveAs->trigger();
            if (event == "mark")
                f.ui().optColor[3]->click();
            if (event == "close")
                f.window->close();
        };
        if (userInput)
            f.platform.WhenUserInput(callback, pump);
        else
            f.platform.WhenEventsProcessed(callback, pump);
        f.platform.AnswerNextOpenDialog(a);
        if (secondFile)
            f.platform.AnswerNextOpenDialog(b);

        f.menus().mnuFileOpen->trigger();
        // User input is held where it arrives; it runs once the program is back in its loop.
        if (!(userInput ? f.platform.HeldInput() > 0 : arrived)) {
            QVERIFY2(pump > 8, "an open runs pending events at several steps");
            break;
        }
        QVERIFY2(f.window->isVisible(), "nothing closed the window inside the open");
        QVERIFY(f.Holds(PaletteA));
        f.platform.DeliverHeldInput();
        QCoreApplication::processEvents();

        const TestPalette& expected = secondFile ? PaletteB : PaletteA;
        const QString file = secondFile ? b : a;
        QVERIFY2(f.Holds(expected), qPrintable(QStringLiteral("pump %1").arg(pump)));
        QCOMPARE(f.files.CurrentPaletteFile(), file);
        QCOMPARE(f.Caption(), "Kromvi - " + QFileInfo(file).fileName());
        QCOMPARE(f.files.PaletteFileLines().join("\n") + "\n",
                 QString::fromLatin1(FileBytes(expected)).replace("\r\n", "\n"));
        QVERIFY(!f.core().PaletteChanged());
        QCOMPARE(f.platform.Calls(Op::GetOpenFileName), secondFile ? 2 : 1);
        QCOMPARE(f.platform.Calls(Op::GetSaveFileName), 0);
        QCOMPARE(f.window->isVisible(), event != "close");
        if (event == "mark")
            QCOMPARE(f.core().SelectedMark, 3);
    }
}

// --- Open in the text viewer --------------------------------------------------------------------

void TestFileCommands::textViewer_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("viewerFails");
    QTest::addColumn<int>("opener"); // what the opener ends with: 1 success, 0 failure, -1 none
    QTest::addColumn<bool>("shown");
    QTest::newRow("blanks and semicolon") << "my pal; rm -rf x.txt" << false << 1 << true;
    QTest::newRow("missing file") << "missing.txt" << false << -1 << false;
    QTest::newRow("a folder") << "folder.txt" << false << -1 << false;
    QTest::newRow("viewer fails to start") << "my pal; rm -rf x.txt" << true << -1 << false;
    QTest::newRow("the opener starts, then fails") << "a.txt" << false << 0 << false;
    QTest::newRow("dialog cancelled") << "" << false << -1 << true;
}

void TestFileCommands::textViewer() {
    QFETCH(QString, chosen);
    QFETCH(bool, viewerFails);
    QFETCH(int, opener);
    QFETCH(bool, shown);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    f.Write("my pal; rm -rf x.txt", PaletteB);
    QVERIFY(QDir(f.dir.path()).mkdir("folder.txt"));
    f.Open(a);
    f.Edit();
    const MarkColors edited = f.core().CurrentColors;
    if (viewerFails)
        f.platform.Fail(Op::OpenInTextViewer);
    f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    f.platform.AnswerNextOpenDialog(chosen.isEmpty() ? QString() : f.Path(chosen));
    if (!shown)
        f.platform.AnswerNextMessage(ResultOK, NotepadFailedText);

    f.menus().mnuFileOpenInNotepad->trigger();
    // The command is over before the opener answers; its failure is told only then.
    const int questions = 1;
    QCOMPARE(f.platform.messages.size(), questions + (!shown && opener < 0 ? 1 : 0));
    QCOMPARE(f.platform.OpenersRunning(), opener < 0 ? 0 : 1);
    if (opener >= 0)
        f.platform.FinishOpener(opener == 1);

    if (opener >= 0)
        QCOMPARE(f.platform.textViewerPaths, QStringList{f.Path(chosen)});
    else
        QVERIFY(f.platform.textViewerPaths.isEmpty());
    QCOMPARE(f.platform.messages.size(), questions + (shown ? 0 : 1));
    if (!shown) {
        QCOMPARE(f.platform.messages.last().text, NotepadFailedText);
        QCOMPARE(f.platform.messages.last().icon, MessageIcon::Warning);
        QCOMPARE(f.platform.messages.last().buttons, MessageButtons::OK);
        QCOMPARE(f.platform.messages.last().title, QStringLiteral("Kromvi"));
    }
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    // The program itself changes nothing.
    QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - a.txt"));
    QCOMPARE(f.files.CurrentPaletteFile(), a);
    QVERIFY(!f.core().IsClosing);
}

// --- A file dropped on the window ---------------------------------------------------------------

namespace {

// Drags `data` over the window and drops it there; false when the window refuses it.
bool DropOn(QWidget* window, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(10, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(10, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

} // namespace

void TestFileCommands::droppedFile() {
    FilesFixture f;
    QVERIFY(f.Load());
    const QString b = f.Write("b.txt", PaletteB);
    f.Edit();

    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QVERIFY(!DropOn(f.window.get(), text));

    // The change prompt comes first; Cancel keeps the palette.
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(b)});
    f.platform.AnswerNextMessage(ResultCancel, ChangedQuestion);
    QVERIFY(DropOn(f.window.get(), file));
    QCoreApplication::processEvents();
    QVERIFY(f.core().PaletteChanged());
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));

    f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    QVERIFY(DropOn(f.window.get(), file));
    QCoreApplication::processEvents();
    QVERIFY(f.Holds(PaletteB));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - b.txt"));
    QCOMPARE(f.files.CurrentPaletteFile(), b);
    QCOMPARE(f.platform.Calls(Op::GetOpenFileName), 0);
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
}

void TestFileCommands::fileDroppedOnATextBox_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << QStringLiteral("txtName1");
    QTest::newRow("typed value box") << QStringLiteral("txtSetGreen");
}

// A text box would take the file's path as text; the file opens instead, as anywhere else.
void TestFileCommands::fileDroppedOnATextBox() {
    QFETCH(QString, box);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString b = f.Write("b.txt", PaletteB);
    auto* target = f.window->findChild<QLineEdit*>(box);
    QVERIFY(target);

    QMimeData text;
    text.setText(QStringLiteral("12"));
    QVERIFY(DropOn(target, text));
    QVERIFY(target->text().contains(QStringLiteral("12")));

    // (Text in a name box changes the palette, so the open asks first.)
    if (f.core().PaletteChanged())
        f.platform.AnswerNextMessage(ResultNo, ChangedQuestion);
    // As a file manager drags it: the address, and the path as text.
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(b)});
    file.setText(b);
    QVERIFY(DropOn(target, file));
    QCoreApplication::processEvents();
    QVERIFY(f.Holds(PaletteB));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - b.txt"));
    QVERIFY(!target->text().contains(QStringLiteral("b.txt")));
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
}

void TestFileCommands::dropWhileAFileOpens() {
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(f.Write("b.txt", PaletteB))});
    // The real event queue runs in each pump, so the drop's own queued work can reach the open.
    f.platform.processQtEvents = true;
    f.platform.WhenEventsProcessed([&] { QVERIFY(DropOn(f.window.get(), file)); }, 5);

    f.Open(a);

    QVERIFY(f.Holds(PaletteA));
    QCoreApplication::processEvents();
    QVERIFY(f.Holds(PaletteB));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - b.txt"));
}

void TestFileCommands::otherAddressesAreRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("drag");
    for (const char* target : {"frmMain", "txtName1", "txtSetGreen"}) {
        for (const char* drag : {"two files", "a remote file", "a file and a remote one"})
            QTest::addRow("%s on %s", drag, target) << target << drag;
    }
}

// Only exactly one local file opens; any other drag of addresses is refused everywhere, and no box
// takes a path as text.
void TestFileCommands::otherAddressesAreRefused() {
    QFETCH(QString, target);
    QFETCH(QString, drag);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    const QString b = f.Write("b.txt", PaletteB);
    QWidget* widget = target == "frmMain" ? f.window.get() : f.window->findChild<QWidget*>(target);
    QVERIFY(widget);
    const auto* box = qobject_cast<QLineEdit*>(widget);
    const QString textBefore = box ? box->text() : QString();
    QList<QUrl> urls;
    if (drag == "two files")
        urls = {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)};
    if (drag == "a remote file")
        urls = {QUrl(QStringLiteral("sftp://host/home/a/b.txt"))};
    if (drag == "a file and a remote one")
        urls = {QUrl::fromLocalFile(a), QUrl(QStringLiteral("sftp://host/home/a/b.txt"))};
    QMimeData data;
    data.setUrls(urls);
    QStringList paths;
    for (const QUrl& url : urls)
        paths.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    data.setText(paths.join(u'\n'));

    QVERIFY(!DropOn(widget, data));
    QCoreApplication::processEvents();

    if (box)
        QCOMPARE(box->text(), textBefore);
    QVERIFY(f.Holds(NewPaletteContent()));
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));
}

// --- File titles --------------------------------------------------------------------------------

void TestFileCommands::fileTitleOf_data() {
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

void TestFileCommands::fileTitleOf() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QString, title);
    QCOMPARE(FileTitleOf(text, separator), title);
}

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
