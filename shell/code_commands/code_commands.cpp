/*
 * Carries colour codes between the clipboard and the core's marks. Copying formats the selected
 * mark's colour as CSS text; pasting and dropping pass a colour to the core, which makes the
 * change.
 */
#include "code_commands.h"

#include "core/color_code_reader.h"
#include "shell/platform/platform.h"

namespace kromvi {

const QString& CodeCommands::NoCodeText() {
    static const QString text =
        QStringLiteral("The clipboard holds no colour code Kromvi can read.");
    return text;
}

void CodeCommands::CopyCodeAs(CssForm form) {
    const std::string text = CssCodeText(form, core_.CurrentColors[core_.SelectedMark]);
    platform_.ClipboardClear();
    platform_.ClipboardSetText(QString::fromStdString(text));
    // Comes last, so a clipboard call that throws leaves the pending autocopy alone.
    core_.HoldPendingAutoCopy();
}

void CodeCommands::PasteCode() {
    const std::optional<ColorRGB> color = ReadColorCode(platform_.ClipboardText().toStdString());
    if (!color) {
        platform_.ShowMessage(NoCodeText(), MessageButtons::OK, MessageIcon::Information,
                              QStringLiteral("Kromvi"));
        return;
    }
    core_.ApplyColor(*color);
}

void CodeCommands::DropColor(int mark, ColorRGB color) {
    core_.ApplyColorToMark(mark == 0 ? core_.SelectedMark : mark, color);
}

} // namespace kromvi
