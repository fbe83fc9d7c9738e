/*
 * Maps each reward kind to a literal; with no default case, a compiler can warn when an enumerator
 * lacks one.
 */
#include "progress/AdGetType.h"

std::string_view ToString(AdGetType value) {
    switch (value) {
        case AdGetType::None: return "None";
        case AdGetType::GetCoinInGrage: return "GetCoinInGrage";
        case AdGetType::GetCar: return "GetCar";
        case AdGetType::GetMap: return "GetMap";
        case AdGetType::GetLifeInGame: return "GetLifeInGame";
    }
    return "";
}
