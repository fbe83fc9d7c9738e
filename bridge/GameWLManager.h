#pragma once
// The legacy promotion feed's catalogue: its version, the promoted games and where each
// state's button row starts (in 800-pixel-wide screen units).
//
// The catalogue arrives as an XML document (root "game") inside the feed server's reply
// and is kept in "WL.wat". Parsing is a pure step: text in, catalogue changed, no files
// or network, so it can be fed anything.
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/GameWL.h"
#include "platform/math/Vector2.h"

class GameWLManager {
public:
    int32_t id = -1;                     // catalogue version, sent with each request
    std::vector<GameWL> gameWLS;         // in document order; one entry per package
    Vector2 menuShowPos{25, 25};         // row start in MENU
    Vector2 storeShowPos{0, 410};        // row start in the states without a position of their own
    Vector2 playShowPos{0, 410};         // row start in PAUSE, GAMEPLAY and GAMEOVER
    Vector2 exitShowPos{0, 410};         // row start in EXIT

    // Reads a catalogue document into this one: its values replace the current ones, and
    // each game replaces an earlier entry with the same package. A value that does not
    // parse is skipped; false (and nothing changed) when the text is not a "game" document.
    bool Parse(const std::string& xml);
    // Adds a game, or replaces the entry with the same package in its place (keeping its
    // showings so far, and its picture while the file name stays).
    void Add(GameWL game);
};
