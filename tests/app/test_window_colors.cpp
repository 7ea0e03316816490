// Every text the program shows reads in a light and in a dark desktop theme, also when the theme
// changes while the program runs: the main window, the three palette windows (whose cells carry no
// text), the contrast window (whose painted rows have a test of their own) and About, each text
// against what lies behind it, at a contrast of at least 4.5 (WCAG AA), its colours either both the
// theme's or both the design's. Disabled controls aside.

#include "app/application.h"
#include "shell/about/frm_about.h"
#include "shell/main_window/main_window_controls.h"
#include "tests/support/fake_platform.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <cmath>

using namespace kromvi;

namespace {

QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35), base(0x24, 0x24, 0x24), text(0xee, 0xee, 0xee);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, base);
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Midlight, QColor(0x45, 0x45, 0x45));
        dark.setColor(group, QPalette::Mid, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Dark, QColor(0x20, 0x20, 0x20));
        dark.setColor(group, QPalette::Shadow, QColor(0x10, 0x10, 0x10));
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    for (auto role : {QPalette::Window, QPalette::Button})
        dark.setColor(QPalette::Disabled, role, window);
    dark.setColor(QPalette::Disabled, QPalette::Base, base);
    return dark;
}

QPalette LightPalette() {
    return QApplication::style()->standardPalette();
}

void UsePalette(const QPalette& palette) {
    QApplication::setPalette(palette);
    // The change reaches the windows as a posted event.
    QCoreApplication::processEvents();
}

double Luminance(const QColor& color) {
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const QColor c = color.toRgb();
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Colour {
    QColor color;
    QPalette::ColorRole role = QPalette::NoRole;
};

// The colour that shows behind a widget that paints no background of its own.
Colour Behind(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->autoFillBackground() || w->isWindow())
            return {w->palette().color(w->backgroundRole()), w->backgroundRole()};
    }
    return {};
}

Colour Of(const QWidget* widget, QPalette::ColorRole role) {
    return {widget->palette().color(role), role};
}

struct ShownText {
    QString what;
    Colour text;
    Colour background;
};

// Each text a window shows, with the colour it is drawn in and the colour behind it.
QList<ShownText> ShownTexts(QWidget* window) {
    QList<ShownText> shown;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        const QString name = window->objectName() + "/" + w->objectName() + "/" +
                             QLatin1String(w->metaObject()->className());
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!box->text().isEmpty())
                shown.append({name, Of(w, QPalette::Text), Of(w, QPalette::Base)});
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            if (!button->text().isEmpty())
                shown.append({name, Of(w, QPalette::ButtonText), Of(w, QPalette::Button)});
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            if (!option->text().isEmpty())
                shown.append({name, Of(w, option->foregroundRole()), Behind(option)});
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty())
                shown.append({name, Of(w, label->foregroundRole()), Behind(label)});
        } else if (auto* frame = qobject_cast<QGroupBox*>(w)) {
            if (!frame->title().isEmpty())
                shown.append({name, Of(w, QPalette::WindowText), Behind(frame)});
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            if (!bar->actions().isEmpty())
                shown.append({name, Of(w, QPalette::ButtonText), Behind(bar)});
        }
    }
    return shown;
}

// The program with every window open that shows text.
struct AllWindows {
    FakePlatform platform;
    Application program{platform};
    std::unique_ptr<frmAbout> about;

    bool Open() {
        if (!program.Start())
            return false;
        program.window().controls().tmrClip->stop();
        const MainWindowControls& ui = program.window().controls();
        ui.cmdWebsafe->click();
        ui.cmdFailsafe->click();
        ui.cmdJavaScript->click();
        program.window().menus().mnuHelpContrast->trigger();
        about = std::make_unique<frmAbout>(platform, &program.window());
        about->show();
        return true;
    }

    QList<QWidget*> Windows() const {
        QList<QWidget*> windows;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && top->objectName().startsWith(QLatin1String("frm")))
                windows.append(top);
        }
        return windows;
    }
};

} // namespace

class TestWindowColors : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { UsePalette(LightPalette()); }
    void everyTextReads_data();
    void everyTextReads();
};

void TestWindowColors::everyTextReads_data() {
    QTest::addColumn<bool>("darkAtStart");
    QTest::addColumn<bool>("switched"); // the other theme comes while the program runs
    QTest::newRow("light") << false << false;
    QTest::newRow("dark") << true << false;
    QTest::newRow("light, then dark") << false << true;
    QTest::newRow("dark, then light") << true << true;
}

void TestWindowColors::everyTextReads() {
    QFETCH(bool, darkAtStart);
    QFETCH(bool, switched);
    UsePalette(darkAtStart ? DarkPalette() : LightPalette());
    AllWindows all;
    QVERIFY(all.Open());
    if (switched)
        UsePalette(darkAtStart ? LightPalette() : DarkPalette());

    const QList<QWidget*> windows = all.Windows();
    QStringList names;
    for (QWidget* window : windows)
        names.append(window->objectName());
    names.sort();
    QCOMPARE(names, QStringList({"frmAbout", "frmContrast", "frmFailsafe", "frmJavaScript",
                                 "frmMain", "frmWebsafe"}));
    // The dark theme shares no colour with the window's own design: there each colour tells
    // whether it is the theme's.
    const bool darkNow = darkAtStart != switched;
    const QPalette theme = QApplication::palette();
    const auto fromTheme = [&](const Colour& c) {
        return c.color == theme.color(QPalette::Active, c.role);
    };
    int texts = 0;
    for (QWidget* window : windows) {
        for (const ShownText& shown : ShownTexts(window)) {
            ++texts;
            const QString what =
                QStringLiteral("%1: %2 on %3")
                    .arg(shown.what, shown.text.color.name(), shown.background.color.name());
            const double ratio = Contrast(shown.text.color, shown.background.color);
            QVERIFY2(ratio >= 4.5,
                     qPrintable(what + QStringLiteral(", contrast %1").arg(ratio, 0, 'f', 2)));
            // Never one colour fixed and the other the theme's.
            if (darkNow)
                QVERIFY2(fromTheme(shown.text) == fromTheme(shown.background), qPrintable(what));
        }
    }
    // The main window's codes, names, buttons and options; the About texts.
    QVERIFY2(texts > 40, qPrintable(QString::number(texts)));
}

QTEST_MAIN(TestWindowColors)
#include "test_window_colors.moc"
