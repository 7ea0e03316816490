#pragma once

#include "platform.h"

#include <QPointer>
#include <chrono>
#include <memory>

namespace kromvi {

class ScreenSource;

// The desktop as Qt 6 provides it.
class QtPlatform : public Platform {
  public:
    MessageResult ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                              const QString& title) override;
    void ClipboardClear() override;
    void ClipboardSetText(const QString& text) override;
    QString ClipboardText() override;
    void ProcessPendingEvents() override;
    void UnloadWindow(QWidget* window) override;
    void LockWindowUpdate(QWidget* window) override;
    QString GetSaveFileName(QWidget* owner, const QString& title, const QString& start) override;
    QString GetOpenFileName(QWidget* owner, const QString& title, const QString& start) override;
    FileChoice GetFilteredSaveFileName(QWidget* owner, const QString& title,
                                       const QStringList& filters, const QString& start) override;
    FileChoice GetFilteredOpenFileName(QWidget* owner, const QString& title,
                                       const QStringList& filters, const QString& start) override;
    void OpenInTextViewer(const QString& path, OpenerDone done) override;
    void OpenAddress(const QString& address, OpenerDone done) override;
    // The desktop's opener and how long its answer is awaited; tests put a stand-in there.
    struct Opener {
        QString program = QStringLiteral("xdg-open");
        std::chrono::milliseconds patience{4000};
    };
    void SetOpener(const Opener& opener) { opener_ = opener; }
    int ColorDepth() override;
    void SetCapture(QWidget* widget) override;
    void ReleaseCapture() override;

    // --- Help and About ---
    std::optional<QList<RegistryValue>> ListRegistryValues(RegistryRoot root,
                                                           const QString& keyPath) override;
    PackedColor SystemColor(int index) override;
    QString ProgramDirectory() override;

    // --- Screen colour picker ---
    QtPlatform();
    ~QtPlatform() override;
    ScreenPixels ReadScreenAroundPointer(int radius) override;
    void MovePointerBy(int dx, int dy) override;
    bool PickThroughDesktop() override;
    bool PickColorOnDesktop(QWidget* parent, std::function<void(const DesktopPick&)> done) override;
    bool TakeInputForPick(QWidget* window) override;
    void ReleaseInputForPick() override;

  private:
    Opener opener_;
    // The parent of the openers awaited: they go, unheard, with the platform.
    std::unique_ptr<QObject> openerRuns_;

    // One frozen window at a time, as the callers expect; a QPointer because the window may be
    // gone by the time the freeze is released.
    QPointer<QWidget> locked_;

    // --- Screen colour picker ---
    std::unique_ptr<ScreenSource> screen_;
};

} // namespace kromvi
