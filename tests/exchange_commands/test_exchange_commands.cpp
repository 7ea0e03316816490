// Export and Import on the main window and the fake platform: the dialogs, the format an export
// gets, the replace question, what an export leaves alone, what an import leaves behind, the
// change prompt before an import, and the files an import refuses.

#include "palette_exchange/palette_exchange.h"
#include "tests/file_commands/files_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <sys/stat.h>

using namespace kromvi;

// Drives Export and Import through the real menu actions while a fake platform answers the dialogs
// and questions. A test queues its answers first, triggers the action, then compares the files
// written, the platform's records and the palette in the core with what is expected. The tests
// build their own fixture, so palettes, files and queued answers do not pass from one to the next.
// The declaration here lets a MessageResult travel in a test table's column, which stores its
// values in QVariants.
Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

// The order matters: the filter numbers in the export tests are positions in this list, 0 for
// GIMP, 1 for CSS and 2 for the swatch file. Both dialogs are compared with the whole list.
const QStringList Filters{"GIMP Palette (*.gpl)", "CSS Custom Properties (*.css)",
                          "Adobe Swatch Exchange (*.ase)"};

// The message carries the path exactly as the dialog returned it, so a test must pass the same
// string to both.
QString RefusedText(const QString& path) {
    return QStringLiteral("The file %1 holds no colours Kromvi can import.").arg(path);
}

// A GIMP palette of PaletteB's colours and names.
const QByteArray PaletteBGpl("GIMP Palette\n10 20 30 b1\n40 50 60 b2\n70 80 90 b3\n"
                             "100 110 120 b4\n130 140 150 b5\n160 170 180 b6\n");

// The base is built before exchange, so the platform, the files and the window's widgets already
// exist when they are handed over here. Moving these arguments into a base or an earlier member
// would break that.
struct ExchangeFixture : FilesFixture {
    ExchangeCommands exchange{
        platform, core_, files, fileState,
        FileCommandWindow{window.get(), ui().hsbRed, ui().picSampleContainer}};

    // The body runs after exchange is built, so the menu actions are connected to a finished
    // object.
    ExchangeFixture() { ConnectExchangeCommands(*window, exchange); }

    // The answer is queued before the trigger because the command asks for its file name while
    // trigger() is still running. The path is given as typed, so the file written can have one
    // more extension.
    void Export(const QString& path, int filter = 0) {
        platform.AnswerNextFilteredSaveDialog(path, filter);
        menus().mnuFileExport->trigger();
    }
    // An empty path stands for a cancelled dialog.
    void Import(const QString& path) {
        platform.AnswerNextFilteredOpenDialog(path);
        menus().mnuFileImport->trigger();
    }
    // Returns the full path, so that a call can be passed straight to Import().
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Collects the names one by one, counting marks from 1 to MarkCount inclusive, so that they
    // can be compared as a whole with a palette's names.
    MarkNames Names() {
        MarkNames names;
        for (int k = 1; k <= MarkCount; ++k)
            names[k] = core().Name(k);
        return names;
    }
};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot of
// the same name, which then runs once a row.
class TestExchangeCommands : public QObject {
    Q_OBJECT

  private slots:
    void dialogs();
    void exportFormat_data();
    void exportFormat();
    void exportReplaceQuestion_data();
    void exportReplaceQuestion();
    void exportChangesNothing();
    void exportOfANewPalette();
    void exportFails();
    void importAppliesTheColours();
    void importOfTheNewPaletteIsNoChange();
    void importOfFewerColours();
    void importThenSave();
    void samplesWaitForTheThirdTick();
    void changePrompt_data();
    void changePrompt();
    void refused_data();
    void refused();
    void importCancelled();
};

void TestExchangeCommands::dialogs() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    // Both dialogs are cancelled with an empty path: what counts is how they were opened, and that
    // cancelling brings no message.
    f.platform.AnswerNextFilteredSaveDialog(QString());
    f.menus().mnuFileExport->trigger();
    f.platform.AnswerNextFilteredOpenDialog(QString());
    f.menus().mnuFileImport->trigger();
    QCOMPARE(f.platform.FileDialogTitles(), QStringList({"Export Palette", "Import Palette"}));
    for (const auto& dialog : f.platform.fileDialogs) {
        QCOMPARE(dialog.owner, f.window.get());
        QCOMPARE(dialog.filters, Filters);
    }
    QVERIFY(f.platform.messages.isEmpty());
}

