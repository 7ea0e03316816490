/*
 * Builds the main window's menu bar and fills its toolbar. Each command is created once, as an
 * action in a menu, and a toolbar button is that same action shown again, so enabling, disabling
 * or triggering it in one place holds for both. The menus therefore come first: a button takes its
 * tooltip from the key its item already has. No signal is connected here; the returned struct
 * gives the caller the actions to wire up, and object names make them findable.
 */
#include "main_window_controls.h"
#include "window_look.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace kromvi {
namespace {

// The menu creates the action and owns it. With no shortcut given, the empty key sequence leaves
// the item without a key. An ampersand in the caption marks the letter that picks the item while
// its menu is open, so each letter is used once per menu.
QAction* Item(QMenu* menu, const char* name, const QString& caption,
              const QKeySequence& shortcut = {}) {
    auto* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // The toolbar shows the item's picture; the menu keeps to its captions.
    action->setIconVisibleInMenu(false);
    return action;
}

// A separator is an action too, which is why it can carry an object name.
void Separator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

// A toolbar button for a menu item. Qt's own tooltip would drop the shortcut in brackets, so the
// tooltip is set in full: the item's name and its key.
void ToolButton(QToolBar* toolbar, QAction* item, const char* key, const char* imageKey,
                const QString& name) {
    item->setIcon(ToolbarIcon(QLatin1String(imageKey)));
    // For the Save item this gives "Save Palette (Ctrl+S)". The text is made once, so a later
    // change of shortcut would not reach it, and an item without a key would show empty brackets.
    // Portable text keeps the key names the same on every platform and in every language.
    item->setToolTip(
        QStringLiteral("%1 (%2)").arg(name, item->shortcut().toString(QKeySequence::PortableText)));
    // The toolbar makes its button while adding the action; before that, widgetForAction returns
    // null and there is nothing to name. The action still belongs to its menu.
    toolbar->addAction(item);
    toolbar->widgetForAction(item)->setObjectName(QLatin1String(key));
}

} // namespace

