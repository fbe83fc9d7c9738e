/*
 * Turns the text of a game catalogue into SelfAd records or into its integer version, and reports
 * failures as Error values. Parse and ReadVersion both go through Load, which checks the size and
 * runs pugixml; each builds its own document, so either may be called first or alone. Parse hands
 * the children of Games to ReadGame one at a time and stops at the first error. InnerText supplies
 * the text of fields and of the version, which is then checked as a number where one is needed.
 */
#include "sdk/crosspromo/SelfAdsXml.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

namespace SelfAdsXml {
namespace {

// By default pugixml drops comments and processing instructions; keeping them as nodes lets Parse
// and ReadGame see and refuse them. White space between elements still yields no node, so an
// indented document passes.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_pi;

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// All text below the node in document order, walked without recursion.
std::string InnerText(pugi::xml_node node) {
    std::string text;
    pugi::xml_node cur = node.first_child();
    while (cur) {
        if (cur.type() == pugi::node_pcdata || cur.type() == pugi::node_cdata) text += cur.value();
        if (pugi::xml_node child = cur.first_child()) {
            cur = child;
            continue;
        }
        while (cur && cur != node && !cur.next_sibling()) cur = cur.parent();
        if (!cur || cur == node) break;
        cur = cur.next_sibling();
    }
    return text;
}

const char* NodeKind(pugi::xml_node_type type) {
    switch (type) {
        case pugi::node_pcdata: return "text";
        case pugi::node_cdata: return "CDATA";
        case pugi::node_comment: return "comment";
        case pugi::node_pi: return "processing instruction";
        case pugi::node_declaration: return "declaration";
        case pugi::node_doctype: return "document type";
        default: return "node";
    }
}

std::optional<Error> Load(pugi::xml_document& doc, std::string_view text) {
    // Checked before parsing, so an oversized text costs no tree. Exactly kMaxTextBytes is still
    // accepted.
    if (text.size() > kMaxTextBytes)
        return Error{"SizeLimitError", "catalogue of " + std::to_string(text.size()) + " bytes is over the limit of " +
                                           std::to_string(kMaxTextBytes)};
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result)
        return Error{"XmlError", std::string(result.description()) + " at offset " + std::to_string(result.offset)};
    return std::nullopt;
}

// Reads the whole trimmed text as one number: " +2.5 " gives 2.5, while "2.5kg" and an empty text
// give none.
std::optional<float> ParseFloat(std::string_view s) {
    s = Trim(s);
    // std::from_chars takes no leading plus, so one is removed here; a second one is refused
    // below.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return std::nullopt;
    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops quietly at the first character it can't use, hence the test of end. It also
    // accepts "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads one game; an error when one of its children is not an element or its weight is no number.
std::optional<Error> ReadGame(pugi::xml_node game, SelfAd& ad) {
    for (pugi::xml_node field : game.children()) {
        if (field.type() != pugi::node_element)
            return Error{"XmlError", std::string("a ") + NodeKind(field.type()) + " inside game \"" + game.name() + "\""};
        // Names match exactly, case included, and "Pacakge" is the spelling the format uses; an
        // element called "Package" would be ignored.
        std::string_view name = field.name();
        if (name == "Name") ad.Name = InnerText(field);
        else if (name == "Pacakge") ad.Pacakge = InnerText(field);
        else if (name == "Icon") ad.Icon = InnerText(field);
        else if (name == "IconURL") ad.IconURL = InnerText(field);
        else if (name == "Image") ad.Image = InnerText(field);
        else if (name == "ImageURL") ad.ImageURL = InnerText(field);
        else if (name == "Weight") {
            std::string text = InnerText(field);
            std::optional<float> weight = ParseFloat(text);
            // The quoted text is cut to 40 bytes so a huge field can't fill the message.
            if (!weight) return Error{"FormatError", "Weight \"" + text.substr(0, 40) + "\" is not a number"};
            ad.Weight = *weight;
        }
    }
    return std::nullopt;
}

}  // namespace

Games Parse(std::string_view text) {
    Games out;
    pugi::xml_document doc;
    if ((out.error = Load(doc, text))) return out;
    // On a missing element child() returns a null node whose own child() is null again, so one
    // test covers both levels.
    pugi::xml_node games = doc.child("GamesConfig").child("Games");
    if (!games) {
        out.error = Error{"XmlError", "no GamesConfig/Games"};
        return out;
    }
    for (pugi::xml_node game : games.children()) {
        if (game.type() != pugi::node_element) {
            out.error = Error{"XmlError", std::string("a ") + NodeKind(game.type()) + " among the games"};
            return out;
        }
        // Tested before reading, so with 200 games already held the next element sets the error
        // and those 200 are kept.
        if (out.entries.size() == kMaxGames) {
            out.error = Error{"SizeLimitError", "more than " + std::to_string(kMaxGames) + " games"};
            return out;
        }
        auto ad = std::make_shared<SelfAd>();
        // The game is added only after it has been read in full; one that fails halfway is dropped
        // with its partial fields.
        if ((out.error = ReadGame(game, *ad))) return out;
        out.entries.push_back(std::move(ad));
    }
    return out;
}

Version ReadVersion(std::string_view text) {
    Version out;
    pugi::xml_document doc;
    if (std::optional<Error> error = Load(doc, text)) {
        out.error = *error;
        return out;
    }
    pugi::xml_node version = doc.child("GamesConfig").child("Version");
    if (!version) {
        out.error = {"NullReferenceError", "no GamesConfig/Version"};
        return out;
    }
    std::string inner = InnerText(version);
    std::string_view s = Trim(inner);
    bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    int32_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // With the plus removed, "+-5" would read as -5, so that pair of signs is refused. On overflow
    // from_chars still moves end past all the digits: 99999999999 passes this test and becomes an
    // OverflowError below, while 99999999999x is a FormatError here.
    if (s.empty() || (plus && s.front() == '-') || end != s.data() + s.size() || ec == std::errc::invalid_argument) {
        out.error = {"FormatError", "Version \"" + inner.substr(0, 40) + "\" is not an integer"};
    } else if (ec == std::errc::result_out_of_range) {
        out.error = {"OverflowError", "Version \"" + inner.substr(0, 40) + "\" is out of range"};
    } else {
        out.value = value;
    }
    return out;
}

}  // namespace SelfAdsXml
