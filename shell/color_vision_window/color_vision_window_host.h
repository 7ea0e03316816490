#pragma once

#include "color_vision_window.h"
#include "shell/shared/window_host.h"

namespace kromvi {

class ColorCore;

// The one colour-vision window, loaded by the first Show and unloaded when it closes.
class ColorVisionWindowHost : public HostOf<ColorVisionWindow> {
  public:
    explicit ColorVisionWindowHost(ColorCore& core)
        : HostOf<ColorVisionWindow>([&core] { return new ColorVisionWindow(core); }) {}
};

} // namespace kromvi
