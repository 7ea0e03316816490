// The Qt implementation of the platform, for the operations that need no modal dialog.

#include "shell/platform/qt_platform.h"
#include "shell/platform/text_file_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QWidget>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <sys/wait.h>

using namespace kromvi;

namespace {

// Records its close events; refuses them when told to.
class Window : public QWidget {
  public:
    // Counts refused closes as well, because it is raised before the event is accepted or ignored.
    int closeEvents = 0;
    bool refuse = false;

  protected:
    // Qt hides a widget on close only if the event was accepted, so a refused one stays visible.
    void closeEvent(QCloseEvent* event) override {
        ++closeEvents;
        event->setAccepted(!refuse);
    }
};

// A stand-in for the desktop's opener: writes its arguments, one a line, and its process number
// into files of its folder, then does what the test asked of it.
struct Opener {
    // Holds the script and the files it writes, and is removed together with the Opener.
    QTemporaryDir dir;
    QString program;

    // The behaviour is shell text that runs last, after the arguments and the process number have
    // been written. With "exec sleep 600" the sleep takes over the shell's process, so the
    // recorded number stays right.
    explicit Opener(const QString& behaviour) {
        program = dir.filePath(QStringLiteral("opener"));
        QFile script(program);
        if (!script.open(QIODevice::WriteOnly))
            return;
        // The number of arguments is the first line, so an argument that was split on the way
        // shows up. The file is written under another name and then moved, so a reader finds it
        // whole or not at all.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "printf '%s\\n' \"$#\" \"$@\" > '%1/arguments.tmp'\n"
                                    "mv '%1/arguments.tmp' '%1/arguments'\n"
                                    "echo $$ > '%1/pid'\n"
                                    "%2\n")
                         .arg(dir.path(), behaviour)
                         .toUtf8());
        // The text must be on disk before the script is started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The file ends with a line end, so "1\nx\n" splits into "1", "x" and an empty piece, which is
    // dropped. A missing file gives an empty list.
    QStringList Arguments() const {
        QFile file(dir.filePath(QStringLiteral("arguments")));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        lines.removeLast();
        return lines;
    }

    // 0 means that there is no number yet, whether the file is missing or still empty, so a test
    // can poll until it is positive.
    int Pid() const {
        QFile file(dir.filePath(QStringLiteral("pid")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
    }
};

// A process that has ended and been reaped has no entry left; one that ended unreaped is a zombie.
QString ProcessState(int pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return QStringLiteral("gone");
    const QByteArray line = stat.readAll();
    // A line looks like "12 (sleep) S 1 ...". The name in parentheses may itself hold blanks or a
    // parenthesis, so the state is found from the last one: it stands two characters further on.
    const int end = line.lastIndexOf(')');
    return end < 0 ? QString() : QString::fromLatin1(line.mid(end + 2, 1));
}

// Filled by an opener callback. The count shows an answer that came too early, twice or not at
// all.
struct Answer {
    int calls = 0;
    bool opened = false;
};

} // namespace

// Tests that need a QtPlatform build their own, so a frozen window or a chosen opener does not
// carry over. The clipboard, the palette and the environment belong to the whole process and are
// shared by the tests. The file dialogs are configured by free functions and need no platform
// object.
class TestQtPlatform : public QObject {
    Q_OBJECT

