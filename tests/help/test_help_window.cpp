// The help window on the help file the build made: opening and reusing it, moving through its
// pages, what it loads from the file, and the links that leave it.

#include "help/chm_file.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QtTest>

using namespace kromvi;

namespace {

// Drives a real HelpWindow, opened through a HelpWindowHost on the built help file, and checks
// which page it ends up showing. Each test builds its own Fixture, so no window, history or
// recorded call passes from one to the next. After opening, a test triggers the window's actions,
// emits its widgets' signals or sends keys, then reads the page back through its title, inner path
// or fragment. Calls that would leave the program end in FakePlatform, which records them.
const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

QString PageTitle(const HelpWindow& window) {
    return window.browser()->documentTitle();
}

// What the document holds for a picture: Qt turns the bytes it was given into a pixmap.
QImage ImageOf(const QVariant& resource) {
    // The document may hold the resource as a pixmap, an image or undecoded bytes, so the stored
    // type is checked first. Bytes that don't decode give a null image, which the caller tests
    // for.
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    return QImage::fromData(resource.toByteArray());
}

// The inner path starts with a slash and leaves out the fragment, so two places on one page
// compare equal: kromvi5.htm#find and kromvi5.htm#report both give /kromvi5.htm.
QString PagePath(const HelpWindow& window) {
    return HelpBrowser::InnerPath(window.browser()->source());
}

// A help window of its own on the built file, with the host that opened it.
struct Fixture {
    // The host refers to platform, and its callback appends to opened, so both must stay declared
    // before it: members are built in this order and destroyed in reverse.
    FakePlatform platform;
    QList<QWidget*> opened;
    HelpWindowHost host{platform, [this](QWidget* window) { opened.append(window); }};

    HelpWindow* Open(const QString& topic = QStringLiteral("kromvi1.htm")) {
        // A handle of 0 means nothing was displayed and becomes a null pointer, so callers check
        // the result before using it.
        return host.DisplayTopic(HelpFile, topic) ? host.window() : nullptr;
    }
};

} // namespace

// Qt Test runs the private slots in the order declared; a slot ending in _data fills the table of
// rows for the test of the same name.
class TestHelpWindow : public QObject {
    Q_OBJECT

  private slots:
    void opensOnTheTopic();
    void secondDisplayReusesTheWindow();
    void closedWindowIsOpenedAfresh();
    void fileThatIsNoHelpFile();
    void missingTopicShowsNotFound_data();
    void missingTopicShowsNotFound();
    void addressesInsideTheFile_data();
    void addressesInsideTheFile();
    void linksBackForwardHome();
    void picturesAndStyleSheetFromTheFile();
    void outsideLinks_data();
    void outsideLinks();
    void contentsAndIndex();
};

void TestHelpWindow::opensOnTheTopic() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Kromvi Help"));
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));
    QCOMPARE(PageTitle(*window), QStringLiteral("Welcome to Kromvi"));
    QCOMPARE(f.opened, QList<QWidget*>{window});
    // No owner: the help window stands on its own.
    QVERIFY(!window->parentWidget());
}

void TestHelpWindow::secondDisplayReusesTheWindow() {
    Fixture f;
    HelpWindow* window = f.Open(QStringLiteral("kromvi4.htm"));
    QVERIFY(window);
    // Called on the host directly, not through Open, because the handle itself is checked here.
    const std::int32_t handle = f.host.DisplayTopic(HelpFile, QStringLiteral("kromvi1.htm"));
    QVERIFY(handle != 0);
    QCOMPARE(f.host.window(), window);
    // Still one entry: the host's callback did not run for the second display.
    QCOMPARE(f.opened.size(), 1);
    // Moved to the topic asked for; Back returns to where the reader was.
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));
    QVERIFY(window->backAction()->isEnabled());
}

void TestHelpWindow::closedWindowIsOpenedAfresh() {
    Fixture f;
    // A QPointer turns null when its object is deleted; a plain pointer would dangle and could not
    // show that the window is gone.
    QPointer<HelpWindow> first = f.Open();
    QVERIFY(first);
    first->close();
    QTRY_VERIFY(!first); // deleted once closed
    QVERIFY(!f.host.window());
    HelpWindow* second = f.Open();
    QVERIFY(second);
    // Counting the callbacks tells the two windows apart reliably, since the second may be
    // allocated at the address the first one had.
    QCOMPARE(f.opened.size(), 2);
}

