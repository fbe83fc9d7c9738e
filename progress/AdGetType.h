#pragma once
// What a pending rewarded advertisement grants once it has been watched. The value sits
// in the game context's single reward slot between the request and the grant.
#include <cstdint>
#include <string_view>

enum class AdGetType : int32_t {
    None = 0,
    GetCoinInGrage = 1,   // free coins from the garage, the map page or the not-enough-coins window
    GetCar = 2,           // one advertisement counted toward an advertisement-unlocked car
    GetMap = 3,           // one advertisement counted toward an advertisement-unlocked map
    GetLifeInGame = 4,    // the continue offer after a crash
};

// The value's word ("None", "GetCoinInGrage", …); an out-of-range value gives "".
std::string_view ToString(AdGetType value);
