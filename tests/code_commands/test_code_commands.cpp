// Copy Code As, Paste Code and colours dropped on the main window, on the fake platform: the texts
// copied, the autocopy that a copy by hand holds back, the codes a paste takes or refuses, and
// where a dropped colour lands.

#include "app/application.h"
#include "shell/code_commands/code_commands.h"
#include "shell/main_window/color_bar.h"
#include "tests/main_window/window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QUrl>
#include <QtTest>

using namespace kromvi;
using Op = FakePlatform::Op;

Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const ColorRGB Blue3366CC = MakeRGB(51, 102, 204);

struct CodesFixture : WindowFixture {
    CodeCommands codes{platform, core_};

    CodesFixture() { ConnectCodeCommands(*window, codes); }

    // Loaded, with the start-up's autocopy done.
    bool Ready() {
        if (!Load())
            return false;
        Tick(3);
        return true;
    }
    QAction* Item(const QString& name) { return window->findChild<QAction*>(name); }
    ColorRGB Selected() { return core().CurrentColors[core().SelectedMark]; }
    QPoint CentreOf(QWidget* widget) {
        return widget->mapTo(window.get(), widget->rect().center());
    }
};

// Drags `data` to `position` of the window and drops it there, as Qt hands a drop to the window
// when the widget under the pointer takes none; false when the window refuses it. The work the
// drop queued has run when it returns.
bool DropOn(QWidget* target, const QPoint& position, const QMimeData& data) {
    QDragEnterEvent enter(position, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(position), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::sendPostedEvents();
    return drop.isAccepted();
}

} // namespace

class TestCodeCommands : public QObject {
    Q_OBJECT

  private slots:
    void copyCodeAs_data();
    void copyCodeAs();
    void copyByHandHoldsThePendingAutocopyOnly();
    void pasteCode_data();
    void pasteCode();
    void drop_data();
    void drop();
    void textBoxesKeepTheirTextDrops();
    void dropDuringAProcedureWaits();
};

void TestCodeCommands::copyCodeAs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::newRow("rgb") << "mnuEditCopyCodeRgb"
                         << "rgb(51, 102, 204)";
    QTest::newRow("hsl") << "mnuEditCopyCodeHsl"
                         << "hsl(220, 60%, 50%)";
    QTest::newRow("oklch") << "mnuEditCopyCodeOklch"
                           << "oklch(0.5325 0.16787 262.29)";
}

// The text stays on the clipboard: the autocopy of the change just made is passed over, while its
// tick still brings the sample strip back; the autocopy choice is as it was.
void TestCodeCommands::copyCodeAs() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    CodesFixture f;
    QVERIFY(f.Ready());
    f.ui().optAutoCopy[3]->click();
    f.core().ApplyColor(Blue3366CC);
    f.ui().picSampleContainer->setEnabled(false);
    f.Tick();

    f.Item(item)->trigger();
    QCOMPARE(f.platform.clipboard, std::optional(text));
    f.Tick(5);
    QCOMPARE(f.platform.clipboard, std::optional(text));
    QCOMPARE(f.platform.clipboardHistory.count(text), 1);
    QVERIFY(f.ui().picSampleContainer->isEnabled());
    QCOMPARE(f.core().AutoCopyFormat, int(VBCode));
    QVERIFY(f.ui().optAutoCopy[3]->isChecked());
    QCOMPARE(f.Selected(), Blue3366CC);
}

// Only the copy pending at that moment is held: a later change copies as always, and a copy by
// hand made when nothing is pending holds nothing back, also where the count restarts without a
// slider moving (as after Open Palette).
void TestCodeCommands::copyByHandHoldsThePendingAutocopyOnly() {
    CodesFixture f;
    QVERIFY(f.Ready());
    f.core().ApplyColor(Blue3366CC);
    f.menus().mnuEditCopyCodeRgb->trigger();
    f.ui().hsbRed->setValue(52);
    f.Tick(3);
    QCOMPARE(f.platform.clipboard, std::optional(QStringLiteral("#3466CC")));

    f.menus().mnuEditCopyCodeHsl->trigger();
    QCOMPARE(f.platform.clipboard, std::optional(QStringLiteral("hsl(220.3, 59.8%, 50.2%)")));
    f.core().ClipTicks = 0;
    f.Tick(3);
    QCOMPARE(f.platform.clipboard, std::optional(QStringLiteral("#3466CC")));
}

