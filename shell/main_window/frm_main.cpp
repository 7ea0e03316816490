#include "frm_main.h"

#include "color_bar.h"
#include "color_patch.h"
#include "name_box.h"
#include "screen_pick.h"
#include "shell/platform/platform.h"
#include "typed_values.h"
#include "window_colors.h"
#include "window_look.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

namespace kromvi {

frmMain::frmMain(Platform& platform, ColorCore& core, QWidget* parent)
    : QMainWindow(parent), platform_(platform), core_(core),
      commands_(new CommandBinding(core, this)), held_(new HeldInput(this)) {
    core_.AttachHooks(*this);
    setObjectName(QStringLiteral("frmMain"));
    // Fixed size: minimise, close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(KromviIcon());
    setFont(WindowFont());

    ui_ = BuildMainWindowControls(this);
    menus_ = BuildMainWindowMenus(this, ui_.tbrTools);
    // Menus open as windows of their own, which do not inherit the window's font.
    for (QMenu* menu : {menus_.mnuFile, menus_.mnuEdit, menus_.mnuEditCopyCodeAs, menus_.mnuHelp})
        menu->setFont(WindowFont());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    drops_ = new WindowDrops(core_, *held_, this, {ui_.picSample.begin(), ui_.picSample.end()});
    setAcceptDrops(true);
    // The text boxes take text drops, and a dragged file carries its path as text: the file is
    // still the window's, so that it opens wherever on the window it is dropped.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->installEventFilter(this);

    ConnectMarks();
    ConnectNameBoxes();
    ConnectEditor();
    ConnectValueBoxes();
    ConnectMenus();
    ConnectScreenPick();
}

frmMain::~frmMain() {
    core_.DetachHooks();
}

bool frmMain::Load() {
    ui_.tmrClip->start();
    const bool started = core_.StartUp();
    if (!started)
        ui_.tmrClip->stop();
    return started;
}

void frmMain::AddProgramWindow(QWidget* window) {
    programWindows_.removeAll(nullptr);
    if (window && !programWindows_.contains(window))
        programWindows_.append(window);
}

void frmMain::ClipTimerTick() {
    Run([this] { core_.ClipTimerTick(); });
}

bool frmMain::SavePaletteCommand() {
    return savePalette_ ? savePalette_() : true;
}

HistoryControls frmMain::historyControls() const {
    HistoryControls parts;
    parts.undoItem = menus_.mnuEditUndo;
    parts.redoItem = menus_.mnuEditRedo;
    parts.sliders = {ui_.hsbRed, ui_.hsbGreen, ui_.hsbBlue};
    parts.nameBoxes = ui_.txtName;
    parts.valueBoxes = {ui_.txtSetRed, ui_.txtSetGreen, ui_.txtSetBlue};
    parts.typedValues = valueBoxes_;
    parts.chips = {ui_.txtRed, ui_.txtGreen, ui_.txtBlue};
    return parts;
}

void frmMain::closeEvent(QCloseEvent* event) {
    pick_->ReleaseLost();
    // The window manager's close is no user input, so it can arrive inside a procedure's pending
    // events; closing there would pull the window from under the procedure. A fatal close goes
    // through at once.
    if (core_.InProcedure() && !core_.IsClosing) {
        held_->Hold(HeldInput::Kind::Close, [this] { close(); });
        event->ignore();
        return;
    }
    bool cancel = false;
    Run([&] { cancel = core_.QueryUnload(); });
    // A fatal error during the close closes all the same.
    if (cancel && !core_.IsClosing) {
        event->ignore();
        return;
    }
    ui_.tmrClip->stop();
    event->accept();
}

// A pick ends when its release can no longer come.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        pick_->ReleaseLost();
}

// New colours of the desktop are taken at once: the parts that follow the theme hold a copy of
// its colours.
bool frmMain::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (ui_.client && (event->type() == QEvent::ApplicationPaletteChange ||
                       event->type() == QEvent::PaletteChange)) {
        ApplyWindowColors(ui_);
        update();
    }
    return handled;
}

void frmMain::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    pick_->ReleaseLost();
}

void frmMain::dragEnterEvent(QDragEnterEvent* event) {
    drops_->DragEntered(*event);
}

void frmMain::dropEvent(QDropEvent* event) {
    drops_->Dropped(*event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    return drops_->BoxDragEvent(*event) || QMainWindow::eventFilter(watched, event);
}

void frmMain::ConnectMarks() {
    for (int i = 1; i <= MarkCount; ++i) {
        // Switched on by a click or the arrow keys. The program's own switch-on is silent (see
        // ShowMarkSelected): the core runs the selection itself.
        connect(ui_.optColor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Run([&] { core_.SelectMark(i); });
        });
    }
}

