/*
 * Sets up the references that export and import work through, and the filter list their dialogs
 * share.
 */
#include "exchange_commands.h"

namespace kromvi {

ExchangeCommands::ExchangeCommands(Platform& platform, ColorCore& core, FileCommands& files,
                                   FileState& state, const FileCommandWindow& window)
    : platform_(platform), core_(core), files_(files), state_(state), window_(window) {}

const QStringList& ExchangeCommands::Filters() {
    // Export casts the chosen filter's index to ExchangeFormat, so a reordered list would write
    // the wrong format.
    static const QStringList filters{QStringLiteral("GIMP Palette (*.gpl)"),
                                     QStringLiteral("CSS Custom Properties (*.css)"),
                                     QStringLiteral("Adobe Swatch Exchange (*.ase)")};
    return filters;
}

} // namespace kromvi
