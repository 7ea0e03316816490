/*
 * Does exact arithmetic on fractions and turns decimal texts into them. A fraction is either a
 * reduced pair of 64-bit parts within 2^61 or a shared, constant pair of Integers. Arithmetic and
 * comparison try the 64-bit pair first and go over to Integers when a checked product fails;
 * results pass through a constructor, which chooses the form anew, so a value can come back to 64
 * bits. Decimal::Parse bounds the digits and the exponent, and Exact, Nearest and Modulo rely on
 * those bounds for their buffers and loop lengths.
 */
#include "exact_number.h"

#include "ascii_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace kromvi {

// --- Fraction -------------------------------------------------------------------------------

namespace {

// A pair stays small while every product of two of its parts stays within 2^61: a sum of two
// such products then still fits.
constexpr std::uint64_t SmallLimit = std::uint64_t{1} << 61;

std::uint64_t Magnitude(std::int64_t value) {
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart: it gives
    // 2^63 here, where a signed negation would overflow.
    return value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
}

// Multiplies only when the result stays within SmallLimit in magnitude. On false, `result` is left
// as it was and the caller must take the Integer path.
bool Product(std::int64_t a, std::int64_t b, std::int64_t& result) {
    if (a == 0 || b == 0) {
        result = 0;
        return true;
    }
    // Dividing the limit tests the size before multiplying, so the signed product below cannot
    // overflow. Zeros are gone by now, which keeps this division valid.
    if (Magnitude(a) > SmallLimit / Magnitude(b))
        return false;
    result = a * b;
    return true;
}

// The greatest common divisor by halving (Stein's), much faster than by division.
std::uint64_t CommonDivisor(std::uint64_t a, std::uint64_t b) {
    // With one zero the other number is the divisor, so 0/8 reduces to 0/1.
    if (a == 0 || b == 0)
        return a | b;
    // The factors of two common to both are set aside here and put back at the end; the loop works
    // on odd numbers only. For 12 and 18 the shift is 1, the loop ends with 3, and the result is
    // 6.
    const int shift = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    while (b != 0) {
        b >>= std::countr_zero(b);
        if (a > b)
            std::swap(a, b);
        // Both are odd here, so the difference is even and the next round halves it at least once.
        // Equal values give 0 and end the loop.
        b -= a;
    }
    return a << shift;
}

} // namespace

Fraction::Fraction(std::int64_t value) : Fraction(value, 1) {}

Fraction::Fraction(std::int64_t numerator, std::int64_t denominator) {
    // The sign lives in the numerator alone. Sign and Compare depend on a positive denominator.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    if (denominator != 1) {
        const auto common =
            static_cast<std::int64_t>(CommonDivisor(Magnitude(numerator), Magnitude(denominator)));
        numerator /= common;
        denominator /= common;
    }
    if (Magnitude(numerator) <= SmallLimit && Magnitude(denominator) <= SmallLimit) {
        numerator_ = numerator;
        denominator_ = denominator;
    } else {
        // numerator_ and denominator_ keep their defaults of 0 and 1 in this form, so large_ must
        // be tested before either is read.
        large_ = std::make_shared<const Large>(Large{numerator, denominator});
    }
}

Fraction::Fraction(Integer numerator, Integer denominator) {
    if (denominator.Sign() < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Only a pair whose two parts both fit is reduced, by the 64-bit constructor. A large pair is
    // kept as it came, possibly with common factors, so equal values can have different parts;
    // compare them with Compare.
    const auto small = numerator.Small(SmallLimit);
    const auto smallDenominator = denominator.Small(SmallLimit);
    if (small && smallDenominator)
        *this = Fraction(*small, *smallDenominator);
    else
        large_ = std::make_shared<const Large>(Large{std::move(numerator), std::move(denominator)});
}

Fraction::Large Fraction::AsLarge() const {
    return large_ ? *large_ : Large{numerator_, denominator_};
}

Fraction Fraction::FromDouble(double value) {
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);
    // 53 bits of mantissa make an exact integer.
    const Integer whole = static_cast<std::int64_t>(std::ldexp(mantissa, 53));
    // The mantissa was scaled up by 2^53, so the exponent gives that back. For 0.75 this leaves
    // 0.75 * 2^53 over 2^53, which the constructor reduces to 3/4.
    exponent -= 53;
    if (exponent >= 0)
        return {whole * Integer::Power(2, static_cast<std::uint32_t>(exponent)), 1};
    return {whole, Integer::Power(2, static_cast<std::uint32_t>(-exponent))};
}

