// The registration of programs and files where the desktop has no registry: one INI file per
// root, named kromvi/registry.ini, its groups the key paths with "/" (read by IniGroupValues, not
// QSettings, which splits values at commas and caches a file).
//   the local machine: the configuration folders first, an administrator's own registration:
//                      every folder of XDG_CONFIG_DIRS (by default /etc/xdg), then etc/xdg under
//                      the prefix the program is installed in (its executable's folder/..); then
//                      the data folders, where an installed package keeps its registration (and
//                      loses it when it is removed): every folder of XDG_DATA_DIRS (by default
//                      /usr/local/share and /usr/share), then share under the prefix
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

// The folders a variable lists, in its order; its default when it is unset or empty.
QStringList Folders(const char* variable, const QStringList& fallback) {
    const QStringList folders =
        qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders.isEmpty() ? fallback : folders;
}

QStringList RegistryFiles(RegistryRoot root) {
    QStringList folders;
    switch (root) {
    case RegistryRoot::LocalMachine: {
        const QString prefix = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
        folders = Folders("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
        folders.append(prefix + QStringLiteral("/etc/xdg"));
        folders.append(Folders("XDG_DATA_DIRS",
                               {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}));
        folders.append(prefix + QStringLiteral("/share"));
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
