#include "name_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <algorithm>

namespace kromvi {

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit's own limit covers every way of typing and pasting (keys, Ctrl+V, the context
    // menu, drops, middle-click); it only must never be below the length of a name the program
    // set, or setting the name would cut it. After each edit the limit follows the name down
    // again, so typing never makes a name longer than TypedLimit, or than the program's name.
    setMaxLength(TypedLimit);
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { AllowLength(static_cast<int>(text.size())); });
}

void NameBox::SetName(const QString& name) {
    AllowLength(static_cast<int>(name.size()));
    setText(name);
}

void NameBox::AllowLength(int length) {
    setMaxLength(std::max(TypedLimit, length));
}

void NameBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void NameBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

void NameBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit tabbedInto();
}

void NameBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu opening or a switch to another application leaves the box as it was; only a move to
    // another control counts as leaving it.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit focusLeft();
}

} // namespace kromvi
