// The About window: its layout and texts, the gradient around the panel, and the two links with
// what the user hears when they cannot be opened.

#include "shell/about/about_links.h"
#include "shell/about/frm_about.h"
#include "shell/about/link_label.h"
#include "tests/support/fake_platform.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace kromvi;

namespace {

// Finds a label by the object name used in the data rows; nullptr when there is none, which the
// caller checks.
QLabel* Label(frmAbout& about, const QString& name) {
    return about.findChild<QLabel*>(name);
}

} // namespace

// Each test builds its own FakePlatform and window, so the calls, messages and addresses it counts
// are its own. Qt Test runs the private slots as tests, and one with a `_data` partner once for
// each row.
class TestAboutWindow : public QObject {
    Q_OBJECT

  private slots:
    void window();
    void labels_data();
    void labels();
    void links();
    void gradientAroundThePanel();
    void okCloses();
    void linkOpens_data();
    void linkOpens();
    void enterAfterALinkClickPressesOK_data();
    void enterAfterALinkClickPressesOK();
    void linkReachedWithTabOpensFromTheKeyboard_data();
    void linkReachedWithTabOpensFromTheKeyboard();
};

void TestAboutWindow::window() {
    FakePlatform platform;
    QWidget owner;
    frmAbout about(platform, &owner);
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About Kromvi"));
    // 7710 x 5820 twips, fixed.
    QCOMPARE(about.size(), QSize(514, 388));
    // Equal minimum and maximum sizes are what makes the window fixed.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(about.isModal());
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.parentWidget(), &owner);
    QCOMPARE(about.picInfo->geometry(), QRect(55, 39, 405, 311));
    // The default button is the one the dialog presses on Enter; okCloses and
    // enterAfterALinkClickPressesOK build on this.
    QVERIFY(about.cmdOK->isDefault());
    QCOMPARE(about.cmdOK->text(), QStringLiteral("OK"));
    QCOMPARE(about.cmdOK->geometry(), QRect(154, 266, 97, 25));
}

void TestAboutWindow::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    // Positions within the panel, in pixels: the twips of the layout divided by 15.
    QTest::newRow("lblTitle") << "lblTitle"
                              << "Kromvi" << QRect(172, 14, 61, 21);
    QTest::newRow("lblVersion") << "lblVersion"
                                << "Version 6.1" << QRect(172, 39, 61, 21);
    QTest::newRow("lblSlogan")
        << "lblSlogan"
        << "The easy colour manager for developers, designers, and other artistic people."
        << QRect(17, 63, 370, 21);
    // The empty text means that the wording is not compared: labels() then asks only that the
    // label says something and that it fits.
    QTest::newRow("lblCopyright") << "lblCopyright" << QString() << QRect(61, 88, 282, 21);
    QTest::newRow("lblMoreInfo") << "lblMoreInfo"
                                 << "Learn more about Kromvi on the web:"
                                 << QRect(106, 112, 192, 21);
    // The address comes from the function and is not spelled out, so the row stays right when the
    // address changes.
    QTest::newRow("lblLink") << "lblLink" << HomePageAddress() << QRect(115, 137, 175, 21);
    QTest::newRow("lblFeedbackInfo")
        << "lblFeedbackInfo"
        << "Feedback and suggestions can be sent to:" << QRect(81, 162, 242, 21);
    QTest::newRow("lblMailLink") << "lblMailLink" << FeedbackAddress() << QRect(122, 186, 161, 21);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QString() << QRect(42, 211, 321, 44);
}

void TestAboutWindow::labels() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    QLabel* label = Label(about, name);
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), about.picInfo);
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
    // The only check on the text itself for the rows that give no wording.
    QVERIFY(!label->text().isEmpty());
    QVERIFY(!label->accessibleName().isEmpty());
    // The rect is relative to the panel, the parent checked above. Each label is centred across
    // the panel's 405 pixels to within one: lblTitle leaves 172 on both sides of its 61, lblSlogan
    // 17 and 18 beside its 370.
    QCOMPARE(label->geometry(), rect);
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    // The text fits its label, every line of it, at the window's own font.
    const QFontMetrics metrics(label->font());
    // horizontalAdvance does not break lines, so a text with line breaks has to be measured piece
    // by piece.
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= rect.width(), qPrintable(line));
    // The 44 pixels of lblDisclaimer, for example, hold three lines of a font up to 14 pixels high
    // (42), but not of one 15 high (45).
    QVERIFY(metrics.height() * lines.size() <= rect.height());
    // Black on the white panel, links aside.
    if (!qobject_cast<LinkLabel*>(label))
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
}

