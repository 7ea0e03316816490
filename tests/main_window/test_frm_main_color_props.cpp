// The colour properties on the main window: the letters under the samples, the Colour Properties
// report and its rename, Find JavaScript Names, each reached the way a person reaches it. What the
// letters and the report say for each colour is the core's and tested there.

#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QtTest>

using namespace kromvi;

namespace {

const QString Gap = QStringLiteral("\r\n\r\n");
const QString Websafe = QStringLiteral("The selected colour is a websafe colour.");
const QString NotWebsafe = QStringLiteral("The selected colour is not a websafe colour.");
const QString Failsafe = QStringLiteral("The selected colour will look good in failsafe mode.");
const QString NotFailsafe =
    QStringLiteral("The selected colour will not look good in failsafe mode.");
const QString NotJavaScript = QStringLiteral("The selected colour is not a JavaScript colour.");
QString JavaScript(const QString& shownName) {
    return QStringLiteral("The selected colour is a JavaScript colour.") + Gap +
           QStringLiteral("In JavaScript, the name of the selected colour is ") + shownName +
           QLatin1Char('.');
}
QString Question(const QString& offered) {
    return Gap + QStringLiteral("Do you want to change the name of the selected colour to ") +
           offered + QLatin1Char('?');
}

// How a person runs a command: its menu item, its key or its toolbar button.
enum class Way { Menu, Key, Toolbar };

void Run(WindowFixture& f, QAction* item, Way way, const QKeySequence& key, int button) {
    switch (way) {
    case Way::Menu:
        item->trigger();
        break;
    case Way::Key:
        QTest::keySequence(f.window.get(), key);
        break;
    case Way::Toolbar: {
        QToolBar* bar = f.ui().tbrTools;
        QTest::mouseClick(bar->widgetForAction(bar->actions().at(button - 1)), Qt::LeftButton);
        break;
    }
    }
}

void RunColorProperties(WindowFixture& f, Way way) {
    Run(f, f.menus().mnuHelpColorProperties, way, QKeySequence(Qt::Key_F2), 11);
}

void RunFindJavaScriptNames(WindowFixture& f, Way way) {
    Run(f, f.menus().mnuEditFind, way, QKeySequence(Qt::Key_F5), 8);
}

// Sets the selected mark's colour the way the user does, one slider after the other.
void MoveSliders(WindowFixture& f, const ColorRGB& c) {
    f.ui().hsbRed->setValue(c.Red);
    f.ui().hsbGreen->setValue(c.Green);
    f.ui().hsbBlue->setValue(c.Blue);
}

} // namespace

Q_DECLARE_METATYPE(kromvi::ColorRGB)
Q_DECLARE_METATYPE(kromvi::MessageResult)
Q_DECLARE_METATYPE(kromvi::MessageButtons)
Q_DECLARE_METATYPE(Way)

class TestFrmMainColorProps : public QObject {
    Q_OBJECT

  private slots:
    void lettersAfterStartUp();
    void lettersFollowTheRefresh_data();
    void lettersFollowTheRefresh();
    void colorProperties_data();
    void colorProperties();
    void findJavaScriptNames_data();
    void findJavaScriptNames();
    void findLeavesAFittingNameAlone();
    void lettersForScreenReaders();
};

void TestFrmMainColorProps::lettersAfterStartUp() {
    WindowFixture f;
    QVERIFY(f.Load());
    // The six default colours are all websafe, failsafe and named.
    for (int i = 1; i <= MarkCount; ++i)
        QCOMPARE(f.ui().lblColorProp[i]->text(), QStringLiteral("WFJ"));
}

void TestFrmMainColorProps::lettersFollowTheRefresh_data() {
    QTest::addColumn<int>("mark");
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<QString>("letters");
    QTest::newRow("mark 1, maroon") << 1 << MakeRGB(128, 0, 0) << "FJ";
    QTest::newRow("mark 2, 51,102,153") << 2 << MakeRGB(51, 102, 153) << "W";
    QTest::newRow("mark 4, aliceblue") << 4 << MakeRGB(240, 248, 255) << "J";
    QTest::newRow("mark 6, 1,2,3") << 6 << MakeRGB(1, 2, 3) << "";
    QTest::newRow("mark 5, back to red") << 5 << MakeRGB(255, 0, 0) << "WFJ";
}

