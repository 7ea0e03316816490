/*
 * Runs commands from menu items and buttons through Guarded, and repeats the shortcuts of shared
 * menus in other windows. A repeated key holds no command: it triggers the original item, whose
 * Bind connection does the work.
 */
#include "command_binding.h"

#include "core/guarded.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QWidget>

namespace kromvi {

CommandBinding::CommandBinding(ColorCore& core, QObject* parent) : QObject(parent), core_(core) {}

void CommandBinding::Bind(QAction* item, std::function<void()> command) {
    connect(item, &QAction::triggered, this,
            [this, command = std::move(command)] { Guarded(core_, command); });
}

void CommandBinding::ShareKeys(QMenu* menu) {
    // A menu listed twice would give a window two actions on one key, which Qt treats as ambiguous
    // and triggers neither.
    if (!shared_.contains(menu))
        shared_.append(menu);
}

void CommandBinding::Bind(QAbstractButton* button, std::function<void()> command) {
    connect(button, &QAbstractButton::clicked, this,
            [this, command = std::move(command)] { Guarded(core_, command); });
}

namespace {

void GiveKeysOf(const QMenu& menu, QWidget* window) {
    for (QAction* item : menu.actions()) {
        if (const QMenu* submenu = item->menu()) {
            GiveKeysOf(*submenu, window);
            continue;
        }
        if (item->shortcuts().isEmpty())
            continue;
        auto* key = new QAction(window);
        key->setObjectName(item->objectName() + QStringLiteral("Key"));
        key->setShortcuts(item->shortcuts());
        key->setShortcutContext(Qt::WindowShortcut);
        window->addAction(key);
        QObject::connect(key, &QAction::triggered, item, &QAction::trigger);
    }
}

} // namespace

// Reads the menus as they stand at the call, so items added later pass on no keys. A menu
// destroyed since ShareKeys has become null and is skipped.
void CommandBinding::GiveKeys(QWidget* window) const {
    for (const QPointer<QMenu>& menu : shared_) {
        if (menu)
            GiveKeysOf(*menu, window);
    }
}

} // namespace kromvi
