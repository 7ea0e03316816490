// Writing and reading palette files on disk: the round trip, the saved state, and failures that
// must leave the previous file and the saved state alone.
#include "core/tables.h"
#include "palette_file/palette_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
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

// A core as after start-up, then edited: every colour and name differs from the saved state.
struct EditedCore {
    MainWindowHooks hooks;
    ColorCore core{hooks};

    EditedCore() {
        InitTables();
        core.StartUp();
        const MarkColors colors{{MakeRGB(100, 149, 237), MakeRGB(0, 0, 0), MakeRGB(1, 2, 3),
                                 MakeRGB(255, 255, 255), MakeRGB(25, 25, 112),
                                 MakeRGB(255, 128, 0)}};
        const MarkNames names{
            {"a]b", "x, y", "  leading blanks", "", "A name of twenty-five ch.", "é and €"}};
        core.CurrentColors = colors;
        for (int k = 1; k <= MarkCount; ++k)
            core.NameEdited(k, names[k]);
    }
};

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
    void nameOutsideCodePageStaysChanged();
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
    EditedCore edited;
    ColorCore& core = edited.core;
    QVERIFY(core.PaletteChanged());

    WritePaletteFile(path, core);

    QVERIFY(!core.PaletteChanged());
    QCOMPARE(core.SavedColors, core.CurrentColors);
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(core.SavedNames[k], core.Name(k));

    PaletteFileLines.clear();
    ReadPaletteLines(path);
    QCOMPARE(PaletteFileLines.size(), 49);
    const auto parsed = ParsePaletteLines();
    QVERIFY(parsed);
    QCOMPARE(parsed->Colors, core.CurrentColors);
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(QString::fromStdString(parsed->Names[k]), QString::fromStdString(core.Name(k)));
}

void TestPaletteFileIo::nameOutsideCodePageStaysChanged() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    EditedCore edited;
    ColorCore& core = edited.core;
    core.NameEdited(4, "Łódź");

    WritePaletteFile(path, core);

    // The file holds "?ód?"; the saved state says so, and the box still differs from it.
    QCOMPARE(QString::fromStdString(core.SavedNames[4]), QString::fromUtf8("?ód?"));
    QCOMPARE(core.SavedColors, core.CurrentColors);
    QVERIFY(core.PaletteChanged());
    ReadPaletteLines(path);
    const auto parsed = ParsePaletteLines();
    QVERIFY(parsed);
    QCOMPARE(parsed->Names[4], core.SavedNames[4]);
}

void TestPaletteFileIo::replacesTheWholeFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("palette.txt");
    WriteAll(path, QByteArray(10000, 'x'));
    EditedCore edited;
    MarkNames names;
    for (int k = 1; k <= MarkCount; ++k)
        names[k] = edited.core.Name(k);

    WritePaletteFile(path, edited.core);

    QCOMPARE(ReadAll(path), PaletteFileBytes(edited.core.CurrentColors, names));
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
    const bool root = geteuid() == 0;
    if (root && how.startsWith("read-only"))
        QSKIP("root writes through read-only permissions; the disk-full row covers the failure");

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

    EditedCore edited;
    ColorCore& core = edited.core;
    const MarkColors savedColors = core.SavedColors;
    const MarkNames savedNames = core.SavedNames;
    {
        std::optional<FileSizeLimit> limit;
        if (how == "disk full")
            limit.emplace(old.size() / 2);
        QVERIFY_THROWS_EXCEPTION(PaletteFileError, WritePaletteFile(path, core));
    }
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(ReadAll(dir.filePath("palette.txt")), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), entriesBefore);
    QCOMPARE(core.SavedColors, savedColors);
    QCOMPARE(core.SavedNames, savedNames);
    QVERIFY(core.PaletteChanged());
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
    PaletteFileLines = QStringList{"kept"};
    QVERIFY_THROWS_EXCEPTION(PaletteFileError, ReadPaletteLines(dir.filePath(name)));
    QCOMPARE(PaletteFileLines, QStringList{"kept"});
}

void TestPaletteFileIo::emptyFileAfterGoodOne() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    WriteAll(dir.filePath("good.txt"), Fixture("written.txt"));
    WriteAll(dir.filePath("empty.txt"), QByteArray());

    ReadPaletteLines(dir.filePath("good.txt"));
    QVERIFY(ParsePaletteLines());
    ReadPaletteLines(dir.filePath("empty.txt"));
    QVERIFY(PaletteFileLines.isEmpty());
    QVERIFY(!ParsePaletteLines());
}

QTEST_APPLESS_MAIN(TestPaletteFileIo)
#include "test_palette_file_io.moc"
