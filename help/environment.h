#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace kromvi {

// The value of an environment variable, or nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<QString>(const QString& name)>;

// Replaces each %NAME% in `text` by the variable's value. A reference to a variable that is not
// set, an empty "%%" and a lone "%" stay as they are.
QString ExpandEnvironmentReferences(const QString& text, const EnvironmentLookup& lookup);
// The same from the program's own environment.
QString ExpandEnvironmentReferences(const QString& text);

} // namespace kromvi
