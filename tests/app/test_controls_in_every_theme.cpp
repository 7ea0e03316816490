// Every window of the program, painted in the light and the dark theme (run at scales 1 and 2, see
// CMakeLists.txt), as app/ puts it together on the fake platform: the main window, the three
// palette windows, the contrast window in both its views, About, the help window, the
// colour-vision window and the click pick's magnifier. In the pixels painted, each enabled
// option button's circle stands out from the window around it and its dot from its field, each
// scroll bar's handle from its trough, each focus frame from what it is drawn on (on every cell
// of a palette window as well) by at least 3 to 1, and selected text and links read at 4.5 to 1.
// Disabled controls, colour samples and palette cells themselves are no part of it.

#include "app/application.h"
#include "core/contrast.h"
#include "help/help_window.h"
#include "shell/main_window/main_window_controls.h"
#include "shell/main_window/name_box.h"
#include "shell/palette_windows/palette_window.h"
#include "shell/pick/click_pick.h"
#include "shell/pick/pick_loupe.h"
#include "tests/support/dark_theme.h"
#include "tests/support/fake_platform.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);
constexpr double Graphics = 3.0;
constexpr double Text = 4.5;

ColorRGB Rgb(QRgb pixel) {
    return MakeRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// A window as painted, its pixels by the window's logical positions.
struct Shot {
    QImage image;
    explicit Shot(QWidget& window) : image(window.grab().toImage()) {}

    QRect Pixels(const QRectF& area) const {
        const qreal scale = image.devicePixelRatio();
        return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() &
               QRect(QPoint(0, 0), image.size());
    }
    ColorRGB At(const QPointF& logical) const {
        const QPoint p = (logical * image.devicePixelRatio()).toPoint();
        return Rgb(image.pixel(p.x(), p.y()));
    }
    // The pixel of the area that stands out most from `against`, as its ratio.
    double MostContrast(const QRectF& area, const ColorRGB& against) const {
        const QRect pixels = Pixels(area);
        double best = 1;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                best = std::max(best, ContrastRatio(Rgb(image.pixel(x, y)), against));
        return best;
    }
    // The area's commonest colour.
    ColorRGB Commonest(const QRectF& area) const {
        const QRect pixels = Pixels(area);
        QHash<QRgb, int> counts;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ++counts[image.pixel(x, y)];
        QRgb commonest = 0;
        int most = -1;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                commonest = it.key();
            }
        }
        return Rgb(commonest);
    }
    // What a change of state added to the area: the pixel that changed most against what was
    // painted there before, as its ratio.
    double MostChange(const Shot& before, const QRectF& area) const {
        const QRect pixels = Pixels(area);
        double best = 1;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                best = std::max(
                    best, ContrastRatio(Rgb(image.pixel(x, y)), Rgb(before.image.pixel(x, y))));
        return best;
    }
};

QRectF InWindow(const QWidget* widget, const QRect& rect) {
    return QRectF(rect.translated(widget->mapTo(widget->window(), QPoint(0, 0))));
}

bool Shown(const QWidget* widget) {
    return widget->isVisibleTo(widget->window()) && widget->isEnabled() &&
           !widget->visibleRegion().isEmpty();
}

// The program started with the help file beside it.
struct Program {
    QTemporaryDir folder;
    FakePlatform platform;
    std::unique_ptr<Application> app;

    Program() {
        platform.programDirectory = folder.path();
        QFile::copy(HelpFile, folder.filePath(QStringLiteral("kromvi.chm")));
        app = std::make_unique<Application>(platform);
        app->Start();
        app->window().controls().tmrClip->stop();
    }
    QWidget* Window(const QString& name) const {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name && top->isVisible())
                return top;
        }
        return nullptr;
    }
};

// The measures of one window, each told as it is taken.
struct Measure {
    QString window;
    QStringList failures;

    void Check(const QString& what, double ratio, double least) {
        qInfo("%s: %s %.2f", qPrintable(window), qPrintable(what), ratio);
        if (ratio < least)
            failures.append(
                QStringLiteral("%1: %2 %3 < %4").arg(window, what).arg(ratio).arg(least));
    }

    // Off: the ring against the window just left of the circle. On: the dot against the field
    // between it and the ring.
    void OptionButtons(QWidget& top, const Shot& shot) {
        for (QRadioButton* button : top.findChildren<QRadioButton*>()) {
            if (!Shown(button))
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            const QRectF circle =
                InWindow(button, button->style()->subElementRect(QStyle::SE_RadioButtonIndicator,
                                                                 &option, button));
            if (button->isChecked()) {
                const ColorRGB field = shot.At(
                    QPointF(circle.center().x() + circle.width() * 0.34, circle.center().y()));
                Check(
                    button->objectName() + QStringLiteral(" on, dot"),
                    shot.MostContrast(QRectF(circle.center() - QPointF(1, 1), QSizeF(2, 2)), field),
                    Graphics);
            } else {
                const ColorRGB around = shot.At(QPointF(circle.left() - 1.5, circle.center().y()));
                Check(button->objectName() + QStringLiteral(" off, circle"),
                      shot.MostContrast(circle, around), Graphics);
            }
        }
    }

