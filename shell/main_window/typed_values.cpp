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

int HexValue(std::string_view text) {
    const std::string pair = ParseHexByte(text);
    return pair == "-1" ? -1 : HexByteValue(pair);
}

// Program-explicit enabled state, independent of whether an ancestor is disabled.
bool SwitchedOn(const QWidget* w) {
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

} // namespace

TypedValueBoxes::TypedValueBoxes(const Controls& controls, Platform& platform, Callbacks callbacks,
                                 QObject* parent)
    : QObject(parent), c_(controls), platform_(platform), callbacks_(std::move(callbacks)) {
    if (!c_.txtSetRed || !c_.txtSetGreen || !c_.txtSetBlue || !c_.cmdSetColor || !c_.optSetDec ||
        !c_.optSetHex)
        throw std::invalid_argument("TypedValueBoxes needs all six controls");

    c_.txtSetRed->setToolTip(QStringLiteral("Type the red value"));
    c_.txtSetGreen->setToolTip(QStringLiteral("Type the green value"));
    c_.txtSetBlue->setToolTip(QStringLiteral("Type the blue value"));
    c_.cmdSetColor->setToolTip(QStringLiteral(
        "Click here to change the selected colour according to the values to the left"));
    c_.optSetDec->setToolTip(QStringLiteral("Click here for decimal colour values"));
    c_.optSetHex->setToolTip(QStringLiteral("Click here for hexadecimal colour values"));

    // Without a group of their own, Qt's auto-exclusivity would tie Dec and Hex to every other
    // option button in the same parent.
    notationGroup_ = c_.optSetDec->group();
    if (!notationGroup_ || notationGroup_ != c_.optSetHex->group()) {
        notationGroup_ = new QButtonGroup(this);
        notationGroup_->setObjectName(QStringLiteral("grpSetNotation"));
        notationGroup_->addButton(c_.optSetDec);
        notationGroup_->addButton(c_.optSetHex);
    }
    notationGroup_->setExclusive(true);
    // Before the connections below, so this first switch-on runs nothing: no mark is selected yet.
    c_.optSetDec->setChecked(true);

    for (QLineEdit* box : {c_.txtSetRed, c_.txtSetGreen, c_.txtSetBlue}) {
        // The program writes at most three characters ("255", "FF"), so the limit cuts nothing
        // the program itself sets; it only stops longer typing or pasting.
        box->setMaxLength(3);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this,
                [this] { Guarded([this] { ValueBoxChanged(); }); });
    }
    connect(c_.cmdSetColor, &QPushButton::clicked, this,
            [this] { Guarded([this] { SetColorClicked(); }); });
    // toggled, not clicked: the program's own switch-on must run the same procedure.
    for (QRadioButton* option : {c_.optSetDec, c_.optSetHex}) {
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

TypedValueBoxes::State TypedValueBoxes::CurrentState() const {
    if (SwitchedOn(c_.cmdSetColor))
        return State::Edited;
    return SwitchedOn(c_.optSetDec) ? State::Shown : State::RefreshedWhileEdited;
}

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
    c_.cmdSetColor->setEnabled(false);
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
        if (values[k] < 0) {
            ShowIllegalValue(boxes[k]);
            return;
        }
    }
    if (callbacks_.setSliders)
        callbacks_.setSliders(MakeRGB(values[0], values[1], values[2]));
    c_.cmdSetColor->setEnabled(false);
    c_.optSetDec->setEnabled(true);
    c_.optSetHex->setEnabled(true);
}

void TypedValueBoxes::ShowIllegalValue(QLineEdit* box) {
    platform_.ShowMessage(QStringLiteral("Illegal value."), MessageButtons::OK,
                          MessageIcon::Warning, QStringLiteral("Kromvi"));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
}

void TypedValueBoxes::NotationSwitched() {
    if (callbacks_.refreshFromSliders)
        callbacks_.refreshFromSliders();
    if (callbacks_.copyCode)
        callbacks_.copyCode();
}

void TypedValueBoxes::ValueBoxChanged() {
    if (SuppressValueBoxEvents)
        return;
    c_.cmdSetColor->setEnabled(true);
    c_.optSetDec->setEnabled(false);
    c_.optSetHex->setEnabled(false);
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
    return QObject::eventFilter(watched, event);
}

} // namespace kromvi
