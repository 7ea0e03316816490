#include "qt_platform.h"

#include "screen_source.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QWidget>
#include <stdexcept>

namespace kromvi {
namespace {

const QString TextFileFilter = QStringLiteral("Text Files (*.txt)");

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
    if (locked_)
        locked_->setUpdatesEnabled(true);
    locked_ = window;
    if (window)
        window->setUpdatesEnabled(false);
}

QString QtPlatform::GetSaveFileName(QWidget* owner, const QString& title) {
    return QFileDialog::getSaveFileName(owner, title, QString(), TextFileFilter);
}

QString QtPlatform::GetOpenFileName(QWidget* owner, const QString& title) {
    return QFileDialog::getOpenFileName(owner, title, QString(), TextFileFilter);
}

void QtPlatform::OpenInTextViewer(const QString& path) {
#ifdef Q_OS_WIN
    const bool started = QProcess::startDetached(QStringLiteral("notepad.exe"), {path});
#else
    const bool started = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
    if (!started)
        throw std::runtime_error("the text viewer could not be started");
}

bool QtPlatform::OpenAddress(const QString& address) {
    return QDesktopServices::openUrl(QUrl(address));
}

int QtPlatform::ColorDepth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw std::runtime_error("no screen");
    return screen->depth();
}

QPoint QtPlatform::CursorPos() {
    return QCursor::pos();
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

QVariant QtPlatform::ReadSetting(const QString& key) {
    return QSettings().value(key);
}

// --- Screen colour picker ---

QtPlatform::QtPlatform() : screen_(ScreenSource::Create()) {}

QtPlatform::~QtPlatform() = default;

ScreenPixels QtPlatform::ReadScreenAroundPointer(int radius) {
    return screen_->ReadAroundPointer(radius);
}

bool QtPlatform::PickThroughDesktop() {
    return screen_->PickThroughDesktop();
}

bool QtPlatform::PickColorOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) {
    return screen_->PickOnDesktop(parent, std::move(done));
}

} // namespace kromvi
