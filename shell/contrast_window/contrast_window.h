#pragma once

#include "contrast_columns.h"
#include "core/contrast_table.h"
#include "core/palette_observer.h"

#include <QWidget>
#include <array>

class QLabel;
class QRadioButton;

namespace kromvi {

class ColorCore;
class ContrastPairsView;
class ContrastRowView;

// What the window shows: the selected mark against the others, or every pair at once.
enum class ContrastView { SelectedMark, AllPairs };

// frmContrast: how readable text in the selected mark's colour is on each other mark, on white and
// on black, and the other way round. Top-level and modeless; it follows every colour refresh and
// name change of the palette as it happens and holds nothing of the palette itself.
class ContrastWindow : public QWidget, private PaletteObserver {
    Q_OBJECT

  public:
    // `remembered`, when given, is the view the window opens in and where it keeps the person's
    // choice for the next window.
    explicit ContrastWindow(ColorCore& core, ContrastView* remembered = nullptr);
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
    QWidget* MakeSelectedMarkView();
    void ShowView(ContrastView view);

    ColorCore& core_;
    ContrastView* remembered_;
    ContrastView view_ = ContrastView::SelectedMark;
    const ContrastColumns columns_;
    QRadioButton* selectedSwitch_ = nullptr;
    QRadioButton* allPairsSwitch_ = nullptr;
    QWidget* selectedView_ = nullptr;
    ContrastPairsView* pairsView_ = nullptr;
    QLabel* heading_ = nullptr;
    std::array<ContrastRowView*, ContrastRowCount> rows_{};
    // From the end of the construction on: the views can be worked out.
    bool observing_ = false;
    bool closing_ = false;
};

} // namespace kromvi
