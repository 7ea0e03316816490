#include "name_box.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>
#include <algorithm>

namespace kromvi {

// Refuses an edit that would make the name longer than it may be: TypedLimit, or the length of a
// longer name the program set, which follows the name down as the user shortens it. A refused
// edit is taken back by the line edit itself, caret and undo history included.
class NameBox::LengthLimit : public QValidator {
  public:
    explicit LengthLimit(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int&) const override {
        return input.size() <= allowed_ ? Acceptable : Invalid;
    }

    // Set with the program's names and after each of the user's changes, so that a name longer
    // than TypedLimit can only get shorter.
    void Allow(qsizetype length) { allowed_ = std::max<qsizetype>(TypedLimit, length); }

  private:
    qsizetype allowed_ = TypedLimit;
};

NameBox::NameBox(QWidget* parent) : QLineEdit(parent), limit_(new LengthLimit(this)) {
    // QLineEdit's own limit cuts what is typed, pasted or dropped to fit (the validator alone
    // would refuse a long paste whole). It is set only with the program's own names: setting it
    // sets the text again, which would move the caret and clear the undo history.
    setMaxLength(TypedLimit);
    setValidator(limit_);
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString& text) { limit_->Allow(text.size()); });
}

void NameBox::SetName(const QString& name) {
    limit_->Allow(name.size());
    setMaxLength(std::max<int>(TypedLimit, static_cast<int>(name.size())));
    setText(name);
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
