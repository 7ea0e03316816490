#pragma once

#include <QLineEdit>

namespace kromvi {

// A mark's name box. What the user types or pastes is held to TypedLimit characters; a longer name
// that the program sets (one read from a file) is kept whole, and the user can shorten it but not
// make it longer. The limit never sets the text again, so the caret, the selection and the undo
// history stay the user's. The box reports the clicks and focus changes that the name box rules
// act on; the rules themselves live with the window.
class NameBox : public QLineEdit {
    Q_OBJECT

  public:
    static constexpr int TypedLimit = 21;

    explicit NameBox(QWidget* parent = nullptr);

    // The program's own change of the name.
    void SetName(const QString& name);

  signals:
    // A left click, after the line edit has placed the caret or selection of its own.
    void clicked();
    void doubleClicked();
    // The focus came with Tab or Backtab.
    void tabbedInto();
    // The focus went to another control of the program (not to a menu or another application).
    void focusLeft();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    class LengthLimit;
    LengthLimit* limit_;
};

} // namespace kromvi
