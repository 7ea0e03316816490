#pragma once

#include <QString>
#include <cstdint>

namespace kromvi {

// What shows a topic of a compiled help file: the program's help window, or a stand-in in tests.
class HelpDisplay {
  public:
    virtual ~HelpDisplay() = default;
    // Shows `topic` of the help file at `file` (an existing file) and returns the handle of the
    // window that shows it; 0 when the file cannot be read as a help file. A topic that the file
    // does not hold is shown as a "not found" page. May throw.
    virtual std::int32_t DisplayTopic(const QString& file, const QString& topic) = 0;
};

} // namespace kromvi
