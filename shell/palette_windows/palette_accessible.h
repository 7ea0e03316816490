#pragma once

namespace kromvi {

// Lets a screen reader see a palette window's cells, which are painted rather than widgets: each
// is a button named by its tooltip ("aliceblue #F0F8FF") whose press takes its colour. Safe to
// call more than once.
void InstallPaletteAccessibility();

} // namespace kromvi
