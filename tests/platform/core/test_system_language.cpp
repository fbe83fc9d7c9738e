// The language a desktop locale names, as the engine numbers it (the number is sent to
// the promotion server).
#include <gtest/gtest.h>

#include "platform/core/SystemLanguage.h"

namespace {
TEST(SystemLanguage, ALocaleNamesItsLanguage) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"en_GB.UTF-8", SystemLanguage::English},          {"de_DE", SystemLanguage::German},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},       {"nb_NO.UTF-8", SystemLanguage::Norwegian},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"C", SystemLanguage::Unknown},                    {"", SystemLanguage::Unknown},
        {"xx_YY", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
}
}  // namespace
