// The help window on the screen it opens on, run once per screen and scale (see CMakeLists.txt):
// it fits the screen's area; its contents pane shows every title whole where the screen has room
// and gives a cut title its whole text as tooltip; the contents follow the keys; Escape closes it.

#include "help/cut_title_tips.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSplitter>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

// What this run's screen must show: "whole" (every title whole at the default size) or "cut"
// (too small for the longest title).
QString Expected() {
    return qEnvironmentVariable("KROMVI_HELP_TITLES");
}

struct Fixture {
    FakePlatform platform;
    HelpWindowHost host{platform};

    HelpWindow* Open(const QString& topic = QStringLiteral("kromvi1.htm")) {
        if (!host.DisplayTopic(HelpFile, topic) || !host.window())
            return nullptr;
        HelpWindow* window = host.window();
        QApplication::setActiveWindow(window);
        return QTest::qWaitForWindowExposed(window) ? window : nullptr;
    }
};

QString PagePath(const HelpWindow& window) {
    const QUrl source = window.browser()->source();
    const QString path = HelpBrowser::InnerPath(source);
    return source.hasFragment() ? path + QLatin1Char('#') + source.fragment() : path;
}

QList<QTreeWidgetItem*> AllItems(QTreeWidget* tree) {
    QList<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        items.append(*it);
    return items;
}

// Qt's own measure of a title: what the item's delegate asks for, beside the branch indentation.
bool TitleFits(QTreeWidget* tree, QTreeWidgetItem* item) {
    const QModelIndex index = tree->indexFromItem(item);
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.font = tree->font();
    option.fontMetrics = tree->fontMetrics();
    return tree->itemDelegate()->sizeHint(option, index).width() <= tree->visualRect(index).width();
}

// The tooltip a person gets when resting the pointer on the title.
QString TooltipOf(QTreeWidget* tree, QTreeWidgetItem* item) {
    const QRect rect = tree->visualItemRect(item);
    QHelpEvent event(QEvent::ToolTip, rect.center(), tree->viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(tree->viewport(), &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

class TestHelpWindowFit : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void fitsTheScreen();
    void titlesWholeOrWithTheirTooltip();
    void contentsFollowTheKeys();
    void escapeCloses();
};

void TestHelpWindowFit::initTestCase() {
    QVERIFY2(Expected() == QLatin1String("whole") || Expected() == QLatin1String("cut"),
             "KROMVI_HELP_TITLES says what this screen shows");
}

void TestHelpWindowFit::fitsTheScreen() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    const QRect available = window->screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                            .arg(window->frameGeometry().x())
                            .arg(window->frameGeometry().y())
                            .arg(window->frameGeometry().width())
                            .arg(window->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    const QSize wanted = window->DefaultSize();
    if (available.width() >= wanted.width() && available.height() >= wanted.height())
        QCOMPARE(window->size(), wanted);
    // The page keeps most of a narrow window.
    const QList<int> sizes = window->splitter()->sizes();
    QCOMPARE(sizes.size(), 2);
    QVERIFY(sizes[1] >= sizes[0]);
}

void TestHelpWindowFit::titlesWholeOrWithTheirTooltip() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    QTreeWidget* contents = window->contents();
    contents->expandAll();
    QApplication::processEvents();

    // The titles shown whole first, while no tooltip has been shown yet: none shows one.
    QStringList cut;
    QString longest;
    QList<QTreeWidgetItem*> cutItems;
    for (QTreeWidgetItem* item : AllItems(contents)) {
        contents->scrollToItem(item);
        const bool fits = TitleFits(contents, item);
        QCOMPARE(CutTitleTips::IsCut(*contents, contents->indexFromItem(item)), !fits);
        if (fits)
            QVERIFY2(TooltipOf(contents, item).isEmpty(), qPrintable(item->text(0)));
        else
            cutItems.append(item);
        if (item->text(0).size() > longest.size())
            longest = item->text(0);
    }
    for (QTreeWidgetItem* item : cutItems) {
        contents->scrollToItem(item);
        QCOMPARE(TooltipOf(contents, item), item->text(0));
        cut.append(item->text(0));
    }
    if (Expected() == QLatin1String("whole"))
        QCOMPARE(cut, QStringList());
    else
        QVERIFY2(cut.contains(longest), qPrintable(cut.join(QLatin1String(" | "))));
}

// The arrow keys move the highlight and the page with it, into a page's sections too; Return on
// an entry shows it again after a link led elsewhere; Back retraces the pages.
void TestHelpWindowFit::contentsFollowTheKeys() {
    Fixture f;
    HelpWindow* window = f.Open();
    QVERIFY(window);
    QTreeWidget* contents = window->contents();
    contents->setFocus();
    QCOMPARE(contents->currentItem()->text(0), QStringLiteral("Welcome to Kromvi"));

    struct Step {
        Qt::Key key;
        const char* title;
        const char* page;
    };
    const Step steps[] = {
        {Qt::Key_Down, "Getting started", "/kromvi1.htm#start"},
        {Qt::Key_Down, "The main window", "/kromvi2.htm"},
        {Qt::Key_Down, "Colour marks", "/kromvi2.htm#marks"},
        {Qt::Key_Down, "Colour bar", "/kromvi2.htm#bar"},
        {Qt::Key_Up, "Colour marks", "/kromvi2.htm#marks"},
        {Qt::Key_Left, "The main window", "/kromvi2.htm"},
        {Qt::Key_Left, "The main window", "/kromvi2.htm"}, // collapses it
        {Qt::Key_Down, "Commands and keys", "/kromvi3.htm"},
        {Qt::Key_Home, "Welcome to Kromvi", "/kromvi1.htm"},
    };
    for (const Step& step : steps) {
        QTest::keyClick(contents, step.key);
        QCOMPARE(contents->currentItem()->text(0), QLatin1String(step.title));
        QCOMPARE(PagePath(*window), QLatin1String(step.page));
    }

    emit window->browser()->anchorClicked(QUrl(QStringLiteral("kromvi9.htm")));
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi9.htm"));
    contents->setCurrentItem(contents->topLevelItem(0));
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));
    emit window->browser()->anchorClicked(QUrl(QStringLiteral("kromvi9.htm")));
    QSignalBlocker quiet(contents);
    contents->setCurrentItem(contents->topLevelItem(0));
    quiet.unblock();
    QTest::keyClick(contents, Qt::Key_Return);
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi1.htm"));

    window->browser()->backward();
    QCOMPARE(PagePath(*window), QStringLiteral("/kromvi9.htm"));
}

// From the contents as from the page.
void TestHelpWindowFit::escapeCloses() {
    Fixture f;
    for (const bool fromContents : {true, false}) {
        QPointer<HelpWindow> window = f.Open();
        QVERIFY(window);
        QWidget* focus = fromContents ? static_cast<QWidget*>(window->contents())
                                      : static_cast<QWidget*>(window->browser());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(!window);
    }
}

QTEST_MAIN(TestHelpWindowFit)
#include "test_help_window_fit.moc"
