#pragma once
// Values laid side by side as bytes, so that two sets of arguments compare bit for bit
// (-0 and 0 differ, a NaN matches itself): the memos of per-step values key on it.
#include <array>
#include <cstddef>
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

private:
    std::array<unsigned char, (sizeof(Args) + ... + 0)> bytes_{};
};

template <class T>
bool SameBits(const T& a, const T& b) {
    return BitKey<T>(a) == BitKey<T>(b);
}
