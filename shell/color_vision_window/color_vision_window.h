#pragma once

#include "core/color_vision.h"
#include "shell/shared/palette_follower_window.h"

#include <array>

class QLabel;

namespace kromvi {

class ColorCore;
class VisionSample;

// frmColorVision: the six marks as each colour vision sees them, with the pair of marks that look
// most alike under each row. It follows every colour refresh, name change and mark selection.
class ColorVisionWindow : public PaletteFollowerWindow {
    Q_OBJECT

  public:
    explicit ColorVisionWindow(ColorCore& core);

    void Redraw() override;

  private:
    std::array<QLabel*, MarkCount> markNames_{};
    std::array<std::array<VisionSample*, MarkCount>, Visions.size()> samples_{};
    std::array<QLabel*, Visions.size()> lines_{};
    int shownSelection_ = 0;
};

} // namespace kromvi
