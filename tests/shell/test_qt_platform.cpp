// The Qt implementation of the platform, for the operations that need no modal dialog.

#include "shell/platform/qt_platform.h"
#include "shell/platform/text_file_dialog.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

using namespace kromvi;

namespace {

// Records its close events; refuses them when told to.
class Window : public QWidget {
  public:
    // Counts refused closes too, so a test can tell a refused close from one that was never asked
    // for.
    int closeEvents = 0;
    bool refuse = false;

  protected:
    // Qt keeps a window open when its close event is not accepted.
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
    void textFileDialogs_data();
    void textFileDialogs();
};

void TestQtPlatform::clipboardHoldsExactlyTheText() {
    QtPlatform platform;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Put there first so that the clear has something to remove.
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

// The platform is not told of the deletion, so it has to notice by itself that the window it froze
// is gone. Freezing another one afterwards shows that no stale state is left.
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
    // A refusal must be respected: the event runs once and the window stays visible. The second
    // call, now accepted, hides it. The window lives on the stack and is read after both calls, so
    // unloading must not delete it.
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 1);
    QVERIFY(window.isVisible());
    window.refuse = false;
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 2);
    QVERIFY(!window.isVisible());
    platform.UnloadWindow(nullptr);
}

void TestQtPlatform::textFileDialogs_data() {
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::newRow("save") << QFileDialog::AcceptSave << QFileDialog::AnyFile;
    QTest::newRow("open") << QFileDialog::AcceptOpen << QFileDialog::ExistingFile;
}

void TestQtPlatform::textFileDialogs() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QFileDialog::FileMode, fileMode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One upper-case and one lower-case extension must both pass the filter, and the .dat file
    // must not.
    for (const char* name : {"SPRING.TXT", "summer.txt", "autumn.dat"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Shown without its own event loop: nothing here waits for a user.
    QFileDialog dialog(nullptr, QStringLiteral("Open Palette In Kromvi"));
    ConfigureTextFileDialog(dialog, mode);
    // The checks below look inside the dialog, and a native one would have no Qt list view to
    // find. It has to be set before the dialog is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(dir.path());
    dialog.show();

    QCOMPARE(dialog.acceptMode(), mode);
    QCOMPARE(dialog.fileMode(), fileMode);
    QCOMPARE(dialog.nameFilters(), QStringList{"Text Files (*.txt)"});
    QVERIFY(!dialog.testOption(QFileDialog::DontConfirmOverwrite));
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(view);
    // Reads the names through the view's own model and root, so it sees what the filter leaves.
    // Sorting makes the result independent of the dialog's order; capitals sort before small
    // letters, so SPRING.TXT comes first.
    const auto listed = [view] {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        names.sort();
        return names;
    };
    // The dialog's model loads the directory in the background, so the list is polled until it
    // matches.
    QTRY_COMPARE(listed(), QStringList({"SPRING.TXT", "summer.txt"}));
}

QTEST_MAIN(TestQtPlatform)
#include "test_qt_platform.moc"
