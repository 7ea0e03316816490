// Focus frames in the light and the dark theme, at scales 1 and 2 (see CMakeLists.txt): a row of
// the contrast window and a link of the About window reached with Tab show a frame that stands
// out from what it is drawn over by at least 3 to 1, measured in the pixels painted.

#include "app/application.h"
#include "core/contrast.h"
#include "shell/about/frm_about.h"
#include "shell/about/link_label.h"
#include "shell/contrast_window/contrast_window.h"
#include "shell/contrast_window/contrast_window_host.h"
#include "shell/platform/readable_style.h"
#include "tests/main_window/window_fixture.h"
#include "tests/support/dark_theme.h"

#include <QApplication>
#include <QtTest>

using namespace kromvi;

namespace {

ColorRGB Rgb(QRgb pixel) {
    return MakeRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The strongest contrast between the widget painted without and with the frame, over the band
// along its edges where a focus frame is drawn.
double FrameContrast(const QImage& without, const QImage& with) {
    const int band = qCeil(3 * with.devicePixelRatio());
    double best = 1;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const bool edge =
                x < band || y < band || x >= with.width() - band || y >= with.height() - band;
            if (edge)
                best =
                    std::max(best, ContrastRatio(Rgb(with.pixel(x, y)), Rgb(without.pixel(x, y))));
        }
    }
    return best;
}

// Tab until `target` has the focus, as a person does; false if it never gets it.
bool TabTo(QWidget* window, QWidget* target) {
    for (int i = 0; i < 40 && !target->hasFocus(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab);
    }
    return target->hasFocus();
}

} // namespace

class TestFocusFrames : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadableStyle::Install(); }
    void frames_data();
    void frames();
};

void TestFocusFrames::frames_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("where");
    for (const bool dark : {false, true}) {
        const char* theme = dark ? "dark theme" : "light theme";
        QTest::addRow("%s, a contrast row", theme) << dark << "contrast";
        QTest::addRow("%s, the About window's link", theme) << dark << "about";
    }
}

void TestFocusFrames::frames() {
    QFETCH(bool, dark);
    QFETCH(QString, where);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkThemePalette());

    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    ContrastWindowHost contrast(f.core_);
    ConnectContrastWindow(*f.window, contrast);
    std::unique_ptr<frmAbout> about;
    QWidget* window = nullptr;
    QWidget* target = nullptr;
    if (where == QLatin1String("contrast")) {
        QTest::keySequence(f.window.get(), QKeySequence(Qt::Key_F6));
        window = contrast.Window();
        QVERIFY(window);
        target = window->findChild<QWidget*>(QStringLiteral("picContrastRow2"));
    } else {
        about = std::make_unique<frmAbout>(f.platform, nullptr);
        about->show();
        window = about.get();
        target = about->lblMailLink;
    }
    QVERIFY(target);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QImage without = target->grab().toImage();
    QVERIFY(TabTo(window, target));
    const QImage with = target->grab().toImage();
    const double ratio = FrameContrast(without, with);
    qInfo("%s theme, %s: focus frame %.2f", dark ? "dark" : "light", qPrintable(where), ratio);
    QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
    about.reset();
    QApplication::setPalette(before);
}

QTEST_MAIN(TestFocusFrames)
#include "test_focus_frames.moc"
