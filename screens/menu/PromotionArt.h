#pragma once
// The promotion panel's pictures, drawn at start-up so the game ships no art for them: for
// each promoted game an icon and a poster in that game's colours and motif.
#include <memory>
#include <vector>

class Sprite;

class PromotionArt {
public:
    static constexpr int kGames = 3;
    static std::vector<std::shared_ptr<Sprite>> Icons();
    static std::vector<std::shared_ptr<Sprite>> Posters();
};