void TestHelpWindow::fileThatIsNoHelpFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kromvi.chm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a help file");
    // Closing flushes the buffered text, so the host reads the file with its contents on disk.
    file.close();
    Fixture f;
    // A file that can't be read as help yields 0 and no window, unlike a missing topic in a good
    // file, which still opens one.
    QCOMPARE(f.host.DisplayTopic(path, QStringLiteral("kromvi1.htm")), 0);
    QVERIFY(!f.host.window());
    QVERIFY(f.opened.isEmpty());
}

void TestHelpWindow::missingTopicShowsNotFound_data() {
    QTest::addColumn<QString>("topic");
    QTest::newRow("missing page") << "kromvi99.htm";
    // Open's default topic applies only when the argument is left out, so the empty string reaches
    // the host as it is.
    QTest::newRow("empty topic") << "";
    QTest::newRow("outside the file") << "../../etc/passwd";
}

void TestHelpWindow::missingTopicShowsNotFound() {
    QFETCH(QString, topic);
    Fixture f;
    HelpWindow* window = f.Open(topic);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(PageTitle(*window), QStringLiteral("Page not found"));
    QVERIFY(window->browser()->toPlainText().contains(HelpFile));
    // Home still leads into the help.
    window->homeAction()->trigger();
    QCOMPARE(PageTitle(*window), QStringLiteral("Welcome to Kromvi"));
}

// Addresses of pages inside the file: the fragment and the query are no part of the name, and
// the path is percent-decoded.
void TestHelpWindow::addressesInsideTheFile_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("title");
    QTest::newRow("fragment") << "chm:/kromvi2.htm#bar"
                              << "The main window";
    QTest::newRow("query") << "chm:/kromvi2.htm?x=1"
                           << "The main window";
    // %32 is the character 2 (hex 32 in ASCII), so the name decodes to kromvi2.htm.
    QTest::newRow("percent-encoded") << "chm:/kromvi%32.htm"
                                     << "The main window";
    // The .. cancels x, which leaves /kromvi4.htm.
    QTest::newRow("dot segments") << "chm:/x/../kromvi4.htm"
                                  << "Colour code notations";
}

void TestHelpWindow::addressesInsideTheFile() {
    QFETCH(QString, address);
    QFETCH(QString, title);
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    // The window starts on the welcome page, whose title is in none of the rows, so an address
    // that fails to load can't pass.
    window->browser()->setSource(QUrl(address));
    QCOMPARE(PageTitle(*window), title);
}

void TestHelpWindow::linksBackForwardHome() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    QVERIFY(!window->backAction()->isEnabled());
    // Emitting the signal runs the window's link handling without having to find the link on the
    // screen. The address is relative and has to be resolved against the page shown.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("kromvi5.htm#find")));
    QCOMPARE(PageTitle(*window), QStringLiteral("Colour properties"));
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("find"));
    // A link to a place on the same page stays on it.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("#report")));
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi5.htm"));
    // Two steps reach the welcome page even if the jump to #report has a history entry of its own:
    // #report, #find, kromvi1.htm.
    window->backAction()->trigger();
    window->backAction()->trigger();
    QCOMPARE(PageTitle(*window), QStringLiteral("Welcome to Kromvi"));
    QVERIFY(window->forwardAction()->isEnabled());
    window->forwardAction()->trigger();
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi5.htm"));
    window->homeAction()->trigger();
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));
    QVERIFY(f.platform.openedAddresses.isEmpty());
}

void TestHelpWindow::picturesAndStyleSheetFromTheFile() {
    Fixture f;
    HelpWindow* window = f.Open(QStringLiteral("kromvi3.htm"));
    QVERIFY(window);
    QTextDocument* document = window->browser()->document();
    // Every picture of the page, as the layout asks for it.
    int pictures = 0;
    // A picture is a text fragment with an image format, so the walk goes through every fragment
    // of every block.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QImage image = ImageOf(document->resource(QTextDocument::ImageResource,
                                                            QUrl(format.toImageFormat().name())));
            QVERIFY2(!image.isNull(), qPrintable(format.toImageFormat().name()));
            ++pictures;
        }
    }
    // Without this, a page on which no pictures were found would pass, as the loop would have
    // checked nothing.
    QVERIFY(pictures > 0);
    // The headings take their colour from the style sheet in the file.
    const QTextBlock heading = document->begin();
    // Makes sure the first block is the heading before its colour is compared.
    QCOMPARE(heading.text().trimmed(), QStringLiteral("Commands and keys"));
    QCOMPARE(heading.charFormat().foreground().color(), QColor(0x1f, 0x4e, 0x79));
}

