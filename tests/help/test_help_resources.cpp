// What a help page may load: pages, pictures and style sheets come from the help file alone, and
// only so much of them for one page. A page built for the test refers to a picture, a style
// sheet, a FIFO, a device and a large file outside the file, by address and by plain path; none
// of them is opened while the page is laid out and painted, and the window goes on answering.

#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "help/page_budget.h"
#include "help_file_builder.h"
#include "tests/support/fake_platform.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kromvi;

namespace {

// Longer than one page may load.
constexpr int StyleSheetChain = 40;
// More than one page may load beside its style sheets.
constexpr int ManyPictures = 300;

// Watches a FIFO for a reader: opening its write end without blocking succeeds only while some
// reader has it open. The watcher then closes it again, so a reader sees its end and never hangs.
class FifoWatch {
  public:
    explicit FifoWatch(const QByteArray& path)
        : thread_([this, path] {
              while (!stop_) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      opened_ = true;
                      ::close(fd);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          }) {}
    ~FifoWatch() {
        stop_ = true;
        thread_.join();
    }
    bool opened() const { return opened_; }

  private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> opened_{false};
    std::thread thread_;
};

// Reports the files of one folder that were opened while it watched. Only this test uses the
// folder, so every open is the test's own.
class OpenWatch {
  public:
    explicit OpenWatch(const QString& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ >= 0 &&
            ::inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~OpenWatch() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    bool valid() const { return fd_ >= 0; }
    QStringList opened() const {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = ::read(fd_, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) // the folder itself has no name
                    names.append(QFile::decodeName(event->name));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

  private:
    int fd_;
};

// The process's working folder, for the paths of a page that are relative to it.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~WorkingFolder() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

// The names of the pictures a document holds, in their order.
QStringList PictureNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            for (const QChar c : fragment.text())
                if (c == QChar::ObjectReplacementCharacter)
                    names.append(name);
        }
    }
    return names;
}

QByteArray PictureTag(int i, const char* form) {
    return QByteArray(form).replace("%1", "p" + QByteArray::number(i) + ".png");
}

QImage ImageOf(const QVariant& resource) {
    if (resource.userType() == QMetaType::QPixmap)
        return resource.value<QPixmap>().toImage();
    if (resource.userType() == QMetaType::QImage)
        return resource.value<QImage>();
    return QImage::fromData(resource.toByteArray());
}

} // namespace

class TestHelpResources : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void nothingOutsideTheFileIsRead_data();
    void nothingOutsideTheFileIsRead();
    void pageShowsWithoutWhatIsOutside_data();
    void pageShowsWithoutWhatIsOutside();
    void styleSheetsOfOnePageAreBounded();
    void picturesOfOnePageAreBounded();
    void resourcesOfOnePageAreCounted();
    void picturesPastTheBudgetAreLeftOut_data();
    void picturesPastTheBudgetAreLeftOut();

  private:
    QTemporaryDir dir_;
    QString outside_;
    QString helpFile_;
    QMap<QString, QByteArray> pages_; // the pages with many pictures, by name
};

