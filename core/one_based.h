#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>

namespace kromvi {

// The program numbers its marks, code labels and table entries from 1; keeping that numbering at
// the interface avoids the off-by-one translations that would otherwise be sprinkled everywhere.
// An index out of range throws, so a bad index becomes an error the caller's handler sees.
template <class T, std::size_t N> struct OneBased {
    std::array<T, N> items{};

    static constexpr int size() { return static_cast<int>(N); }

    T& operator[](int i) { return items.at(check(i)); }
    const T& operator[](int i) const { return items.at(check(i)); }

    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    friend bool operator==(const OneBased&, const OneBased&) = default;

  private:
    static std::size_t check(int i) {
        if (i < 1 || i > static_cast<int>(N))
            throw std::out_of_range("index out of range");
        return static_cast<std::size_t>(i - 1);
    }
};

} // namespace kromvi
