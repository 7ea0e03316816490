// The registration of programs and files where the desktop has no registry: one INI file per
// root, named kromvi/registry.ini in the configuration folders, its groups the key paths with "/".
//   the local machine: every folder of XDG_CONFIG_DIRS (by default /etc/xdg), then etc/xdg under
//                      the prefix the program is installed in (its executable's folder/..)
//   the current user:  the user's configuration folder (XDG_CONFIG_HOME, by default ~/.config)
// The other roots have no file. Where several files hold the key, their values are listed in the
// order of the folders, so the first folder wins a lookup.

#include "qt_platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace kromvi {
namespace {

const QString RegistryFile = QStringLiteral("kromvi/registry.ini");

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
    QString group = keyPath;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));

    std::optional<QList<RegistryValue>> values;
    for (const QString& file : RegistryFiles(root)) {
        QSettings settings(file, QSettings::IniFormat);
        if (settings.status() != QSettings::NoError)
            continue;
        settings.beginGroup(group);
        const QStringList names = settings.childKeys();
        // A key holds values or further keys; a file without it leaves the key unopened.
        if (names.isEmpty() && settings.childGroups().isEmpty())
            continue;
        if (!values)
            values.emplace();
        for (const QString& name : names) {
            const QVariant value = settings.value(name);
            // An unquoted value with a comma reads as a list; put it back together.
            const QString data = value.userType() == QMetaType::QStringList
                                     ? value.toStringList().join(QStringLiteral(", "))
                                     : value.toString();
            // INI values carry no type: each may hold %NAME% references.
            values->append({name, data, true});
        }
    }
    return values;
}

} // namespace kromvi
