#pragma once
// Remembers the last arguments of a pure function and what it returned for them, the
// arguments compared bit for bit (so -0 and 0 differ, and a NaN matches itself). A value
// that has settled, as most of a cruising car's do, is then not worked out again each step,
// and the result is the very one the function would give.
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

template <class Result, class... Args>
class LastResult {
    static_assert((std::is_trivially_copyable_v<Args> && ...), "arguments are compared as bytes");

public:
    template <class F>
    const Result& operator()(F&& f, const Args&... args) {
        Key key{};
        std::size_t at = 0;
        ((std::memcpy(key.data() + at, &args, sizeof(Args)), at += sizeof(Args)), ...);
        if (!known_ || key != key_) {
            key_ = key;
            result_ = f(args...);
            known_ = true;
        }
        return result_;
    }

private:
    using Key = std::array<unsigned char, (sizeof(Args) + ... + 0)>;
    Key key_{};
    Result result_{};
    bool known_ = false;
};
