/*
 * Turns a game state into its upper-case word; a value cast from outside the enum passes every
 * case and gives the empty string.
 */
#include "bridge/GameStateQb.h"

std::string_view ToString(GameStateQb value) {
    switch (value) {
        case GameStateQb::NONE: return "NONE";
        case GameStateQb::MENU: return "MENU";
        case GameStateQb::EXIT: return "EXIT";
        case GameStateQb::PAUSE: return "PAUSE";
        case GameStateQb::GAMEPLAY: return "GAMEPLAY";
        case GameStateQb::GAMEOVER: return "GAMEOVER";
        case GameStateQb::MORE: return "MORE";
    }
    return "";
}
