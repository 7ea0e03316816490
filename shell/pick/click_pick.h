#pragma once

#include "core/color.h"
#include "pick_act.h"
#include "shell/platform/screen_pixels.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QWidget;

namespace kromvi {

class ColorCore;
class PickLoupe;
class Platform;

// A pick from anywhere on the screen for the selected mark, with no press on its sample: the
// pointer is taken for the pick, the mark follows the colour under it at every move and a
// magnifier window floats beside it. A left click, Return or Space takes the colour; Escape or a
// right click cancels; the arrow keys move the pointer by one device pixel (ten with Shift); the
// wheel, + and - change the sampled square from 1 × 1 to 11 × 11, whose mean is the colour. The
// end is the drag pick's release, and the pick one step of the history. Where the screen cannot
// be read (Wayland), the desktop's picker is asked for one pixel instead.
class ClickPick : public QObject {
    Q_OBJECT

  public:
    // How far the magnifier's pixels reach to each side of the pointer's.
    static constexpr int LoupeRadius = 8;

    // What a pick gave: the colour taken, or nothing (cancelled, refused or failed).
    using Done = std::function<void(const std::optional<ColorRGB>&)>;

    // `owner`: the window the desktop's picker belongs to (may be none).
    ClickPick(Platform& platform, ColorCore& core, QWidget* owner = nullptr);
    ~ClickPick() override;

    // Starts a pick for the selected mark. `done` runs once, when it has ended. A pick that is
    // already under way goes on, and `done` runs at its end as well.
    void Start(Done done = {});
    // Ends a pick under way as Escape does (the program is closing, the window goes).
    void Cancel();

    bool Picking() const { return picking_ || askingDesktop_; }
    // The side of the sampled square in device pixels.
    int AreaSide() const { return 2 * areaHalf_ + 1; }
    PickLoupe* loupe() const { return loupe_; }

  signals:
    // The pointer is held and the first colour shows: the pick is ready for the person.
    void ready();
    void ended(bool taken);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Begin();
    // Reads the screen around the pointer: the mark and the magnifier follow. False when the read
    // failed (the last good colour stays).
    bool Sample();
    void Key(const QKeyEvent& key);
    void Steer(int dx, int dy);
    void ChangeArea(int steps);
    void Finish(PickEnd how);
    void AskDesktop();
    void DesktopAnswered(const DesktopPick& pick);
    void Report(const std::optional<ColorRGB>& result);

    Platform& platform_;
    ColorCore& core_;
    QPointer<QWidget> owner_;
    PickLoupe* loupe_ = nullptr;

    bool picking_ = false;
    bool askingDesktop_ = false;
    PickAct act_;
    int areaHalf_ = 0;
    // The wheel's turn not yet spent on a step (touchpads send small parts of one).
    int wheelRest_ = 0;
    std::optional<ColorRGB> sampled_;
    ScreenPixels lastRead_;
    std::vector<Done> waiting_;
    bool noPickerShown_ = false;
};

} // namespace kromvi