void TestAboutWindow::links() {
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    for (LinkLabel* link : {about.lblLink, about.lblMailLink}) {
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 192));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // TabFocus without click focus: Tab reaches the link, while a mouse click leaves the focus
        // on the widget that had it.
        QCOMPARE(link->focusPolicy(), Qt::TabFocus);
    }
}

void TestAboutWindow::gradientAroundThePanel() {
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    // grab() renders the window and its children into a pixmap, so it need not be shown first.
    const QImage shown = about.grab().toImage();
    // The frame shows the gradient: Color1 (102, 153, 204) at the bottom rising to white at the
    // top; the panel is white.
    const QRgb bottom = shown.pixel(5, shown.height() - 1);
    // Column 5 lies left of the panel, which starts at x = 55, so the bottom, top and middle
    // samples all fall on the frame.
    const QRgb top = shown.pixel(5, 0);
    // One step of tolerance in each channel lets rounding in the gradient pass.
    QVERIFY(qAbs(qRed(bottom) - 102) <= 1 && qAbs(qGreen(bottom) - 153) <= 1 &&
            qAbs(qBlue(bottom) - 204) <= 1);
    QVERIFY(qRed(top) >= 253 && qGreen(top) >= 253 && qBlue(top) >= 253);
    const QRgb middle = shown.pixel(5, shown.height() / 2);
    // Red has the longest way to go, from 102 to 255, against 153 to 255 for green and 204 to 255
    // for blue, so it shows the rise most clearly.
    QVERIFY(qRed(middle) > qRed(bottom) && qRed(middle) < qRed(top));
    // In the panel's own coordinates this is (5, 161), left of every label, the leftmost of which
    // starts at 17: plain panel with no text on it.
    QCOMPARE(shown.pixel(60, 200), qRgb(255, 255, 255));
}

void TestAboutWindow::okCloses() {
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.cmdOK, Qt::LeftButton);
    // Closing only hides the dialog, which lives on the stack, so the same object can be shown
    // again below.
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
    // Enter presses OK as well.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Sent to the dialog itself, which turns Enter into a click on its default button.
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

// `succeeds` is the opener's own answer and counts only when `throws` is false, since a call that
// raises an error leaves no opener to finish. That is why the two error rows have both set and
// still expect a message.
void TestAboutWindow::linkOpens_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("throws");
    QTest::addColumn<bool>("closedFirst");
    QTest::addColumn<QString>("message");
    QTest::newRow("home page") << false << false << true << false << false << "";
    QTest::newRow("home page by the keyboard") << false << true << true << false << false << "";
    QTest::newRow("home page, error")
        << false << false << true << true << false << "Problem with browser.";
    // The opener starts, then fails: reported when it ends, though no call raised an error.
    QTest::newRow("home page, the opener fails")
        << false << false << false << false << false << "Problem with browser.";
    QTest::newRow("mail") << true << false << true << false << false << "";
    QTest::newRow("mail, error") << true << false << true << true << false
                                 << "Problem with mail client.";
    QTest::newRow("mail, the opener fails")
        << true << false << false << false << false << "Problem with mail client.";
    // The window is destroyed before the opener answers, and the message must come all the same:
    // telling it may not depend on the window being alive.
    QTest::newRow("mail, the opener fails after the window closed")
        << true << false << false << false << true << "Problem with mail client.";
}

