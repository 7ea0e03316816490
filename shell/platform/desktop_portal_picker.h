#pragma once

#include "screen_pixels.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace kromvi {

// Asks the desktop portal to let the user pick one colour on the screen: the one way to read the
// screen under Wayland. Asynchronous; one request at a time, and a new one replaces the one that
// still waits (a portal that never answers must not block every later pick).
class DesktopPortalPicker : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(const DesktopPick&)>;

    // `service` is the portal's bus name; tests give a stand-in's.
    explicit DesktopPortalPicker(
        QDBusConnection bus = QDBusConnection::sessionBus(),
        const QString& service = QStringLiteral("org.freedesktop.portal.Desktop"),
        QObject* parent = nullptr);

    // `done` runs once, later, from the event loop. A request still waiting is closed first (the
    // portal's dialog goes) and its `done` never runs. `parentWindow` is the portal's window
    // identifier ("x11:<id>", or empty). False only without a `done`.
    bool Pick(const QString& parentWindow, Done done);
    bool Busy() const { return static_cast<bool>(done_); }

    // How long the portal may take to answer a call (not the user's pick), in milliseconds.
    void SetCallTimeout(int milliseconds) { callTimeout_ = milliseconds; }

    // The channel of a colour the portal gives as a fraction 0..1.
    static int ChannelFromFraction(double fraction);

  private slots:
    void Response(uint code, const QVariantMap& results);

  private:
    void AskVersion(quint64 request);
    void CallPickColor(quint64 request);
    bool Listen(const QString& requestPath);
    void StopListening();
    // Closes the request that still waits, if any, and forgets it.
    void Abandon();
    void Finish(const DesktopPick& pick);

    QDBusConnection bus_;
    QString service_;
    QString parentWindow_;
    QString requestPath_;
    Done done_;
    // Numbers each request; an answer to an earlier one is ignored.
    quint64 requests_ = 0;
    int callTimeout_ = -1; // the bus's default
};

} // namespace kromvi
