#include "pick_requests.h"

#include "application.h"
#include "shell/main_window/screen_pick.h"
#include "shell/shared/bring_to_front.h"

#include <QApplication>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>
#include <cstdio>

namespace kromvi {
namespace {

QString CodeOf(const ColorCore& core, const std::optional<CodeFormat>& format,
               const ColorRGB& color) {
    const CodeFormat chosen =
        format.value_or(CodeFormat{false, static_cast<CodeNotation>(core.AutoCopyFormat)});
    return QString::fromStdString(CodeInFormat(chosen, color));
}

} // namespace

void PickRequests::Pick(const QVariantMap& platformData) {
    program_.clickPick().Start([this, platformData](const std::optional<ColorRGB>& color) {
        if (color)
            WindowToFront(platformData);
    });
}

void PickRequests::Activate(const QVariantMap& platformData) {
    WindowToFront(platformData);
}

void PickRequests::PickCode(const std::optional<CodeFormat>& format,
                            const BusRequests::CodeReply& reply) {
    program_.clickPick().Start([this, format, reply](const std::optional<ColorRGB>& color) {
        if (!color) {
            reply(std::nullopt);
            return;
        }
        reply(CodeOf(program_.core(), format, *color));
        WindowToFront({});
    });
}

void PickRequests::WhenIdle(std::function<void()> request) {
    // Like the person's input, a request from outside waits while one of the program's own
    // procedures runs (a mark selection, a file command with its dialog): its events may pump
    // timers, and a pick started inside would move a colour in the middle of it.
    // A drag pick on the sample holds the pointer too: the request waits for its release.
    // So does a modal dialog or message box of the program's, procedure or not: the pick's grab
    // would take the keys, but the mouse events of every window the dialog blocks are dropped, so
    // the pick could neither follow the pointer nor take a click; it starts once the dialog closes.
    const auto busy = [this] {
        return program_.core().InProcedure() || program_.window().screenPick().Picking() ||
               QApplication::activeModalWidget() != nullptr ||
               QGuiApplication::modalWindow() != nullptr ||
               QThread::currentThread()->loopLevel() > 1;
    };
    QTimer::singleShot(busy() ? RetryMilliseconds : 0, &program_.window(),
                       [this, busy, request = std::move(request)]() mutable {
                           if (busy())
                               WhenIdle(std::move(request));
                           else
                               request();
                       });
}

BusRequests PickRequests::ForBus() {
    // Each runs from the event loop, after the caller has its answer: a pick may show a message
    // box, and the caller would wait for it.
    BusRequests requests;
    requests.activate = [this](const QVariantMap& data) {
        WhenIdle([this, data] { Activate(data); });
    };
    requests.pick = [this](const QVariantMap& data) { WhenIdle([this, data] { Pick(data); }); };
    requests.pickCode = [this](const std::optional<CodeFormat>& format,
                               BusRequests::CodeReply reply) {
        WhenIdle([this, format, reply] { PickCode(format, reply); });
    };
    return requests;
}

void PickRequests::WindowToFront(const QVariantMap& platformData) {
    // The launcher's token lets the compositor bring the window forward; the platform takes it
    // from the environment at the next activation.
    const QString token = platformData.value(QStringLiteral("activation-token")).toString();
    if (!token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    const QString startupId = platformData.value(QStringLiteral("desktop-startup-id")).toString();
    if (!startupId.isEmpty())
        qputenv("DESKTOP_STARTUP_ID", startupId.toUtf8());
    BringToFront(program_.window());
}

int RunPrintPick(QApplication& app, Platform& platform, const QString& format) {
    PrepareApplication();
    Application program(platform);
    if (!program.Load())
        return 1;
    const std::optional<CodeFormat> chosen =
        format.isEmpty() ? std::nullopt : CodeFormatNamed(format.toStdString());
    // From the event loop, which the pick's end leaves.
    QTimer::singleShot(0, &app, [&program, &app, chosen] {
        program.clickPick().Start([&program, &app, chosen](const std::optional<ColorRGB>& color) {
            if (!color) {
                app.exit(2);
                return;
            }
            const QByteArray line = (CodeOf(program.core(), chosen, *color) + u'\n').toLocal8Bit();
            std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
            std::fflush(stdout);
            app.exit(0);
        });
    });
    return app.exec();
}

} // namespace kromvi
