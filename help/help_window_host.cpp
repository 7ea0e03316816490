/*
 * Keeps one help window across calls: a request for the same file reuses it, and another file
 * replaces it.
 */
#include "help_window_host.h"

#include "chm_file.h"
#include "help_window.h"

#include <QFileInfo>

namespace kromvi {
namespace {

// Canonical paths make links and relative spellings of one file equal. A missing file has an empty
// one and does not count as the same.
bool SameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

HelpWindowHost::HelpWindowHost(Platform& platform, std::function<void(QWidget*)> windowOpened)
    : platform_(platform), windowOpened_(std::move(windowOpened)) {}

HelpWindowHost::~HelpWindowHost() {
    delete window_.data();
}

std::int32_t HelpWindowHost::DisplayTopic(const QString& file, const QString& topic) {
    if (!window_ || !SameFile(window_->file().path(), file)) {
        std::unique_ptr<ChmFile> chm = ChmFile::Open(file);
        if (!chm)
            return 0;
        // The new file is already open here, so one that cannot be read leaves the old window as
        // it was.
        if (window_)
            window_->close();
        window_ = new HelpWindow(std::move(chm), platform_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        if (windowOpened_)
            windowOpened_(window_);
    }
    HelpWindow* window = window_;
    window->ShowTopic(topic);
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    // The window's handle is what the caller keeps; a window always has one once shown.
    const auto handle = static_cast<std::int32_t>(window->winId());
    // Zero means failure to the caller, so a handle whose low 32 bits are all zero is returned as
    // 1.
    return handle != 0 ? handle : 1;
}

} // namespace kromvi
