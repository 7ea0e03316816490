#include "command_binding.h"

#include "core/guarded.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>

namespace kromvi {

CommandBinding::CommandBinding(ColorCore& core, QObject* parent) : QObject(parent), core_(core) {}

void CommandBinding::Bind(QAction* item, std::function<void()> command, Reach reach) {
    connect(item, &QAction::triggered, this,
            [this, command = std::move(command)] { Guarded(core_, command); });
    if (reach == Reach::EveryWindow && !everyWindow_.contains(item))
        everyWindow_.append(item);
}

void CommandBinding::Bind(QAbstractButton* button, std::function<void()> command) {
    connect(button, &QAbstractButton::clicked, this,
            [this, command = std::move(command)] { Guarded(core_, command); });
}

void CommandBinding::GiveKeys(QWidget* window) const {
    for (const QPointer<QAction>& item : everyWindow_) {
        if (!item || item->shortcuts().isEmpty())
            continue;
        auto* key = new QAction(window);
        key->setObjectName(item->objectName() + QStringLiteral("Key"));
        key->setShortcuts(item->shortcuts());
        key->setShortcutContext(Qt::WindowShortcut);
        window->addAction(key);
        connect(key, &QAction::triggered, item, &QAction::trigger);
    }
}

} // namespace kromvi
