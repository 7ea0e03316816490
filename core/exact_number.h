#pragma once

#include "exact_integer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kromvi {

// An exact fraction. Most codes' numbers fit 64 bits throughout, so a fraction is a reduced pair
// of 64-bit integers until a step would overflow them; from then on it holds Integers.
class Fraction {
  public:
    Fraction() = default;
    Fraction(std::int64_t value);
    Fraction(Integer numerator, Integer denominator);
    // The exact value of a finite double.
    static Fraction FromDouble(double value);

    int Sign() const;
    friend Fraction operator-(const Fraction& a);
    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b) { return a + -b; }
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, std::int64_t divisor);
    // `divisor` must not be 0.
    friend Fraction operator/(const Fraction& a, const Fraction& divisor);
    friend int Compare(const Fraction& a, const Fraction& b);
    friend bool operator<(const Fraction& a, const Fraction& b) { return Compare(a, b) < 0; }

    // The nearest integer in 0..top, halves upwards: clipped first.
    int RoundedWithin(int top) const;

  private:
    struct Large {
        Integer numerator;
        Integer denominator;
    };
    Fraction(std::int64_t numerator, std::int64_t denominator);
    Large AsLarge() const;
    static Fraction Of(Large large) {
        return {std::move(large.numerator), std::move(large.denominator)};
    }

    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;       // positive, and shares no factor with the numerator
    std::shared_ptr<const Large> large_; // set once the pair no longer holds the value
};

inline const Fraction& Min(const Fraction& a, const Fraction& b) {
    return b < a ? b : a;
}
inline const Fraction& Max(const Fraction& a, const Fraction& b) {
    return a < b ? b : a;
}

// A number as a style sheet writes it, kept exactly: ±digits × 10^exponent. A text of any length
// reads: beyond what any colour can tell apart, a value is the nearest one kept (digits after
// the 60th dropped, a size beyond 10^100 taken as 10^100 of its sign, one below 10^-200 as 0).
class Decimal {
  public:
    // A text that is a CSS number (sign, digits, fraction, exponent); nullopt for anything else.
    static std::optional<Decimal> Parse(std::string_view text);

    bool IsNegative() const { return negative_; }
    // Whether the text's value was beyond 10^100: a hue so large has no place on the wheel left,
    // and counts as 0, as an infinite one does in CSS.
    bool IsBeyondRange() const { return beyond_; }
    Fraction Exact() const;
    double Nearest() const;
    // The value modulo `modulus`, in 0 to under `modulus`: for hues, however many turns they hold.
    Fraction Modulo(std::uint32_t modulus) const;

  private:
    bool negative_ = false;
    std::string digits_; // no leading or trailing zero; empty for 0
    std::int64_t exponent_ = 0;
    bool beyond_ = false;
};

} // namespace kromvi
