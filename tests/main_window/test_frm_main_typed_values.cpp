// The typed value boxes on the main window: typing, Set and the Dec/Hex switch reaching the
// sliders, the selected mark and the clipboard, and the refreshes reaching the boxes. How the
// values are read and the boxes' own states are tested with the boxes alone.

#include "shell/main_window/color_bar.h"
#include "window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kromvi;

Q_DECLARE_METATYPE(kromvi::ColorRGB)

namespace {

const QString IllegalValue = QStringLiteral("Illegal value.");

// The start-up's clipboard: marks 6 down to 1 copied as each was selected, then mark 1 again.
const QStringList StartUpCopies = {"#FF00FF", "#0000FF", "#00FFFF", "#00FF00",
                                   "#FFFF00", "#FF0000", "#FF0000"};

QList<QLineEdit*> Boxes(const WindowFixture& f) {
    return {f.ui().txtSetRed, f.ui().txtSetGreen, f.ui().txtSetBlue};
}

QStringList Texts(const WindowFixture& f) {
    QStringList texts;
    for (QLineEdit* box : Boxes(f))
        texts << box->text();
    return texts;
}

// Replaces a box's text with keystrokes, as a person does.
void Type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

void Click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The switch and Set as the states of the boxes show them.
void VerifyShown(const WindowFixture& f) {
    QVERIFY(!f.ui().cmdSetColor->isEnabled());
    QVERIFY(f.ui().optSetDec->isEnabled());
    QVERIFY(f.ui().optSetHex->isEnabled());
}

} // namespace

class TestFrmMainTypedValues : public QObject {
    Q_OBJECT

  private slots:
    void setButton_data();
    void setButton();
    void returnWhileSetIsDisabled_data();
    void returnWhileSetIsDisabled();
    void notationSwitch();
    void startUpSwitchesDecOnLikeAClick();
    void refreshWhileEdited_data();
    void refreshWhileEdited();
    void tabSelectsTheWholeValue_data();
    void tabSelectsTheWholeValue();
};

// Set is pressed by a click on it, or by Return or Enter in one of the boxes ("Return 1": in the
// green box); each press behaves as the click does.
void TestFrmMainTypedValues::setButton_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("hex");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("invalid"); // the box that gets the message, -1 for none
    QTest::addColumn<ColorRGB>("sliders");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("copied");
    const ColorRGB red = MakeRGB(255, 0, 0);
    for (const QString press : {"click", "Return 0", "Return 1", "Enter 2"}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(press + QStringLiteral(", ") + QLatin1String(name)))
                   << press;
        };
        row("decimal, the middle value invalid") << false << QStringList{"255", "x", "0"} << 1
                                                 << red << QStringList{"255", "x", "0"} << "";
        row("decimal, the last value too big") << false << QStringList{"9", "9", "256"} << 2 << red
                                               << QStringList{"9", "9", "256"} << "";
        row("decimal, leading zeros and a blank")
            << false << QStringList{"007", "0", " 12"} << -1 << MakeRGB(7, 0, 12)
            << QStringList{"7", "0", "12"} << "#07000C";
        row("hex, lower case and a blank")
            << true << QStringList{"ff", "80", " 0a"} << -1 << MakeRGB(255, 128, 10)
            << QStringList{"FF", "80", "0A"} << "#FF800A";
        row("hex, a decimal value is illegal") << true << QStringList{"128", "00", "00"} << 0 << red
                                               << QStringList{"128", "00", "00"} << "";
    }
}

