// The one binding of commands: what an item, a button and the keys given to another window run,
// and that nothing a command throws leaves the event handler.

#include "core/color_core.h"
#include "shell/command_binding/command_binding.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace kromvi;

namespace {

// A window with one item for every window (Ctrl+Z) and one of its own (F3), and a second window
// that is given the keys.
struct TwoWindows {
    ColorCore core;
    CommandBinding binding{core};
    std::unique_ptr<QWidget> main = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> other = std::make_unique<QWidget>();
    QAction* shared = new QAction(main.get());
    QAction* own = new QAction(main.get());
    int sharedRuns = 0;
    int ownRuns = 0;

    TwoWindows() {
        shared->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        own->setShortcut(QKeySequence(Qt::Key_F3));
        main->addAction(shared);
        main->addAction(own);
        binding.Bind(
            shared, [this] { ++sharedRuns; }, CommandBinding::Reach::EveryWindow);
        binding.Bind(own, [this] { ++ownRuns; });
        binding.GiveKeys(other.get());
    }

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
    QTest::addColumn<int>("sharedRuns");
    QTest::addColumn<int>("ownRuns");
    QTest::newRow("the shared item's first key") << QKeySequence(Qt::CTRL | Qt::Key_Z) << 1 << 0;
    QTest::newRow("the shared item's second key")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << 1 << 0;
    QTest::newRow("the main window's own item stays there") << QKeySequence(Qt::Key_F3) << 0 << 0;
}

void TestCommandBinding::anotherWindowGetsTheSharedKeysOnly() {
    QFETCH(QKeySequence, key);
    QFETCH(int, sharedRuns);
    QFETCH(int, ownRuns);
    TwoWindows w;
    w.Press(w.other.get(), key);
    QCOMPARE(w.sharedRuns, sharedRuns);
    QCOMPARE(w.ownRuns, ownRuns);
    // In the main window both act, once each.
    w.Press(w.main.get(), key);
    QCOMPARE(w.sharedRuns, sharedRuns + (w.shared->shortcuts().contains(key) ? 1 : 0));
    QCOMPARE(w.ownRuns, key == w.own->shortcut() ? 1 : 0);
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