void TestHelpResources::initTestCase() {
    QVERIFY(dir_.isValid());
    outside_ = dir_.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside_));
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(outside_ + QStringLiteral("/picture.png")));
    QFile css(outside_ + QStringLiteral("/outside.css"));
    QVERIFY(css.open(QIODevice::WriteOnly));
    css.write("h1 { color: #ff0000 }\n");
    css.close();
    QCOMPARE(::mkfifo(QFile::encodeName(outside_ + QStringLiteral("/fifo")).constData(), 0600), 0);
    QFile large(outside_ + QStringLiteral("/large.png"));
    QVERIFY(large.open(QIODevice::WriteOnly));
    QVERIFY(large.resize(qint64(1) << 30)); // sparse: no disk taken
    large.close();

    const QByteArray base = QUrl::fromLocalFile(outside_).toEncoded();
    const QByteArray page = "<html><head><title>Outside</title>\n"
                            "<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                            base +
                            "/outside.css\">\n"
                            "</head><body><h1>Outside</h1>\n"
                            "<p><img src=\"" +
                            base +
                            "/picture.png\"></p>\n"
                            "<p><img src=\"" +
                            base +
                            "/fifo\"></p>\n"
                            "<p><img src=\"file:///dev/zero\"></p>\n"
                            "<p><img src=\"" +
                            outside_.toUtf8() +
                            "/picture.png\"></p>\n"
                            "<p><img src=\"inside.png\"></p>\n"
                            // Plain paths, which Qt's own picture loader would take from the
                            // disk, and paths relative to the working folder.
                            "<p><img src=\"" +
                            outside_.toUtf8() +
                            "/fifo\"></p>\n"
                            "<p><img src=\"/dev/zero\"></p>\n"
                            "<p><img src=\"" +
                            outside_.toUtf8() +
                            "/large.png\"></p>\n"
                            "<p><img src=\"fifo\"></p>\n"
                            "<p><img src=\"large.png\"></p>\n"
                            "<p><img src=\"picture.png\"></p>\n"
                            "<p><img src=\"../outside/picture.png\"></p>\n"
                            // A picture in the file that names others outside it.
                            "<p><img src=\"outside.svg\"></p>\n"
                            "</body></html>\n";
    // Style sheets of a page that name the very addresses its pictures name afterwards: the
    // document keeps what it was given for an address, whatever type it was asked for.
    QByteArray imported = "<html><head><title>Imported</title>\n<style>\n";
    QByteArray importedPictures;
    for (const QByteArray& address :
         {outside_.toUtf8() + "/fifo", outside_.toUtf8() + "/picture.png", base + "/fifo",
          base + "/picture.png", QByteArray("fifo"), QByteArray("picture.png"),
          QByteArray("missing.png")}) {
        imported += "@import \"" + address + "\";\n";
        importedPictures += "<p><img src=\"" + address + "\"></p>\n";
    }
    imported += "</style></head><body><h1>Imported</h1>\n" + importedPictures +
                "<p><img src=\"inside.png\"></p>\n</body></html>\n";

    QByteArray inside;
    QBuffer buffer(&inside);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(&buffer, "PNG"));
    const QString source = dir_.filePath(QStringLiteral("source"));
    QVERIFY(QDir().mkpath(source));
    QMap<QString, QByteArray> files{
        {QStringLiteral("outside.htm"), page},
        {QStringLiteral("imported.htm"), imported},
        {QStringLiteral("plain.htm"),
         "<html><head><title>Plain</title></head><body>Plain</body></html>"},
        {QStringLiteral("inside.png"), inside},
        {QStringLiteral("outside.svg"),
         "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "width=\"8\" height=\"8\"><image xlink:href=\"" +
             outside_.toUtf8() + "/fifo\" width=\"8\" height=\"8\"/><image xlink:href=\"" +
             outside_.toUtf8() + "/picture.png\" width=\"8\" height=\"8\"/></svg>\n"}};

    // A chain of style sheets, each importing the next and colouring one paragraph.
    QByteArray chain = "<html><head><title>Chain</title>"
                       "<link rel=\"stylesheet\" type=\"text/css\" href=\"s0.css\"></head><body>\n";
    for (int i = 0; i < StyleSheetChain; ++i) {
        const QByteArray n = QByteArray::number(i);
        files.insert(QStringLiteral("s%1.css").arg(i), "@import \"s" + QByteArray::number(i + 1) +
                                                           ".css\";\np.c" + n +
                                                           " { color: #ff0000 }\n");
        chain += "<p class=\"c" + n + "\">" + n + "</p>\n";
    }
    files.insert(QStringLiteral("chain.htm"), chain + "</body></html>\n");

    // Pictures that are small in the file and large in memory: 12 MiB each once decoded.
    QByteArray pictures = "<html><head><title>Pictures</title></head><body>\n";
    for (int i = 0; i < 3; ++i) {
        QImage big(2048, 1536, QImage::Format_RGB32);
        big.fill(QColor(0, 0, 100 + i));
        QByteArray png;
        QBuffer pngBuffer(&png);
        QVERIFY(pngBuffer.open(QIODevice::WriteOnly));
        QVERIFY(big.save(&pngBuffer, "PNG"));
        files.insert(QStringLiteral("big%1.png").arg(i), png);
        pictures +=
            "<p><img src=\"big" + QByteArray::number(i) + ".png\" width=\"8\" height=\"8\"></p>\n";
    }
    files.insert(QStringLiteral("pictures.htm"), pictures + "</body></html>\n");

    // More pictures than one page may load, each named many times, after as many style sheets as
    // it may load.
    QByteArray many = "<html><head><title>Many</title>\n";
    for (int i = 0; i < PageBudget::MaxStyleSheets; ++i) {
        files.insert(QStringLiteral("m%1.css").arg(i), "p { margin: 1px }\n");
        many += "<link rel=\"stylesheet\" type=\"text/css\" href=\"m" + QByteArray::number(i) +
                ".css\">\n";
    }
    many += "</head><body>\n";
    for (int i = 0; i < ManyPictures; ++i) {
        QImage small(2, 2, QImage::Format_RGB32);
        small.fill(QColor(0, i % 256, i / 256));
        QByteArray png;
        QBuffer pngBuffer(&png);
        QVERIFY(pngBuffer.open(QIODevice::WriteOnly));
        QVERIFY(small.save(&pngBuffer, "PNG"));
        files.insert(QStringLiteral("p%1.png").arg(i), png);
    }
    for (int copy = 0; copy < 4; ++copy) {
        for (int i = 0; i < ManyPictures; ++i)
            many += "<img src=\"p" + QByteArray::number(i) + ".png\">";
        many += "\n";
    }
    files.insert(QStringLiteral("many.htm"), many + "</body></html>\n");

    // Pages with the budget's count of pictures and more, laid out in many ways and written in
    // many ways.
    const int past = PageBudget::MaxResources + 44;
    auto laidOut = [](const QByteArray& body) {
        return "<html><head><title>Laid out</title></head><body>\n" + body + "\n</body></html>\n";
    };
    QByteArray oneParagraph = "<p>";
    QByteArray budget;
    QByteArray spread;
    QByteArray written;
    for (int i = 0; i < past; ++i)
        oneParagraph += PictureTag(i, "<img src=\"%1\" width=\"2\" height=\"2\">");
    for (int i = 0; i < PageBudget::MaxResources; ++i)
        budget += PictureTag(i, "<p>Picture <img src=\"%1\" width=\"2\" height=\"2\"></p>\n");
    for (int i = 0; i < 100; ++i)
        spread += PictureTag(i, "<p><img src=\"%1\" width=\"2\" height=\"2\"></p>\n");
    spread += "<table>";
    for (int row = 0; row < 20; ++row) {
        spread += "<tr>";
        for (int column = 0; column < 10; ++column)
            spread += PictureTag(100 + row * 10 + column,
                                 "<td><img src=\"%1\" width=\"2\" height=\"2\"></td>");
        spread += "</tr>\n";
    }
    spread += "</table>";
    const char* const forms[] = {
        "<IMG SRC=\"%1\" WIDTH=2 HEIGHT=2>",
        "<img\nsrc='%1' alt=\"a > b\" width=\"2\" height=\"2\">",
        "<Img src=%1 width=2 height=2/>",
        "<p><img src=\"%1\" width=\"2\" height=\"2\"></img></p>",
    };
    for (int i = 0; i < past; ++i)
        written += PictureTag(i, forms[i % 4]);
    // Past the budget, what is left around a cut could make a picture of its own.
    written += "<im<img src=\"p1.png\">g src=\"p2.png\">";
    pages_.insert(QStringLiteral("one_paragraph.htm"), laidOut(oneParagraph));
    pages_.insert(QStringLiteral("budget.htm"), laidOut(budget));
    pages_.insert(QStringLiteral("spread.htm"), laidOut(spread));
    pages_.insert(QStringLiteral("written.htm"), laidOut(written));
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it)
        files.insert(it.key(), it.value());

    QString error;
    helpFile_ = BuildHelpFile(source, files, QStringLiteral("outside.htm"), &error);
    QVERIFY2(!helpFile_.isEmpty(), qPrintable(error));
}

