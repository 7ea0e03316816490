#include "desktop_pick_told.h"

#include "pick_act.h"
#include "shell/platform/platform.h"

namespace kromvi {

void TellDesktopPickEnd(Platform& platform, DesktopPick::Status status, bool& noPickerTold) {
    switch (status) {
    case DesktopPick::Status::Unavailable:
        if (noPickerTold)
            return;
        noPickerTold = true;
        platform.ShowMessage(NoPickerText, MessageButtons::OK, MessageIcon::Warning,
                             QStringLiteral("Kromvi"));
        return;
    case DesktopPick::Status::Failed:
        platform.ShowMessage(PickFailedText, MessageButtons::OK, MessageIcon::Warning,
                             QStringLiteral("Kromvi"));
        return;
    case DesktopPick::Status::Picked:
    case DesktopPick::Status::Cancelled:
        return;
    }
}

} // namespace kromvi
