#pragma once

#include "core/palette_observer.h"

#include <QWidget>

class QString;

namespace kromvi {

class ColorCore;

// A top-level, modeless window that shows the palette as the core holds it and follows every
// colour refresh and name change as it happens, holding nothing of the palette itself. It has a
// fixed single border with the close box only, Escape closes it, and from the moment its close
// has begun it counts as unloaded.
class PaletteFollowerWindow : public QWidget, private PaletteObserver {
    Q_OBJECT

  public:
    ~PaletteFollowerWindow() override;

    // Shows the palette as the core holds it now.
    virtual void Redraw() = 0;

    // True from the moment the close has begun: the window is as good as unloaded.
    bool IsClosing() const { return closing_; }

  protected:
    // `objectName` and `title` are the window's; its parts are built by the derived class, which
    // then calls Follow.
    PaletteFollowerWindow(ColorCore& core, const QString& objectName, const QString& title);

    // Ends the construction: from here on the window follows the palette, which it shows once now.
    void Follow();
    // True once Follow has run: the window's parts exist and can show the palette.
    bool Following() const { return following_; }

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    ColorCore& core_;

  private:
    void ColorRefreshed(int mark, ColorRGB before, ColorRGB after) override;
    void NameChanged(int mark, const std::string& before, const std::string& after) override;

    bool following_ = false;
    bool closing_ = false;
};

} // namespace kromvi
