// The desktop portal's colour picker against a stand-in portal on a private session bus (the test
// runs under dbus-run-session; the stand-in is tests/platform/portal_stand_in.py).

#include "shell/platform/desktop_portal_picker.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QtTest>
#include <optional>

using namespace kromvi;

// Runs the picker against a scripted portal process and checks the status, the colour and the
// requests that reach the bus. A test first tells the portal how to behave through Script and
// ScriptVersion, then calls Pick and lets the event loop turn until the callback has run. The
// portal is one process for the whole run, so its script and counters outlive a test. The exact
// counts expected here rely on Script starting them afresh, which is why it comes first.
Q_DECLARE_METATYPE(kromvi::DesktopPick::Status)

namespace {

const QString StandInService = QStringLiteral("org.freedesktop.portal.Desktop");

// A call to the stand-in's control interface.
QDBusMessage Control(const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        StandInService, QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.kromvi.PortalStandIn"), method);
    call.setArguments(arguments);
    // Blocks until the reply is in. A failure comes back as an error message, which the callers
    // see through QDBusReply.
    return QDBusConnection::sessionBus().call(call);
}

// The list is wrapped with fromValue so that it travels as one array of doubles. The default
// version 2 lets a pick go ahead, where version 1 would end it as Unavailable.
void Script(const QString& answer, const QList<double>& color = {0, 0, 0}, uint version = 2) {
    const QDBusReply<void> reply =
        Control(QStringLiteral("Script"), {answer, QVariant::fromValue(color), version});
    // A failure here returns from this helper only: the test is marked as failed, but its next
    // lines still run.
    QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
}

void ScriptVersion(const QString& how) {
    const QDBusReply<void> reply = Control(QStringLiteral("ScriptVersion"), {how});
    QVERIFY2(reply.isValid(), qPrintable(reply.error().message()));
}

// An error reply reads as 0, the default value of the type.
uint StandInCalls() {
    return QDBusReply<uint>(Control(QStringLiteral("Calls"))).value();
}

uint StandInClosed() {
    return QDBusReply<uint>(Control(QStringLiteral("Closed"))).value();
}

// Long enough for a busy machine, short enough that a query left unanswered times out in a test.
constexpr int CallTimeout = 2000;

} // namespace

class TestDesktopPortalPicker : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void noPortal();
    void aNewPickClosesTheWaitingRequest();
    void aNewPickAbandonsTheWaitingVersionQuery();

  private:
    QProcess standIn_;
};

void TestDesktopPortalPicker::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
    standIn_.setProcessChannelMode(QProcess::ForwardedChannels);
    standIn_.start(QStringLiteral(KROMVI_STAND_IN_PYTHON),
                   {QStringLiteral(KROMVI_PORTAL_STAND_IN)});
    QVERIFY(standIn_.waitForStarted());
    // A started process does not yet own its bus name, so a pick made right after waitForStarted
    // could find no portal.
    const auto registered = [] {
        return QDBusConnection::sessionBus()
            .interface()
            ->isServiceRegistered(StandInService)
            .value();
    };
    // The second condition ends the wait as soon as the process dies, instead of after the full 20
    // seconds. The check below then tells the two outcomes apart.
    QTRY_VERIFY_WITH_TIMEOUT(registered() || standIn_.state() == QProcess::NotRunning, 20000);
    QVERIFY2(registered(), "the stand-in portal did not start");
}

void TestDesktopPortalPicker::cleanupTestCase() {
    standIn_.kill();
    standIn_.waitForFinished();
}

// The first three columns go to Script and versionAnswer to ScriptVersion. The expected colour is
// compared for Picked alone, so -1 merely fills the column elsewhere.
void TestDesktopPortalPicker::answers_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<double>>("color");
    QTest::addColumn<uint>("version");
    QTest::addColumn<QString>("versionAnswer");
    QTest::addColumn<DesktopPick::Status>("status");
    QTest::addColumn<PackedColor>("expected");
    using S = DesktopPick::Status;
    const QString ok = QStringLiteral("ok");
    const QList<double> none;
    const QList<double> white{1, 1, 1};
    // Each fraction is scaled by 255: 0.4 gives 102, 0.6 gives 153 and 0.8 gives 204.
    QTest::newRow("0: the colour")
        << "0" << QList<double>{0.4, 0.6, 0.8} << 2u << ok << S::Picked << Pack(102, 153, 204);
    // 127.5 rounds to even; fractions outside 0..1 are held to it.
    QTest::newRow("0: halves and strays")
        << "0" << QList<double>{0.5, 1.5, -0.2} << 2u << ok << S::Picked << Pack(128, 255, 0);
    QTest::newRow("1: cancelled") << "1" << none << 2u << ok << S::Cancelled << -1;
    QTest::newRow("2: failed") << "2" << none << 2u << ok << S::Failed << -1;
    QTest::newRow("0 without a colour") << "nocolor" << none << 2u << ok << S::Failed << -1;
    QTest::newRow("0 with a malformed colour")
        << "badcolor" << white << 2u << ok << S::Failed << -1;
    QTest::newRow("an error reply to PickColor") << "error" << none << 2u << ok << S::Failed << -1;
    // A valid colour is scripted here, so nothing but the version can be the cause of the result.
    QTest::newRow("version 1 cannot pick") << "0" << white << 1u << ok << S::Unavailable << -1;
    // Only a portal without the interface or its version has no picker; any other trouble with
    // the question is a failure of this pick.
    QTest::newRow("no version property")
        << "0" << white << 2u << "noproperty" << S::Unavailable << -1;
    QTest::newRow("no Screenshot interface")
        << "0" << white << 2u << "nointerface" << S::Unavailable << -1;
    QTest::newRow("version query fails") << "0" << white << 2u << "failed" << S::Failed << -1;
    QTest::newRow("version query times out") << "0" << white << 2u << "silent" << S::Failed << -1;
    QTest::newRow("version not a number") << "0" << white << 2u << "string" << S::Failed << -1;
}

