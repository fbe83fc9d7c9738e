/*
 * Gives the fixed name of an unlock kind, with a fallback after the switch.
 */
#include "progress/UnLockType.h"

std::string_view ToString(UnLockType value) {
    switch (value) {
        case UnLockType::Coin: return "Coin";
        case UnLockType::Ads: return "Ads";
    }
    return {};
}
