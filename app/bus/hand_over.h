#pragma once

#include <QDBusConnection>
#include <QProcessEnvironment>
#include <QString>
#include <QVariantMap>

namespace kromvi {

// What became of a pick handed to the Kromvi that runs already.
struct HandOver {
    enum class Outcome {
        // No Kromvi owns the bus name (or there is no bus): this process picks itself.
        NoneRunning,
        // The running one has taken the request and picks.
        Taken,
        // With the code asked for: the running one picked, and `code` is the colour's code.
        Picked,
        Cancelled,
        // The running one did not answer as it should; `error` says what happened.
        Failed,
    };
    Outcome outcome = Outcome::NoneRunning;
    QString code;
    QString error;
};

// The launcher's activation token, as the desktop entry specification passes it on:
// "activation-token" and "desktop-startup-id", each from XDG_ACTIVATION_TOKEN or
// DESKTOP_STARTUP_ID, whichever is set (the first where both are). Empty when neither is.
QVariantMap LauncherPlatformData(const QProcessEnvironment& environment);

// Whether the session has a bus to reach: its address is given, or the desktop's usual socket is
// there. Without either, no connection is tried (libdbus would start a bus of its own).
bool SessionBusReachable(const QProcessEnvironment& environment);

// Hands a pick to the Kromvi that owns the bus name: ActivateAction("Pick"), or with
// `wantCode` Pick(format), whose answer is waited for as long as the person takes.
HandOver HandPickOver(QDBusConnection bus, bool wantCode, const QString& format,
                      const QVariantMap& platformData);

} // namespace kromvi
