// The main window's layout: size, places, font fit, menus, toolbar and colours.

#include "core/notation.h"
#include "core/tables.h"
#include "shell/main_window/color_bar.h"
#include "shell/main_window/window_look.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QtTest>

using namespace kromvi;

namespace {

// QLineEdit keeps 2 pixels left and right and 1 above and below inside its contents rectangle.
constexpr int LineEditHorizontalMargin = 2;
constexpr int LineEditVerticalMargin = 1;

// The rectangle in which a control draws its text.
QRect TextRect(QWidget* widget, const QString& text) {
    // The three kinds of control are told apart by cast, and anything that is neither a label nor
    // a line edit is measured as a button. Only the button branch passes text to the style; labels
    // and edits are measured from their geometry alone. The result is in the control's own
    // coordinates.
    QStyle* style = widget->style();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // QLabel's margin lies inside the contents rectangle, so it comes off all four sides on
        // top of any frame.
        QRect r = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                 -label->margin());
        // The indent takes room from the left only when the label is left-aligned. QLabel's
        // default indent is -1, meaning automatic, and the clamp to 0 keeps that from widening the
        // rectangle by a pixel.
        if (label->alignment() & Qt::AlignLeft)
            r.setLeft(r.left() + std::max(0, label->indent()));
        return r;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        // An edit without a frame must report a line width of 0, or the style would reserve room
        // for a border that is not drawn and the text would seem to have less space than it has.
        option.lineWidth =
            edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        QRect r = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // The margins set on the edit itself come off first, then the fixed ones QLineEdit applies
        // when painting, which the style does not know about.
        r = r.marginsRemoved(edit->textMargins());
        return r.adjusted(LineEditHorizontalMargin, LineEditVerticalMargin,
                          -LineEditHorizontalMargin, -LineEditVerticalMargin);
    }
    // A radio button loses the room taken by its round indicator, so it needs its own sub-element;
    // every other button is asked for its push button contents.
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = widget->rect();
    option.text = text;
    if (qobject_cast<QRadioButton*>(widget))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, widget);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, widget);
}

// Every text a code label can show, in one notation: the grey levels give each hexadecimal pair
// and each decimal in every position, so the widest of them is the widest the label will see.
QStringList CodeTextsOfGreys(CodeNotation notation) {
    // textsFit_data calls this without building a WindowFixture, so the tables are set up here,
    // before the first call of ColorCodeText.
    InitTables();
    QStringList texts;
    // With all three channels equal, the order in which a notation writes them does not matter: v
    // = 188 puts BB in the red, green and blue pairs alike. The result has 256 texts.
    for (int v = 0; v <= 255; ++v)
        texts << QString::fromStdString(ColorCodeText(notation, v, v, v));
    return texts;
}

// One row of the place table. Left and top are measured from the client area even for a nested
// control; parent is only the object name its direct parent must have, not the origin of the
// coordinates.
struct Expected {
    const char* name;
    const char* parent;
    int left, top, width, height; // twips in the client area
};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name without the ending. Each test that needs a window builds its own
// WindowFixture, so a colour changed in one test or row does not carry over to the next.
class TestFrmMainLayout : public QObject {
    Q_OBJECT

  private slots:
    void windowFrame();
    void controlPlaces_data();
    void controlPlaces();
    void textsFit_data();
    void textsFit();
    void menus_data();
    void menus();
    void toolbar_data();
    void toolbar();
    void bundledPicturesAreNeverBlank();
    void colours();
    void captionsAndTooltips_data();
    void captionsAndTooltips();
    void everyControlHasAnAccessibleName();
};

