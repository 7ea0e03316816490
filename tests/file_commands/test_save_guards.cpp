// What keeps a palette or a file from being lost: the save asked for before a drop, a close, New
// and Open; the question before a file is replaced; another program's edits of the current file;
// characters that a palette file cannot hold; a file name that holds "[*]".

#include "files_fixture.h"

#include <QApplication>
#include <QMimeData>
#include <QWindow>
#include <functional>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

using Op = FakePlatform::Op;

QString ChangedElsewhereQuestion(const QString& name) {
    return name + QStringLiteral(" has been changed since this palette was opened or saved.\r\n"
                                 "Do you want to replace it?");
}

QString ReplaceQuestion(const QString& name) {
    return name + QStringLiteral(" already exists.\r\nDo you want to replace it?");
}

// Drags a file from another program over the window and drops it; false when refused.
bool DropFile(QWidget* window, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const bool accepted = DropOn(window, data);
    QCoreApplication::processEvents();
    return accepted;
}

// How the save that Yes asks for ends.
struct SaveEnding {
    // The palette has the file sub/a.txt; without one, the save runs Save As.
    bool hasFile = true;
    // Scripts the ending once the palette has changed: `a` is the current file ("" for none).
    std::function<void(FilesFixture&, const QString& a)> prepare;
    // The current file is written with the changed palette.
    bool writes = false;
    // The current file keeps what another program wrote to it.
    bool keepsTheirs = false;
};

const SaveEnding Written{true, [](FilesFixture&, const QString&) {}, true, false};
// A palette without a file: Escape in "Save Palette As".
const SaveEnding DialogCancelled{
    false, [](FilesFixture& f, const QString&) { f.platform.AnswerNextSaveDialog(QString()); },
    false, false};
// The current file's folder is gone.
const SaveEnding Fails{true,
                       [](FilesFixture& f, const QString&) {
                           QDir(f.Path(QStringLiteral("sub"))).removeRecursively();
                           f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
                       },
                       false, false};
// Another program changed the current file; No to replacing it.
const SaveEnding KeptTheirs{true,
                            [](FilesFixture& f, const QString& a) {
                                WriteBytes(a, FileBytes(PaletteB));
                                f.platform.AnswerNextMessage(ResultNo,
                                                             ChangedElsewhereQuestion("a.txt"));
                            },
                            false, true};

// A fixture with a changed palette, set up for the save to end as `ending` says. Returns the
// current file ("" for none).
QString PrepareChangedPalette(FilesFixture& f, const SaveEnding& ending) {
    QDir(f.dir.path()).mkdir(QStringLiteral("sub"));
    QString a;
    if (ending.hasFile) {
        a = f.Write(QStringLiteral("sub/a.txt"), PaletteA);
        f.Open(a);
        // The samples come back with the third tick.
        f.Tick(3);
    }
    f.Edit();
    f.ui().txtName[1]->setText(QStringLiteral("Changed"));
    ending.prepare(f, a);
    return a;
}

} // namespace

Q_DECLARE_METATYPE(SaveEnding)

class TestSaveGuards : public QObject {
    Q_OBJECT

  private slots:
    void afterYes_data();
    void afterYes();
    void closeAfterYes_data();
    void closeAfterYes();
    void changedByAnotherProgram_data();
    void changedByAnotherProgram();
    void replaceQuestion_data();
    void replaceQuestion();
    void charactersTheFileCannotHold_data();
    void charactersTheFileCannotHold();
    void fileNameWithModifiedPlaceholder();
};

// --- The save asked for by Yes, before the palette is replaced ----------------------------------

void TestSaveGuards::afterYes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<SaveEnding>("ending");
    QTest::addColumn<bool>("replaced"); // the palette gives way to the new one or to b.txt

    QTest::newRow("drop, written") << "drop" << Written << true;
    // A drop has no dialog in which to change one's mind: a save that did not happen stops it.
    QTest::newRow("drop, Save As cancelled") << "drop" << DialogCancelled << false;
    QTest::newRow("drop, save fails") << "drop" << Fails << false;
    QTest::newRow("drop, another's file kept") << "drop" << KeptTheirs << false;
    // No to replacing another program's file acts as a cancelled Save As.
    QTest::newRow("New, another's file kept") << "New" << KeptTheirs << false;
    QTest::newRow("Open, another's file kept") << "Open" << KeptTheirs << true;
}

