/*
 * Turns the raw arguments into a CommandLine without an application object. The parser is told the
 * program's own options and also Qt's, so that Qt's are accepted but not acted on here. Help and
 * version then end the run early, and the rest is checked for combinations that make no sense. A
 * mistake is returned as text and status 1, not printed, so the caller does the writing and the
 * exiting.
 */
#include "command_line.h"

#include "core/code_format.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace kromvi {
namespace {

// QApplication takes these from the command line itself; they must not count as mistakes or as
// the palette file.
// clang-format off
const char* const QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "style", "stylesheet", "display", "name", "title",
    "geometry", "visual",
};
// Kept apart from the options above because these take no value: declared with one, `-reverse
// a.txt` would swallow a.txt and leave no palette file.
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
// clang-format on

CommandLine Mistake(const QString& text) {
    // Starts from a fresh CommandLine, so nothing read before the mistake reaches the caller.
    CommandLine result;
    result.exit = true;
    result.exitCode = 1;
    result.error = QStringLiteral("kromvi: %1\nTry 'kromvi --help'.\n").arg(text);
    return result;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are usually written with one dash. Without this mode `-platform xcb` would be
    // read as the letters p, l, a and so on, and xcb as the palette file.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Kromvi keeps six named colour marks, shows the selected colour's code in "
                       "six notations and copies it to the clipboard."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version."));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QStringLiteral("Picks a colour from the screen for the selected colour mark: in the Kromvi "
                       "that runs already, or in a new one."));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("With --pick: writes the picked colour's code to standard output and ends; "
                       "a cancelled pick writes nothing and ends with status 2."));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("With --print: the notation of the code, one of %1 (the autocopy "
                       "notation without it).")
            .arg(QString::fromStdString(CodeFormatNames())),
        QStringLiteral("NAME"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pick);
    parser.addOption(print);
    parser.addOption(format);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("A palette file to open at start-up."),
                                 QStringLiteral("[FILE]"));
    // Registered only so that the parser accepts them and takes their values with them; nothing
    // below asks whether they were set.
    for (const char* name : QtValueOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() only reports an unknown option or a lacking value, where process() would print and
    // end the program itself.
    if (!parser.parse(arguments))
        return Mistake(parser.errorText());
    CommandLine result;
    // Help, then version, come before the checks below, so `--help a.txt b.txt` still shows the
    // help. An unknown option beside --help has already failed above.
    if (parser.isSet(help)) {
        result.exit = true;
        // Without an application object the parser cannot know the program's name.
        result.output = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                  QStringLiteral("kromvi"));
        return result;
    }
    if (parser.isSet(version)) {
        result.exit = true;
        result.output = QStringLiteral("Kromvi " KROMVI_VERSION "\n");
        return result;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Mistake(QStringLiteral("only one palette file can be opened at a time."));
    // A relative name is resolved against the current directory: a.txt given in /home/u becomes
    // /home/u/a.txt. An empty argument leaves the path empty, which means no file.
    if (!files.isEmpty() && !files.first().isEmpty())
        result.paletteFile = QFileInfo(files.first()).absoluteFilePath();
    result.pick = parser.isSet(pick);
    result.print = parser.isSet(print);
    if (parser.isSet(format))
        result.format = parser.value(format);
    if (result.pick && !files.isEmpty())
        return Mistake(QStringLiteral("--pick opens no palette file."));
    // The order matters: past this check --print implies --pick, so the next one needs to look at
    // --print alone.
    if (result.print && !result.pick)
        return Mistake(QStringLiteral("--print is for --pick."));
    if (parser.isSet(format) && !result.print)
        return Mistake(QStringLiteral("--format is for --pick --print."));
    // Asks isSet, not whether the text is empty, so that an empty name is looked up too. Both
    // texts go into one arg() call, so a %2 typed in the name stays as typed.
    if (parser.isSet(format) && !CodeFormatNamed(result.format.toStdString()))
        return Mistake(QStringLiteral("unknown format '%1': it is one of %2.")
                           .arg(result.format, QString::fromStdString(CodeFormatNames())));
    // The documented spelling: the name goes on to a running Kromvi, which may be older.
    result.format = result.format.toLower();
    return result;
}

} // namespace kromvi
