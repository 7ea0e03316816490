// Linux: the X server is read directly; under Wayland the desktop portal is asked instead. Both
// are built, and the choice is made at run time.

#include "desktop_portal_picker.h"
#include "screen_pick_route.h"
#include "screen_source.h"
#include "x11_pick_grab.h"
#include "x11_screen_read.h"

#include <QGuiApplication>
#include <QWidget>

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

    bool TakeInput(QWidget* window) override {
        return window && GrabX11ForPick(static_cast<std::uint32_t>(window->winId()));
    }
    void ReleaseInput() override { UngrabX11AfterPick(); }

  private:
    // The portal's name for the window its dialog belongs to; only an X window can be named
    // without more ado.
    static QString WindowIdentifier(QWidget* widget) {
        if (!widget || QGuiApplication::platformName() != QLatin1String("xcb"))
            return {};
        return QStringLiteral("x11:%1").arg(widget->window()->winId(), 0, 16);
    }

    std::unique_ptr<DesktopPortalPicker> portal_;
};

} // namespace

std::unique_ptr<ScreenSource> ScreenSource::Create() {
    return std::make_unique<LinuxScreenSource>();
}

} // namespace kromvi
