#pragma once

#include "core/color.h"
#include "shell/pick/pick_act.h"
#include "shell/platform/screen_pixels.h"

#include <QObject>
#include <QPointer>
#include <cstdint>

class QKeyEvent;
class QWidget;

namespace kromvi {

class ColorCore;
class ColorPatch;
class Platform;
struct MainWindowControls;

// The channels of a screen pixel as the picker decodes them: the low byte red, then green, then
// blue.
ColorRGB DecodePickedPixel(PackedColor value);

// The screen colour picker on the selected mark's sample: press, drag anywhere on the screen,
// release. While the left button is held the mark follows the pixel under the pointer and
// picPick shows it magnified, the sliders and their chips hidden; the arrow keys move the pointer
// by one device pixel (ten with Shift); the release moves the sliders to the colour sampled last.
// Where the screen cannot be read (Wayland), a press asks the desktop for a colour instead.
class ScreenPick : public QObject {
    Q_OBJECT

  public:
    // The magnified square reaches this many device pixels to each side of the picked one.
    static constexpr int MagnifierRadius = 7;

    ScreenPick(Platform& platform, ColorCore& core, const MainWindowControls& ui, QWidget* window);
    ~ScreenPick() override;

    // The mouse on picSample(mark), as the window forwards it.
    void SamplePressed(int mark, Qt::MouseButton button);
    void SampleMoved(Qt::MouseButtons buttons);
    void SampleReleased(Qt::MouseButton button);
    // The release will not come: the window was deactivated, hidden or closed, or the sample was
    // disabled or hidden. The pick ends as at a release.
    void ReleaseLost();

    bool Picking() const { return picking_; }
    // A request to the desktop's picker is waiting for its answer.
    bool AskingDesktop() const { return askingDesktop_; }

    // The channels of the pixel sampled last; 0 until the first, and kept between picks.
    int PickRed = 0;
    int PickGreen = 0;
    int PickBlue = 0;

  protected:
    // During a pick: Escape cancels it, the arrow keys steer the pointer, every other key and
    // shortcut does nothing, and no tooltip shows.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Ending { Release, Cancel };

    void Begin(int mark);
    void End(Ending how);
    void ShowEditor(bool shown);
    void Sample(PackedColor value);
    void KeyDuringPick(const QKeyEvent& key);
    // Moves the pointer by dx, dy device pixels and samples there.
    void Steer(int dx, int dy);
    void AskDesktop(int mark);
    void DesktopAnswered(int mark, const DesktopPick& pick);

    Platform& platform_;
    ColorCore& core_;
    const MainWindowControls& ui_;
    QWidget* window_;

    bool picking_ = false;
    int mark_ = 0;
    PickAct act_;
    QPointer<QWidget> focusAtPress_;
    // Whether any pixel has been sampled since start-up: until then a click has nothing to give.
    bool sampled_ = false;
    bool askingDesktop_ = false;
    bool noPickerShown_ = false;
};

} // namespace kromvi