void TestFrmMainTypedValues::setButton() {
    QFETCH(QString, press);
    QFETCH(bool, hex);
    QFETCH(QStringList, typed);
    QFETCH(int, invalid);
    QFETCH(ColorRGB, sliders);
    QFETCH(QStringList, shown);
    QFETCH(QString, copied);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    if (hex)
        Click(f.ui().optSetHex);
    f.Tick(3);
    const QStringList copiesBefore = f.platform.clipboardHistory;

    for (int k = 0; k < 3; ++k)
        Type(Boxes(f).at(k), typed.at(k));
    QVERIFY(f.ui().cmdSetColor->isEnabled());
    if (invalid >= 0)
        f.platform.AnswerNextMessage(ResultOK, IllegalValue);
    if (press == QLatin1String("click")) {
        Click(f.ui().cmdSetColor);
    } else {
        QLineEdit* box = Boxes(f).at(press.back().digitValue());
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box,
                        press.startsWith(QLatin1String("Enter")) ? Qt::Key_Enter : Qt::Key_Return);
    }

    QCOMPARE(f.Sliders(), sliders);
    QCOMPARE(f.core().CurrentColors[1], sliders);
    QCOMPARE(Texts(f), shown);
    if (invalid >= 0) {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.messages.first().buttons, MessageButtons::OK);
        QCOMPARE(f.platform.messages.first().icon, MessageIcon::Warning);
        QCOMPARE(f.platform.messages.first().title, QStringLiteral("Kromvi"));
        QLineEdit* box = Boxes(f).at(invalid);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectionStart(), 0);
        QCOMPARE(box->selectedText(), typed.at(invalid));
        // Still edited: Set on, the switch off.
        QVERIFY(f.ui().cmdSetColor->isEnabled());
        QVERIFY(!f.ui().optSetDec->isEnabled());
        QVERIFY(!f.ui().optSetHex->isEnabled());
        QVERIFY(!f.core().PaletteChanged());
    } else {
        QVERIFY(f.platform.messages.isEmpty());
        VerifyShown(f);
        QVERIFY(f.core().PaletteChanged());
    }

    // The sliders' events restarted the autocopy count: one copy, at the third tick.
    f.Tick(2);
    QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    f.Tick();
    if (copied.isEmpty())
        QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    else
        QCOMPARE(f.platform.clipboardHistory, copiesBefore + QStringList{copied});
}

// Choosing a notation rewrites the boxes and copies at once, without waiting for the ticks.
void TestFrmMainTypedValues::notationSwitch() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.ui().hsbBlue->setValue(10);
    f.ui().optAutoCopy[VBCode]->click();
    f.Tick(3);
    const QStringList copiesBefore = f.platform.clipboardHistory;
    QCOMPARE(Texts(f), (QStringList{"255", "0", "10"}));

    Click(f.ui().optSetHex);
    QVERIFY(f.ui().optSetHex->isChecked());
    QCOMPARE(Texts(f), (QStringList{"FF", "00", "0A"}));
    QCOMPARE(f.platform.clipboardHistory, copiesBefore + QStringList{"= RGB(255, 0, 10)"});
    VerifyShown(f);

    // Later refreshes keep to the notation.
    f.ui().hsbGreen->setValue(171);
    QCOMPARE(Texts(f), (QStringList{"FF", "AB", "0A"}));

    Click(f.ui().optSetDec);
    QCOMPARE(Texts(f), (QStringList{"255", "171", "10"}));
    QCOMPARE(f.platform.clipboardHistory.size(), copiesBefore.size() + 2);
    QCOMPARE(f.platform.clipboardHistory.last(), QStringLiteral("= RGB(255, 171, 10)"));
    // The switch changes no colour.
    QCOMPARE(f.core().CurrentColors[1], MakeRGB(255, 171, 10));
}

// Hex left on before the start: the start-up's switch-on of Dec refreshes and copies, as a click
// on Dec would, so the boxes end in decimal.
void TestFrmMainTypedValues::startUpSwitchesDecOnLikeAClick() {
    WindowFixture f;
    f.ui().optSetHex->setChecked(true);
    QVERIFY(f.platform.clipboardHistory.isEmpty());

    QVERIFY(f.Load());
    QVERIFY(f.ui().optSetDec->isChecked());
    QCOMPARE(Texts(f), (QStringList{"255", "0", "0"}));
    QCOMPARE(f.platform.clipboardHistory, StartUpCopies + QStringList{"#FF0000"});
    VerifyShown(f);
}

void TestFrmMainTypedValues::refreshWhileEdited_data() {
    QTest::addColumn<QString>("refresh");
    QTest::addColumn<ColorRGB>("color");
    QTest::newRow("a slider moved instead of Set") << "slider" << MakeRGB(255, 0, 40);
    QTest::newRow("another mark selected") << "mark" << MakeRGB(0, 255, 0);
    QTest::newRow("a colour bar cell clicked") << "bar" << MakeRGB(255, 1, 1);
}