int Fraction::Sign() const {
    if (large_)
        return large_->numerator.Sign();
    return (numerator_ > 0) - (numerator_ < 0);
}

Fraction operator-(const Fraction& a) {
    if (a.large_)
        return {-a.large_->numerator, a.large_->denominator};
    return {-a.numerator_, a.denominator_};
}

Fraction operator+(const Fraction& a, const Fraction& b) {
    std::int64_t left = 0;
    std::int64_t right = 0;
    std::int64_t denominator = 0;
    // Each product is at most 2^61, so left + right fits. For 1/6 + 1/4 they are 4, 6 and 24, and
    // 10/24 reduces to 5/12.
    if (!a.large_ && !b.large_ && Product(a.numerator_, b.denominator_, left) &&
        Product(b.numerator_, a.denominator_, right) &&
        Product(a.denominator_, b.denominator_, denominator))
        return {left + right, denominator};
    const Fraction::Large x = a.AsLarge();
    const Fraction::Large y = b.AsLarge();
    // Large pairs are not reduced, so multiplying equal denominators would make them grow with
    // each sum for nothing.
    if (Compare(x.denominator, y.denominator) == 0)
        return {x.numerator + y.numerator, x.denominator};
    return {x.numerator * y.denominator + y.numerator * x.denominator,
            x.denominator * y.denominator};
}

Fraction operator*(const Fraction& a, const Fraction& b) {
    if (!a.large_ && !b.large_) {
        // Cancelled crosswise first, which keeps most products small.
        const auto one = static_cast<std::int64_t>(
            CommonDivisor(Magnitude(a.numerator_), Magnitude(b.denominator_)));
        const auto other = static_cast<std::int64_t>(
            CommonDivisor(Magnitude(b.numerator_), Magnitude(a.denominator_)));
        std::int64_t numerator = 0;
        std::int64_t denominator = 0;
        // For 4/9 * 3/8 the divisors are 4 and 3, which leaves 1 * 1 over 3 * 2, or 1/6.
        if (one != 0 && other != 0 &&
            Product(a.numerator_ / one, b.numerator_ / other, numerator) &&
            Product(a.denominator_ / other, b.denominator_ / one, denominator))
            return {numerator, denominator};
    }
    const Fraction::Large x = a.AsLarge();
    const Fraction::Large y = b.AsLarge();
    return {x.numerator * y.numerator, x.denominator * y.denominator};
}

Fraction operator/(const Fraction& a, std::int64_t divisor) {
    return a / Fraction(divisor);
}

Fraction operator/(const Fraction& a, const Fraction& divisor) {
    // The swapped pair may have a negative denominator; the constructor moves that sign to the
    // numerator.
    if (!divisor.large_)
        return a * Fraction(divisor.denominator_, divisor.numerator_);
    const Fraction::Large x = a.AsLarge();
    const Fraction::Large y = divisor.AsLarge();
    return {x.numerator * y.denominator, x.denominator * y.numerator};
}

int Compare(const Fraction& a, const Fraction& b) {
    if (a.Sign() != b.Sign())
        return a.Sign() < b.Sign() ? -1 : 1;
    // With both denominators positive, cross-multiplying keeps the order: 2/3 against 3/4 compares
    // 8 with 9.
    std::int64_t left = 0;
    std::int64_t right = 0;
    if (!a.large_ && !b.large_ && Product(a.numerator_, b.denominator_, left) &&
        Product(b.numerator_, a.denominator_, right))
        return (left > right) - (left < right);
    const Fraction::Large x = a.AsLarge();
    const Fraction::Large y = b.AsLarge();
    return Compare(x.numerator * y.denominator, y.numerator * x.denominator);
}

