/*
 * Refuses an edit that would take a text past its allowed length, and keeps the refused text for
 * the caller to fetch once.
 */
#include "name_length_limit.h"

#include <algorithm>
#include <utility>

namespace kromvi {

QString FittingPart(const QString& inserted, qsizetype room) {
    qsizetype cut = std::clamp<qsizetype>(room, 0, inserted.size());
    // With room 3 for "ab" and a two-unit character, the cut at 3 would split the pair, so it
    // drops to 2 and "ab" is returned.
    if (cut > 0 && cut < inserted.size() && inserted[cut - 1].isHighSurrogate() &&
        inserted[cut].isLowSurrogate())
        --cut;
    return inserted.left(cut);
}

NameLengthLimit::NameLengthLimit(int typedLimit, QObject* parent)
    : QValidator(parent), typedLimit_(typedLimit), allowed_(typedLimit) {}

QValidator::State NameLengthLimit::validate(QString& input, int& pos) const {
    if (input.size() <= allowed_)
        return Acceptable;
    // Stored before the callback runs, so that the callback can already take it.
    refusal_ = Refusal{input, pos};
    if (onRefused)
        onRefused();
    return Invalid;
}

void NameLengthLimit::Allow(qsizetype length) {
    allowed_ = std::max<qsizetype>(typedLimit_, length);
}

std::optional<NameLengthLimit::Refusal> NameLengthLimit::TakeRefusal() {
    return std::exchange(refusal_, std::nullopt);
}

} // namespace kromvi
