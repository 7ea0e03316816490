// The desktop's key for the click pick, against a stand-in GlobalShortcuts portal on a private
// session bus (the test runs under dbus-run-session; the stand-in is shortcuts_stand_in.py).

#include "app/bus/portal_shortcut.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::PortalShortcut::State)

namespace {

const QString Portal = QStringLiteral("org.freedesktop.portal.Desktop");

QDBusMessage Control(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(Portal, QStringLiteral("/org/freedesktop/portal/desktop"),
                                       QStringLiteral("org.kromvi.ShortcutsStandIn"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

// True for either final state, so that session() can compare an unexpected outcome at once instead
// of waiting for a timeout.
bool Settled(const PortalShortcut& shortcut) {
    return shortcut.state() == PortalShortcut::State::Ready ||
           shortcut.state() == PortalShortcut::State::Failed;
}

} // namespace

class TestPortalShortcut : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void session_data();
    void session();
    void activated();
    void noPortal();

  private:
    QProcess standIn_;
};

void TestPortalShortcut::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    standIn_.setProcessChannelMode(QProcess::ForwardedChannels);
    standIn_.start(QStringLiteral(KROMVI_STAND_IN_PYTHON),
                   {QStringLiteral(KROMVI_SHORTCUTS_STAND_IN)});
    QVERIFY(standIn_.waitForStarted());
    // A started process does not yet own its bus name, and a control call before that would fail.
    // Hence the wait, up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(
        QDBusConnection::sessionBus().interface()->isServiceRegistered(Portal).value(), 30000);
}

void TestPortalShortcut::cleanupTestCase() {
    standIn_.kill();
    // Waits for the killed process to end, so that standIn_ is not destroyed while it still runs.
    standIn_.waitForFinished();
}

void TestPortalShortcut::session_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("bound");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("ready");
    QTest::newRow("not bound yet: bound once")
        << "ok" << QStringList{"other"}
        << QStringList{"CreateSession", "ListShortcuts", "BindShortcuts"} << true;
    QTest::newRow("bound already: no dialog")
        << "ok" << QStringList{"pick"} << QStringList{"CreateSession", "ListShortcuts"} << true;
    QTest::newRow("an error") << "error" << QStringList{} << QStringList{"CreateSession"} << false;
    QTest::newRow("no GlobalShortcuts")
        << "nointerface" << QStringList{} << QStringList{"CreateSession"} << false;
    QTest::newRow("the session refused")
        << "refuse" << QStringList{} << QStringList{"CreateSession"} << false;
}

void TestPortalShortcut::session() {
    QFETCH(QString, how);
    QFETCH(QStringList, bound);
    QFETCH(QStringList, calls);
    QFETCH(bool, ready);
    // Scripted before Start(), which sets off the portal calls that the script governs.
    QVERIFY(Control(QStringLiteral("Script"), {how, bound}).type() == QDBusMessage::ReplyMessage);
    PortalShortcut shortcut(QDBusConnection::sessionBus());
    QSignalSpy pressed(&shortcut, &PortalShortcut::activated);
    shortcut.Start();
    QTRY_VERIFY(Settled(shortcut));
    QCOMPARE(shortcut.state() == PortalShortcut::State::Ready, ready);
    QCOMPARE(QDBusReply<QStringList>(Control(QStringLiteral("Calls"))).value(), calls);
    const QDBusMessage bind = Control(QStringLiteral("LastBind"));
    // The id, the description and the preferred key of the bind call, or three empty strings where
    // the row expects no BindShortcuts.
    const QVariantList expected =
        calls.contains("BindShortcuts")
            ? QVariantList{"pick", "Pick a colour from the screen", "CTRL+ALT+p"}
            : QVariantList{"", "", ""};
    QCOMPARE(bind.arguments(), expected);
    QCOMPARE(pressed.count(), 0);
}

void TestPortalShortcut::activated() {
    Control(QStringLiteral("Script"), {QStringLiteral("ok"), QStringList{}});
    PortalShortcut shortcut(QDBusConnection::sessionBus());
    QSignalSpy pressed(&shortcut, &PortalShortcut::activated);
    shortcut.Start();
    QTRY_COMPARE(shortcut.state(), PortalShortcut::State::Ready);
    // Another shortcut, and ours on another program's session, start nothing.
    Control(QStringLiteral("Press"), {QStringLiteral("other"), true});
    Control(QStringLiteral("Press"), {QStringLiteral("pick"), false});
    // The press that counts is sent last, so the two before it have had their chance to be
    // reported by the time it arrives.
    Control(QStringLiteral("Press"), {QStringLiteral("pick"), true});
    QTRY_COMPARE(pressed.count(), 1);
    // QTRY_COMPARE passes as soon as the count is 1; the extra 100 ms let a surplus activation
    // show up.
    QTest::qWait(100);
    QCOMPARE(pressed.count(), 1);
    // The signal's first argument is a map, and the token that came with the press has to be in
    // it.
    const QVariantMap data = pressed.first().first().toMap();
    QCOMPARE(data.value(QStringLiteral("activation-token")).toString(), QStringLiteral("tok"));
}

void TestPortalShortcut::noPortal() {
    // No program owns the name: the call fails, and that is all.
    PortalShortcut shortcut(QDBusConnection::sessionBus(), QStringLiteral("org.kromvi.NoPortal"));
    shortcut.Start();
    // Failed must be reached through the event loop alone, with no further call after Start().
    QTRY_COMPARE(shortcut.state(), PortalShortcut::State::Failed);
}

// D-Bus signals need an event loop but no windows, so the test runs without a display.
QTEST_GUILESS_MAIN(TestPortalShortcut)
#include "test_portal_shortcut.moc"
