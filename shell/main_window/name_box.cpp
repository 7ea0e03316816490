#include "name_box.h"

#include "name_length_limit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <limits>
#include <optional>

namespace kromvi {

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
    limit_ = new NameLengthLimit(TypedLimit, this);
    // The limit alone decides what fits. QLineEdit's own maximum would cut by units, also inside a
    // character of two, and could not follow the limit down as the user shortens a long name:
    // setting it sets the text again, which moves the caret and clears the undo history.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(limit_);
    limit_->onRefused = [this] { Refused(); };
    connect(this, &QLineEdit::textEdited, this, &NameBox::Edited);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

NameBox::~NameBox() {
    disconnect(focusWatch_);
}

void NameBox::SetName(const QString& name) {
    limit_->Allow(name.size());
    setText(name);
}

void NameBox::Edited(const QString& text) {
    limit_->Allow(text.size());
}

bool NameBox::event(QEvent* event) {
    ++eventDepth_;
    const bool handled = QLineEdit::event(event);
    --eventDepth_;
    // Typing, a paste by key or middle button, a drop and an input method all insert inside an
    // event of the box: what fits goes in once the line edit has taken the refused edit back and
    // the event is done.
    if (eventDepth_ == 0 && refusedInEvent_) {
        refusedInEvent_ = false;
        InsertWhatFits();
    }
    return handled;
}

void NameBox::Refused() {
    if (eventDepth_ > 0) {
        refusedInEvent_ = true;
        return;
    }
    // A paste from the context menu (or by the program) comes from outside the box's events, and
    // the box may get events (input method queries) before that paste is done: what fits goes in
    // from the event loop.
    if (fitQueued_)
        return;
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitQueued_ = false;
            InsertWhatFits();
        },
        Qt::QueuedConnection);
}

void NameBox::InsertWhatFits() {
    // Events come while the limit is made, too.
    if (limit_ == nullptr)
        return;
    const std::optional<NameLengthLimit::Refusal> refused = limit_->TakeRefusal();
    if (!refused)
        return;
    const QString now = text();
    // The refused text is the text now with its selection (or nothing at the caret) replaced by
    // what was inserted, up to the caret the refused edit left. Anything else (an undo that
    // stood, a change since) inserts nothing.
    const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
    const qsizetype replaced = hasSelectedText() ? selectionLength() : 0;
    const QStringView before = QStringView(now).left(start);
    const QStringView after = QStringView(now).mid(start + replaced);
    const qsizetype end = refused->cursor;
    if (refused->text == now || end < start || refused->text.size() - end != after.size() ||
        !QStringView(refused->text).startsWith(before) ||
        !QStringView(refused->text).endsWith(after))
        return;
    const QString fits = FittingPart(refused->text.mid(start, end - start),
                                     limit_->Allowed() - (now.size() - replaced));
    if (!fits.isEmpty())
        insert(fits);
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
    focusAway_ = false;
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit tabbedInto();
}

void NameBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu opening or a switch to another window leaves the box as it was; only a move to
    // another control counts as leaving it. That move may come while the window is inactive (a
    // command behind a message box gives the focus elsewhere), which sends the box no event: it
    // is seen when the focus returns to the window.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        focusAway_ = true;
    else
        emit focusLeft();
}

void NameBox::FocusMoved(QWidget* now) {
    if (!focusAway_ || now == nullptr || now->window() != window())
        return;
    focusAway_ = false;
    if (now != this)
        emit focusLeft();
}

} // namespace kromvi