void TestCodeCommands::pasteCode_data() {
    QTest::addColumn<std::optional<QString>>("clipboard");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    const auto reads = [](const char* name, const char* text, int r, int g, int b) {
        QTest::newRow(name) << std::optional(QString::fromUtf8(text)) << true << r << g << b;
    };
    const auto refused = [](const char* name, std::optional<QString> text) {
        QTest::newRow(name) << text << false << 0 << 0 << 0;
    };
    reads("HTML hex", "#3366CC", 51, 102, 204);
    reads("VB hex with a line end", "&H00CC6633&\r\n", 51, 102, 204);
    reads("hsl in turns with blanks and ;", "  hsl(0.5turn 50% 50%);\n", 64, 191, 191);
    reads("oklch percentage", "oklch(62.8% 0.2577 29.23)", 255, 0, 0);
    reads("name in mixed case", "MidnightBlue", 25, 25, 112);
    refused("six digits without #", QStringLiteral("3366CC"));
    refused("two codes", QStringLiteral("#3366CC #FFFFFF"));
    refused("text", QStringLiteral("Hello"));
    refused("empty text", QString());
    refused("empty clipboard", std::nullopt);
}

void TestCodeCommands::pasteCode() {
    QFETCH(std::optional<QString>, clipboard);
    QFETCH(bool, read);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    CodesFixture f;
    QVERIFY(f.Ready());
    f.ui().optColor[2]->click();
    f.Tick(3);
    const MarkColors before = f.core().CurrentColors;
    f.platform.clipboard = clipboard;
    const qsizetype copies = f.platform.clipboardHistory.size();
    if (!read)
        f.platform.AnswerNextMessage(ResultOK, CodeCommands::NoCodeText());

    f.menus().mnuEditPasteCode->trigger();
    f.Tick(3);

    if (!read) {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages[0].title, QStringLiteral("Kromvi"));
        QCOMPARE(f.platform.messages[0].icon, MessageIcon::Information);
        QCOMPARE(f.platform.messages[0].buttons, MessageButtons::OK);
        QVERIFY(f.core().CurrentColors == before);
        QCOMPARE(f.platform.clipboard, clipboard);
        QCOMPARE(f.platform.clipboardHistory.size(), copies);
        return;
    }
    const ColorRGB colour = MakeRGB(red, green, blue);
    QVERIFY(f.platform.messages.isEmpty());
    // The way every colour enters: the sliders, the mark, its codes, then the autocopy.
    QCOMPARE(f.Sliders(), colour);
    QCOMPARE(f.core().CurrentColors[2], colour);
    QCOMPARE(f.ui().lblCode[1]->text(), QString::asprintf("#%02X%02X%02X", red, green, blue));
    QCOMPARE(f.platform.clipboard, std::optional(f.ui().lblCode[1]->text()));
    for (int k : {1, 3, 4, 5, 6})
        QCOMPARE(f.core().CurrentColors[k], before[k]);
}

void TestCodeCommands::drop_data() {
    QTest::addColumn<QString>("drag");
    QTest::addColumn<int>("target"); // the mark whose sample it falls on; 0: the colour bar
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("mark"); // the mark that takes it
    QTest::newRow("text on a disabled sample") << "text #3366CC" << 4 << true << 4;
    QTest::newRow("text on the selected sample") << "text #3366CC" << 2 << true << 2;
    QTest::newRow("text elsewhere") << "text #3366CC" << 0 << true << 2;
    QTest::newRow("colour on a disabled sample") << "colour" << 6 << true << 6;
    QTest::newRow("colour elsewhere") << "colour" << 0 << true << 2;
    // A colour drag's own colour counts, not the name it carries as text.
    QTest::newRow("colour and text") << "colour and text red" << 1 << true << 1;
    QTest::newRow("text that is no code") << "text 3366CC" << 4 << false << 2;
    QTest::newRow("address with a code as text") << "address" << 4 << false << 2;
}