void TestFrmMainLayout::windowFrame() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    frmMain* w = f.window.get();

    // The client area holds toolbar and controls; the menu bar is on top of it.
    QCOMPARE(f.ui().client->size(), QSize(756, 385));
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // menu bar. The client area must start exactly there, without gap or overlap.
    QCOMPARE(f.ui().client->geometry().top(), w->menuBar()->geometry().bottom() + 1);
    QCOMPARE(f.ui().tbrTools->geometry(), QRect(0, 0, 756, 28));
    // Equal minimum and maximum sizes are what make the window impossible to resize, which is also
    // why the maximize button has to be absent below.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    // The menu bar's height depends on font and style, so it is read from the window; only the 385
    // pixels of the client area are fixed.
    QCOMPARE(w->size(), QSize(756, 385 + w->menuBar()->height()));

    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->windowTitle(), QStringLiteral("Kromvi - New palette"));
    QCOMPARE(w->objectName(), QStringLiteral("frmMain"));
}

void TestFrmMainLayout::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    // Sums show the nesting: container offset plus the control's own offset. For cmdWebsafe, 150 +
    // 600 = 750 twips and 2270 + 130 = 2400 twips, which is pixel 50,160 in the client area. For
    // the children of fraAutoCopy the frame's own offset is already added in, as 330 = 150 + 180
    // and 3150 = 3060 + 90.
    const Expected rows[] = {
        {"txtName1", "clientArea", 195, 495, 1785, 285},
        {"txtName6", "clientArea", 9345, 495, 1785, 285},
        {"optColor1", "clientArea", 975, 825, 270, 330},
        {"optColor6", "clientArea", 10155, 825, 270, 330},
        {"picSampleContainer", "clientArea", 150, 1155, 11000, 570},
        {"picSample2", "picSampleContainer", 150 + 1835, 1155, 1845, 680},
        {"picSample6", "picSampleContainer", 150 + 9175, 1155, 1845, 675},
        {"lblColorProp1", "clientArea", 810, 1740, 495, 225},
        {"lblColorProp6", "clientArea", 9990, 1740, 495, 225},
        {"lblColorBar", "clientArea", 150, 1980, 11115 + 45 - 150, 195},
        {"picSmallFrame", "clientArea", 150, 2270, 11025, 705},
        {"cmdWebsafe", "picSmallFrame", 150 + 600, 2270 + 130, 1725, 375},
        {"cmdFailsafe", "picSmallFrame", 150 + 2467, 2270 + 135, 1725, 375},
        {"cmdJavaScript", "picSmallFrame", 150 + 4335, 2270 + 130, 1725, 375},
        {"txtSetRed", "picSmallFrame", 150 + 6840, 2270 + 175, 495, 300},
        {"txtSetBlue", "picSmallFrame", 150 + 7950, 2270 + 175, 495, 300},
        {"cmdSetColor", "picSmallFrame", 150 + 8580, 2270 + 130, 585, 375},
        {"optSetDec", "picSmallFrame", 150 + 9330, 2270 + 210, 600, 270},
        {"optSetHex", "picSmallFrame", 150 + 10050, 2270 + 210, 600, 270},
        {"picBigFrame", "clientArea", 150, 3060, 11025, 2175},
        {"fraAutoCopy", "picBigFrame", 150 + 180, 3060 + 90, 6375, 1875},
        {"lblCode1", "fraAutoCopy", 330 + 180, 3150 + 315, 1665, 300},
        {"lblCode6", "fraAutoCopy", 330 + 3210, 3150 + 1380, 1695, 300},
        {"optAutoCopy3", "fraAutoCopy", 330 + 1920, 3150 + 1350, 1275, 375},
        {"optAutoCopy4", "fraAutoCopy", 330 + 4980, 3150 + 270, 1305, 375},
        {"txtRed", "picBigFrame", 150 + 6750, 3060 + 390, 330, 330},
        {"txtBlue", "picBigFrame", 150 + 6750, 3060 + 1425, 330, 330},
        {"hsbRed", "picBigFrame", 150 + 7185, 3060 + 390, 3600, 330},
        {"hsbGreen", "picBigFrame", 150 + 7185, 3060 + 900, 3600, 330},
        {"hsbBlue", "picBigFrame", 150 + 7185, 3060 + 1425, 3600, 330},
        {"picPick", "picBigFrame", 150 + 6735, 3060 + 180, 4050, 1785},
        {"cmdCopyHTMLHex", "clientArea", 150, 5305, 1725, 375},
        {"cmdCopyCppHex", "clientArea", 5712, 5305, 1725, 375},
        {"cmdCopyAccess", "clientArea", 9420, 5305, 1725, 375},
    };
    // QRect serves here only to carry four numbers in twips; controlPlaces turns them into pixels.
    // The control's name is also the row's tag, so a failure names the control.
    for (const Expected& e : rows)
        QTest::newRow(e.name) << QString::fromLatin1(e.name) << QString::fromLatin1(e.parent)
                              << QRect(e.left, e.top, e.width, e.height);
}

