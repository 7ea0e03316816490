// The registration's INI form as a person writes it: lines, comments, groups, keys, quotes.

#include "shell/platform/ini_file.h"

#include <QtTest>

using namespace kromvi;

namespace {

// Checks IniGroupValues on short INI texts held in memory. A row gives the text, the group asked
// for and the expected result, which Listed turns into a single string. One comparison thus covers
// the order of the values, the spelling of the names and the blanks that were kept. The string
// also keeps a missing group, "none", apart from a group without values, which is empty.
const QString HelpKey = QStringLiteral("Software\\Microsoft\\Windows\\HTML Help");

// "name=value; ..." or "none" when the group is not in the file.
QString Listed(const std::optional<QList<IniValue>>& values) {
    if (!values)
        return QStringLiteral("none");
    QStringList parts;
    for (const IniValue& value : *values)
        parts.append(value.name + QLatin1Char('=') + value.value);
    // An empty list joins to an empty string, so it can't be mistaken for "none".
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

  private slots:
    void groupValues_data();
    void groupValues();
    void everyReadGivesOneAnswer();
};

void TestIniFile::groupValues_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("values");

    // Written with slashes while HelpKey has backslashes, so the rows that pair the two also check
    // that either separator matches.
    const QByteArray header = "[Software/Microsoft/Windows/HTML Help]";
    QTest::newRow("plain") << header + "\nkromvi.chm=/usr/share/kromvi\n"
                           << HelpKey << "kromvi.chm=/usr/share/kromvi";
    QTest::newRow("an unquoted comma stays") << header + "\nkromvi.chm=/x/a,b\n"
                                             << HelpKey << "kromvi.chm=/x/a,b";
    QTest::newRow("a quoted comma") << header + "\nkromvi.chm=\"/x/a,b\"\n"
                                    << HelpKey << "kromvi.chm=/x/a,b";
    // The order matters: outer blanks go first, then the quotes, and what stood inside the quotes
    // is left alone. The blanks next to /x and y therefore survive.
    QTest::newRow("blanks around name and value, then the quotes")
        << header + "\n \tkromvi.chm \t= \t\" /x y \"\t \n"
        << HelpKey << "kromvi.chm= /x y ";
    // The value ""/x"" loses its outer pair and keeps the inner one, giving "/x" with its quotes.
    QTest::newRow("one pair of quotes only") << header + "\na=\"\"/x\"\"\n"
                                             << HelpKey << "a=\"/x\"";
    QTest::newRow("a lone quote stays") << header + "\na=\"/x\n" << HelpKey << "a=\"/x";
    // The first = ends the name and the later one belongs to the value. A semicolon starts a
    // comment at the head of a line, not within a value.
    QTest::newRow("nothing else changed: backslashes, percent, semicolon, equals")
        << header + "\na=C:\\Help\\%WINDIR% ; not a comment = x\n"
        << HelpKey << "a=C:\\Help\\%WINDIR% ; not a comment = x";
    QTest::newRow("empty value") << header + "\na=\n" << HelpKey << "a=";
    QTest::newRow("CR LF line ends") << header + "\r\na=1\r\nb=2\r\n" << HelpKey << "a=1; b=2";
    QTest::newRow("CR line ends") << header + "\ra=1\rb=2" << HelpKey << "a=1; b=2";
    QTest::newRow("no line end at the end") << header + "\na=1" << HelpKey << "a=1";
    QTest::newRow("comments") << header + "\n;a=1\n  # b=2\n\tc=3\n" << HelpKey << "c=3";
    QTest::newRow("group in another letter case")
        << QByteArray("[software/microsoft/windows/html help]\na=1\n") << HelpKey << "a=1";
    QTest::newRow("backslashes in the header")
        << QByteArray("[Software\\Microsoft\\Windows\\HTML Help]\na=1\n") << HelpKey << "a=1";
    // Blanks are dropped and letter case is ignored, so " Other " answers to "other".
    QTest::newRow("blanks inside the brackets") << QByteArray("[ Other ]\na=1\n") << "other"
                                                << "a=1";
    // Names are compared without regard to case, and the one kept is spelled as it was first
    // written.
    QTest::newRow("the first of two equal keys wins")
        << header + "\nkromvi.chm=/first\nKROMVI.CHM=/second\n"
        << HelpKey << "kromvi.chm=/first";
    // The second section continues the first: a=3 is dropped because a is already there, and c=4
    // is added behind it.
    QTest::newRow("a group written twice")
        << header + "\na=1\n[Other]\nb=2\n" + header + "\na=3\nc=4\n"
        << HelpKey << "a=1; c=4";
    QTest::newRow("other groups' keys are not listed")
        << QByteArray("[Other]\na=1\n") + header + "\nb=2\n[Third]\nc=3\n"
        << HelpKey << "b=2";
    QTest::newRow("keys before any group belong to none") << "a=1\n" + header + "\nb=2\n"
                                                          << HelpKey << "b=2";
    // A malformed header still ends the group before it. Otherwise b=2 would be listed as a value
    // of that group.
    QTest::newRow("a header without ] is skipped, its keys belong to no group")
        << header + "\na=1\n[Software/Microsoft/Windows/HTML Help\nb=2\n"
        << HelpKey << "a=1";
    QTest::newRow("only a header without ]")
        << QByteArray("[Software/Microsoft/Windows/HTML Help\nkromvi.chm=/x\n") << HelpKey
        << "none";
    QTest::newRow("a comment after the header's ]") << header + " ; Kromvi\nkromvi.chm=/x\n"
                                                    << HelpKey << "kromvi.chm=/x";
    QTest::newRow("a # comment after the header's ], no blank before it")
        << header + "# Kromvi\nkromvi.chm=/x\n"
        << HelpKey << "kromvi.chm=/x";
    // The header ends at its own ], not at the last one on the line. Taking the last would make
    // the comment part of the group's name.
    QTest::newRow("a ] inside the comment after the header")
        << header + "\t; see [Other]\nkromvi.chm=/x\n"
        << HelpKey << "kromvi.chm=/x";
    QTest::newRow("other text after the header's ] makes it malformed")
        << header + " x\nkromvi.chm=/x\n"
        << HelpKey << "none";
    QTest::newRow("a key name in quotes") << header + "\n\"kromvi.chm\"=\"/usr/share/kromvi\"\n"
                                          << HelpKey << "kromvi.chm=/usr/share/kromvi";
    QTest::newRow("a key name in quotes, blanks around and inside them")
        << header + "\n \t\" kromvi.chm\" \t= /x\n"
        << HelpKey << " kromvi.chm=/x";
    // The = that splits the line is looked for behind the closing quote. Splitting at the first
    // one would give the name "a with the value b"=c.
    QTest::newRow("an = inside a quoted key name") << header + "\n\"a=b\"=c\n"
                                                   << HelpKey << "a=b=c";
    // Quotes are taken off before names are compared, so the second line counts as a duplicate.
    QTest::newRow("a quoted and an unquoted key are one key")
        << header + "\n\"kromvi.chm\"=/first\nkromvi.chm=/second\n"
        << HelpKey << "kromvi.chm=/first";
    QTest::newRow("a key named by empty quotes is skipped") << header + "\n\"\"=x\na=1\n"
                                                            << HelpKey << "a=1";
    QTest::newRow("a line without = is skipped") << header + "\njust text\na=1\n"
                                                 << HelpKey << "a=1";
    QTest::newRow("a key without a name is skipped") << header + "\n=x\na=1\n" << HelpKey << "a=1";
    QTest::newRow("the group without values") << header + "\n" << HelpKey << "";
    // A group exists as soon as another lies below it, even without a header of its own. The
    // result is then an empty list and not "none".
    QTest::newRow("only a group below it")
        << QByteArray("[Software/Microsoft/Windows]\na=1\n") << "Software\\Microsoft"
        << "";
    // The match has to stop at a separator: "HTML Helpers" begins with the asked name but is
    // neither that group nor one below it.
    QTest::newRow("a group that only starts like it")
        << QByteArray("[Software/Microsoft/Windows/HTML Helpers]\na=1\n") << HelpKey << "none";
    QTest::newRow("no such group") << QByteArray("[Other]\na=1\n") << HelpKey << "none";
    QTest::newRow("empty file") << QByteArray() << HelpKey << "none";
    // The bytes are spelled out, so the row does not depend on the encoding of this source.
    QTest::newRow("UTF-8 names and values")
        << header + "\nk\xc3\xa9y=/usr/share/\xc5\x81\n"
        << HelpKey << QString::fromUtf8("k\xc3\xa9y=/usr/share/\xc5\x81");
}

void TestIniFile::groupValues() {
    QFETCH(QByteArray, text);
    QFETCH(QString, group);
    QFETCH(QString, values);
    QCOMPARE(Listed(IniGroupValues(text, group)), values);
}

// The malformed header comes first and carries the same key. Its /x must neither be listed nor
// count as the first of two equal keys, so /y is the answer both times.
void TestIniFile::everyReadGivesOneAnswer() {
    const QByteArray text = "[Software/Microsoft/Windows/HTML Help\nkromvi.chm=/x\n"
                            "[Software/Microsoft/Windows/HTML Help]\nkromvi.chm=/y\n";
    const QString first = Listed(IniGroupValues(text, HelpKey));
    QCOMPARE(first, QStringLiteral("kromvi.chm=/y"));
    QCOMPARE(Listed(IniGroupValues(text, HelpKey)), first);
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_ini_file.moc"
