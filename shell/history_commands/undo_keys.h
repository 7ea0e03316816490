#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QLineEdit;

namespace kromvi {

class TypedValueBoxes;

// A writable line edit takes Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z for its own undo before any window
// shortcut sees them. In the main window the keys belong to the palette's history instead: the
// boxes routed here let them through to the window's Undo and Redo, and never run their own undo.
// The keys are those of the Edit menu's Undo and Redo, which a name box's context menu offers too.
// The one exception is a typed-value box with typing not yet Set: there the keys undo and redo that
// box's own text.
class UndoKeys : public QObject {
    Q_OBJECT

  public:
    // `undo` and `redo`: the Edit menu's items, which carry the keys and run the history.
    UndoKeys(QAction* undo, QAction* redo, TypedValueBoxes& valueBoxes, QObject* parent);

    void RouteNameBox(QLineEdit* box);
    void RouteValueBox(QLineEdit* box);
    void RouteOtherBox(QLineEdit* box);

    enum class Key { None, Undo, Redo };
    // Which of the history's keys the event is.
    Key HistoryKey(const QKeyEvent& event) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool KeepsOwnUndo(const QObject* box) const;
    void ShowNameBoxMenu(QLineEdit* box, const QPoint& globalPos);

    QAction* undo_;
    QAction* redo_;
    TypedValueBoxes& valueBoxes_;
};

} // namespace kromvi
