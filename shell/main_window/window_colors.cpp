#include "window_colors.h"

#include "main_window_controls.h"
#include "name_box.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

namespace kromvi {
namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor LightGrey(0xC0, 0xC0, 0xC0);

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

// A background of the design with black text on it, in every state: disabled controls keep it.
void Fix(QWidget* widget, QPalette::ColorRole background, const QColor& color,
         QPalette::ColorRole text) {
    QPalette palette = widget->palette();
    for (auto group : Groups) {
        palette.setColor(group, background, color);
        palette.setColor(group, text, Black);
    }
    widget->setPalette(palette);
}

// A white control that the user types in or clicks: its field and its marks too.
void FixWhiteControl(QWidget* widget) {
    QPalette palette = widget->palette();
    for (auto group : Groups) {
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(group, role, White);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, Black);
    }
    widget->setPalette(palette);
}

// A part of the window that looks like the desktop: the theme's colours, all of them, so that
// nothing of the white client area around it is inherited.
void FollowTheme(QWidget* widget) {
    QPalette theme = QApplication::palette(widget);
    // Every role the widget's own: a role left unset would come from the white client area.
    theme.setResolveMask(~QPalette::ResolveMask(0));
    widget->setPalette(theme);
    widget->setAutoFillBackground(true);
}

} // namespace

void ApplyWindowColors(const MainWindowControls& c) {
    Fix(c.client, QPalette::Window, White, QPalette::WindowText);
    c.client->setAutoFillBackground(true);
    for (int i = 1; i <= MarkCount; ++i) {
        FixWhiteControl(c.txtName[i]);
        FixWhiteControl(c.optColor[i]);
        Fix(c.lblColorProp[i], QPalette::Window, White, QPalette::WindowText);
        c.lblColorProp[i]->setAutoFillBackground(true);
    }
    Fix(c.picSampleContainer, QPalette::Window, LightGrey, QPalette::WindowText);
    c.picSampleContainer->setAutoFillBackground(true);

    for (QWidget* themed :
         {static_cast<QWidget*>(c.tbrTools), static_cast<QWidget*>(c.picSmallFrame),
          static_cast<QWidget*>(c.picBigFrame)})
        FollowTheme(themed);
}

} // namespace kromvi
