// The PNG reader built into the program: a PNG named without its format reads with Qt's built-in
// reader and loads no image plugin; a reader stops after the one picture (an icon reads until the
// reader says no more); a file named .png that holds another format is still read by Qt, and one
// that only begins like a PNG reads as nothing.

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtPlugin>
#include <QtTest>

Q_IMPORT_PLUGIN(PngFilePlugin)

namespace {

bool AnyImagePluginMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("/imageformats/");
}

QImage Picture() {
    QImage image(5, 3, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 80 * y, 200, 255 - 10 * x));
    }
    return image;
}

} // namespace

class TestPngFilePlugin : public QObject {
    Q_OBJECT

  private slots:
    void pngReadsWithoutAnyPlugin();
    void otherFormatNamedPngStillReads_data();
    void otherFormatNamedPngStillReads();

  private:
    QTemporaryDir dir_;
};

void TestPngFilePlugin::pngReadsWithoutAnyPlugin() {
    QVERIFY(!AnyImagePluginMapped());
    // One of the program's own pictures (writing one would load the plugins: Qt's writer asks
    // them all first).
    const QString path = QStringLiteral(KROMVI_PNG_PICTURE);
    QImageReader builtIn(path, "png");
    builtIn.setAutoDetectImageFormat(false);
    const QImage expected = builtIn.read();
    QVERIFY(!expected.isNull());

    QCOMPARE(QImage(path), expected);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    QImage first;
    QVERIFY(reader.read(&first));
    QCOMPARE(first, expected);
    QImage second;
    QVERIFY(!reader.read(&second));
    // Qt's file icon reads this way, until the reader says no more.
    QVERIFY(!QIcon(path).pixmap(expected.size()).isNull());

    QVERIFY(!AnyImagePluginMapped());
}

void TestPngFilePlugin::otherFormatNamedPngStillReads_data() {
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("BMP") << QByteArray("BMP");
    QTest::newRow("PPM") << QByteArray("PPM");
    QTest::newRow("PNG signature, then nothing readable") << QByteArray();
}

void TestPngFilePlugin::otherFormatNamedPngStillReads() {
    QFETCH(QByteArray, format);
    const QString path = dir_.filePath(QStringLiteral("%1.png").arg(QLatin1String(format)));
    const QImage picture = Picture().convertToFormat(QImage::Format_RGB32);
    if (format.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + "and then no picture") > 0);
    } else {
        QVERIFY(picture.save(path, format.constData()));
    }

    const QImage read(path);
    if (format.isEmpty())
        QVERIFY(read.isNull());
    else
        QCOMPARE(read.convertToFormat(QImage::Format_RGB32), picture);
}

QTEST_MAIN(TestPngFilePlugin)
#include "test_png_file_plugin.moc"
