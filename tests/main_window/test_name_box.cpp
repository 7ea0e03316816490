// The name boxes: the typing limit, the write-through to the core and the whole-name selection.

#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>
#include <QtTest>

using namespace kromvi;

namespace {

const QString Default = QStringLiteral("Type a colour name");

bool WholeNameSelected(const NameBox* box) {
    return box->selectionStart() == 0 && box->selectedText() == box->text() &&
           !box->text().isEmpty();
}

} // namespace

class TestNameBox : public QObject {
    Q_OBJECT

  private slots:
    void typedAndPastedNamesAreLimited_data();
    void typedAndPastedNamesAreLimited();
    void programNameIsKeptWhole();
    void caretAndUndoStay();
    void editsInTheMiddle_data();
    void editsInTheMiddle();
    void everyChangeWritesThrough();
    void pasteIsCutToFit_data();
    void pasteIsCutToFit();
    void clickSelection();
    void firstClickAfterAMessageBoxSelectsTheWholeName();
    void doubleClickSelectsTheWholeName();
    void tabSelectsTheWholeName_data();
    void tabSelectsTheWholeName();
};

void TestNameBox::typedAndPastedNamesAreLimited_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    const QString longName = QStringLiteral("A name far longer than twenty-one");
    QTest::newRow("typed") << false << longName << longName.left(21);
    QTest::newRow("pasted") << true << longName << longName.left(21);
    QTest::newRow("typed, exactly 21") << false << QStringLiteral("Not JavaScript colour")
                                       << QStringLiteral("Not JavaScript colour");
}

void TestNameBox::typedAndPastedNamesAreLimited() {
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* box = f.ui().txtName[2];
    box->setFocus();
    box->clear();
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keySequence(box, QKeySequence::Paste);
    } else {
        QTest::keyClicks(box, input);
    }
    QCOMPARE(box->text(), expected);
    QCOMPARE(QString::fromStdString(f.core().Name(2)), expected);
}

// A name read from a file may be longer than a typed one; it must survive being shown, and typing
// may shorten it but never lengthen it.
void TestNameBox::programNameIsKeptWhole() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    const QString longName = QStringLiteral("A name of twenty-five ch");
    QCOMPARE(longName.size(), 24);
    f.core().SetName(4, longName.toStdString());
    NameBox* box = f.ui().txtName[4];
    QCOMPARE(box->text(), longName);

    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QCOMPARE(box->text(), longName);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QCOMPARE(box->text(), longName.left(22));
    QCOMPARE(QString::fromStdString(f.core().Name(4)), longName.left(22));

    // A short name set by the program brings the typing limit back to 21.
    f.core().SetName(4, "red");
    box->end(false);
    QTest::keyClicks(box, QStringLiteral(" and a long tail to it"));
    QCOMPARE(box->text().size(), 21);
}

// Typing at the start of a name keeps the caret where the user put it, and undo and redo work.
void TestNameBox::caretAndUndoStay() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.core().SetName(2, "Ocean");
    NameBox* box = f.ui().txtName[2];
    box->setFocus();
    box->deselect();
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClicks(box, QStringLiteral("Deep "));
    QCOMPARE(box->text(), QStringLiteral("Deep Ocean"));
    QCOMPARE(box->cursorPosition(), 5);
    QCOMPARE(f.core().Name(2), std::string("Deep Ocean"));

    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Ocean"));
    QCOMPARE(f.core().Name(2), std::string("Ocean"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(box->text(), QStringLiteral("Deep Ocean"));
    QCOMPARE(f.core().Name(2), std::string("Deep Ocean"));

    // A long name from a file: an edit that would lengthen it is refused, the caret stays, and
    // the earlier edits can still be undone.
    const QString longName = QStringLiteral("A name of twenty-four ch");
    f.core().SetName(2, longName.toStdString());
    box->setCursorPosition(2);
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("A ame of twenty-four ch"));
    QTest::keyClicks(box, QStringLiteral("xy"));
    QCOMPARE(box->text(), QStringLiteral("A ame of twenty-four ch"));
    QCOMPARE(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), longName);
}