int Fraction::RoundedWithin(int top) const {
    if (Sign() <= 0)
        return 0;
    // Adding one half before the truncating division rounds halves upwards: 5/2 gives (10 + 2) / 4
    // = 3. The value is positive here, so truncation is the same as rounding down.
    if (!large_) {
        // numerator and denominator are within 2^61: 2 numerator + denominator fits.
        const std::int64_t level = (2 * numerator_ + denominator_) / (2 * denominator_);
        // Clipped while still 64 bits wide, as the level may not fit an int.
        return static_cast<int>(std::min<std::int64_t>(level, top));
    }
    // The level k is the largest with k - 1/2 <= value: 2 numerator >= (2k - 1) denominator.
    const Integer twice = large_->numerator.Times(2);
    const Integer& denominator = large_->denominator;
    // Level 0 is answered apart because 2k - 1 would be -1 and turn into a huge unsigned factor.
    const auto reaches = [&](int k) {
        return k == 0 ||
               Compare(twice, denominator.Times(static_cast<std::uint32_t>(2 * k - 1))) >= 0;
    };
    // Besides clipping, this settles a `top` of 0, so the upper bound top - 1 of the clamp below
    // is never under its lower bound.
    if (reaches(top))
        return top;
    // A guess from the doubles, off by one at most however large the numbers; then exactly.
    const std::size_t size = std::max(twice.LimbCount(), denominator.LimbCount());
    const std::size_t dropped = size > 3 ? size - 3 : 0;
    const double guess =
        std::floor(large_->numerator.Approximate(dropped) / denominator.Approximate(dropped) + 0.5);
    int level = static_cast<int>(std::clamp(guess, 0.0, static_cast<double>(top - 1)));
    // The guess only chooses where the search starts; these exact tests decide the level, first
    // downwards, then upwards. `top` itself is already known not to be reached.
    while (level > 0 && !reaches(level))
        --level;
    while (level + 1 < top && reaches(level + 1))
        ++level;
    return level;
}

// --- Decimal --------------------------------------------------------------------------------

namespace {
constexpr std::size_t KeptDigits = 60;
constexpr std::int64_t LargestPower = 100;
constexpr std::int64_t SmallestPower = -200;
} // namespace