void TestSaveGuards::afterYes() {
    QFETCH(QString, command);
    QFETCH(SaveEnding, ending);
    QFETCH(bool, replaced);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    const QString b = f.Write("b.txt", PaletteB);
    // The question comes first, then what the save needs.
    f.platform.AnswerNextMessage(ResultYes, ChangedQuestion);
    const QString a = PrepareChangedPalette(f, ending);
    const QByteArray aBefore = a.isEmpty() ? QByteArray() : ReadBytes(a);
    const MarkColors colors = f.core().CurrentColors;
    MarkNames names;
    for (int k = 1; k <= MarkCount; ++k)
        names[k] = f.core().Name(k);
    const QString caption = f.Caption();

    if (command == "drop")
        QVERIFY(DropFile(f.window.get(), b));
    if (command == "New")
        f.menus().mnuFileNew->trigger();
    if (command == "Open") {
        f.platform.AnswerNextOpenDialog(b);
        f.menus().mnuFileOpen->trigger();
    }

    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QVERIFY(!f.core().IsClosing);
    if (replaced) {
        QVERIFY(!f.core().PaletteChanged());
        QCOMPARE(f.Caption(), command == "New" ? QStringLiteral("Kromvi - New palette")
                                               : QStringLiteral("Kromvi - b.txt"));
    } else {
        // Nothing lost: the palette, its name and its caption are as they were.
        QCOMPARE(Describe(f.core().CurrentColors), Describe(colors));
        QCOMPARE(f.core().Name(1), std::string("Changed"));
        QVERIFY(f.core().PaletteChanged());
        QCOMPARE(f.Caption(), caption);
        QVERIFY(f.ui().picSampleContainer->isEnabled());
    }
    if (ending.keepsTheirs)
        QCOMPARE(ReadBytes(a), aBefore);
    if (ending.writes && !a.isEmpty())
        QCOMPARE(ReadBytes(a), PaletteFileBytes(colors, names));
}

void TestSaveGuards::closeAfterYes_data() {
    QTest::addColumn<SaveEnding>("ending");
    QTest::addColumn<bool>("closes");
    QTest::newRow("written") << Written << true;
    // The close stays open whenever the save asked for did not happen.
    QTest::newRow("Save As cancelled") << DialogCancelled << false;
    QTest::newRow("save fails") << Fails << false;
    QTest::newRow("another's file kept") << KeptTheirs << false;
}

void TestSaveGuards::closeAfterYes() {
    QFETCH(SaveEnding, ending);
    QFETCH(bool, closes);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    QWidget other;
    other.setObjectName(QStringLiteral("frmWebsafe"));
    other.show();
    f.window->AddProgramWindow(&other);
    f.platform.AnswerNextMessage(ResultYes, ChangedQuestion);
    PrepareChangedPalette(f, ending);
    const MarkColors colors = f.core().CurrentColors;

    f.menus().mnuFileExit->trigger();

    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(other.isVisible(), !closes);
    QCOMPARE(f.core().PaletteChanged(), !closes);
    if (!closes) {
        QCOMPARE(Describe(f.core().CurrentColors), Describe(colors));
        QCOMPARE(f.core().Name(1), std::string("Changed"));
        QVERIFY(!f.core().IsClosing);
    }
}

// --- Another program's edits of the current file ------------------------------------------------

void TestSaveGuards::changedByAnotherProgram_data() {
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<MessageResult>("answer"); // OK: no question
    QTest::addColumn<bool>("written");
    QTest::newRow("edited, Yes") << "edited" << ResultYes << true;
    QTest::newRow("edited, No") << "edited" << ResultNo << false;
    QTest::newRow("edited after Kromvi's own save") << "saved, then edited" << ResultNo << false;
    // Only other bytes count.
    QTest::newRow("touched") << "touched" << ResultOK << true;
    QTest::newRow("the same bytes saved anew") << "same bytes" << ResultOK << true;
    QTest::newRow("Kromvi's own save before") << "saved" << ResultOK << true;
    QTest::newRow("gone") << "gone" << ResultOK << true;
}

