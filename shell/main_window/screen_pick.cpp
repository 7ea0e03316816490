#include "screen_pick.h"

#include "color_patch.h"
#include "core/guarded.h"
#include "main_window_controls.h"
#include "pick_magnifier.h"
#include "shell/pick/arrow_step.h"
#include "shell/pick/desktop_pick_told.h"
#include "shell/platform/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

namespace kromvi {

ColorRGB DecodePickedPixel(PackedColor value) {
    return MakeRGB(value & 255, (value / 256) & 255, (value / 65536) & 255);
}

ScreenPick::ScreenPick(Platform& platform, ColorCore& core, const MainWindowControls& ui,
                       QWidget* window)
    : QObject(window), platform_(platform), core_(core), ui_(ui), window_(window) {}

ScreenPick::~ScreenPick() {
    if (qApp)
        qApp->removeEventFilter(this);
}

void ScreenPick::SamplePressed(int mark, Qt::MouseButton button) {
    Guarded(core_, [&] {
        // Only the selected mark's sample takes a press; the others are disabled anyway.
        if (button != Qt::LeftButton || picking_ || mark != core_.SelectedMark)
            return;
        if (platform_.PickThroughDesktop())
            AskDesktop(mark);
        else
            Begin(mark);
    });
}

void ScreenPick::Begin(int mark) {
    // One act from the press to the release: the colour at the press is what Undo brings back.
    act_ = BeginPickAct(core_, mark);
    picking_ = true;
    mark_ = mark;
    // The sliders are about to hide, and a hidden slider gives its focus away.
    focusAtPress_ = QApplication::focusWidget();
    qApp->installEventFilter(this);
    // A tooltip of the program's own would be picked with the screen under it.
    QToolTip::hideText();

    window_->setCursor(Qt::CrossCursor);
    ColorPatch* sample = ui_.picSample[mark];
    // Moves with no button held must reach the sample too: they end a pick whose release was lost.
    sample->setMouseTracking(true);
    platform_.SetCapture(sample);
    ShowEditor(false);
    // The previous pick's colour shows until the first move; its pixels are of another place.
    ui_.picPick->SetPixels({});
    ui_.picPick->show();
}

void ScreenPick::ShowEditor(bool shown) {
    // The sliders first, then their chips.
    QWidget* const controls[] = {ui_.hsbRed, ui_.hsbGreen, ui_.hsbBlue,
                                 ui_.txtRed, ui_.txtGreen, ui_.txtBlue};
    for (QWidget* control : controls)
        control->setVisible(shown);
}

void ScreenPick::SampleMoved(Qt::MouseButtons buttons) {
    if (!picking_)
        return;
    if (buttons == Qt::NoButton) {
        // The release happened where it could not reach us.
        ReleaseLost();
        return;
    }
    // Left together with another button samples nothing.
    if (buttons != Qt::LeftButton)
        return;
    if (core_.SelectedMark != mark_) {
        ReleaseLost();
        return;
    }
    // A read that fails is passed over: the last good sample stays.
    ScreenPixels read;
    try {
        read = platform_.ReadScreenAroundPointer(MagnifierRadius);
    } catch (...) {
        return;
    }
    if (read.center < 0)
        return;
    try {
        ui_.picPick->SetPixels(read.around);
    } catch (...) {
    }
    Sample(read.center);
    Guarded(core_, [&] { core_.RefreshColor(PickRed, PickGreen, PickBlue); });
}

void ScreenPick::Sample(PackedColor value) {
    const ColorRGB c = DecodePickedPixel(value);
    PickRed = c.Red;
    PickGreen = c.Green;
    PickBlue = c.Blue;
    sampled_ = true;
    ui_.picPick->SetColor(Pack(c));
}

void ScreenPick::SampleReleased(Qt::MouseButton button) {
    if (picking_ && button == Qt::LeftButton)
        End(Ending::Release);
}

void ScreenPick::ReleaseLost() {
    if (picking_)
        End(Ending::Release);
}

void ScreenPick::End(Ending how) {
    picking_ = false;
    qApp->removeEventFilter(this);
    const std::optional<ColorRGB> taken =
        sampled_ ? std::optional(MakeRGB(PickRed, PickGreen, PickBlue)) : std::nullopt;
    EndPickAct(core_, act_, how == Ending::Cancel ? PickEnd::Cancel : PickEnd::Take, taken);

    // Whatever became of the colour, the window comes back as it was.
    Guarded(core_, [&] {
        ui_.picPick->hide();
        ShowEditor(true);
        window_->unsetCursor();
        ui_.picSample[mark_]->setMouseTracking(false);
        platform_.ReleaseCapture();
        if (focusAtPress_ && focusAtPress_->isVisible() && focusAtPress_->isEnabled())
            focusAtPress_->setFocus(Qt::OtherFocusReason);
    });
}

bool ScreenPick::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken by the pick, so no shortcut runs.
        event->accept();
        return true;
    case QEvent::KeyPress:
        if (picking_)
            KeyDuringPick(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ToolTip:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ScreenPick::KeyDuringPick(const QKeyEvent& key) {
    if (const auto step = ArrowStep(key))
        Steer(step->x(), step->y());
    else if (key.key() == Qt::Key_Escape)
        End(Ending::Cancel);
}

void ScreenPick::Steer(int dx, int dy) {
    try {
        platform_.MovePointerBy(dx, dy);
    } catch (...) {
        return;
    }
    // The sample follows at once. The window system reports the move as well, and that move reads
    // the same pixel again.
    SampleMoved(Qt::LeftButton);
}

void ScreenPick::AskDesktop(int mark) {
    // A press while a request waits replaces it: the desktop may never answer the old one.
    const QPointer<ScreenPick> self(this);
    askingDesktop_ = platform_.PickColorOnDesktop(window_, [self, mark](const DesktopPick& pick) {
        if (self)
            self->DesktopAnswered(mark, pick);
    });
}

void ScreenPick::DesktopAnswered(int mark, const DesktopPick& pick) {
    askingDesktop_ = false;
    Guarded(core_, [&] {
        switch (pick.status) {
        case DesktopPick::Status::Picked:
            Sample(pick.color);
            // The answer may come long after the press: not into a closed window or another mark.
            if (!core_.IsClosing && window_->isVisible() && core_.SelectedMark == mark)
                core_.ApplyColor(MakeRGB(PickRed, PickGreen, PickBlue));
            break;
        case DesktopPick::Status::Unavailable:
        case DesktopPick::Status::Failed:
        case DesktopPick::Status::Cancelled:
            TellDesktopPickEnd(platform_, pick.status, noPickerShown_);
            break;
        }
    });
}

} // namespace kromvi
