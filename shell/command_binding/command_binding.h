#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QAction;
class QWidget;

namespace kromvi {

class ColorCore;

// The one way a command reaches the person: a menu item (with the toolbar button and the keys that
// share it) or a button runs the command under the one error handler, so that nothing it throws
// leaves an event handler. The keys are the item's own shortcuts, set where the menu is built:
// each key is written once, and another window that shows the palette gets the keys of the items
// bound for every window with one GiveKeys call.
class CommandBinding : public QObject {
    Q_OBJECT

  public:
    // Where an item's keys act: in the window of its menu, or also in every other window of the
    // program that shows the palette (those given the keys).
    enum class Reach { OwnWindow, EveryWindow };

    explicit CommandBinding(ColorCore& core, QObject* parent = nullptr);

    // `item` runs `command`: its menu entry, its toolbar button and its keys alike.
    void Bind(QAction* item, std::function<void()> command, Reach reach = Reach::OwnWindow);
    // `button`'s click runs `command`.
    void Bind(QAbstractButton* button, std::function<void()> command);

    // Gives `window` the keys of every item bound so far for every window: a window's shortcuts
    // act in that window only. Each key runs its item, as the item's own key would (nothing while
    // the item is disabled). The keys live as long as the window.
    void GiveKeys(QWidget* window) const;

  private:
    ColorCore& core_;
    QList<QPointer<QAction>> everyWindow_;
};

} // namespace kromvi
