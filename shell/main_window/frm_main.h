#pragma once

#include "core/color_core.h"
#include "core/guarded.h"
#include "main_window_controls.h"
#include "shell/command_binding/command_binding.h"
#include "shell/drops/held_input.h"
#include "shell/drops/window_drops.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <utility>

namespace kromvi {

class Platform;
class ScreenPick;
class TypedValueBoxes;

// The main window. It shows the core's state through the hooks and forwards every user action to
// a procedure of the core or of its own, each under the one error handler.
class frmMain : public QMainWindow, private MainWindowHooks {
    Q_OBJECT

  public:
    // The window attaches itself to the core as its hooks for as long as it lives.
    frmMain(Platform& platform, ColorCore& core, QWidget* parent = nullptr);
    ~frmMain() override;

    // The Load event: the start-up order, with the clipboard timer running. False when a fatal
    // error ended it; the window must then not be shown.
    bool Load();

    ColorCore& core() { return core_; }
    // Binds the menu items, the toolbar and the buttons to their commands; the window binds its
    // own (the core's procedures), the program the rest.
    CommandBinding& commands() { return *commands_; }
    // What a drop on the window means; the program gives it what a drop runs.
    WindowDrops& drops() { return *drops_; }
    const MainWindowControls& controls() const { return ui_; }
    const MainWindowMenus& menus() const { return menus_; }

    // Another window of the program (a palette window, the About window): it closes with this one.
    void AddProgramWindow(QWidget* window);

    // The tick of tmrClip.
    void ClipTimerTick();
    // Save Palette, as its menu item runs it. False when nothing was written.
    bool SavePaletteCommand();
    // The save that Save Palette and the core's questions ("Do you want to save it?") run. False
    // when nothing was written: the save failed or the user cancelled it.
    void SetSavePalette(std::function<bool()> save) { savePalette_ = std::move(save); }

    // What the palette's history takes of the window.
    HistoryControls historyControls() const;

    ScreenPick& screenPick() { return *pick_; }
    TypedValueBoxes& valueBoxes() { return *valueBoxes_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    template <class Work> void Run(Work&& work) { Guarded(core_, std::forward<Work>(work)); }
    void ConnectMarks();
    void ConnectNameBoxes();
    void ConnectEditor();
    void ConnectValueBoxes();
    void ConnectMenus();
    void ConnectScreenPick();
    void CopyCode(int notation);

    // --- MainWindowHooks ---
    void CheckColorDepth() override;
    void LockUpdates() override;
    void UnlockUpdates() override;
    void ProcessPendingEvents() override;
    void ProceduresEnded() noexcept override;
    void ShowFatalErrorMessage() override;
    void UnloadAllWindows() override;
    void UnloadOtherWindows() override;
    MessageResult ShowMessage(const std::string& text, MessageButtons buttons, MessageIcon icon,
                              const std::string& title) override;
    bool SavePalette() override;
    void SetCaption(const std::string& caption) override;
    void ShowMarkSelected(int mark) override;
    void ShowSampleStates(int selectedMark) override;
    void ShowSample(int mark, PackedColor color) override;
    void SetNameBox(int mark, const std::string& text) override;
    void PlaceNameCaretAtEnd(int mark) override;
    void SetSliders(const ColorRGB& color) override;
    ColorRGB SliderValues() override;
    void ShowValueBoxes(const ColorRGB& color) override;
    void DisableSetButton() override;
    void ShowColorProps(const PropLetters& letters) override;
    void PaintColorBar(const ColorBar& levels) override;
    void ShowCodeTexts(const CodeTexts& texts) override;
    void CopyCodeToClipboard() override;
    void EnableSampleContainer() override;
    void SwitchAutoCopyOn(int notation) override;
    void SwitchSetDecOn() override;
    void EnablePasteColor(bool enabled) override;

    Platform& platform_;
    ColorCore& core_;
    MainWindowControls ui_;
    MainWindowMenus menus_;
    CommandBinding* commands_ = nullptr;
    std::function<bool()> savePalette_;
    // Input held while one of the program's own procedures runs: a close request and the drops.
    HeldInput* held_ = nullptr;
    WindowDrops* drops_ = nullptr;
    TypedValueBoxes* valueBoxes_ = nullptr;
    ScreenPick* pick_ = nullptr;
    QList<QPointer<QWidget>> programWindows_;
};

} // namespace kromvi
