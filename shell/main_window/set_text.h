#pragma once

#include <QString>

namespace kromvi {

// Skips the write, and the relayout and repaint behind it, when the text is already there: a
// slider step changes one channel, so most texts of a refresh stay as they are.
template <class Widget> void SetTextIfChanged(Widget* widget, const QString& text) {
    if (widget->text() != text)
        widget->setText(text);
}

} // namespace kromvi
