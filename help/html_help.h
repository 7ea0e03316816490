#pragma once

#include "shell/platform/registry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kromvi {

class HelpDisplay;
class Platform;

// Finds a compiled help file and shows one of its topics. The file is looked for in the system's
// registration of help files first, then in the program's own folder; what goes wrong is told in
// a message box of the class's own, and no error ever leaves HHDisplayTopicURL. One object serves
// one display: every member starts empty.
class HTMLHelp {
  public:
    HTMLHelp(Platform& platform, HelpDisplay& display);

    // Shows HHTopicURL of CHMFile. The calling window is not used: the help window has no owner.
    void HHDisplayTopicURL(std::int32_t& CallingForm);
    // Looks the file name of `strFile` up in the registration and sets HHRegFileName,
    // HHRegFilePath and HHRegFileExists.
    void HHCheckRegistry(QString strFile);
    // Completes a bare file name in `FileToFind` to a path (the registered folder, else the
    // program's folder) and tells whether that path is an existing regular file; a missing file
    // is reported.
    bool EnsureFileExists(QString& FileToFind);

    void SetHHTopicURL(const QString& vData) { hhTopicURL_ = vData; }
    QString HHTopicURL() const { return hhTopicURL_; }
    void SetCHMFile(const QString& vData) { chmFile_ = vData; }
    QString CHMFile() const { return chmFile_; }

    // Nothing sets these three; they stay empty and false.
    QString HHDefaultURL() const { return {}; }
    QString HHWindow() const { return {}; }
    bool HHShowOnTop() const { return false; }

    QString HHRegFileName() const { return hhRegFileName_; }
    QString HHRegFilePath() const { return hhRegFilePath_; }
    bool HHRegFileExists() const { return hhRegFileExists_; }
    std::int32_t HHWndHandle() const { return hhWndHandle_; }

  private:
    struct RegistryValueMatch {
        QString ValueName;
        QString ValueLine;
    };

    bool IsValidCHMFile(const QString& name);
    RegistryValueMatch FindRegistryValue(const QString& root, const QString& subkey,
                                         const QString& valueName);
    static std::optional<RegistryRoot> RegistryRootFromName(const QString& root);
    void HelpClassMessage(const QString& text);

    Platform& platform_;
    HelpDisplay& display_;
    QString chmFile_;
    QString hhTopicURL_;
    QString hhRegFileName_;
    QString hhRegFilePath_;
    bool hhRegFileExists_ = false;
    std::int32_t hhWndHandle_ = 0;
};

} // namespace kromvi
