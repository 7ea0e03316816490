// The help file as the build made it, read back: every page of its contents and index, and every
// link, picture and style sheet of every page, must be in the file. A broken link fails here.

#include "help/chm_directory.h"
#include "help/chm_file.h"
#include "help/help_browser.h"
#include "help/site_map.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cstdio>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

QString Text(const ChmFile& file, const QString& name) {
    const std::optional<QByteArray> content = file.Read(name);
    return content ? QString::fromUtf8(*content) : QString();
}

QSet<QString> Anchors(const QString& page) {
    static const QRegularExpression anchor(QStringLiteral(R"re(\b(?:name|id)\s*=\s*"([^"]*)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    auto it = anchor.globalMatch(page);
    while (it.hasNext())
        names.insert(it.next().captured(1));
    return names;
}

// What a reference from `page` names that the file does not hold: the file itself, or the
// anchor of its fragment.
QString Broken(const ChmFile& file, const QString& page, const QString& reference) {
    const QUrl url = HelpBrowser::TopicUrl(page).resolved(QUrl(reference));
    if (!HelpBrowser::IsInternal(url))
        return QString(); // web and mail addresses leave the file
    const QString target = HelpBrowser::InnerPath(url);
    if (!file.Contains(target))
        return QStringLiteral("%1: %2 (no %3)").arg(page, reference, target);
    if (url.hasFragment() && !Anchors(Text(file, target)).contains(url.fragment()))
        return QStringLiteral("%1: %2 (no anchor %3)").arg(page, reference, url.fragment());
    return QString();
}

// Every href and src of a page: links, pictures and style sheets.
QStringList References(const QString& page) {
    static const QRegularExpression reference(
        QStringLiteral(R"re(\b(?:href|src)\s*=\s*"([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    auto it = reference.globalMatch(page);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// The built file with the length of the compressed section's blocks changed in its reset table.
QByteArray WithBlockLength(const QByteArray& whole, quint64 blockLength) {
    QBuffer buffer;
    buffer.setData(whole);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<ChmDirectory> directory = ReadChmDirectory(buffer);
    if (!directory)
        return {};
    const auto contentOffset = qFromLittleEndian<quint64>(whole.constData() + 0x58);
    for (const ChmDirectoryEntry& entry : directory->entries) {
        if (entry.name.endsWith("/ResetTable")) {
            QByteArray changed = whole;
            qToLittleEndian(blockLength, changed.data() + contentOffset + entry.start + 0x20);
            return changed;
        }
    }
    return {};
}

// The built file with the first `from` (in its directory) renamed `to`, of the same length.
QByteArray WithName(const QByteArray& whole, const QByteArray& from, const QByteArray& to) {
    QByteArray changed = whole;
    const qsizetype at = changed.indexOf(from);
    if (at < 0 || from.size() != to.size())
        return {};
    changed.replace(at, to.size(), to);
    return changed;
}

} // namespace

class TestChmReader : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void describesItself();
    void everySiteMapEntryResolves_data();
    void everySiteMapEntryResolves();
    void everyLinkAndPictureOfEveryPageResolves();
    void welcomeTopicsFollowTheContents();
    void namesInsideTheFile_data();
    void namesInsideTheFile();
    void refusesWhatIsNoHelpFile_data();
    void refusesWhatIsNoHelpFile();
    void readsTheFileItChecked();

  private:
    std::unique_ptr<ChmFile> file_;
};

void TestChmReader::initTestCase() {
    file_ = ChmFile::Open(HelpFile);
    QVERIFY2(file_, qPrintable(HelpFile));
}

void TestChmReader::describesItself() {
    QCOMPARE(file_->Title(), QStringLiteral("Kromvi Help"));
    QCOMPARE(file_->DefaultTopic(), QStringLiteral("kromvi1.htm"));
    QCOMPARE(file_->ContentsFile(), QStringLiteral("kromvi.hhc"));
    QCOMPARE(file_->IndexFile(), QStringLiteral("kromvi.hhk"));
    QVERIFY(file_->Files().contains(QStringLiteral("/kromvi1.htm")));
}

void TestChmReader::everySiteMapEntryResolves_data() {
    QTest::addColumn<QString>("siteMap");
    QTest::newRow("contents") << file_->ContentsFile();
    QTest::newRow("index") << file_->IndexFile();
}

void TestChmReader::everySiteMapEntryResolves() {
    QFETCH(QString, siteMap);
    const QList<SiteMapEntry> entries = ParseSiteMap(Text(*file_, siteMap));
    QVERIFY(!entries.isEmpty());
    QStringList broken;
    for (const SiteMapEntry& entry : entries) {
        if (entry.local.isEmpty())
            broken.append(entry.name + QStringLiteral(" (no page)"));
        else if (const QString problem = Broken(*file_, siteMap, entry.local); !problem.isEmpty())
            broken.append(problem);
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestChmReader::everyLinkAndPictureOfEveryPageResolves() {
    QStringList broken;
    QSet<QString> referenced;
    int pages = 0;
    for (const QString& name : file_->Files()) {
        if (!name.endsWith(QLatin1String(".htm")))
            continue;
        ++pages;
        const QString page = name.mid(1);
        for (const QString& reference : References(Text(*file_, name))) {
            if (const QString problem = Broken(*file_, page, reference); !problem.isEmpty())
                broken.append(problem);
            referenced.insert(
                HelpBrowser::InnerPath(HelpBrowser::TopicUrl(page).resolved(QUrl(reference))));
        }
    }
    QVERIFY(pages > 0);
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
    // The pages do use pictures and the style sheet, so the check above covered them.
    QVERIFY(referenced.contains(QStringLiteral("/kromvi.css")));
    QVERIFY(referenced.contains(QStringLiteral("/help-32.png")));
}

// The Welcome page's list of topics is a second way in: it names every chapter of the contents
// but the Welcome page itself, in the contents' order, so a chapter added to one is missed in the
// other only here.
void TestChmReader::welcomeTopicsFollowTheContents() {
    QStringList chapters;
    for (const SiteMapEntry& entry : ParseSiteMap(Text(*file_, file_->ContentsFile()))) {
        if (entry.depth == 0 && entry.local != file_->DefaultTopic())
            chapters.append(entry.local);
    }
    QVERIFY(chapters.size() > 1);

    const QString welcome = Text(*file_, QLatin1Char('/') + file_->DefaultTopic());
    const qsizetype from = welcome.indexOf(QLatin1String("name=\"topics\""));
    QVERIFY2(from >= 0, "no Topics list on the Welcome page");
    const qsizetype to = welcome.indexOf(QLatin1String("</ul>"), from);
    QVERIFY(to > from);
    QCOMPARE(References(welcome.mid(from, to - from)), chapters);
}

void TestChmReader::namesInsideTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("from the root") << "/kromvi1.htm" << true;
    QTest::newRow("without the leading slash") << "kromvi1.htm" << true;
    QTest::newRow("another letter case") << "/KROMVI1.HTM" << true;
    QTest::newRow("not in the file") << "/kromvi99.htm" << false;
    QTest::newRow("longer than any name inside") << "/" + QString(2000, QLatin1Char('a')) << false;
    QTest::newRow("empty") << "" << false;
}

void TestChmReader::namesInsideTheFile() {
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(file_->Contains(name), found);
    const std::optional<QByteArray> content = file_->Read(name);
    QCOMPARE(content.has_value(), found);
    if (found)
        QVERIFY(content->contains("Welcome to Kromvi"));
}

void TestChmReader::refusesWhatIsNoHelpFile_data() {
    QTest::addColumn<QByteArray>("content");
    QFile built(HelpFile);
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray whole = built.readAll();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("DO NOT EDIT THIS FILE.\r\n");
    QTest::newRow("header only") << whole.left(96);
    QTest::newRow("cut short") << whole.left(whole.size() / 3);
    // The decompressor's buffers are sized for blocks of 32 KiB: other lengths let it copy from
    // before its window.
    QTest::newRow("blocks of 64 KiB") << WithBlockLength(whole, 0x10000);
    QTest::newRow("blocks of 24 KiB") << WithBlockLength(whole, 0x6000);
    // The check would read one, the library possibly the other.
    QTest::newRow("two names equal but for letter case")
        << WithName(whole, "/kromvi2.htm", "/KROMVI1.htm");
}

void TestChmReader::refusesWhatIsNoHelpFile() {
    QFETCH(QByteArray, content);
    // A damage the test failed to make would pass as refused.
    if (qstrcmp(QTest::currentDataTag(), "empty") != 0)
        QVERIFY(!content.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kromvi.chm"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QVERIFY(!ChmFile::Open(path));
}

// The file is checked and read through one open file: another file put in its place in between
// (here one cut short, which the check would refuse) is never what the library reads.
void TestChmReader::readsTheFileItChecked() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kromvi.chm"));
    QVERIFY(QFile::copy(HelpFile, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString other = dir.filePath(QStringLiteral("other.chm"));
    QFile cut(other);
    QVERIFY(cut.open(QIODevice::WriteOnly));
    QFile built(HelpFile);
    QVERIFY(built.open(QIODevice::ReadOnly));
    cut.write(built.readAll().chopped(4096));
    cut.close();
    QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
             0);

    const std::unique_ptr<ChmFile> chm = ChmFile::Open(file);
    QVERIFY(chm);
    QCOMPARE(chm->Title(), QStringLiteral("Kromvi Help"));
    for (const QString& name : chm->Files())
        QVERIFY2(chm->Read(name), qPrintable(name));
    // By its name, the file is now the one cut short.
    QVERIFY(!ChmFile::Open(path));
}

QTEST_MAIN(TestChmReader)
#include "test_chm_reader.moc"
