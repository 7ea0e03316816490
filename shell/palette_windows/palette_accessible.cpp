/*
 * Presents a palette window to screen readers as a window whose children are buttons, one for each
 * colour cell. Qt asks the installed factory for an interface, the factory makes a
 * WindowAccessible, and that makes a CellAccessible when a cell is first asked for. Cells keep no
 * data of their own but read the window for their text, place and focus, and a press goes to its
 * TakeColor. Child indexes start at 0 and cell numbers at 1, with 0 meaning no cell.
 */
#include "palette_accessible.h"

#include "palette_window.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

namespace kromvi {
namespace {

// A cell has no QObject of its own, so object() is null and the QPointer stands in for a lifetime
// check: once the window is gone, isValid() is false, text and rectangle are empty and a press
// does nothing.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CellAccessible(PaletteWindow* window, int cell) : window_(window), cell_(cell) {}

    bool isValid() const override { return !window_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(window_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (!window_ || (t != QAccessible::Name && t != QAccessible::Description))
            return QString();
        // The tooltip names the cell; it is its description as well, as for every control.
        return window_->CellTip(cell_);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!window_)
            return QRect();
        // The layout gives the cell in window coordinates, while accessibility clients expect
        // screen coordinates.
        const QRect r = VisibleCellRect(window_->layout(), cell_);
        return QRect(window_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = true;
        // The window's focus cell counts only while the window is active, the same condition as in
        // focusChild().
        s.focused = window_ && window_->isActiveWindow() && window_->FocusCell() == cell_;
        s.invisible = !window_ || !window_->isVisible();
        return s;
    }

    // Qt finds the press action through this cast; without it the cell would be announced as a
    // button that cannot be pressed.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (window_ && name == pressAction())
            window_->TakeColor(cell_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QPointer<PaletteWindow> window_;
    int cell_;
};

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(PaletteWindow* window)
        : QAccessibleWidget(window, QAccessible::Window),
          cells_(static_cast<std::size_t>(window->CellCount()), 0) {}
    ~WindowAccessible() override {
        // Registering gave the interfaces to Qt's cache, so they are released through their ids;
        // cells never asked for have nothing to release.
        for (QAccessible::Id id : cells_) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return palette()->CellCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made on first use and kept, so a screen reader sees the same object for a cell each time.
        QAccessible::Id& id = cells_[static_cast<std::size_t>(index)];
        // Index 0 becomes cell 1, index 1 cell 2, and so on.
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(palette(), index + 1));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i) {
            // Looks only at cells already made, so a search creates no interfaces.
            const QAccessible::Id id = cells_[static_cast<std::size_t>(i)];
            if (id != 0 && QAccessible::accessibleInterface(id) == child)
                return i;
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // The screen reader's point in logical pixels: the cell painted under it, as for a click.
        const int cell = palette()->CellPaintedAt(palette()->mapFromGlobal(QPointF(x, y)));
        // A point on cell 5 gives child 4; a point on no cell gives null.
        return cell == 0 ? nullptr : child(cell - 1);
    }
    QAccessibleInterface* focusChild() const override {
        const int cell = palette()->FocusCell();
        return palette()->isActiveWindow() && cell != 0 ? child(cell - 1) : nullptr;
    }

  private:
    PaletteWindow* palette() const { return static_cast<PaletteWindow*>(widget()); }

    // Mutable because child() is const in Qt's interface but fills the slots.
    mutable std::vector<QAccessible::Id> cells_;
};

// Null tells Qt to try its other factories. The name is taken from the meta-object, so it includes
// the namespace and follows a renaming of the class.
QAccessibleInterface* PaletteAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PaletteWindow::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new WindowAccessible(static_cast<PaletteWindow*>(object));
    return nullptr;
}

} // namespace

// The static's initialiser runs on the first call only, so calling this again is harmless.
void InstallPaletteAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&PaletteAccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace kromvi