void TestFrmMainLayout::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    WindowFixture f;
    // Loading is enough, since only geometry and parentage are read and nothing has to be painted.
    QVERIFY(f.Load());
    auto* control = f.window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);

    // Within a pixel: nested places are rounded to the pixel grid once per container.
    const QRect place(control->mapTo(f.ui().client, QPoint(0, 0)), control->size());
    // There are 15 twips to a pixel. txtName1 at 195,495 with size 1785 by 285 becomes 13,33 and
    // 119 by 19. The division is done in floating point because some places do not fall on a whole
    // pixel: 2270 twips is 151.33.
    const QRectF expected(twips.left() / 15.0, twips.top() / 15.0, twips.width() / 15.0,
                          twips.height() / 15.0);
    // The limit is inclusive. An expected 151.33 accepts 151 and 152, while an expected 13 accepts
    // 12, 13 and 14.
    const auto near = [](qreal expected, int actual) { return std::abs(expected - actual) <= 1.0; };
    // All four sides are tested in one check so that the message can give the whole actual
    // rectangle in pixels, whichever side is off.
    QVERIFY2(near(expected.left(), place.left()) && near(expected.top(), place.top()) &&
                 near(expected.width(), place.width()) && near(expected.height(), place.height()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                            .arg(name)
                            .arg(place.left())
                            .arg(place.top())
                            .arg(place.width())
                            .arg(place.height())));
}

// Each row names a control and the texts it must have room for. Controls whose text changes while
// the program runs list their candidates; an empty list tells textsFit to use the caption the
// control has after loading.
void TestFrmMainLayout::textsFit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts");
    const QStringList names = {QStringLiteral("Type a colour name"),
                               QStringLiteral("Not JavaScript colour")};
    for (int i = 1; i <= MarkCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("txtName%1").arg(i)))
            << QStringLiteral("txtName%1").arg(i) << names;
    // k is both the number in the label's name and the value of the CodeNotation, so the labels
    // must stay numbered in the order of that enumeration, starting at 1.
    for (int k = 1; k <= NotationCount; ++k)
        QTest::newRow(qPrintable(QStringLiteral("lblCode%1").arg(k)))
            << QStringLiteral("lblCode%1").arg(k) << CodeTextsOfGreys(static_cast<CodeNotation>(k));
    const QStringList letters = {QStringLiteral("WFJ"), QStringLiteral("WJ")};
    for (int i = 1; i <= MarkCount; ++i)
        QTest::newRow(qPrintable(QStringLiteral("lblColorProp%1").arg(i)))
            << QStringLiteral("lblColorProp%1").arg(i) << letters;
    // The boxes show decimal or hexadecimal values, so both forms are tried. 188 is BB in
    // hexadecimal, 11 * 16 + 11, just as 255 is FF.
    const QStringList values = {QStringLiteral("255"), QStringLiteral("188"), QStringLiteral("FF"),
                                QStringLiteral("BB")};
    for (const char* box : {"txtSetRed", "txtSetGreen", "txtSetBlue"})
        QTest::newRow(box) << QString::fromLatin1(box) << values;

    // Captions: the control's own text.
    for (const char* name :
         {"cmdWebsafe", "cmdFailsafe", "cmdJavaScript", "cmdSetColor", "optSetDec", "optSetHex",
          "optAutoCopy1", "optAutoCopy2", "optAutoCopy3", "optAutoCopy4", "optAutoCopy5",
          "optAutoCopy6", "cmdCopyHTMLHex", "cmdCopyVBHex", "cmdCopyVBCode", "cmdCopyCppHex",
          "cmdCopyDelphiHex", "cmdCopyAccess"})
        QTest::newRow(name) << QString::fromLatin1(name) << QStringList();
}