void frmMain::ConnectNameBoxes() {
    for (int i = 1; i <= MarkCount; ++i) {
        NameBox* box = ui_.txtName[i];
        // Every change writes through, the program's own included, so the core always holds the
        // names that the boxes show.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            Run([&] { core_.NameEdited(i, text.toStdString()); });
        });
        connect(box, &NameBox::clicked, this, [this, box] {
            Run([&] {
                if (core_.NameBoxClicked())
                    box->selectAll();
            });
        });
        connect(box, &NameBox::doubleClicked, box, &QLineEdit::selectAll);
        connect(box, &NameBox::tabbedInto, box, &QLineEdit::selectAll);
        connect(box, &NameBox::focusLeft, this, [this] { Run([&] { core_.NameBoxLostFocus(); }); });
    }
}

void frmMain::ConnectEditor() {
    for (QScrollBar* slider : {ui_.hsbRed, ui_.hsbGreen, ui_.hsbBlue})
        connect(slider, &QScrollBar::valueChanged, this,
                [this] { Run([this] { core_.SliderEvent(); }); });

    for (int k = 1; k <= NotationCount; ++k) {
        connect(ui_.optAutoCopy[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                Run([&] { core_.SetAutoCopyFormat(k); });
        });
        connect(ui_.cmdCopy[k], &QPushButton::clicked, this, [this, k] { CopyCode(k); });
    }

    connect(ui_.lblColorBar, &ColorBarView::cellClicked, this,
            [this](int cell) { Run([&] { core_.ColorBarClick(cell); }); });

    connect(ui_.tmrClip, &QTimer::timeout, this, &frmMain::ClipTimerTick);
}

void frmMain::ConnectValueBoxes() {
    TypedValueBoxes::Callbacks callbacks;
    callbacks.applyColor = [this](const ColorRGB& color) { core_.ApplyColor(color); };
    callbacks.notationSwitched = [this] { core_.NotationSwitched(); };
    callbacks.guard = [this](const std::function<void()>& work) { Run(work); };
    valueBoxes_ =
        new TypedValueBoxes({ui_.txtSetRed, ui_.txtSetGreen, ui_.txtSetBlue, ui_.cmdSetColor,
                             ui_.optSetDec, ui_.optSetHex, ui_.setNotationGroup},
                            platform_, std::move(callbacks), this);
}

// The window's own items: the core's procedures. The program binds the rest.
void frmMain::ConnectMenus() {
    CommandBinding& bind = *commands_;
    const MainWindowMenus& m = menus_;
    bind.Bind(m.mnuFileSave, [this] { SavePaletteCommand(); });
    bind.Bind(m.mnuFileExit, [this] { platform_.UnloadWindow(this); });
    bind.Bind(m.mnuEditCopyColor, [this] { core_.CopyColor(); });
    bind.Bind(m.mnuEditPasteColor, [this] { core_.PasteColor(); });
    bind.Bind(m.mnuEditFind, [this] { core_.FindJavaScriptNames(); });
    bind.Bind(m.mnuHelpColorProperties, [this] { core_.ColorPropertiesCommand(); });
    // What the Edit and Help menus do concerns the palette, which every window given the keys
    // shows; the File menu's keys stay here.
    bind.ShareKeys(m.mnuEdit);
    bind.ShareKeys(m.mnuHelp);
}

void frmMain::ConnectScreenPick() {
    pick_ = new ScreenPick(platform_, core_, ui_, this);
    for (int i = 1; i <= MarkCount; ++i) {
        ColorPatch* sample = ui_.picSample[i];
        connect(sample, &ColorPatch::mousePressed, pick_,
                [this, i](Qt::MouseButton button) { pick_->SamplePressed(i, button); });
        connect(sample, &ColorPatch::mouseMoved, pick_, &ScreenPick::SampleMoved);
        connect(sample, &ColorPatch::mouseReleased, pick_, &ScreenPick::SampleReleased);
        connect(sample, &ColorPatch::unusable, pick_, &ScreenPick::ReleaseLost);
    }
}

// Copy button k: the label's text as it stands. Unlike the autocopy, a failure here is reported.
void frmMain::CopyCode(int notation) {
    Run([&] {
        const QString text = ui_.lblCode[notation]->text();
        platform_.ClipboardClear();
        platform_.ClipboardSetText(text);
    });
}

} // namespace kromvi
