#pragma once

#include <QString>
#include <QValidator>
#include <functional>
#include <optional>

namespace kromvi {

// The start of `inserted` that fits where `room` UTF-16 units are left, never ending between the
// two units of one character.
QString FittingPart(const QString& inserted, qsizetype room);

// Holds a name box's text to its limit in UTF-16 units: the typing limit, or the length of a
// longer name that the program set, which follows the name down as the user shortens it. An edit
// beyond it is refused whole, which the line edit takes back itself, caret and undo history
// included; the refused text is kept, so that the box can then insert the part that fits.
class NameLengthLimit : public QValidator {
  public:
    NameLengthLimit(int typedLimit, QObject* parent);

    State validate(QString& input, int& pos) const override;

    // Set with the program's names and after each of the user's changes, so that a name longer
    // than the typing limit can only get shorter.
    void Allow(qsizetype length);
    qsizetype Allowed() const { return allowed_; }

    // An edit refused for its length: the text it would have made, and the caret after it, which
    // stands right behind what the edit inserted.
    struct Refusal {
        QString text;
        int cursor = 0;
    };
    std::optional<Refusal> TakeRefusal();
    // Told of each refusal, as it happens (inside the line edit's own change).
    std::function<void()> onRefused;

  private:
    const int typedLimit_;
    qsizetype allowed_;
    mutable std::optional<Refusal> refusal_;
};

} // namespace kromvi
