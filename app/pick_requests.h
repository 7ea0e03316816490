#pragma once

#include "app/bus/application_service.h"

#include <QVariantMap>
#include <functional>

class QApplication;

namespace kromvi {

class Application;
class Platform;

// The ways a click pick comes from outside the window: `kromvi --pick`, the session bus and the
// desktop's shortcut. A colour that came brings the main window to the front, un-minimised, so
// that the person sees it and the clipboard can be written on every desktop.
class PickRequests {
  public:
    explicit PickRequests(Application& program) : program_(program) {}

    void Pick(const QVariantMap& platformData = {});
    // The main window to the front.
    void Activate(const QVariantMap& platformData);
    void PickCode(const std::optional<CodeFormat>& format, const BusRequests::CodeReply& reply);

    // These three for the bus service; each waits for the event loop and for the program's own
    // procedures to end.
    BusRequests ForBus();
    // Runs `request` from the event loop once no procedure of the program's runs.
    void WhenIdle(std::function<void()> request);

  private:
    // How often a request waiting for a procedure's end looks again.
    static constexpr int RetryMilliseconds = 50;

    void WindowToFront(const QVariantMap& platformData);

    Application& program_;
};

// `kromvi --pick --print` with no Kromvi running: a pick with no window but the pick's own, the
// code on standard output, nothing saved and nothing asked. Returns the exit status: 0 when a
// colour was picked, 2 when the pick was cancelled, 1 when the start-up failed.
int RunPrintPick(QApplication& app, Platform& platform, const QString& format);

} // namespace kromvi