void TestNameBox::editsInTheMiddle_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::newRow("Delete") << "delete"
                            << "Blue sea" << 4;
    QTest::newRow("Backspace") << "backspace"
                               << "Blu  sea" << 3;
    QTest::newRow("typed over a selection") << "select and type"
                                            << "Deep  sea" << 4;
    // Cut to the 21 characters that fit; the caret after what went in.
    QTest::newRow("paste into the middle") << "paste"
                                           << "Blue 0123456789ab sea" << 17;
}

void TestNameBox::editsInTheMiddle() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, caret);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.core().SetName(3, "Blue  sea");
    NameBox* box = f.ui().txtName[3];
    box->setFocus();
    box->setCursorPosition(4);
    if (edit == "delete")
        QTest::keyClick(box, Qt::Key_Delete);
    if (edit == "backspace")
        QTest::keyClick(box, Qt::Key_Backspace);
    if (edit == "select and type") {
        box->setSelection(0, 4);
        QTest::keyClicks(box, QStringLiteral("Deep"));
    }
    if (edit == "paste") {
        box->setCursorPosition(5);
        QGuiApplication::clipboard()->setText(QStringLiteral("0123456789abcdefghijklmnop"));
        QTest::keySequence(box, QKeySequence::Paste);
    }
    QCOMPARE(box->text(), text);
    QCOMPARE(box->cursorPosition(), caret);
    QCOMPARE(QString::fromStdString(f.core().Name(3)), text);
}

void TestNameBox::pasteIsCutToFit_data() {
    QTest::addColumn<QString>("name");   // set by the program
    QTest::addColumn<int>("keep");       // the person deletes all but the first `keep` characters
    QTest::addColumn<QString>("pasted"); // pasted at the end
    QTest::addColumn<bool>("fromMenu");  // through the paste slot, as the context menu does
    QTest::addColumn<QString>("expected");
    const QString longName = QStringLiteral("A name of twenty-four ch");
    const QString nineteen = QStringLiteral("A name of nineteen.");
    const QString emoji = QStringLiteral("\U0001F3A8");
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QTest::newRow("a long name shortened, then a paste")
        << longName << 10 << alphabet << false << longName.left(10) + alphabet.left(11);
    QTest::newRow("a long name shortened, then a paste from the menu")
        << longName << 10 << alphabet << true << longName.left(10) + alphabet.left(11);
    QTest::newRow("a long name shortened below 21, then a pair at the limit")
        << longName << 18 << "ab" + emoji << false << longName.left(18) + "ab";
    QTest::newRow("a pair at the limit is left out whole")
        << nineteen << 19 << "x" + emoji + "y" << false << nineteen + "x";
    QTest::newRow("a pair at the limit, from the menu")
        << nineteen << 19 << "x" + emoji + "y" << true << nineteen + "x";
    QTest::newRow("a pair that fits counts as two")
        << nineteen << 19 << emoji + "y" << false << nineteen + emoji;
}

// What is pasted is cut to the room the limit leaves, never inside a character of two UTF-16
// units, and the paste is one edit that undo takes back.
void TestNameBox::pasteIsCutToFit() {
    QFETCH(QString, name);
    QFETCH(int, keep);
    QFETCH(QString, pasted);
    QFETCH(bool, fromMenu);
    QFETCH(QString, expected);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    f.core().SetName(5, name.toStdString());
    NameBox* box = f.ui().txtName[5];
    box->setFocus();
    box->end(false);
    if (keep < name.size()) {
        box->setSelection(keep, static_cast<int>(name.size()) - keep);
        QTest::keyClick(box, Qt::Key_Backspace);
    }
    QCOMPARE(box->text(), name.left(keep));

    QGuiApplication::clipboard()->setText(pasted);
    if (fromMenu)
        box->paste();
    else
        QTest::keySequence(box, QKeySequence::Paste);
    QTRY_COMPARE(box->text(), expected);
    QCOMPARE(QString::fromStdString(f.core().Name(5)), expected);
    QCOMPARE(box->cursorPosition(), expected.size());
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(box->text(), name.left(keep));
}

