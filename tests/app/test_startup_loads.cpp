// What the program's start-up loads: once the main window is on the screen and painted, no image
// format plugin (nor the SVG and JPEG libraries behind them) is mapped into the process. The PNG
// pictures, its own and the style's, are read by Qt's built-in reader without asking every plugin
// first. A process of its own, so that nothing an earlier test did is mapped.

#include "app/application.h"
#include "tests/support/fake_platform.h"

#include <QFile>
#include <QImageReader>
#include <QTimer>
#include <QtTest>

using namespace kromvi;

namespace {

// The shared objects of image format plugins and of the libraries they bring.
QStringList ImagePluginObjects() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QString path = QString::fromLocal8Bit(line.mid(slash));
        if ((path.contains(QLatin1String("/imageformats/")) ||
             path.contains(QLatin1String("libQt6Svg")) ||
             path.contains(QLatin1String("libjpeg"))) &&
            !found.contains(path))
            found.append(path);
    }
    return found;
}

} // namespace

class TestStartupLoads : public QObject {
    Q_OBJECT

  private slots:
    void noImagePluginOnceTheWindowIsShown();
};

void TestStartupLoads::noImagePluginOnceTheWindowIsShown() {
    QVERIFY2(ImagePluginObjects().isEmpty(), "mapped before the start-up began");

    FakePlatform platform;
    QStringList loaded;
    bool painted = false;
    const int exitCode = RunKromvi(*qApp, platform, [&](QWidget* window) {
        if (!QTest::qWaitForWindowExposed(window))
            return;
        // Everything drawn once more, the toolbar's pictures and the window icon read.
        painted = !window->grab().isNull();
        for (const QSize& size : window->windowIcon().availableSizes())
            painted = painted && !window->windowIcon().pixmap(size).isNull();
        QCoreApplication::processEvents();
        loaded = ImagePluginObjects();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(painted);
    QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join(QLatin1String(", "))));

    // A PNG named without its format still reads, and still without a plugin.
    QVERIFY(!QImage(QStringLiteral(":/kromvi/icons/new-16.png")).isNull());
    QVERIFY2(ImagePluginObjects().isEmpty(), "a PNG read without its format loaded plugins");

    // The check sees a plugin when one is loaded: listing the readable formats loads them all.
    QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    QVERIFY(!ImagePluginObjects().isEmpty());
}

QTEST_MAIN(TestStartupLoads)
#include "test_startup_loads.moc"
