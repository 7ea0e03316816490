#pragma once

#include <QString>
#include <QStringList>

namespace kromvi {

// What the command line asks for. Read before the application object exists, so that --help and
// --version work without a display.
struct CommandLine {
    // True when the program ends at once: help or version shown, or a mistake reported.
    bool exit = false;
    int exitCode = 0;
    // For standard output (help, version) and for standard error (a mistake).
    QString output;
    QString error;
    // The palette file to open at start-up, as an absolute path; empty for none.
    QString paletteFile;
    // --pick: a click pick at once, by the Kromvi that runs already if there is one.
    bool pick = false;
    // --print: the picked colour's code to standard output; --format: its notation's short name
    // (known to CodeFormatNamed; lower case, however it was written), empty for the autocopy
    // notation of the program that picks.
    bool print = false;
    QString format;
};

// `arguments` as main() received them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

} // namespace kromvi