  private slots:
    void clipboardHoldsExactlyTheText();
    void oneFrozenWindowAtATime();
    void releaseAfterTheFrozenWindowIsGone();
    void unloadRunsTheCloseEvent();
    void registryFromIniFiles_data();
    void registryFromIniFiles();
    void registryReadsConfigurationThenData_data();
    void registryReadsConfigurationThenData();
    void systemColours();
    void textFileDialogs_data();
    void textFileDialogs();
    void filteredFileDialogs_data();
    void filteredFileDialogs();
    void fileDialogColumnsInView_data();
    void fileDialogColumnsInView();
    void fileDialogStart_data();
    void fileDialogStart();
    void openerResult_data();
    void openerResult();
    void openerStillRunningIsReapedWhenItEnds();
    void openerLeftRunningWithThePlatform();
};

void TestQtPlatform::clipboardHoldsExactlyTheText() {
    QtPlatform platform;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Gives ClipboardClear something to remove, so that an empty clipboard afterwards proves its
    // work.
    clipboard->setText(QStringLiteral("before"));
    platform.ClipboardClear();
    QVERIFY(clipboard->text().isEmpty());
    platform.ClipboardSetText(QStringLiteral("&H000000FF&"));
    QCOMPARE(clipboard->text(QClipboard::Clipboard), QStringLiteral("&H000000FF&"));
}

void TestQtPlatform::oneFrozenWindowAtATime() {
    QtPlatform platform;
    QWidget first, second;
    platform.LockWindowUpdate(&first);
    QVERIFY(!first.updatesEnabled());
    // Freezing another window releases the first.
    platform.LockWindowUpdate(&second);
    QVERIFY(first.updatesEnabled());
    QVERIFY(!second.updatesEnabled());
    platform.LockWindowUpdate(nullptr);
    QVERIFY(second.updatesEnabled());
    // Releasing twice is harmless.
    platform.LockWindowUpdate(nullptr);
    QVERIFY(second.updatesEnabled());
}

void TestQtPlatform::releaseAfterTheFrozenWindowIsGone() {
    QtPlatform platform;
    // On the heap, so that it can be deleted while the platform still has it frozen.
    auto* window = new QWidget;
    platform.LockWindowUpdate(window);
    delete window;
    platform.LockWindowUpdate(nullptr); // must not touch the deleted window
    // The platform must also remain usable: after the deleted window, another one can be frozen as
    // usual.
    QWidget next;
    platform.LockWindowUpdate(&next);
    QVERIFY(!next.updatesEnabled());
    platform.LockWindowUpdate(nullptr);
}

void TestQtPlatform::unloadRunsTheCloseEvent() {
    QtPlatform platform;
    Window window;
    window.show();
    // The refused close comes first. If UnloadWindow hid the window without asking, it would be
    // invisible here already.
    window.refuse = true;
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 1);
    QVERIFY(window.isVisible());
    window.refuse = false;
    // The same object is used again, and it lives on the stack, so unloading may close a window
    // but must not delete it.
    platform.UnloadWindow(&window);
    QCOMPARE(window.closeEvents, 2);
    QVERIFY(!window.isVisible());
    // A null window is accepted and ignored.
    platform.UnloadWindow(nullptr);
}

