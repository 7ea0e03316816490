// Open in the text viewer on the main window and the fake platform: the viewer gets the chosen
// file, a failure says so, and the program itself changes nothing.

#include "files_fixture.h"

#include <QAction>
#include <QDir>

using namespace kromvi;

namespace {

using Op = FakePlatform::Op;

} // namespace

class TestTextViewer : public QObject {
    Q_OBJECT

  private slots:
    void textViewer_data();
    void textViewer();
};

void TestTextViewer::textViewer_data() {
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

void TestTextViewer::textViewer() {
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

QTEST_MAIN(TestTextViewer)
#include "test_text_viewer.moc"
