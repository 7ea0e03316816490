#pragma once

#include "core/color_core.h"
#include "palette_exchange/exchange_palette.h"
#include "shell/file_commands/command_run.h"
#include "shell/file_commands/file_commands.h"

#include <QString>
#include <QStringList>

namespace kromvi {

class Platform;

// Export and Import: the palette written in, and read from, the formats other programs read.
// Export changes nothing in the program. Import replaces the six marks as Open does, but the
// palette it gives has no file: its saved state is the new palette's.
//
// Each command runs as one of the program's own procedures; one started while another runs does
// nothing.
class ExchangeCommands {
  public:
    ExchangeCommands(Platform& platform, ColorCore& core, FileCommands& files, FileState& state,
                     const FileCommandWindow& window);
    ExchangeCommands(const ExchangeCommands&) = delete;
    ExchangeCommands& operator=(const ExchangeCommands&) = delete;

    void ExportPalette();
    void ImportPalette();

    // The filters of both dialogs, in the order of ExchangeFormat.
    static const QStringList& Filters();

  private:
    // The path to export to and its format; empty when the user cancels.
    QString ChooseExportFile(ExchangeFormat& format);
    // The imported marks applied to the palette and the window, as the palette loader applies a
    // file. False when the program began to close meanwhile.
    bool ApplyImported(const ImportedMarks& marks);

    Platform& platform_;
    ColorCore& core_;
    FileCommands& files_;
    FileState& state_;
    FileCommandWindow window_;
    bool running_ = false;
};

} // namespace kromvi
