#pragma once

#include "color.h"
#include "palette_act.h"

#include <string>

namespace kromvi {

// Told of every change of a mark's colour or name, whatever made it: the parts of the program
// that follow the palette (its history, the windows that show it) without being the main window.
// Each call comes after the core's state holds the new value. An observer must not change the
// palette from inside a call.
class PaletteObserver {
  public:
    virtual ~PaletteObserver() = default;

    // RefreshColor has shown `after` as the selected mark's colour. `before` is what the mark held
    // just before; both are equal for a refresh that changed no channel (a mark selection).
    virtual void ColorRefreshed(int /*mark*/, ColorRGB /*before*/, ColorRGB /*after*/) {}
    // A mark's name has changed, by the person's typing or by the program. Only real changes are
    // told: a name set to the text it already holds is not.
    virtual void NameChanged(int /*mark*/, const std::string& /*before*/,
                             const std::string& /*after*/) {}
    // The outermost act has begun or ended (ColorCore::Act); the changes told in between belong
    // to it. `completed` says whether the act got as far as its end (an Open whose file was
    // refused did not).
    virtual void ActBegan(PaletteAct /*act*/) {}
    virtual void ActEnded(bool /*completed*/) {}
};

} // namespace kromvi
