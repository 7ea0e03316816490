// The running Kromvi's service on a private session bus (the test runs under dbus-run-session):
// the calls a launcher or a new `kromvi --pick` makes, from a connection of their own.

#include "app/bus/application_service.h"
#include "app/bus/bus_names.h"
#include "app/bus/hand_over.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QtTest>

using namespace kromvi;

namespace {

// What the service was asked to do.
struct Recorder {
    QList<QVariantMap> activated;
    QList<QVariantMap> picked;
    QList<std::optional<CodeFormat>> codeFormats;
    // The reply callback of the latest Pick call, kept so that a test decides when the caller gets
    // its answer.
    BusRequests::CodeReply pendingReply;

    // The three callbacks capture this recorder by address, so it must stay in place for as long
    // as a service holds them.
    BusRequests Requests() {
        BusRequests r;
        r.activate = [this](const QVariantMap& data) { activated.append(data); };
        r.pick = [this](const QVariantMap& data) { picked.append(data); };
        r.pickCode = [this](const std::optional<CodeFormat>& format, BusRequests::CodeReply reply) {
            codeFormats.append(format);
            // The callback is stored, not run, so the bus call stays open until a test invokes
            // pendingReply.
            pendingReply = std::move(reply);
        };
        return r;
    }
};

// A caller's connection of its own: the service answers from this process's event loop.
QDBusConnection Caller() {
    // connectToBus opens the connection on first use and hands back the same one for the same name
    // afterwards. Its unique bus name differs from that of sessionBus(), so the bus sees two
    // separate programs.
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("caller"));
}

QDBusMessage Call(const QString& interface, const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(BusName, BusPath, interface, method);
    call.setArguments(args);
    return call;
}

// Sends the call and runs the event loop until its answer is in.
QDBusMessage Answer(const QDBusMessage& call) {
    // The call has to be asynchronous: service and caller share this thread, and a blocking call
    // would stop the event loop that must produce the answer.
    QDBusPendingCall pending = Caller().asyncCall(call, 10000);
    QDBusPendingCallWatcher watcher(pending);
    // After ten seconds without an answer an empty message goes back. Its type is InvalidMessage
    // and its error name is empty, so the callers' comparisons fail instead of hanging.
    if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, 10000))
        return {};
    return pending.reply();
}

const QVariantMap Token{{QStringLiteral("activation-token"), QStringLiteral("t-1")},
                        {QStringLiteral("desktop-startup-id"), QStringLiteral("t-1")}};

} // namespace

// The tests share one recorder and one claimed service, and run in the order of the slots. Each
// starts from the lists it counts being empty, so a test clears them either after its checks or
// before its call.
class TestApplicationService : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void onlyTheFirstServes();
    void freedesktopApplication();
    void pickAnswersWithTheCode_data();
    void pickAnswersWithTheCode();
    void unknownFormatIsRefused();
    void noKromviToHandTo();
    void launcherPlatformData_data();
    void launcherPlatformData();

  private:
    // Declared before service_ and therefore destroyed after it, which keeps the captured pointer
    // valid for the service's whole life.
    Recorder recorder_;
    std::unique_ptr<ApplicationService> service_;
};

void TestApplicationService::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    service_ = std::make_unique<ApplicationService>(recorder_.Requests());
    // The name is claimed on the default session connection, while the calls under test arrive
    // through Caller().
    QVERIFY(service_->Claim(QDBusConnection::sessionBus()));
    QVERIFY(service_->Serving());
}

void TestApplicationService::onlyTheFirstServes() {
    // A second program (another connection) asks for the name too, and does not get it.
    Recorder second;
    ApplicationService other(second.Requests());
    QVERIFY(!other.Claim(Caller()));
    QVERIFY(!other.Serving());
    // The name's owner must still be the first connection's unique name, so the failed claim has
    // not displaced it.
    QCOMPARE(QDBusConnection::sessionBus().interface()->serviceOwner(BusName).value(),
             QDBusConnection::sessionBus().baseService());
    // An actual call shows where requests end up: the first recorder gets one activation, the
    // second none.
    const QDBusMessage reply =
        Answer(Call(ApplicationInterface, QStringLiteral("Activate"), {QVariantMap()}));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QVERIFY(second.activated.isEmpty());
    QCOMPARE(recorder_.activated.size(), 1);
    recorder_.activated.clear();
}

void TestApplicationService::freedesktopApplication() {
    QDBusMessage reply = Answer(Call(ApplicationInterface, QStringLiteral("Activate"), {Token}));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(recorder_.activated, QList<QVariantMap>{Token});

    // The arguments are the action's name, its parameters and the platform data. The token is
    // third here, but first in Activate, and must reach the callback unchanged either way.
    reply = Answer(Call(ApplicationInterface, QStringLiteral("ActivateAction"),
                        {PickAction, QVariantList(), Token}));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(recorder_.picked, QList<QVariantMap>{Token});

    // An action other than PickAction gets an error reply, and so does Open below.
    reply = Answer(Call(ApplicationInterface, QStringLiteral("ActivateAction"),
                        {QStringLiteral("Quit"), QVariantList(), QVariantMap()}));
    QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
    reply = Answer(Call(ApplicationInterface, QStringLiteral("Open"),
                        {QStringList{QStringLiteral("file:///tmp/p.txt")}, QVariantMap()}));
    QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
    // Both lists still hold the single entry from the accepted calls, which shows that the two
    // refused calls ran no callback.
    QCOMPARE(recorder_.picked.size(), 1);
    QCOMPARE(recorder_.activated.size(), 1);
    recorder_.picked.clear();
    recorder_.activated.clear();
}

