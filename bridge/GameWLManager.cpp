/*
 * Turns the feed's XML text into catalogue values and merges them into a GameWLManager. Parse
 * walks the elements under the root, writing the version and row starts directly, while each "ad"
 * goes through ReadAd into Add, which matches entries by package. The text helpers return an empty
 * optional for text they cannot read, and Set then leaves the field as it was, so one bad value
 * costs only itself.
 */
#include "bridge/GameWLManager.h"

#include <charconv>
#include <optional>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Debug.h"

namespace {
std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Accepts only a whole int32. from_chars takes neither leading blanks nor a plus sign, so both are
// removed first: " +12 " gives 12, while "12px" stops before the end and 3000000000 is out of
// range, so both give nothing.
std::optional<int32_t> Int(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int32_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> Bool(std::string_view text) {
    text = Trim(text);
    // Only the text is lowered, so the word passed in must already be lower case.
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (is("true")) return true;
    if (is("false")) return false;
    return std::nullopt;
}

// "x, y": two integers separated by a comma.
std::optional<Vector2> Position(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The split is at the first comma, so "1,2,3" leaves "2,3" for the second number and the whole
    // position is rejected.
    auto x = Int(text.substr(0, comma));
    auto y = Int(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Vector2(static_cast<float>(*x), static_cast<float>(*y));
}

template <class T>
void Set(T& field, std::optional<T> value) {
    if (value) field = *value;
}

GameWL ReadAd(const pugi::xml_node& ad) {
    GameWL g;
    for (pugi::xml_node child : ad.children()) {
        if (child.type() != pugi::node_element) continue;
        std::string_view name = child.name();
        // An element without text gives an empty string, which empties a string field but leaves a
        // number or flag at its default.
        std::string_view text = child.child_value();
        if (name == "adtype") Set(g.adtype, Int(text));
        else if (name == "name") g.name = text;
        else if (name == "package") g.package = text;
        else if (name == "img") g.img = text;
        else if (name == "filename") g.filename = text;
        else if (name == "MenuShow") Set(g.bMenuShow, Bool(text));
        else if (name == "StoreShow") Set(g.bStoreShow, Bool(text));
        else if (name == "PlayShow") Set(g.bPlayShow, Bool(text));
        else if (name == "ExitShow") Set(g.bExitShow, Bool(text));
        else if (name == "showinterval") Set(g.showinterval, Int(text));
        else if (name == "showcount") Set(g.showcount, Int(text));
    }
    return g;
}
}  // namespace

bool GameWLManager::Parse(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return false;
    pugi::xml_node root = doc.child("game");
    if (!root) return false;
    // Every failure return is above this point, so false means an untouched catalogue. Games the
    // document does not mention stay, as nothing here empties gameWLS.
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        std::string_view name = node.name();
        std::string_view text = node.child_value();
        if (name == "id") Set(id, Int(text));
        else if (name == "admobbannerid" || name == "admobfullid" || name == "unityid" ||
                 name == "chartboostappid" || name == "chartboostappsign")
            Debug::Log(std::string(name) + ": " + std::string(text));
        else if (name == "MenuShowPos") Set(menuShowPos, Position(text));
        else if (name == "StoreShowPos") Set(storeShowPos, Position(text));
        else if (name == "PlayShowPos") Set(playShowPos, Position(text));
        else if (name == "ExitShowPos") Set(exitShowPos, Position(text));
        else if (name == "ads")
            for (pugi::xml_node ad : node.children("ad")) Add(ReadAd(ad));
    }
    return true;
}

void GameWLManager::Add(GameWL game) {
    for (GameWL& g : gameWLS) {
        if (g.package != game.package) continue;
        // Showings count per process: a newer copy of the game does not start them again.
        game.hasShowCount = g.hasShowCount;
        // A changed file name means another picture, so the old one is not carried over. Both
        // carry-overs must come before the move below overwrites g.
        if (game.filename == g.filename) game.texture = g.texture;
        g = std::move(game);
        return;
    }
    gameWLS.push_back(std::move(game));
}