// The registration of help files: kromvi/registry.ini in each folder of XDG_CONFIG_DIRS for the
// local machine, in XDG_CONFIG_HOME for the user.
void TestQtPlatform::registryFromIniFiles_data() {
    QTest::addColumn<QStringList>("systemFiles"); // one file's text per system folder
    QTest::addColumn<QString>("userFile");
    QTest::addColumn<int>("root");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("values"); // "name=data; ..." or "none" when the key is not there

    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");
    // Ends with a line end, so a row only has to append its key lines.
    const QString group = QStringLiteral("[Software/Microsoft/Windows/HTML Help]\n");
    const int machine = static_cast<int>(RegistryRoot::LocalMachine);
    QTest::newRow("the key's values, names as written")
        << QStringList{group + "kromvi.chm=/usr/share/kromvi\nOTHER.CHM=\"/opt/x y\"\n"} << ""
        << machine << key << "kromvi.chm=/usr/share/kromvi; OTHER.CHM=/opt/x y";
    QTest::newRow("a comma in an unquoted value") << QStringList{group + "kromvi.chm=/x/a,b\n"}
                                                  << "" << machine << key << "kromvi.chm=/x/a,b";
    QTest::newRow("the group in another letter case")
        << QStringList{"[software/microsoft/windows/html help]\nkromvi.chm=/lower\n"} << ""
        << machine << key << "kromvi.chm=/lower";
    QTest::newRow("a header without ]")
        << QStringList{"[Software/Microsoft/Windows/HTML Help\nkromvi.chm=/x\n"} << "" << machine
        << key << "none";
    // The value comes back with %HOME% still in it, since the listing does not expand references.
    QTest::newRow("references stay for the reader to expand")
        << QStringList{group + "kromvi.chm=%HOME%/help\n"} << "" << machine << key
        << "kromvi.chm=%HOME%/help";
    // Within one file the first of two equal names wins, but across folders both are listed, in
    // folder order. The caller sees the earlier folder's value first.
    QTest::newRow("the first folder first")
        << QStringList{group + "kromvi.chm=/first\n", group + "kromvi.chm=/second\n"} << ""
        << machine << key << "kromvi.chm=/first; kromvi.chm=/second";
    // A file that lacks the key does not end the search through the remaining folders.
    QTest::newRow("key in the second folder only")
        << QStringList{"[Other]\nx=1\n", group + "kromvi.chm=/second\n"} << "" << machine << key
        << "kromvi.chm=/second";
    QTest::newRow("no such key") << QStringList{"[Other]\nx=1\n"} << "" << machine << key << "none";
    QTest::newRow("no file") << QStringList{} << "" << machine << key << "none";
    // The two roots are kept apart: the machine's value exists as well and must not appear in the
    // user's list.
    QTest::newRow("the user's own file")
        << QStringList{group + "kromvi.chm=/machine\n"} << group + "kromvi.chm=/user\n"
        << static_cast<int>(RegistryRoot::CurrentUser) << key << "kromvi.chm=/user";
    // A root that no file stands for gives "none", even though the machine's file has the key.
    QTest::newRow("a root without a file")
        << QStringList{group + "kromvi.chm=/machine\n"} << ""
        << static_cast<int>(RegistryRoot::Users) << key << "none";
}

