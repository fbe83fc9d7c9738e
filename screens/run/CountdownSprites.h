#pragma once
// The countdown's pictures, drawn at start-up from a small block font so the game ships no
// art for them: index 0 "GO", 1 "1", 2 "2", 3 "3" (the countdown shows them from 3 down).
#include <array>
#include <memory>

class Sprite;

class CountdownSprites {
public:
    static std::array<std::shared_ptr<Sprite>, 4> Create();
};