void TestApplicationService::pickAnswersWithTheCode_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("css");
    QTest::addColumn<QString>("code"); // what the program answers; empty: cancelled
    // An empty format must reach the callback as no format at all, so the css column is not
    // compared for this row.
    QTest::newRow("autocopy notation") << QString() << false << QStringLiteral("#FF8000");
    QTest::newRow("oklch") << QStringLiteral("oklch") << true << QStringLiteral("oklch(1 0 0)");
    QTest::newRow("cancelled") << QStringLiteral("vb") << false << QString();
}

void TestApplicationService::pickAnswersWithTheCode() {
    QFETCH(QString, format);
    QFETCH(bool, css);
    QFETCH(QString, code);
    recorder_.codeFormats.clear();
    // Answer() would not do here: it waits for a reply that comes only once this test calls
    // pendingReply, so it would run into its timeout.
    QDBusPendingCall pending =
        Caller().asyncCall(Call(KromviInterface, QStringLiteral("Pick"), {format}), 10000);
    QDBusPendingCallWatcher watcher(pending);
    // Runs the event loop until the request has reached the recorder. Only then is pendingReply
    // set for this call.
    QTRY_COMPARE(recorder_.codeFormats.size(), 1);
    QCOMPARE(recorder_.codeFormats.first().has_value(), !format.isEmpty());
    if (!format.isEmpty())
        QCOMPARE(recorder_.codeFormats.first()->css, css);
    // The caller waits while the person picks.
    QTest::qWait(50);
    // The wait above kept the event loop running, so a reply sent too early would have arrived by
    // now.
    QVERIFY(!watcher.isFinished());
    // An empty code stands for a cancelled pick and is passed as nullopt, which the caller must
    // see as the CancelledError reply.
    recorder_.pendingReply(code.isEmpty() ? std::nullopt : std::optional(code));
    QTRY_VERIFY(watcher.isFinished());
    const QDBusMessage reply = pending.reply();
    if (code.isEmpty()) {
        QCOMPARE(reply.errorName(), CancelledError);
    } else {
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(reply.arguments(), QVariantList{code});
    }
}

// The format is checked before the pick is requested: the caller gets InvalidArgs and pickCode is
// not run.
void TestApplicationService::unknownFormatIsRefused() {
    recorder_.codeFormats.clear();
    const QDBusMessage reply =
        Answer(Call(KromviInterface, QStringLiteral("Pick"), {QStringLiteral("cmyk")}));
    QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    QVERIFY(recorder_.codeFormats.isEmpty());
}

void TestApplicationService::noKromviToHandTo() {
    // Once the first program has gone, a hand-over finds nobody and picks itself.
    service_.reset();
    // The bus daemon handles the release of the name, so the test polls until the name has no
    // owner before it tries a hand-over.
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(BusName).value());
    // Both kinds of hand-over, without and with a code wanted, must report that nobody is running.
    for (const bool wantCode : {false, true}) {
        const HandOver handed = HandPickOver(Caller(), wantCode, QString(), {});
        QCOMPARE(handed.outcome, HandOver::Outcome::NoneRunning);
    }
    // A QDBusConnection made from a name that was never connected is a disconnected one, so this
    // covers a session without a bus.
    const HandOver noBus = HandPickOver(QDBusConnection(QStringLiteral("none")), false, {}, {});
    QCOMPARE(noBus.outcome, HandOver::Outcome::NoneRunning);
    // A new program takes the name again.
    service_ = std::make_unique<ApplicationService>(recorder_.Requests());
    // The name can be claimed again within the same process, and the fixture is left with a
    // serving service.
    QVERIFY(service_->Claim(QDBusConnection::sessionBus()));
}

void TestApplicationService::launcherPlatformData_data() {
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("startupId");
    QTest::newRow("neither") << ""
                             << ""
                             << ""
                             << "";
    // A single variable fills both keys: "w" alone gives "w" as the token and as the startup id.
    // The X11 row mirrors this.
    QTest::newRow("Wayland") << "w"
                             << ""
                             << "w"
                             << "w";
    QTest::newRow("X11") << ""
                         << "x"
                         << "x"
                         << "x";
    // With both set, each key takes its own variable: token "w", startup id "x".
    QTest::newRow("both") << "w"
                          << "x"
                          << "w"
                          << "x";
}

void TestApplicationService::launcherPlatformData() {
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QString, token);
    QFETCH(QString, startupId);
    // Starts out empty and not as a copy of the process environment, so variables set where the
    // test runs cannot change the result.
    QProcessEnvironment environment;
    if (!wayland.isEmpty())
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), wayland);
    if (!x11.isEmpty())
        environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), x11);
    const QVariantMap data = LauncherPlatformData(environment);
    // With neither variable set the map has no entries at all, not two empty strings.
    QCOMPARE(data.isEmpty(), token.isEmpty());
    if (!token.isEmpty()) {
        QCOMPARE(data.value(QStringLiteral("activation-token")).toString(), token);
        QCOMPARE(data.value(QStringLiteral("desktop-startup-id")).toString(), startupId);
    }
}

// The bus calls need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestApplicationService)
#include "test_application_service.moc"