// A known extension at the end of the name wins over the filter, in any mix of capitals. Otherwise
// the filter's extension is appended, not substituted: e.txt with filter 1 becomes e.txt.css. An
// extension further inside does not count: f.gpl.bak with filter 2 becomes f.gpl.bak.ase.
void TestExchangeCommands::exportFormat_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow(".gpl typed, another filter") << "a.gpl" << 2 << "a.gpl" << QByteArray("GIMP");
    QTest::newRow(".GPL in capitals") << "a.GPL" << 1 << "a.GPL" << QByteArray("GIMP");
    QTest::newRow(".Css") << "b.Css" << 0 << "b.Css" << QByteArray(":root");
    QTest::newRow(".ase") << "c.ase" << 0 << "c.ase" << QByteArray("ASEF");
    QTest::newRow("no extension, GIMP filter") << "d" << 0 << "d.gpl" << QByteArray("GIMP");
    QTest::newRow("no extension, CSS filter") << "d" << 1 << "d.css" << QByteArray(":root");
    QTest::newRow("no extension, swatch filter") << "d" << 2 << "d.ase" << QByteArray("ASEF");
    QTest::newRow("another extension") << "e.txt" << 1 << "e.txt.css" << QByteArray(":root");
    QTest::newRow("an extension inside the name")
        << "f.gpl.bak" << 2 << "f.gpl.bak.ase" << QByteArray("ASEF");
}

void TestExchangeCommands::exportFormat() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, begins);
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.Export(f.Path(typed), filter);
    // The first bytes show which format was really written, apart from the name the file got.
    QVERIFY(ReadBytes(f.Path(written)).startsWith(begins));
    // The folder must hold this one file, which also rules out a second file left under the name
    // as typed.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{written});
    QVERIFY(f.platform.messages.isEmpty());
}

// Both spellings end at x.gpl, one by the added extension and one as typed, so the question must
// concern the final path and not the typed one.
void TestExchangeCommands::exportReplaceQuestion_data() {
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QString>("typed");
    QTest::newRow("Yes replaces") << ResultYes << "x";
    QTest::newRow("No brings the dialog back") << ResultNo << "x";
    QTest::newRow("extension typed, Yes") << ResultYes << "x.gpl";
    QTest::newRow("extension typed, No") << ResultNo << "x.gpl";
}

// The dialog does not ask; every final path that exists is asked about here, once.
void TestExchangeCommands::exportReplaceQuestion() {
    QFETCH(MessageResult, answer);
    QFETCH(QString, typed);
    ExchangeFixture f;
    QVERIFY(f.Load());
    const QString old = f.WriteFile("x.gpl", "old");
    f.platform.AnswerNextMessage(answer);
    f.platform.AnswerNextFilteredSaveDialog(f.Path(typed));
    // After No the dialog opens again; the empty answer cancels it and ends the command.
    if (answer == ResultNo)
        f.platform.AnswerNextFilteredSaveDialog(QString());
    f.menus().mnuFileExport->trigger();
    QCOMPARE(f.platform.messages.size(), 1);
    const auto& question = f.platform.messages.first();
    QCOMPARE(question.text, QStringLiteral("x.gpl already exists.\r\nDo you want to replace it?"));
    QCOMPARE(question.title, QStringLiteral("Export Palette"));
    QCOMPARE(question.buttons, MessageButtons::YesNo);
    QCOMPARE(question.icon, MessageIcon::Warning);
    // Yes needs one dialog, No a second one, which is the cancelled one queued above.
    QCOMPARE(f.platform.Calls(FakePlatform::Op::GetFilteredSaveFileName),
             answer == ResultYes ? 1 : 2);
    // The two sides must agree: the old file begins with the GIMP header if and only if the answer
    // was Yes.
    QCOMPARE(ReadBytes(old).startsWith("GIMP Palette\n"), answer == ResultYes);
}

