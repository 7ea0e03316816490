// Where a window that works beside the main window opens: to the right of the main window, else
// below it, else where the desktop puts it; a second one open at the same time below the first.
// Sizes are fractions of the screen's free area, so the cases hold on any screen.

#include "shell/shared/beside_placement.h"
#include "shell/shared/window_host.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <memory>

using namespace kromvi;

namespace {

QRect Room() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// A size as fractions of the free area.
QSize Part(double width, double height) {
    const QRect room = Room();
    return QSize(static_cast<int>(room.width() * width), static_cast<int>(room.height() * height));
}

std::unique_ptr<QWidget> Window(QSize size) {
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(size);
    return window;
}

// Where a placed window stands, or nothing when it was left to the desktop.
std::optional<QPoint> Placed(const QWidget& window) {
    if (!window.testAttribute(Qt::WA_Moved))
        return std::nullopt;
    return window.pos();
}

} // namespace

class TestBesidePlacement : public QObject {
    Q_OBJECT

  private slots:
    void firstWindow_data();
    void firstWindow();
    void secondWindowGoesBelowTheFirst_data();
    void secondWindowGoesBelowTheFirst();
    void aClosedWindowLeavesItsPlace();
    void hostPlacesOnlyNewWindows();
};

void TestBesidePlacement::firstWindow_data() {
    QTest::addColumn<QSize>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("where"); // 1 right of the main window, 2 below it, 0 the desktop's
    QTest::newRow("room on the right") << Part(0.3, 0.3) << Part(0.5, 0.5) << 1;
    QTest::newRow("too wide for the right, room below") << Part(0.6, 0.3) << Part(0.5, 0.5) << 2;
    QTest::newRow("too tall for the right: below has no room either")
        << Part(0.3, 0.3) << Part(0.5, 1.1) << 0;
    QTest::newRow("no room anywhere") << Part(0.6, 0.6) << Part(0.5, 0.5) << 0;
}

void TestBesidePlacement::firstWindow() {
    QFETCH(QSize, main);
    QFETCH(QSize, size);
    QFETCH(int, where);
    auto anchor = Window(main);
    anchor->move(Room().topLeft());
    anchor->show();
    QVERIFY(QTest::qWaitForWindowExposed(anchor.get()));
    BesidePlacement placement(anchor.get());
    auto window = Window(size);
    placement.Place(*window);
    const QRect frame = anchor->frameGeometry();
    std::optional<QPoint> expected;
    if (where == 1)
        expected = QPoint(frame.right() + 1, frame.top());
    else if (where == 2)
        expected = QPoint(frame.left(), frame.bottom() + 1);
    QCOMPARE(Placed(*window), expected);
}

void TestBesidePlacement::secondWindowGoesBelowTheFirst_data() {
    QTest::addColumn<QSize>("first");
    QTest::addColumn<bool>("room"); // below the first
    QTest::newRow("room below the first") << Part(0.4, 0.4) << true;
    QTest::newRow("no room below the first") << Part(0.4, 0.7) << false;
}

void TestBesidePlacement::secondWindowGoesBelowTheFirst() {
    QFETCH(QSize, first);
    QFETCH(bool, room);
    auto anchor = Window(Part(0.3, 0.3));
    anchor->move(Room().topLeft());
    anchor->show();
    BesidePlacement placement(anchor.get());
    auto one = Window(first);
    placement.Place(*one);
    one->show();
    QVERIFY(QTest::qWaitForWindowExposed(one.get()));
    QCOMPARE(Placed(*one), QPoint(anchor->frameGeometry().right() + 1, Room().top()));

    auto two = Window(Part(0.4, 0.4));
    placement.Place(*two);
    const QRect above = one->frameGeometry();
    QCOMPARE(Placed(*two),
             room ? std::optional<QPoint>(QPoint(above.left(), above.bottom() + 1)) : std::nullopt);
}

void TestBesidePlacement::aClosedWindowLeavesItsPlace() {
    auto anchor = Window(Part(0.3, 0.3));
    anchor->move(Room().topLeft());
    anchor->show();
    BesidePlacement placement(anchor.get());
    const QPoint right(anchor->frameGeometry().right() + 1, Room().top());
    auto one = Window(Part(0.4, 0.4));
    placement.Place(*one);
    one->show();
    one->close();
    auto two = Window(Part(0.4, 0.4));
    placement.Place(*two);
    QCOMPARE(Placed(*two), right);
    // Gone altogether, likewise.
    two->show();
    two.reset();
    auto three = Window(Part(0.4, 0.4));
    placement.Place(*three);
    QCOMPARE(Placed(*three), right);
}

void TestBesidePlacement::hostPlacesOnlyNewWindows() {
    auto anchor = Window(Part(0.3, 0.3));
    anchor->move(Room().topLeft());
    anchor->show();
    BesidePlacement placement(anchor.get());
    struct Closable : QWidget {
        bool IsClosing() const { return false; }
    };
    HostOf<Closable> host([] {
        auto* w = new Closable;
        w->setFixedSize(Part(0.4, 0.4));
        return w;
    });
    host.SetPlacement(&placement);
    Closable* shown = host.Show();
    const QPoint right(anchor->frameGeometry().right() + 1, Room().top());
    QCOMPARE(Placed(*shown), right);
    // Moved by the person, it stays where it was put when it is brought back.
    const QPoint moved = right + QPoint(5, 7);
    shown->move(moved);
    QCOMPARE(host.Show(), shown);
    QCOMPARE(shown->pos(), moved);
    // A host without a placement leaves its windows to the desktop.
    HostOf<Closable> unplaced([] { return new Closable; });
    QCOMPARE(Placed(*unplaced.Show()), std::nullopt);
}

QTEST_MAIN(TestBesidePlacement)
#include "test_beside_placement.moc"