void TestHelpWindow::outsideLinks_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QString>("opened");
    // An empty opened column means the link must not reach the platform; an empty message means no
    // failure is reported.
    QTest::addColumn<QString>("message");
    QTest::newRow("web") << "https://example.org/a?b=1" << true << "https://example.org/a?b=1"
                         << "";
    QTest::newRow("web, browser refuses") << "http://example.org/" << false << "http://example.org/"
                                          << "Problem with browser.";
    QTest::newRow("mail") << "mailto:someone@example.org" << true << "mailto:someone@example.org"
                          << "";
    QTest::newRow("mail, mail program refuses")
        << "mailto:someone@example.org" << false << "mailto:someone@example.org"
        << "Problem with mail client.";
    QTest::newRow("local file: not followed") << "file:///etc/passwd" << true << ""
                                              << "";
    QTest::newRow("other scheme: not followed") << "javascript:alert(1)" << true << ""
                                                << "";
}

void TestHelpWindow::outsideLinks() {
    QFETCH(QString, link);
    QFETCH(bool, succeeds);
    QFETCH(QString, opened);
    QFETCH(QString, message);
    Fixture f;
    // The answer is set up beforehand, and only for rows that expect a message.
    if (!message.isEmpty())
        f.platform.AnswerNextMessage(ResultOK, message);
    HelpWindow* window = f.Open();
    QVERIFY(window);
    emit window->browser()->anchorClicked(QUrl(link));
    QCOMPARE(f.platform.openedAddresses, opened.isEmpty() ? QStringList{} : QStringList{opened});
    // The opener's failure is told when it ends, not before.
    QVERIFY(f.platform.messages.isEmpty());
    // The opener keeps running until FinishOpener. When the browser refuses, for example, there is
    // one opener and no message here, then one message after FinishOpener(false).
    QCOMPARE(f.platform.OpenersRunning(), opened.isEmpty() ? 0 : 1);
    if (!opened.isEmpty())
        f.platform.FinishOpener(succeeds);
    QCOMPARE(f.platform.messages.size(), message.isEmpty() ? 0 : 1);
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));
}

void TestHelpWindow::contentsAndIndex() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    QTreeWidget* contents = window->contents();
    QCOMPARE(contents->topLevelItem(0)->text(0), QStringLiteral("Welcome to Kromvi"));
    // Without the recursive flag only top-level entries are searched, and value(0) gives null when
    // there is no match.
    QTreeWidgetItem* notations =
        contents->findItems(QStringLiteral("Colour code notations"), Qt::MatchExactly).value(0);
    QVERIFY(notations);
    QVERIFY(notations->childCount() > 0);
    // The child is a section within the page, so the title expected is still that of its parent
    // entry.
    emit contents->itemClicked(notations->child(0), 0);
    QCOMPARE(PageTitle(*window), QStringLiteral("Colour code notations"));
    // The contents follow the page shown.
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("kromvi9.htm")));
    QCOMPARE(contents->currentItem()->text(0), QStringLiteral("Palette files"));

    // The index narrows to the keywords holding what is typed; Enter opens the first.
    QListWidget* index = window->index();
    QVERIFY(index);
    // Typed in capitals to show that matching ignores case: the entries expected contain "Hex".
    QTest::keyClicks(window->indexFilter(), QStringLiteral("HEX"));
    QStringList shown;
    for (int i = 0; i < index->count(); ++i) {
        // Filtering hides entries and leaves them in the list, so count() covers hidden ones too.
        if (!index->item(i)->isHidden())
            shown.append(index->item(i)->text());
    }
    QCOMPARE(shown, (QStringList{"C++ Hex notation", "Dec and Hex", "Delphi Hex notation",
                                 "HTML Hex notation", "VB Hex notation"}));
    // The first entry left is "C++ Hex notation", hence the cpp fragment on kromvi4.htm.
    QTest::keyClick(window->indexFilter(), Qt::Key_Return);
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi4.htm"));
    QCOMPARE(window->browser()->source().fragment(), QStringLiteral("cpp"));
}

// Supplies a main with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
