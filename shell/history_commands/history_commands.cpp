/*
 * Connects the palette's history to the menu items, keys, sliders and text boxes that drive it.
 * Every Undo or Redo, whatever triggered it, goes through one gate that drops it while something
 * else runs and otherwise calls the history under the error handler. In the other direction, the
 * history calls back when it changes, and the menu items take their captions and enabled state
 * from its next steps.
 */
#include "history_commands.h"

#include "core/guarded.h"
#include "shell/main_window/frm_main.h"
#include "shell/main_window/main_window_controls.h"
#include "shell/main_window/name_box.h"
#include "slider_acts.h"
#include "undo_keys.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

namespace kromvi {
namespace {

QString Caption(const char* verb, const std::optional<StepKind>& step) {
    QString caption = QLatin1String(verb);
    if (step)
        caption += u' ' + QString::fromStdString(StepName(*step));
    return caption;
}

} // namespace

HistoryCommands::HistoryCommands(ColorCore& core, PaletteHistory& history,
                                 std::function<bool()> busy, QObject* parent)
    : QObject(parent), core_(core), history_(history), busy_(std::move(busy)) {
    history_.SetChanged([this] { ShowItems(); });
}

HistoryCommands::~HistoryCommands() {
    // The callback holds a bare pointer to this object, while the history is only referenced here
    // and can live longer. Left in place, it would be called on a destroyed object.
    history_.SetChanged({});
}

QString HistoryCommands::UndoCaption(const std::optional<StepKind>& step) {
    return Caption("&Undo", step);
}

QString HistoryCommands::RedoCaption(const std::optional<StepKind>& step) {
    return Caption("&Redo", step);
}

void HistoryCommands::Undo() {
    TakeStep(true);
}

void HistoryCommands::Redo() {
    TakeStep(false);
}

void HistoryCommands::TakeStep(bool undo) {
    // busy_ may be empty, and calling an empty std::function throws, so it is tested before the
    // call.
    if (QApplication::activeModalWidget() || (busy_ && busy_()))
        return;
    PaletteHistory& history = history_;
    kromvi::Guarded(core_, [&history, undo] {
        if (undo)
            history.Undo();
        else
            history.Redo();
    });
}

void HistoryCommands::AttachMainWindow(frmMain& window) {
    const MainWindowMenus& menus = window.menus();
    undoItem_ = menus.mnuEditUndo;
    redoItem_ = menus.mnuEditRedo;
    connect(undoItem_, &QAction::triggered, this, &HistoryCommands::Undo);
    connect(redoItem_, &QAction::triggered, this, &HistoryCommands::Redo);
    // The history may have changed before the items were known, so they are brought up to date
    // once here.
    ShowItems();

    const MainWindowControls& ui = window.controls();
    // Neither this object nor the key router below is kept in a member: both have this object as
    // their parent, which deletes them with itself.
    new SliderActs(core_, {ui.hsbRed, ui.hsbGreen, ui.hsbBlue}, this);

    auto* keys = new UndoKeys(*this, window.valueBoxes(), this);
    for (int i = 1; i <= MarkCount; ++i) {
        NameBox* box = ui.txtName[i];
        keys->RouteNameBox(box);
        // Typing in a box is one step until the focus goes elsewhere.
        connect(box, &NameBox::focusLeft, this, [this] { history_.EndTyping(); });
    }
    for (QLineEdit* box : {ui.txtSetRed, ui.txtSetGreen, ui.txtSetBlue})
        keys->RouteValueBox(box);
    for (QLineEdit* chip : {ui.txtRed, ui.txtGreen, ui.txtBlue})
        keys->RouteOtherBox(chip);
}

void HistoryCommands::InstallKeys(QWidget* window) {
    auto* undo = new QAction(window);
    undo->setObjectName(QStringLiteral("historyUndoKey"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* redo = new QAction(window);
    redo->setObjectName(QStringLiteral("historyRedoKey"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction* action : {undo, redo}) {
        // The shortcut fires only while its own window is active, so several windows can carry the
        // same keys without making them ambiguous.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(undo, &QAction::triggered, this, &HistoryCommands::Undo);
    connect(redo, &QAction::triggered, this, &HistoryCommands::Redo);
}

void HistoryCommands::ShowItems() {
    // The constructor registers the callback before a main window is attached, so a change can
    // arrive while both item pointers are still null. They are set together, so testing one is
    // enough.
    if (!undoItem_)
        return;
    const std::optional<StepKind> undo = history_.NextUndo();
    const std::optional<StepKind> redo = history_.NextRedo();
    undoItem_->setText(UndoCaption(undo));
    undoItem_->setEnabled(undo.has_value());
    redoItem_->setText(RedoCaption(redo));
    redoItem_->setEnabled(redo.has_value());
}

} // namespace kromvi
