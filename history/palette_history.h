#pragma once

#include "core/color_core.h"
#include "core/palette_observer.h"
#include "palette_document.h"
#include "step.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>

namespace kromvi {

// The history of everything the person does to the palette, for Undo and Redo. It hears every
// change of a colour or a name from the core and groups them into steps by the acts that the
// program marks (ColorCore::Act):
// - a colour or name act is one step when it leaves some colour or name changed;
// - slider steps on one mark that follow each other within StepRunGap, with nothing else between,
//   are one step;
// - typing in a name box (a name change outside any act) is one step from its first change until
//   EndTyping, another step, or an Undo or Redo;
// - New, Open and Import are a step whenever they complete, with the whole palette before and
//   after, the file's part kept by the PaletteDocument.
// A step recorded after an Undo drops the steps that Redo could have brought back. The runs (the
// slider steps joined into one, and a typing) are the exception: a run whose colour or name
// comes back to where it began records nothing, and once it is over the redo steps it displaced
// come back. While it is open, its step is the latest and there is nothing to redo.
// Changes outside acts that are no typing (none are known) are a step each. It lives for the run,
// in memory, and keeps the latest `capacity` steps.
class PaletteHistory : public PaletteObserver {
  public:
    static constexpr std::size_t DefaultCapacity = 1000;
    static constexpr std::chrono::milliseconds StepRunGap{1000};
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Listens to the core from now until it is destroyed. Without a clock, the steady clock.
    PaletteHistory(ColorCore& core, PaletteDocument& document,
                   std::size_t capacity = DefaultCapacity, Clock clock = {});
    ~PaletteHistory() override;
    PaletteHistory(const PaletteHistory&) = delete;
    PaletteHistory& operator=(const PaletteHistory&) = delete;

    // What Undo and Redo would take back or do again; nullopt when there is nothing.
    std::optional<StepKind> NextUndo() const;
    std::optional<StepKind> NextRedo() const;
    std::size_t UndoCount() const { return position_; }
    std::size_t RedoCount() const { return steps_.size() - position_; }

    // True when Undo and Redo may act now: not inside an act, one of the program's own procedures,
    // or an Undo or Redo.
    bool Ready() const;
    // The palette back as before the latest step, or as after the step last taken back. False
    // when there was nothing to do or the history is not Ready.
    bool Undo();
    bool Redo();

    // The name box being typed in has lost the focus: its typing is one step from now on.
    void EndTyping();
    // True while slider steps on one mark may still join the latest step.
    bool StepRunOpen() const { return run_.has_value(); }
    // StepRunGap has passed since the latest slider step: no step joins it any more. The window
    // says so with a timer; a step that comes later begins a step of its own in any case.
    void EndStepRun();

    // Runs whenever what Undo or Redo would do may have changed.
    void SetChanged(std::function<void()> changed) { changed_ = std::move(changed); }

    // --- PaletteObserver ---
    void ColorRefreshed(int mark, ColorRGB before, ColorRGB after) override;
    void NameChanged(int mark, const std::string& before, const std::string& after) override;
    void ActBegan(PaletteAct act) override;
    void ActEnded(bool completed) override;

  private:
    // The act under way: the first "before" and the last "after" of every mark it touched.
    struct OpenAct {
        PaletteAct kind = PaletteAct::ColorChange;
        OneBased<std::optional<ColorChange>, MarkCount> colors{};
        OneBased<std::optional<NameChange>, MarkCount> names{};
        std::optional<PaletteSnapshot> before;
    };
    struct Typing {
        int mark = 0;
        std::string before;
        // The typing's step is the latest one (it is removed while the name is back as before).
        bool recorded = false;
    };
    struct StepRun {
        int mark = 0;
        std::chrono::steady_clock::time_point last;
    };

    PaletteSnapshot TakeSnapshot() const;
    Step StepOf(const OpenAct& act) const;
    void Typed(int mark, const std::string& before, const std::string& after);
    // A new step: whatever run is open ends first, and the steps Redo could have brought back go.
    void Record(Step step);
    // The step recorded as it is, with no run ended; returns the redo steps it dropped.
    std::deque<Step> Push(Step step);
    // Ends the slider run or the typing under way. One whose step came back to where it began is
    // taken out, and the redo steps it displaced come back.
    void CloseRun();
    void Apply(const Step& step, bool forward);
    void Changed();

    ColorCore& core_;
    PaletteDocument& document_;
    std::size_t capacity_;
    Clock clock_;
    std::deque<Step> steps_;
    // Steps before this index can be undone; from it on they can be redone.
    std::size_t position_ = 0;
    std::optional<OpenAct> act_;
    std::optional<Typing> typing_;
    std::optional<StepRun> run_;
    // The redo steps that the open run's step dropped, kept until the run ends.
    std::deque<Step> displaced_;
    bool applying_ = false;
    std::function<void()> changed_;
};

} // namespace kromvi
