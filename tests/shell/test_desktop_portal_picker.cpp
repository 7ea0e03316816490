// The desktop portal's colour picker against a stand-in portal on a private session bus (the test
// runs under dbus-run-session; the stand-in is tests/shell/portal_stand_in.py).

#include "shell/platform/desktop_portal_picker.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QtTest>
#include <optional>

using namespace kromvi;

// Runs the picker against a helper process that owns the portal's bus name. The helper starts once
// and serves the whole class, so its scripted answer outlives a test; a test that picks through it
// calls Script first. The picker then reports through a callback while the event loop runs, and
// the test compares that report with the calls the helper recorded. One test skips the helper by
// naming a service that nobody owns.
Q_DECLARE_METATYPE(kromvi::DesktopPick::Status)

namespace {

const QString StandInService = QStringLiteral("org.freedesktop.portal.Desktop");

// A call to the stand-in's control interface.
QDBusMessage Control(const QString& method, const QVariantList& arguments = {}) {
    // The control calls share the portal's object path and are told apart by their interface.
    QDBusMessage call = QDBusMessage::createMethodCall(
        StandInService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.kromvi.PortalStandIn"), method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call);
}

void Script(const QString& answer, const QList<double>& color = {0, 0, 0}, uint version = 2) {
    // The list is wrapped by hand so that it travels as one array argument beside the answer and
    // the version.
    const QDBusReply<void> reply =
        Control(QStringLiteral("Script"), {answer, QVariant::fromValue(color), version});
    QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
}

uint StandInCalls() {
    return QDBusReply<uint>(Control(QStringLiteral("Calls"))).value();
}

} // namespace

class TestDesktopPortalPicker : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void noPortal();
    void oneRequestAtATime();

  private:
    // Kept as a member so that the process lives from initTestCase to cleanupTestCase.
    QProcess standIn_;
};

void TestDesktopPortalPicker::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
    standIn_.setProcessChannelMode(QProcess::ForwardedChannels);
    standIn_.start(QStringLiteral(KROMVI_STAND_IN_PYTHON),
                   {QStringLiteral(KROMVI_PORTAL_STAND_IN)});
    QVERIFY(standIn_.waitForStarted());
    const auto registered = [] {
        return QDBusConnection::sessionBus()
            .interface()
            ->isServiceRegistered(StandInService)
            .value();
    };
    QTRY_VERIFY_WITH_TIMEOUT(registered() || standIn_.state() == QProcess::NotRunning, 20000);
    QVERIFY2(registered(), "the stand-in portal did not start");
}

void TestDesktopPortalPicker::cleanupTestCase() {
    standIn_.kill();
    standIn_.waitForFinished();
}

void TestDesktopPortalPicker::answers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<double>>("color");
    QTest::addColumn<uint>("version");
    QTest::addColumn<DesktopPick::Status>("status");
    QTest::addColumn<PackedColor>("expected");
    using S = DesktopPick::Status;
    // Fractions scale by 255: 0.4 gives 102, 0.6 gives 153 and 0.8 gives 204.
    QTest::newRow("0: the colour")
        << "0" << QList<double>{0.4, 0.6, 0.8} << 2u << S::Picked << Pack(102, 153, 204);
    // 127.5 rounds to even; fractions outside 0..1 are held to it.
    QTest::newRow("0: halves and strays")
        << "0" << QList<double>{0.5, 1.5, -0.2} << 2u << S::Picked << Pack(128, 255, 0);
    // The -1 only fills the column: answers() compares the colour for Picked alone.
    QTest::newRow("1: cancelled") << "1" << QList<double>{} << 2u << S::Cancelled << -1;
    QTest::newRow("2: failed") << "2" << QList<double>{} << 2u << S::Failed << -1;
    // The script would answer with a colour, so only the version can make this Unavailable.
    QTest::newRow("version 1 cannot pick")
        << "0" << QList<double>{1, 1, 1} << 1u << S::Unavailable << -1;
}

void TestDesktopPortalPicker::answers() {
    QFETCH(QString, answer);
    QFETCH(QList<double>, color);
    QFETCH(uint, version);
    QFETCH(DesktopPick::Status, status);
    QFETCH(PackedColor, expected);
    Script(answer, color, version);

    DesktopPortalPicker picker;
    std::optional<DesktopPick> got;
    int answers = 0;
    QVERIFY(picker.Pick(QStringLiteral("x11:4a"), [&](const DesktopPick& pick) {
        got = pick;
        ++answers;
    }));
    // Never answered from inside the call.
    QVERIFY(!got);
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 20000);
    QCOMPARE(got->status, status);
    if (status == DesktopPick::Status::Picked)
        QCOMPARE(got->color, expected);
    QVERIFY(!picker.Busy());

    // An unavailable portal must be recognised before any request is sent, hence the expected
    // count of 0. The count of 1 in the other rows relies on it starting afresh with each Script.
    const bool asked = status != DesktopPick::Status::Unavailable;
    QCOMPARE(StandInCalls(), asked ? 1u : 0u);
    if (asked) {
        const QDBusMessage last = Control(QStringLiteral("LastRequest"));
        // The reply holds one structure, which is unpacked by hand; the fields must be read in the
        // order sent, parent and then token.
        const QDBusArgument request = last.arguments().value(0).value<QDBusArgument>();
        QString parent, token;
        request.beginStructure();
        request >> parent >> token;
        request.endStructure();
        QCOMPARE(parent, QStringLiteral("x11:4a"));
        QVERIFY(token.startsWith(QLatin1String("kromvi_")));
    }
    // Keeps the event loop running a little longer, so that a second answer to the same pick would
    // be counted.
    QTest::qWait(50);
    QCOMPARE(answers, 1);
}

void TestDesktopPortalPicker::noPortal() {
    DesktopPortalPicker picker(QDBusConnection::sessionBus(),
                               QStringLiteral("org.kromvi.NoPortalHere"));
    std::optional<DesktopPick> got;
    // Pick still returns true: the missing service is reported through the callback, not by the
    // return value.
    QVERIFY(picker.Pick({}, [&](const DesktopPick& pick) { got = pick; }));
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 20000);
    QCOMPARE(got->status, DesktopPick::Status::Unavailable);
}

// A portal that never answers: the request stays the only one, and a second is refused.
void TestDesktopPortalPicker::oneRequestAtATime() {
    Script(QStringLiteral("never"));
    DesktopPortalPicker picker;
    bool answered = false;
    QVERIFY(picker.Pick({}, [&](const DesktopPick&) { answered = true; }));
    QTRY_COMPARE_WITH_TIMEOUT(StandInCalls(), 1u, 20000);
    QVERIFY(picker.Busy());
    QVERIFY(!picker.Pick({}, [&](const DesktopPick&) { answered = true; }));
    // Gives a wrongly sent request or a late answer time to show before the final checks.
    QTest::qWait(200);
    QCOMPARE(StandInCalls(), 1u);
    QVERIFY(!answered);
}

QTEST_GUILESS_MAIN(TestDesktopPortalPicker)
#include "test_desktop_portal_picker.moc"
