#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace kromvi {

// One name and value of a group of an INI file, both as written.
struct IniValue {
    QString name;
    QString value;

    friend bool operator==(const IniValue&, const IniValue&) = default;
};

// The values of `group` in the INI text `bytes` (UTF-8), read as a person writes it:
// - lines end in LF, CR LF or CR; a line whose first non-blank character is ";" or "#" is a
//   comment;
// - "[name]" starts a group, and a comment may follow it on its line; "\" and "/" in group
//   names are the same;
// - a key line is "name=value": the name is the text before the first "=" (or, when the name is
//   in double quotes, the text inside them), the value the text after it, spaces and tabs around
//   both removed and then one pair of enclosing double quotes removed, nothing else changed (a
//   ";" after a value is part of it);
// - group and key names match ignoring case; of two equal keys in a group the first wins;
// - any other line is skipped; keys after a malformed header (no "]", or other text after it)
//   belong to no group.
// nullopt when the file holds neither the group nor a group below it.
std::optional<QList<IniValue>> IniGroupValues(const QByteArray& bytes, const QString& group);

} // namespace kromvi
