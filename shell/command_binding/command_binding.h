#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace kromvi {

class ColorCore;

// The one way a command reaches the person: a menu item (with the toolbar button and the keys that
// share it) or a button runs the command under the one error handler, so that nothing it throws
// leaves an event handler. The keys are the item's own shortcuts, set where the menu is built:
// each key is written once, and another window that shows the palette gets the keys of the menus
// shared with every window with one GiveKeys call.
class CommandBinding : public QObject {
    Q_OBJECT

  public:
    explicit CommandBinding(ColorCore& core, QObject* parent = nullptr);

    // `item` runs `command`: its menu entry, its toolbar button and its keys alike.
    void Bind(QAction* item, std::function<void()> command);
    // `button`'s click runs `command`.
    void Bind(QAbstractButton* button, std::function<void()> command);

    // The keys of every item in `menu` and its submenus act in every window given the keys, as
    // they act in the menu's own window; the keys of other menus stay there.
    void ShareKeys(QMenu* menu);

    // Gives `window` the keys of the shared menus' items: a window's shortcuts act in that window
    // only. Each key runs its item, as the item's own key would (nothing while the item is
    // disabled). The keys live as long as the window.
    void GiveKeys(QWidget* window) const;

  private:
    ColorCore& core_;
    QList<QPointer<QMenu>> shared_;
};

} // namespace kromvi