void TestFrmMainLayout::textsFit() {
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    auto* control = f.window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // The widths below are measured with the control's own font. Checking it against the window
    // font first makes sure that the fit is proven for the font the window is meant to use.
    QCOMPARE(control->font(), WindowFont());

    // The rows with an empty list name buttons only, and the call of first() relies on that: a
    // control of another type would leave the list empty. A new row for such a control has to
    // bring its own texts.
    if (texts.isEmpty()) {
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            texts << button->text();
        QVERIFY(!texts.first().isEmpty());
    }
    // The height of the metrics is that of a full line in this font, the same for every text, so
    // only the width varies from text to text.
    const QFontMetrics metrics(control->font());
    for (const QString& text : texts) {
        // The room is asked for again with each text because the style receives the text as part
        // of a button's option.
        const QRect room = TextRect(control, text);
        const int width = metrics.horizontalAdvance(text);
        QVERIFY2(width <= room.width() && metrics.height() <= room.height(),
                 qPrintable(QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
                                .arg(text)
                                .arg(width)
                                .arg(metrics.height())
                                .arg(room.width())
                                .arg(room.height())));
    }
}

// An item such as "mnuFileNew|&New Palette|Ctrl+N" gives object name, caption and shortcut. An
// item without a shortcut still ends in a bar, so that splitting it yields three parts. The order
// of the items is the order expected in the menu.
void TestFrmMainLayout::menus_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("parentMenu"); // empty: the menu bar
    QTest::addColumn<QStringList>("items");  // objectName|caption|shortcut, "-" names a separator
    QTest::newRow("File") << QStringLiteral("mnuFile") << QStringLiteral("&File") << QString()
                          << QStringList{"mnuFileNew|&New Palette|Ctrl+N",
                                         "mnuFileOpen|&Open Palette In Kromvi...|Ctrl+O",
                                         "mnuFileOpenInNotepad|Open Palette &In Notepad...|Ctrl+I",
                                         "mnuFileSave|&Save Palette|Ctrl+S",
                                         "mnuFileSaveAs|Save Palette &As...|",
                                         "mnuFileExport|E&xport Palette...|",
                                         "mnuFileImport|Im&port Palette...|",
                                         "mnuFileSeparator1|-|",
                                         "mnuFileExit|&Exit|"};
    // mnuEditCopyCodeAs is a submenu. Its entry here is checked through the action that opens it,
    // so that action must carry the same object name as the QMenu itself; the next row looks
    // inside the submenu.
    QTest::newRow("Edit")
        << QStringLiteral("mnuEdit") << QStringLiteral("&Edit") << QString()
        << QStringList{"mnuEditUndo|&Undo|Ctrl+Z",
                       "mnuEditRedo|&Redo|Ctrl+Y",
                       "mnuEditSeparator0|-|",
                       "mnuEditCopyColor|&Copy Colour From Selected Colour Mark|F3",
                       "mnuEditPasteColor|&Paste Colour To Selected Colour Mark|F4",
                       "mnuEditCopyCodeAs|Copy Code &As|",
                       "mnuEditPasteCode|Paste Co&de To Selected Colour Mark|Ctrl+Shift+V",
                       "mnuEditPickFromScreen|P&ick From Screen|Ctrl+Shift+P",
                       "mnuEditSeparator1|-|",
                       "mnuEditFind|&Find JavaScript Names|F5"};
    QTest::newRow("Copy Code As") << QStringLiteral("mnuEditCopyCodeAs")
                                  << QStringLiteral("Copy Code &As") << QStringLiteral("mnuEdit")
                                  << QStringList{"mnuEditCopyCodeRgb|CSS &rgb()|",
                                                 "mnuEditCopyCodeHsl|CSS &hsl()|",
                                                 "mnuEditCopyCodeOklch|CSS &oklch()|"};
    QTest::newRow("Help") << QStringLiteral("mnuHelp") << QStringLiteral("&Help") << QString()
                          << QStringList{"mnuHelpHelp|&Help|F1",
                                         "mnuHomePage|&Visit Kromvi Home Page|",
                                         "mnuHelpSeparator1|-|",
                                         "mnuHelpColorProperties|&Colour Properties...|F2",
                                         "mnuHelpContrast|C&ontrast Between Marks...|F6",
                                         "mnuHelpColorVision|Colour V&ision...|F7",
                                         "mnuHelpSeparator2|-|",
                                         "mnuHelpAboutKromvi|&About Kromvi...|"};
}

