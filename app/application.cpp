/*
 * Builds the program out of its parts, wires them together and runs the event loop. One ColorCore
 * is shared by the main window and the palette, file, exchange, code and history commands, so they
 * all act on the same state. The Connect functions turn menu items, buttons and drops into calls
 * on those command objects, captured by reference; the objects must therefore live as long as a
 * command can run. RunKromvi prepares the names and guards, builds and starts the Application, and
 * leaves the bus, the shortcut and the file or pick to the first turn of the event loop.
 */
#include "application.h"

#include "app/bus/hand_over.h"
#include "app/bus/portal_shortcut.h"
#include "help/html_help.h"
#include "pick_requests.h"
#include "shell/about/about_links.h"
#include "shell/about/frm_about.h"
#include "shell/main_window/screen_pick.h"
#include "shell/platform/fixed_size_windows.h"
#include "shell/platform/readable_style.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtPlugin>

// PNG files read without probing every image plugin (shell/image_files/png_file_plugin.h).
Q_IMPORT_PLUGIN(PngFilePlugin)

namespace kromvi {

// Members are built in the order the header declares them, whatever the order of this list, and
// several lean on earlier ones: the file and exchange commands take controls out of window_,
// exchange_ takes files_, and document_ takes files_ and fileState_. Moving a declaration in the
// header can hand a constructor an object that does not exist yet.
Application::Application(Platform& platform)
    : platform_(platform), window_(platform, core_), palettes_(core_), contrast_(core_),
      colorVision_(core_), fileState_(core_),
      files_(platform, core_, fileState_,
             FileCommandWindow{&window_, window_.controls().hsbRed,
                               window_.controls().picSampleContainer}),
      exchange_(platform, core_, files_, fileState_,
                FileCommandWindow{&window_, window_.controls().hsbRed,
                                  window_.controls().picSampleContainer}),
      codes_(platform, core_),
      help_(platform, [this](QWidget* window) { window_.AddProgramWindow(window); }),
      clickPick_(platform, core_, &window_), document_(files_, fileState_),
      history_(core_, document_), historyCommands_(core_, history_, [this] {
          // There are two kinds of pick, the window's own and the click pick; the history commands
          // are told of a pick while either one runs.
          return window_.screenPick().Picking() || clickPick_.Picking();
      }) {
    ConnectHistory(window_, historyCommands_);
    ConnectPaletteWindows(window_, palettes_);
    ConnectContrastWindow(window_, contrast_);
    ConnectColorVisionWindow(window_, colorVision_);
    // Both hosts keep to one placement, passed by pointer. beside_ is declared before them, so it
    // is built earlier and destroyed later than either.
    contrast_.SetPlacement(&beside_);
    colorVision_.SetPlacement(&beside_);
    ConnectFileCommands(window_, files_);
    ConnectExchangeCommands(window_, exchange_);
    ConnectCodeCommands(window_, codes_);
    CommandBinding& bind = window_.commands();
    const MainWindowMenus& m = window_.menus();
    bind.Bind(m.mnuHelpHelp, [this] { Help(); });
    bind.Bind(m.mnuHomePage, [this] { OpenWebLink(platform_, HomePageAddress()); });
    bind.Bind(m.mnuHelpAboutKromvi, [this] { About(); });
    bind.Bind(m.mnuEditPickFromScreen, [this] { clickPick_.Start(); });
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
    // On the heap because WA_DeleteOnClose deletes the dialog when it closes; a local object would
    // be destroyed twice. For the same reason the pointer must not be used once exec() has
    // returned.
    auto* about = new frmAbout(platform_, &window_);
    about->setAttribute(Qt::WA_DeleteOnClose);
    window_.AddProgramWindow(about);
    about->exec();
}

bool Application::Start() {
    // Loading comes before showing, so a failed start leaves no window behind; RunKromvi turns the
    // false into exit code 1.
    if (!Load())
        return false;
    window_.show();
    return true;
}

bool Application::Load() {
    // The start-up palette is where the history begins, no step of it.
    const ColorCore::Act startUp(core_, PaletteAct::Unrecorded);
    // The return value is worked out while startUp is still alive, so the whole load runs inside
    // the unrecorded act.
    return window_.Load();
}

void Application::OpenPaletteFile(const QString& path) {
    // Part of the start-up: no step of the history (a file dropped later is).
    Guarded(core_, [&] {
        // The act lives inside the lambda: it covers just this one opening and ends when the
        // lambda is left, by return or by exception.
        const ColorCore::Act startUp(core_, PaletteAct::Unrecorded);
        files_.OpenPaletteFile(path);
    });
}

void ConnectHistory(frmMain& window, HistoryCommands& history) {
    CommandBinding& bind = window.commands();
    const MainWindowMenus& m = window.menus();
    bind.Bind(m.mnuEditUndo, [&history] { history.Undo(); });
    bind.Bind(m.mnuEditRedo, [&history] { history.Redo(); });
    history.AttachEditor(window.historyControls());
}

void ConnectPaletteWindows(frmMain& window, PaletteWindows& palettes) {
    // Set before the buttons are bound, so that no palette window can be loaded without being
    // registered and given the keys.
    palettes.SetWindowLoaded([&window](QWidget* loaded) {
        window.AddProgramWindow(loaded);
        window.commands().GiveKeys(loaded);
    });
    CommandBinding& bind = window.commands();
    const MainWindowControls& ui = window.controls();
    bind.Bind(ui.cmdWebsafe, [&palettes] { palettes.Show(PaletteKind::Websafe); });
    bind.Bind(ui.cmdFailsafe, [&palettes] { palettes.Show(PaletteKind::Failsafe); });
    bind.Bind(ui.cmdJavaScript, [&palettes] { palettes.Show(PaletteKind::JavaScript); });
}

void ConnectContrastWindow(frmMain& window, ContrastWindowHost& contrast) {
    contrast.SetWindowLoaded([&window](QWidget* loaded) {
        window.AddProgramWindow(loaded);
        window.commands().GiveKeys(loaded);
    });
    window.commands().Bind(window.menus().mnuHelpContrast, [&contrast] { contrast.Show(); });
}

void ConnectColorVisionWindow(frmMain& window, ColorVisionWindowHost& colorVision) {
    colorVision.SetWindowLoaded([&window](QWidget* loaded) {
        window.AddProgramWindow(loaded);
        window.commands().GiveKeys(loaded);
    });
    window.commands().Bind(window.menus().mnuHelpColorVision,
                           [&colorVision] { colorVision.Show(); });
}

void ConnectFileCommands(frmMain& window, FileCommands& files) {
    CommandBinding& bind = window.commands();
    const MainWindowMenus& m = window.menus();
    bind.Bind(m.mnuFileNew, [&files] { files.NewPalette(); });
    bind.Bind(m.mnuFileOpen, [&files] { files.OpenPalette(); });
    bind.Bind(m.mnuFileOpenInNotepad, [&files] { files.OpenPaletteInNotepad(); });
    bind.Bind(m.mnuFileSaveAs, [&files] { files.SavePaletteAs(); });
    // Save is also what the core's "Do you want to save it?" runs: the window's item runs it.
    window.SetSavePalette([&files] { return files.SavePalette(); });
    // A dropped file goes straight to the file commands and not through
    // Application::OpenPaletteFile, which would open it in an unrecorded act.
    window.drops().SetOpenFile([&files](const QString& path) { files.OpenPaletteFile(path); });
}

void ConnectExchangeCommands(frmMain& window, ExchangeCommands& exchange) {
    CommandBinding& bind = window.commands();
    bind.Bind(window.menus().mnuFileExport, [&exchange] { exchange.ExportPalette(); });
    bind.Bind(window.menus().mnuFileImport, [&exchange] { exchange.ImportPalette(); });
}

void ConnectCodeCommands(frmMain& window, CodeCommands& codes) {
    CommandBinding& bind = window.commands();
    const MainWindowMenus& m = window.menus();
    // The three copy items share one command and differ only in the CssForm they pass; a further
    // notation needs its own item and binding here.
    bind.Bind(m.mnuEditCopyCodeRgb, [&codes] { codes.CopyCodeAs(CssForm::Rgb); });
    bind.Bind(m.mnuEditCopyCodeHsl, [&codes] { codes.CopyCodeAs(CssForm::Hsl); });
    bind.Bind(m.mnuEditCopyCodeOklch, [&codes] { codes.CopyCodeAs(CssForm::Oklch); });
    bind.Bind(m.mnuEditPasteCode, [&codes] { codes.PasteCode(); });
    window.drops().SetDropColor(
        [&codes](int mark, ColorRGB color) { codes.DropColor(mark, color); });
}

void PrepareApplication() {
    // No applicationDisplayName: X11 would append it to every window title.
    QApplication::setApplicationName(QStringLiteral("Kromvi"));
    // Qt derives the default places of settings and data from the organization and application
    // names, so changing either one makes code that relies on those defaults look elsewhere.
    QApplication::setOrganizationName(QStringLiteral("Kromvi"));
    QGuiApplication::setDesktopFileName(QStringLiteral(KROMVI_APP_ID));
    FixedSizeWindows::Install();
    ReadableStyle::Install();
}

int RunKromvi(QApplication& app, Platform& platform, const std::function<void(QWidget*)>& whenShown,
              const QString& paletteFile, bool pick) {
    // This has to precede the Application, whose constructor already creates the main window.
    PrepareApplication();
    Application program(platform);
    // Message boxes and every later window show the main window's icon.
    QApplication::setWindowIcon(program.window().windowIcon());
    if (!program.Start())
        return 1;
    if (whenShown)
        whenShown(&program.window());
    // The service keeps callbacks obtained from requests, so requests is declared first. The
    // locals go in reverse order when the event loop ends: the shortcut, the service with its bus
    // name, the requests, then the program.
    PickRequests requests(program);
    ApplicationService service(requests.ForBus());
    std::unique_ptr<PortalShortcut> shortcut;
    // From the event loop: the window is on the screen before any message about the file, before
    // the pick and before the bus is asked for its name.
    QTimer::singleShot(0, &app, [&] {
        // Only the program that serves the bus binds the desktop's key.
        if (SessionBusReachable(QProcessEnvironment::systemEnvironment()) &&
            service.Claim(QDBusConnection::sessionBus())) {
            // Created only after a successful claim and held outside the lambda, so that it lasts
            // until RunKromvi returns.
            shortcut = std::make_unique<PortalShortcut>(QDBusConnection::sessionBus());
            QObject::connect(shortcut.get(), &PortalShortcut::activated, &program.window(),
                             [&requests](const QVariantMap& data) {
                                 // The data is copied into the inner lambda, because WhenIdle may
                                 // run it after the signal's own argument is gone.
                                 requests.WhenIdle([&requests, data] { requests.Pick(data); });
                             });
            // Started after the connection is made, so no activation can arrive unheard.
            shortcut->Start();
        }
        // A file wins over a pick: when both are given, the file is opened and no pick starts.
        if (!paletteFile.isEmpty())
            program.OpenPaletteFile(paletteFile);
        else if (pick)
            requests.Pick(LauncherPlatformData(QProcessEnvironment::systemEnvironment()));
    });
    return app.exec();
}

} // namespace kromvi
