#include "palette_history.h"

#include <iterator>
#include <utility>

namespace kromvi {
namespace {

// These acts are kept as two snapshots, so the changes of single marks inside them are not
// collected.
bool ReplacesPalette(PaletteAct act) {
    return act == PaletteAct::NewPalette || act == PaletteAct::OpenPalette ||
           act == PaletteAct::ImportPalette;
}

// A colour or name step whose every change ends where it began.
bool ChangesNothing(const Step& step) {
    if (step.paletteBefore || step.paletteAfter)
        return false;
    for (const ColorChange& change : step.colors) {
        if (change.before != change.after)
            return false;
    }
    for (const NameChange& change : step.names) {
        if (change.before != change.after)
            return false;
    }
    return true;
}

// Called only for acts that ReplacesPalette accepts, so the default case stands for ImportPalette
// alone.
StepKind PaletteStepKind(PaletteAct act) {
    switch (act) {
    case PaletteAct::NewPalette:
        return StepKind::NewPalette;
    case PaletteAct::OpenPalette:
        return StepKind::OpenPalette;
    default:
        return StepKind::ImportPalette;
    }
}

// Raised while the history itself changes the palette, even when that fails.
class Applying {
  public:
    explicit Applying(bool& flag) : flag_(flag) { flag_ = true; }
    ~Applying() { flag_ = false; }
    // A copy's destructor would lower the flag while the first guard still needs it.
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

  private:
    bool& flag_;
};

} // namespace

// A capacity of 0 becomes 1, so Record never drops the step it has just added.
PaletteHistory::PaletteHistory(ColorCore& core, PaletteDocument& document, std::size_t capacity,
                               Clock clock)
    : core_(core), document_(document), capacity_(capacity > 0 ? capacity : 1),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::steady_clock::now(); })) {
    core_.AddObserver(*this);
}

// The core is still called here, so it must outlive the history.
PaletteHistory::~PaletteHistory() {
    core_.RemoveObserver(*this);
}

std::optional<StepKind> PaletteHistory::NextUndo() const {
    if (position_ == 0)
        return std::nullopt;
    return steps_[position_ - 1].kind;
}

std::optional<StepKind> PaletteHistory::NextRedo() const {
    if (position_ == steps_.size())
        return std::nullopt;
    return steps_[position_].kind;
}

bool PaletteHistory::Ready() const {
    return !applying_ && !core_.InAct() && !core_.InProcedure() && !core_.IsClosing;
}

bool PaletteHistory::Undo() {
    if (!Ready())
        return false;
    // A run that came back to where it began goes first, and the steps before it are undone.
    CloseRun();
    if (position_ == 0)
        return false;
    --position_;
    Changed();
    Apply(steps_[position_], false);
    return true;
}

bool PaletteHistory::Redo() {
    // While a run is open its step is the latest: there is nothing to redo until it closes.
    if (position_ == steps_.size() || !Ready())
        return false;
    CloseRun();
    ++position_;
    Changed();
    Apply(steps_[position_ - 1], true);
    return true;
}

void PaletteHistory::EndTyping() {
    if (typing_)
        CloseRun();
}

void PaletteHistory::EndStepRun() {
    if (run_)
        CloseRun();
}

// A colour step brings its mark into view before the colour comes back, and the colour comes in
// as every colour does: through the sliders, with the refresh and the autocopy that follow.
void PaletteHistory::Apply(const Step& step, bool forward) {
    const Applying applying(applying_);
    if (step.paletteBefore && step.paletteAfter) {
        document_.RestorePalette(forward ? *step.paletteAfter : *step.paletteBefore);
        return;
    }
    for (const ColorChange& change : step.colors) {
        if (!core_.ApplyColorToMark(change.mark, forward ? change.after : change.before))
            return;
    }
    for (const NameChange& change : step.names)
        core_.SetName(change.mark, forward ? change.after : change.before);
}

void PaletteHistory::ColorRefreshed(int mark, ColorRGB before, ColorRGB after) {
    if (applying_)
        return;
    if (act_) {
        if (act_->kind == PaletteAct::Unrecorded || ReplacesPalette(act_->kind))
            return;
        std::optional<ColorChange>& change = act_->colors[mark];
        if (!change)
            change = ColorChange{mark, before, after};
        change->after = after;
        return;
    }
    // A refresh that changes nothing (a mark selection, the Dec/Hex switch) is something else
    // between two slider steps.
    if (run_)
        CloseRun();
    if (before != after)
        Record(Step{StepKind::ColorChange, {ColorChange{mark, before, after}}, {}, {}, {}});
}

void PaletteHistory::NameChanged(int mark, const std::string& before, const std::string& after) {
    if (applying_)
        return;
    if (act_) {
        if (act_->kind == PaletteAct::Unrecorded || ReplacesPalette(act_->kind))
            return;
        std::optional<NameChange>& change = act_->names[mark];
        if (!change)
            change = NameChange{mark, before, after};
        change->after = after;
        return;
    }
    Typed(mark, before, after);
}