// Typing, then a refresh from elsewhere: the typing is replaced and Set goes off, but the switch
// stays off until a Set succeeds.
void TestFrmMainTypedValues::refreshWhileEdited() {
    QFETCH(QString, refresh);
    QFETCH(ColorRGB, color);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    // The program's own writes are no edit.
    f.ui().hsbBlue->setValue(5);
    f.ui().hsbBlue->setValue(0);
    VerifyShown(f);

    Type(f.ui().txtSetGreen, QStringLiteral("77"));
    QVERIFY(f.ui().cmdSetColor->isEnabled());
    QVERIFY(!f.ui().optSetDec->isEnabled());

    if (refresh == QLatin1String("slider")) {
        f.ui().hsbBlue->setFocus();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(f.ui().hsbBlue, Qt::Key_PageUp);
    } else if (refresh == QLatin1String("mark")) {
        Click(f.ui().optColor[3]);
    } else {
        QTest::mouseClick(f.ui().lblColorBar, Qt::LeftButton, {},
                          ColorBarView::CellRect(2).topLeft());
    }

    QCOMPARE(f.Sliders(), color);
    QCOMPARE(Texts(f), (QStringList{QString::number(color.Red), QString::number(color.Green),
                                    QString::number(color.Blue)}));
    QVERIFY(!f.ui().cmdSetColor->isEnabled());
    QVERIFY(!f.ui().optSetDec->isEnabled());
    QVERIFY(!f.ui().optSetHex->isEnabled());

    // A successful Set frees the switch again.
    Type(f.ui().txtSetRed, QStringLiteral("1"));
    Click(f.ui().cmdSetColor);
    QCOMPARE(int(f.Sliders().Red), 1);
    VerifyShown(f);
}

void TestFrmMainTypedValues::returnWhileSetIsDisabled_data() {
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("box");
    QTest::newRow("the colour shown, Return in red") << false << 0;
    QTest::newRow("the colour shown, Return in blue") << false << 2;
    QTest::newRow("typing replaced by a slider, Return in green") << true << 1;
}

// Set disabled, Return does nothing: no message, no copy, and a Set that ran anyway would free the
// switch that a refresh over typing leaves locked.
void TestFrmMainTypedValues::returnWhileSetIsDisabled() {
    QFETCH(bool, edited);
    QFETCH(int, box);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    if (edited) {
        Type(f.ui().txtSetGreen, QStringLiteral("77"));
        f.ui().hsbBlue->setValue(40);
    }
    f.Tick(3);
    const QStringList copiesBefore = f.platform.clipboardHistory;
    const bool switchEnabled = f.ui().optSetDec->isEnabled();
    QCOMPARE(switchEnabled, !edited);
    QVERIFY(!f.ui().cmdSetColor->isEnabled());

    QLineEdit* target = Boxes(f).at(box);
    target->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(target, Qt::Key_Return);
    f.Tick(3);

    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.platform.clipboardHistory, copiesBefore);
    QCOMPARE(f.Sliders(), MakeRGB(255, 0, edited ? 40 : 0));
    QCOMPARE(f.ui().optSetDec->isEnabled(), switchEnabled);
    QCOMPARE(f.ui().optSetHex->isEnabled(), switchEnabled);
    QCOMPARE(QApplication::focusWidget(), target);
}

void TestFrmMainTypedValues::tabSelectsTheWholeValue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("wholeSelected");
    QTest::newRow("Tab from the red box") << "tab" << true;
    QTest::newRow("Shift+Tab from the blue box") << "backtab" << true;
    QTest::newRow("a click") << "click" << false;
}

// The window's tab order runs red, green, blue.
void TestFrmMainTypedValues::tabSelectsTheWholeValue() {
    QFETCH(QString, how);
    QFETCH(bool, wholeSelected);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.ui().hsbGreen->setValue(128);
    QLineEdit* green = f.ui().txtSetGreen;

    if (how == QLatin1String("tab")) {
        f.ui().txtSetRed->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.ui().txtSetRed, Qt::Key_Tab);
    } else if (how == QLatin1String("backtab")) {
        f.ui().txtSetBlue->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(f.ui().txtSetBlue, Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        Click(green);
    }

    QCOMPARE(QApplication::focusWidget(), green);
    if (wholeSelected)
        QCOMPARE(green->selectedText(), QStringLiteral("128"));
    else
        QVERIFY(!green->hasSelectedText());
}

QTEST_MAIN(TestFrmMainTypedValues)
#include "test_frm_main_typed_values.moc"
