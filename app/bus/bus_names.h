#pragma once

#include <QString>

namespace kromvi {

// Where the running Kromvi answers on the session bus.
inline const QString BusName = QStringLiteral("org.kromvi.Kromvi");
inline const QString BusPath = QStringLiteral("/org/kromvi/Kromvi");
// The desktop's standard interface for a program that runs once per session.
inline const QString ApplicationInterface = QStringLiteral("org.freedesktop.Application");
// Kromvi's own: Pick(s format) -> s, the picked colour's code.
inline const QString KromviInterface = QStringLiteral("org.kromvi.Kromvi1");
inline const QString CancelledError = QStringLiteral("org.kromvi.Kromvi1.Error.Cancelled");
// The action of the desktop entry and of ActivateAction that starts a click pick.
inline const QString PickAction = QStringLiteral("Pick");

} // namespace kromvi
