// The palette loader: the lines of the file read last, applied to the six marks and the window.

#include "file_commands.h"
#include "palette_file/palette_file.h"

namespace kromvi {

bool FileCommands::LoadPaletteFile() {
    return core_.LoadMarks([this]() -> std::optional<LoadedMarks> {
        std::optional<ParsedPalette> parsed;
        try {
            parsed = ParsePaletteLines(paletteFileLines_);
        } catch (...) {
            // An error while parsing refuses the file like any other fault in it.
            return std::nullopt;
        }
        if (!parsed)
            return std::nullopt;
        // The palette is the file's now, and counts as saved.
        return LoadedMarks{parsed->Colors, parsed->Names, parsed->Colors, parsed->Names};
    });
}

} // namespace kromvi