void PaletteHistory::Typed(int mark, const std::string& before, const std::string& after) {
    if (run_ || (typing_ && typing_->mark != mark))
        CloseRun();
    if (!typing_)
        typing_ = Typing{mark, before, false};
    if (typing_->recorded) {
        if (after == typing_->before) {
            // Typed back to where it began: nothing to take back, for now.
            steps_.pop_back();
            position_ = steps_.size();
            typing_->recorded = false;
        } else {
            steps_.back().names.front().after = after;
        }
        Changed();
        return;
    }
    if (after == typing_->before)
        return;
    // The redo steps that the typing's step drops are kept until the typing ends (typed away
    // again after it came back, there are none left to drop).
    for (Step& displaced :
         Push(Step{StepKind::NameChange, {}, {NameChange{mark, typing_->before, after}}, {}, {}}))
        displaced_.push_back(std::move(displaced));
    typing_->recorded = true;
}

void PaletteHistory::ActBegan(PaletteAct act) {
    if (applying_)
        return;
    act_ = OpenAct{act, {}, {}, std::nullopt};
    if (act != PaletteAct::SliderStep && run_)
        CloseRun();
    if (ReplacesPalette(act))
        act_->before = TakeSnapshot();
}

void PaletteHistory::ActEnded(bool completed) {
    if (applying_ || !act_)
        return;
    const OpenAct act = std::move(*act_);
    act_.reset();
    if (act.kind == PaletteAct::Unrecorded)
        return;
    if (ReplacesPalette(act.kind)) {
        // Whenever it completes, even when the palette comes out as it was.
        if (completed)
            Record(Step{PaletteStepKind(act.kind), {}, {}, act.before, TakeSnapshot()});
        return;
    }
    Step step = StepOf(act);
    if (step.colors.empty() && step.names.empty())
        return;
    if (act.kind != PaletteAct::SliderStep || !step.names.empty() || step.colors.size() != 1) {
        Record(std::move(step));
        return;
    }
    const int mark = step.colors.front().mark;
    const auto now = clock_();
    if (run_ && run_->mark == mark && now - run_->last <= StepRunGap && position_ > 0 &&
        position_ == steps_.size()) {
        steps_.back().colors.front().after = step.colors.front().after;
        run_->last = now;
        Changed();
        return;
    }
    CloseRun();
    displaced_ = Push(std::move(step));
    run_ = StepRun{mark, now};
}

Step PaletteHistory::StepOf(const OpenAct& act) const {
    Step step;
    for (const std::optional<ColorChange>& change : act.colors) {
        // A mark that went from 10 to 20 and back to 10 within the act is left out.
        if (change && change->before != change->after)
            step.colors.push_back(*change);
    }
    for (const std::optional<NameChange>& change : act.names) {
        if (change && change->before != change->after)
            step.names.push_back(*change);
    }
    if (act.kind == PaletteAct::FindJavaScriptNames)
        step.kind = StepKind::FindJavaScriptNames;
    else if (act.kind == PaletteAct::NameChange || step.colors.empty())
        step.kind = StepKind::NameChange;
    else
        step.kind = StepKind::ColorChange;
    return step;
}

PaletteSnapshot PaletteHistory::TakeSnapshot() const {
    PaletteSnapshot snapshot;
    snapshot.colors = core_.CurrentColors;
    for (int k = 1; k <= MarkCount; ++k)
        snapshot.names[k] = core_.Name(k);
    snapshot.selectedMark = core_.SelectedMark;
    snapshot.document = document_.CurrentDocument();
    return snapshot;
}

void PaletteHistory::Record(Step step) {
    CloseRun();
    Push(std::move(step));
}

std::deque<Step> PaletteHistory::Push(Step step) {
    const auto from = steps_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::deque<Step> dropped(std::make_move_iterator(from), std::make_move_iterator(steps_.end()));
    steps_.erase(from, steps_.end());
    steps_.push_back(std::move(step));
    if (steps_.size() > capacity_)
        steps_.pop_front();
    position_ = steps_.size();
    Changed();
    return dropped;
}

void PaletteHistory::CloseRun() {
    if (!typing_ && !run_)
        return;
    // A typing back as it began has already taken its step out; a slider run's step is the
    // latest while the run is open.
    const bool cameBack = typing_ ? !typing_->recorded : ChangesNothing(steps_.back());
    if (run_ && cameBack)
        steps_.pop_back();
    typing_.reset();
    run_.reset();
    std::deque<Step> displaced = std::exchange(displaced_, {});
    if (!cameBack)
        return;
    position_ = steps_.size();
    for (Step& step : displaced)
        steps_.push_back(std::move(step));
    Changed();
}

void PaletteHistory::Changed() {
    if (changed_)
        changed_();
}

} // namespace kromvi