// Export writes the marks as they are, and the palette, its caption, its file and its saved
// state stay as they were.
void TestExchangeCommands::exportChangesNothing() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.Open(f.Write("spring.txt", PaletteA));
    // The edit makes the current colours differ from the saved ones, so the checks below can tell
    // the two apart.
    f.Edit();
    // An empty name is exported as "Mark 3", while the name in the core must stay empty.
    f.core().SetName(3, "");
    const MarkColors colors = f.core().CurrentColors;
    const MarkNames names = f.Names();

    f.Export(f.Path("out.gpl"));

    // The expected bytes come from the same functions that build an export, so the next two checks
    // pin parts of the text by hand: the palette is named after its file without the extension,
    // and the nameless mark gets a stand-by name.
    QCOMPARE(ReadBytes(f.Path("out.gpl")),
             GplBytes(MakeExportPalette(f.Path("spring.txt"), colors, names)));
    QVERIFY(ReadBytes(f.Path("out.gpl")).contains("\nName: spring\n"));
    QVERIFY(ReadBytes(f.Path("out.gpl")).contains("\tMark 3\n"));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - spring.txt"));
    QCOMPARE(f.files.CurrentPaletteFile(), f.Path("spring.txt"));
    QCOMPARE(Describe(f.core().CurrentColors), Describe(colors));
    QCOMPARE(Describe(f.Names()), Describe(names));
    QCOMPARE(Describe(f.core().SavedColors), Describe(PaletteA.colors));
    QCOMPARE(Describe(f.core().SavedNames), Describe(PaletteA.names));
    QVERIFY(f.core().PaletteChanged());
    QCOMPARE(ReadBytes(f.Path("spring.txt")), FileBytes(PaletteA));
    QVERIFY(f.platform.messages.isEmpty());
}

void TestExchangeCommands::exportOfANewPalette() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    // Filter 0 is the GIMP one, yet the typed .css decides the format. The marks still have the
    // new palette's names and come out as mark-1 to mark-6.
    f.Export(f.Path("new.css"), 0);
    QCOMPARE(ReadBytes(f.Path("new.css")), QByteArray(":root {\n"
                                                      "  --mark-1: #FF0000;\n"
                                                      "  --mark-2: #FFFF00;\n"
                                                      "  --mark-3: #00FF00;\n"
                                                      "  --mark-4: #00FFFF;\n"
                                                      "  --mark-5: #0000FF;\n"
                                                      "  --mark-6: #FF00FF;\n"
                                                      "}\n"));
    f.Export(f.Path("new.gpl"), 0);
    // Without a file to be named after, the palette gets a fixed name.
    QVERIFY(ReadBytes(f.Path("new.gpl")).startsWith("GIMP Palette\nName: Kromvi palette\n"));
    QVERIFY(!f.core().PaletteChanged());
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));
}

void TestExchangeCommands::exportFails() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.platform.AnswerNextMessage(ResultOK,
                                 QStringLiteral("Could not export. Check if file is read-only."));
    // The folder does not exist, so the file cannot be created and the export ends in a single
    // warning.
    f.Export(f.Path("no/such/folder/out.gpl"));
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::Warning);
    QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
    QVERIFY(!f.core().PaletteChanged());
}

