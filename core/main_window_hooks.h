#pragma once

#include "color.h"
#include "constants.h"
#include "message.h"
#include "notation.h"

#include <string>

namespace kromvi {

// What the core asks of the main window. Every hook does nothing by default, so the core runs
// without a window; the main window overrides them all. A hook may throw: the core routes the
// error to FatalError where the program's error handling says so.
class MainWindowHooks {
  public:
    virtual ~MainWindowHooks() = default;

    // Lifecycle.
    virtual void CheckColorDepth() {}
    virtual void LockUpdates() {}
    virtual void UnlockUpdates() {}
    virtual void ProcessPendingEvents() {}
    // The outermost of the program's own procedures that run pending events has ended: what was
    // held back meanwhile (a close request) may run now. Must not throw.
    virtual void ProceduresEnded() noexcept {}
    virtual void ShowFatalErrorMessage() {}
    // Every window of the program, the main window last.
    virtual void UnloadAllWindows() {}
    // Every window of the program except the main window.
    virtual void UnloadOtherWindows() {}
    virtual MessageResult ShowMessage(const std::string& text, MessageButtons buttons,
                                      MessageIcon icon, const std::string& title);
    // The Save Palette command. False when nothing was written (the save failed, or the user
    // cancelled it), so that a close that asked for it keeps the palette instead of throwing it
    // away.
    virtual bool SavePalette() { return true; }
    virtual void SetCaption(const std::string&) {}

    // Marks.
    // Show optColor(mark) switched on. The mark selection itself is the core's SelectMark.
    virtual void ShowMarkSelected(int /*mark*/) {}
    // Only the selected mark's sample enabled, and only it with the pick tooltip.
    virtual void ShowSampleStates(int /*selectedMark*/) {}
    virtual void ShowSample(int /*mark*/, PackedColor) {}
    virtual void SetNameBox(int /*mark*/, const std::string&) {}
    virtual void PlaceNameCaretAtEnd(int /*mark*/) {}

    // Sliders: red first, then green, then blue. Each slider whose value changes raises its slider
    // event (ColorCore::SliderEvent) before the next one moves.
    virtual void SetSliders(const ColorRGB& color) { sliders_ = color; }
    virtual ColorRGB SliderValues() { return sliders_; }

    // The refresh of the selected colour.
    virtual void ShowValueBoxes(const ColorRGB&) {}
    virtual void DisableSetButton() {}
    virtual void ShowColorProps(const PropLetters&) {}
    virtual void PaintColorBar(const ColorBar&) {}
    virtual void ShowCodeTexts(const CodeTexts&) {}

    // Clipboard and the rest of the window.
    virtual void CopyCodeToClipboard() {}
    virtual void EnableSampleContainer() {}
    virtual void SwitchAutoCopyOn(int /*notation*/) {}
    virtual void SwitchSetDecOn() {}
    virtual void EnablePasteColor(bool) {}

  private:
    ColorRGB sliders_{};
};

} // namespace kromvi
