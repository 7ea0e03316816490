#pragma once

#include "screen_pixels.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>

namespace kromvi {

// Asks the desktop portal to let the user pick one colour on the screen: the one way to read the
// screen under Wayland. Asynchronous; one request at a time.
class DesktopPortalPicker : public QObject {
    Q_OBJECT

  public:
    using Done = std::function<void(const DesktopPick&)>;

    // `service` is the portal's bus name; tests give a stand-in's.
    explicit DesktopPortalPicker(
        QDBusConnection bus = QDBusConnection::sessionBus(),
        const QString& service = QStringLiteral("org.freedesktop.portal.Desktop"),
        QObject* parent = nullptr);

    // False, and nothing asked, while a request runs. Otherwise `done` runs once, later, from the
    // event loop. `parentWindow` is the portal's window identifier ("x11:<id>", or empty).
    bool Pick(const QString& parentWindow, Done done);
    bool Busy() const { return static_cast<bool>(done_); }

    // The channel of a colour the portal gives as a fraction 0..1.
    static int ChannelFromFraction(double fraction);

  private slots:
    void Response(uint code, const QVariantMap& results);

  private:
    void AskVersion();
    void CallPickColor();
    bool Listen(const QString& requestPath);
    void StopListening();
    void Finish(const DesktopPick& pick);

    QDBusConnection bus_;
    QString service_;
    QString parentWindow_;
    QString requestPath_;
    Done done_;
    quint64 requests_ = 0;
};

} // namespace kromvi
