/*
 * Looks a packed colour up in the websafe, failsafe and JavaScript tables and turns the hits into
 * yes/no answers, property letters, a name and a report text. The lookups share one search, whose
 * result is the number of the entry found or 0, and the public functions turn that 0 into false or
 * an empty optional. JavaScript names come in two spellings: as the table has them, and as they
 * are given to a mark.
 */
#include "color_props.h"

#include "tables.h"

namespace kromvi {
namespace {

// Linear, first hit wins: the tables are small and an earlier entry must win over a later equal
// one (aqua before cyan, fuchsia before magenta).
template <class Lookup> int FirstEqual(PackedColor c, int count, Lookup entry) {
    for (int k = 1; k <= count; ++k)
        if (entry(k) == c)
            return k;
    return 0;
}

int JavaScriptEntry(PackedColor c) {
    return FirstEqual(c, JavaScriptCount, JavaScriptColors);
}

// Only two spellings are swapped: "aqua" becomes "cyan" and "fuchsia" becomes "magenta". Every
// other name passes through unchanged.
std::string GivenName(const std::string& tableName) {
    if (tableName == "aqua")
        return "cyan";
    if (tableName == "fuchsia")
        return "magenta";
    return tableName;
}

} // namespace

bool IsWebsafe(PackedColor c) {
    return FirstEqual(c, WebsafeCount, WebsafeColors) != 0;
}
bool IsFailsafe(PackedColor c) {
    return FirstEqual(c, FailsafeCount, FailsafeColors) != 0;
}
bool IsJavaScript(PackedColor c) {
    return JavaScriptEntry(c) != 0;
}

std::optional<std::string> JavaScriptTableName(PackedColor c) {
    // 0 has to be caught before the name lookup, because the table's entries are numbered from 1.
    const int k = JavaScriptEntry(c);
    if (k == 0)
        return std::nullopt;
    return JavaScriptNames(k);
}

std::optional<std::string> JavaScriptName(PackedColor c) {
    auto name = JavaScriptTableName(c);
    if (name)
        return GivenName(*name);
    return std::nullopt;
}

std::string ColorPropLetters(PackedColor c) {
    std::string letters;
    if (IsWebsafe(c))
        letters += "W";
    if (IsFailsafe(c))
        letters += "F";
    if (IsJavaScript(c))
        letters += "J";
    return letters;
}

ColorPropertiesReport MakeColorPropertiesReport(PackedColor c) {
    const std::string websafe = IsWebsafe(c) ? "The selected colour is a websafe colour."
                                             : "The selected colour is not a websafe colour.";
    const std::string failsafe = IsFailsafe(c)
                                     ? "The selected colour will look good in failsafe mode."
                                     : "The selected colour will not look good in failsafe mode.";
    ColorPropertiesReport report;
    std::string javaScript;
    if (auto name = JavaScriptTableName(c)) {
        // Works from the table's spelling, and tests for both names of a pair so that the text is
        // the same whichever one the table returns.
        std::string shown = *name;
        if (*name == "aqua" || *name == "cyan")
            shown = "cyan (also known as aqua)";
        else if (*name == "fuchsia" || *name == "magenta")
            shown = "magenta (also known as fuchsia)";
        // The offer is the plain name, without the remark in brackets: for "aqua" the text says
        // "cyan (also known as aqua)" while the offer is "cyan". Without a JavaScript match the
        // offer stays empty.
        report.offer = GivenName(*name);
        javaScript = "The selected colour is a JavaScript colour." + CRLF + CRLF +
                     "In JavaScript, the name of the selected colour is " + shown + ".";
    } else {
        javaScript = "The selected colour is not a JavaScript colour.";
    }
    report.text = websafe + CRLF + CRLF + failsafe + CRLF + CRLF + javaScript;
    return report;
}

} // namespace kromvi