void TestSaveGuards::changedByAnotherProgram() {
    QFETCH(QString, meanwhile);
    QFETCH(MessageResult, answer);
    QFETCH(bool, written);
    FilesFixture f;
    QVERIFY(f.Load());
    const QString a = f.Write("a.txt", PaletteA);
    f.Open(a);
    f.Edit();
    if (meanwhile.startsWith("saved")) {
        f.menus().mnuFileSave->trigger();
        f.core().ApplyColor(MakeRGB(200, 100, 50));
    }
    const QByteArray theirs = FileBytes(PaletteB);
    if (meanwhile.endsWith("edited"))
        WriteBytes(a, theirs);
    if (meanwhile == "touched") {
        QFile file(a);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    }
    if (meanwhile == "same bytes") {
        const QByteArray same = ReadBytes(a);
        QVERIFY(QFile::remove(a));
        WriteBytes(a, same);
    }
    if (meanwhile == "gone")
        QVERIFY(QFile::remove(a));
    if (answer != ResultOK)
        f.platform.AnswerNextMessage(answer, ChangedElsewhereQuestion("a.txt"));

    f.menus().mnuFileSave->trigger();

    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.platform.messages.size(), answer == ResultOK ? 0 : 1);
    if (answer != ResultOK) {
        QCOMPARE(f.platform.messages.first().buttons, MessageButtons::YesNo);
        QCOMPARE(f.platform.messages.first().icon, MessageIcon::Warning);
        QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
    }
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), 0);
    QCOMPARE(f.core().PaletteChanged(), !written);
    QCOMPARE(ReadBytes(a),
             written ? PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames) : theirs);
    // No acts as a cancelled Save As.
    QCOMPARE(f.files.SaveCancelled(), !written);

    // What Kromvi wrote is what it knows now: the next Save asks nothing.
    if (written) {
        f.Edit();
        f.menus().mnuFileSave->trigger();
        QCOMPARE(f.platform.messages.size(), answer == ResultOK ? 0 : 1);
        QVERIFY(!f.core().PaletteChanged());
    }
}

// --- Save As asks once, about the file it writes ------------------------------------------------

void TestSaveGuards::replaceQuestion_data() {
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<MessageResult>("answer"); // OK: no question
    QTest::addColumn<QString>("written");      // after No, the dialog's second choice
    QTest::newRow("name with .txt, Yes") << "spring.txt"
                                         << "spring.txt" << ResultYes << "spring.txt";
    QTest::newRow("name with .txt, No") << "spring.txt"
                                        << "spring.txt" << ResultNo << "other.txt";
    QTest::newRow(".txt appended, Yes") << "spring.txt"
                                        << "spring" << ResultYes << "spring.txt";
    QTest::newRow(".TXT typed") << "spring.TXT"
                                << "spring.TXT" << ResultYes << "spring.TXT";
    // The file of the chosen name is not the one written: nothing to ask.
    QTest::newRow("only the name without .txt exists") << "spring"
                                                       << "spring" << ResultOK << "spring.txt";
    QTest::newRow("nothing exists") << ""
                                    << "spring" << ResultOK << "spring.txt";
}

void TestSaveGuards::replaceQuestion() {
    QFETCH(QString, existing);
    QFETCH(QString, chosen);
    QFETCH(MessageResult, answer);
    QFETCH(QString, written);
    FilesFixture f;
    QVERIFY(f.Load());
    const QByteArray old = "someone's file\r\n";
    if (!existing.isEmpty())
        WriteBytes(f.Path(existing), old);
    f.Edit();
    f.platform.AnswerNextSaveDialog(f.Path(chosen));
    // The question names the file that would be written.
    const QString asked = QFileInfo(f.Path(chosen)).fileName() +
                          (chosen.endsWith(".txt", Qt::CaseInsensitive) ? QString() : ".txt");
    if (answer != ResultOK)
        f.platform.AnswerNextMessage(answer, ReplaceQuestion(asked));
    if (answer == ResultNo)
        f.platform.AnswerNextSaveDialog(f.Path("other.txt"));

    f.menus().mnuFileSaveAs->trigger();

    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.platform.messages.size(), answer == ResultOK ? 0 : 1);
    if (answer != ResultOK) {
        const auto& question = f.platform.messages.first();
        QCOMPARE(question.text, ReplaceQuestion(asked));
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QCOMPARE(question.icon, MessageIcon::Warning);
        QCOMPARE(question.title, QStringLiteral("Save Palette As"));
    }
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), answer == ResultNo ? 2 : 1);
    QCOMPARE(f.files.CurrentPaletteFile(), f.Path(written));
    QCOMPARE(ReadBytes(f.Path(written)),
             PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    if (!existing.isEmpty() && f.Path(existing) != f.Path(written))
        QCOMPARE(ReadBytes(f.Path(existing)), old);
}

