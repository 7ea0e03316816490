#pragma once

namespace kromvi {

struct MainWindowControls;

// Names every control a person can reach for screen readers, and gives each control that has a
// tooltip that tooltip as its description. Runs once the controls and their tooltips exist.
void NameForScreenReaders(const MainWindowControls& controls);

} // namespace kromvi
