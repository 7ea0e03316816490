// The contents and index files are HTML written by hand or by tools of every age: the scan must
// find their entries through any of the usual liberties.

#include "help/site_map.h"

#include <QtTest>

using namespace kromvi;

namespace {

QString Entries(const QList<SiteMapEntry>& entries) {
    QStringList parts;
    for (const SiteMapEntry& e : entries)
        parts.append(QStringLiteral("%1|%2|%3").arg(e.depth).arg(e.name, e.local));
    return parts.join(QStringLiteral("; "));
}

} // namespace

class TestSiteMap : public QObject {
    Q_OBJECT

  private slots:
    void readsEntries_data();
    void readsEntries();
    void damagedTextIsReadInOnePass_data();
    void damagedTextIsReadInOnePass();
    void tagsWithoutAnyEnd();
};

void TestSiteMap::readsEntries_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("entries");

    QTest::newRow("nested lists, unclosed items")
        << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"><param name="Local" value="a.htm"></OBJECT>
             <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="B"><param name="Local" value="b.htm#x"></OBJECT></UL>
             <LI><OBJECT type="text/sitemap"><param name="Name" value="C"><param name="Local" value="c.htm"></OBJECT></UL>)"
        << "0|A|a.htm; 1|B|b.htm#x; 0|C|c.htm";
    QTest::newRow("lower case, single and no quotes, blanks")
        << R"(<ul><li> < object type='text/sitemap' > <param name=name value='Two words'>
             <PARAM NAME = "local" VALUE = p.htm ></object></ul>)"
        << "0|Two words|p.htm";
    QTest::newRow("entities in values")
        << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Save &amp; Open &#8211; &quot;x&quot;">
             <param name="Local" value="a%20b.htm"></OBJECT></UL>)"
        << QStringLiteral("0|Save & Open \u2013 \"x\"|a%20b.htm");
    QTest::newRow("site properties and comments passed over")
        << R"(<OBJECT type="text/site properties"><param name="Name" value="not an entry"></OBJECT>
             <!-- <OBJECT type="text/sitemap"><param name="Name" value="commented"></OBJECT> -->
             <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"><param name="Local" value="a.htm"></OBJECT></UL>)"
        << "0|A|a.htm";
    QTest::newRow("heading without a page, first page wins")
        << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="Heading"></OBJECT>
             <UL><LI><OBJECT type="text/sitemap"><param name="Name" value="K"><param name="Local" value="1.htm">
             <param name="Name" value="other"><param name="Local" value="2.htm"></OBJECT></UL></UL>)"
        << "0|Heading|; 1|K|1.htm";
    QTest::newRow("too many closing lists")
        << R"(</UL></UL><UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"><param name="Local" value="a.htm"></OBJECT>)"
        << "0|A|a.htm";
    QTest::newRow("an object without a name is no entry")
        << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Local" value="a.htm"></OBJECT></UL>)"
        << "";
    QTest::newRow("cut off in the middle")
        << R"(<UL><LI><OBJECT type="text/sitemap"><param name="Name" value="A"><param name="Local" value="a.htm"></OBJECT><UL><LI><OBJECT type="text/sitemap"><param name="Name" value="B)"
        << "0|A|a.htm";
}

void TestSiteMap::readsEntries() {
    QFETCH(QString, html);
    QFETCH(QString, entries);
    QCOMPARE(Entries(ParseSiteMap(html)), entries);
}

// Damaged text that made the scan go back over what it had read, once for every tag or comment
// in it: each must be read in one pass (which, for a site map of a megabyte, froze the help window
// for hours). CTest runs this test with the compiled regular expressions off and a time limit.
void TestSiteMap::damagedTextIsReadInOnePass_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("unclosed tags") << QStringLiteral("<a ").repeated(300000);
    QTest::newRow("unclosed comments") << QStringLiteral("<!-- ").repeated(300000);
    QTest::newRow("comment openers alone") << QStringLiteral("<!--").repeated(300000);
    QTest::newRow("unclosed end tags") << QStringLiteral("</ul ").repeated(300000);
    QTest::newRow("unclosed quotes") << QStringLiteral("<param name=\"").repeated(300000);
    QTest::newRow("a long attribute name") << "<OBJECT type=\"text/sitemap\"><param " +
                                                  QString(400000, QLatin1Char('a')) +
                                                  "=\"></OBJECT>";
    QTest::newRow("attribute names without values") << "<OBJECT type=\"text/sitemap\"><param " +
                                                           QStringLiteral("a= ").repeated(200000) +
                                                           "></OBJECT>";
    QTest::newRow("unclosed quoted values") << "<OBJECT type=\"text/sitemap\"><param " +
                                                   QStringLiteral("a=\"b ").repeated(200000) +
                                                   "></OBJECT>";
    QTest::newRow("entities without an end")
        << "<OBJECT type=\"text/sitemap\"><param name=\"Local\" value=\"" +
               QStringLiteral("&#").repeated(200000) + "\"></OBJECT>";
}

void TestSiteMap::damagedTextIsReadInOnePass() {
    QFETCH(QString, text);
    const QString entry =
        QStringLiteral(R"(<OBJECT type="text/sitemap"><param name="Name" value="Last"></OBJECT>)");
    const QList<SiteMapEntry> entries = ParseSiteMap(text + entry);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().name, QStringLiteral("Last"));
}

// No ">" anywhere after them: before, each "<" scanned to the end of the text, and a site map of
// a megabyte took hours (the test's time limit fails it).
void TestSiteMap::tagsWithoutAnyEnd() {
    QVERIFY(ParseSiteMap(QStringLiteral("<a ").repeated(400000)).isEmpty());
}

QTEST_MAIN(TestSiteMap)
#include "test_site_map.moc"
