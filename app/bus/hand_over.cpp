/*
 * The calling side of the bus: hands a pick to a Kromvi that already runs and reports what became
 * of it. HandPickOver looks for the owner of the name, makes one blocking call and sorts the reply
 * into an outcome. The other two functions read the environment, for the launcher's token and for
 * whether a bus can be reached at all.
 */
#include "hand_over.h"

#include "bus_names.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFileInfo>
#include <limits>

namespace kromvi {
namespace {

// libdbus's "no timeout": a pick lasts as long as the person takes.
constexpr int NoTimeout = std::numeric_limits<int>::max();

} // namespace

QVariantMap LauncherPlatformData(const QProcessEnvironment& environment) {
    const QString wayland = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN"));
    const QString x11 = environment.value(QStringLiteral("DESKTOP_STARTUP_ID"));
    QVariantMap data;
    // Either variable fills in for the other, so the map holds both keys or none. With only
    // DESKTOP_STARTUP_ID set to "abc", both keys carry "abc".
    if (!wayland.isEmpty() || !x11.isEmpty()) {
        data.insert(QStringLiteral("activation-token"), wayland.isEmpty() ? x11 : wayland);
        data.insert(QStringLiteral("desktop-startup-id"), x11.isEmpty() ? wayland : x11);
    }
    return data;
}

bool SessionBusReachable(const QProcessEnvironment& environment) {
    if (!environment.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).isEmpty())
        return true;
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // With XDG_RUNTIME_DIR at /run/user/1000 this looks for /run/user/1000/bus. Only its existence
    // is tested; connecting can still fail.
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

HandOver HandPickOver(QDBusConnection bus, bool wantCode, const QString& format,
                      const QVariantMap& platformData) {
    HandOver result;
    // The result starts as NoneRunning, so a missing bus, a failed query and a name without an
    // owner all end alike.
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(BusName).value())
        return result;
    QDBusMessage call;
    if (wantCode) {
        call = QDBusMessage::createMethodCall(BusName, BusPath, KromviInterface,
                                              QStringLiteral("Pick"));
        // Only the format travels with Pick; platformData is sent with ActivateAction alone.
        call << format;
    } else {
        call = QDBusMessage::createMethodCall(BusName, BusPath, ApplicationInterface,
                                              QStringLiteral("ActivateAction"));
        call << PickAction << QVariantList() << platformData;
    }
    // This blocks the calling thread until the answer comes. ActivateAction replies at once, so
    // -1, the default timeout, is enough for it.
    const QDBusMessage reply = bus.call(call, QDBus::Block, wantCode ? NoTimeout : -1);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (reply.errorName() == CancelledError) {
            result.outcome = HandOver::Outcome::Cancelled;
        } else if (reply.errorName() ==
                   QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")) {
            // It ended between the look and the call.
            result.outcome = HandOver::Outcome::NoneRunning;
        } else {
            result.outcome = HandOver::Outcome::Failed;
            // A D-Bus error may come without a text; its name is then the message.
            result.error =
                reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
        }
        return result;
    }
    if (!wantCode) {
        result.outcome = HandOver::Outcome::Taken;
        return result;
    }
    // A code is accepted only as a single argument that converts to a string; any other shape
    // counts as a failure, not as an empty code.
    if (reply.arguments().size() != 1 || !reply.arguments().first().canConvert<QString>()) {
        result.outcome = HandOver::Outcome::Failed;
        result.error = QStringLiteral("the running Kromvi gave no code");
        return result;
    }
    result.outcome = HandOver::Outcome::Picked;
    result.code = reply.arguments().first().toString();
    return result;
}

} // namespace kromvi
