#pragma once
// Values laid side by side as bytes, so that two sets of arguments compare bit for bit
// (-0 and 0 differ, a NaN matches itself): the memos of per-step values key on it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

template <class... Args>
class BitKey {
    static_assert((std::is_trivially_copyable_v<Args> && ...), "arguments are compared as bytes");

public:
    BitKey() = default;
    explicit BitKey(const Args&... args) {
        std::size_t at = 0;
        ((std::memcpy(bytes_.data() + at, &args, sizeof(Args)), at += sizeof(Args)), ...);
    }
    bool operator==(const BitKey&) const = default;
    // Whether these arguments are the ones kept, bit for bit. Each is compared where it lies:
    // a key laid out afresh and read back at once in wider words stalls the load on the
    // stores that just wrote it, and the memos run for every car every step.
    bool Holds(const Args&... args) const {
        std::size_t at = 0;
        bool same = true;
        ((same = same && Same(bytes_.data() + at, args), at += sizeof(Args)), ...);
        return same;
    }

private:
    // Word by word where the type allows it, so that values of floats held in registers are
    // compared there rather than spilled and read back in wider words.
    template <class T>
    static bool Same(const unsigned char* kept, const T& value) {
        if constexpr (sizeof(T) % sizeof(uint32_t) == 0) {
            for (std::size_t i = 0; i < sizeof(T); i += sizeof(uint32_t)) {
                uint32_t a, b;
                std::memcpy(&a, kept + i, sizeof a);
                std::memcpy(&b, reinterpret_cast<const unsigned char*>(&value) + i, sizeof b);
                if (a != b) return false;
            }
            return true;
        } else {
            return std::memcmp(kept, &value, sizeof(T)) == 0;
        }
    }

    std::array<unsigned char, (sizeof(Args) + ... + 0)> bytes_{};
};

template <class T>
bool SameBits(const T& a, const T& b) {
    return BitKey<T>(a) == BitKey<T>(b);
}