// Collects all digits as one whole number and counts those after the point, then moves that count
// into the exponent. "0012.50e3" gives 001250 with exponent 3 - 2 = 1, and stripping the zeros
// leaves 125 with exponent 2, which is 12500.
std::optional<Decimal> Decimal::Parse(std::string_view text) {
    Decimal number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.negative_ = text[i++] == '-';
    std::int64_t fractionDigits = 0;
    bool point = false;
    bool digits = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (IsDigit(ch)) {
            number.digits_ += ch;
            digits = true;
            fractionDigits += point ? 1 : 0;
        } else if (ch == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // A fraction needs digits after its point.
    if (!digits || (point && (fractionDigits == 0)))
        return std::nullopt;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        bool negative = false;
        if (++i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        if (i == text.size())
            return std::nullopt;
        // Capped at every digit, so an exponent of any length cannot overflow. The cap lies far
        // outside the powers kept.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min<std::int64_t>(exponent * 10 + (text[i] - '0'), 1'000'000'000);
        if (negative)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;
    std::string& d = number.digits_;
    d.erase(0, std::min(d.find_first_not_of('0'), d.size()));
    number.exponent_ = exponent - fractionDigits;
    const std::size_t last = d.find_last_not_of('0');
    if (last != std::string::npos) {
        // Each trailing zero dropped raises the exponent by one, so the value stays the same.
        number.exponent_ += static_cast<std::int64_t>(d.size() - last - 1);
        d.resize(last + 1);
    }
    if (d.size() > KeptDigits) {
        // Digits cut off here also count into the exponent. The value is truncated towards zero,
        // not rounded.
        number.exponent_ += static_cast<std::int64_t>(d.size() - KeptDigits);
        d.resize(KeptDigits);
    }
    // The number of digits before the point, negative when zeros follow the point first: 125 with
    // exponent 2 has size 5.
    const std::int64_t size = static_cast<std::int64_t>(d.size()) + number.exponent_;
    if (size > LargestPower) {
        d = "1";
        number.exponent_ = LargestPower;
        number.beyond_ = true;
    } else if (d.empty() || size < SmallestPower) {
        // "-0.00" ends here as well: without digits, exponent or sign, so IsNegative is false for
        // it.
        d.clear();
        number.exponent_ = 0;
        number.negative_ = false;
    }
    return number;
}

Fraction Decimal::Exact() const {
    // Most numbers in codes have a few digits: a 64-bit pair holds them.
    if (digits_.size() <= 17 && exponent_ >= -17 && exponent_ <= 0) {
        std::int64_t magnitude = 0;
        for (const char ch : digits_)
            magnitude = magnitude * 10 + (ch - '0');
        std::int64_t power = 1;
        for (std::int64_t k = exponent_; k < 0; ++k)
            power *= 10;
        return Fraction(negative_ ? -magnitude : magnitude) / power;
    }
    Integer magnitude = Integer::FromDigits(digits_);
    if (negative_)
        magnitude = -magnitude;
    if (exponent_ >= 0)
        return {magnitude * Integer::Power(10, static_cast<std::uint32_t>(exponent_)), 1};
    return {magnitude, Integer::Power(10, static_cast<std::uint32_t>(-exponent_))};
}

double Decimal::Nearest() const {
    if (digits_.empty())
        return 0;
    // Parse leaves at most 60 digits and an exponent of at most four characters, so the text fits.
    // 12.5 is written as "125e-1" for from_chars, which rounds once, to the nearest double.
    char text[KeptDigits + 32];
    char* end = std::copy(digits_.begin(), digits_.end(), text);
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, exponent_).ptr;
    double value = 0;
    std::from_chars(text, end, value);
    return negative_ ? -value : value;
}

// For -725.5 modulo 360 the whole digits 725 leave 5, the fraction adds 5/10, and 360 - 5.5 gives
// 354.5. `modulus` must not be 0.
Fraction Decimal::Modulo(std::uint32_t modulus) const {
    const std::int64_t wholeDigits = static_cast<std::int64_t>(digits_.size()) + exponent_;
    // The whole part's remainder, digit by digit, then its trailing zeros.
    std::uint64_t remainder = 0;
    // Clamped because 0.05 has a count of -1 and 12500 has more whole digits than are stored.
    const std::size_t whole =
        static_cast<std::size_t>(std::clamp<std::int64_t>(wholeDigits, 0, digits_.size()));
    for (std::size_t i = 0; i < whole; ++i)
        remainder = (remainder * 10 + static_cast<std::uint64_t>(digits_[i] - '0')) % modulus;
    for (std::int64_t zeros = exponent_; zeros > 0; --zeros)
        remainder = remainder * 10 % modulus;
    Fraction value = static_cast<std::int64_t>(remainder);
    if (exponent_ < 0) {
        // A negative exponent leaves at least one digit past the whole part, so the text passed on
        // is never empty.
        value = value + Fraction(Integer::FromDigits(std::string_view(digits_).substr(whole)),
                                 Integer::Power(10, static_cast<std::uint32_t>(-exponent_)));
    }
    // A remainder of 0 stays 0: subtracting it would return `modulus` itself, which is outside the
    // range.
    if (negative_ && value.Sign() > 0)
        value = Fraction(static_cast<std::int64_t>(modulus)) - value;
    return value;
}

} // namespace kromvi
