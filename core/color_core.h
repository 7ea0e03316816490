#pragma once

#include "color.h"
#include "main_window_hooks.h"
#include "one_based.h"
#include "palette_observer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kromvi {

inline const std::string DefaultName = "Type a colour name";
inline const std::string CaptionPrefix = "Kromvi - ";
inline const std::string NewPaletteCaption = "Kromvi - New palette";
inline const std::string PaletteChangedQuestion =
    "The palette has been changed. Do you want to save it?";
inline const std::string FatalErrorText = "Kromvi encountered an unexpected error and must close.";

const MarkColors& DefaultPalette();

// Six marks as a command hands them to LoadMarks, and the state that counts as saved with them.
struct LoadedMarks {
    MarkColors Colors{};
    MarkNames Names{};
    MarkColors SavedColors{};
    MarkNames SavedNames{};
};

// The program state and the procedures that change it. The main window shows the state through
// the hooks and forwards the user's actions to the procedures; it keeps no copy of its own.
class ColorCore {
  public:
    // Until a window attaches its hooks, the core runs with hooks that do nothing.
    ColorCore();
    explicit ColorCore(MainWindowHooks& hooks) : hooks_(&hooks) {}
    ColorCore(const ColorCore&) = delete;
    ColorCore& operator=(const ColorCore&) = delete;

    // What the window shows, for the procedures that live outside the core (the palette loader).
    MainWindowHooks& hooks() { return *hooks_; }
    void AttachHooks(MainWindowHooks& hooks) { hooks_ = &hooks; }
    void DetachHooks();

    // Marks one of the program's own procedures that run pending events (the mark selection,
    // NewPalette, the close, the file commands). They nest; when the outermost one ends, the
    // window's ProceduresEnded hook runs.
    class Procedure {
      public:
        explicit Procedure(ColorCore& core);
        ~Procedure();
        Procedure(const Procedure&) = delete;
        Procedure& operator=(const Procedure&) = delete;

      private:
        ColorCore& core_;
    };
    bool InProcedure() const { return procedureDepth_ > 0; }

    // Marks one act of the person's: every change of a colour or a name from its beginning to its
    // end is one step of the palette's history. Acts nest; the outermost one counts, and the
    // observers hear of its beginning and end only. An act of a kind that replaces the palette
    // (New, Open, Import) counts only when Complete() was called before it ends.
    class Act {
      public:
        Act(ColorCore& core, PaletteAct act) : core_(core) { core_.BeginAct(act); }
        ~Act() { core_.EndAct(); }
        Act(const Act&) = delete;
        Act& operator=(const Act&) = delete;
        void Complete() { core_.CompleteAct(); }

      private:
        ColorCore& core_;
    };
    // The same for an act that spans several events (a drag from press to release).
    void BeginAct(PaletteAct act);
    void EndAct() noexcept;
    void CompleteAct() { actCompleted_ = true; }
    bool InAct() const { return actDepth_ > 0; }

    // --- State -----------------------------------------------------------------------------
    MarkColors CurrentColors{};
    MarkColors SavedColors{};
    MarkNames SavedNames{};
    int SelectedMark = 0;
    int AutoCopyFormat = HTMLHex;
    std::optional<ColorRGB> CopiedColor;
    ColorBar ColorBarLevels{};
    bool SuppressEvents = false;
    std::int32_t ClipTicks = 0;
    // The autocopy still pending from the last change is passed over once (see
    // HoldPendingAutoCopy).
    bool AutoCopyHeld = false;
    bool IsClosing = false;
    bool FatalShown = false;
    bool SelectNameOnClick = true;

    // The current names: the text of the name boxes. The boxes write through with NameEdited on
    // every change; the program changes a name only with SetName, which then sets the box.
    const std::string& Name(int mark) const { return names_[mark]; }
    void NameEdited(int mark, const std::string& text);
    void SetName(int mark, const std::string& text);

    // Those told of every change of a colour or a name. The core does not own them; each removes
    // itself before it goes.
    void AddObserver(PaletteObserver& observer);
    void RemoveObserver(PaletteObserver& observer);

