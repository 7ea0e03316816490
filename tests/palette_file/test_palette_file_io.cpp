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
#include <sys/stat.h>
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
    void boundedPrefix_data();
    void boundedPrefix();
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
    QTest::addColumn<QString>("how");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a device") << "device";
    QTest::newRow("no permission") << "no permission";
    QTest::newRow("read error") << "read error";
}

void TestPaletteFileIo::unreadableFile() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath("palette.txt");
    if (how == "folder")
        QVERIFY(QDir(dir.path()).mkdir("palette.txt"));
    if (how == "fifo") // nobody ever writes to it: opening it for reading would wait forever
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (how == "device") // endless zeros
        path = QStringLiteral("/dev/zero");
    if (how == "no permission") {
        WriteAll(path, Fixture("written.txt"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    }
    if (how == "read error") // a regular file that opens, and whose first read fails
        path = QStringLiteral("/proc/self/mem");

    const auto read = [&] {
        try {
            ReadPaletteLines(path);
        } catch (const PaletteFileError&) {
            return true;
        }
        return false;
    };
    const bool threw = how == "no permission" ? AsUnprivilegedUser(dir.path(), read) : read();
    QVERIFY2(threw, "the reader reported no failure");
}

// Only a bounded prefix is read; a line cut at the limit is left out, whole lines before it stay.
void TestPaletteFileIo::boundedPrefix_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("firstLines");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<bool>("accepted");

    const QByteArray palette = Fixture("written.txt");
    QByteArray longName = "DO NOT EDIT THIS FILE.\r\n\r\n[";
    longName.append(2 * PaletteReadLimit, 'n');
    longName.append("]\r\n");
    QTest::newRow("2 MB name line") << longName << qint64(longName.size())
                                    << QStringList{"DO NOT EDIT THIS FILE.", ""} << 2 << false;
    // Sparse: gigabytes of zeros after the palette take no room on disk.
    QTest::newRow("palette followed by 3 GiB")
        << palette << (qint64{3} << 30) << QStringList{"DO NOT EDIT THIS FILE.", "", "[Sky]"} << 49
        << true;
    QByteArray lineEndAtLimit(PaletteReadLimit - 2, 'a');
    lineEndAtLimit.append("\r\nbbb");
    QTest::newRow("line end just inside the limit")
        << lineEndAtLimit << qint64(lineEndAtLimit.size())
        << QStringList{QString(PaletteReadLimit - 2, u'a')} << 1 << false;
}

void TestPaletteFileIo::boundedPrefix() {
    QFETCH(QByteArray, head);
    QFETCH(qint64, size);
    QFETCH(QStringList, firstLines);
    QFETCH(int, lineCount);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    WriteAll(path, head);
    QFile file(path);
    QVERIFY(file.resize(size));

    const QStringList lines = ReadPaletteLines(path);

    QCOMPARE(lines.size(), lineCount);
    QCOMPARE(lines.mid(0, firstLines.size()), firstLines);
    QCOMPARE(ParsePaletteLines(lines).has_value(), accepted);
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
