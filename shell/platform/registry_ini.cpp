// The registration of programs and files where the desktop has no registry: one INI file per
// root, named kromvi/registry.ini in the configuration folders, its groups the key paths with "/"
// (read by IniGroupValues, not QSettings, which splits values at commas and caches a file).
//   the local machine: every folder of XDG_CONFIG_DIRS (by default /etc/xdg), then etc/xdg under
//                      the prefix the program is installed in (its executable's folder/..)
//   the current user:  the user's configuration folder (XDG_CONFIG_HOME, by default ~/.config)
// The other roots have no file. Where several files hold the key, their values are listed in the
// order of the folders, so the first folder wins a lookup.

#include "ini_file.h"
#include "qt_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kromvi {
namespace {

const QString RegistryFile = QStringLiteral("kromvi/registry.ini");
// A registration is a few lines; a larger file is read no further than this.
constexpr qint64 MaxRegistryFileSize = 1024 * 1024;

QStringList RegistryFiles(RegistryRoot root) {
    QStringList folders;
    switch (root) {
    case RegistryRoot::LocalMachine: {
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_DIRS");
        folders = xdg.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (folders.isEmpty())
            folders.append(QStringLiteral("/etc/xdg"));
        folders.append(QCoreApplication::applicationDirPath() + QStringLiteral("/../etc/xdg"));
        break;
    }
    case RegistryRoot::CurrentUser:
        folders.append(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        break;
    default:
        break;
    }
    QStringList files;
    for (const QString& folder : folders) {
        const QString file = QDir::cleanPath(folder + QLatin1Char('/') + RegistryFile);
        if (!files.contains(file) && QFileInfo(file).isFile())
            files.append(file);
    }
    return files;
}

} // namespace

std::optional<QList<RegistryValue>> QtPlatform::ListRegistryValues(RegistryRoot root,
                                                                   const QString& keyPath) {
    std::optional<QList<RegistryValue>> values;
    for (const QString& path : RegistryFiles(root)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Read afresh each time, so every read of one file gives one answer.
        const std::optional<QList<IniValue>> group =
            IniGroupValues(file.read(MaxRegistryFileSize), keyPath);
        // A file without the key leaves the key unopened.
        if (!group)
            continue;
        if (!values)
            values.emplace();
        // INI values carry no type: each may hold %NAME% references.
        for (const IniValue& value : *group)
            values->append({value.name, value.value, true});
    }
    return values;
}

} // namespace kromvi