// The imported colours and names are the marks now; the saved state is the new palette's, the
// palette has no file, mark 1 is selected and its code copied.
void TestExchangeCommands::importAppliesTheColours() {
    ExchangeFixture f;
    // The window is shown here because the test checks the keyboard focus at the end.
    QVERIFY(f.LoadAndShow());
    f.Open(f.Write("a.txt", PaletteA));
    // Mark 4 and a name field are chosen first, so that finding mark 1 selected and the focus on
    // the red slider afterwards shows the import moved both.
    f.ui().optColor[4]->click();
    f.ui().txtName[2]->setFocus();
    // Both records are emptied so that what they hold below comes from the import alone.
    f.platform.clipboardHistory.clear();
    f.platform.lockHistory.clear();
    // Named .txt, chosen under another filter: the content decides.
    const QString path = f.WriteFile("b.txt", PaletteBGpl);

    f.Import(path);

    QCOMPARE(Describe(f.core().CurrentColors), Describe(PaletteB.colors));
    QCOMPARE(Describe(f.Names()), Describe(PaletteB.names));
    QCOMPARE(f.ui().txtName[6]->text(), QStringLiteral("b6"));
    // The saved state is the default palette and not the imported one, which is why the palette
    // counts as changed right after the import.
    QCOMPARE(Describe(f.core().SavedColors), Describe(DefaultPalette()));
    for (const std::string& name : f.core().SavedNames)
        QCOMPARE(name, std::string("Type a colour name"));
    QVERIFY(f.core().PaletteChanged());
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));
    QCOMPARE(f.files.CurrentPaletteFile(), QString());
    QCOMPARE(f.core().SelectedMark, 1);
    QVERIFY(f.ui().optColor[1]->isChecked());
    QCOMPARE(f.Sliders(), PaletteB.colors[1]);
    // The first colour of the file is 10 20 30, in hexadecimal 0A 14 1E.
    QCOMPARE(f.ui().lblCode[1]->text(), QStringLiteral("#0A141E"));
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(f.ui().picSample[k]->color(), ToQColor(Pack(PaletteB.colors[k])));
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#0A141E")));
    QCOMPARE(f.platform.clipboardHistory.last(), QStringLiteral("#0A141E"));
    // Exactly two entries: one for the main window, then an empty one.
    QCOMPARE(f.platform.lockHistory, QStringList({"frmMain", ""}));
    QVERIFY(!f.core().SuppressEvents);
    QCOMPARE(QApplication::focusWidget(), f.ui().hsbRed);
    // a.txt is no longer the palette's file: it stays as it was.
    QCOMPARE(ReadBytes(f.Path("a.txt")), FileBytes(PaletteA));
    QVERIFY(f.platform.messages.isEmpty());
}

void TestExchangeCommands::importOfTheNewPaletteIsNoChange() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.Export(f.Path("new.gpl"));
    // Exported as "Mark N": give the marks the new palette's names back.
    QByteArray bytes = ReadBytes(f.Path("new.gpl"));
    // The numbers have one digit, so replacing "Mark 1" cannot hit part of a longer number. Once
    // the names are back, the file equals the saved state in colours and names, and its import
    // leaves nothing to save.
    for (int k = 1; k <= MarkCount; ++k)
        bytes.replace("Mark " + QByteArray::number(k), "Type a colour name");
    WriteBytes(f.Path("new.gpl"), bytes);
    f.Import(f.Path("new.gpl"));
    QVERIFY(!f.core().PaletteChanged());
    QVERIFY(f.platform.messages.isEmpty());
}

void TestExchangeCommands::importOfFewerColours() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    // The second line has no name, so mark 2 gets an empty name and not the default text. Marks 3
    // to 6, which the file does not reach, have the new palette's colours and names.
    f.Import(f.WriteFile("two.gpl", "GIMP Palette\n1 2 3 one\n4 5 6\n"));
    QCOMPARE(Describe(f.core().CurrentColors),
             QStringLiteral("1,2,3 4,5,6 0,255,0 0,255,255 0,0,255 255,0,255"));
    QCOMPARE(Describe(f.Names()), QStringLiteral("one||Type a colour name|Type a colour name|"
                                                 "Type a colour name|Type a colour name"));
    QVERIFY(f.core().PaletteChanged());
}

// Save after an import asks for a file, as for a new palette, and the palette is saved there.
void TestExchangeCommands::importThenSave() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.Open(f.Write("a.txt", PaletteA));
    f.Import(f.WriteFile("b.gpl", PaletteBGpl));
    // The path has no extension; the palette is expected in b.txt. The earlier a.txt must keep its
    // bytes, since the import cut the palette's tie to it.
    f.platform.AnswerNextSaveDialog(f.Path("b"));
    f.menus().mnuFileSave->trigger();
    QCOMPARE(f.platform.FileDialogTitles().last(), QStringLiteral("Save Palette As"));
    QCOMPARE(ReadBytes(f.Path("b.txt")), FileBytes(PaletteB));
    QCOMPARE(ReadBytes(f.Path("a.txt")), FileBytes(PaletteA));
    QVERIFY(f.Holds(PaletteB));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - b.txt"));
}

