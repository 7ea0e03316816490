// The change prompt of New, Open, Open in the text viewer and the close: what each answer and
// each end of the save that Yes asks for leave behind.

#include "files_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>

using namespace kromvi;

// Drives the menu commands and the window close on an edited palette, with the user's answers
// scripted in advance on the fake platform. Each data row names an answer and how the resulting
// save ends; the test function builds a fresh fixture, brings about that ending through real files
// and folders, triggers the command and compares palette, caption, dialogs and files. Answers must
// be queued before the trigger, because the command has run its prompts and dialogs by the time
// the trigger returns. The metatype declaration lets MessageResult travel through the data table
// as a column.
Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

using Op = FakePlatform::Op;

// How the save asked for by Yes ends.
enum class PromptSave { None, Written, Fails, DialogCancelled };

} // namespace

class TestChangePrompt : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test pairs a slot with its _data twin by name and runs it once per row, so renaming one
    // means renaming the other.
    void changePrompt_data();
    void changePrompt();
    void closePromptSave_data();
    void closePromptSave();
};

void TestChangePrompt::changePrompt_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("goesOn"); // New: the new palette; Open: b.txt; Notepad: the viewer

    // The enum has no metatype declaration of its own, so its values cross the table as int.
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
    // Unlike New, Open goes on after a cancelled Save As: its own dialog still appears and b.txt
    // replaces the edit.
    QTest::newRow("Open, Yes, Save As cancelled") << "Open" << ResultYes << cancelled << true;
    QTest::newRow("Notepad, Cancel") << "Notepad" << ResultCancel << none << false;
    QTest::newRow("Notepad, Yes, save fails") << "Notepad" << ResultYes << fails << true;
    QTest::newRow("Notepad, Yes, Save As cancelled") << "Notepad" << ResultYes << cancelled << true;
}

void TestChangePrompt::changePrompt() {
    QFETCH(QString, command);
    QFETCH(MessageResult, answer);
    QFETCH(int, save);
    QFETCH(bool, goesOn);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    const QString b = f.Write("b.txt", PaletteB);
    QVERIFY(QDir(f.dir.path()).mkdir("sub"));
    // The failing case puts the file in a subfolder so that the folder can be removed later.
    const QString a = f.Write(save == int(PromptSave::Fails) ? "sub/a.txt" : "a.txt", PaletteA);
    if (save != int(PromptSave::DialogCancelled))
        f.Open(a); // a current file: Yes saves without a dialog
    // Without an unsaved change there would be no prompt to test.
    f.Edit();
    const QString captionBefore = f.Caption();
    const MarkColors edited = f.core().CurrentColors;
    // Focus starts away from hsbRed, so the focus check for New can only pass if the command moved
    // it.
    f.ui().txtName[2]->setFocus();

    f.platform.AnswerNextMessage(answer, ChangedQuestion);
    // The folder goes only now, after Open has read the file from it; the save then has nowhere to
    // write.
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

    // The first message is the prompt even when a failed save adds a second one.
    const auto& prompt = f.platform.messages.first();
    QCOMPARE(prompt.text, ChangedQuestion);
    QCOMPARE(prompt.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(prompt.icon, MessageIcon::Question);
    QCOMPARE(prompt.title, QStringLiteral("Kromvi"));
    QCOMPARE(f.platform.PendingMessageAnswers(), 0);
    QCOMPARE(f.files.SaveCancelled(), save == int(PromptSave::DialogCancelled));
    QVERIFY(!f.core().IsClosing);
    // Edit changes a colour and no name, so the file holds the edited colours with PaletteA's
    // names.
    if (save == int(PromptSave::Written))
        QCOMPARE(ReadBytes(a), PaletteFileBytes(edited, PaletteA.names));

    // Notepad only shows a file, so the palette stays even when the command goes on.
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
        // The setup's own Open already used one dialog, except where no file was opened: "Open,
        // Yes, saved" gives 1 + 1 = 2, "Open, Yes, Save As cancelled" 0 + 1 = 1.
        const int openedBefore = save == int(PromptSave::DialogCancelled) ? 0 : 1;
        QCOMPARE(f.platform.Calls(Op::GetOpenFileName), openedBefore + (goesOn ? 1 : 0));
        if (goesOn)
            QVERIFY(f.Holds(PaletteB));
    }
    if (command == "Notepad")
        QCOMPARE(f.platform.textViewerPaths, goesOn ? QStringList{b} : QStringList());
}

void TestChangePrompt::closePromptSave_data() {
    QTest::addColumn<int>("save");
    QTest::addColumn<bool>("closes");
    QTest::newRow("saved") << int(PromptSave::Written) << true;
    // A save that did not happen keeps the window and the palette.
    QTest::newRow("save fails") << int(PromptSave::Fails) << false;
    // Here a cancelled Save As stops the command, whereas Open carries on after it.
    QTest::newRow("Save As cancelled") << int(PromptSave::DialogCancelled) << false;
}

// No file is opened first, so Yes has no current file to write to and each row passes through the
// Save As dialog.
void TestChangePrompt::closePromptSave() {
    QFETCH(int, save);
    QFETCH(bool, closes);
    FilesFixture f;
    QVERIFY(f.LoadAndShow());
    f.Edit();
    f.platform.AnswerNextMessage(ResultYes, ChangedQuestion);
    if (save == int(PromptSave::Written))
        f.platform.AnswerNextSaveDialog(f.Path("spring"));
    if (save == int(PromptSave::Fails)) {
        // The missing folder makes the write itself fail, which is told by a message, unlike a
        // cancelled dialog.
        f.platform.AnswerNextSaveDialog(f.Path("no such folder/spring"));
        f.platform.AnswerNextMessage(ResultOK, SaveFailedText);
    }
    if (save == int(PromptSave::DialogCancelled))
        f.platform.AnswerNextSaveDialog(QString());

    f.window->close();

    QCOMPARE(f.window->isVisible(), !closes);
    QCOMPARE(f.core().PaletteChanged(), save != int(PromptSave::Written));
    // The chosen name "spring" has no extension, so the file is looked for as spring.txt.
    if (save == int(PromptSave::Written))
        QCOMPARE(ReadBytes(f.Path("spring.txt")),
                 PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
}

QTEST_MAIN(TestChangePrompt)
#include "test_change_prompt.moc"
