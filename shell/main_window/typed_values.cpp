/*
 * Carries a colour between three text boxes and the rest of the program, and keeps a small state
 * that decides which controls are enabled. A change in a box enters Edited; Set then parses all
 * three texts, passes the colour to applyColor and returns to Shown. In the other direction
 * ShowValues writes the boxes with SuppressValueBoxEvents raised, so that its own textChanged
 * signals do not count as edits. Work started by a signal or a focus event runs through Guarded.
 */
#include "typed_values.h"

#include "core/channel_parse.h"
#include "core/notation.h"
#include "set_text.h"
#include "shell/platform/platform.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <stdexcept>
#include <string>

namespace kromvi {
namespace {

int DecimalValue(std::string_view text) {
    return ParseDecimalByte(text);
}

// ParseHexByte reports bad text as the string "-1", which has to become the number -1 before
// HexByteValue could take it for digits.
int HexValue(std::string_view text) {
    const std::string pair = ParseHexByte(text);
    return pair == "-1" ? -1 : HexByteValue(pair);
}

} // namespace

TypedValueBoxes::TypedValueBoxes(const Controls& controls, Platform& platform, Callbacks callbacks,
                                 QObject* parent)
    : QObject(parent), c_(controls), platform_(platform), callbacks_(std::move(callbacks)) {
    // The null tests come first, so that group() is called only on buttons that exist. Callbacks
    // are not checked here, since each is tested where it is used.
    if (!c_.txtSetRed || !c_.txtSetGreen || !c_.txtSetBlue || !c_.cmdSetColor || !c_.optSetDec ||
        !c_.optSetHex || !c_.notationGroup || c_.optSetDec->group() != c_.notationGroup ||
        c_.optSetHex->group() != c_.notationGroup)
        throw std::invalid_argument("TypedValueBoxes needs all its controls, Dec and Hex grouped");

    // With exactly one of the two on, IsDecimal needs to look at Dec alone.
    c_.notationGroup->setExclusive(true);
    // Before the connections below, so this first switch-on runs nothing: no mark is selected yet.
    c_.optSetDec->setChecked(true);
    // state_ already holds Shown; the call is for the enabled flags, which start with Set off and
    // the notation switch on.
    EnterState(State::Shown);

    for (QLineEdit* box : {c_.txtSetRed, c_.txtSetGreen, c_.txtSetBlue}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this,
                [this] { Guarded([this] { ValueBoxChanged(); }); });
        connect(box, &QLineEdit::returnPressed, this,
                [this] { Guarded([this] { ValueBoxReturnPressed(); }); });
    }
    connect(c_.cmdSetColor, &QPushButton::clicked, this,
            [this] { Guarded([this] { SetColorClicked(); }); });
    // toggled, not clicked: the program's own switch-on must run the same procedure.
    for (QRadioButton* option : {c_.optSetDec, c_.optSetHex}) {
        // One switch toggles both buttons, one off and one on; the test lets the work run once.
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                Guarded([this] { NotationSwitched(); });
        });
    }
}

void TypedValueBoxes::Guarded(const std::function<void()>& work) {
    if (callbacks_.guard)
        callbacks_.guard(work);
    else
        work();
}

bool TypedValueBoxes::IsDecimal() const {
    return c_.optSetDec->isChecked();
}

// RefreshedWhileEdited disables all three controls, so the user's way on is to type again, which
// enables Set.
void TypedValueBoxes::EnterState(State state) {
    state_ = state;
    c_.cmdSetColor->setEnabled(state == State::Edited);
    c_.optSetDec->setEnabled(state == State::Shown);
    c_.optSetHex->setEnabled(state == State::Shown);
}