    // The handle against its trough, beside it on whichever side has room.
    void ScrollBars(QWidget& top, const Shot& shot) {
        for (QScrollBar* bar : top.findChildren<QScrollBar*>()) {
            if (!Shown(bar) || bar->minimum() == bar->maximum())
                continue;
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
            const QRectF handle =
                InWindow(bar, bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                           QStyle::SC_ScrollBarSlider, bar));
            const QRectF whole = InWindow(bar, bar->rect());
            QPointF trough;
            if (bar->orientation() == Qt::Horizontal) {
                trough = {handle.left() - whole.left() > whole.right() - handle.right()
                              ? (whole.left() + handle.left()) / 2
                              : (handle.right() + whole.right()) / 2,
                          handle.center().y()};
            } else {
                trough = {handle.center().x(),
                          handle.top() - whole.top() > whole.bottom() - handle.bottom()
                              ? (whole.top() + handle.top()) / 2
                              : (handle.bottom() + whole.bottom()) / 2};
            }
            const QString name = bar->objectName().isEmpty()
                                     ? QStringLiteral("scroll bar of ") +
                                           bar->parentWidget()->parentWidget()->objectName()
                                     : bar->objectName();
            Check(name + QStringLiteral(" handle"), shot.MostContrast(handle, shot.At(trough)),
                  Graphics);
        }
    }

    // Each control the keyboard reaches, with the focus given from the keyboard: what the focus
    // added on and around the control against what was painted there before.
    void FocusFrames(QWidget& top) {
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        QList<QWidget*> controls;
        for (QWidget* w : top.findChildren<QWidget*>()) {
            if (Shown(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                controls.append(w);
        }
        for (QWidget* control : controls) {
            control->clearFocus();
            top.setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            const Shot before(top);
            control->setFocus(Qt::ShortcutFocusReason);
            QTRY_VERIFY(control->hasFocus());
            const Shot after(top);
            const QString name = control->objectName().isEmpty()
                                     ? QString::fromLatin1(control->metaObject()->className())
                                     : control->objectName();
            Check(
                name + QStringLiteral(" focus frame"),
                after.MostChange(before, InWindow(control, control->rect()).adjusted(-3, -3, 3, 3)),
                Graphics);
            control->clearFocus();
        }
    }

    // A link's letters against the background of the label.
    void Links(QWidget& top, const Shot& shot) {
        for (QLabel* label : top.findChildren<QLabel*>()) {
            if (!Shown(label) || !label->objectName().contains(QLatin1String("Link")))
                continue;
            const QRectF area = InWindow(label, label->rect());
            Check(label->objectName() + QStringLiteral(" link"),
                  shot.MostContrast(area, shot.Commonest(area)), Text);
        }
    }
};

// The palette window's focus frame on each cell in turn, walked row by row with the arrow keys,
// against the cell as painted without it.
void CellFrames(PaletteWindow& palette, Measure& measure) {
    QApplication::setActiveWindow(&palette);
    QTRY_VERIFY(palette.isActiveWindow());
    const Shot plain(palette);
    QSet<int> seen;
    double least = 21;
    int leastCell = 0;
    Qt::Key along = Qt::Key_Right;
    QTest::keyClick(&palette, Qt::Key_Space); // shows the frame on the first cell
    for (;;) {
        const int cell = palette.FocusCell();
        QVERIFY(cell != 0);
        if (!seen.contains(cell)) {
            seen.insert(cell);
            const double ratio = Shot(palette).MostChange(plain, QRectF(palette.CellRect(cell)));
            if (ratio < least) {
                least = ratio;
                leastCell = cell;
            }
        }
        QTest::keyClick(&palette, along);
        if (palette.FocusCell() != cell)
            continue;
        QTest::keyClick(&palette, Qt::Key_Down);
        if (palette.FocusCell() == cell)
            break;
        along = along == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    }
    QCOMPARE(seen.size(), palette.CellCount());
    measure.Check(QStringLiteral("focus frame, faintest on cell %1").arg(leastCell), least,
                  Graphics);
}

} // namespace

class TestControlsInEveryTheme : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        PrepareApplication();
        light_ = QApplication::palette();
    }
    void readable_data();
    void readable();

  private:
    QPalette light_;
};

