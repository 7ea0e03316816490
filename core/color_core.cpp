#include "color_core.h"

#include "color_props.h"
#include "tables.h"

#include <algorithm>
#include <utility>

namespace kromvi {
namespace {

const std::string NotJavaScriptName = "Not JavaScript colour";

MainWindowHooks& NoWindow() {
    static MainWindowHooks none;
    return none;
}

} // namespace

ColorCore::ColorCore() : hooks_(&NoWindow()) {}

void ColorCore::DetachHooks() {
    hooks_ = &NoWindow();
}

ColorCore::Procedure::Procedure(ColorCore& core) : core_(core) {
    ++core_.procedureDepth_;
}

ColorCore::Procedure::~Procedure() {
    if (--core_.procedureDepth_ == 0)
        core_.hooks_->ProceduresEnded();
}

const MarkColors& DefaultPalette() {
    static const MarkColors palette{{MakeRGB(255, 0, 0), MakeRGB(255, 255, 0), MakeRGB(0, 255, 0),
                                     MakeRGB(0, 255, 255), MakeRGB(0, 0, 255),
                                     MakeRGB(255, 0, 255)}};
    return palette;
}

ColorBar ColorBarScale(int red, int green, int blue) {
    const int m = std::min({red, green, blue});
    ColorBar bar;
    for (int i = 1; i <= ColorBarCells; ++i) {
        const int d = i - 1;
        bar[i] = MakeRGB(std::clamp(d + red - m, 0, 255), std::clamp(d + green - m, 0, 255),
                         std::clamp(d + blue - m, 0, 255));
    }
    return bar;
}

void ColorCore::BeginAct(PaletteAct act) {
    if (actDepth_++ > 0)
        return;
    actCompleted_ = false;
    for (PaletteObserver* observer : std::vector(observers_))
        observer->ActBegan(act);
}

void ColorCore::EndAct() noexcept {
    if (actDepth_ == 0 || --actDepth_ > 0)
        return;
    // Ends from destructors, also while an error unwinds: an observer that fails here loses its
    // record of this act, the program goes on.
    try {
        for (PaletteObserver* observer : std::vector(observers_))
            observer->ActEnded(actCompleted_);
    } catch (...) {
    }
}

void ColorCore::AddObserver(PaletteObserver& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end())
        observers_.push_back(&observer);
}

void ColorCore::RemoveObserver(PaletteObserver& observer) {
    std::erase(observers_, &observer);
}

void ColorCore::StoreName(int mark, const std::string& text) {
    std::string& held = names_[mark];
    if (held == text)
        return;
    const std::string before = std::exchange(held, text);
    for (PaletteObserver* observer : std::vector(observers_))
        observer->NameChanged(mark, before, held);
}

void ColorCore::NameEdited(int mark, const std::string& text) {
    StoreName(mark, text);
}

void ColorCore::SetName(int mark, const std::string& text) {
    StoreName(mark, text);
    hooks_->SetNameBox(mark, text);
}

void ColorCore::SetCaption(const std::string& caption) {
    caption_ = caption;
    hooks_->SetCaption(caption);
}

bool ColorCore::PumpEvents() {
    hooks_->ProcessPendingEvents();
    return !IsClosing;
}

bool ColorCore::StartUp() {
    try {
        try {
            hooks_->CheckColorDepth();
        } catch (...) {
            // The depth check is advice only; start-up goes on whatever became of it.
        }
        IsClosing = false;
        FatalShown = false;
        SelectNameOnClick = true;
        InitTables();
        hooks_->SwitchAutoCopyOn(HTMLHex);
        AutoCopyFormat = HTMLHex;
        NewPalette();
        if (IsClosing)
            return false;
        hooks_->EnablePasteColor(false);
        hooks_->SwitchSetDecOn();
    } catch (...) {
        FatalError();
    }
    return !IsClosing;
}

bool ColorCore::PaletteChanged() const {
    for (int i = 1; i <= MarkCount; ++i) {
        if (SavedColors[i] != CurrentColors[i] || SavedNames[i] != names_[i])
            return true;
    }
    return false;
}

void ColorCore::SelectMark(int mark) {
    const ColorRGB& color = CurrentColors[mark]; // throws before any state changes on a bad mark
    const Procedure procedure(*this);
    SuppressEvents = true;
    SelectedMark = mark;
    hooks_->ShowMarkSelected(mark);
    // User input waits until the procedure ends; should another selection still run inside the
    // pump, it has done the whole work for its own mark, and going on here would move this
    // mark's colour into it.
    if (!PumpEvents() || SelectedMark != mark)
        return;
    hooks_->SetSliders(color);
    hooks_->ShowSampleStates(SelectedMark);
    if (!PumpEvents() || SelectedMark != mark)
        return;
    SuppressEvents = false;
    RefreshFromSliders();
    hooks_->CopyCodeToClipboard();
}

void ColorCore::SliderEvent() {
    ClipTicks = 0;
    AutoCopyHeld = false;
    // Sliders can report before the first mark is selected at start-up; there is no mark to
    // refresh yet.
    if (SuppressEvents || SelectedMark == 0)
        return;
    RefreshFromSliders();
}

void ColorCore::RefreshFromSliders() {
    const ColorRGB sliders = hooks_->SliderValues();
    RefreshColor(sliders.Red, sliders.Green, sliders.Blue);
}

void ColorCore::ApplyColor(ColorRGB color) {
    // Taken by value: each slider's refresh may rewrite whatever the caller's colour lives in.
    const Act act(*this, PaletteAct::ColorChange);
    hooks_->SetSliders(color);
}