void TestDesktopPortalPicker::answers() {
    QFETCH(QString, answer);
    QFETCH(QList<double>, color);
    QFETCH(uint, version);
    QFETCH(QString, versionAnswer);
    QFETCH(DesktopPick::Status, status);
    QFETCH(PackedColor, expected);
    Script(answer, color, version);
    ScriptVersion(versionAnswer);

    DesktopPortalPicker picker;
    // Bounds the "silent" row: its query fails after 2 seconds, well inside the 20 seconds waited
    // below.
    picker.SetCallTimeout(CallTimeout);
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

    // PickColor may go out only after a usable version. "error" with version "ok" is Failed and
    // yet asked, "failed" is Failed and not asked, and version 1 is Unavailable and not asked.
    const bool asked =
        status != DesktopPick::Status::Unavailable && versionAnswer == QLatin1String("ok");
    QCOMPARE(StandInCalls(), asked ? 1u : 0u);
    if (asked) {
        const QDBusMessage last = Control(QStringLiteral("LastRequest"));
        // The reply carries one structure of two strings, which must be read in the order they
        // were written.
        const QDBusArgument request = last.arguments().value(0).value<QDBusArgument>();
        QString parent, token;
        request.beginStructure();
        request >> parent >> token;
        request.endStructure();
        QCOMPARE(parent, QStringLiteral("x11:4a"));
        QVERIFY(token.startsWith(QLatin1String("kromvi_")));
    }
    // Leaves time for a second answer to the same pick, which the count would then show.
    QTest::qWait(50);
    QCOMPARE(answers, 1);
}

// Nobody owns this name on the bus, which has to count as no picker and not as a failed pick.
void TestDesktopPortalPicker::noPortal() {
    DesktopPortalPicker picker(QDBusConnection::sessionBus(),
                               QStringLiteral("org.kromvi.NoPortalHere"));
    std::optional<DesktopPick> got;
    QVERIFY(picker.Pick({}, [&](const DesktopPick& pick) { got = pick; }));
    QTRY_VERIFY_WITH_TIMEOUT(got.has_value(), 20000);
    QCOMPARE(got->status, DesktopPick::Status::Unavailable);
}

// A portal that never answers: the next pick closes the waiting request and asks anew, and only
// the new request is answered.
void TestDesktopPortalPicker::aNewPickClosesTheWaitingRequest() {
    Script(QStringLiteral("never"));
    DesktopPortalPicker picker;
    picker.SetCallTimeout(CallTimeout);
    int firstAnswers = 0;
    QVERIFY(picker.Pick({}, [&](const DesktopPick&) { ++firstAnswers; }));
    // The first request must have reached the portal before the second pick starts, or there would
    // be no waiting request to close.
    QTRY_COMPARE_WITH_TIMEOUT(StandInCalls(), 1u, 20000);
    QVERIFY(picker.Busy());

    std::optional<DesktopPick> second;
    QVERIFY(picker.Pick({}, [&](const DesktopPick& pick) { second = pick; }));
    QTRY_COMPARE_WITH_TIMEOUT(StandInClosed(), 1u, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(StandInCalls(), 2u, 20000);
    QVERIFY(picker.Busy());

    // The portal answers again: a third pick gets the colour, the earlier ones nothing.
    Script(QStringLiteral("0"), {0.4, 0.6, 0.8});
    std::optional<DesktopPick> third;
    QVERIFY(picker.Pick({}, [&](const DesktopPick& pick) { third = pick; }));
    QTRY_VERIFY_WITH_TIMEOUT(third.has_value(), 20000);
    QCOMPARE(third->status, DesktopPick::Status::Picked);
    QCOMPARE(third->color, Pack(102, 153, 204));
    // Two requests have been closed by now, the first and the second. Only one is counted because
    // the Script call in between set the counter back.
    QCOMPARE(StandInClosed(), 1u); // the second request, closed at the third pick's start
    QTest::qWait(100);
    QCOMPARE(firstAnswers, 0);
    QVERIFY(!second);
}

// A version query the portal leaves unanswered: the next pick does not wait for it.
void TestDesktopPortalPicker::aNewPickAbandonsTheWaitingVersionQuery() {
    Script(QStringLiteral("0"), {0.4, 0.6, 0.8});
    ScriptVersion(QStringLiteral("silent"));
    DesktopPortalPicker picker;
    picker.SetCallTimeout(CallTimeout);
    int firstAnswers = 0;
    QVERIFY(picker.Pick({}, [&](const DesktopPick&) { ++firstAnswers; }));
    // Lets the first version query arrive while the portal is still silent. Switched to "ok" too
    // early, the portal would answer it.
    QTest::qWait(100);
    ScriptVersion(QStringLiteral("ok"));
    std::optional<DesktopPick> second;
    QVERIFY(picker.Pick({}, [&](const DesktopPick& pick) { second = pick; }));
    QTRY_VERIFY_WITH_TIMEOUT(second.has_value(), 20000);
    QCOMPARE(second->status, DesktopPick::Status::Picked);
    // The first pick never got past its version query, so the one PickColor call belongs to the
    // second.
    QCOMPARE(StandInCalls(), 1u);
    // The first query's time-out comes later and is ignored.
    QTest::qWait(CallTimeout + 500);
    QCOMPARE(firstAnswers, 0);
    QVERIFY(!picker.Busy());
}

QTEST_GUILESS_MAIN(TestDesktopPortalPicker)
#include "test_desktop_portal_picker.moc"
