/*
 * Ties a window's life to the core's observer list: Follow registers it and draws it once, each
 * notification redraws it whole, and the destructor takes it off the list. The core must therefore
 * outlive the window.
 */
#include "palette_follower_window.h"

#include "core/color_core.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QString>

namespace kromvi {

PaletteFollowerWindow::PaletteFollowerWindow(ColorCore& core, const QString& objectName,
                                             const QString& title)
    : QWidget(nullptr), core_(core) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAccessibleName(title);
    // A fixed single border with the close box only, like the palette windows.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

PaletteFollowerWindow::~PaletteFollowerWindow() {
    core_.RemoveObserver(*this);
}

// Left to the derived class to call, since Redraw is pure virtual here and needs the parts built
// there.
void PaletteFollowerWindow::Follow() {
    core_.AddObserver(*this);
    following_ = true;
    Redraw();
}

void PaletteFollowerWindow::ColorRefreshed(int, ColorRGB, ColorRGB) {
    Redraw();
}

void PaletteFollowerWindow::NameChanged(int, const std::string&, const std::string&) {
    Redraw();
}

void PaletteFollowerWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PaletteFollowerWindow::closeEvent(QCloseEvent* event) {
    // Set while the window still exists, so whoever asks during the close already hears of it.
    closing_ = true;
    event->accept();
}

} // namespace kromvi
