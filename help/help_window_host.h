#pragma once

#include "help_display.h"
#include "help_window.h"

#include <QPointer>
#include <functional>

class QWidget;

namespace kromvi {

class Platform;

// Shows help topics in the program's one help window: the first display opens it, later ones
// move it to the topic and bring it up again. A window closed by the user is gone; the next
// display opens a new one.
class HelpWindowHost : public HelpDisplay {
  public:
    // `windowOpened` hears of each new help window, so the program can close it with its own.
    HelpWindowHost(Platform& platform, std::function<void(QWidget*)> windowOpened = {});
    ~HelpWindowHost() override;
    HelpWindowHost(const HelpWindowHost&) = delete;
    HelpWindowHost& operator=(const HelpWindowHost&) = delete;

    std::int32_t DisplayTopic(const QString& file, const QString& topic) override;

    // The help window while it is open, else nullptr.
    HelpWindow* window() const { return window_; }

  private:
    Platform& platform_;
    std::function<void(QWidget*)> windowOpened_;
    QPointer<HelpWindow> window_;
};

} // namespace kromvi
