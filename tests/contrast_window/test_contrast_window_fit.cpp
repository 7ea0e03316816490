// The contrast window on screens of several sizes and scales (see CMakeLists.txt), in the light and
// the dark theme and with a larger desktop font: in both views it stays inside the screen's free
// area, shows its view whole where there is room and otherwise lets every part be scrolled to.

#include "core/color_core.h"
#include "shell/contrast_window/contrast_window.h"
#include "tests/support/dark_theme.h"

#include <QApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace kromvi;

namespace {

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestContrastWindowFit : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        palette_ = QApplication::palette();
        font_ = QApplication::font();
    }
    void cleanup() {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }
    void fitsTheScreen_data();
    void fitsTheScreen();

  private:
    QPalette palette_;
    QFont font_;
};

void TestContrastWindowFit::fitsTheScreen_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("allPairs");
    for (const bool all : {false, true}) {
        const char* view = all ? "all pairs" : "selected mark";
        // The dark desktop theme brings a font a point larger than the plain one.
        QTest::newRow(qPrintable(QStringLiteral("light, %1").arg(view))) << false << 0.0 << all;
        QTest::newRow(qPrintable(QStringLiteral("dark, %1").arg(view))) << true << 1.0 << all;
        QTest::newRow(qPrintable(QStringLiteral("dark, large font, %1").arg(view)))
            << true << 4.0 << all;
    }
}

void TestContrastWindowFit::fitsTheScreen() {
    QFETCH(bool, dark);
    QFETCH(double, points);
    QFETCH(bool, allPairs);
    if (dark) {
        QPalette palette = DarkThemePalette();
        QApplication::style()->polish(palette);
        QApplication::setPalette(palette);
    }
    QFont font = font_;
    font.setPointSizeF(font_.pointSizeF() + points);
    QApplication::setFont(font);

    ColorCore core;
    core.CurrentColors = DefaultPalette();
    core.SelectedMark = 1;
    ContrastView view = allPairs ? ContrastView::AllPairs : ContrastView::SelectedMark;
    ContrastWindow window(core, &view);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Switched there and back, as a person does, to catch a window that only fits as it opened.
    auto* selected = window.findChild<QRadioButton*>(QStringLiteral("optContrastSelected"));
    auto* all = window.findChild<QRadioButton*>(QStringLiteral("optContrastAllPairs"));
    QVERIFY(selected && all);
    (allPairs ? selected : all)->click();
    (allPairs ? all : selected)->click();
    QCoreApplication::processEvents();

    const QRect room = window.screen()->availableGeometry();
    QVERIFY2(
        room.contains(window.frameGeometry()),
        qPrintable(Describe(window.frameGeometry()) + QStringLiteral(" in ") + Describe(room)));

    auto* scroll = window.findChild<QScrollArea*>();
    QVERIFY(scroll);
    QWidget* body = scroll->widget();
    QVERIFY(body);
    QWidget* shown =
        window.findChild<QWidget*>(allPairs ? QStringLiteral("picContrastAllPairs")
                                            : QStringLiteral("picContrastSelectedMark"));
    QVERIFY(shown && shown->isVisible());
    // The view keeps its own size: nothing in it is squeezed or cut, whatever the window's size.
    QVERIFY(body->rect().contains(shown->geometry()));
    QCOMPARE(shown->size(), shown->sizeHint().expandedTo(shown->minimumSize()));
    const QSize viewport = scroll->viewport()->size();
    const bool whole = body->width() <= viewport.width() && body->height() <= viewport.height();
    if (room.width() >= body->width() && room.height() >= body->height()) {
        // Room enough: the whole view, with no scroll bar.
        QVERIFY(whole);
        QCOMPARE(window.size(), body->size());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
    } else {
        // Every part can be scrolled into sight.
        QCOMPARE(scroll->horizontalScrollBar()->maximum(),
                 std::max(0, body->width() - viewport.width()));
        QCOMPARE(scroll->verticalScrollBar()->maximum(),
                 std::max(0, body->height() - viewport.height()));
        QCOMPARE(scroll->horizontalScrollBar()->isVisible(), body->width() > viewport.width());
        QCOMPARE(scroll->verticalScrollBar()->isVisible(), body->height() > viewport.height());
    }
}

QTEST_MAIN(TestContrastWindowFit)
#include "test_contrast_window_fit.moc"
