#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace kromvi {

class HistoryCommands;
class TypedValueBoxes;

// A writable line edit takes Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z for its own undo before any window
// shortcut sees them. In the main window the keys belong to the palette's history instead: the
// boxes routed here let them through to the window's Undo and Redo, and never run their own undo.
// A name box's context menu offers the history's Undo and Redo. The one exception is a typed-value
// box with typing not yet Set: there the keys undo and redo that box's own text.
class UndoKeys : public QObject {
    Q_OBJECT

  public:
    UndoKeys(HistoryCommands& commands, TypedValueBoxes& valueBoxes, QObject* parent);

    void RouteNameBox(QLineEdit* box);
    void RouteValueBox(QLineEdit* box);
    void RouteOtherBox(QLineEdit* box);

    enum class Key { None, Undo, Redo };
    // Which of the history's keys the event is.
    static Key HistoryKey(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeepsOwnUndo(const QObject* box) const;
    void ShowNameBoxMenu(QLineEdit* box, const QPoint& globalPos);

    HistoryCommands& commands_;
    TypedValueBoxes& valueBoxes_;
};

} // namespace kromvi
