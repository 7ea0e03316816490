#pragma once

#include "core/color.h"

#include <QObject>
#include <functional>
#include <string_view>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kromvi {

class Platform;

// The three boxes in which the user types the selected colour's channels, the Set button that
// applies them and the Dec/Hex switch of their notation. The window builds, places and labels the
// controls; this object gives them all their behaviour. The colour itself changes only through
// the sliders: Set moves them, and the refresh that follows rewrites the boxes through ShowValues.
class TypedValueBoxes : public QObject {
    Q_OBJECT

  public:
    struct Controls {
        QLineEdit* txtSetRed = nullptr;
        QLineEdit* txtSetGreen = nullptr;
        QLineEdit* txtSetBlue = nullptr;
        QPushButton* cmdSetColor = nullptr;
        QRadioButton* optSetDec = nullptr;
        QRadioButton* optSetHex = nullptr;
        // Dec and Hex in a group of their own: otherwise Qt's auto-exclusivity would tie them to
        // every other option button in the same parent.
        QButtonGroup* notationGroup = nullptr;
    };

    struct Callbacks {
        // The core's one way in for a colour: moves hsbRed, hsbGreen, hsbBlue in that order.
        std::function<void(const ColorRGB&)> applyColor;
        // Dec or Hex has just been switched on: the refresh and the copy in the new notation.
        std::function<void()> notationSwitched;
        // Runs an event's work under the window's error handler. Without one the work runs bare.
        std::function<void(const std::function<void()>&)> guard;
    };

    // Shown: the boxes hold the selected colour. Edited: the user has typed since. Refreshed while
    // edited: a refresh replaced the typing, but the notation stays locked until a successful Set.
    enum class State { Shown, Edited, RefreshedWhileEdited };

    // Switches Dec on quietly: that is the switch's state before the program starts.
    TypedValueBoxes(const Controls& controls, Platform& platform, Callbacks callbacks,
                    QObject* parent = nullptr);

    // True while the program itself writes the boxes, so that those writes are no edit.
    bool SuppressValueBoxEvents = false;

    // The refresh's hooks: the colour in the notation in force, and Set disabled.
    void ShowValues(const ColorRGB& color);
    void DisableSetButton();

    // The start-up's switch-on of Dec. Runs the notation switch when Dec was not on yet, exactly
    // as a click would.
    void SwitchSetDecOn();

    bool IsDecimal() const;
    State CurrentState() const { return state_; }

    // Set in the notation in force, and in each notation.
    void SetColorClicked();
    void SetColorFromDecimal();
    void SetColorFromHex();
    // Dec or Hex has just been switched on.
    void NotationSwitched();
    // The text of a box changed, by typing or by the program.
    void ValueBoxChanged();
    // Return or Enter in a box: Set, while Set is enabled.
    void ValueBoxReturnPressed();
    // A box gained the focus; Tab and Backtab select its whole text.
    void ValueBoxFocused(QLineEdit* box, Qt::FocusReason reason);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A channel value 0..255, or -1 when the text is not valid in the notation.
    using Parser = int (*)(std::string_view);
    void SetColorFrom(Parser parse);
    void ShowIllegalValue(QLineEdit* box);
    void Guarded(const std::function<void()>& work);
    // Set is enabled only while edited; the switch only while the boxes show the colour.
    void EnterState(State state);

    Controls c_;
    Platform& platform_;
    Callbacks callbacks_;
    State state_ = State::Shown;
};

} // namespace kromvi
