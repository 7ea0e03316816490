// Import Palette: the colours of another program's palette file become the six marks.

#include "core/notation.h"
#include "exchange_commands.h"
#include "palette_exchange/exchange_file.h"
#include "shell/platform/platform.h"

#include <QDir>
#include <QWidget>

namespace kromvi {
namespace {

const QString ImportDialogTitle = QStringLiteral("Import Palette");

QString RefusedText(const QString& path) {
    return QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" holds no colours Kromvi can import.");
}

} // namespace

void ExchangeCommands::ImportPalette() {
    if (running_)
        return;
    const CommandRun running(core_, running_);
    if (!files_.PromptBeforeReplacing())
        return;
    // The samples take no mouse input until the imported palette is in place.
    window_.picSampleContainer->setEnabled(false);
    if (!core_.PumpEvents())
        return;
    const QString path = platform_
                             .GetFilteredOpenFileName(window_.owner, ImportDialogTitle, Filters(),
                                                      state_.DialogStart())
                             .path;
    state_.DialogGave(path);
    if (path.isEmpty()) {
        window_.picSampleContainer->setEnabled(true);
        return;
    }
    if (!core_.PumpEvents())
        return;
    // The content tells the format, whatever the name or the filter chosen say.
    const std::optional<ImportedColors> colors = ReadImportFile(path);
    if (!colors) {
        window_.picSampleContainer->setEnabled(true);
        platform_.ShowMessage(RefusedText(path), MessageButtons::OK, MessageIcon::Warning,
                              QStringLiteral("Kromvi"));
        return;
    }
    ColorCore::Act act(core_, PaletteAct::ImportPalette);
    if (!ApplyImported(MarksOf(*colors)) || !core_.PumpEvents())
        return;
    // The palette has no file of its own: it is a new palette that holds the imported colours.
    state_.BeginNewDocument();
    act.Complete();
    window_.hsbRed->setFocus();
    // The samples come back with the clipboard timer's third tick from now, which also copies the
    // code once more, as after Open.
    core_.RestartClipTicks();
}

bool ExchangeCommands::ApplyImported(const ImportedMarks& marks) {
    // The saved state is the new palette's, so the import counts as a change unless it gave the
    // new palette itself.
    MarkNames defaultNames{};
    defaultNames.items.fill(DefaultName);
    return core_.LoadMarks([&]() -> std::optional<LoadedMarks> {
        return LoadedMarks{marks.Colors, marks.Names, DefaultPalette(), defaultNames};
    });
}

} // namespace kromvi