void TestExchangeCommands::samplesWaitForTheThirdTick() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    const QString b = f.WriteFile("b.gpl", PaletteBGpl);
    bool disabledBeforeDialog = false;
    // The samples are looked at from inside the command, at the moment it lets the platform
    // process events; after Import() returns it would be too late to see this.
    f.platform.WhenEventsProcessed(
        [&] { disabledBeforeDialog = !f.ui().picSampleContainer->isEnabled(); });

    f.Import(b);

    QVERIFY(disabledBeforeDialog);
    QVERIFY(!f.ui().picSampleContainer->isEnabled());
    f.Tick(2);
    QVERIFY(!f.ui().picSampleContainer->isEnabled());
    // The clipboard already holds the code from the import. Emptied here, it can get it back only
    // from the third tick, which also enables the samples.
    f.platform.clipboard.reset();
    f.Tick();
    QVERIFY(f.ui().picSampleContainer->isEnabled());
    QCOMPARE(f.platform.clipboard, std::optional<QString>(QStringLiteral("#0A141E")));
}

// What becomes of the save after Yes; None is for the answers that lead to no save.
enum class PromptSave { None, Written, Fails, DialogCancelled };

void TestExchangeCommands::changePrompt_data() {
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("goesOn");
    // The enum is not declared as a metatype, so its values go through the table as int and are
    // cast again where they are compared.
    const int none = int(PromptSave::None), written = int(PromptSave::Written),
              fails = int(PromptSave::Fails), cancelled = int(PromptSave::DialogCancelled);
    QTest::newRow("Cancel") << ResultCancel << none << false;
    QTest::newRow("No") << ResultNo << none << true;
    QTest::newRow("Yes, saved") << ResultYes << written << true;
    QTest::newRow("Yes, save fails") << ResultYes << fails << false;
    // Unlike Open: the unsaved palette would be lost.
    QTest::newRow("Yes, Save As cancelled") << ResultYes << cancelled << false;
}

void TestExchangeCommands::changePrompt() {
    QFETCH(MessageResult, answer);
    QFETCH(int, save);
    QFETCH(bool, goesOn);
    ExchangeFixture f;
    QVERIFY(f.Load());
    const QString b = f.WriteFile("b.gpl", PaletteBGpl);
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    // For the failing save the palette lies in a folder of its own, which can be removed later
    // from under it.
    const QString a = f.Write(save == int(PromptSave::Fails) ? "sub/a.txt" : "a.txt", PaletteA);
    // Without the open the palette has no file, so Yes leads to the Save As dialog, which is then
    // cancelled.
    if (save != int(PromptSave::DialogCancelled))
        f.Open(a);
    f.Tick(3); // the samples are back after the open
    f.Edit();
    const QString captionBefore = f.Caption();
    const MarkColors edited = f.core().CurrentColors;

    // Message answers are used in the order they are queued: the change prompt first, then the
    // failure message, if there is one.
    f.platform.AnswerNextMessage(answer, ChangedQuestion);
    if (save == int(PromptSave::Fails)) {
        QVERIFY(QDir(f.Path("sub")).removeRecursively());
        f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
    }
    if (save == int(PromptSave::DialogCancelled))
        f.platform.AnswerNextSaveDialog(QString());
    // Queued only where the import is expected to reach its dialog; the count of dialog calls
    // below checks the same thing.
    if (goesOn)
        f.platform.AnswerNextFilteredOpenDialog(b);
    f.menus().mnuFileImport->trigger();

    const auto& prompt = f.platform.messages.first();
    QCOMPARE(prompt.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(prompt.icon, MessageIcon::Question);
    QCOMPARE(prompt.title, QStringLiteral("Kromvi"));
    // Nothing left in the queue means that the expected questions were really asked, the failure
    // message included.
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.platform.Calls(FakePlatform::Op::GetFilteredOpenFileName), goesOn ? 1 : 0);
    // The save writes the edited colours under PaletteA's names, as Edit() leaves the names alone.
    if (save == int(PromptSave::Written))
        QCOMPARE(ReadBytes(a), PaletteFileBytes(edited, PaletteA.names));
    if (goesOn) {
        QCOMPARE(Describe(f.core().CurrentColors), Describe(PaletteB.colors));
        QCOMPARE(f.Caption(), QStringLiteral("Kromvi - New palette"));
    } else {
        QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
        QCOMPARE(f.Caption(), captionBefore);
        // When the import stops at the prompt the samples are usable at once, without waiting for
        // ticks as after a finished import.
        QVERIFY(f.ui().picSampleContainer->isEnabled());
    }
}

