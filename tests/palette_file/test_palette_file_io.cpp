// Writing and reading palette files on disk: the round trip, what a save reports as written, and
// failures that must leave the previous file alone.
#include "core/tables.h"
#include "palette_file/palette_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kromvi;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray Fixture(const QString& name) {
    return ReadAll(QStringLiteral(KROMVI_PALETTE_DATA "/") + name);
}

// A palette unlike the new one in every colour and name.
struct EditedPalette {
    MarkColors colors{{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(1, 2, 3),
                       MakeRGB(255, 255, 255), MakeRGB(25, 25, 112), MakeRGB(255, 128, 0)}};
    MarkNames names{
        {"a]b", "x, y", "  leading blanks", "", "A name of twenty-five ch.", "é and €"}};
};

// Runs `work` as an unprivileged user when the test runs as root, who writes through read-only
// permissions: in a child process that gives up root first, with the folder handed to that user.
// Returns what `work` returned.
bool AsUnprivilegedUser(const QString& folder, const std::function<bool()>& work) {
    if (geteuid() != 0)
        return work();
    constexpr uid_t nobody = 65534;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths.append(it.next());
    for (const QString& path : paths) {
        if (lchown(QFile::encodeName(path).constData(), nobody, nobody) != 0)
            qFatal("cannot hand %s over", qPrintable(path));
    }
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(3);
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    for (const QString& path : paths)
        (void)lchown(QFile::encodeName(path).constData(), 0, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        qFatal("the unprivileged run failed");
    return WEXITSTATUS(status) == 0;
}

// Makes writes past a few hundred bytes fail with EFBIG, as a full disk would, for as long as it
// lives. The signal that would otherwise end the process is ignored.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace

class TestPaletteFileIo : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { InitTables(); }

    void roundTrip();
    void nameOutsideCodePageReportedAsWritten();
    void replacesTheWholeFile();
    void failedSave_data();
    void failedSave();
    void unreadableFile_data();
    void unreadableFile();
    void emptyFileAfterGoodOne();
};

void TestPaletteFileIo::roundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    const EditedPalette edited;

    const ParsedPalette written = WritePaletteFile(path, edited.colors, edited.names);

    QCOMPARE(written.Colors, edited.colors);
    QCOMPARE(written.Names, edited.names);
    const QStringList lines = ReadPaletteLines(path);
    QCOMPARE(lines.size(), 49);
    const auto parsed = ParsePaletteLines(lines);
    QVERIFY(parsed);
    QVERIFY(*parsed == written);
}

void TestPaletteFileIo::nameOutsideCodePageReportedAsWritten() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    EditedPalette edited;
    edited.names[4] = "Łódź";

    const ParsedPalette written = WritePaletteFile(path, edited.colors, edited.names);

    // The file holds "?ód?", and the save says so: the saved state then still differs from the
    // name box, and the palette counts as changed.
    QCOMPARE(QString::fromStdString(written.Names[4]), QString::fromUtf8("?ód?"));
    QCOMPARE(written.Names[5], edited.names[5]);
    const auto parsed = ParsePaletteLines(ReadPaletteLines(path));
    QVERIFY(parsed);
    QVERIFY(*parsed == written);
}

void TestPaletteFileIo::replacesTheWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    WriteAll(path, QByteArray(10000, 'x'));
    const EditedPalette edited;

    WritePaletteFile(path, edited.colors, edited.names);

    QCOMPARE(ReadAll(path), PaletteFileBytes(edited.colors, edited.names));
}

void TestPaletteFileIo::failedSave_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("missing folder") << "missing folder";
    QTest::newRow("target is a folder") << "target is a folder";
    QTest::newRow("disk full half-way") << "disk full";
    QTest::newRow("read-only file") << "read-only file";
    QTest::newRow("read-only folder") << "read-only folder";
}

void TestPaletteFileIo::failedSave() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("palette.txt");
    const QByteArray old = Fixture("written.txt");
    WriteAll(path, old);
    if (how == "missing folder")
        path = dir.filePath("no such folder/palette.txt");
    if (how == "target is a folder") {
        path = dir.filePath("folder.txt");
        QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
    }
    if (how == "read-only file")
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (how == "read-only folder")
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QStringList entriesBefore = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const EditedPalette edited;
    const bool failed = AsUnprivilegedUser(dir.path(), [&] {
        std::optional<FileSizeLimit> limit;
        if (how == "disk full")
            limit.emplace(old.size() / 2);
        try {
            WritePaletteFile(path, edited.colors, edited.names);
        } catch (const PaletteFileError&) {
            return true;
        }
        return false;
    });
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY2(failed, "the save reported success");
    QCOMPARE(ReadAll(dir.filePath("palette.txt")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
}

void TestPaletteFileIo::unreadableFile_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.txt";
    QTest::newRow("a folder") << "folder.txt";
}

void TestPaletteFileIo::unreadableFile() {
    QFETCH(QString, name);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
    QVERIFY_THROWS_EXCEPTION(PaletteFileError, ReadPaletteLines(dir.filePath(name)));
}

void TestPaletteFileIo::emptyFileAfterGoodOne() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteAll(dir.filePath("good.txt"), Fixture("written.txt"));
    WriteAll(dir.filePath("empty.txt"), QByteArray());

    QVERIFY(ParsePaletteLines(ReadPaletteLines(dir.filePath("good.txt"))));
    const QStringList empty = ReadPaletteLines(dir.filePath("empty.txt"));
    QVERIFY(empty.isEmpty());
    QVERIFY(!ParsePaletteLines(empty));
}

QTEST_APPLESS_MAIN(TestPaletteFileIo)
#include "test_palette_file_io.moc"