MainWindowMenus BuildMainWindowMenus(QMainWindow* window, QToolBar* toolbar) {
    MainWindowMenus m;
    // QMainWindow creates the bar on the first call if it has none. Building twice for one window
    // would append a second set of menus.
    QMenuBar* bar = window->menuBar();

    m.mnuFile = bar->addMenu(QStringLiteral("&File"));
    m.mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Keys must differ across all the menus, not just within one: when two enabled actions of a
    // window share a key, Qt reports it as ambiguous and triggers neither.
    m.mnuFileNew = Item(m.mnuFile, "mnuFileNew", QStringLiteral("&New Palette"),
                        QKeySequence(Qt::CTRL | Qt::Key_N));
    m.mnuFileOpen = Item(m.mnuFile, "mnuFileOpen", QStringLiteral("&Open Palette In Kromvi..."),
                         QKeySequence(Qt::CTRL | Qt::Key_O));
    m.mnuFileOpenInNotepad =
        Item(m.mnuFile, "mnuFileOpenInNotepad", QStringLiteral("Open Palette &In Notepad..."),
             QKeySequence(Qt::CTRL | Qt::Key_I));
    m.mnuFileSave = Item(m.mnuFile, "mnuFileSave", QStringLiteral("&Save Palette"),
                         QKeySequence(Qt::CTRL | Qt::Key_S));
    m.mnuFileSaveAs = Item(m.mnuFile, "mnuFileSaveAs", QStringLiteral("Save Palette &As..."));
    m.mnuFileExport = Item(m.mnuFile, "mnuFileExport", QStringLiteral("E&xport Palette..."));
    m.mnuFileImport = Item(m.mnuFile, "mnuFileImport", QStringLiteral("Im&port Palette..."));
    Separator(m.mnuFile, "mnuFileSeparator1");
    m.mnuFileExit = Item(m.mnuFile, "mnuFileExit", QStringLiteral("&Exit"));

    m.mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    m.mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    // Disabled, with their short captions, until the history has a step to name.
    m.mnuEditUndo =
        Item(m.mnuEdit, "mnuEditUndo", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // A disabled action ignores its shortcut as well as clicks.
    m.mnuEditUndo->setEnabled(false);
    // Made without a key because setShortcuts replaces the whole list, including one given here.
    m.mnuEditRedo = Item(m.mnuEdit, "mnuEditRedo", QStringLiteral("&Redo"));
    // The menu shows the first key.
    m.mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    m.mnuEditRedo->setEnabled(false);
    Separator(m.mnuEdit, "mnuEditSeparator0");
    m.mnuEditCopyColor =
        Item(m.mnuEdit, "mnuEditCopyColor",
             QStringLiteral("&Copy Colour From Selected Colour Mark"), QKeySequence(Qt::Key_F3));
    m.mnuEditPasteColor =
        Item(m.mnuEdit, "mnuEditPasteColor",
             QStringLiteral("&Paste Colour To Selected Colour Mark"), QKeySequence(Qt::Key_F4));
    m.mnuEditCopyCodeAs = m.mnuEdit->addMenu(QStringLiteral("Copy Code &As"));
    m.mnuEditCopyCodeAs->setObjectName(QStringLiteral("mnuEditCopyCodeAs"));
    // The submenu and the action that opens it are separate objects, and naming one does not name
    // the other. Both get the same name, so a lookup has to ask for the type too.
    m.mnuEditCopyCodeAs->menuAction()->setObjectName(QStringLiteral("mnuEditCopyCodeAs"));
    m.mnuEditCopyCodeRgb =
        Item(m.mnuEditCopyCodeAs, "mnuEditCopyCodeRgb", QStringLiteral("CSS &rgb()"));
    m.mnuEditCopyCodeHsl =
        Item(m.mnuEditCopyCodeAs, "mnuEditCopyCodeHsl", QStringLiteral("CSS &hsl()"));
    m.mnuEditCopyCodeOklch =
        Item(m.mnuEditCopyCodeAs, "mnuEditCopyCodeOklch", QStringLiteral("CSS &oklch()"));
    m.mnuEditPasteCode =
        Item(m.mnuEdit, "mnuEditPasteCode", QStringLiteral("Paste Co&de To Selected Colour Mark"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    m.mnuEditPickFromScreen =
        Item(m.mnuEdit, "mnuEditPickFromScreen", QStringLiteral("P&ick From Screen"),
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    Separator(m.mnuEdit, "mnuEditSeparator1");
    m.mnuEditFind = Item(m.mnuEdit, "mnuEditFind", QStringLiteral("&Find JavaScript Names"),
                         QKeySequence(Qt::Key_F5));

    m.mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    m.mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m.mnuHelpHelp =
        Item(m.mnuHelp, "mnuHelpHelp", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1));
    m.mnuHomePage = Item(m.mnuHelp, "mnuHomePage", QStringLiteral("&Visit Kromvi Home Page"));
    Separator(m.mnuHelp, "mnuHelpSeparator1");
    m.mnuHelpColorProperties =
        Item(m.mnuHelp, "mnuHelpColorProperties", QStringLiteral("&Colour Properties..."),
             QKeySequence(Qt::Key_F2));
    m.mnuHelpContrast =
        Item(m.mnuHelp, "mnuHelpContrast", QStringLiteral("C&ontrast Between Marks..."),
             QKeySequence(Qt::Key_F6));
    m.mnuHelpColorVision = Item(m.mnuHelp, "mnuHelpColorVision",
                                QStringLiteral("Colour V&ision..."), QKeySequence(Qt::Key_F7));
    Separator(m.mnuHelp, "mnuHelpSeparator2");
    m.mnuHelpAboutKromvi =
        Item(m.mnuHelp, "mnuHelpAboutKromvi", QStringLiteral("&About Kromvi..."));

    // Buttons 1 to 11; 5 and 9 are separators.
    ToolButton(toolbar, m.mnuFileNew, "btnNew", "New", QStringLiteral("New Palette"));
    ToolButton(toolbar, m.mnuFileOpen, "btnOpen", "Open", QStringLiteral("Open Palette In Kromvi"));
    ToolButton(toolbar, m.mnuFileOpenInNotepad, "btnOpenInNotepad", "JST",
               QStringLiteral("Open Palette In Notepad"));
    ToolButton(toolbar, m.mnuFileSave, "btnSave", "Save", QStringLiteral("Save Palette"));
    // Four buttons precede this separator, making it position 5; three more follow, so the next
    // one is 9, with Help at 10 and Colour Properties at 11. Inserting a button shifts every later
    // position.
    toolbar->addSeparator();
    ToolButton(toolbar, m.mnuEditCopyColor, "btnCopyColor", "Copy",
               QStringLiteral("Copy Colour From Selected Colour Mark"));
    ToolButton(toolbar, m.mnuEditPasteColor, "btnPasteColor", "Paste",
               QStringLiteral("Paste Colour To Selected Colour Mark"));
    ToolButton(toolbar, m.mnuEditFind, "btnFind", "FIND", QStringLiteral("Find JavaScript Names"));
    toolbar->addSeparator();
    ToolButton(toolbar, m.mnuHelpHelp, "btnHelp", "Help", QStringLiteral("Help"));
    ToolButton(toolbar, m.mnuHelpColorProperties, "btnColorProperties", "Properties",
               QStringLiteral("Colour Properties"));
    // The menu bar owns the menus and they own their items, so these pointers hold only as long as
    // those objects live.
    return m;
}

} // namespace kromvi