// Each slider step rewrites the letters under the selected sample, and only there.
void TestFrmMainColorProps::lettersFollowTheRefresh() {
    QFETCH(int, mark);
    QFETCH(ColorRGB, color);
    QFETCH(QString, letters);
    WindowFixture f;
    QVERIFY(f.Load());
    f.ui().optColor[mark]->click();
    MoveSliders(f, color);

    QCOMPARE(f.core().CurrentColors[mark], color);
    for (int i = 1; i <= MarkCount; ++i)
        QCOMPARE(f.ui().lblColorProp[i]->text(), i == mark ? letters : QStringLiteral("WFJ"));

    // Selecting another mark leaves every mark's letters as they are.
    f.ui().optColor[mark == 3 ? 4 : 3]->click();
    QCOMPARE(f.ui().lblColorProp[mark]->text(), letters);
}

void TestFrmMainColorProps::colorProperties_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<ColorRGB>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageResult>("answer");
    QTest::addColumn<QString>("nameAfter");

    const QString report51 = Websafe + Gap + NotFailsafe + Gap + NotJavaScript;
    QTest::newRow("51,102,153 by F2: the report alone")
        << Way::Key << MakeRGB(51, 102, 153) << DefaultName.c_str() << report51
        << MessageButtons::OK << ResultOK << DefaultName.c_str();
    const QString reportRed = Websafe + Gap + Failsafe + Gap + JavaScript("red");
    QTest::newRow("red by the menu, renamed")
        << Way::Menu << MakeRGB(255, 0, 0) << DefaultName.c_str() << reportRed + Question("red")
        << MessageButtons::YesNo << ResultYes << "red";
    QTest::newRow("red by the toolbar, not renamed")
        << Way::Toolbar << MakeRGB(255, 0, 0) << DefaultName.c_str() << reportRed + Question("red")
        << MessageButtons::YesNo << ResultNo << DefaultName.c_str();
    QTest::newRow("\"Red\" differs from red in case: asked")
        << Way::Key << MakeRGB(255, 0, 0) << "Red" << reportRed + Question("red")
        << MessageButtons::YesNo << ResultYes << "red";
    QTest::newRow("\"red\" already: nothing asked")
        << Way::Key << MakeRGB(255, 0, 0) << "red" << reportRed << MessageButtons::OK << ResultOK
        << "red";
    const QString reportCyan =
        Websafe + Gap + Failsafe + Gap + JavaScript("cyan (also known as aqua)");
    QTest::newRow("aqua shown and offered as cyan")
        << Way::Key << MakeRGB(0, 255, 255) << "aqua" << reportCyan + Question("cyan")
        << MessageButtons::YesNo << ResultYes << "cyan";
    QTest::newRow("magenta already: fuchsia only mentioned")
        << Way::Toolbar << MakeRGB(255, 0, 255) << "magenta"
        << Websafe + Gap + Failsafe + Gap + JavaScript("magenta (also known as fuchsia)")
        << MessageButtons::OK << ResultOK << "magenta";
    QTest::newRow("aliceblue: neither websafe nor failsafe")
        << Way::Menu << MakeRGB(240, 248, 255) << "x"
        << NotWebsafe + Gap + NotFailsafe + Gap + JavaScript("aliceblue") + Question("aliceblue")
        << MessageButtons::YesNo << ResultYes << "aliceblue";
}

void TestFrmMainColorProps::colorProperties() {
    QFETCH(Way, way);
    QFETCH(ColorRGB, color);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageResult, answer);
    QFETCH(QString, nameAfter);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    // Mark 3 selected: the report and the rename are about the selected mark, not mark 1.
    f.ui().optColor[3]->click();
    MoveSliders(f, color);
    NameBox* box = f.ui().txtName[3];
    box->setText(name);
    f.core().SavedColors[3] = color;
    f.core().SavedNames[3] = name.toStdString();
    QVERIFY(!f.core().PaletteChanged());
    // The caret somewhere else, and a selection, before the command.
    box->setFocus();
    box->setSelection(0, 1);

    f.platform.AnswerNextMessage(answer, text);
    RunColorProperties(f, way);

    QCOMPARE(f.platform.messages.size(), 1);
    const FakePlatform::Message& shown = f.platform.messages.first();
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.buttons, buttons);
    QCOMPARE(shown.icon, MessageIcon::Information);
    QCOMPARE(shown.title, QStringLiteral("Colour Properties"));

    QCOMPARE(box->text(), nameAfter);
    QCOMPARE(QString::fromStdString(f.core().Name(3)), nameAfter);
    const bool renamed = nameAfter != name;
    // A rename counts like a typed name.
    QCOMPARE(f.core().PaletteChanged(), renamed);
    if (renamed) {
        QCOMPARE(box->cursorPosition(), nameAfter.size());
        QVERIFY(!box->hasSelectedText());
    }
    QCOMPARE(f.core().CurrentColors[3], color);
    for (int i : {1, 2, 4, 5, 6})
        QCOMPARE(f.ui().txtName[i]->text(), QString::fromStdString(DefaultName));
}

