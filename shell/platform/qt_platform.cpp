#include "qt_platform.h"

#include "opener_run.h"
#include "screen_source.h"
#include "text_file_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace kromvi {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::OK:
        return QMessageBox::Ok;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

Platform::FileChoice ChooseFile(QWidget* owner, const QString& title, const QString& start,
                                const std::function<void(QFileDialog&)>& configure,
                                const QStringList& filters = {}) {
    // Owned by a QPointer: a fatal close may take the owner, and the dialog with it, while the
    // dialog runs.
    QPointer<QFileDialog> dialog = new QFileDialog(owner, title);
    configure(*dialog);
    StartTextFileDialogAt(*dialog, start);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return {};
    Platform::FileChoice choice;
    if (accepted) {
        choice.path = dialog->selectedFiles().value(0);
        choice.filter = std::max<int>(0, filters.indexOf(dialog->selectedNameFilter()));
    }
    delete dialog;
    return choice;
}

QString ChooseTextFile(QWidget* owner, const QString& title, const QString& start,
                       QFileDialog::AcceptMode mode) {
    return ChooseFile(owner, title, start,
                      [mode](QFileDialog& dialog) { ConfigureTextFileDialog(dialog, mode); })
        .path;
}

Platform::FileChoice ChooseFilteredFile(QWidget* owner, const QString& title,
                                        const QStringList& filters, const QString& start,
                                        QFileDialog::AcceptMode mode) {
    return ChooseFile(
        owner, title, start,
        [&](QFileDialog& dialog) { ConfigureFilteredFileDialog(dialog, mode, filters); }, filters);
}

} // namespace

MessageResult QtPlatform::ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                                      const QString& title) {
    // The program's texts break lines with CR LF; a Qt label would show the CR.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    QMessageBox box(ToQtIcon(icon), title, shown, ToQtButtons(buttons),
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(buttons == MessageButtons::OK ? QMessageBox::Ok : QMessageBox::Yes);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return ResultYes;
    case QMessageBox::No:
        return ResultNo;
    case QMessageBox::Cancel:
        return ResultCancel;
    default:
        // Closed without a button: the answer that changes nothing.
        return buttons == MessageButtons::OK            ? ResultOK
               : buttons == MessageButtons::YesNoCancel ? ResultCancel
                                                        : ResultNo;
    }
}

void QtPlatform::ClipboardClear() {
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

void QtPlatform::ClipboardSetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

QString QtPlatform::ClipboardText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void QtPlatform::ProcessPendingEvents() {
    // Only the program's own callers pump, in the middle of their work: timer ticks and repaints
    // run, but a click or a key waits in the queue until the work is done, so it can never act on
    // a half-selected mark or a half-loaded palette.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::UnloadWindow(QWidget* window) {
    if (window)
        window->close();
}

void QtPlatform::LockWindowUpdate(QWidget* window) {
    if (locked_) {
        locked_->setUpdatesEnabled(true);
        // Painted at once: the update that re-enabling schedules can be lost (seen after a file
        // dropped on a mark's option button opened), and the window then showed the old palette
        // until something else was repainted.
        locked_->repaint();
    }
    locked_ = window;
    if (window)
        window->setUpdatesEnabled(false);
}

QString QtPlatform::GetSaveFileName(QWidget* owner, const QString& title, const QString& start) {
    return ChooseTextFile(owner, title, start, QFileDialog::AcceptSave);
}

QString QtPlatform::GetOpenFileName(QWidget* owner, const QString& title, const QString& start) {
    return ChooseTextFile(owner, title, start, QFileDialog::AcceptOpen);
}

Platform::FileChoice QtPlatform::GetFilteredSaveFileName(QWidget* owner, const QString& title,
                                                         const QStringList& filters,
                                                         const QString& start) {
    return ChooseFilteredFile(owner, title, filters, start, QFileDialog::AcceptSave);
}

Platform::FileChoice QtPlatform::GetFilteredOpenFileName(QWidget* owner, const QString& title,
                                                         const QStringList& filters,
                                                         const QString& start) {
    return ChooseFilteredFile(owner, title, filters, start, QFileDialog::AcceptOpen);
}

void QtPlatform::OpenInTextViewer(const QString& path, OpenerDone done) {
#ifdef Q_OS_WIN
    OpenerRun::Start("notepad.exe", QFile::encodeName(path), opener_.patience, std::move(done),
                     openerRuns_.get());
#else
    // As an address: an opener reads no option from it, whatever the file's name.
    OpenerRun::Start(QFile::encodeName(opener_.program), QUrl::fromLocalFile(path).toEncoded(),
                     opener_.patience, std::move(done), openerRuns_.get());
#endif
}

void QtPlatform::OpenAddress(const QString& address, OpenerDone done) {
#ifdef Q_OS_WIN
    const bool opened = QDesktopServices::openUrl(QUrl(address));
    QTimer::singleShot(0, openerRuns_.get(), [opened, done = std::move(done)] { done(opened); });
#else
    OpenerRun::Start(QFile::encodeName(opener_.program), QUrl(address).toEncoded(),
                     opener_.patience, std::move(done), openerRuns_.get());
#endif
}

int QtPlatform::ColorDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw std::runtime_error("no screen");
    return screen->depth();
}

