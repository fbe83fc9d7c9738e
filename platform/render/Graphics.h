#pragma once
// Whether this process draws anything. A headless run switches it off before the first
// scene loads, and scene builders then leave out what is only there to be seen (effects,
// decoration); the game's logic never depends on it.
class Graphics {
public:
    static bool drawn() { return drawn_; }
    static void drawn(bool on) { drawn_ = on; }

private:
    static inline bool drawn_ = true;
};
