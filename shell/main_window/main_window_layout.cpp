/*
 * Builds the main window's client area out of plain Qt widgets at fixed places, with no layout
 * manager, and hands back a struct of pointers to them. BuildMainWindowControls makes the client
 * widget and toolbar first, because the section builders parent their controls to that widget, and
 * each builder fills its own members of the same struct. The small helpers above them create one
 * kind of control with its shared settings, while Place gives it a name and a rectangle. Screen
 * reader names and window colours are applied last, when the controls they may look up exist.
 */
#include "accessible_names.h"
#include "color_bar.h"
#include "color_patch.h"
#include "main_window_controls.h"
#include "name_box.h"
#include "pick_magnifier.h"
#include "shell/shared/twips.h"
#include "window_colors.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

namespace kromvi {
namespace {

// A pixel here is 15 twips: 11340 / 15 = 756 and 5775 / 15 = 385.
constexpr QSize ClientSize(756, 385); // 11340 x 5775 twips
constexpr int ToolbarHeight = 28;     // 420 twips

// Makes the object name of one member of a control array: "optColor" and 1 give "optColor1".
QString Numbered(const char* name, int index) {
    return QString::fromLatin1(name) + QString::number(index);
}

// Returns the pointer it was given with its own type, so that creating, naming, placing and
// storing a control fit in one assignment. The rectangle is relative to the widget's parent, not
// to the window.
template <class Widget> Widget* Place(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

// A colour that shows in every state: disabled controls keep their colour.
void SetBackground(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    // A palette keeps separate colours per state. The chips are always built disabled, so without
    // the Disabled entry they would show the style's grey instead of their colour.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, color);
    // palette() gave a copy, so the change takes effect only when it is set back.
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The desktop's own window colour, which the pick's magnifier shows before the first pick.
QColor FaceColor() {
    return QGuiApplication::palette().color(QPalette::Active, QPalette::Window);
}

QRadioButton* Option(QWidget* parent, const QString& caption, const QString& tip) {
    auto* option = new QRadioButton(caption, parent);
    option->setToolTip(tip);
    return option;
}

QPushButton* Button(QWidget* parent, const QString& caption, const QString& tip = {}) {
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    // The three palette buttons pass no tip and so get no tooltip.
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

QLineEdit* ValueBox(QWidget* parent, const QString& tip) {
    auto* box = new QLineEdit(parent);
    // The program writes at most three characters ("255", "FF"), so the limit cuts nothing the
    // program itself sets; it only stops longer typing or pasting.
    box->setMaxLength(3);
    box->setToolTip(tip);
    return box;
}

// A chip is a line edit used only as a patch of colour: it takes no typing, no focus and no
// clicks.
QLineEdit* Chip(QWidget* parent, const QColor& color) {
    auto* chip = new QLineEdit(parent);
    chip->setReadOnly(true);
    chip->setFocusPolicy(Qt::NoFocus);
    chip->setEnabled(false);
    SetBackground(chip, QPalette::Base, color);
    return chip;
}

QScrollBar* Slider(QWidget* parent) {
    auto* slider = new QScrollBar(Qt::Horizontal, parent);
    // One colour channel. Qt clamps a value set outside this range to its nearest end.
    slider->setRange(0, 255);
    // The value changes all through a drag, not just when the handle is released.
    slider->setTracking(true);
    // QScrollBar inverts its keys for the sake of vertical bars, which makes Right and Up lower a
    // horizontal one. These are value sliders: Right, Up and the wheel turned up raise the value.
    slider->setInvertedControls(false);
    // A scroll bar takes no keyboard focus by default; with this, Tab or a click gives it focus,
    // and the arrow keys then reach it.
    slider->setFocusPolicy(Qt::StrongFocus);
    return slider;
}

// Builds the parts that exist once per colour mark, and the colour bar. The arrays count from 0
// and the marks from 1, hence the i - 1; each array needs an entry for every mark up to MarkCount.
// The places are listed because the steps are not all even: the options lie 1830 or 1845 twips
// apart.
void BuildMarks(MainWindowControls& c) {
    const int nameLefts[] = {195, 2025, 3855, 5685, 7515, 9345};
    const int optionLefts[] = {975, 2805, 4650, 6480, 8310, 10155};
    const int sampleLefts[] = {0, 1835, 3670, 5505, 7340, 9175};
    const int propLefts[] = {810, 2646, 4482, 6318, 8154, 9990};

    for (int i = 1; i <= MarkCount; ++i) {
        auto* name = new NameBox(c.client);
        name->setObjectName(Numbered("txtName", i));
        name->setGeometry(TwipRect(nameLefts[i - 1], 495, 1785, 285));
        name->setAlignment(Qt::AlignCenter);
        name->setToolTip(QStringLiteral("Click and type a colour name"));
        c.txtName[i] = name;
    }

    c.optColorGroup = new QButtonGroup(c.client);
    c.optColorGroup->setObjectName(QStringLiteral("optColor"));
    for (int i = 1; i <= MarkCount; ++i) {
        auto* option =
            Option(c.client, {}, QStringLiteral("Click here to select this colour mark"));
        option->setObjectName(Numbered("optColor", i));
        option->setGeometry(TwipRect(optionLefts[i - 1], 825, 270, 330));
        // The button's id in the group is its mark number, so an id can be used directly as an
        // index into the mark arrays.
        c.optColorGroup->addButton(option, i);
        c.optColor[i] = option;
    }
    c.optColor[1]->setChecked(true);

    // The samples are children of this container, so while it is disabled they are too, whatever
    // their own state. EnableSampleContainer switches it on.
    c.picSampleContainer =
        Place(new QWidget(c.client), "picSampleContainer", TwipRect(150, 1155, 11000, 570));
    for (int i = 1; i <= MarkCount; ++i) {
        auto* sample = new ColorPatch(c.picSampleContainer);
        sample->setObjectName(Numbered("picSample", i));
        // The samples are taller than the container (680 against 570 twips) and the last ends at
        // 11020 of its 11000, so the container clips their lower and right edges. Neighbours
        // overlap by 10 twips: each is 1845 wide at a step of 1835.
        sample->setGeometry(TwipRect(sampleLefts[i - 1], 0, 1845, i == MarkCount ? 675 : 680));
        c.picSample[i] = sample;
    }

    for (int i = 1; i <= MarkCount; ++i) {
        auto* prop = new QLabel(c.client);
        prop->setObjectName(Numbered("lblColorProp", i));
        prop->setGeometry(TwipRect(propLefts[i - 1], 1740, 495, 225));
        prop->setAlignment(Qt::AlignCenter);
        prop->setTextFormat(Qt::PlainText);
        c.lblColorProp[i] = prop;
    }

    c.lblColorBar = new ColorBarView(c.client);
    c.lblColorBar->setGeometry(ColorBarView::BarGeometry());
}

// Builds the row with the ready-made palettes and the typed values. The rectangles count from the
// frame's corner: cmdWebsafe at 600, 130 in a frame at 150, 2270 stands at 750, 2400 in the client
// area.
void BuildSmallFrame(MainWindowControls& c) {
    c.picSmallFrame = Place(new QFrame(c.client), "picSmallFrame", TwipRect(150, 2270, 11025, 705));
    c.picSmallFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    QWidget* f = c.picSmallFrame;

    c.cmdWebsafe = Place(Button(f, QStringLiteral("Websafe Palette")), "cmdWebsafe",
                         TwipRect(600, 130, 1725, 375));
    c.cmdFailsafe = Place(Button(f, QStringLiteral("Failsafe Palette")), "cmdFailsafe",
                          TwipRect(2467, 135, 1725, 375));
    c.cmdJavaScript = Place(Button(f, QStringLiteral("JavaScript Palette")), "cmdJavaScript",
                            TwipRect(4335, 130, 1725, 375));

    // The typed value boxes, Set and Dec/Hex; their behaviour comes from TypedValueBoxes.
    c.txtSetRed = Place(ValueBox(f, QStringLiteral("Type the red value")), "txtSetRed",
                        TwipRect(6840, 175, 495, 300));
    c.txtSetGreen = Place(ValueBox(f, QStringLiteral("Type the green value")), "txtSetGreen",
                          TwipRect(7395, 175, 495, 300));
    c.txtSetBlue = Place(ValueBox(f, QStringLiteral("Type the blue value")), "txtSetBlue",
                         TwipRect(7950, 175, 495, 300));
    c.cmdSetColor = Place(Button(f, QStringLiteral("Set"),
                                 QStringLiteral("Click here to change the selected colour "
                                                "according to the values to the left")),
                          "cmdSetColor", TwipRect(8580, 130, 585, 375));
    c.cmdSetColor->setEnabled(false);
    c.optSetDec = Place(
        Option(f, QStringLiteral("Dec"), QStringLiteral("Click here for decimal colour values")),
        "optSetDec", TwipRect(9330, 210, 600, 270));
    c.optSetHex = Place(Option(f, QStringLiteral("Hex"),
                               QStringLiteral("Click here for hexadecimal colour values")),
                        "optSetHex", TwipRect(10050, 210, 600, 270));
    // These two are added without ids, so Qt gives them negative ones; tell them apart by pointer,
    // not by number.
    c.setNotationGroup = new QButtonGroup(f);
    c.setNotationGroup->setObjectName(QStringLiteral("optSetNotation"));
    c.setNotationGroup->addButton(c.optSetDec);
    c.setNotationGroup->addButton(c.optSetHex);
    c.optSetDec->setChecked(true);
}

// Needs picBigFrame to exist already, as it is the group box's parent.
void BuildAutoCopyFrame(MainWindowControls& c) {
    c.fraAutoCopy = Place(new QGroupBox(QStringLiteral("Autocopy Setting"), c.picBigFrame),
                          "fraAutoCopy", TwipRect(180, 90, 6375, 1875));

    // The rows stand in notation order, down the left column and then down the right. Row k - 1
    // becomes lblCode[k] and optAutoCopy[k], and CopyCodeToClipboard picks its label by that same
    // number, so moving a row would put a caption beside another notation's code.
    const struct {
        int labelLeft, labelTop, labelWidth;
        int optionLeft, optionTop, optionWidth;
        const char* caption;
        const char* code; // the notation's words in the tooltip
    } rows[] = {
        {180, 315, 1665, 1920, 270, 1275, "HTML Hex", "HTML hex"},
        {180, 855, 1665, 1920, 810, 1275, "VB Hex", "VB hex"},
        {180, 1380, 1665, 1920, 1350, 1275, "VB", "VB"},
        {3210, 315, 1695, 4980, 270, 1305, "C++ Hex", "C++ hex"},
        {3210, 855, 1695, 4980, 810, 1305, "Delphi Hex", "Delphi hex"},
        {3210, 1380, 1695, 4980, 1350, 1305, "Access", "Access long"},
    };
    c.optAutoCopyGroup = new QButtonGroup(c.fraAutoCopy);
    c.optAutoCopyGroup->setObjectName(QStringLiteral("optAutoCopy"));
    for (int k = 1; k <= NotationCount; ++k) {
        const auto& r = rows[k - 1];
        auto* label = new QLabel(c.fraAutoCopy);
        label->setObjectName(Numbered("lblCode", k));
        label->setGeometry(TwipRect(r.labelLeft, r.labelTop, r.labelWidth, 300));
        // Plain text: "&H00FF0000&" shows both ampersands.
        label->setTextFormat(Qt::PlainText);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(2);
        // The role picks the colour of a text field and the next call makes the label paint it; a
        // label does not fill its background by itself.
        label->setBackgroundRole(QPalette::Base);
        label->setAutoFillBackground(true);
        c.lblCode[k] = label;

        auto* option = Option(c.fraAutoCopy, QLatin1String(r.caption),
                              QStringLiteral("Click here to autocopy the %1 code for every new "
                                             "colour from now on")
                                  .arg(QLatin1String(r.code)));
        option->setObjectName(Numbered("optAutoCopy", k));
        option->setGeometry(TwipRect(r.optionLeft, r.optionTop, r.optionWidth, 375));
        // The id is the notation number. No option is checked while building; SwitchAutoCopyOn
        // does that later.
        c.optAutoCopyGroup->addButton(option, k);
        c.optAutoCopy[k] = option;
    }
}

void BuildBigFrame(MainWindowControls& c) {
    c.picBigFrame = Place(new QFrame(c.client), "picBigFrame", TwipRect(150, 3060, 11025, 2175));
    c.picBigFrame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    BuildAutoCopyFrame(c);

    QWidget* f = c.picBigFrame;
    // Each chip shares its top with the slider of the same channel, which keeps the two in line.
    const int tops[] = {390, 900, 1425};
    c.txtRed = Place(Chip(f, QColor(255, 0, 0)), "txtRed", TwipRect(6750, tops[0], 330, 330));
    c.txtGreen = Place(Chip(f, QColor(0, 255, 0)), "txtGreen", TwipRect(6750, tops[1], 330, 330));
    c.txtBlue = Place(Chip(f, QColor(0, 0, 255)), "txtBlue", TwipRect(6750, tops[2], 330, 330));
    c.hsbRed = Place(Slider(f), "hsbRed", TwipRect(7185, tops[0], 3600, 330));
    c.hsbGreen = Place(Slider(f), "hsbGreen", TwipRect(7185, tops[1], 3600, 330));
    c.hsbBlue = Place(Slider(f), "hsbBlue", TwipRect(7185, tops[2], 3600, 330));

    // Covers the area of the three chips and sliders (6735 to 10785 twips across). It is created
    // after them, and Qt stacks later siblings on top, so it hides them when shown.
    c.picPick =
        Place(new PickMagnifier(FaceColor(), f), "picPick", TwipRect(6735, 180, 4050, 1785));
    // A child not hidden explicitly would appear together with its window.
    c.picPick->hide();
}

void BuildCopyButtons(MainWindowControls& c) {
    // In notation order too, since the position decides the index in cmdCopy. The names are
    // spelled out here because these buttons are not numbered.
    const struct {
        const char* name;
        const char* caption;
        const char* code;
        int left;
    } buttons[] = {
        {"cmdCopyHTMLHex", "Copy HTML Hex", "HTML hex", 150},
        {"cmdCopyVBHex", "Copy VB Hex", "VB hex", 2004},
        {"cmdCopyVBCode", "Copy VB", "VB", 3858},
        {"cmdCopyCppHex", "Copy C++ Hex", "C++ hex", 5712},
        {"cmdCopyDelphiHex", "Copy Delphi Hex", "Delphi hex", 7566},
        {"cmdCopyAccess", "Copy Access", "Access", 9420},
    };
    for (int k = 1; k <= NotationCount; ++k) {
        const auto& b = buttons[k - 1];
        c.cmdCopy[k] =
            Place(Button(c.client, QLatin1String(b.caption),
                         QStringLiteral("Click here to copy the %1 code for the selected colour")
                             .arg(QLatin1String(b.code))),
                  b.name, TwipRect(b.left, 5305, 1725, 375));
    }
}

} // namespace

// The struct only points at the controls; their Qt parents own and delete them, so the pointers
// are good only as long as the window's widgets live.
MainWindowControls BuildMainWindowControls(QMainWindow* window) {
    MainWindowControls c;
    c.client = new QWidget(window);
    c.client->setObjectName(QStringLiteral("clientArea"));
    // Nothing here moves or stretches with the window, so the area keeps one size.
    c.client->setFixedSize(ClientSize);
    window->setCentralWidget(c.client);

    // A child of the client area rather than a docked toolbar of the window, so it takes up the
    // top 28 of the 385 pixels. The name boxes begin below it, at 495 / 15 = 33.
    c.tbrTools = new QToolBar(c.client);
    c.tbrTools->setObjectName(QStringLiteral("tbrTools"));
    c.tbrTools->setGeometry(0, 0, ClientSize.width(), ToolbarHeight);
    c.tbrTools->setIconSize(QSize(16, 16));
    c.tbrTools->setMovable(false);
    c.tbrTools->setFloatable(false);

    BuildMarks(c);
    BuildSmallFrame(c);
    BuildBigFrame(c);
    BuildCopyButtons(c);
    // This and the colouring receive the whole struct, so they must follow the four builders;
    // before them the pointers are still null.
    NameForScreenReaders(c);
    ApplyWindowColors(c);

    c.tmrClip = new QTimer(window);
    c.tmrClip->setObjectName(QStringLiteral("tmrClip"));
    // In milliseconds, so ten ticks a second once started; the timer is not started here.
    c.tmrClip->setInterval(100);
    return c;
}

} // namespace kromvi
