#include "shell/platform/fixed_size_windows.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

using namespace kromvi;

// What a title bar's Maximise does to a fixed-size window, told to the window as Qt's own title
// bar under Wayland tells it: through the native window's states.
class TestFixedSizeWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { FixedSizeWindows::Install(); }

    void stateAsked_data() {
        QTest::addColumn<bool>("fixedSize");
        QTest::addColumn<Qt::WindowStates>("asked");
        QTest::addColumn<Qt::WindowStates>("kept");
        QTest::newRow("fixed, maximised")
            << true << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("fixed, full screen") << true << Qt::WindowStates(Qt::WindowFullScreen)
                                            << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("fixed, minimised") << true << Qt::WindowStates(Qt::WindowMinimized)
                                          << Qt::WindowStates(Qt::WindowMinimized);
        QTest::newRow("resizable, maximised") << false << Qt::WindowStates(Qt::WindowMaximized)
                                              << Qt::WindowStates(Qt::WindowMaximized);
    }

    void stateAsked() {
        QFETCH(bool, fixedSize);
        QFETCH(Qt::WindowStates, asked);
        QFETCH(Qt::WindowStates, kept);
        const QSize size(320, 200);
        QWidget window;
        if (fixedSize)
            window.setFixedSize(size);
        else
            window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.windowHandle()->setWindowStates(asked);
        // The guard acts once the change has been taken in; let it, then look.
        QTRY_COMPARE(window.windowState(), kept);
        QTest::qWait(50);
        QCOMPARE(window.windowState(), kept);
        if (fixedSize)
            QCOMPARE(window.size(), size);
        else
            QVERIFY(window.size() != size);
    }
};

QTEST_MAIN(TestFixedSizeWindows)
#include "test_fixed_size_windows.moc"
