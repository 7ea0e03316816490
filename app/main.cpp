/*
 * Runs the program in stages, each of which may end it: the command line, then a running Kromvi
 * that takes the pick, and only then a QApplication with either a printed pick or the full
 * program.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "app/pick_hand_over.h"
#include "app/pick_requests.h"
#include "app/process_signals.h"
#include "shell/platform/qt_platform.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    kromvi::IgnoreFileSizeLimitSignal();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const kromvi::CommandLine commandLine = kromvi::ParseCommandLine(arguments);
    if (commandLine.exit) {
        std::fputs(commandLine.output.toLocal8Bit().constData(), stdout);
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return commandLine.exitCode;
    }

    // Must come before the QApplication below: HandOverPick makes an application object of its
    // own, and only one may exist at a time.
    if (commandLine.pick) {
        if (const std::optional<int> handed = kromvi::HandOverPick(argc, argv, commandLine))
            return *handed;
    }

    QApplication app(argc, argv);
    kromvi::QtPlatform platform;
    if (commandLine.print)
        return kromvi::RunPrintPick(app, platform, commandLine.format);
    return kromvi::RunKromvi(app, platform, {}, commandLine.paletteFile, commandLine.pick);
}