void QtPlatform::SetCapture(QWidget* widget) {
    // The crosshair shows over every window while the grab lasts; the release restores the
    // pointer.
    if (widget)
        widget->grabMouse(Qt::CrossCursor);
}

void QtPlatform::ReleaseCapture() {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

// --- Help and About ---

PackedColor QtPlatform::SystemColor(int index) {
    struct Role {
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    // The desktop's system colour numbers, in order, as the palette's roles.
    // clang-format off
    static constexpr Role roles[] = {
        {QPalette::Active,   QPalette::Mid},             //  0 scroll bar
        {QPalette::Active,   QPalette::Dark},            //  1 desktop
        {QPalette::Active,   QPalette::Highlight},       //  2 active caption
        {QPalette::Inactive, QPalette::Highlight},       //  3 inactive caption
        {QPalette::Active,   QPalette::Window},          //  4 menu
        {QPalette::Active,   QPalette::Base},            //  5 window
        {QPalette::Active,   QPalette::Shadow},          //  6 window frame
        {QPalette::Active,   QPalette::WindowText},      //  7 menu text
        {QPalette::Active,   QPalette::Text},            //  8 window text
        {QPalette::Active,   QPalette::HighlightedText}, //  9 caption text
        {QPalette::Active,   QPalette::Window},          // 10 active border
        {QPalette::Inactive, QPalette::Window},          // 11 inactive border
        {QPalette::Active,   QPalette::Dark},            // 12 application workspace
        {QPalette::Active,   QPalette::Highlight},       // 13 highlight
        {QPalette::Active,   QPalette::HighlightedText}, // 14 highlighted text
        {QPalette::Active,   QPalette::Button},          // 15 button face
        {QPalette::Active,   QPalette::Dark},            // 16 button shadow
        {QPalette::Disabled, QPalette::Text},            // 17 grey text
        {QPalette::Active,   QPalette::ButtonText},      // 18 button text
        {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
        {QPalette::Active,   QPalette::Light},           // 20 button highlight
        {QPalette::Active,   QPalette::Shadow},          // 21 dark 3D shadow
        {QPalette::Active,   QPalette::Midlight},        // 22 light 3D face
        {QPalette::Active,   QPalette::ToolTipText},     // 23 tooltip text
        {QPalette::Active,   QPalette::ToolTipBase},     // 24 tooltip background
    };
    // clang-format on
    if (index < 0 || index >= static_cast<int>(std::size(roles)))
        return 0;
    const QColor color = QApplication::palette().color(roles[index].group, roles[index].role);
    return Pack(color.red(), color.green(), color.blue());
}

QString QtPlatform::ProgramDirectory() {
    return QCoreApplication::applicationDirPath();
}

// --- Screen colour picker ---

QtPlatform::QtPlatform()
    : openerRuns_(std::make_unique<QObject>()), screen_(ScreenSource::Create()) {}

QtPlatform::~QtPlatform() = default;

ScreenPixels QtPlatform::ReadScreenAroundPointer(int radius) {
    return screen_->ReadAroundPointer(radius);
}

void QtPlatform::MovePointerBy(int dx, int dy) {
    screen_->MovePointerBy(dx, dy);
}

bool QtPlatform::PickThroughDesktop() {
    return screen_->PickThroughDesktop();
}

bool QtPlatform::PickColorOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) {
    return screen_->PickOnDesktop(parent, std::move(done));
}

bool QtPlatform::TakeInputForPick(QWidget* window) {
    return screen_->TakeInput(window);
}

void QtPlatform::ReleaseInputForPick() {
    screen_->ReleaseInput();
}

} // namespace kromvi