void TestNameBox::everyChangeWritesThrough() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* box = f.ui().txtName[1];
    box->setFocus();
    box->selectAll();

    // Only the case differs: changed.
    QTest::keyClicks(box, QStringLiteral("type a colour name"));
    QVERIFY(f.core().PaletteChanged());
    // Typed back exactly: unchanged again.
    box->selectAll();
    QTest::keyClicks(box, Default);
    QVERIFY(!f.core().PaletteChanged());
    // A trailing blank counts.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(f.core().Name(1), Default.toStdString() + " ");
    QVERIFY(f.core().PaletteChanged());
    // Undo is an edit too.
    QTest::keySequence(box, QKeySequence::Undo);
    QCOMPARE(QString::fromStdString(f.core().Name(1)), box->text());
}

void TestNameBox::clickSelection() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* first = f.ui().txtName[1];
    NameBox* second = f.ui().txtName[2];
    const QPoint nearEnd(first->width() - 20, first->height() / 2);

    // The first click into a box selects the whole name, so typing replaces it.
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(first->hasFocus());
    QVERIFY(WholeNameSelected(first));

    // A second click in the same box places the caret.
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(!first->hasSelectedText());

    // Another box, then back: whole name again.
    QTest::mouseClick(second, Qt::LeftButton, {}, nearEnd);
    QVERIFY(WholeNameSelected(second));
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(WholeNameSelected(first));

    // Leaving for a control that is not a name box resets it as well.
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(!first->hasSelectedText());
    f.ui().optColor[3]->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(WholeNameSelected(first));

    // A menu or another application taking the focus for a while is no leaving: the next click
    // places the caret.
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(first, &out);
        QFocusEvent in(QEvent::FocusIn, reason);
        QApplication::sendEvent(first, &in);
        QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
        QVERIFY(!first->hasSelectedText());
    }
}

// A message box takes the activation from the window, and the command behind it moves the focus
// while the window is still inactive: the name box sees only the window's own focus change, yet
// the focus did leave it.
void TestNameBox::firstClickAfterAMessageBoxSelectsTheWholeName() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* first = f.ui().txtName[1];
    NameBox* second = f.ui().txtName[2];
    const QPoint nearEnd(first->width() - 20, first->height() / 2);
    QTest::mouseClick(second, Qt::LeftButton, {}, nearEnd);
    QTest::keyClicks(second, QStringLiteral("Sky"));

    QWidget messageBox;
    messageBox.show();
    messageBox.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&messageBox));
    // Answered No: New Palette, which gives the focus to the red slider.
    f.core().NewPalette();
    f.ui().hsbRed->setFocus();
    messageBox.close();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(f.ui().hsbRed->hasFocus());

    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(WholeNameSelected(first));
    QTest::keyClicks(first, QStringLiteral("Keep"));
    QCOMPARE(first->text(), QStringLiteral("Keep"));

    // The focus back in the box it left: the next click there places the caret, as before.
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    messageBox.show();
    messageBox.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&messageBox));
    messageBox.close();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(first->hasFocus());
    QTest::mouseClick(first, Qt::LeftButton, {}, nearEnd);
    QVERIFY(!first->hasSelectedText());
}

void TestNameBox::doubleClickSelectsTheWholeName() {
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* box = f.ui().txtName[5];
    const QPoint onAWord(box->width() / 2, box->height() / 2);
    QTest::mouseClick(box, Qt::LeftButton, {}, onAWord);
    QTest::mouseClick(box, Qt::LeftButton, {}, onAWord);
    QVERIFY(!box->hasSelectedText());

    // Qt alone would select the one word under the pointer.
    QTest::mouseDClick(box, Qt::LeftButton, {}, onAWord);
    QVERIFY(WholeNameSelected(box));
}

void TestNameBox::tabSelectsTheWholeName_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("selected");
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << true;
    QTest::newRow("focus by the program") << int(Qt::OtherFocusReason) << false;
}

void TestNameBox::tabSelectsTheWholeName() {
    QFETCH(int, reason);
    QFETCH(bool, selected);
    WindowFixture f;
    QVERIFY(f.LoadAndShow());
    NameBox* box = f.ui().txtName[3];
    box->setSelection(0, 0);
    f.ui().optColor[1]->setFocus();
    box->setFocus(static_cast<Qt::FocusReason>(reason));
    QCOMPARE(WholeNameSelected(box), selected);
}

QTEST_MAIN(TestNameBox)
#include "test_name_box.moc"