void TestFrmMainLayout::menus() {
    QFETCH(QString, menu);
    QFETCH(QString, menuCaption);
    QFETCH(QString, parentMenu);
    QFETCH(QStringList, items);
    WindowFixture f;
    QVERIFY(f.Load());
    auto* m = f.window->findChild<QMenu*>(menu);
    QVERIFY(m);
    QCOMPARE(m->title(), menuCaption);
    // A submenu has to be listed among the actions of its parent menu, a top-level menu among
    // those of the menu bar. Finding the QMenu by name alone would not show that a user can reach
    // it.
    const QList<QAction*> siblings = parentMenu.isEmpty()
                                         ? f.window->menuBar()->actions()
                                         : f.window->findChild<QMenu*>(parentMenu)->actions();
    QVERIFY(siblings.contains(m->menuAction()));
    const QList<QAction*> actions = m->actions();
    // A failed QCOMPARE leaves the function, so the loop below can index both lists with the same
    // i.
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        // split() keeps empty parts, so "mnuFileExit|&Exit|" gives three parts with an empty last
        // one, and at(2) is valid for every row.
        const QStringList parts = items.at(i).split(QLatin1Char('|'));
        QCOMPARE(actions.at(i)->objectName(), parts.at(0));
        // A separator has neither caption nor shortcut to compare; its name and its kind are
        // enough.
        if (parts.at(1) == QLatin1String("-")) {
            QVERIFY(actions.at(i)->isSeparator());
            continue;
        }
        QCOMPARE(actions.at(i)->text(), parts.at(1));
        // An empty text gives an empty QKeySequence, which equals the shortcut of an action that
        // has none. An action that gains a shortcut not listed in the row therefore fails.
        QCOMPARE(actions.at(i)->shortcut(), QKeySequence(parts.at(2)));
    }
}

// The index counts from 1 and includes the separators, which are the rows with an empty key. A tip
// is the menu caption without ampersand and dots, followed by the shortcut: "&Open Palette In
// Kromvi..." with Ctrl+O becomes "Open Palette In Kromvi (Ctrl+O)".
void TestFrmMainLayout::toolbar_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("tip");
    // Qt Test stores a string literal streamed into a row as a QString, so plain literals fit the
    // QString columns.
    QTest::newRow("1") << 1 << "btnNew"
                       << "mnuFileNew"
                       << "New Palette (Ctrl+N)";
    QTest::newRow("2") << 2 << "btnOpen"
                       << "mnuFileOpen"
                       << "Open Palette In Kromvi (Ctrl+O)";
    QTest::newRow("3") << 3 << "btnOpenInNotepad"
                       << "mnuFileOpenInNotepad"
                       << "Open Palette In Notepad (Ctrl+I)";
    QTest::newRow("4") << 4 << "btnSave"
                       << "mnuFileSave"
                       << "Save Palette (Ctrl+S)";
    QTest::newRow("5") << 5 << ""
                       << ""
                       << "";
    QTest::newRow("6") << 6 << "btnCopyColor"
                       << "mnuEditCopyColor"
                       << "Copy Colour From Selected Colour Mark (F3)";
    QTest::newRow("7") << 7 << "btnPasteColor"
                       << "mnuEditPasteColor"
                       << "Paste Colour To Selected Colour Mark (F4)";
    QTest::newRow("8") << 8 << "btnFind"
                       << "mnuEditFind"
                       << "Find JavaScript Names (F5)";
    QTest::newRow("9") << 9 << ""
                       << ""
                       << "";
    QTest::newRow("10") << 10 << "btnHelp"
                        << "mnuHelpHelp"
                        << "Help (F1)";
    QTest::newRow("11") << 11 << "btnColorProperties"
                        << "mnuHelpColorProperties"
                        << "Colour Properties (F2)";
}

