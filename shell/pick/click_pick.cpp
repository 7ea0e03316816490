#include "click_pick.h"

#include "area_mean.h"
#include "arrow_step.h"
#include "core/guarded.h"
#include "desktop_pick_told.h"
#include "pick_loupe.h"
#include "shell/platform/platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

namespace kromvi {
namespace {

// One notch of a mouse wheel.
constexpr int WheelNotch = 120;

} // namespace

ClickPick::ClickPick(Platform& platform, ColorCore& core, QWidget* owner)
    : platform_(platform), core_(core), owner_(owner) {}

ClickPick::~ClickPick() {
    if (qApp)
        qApp->removeEventFilter(this);
    if (picking_)
        platform_.ReleaseInputForPick();
    delete loupe_;
}

void ClickPick::Start(Done done) {
    if (done)
        waiting_.push_back(std::move(done));
    if (Picking())
        return;
    if (core_.IsClosing || core_.SelectedMark < 1) {
        Report(std::nullopt);
        return;
    }
    if (platform_.PickThroughDesktop())
        AskDesktop();
    else
        Begin();
}

void ClickPick::Begin() {
    // Made at the first pick: a window more at every start would cost the start-up and show to a
    // screen reader as one of the program's windows.
    if (!loupe_)
        loupe_ = new PickLoupe(LoupeRadius);
    areaHalf_ = 0;
    wheelRest_ = 0;
    sampled_.reset();
    // The magnifier shows before the grab: the pointer is taken for a window that is on the
    // screen, and takes its crosshair.
    try {
        lastRead_ = platform_.ReadScreenAroundPointer(LoupeRadius);
    } catch (...) {
        lastRead_ = {};
    }
    loupe_->Show(lastRead_.around, areaHalf_, lastRead_.position);
    if (!platform_.TakeInputForPick(loupe_)) {
        loupe_->hide();
        Guarded(core_, [&] {
            platform_.ShowMessage(PointerTakenText, MessageButtons::OK, MessageIcon::Warning,
                                  QStringLiteral("Kromvi"));
        });
        Report(std::nullopt);
        return;
    }
    act_ = BeginPickAct(core_, core_.SelectedMark);
    picking_ = true;
    qApp->installEventFilter(this);
    // A tooltip of the program's own would be picked with the screen under it.
    QToolTip::hideText();
    Sample();
    emit ready();
}

bool ClickPick::Sample() {
    if (!picking_)
        return false;
    if (core_.IsClosing || core_.SelectedMark != act_.mark) {
        Finish(PickEnd::Cancel);
        return false;
    }
    ScreenPixels read;
    try {
        read = platform_.ReadScreenAroundPointer(LoupeRadius);
    } catch (...) {
        return false;
    }
    if (read.center < 0)
        return false;
    lastRead_ = read;
    const std::optional<ColorRGB> mean = AreaMean(read.around, areaHalf_);
    if (!mean)
        return false;
    sampled_ = mean;
    Guarded(core_, [&] {
        loupe_->Show(read.around, areaHalf_, read.position);
        core_.RefreshColor(mean->Red, mean->Green, mean->Blue);
    });
    return true;
}

void ClickPick::Cancel() {
    if (picking_)
        Finish(PickEnd::Cancel);
}

void ClickPick::Finish(PickEnd how) {
    picking_ = false;
    qApp->removeEventFilter(this);
    platform_.ReleaseInputForPick();
    if (loupe_)
        loupe_->hide();
    const std::optional<ColorRGB> taken = how == PickEnd::Take ? sampled_ : std::nullopt;
    // Taken with nothing read, it is no pick at all: the mark goes back as at Escape.
    EndPickAct(core_, act_, taken ? PickEnd::Take : PickEnd::Cancel, taken);
    Report(taken);
}

void ClickPick::Report(const std::optional<ColorRGB>& result) {
    std::vector<Done> waiting;
    waiting.swap(waiting_);
    emit ended(result.has_value());
    for (const Done& done : waiting)
        Guarded(core_, [&] { done(result); });
}

bool ClickPick::eventFilter(QObject* watched, QEvent* event) {
    if (!picking_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        Sample();
        return true;
    case QEvent::Enter:
        // A pointer that jumps onto the magnifier (a fast flick, a warp) is told to the window
        // only as an entry: the move to the same spot that comes with it is dropped, so the pick
        // would stand still, its magnifier over the pixels it reads, until the next move.
        Sample();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::LeftButton) {
            // The colour where the click is, not where the last move was seen.
            Sample();
            if (picking_)
                Finish(PickEnd::Take);
        } else if (button == Qt::RightButton) {
            Finish(PickEnd::Cancel);
        }
        return true;
    }
    case QEvent::Wheel: {
        wheelRest_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        const int steps = wheelRest_ / WheelNotch;
        wheelRest_ -= steps * WheelNotch;
        if (steps != 0)
            ChangeArea(steps);
        return true;
    }
    case QEvent::ShortcutOverride:
        // Taken by the pick, so no shortcut runs.
        event->accept();
        return true;
    case QEvent::KeyPress:
        Key(*static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ToolTip:
    case QEvent::ContextMenu:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void ClickPick::Key(const QKeyEvent& key) {
    if (const auto step = ArrowStep(key)) {
        Steer(step->x(), step->y());
        return;
    }
    switch (key.key()) {
    case Qt::Key_Escape:
        Finish(PickEnd::Cancel);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Sample();
        if (picking_)
            Finish(PickEnd::Take);
        return;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ChangeArea(1);
        return;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        ChangeArea(-1);
        return;
    default:
        return;
    }
}

void ClickPick::Steer(int dx, int dy) {
    try {
        platform_.MovePointerBy(dx, dy);
    } catch (...) {
        return;
    }
    // The sample follows at once; the move the window system reports reads the same pixels.
    Sample();
}

void ClickPick::ChangeArea(int steps) {
    const int half = std::clamp(areaHalf_ + steps, 0, MaxAreaHalf);
    if (half == areaHalf_)
        return;
    areaHalf_ = half;
    Sample();
}

void ClickPick::AskDesktop() {
    const QPointer<ClickPick> self(this);
    askingDesktop_ = platform_.PickColorOnDesktop(owner_, [self](const DesktopPick& pick) {
        if (self)
            self->DesktopAnswered(pick);
    });
    if (!askingDesktop_)
        Report(std::nullopt);
}

void ClickPick::DesktopAnswered(const DesktopPick& pick) {
    askingDesktop_ = false;
    std::optional<ColorRGB> taken;
    Guarded(core_, [&] {
        switch (pick.status) {
        case DesktopPick::Status::Picked: {
            // The answer may come long after the start: not into a closing program.
            if (core_.IsClosing || core_.SelectedMark < 1)
                break;
            const ColorRGB color = Unpack(pick.color);
            const PickAct act = BeginPickAct(core_, core_.SelectedMark);
            EndPickAct(core_, act, PickEnd::Take, color);
            taken = color;
            break;
        }
        case DesktopPick::Status::Unavailable:
        case DesktopPick::Status::Failed:
        case DesktopPick::Status::Cancelled:
            TellDesktopPickEnd(platform_, pick.status, noPickerShown_);
            break;
        }
    });
    Report(taken);
}

} // namespace kromvi