void TestCodeCommands::drop() {
    QFETCH(QString, drag);
    QFETCH(int, target);
    QFETCH(bool, taken);
    QFETCH(int, mark);
    CodesFixture f;
    QVERIFY(f.Ready());
    f.ui().optColor[2]->click();
    f.Tick(3);
    const MarkColors before = f.core().CurrentColors;
    QMimeData data;
    if (drag.startsWith("text "))
        data.setText(drag.mid(5));
    if (drag.startsWith("colour")) {
        // 16-bit channels, each to the nearest of the 256 levels: 0x6680 is 102.1, 0xCC80 203.7.
        data.setColorData(QColor::fromRgba64(0x3333, 0x6680, 0xCC80));
        if (drag.contains("text"))
            data.setText(QStringLiteral("red"));
    }
    if (drag == "address") {
        data.setUrls({QUrl(QStringLiteral("https://example.org/"))});
        data.setText(QStringLiteral("#3366CC"));
    }
    QWidget* on = target ? static_cast<QWidget*>(f.ui().picSample[target])
                         : static_cast<QWidget*>(f.ui().lblColorBar);

    QCOMPARE(DropOn(f.window.get(), f.CentreOf(on), data), taken);
    f.Tick(3);

    QCOMPARE(f.core().SelectedMark, mark);
    QVERIFY(f.ui().optColor[mark]->isChecked());
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(f.core().CurrentColors[k], taken && k == mark ? Blue3366CC : before[k]);
    if (taken) {
        QCOMPARE(f.Sliders(), Blue3366CC);
        QCOMPARE(f.platform.clipboard, std::optional(QStringLiteral("#3366CC")));
    }
    QVERIFY(f.platform.messages.isEmpty());
}

void TestCodeCommands::textBoxesKeepTheirTextDrops() {
    CodesFixture f;
    QVERIFY(f.Ready());
    const MarkColors before = f.core().CurrentColors;
    NameBox* box = f.ui().txtName[3];
    // Room for the text within the 21 characters that a box takes by typing or dropping.
    f.core().SetName(3, "Sky");
    QMimeData data;
    data.setText(QStringLiteral("#3366CC"));
    QVERIFY(DropOn(box, box->rect().center(), data));
    QVERIFY(box->text().contains(QStringLiteral("#3366CC")));
    QVERIFY(f.core().CurrentColors == before);
    QCOMPARE(f.core().SelectedMark, 1);
}

// A drop is user input: one that arrives while the program's own procedure runs waits for it, and
// then lands on the mark it was dropped on.
void TestCodeCommands::dropDuringAProcedureWaits() {
    CodesFixture f;
    QVERIFY(f.Ready());
    f.platform.processQtEvents = true;
    QMimeData data;
    data.setText(QStringLiteral("#3366CC"));
    bool taken = false;
    f.platform.WhenEventsProcessed(
        [&] { taken = DropOn(f.window.get(), f.CentreOf(f.ui().picSample[4]), data); }, 1);

    f.core().NewPalette();
    QVERIFY(taken);
    QVERIFY(f.core().CurrentColors == DefaultPalette());
    QCoreApplication::sendPostedEvents();

    QCOMPARE(f.core().SelectedMark, 4);
    for (int k = 1; k <= MarkCount; ++k)
        QCOMPARE(f.core().CurrentColors[k], k == 4 ? Blue3366CC : DefaultPalette()[k]);
}

QTEST_MAIN(TestCodeCommands)
#include "test_code_commands.moc"
