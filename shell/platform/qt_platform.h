#pragma once

#include "platform.h"

#include <QPointer>

namespace kromvi {

// The desktop as Qt 6 provides it.
class QtPlatform : public Platform {
  public:
    MessageResult ShowMessage(const QString& text, MessageButtons buttons, MessageIcon icon,
                              const QString& title) override;
    void ClipboardClear() override;
    void ClipboardSetText(const QString& text) override;
    void ProcessPendingEvents() override;
    void UnloadWindow(QWidget* window) override;
    void LockWindowUpdate(QWidget* window) override;
    QString GetSaveFileName(QWidget* owner, const QString& title) override;
    QString GetOpenFileName(QWidget* owner, const QString& title) override;
    void OpenInTextViewer(const QString& path) override;
    bool OpenAddress(const QString& address) override;
    int ColorDepth() override;
    QPoint CursorPos() override;
    PackedColor PixelAt(const QPoint& pos) override;
    void SetCapture(QWidget* widget) override;
    void ReleaseCapture() override;

    // --- Help and About ---
    std::optional<QList<RegistryValue>> ListRegistryValues(RegistryRoot root,
                                                           const QString& keyPath) override;
    PackedColor SystemColor(int index) override;
    QString ProgramDirectory() override;

  private:
    // One frozen window at a time, as the callers expect; a QPointer because the window may be
    // gone by the time the freeze is released.
    QPointer<QWidget> locked_;
};

} // namespace kromvi
