#include "window_look.h"

#include "bundled_icon_engine.h"

#include <QHash>

// The resource lives in a static library, whose initialiser the linker would drop unless called.
static void InitMainWindowResources() {
    Q_INIT_RESOURCE(main_window);
}

namespace kromvi {
namespace {

void EnsureResources() {
    static const bool done = (InitMainWindowResources(), true);
    (void)done;
}

// Image key to the file stem in the resource.
const QHash<QString, QString>& ToolbarPictures() {
    static const QHash<QString, QString> pictures = {
        {QStringLiteral("New"), QStringLiteral("new")},
        {QStringLiteral("Open"), QStringLiteral("open")},
        {QStringLiteral("JST"), QStringLiteral("text-viewer")},
        {QStringLiteral("Save"), QStringLiteral("save")},
        {QStringLiteral("Copy"), QStringLiteral("copy")},
        {QStringLiteral("Paste"), QStringLiteral("paste")},
        {QStringLiteral("FIND"), QStringLiteral("find")},
        {QStringLiteral("Help"), QStringLiteral("help")},
        {QStringLiteral("Properties"), QStringLiteral("properties")},
    };
    return pictures;
}

QIcon BundledIcon(const QString& stem, const QList<int>& sizes) {
    EnsureResources();
    return QIcon(new BundledIconEngine(QStringLiteral(":/kromvi/icons/") + stem, sizes));
}

} // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    // Picks DejaVu Sans Condensed where it is installed; elsewhere Qt narrows DejaVu Sans itself.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QIcon ToolbarIcon(const QString& imageKey) {
    const auto it = ToolbarPictures().constFind(imageKey);
    if (it == ToolbarPictures().constEnd())
        return {};
    return BundledIcon(*it, {16, 32});
}

QIcon KromviIcon() {
    return BundledIcon(QStringLiteral("kromvi"), {16, 32, 64});
}

} // namespace kromvi
