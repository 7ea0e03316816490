#include "undo_keys.h"

#include "shell/main_window/typed_values.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace kromvi {
namespace {

const char* const Role = "kromviUndoKeys";

enum class BoxRole { Name, Value, Other };

BoxRole RoleOf(const QObject* box) {
    return static_cast<BoxRole>(box->property(Role).toInt());
}

// Disconnects the menu item from the box's slot, whichever way Qt connected it; false when it was
// not connected to it.
bool Unhook(QAction* action, QLineEdit* box, void (QLineEdit::*slot)(), const char* slotName) {
    return QObject::disconnect(action, SIGNAL(triggered()), box, slotName) ||
           QObject::disconnect(action, &QAction::triggered, box, slot);
}

} // namespace

UndoKeys::UndoKeys(QAction* undo, QAction* redo, TypedValueBoxes& valueBoxes, QObject* parent)
    : QObject(parent), undo_(undo), redo_(redo), valueBoxes_(valueBoxes) {}

void UndoKeys::RouteNameBox(QLineEdit* box) {
    box->setProperty(Role, static_cast<int>(BoxRole::Name));
    box->installEventFilter(this);
}

void UndoKeys::RouteValueBox(QLineEdit* box) {
    box->setProperty(Role, static_cast<int>(BoxRole::Value));
    box->installEventFilter(this);
}

void UndoKeys::RouteOtherBox(QLineEdit* box) {
    box->setProperty(Role, static_cast<int>(BoxRole::Other));
    box->installEventFilter(this);
}

UndoKeys::Key UndoKeys::HistoryKey(const QKeyEvent& event) const {
    const QKeySequence pressed(
        QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
    if (undo_->shortcuts().contains(pressed))
        return Key::Undo;
    if (redo_->shortcuts().contains(pressed))
        return Key::Redo;
    // The desktop's own keys for the two, where they differ.
    if (event.matches(QKeySequence::Undo))
        return Key::Undo;
    if (event.matches(QKeySequence::Redo))
        return Key::Redo;
    return Key::None;
}

bool UndoKeys::KeepsOwnUndo(const QObject* box) const {
    return RoleOf(box) == BoxRole::Value &&
           valueBoxes_.CurrentState() == TypedValueBoxes::State::Edited;
}

bool UndoKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        const Key key = HistoryKey(*static_cast<QKeyEvent*>(event));
        if (key == Key::None)
            break;
        // Accepted, the key goes to the box; ignored, to the window's shortcuts.
        event->setAccepted(KeepsOwnUndo(box));
        return true;
    }
    case QEvent::KeyPress: {
        const Key key = HistoryKey(*static_cast<QKeyEvent*>(event));
        if (key == Key::None)
            break;
        // Here without a shortcut only when the history had nothing to do: the box's own undo
        // would take back what the history no longer holds.
        if (KeepsOwnUndo(box)) {
            if (key == Key::Undo)
                box->undo();
            else
                box->redo();
        }
        return true;
    }
    case QEvent::ContextMenu:
        if (RoleOf(box) != BoxRole::Name)
            break;
        ShowNameBoxMenu(box, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The line edit's own menu, with its Undo and Redo acting on the history. They are told by what
// they were connected to; Qt gives them no names.
void UndoKeys::ShowNameBoxMenu(QLineEdit* box, const QPoint& globalPos) {
    QMenu* menu = box->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (Unhook(action, box, &QLineEdit::undo, SLOT(undo()))) {
            action->setObjectName(QStringLiteral("edit-undo"));
            action->setEnabled(undo_->isEnabled());
            connect(action, &QAction::triggered, undo_, &QAction::trigger);
        } else if (Unhook(action, box, &QLineEdit::redo, SLOT(redo()))) {
            action->setObjectName(QStringLiteral("edit-redo"));
            action->setEnabled(redo_->isEnabled());
            connect(action, &QAction::triggered, redo_, &QAction::trigger);
        }
    }
    menu->popup(globalPos);
}

} // namespace kromvi
