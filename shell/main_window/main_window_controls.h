#pragma once

#include "core/constants.h"
#include "core/notation.h"
#include "core/one_based.h"

#include <array>

class QAction;
class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QToolBar;
class QWidget;

namespace kromvi {

class ColorBarView;
class ColorPatch;
class NameBox;
class PickMagnifier;
class TypedValueBoxes;

// The controls of the main window. Each carries its name as objectName; the members of a control
// array are named with their number appended, counted from 1 ("optColor1" .. "optColor6").
struct MainWindowControls {
    // The client area: toolbar and controls, 756 x 385 logical pixels. The menu bar is above it.
    QWidget* client = nullptr;
    QToolBar* tbrTools = nullptr;

    OneBased<NameBox*, MarkCount> txtName{};
    OneBased<QRadioButton*, MarkCount> optColor{};
    QButtonGroup* optColorGroup = nullptr;
    QWidget* picSampleContainer = nullptr;
    OneBased<ColorPatch*, MarkCount> picSample{};
    OneBased<QLabel*, MarkCount> lblColorProp{};
    ColorBarView* lblColorBar = nullptr;

    QFrame* picSmallFrame = nullptr;
    QPushButton* cmdWebsafe = nullptr;
    QPushButton* cmdFailsafe = nullptr;
    QPushButton* cmdJavaScript = nullptr;
    QLineEdit* txtSetRed = nullptr;
    QLineEdit* txtSetGreen = nullptr;
    QLineEdit* txtSetBlue = nullptr;
    QPushButton* cmdSetColor = nullptr;
    QRadioButton* optSetDec = nullptr;
    QRadioButton* optSetHex = nullptr;
    QButtonGroup* setNotationGroup = nullptr;

    QFrame* picBigFrame = nullptr;
    QGroupBox* fraAutoCopy = nullptr;
    OneBased<QLabel*, NotationCount> lblCode{};
    OneBased<QRadioButton*, NotationCount> optAutoCopy{};
    QButtonGroup* optAutoCopyGroup = nullptr;
    QLineEdit* txtRed = nullptr;
    QLineEdit* txtGreen = nullptr;
    QLineEdit* txtBlue = nullptr;
    QScrollBar* hsbRed = nullptr;
    QScrollBar* hsbGreen = nullptr;
    QScrollBar* hsbBlue = nullptr;
    PickMagnifier* picPick = nullptr;

    // cmdCopyHTMLHex .. cmdCopyAccess, in notation order.
    OneBased<QPushButton*, NotationCount> cmdCopy{};

    QTimer* tmrClip = nullptr;
};

// The menu items, which the toolbar buttons share: a button runs its item and is enabled with it.
struct MainWindowMenus {
    QMenu* mnuFile = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileOpen = nullptr;
    QAction* mnuFileOpenInNotepad = nullptr;
    QAction* mnuFileSave = nullptr;
    QAction* mnuFileSaveAs = nullptr;
    QAction* mnuFileExport = nullptr;
    QAction* mnuFileImport = nullptr;
    QAction* mnuFileExit = nullptr;
    QMenu* mnuEdit = nullptr;
    QAction* mnuEditUndo = nullptr;
    QAction* mnuEditRedo = nullptr;
    QAction* mnuEditCopyColor = nullptr;
    QAction* mnuEditPasteColor = nullptr;
    QMenu* mnuEditCopyCodeAs = nullptr;
    QAction* mnuEditCopyCodeRgb = nullptr;
    QAction* mnuEditCopyCodeHsl = nullptr;
    QAction* mnuEditCopyCodeOklch = nullptr;
    QAction* mnuEditPasteCode = nullptr;
    QAction* mnuEditPickFromScreen = nullptr;
    QAction* mnuEditFind = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHomePage = nullptr;
    QAction* mnuHelpColorProperties = nullptr;
    QAction* mnuHelpContrast = nullptr;
    QAction* mnuHelpColorVision = nullptr;
    QAction* mnuHelpAboutKromvi = nullptr;
};

// What the palette's history takes of the main window: the menu items that name its next steps
// (their keys are the history's keys), the sliders whose drags and steps are its acts, and the
// text boxes, which let its keys through to it (the typed-value boxes keep them while their typing
// is not yet Set).
struct HistoryControls {
    QAction* undoItem = nullptr;
    QAction* redoItem = nullptr;
    std::array<QScrollBar*, 3> sliders{};
    OneBased<NameBox*, MarkCount> nameBoxes{};
    std::array<QLineEdit*, 3> valueBoxes{};
    TypedValueBoxes* typedValues = nullptr;
    std::array<QLineEdit*, 3> chips{};
};

// Builds the controls in the client area of `window` at the places of the twip layout.
MainWindowControls BuildMainWindowControls(QMainWindow* window);

// Builds the menu bar of `window` and fills the toolbar with the eleven buttons.
MainWindowMenus BuildMainWindowMenus(QMainWindow* window, QToolBar* toolbar);

} // namespace kromvi
