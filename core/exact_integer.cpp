/*
 * Implements signed integers of any size as a sign and a magnitude in base 2^32, together with the
 * limb storage beneath them. Sums and products size their result for the longest possible outcome,
 * fill it limb by limb with a 64-bit carry, and then Trim it. The comparisons and size checks rely
 * on that trimming: no zero limb on top, and zero held as no limbs with a positive sign.
 */
#include "exact_integer.h"

#include <algorithm>
#include <cmath>

namespace kromvi {

// --- Limbs ----------------------------------------------------------------------------------

void Limbs::resize(std::size_t size) {
    if (heap_.empty() && size <= InPlace) {
        // pop_back only lowers size_ and leaves the old limb behind, so everything past the kept
        // limbs is cleared.
        std::fill(inline_ + std::min(size, size_), inline_ + InPlace, 0);
    } else {
        if (heap_.empty())
            heap_.assign(inline_, inline_ + size_);
        // A non-empty heap_ is what tells data() where the limbs live. Keeping at least InPlace +
        // 1 entries means that it never falls back to the stale inline_ after shrinking.
        heap_.resize(std::max(size, InPlace + 1), 0);
        std::fill(heap_.begin() + static_cast<std::ptrdiff_t>(std::min(size, size_)), heap_.end(),
                  0);
    }
    size_ = size;
}

// --- Integer --------------------------------------------------------------------------------

Integer::Integer(std::int64_t value) : negative_(value < 0) {
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude 2^63 has
    // no positive counterpart.
    std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    for (; magnitude != 0; magnitude >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(magnitude));
}

// The caller must pass only the characters 0 to 9; empty text gives 0. "1234567890" is read as
// 123456789, then times 10 plus 0. Leading zeros add no limbs.
Integer Integer::FromDigits(std::string_view decimalDigits) {
    Integer result;
    // Nine digits at a time: 10^9 fits a limb.
    while (!decimalDigits.empty()) {
        const std::size_t take = std::min<std::size_t>(9, decimalDigits.size());
        std::uint32_t chunk = 0;
        std::uint32_t scale = 1;
        for (std::size_t i = 0; i < take; ++i) {
            chunk = chunk * 10 + static_cast<std::uint32_t>(decimalDigits[i] - '0');
            scale *= 10;
        }
        result.MultiplyAdd(scale, chunk);
        decimalDigits.remove_prefix(take);
    }
    return result;
}

// Squares repeatedly and multiplies in the powers whose exponent bit is set: for 10^5, binary 101,
// it takes 10^1 and 10^4. An exponent of 0 gives 1.
Integer Integer::Power(std::uint32_t base, std::uint32_t exponent) {
    Integer result = 1;
    Integer square = static_cast<std::int64_t>(base);
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1)
            result = result * square;
        // The square after the last bit would go unused, and it would be the largest of them.
        if (exponent > 1)
            square = square * square;
    }
    return result;
}

// Works on the magnitude and ignores the sign. Limb times factor plus carry stays below 2^64. A
// factor of 0 leaves zero limbs, so such a caller has to Trim afterwards.
void Integer::MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        std::uint32_t& limb = limbs_[i];
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

void Integer::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
    if (limbs_.empty())
        negative_ = false;
}

double Integer::Approximate(std::size_t dropped) const {
    double value = 0;
    // The top three limbs hold more bits than a double keeps.
    const std::size_t top = limbs_.size();
    for (std::size_t i = top; i-- > 0 && i + 3 >= top;) {
        // Subtracted as signed numbers, since `dropped` may exceed i: limb 1 with 2 dropped is
        // scaled by 2^-32.
        const int shift = 32 * (static_cast<int>(i) - static_cast<int>(dropped));
        value += std::ldexp(static_cast<double>(limbs_[i]), shift);
    }
    return negative_ ? -value : value;
}

// With no zero limb on top, three limbs already mean at least 2^64. `limit` must not exceed the
// largest int64_t, or the cast below would change the value.
std::optional<std::int64_t> Integer::Small(std::uint64_t limit) const {
    if (limbs_.size() > 2)
        return std::nullopt;
    const std::uint64_t magnitude =
        (limbs_.size() > 1 ? std::uint64_t{limbs_[1]} << 32 : 0) | (limbs_.empty() ? 0 : limbs_[0]);
    if (magnitude > limit)
        return std::nullopt;
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative_ ? -value : value;
}

int Integer::CompareMagnitudes(const Integer& a, const Integer& b) {
    // More limbs means a larger magnitude only because both numbers are trimmed.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
}

Integer operator+(const Integer& a, const Integer& b) {
    if (a.negative_ == b.negative_) {
        Integer sum;
        sum.negative_ = a.negative_;
        const std::size_t size = std::max(a.limbs_.size(), b.limbs_.size());
        // One extra limb for the final carry: 0xFFFFFFFF + 1 leaves 0 in limb 0 and 1 in limb 1.
        sum.limbs_.resize(size + 1);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size; ++i) {
            carry += i < a.limbs_.size() ? a.limbs_[i] : 0;
            carry += i < b.limbs_.size() ? b.limbs_[i] : 0;
            sum.limbs_[i] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        sum.limbs_[size] = static_cast<std::uint32_t>(carry);
        sum.Trim();
        return sum;
    }
    // Opposite signs: the smaller magnitude from the larger, with the larger one's sign.
    const bool aLarger = Integer::CompareMagnitudes(a, b) >= 0;
    const Integer& large = aLarger ? a : b;
    const Integer& small = aLarger ? b : a;
    // The copy brings the sign along: 5 + -7 starts from -7 and ends as -2. Equal magnitudes end
    // as zero, whose sign Trim clears.
    Integer difference = large;
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
        std::int64_t limb = std::int64_t{difference.limbs_[i]} - borrow -
                            (i < small.limbs_.size() ? std::int64_t{small.limbs_[i]} : 0);
        borrow = limb < 0 ? 1 : 0;
        // A negative limb gets 2^32 back, repaid by the borrow from the next one: 0 - 1 becomes
        // 0xFFFFFFFF with borrow 1.
        difference.limbs_[i] = static_cast<std::uint32_t>(limb + (borrow << 32));
    }
    difference.Trim();
    return difference;
}

Integer operator*(const Integer& a, const Integer& b) {
    Integer product;
    if (a.limbs_.empty() || b.limbs_.empty())
        return product;
    product.limbs_.resize(a.limbs_.size() + b.limbs_.size());
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
            // The largest possible sum, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so it
            // cannot overflow.
            const std::uint64_t sum =
                std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
            product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        // Earlier rows have not reached this limb yet, so the carry is stored rather than added.
        product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.negative_ = a.negative_ != b.negative_;
    product.Trim();
    return product;
}

int Compare(const Integer& a, const Integer& b) {
    if (a.Sign() != b.Sign())
        return a.Sign() < b.Sign() ? -1 : 1;
    const int magnitudes = Integer::CompareMagnitudes(a, b);
    // Between two negative numbers the larger magnitude is the smaller value: -7 comes before -5.
    return a.negative_ ? -magnitudes : magnitudes;
}

} // namespace kromvi
