/*
 * Ties the palette's history to the Edit menu's items and the editor's controls. Undo and Redo
 * share one check before they reach the history. In the other direction, the history's change
 * callback refreshes the two items and, during a run of slider steps, restarts the timer that
 * closes the run.
 */
#include "history_commands.h"

#include "core/guarded.h"
#include "shell/main_window/main_window_controls.h"
#include "shell/main_window/name_box.h"
#include "slider_acts.h"
#include "undo_keys.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>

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
    // Starting a running timer again resets it, so steps that follow each other within the gap
    // lead to one timeout, after the last.
    stepRunEnd_.setSingleShot(true);
    stepRunEnd_.setTimerType(Qt::PreciseTimer);
    stepRunEnd_.setInterval(PaletteHistory::StepRunGap);
    connect(&stepRunEnd_, &QTimer::timeout, this, &HistoryCommands::StepRunOver);
    history_.SetChanged([this] { HistoryChanged(); });
}

HistoryCommands::~HistoryCommands() {
    // The callback captures this object, and the history is only referenced here, so it must not
    // keep the callback any longer.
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
    // An empty `busy_` counts as not busy; calling it would throw.
    if (QApplication::activeModalWidget() || (busy_ && busy_()))
        return;
    if (undo)
        history_.Undo();
    else
        history_.Redo();
}

void HistoryCommands::AttachEditor(const HistoryControls& controls) {
    undoItem_ = controls.undoItem;
    redoItem_ = controls.redoItem;
    // Changes that came before the items were known could not be shown, so the items catch up
    // here.
    ShowItems();

    const auto& sliders = controls.sliders;
    // Owned by this object as its QObject parent, as is the key filter below.
    new SliderActs(core_, {sliders[0], sliders[1], sliders[2]}, this);

    auto* keys = new UndoKeys(undoItem_, redoItem_, *controls.typedValues, this);
    // Marks count from 1, and so does the index into the name boxes.
    for (int i = 1; i <= MarkCount; ++i) {
        NameBox* box = controls.nameBoxes[i];
        keys->RouteNameBox(box);
        // Typing in a box is one step until the focus goes elsewhere.
        connect(box, &NameBox::focusLeft, this, [this] { history_.EndTyping(); });
    }
    for (QLineEdit* box : controls.valueBoxes)
        keys->RouteValueBox(box);
    for (QLineEdit* chip : controls.chips)
        keys->RouteOtherBox(chip);
}

void HistoryCommands::HistoryChanged() {
    ShowItems();
    // Each slider step of a run comes here: the run is over StepRunGap after the latest.
    if (history_.StepRunOpen())
        stepRunEnd_.start();
}

void HistoryCommands::StepRunOver() {
    PaletteHistory& history = history_;
    // The timer calls this, not the command binding that runs Undo and Redo, so the call is
    // wrapped here.
    kromvi::Guarded(core_, [&history] { history.EndStepRun(); });
}

void HistoryCommands::ShowItems() {
    // Both items are set together in AttachEditor, so testing one covers both.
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
