// The one binding of commands: what an item, a button and the keys given to another window run,
// and that nothing a command throws leaves the event handler.

#include "core/color_core.h"
#include "shell/command_binding/command_binding.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace kromvi;

namespace {

// A window with a shared menu, whose item has two keys and whose submenu's item one, and a menu of
// its own (F3), and a second window that is given the keys.
struct TwoWindows {
    ColorCore core;
    CommandBinding binding{core};
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> other = std::make_unique<QWidget>();
    QMenu* sharedMenu = new QMenu(main.get());
    QMenu* ownMenu = new QMenu(main.get());
    QAction* shared = sharedMenu->addAction(QStringLiteral("Shared"));
    QAction* nested = sharedMenu->addMenu(QStringLiteral("Sub"))->addAction(QStringLiteral("In"));
    QAction* own = ownMenu->addAction(QStringLiteral("Own"));
    int sharedRuns = 0;
    int nestedRuns = 0;
    int ownRuns = 0;

    TwoWindows() {
        shared->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        nested->setShortcut(QKeySequence(Qt::Key_F7));
        own->setShortcut(QKeySequence(Qt::Key_F3));
        main->addActions({shared, nested, own});
        binding.Bind(shared, [this] { ++sharedRuns; });
        binding.Bind(nested, [this] { ++nestedRuns; });
        binding.Bind(own, [this] { ++ownRuns; });
        binding.ShareKeys(sharedMenu);
        binding.GiveKeys(other.get());
    }

    QList<int> Runs() const { return {sharedRuns, nestedRuns, ownRuns}; }

    // Presses `key` in `window`, made the active one, as a person would.
    void Press(QWidget* window, const QKeySequence& key) {
        window->show();
        QApplication::setActiveWindow(window);
        QTest::keySequence(window, key);
    }
};

} // namespace

class TestCommandBinding : public QObject {
    Q_OBJECT

  private slots:
    void itemsAndButtonsRunTheirCommand();
    void aThrowingCommandEndsTheProgramInsideTheHandler();
    void anotherWindowGetsTheSharedKeysOnly_data();
    void anotherWindowGetsTheSharedKeysOnly();
    void aDisabledItemsKeyRunsNothingElsewhere();
};

void TestCommandBinding::itemsAndButtonsRunTheirCommand() {
    ColorCore core;
    CommandBinding binding(core);
    QAction item;
    QPushButton button;
    int itemRuns = 0;
    int buttonRuns = 0;
    binding.Bind(&item, [&] { ++itemRuns; });
    binding.Bind(&button, [&] { ++buttonRuns; });
    item.trigger();
    button.click();
    button.click();
    QCOMPARE(itemRuns, 1);
    QCOMPARE(buttonRuns, 2);
    QVERIFY(!core.IsClosing);
}

// The error handler is inside the binding: a failing command is the fatal error, never an
// exception through Qt's event loop.
void TestCommandBinding::aThrowingCommandEndsTheProgramInsideTheHandler() {
    ColorCore core;
    CommandBinding binding(core);
    QAction item;
    QPushButton button;
    binding.Bind(&item, [] { throw std::runtime_error("menu command failed"); });
    item.trigger();
    QVERIFY(core.IsClosing);

    ColorCore second;
    CommandBinding buttons(second);
    buttons.Bind(&button, [] { throw std::runtime_error("button command failed"); });
    button.click();
    QVERIFY(second.IsClosing);
}

void TestCommandBinding::anotherWindowGetsTheSharedKeysOnly_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QList<int>>("runs"); // the shared item's, the nested item's, the own item's
    QTest::newRow("the shared item's first key")
        << QKeySequence(Qt::CTRL | Qt::Key_Z) << QList<int>{1, 0, 0};
    QTest::newRow("the shared item's second key")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << QList<int>{1, 0, 0};
    QTest::newRow("an item of a submenu") << QKeySequence(Qt::Key_F7) << QList<int>{0, 1, 0};
    QTest::newRow("the other menu's item") << QKeySequence(Qt::Key_F3) << QList<int>{0, 0, 1};
}

// Every key acts once in the main window; in the other window only the shared menu's keys do.
void TestCommandBinding::anotherWindowGetsTheSharedKeysOnly() {
    QFETCH(QKeySequence, key);
    QFETCH(QList<int>, runs);
    TwoWindows w;
    w.Press(w.main.get(), key);
    QCOMPARE(w.Runs(), runs);
    w.Press(w.other.get(), key);
    const QList<int> inBoth = {runs[0] * 2, runs[1] * 2, runs[2]};
    QCOMPARE(w.Runs(), inBoth);
}

// The key elsewhere acts as the item's own would: nothing while the item is disabled.
void TestCommandBinding::aDisabledItemsKeyRunsNothingElsewhere() {
    TwoWindows w;
    w.shared->setEnabled(false);
    w.Press(w.other.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(w.sharedRuns, 0);
    w.shared->setEnabled(true);
    w.Press(w.other.get(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(w.sharedRuns, 1);
}

QTEST_MAIN(TestCommandBinding)
#include "test_command_binding.moc"
