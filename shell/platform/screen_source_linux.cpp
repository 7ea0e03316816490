// Linux: the X server is read directly; under Wayland the desktop portal is asked instead. Both
// are built, and the choice is made at run time.

#include "desktop_portal_picker.h"
#include "screen_pick_route.h"
#include "screen_source.h"
#include "x11_pick_grab.h"
#include "x11_screen_read.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kromvi {
namespace {

class LinuxScreenSource : public ScreenSource {
  public:
    ScreenPixels ReadAroundPointer(int radius) override {
        return ReadX11ScreenAroundPointer(radius);
    }

    // Under the portal the desktop's own picker steers the pointer; there is nothing to warp.
    void MovePointerBy(int dx, int dy) override { MoveX11PointerBy(dx, dy); }

    bool PickThroughDesktop() override {
        return ChooseScreenPickRoute(QGuiApplication::platformName(),
                                     qEnvironmentVariable("XDG_SESSION_TYPE"),
                                     !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
                                     HaveX11Connection()) == ScreenPickRoute::DesktopPortal;
    }

    bool PickOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) override {
        if (!portal_)
            portal_ = std::make_unique<DesktopPortalPicker>();
        return portal_->Pick(WindowIdentifier(parent), std::move(done));
    }

    // The keyboard with a grab of xcb's, the pointer with Qt's own (an input extension grab):
    // Qt reads the wheel only from that extension's events, which a core pointer grab would
    // turn off. Both report the server's grab status.
    bool TakeInput(QWidget* window) override {
        if (!window || !window->windowHandle() ||
            !GrabX11KeyboardForPick(static_cast<std::uint32_t>(window->winId())))
            return false;
        if (!window->windowHandle()->setMouseGrabEnabled(true)) {
            UngrabX11KeyboardAfterPick();
            return false;
        }
        grabbed_ = window->windowHandle();
        return true;
    }
    void ReleaseInput() override {
        if (grabbed_)
            grabbed_->setMouseGrabEnabled(false);
        grabbed_ = nullptr;
        UngrabX11KeyboardAfterPick();
    }

  private:
    // The portal's name for the window its dialog belongs to; only an X window can be named
    // without more ado.
    static QString WindowIdentifier(QWidget* widget) {
        if (!widget || QGuiApplication::platformName() != QLatin1String("xcb"))
            return {};
        return QStringLiteral("x11:%1").arg(widget->window()->winId(), 0, 16);
    }

    std::unique_ptr<DesktopPortalPicker> portal_;
    QPointer<QWindow> grabbed_;
};

} // namespace

std::unique_ptr<ScreenSource> ScreenSource::Create() {
    return std::make_unique<LinuxScreenSource>();
}

} // namespace kromvi