void TestExchangeCommands::refused_data() {
    // The word selects the step in refused() that prepares the file. "missing" has no step there:
    // the path is simply not created.
    QTest::addColumn<QString>("how");
    QTest::newRow("a palette file of Kromvi's own") << "kromvi";
    QTest::newRow("a CSS export") << "css";
    QTest::newRow("a GIMP palette with a channel of 256") << "bad gpl";
    QTest::newRow("a swatch file whose count does not match") << "bad ase";
    QTest::newRow("an empty file") << "empty";
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
}

// Refused whole, with one message; the palette, its file and caption stay as they were.
void TestExchangeCommands::refused() {
    QFETCH(QString, how);
    ExchangeFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    f.Open(a);
    // The samples are back after the open, so their state at the end tells of the import alone.
    f.Tick(3);
    const QString path = f.Path("in.gpl");
    if (how == "kromvi")
        WriteBytes(path, FileBytes(PaletteB));
    // A real CSS export renamed to .gpl: the content has to give it away, not the name.
    if (how == "css") {
        f.Export(path + ".css");
        QVERIFY(QFile::rename(path + ".css", path));
    }
    // The first colour line is valid and the second has 256, one above the highest channel value.
    // The good line must not be taken over on its own.
    if (how == "bad gpl")
        WriteBytes(path, "GIMP Palette\n1 2 3 one\n1 256 3 two\n");
    if (how == "bad ase") {
        f.Export(path + ".ase");
        QByteArray bytes = ReadBytes(path + ".ase");
        // In a swatch file bytes 8 to 11 hold the number of blocks, high byte first, so this
        // changes the low byte and the count no longer fits the blocks that follow.
        bytes[11] = 9;
        WriteBytes(path, bytes);
    }
    if (how == "empty")
        WriteBytes(path, {});
    if (how == "folder")
        QVERIFY(QDir(f.dir.path()).mkdir("in.gpl"));
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here: an import that simply opened it would hang the test.
    if (how == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    f.platform.AnswerNextMessage(ResultOK, RefusedText(path));
    f.Import(path);

    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::Warning);
    QCOMPARE(f.platform.messages.first().buttons, MessageButtons::OK);
    QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
    // Part of a refused file must not show in the marks: PaletteA is still there whole, with its
    // caption and its file.
    QVERIFY(f.Holds(PaletteA));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - a.txt"));
    QCOMPARE(f.files.CurrentPaletteFile(), a);
    QVERIFY(f.ui().picSampleContainer->isEnabled());
}

void TestExchangeCommands::importCancelled() {
    ExchangeFixture f;
    QVERIFY(f.Load());
    f.Open(f.Write("a.txt", PaletteA));
    f.Tick(3);
    // A cancelled dialog gives no message, and the samples are enabled again without a tick.
    f.Import(QString());
    QVERIFY(f.Holds(PaletteA));
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - a.txt"));
    QVERIFY(f.ui().picSampleContainer->isEnabled());
    QVERIFY(f.platform.messages.isEmpty());
}

// The tests use widgets, so the generated main() has to set up an application object before they
// run. The .moc file is included below because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(TestExchangeCommands)
#include "test_exchange_commands.moc"