void TestFrmMainLayout::toolbar() {
    QFETCH(int, index);
    QFETCH(QString, key);
    QFETCH(QString, item);
    QFETCH(QString, tip);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    const QList<QAction*> buttons = f.ui().tbrTools->actions();
    // The 11 entries are nine buttons and two separators. The count is checked before the list is
    // indexed with index - 1.
    QCOMPARE(buttons.size(), 11);
    QAction* button = buttons.at(index - 1);
    if (key.isEmpty()) {
        QVERIFY(button->isSeparator());
        return;
    }
    // Two names are involved: the action bears the name of the menu item, while the key names the
    // widget that the toolbar made for that action. The tip is checked on both, because the widget
    // is what the user points at.
    QCOMPARE(button->objectName(), item);
    QCOMPARE(button->toolTip(), tip);
    QWidget* widget = f.ui().tbrTools->widgetForAction(button);
    QCOMPARE(widget->objectName(), key);
    QCOMPARE(widget->toolTip(), tip);
    const QPixmap picture = button->icon().pixmap(16, 16);
    QVERIFY(!picture.isNull());
    QCOMPARE(f.ui().tbrTools->iconSize(), QSize(16, 16));
}

// No toolbar picture is blank, at either size; a 16-pixel button on a screen at twice the scale
// gets the 32-pixel picture itself, not the small one enlarged.
void TestFrmMainLayout::bundledPicturesAreNeverBlank() {
    for (const char* key :
         {"New", "Open", "JST", "Save", "Copy", "Paste", "FIND", "Help", "Properties"}) {
        const QIcon icon = ToolbarIcon(QLatin1String(key));
        // Sixteen pixels at a ratio of 2.0 come out as 32 real pixels. The ratio is then set back
        // to 1 and the other image converted to the same format, so that the comparison is about
        // the pixels only.
        QImage sharp = icon.pixmap(QSize(16, 16), 2.0).toImage();
        sharp.setDevicePixelRatio(1.0);
        QCOMPARE(sharp, icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(sharp.format()));
        for (int size : {16, 32}) {
            const QImage image = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            // A pixel counts when its alpha is above 128. More than an eighth of the picture must
            // count: over 32 of 256 pixels at size 16, over 128 of 1024 at size 32.
            int opaque = 0;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
            QVERIFY2(opaque > size * size / 8, key);
        }
    }
    QVERIFY(!KromviIcon().pixmap(QSize(32, 32), 1.0).isNull());
}

