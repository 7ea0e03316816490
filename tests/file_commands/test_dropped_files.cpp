// A file dropped on the main window from another program opens as Open opens it; any other drag
// of addresses is refused, and no text box takes a path as text.

#include "files_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMimeData>

using namespace kromvi;

namespace {

using Op = FakePlatform::Op;

} // namespace

class TestDroppedFiles : public QObject {
    Q_OBJECT

  private slots:
    void droppedFile();
    void fileDroppedOnATextBox_data();
    void fileDroppedOnATextBox();
    void dropWhileAFileOpens();
    void otherAddressesAreRefused_data();
    void otherAddressesAreRefused();
};

void TestDroppedFiles::droppedFile() {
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

void TestDroppedFiles::fileDroppedOnATextBox_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("name box") << QStringLiteral("txtName1");
    QTest::newRow("typed value box") << QStringLiteral("txtSetGreen");
}

// A text box would take the file's path as text; the file opens instead, as anywhere else.
void TestDroppedFiles::fileDroppedOnATextBox() {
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

void TestDroppedFiles::dropWhileAFileOpens() {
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

void TestDroppedFiles::otherAddressesAreRefused_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("drag");
    for (const char* target : {"frmMain", "txtName1", "txtSetGreen"}) {
        for (const char* drag : {"two files", "a remote file", "a file and a remote one"})
            QTest::addRow("%s on %s", drag, target) << target << drag;
    }
}

// Only exactly one local file opens; any other drag of addresses is refused everywhere, and no box
// takes a path as text.
void TestDroppedFiles::otherAddressesAreRefused() {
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

QTEST_MAIN(TestDroppedFiles)
#include "test_dropped_files.moc"
