// How the main window shows what the core asks it to show.

#include "color_bar.h"
#include "color_patch.h"
#include "core/notation.h"
#include "frm_main.h"
#include "name_box.h"
#include "shell/platform/platform.h"
#include "typed_values.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace kromvi {
namespace {

const QString Title = QStringLiteral("Kromvi");

const QString LowColorDepthText = QStringLiteral(
    "The color depth of your monitor has a low value.\r\n\r\n"
    "Kromvi will look better if you select a higher value in the Control Panel in Windows.");

const QString SampleTip =
    QStringLiteral("Drag and drop from here to pick a colour anywhere on the screen");

} // namespace

void frmMain::CheckColorDepth() {
    if (platform_.ColorDepth() < 24)
        platform_.ShowMessage(LowColorDepthText, MessageButtons::OK, MessageIcon::Information,
                              Title);
}

void frmMain::LockUpdates() {
    platform_.LockWindowUpdate(this);
}

void frmMain::UnlockUpdates() {
    platform_.LockWindowUpdate(nullptr);
}

void frmMain::ProcessPendingEvents() {
    platform_.ProcessPendingEvents();
}

void frmMain::ProceduresEnded() noexcept {
    held_->Replay();
}

void frmMain::ShowFatalErrorMessage() {
    platform_.ShowMessage(QString::fromStdString(FatalErrorText), MessageButtons::OK,
                          MessageIcon::Critical, Title);
}

void frmMain::UnloadAllWindows() {
    // The fatal close: a window that fails to close must not keep the others open.
    const auto others = programWindows_;
    for (const QPointer<QWidget>& window : others) {
        try {
            if (window)
                platform_.UnloadWindow(window);
        } catch (...) {
        }
    }
    platform_.UnloadWindow(this);
}

void frmMain::UnloadOtherWindows() {
    // Closing a window may change the list.
    const auto others = programWindows_;
    for (const QPointer<QWidget>& window : others) {
        if (window)
            platform_.UnloadWindow(window);
    }
}

MessageResult frmMain::ShowMessage(const std::string& text, MessageButtons buttons,
                                   MessageIcon icon, const std::string& title) {
    return platform_.ShowMessage(QString::fromStdString(text), buttons, icon,
                                 QString::fromStdString(title));
}

bool frmMain::SavePalette() {
    return SavePaletteCommand();
}

void frmMain::SetCaption(const std::string& caption) {
    // Qt reads "[*]" in a title as the place of its modified mark and drops it; doubled, it shows
    // as written. The core keeps the caption as it is, and Save reads it there.
    setWindowTitle(
        QString::fromStdString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void frmMain::ShowMarkSelected(int mark) {
    // Silent: the core is already running the selection.
    const QSignalBlocker quiet(ui_.optColor[mark]);
    ui_.optColor[mark]->setChecked(true);
}

void frmMain::ShowSampleStates(int selectedMark) {
    for (int k = 1; k <= MarkCount; ++k) {
        const bool selected = k == selectedMark;
        ui_.picSample[k]->setToolTip(selected ? SampleTip : QString());
        ui_.picSample[k]->setAccessibleDescription(ui_.picSample[k]->toolTip());
        ui_.picSample[k]->setEnabled(selected);
    }
}

void frmMain::ShowSample(int mark, PackedColor color) {
    ui_.picSample[mark]->SetColor(color);
}

void frmMain::SetNameBox(int mark, const std::string& text) {
    ui_.txtName[mark]->SetName(QString::fromStdString(text));
}

void frmMain::PlaceNameCaretAtEnd(int mark) {
    NameBox* box = ui_.txtName[mark];
    box->setCursorPosition(static_cast<int>(box->text().size()));
}

void frmMain::SetSliders(const ColorRGB& color) {
    // Each setValue that changes a value runs that slider's event before the next slider moves.
    ui_.hsbRed->setValue(color.Red);
    ui_.hsbGreen->setValue(color.Green);
    ui_.hsbBlue->setValue(color.Blue);
}

ColorRGB frmMain::SliderValues() {
    return MakeRGB(ui_.hsbRed->value(), ui_.hsbGreen->value(), ui_.hsbBlue->value());
}

void frmMain::ShowValueBoxes(const ColorRGB& color) {
    valueBoxes_->ShowValues(color);
}

void frmMain::DisableSetButton() {
    valueBoxes_->DisableSetButton();
}

void frmMain::ShowColorProps(const PropLetters& letters) {
    for (int i = 1; i <= MarkCount; ++i) {
        QLabel* label = ui_.lblColorProp[i];
        const QString text = QString::fromStdString(letters[i]);
        if (label->text() == text)
            continue;
        label->setText(text);
        // A screen reader reads the label's name (which mark), then the letters; Qt announces the
        // change of the description.
        label->setAccessibleDescription(text);
    }
}

void frmMain::PaintColorBar(const ColorBar& levels) {
    ui_.lblColorBar->PaintColorBar(levels);
}

void frmMain::ShowCodeTexts(const CodeTexts& texts) {
    for (int k = 1; k <= NotationCount; ++k) {
        QLabel* label = ui_.lblCode[k];
        const QString text = QString::fromStdString(texts[k]);
        if (label->text() == text)
            continue;
        label->setText(text);
        // A screen reader reads the label's name (its notation), then this.
        label->setAccessibleDescription(text);
    }
}

void frmMain::CopyCodeToClipboard() {
    // Another program may hold the clipboard; the autocopy then does nothing, silently. Each step
    // is on its own: a clipboard that cannot be emptied still gets the text.
    try {
        platform_.ClipboardClear();
    } catch (...) {
    }
    try {
        platform_.ClipboardSetText(ui_.lblCode[core_.AutoCopyFormat]->text());
    } catch (...) {
    }
}

void frmMain::EnableSampleContainer() {
    ui_.picSampleContainer->setEnabled(true);
}

void frmMain::SwitchAutoCopyOn(int notation) {
    const QSignalBlocker quiet(ui_.optAutoCopy[notation]);
    ui_.optAutoCopy[notation]->setChecked(true);
}

void frmMain::SwitchSetDecOn() {
    // Not silent: switching Dec on from Hex refreshes and copies, as a click on Dec does.
    valueBoxes_->SwitchSetDecOn();
}

void frmMain::EnablePasteColor(bool enabled) {
    menus_.mnuEditPasteColor->setEnabled(enabled);
}

} // namespace kromvi