void TestFrmMainColorProps::findJavaScriptNames_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("mark");       // a mark given another colour first, 0 for none
    QTest::addColumn<ColorRGB>("color"); // its colour
    QTest::addColumn<QStringList>("names");
    QTest::newRow("new palette, by the menu")
        << Way::Menu << 0 << ColorRGB{}
        << QStringList{"red", "yellow", "lime", "cyan", "blue", "magenta"};
    QTest::newRow("new palette, by F5")
        << Way::Key << 0 << ColorRGB{}
        << QStringList{"red", "yellow", "lime", "cyan", "blue", "magenta"};
    QTest::newRow("mark 3 unnamed colour, by the toolbar")
        << Way::Toolbar << 3 << MakeRGB(1, 2, 3)
        << QStringList{"red", "yellow", "Not JavaScript colour", "cyan", "blue", "magenta"};
    QTest::newRow("mark 5 midnightblue")
        << Way::Key << 5 << MakeRGB(25, 25, 112)
        << QStringList{"red", "yellow", "lime", "cyan", "midnightblue", "magenta"};
}

void TestFrmMainColorProps::findJavaScriptNames() {
    QFETCH(Way, way);
    QFETCH(int, mark);
    QFETCH(ColorRGB, color);
    QFETCH(QStringList, names);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    if (mark != 0) {
        f.ui().optColor[mark]->click();
        MoveSliders(f, color);
    }
    f.ui().txtName[1]->setFocus();
    f.ui().txtName[1]->selectAll();
    f.core().ClipTicks = 7;

    RunFindJavaScriptNames(f, way);

    QVERIFY(f.platform.messages.isEmpty());
    for (int i = 1; i <= MarkCount; ++i) {
        NameBox* box = f.ui().txtName[i];
        QCOMPARE(box->text(), names.at(i - 1));
        QCOMPARE(QString::fromStdString(f.core().Name(i)), names.at(i - 1));
        QCOMPARE(box->cursorPosition(), names.at(i - 1).size());
        QVERIFY(!box->hasSelectedText());
    }
    QVERIFY(f.core().PaletteChanged());
    // Names only: no colour moved, nothing restarted the autocopy.
    QCOMPARE(f.core().ClipTicks, 7);
    QCOMPARE(f.core().CurrentColors[1], DefaultPalette()[1]);
}

// A mark already named as Find would name it keeps its box as it is: no rewrite, no change
// signal, the caret where the user left it.
void TestFrmMainColorProps::findLeavesAFittingNameAlone() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* cyan = f.ui().txtName[4];
    cyan->setText(QStringLiteral("cyan"));
    cyan->setCursorPosition(2);
    QSignalSpy rewrites(cyan, &QLineEdit::textChanged);

    RunFindJavaScriptNames(f, Way::Key);

    QCOMPARE(rewrites.count(), 0);
    QCOMPARE(cyan->text(), QStringLiteral("cyan"));
    QCOMPARE(cyan->cursorPosition(), 2);
    QCOMPARE(f.ui().txtName[1]->text(), QStringLiteral("red"));
}

// A screen reader hears which mark the label belongs to, then the letters it shows. (That each
// change is announced needs a screen reader on the other end: the end-to-end test through AT-SPI.)
void TestFrmMainColorProps::lettersForScreenReaders() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    const auto face = [&](int i) {
        return QAccessible::queryAccessibleInterface(f.ui().lblColorProp[i]);
    };
    QCOMPARE(face(1)->text(QAccessible::Name), QStringLiteral("Properties of colour mark 1"));
    QCOMPARE(face(1)->text(QAccessible::Description), QStringLiteral("WFJ"));

    const struct {
        ColorRGB color;
        const char* letters;
    } steps[] = {{MakeRGB(128, 0, 0), "FJ"}, {MakeRGB(1, 2, 3), ""}, {MakeRGB(51, 102, 153), "W"}};
    for (const auto& step : steps) {
        f.core().ApplyColor(step.color);
        QCOMPARE(face(1)->text(QAccessible::Description), QLatin1String(step.letters));
        QCOMPARE(f.ui().lblColorProp[1]->text(), QLatin1String(step.letters));
        QCOMPARE(face(2)->text(QAccessible::Description), QStringLiteral("WFJ"));
    }
}

QTEST_MAIN(TestFrmMainColorProps)
#include "test_frm_main_color_props.moc"
