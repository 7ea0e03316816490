// The Qt implementation of the platform, for the operations that need no modal dialog.

#include "shell/platform/qt_platform.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

using namespace kromvi;

namespace {

// Records its close events; refuses them when told to.
class Window : public QWidget {
  public:
    int closeEvents = 0;
    bool refuse = false;

  protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        event->setAccepted(!refuse);
    }
};

} // namespace

class TestQtPlatform : public QObject {
    Q_OBJECT

  private slots:
    void clipboardHoldsExactlyTheText();
    void oneFrozenWindowAtATime();
    void releaseAfterTheFrozenWindowIsGone();
    void unloadRunsTheCloseEvent();
};

void TestQtPlatform::clipboardHoldsExactlyTheText() {
    QtPlatform platform;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    platform.ClipboardClear();
    QVERIFY(clipboard->text().isEmpty());
    platform.ClipboardSetText(QStringLiteral("&H000000FF&"));
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("&H000000FF&"));
}

void TestQtPlatform::oneFrozenWindowAtATime() {
    QtPlatform platform;
    QWidget first, second;
    platform.LockWindowUpdate(&first);
    QVERIFY(!first.updatesEnabled());
    // Freezing another window releases the first.
    platform.LockWindowUpdate(&second);
    QVERIFY(first.updatesEnabled());
    QVERIFY(!second.updatesEnabled());
    platform.LockWindowUpdate(nullptr);
    QVERIFY(second.updatesEnabled());
    // Releasing twice is harmless.
    platform.LockWindowUpdate(nullptr);
    QVERIFY(second.updatesEnabled());
}

void TestQtPlatform::releaseAfterTheFrozenWindowIsGone() {
    QtPlatform platform;
    auto* window = new QWidget;
    platform.LockWindowUpdate(window);
    delete window;
    platform.LockWindowUpdate(nullptr); // must not touch the deleted window
    QWidget next;
    platform.LockWindowUpdate(&next);
    QVERIFY(!next.updatesEnabled());
    platform.LockWindowUpdate(nullptr);
}

void TestQtPlatform::unloadRunsTheCloseEvent() {
    QtPlatform platform;
    Window window;
    window.show();
    window.refuse = true;
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 1);
    QVERIFY(window.isVisible());
    window.refuse = false;
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 2);
    QVERIFY(!window.isVisible());
    platform.UnloadWindow(nullptr);
}

QTEST_MAIN(TestQtPlatform)
#include "test_qt_platform.moc"