void TestQtPlatform::registryFromIniFiles() {
    QFETCH(QStringList, systemFiles);
    QFETCH(QString, userFile);
    QFETCH(int, root);
    QFETCH(QString, key);
    QFETCH(QString, values);

    QTemporaryDir dir;
    // Makes the folder and its registry.ini. The file is closed when the lambda returns, so its
    // text is complete before the platform reads it.
    const auto write = [&](const QString& folder, const QString& text) {
        QVERIFY(QDir().mkpath(dir.filePath(folder + QStringLiteral("/kromvi"))));
        QFile file(dir.filePath(folder + QStringLiteral("/kromvi/registry.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    };
    QStringList folders;
    for (int i = 0; i < systemFiles.size(); ++i) {
        write(QStringLiteral("system%1").arg(i), systemFiles[i]);
        folders.append(dir.filePath(QStringLiteral("system%1").arg(i)));
    }
    // This folder is never created, so the list always has an entry without a file. It also keeps
    // the variable from being empty in the "no file" row: an empty XDG_CONFIG_DIRS stands for the
    // default folder, and the machine's own configuration would be read.
    folders.append(dir.filePath(QStringLiteral("empty")));
    // Without a user text the folder is not made either, and XDG_CONFIG_HOME points at nothing.
    if (!userFile.isEmpty())
        write(QStringLiteral("user"), userFile);
    qputenv("XDG_CONFIG_DIRS", folders.join(QLatin1Char(':')).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("user")).toLocal8Bit());
    // Data folders are searched for the local machine too. Pointing them at a missing folder keeps
    // registrations installed on the test machine out of the result.
    qputenv("XDG_DATA_DIRS", dir.filePath(QStringLiteral("empty")).toLocal8Bit());

    QtPlatform platform;
    const std::optional<QList<RegistryValue>> listed =
        platform.ListRegistryValues(static_cast<RegistryRoot>(root), key);
    // Every read of one file gives one answer (the second F1 of a run as the first).
    const std::optional<QList<RegistryValue>> again =
        platform.ListRegistryValues(static_cast<RegistryRoot>(root), key);
    // Both reads must agree on whether the key exists before their sizes can be compared.
    QCOMPARE(again.has_value(), listed.has_value());
    if (listed && again)
        QCOMPARE(again->size(), listed->size());
    QString found = QStringLiteral("none");
    if (listed) {
        QStringList parts;
        for (const RegistryValue& value : *listed) {
            // Each value is marked as expandable, which fits the row where %HOME% is handed on as
            // written.
            QVERIFY(value.expandable);
            parts.append(value.name + QLatin1Char('=') + value.data);
        }
        found = parts.join(QStringLiteral("; "));
    }
    // Done before the comparison, because a failing QCOMPARE returns at once and would leave the
    // variables set for later tests.
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_DIRS");
    QCOMPARE(found, values);
}

// An installed package registers its help file in a data folder (<prefix>/share/kromvi), which
// goes with the package; the configuration folders are the administrator's, read first. Each
// variable's folders are read in its order.
void TestQtPlatform::registryReadsConfigurationThenData_data() {
    QTest::addColumn<QStringList>("configFiles"); // one file's text per folder, "" for none
    QTest::addColumn<QStringList>("dataFiles");
    QTest::addColumn<QString>("values");
    const QString group = QStringLiteral("[Software/Microsoft/Windows/HTML Help]\n");
    // The configuration folder and the first data folder have no file, so the search has to pass
    // over both to reach the registration.
    QTest::newRow("a data folder's registration")
        << QStringList{""} << QStringList{"", group + "kromvi.chm=/usr/share/kromvi\n"}
        << "kromvi.chm=/usr/share/kromvi";
    // The expected order is config1, data0, data1. All three values have the same name and none
    // hides another.
    QTest::newRow("the administrator's before the package's")
        << QStringList{"", group + "kromvi.chm=/admin\n"}
        << QStringList{group + "kromvi.chm=/local\n", group + "kromvi.chm=/package\n"}
        << "kromvi.chm=/admin; kromvi.chm=/local; kromvi.chm=/package";
    QTest::newRow("no registration left") << QStringList{""} << QStringList{""} << "none";
}

void TestQtPlatform::registryReadsConfigurationThenData() {
    QFETCH(QStringList, configFiles);
    QFETCH(QStringList, dataFiles);
    QFETCH(QString, values);
    QTemporaryDir dir;
    // Makes one numbered folder for each text, such as config0 and config1, and returns their
    // paths joined by colons, as the XDG variables expect them. The order of the texts is
    // therefore the order of the search.
    const auto folders = [&](const QString& kind, const QStringList& texts) {
        QStringList paths;
        for (int i = 0; i < texts.size(); ++i) {
            const QString folder = dir.filePath(kind + QString::number(i));
            QDir().mkpath(folder + QStringLiteral("/kromvi"));
            // An empty text leaves the folder in place but without a registry.ini.
            if (!texts[i].isEmpty()) {
                QFile file(folder + QStringLiteral("/kromvi/registry.ini"));
                if (file.open(QIODevice::WriteOnly))
                    file.write(texts[i].toUtf8());
            }
            paths.append(folder);
        }
        return paths.join(QLatin1Char(':')).toLocal8Bit();
    };
    qputenv("XDG_CONFIG_DIRS", folders(QStringLiteral("config"), configFiles));
    qputenv("XDG_DATA_DIRS", folders(QStringLiteral("data"), dataFiles));
    QtPlatform platform;
    const std::optional<QList<RegistryValue>> listed = platform.ListRegistryValues(
        RegistryRoot::LocalMachine, QStringLiteral("Software\\Microsoft\\Windows\\HTML Help"));
    qunsetenv("XDG_CONFIG_DIRS");
    qunsetenv("XDG_DATA_DIRS");
    QStringList parts;
    for (const RegistryValue& value : listed.value_or(QList<RegistryValue>{}))
        parts.append(value.name + QLatin1Char('=') + value.data);
    // The loop treats a missing key like an empty list, so the two are told apart here.
    QCOMPARE(listed ? parts.join(QStringLiteral("; ")) : QStringLiteral("none"), values);
}

void TestQtPlatform::systemColours() {
    // Starts from the current palette and changes three entries to colours that differ from one
    // another, so a mix-up of entries would show.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(10, 20, 30));
    // Grey text is taken from the disabled group, unlike the two colours above it.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(100, 110, 120));
    QApplication::setPalette(palette);
    QtPlatform platform;
    QCOMPARE(platform.SystemColor(5), Pack(1, 2, 3));        // window
    QCOMPARE(platform.SystemColor(18), Pack(10, 20, 30));    // button text
    QCOMPARE(platform.SystemColor(17), Pack(100, 110, 120)); // grey text
    // An index without a colour gives 0, and so does a negative one.
    QCOMPARE(platform.SystemColor(25), 0);
    QCOMPARE(platform.SystemColor(-1), 0);
}

// These rows also serve filteredFileDialogs and fileDialogColumnsInView, so a change of the
// columns reaches all three tests.
void TestQtPlatform::textFileDialogs_data() {
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::newRow("save") << QFileDialog::AcceptSave << QFileDialog::AnyFile;
    QTest::newRow("open") << QFileDialog::AcceptOpen << QFileDialog::ExistingFile;
}

void TestQtPlatform::textFileDialogs() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QFileDialog::FileMode, fileMode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name in capitals checks that the filter ignores letter case even where the file system
    // does not, and the .dat file must stay out of the list.
    for (const char* name : {"SPRING.TXT", "summer.txt", "autumn.dat"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Shown without its own event loop: nothing here waits for a user.
    QFileDialog dialog(nullptr, QStringLiteral("Open Palette In Kromvi"));
    ConfigureTextFileDialog(dialog, mode);
    // Only Qt's own dialog has the child widgets that are looked up below. A native one would
    // offer no view to read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(dir.path());
    dialog.show();

    QCOMPARE(dialog.acceptMode(), mode);
    QCOMPARE(dialog.fileMode(), fileMode);
    QCOMPARE(dialog.nameFilters(), QStringList{"Text Files (*.txt)"});
    // The program asks itself about the file it writes, which may be the chosen name plus ".txt".
    QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), mode == QFileDialog::AcceptSave);
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(view);
    // Reads the names from the view's model below its root, which is the folder shown. Sorting
    // makes the result independent of the view's order; capitals sort before small letters.
    const auto listed = [view] {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        names.sort();
        return names;
    };
    // The file system model fills itself in the background, so the list is polled until it
    // matches.
    QTRY_COMPARE(listed(), QStringList({"SPRING.TXT", "summer.txt"}));
}

void TestQtPlatform::fileDialogColumnsInView_data() {
    textFileDialogs_data();
}

// Where Qt draws the dialog itself: at the size it opens with, the detail view shows name, size,
// type and date, each column whole inside the view, whatever look Qt kept from an earlier dialog.
void TestQtPlatform::fileDialogColumnsInView() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The long name tries to push the other columns out of the view. Column 0 alone may be
    // narrower than its widest entry, so it has to give way.
    QFile file(dir.filePath(QStringLiteral("a palette with a long name of its own.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name filter does not apply to folders, so this one makes up the second of the two rows
    // awaited below.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFileDialog dialog(nullptr, QStringLiteral("Save Palette As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ConfigureTextFileDialog(dialog, mode);
    dialog.setDirectory(dir.path());
    dialog.show();

    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(view);
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(dialog.viewMode(), QFileDialog::Detail);
    // Both entries must be there before anything is measured, because the width a column needs
    // depends on them.
    QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), 2);
    const QHeaderView* header = view->header();
    QStringList shown;
    for (int column = 0; column < header->count(); ++column) {
        if (header->isSectionHidden(column))
            continue;
        shown.append(header->model()->headerData(column, Qt::Horizontal).toString());
        // Positions count from the view's left edge, so a column scrolled or pushed out fails: one
        // at 400 that is 120 wide needs a view of at least 520.
        const int left = header->sectionViewportPosition(column);
        // The size hint below is asked for through QAbstractItemView, because QTreeView declares
        // its own sizeHintForColumn as protected.
        const int width = header->sectionSize(column);
        QVERIFY2(left >= 0 && left + width <= view->viewport()->width(),
                 qPrintable(shown.last() + " lies outside the view"));
        // The heading and the widest entry fit.
        QVERIFY2(width >= header->sectionSizeHint(column) &&
                     (column == 0 ||
                      width >= static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column)),
                 qPrintable(shown.last() + " is cut"));
    }
    // Compares names and order, so a column that is hidden, added or moved fails as well.
    QCOMPARE(shown, QStringList({"Name", "Size", "Type", "Date Modified"}));
}

void TestQtPlatform::fileDialogStart_data() {
    QTest::addColumn<QFileDialog::AcceptMode>("mode");
    QTest::addColumn<QString>("start"); // in the test's folder
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("proposed"); // the name in the dialog's name box
    QTest::newRow("save, a file") << QFileDialog::AcceptSave << "sub/a.txt"
                                  << "sub"
                                  << "a.txt";
    // The file need not exist to be proposed: the path is still split into its folder and its
    // name.
    QTest::newRow("save, a file that is gone") << QFileDialog::AcceptSave << "sub/gone.txt"
                                               << "sub"
                                               << "gone.txt";
    // An existing folder is entered and not taken for a file name, so the name box stays empty.
    QTest::newRow("save, a folder") << QFileDialog::AcceptSave << "sub"
                                    << "sub"
                                    << "";
    // When opening, the file only decides the folder. Its name is not filled in.
    QTest::newRow("open, a file") << QFileDialog::AcceptOpen << "sub/a.txt"
                                  << "sub"
                                  << "";
    QTest::newRow("open, a folder") << QFileDialog::AcceptOpen << "sub"
                                    << "sub"
                                    << "";
}

void TestQtPlatform::fileDialogStart() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QString, start);
    QFETCH(QString, folder);
    QFETCH(QString, proposed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Only a.txt is made; gone.txt is left out on purpose for its row.
    QFile file(dir.filePath(QStringLiteral("sub/a.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QFileDialog dialog(nullptr, QStringLiteral("Save Palette As"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    ConfigureTextFileDialog(dialog, mode);
    // Comes after the configuration. This call gets no mode of its own, so it can tell saving from
    // opening only by what the dialog already holds.
    StartTextFileDialogAt(dialog, dir.filePath(start));
    dialog.show();

    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(dir.filePath(folder)).canonicalPath());
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QCOMPARE(name->text(), proposed);
}

void TestQtPlatform::filteredFileDialogs_data() {
    textFileDialogs_data();
}

// The export and import dialogs: their filters in order, the first one chosen, and each filter
// listing its files in any letter case.
void TestQtPlatform::filteredFileDialogs() {
    QFETCH(QFileDialog::AcceptMode, mode);
    QFETCH(QFileDialog::FileMode, fileMode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Two files differ in the case of their ending, and x.txt matches none of the filters.
    for (const char* name : {"SPRING.GPL", "summer.gpl", "autumn.css", "winter.ase", "x.txt"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList filters{"GIMP Palette (*.gpl)", "CSS Custom Properties (*.css)",
                              "Adobe Swatch Exchange (*.ase)"};
    QFileDialog dialog(nullptr, QStringLiteral("Export Palette"));
    ConfigureFilteredFileDialog(dialog, mode, filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(dir.path());
    dialog.show();

    QCOMPARE(dialog.acceptMode(), mode);
    QCOMPARE(dialog.fileMode(), fileMode);
    QCOMPARE(dialog.nameFilters(), filters);
    // The order of the filters matters to the caller: the first one is active when the dialog
    // opens.
    QCOMPARE(dialog.selectedNameFilter(), filters[0]);
    QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), mode == QFileDialog::AcceptSave);
    auto* view = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(view);
    const auto listed = [view] {
        QStringList names;
        for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
            names.append(view->model()->index(row, 0, view->rootIndex()).data().toString());
        names.sort();
        return names;
    };
    QTRY_COMPARE(listed(), QStringList({"SPRING.GPL", "summer.gpl"}));
    // Changing the filter has to list the same folder anew, without the dialog being opened again.
    dialog.selectNameFilter(filters[2]);
    QTRY_COMPARE(listed(), QStringList({"winter.ase"}));
}

void TestQtPlatform::openerResult_data() {
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("what"); // "file" or an address
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("opened");
    // The file arrives as one file URL with its blanks written as %20. The semicolon and the "rm"
    // in its name remain text and never reach a shell as a command.
    QTest::newRow("a file, the opener exits 3 at once")
        << "exit 3"
        << "file"
        << "file:///tmp/my%20pal;%20rm%20-rf%20x.txt" << false;
    QTest::newRow("a file, the opener exits 0")
        << "exit 0"
        << "file"
        << "file:///tmp/my%20pal;%20rm%20-rf%20x.txt" << true;
    // An opener that is still running when the waiting time is over counts as a success, as some
    // stay open as long as the document does.
    QTest::newRow("a file, the opener keeps running")
        << "exec sleep 600"
        << "file"
        << "file:///tmp/my%20pal;%20rm%20-rf%20x.txt" << true;
    // The blank in the address is encoded, while ?, = and ; keep their meaning and stay as they
    // are.
    QTest::newRow("the home page, the opener exits 3")
        << "exit 3"
        << "https://example.org/a b?c=d;e"
        << "https://example.org/a%20b?c=d;e" << false;
    QTest::newRow("the home page, the opener exits 0") << "exit 0"
                                                       << "https://example.org/"
                                                       << "https://example.org/" << true;
    QTest::newRow("mail, the opener keeps running") << "exec sleep 600"
                                                    << "mailto:someone@example.org"
                                                    << "mailto:someone@example.org" << true;
    // Death by a signal counts as a failure, although the process never chose an exit code.
    QTest::newRow("mail, the opener is killed") << "kill -9 $$"
                                                << "mailto:someone@example.org"
                                                << "mailto:someone@example.org" << false;
}

// The answer comes from the event loop, never inside the call, and once; the file or address is
// the opener's one argument.
void TestQtPlatform::openerResult() {
    QFETCH(QString, behaviour);
    QFETCH(QString, what);
    QFETCH(QString, argument);
    QFETCH(bool, opened);
    Opener opener(behaviour);
    QtPlatform platform;
    // The platform waits 300 milliseconds for the opener to end. The "exec sleep" rows outlast
    // that by far, and the exit rows are meant to end within it.
    platform.SetOpener({opener.program, std::chrono::milliseconds(300)});
    Answer answer;
    const auto done = [&answer](bool result) {
        ++answer.calls;
        answer.opened = result;
    };
    if (what == QLatin1String("file"))
        platform.OpenInTextViewer(QStringLiteral("/tmp/my pal; rm -rf x.txt"), done);
    else
        platform.OpenAddress(what, done);
    QCOMPARE(answer.calls, 0);

    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 30000);
    QCOMPARE(answer.opened, opened);
    // The leading "1" is the number of arguments the script received, so a name cut at its blanks
    // would fail even before its text is compared.
    QCOMPARE(opener.Arguments(), (QStringList{QStringLiteral("1"), argument}));
    const int pid = opener.Pid();
    QVERIFY(pid > 0);
    // A sleeping opener would outlive the test by minutes, so it is ended here. The platform has
    // already reported success and must still collect the process.
    if (behaviour.startsWith(QLatin1String("exec sleep")))
        ::kill(pid, SIGTERM);
    // An ended process that nobody waited for stays in /proc as a zombie, so "gone" proves that it
    // was reaped.
    QTRY_COMPARE_WITH_TIMEOUT(ProcessState(pid), QStringLiteral("gone"), 30000);
    // The end of the process must not bring a second answer after the one given when the waiting
    // time ran out.
    QCOMPARE(answer.calls, 1);
}

void TestQtPlatform::openerStillRunningIsReapedWhenItEnds() {
    // An opener that cannot start fails, as one that exits with a failure does.
    QtPlatform platform;
    // There is no such program, so the start itself fails. Even then the answer may not come from
    // inside the call.
    platform.SetOpener({QStringLiteral("/nonexistent/opener"), std::chrono::milliseconds(300)});
    Answer missing;
    platform.OpenAddress(QStringLiteral("https://example.org/"), [&missing](bool result) {
        ++missing.calls;
        missing.opened = result;
    });
    QCOMPARE(missing.calls, 0);
    QTRY_COMPARE_WITH_TIMEOUT(missing.calls, 1, 30000);
    QVERIFY(!missing.opened);

    // Told success while it runs on; its end, long after, leaves no zombie behind.
    Opener opener(QStringLiteral("while [ ! -e \"$(dirname \"$0\")/end\" ]; do sleep 0.05; done"));
    // The script loops until a file named "end" appears beside it. The test thus decides when the
    // opener ends, and does so only after the 200 milliseconds have passed and success was
    // reported.
    platform.SetOpener({opener.program, std::chrono::milliseconds(200)});
    Answer answer;
    platform.OpenAddress(QStringLiteral("https://example.org/"), [&answer](bool result) {
        ++answer.calls;
        answer.opened = result;
    });
    QTRY_COMPARE_WITH_TIMEOUT(answer.calls, 1, 30000);
    QVERIFY(answer.opened);
    const int pid = opener.Pid();
    QVERIFY(pid > 0);
    // Shows that success was told for a living process, so the reaping checked below is that of a
    // later end.
    QVERIFY(ProcessState(pid) != QLatin1String("gone"));
    QFile end(opener.dir.filePath(QStringLiteral("end")));
    QVERIFY(end.open(QIODevice::WriteOnly));
    end.close();
    QTRY_COMPARE_WITH_TIMEOUT(ProcessState(pid), QStringLiteral("gone"), 30000);
    QCOMPARE(answer.calls, 1);
}

// The platform goes before the opener answers: the opener is not killed, and nobody hears.
void TestQtPlatform::openerLeftRunningWithThePlatform() {
    // Because of exec, the recorded number is that of the sleep itself, and the kill at the end
    // leaves no child of the shell behind.
    Opener opener(QStringLiteral("exec sleep 600"));
    Answer answer;
    {
        // The inner block destroys the platform while the opener and the answer live on.
        QtPlatform platform;
        // A minute is far more than the test needs, so the success by waiting time cannot come
        // before the platform is gone.
        platform.SetOpener({opener.program, std::chrono::milliseconds(60000)});
        platform.OpenAddress(QStringLiteral("https://example.org/"),
                             [&answer](bool) { ++answer.calls; });
        // The script must really be running before the platform goes, or the test would say
        // nothing about a live opener.
        QTRY_VERIFY_WITH_TIMEOUT(opener.Pid() > 0, 30000);
    }
    const int pid = opener.Pid();
    // Delivers whatever is still queued, so a callback that outlived the platform would be counted
    // now.
    QCoreApplication::processEvents();
    QCOMPARE(answer.calls, 0);
    const QString state = ProcessState(pid);
    // "Z" would be an opener that has ended without being reaped, so any other state means that it
    // was left running.
    QVERIFY2(state != QLatin1String("gone") && state != QLatin1String("Z"), qPrintable(state));
    ::kill(pid, SIGKILL);
    // Ours to reap now that nobody watches it.
    bool reaped = false;
    // The opener is still a child of this process, so waitpid can collect it. The flag keeps a
    // success: the macro may evaluate its condition again, and a second waitpid for the same
    // number would fail.
    QTRY_VERIFY_WITH_TIMEOUT(reaped = reaped || ::waitpid(pid, nullptr, WNOHANG) == pid, 30000);
}

// Widgets, the clipboard and the palette need a full QApplication, which this main function
// creates.
QTEST_MAIN(TestQtPlatform)
#include "test_qt_platform.moc"