    // The window caption; the file commands read it to tell whether the palette has a file.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // --- Procedures ------------------------------------------------------------------------
    // The start-up order. False when a fatal error ended it: the program must not go on.
    bool StartUp();
    void NewPalette();
    // Puts six marks in place as Open does, in the frame of NewPalette: with the window frozen and
    // the slider events held, every mark is selected from the last to the first so that each
    // sample and code text is drawn, mark 1 ends up selected and its code is copied. `produce`
    // runs once the window is frozen; no marks from it leave the palette as it was. False when
    // nothing was put in place, or when the program began to close while events were pumped. An
    // error unfreezes the window and goes on to the caller.
    bool LoadMarks(const std::function<std::optional<LoadedMarks>()>& produce);
    bool PaletteChanged() const;

    // The mark selection: run whenever optColor(mark) is switched on, by the user or the program.
    void SelectMark(int mark);
    // Scroll or Change of any of the three sliders.
    void SliderEvent();
    void RefreshColor(int red, int green, int blue);
    // The one way in for a colour from elsewhere (Paste Colour, the colour bar, typed values, the
    // palette windows, the screen picker): moves hsbRed, hsbGreen, hsbBlue in that order, so the
    // mark passes through the mixtures in between and the autocopy copies once. It is one act of
    // its own (a colour change) unless it runs inside a larger one.
    void ApplyColor(ColorRGB color);
    // The same for a given mark: selected first unless it is the selected one. The selection runs
    // pending events; false, with no colour applied, when the program began to close meanwhile or
    // another selection won.
    bool ApplyColorToMark(int mark, ColorRGB color);
    // Dec or Hex has just been switched on: the typed values in the new notation, and the code
    // copied. Inside the program's own slider moves it only changes the notation.
    void NotationSwitched();
    // The property letters ("W", "F", "J") of all six marks, shown under their samples.
    void UpdateColorProps();
    // A tick of the 100 ms clipboard timer.
    void ClipTimerTick();
    // The clipboard timer counts its ticks from now: the third brings the samples back and copies
    // the code once more (after a palette was opened or imported).
    void RestartClipTicks() { ClipTicks = 0; }
    void SetAutoCopyFormat(int notation);
    // A code has just been put on the clipboard by hand in a form the autocopy does not write: an
    // autocopy still pending from the last change would overwrite it, so that one is passed over.
    // The timer's tick does the rest of its work, and the next change copies again.
    void HoldPendingAutoCopy();

    void CopyColor();
    void PasteColor();
    void ColorBarClick(int cell);

    // A save has put these colours and names in a file: they are the saved state now.
    void RecordSaved(const MarkColors& colors, const MarkNames& names);

    // Name box events; the click answers whether to select the whole text.
    bool NameBoxClicked();
    void NameBoxLostFocus() { SelectNameOnClick = true; }

    void ColorPropertiesCommand();
    void FindJavaScriptNames();

    // The close of the main window. True when the close is cancelled.
    bool QueryUnload();
    // The last-resort error handler: one message per run, then every window goes.
    void FatalError();

    // Runs the pending events; false when a fatal error began closing the program meanwhile.
    bool PumpEvents();

  private:
    // The frame that NewPalette and LoadMarks share. The window is frozen and the slider events
    // held; `fill` puts the marks' state in place (false: nothing to put, the window is let go
    // unless the program is closing); every mark is selected from the last to the first and drawn
    // in the colours of `shown`; `finish` runs; mark 1's colour goes to the sliders, the events
    // and the window are let go and mark 1's code is copied. False whenever it stopped early.
    bool PlaceMarks(const std::function<bool()>& fill, const MarkColors& shown,
                    const std::function<void()>& finish);
    void RefreshFromSliders();
    // Stores the name and tells the observers when it differs from the one held.
    void StoreName(int mark, const std::string& text);

    MainWindowHooks* hooks_;
    MarkNames names_{};
    std::string caption_;
    int procedureDepth_ = 0;
    int actDepth_ = 0;
    bool actCompleted_ = false;
    std::vector<PaletteObserver*> observers_;
};

// The colour bar of a colour: from the colour with its smallest channel taken out, one step at a
// time in all three channels, up to white.
ColorBar ColorBarScale(int red, int green, int blue);

} // namespace kromvi
