// The command line, read before the application object exists.

#include "app/command_line.h"

#include <QDir>
#include <QtTest>

using namespace kromvi;

// Table-driven: each row of parse_data() is a complete argument list, program name first, with the
// result expected from it. parse() runs ParseCommandLine() once per row and compares the fields.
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
    // Folds three results into one string: whether to pick, whether to print, and the format.
    // parse() builds the same string from the parsed line.
    QTest::addColumn<QString>("pick"); // "", "pick", "print" or "print FORMAT"

    // Relative file names are expected back as absolute paths, so "pal.txt" becomes the current
    // directory plus "/pal.txt".
    const QString cwd = QDir::currentPath();
    QTest::newRow("nothing") << QStringList{"kromvi"} << false << 0 << ""
                             << ""
                             << "" << QString();
    QTest::newRow("relative file") << QStringList{"kromvi", "pal.txt"} << false << 0 << ""
                                   << "" << cwd + "/pal.txt" << QString();
    QTest::newRow("absolute file with blanks")
        << QStringList{"kromvi", "/tmp/my pal;x.txt"} << false << 0 << ""
        << ""
        << "/tmp/my pal;x.txt" << QString();
    // After "--" an argument is a file name even when it starts with a dash.
    QTest::newRow("file named like an option")
        << QStringList{"kromvi", "--", "-odd.txt"} << false << 0 << ""
        << "" << cwd + "/-odd.txt" << QString();
    // QApplication takes its own options from the same command line.
    QTest::newRow("Qt's own options")
        << QStringList{"kromvi", "-platform", "xcb", "-reverse", "--style=fusion", "pal.txt"}
        << false << 0 << ""
        << "" << cwd + "/pal.txt" << QString();
    // Help and version end the program with exit code 0 and text in output, while the rows with a
    // mistake give exit code 1 and text in error.
    QTest::newRow("--help") << QStringList{"kromvi", "--help"} << true << 0
                            << "Usage: kromvi [options] [FILE]\n"
                            << ""
                            << "" << QString();
    // Help wins over the file: the expected palette file is empty although one was named.
    QTest::newRow("-h with a file") << QStringList{"kromvi", "-h", "pal.txt"} << true << 0
                                    << "FILE             A palette file to open at start-up."
                                    << ""
                                    << "" << QString();
    // The version macro is a string literal, joined to its neighbours at compile time.
    QTest::newRow("--version") << QStringList{"kromvi", "--version"} << true << 0
                               << "Kromvi " KROMVI_VERSION "\n"
                               << ""
                               << "" << QString();
    QTest::newRow("unknown option") << QStringList{"kromvi", "--bogus"} << true << 1 << ""
                                    << "kromvi: Unknown option 'bogus'."
                                    << "" << QString();
    QTest::newRow("two files") << QStringList{"kromvi", "a.txt", "b.txt"} << true << 1 << ""
                               << "only one palette file"
                               << "" << QString();
    QTest::newRow("--pick") << QStringList{"kromvi", "--pick"} << false << 0 << ""
                            << ""
                            << ""
                            << "pick";
    // The options are given in reverse, so a check that --print has its --pick must wait until all
    // of them are read.
    QTest::newRow("--pick --print")
        << QStringList{"kromvi", "--print", "--pick"} << false << 0 << ""
        << ""
        << ""
        << "print";
    QTest::newRow("--format oklch")
        << QStringList{"kromvi", "--pick", "--print", "--format", "oklch"} << false << 0 << ""
        << ""
        << ""
        << "print oklch";
    // The value may be joined with "=" or follow as an argument of its own, as in the row above.
    QTest::newRow("--format=vbhex")
        << QStringList{"kromvi", "--pick", "--print", "--format=vbhex"} << false << 0 << ""
        << ""
        << ""
        << "print vbhex";
    QTest::newRow("--pick with a file")
        << QStringList{"kromvi", "--pick", "pal.txt"} << true << 1 << ""
        << "kromvi: --pick opens no palette file."
        << ""
        << "";
    // Each option depends on another: --print needs --pick, and --format in the next row needs
    // both.
    QTest::newRow("--print alone") << QStringList{"kromvi", "--print"} << true << 1 << ""
                                   << "--print is for --pick"
                                   << ""
                                   << "";
    QTest::newRow("--format without --print")
        << QStringList{"kromvi", "--pick", "--format", "html"} << true << 1 << ""
        << "--format is for --pick --print"
        << ""
        << "";
    // Capitals are accepted, and the format comes back in lower case: "HTML" gives "html".
    QTest::newRow("--format in capitals")
        << QStringList{"kromvi", "--pick", "--print", "--format", "HTML"} << false << 0 << ""
        << ""
        << ""
        << "print html";
    QTest::newRow("--format=OkLch")
        << QStringList{"kromvi", "--pick", "--print", "--format=OkLch"} << false << 0 << ""
        << ""
        << ""
        << "print oklch";
    // The message quotes the name as it was typed, capitals included, and lists the accepted ones.
    QTest::newRow("unknown format")
        << QStringList{"kromvi", "--pick", "--print", "--format", "HEX"} << true << 1 << ""
        << "unknown format 'HEX': it is one of html, vbhex, vb, cpp, delphi, access, rgb, hsl, "
           "oklch."
        << ""
        << "";
    // A value missing at the end of the line is an error too, not an empty format.
    QTest::newRow("--format without its name")
        << QStringList{"kromvi", "--pick", "--print", "--format"} << true << 1 << ""
        << "Missing value after '--format'."
        << ""
        << "";
    QTest::newRow("--help names the pick")
        << QStringList{"kromvi", "--help"} << true << 0 << "--format <NAME>"
        << ""
        << ""
        << "";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, exit);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(QString, file);
    QFETCH(QString, pick);

    const CommandLine line = ParseCommandLine(arguments);

    QCOMPARE(line.exit, exit);
    QCOMPARE(line.exitCode, exitCode);
    // Every string contains the empty string, so an empty expectation is checked with isEmpty().
    // Otherwise unexpected output would go unnoticed.
    QVERIFY2(output.isEmpty() ? line.output.isEmpty() : line.output.contains(output),
             qPrintable(line.output));
    QVERIFY2(error.isEmpty() ? line.error.isEmpty() : line.error.contains(error),
             qPrintable(line.error));
    QCOMPARE(line.paletteFile, file);
    // The pick fields are compared only when the program would go on, so the pick column has no
    // effect in rows that exit.
    if (!exit) {
        QString got;
        if (line.pick)
            got = line.print ? QStringLiteral("print") : QStringLiteral("pick");
        // "print" with the format "oklch" gives "print oklch". A format left set without a pick
        // would give " oklch" and fail the comparison.
        if (!line.format.isEmpty())
            got += u' ' + line.format;
        QCOMPARE(got, pick);
    }
}

// No application object is created, so the parser has to work without one, as it must at start-up.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
