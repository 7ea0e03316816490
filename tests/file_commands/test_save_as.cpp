// Save As on the main window and the fake platform: the names it writes, the question before an
// existing file is replaced, and a save that fails.

#include "files_fixture.h"

#include <QAction>
#include <QDir>

using namespace kromvi;

// Each test loads a fresh fixture, edits the palette and queues the path that the save dialog will
// return, plus any message answers, before it triggers the menu action. The answers must be queued
// first, because the checks follow directly on the trigger. They then compare the file's bytes,
// the current file, the caption and the changed state with what the row expects. Each `_data`
// method supplies the rows for the test of the same name. The metatype declaration lets a row
// carry a `MessageResult` as a column.
Q_DECLARE_METATYPE(kromvi::MessageResult)

namespace {

using Op = FakePlatform::Op;

} // namespace

class TestSaveAs : public QObject {
    Q_OBJECT

  private slots:
    void saveAsNames_data();
    void saveAsNames();
    void replaceQuestionForAppendedTxt_data();
    void replaceQuestionForAppendedTxt();
    void failedSave_data();
    void failedSave();
};

// The rule behind the rows: a name that ends in .txt, in whatever case, is written as chosen, and
// other names get ".txt" added. So "spring.text" becomes "spring.text.txt".
void TestSaveAs::saveAsNames_data() {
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
    // Six folder names of 55 characters and five slashes make 335, and "/spring" brings it to 342,
    // before the fixture's own folder is counted. Each single name stays well below 255 bytes, so
    // only the whole path is long.
    QTest::newRow("path over 300 characters") << deep << deep + ".txt";
}

void TestSaveAs::saveAsNames() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    FilesFixture f;
    QVERIFY(f.Load());
    // Creates the parent folders that the long row needs. For the other rows this is the fixture's
    // folder, and mkpath also succeeds on a folder that exists.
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
    // The count runs over the whole test, so this 1 is the Save As above.
    QCOMPARE(f.platform.Calls(Op::GetSaveFileName), 1);
    QCOMPARE(ReadBytes(path), PaletteFileBytes(f.core().CurrentColors, f.core().SavedNames));
    QVERIFY(!f.core().PaletteChanged());
}

void TestSaveAs::replaceQuestionForAppendedTxt_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("Yes replaces") << "spring" << ResultYes << "spring.txt";
    QTest::newRow("No brings the dialog back") << "spring" << ResultNo << "other.txt";
    // The dialog asks nothing itself: the name it returned is asked about here as well.
    QTest::newRow("the chosen name is asked about too")
        << "spring.txt" << ResultYes << "spring.txt";
}

void TestSaveAs::replaceQuestionForAppendedTxt() {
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
        // Only No uses this second choice. After Yes it stays queued, and the call count below
        // shows that the dialog was not reopened.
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
    // After No the save went to other.txt, so spring.txt must still hold its old bytes. After Yes
    // it is the written file, compared above.
    if (answer == ResultNo)
        QCOMPARE(ReadBytes(existing), FileBytes(PaletteB));
}

void TestSaveAs::failedSave_data() {
    QTest::addColumn<QString>("chosen");
    QTest::newRow("missing folder") << "no such folder/spring";
    // The system rejects a name of more than 255 bytes: the write fails, it is no Cancel.
    QTest::newRow("name too long for the system") << QString(300, u'n');
    // The name already ends in .txt, so nothing is added and the path is exactly that of the
    // folder the test creates.
    QTest::newRow("folder of that name") << "folder.txt";
}

void TestSaveAs::failedSave() {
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
    // A failed save must be distinguishable from a cancelled one, although both leave the palette
    // unsaved.
    QVERIFY(!f.files.SaveCancelled());
    QVERIFY(f.core().PaletteChanged());
    QCOMPARE(Describe(f.core().CurrentColors), Describe(edited));
    // The saved colors must not move on to the edited ones, or the palette would count as saved
    // with no file written.
    QCOMPARE(Describe(f.core().SavedColors), Describe(DefaultPalette()));
    QVERIFY(!f.core().IsClosing);
}

// The class with Q_OBJECT is declared in this .cpp, so its generated meta-object code has to be
// included here, after the class.
QTEST_MAIN(TestSaveAs)
#include "test_save_as.moc"
