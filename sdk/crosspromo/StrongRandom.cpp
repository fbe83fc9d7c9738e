/*
 * Fills four-byte requests from getrandom, through one process-wide source that is created on
 * first use and can be replaced. Current returns a reference into that slot, so don't hold it
 * across a call to Set.
 */
#include "sdk/crosspromo/StrongRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <random>

namespace {
class SystemRandom : public StrongRandom {
public:
    void Fill4(uint8_t out[4]) override {
        size_t got = 0;
        while (got < 4) {
            // May return fewer bytes than asked or be interrupted by a signal; the loop then asks
            // for the rest.
            ssize_t n = ::getrandom(out + got, 4 - got, 0);
            if (n > 0) {
                got += static_cast<size_t>(n);
            } else if (n < 0 && errno != EINTR) {
                // No getrandom: the library's device, which reads /dev/urandom.
                std::random_device device;
                uint32_t v = device();
                // Keeps the bytes already read: with got at 2, bits 16 to 31 fill the last two.
                for (size_t i = got; i < 4; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
                return;
            }
        }
    }
};

std::shared_ptr<StrongRandom>& Slot() {
    static std::shared_ptr<StrongRandom> source = std::make_shared<SystemRandom>();
    return source;
}
}  // namespace

StrongRandom& StrongRandom::Current() { return *Slot(); }

void StrongRandom::Set(std::shared_ptr<StrongRandom> source) {
    Slot() = source ? std::move(source) : std::make_shared<SystemRandom>();
}
