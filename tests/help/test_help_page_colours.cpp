// The help page on the screen in the light and the dark theme, run at scales 1 and 2 (see
// CMakeLists.txt): its text, links and list bullets, measured in the pixels the page paints
// against the page's background, reach the contrast of readable text (4.5 to 1) and of graphics
// (3 to 1).

#include "core/contrast.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "tests/support/dark_theme.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QMap>
#include <QTextBlock>
#include <QTextList>
#include <QtTest>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

ColorRGB Rgb(QRgb pixel) {
    return MakeRGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The pixel of `area` (logical, in the page's viewport) that stands out most from `background`,
// as its ratio: the core of a glyph's stroke or of a bullet, whatever the edges blend.
double MostContrast(const QImage& page, const QRectF& area, const ColorRGB& background) {
    const qreal scale = page.devicePixelRatio();
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect() &
                         QRect(QPoint(0, 0), page.size());
    double best = 1;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            best = std::max(best, ContrastRatio(Rgb(page.pixel(x, y)), background));
    return best;
}

// The page's background: its commonest colour.
ColorRGB Background(const QImage& page) {
    QMap<QRgb, int> counts;
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            ++counts[page.pixel(x, y) | 0xff000000];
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

// A stretch of the page by its positions in the document: a bullet is the indent left of the
// first line of its item.
struct Part {
    int from = -1;
    int to = -1;
    bool bullet = false;
};

struct Parts {
    Part text;   // the start of the first paragraph
    Part link;   // the first link
    Part bullet; // the first bullet of a bulleted list
};

Parts FindParts(const QTextDocument& document) {
    Parts parts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (parts.text.from < 0 && !block.textList() && block.text().size() > 40)
            parts.text = {block.position(), block.position() + 10};
        for (auto it = block.begin(); !it.atEnd() && parts.link.from < 0; ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isAnchor() && fragment.length() > 3)
                parts.link = {fragment.position(), fragment.position() + fragment.length()};
        }
        const QTextList* list = block.textList();
        if (parts.bullet.from < 0 && list &&
            (list->format().style() == QTextListFormat::ListDisc ||
             list->format().style() == QTextListFormat::ListCircle ||
             list->format().style() == QTextListFormat::ListSquare))
            parts.bullet = {block.position(), block.position(), true};
    }
    return parts;
}

// Scrolls the part into view and measures it on the page as painted.
double Measure(QTextBrowser& browser, const Part& part) {
    QTextCursor start(browser.document());
    start.setPosition(part.from);
    QTextCursor end(browser.document());
    end.setPosition(part.to);
    browser.setTextCursor(end);
    browser.ensureCursorVisible();
    browser.setTextCursor(start);
    browser.ensureCursorVisible();
    QApplication::processEvents();
    QRectF area = QRectF(browser.cursorRect(start)).united(QRectF(browser.cursorRect(end)));
    if (part.bullet) {
        const QRectF line = browser.cursorRect(start);
        area = QRectF(line.left() - 24, line.top(), 22, line.height());
    }
    const QImage page = browser.viewport()->grab().toImage();
    return MostContrast(page, area, Background(page));
}

} // namespace

class TestHelpPageColours : public QObject {
    Q_OBJECT

  private slots:
    void readableInEveryTheme_data();
    void readableInEveryTheme();
};

void TestHelpPageColours::readableInEveryTheme_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light theme") << false;
    QTest::newRow("dark theme") << true;
}

void TestHelpPageColours::readableInEveryTheme() {
    QFETCH(bool, dark);
    const QPalette before = QApplication::palette();
    if (dark)
        QApplication::setPalette(DarkThemePalette());
    FakePlatform platform;
    HelpWindowHost host(platform);
    QVERIFY(host.DisplayTopic(HelpFile, QStringLiteral("kromvi1.htm")));
    HelpWindow* window = host.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTextBrowser& browser = *window->browser();

    const Parts parts = FindParts(*browser.document());
    QVERIFY(parts.text.from >= 0);
    QVERIFY(parts.link.from >= 0);
    QVERIFY(parts.bullet.from >= 0);
    const double text = Measure(browser, parts.text);
    const double link = Measure(browser, parts.link);
    const double bullet = Measure(browser, parts.bullet);
    qInfo("%s theme, scale %s: text %.2f, link %.2f, bullet %.2f", dark ? "dark" : "light",
          qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"))), text, link,
          bullet);
    QVERIFY2(text >= 4.5, qPrintable(QString::number(text)));
    QVERIFY2(link >= 4.5, qPrintable(QString::number(link)));
    QVERIFY2(bullet >= 3.0, qPrintable(QString::number(bullet)));
    QApplication::setPalette(before);
}

QTEST_MAIN(TestHelpPageColours)
#include "test_help_page_colours.moc"