void TestHelpResources::nothingOutsideTheFileIsRead_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("type");
    const QString base = QUrl::fromLocalFile(outside_).toString();
    const int image = QTextDocument::ImageResource;
    const int style = QTextDocument::StyleSheetResource;
    QTest::newRow("file: picture") << base + "/picture.png" << image;
    QTest::newRow("file: style sheet") << base + "/outside.css" << style;
    QTest::newRow("FIFO") << base + "/fifo" << image;
    QTest::newRow("device") << "file:///dev/zero" << image;
    QTest::newRow("file: with a host") << "file://localhost" + outside_ + "/picture.png" << image;
    QTest::newRow("path without scheme") << outside_ + "/picture.png" << image;
    QTest::newRow("FIFO by plain path") << outside_ + "/fifo" << image;
    QTest::newRow("device by plain path") << "/dev/zero" << image;
    QTest::newRow("large file by plain path") << outside_ + "/large.png" << image;
    QTest::newRow("style sheet by plain path") << outside_ + "/outside.css" << style;
    QTest::newRow("relative to the working folder") << "fifo" << image;
    QTest::newRow("data:") << "data:text/css,h1%7Bcolor:red%7D" << style;
    QTest::newRow("qrc:") << "qrc:/qt-project.org/qmessagebox/images/qtlogo-64.png" << image;
    QTest::newRow("web") << "http://127.0.0.1:9/picture.png" << image;
    QTest::newRow("missing inside the file") << "chm:/missing.png" << image;
}

