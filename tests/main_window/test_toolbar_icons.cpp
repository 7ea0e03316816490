// Every toolbar picture, at 16 and 32 pixels, against the toolbar of the light and the dark theme:
// its shape is told by its silhouette's edge, so every pixel of that edge must stand out from the
// toolbar by at least 3 to 1 in both themes. The edge is the pictures' fully painted pixels that
// touch a pixel the picture leaves partly or wholly to the toolbar; the softened pixels beyond it
// only smooth the curve.

#include "core/contrast.h"
#include "tests/support/dark_theme.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QtTest>

using namespace kromvi;

namespace {

ColorRGB Rgb(const QColor& color) {
    return MakeRGB(color.red(), color.green(), color.blue());
}

// The edge pixels of `image` that stand below `minimum` against `toolbar`, as "x,y #RRGGBB ratio".
QStringList WeakEdge(const QImage& picture, const QColor& toolbar, double minimum) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const auto opaque = [&image](int x, int y) {
        return image.rect().contains(x, y) && qAlpha(image.pixel(x, y)) == 255;
    };
    QStringList weak;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!opaque(x, y))
                continue;
            if (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1))
                continue;
            const QColor pixel = QColor::fromRgb(image.pixel(x, y));
            const double ratio = ContrastRatio(Rgb(pixel), Rgb(toolbar));
            if (ratio < minimum)
                weak.append(QStringLiteral("%1,%2 %3 %4")
                                .arg(x)
                                .arg(y)
                                .arg(pixel.name())
                                .arg(ratio, 0, 'f', 2));
        }
    }
    return weak;
}

// The application's palette for one test, put back however the test ends.
struct PaletteFor {
    const QPalette before = QApplication::palette();
    explicit PaletteFor(bool dark) {
        if (dark)
            QApplication::setPalette(DarkThemePalette());
    }
    ~PaletteFor() { QApplication::setPalette(before); }
    PaletteFor(const PaletteFor&) = delete;
    PaletteFor& operator=(const PaletteFor&) = delete;
};

} // namespace

class TestToolbarIcons : public QObject {
    Q_OBJECT

  private slots:
    void edgesStandOutInEveryTheme_data();
    void edgesStandOutInEveryTheme();
};

void TestToolbarIcons::edgesStandOutInEveryTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestToolbarIcons::edgesStandOutInEveryTheme() {
    QFETCH(bool, dark);
    const PaletteFor theme(dark);
    WindowFixture f;
    QVERIFY(f.Load());
    QToolBar* toolbar = f.ui().tbrTools;
    const QColor background = toolbar->palette().color(toolbar->backgroundRole());
    if (dark)
        QCOMPARE(background, DarkThemePalette().color(QPalette::Window));

    QStringList weak;
    int pictures = 0;
    for (QAction* action : toolbar->actions()) {
        if (action->isSeparator())
            continue;
        QVERIFY2(!action->icon().isNull(), qPrintable(action->objectName()));
        for (const qreal ratio : {1.0, 2.0}) {
            const QImage image = action->icon().pixmap(QSize(16, 16), ratio).toImage();
            QCOMPARE(image.size(), QSize(16, 16) * ratio);
            ++pictures;
            for (const QString& pixel : WeakEdge(image, background, 3.0))
                weak.append(
                    QStringLiteral("%1 x%2: %3").arg(action->toolTip()).arg(ratio).arg(pixel));
        }
    }
    QVERIFY(pictures >= 18);
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestToolbarIcons)
#include "test_toolbar_icons.moc"
