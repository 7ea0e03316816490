#pragma once

#include "contrast_columns.h"
#include "core/contrast_table.h"
#include "shell/shared/palette_follower_window.h"

#include <array>

class QLabel;
class QRadioButton;
class QScrollArea;

namespace kromvi {

class ColorCore;
class ContrastPairsView;
class ContrastRowView;

// What the window shows: the selected mark against the others, or every pair at once.
enum class ContrastView { SelectedMark, AllPairs };

// frmContrast: how readable text in the selected mark's colour is on each other mark, on white and
// on black, and the other way round.
class ContrastWindow : public PaletteFollowerWindow {
    Q_OBJECT

  public:
    // `remembered`, when given, is the view the window opens in and where it keeps the person's
    // choice for the next window.
    explicit ContrastWindow(ColorCore& core, ContrastView* remembered = nullptr);

    void Redraw() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* MakeColumnTitles();
    QWidget* MakeSelectedMarkView();
    void ShowView(ContrastView view);
    // Sizes the window to the shown view, within its screen's free area.
    void FitScreen();

    ContrastView* remembered_;
    ContrastView view_ = ContrastView::SelectedMark;
    const ContrastColumns columns_;
    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QRadioButton* selectedSwitch_ = nullptr;
    QRadioButton* allPairsSwitch_ = nullptr;
    QWidget* selectedView_ = nullptr;
    ContrastPairsView* pairsView_ = nullptr;
    QLabel* heading_ = nullptr;
    std::array<ContrastRowView*, ContrastRowCount> rows_{};
};

} // namespace kromvi