void TestFrmMainLayout::colours() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    const auto& ui = f.ui();
    // Widgets can paint their background from different palette roles, so the colour is looked up
    // under the role the widget itself reports, in the active group unless another is given.
    const auto background = [](QWidget* w, QPalette::ColorGroup group = QPalette::Active) {
        return w->palette().color(group, w->backgroundRole());
    };
    QCOMPARE(background(ui.client), QColor(Qt::white));
    // A plain child widget does not paint its palette colour unless it fills its background, so
    // the white checked above would not be seen without this flag.
    QVERIFY(ui.client->autoFillBackground());
    QCOMPARE(background(ui.picSampleContainer), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(background(ui.lblColorProp[1]), QColor(Qt::white));
    // The code labels are compared with the Base colour of their own palette, not with a fixed
    // colour, so the check also holds under a system theme whose Base is not white.
    QCOMPARE(background(ui.lblCode[1]), ui.lblCode[1]->palette().color(QPalette::Base));

    // The chips are disabled and still show their colours.
    const struct {
        QLineEdit* chip;
        QColor color;
    } chips[] = {{ui.txtRed, Qt::red}, {ui.txtGreen, Qt::green}, {ui.txtBlue, Qt::blue}};
    // A disabled widget paints from another palette group, so reading a palette colour would prove
    // little. The chip is painted into an image and its middle pixel is read. The middle comes
    // from the image's own size, which can differ from the widget's on a scaled screen.
    for (const auto& c : chips) {
        QVERIFY(!c.chip->isEnabled());
        const QImage shown = c.chip->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.color);
    }
    // So do the samples of the marks that are not selected.
    QVERIFY(!ui.picSample[3]->isEnabled());
    // After start-up the third mark is pure green, and its sample must show that undimmed.
    const QImage sample = ui.picSample[3]->grab().toImage();
    QCOMPARE(sample.pixelColor(sample.width() / 2, sample.height() / 2), QColor(0, 255, 0));

    // Code texts are plain: both ampersands of the VB hex code stand in the label.
    QCOMPARE(ui.lblCode[VBHex]->textFormat(), Qt::PlainText);
    // The starting colour is red 255, green 0, blue 0. VB hex writes blue, green, red, so the FF
    // stands in the last pair.
    QCOMPARE(ui.lblCode[VBHex]->text(), QStringLiteral("&H000000FF&"));
    // picPick takes up the same part of picBigFrame as the colour boxes and scroll bars, as its
    // row in controlPlaces_data shows, so it has to be hidden for them to be usable.
    QVERIFY(ui.picPick->isHidden());
}

void TestFrmMainLayout::captionsAndTooltips_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    // The name doubles as the row's tag. An empty caption or tip is a real expectation: the
    // control must show none.
    const auto row = [](const QString& name, const QString& caption, const QString& tip) {
        QTest::newRow(qPrintable(name)) << name << caption << tip;
    };
    for (int i = 1; i <= MarkCount; ++i) {
        row(QStringLiteral("txtName%1").arg(i), QStringLiteral("Type a colour name"),
            QStringLiteral("Click and type a colour name"));
        row(QStringLiteral("optColor%1").arg(i), QString(),
            QStringLiteral("Click here to select this colour mark"));
    }
    row("cmdWebsafe", "Websafe Palette", "");
    row("cmdFailsafe", "Failsafe Palette", "");
    row("cmdJavaScript", "JavaScript Palette", "");
    row("txtSetRed", "255", "Type the red value");
    row("txtSetGreen", "0", "Type the green value");
    row("txtSetBlue", "0", "Type the blue value");
    row("cmdSetColor", "Set",
        "Click here to change the selected colour according to the values to the left");
    row("optSetDec", "Dec", "Click here for decimal colour values");
    row("optSetHex", "Hex", "Click here for hexadecimal colour values");
    row("fraAutoCopy", "Autocopy Setting", "");
    // The wording differs between the places where a notation is named, so each has its own field.
    // The last entry reads "Access long" in the autocopy tip but "Access" in the copy tip, and the
    // captions write "Hex" where the tips write "hex".
    const struct {
        const char* caption;
        const char* autocopy;
        const char* copyName;
        const char* copyCaption;
        const char* copy;
    } notations[] = {
        {"HTML Hex", "HTML hex", "cmdCopyHTMLHex", "Copy HTML Hex", "HTML hex"},
        {"VB Hex", "VB hex", "cmdCopyVBHex", "Copy VB Hex", "VB hex"},
        {"VB", "VB", "cmdCopyVBCode", "Copy VB", "VB"},
        {"C++ Hex", "C++ hex", "cmdCopyCppHex", "Copy C++ Hex", "C++ hex"},
        {"Delphi Hex", "Delphi hex", "cmdCopyDelphiHex", "Copy Delphi Hex", "Delphi hex"},
        {"Access", "Access long", "cmdCopyAccess", "Copy Access", "Access"},
    };
    // The controls count from 1 and the array from 0. The array needs one entry for each notation,
    // in the order of the optAutoCopy numbers.
    for (int k = 1; k <= NotationCount; ++k) {
        const auto& n = notations[k - 1];
        row(QStringLiteral("optAutoCopy%1").arg(k), QLatin1String(n.caption),
            QStringLiteral("Click here to autocopy the %1 code for every new colour from now on")
                .arg(QLatin1String(n.autocopy)));
        row(QLatin1String(n.copyName), QLatin1String(n.copyCaption),
            QStringLiteral("Click here to copy the %1 code for the selected colour")
                .arg(QLatin1String(n.copy)));
    }
    // Only the selected mark's sample carries the picker's tip.
    row("picSample1", "", "Drag and drop from here to pick a colour anywhere on the screen");
    for (int i = 2; i <= MarkCount; ++i)
        row(QStringLiteral("picSample%1").arg(i), "", "");
}

