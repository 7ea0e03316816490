// The help: opening the built help file, reading a page from it, and what F1 costs the first
// time (the help window made and shown on its first topic) and the times after (reused); and the
// largest page a page's budget lets through, shown, laid out and painted: as many pictures and
// style sheets as one page loads, as large as its bytes allow, and a page that names 10,000
// pictures.
#include "help/chm_file.h"
#include "help/help_browser.h"
#include "help/help_window.h"
#include "help/help_window_host.h"
#include "help/page_budget.h"
#include "tests/help/help_file_builder.h"
#include "tests/support/fake_platform.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace kromvi;

namespace {

const QString HelpFile = QStringLiteral(KROMVI_BUILT_HELP_FILE);

void BM_OpenHelpFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ChmFile::Open(HelpFile));
}
BENCHMARK(BM_OpenHelpFile)->Unit(benchmark::kMicrosecond);

void BM_ReadPage(benchmark::State& state) {
    const auto file = ChmFile::Open(HelpFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(file->Read(QStringLiteral("/kromvi3.htm")));
}
BENCHMARK(BM_ReadPage)->Unit(benchmark::kMicrosecond);

void BM_FirstDisplay(benchmark::State& state) {
    FakePlatform platform;
    for (auto _ : state) {
        HelpWindowHost host(platform);
        benchmark::DoNotOptimize(host.DisplayTopic(HelpFile, QStringLiteral("kromvi1.htm")));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_FirstDisplay)->Unit(benchmark::kMillisecond);

void BM_DisplayAgain(benchmark::State& state) {
    FakePlatform platform;
    HelpWindowHost host(platform);
    host.DisplayTopic(HelpFile, QStringLiteral("kromvi4.htm"));
    bool first = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(host.DisplayTopic(
            HelpFile, first ? QStringLiteral("kromvi1.htm") : QStringLiteral("kromvi4.htm")));
        first = !first;
    }
}
BENCHMARK(BM_DisplayAgain)->Unit(benchmark::kMillisecond);

// Pictures as large as the page's bytes allow when the rest of its resources are pictures too.
constexpr int PictureSide = 181; // 181 x 181 x 4 bytes: 1/256 of the page's bytes
constexpr int NamedPictures = 10000;

QByteArray Png(int side, int seed) {
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 13 + seed) % 256, seed % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A help file with the two pages: "largest.htm" with 16 style sheets and 240 large pictures,
// "named.htm" naming 10,000 pictures, the first 240 of them in the file.
const QString& BudgetHelpFile() {
    static QTemporaryDir dir;
    static const QString file = [] {
        QMap<QString, QByteArray> files;
        QByteArray largest = "<html><head><title>Largest</title>\n";
        for (int i = 0; i < PageBudget::MaxStyleSheets; ++i) {
            files.insert(QStringLiteral("s%1.css").arg(i),
                         "p.c" + QByteArray::number(i) + " { color: #336699 }\n");
            largest += "<link rel=\"stylesheet\" type=\"text/css\" href=\"s" +
                       QByteArray::number(i) + ".css\">\n";
        }
        largest += "</head><body>\n";
        QByteArray named = "<html><head><title>Named</title></head><body>\n";
        const int pictures = PageBudget::MaxResources - PageBudget::MaxStyleSheets;
        for (int i = 0; i < pictures; ++i) {
            files.insert(QStringLiteral("p%1.png").arg(i), Png(PictureSide, i));
            largest += "<p class=\"c" + QByteArray::number(i % 16) + "\">Picture " +
                       QByteArray::number(i) + " <img src=\"p" + QByteArray::number(i) +
                       ".png\"></p>\n";
        }
        for (int i = 0; i < NamedPictures; ++i)
            named += "<img src=\"p" + QByteArray::number(i) + ".png\" width=\"8\" height=\"8\">";
        files.insert(QStringLiteral("largest.htm"), largest + "</body></html>\n");
        files.insert(QStringLiteral("named.htm"), named + "\n</body></html>\n");
        files.insert(QStringLiteral("plain.htm"),
                     "<html><head><title>Plain</title></head><body>Plain</body></html>\n");
        QString error;
        const QString built = BuildHelpFile(dir.path(), files, QStringLiteral("plain.htm"), &error);
        if (built.isEmpty())
            std::fprintf(stderr, "the help file was not built: %s\n", qPrintable(error));
        return built;
    }();
    return file;
}

// One showing of the page: loaded, laid out (which loads its pictures) and painted.
void ShowPage(benchmark::State& state, const QString& topic) {
    FakePlatform platform;
    HelpWindowHost host(platform);
    if (!host.DisplayTopic(BudgetHelpFile(), QStringLiteral("plain.htm"))) {
        state.SkipWithError("no help window");
        return;
    }
    HelpBrowser* browser = host.window()->browser();
    for (auto _ : state) {
        browser->setSource(HelpBrowser::TopicUrl(topic));
        browser->document()->documentLayout()->documentSize();
        benchmark::DoNotOptimize(browser->grab());
        state.PauseTiming();
        browser->setSource(HelpBrowser::TopicUrl(QStringLiteral("plain.htm")));
        state.ResumeTiming();
    }
}

void BM_LargestPage(benchmark::State& state) {
    ShowPage(state, QStringLiteral("largest.htm"));
}
BENCHMARK(BM_LargestPage)->Unit(benchmark::kMillisecond);

void BM_PageNaming10000Pictures(benchmark::State& state) {
    ShowPage(state, QStringLiteral("named.htm"));
}
BENCHMARK(BM_PageNaming10000Pictures)->Unit(benchmark::kMillisecond);

} // namespace