void TestAboutWindow::linkOpens() {
    QFETCH(bool, mail);
    QFETCH(bool, bySpace);
    QFETCH(bool, succeeds);
    QFETCH(bool, throws);
    QFETCH(bool, closedFirst);
    QFETCH(QString, message);
    FakePlatform platform;
    if (throws)
        platform.Fail(FakePlatform::Op::OpenAddress);
    // Queued before the click, because an error from the call is told during the click itself.
    if (!message.isEmpty())
        platform.AnswerNextMessage(ResultOK, message);
    // On the heap, so that the closedFirst row can destroy the window while its opener still runs.
    // The link below goes with it and must not be used after that.
    auto about = std::make_unique<frmAbout>(platform, nullptr);
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));

    LinkLabel* link = mail ? about->lblMailLink : about->lblLink;
    if (bySpace) {
        link->setFocus();
        QTest::keyClick(link, Qt::Key_Space);
    } else {
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    }
    const QString address =
        mail ? QStringLiteral("mailto:") + FeedbackAddress() : HomePageAddress();
    // The call is counted even when it fails, while openedAddresses holds only those that went
    // through.
    QCOMPARE(platform.Calls(FakePlatform::Op::OpenAddress), 1);
    QCOMPARE(platform.openedAddresses, throws ? QStringList{} : QStringList{address});
    // An error is told at once; the opener's own answer only when it comes.
    QCOMPARE(platform.messages.size(), throws ? 1 : 0);
    QCOMPARE(platform.OpenersRunning(), throws ? 0 : 1);
    QVERIFY(about->isVisible());
    if (closedFirst)
        about.reset();
    // Ends the one running opener with the row's answer. After an error there is none to end.
    if (!throws)
        platform.FinishOpener(succeeds);

    // The total over the whole test: an error already told above must not be told a second time
    // here.
    QCOMPARE(platform.messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const FakePlatform::Message& shown = platform.messages.front();
        QCOMPARE(shown.title, QStringLiteral("Kromvi"));
        QCOMPARE(shown.icon, MessageIcon::Warning);
        QCOMPARE(shown.buttons, MessageButtons::OK);
    }
    // The window stays open.
    if (!closedFirst)
        QVERIFY(about->isVisible());
}

void TestAboutWindow::enterAfterALinkClickPressesOK_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<int>("key");
    QTest::newRow("home page, Return") << false << int(Qt::Key_Return);
    QTest::newRow("home page, Enter") << false << int(Qt::Key_Enter);
    QTest::newRow("mail, Return") << true << int(Qt::Key_Return);
}

// A click on a link leaves the focus where it was, so Enter still presses OK and does not open
// the link a second time.
void TestAboutWindow::enterAfterALinkClickPressesOK() {
    QFETCH(bool, mail);
    QFETCH(int, key);
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // QApplication::focusWidget() gives a widget only while one of the program's windows is
    // active.
    QApplication::setActiveWindow(&about);
    LinkLabel* link = mail ? about.lblMailLink : about.lblLink;
    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(platform.Calls(FakePlatform::Op::OpenAddress), 1);
    QWidget* focus = QApplication::focusWidget();
    // The key goes to whatever holds the focus, as a real key press would. If the click had moved
    // the focus to the link, Enter would open the address again and the count below would be 2.
    // With no focus widget the dialog gets the key.
    QTest::keyClick(focus ? focus : &about, Qt::Key(key));
    QCOMPARE(platform.Calls(FakePlatform::Op::OpenAddress), 1);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
}

void TestAboutWindow::linkReachedWithTabOpensFromTheKeyboard_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<int>("key");
    QTest::newRow("home page, Return") << false << int(Qt::Key_Return);
    QTest::newRow("home page, Space") << false << int(Qt::Key_Space);
    QTest::newRow("mail, Enter") << true << int(Qt::Key_Enter);
    QTest::newRow("mail, Space") << true << int(Qt::Key_Space);
}

// The counterpart of enterAfterALinkClickPressesOK: once Tab has put the focus on the link, Enter
// and Space belong to the link and no longer to OK.
void TestAboutWindow::linkReachedWithTabOpensFromTheKeyboard() {
    QFETCH(bool, mail);
    QFETCH(int, key);
    FakePlatform platform;
    frmAbout about(platform, nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QApplication::setActiveWindow(&about);
    LinkLabel* link = mail ? about.lblMailLink : about.lblLink;
    // The focus is checked before each Tab, so the loop stops on the link and does not step past
    // it. The limit of five makes a link that Tab cannot reach fail the next check instead of
    // looping for ever.
    for (int i = 0; i < 5 && !link->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(link->hasFocus());
    QTest::keyClick(link, Qt::Key(key));
    QCOMPARE(platform.Calls(FakePlatform::Op::OpenAddress), 1);
    // value(0) gives an empty string for an empty list, so a missing address fails the comparison
    // and does not read past the end.
    QCOMPARE(platform.openedAddresses.value(0),
             mail ? QStringLiteral("mailto:") + FeedbackAddress() : HomePageAddress());
    // Still open, so Enter did not go on to the default button, which would have closed the
    // window.
    QVERIFY(about.isVisible());
}

// Makes the QApplication that the widgets need and runs the slots. The test class is declared in a
// .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
