#pragma once
// Remembers the last arguments of a pure function, bit for bit, and what it returned for
// them. A value that has settled, as most of a cruising car's do, is then not worked out
// again each step, and the result is the very one the function would give.
#include "run/controller/BitKey.h"

template <class Result, class... Args>
class LastResult {
public:
    template <class F>
    const Result& operator()(F&& f, const Args&... args) {
        if (!known_ || !key_.Holds(args...)) {
            key_ = BitKey<Args...>(args...);
            result_ = f(args...);
            known_ = true;
        }
        return result_;
    }

private:
    BitKey<Args...> key_;
    Result result_{};
    bool known_ = false;
};
