#pragma once

#include "core/code_format.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <functional>
#include <optional>

namespace kromvi {

// What the running program does for a caller on the session bus.
struct BusRequests {
    // The main window to the front; the launcher's activation token in `platformData`.
    std::function<void(const QVariantMap& platformData)> activate;
    // A click pick, started at once.
    std::function<void(const QVariantMap& platformData)> pick;
    // A click pick whose code goes back: `reply` runs once, with the code in `format` (nothing:
    // the autocopy notation), or with nothing when the pick was cancelled.
    using CodeReply = std::function<void(const std::optional<QString>& code)>;
    std::function<void(const std::optional<CodeFormat>& format, CodeReply reply)> pickCode;
};

// The running Kromvi on the session bus: org.freedesktop.Application (Activate, ActivateAction
// "Pick", Open answered as not supported) and org.kromvi.Kromvi1 (Pick) at /org/kromvi/Kromvi,
// under the name org.kromvi.Kromvi. Only the first program to own the name serves it.
class ApplicationService : public QObject {
    Q_OBJECT

  public:
    explicit ApplicationService(BusRequests requests, QObject* parent = nullptr);
    ~ApplicationService() override;

    // Offers the object on `bus` and asks for the name, without waiting in line for it. False when
    // the bus is not connected or another program has the name: nothing is served then.
    bool Claim(QDBusConnection bus);
    bool Serving() const { return serving_; }

    const BusRequests& requests() const { return requests_; }
    QDBusConnection& bus() { return bus_; }

  private:
    BusRequests requests_;
    // No bus until the claim.
    QDBusConnection bus_{QString()};
    bool serving_ = false;
};

} // namespace kromvi
