/*
 * Builds the modal About dialog from a fixed twip layout: the white panel picInfo carries the
 * labels, the links and the OK button, and a gradient fills the dialog behind it. The constructor
 * creates and connects the widgets, then calls Load, which puts the gradient in the dialog's
 * palette. Later, event runs Load again when the application's palette changes. Both links pass
 * their own label text on as the address to open.
 */
#include "frm_about.h"

#include "about_links.h"
#include "angle_gradient.h"
#include "link_label.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace kromvi {
namespace {

// The layout is given in twips, 15 to the logical pixel.
int Px(int twips) {
    // Dividing by 15.0 keeps the fraction for lround: 818 twips are 54.53 and become 55 pixels,
    // where integer division would give 54.
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect TwipRect(int left, int top, int width, int height) {
    // Each number is rounded on its own: the OK button's 2312, 3990, 1450, 375 become 154, 266,
    // 97, 25.
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

const QString Copyright = QStringLiteral("Copyright \u00A9 the Kromvi developers");
const QString Disclaimer =
    QStringLiteral("Kromvi is provided as is, without warranty of any kind.\n"
                   "The authors accept no liability for any damage from its use.");

} // namespace

QFont AboutFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A point size would be converted with the screen's DPI, while the label rectangles are fixed
    // in logical pixels, so the text could outgrow them.
    font.setPixelSize(11);
    // Picks DejaVu Sans Condensed where it is installed; elsewhere Qt narrows DejaVu Sans itself.
    font.setStretch(QFont::Condensed);
    return font;
}

frmAbout::frmAbout(Platform& platform, QWidget* owner) : QDialog(owner), platform_(platform) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Kromvi"));
    // Fixed single border; no minimise and no maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    // 514 by 388 logical pixels. Load reads this size for the gradient, so it must be set before
    // that call.
    setFixedSize(Px(7710), Px(5820));
    setFont(AboutFont());

    // The widgets have the dialog or this panel as parent, so Qt deletes them with it; the member
    // pointers own nothing.
    picInfo = new QWidget(this);
    picInfo->setObjectName(QStringLiteral("picInfo"));
    // Comes to 55, 39, 405, 311 in pixels, which leaves the gradient a border of 54 to 55 pixels
    // at the sides and 38 to 39 above and below.
    picInfo->setGeometry(TwipRect(818, 578, 6075, 4665));
    // Children inherit the palette set on the dialog, including the gradient brush Load puts
    // there. Colours set on the panel itself take precedence, and setting them in all three groups
    // keeps it white with black text when the window is inactive too.
    QPalette white = picInfo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        white.setColor(group, QPalette::Window, Qt::white);
        white.setColor(group, QPalette::WindowText, Qt::black);
    }
    picInfo->setPalette(white);
    // A child widget does not fill its background by default; without this the gradient would show
    // through the panel.
    picInfo->setAutoFillBackground(true);

    // Shared by plain labels and links. The accessible name is copied from the text at this
    // moment, so the label must already have its text.
    const auto place = [](QLabel* label, const char* name, const QRect& rect) {
        label->setObjectName(QLatin1String(name));
        label->setGeometry(rect);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAccessibleName(label->text());
        return label;
    };
    const auto text = [&](const char* name, const QString& caption, const QRect& rect) {
        auto* label = new QLabel(caption, picInfo);
        label->setTextFormat(Qt::PlainText);
        return place(label, name, rect);
    };
    lblTitle = text("lblTitle", QStringLiteral("Kromvi"), TwipRect(2580, 210, 915, 315));
    lblVersion = text("lblVersion", VersionText(), TwipRect(2580, 585, 915, 315));
    lblSlogan = text("lblSlogan",
                     QStringLiteral("The easy colour manager for developers, designers, and other "
                                    "artistic people."),
                     TwipRect(262, 945, 5550, 315));
    lblCopyright = text("lblCopyright", Copyright, TwipRect(922, 1320, 4230, 315));
    lblMoreInfo = text("lblMoreInfo", QStringLiteral("Learn more about Kromvi on the web:"),
                       TwipRect(1597, 1680, 2880, 315));
    lblLink = new LinkLabel(HomePageAddress(), picInfo);
    place(lblLink, "lblLink", TwipRect(1725, 2055, 2625, 315));
    lblFeedbackInfo =
        text("lblFeedbackInfo", QStringLiteral("Feedback and suggestions can be sent to:"),
             TwipRect(1222, 2430, 3630, 315));
    lblMailLink = new LinkLabel(FeedbackAddress(), picInfo);
    place(lblMailLink, "lblMailLink", TwipRect(1830, 2790, 2415, 315));
    lblDisclaimer = text("lblDisclaimer", Disclaimer, TwipRect(630, 3165, 4815, 660));
    // Replaces the name that place copied from the text, so that the line break does not end up in
    // it.
    lblDisclaimer->setAccessibleName(
        QString(Disclaimer).replace(QLatin1Char('\n'), QLatin1Char(' ')));

    cmdOK = new QPushButton(QStringLiteral("OK"), picInfo);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(TwipRect(2312, 3990, 1450, 375));
    cmdOK->setDefault(true);
    cmdOK->setAccessibleName(QStringLiteral("OK"));
    // The links were created earlier and come first in the tab order, so the focus is given to OK
    // explicitly.
    cmdOK->setFocus();

    lblLink->setAccessibleDescription(QStringLiteral("Opens the home page in your web browser"));
    lblMailLink->setAccessibleDescription(
        QStringLiteral("Writes a message to this address in your mail program"));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The visible text is also the address that is opened, so shortening or decorating it would
    // break the link.
    connect(lblLink, &LinkLabel::activated, this,
            [this] { OpenWebLink(platform_, lblLink->text()); });
    connect(lblMailLink, &LinkLabel::activated, this,
            [this] { OpenMailLink(platform_, lblMailLink->text()); });

    Load();
}

// The gradient is drawn in the desktop's colours: new colours, a new gradient.
bool frmAbout::event(QEvent* event) {
    // The base class handles the event first and its answer is returned. Load sets only this
    // widget's palette, which raises PaletteChange and not ApplicationPaletteChange, so it does
    // not call itself again.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        Load();
    return handled;
}

void frmAbout::Load() {
    // Uses the class's default colours and angle: at 90 degrees, red 102, green 153, blue 204 at
    // the bottom runs to white at the top. Draw leaves the picture in the dialog's palette, so
    // this object is not needed afterwards.
    AngleGradient gradient(platform_);
    gradient.Draw(this);
}

} // namespace kromvi
