// The command line, read before the application object exists.

#include "app/command_line.h"

#include <QDir>
#include <QtTest>

using namespace kromvi;

// Feeds whole argument lists, program name first, to ParseCommandLine and compares each field of
// the result. The rows cover three outcomes: the program goes on, perhaps with a palette file; it
// ends with code 0 and text for output; or it ends with code 1 and text for error. Adding a case
// takes only a new row, with its values in the order of the columns.
class TestCommandLine : public QObject {
    Q_OBJECT

  private slots:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("exit");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output"); // must contain; "" for none
    QTest::addColumn<QString>("error");  // must contain; "" for none
    QTest::addColumn<QString>("file");

    // Relative names are expected back as absolute paths: started in /work, pal.txt becomes
    // /work/pal.txt.
    const QString cwd = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{"kromvi"} << false << 0 << ""
                             << ""
                             << "";
    QTest::newRow("relative file") << QStringList{"kromvi", "pal.txt"} << false << 0 << ""
                                   << "" << cwd + "/pal.txt";
    QTest::newRow("absolute file with blanks")
        << QStringList{"kromvi", "/tmp/my pal;x.txt"} << false << 0 << ""
        << ""
        << "/tmp/my pal;x.txt";
    // After "--" nothing is read as an option, so the leading dash belongs to the file name.
    QTest::newRow("file named like an option")
        << QStringList{"kromvi", "--", "-odd.txt"} << false << 0 << ""
        << "" << cwd + "/-odd.txt";
    // QApplication takes its own options from the same command line.
    QTest::newRow("Qt's own options")
        << QStringList{"kromvi", "-platform", "xcb", "-reverse", "--style=fusion", "pal.txt"}
        << false << 0 << ""
        << "" << cwd + "/pal.txt";
    QTest::newRow("--help") << QStringList{"kromvi", "--help"} << true << 0
                            << "Usage: kromvi [options] [FILE]\n"
                            << ""
                            << "";
    // Help wins over the file: the program ends and the file field stays empty.
    QTest::newRow("-h with a file") << QStringList{"kromvi", "-h", "pal.txt"} << true << 0
                                    << "FILE           A palette file to open at start-up."
                                    << ""
                                    << "";
    QTest::newRow("--version") << QStringList{"kromvi", "--version"} << true << 0
                               << "Kromvi " KROMVI_VERSION "\n"
                               << ""
                               << "";
    QTest::newRow("unknown option") << QStringList{"kromvi", "--bogus"} << true << 1 << ""
                                    << "kromvi: Unknown option 'bogus'."
                                    << "";
    // Neither file is chosen when two are given.
    QTest::newRow("two files") << QStringList{"kromvi", "a.txt", "b.txt"} << true << 1 << ""
                               << "only one palette file"
                               << "";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QString, file);

    const CommandLine line = ParseCommandLine(arguments);

    QCOMPARE(line.exit, exit);
    QCOMPARE(line.exitCode, exitCode);
    // Every string contains the empty one, so contains("") would pass on any output; an empty
    // expectation therefore demands empty output. The error text below is checked the same way.
    QVERIFY2(output.isEmpty() ? line.output.isEmpty() : line.output.contains(output),
             qPrintable(line.output));
    QVERIFY2(error.isEmpty() ? line.error.isEmpty() : line.error.contains(error),
             qPrintable(line.error));
    QCOMPARE(line.paletteFile, file);
}

// This main creates no application object, so the parser is shown to work without one.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
