/*
 * Turns a POSIX locale string into a SystemLanguage. The environment lookup passes the first
 * non-empty locale variable to the parser, which cuts out the leading language code and looks it
 * up in a fixed table. Chinese is settled before the table, because its script depends on the rest
 * of the string.
 */
#include "platform/core/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <map>

SystemLanguage LanguageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        // Stops at the first non-letter, so "en_US.UTF-8" gives "en". The cast matters because
        // isalpha is undefined for negative char values.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "zh") {
        // The match is case-sensitive: "zh_TW" is traditional, while "zh_CN" and a bare "zh" are
        // simplified.
        bool traditional = locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
                           locale.find("Hant") != std::string::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    using L = SystemLanguage;
    static const std::map<std::string, L> kCodes = {
        {"af", L::Afrikaans}, {"ar", L::Arabic},     {"eu", L::Basque},     {"be", L::Belarusian},
        {"bg", L::Bulgarian}, {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},
        {"nl", L::Dutch},     {"en", L::English},    {"et", L::Estonian},   {"fo", L::Faroese},
        {"fi", L::Finnish},   {"fr", L::French},     {"de", L::German},     {"el", L::Greek},
        {"he", L::Hebrew},    {"hu", L::Hungarian},  {"is", L::Icelandic},  {"id", L::Indonesian},
        {"it", L::Italian},   {"ja", L::Japanese},   {"ko", L::Korean},     {"lv", L::Latvian},
        {"lt", L::Lithuanian}, {"nb", L::Norwegian}, {"nn", L::Norwegian},  {"no", L::Norwegian},
        {"pl", L::Polish},    {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},
        {"sh", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sr", L::SerboCroatian},
        {"sk", L::Slovak},    {"sl", L::Slovenian},  {"es", L::Spanish},    {"sv", L::Swedish},
        {"th", L::Thai},      {"tr", L::Turkish},    {"uk", L::Ukrainian},  {"vi", L::Vietnamese},
    };
    auto it = kCodes.find(code);
    return it == kCodes.end() ? L::Unknown : it->second;
}

SystemLanguage CurrentSystemLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first non-empty variable decides even when it maps to Unknown: LC_ALL=C hides
        // LANG=de_DE.
        if (value && *value) return LanguageOfLocale(value);
    }
    return SystemLanguage::Unknown;
}