// --- Characters a palette file cannot hold ------------------------------------------------------

void TestSaveGuards::charactersTheFileCannotHold_data() {
    QTest::addColumn<QStringList>("names");  // marks 1.. in order
    QTest::addColumn<QString>("characters"); // "" for no message
    QTest::newRow("Polish") << QStringList{"Łódź"} << QString::fromUtf8("Ł ź");
    QTest::newRow("each once, in the order met")
        << QStringList{"Łódź", "Gdańsk", "Łańcut"} << QString::fromUtf8("Ł ź ń");
    QTest::newRow("emoji is one character")
        << QStringList{"Sea \U0001F30A", "x"} << QString::fromUtf8("\U0001F30A");
    QTest::newRow("Windows-1252 holds them") << QStringList{"Zoë", "Œuvre €"} << QString();
}

void TestSaveGuards::charactersTheFileCannotHold() {
    QFETCH(QStringList, names);
    QFETCH(QString, characters);
    FilesFixture f;
    QVERIFY(f.Load());
    for (int k = 0; k < names.size(); ++k)
        f.core().SetName(k + 1, names[k].toStdString());
    const QString message = QStringLiteral("pal.txt cannot hold the characters ") + characters +
                            QStringLiteral(". They were saved as \"?\".");
    f.platform.AnswerNextSaveDialog(f.Path("pal.txt"));
    if (!characters.isEmpty())
        f.platform.AnswerNextMessage(ResultOK, message);

    f.menus().mnuFileSaveAs->trigger();

    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.Caption(), QStringLiteral("Kromvi - pal.txt"));
    QCOMPARE(f.platform.messages.size(), characters.isEmpty() ? 0 : 1);
    if (characters.isEmpty()) {
        QVERIFY(!f.core().PaletteChanged());
        return;
    }
    QCOMPARE(f.platform.messages.first().icon, MessageIcon::Information);
    QCOMPARE(f.platform.messages.first().buttons, MessageButtons::OK);
    QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
    // The save went on as ever: the file holds "?", so the palette still counts as changed.
    QVERIFY(ReadBytes(f.Path("pal.txt")).contains('?'));
    QVERIFY(f.core().PaletteChanged());

    // Every save that writes a "?" says so.
    f.platform.AnswerNextMessage(ResultOK, message);
    f.menus().mnuFileSave->trigger();
    QCOMPARE(f.platform.messages.size(), 2);
}

// --- A file name with "[*]" ---------------------------------------------------------------------

void TestSaveGuards::fileNameWithModifiedPlaceholder() {
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    const QString draft = f.Write("draft[*].txt", PaletteA);
    f.Open(draft);

    // The title bar shows the name as it is.
    QVERIFY(f.window->windowHandle());
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("Kromvi - draft[*].txt"));
    QCOMPARE(QString::fromStdString(f.core().Caption()), QStringLiteral("Kromvi - draft[*].txt"));

    // Save reads the caption: it goes to the same file, without a dialog.
    f.Edit();
    f.menus().mnuFileSave->trigger();
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), 0);
    QCOMPARE(ReadBytes(draft), PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    QCOMPARE(f.window->windowHandle()->title(), QStringLiteral("Kromvi - draft[*].txt"));
}

QTEST_MAIN(TestSaveGuards)
#include "test_save_guards.moc"