bool ColorCore::ApplyColorToMark(int mark, ColorRGB color) {
    if (mark != SelectedMark) {
        SelectMark(mark);
        // The selection runs pending events: the program may be closing, or another mark won.
        if (IsClosing || SelectedMark != mark)
            return false;
    }
    ApplyColor(color);
    return true;
}

void ColorCore::NotationSwitched() {
    // Before start-up has selected a mark there is no colour to show, and inside the program's own
    // slider moves the sliders do not hold the selected colour yet: the procedure refreshes and
    // copies in the new notation itself.
    if (SuppressEvents || SelectedMark == 0)
        return;
    RefreshFromSliders();
    hooks_->CopyCodeToClipboard();
}

void ColorCore::RefreshColor(int red, int green, int blue) {
    const ColorRGB color = MakeRGB(red, green, blue);
    const CodeTexts texts = AllCodeTexts(color); // validates the channels before anything changes
    hooks_->ShowSample(SelectedMark, Pack(color));
    const ColorRGB before = std::exchange(CurrentColors[SelectedMark], color);
    hooks_->ShowValueBoxes(color);
    hooks_->DisableSetButton();
    UpdateColorProps();
    ColorBarLevels = ColorBarScale(red, green, blue);
    hooks_->PaintColorBar(ColorBarLevels);
    hooks_->ShowCodeTexts(texts);
    for (PaletteObserver* observer : std::vector(observers_))
        observer->ColorRefreshed(SelectedMark, before, color);
}

void ColorCore::UpdateColorProps() {
    PropLetters letters;
    for (int i = 1; i <= MarkCount; ++i)
        letters[i] = ColorPropLetters(Pack(CurrentColors[i]));
    hooks_->ShowColorProps(letters);
}

void ColorCore::ClipTimerTick() {
    ++ClipTicks;
    if (ClipTicks == 3) {
        if (!std::exchange(AutoCopyHeld, false))
            hooks_->CopyCodeToClipboard();
        hooks_->EnableSampleContainer();
    }
    if (ClipTicks > 1000000000)
        ClipTicks = 0;
}

void ColorCore::SetAutoCopyFormat(int notation) {
    if (notation < 1 || notation > NotationCount)
        throw std::out_of_range("notation");
    AutoCopyFormat = notation;
}

void ColorCore::HoldPendingAutoCopy() {
    // From the third tick on nothing is pending; a hold then would swallow the next change's copy.
    if (ClipTicks < 3)
        AutoCopyHeld = true;
}

void ColorCore::CopyColor() {
    CopiedColor = CurrentColors[SelectedMark];
    hooks_->EnablePasteColor(true);
}

void ColorCore::PasteColor() {
    if (CopiedColor)
        ApplyColor(*CopiedColor);
}

void ColorCore::ColorBarClick(int cell) {
    ApplyColor(ColorBarLevels[cell]);
}

void ColorCore::RecordSaved(const MarkColors& colors, const MarkNames& names) {
    SavedColors = colors;
    SavedNames = names;
}

bool ColorCore::NameBoxClicked() {
    const bool selectAll = SelectNameOnClick;
    SelectNameOnClick = false;
    return selectAll;
}

void ColorCore::ColorPropertiesCommand() {
    const int mark = SelectedMark;
    const ColorPropertiesReport report = MakeColorPropertiesReport(Pack(CurrentColors[mark]));
    const std::string title = "Colour Properties";
    if (report.offer && Name(mark) != *report.offer) {
        const std::string question = report.text + CRLF + CRLF +
                                     "Do you want to change the name of the selected colour to " +
                                     *report.offer + "?";
        if (hooks_->ShowMessage(question, MessageButtons::YesNo, MessageIcon::Information, title) ==
            ResultYes) {
            const Act act(*this, PaletteAct::NameChange);
            SetName(mark, *report.offer);
            hooks_->PlaceNameCaretAtEnd(mark);
        }
    } else {
        hooks_->ShowMessage(report.text, MessageButtons::OK, MessageIcon::Information, title);
    }
}

void ColorCore::FindJavaScriptNames() {
    const Act act(*this, PaletteAct::FindJavaScriptNames);
    for (int i = 1; i <= MarkCount; ++i) {
        if (auto name = JavaScriptName(Pack(CurrentColors[i]))) {
            if (Name(i) != *name) {
                SetName(i, *name);
                hooks_->PlaceNameCaretAtEnd(i);
            }
        } else {
            SetName(i, NotJavaScriptName);
        }
    }
}

bool ColorCore::QueryUnload() {
    if (IsClosing)
        return false;
    const Procedure procedure(*this);
    const bool changed = PaletteChanged();
    if (!PumpEvents())
        return false;
    if (changed) {
        const MessageResult answer = hooks_->ShowMessage(
            PaletteChangedQuestion, MessageButtons::YesNoCancel, MessageIcon::Question, "Kromvi");
        if (answer == ResultCancel)
            return true;
        if (answer == ResultYes && !hooks_->SavePalette())
            return true;
    }
    hooks_->UnloadOtherWindows();
    return false;
}

void ColorCore::FatalError() {
    const bool shownBefore = FatalShown;
    IsClosing = true;
    // Nothing may stop the close from here on: a failure to show the message or to unload a
    // window must not leave a half-dead program behind.
    if (!shownBefore) {
        try {
            hooks_->ShowFatalErrorMessage();
        } catch (...) {
        }
    }
    FatalShown = true;
    try {
        hooks_->UnloadAllWindows();
    } catch (...) {
    }
}

} // namespace kromvi
