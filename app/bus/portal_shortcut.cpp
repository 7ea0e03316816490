/*
 * Gets a global key for the pick from the desktop portal and reports its presses. The portal
 * answers each request twice, with a reply to the call and later with a Response signal on a
 * request object, and the states follow the Response signals. Start creates a session, then the
 * shortcuts are listed, and they are bound only if ours is not among them. A refusal or error at
 * any step ends in Failed. Once a session is known, matching Activated signals become `activated`.
 */
#include "portal_shortcut.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kromvi {
namespace {

const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of the portal's a(sa{sv}): a shortcut's id and its properties.
struct ShortcutEntry {
    QString id;
    QVariantMap properties;
};

// Writes the fields in the order of the signature (sa{sv}); the reading operator below must keep
// the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const ShortcutEntry& entry) {
    argument.beginStructure();
    argument << entry.id << entry.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, ShortcutEntry& entry) {
    argument.beginStructure();
    argument >> entry.id >> entry.properties;
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace kromvi

// The macro has to stand at global scope, hence the closed namespace, and before the first use of
// the type in a QVariant or in qDBusRegisterMetaType.
Q_DECLARE_METATYPE(kromvi::ShortcutEntry)

namespace kromvi {
namespace {

// The path of the request object the portal makes for a call with `token`.
QString RequestPath(const QDBusConnection& bus, const QString& token) {
    // The unique bus name loses its colon and its dots become underscores: ":1.42" with token
    // "kromvi_1" gives /org/freedesktop/portal/desktop/request/1_42/kromvi_1.
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
}

// A path the portal gives as an object path or, in some versions, as a string.
QString PathText(const QVariant& value) {
    // An object path held in a QVariant does not convert with toString(), so it is unpacked by its
    // type.
    if (value.metaType() == QMetaType::fromType<QDBusObjectPath>())
        return value.value<QDBusObjectPath>().path();
    return value.toString();
}

QList<ShortcutEntry> Shortcuts(const QVariant& value) {
    // Qt leaves a nested D-Bus structure undecoded as a QDBusArgument. Anything else, a missing
    // entry included, gives an empty list, which the Listing step treats as not yet bound.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return {};
    return qdbus_cast<QList<ShortcutEntry>>(value.value<QDBusArgument>());
}

} // namespace

PortalShortcut::PortalShortcut(QDBusConnection bus, const QString& service, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), service_(service) {
    // Qt can marshal these types only once they are registered, so this comes before any call that
    // carries them.
    qDBusRegisterMetaType<ShortcutEntry>();
    qDBusRegisterMetaType<QList<ShortcutEntry>>();
}

void PortalShortcut::Start() {
    // Start works once, from Idle. Without a connection it ends in Failed; in any later state it
    // does nothing.
    if (state_ != State::Idle || !bus_.isConnected()) {
        if (state_ == State::Idle)
            Become(State::Failed);
        return;
    }
    // The whole message, read here: a slot of the signal's own types was refused in the program.
    bus_.connect(service_, PortalPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                 SLOT(Activated(QDBusMessage)));
    // The state changes before Ask, which remembers the current state to recognise a reply that
    // comes too late.
    Become(State::CreatingSession);
    const QString token = QStringLiteral("kromvi_%1").arg(++requests_);
    Ask(QStringLiteral("CreateSession"),
        {QVariantMap{{QStringLiteral("handle_token"), token},
                     {QStringLiteral("session_handle_token"), QStringLiteral("kromvi_pick")}}},
        token);
}

void PortalShortcut::Ask(const QString& method, const QVariantList& arguments,
                         const QString& token) {
    // Only one request is listened to at a time, so the previous path is dropped before the new
    // one is stored.
    StopListening();
    // Listening before the call: a portal may answer before the call's own reply.
    requestPath_ = RequestPath(bus_, token);
    bus_.connect(service_, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(Response(uint, QVariantMap)));
    QDBusMessage call =
        QDBusMessage::createMethodCall(service_, PortalPath, ShortcutsInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    // If the Response has already moved the state on when this reply arrives, the reply belongs to
    // a finished step and must not disturb the next one.
    const State asked = state_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, asked](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (state_ != asked)
                    return;
                if (!reply.isValid()) {
                    // No portal, no GlobalShortcuts, or a refusal: Kromvi goes on without a key.
                    StopListening();
                    Become(State::Failed);
                    return;
                }
                const QString actual = reply.value().path();
                // The portal may use another path than the one worked out from the token;
                // listening then moves to the path it returned.
                if (actual != requestPath_) {
                    StopListening();
                    requestPath_ = actual;
                    bus_.connect(service_, requestPath_, RequestInterface,
                                 QStringLiteral("Response"), this,
                                 SLOT(Response(uint, QVariantMap)));
                }
            });
}

void PortalShortcut::StopListening() {
    if (requestPath_.isEmpty())
        return;
    bus_.disconnect(service_, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(Response(uint, QVariantMap)));
    // The empty path marks that nothing is listened to, so a second call returns at once.
    requestPath_.clear();
}

void PortalShortcut::Response(uint code, const QVariantMap& results) {
    StopListening();
    // Zero is the portal's code for success; any other means the request was refused or ended,
    // whatever the step.
    if (code != 0) {
        Become(State::Failed);
        return;
    }
    // Each Response takes a new number, even when no request follows. The session uses kromvi_1,
    // the listing kromvi_2 and the binding kromvi_3, so their request paths differ.
    const QString token = QStringLiteral("kromvi_%1").arg(++requests_);
    const QVariantMap options{{QStringLiteral("handle_token"), token}};
    switch (state_) {
    case State::CreatingSession:
        session_ = PathText(results.value(QStringLiteral("session_handle")));
        if (session_.isEmpty()) {
            Become(State::Failed);
            return;
        }
        Become(State::Listing);
        Ask(QStringLiteral("ListShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), options}, token);
        return;
    case State::Listing:
        // A shortcut the session already has needs no second binding, so the person is not asked
        // for it again.
        for (const ShortcutEntry& entry : Shortcuts(results.value(QStringLiteral("shortcuts")))) {
            if (entry.id == Id) {
                Become(State::Ready);
                return;
            }
        }
        Become(State::Binding);
        // The arguments follow the portal's order: session, shortcuts, parent window, options. The
        // trigger is a preference that the desktop may replace with another key.
        Ask(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)),
             QVariant::fromValue(
                 QList<ShortcutEntry>{{Id,
                                       {{QStringLiteral("description"), Description},
                                        {QStringLiteral("preferred_trigger"), PreferredTrigger}}}}),
             QString(), options},
            token);
        return;
    case State::Binding:
        Become(State::Ready);
        return;
    default:
        return;
    }
}

void PortalShortcut::Activated(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // The signal reaches every listener on the portal, so the session and the shortcut's id must
    // both be ours. An empty session_ means that none has been created yet.
    if (arguments.size() < 2 || session_.isEmpty() || PathText(arguments[0]) != session_ ||
        arguments[1].toString() != Id)
        return;
    // The options are the fourth argument, after the session, the id and the timestamp; a shorter
    // message still counts as a press, without a token.
    const QVariantMap options =
        arguments.size() >= 4 ? qdbus_cast<QVariantMap>(arguments[3]) : QVariantMap();
    QVariantMap platformData;
    const QString token = options.value(QStringLiteral("activation_token")).toString();
    // One token goes under both keys, the same shape that LauncherPlatformData gives, so a pick
    // treats both sources alike.
    if (!token.isEmpty()) {
        platformData.insert(QStringLiteral("activation-token"), token);
        platformData.insert(QStringLiteral("desktop-startup-id"), token);
    }
    emit activated(platformData);
}

void PortalShortcut::Become(State state) {
    // Listeners hear only real changes, and state_ is set first, so a slot that reads it sees the
    // new value.
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

} // namespace kromvi