void TestControlsInEveryTheme::readable_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestControlsInEveryTheme::readable() {
    QFETCH(bool, dark);
    if (dark) {
        // A desktop theme's palette goes through the style's polish, as Qt hands it to the
        // application.
        QPalette palette = DarkThemePalette();
        QApplication::style()->polish(palette);
        QApplication::setPalette(palette);
    } else {
        QApplication::setPalette(light_);
    }
    Program p;
    frmMain& main = p.app->window();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.controls().hsbGreen->setValue(128);
    QStringList failures;
    const auto measure = [&failures](QWidget& top, const QString& name,
                                     const std::function<void(Measure&, const Shot&)>& more) {
        Measure m{name, {}};
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        {
            const Shot shot(top);
            m.OptionButtons(top, shot);
            m.ScrollBars(top, shot);
            m.Links(top, shot);
            if (more)
                more(m, shot);
        }
        m.FocusFrames(top);
        failures += m.failures;
    };

    // The main window, with a name box's text selected.
    measure(main, QStringLiteral("main window"), [&main](Measure& m, const Shot&) {
        NameBox* box = main.controls().txtName[1];
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        QCoreApplication::processEvents();
        const Shot shot(main);
        const QRectF area = InWindow(box, box->rect()).adjusted(4, 4, -4, -4);
        // The selection's colour, the commonest in the text's stretch, against its text.
        const QRectF text(area.left(), area.top(),
                          box->fontMetrics().horizontalAdvance(box->text()), area.height());
        const ColorRGB selection = shot.Commonest(text);
        qInfo("selection %d %d %d", selection.Red, selection.Green, selection.Blue);
        m.Check(QStringLiteral("selected text"), shot.MostContrast(text, selection), Text);
    });

    for (QPushButton* button :
         {main.controls().cmdWebsafe, main.controls().cmdFailsafe, main.controls().cmdJavaScript})
        button->click();
    for (const char* name : {"frmWebsafe", "frmFailsafe", "frmJavaScript"}) {
        auto* palette = qobject_cast<PaletteWindow*>(p.Window(QLatin1String(name)));
        QVERIFY2(palette, name);
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        Measure m{QLatin1String(name), {}};
        CellFrames(*palette, m);
        failures += m.failures;
    }

    main.menus().mnuHelpContrast->trigger();
    QWidget* contrast = p.Window(QStringLiteral("frmContrast"));
    QVERIFY(contrast);
    measure(*contrast, QStringLiteral("contrast window, selected mark"), {});
    contrast->findChild<QRadioButton*>(QStringLiteral("optContrastAllPairs"))->click();
    measure(*contrast, QStringLiteral("contrast window, all pairs"), {});

    main.menus().mnuHelpColorVision->trigger();
    QWidget* vision = p.Window(QStringLiteral("frmColorVision"));
    QVERIFY(vision);
    measure(*vision, QStringLiteral("colour-vision window"), {});

    main.menus().mnuHelpHelp->trigger();
    auto* help = qobject_cast<HelpWindow*>(p.Window(QStringLiteral("frmHelp")));
    QVERIFY(help);
    // The highlighted entry of the contents against its text.
    measure(*help, QStringLiteral("help window"), [help](Measure& m, const Shot&) {
        QTreeWidget* contents = help->contents();
        contents->setFocus(Qt::OtherFocusReason);
        QTreeWidgetItem* entry = contents->topLevelItem(0);
        contents->setCurrentItem(entry);
        QCoreApplication::processEvents();
        const Shot shot(*help);
        // Inside the row, clear of the focus frame round it; its selection is its commonest
        // colour.
        const QRectF row =
            InWindow(contents->viewport(), contents->visualItemRect(entry)).adjusted(3, 2, -3, -2);
        const ColorRGB selection = shot.Commonest(row);
        qInfo("selection %d %d %d", selection.Red, selection.Green, selection.Blue);
        m.Check(QStringLiteral("highlighted entry"), shot.MostContrast(row, selection), Text);
    });

    // About is modal: measured while it runs.
    QTimer::singleShot(0, [&] {
        QWidget* about = p.Window(QStringLiteral("frmAbout"));
        if (!about) {
            failures.append(QStringLiteral("About did not show"));
            return;
        }
        measure(*about, QStringLiteral("About"), {});
        about->close();
    });
    main.menus().mnuHelpAboutKromvi->trigger();

    // The magnifier's square round the pixels sampled is black round white, on whatever colour.
    p.app->clickPick().Start();
    PickLoupe* loupe = p.app->clickPick().loupe();
    QVERIFY(loupe && loupe->isVisible());
    measure(*loupe, QStringLiteral("magnifier"), {});
    p.app->clickPick().Cancel();

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestControlsInEveryTheme)
#include "test_controls_in_every_theme.moc"
