#include "desktop_portal_picker.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaObject>
#include <algorithm>
#include <cmath>

namespace kromvi {
namespace {

const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// The first version of the interface that offers PickColor.
constexpr uint PickColorVersion = 2;

// The three channels of the `color` result, (ddd); false when it is not that.
bool ReadColor(const QVariant& value, double (&channels)[3]) {
    if (!value.canConvert<QDBusArgument>())
        return false;
    const QDBusArgument argument = value.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return false;
    argument.beginStructure();
    argument >> channels[0] >> channels[1] >> channels[2];
    argument.endStructure();
    return std::all_of(std::begin(channels), std::end(channels),
                       [](double v) { return std::isfinite(v); });
}

// Whether an error to the version query means the desktop has no colour picker: no portal, or one
// without the Screenshot interface or its version. Any other error is a failure of this request.
bool NoPicker(const QDBusError& error) {
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownProperty:
    case QDBusError::UnknownMethod:
        return true;
    case QDBusError::InvalidArgs:
        // How portals built on GLib answer a Get of an interface or property they lack.
        return error.message().contains(QLatin1String("No such interface")) ||
               error.message().contains(QLatin1String("No such property"));
    default:
        return false;
    }
}

} // namespace

DesktopPortalPicker::DesktopPortalPicker(QDBusConnection bus, const QString& service,
                                         QObject* parent)
    : QObject(parent), bus_(std::move(bus)), service_(service) {}

int DesktopPortalPicker::ChannelFromFraction(double fraction) {
    // Halves to even, like every rounding of the program.
    return static_cast<int>(std::nearbyint(std::clamp(fraction, 0.0, 1.0) * 255.0));
}

bool DesktopPortalPicker::Pick(const QString& parentWindow, Done done) {
    if (!done)
        return false;
    Abandon();
    done_ = std::move(done);
    parentWindow_ = parentWindow;
    const quint64 request = ++requests_;
    if (!bus_.isConnected()) {
        // Still answered from the event loop, as every other outcome.
        QMetaObject::invokeMethod(
            this,
            [this, request] {
                if (request == requests_ && Busy())
                    Finish({DesktopPick::Status::Unavailable});
            },
            Qt::QueuedConnection);
        return true;
    }
    AskVersion(request);
    return true;
}

void DesktopPortalPicker::Abandon() {
    if (!Busy())
        return;
    if (!requestPath_.isEmpty()) {
        // The portal's dialog of the old request goes; its answer, if any, is not awaited.
        QDBusMessage close = QDBusMessage::createMethodCall(
            service_, requestPath_, RequestInterface, QStringLiteral("Close"));
        bus_.asyncCall(close, callTimeout_);
    }
    StopListening();
    done_ = nullptr;
}

void DesktopPortalPicker::AskVersion(quint64 request) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        service_, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << ScreenshotInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(get, callTimeout_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                // A later press has started another request.
                if (request != requests_ || !Busy())
                    return;
                const QDBusPendingReply<QDBusVariant> reply = *w;
                if (!reply.isValid()) {
                    Finish({NoPicker(reply.error()) ? DesktopPick::Status::Unavailable
                                                    : DesktopPick::Status::Failed});
                    return;
                }
                bool ok = false;
                const uint version = reply.value().variant().toUInt(&ok);
                if (!ok) {
                    Finish({DesktopPick::Status::Failed});
                    return;
                }
                if (version < PickColorVersion) {
                    Finish({DesktopPick::Status::Unavailable});
                    return;
                }
                CallPickColor(request);
            });
}

void DesktopPortalPicker::CallPickColor(quint64 request) {
    // The portal answers on a request object whose path it builds from our bus name and a token
    // of ours; listening there before the call means an answer that comes at once is not missed.
    const QString token = QStringLiteral("kromvi_pick_%1").arg(request);
    QString sender = bus_.baseService();
    sender.remove(0, 1).replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString predicted = QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token);
    if (!Listen(predicted)) {
        Finish({DesktopPick::Status::Failed});
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(service_, PortalPath, ScreenshotInterface,
                                                       QStringLiteral("PickColor"));
    call << parentWindow_ << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeout_), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request, predicted](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                // Answered already, or given up on: nothing more to do.
                if (request != requests_ || !Busy() || requestPath_ != predicted)
                    return;
                if (!reply.isValid()) {
                    Finish({reply.error().type() == QDBusError::UnknownMethod
                                ? DesktopPick::Status::Unavailable
                                : DesktopPick::Status::Failed});
                    return;
                }
                // An older portal may not build the path from the token.
                const QString actual = reply.value().path();
                if (actual != predicted && !Listen(actual))
                    Finish({DesktopPick::Status::Failed});
            });
}

bool DesktopPortalPicker::Listen(const QString& requestPath) {
    StopListening();
    if (!bus_.connect(service_, requestPath, RequestInterface, QStringLiteral("Response"), this,
                      SLOT(Response(uint, QVariantMap))))
        return false;
    requestPath_ = requestPath;
    return true;
}

void DesktopPortalPicker::StopListening() {
    if (requestPath_.isEmpty())
        return;
    bus_.disconnect(service_, requestPath_, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(Response(uint, QVariantMap)));
    requestPath_.clear();
}

void DesktopPortalPicker::Response(uint code, const QVariantMap& results) {
    if (!Busy())
        return;
    switch (code) {
    case 0: {
        double channels[3];
        if (!ReadColor(results.value(QStringLiteral("color")), channels)) {
            Finish({DesktopPick::Status::Failed});
            return;
        }
        Finish({DesktopPick::Status::Picked,
                Pack(ChannelFromFraction(channels[0]), ChannelFromFraction(channels[1]),
                     ChannelFromFraction(channels[2]))});
        return;
    }
    case 1:
        Finish({DesktopPick::Status::Cancelled});
        return;
    default:
        Finish({DesktopPick::Status::Failed});
        return;
    }
}

void DesktopPortalPicker::Finish(const DesktopPick& pick) {
    StopListening();
    // Cleared first: the answer may start the next request.
    const Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(pick);
}

} // namespace kromvi
