#pragma once

#include "contrast_columns.h"
#include "core/contrast_table.h"
#include "core/palette_observer.h"

#include <QWidget>
#include <array>

class QLabel;

namespace kromvi {

class ColorCore;
class ContrastRowView;

// frmContrast: how readable text in the selected mark's colour is on each other mark, on white and
// on black, and the other way round. Top-level and modeless; it follows every colour refresh and
// name change of the palette as it happens and holds nothing of the palette itself.
class ContrastWindow : public QWidget, private PaletteObserver {
    Q_OBJECT

  public:
    explicit ContrastWindow(ColorCore& core);
    ~ContrastWindow() override;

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
    QWidget* MakeColumnTitles();

    ColorCore& core_;
    const ContrastColumns columns_;
    QLabel* heading_ = nullptr;
    std::array<ContrastRowView*, ContrastRowCount> rows_{};
    bool closing_ = false;
};

} // namespace kromvi
