/*
 * Turns a help file name into a path and has the display show a topic of it, reporting failures in
 * message boxes. HHDisplayTopicURL checks the name, completes it through EnsureFileExists and
 * passes the path on. For a bare name EnsureFileExists calls HHCheckRegistry, which leaves its
 * answer in the hhReg members and itself calls EnsureFileExists on the registered path; that path
 * holds a separator, so the calls go no deeper.
 */
#include "html_help.h"

#include "environment.h"
#include "help_display.h"
#include "path_rules.h"
#include "shell/platform/platform.h"

#include <QFileInfo>

namespace kromvi {
namespace {

const QString MessageTitle = QStringLiteral("HTML Help Class");
const QString HelpFilesKey = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");

// The exact path, as a regular file: no wildcard matching, and a folder that happens to carry
// the help file's name does not count.
bool IsRegularFile(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

HTMLHelp::HTMLHelp(Platform& platform, HelpDisplay& display)
    : platform_(platform), display_(display) {}

void HTMLHelp::HHDisplayTopicURL(std::int32_t& CallingForm) {
    (void)CallingForm;
    // Help is never worth ending the program for: whatever fails here ends the display quietly,
    // the checks' own messages aside.
    try {
        if (!IsValidCHMFile(chmFile_))
            return;
        // Changes chmFile_ in place: from here on CHMFile returns the completed path.
        if (!EnsureFileExists(chmFile_))
            return;
        hhWndHandle_ = display_.DisplayTopic(chmFile_, hhTopicURL_);
        if (hhWndHandle_ == 0)
            HelpClassMessage(QStringLiteral("The file ") + chmFile_ +
                             QStringLiteral(" could not be opened."));
    } catch (...) {
    }
}

void HTMLHelp::HHCheckRegistry(QString strFile) {
    if (strFile.isEmpty())
        return;
    hhRegFileExists_ = false;
    if (!IsValidCHMFile(strFile))
        return;
    strFile = BareFileName(strFile);

    const RegistryValueMatch match =
        FindRegistryValue(QStringLiteral("HKLM"), HelpFilesKey, strFile);
    // The match is empty when the lookup found nothing. Clearing the name is what tells
    // EnsureFileExists to use the program's folder.
    if (match.ValueName.compare(strFile, Qt::CaseInsensitive) != 0 || match.ValueName.isEmpty()) {
        hhRegFileName_.clear();
        hhRegFilePath_.clear();
        return;
    }
    hhRegFileName_ = match.ValueName;
    // The data follows the name and its "=": a name that itself holds "=" must not cut it.
    QString data = match.ValueLine.mid(match.ValueName.size() + 1);
    // FindRegistryValue ends the line with a carriage return. For the name "a=b.chm", 7 characters
    // long, and the line "a=b.chm=/help" plus that return, mid(8) leaves "/help" and the return,
    // which is cut here.
    if (data.endsWith(QLatin1Char('\r')))
        data.chop(1);
    hhRegFilePath_ = data;

    QString registered = JoinPath(hhRegFilePath_, hhRegFileName_);
    if (EnsureFileExists(registered))
        hhRegFileExists_ = true;
}

// A path with a separator is checked as it stands. A bare name takes the registered folder
// whenever a registration was found: "kromvi.chm" registered under "/help" becomes
// "/help/kromvi.chm".
bool HTMLHelp::EnsureFileExists(QString& FileToFind) {
    if (!ContainsPathSeparator(FileToFind)) {
        HHCheckRegistry(FileToFind);
        if (!hhRegFileName_.isEmpty())
            FileToFind = JoinPath(hhRegFilePath_, hhRegFileName_);
        else
            FileToFind = JoinPath(platform_.ProgramDirectory(), FileToFind);
    }
    if (IsRegularFile(FileToFind))
        return true;
    HelpClassMessage(QStringLiteral("The file ") + FileToFind + QStringLiteral(" does not exist."));
    return false;
}

bool HTMLHelp::IsValidCHMFile(const QString& name) {
    // Only the last three characters are compared, in either case; the content is judged later,
    // when the display opens the file.
    if (name.size() >= 3 && name.right(3).compare(QLatin1String("chm"), Qt::CaseInsensitive) == 0)
        return true;
    HelpClassMessage(name + QStringLiteral(" is not a valid HTML Help file."));
    return false;
}

HTMLHelp::RegistryValueMatch HTMLHelp::FindRegistryValue(const QString& root, const QString& subkey,
                                                         const QString& valueName) {
    RegistryValueMatch result;
    // A failure ends the search with what it has found so far.
    try {
        const std::optional<RegistryRoot> key = RegistryRootFromName(root);
        if (!key)
            return result;
        const std::optional<QList<RegistryValue>> values =
            platform_.ListRegistryValues(*key, subkey);
        if (!values)
            return result;
        for (const RegistryValue& value : *values) {
            if (value.name.compare(valueName, Qt::CaseInsensitive) != 0)
                continue;
            // The name keeps the caller's spelling and the line the registry's. They differ only
            // in case, so HHCheckRegistry can cut the line by the name's length.
            result.ValueName = valueName;
            // An expandable value may hold references to environment variables, which must be
            // replaced before the data can serve as a folder.
            const QString data =
                value.expandable ? ExpandEnvironmentReferences(value.data) : value.data;
            result.ValueLine = value.name + QLatin1Char('=') + data + QLatin1Char('\r');
            break;
        }
    } catch (...) {
    }
    return result;
}

// Accepts the short root names in any case; an unknown one gives nullopt, and FindRegistryValue
// then returns an empty match.
std::optional<RegistryRoot> HTMLHelp::RegistryRootFromName(const QString& root) {
    const QString name = root.toUpper();
    if (name == QLatin1String("HKCU"))
        return RegistryRoot::CurrentUser;
    if (name == QLatin1String("HKLM"))
        return RegistryRoot::LocalMachine;
    if (name == QLatin1String("HKU"))
        return RegistryRoot::Users;
    if (name == QLatin1String("HKDD"))
        return RegistryRoot::DynData;
    if (name == QLatin1String("HKCC"))
        return RegistryRoot::CurrentConfig;
    if (name == QLatin1String("HKCR"))
        return RegistryRoot::ClassesRoot;
    return std::nullopt;
}

void HTMLHelp::HelpClassMessage(const QString& text) {
    // A message that cannot be shown is passed over; the class carries on.
    try {
        platform_.ShowMessage(text, MessageButtons::OK, MessageIcon::Warning, MessageTitle);
    } catch (...) {
    }
}

} // namespace kromvi
