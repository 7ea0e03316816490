#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace kromvi {

class LinkLabel;
class Platform;

// The About window: name, version, slogan, rights notice and disclaimer on a white panel, the
// links to the home page and for feedback, and around the panel a gradient painted once when the
// window loads. Modal, centred on its owner. The constructor is the window's Load: an error there
// leaves it to the caller.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    frmAbout(Platform& platform, QWidget* owner);

    QWidget* picInfo = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblSlogan = nullptr;
    QLabel* lblCopyright = nullptr;
    QLabel* lblMoreInfo = nullptr;
    LinkLabel* lblLink = nullptr;
    QLabel* lblFeedbackInfo = nullptr;
    LinkLabel* lblMailLink = nullptr;
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

  protected:
    bool event(QEvent* event) override;

  private:
    void Load();

    Platform& platform_;
};

// The window's one font: the labels keep the sizes of the twip layout, so the font is chosen to
// fit their longest texts, at a pixel size that scales with the layout on high-DPI screens.
QFont AboutFont();

} // namespace kromvi
