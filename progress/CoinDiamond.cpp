/*
 * Names a currency with string literals, so the returned views never dangle.
 */
#include "progress/CoinDiamond.h"

std::string_view ToString(CoinDiamond value) {
    switch (value) {
        case CoinDiamond::Coin: return "Coin";
        case CoinDiamond::Diamond: return "Diamond";
    }
    return {};
}
