#include "window_look.h"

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

struct ToolbarPicture {
    const char* themeName; // freedesktop icon naming
    const char* bundled;   // file stem in the resource
};

const QHash<QString, ToolbarPicture>& ToolbarPictures() {
    static const QHash<QString, ToolbarPicture> pictures = {
        {QStringLiteral("New"), {"document-new", "new"}},
        {QStringLiteral("Open"), {"document-open", "open"}},
        {QStringLiteral("JST"), {"accessories-text-editor", "text-viewer"}},
        {QStringLiteral("Save"), {"document-save", "save"}},
        {QStringLiteral("Copy"), {"edit-copy", "copy"}},
        {QStringLiteral("Paste"), {"edit-paste", "paste"}},
        {QStringLiteral("FIND"), {"edit-find", "find"}},
        {QStringLiteral("Help"), {"help-contents", "help"}},
        {QStringLiteral("Properties"), {"document-properties", "properties"}},
    };
    return pictures;
}

QIcon BundledIcon(const QString& stem, std::initializer_list<int> sizes) {
    EnsureResources();
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/kromvi/icons/%1-%2.png").arg(stem).arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace

QFont WindowFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    // Picks DejaVu Sans Condensed where it is installed; elsewhere Qt narrows DejaVu Sans itself.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QIcon BundledToolbarIcon(const QString& imageKey) {
    const auto it = ToolbarPictures().constFind(imageKey);
    if (it == ToolbarPictures().constEnd())
        return {};
    return BundledIcon(QLatin1String(it->bundled), {16, 32});
}

QIcon ToolbarIcon(const QString& imageKey) {
    const auto it = ToolbarPictures().constFind(imageKey);
    if (it == ToolbarPictures().constEnd())
        return {};
    return QIcon::fromTheme(QLatin1String(it->themeName), BundledToolbarIcon(imageKey));
}

QIcon KromviIcon() {
    return BundledIcon(QStringLiteral("kromvi"), {16, 32, 64});
}

} // namespace kromvi
