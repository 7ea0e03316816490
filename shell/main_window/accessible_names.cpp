/*
 * Gives the main window's controls the names and descriptions that assistive technology reads out.
 * Numbered controls get their number in the name, buttons reuse their visible text, and the rest
 * have fixed wording. Texts and tooltips are copied once, at the time of the call, so they must be
 * set beforehand, and a later change to them does not carry over.
 */
#include "accessible_names.h"

#include "color_bar.h"
#include "color_patch.h"
#include "main_window_controls.h"
#include "name_box.h"
#include "pick_magnifier.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace kromvi {
namespace {

void Name(QWidget* widget, const QString& name) {
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(widget->toolTip());
}

// In notation order, counted from 0 while notations count from 1: notation 1 takes entry 0, "HTML
// hex code", and notation 6 takes entry 5, "Access code". A larger NotationCount needs more
// entries here, or the loop below reads past the end.
const char* const CodeLabelNames[] = {"HTML hex code", "VB hex code",     "VB code",
                                      "C++ hex code",  "Delphi hex code", "Access code"};

} // namespace

void NameForScreenReaders(const MainWindowControls& c) {
    for (int i = 1; i <= MarkCount; ++i) {
        Name(c.optColor[i], QStringLiteral("Colour mark %1").arg(i));
        Name(c.txtName[i], QStringLiteral("Name of colour mark %1").arg(i));
        Name(c.picSample[i], QStringLiteral("Colour of mark %1").arg(i));
        Name(c.lblColorProp[i], QStringLiteral("Properties of colour mark %1").arg(i));
    }
    Name(c.lblColorBar, QStringLiteral("Brightness bar"));
    Name(c.hsbRed, QStringLiteral("Red"));
    Name(c.hsbGreen, QStringLiteral("Green"));
    Name(c.hsbBlue, QStringLiteral("Blue"));
    Name(c.txtRed, QStringLiteral("Red channel"));
    Name(c.txtGreen, QStringLiteral("Green channel"));
    Name(c.txtBlue, QStringLiteral("Blue channel"));
    Name(c.picPick, QStringLiteral("Picked colour"));
    Name(c.txtSetRed, QStringLiteral("Red value"));
    Name(c.txtSetGreen, QStringLiteral("Green value"));
    Name(c.txtSetBlue, QStringLiteral("Blue value"));
    // The casts give the list a single element type; push buttons and radio buttons share
    // QAbstractButton, which supplies text().
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(c.cmdWebsafe), static_cast<QAbstractButton*>(c.cmdFailsafe),
          static_cast<QAbstractButton*>(c.cmdJavaScript),
          static_cast<QAbstractButton*>(c.cmdSetColor), static_cast<QAbstractButton*>(c.optSetDec),
          static_cast<QAbstractButton*>(c.optSetHex)})
        Name(button, button->text());
    for (int k = 1; k <= NotationCount; ++k) {
        // The prefix keeps this button's name apart from that of the copy button for the same
        // notation.
        Name(c.optAutoCopy[k], QStringLiteral("Autocopy %1").arg(c.optAutoCopy[k]->text()));
        Name(c.cmdCopy[k], c.cmdCopy[k]->text());
        // The name says which notation the label is in; the refresh keeps the code itself in
        // the description.
        c.lblCode[k]->setAccessibleName(QLatin1String(CodeLabelNames[k - 1]));
    }
}

} // namespace kromvi
