#pragma once

#include "core/color.h"
#include "core/color_core.h"
#include "core/css_codes.h"

#include <QString>

namespace kromvi {

class Platform;

// Colour codes in and out: Copy Code As puts the selected colour on the clipboard in a style-sheet
// form; Paste Code and a drop bring a code or a colour from another program into a mark. A colour
// enters as every colour does, through the sliders, so the mark refreshes and the autocopy follows.
class CodeCommands {
  public:
    CodeCommands(Platform& platform, ColorCore& core) : platform_(platform), core_(core) {}
    CodeCommands(const CodeCommands&) = delete;
    CodeCommands& operator=(const CodeCommands&) = delete;

    // The selected mark's colour as text on the clipboard. The autocopy choice stays; an autocopy
    // still pending from the last change does not overwrite the text.
    void CopyCodeAs(CssForm form);

    // The clipboard's text as one colour code for the selected mark; anything else only says so.
    void PasteCode();

    // A colour dropped on mark `mark`'s sample, which is selected first, or elsewhere on the
    // window (`mark` 0), for the selected mark.
    void DropColor(int mark, ColorRGB color);

    static const QString& NoCodeText();

  private:
    Platform& platform_;
    ColorCore& core_;
};

} // namespace kromvi
