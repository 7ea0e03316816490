// What a help page may load: pages, pictures and style sheets come from the help file alone.
// A page built for the test refers to a picture, a style sheet, a FIFO and a device outside the
// file; none of them is read, and the window goes on answering.

#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "help_file_builder.h"
#include "tests/support/fake_platform.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kromvi;

namespace {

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
    void pageShowsWithoutWhatIsOutside();

  private:
    QTemporaryDir dir_;
    QString outside_;
    QString helpFile_;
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
                            "</body></html>\n";
    QByteArray inside;
    QBuffer buffer(&inside);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QImage blue(4, 4, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(&buffer, "PNG"));
    const QString source = dir_.filePath(QStringLiteral("source"));
    QVERIFY(QDir().mkpath(source));
    QString error;
    helpFile_ = BuildHelpFile(source,
                              {{QStringLiteral("outside.htm"), page},
                               {QStringLiteral("plain.htm"),
                                "<html><head><title>Plain</title></head><body>Plain</body></html>"},
                               {QStringLiteral("inside.png"), inside}},
                              QStringLiteral("outside.htm"), &error);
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
    FifoWatch watch(QFile::encodeName(outside_ + QStringLiteral("/fifo")));
    // Through the document, which falls back on the disk when the browser answers null.
    const QVariant loaded = host.window()->browser()->document()->resource(type, QUrl(address));
    QVERIFY(ImageOf(loaded).isNull());
    QVERIFY(loaded.toString().isEmpty());
    QVERIFY(!watch.opened());
    // The browser's own answer: not null, and empty.
    const QVariant resource = host.window()->browser()->loadResource(type, QUrl(address));
    QVERIFY(!resource.isNull());
    QCOMPARE(resource.userType(), QMetaType::QByteArray);
    QVERIFY(resource.toByteArray().isEmpty());
}

void TestHelpResources::pageShowsWithoutWhatIsOutside() {
    FakePlatform platform;
    HelpWindowHost host(platform);
    FifoWatch watch(QFile::encodeName(outside_ + QStringLiteral("/fifo")));
    QVERIFY(host.DisplayTopic(helpFile_, QStringLiteral("outside.htm")));
    HelpWindow* window = host.window();
    QTextDocument* document = window->browser()->document();
    QCOMPARE(document->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Outside"));
    // Laying the page out asks for its pictures.
    document->documentLayout()->documentSize();
    window->browser()->grab();

    int pictures = 0;
    int shown = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            ++pictures;
            const QString name = format.toImageFormat().name();
            const QImage image =
                ImageOf(document->resource(QTextDocument::ImageResource, QUrl(name)));
            if (!image.isNull()) {
                ++shown;
                // Only the picture the file holds.
                QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));
            }
        }
    }
    QCOMPARE(pictures, 5);
    QCOMPARE(shown, 1);
    // The style sheet outside the file did not colour the heading.
    QCOMPARE(document->begin().text(), QStringLiteral("Outside"));
    QVERIFY(document->begin().charFormat().foreground().color() != QColor(Qt::red));
    QVERIFY(!watch.opened());

    // The window still answers: it moves to another page.
    window->browser()->setSource(HelpBrowser::TopicUrl(QStringLiteral("missing.htm")));
    QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Page not found"));
}

QTEST_MAIN(TestHelpResources)
#include "test_help_resources.moc"
