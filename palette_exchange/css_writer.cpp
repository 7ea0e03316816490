/*
 * Writes the palette as CSS custom properties in one :root rule. Each mark's name is reduced to
 * lower-case letters, digits and dashes and then made unique, so that no property overrides
 * another.
 */
#include "css_writer.h"

#include <algorithm>

namespace kromvi {
namespace {

// Only ASCII letters are lowered: every other character becomes "-" in any case.
std::string Slug(const std::string& name) {
    std::string slug;
    bool dash = false;
    for (const char raw : name) {
        char c = raw;
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            // A dash is written only once another letter or digit follows, so runs give one dash
            // and the ends none: " My  Blue!" becomes "my-blue".
            if (dash && !slug.empty())
                slug += '-';
            slug += c;
            dash = false;
        } else {
            dash = true;
        }
    }
    return slug;
}

QByteArray Hex(int channel) {
    return QByteArray::number(channel, 16).toUpper().rightJustified(2, '0');
}

} // namespace

// The result has one name for each mark, in order, with mark k at index k - 1. "Red", "Red 2",
// "Red" give red, red-2 and red-3, as each candidate is checked against all names used before it.
std::vector<std::string> CssPropertyNames(const MarkNames& names) {
    std::vector<std::string> used;
    for (int k = 1; k <= MarkCount; ++k) {
        std::string name = Slug(names[k]);
        if (name.empty())
            name = "mark-" + std::to_string(k);
        const auto taken = [&used](const std::string& candidate) {
            return std::find(used.begin(), used.end(), candidate) != used.end();
        };
        std::string candidate = name;
        for (int n = 2; taken(candidate); ++n)
            candidate = name + '-' + std::to_string(n);
        used.push_back(candidate);
    }
    return used;
}

QByteArray CssBytes(const ExportPalette& palette) {
    const std::vector<std::string> names = CssPropertyNames(palette.Names);
    QByteArray out = ":root {\n";
    for (int k = 1; k <= MarkCount; ++k) {
        const ColorRGB& c = palette.Colors[k];
        out += "  --" + QByteArray::fromStdString(names[k - 1]) + ": #" + Hex(c.Red) +
               Hex(c.Green) + Hex(c.Blue) + ";\n";
    }
    out += "}\n";
    return out;
}

} // namespace kromvi