void TestHelpResources::nothingOutsideTheFileIsRead() {
    QFETCH(QString, address);
    QFETCH(int, type);
    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(helpFile_, QStringLiteral("plain.htm")));
    WorkingFolder folder(outside_);
    OpenWatch opens(outside_);
    QVERIFY(opens.valid());
    FifoWatch watch(QFile::encodeName(outside_ + QStringLiteral("/fifo")));
    // Through the document, which falls back on the disk when the browser answers null, and the
    // browser's own answer.
    QTextDocument* document = host.window()->browser()->document();
    for (const QVariant& resource : {document->resource(type, QUrl(address)),
                                     host.window()->browser()->loadResource(type, QUrl(address))}) {
        QVERIFY(!resource.isNull());
        if (type == QTextDocument::ImageResource) {
            // A picture, so that Qt's picture loader never goes to the disk for one: an empty
            // one.
            const QImage image = ImageOf(resource);
            QCOMPARE(image.size(), QSize(1, 1));
            QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        } else {
            QVERIFY(resource.toString().isEmpty());
        }
    }
    QVERIFY(!watch.opened());
    QCOMPARE(opens.opened(), QStringList());
}

void TestHelpResources::pageShowsWithoutWhatIsOutside_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("pictures");
    QTest::newRow("addresses and paths") << "outside.htm"
                                         << "Outside" << 13;
    QTest::newRow("style sheets first, pictures of their addresses after") << "imported.htm"
                                                                           << "Imported" << 8;
}

void TestHelpResources::pageShowsWithoutWhatIsOutside() {
    QFETCH(QString, topic);
    QFETCH(QString, title);
    QFETCH(int, pictures);
    FakePlatform platform;
    HelpWindowHost host(platform);
    WorkingFolder folder(outside_);
    OpenWatch opens(outside_);
    QVERIFY(opens.valid());
    // Should the page open the FIFO, the watch gives it an end at once: the test fails, it does
    // not hang.
    FifoWatch watch(QFile::encodeName(outside_ + QStringLiteral("/fifo")));
    QVERIFY(host.DisplayTopic(helpFile_, topic));
    HelpWindow* window = host.window();
    HelpBrowser* browser = window->browser();
    QTextDocument* document = browser->document();
    QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle), title);
    // Laying the page out and painting it ask for its pictures; so does a copy, in every form the
    // clipboard offers.
    document->documentLayout()->documentSize();
    browser->grab();
    browser->selectAll();
    browser->copy();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QVERIFY(copied->text().contains(title));
    for (const QString& format : copied->formats())
        QVERIFY(!copied->data(format).isEmpty());
    QVERIFY(!watch.opened());
    QCOMPARE(opens.opened(), QStringList());

    int found = 0;
    int shown = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            ++found;
            const QString name = format.toImageFormat().name();
            const QImage image = browser->PagePicture(name);
            QVERIFY2(!image.isNull(), qPrintable(name));
            if (image.size() != QSize(1, 1)) {
                ++shown;
                // Only the picture the file holds.
                QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
            }
        }
    }
    QCOMPARE(found, pictures);
    QCOMPARE(shown, 1);
    // The style sheet outside the file did not colour the heading.
    QCOMPARE(document->begin().text(), title);
    QVERIFY(document->begin().charFormat().foreground().color() != QColor(Qt::red));

    // The window still answers: it moves to another page.
    browser->setSource(HelpBrowser::TopicUrl(QStringLiteral("missing.htm")));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Page not found"));
}

// A chain of style sheets that import each other would take Qt's parser as deep as the file
// wants (thousands deep overflowed the stack): one page reads so many and no more.
void TestHelpResources::styleSheetsOfOnePageAreBounded() {
    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(helpFile_, QStringLiteral("chain.htm")));
    QTextDocument* document = host.window()->browser()->document();
    QStringList coloured;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.charFormat().foreground().color() == QColor(Qt::red) ||
            (block.begin() != block.end() &&
             block.begin().fragment().charFormat().foreground().color() == QColor(Qt::red)))
            coloured.append(block.text());
    }
    QStringList expected;
    for (int i = 0; i < 16; ++i)
        expected.append(QString::number(i));
    QCOMPARE(coloured, expected);

    // The next page has a budget of its own.
    host.window()->browser()->setSource(HelpBrowser::TopicUrl(QStringLiteral("outside.htm")));
    host.window()->browser()->setSource(HelpBrowser::TopicUrl(QStringLiteral("chain.htm")));
    QCOMPARE(document->begin().charFormat().foreground().color(), QColor(Qt::red));
}

