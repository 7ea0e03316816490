// A save beyond the file-size limit of the process (`ulimit -f`): the write fails and the program
// goes on. Each case runs in a child process, so the limit and a signal touch nothing else.

#include "app/process_signals.h"
#include "palette_file/palette_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kromvi;

namespace {

// What became of a child that saved a palette under a 100-byte file-size limit.
struct ChildEnd {
    bool exited = false;
    int status = -1; // the exit status, or the signal that ended the child
};

enum : int { SaveFailed = 0, SaveWritten = 1, SetupFailed = 2 };

ChildEnd SaveUnderLimit(const QString& path, bool startUp) {
    const pid_t child = fork();
    if (child == 0) {
        if (startUp)
            IgnoreFileSizeLimitSignal();
        const rlimit limit{100, 100};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(SetupFailed);
        MarkColors colors{};
        MarkNames names{};
        for (int k = 1; k <= MarkCount; ++k)
            names[k] = "A name";
        try {
            WritePaletteFile(path, colors, names);
        } catch (const PaletteFileError&) {
            _exit(SaveFailed);
        }
        _exit(SaveWritten);
    }
    int status = 0;
    ChildEnd end;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return end;
    end.exited = WIFEXITED(status);
    end.status = end.exited ? WEXITSTATUS(status) : WIFSIGNALED(status) ? WTERMSIG(status) : -1;
    return end;
}

} // namespace

class TestFileSizeLimit : public QObject {
    Q_OBJECT

  private slots:
    void saveBeyondTheLimitFails();
};

void TestFileSizeLimit::saveBeyondTheLimitFails() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("spring.txt"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    QCOMPARE(old.write("old"), qint64(3));
    old.close();

    // Without the start-up step the system ends the process: the limit bites.
    const ChildEnd bare = SaveUnderLimit(path, false);
    QVERIFY(!bare.exited);
    QCOMPARE(bare.status, SIGXFSZ);

    // With it, the write fails as a write, and the old file is as it was.
    const ChildEnd started = SaveUnderLimit(path, true);
    QVERIFY2(started.exited, qPrintable(QStringLiteral("ended by signal %1").arg(started.status)));
    QCOMPARE(started.status, int(SaveFailed));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestFileSizeLimit)
#include "test_file_size_limit.moc"
