// The main window painted in the light and the dark theme, at scales 1 and 2 (see
// CMakeLists.txt): every enabled option button's circle stands out from the window around it and
// its dot from its field, and each slider's handle from its trough, by at least 3 to 1, measured
// in the pixels painted.

#include "core/contrast.h"
#include "shell/platform/readable_style.h"
#include "tests/support/dark_theme.h"
#include "window_fixture.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyleOption>
#include <QtTest>

using namespace kromvi;

namespace {

ColorRGB Rgb(QRgb pixel) {
    return MakeRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The window as painted, and its pixels by logical position.
struct Shot {
    QImage image;
    explicit Shot(QWidget& window) : image(window.grab().toImage()) {}

    QPoint Device(const QPointF& logical) const {
        return (logical * image.devicePixelRatio()).toPoint();
    }
    ColorRGB At(const QPointF& logical) const { return Rgb(image.pixel(Device(logical))); }
    // The pixel of the area that stands out most from `against`, as its ratio.
    double MostContrast(const QRectF& area, const ColorRGB& against) const {
        const qreal scale = image.devicePixelRatio();
        const QRect pixels =
            QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() & image.rect();
        double best = 1;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                best = std::max(best, ContrastRatio(Rgb(image.pixel(x, y)), against));
        return best;
    }
};

// The circle of an option button, in the window's coordinates.
QRectF Indicator(const QRadioButton* button, const QWidget* window) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect rect =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    return QRectF(QRectF(rect).translated(button->mapTo(window, QPoint(0, 0))));
}

QRectF Handle(const QScrollBar* bar, const QWidget* window) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect rect = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                    QStyle::SC_ScrollBarSlider, bar);
    return QRectF(rect.translated(bar->mapTo(window, QPoint(0, 0))));
}

} // namespace

class TestFrmMainTheme : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadableStyle::Install(); }
    void marksStandOut_data();
    void marksStandOut();
};

void TestFrmMainTheme::marksStandOut_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestFrmMainTheme::marksStandOut() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkThemePalette());
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    // A handle away from the ends of its trough.
    f.ui().hsbGreen->setValue(128);
    QWidget& window = *f.window;
    const Shot shot(window);
    const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");

    struct Option {
        const char* name;
        QRadioButton* button;
    };
    const Option options[] = {
        {"optColor1", f.ui().optColor[1]},       {"optColor2", f.ui().optColor[2]},
        {"optSetDec", f.ui().optSetDec},         {"optSetHex", f.ui().optSetHex},
        {"optAutoCopy1", f.ui().optAutoCopy[1]}, {"optAutoCopy2", f.ui().optAutoCopy[2]},
    };
    for (const Option& option : options) {
        QVERIFY(option.button->isEnabled());
        const QRectF circle = Indicator(option.button, &window);
        // The window around the circle: just left of it, on the button's own background.
        // Off: the ring against the window around it, just left of the circle. On: the dot
        // against the field between it and the ring.
        double ratio = 0;
        if (!option.button->isChecked()) {
            const ColorRGB around = shot.At(QPointF(circle.left() - 1.5, circle.center().y()));
            ratio = shot.MostContrast(circle, around);
        } else {
            const ColorRGB field =
                shot.At(QPointF(circle.center().x() + circle.width() * 0.34, circle.center().y()));
            ratio = shot.MostContrast(QRectF(circle.center() - QPointF(1, 1), QSizeF(2, 2)), field);
        }
        qInfo("%s theme: %s %s %.2f", qPrintable(theme), option.name,
              option.button->isChecked() ? "on, dot" : "off, circle", ratio);
        QVERIFY2(ratio >= 3.0, option.name);
    }

    for (QScrollBar* bar : {f.ui().hsbRed, f.ui().hsbGreen, f.ui().hsbBlue}) {
        const QRectF handle = Handle(bar, &window);
        const QRectF whole = QRectF(bar->rect().translated(bar->mapTo(&window, QPoint(0, 0))));
        // The trough beside the handle, on whichever side has room.
        const qreal x = handle.left() - whole.left() > whole.right() - handle.right()
                            ? (whole.left() + handle.left()) / 2
                            : (handle.right() + whole.right()) / 2;
        const ColorRGB trough = shot.At(QPointF(x, handle.center().y()));
        const double ratio = shot.MostContrast(handle, trough);
        qInfo("%s theme: %s handle %.2f", qPrintable(theme), qPrintable(bar->objectName()), ratio);
        QVERIFY2(ratio >= 3.0, qPrintable(bar->objectName()));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestFrmMainTheme)
#include "test_frm_main_theme.moc"