// Every text and tooltip the window shows after start-up, against the program's own words.
void TestFrmMainLayout::captionsAndTooltips() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    WindowFixture f;
    QVERIFY(f.Load());
    QWidget* control = f.window->findChild<QWidget*>(name);
    QVERIFY2(control, qPrintable(name));
    // Only buttons, line edits and group boxes have a text to read here. For any other control
    // this stays empty, which is what the picSample rows expect.
    QString shown;
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        shown = edit->text();
    else if (auto* frame = qobject_cast<QGroupBox*>(control))
        shown = frame->title();
    QCOMPARE(shown, caption);
    QCOMPARE(control->toolTip(), tip);
}

// What a screen reader gets for each control a person can reach: a name, and the tooltip as the
// description.
void TestFrmMainLayout::everyControlHasAnAccessibleName() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    QStringList names;
    // The search goes through all levels of nesting, so it also finds the tool buttons that the
    // toolbar creates for its actions.
    for (QWidget* w : f.window->findChildren<QWidget*>()) {
        const bool reachable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                               qobject_cast<QScrollBar*>(w) || qobject_cast<QLabel*>(w) ||
                               qobject_cast<ColorPatch*>(w) || w == f.ui().lblColorBar;
        // isVisibleTo() also rules out a widget that is visible itself but sits in a hidden
        // container. A screen reader user cannot reach those, so they need no name.
        if (!reachable || !w->isVisibleTo(f.window.get()))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(face, qPrintable(w->objectName()));
        const QString name = face->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(w->objectName() + " has no accessible name"));
        // A control without a tooltip may have any description; the code labels below have one of
        // their own.
        if (!w->toolTip().isEmpty())
            QCOMPARE(face->text(QAccessible::Description), w->toolTip());
        // The loop only shows that no name is empty. The names are collected so that the list
        // below can check the actual wording for one or more controls of several kinds.
        names << name;
    }
    for (const char* expected :
         {"Colour mark 1", "Colour mark 6", "Name of colour mark 3", "Red", "Green", "Blue",
          "Red value", "Brightness bar", "HTML hex code", "Access code", "Colour of mark 2"})
        QVERIFY2(names.contains(QLatin1String(expected)), expected);

    // The code labels carry their code as the description, and follow the colour.
    f.ui().hsbGreen->setValue(128);
    // Red is still 255 and blue 0 from the start, and 128 is 80 in hexadecimal, hence #FF8000.
    // This also shows that moving a scroll bar reaches the label's description and not just its
    // text.
    QCOMPARE(f.ui().lblCode[HTMLHex]->accessibleDescription(), QStringLiteral("#FF8000"));
    // The bar tells which cell is under the pointer.
    const QPoint cell3 = ColorBarView::CellRect(3).center();
    // The point is in the bar's own coordinates. The cell's expected colour, #FF8202, lies next to
    // the #FF8000 set through the scroll bar above, so this step must come after that change.
    QTest::mouseMove(f.ui().lblColorBar, cell3);
    QCOMPARE(f.ui().lblColorBar->accessibleDescription(), QStringLiteral("Cell 3 of 256: #FF8202"));
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc include has to
// stay below the class, because a class with Q_OBJECT declared in a .cpp file gets its meta-object
// code from there.
QTEST_MAIN(TestFrmMainLayout)
#include "test_frm_main_layout.moc"
