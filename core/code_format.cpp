/*
 * Finds a code format by its short name and writes a colour in it. One table serves both the
 * lookup and the list of names, so a new row reaches both. The css flag of a format decides
 * whether CodeInFormat goes by its form or its notation.
 */
#include "code_format.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kromvi {
namespace {

struct Named {
    std::string_view name;
    CodeFormat format;
};

// The field that css rules out is only filler, such as HTMLHex in the "hsl" row.
const std::array<Named, 9> Formats{{
    {"html", {false, HTMLHex, CssForm::Rgb}},
    {"vbhex", {false, VBHex, CssForm::Rgb}},
    {"vb", {false, VBCode, CssForm::Rgb}},
    {"cpp", {false, CppHex, CssForm::Rgb}},
    {"delphi", {false, DelphiHex, CssForm::Rgb}},
    {"access", {false, Access, CssForm::Rgb}},
    {"rgb", {true, HTMLHex, CssForm::Rgb}},
    {"hsl", {true, HTMLHex, CssForm::Hsl}},
    {"oklch", {true, HTMLHex, CssForm::Oklch}},
}};

} // namespace

std::optional<CodeFormat> CodeFormatNamed(std::string_view name) {
    // In any letter case: a script that writes "HTML" means the same format.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        // Sizes come first: std::equal reads as many characters of b as a has, and would run past
        // a shorter b.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(),
                          [&](char x, char y) { return lower(x) == lower(y); });
    };
    for (const Named& named : Formats) {
        if (sameLetters(named.name, name))
            return named.format;
    }
    return std::nullopt;
}

const std::string& CodeFormatNames() {
    // Built on the first call and kept, so the returned reference stays valid between calls.
    static const std::string names = [] {
        std::string all;
        for (const Named& named : Formats) {
            if (!all.empty())
                all += ", ";
            all += named.name;
        }
        return all;
    }();
    return names;
}

std::string CodeInFormat(const CodeFormat& format, const ColorRGB& color) {
    if (format.css)
        return CssCodeText(format.form, color);
    return ColorCodeText(format.notation, color.Red, color.Green, color.Blue);
}

} // namespace kromvi
