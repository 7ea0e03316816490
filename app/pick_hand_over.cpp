/*
 * Offers the pick to a Kromvi on the session bus and turns its answer into an exit status. An
 * empty result differs from status 0: it tells main() to go on and pick in this process.
 */
#include "pick_hand_over.h"

#include "app/bus/hand_over.h"
#include "command_line.h"

#include <QCoreApplication>
#include <cstdio>

namespace kromvi {

// `argc` is a reference because QCoreApplication keeps one to it for as long as it lives.
std::optional<int> HandOverPick(int& argc, char** argv, const CommandLine& commandLine) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!SessionBusReachable(environment))
        return std::nullopt;
    // Gone before the program's own application object comes, if it comes.
    const QCoreApplication core(argc, argv);
    const HandOver handed = HandPickOver(QDBusConnection::sessionBus(), commandLine.print,
                                         commandLine.format, LauncherPlatformData(environment));
    switch (handed.outcome) {
    case HandOver::Outcome::NoneRunning:
        return std::nullopt;
    case HandOver::Outcome::Taken:
        return 0;
    case HandOver::Outcome::Picked: {
        // The line end is added here, so handed.code is expected without one.
        const QByteArray line = (handed.code + u'\n').toLocal8Bit();
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
        std::fflush(stdout);
        return 0;
    }
    case HandOver::Outcome::Cancelled:
        return 2;
    case HandOver::Outcome::Failed:
        std::fputs(QStringLiteral("kromvi: the running Kromvi did not pick: %1\n")
                       .arg(handed.error)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    return 1;
}

} // namespace kromvi
