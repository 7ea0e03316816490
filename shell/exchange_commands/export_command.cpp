// Export Palette: the six marks written in another program's format.

#include "exchange_commands.h"
#include "palette_exchange/exchange_file.h"
#include "shell/platform/platform.h"

#include <QFileInfo>

namespace kromvi {
namespace {

const QString ExportDialogTitle = QStringLiteral("Export Palette");
const QString ExportFailedText = QStringLiteral("Could not export. Check if file is read-only.");

} // namespace

void ExchangeCommands::ExportPalette() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    ExchangeFormat format = ExchangeFormat::Gpl;
    const QString path = ChooseExportFile(format);
    if (path.isEmpty())
        return;
    MarkNames names;
    for (int k = 1; k <= MarkCount; ++k)
        names[k] = core_.Name(k);
    try {
        WriteExchangeFile(path, ExportBytes(format, MakeExportPalette(state_.CurrentFile(),
                                                                      core_.CurrentColors, names)));
    } catch (const ExchangeFileError&) {
        platform_.ShowMessage(ExportFailedText, MessageButtons::OK, MessageIcon::Warning,
                              QStringLiteral("Kromvi"));
    }
}

// The extension typed names the format; a name without one of the three gets the chosen filter's
// format and extension. The dialog does not ask before replacing (the file it returns is not always
// the one written): every final path that exists is asked for here, as Save As asks, and No brings
// the dialog back.
QString ExchangeCommands::ChooseExportFile(ExchangeFormat& format) {
    for (;;) {
        const Platform::FileChoice choice = platform_.GetFilteredSaveFileName(
            window_.owner, ExportDialogTitle, Filters(), state_.DialogStart());
        if (choice.path.isEmpty())
            return {};
        state_.DialogGave(choice.path);
        QString path = choice.path;
        if (const std::optional<ExchangeFormat> typed = FormatOfPath(choice.path)) {
            format = *typed;
        } else {
            format = choice.filter >= 0 && choice.filter < Filters().size()
                         ? static_cast<ExchangeFormat>(choice.filter)
                         : ExchangeFormat::Gpl;
            path += ExtensionOf(format);
        }
        const QFileInfo target(path);
        if (!target.exists() || target.isDir())
            return path;
        const QString question = FileTitleOf(path, QStringLiteral("/")) +
                                 QStringLiteral(" already exists.\r\nDo you want to replace it?");
        if (platform_.ShowMessage(question, MessageButtons::YesNo, MessageIcon::Warning,
                                  ExportDialogTitle) == ResultYes)
            return path;
    }
}

} // namespace kromvi
