#pragma once

#include "core/color_vision.h"
#include "core/palette_observer.h"

#include <QWidget>
#include <array>

class QLabel;

namespace kromvi {

class ColorCore;
class VisionSample;

// frmColorVision: the six marks as each colour vision sees them, with the pair of marks that look
// most alike under each row. Top-level and modeless; it follows every colour refresh, name change
// and mark selection as it happens and holds nothing of the palette itself.
class ColorVisionWindow : public QWidget, private PaletteObserver {
    Q_OBJECT

  public:
    explicit ColorVisionWindow(ColorCore& core);
    ~ColorVisionWindow() override;

    // Shows the palette as the core holds it now.
    void Redraw();

    // True from the moment the close has begun: the window is as good as unloaded.
    bool IsClosing() const { return closing_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ColorRefreshed(int mark, ColorRGB before, ColorRGB after) override;
    void NameChanged(int mark, const std::string& before, const std::string& after) override;

    ColorCore& core_;
    std::array<QLabel*, MarkCount> markNames_{};
    std::array<std::array<VisionSample*, MarkCount>, Visions.size()> samples_{};
    std::array<QLabel*, Visions.size()> lines_{};
    int shownSelection_ = 0;
    bool closing_ = false;
};

} // namespace kromvi