// Pictures take memory as they are once decoded: one page holds at most so much of them, and the
// pictures past that are empty.
void TestHelpResources::picturesOfOnePageAreBounded() {
    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(helpFile_, QStringLiteral("pictures.htm")));
    HelpBrowser* browser = host.window()->browser();
    browser->document()->documentLayout()->documentSize();
    browser->grab();
    int whole = 0;
    int empty = 0;
    for (int i = 0; i < 3; ++i) {
        const QImage image = ImageOf(browser->document()->resource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("big%1.png").arg(i))));
        if (image.size() == QSize(2048, 1536))
            ++whole;
        else if (image.size() == QSize(1, 1))
            ++empty;
    }
    QCOMPARE(whole, 2);
    QCOMPARE(empty, 1);
}

// A page that names thousands of pictures would keep the window busy reading and decoding them:
// it loads so many resources, its style sheets counted with its pictures, and each address once
// however often the page names it.
void TestHelpResources::resourcesOfOnePageAreCounted() {
    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(helpFile_, QStringLiteral("many.htm")));
    HelpBrowser* browser = host.window()->browser();
    browser->document()->documentLayout()->documentSize();
    browser->grab();
    int whole = 0;
    for (int i = 0; i < ManyPictures; ++i) {
        const QImage image = browser->PagePicture(QStringLiteral("p%1.png").arg(i));
        if (image.size() == QSize(2, 2)) {
            QCOMPARE(image.pixelColor(0, 0), QColor(0, i % 256, i / 256));
            ++whole;
        } else {
            QCOMPARE(image.size(), QSize(1, 1));
        }
    }
    QCOMPARE(whole, PageBudget::MaxResources - PageBudget::MaxStyleSheets);

    // Another page starts afresh.
    browser->setSource(HelpBrowser::TopicUrl(QStringLiteral("plain.htm")));
    browser->setSource(HelpBrowser::TopicUrl(QStringLiteral("many.htm")));
    browser->document()->documentLayout()->documentSize();
    QCOMPARE(browser->PagePicture(QStringLiteral("p0.png")).size(), QSize(2, 2));
}

void TestHelpResources::picturesPastTheBudgetAreLeftOut_data() {
    QTest::addColumn<QString>("topic");
    QTest::newRow("as many as the budget") << QStringLiteral("budget.htm");
    QTest::newRow("one paragraph") << QStringLiteral("one_paragraph.htm");
    QTest::newRow("paragraphs and a table") << QStringLiteral("spread.htm");
    QTest::newRow("written in many ways") << QStringLiteral("written.htm");
}

// Qt lays out all the pictures of a paragraph at once, in time that grows with their square: a
// page shows its first pictures, as many as the budget, and leaves the rest out.
void TestHelpResources::picturesPastTheBudgetAreLeftOut() {
    QFETCH(QString, topic);
    // The pictures as Qt reads the whole page (they have their sizes: none is loaded).
    QTextDocument whole;
    whole.setHtml(QString::fromUtf8(pages_.value(topic)));
    const QStringList all = PictureNames(whole);
    QVERIFY(all.size() >= PageBudget::MaxResources);

    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(helpFile_, topic));
    HelpBrowser* browser = host.window()->browser();
    QCOMPARE(PictureNames(*browser->document()), all.mid(0, PageBudget::MaxResources));
    // A picture is left out whole: none of its attributes shows as text.
    QVERIFY2(!browser->toPlainText().contains(QStringLiteral("width"), Qt::CaseInsensitive),
             qPrintable(browser->toPlainText()));
    QCOMPARE(browser->document()->toPlainText().count(QStringLiteral("Picture")),
             whole.toPlainText().count(QStringLiteral("Picture")));
    browser->document()->documentLayout()->documentSize();
    QCOMPARE(browser->PagePicture(QStringLiteral("p0.png")).size(), QSize(2, 2));
}

QTEST_MAIN(TestHelpResources)
#include "test_help_resources.moc"
