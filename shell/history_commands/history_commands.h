#pragma once

#include "history/palette_history.h"

#include <QObject>
#include <QTimer>
#include <functional>

class QAction;

namespace kromvi {

class ColorCore;
struct HistoryControls;

// Undo and Redo over the palette's one history, as every window of Kromvi offers them: the Edit
// menu's two items, whose captions name the step, and the keys Ctrl+Z (Undo), Ctrl+Y and
// Ctrl+Shift+Z (Redo). Neither does anything during a screen pick, a file command, a dialog or a
// message box.
class HistoryCommands : public QObject {
    Q_OBJECT

  public:
    // `busy` answers whether something of the program's is running that the keys must leave
    // alone (a screen pick); modal dialogs and the program's own procedures are checked here.
    HistoryCommands(ColorCore& core, PaletteHistory& history, std::function<bool()> busy,
                    QObject* parent = nullptr);
    ~HistoryCommands() override;

    // Undo and Redo, as the program binds them to the Edit menu's items (CommandBinding, which
    // runs them under the error handler).
    void Undo();
    void Redo();

    // The main window's parts: the Edit menu's Undo and Redo, whose captions name the next steps
    // and whose keys are the history's, the acts of its sliders, and its text boxes, which let the
    // keys through to the history (a typed-value box with typing not yet Set keeps them for its
    // own text).
    void AttachEditor(const HistoryControls& controls);

    // "&Undo Colour Change", or "&Undo" when there is nothing to undo; likewise "&Redo ...".
    static QString UndoCaption(const std::optional<StepKind>& step);
    static QString RedoCaption(const std::optional<StepKind>& step);

  private:
    // What Undo and Redo would do may have changed.
    void HistoryChanged();
    void StepRunOver();
    void ShowItems();
    // Undo (true) or Redo (false), unless something else is running.
    void TakeStep(bool undo);

    ColorCore& core_;
    PaletteHistory& history_;
    std::function<bool()> busy_;
    // Tells the history when the latest slider steps' run is over, so that one back where it
    // began gives Redo back without waiting for another act.
    QTimer stepRunEnd_;
    QAction* undoItem_ = nullptr;
    QAction* redoItem_ = nullptr;
};

} // namespace kromvi
