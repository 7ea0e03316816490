#include "application.h"

#include "help/html_help.h"
#include "shell/about/about_links.h"
#include "shell/about/frm_about.h"
#include "shell/code_commands/dragged_color.h"
#include "shell/main_window/screen_pick.h"
#include "shell/platform/fixed_size_windows.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtPlugin>

// PNG files read without probing every image plugin (shell/image_files/png_file_plugin.h).
Q_IMPORT_PLUGIN(PngFilePlugin)

namespace kromvi {

Application::Application(Platform& platform)
    : platform_(platform), window_(platform, core_), palettes_(core_), contrast_(core_),
      fileState_(core_), files_(platform, core_, fileState_,
                                FileCommandWindow{&window_, window_.controls().hsbRed,
                                                  window_.controls().picSampleContainer}),
      exchange_(platform, core_, files_, fileState_,
                FileCommandWindow{&window_, window_.controls().hsbRed,
                                  window_.controls().picSampleContainer}),
      codes_(platform, core_),
      help_(platform, [this](QWidget* window) { window_.AddProgramWindow(window); }),
      document_(files_, fileState_), history_(core_, document_),
      historyCommands_(core_, history_, [this] { return window_.screenPick().Picking(); }) {
    historyCommands_.AttachMainWindow(window_);
    ConnectPaletteWindows(window_, palettes_, &historyCommands_);
    ConnectContrastWindow(window_, contrast_, &historyCommands_);
    ConnectFileCommands(window_, files_);
    ConnectExchangeCommands(window_, exchange_);
    ConnectCodeCommands(window_, codes_);
    WindowCommands& commands = window_.commands();
    commands.Help = [this] { Help(); };
    commands.HomePage = [this] { OpenWebLink(platform_, HomePageAddress()); };
    commands.About = [this] { About(); };
}

// A fresh help object for every Help command; the help window stays open after it is gone.
void Application::Help() {
    HTMLHelp help(platform_, help_);
    help.SetCHMFile(QStringLiteral("kromvi.chm"));
    help.SetHHTopicURL(QStringLiteral("kromvi1.htm"));
    std::int32_t callingForm = 0;
    help.HHDisplayTopicURL(callingForm);
}

void Application::About() {
    auto* about = new frmAbout(platform_, &window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    window_.AddProgramWindow(about);
    about->exec();
}

bool Application::Start() {
    {
        // The start-up palette is where the history begins, no step of it.
        const ColorCore::Act startUp(core_, PaletteAct::Unrecorded);
        if (!window_.Load())
            return false;
    }
    window_.show();
    return true;
}

void Application::OpenPaletteFile(const QString& path) {
    // Part of the start-up: no step of the history (a file dropped later is).
    Guarded(core_, [&] {
        const ColorCore::Act startUp(core_, PaletteAct::Unrecorded);
        files_.OpenPaletteFile(path);
    });
}

void ConnectPaletteWindows(frmMain& window, PaletteWindows& palettes, HistoryCommands* history) {
    palettes.SetWindowLoaded([&window, history](QWidget* loaded) {
        window.AddProgramWindow(loaded);
        if (history)
            history->InstallKeys(loaded);
    });
    WindowCommands& commands = window.commands();
    commands.ShowWebsafe = [&palettes] { palettes.Show(PaletteKind::Websafe); };
    commands.ShowFailsafe = [&palettes] { palettes.Show(PaletteKind::Failsafe); };
    commands.ShowJavaScript = [&palettes] { palettes.Show(PaletteKind::JavaScript); };
}

void ConnectContrastWindow(frmMain& window, ContrastWindowHost& contrast,
                           HistoryCommands* history) {
    contrast.SetWindowLoaded([&window, history](QWidget* loaded) {
        window.AddProgramWindow(loaded);
        if (history)
            history->InstallKeys(loaded);
    });
    window.commands().ShowContrast = [&contrast] { contrast.Show(); };
}

void ConnectFileCommands(frmMain& window, FileCommands& files) {
    WindowCommands& commands = window.commands();
    commands.NewPalette = [&files] { files.NewPalette(); };
    commands.OpenPalette = [&files] { files.OpenPalette(); };
    commands.OpenPaletteInNotepad = [&files] { files.OpenPaletteInNotepad(); };
    commands.SavePalette = [&files] { return files.SavePalette(); };
    commands.SavePaletteAs = [&files] { files.SavePaletteAs(); };
    commands.OpenPaletteFile = [&files](const QString& path) { files.OpenPaletteFile(path); };
}

void ConnectExchangeCommands(frmMain& window, ExchangeCommands& exchange) {
    WindowCommands& commands = window.commands();
    commands.ExportPalette = [&exchange] { exchange.ExportPalette(); };
    commands.ImportPalette = [&exchange] { exchange.ImportPalette(); };
}

void ConnectCodeCommands(frmMain& window, CodeCommands& codes) {
    WindowCommands& commands = window.commands();
    commands.CopyCodeAs = [&codes](CssForm form) { codes.CopyCodeAs(form); };
    commands.PasteCode = [&codes] { codes.PasteCode(); };
    commands.DraggedColor = [](const QMimeData& data) { return DraggedColor(data); };
    commands.DropColor = [&codes](int mark, ColorRGB color) { codes.DropColor(mark, color); };
}

int RunKromvi(QApplication& app, Platform& platform, const std::function<void(QWidget*)>& whenShown,
              const QString& paletteFile) {
    // No applicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Kromvi"));
    QApplication::setOrganizationName(QStringLiteral("Kromvi"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KROMVI_APP_ID));
    FixedSizeWindows::Install();

    Application program(platform);
    // Message boxes and every later window show the main window's icon.
    QApplication::setWindowIcon(program.window().windowIcon());
    if (!program.Start())
        return 1;
    if (whenShown)
        whenShown(&program.window());
    // From the event loop: the window is on the screen before any message about the file.
    if (!paletteFile.isEmpty())
        QTimer::singleShot(0, &app,
                           [&program, paletteFile] { program.OpenPaletteFile(paletteFile); });
    return app.exec();
}

} // namespace kromvi