// Leaves state_ alone: ending an edit is the job of DisableSetButton.
void TypedValueBoxes::ShowValues(const ColorRGB& color) {
    const std::array<int, 3> values{color.Red, color.Green, color.Blue};
    std::array<QString, 3> texts;
    const bool decimal = IsDecimal();
    for (std::size_t k = 0; k < values.size(); ++k)
        texts[k] =
            decimal ? QString::number(values[k]) : QString::fromStdString(HexPair(values[k]));

    // Cleared on every way out: a flag left set would make every later edit invisible.
    struct Suppress {
        bool& flag;
        explicit Suppress(bool& f) : flag(f) { flag = true; }
        ~Suppress() { flag = false; }
    } suppress(SuppressValueBoxEvents);
    const std::array<QLineEdit*, 3> boxes{c_.txtSetRed, c_.txtSetGreen, c_.txtSetBlue};
    for (std::size_t k = 0; k < boxes.size(); ++k)
        SetTextIfChanged(boxes[k], texts[k]);
}

void TypedValueBoxes::DisableSetButton() {
    // A refresh replaces what the user typed; the notation stays locked until a successful Set.
    EnterState(state_ == State::Edited ? State::RefreshedWhileEdited : state_);
}

void TypedValueBoxes::SwitchSetDecOn() {
    c_.optSetDec->setChecked(true);
}

void TypedValueBoxes::SetColorClicked() {
    if (IsDecimal())
        SetColorFromDecimal();
    else
        SetColorFromHex();
}

void TypedValueBoxes::SetColorFromDecimal() {
    SetColorFrom(&DecimalValue);
}

void TypedValueBoxes::SetColorFromHex() {
    SetColorFrom(&HexValue);
}

void TypedValueBoxes::SetColorFrom(Parser parse) {
    // All three are read and checked before any slider moves: each slider's refresh rewrites the
    // boxes.
    const std::array<QLineEdit*, 3> boxes{c_.txtSetRed, c_.txtSetGreen, c_.txtSetBlue};
    std::array<int, 3> values{};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        values[k] = parse(boxes[k]->text().toStdString());
        // The first bad box ends the attempt: with 12, 300 and 7 in decimal, green is reported, no
        // colour is applied and the state stays as it was.
        if (values[k] < 0) {
            ShowIllegalValue(boxes[k]);
            return;
        }
    }
    if (callbacks_.applyColor)
        callbacks_.applyColor(MakeRGB(values[0], values[1], values[2]));
    // Must follow applyColor: a refresh during that call may run DisableSetButton, which turns
    // Edited into RefreshedWhileEdited and would leave the notation locked.
    EnterState(State::Shown);
}

void TypedValueBoxes::ShowIllegalValue(QLineEdit* box) {
    platform_.ShowMessage(QStringLiteral("Illegal value."), MessageButtons::OK,
                          MessageIcon::Warning, QStringLiteral("Kromvi"));
    box->setFocus(Qt::OtherFocusReason);
    // Needed because ValueBoxFocused selects the text only for Tab and Backtab, not for the reason
    // given above.
    box->selectAll();
}

void TypedValueBoxes::NotationSwitched() {
    if (callbacks_.notationSwitched)
        callbacks_.notationSwitched();
}

void TypedValueBoxes::ValueBoxChanged() {
    if (SuppressValueBoxEvents)
        return;
    // The text is not compared with the colour, so retyping the same value still counts as an
    // edit.
    EnterState(State::Edited);
}

void TypedValueBoxes::ValueBoxReturnPressed() {
    // The key is a press of Set, so it can do no more than Set could.
    if (c_.cmdSetColor->isEnabled())
        SetColorClicked();
}

void TypedValueBoxes::ValueBoxFocused(QLineEdit* box, Qt::FocusReason reason) {
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        box->selectAll();
}

bool TypedValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box && (box == c_.txtSetRed || box == c_.txtSetGreen || box == c_.txtSetBlue)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            Guarded([this, box, reason] { ValueBoxFocused(box, reason); });
        }
    }
    // The base filter returns false, so the box still receives its own focus event.
    return QObject::eventFilter(watched, event);
}

} // namespace kromvi
