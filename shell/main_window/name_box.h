#pragma once

#include <QLineEdit>

namespace kromvi {

class NameLengthLimit;

// A mark's name box. What the user types or pastes is held to TypedLimit characters (UTF-16
// units); a longer name that the program sets (one read from a file) is kept whole, and the user
// can shorten it but not make it longer. What does not fit is cut off, never inside a character
// of two units. The limit never sets the text again, so the caret, the selection and the undo
// history stay the user's. The box reports the clicks and focus changes that the name box rules
// act on; the rules themselves live with the window.
class NameBox : public QLineEdit {
    Q_OBJECT

  public:
    static constexpr int TypedLimit = 21;

    explicit NameBox(QWidget* parent = nullptr);
    ~NameBox() override;

    // The program's own change of the name.
    void SetName(const QString& name);

  signals:
    // A left click, after the line edit has placed the caret or selection of its own.
    void clicked();
    void doubleClicked();
    // The focus came with Tab or Backtab.
    void tabbedInto();
    // The focus went to another control of the window (not to a menu or another window). When it
    // leaves for a menu or another window and comes back to another control, told on its return.
    void focusLeft();

  protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The application's focus changes reach the box only while it is whole: a focus change that
    // the widget's own destruction causes must not call into it.
    QMetaObject::Connection focusWatch_;
    void Edited(const QString& text);
    void Refused();
    // After an insertion refused for its length: inserts the part of it that fits.
    void InsertWhatFits();
    void FocusMoved(QWidget* now);

    NameLengthLimit* limit_ = nullptr;
    int eventDepth_ = 0;
    bool refusedInEvent_ = false;
    bool fitQueued_ = false;
    // The focus went to a menu or another window and has not come back to this window since.
    bool focusAway_ = false;
};

} // namespace kromvi
