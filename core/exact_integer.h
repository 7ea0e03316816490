#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kromvi {

// The limbs of an Integer: the few that every colour code needs in place, more on the heap. A
// round trip of every colour reads millions of codes, and an allocation for each step of each
// would cost more than the arithmetic.
class Limbs {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint32_t& operator[](std::size_t i) { return data()[i]; }
    std::uint32_t operator[](std::size_t i) const { return data()[i]; }
    std::uint32_t back() const { return data()[size_ - 1]; }
    void pop_back() { --size_; }
    void push_back(std::uint32_t limb) {
        resize(size_ + 1);
        back_() = limb;
    }
    // New limbs are 0.
    void resize(std::size_t size);

  private:
    std::uint32_t* data() { return heap_.empty() ? inline_ : heap_.data(); }
    const std::uint32_t* data() const { return heap_.empty() ? inline_ : heap_.data(); }
    std::uint32_t& back_() { return data()[size_ - 1]; }

    static constexpr std::size_t InPlace = 8;
    std::uint32_t inline_[InPlace] = {};
    std::vector<std::uint32_t> heap_;
    std::size_t size_ = 0;
};

// A signed integer of any size. The code reader computes with it where a code's decimal numbers
// must give an exact result: a channel of exactly n + 0.5 rounds up, which no binary floating
// point guarantees once 127.5 is reached through sums of decimal fractions.
class Integer {
  public:
    Integer() = default;
    Integer(std::int64_t value);
    static Integer FromDigits(std::string_view decimalDigits);
    static Integer Power(std::uint32_t base, std::uint32_t exponent);

    int Sign() const { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }
    bool IsOne() const { return !negative_ && limbs_.size() == 1 && limbs_[0] == 1; }
    // Near the value times 2^(-32 dropped), for a first guess that exact comparisons confirm.
    double Approximate(std::size_t dropped) const;
    std::size_t LimbCount() const { return limbs_.size(); }
    // The value as a 64-bit integer when its magnitude is at most `limit`.
    std::optional<std::int64_t> Small(std::uint64_t limit) const;
    Integer Times(std::uint32_t factor) const {
        Integer product = *this;
        product.MultiplyAdd(factor, 0);
        product.Trim();
        return product;
    }
    friend Integer operator-(Integer value) {
        value.negative_ = !value.negative_ && !value.limbs_.empty();
        return value;
    }
    friend Integer operator+(const Integer& a, const Integer& b);
    friend Integer operator-(const Integer& a, const Integer& b) { return a + -b; }
    friend Integer operator*(const Integer& a, const Integer& b);
    friend int Compare(const Integer& a, const Integer& b);

  private:
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void Trim();
    static int CompareMagnitudes(const Integer& a, const Integer& b);

    Limbs limbs_; // the magnitude, least significant first, no zero on top
    bool negative_ = false;
};

} // namespace kromvi
