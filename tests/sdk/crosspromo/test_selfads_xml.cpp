// The catalogue reader on its own: the format's rules and hostile documents.
#include <gtest/gtest.h>

#include "sdk/crosspromo/SelfAdsXml.h"

namespace {
// Keeps document order, and a game without a name still counts as an empty string.
std::vector<std::string> Names(const SelfAdsXml::Games& g) {
    std::vector<std::string> out;
    for (const auto& ad : g.entries) out.push_back(ad->Name);
    return out;
}

// The games text goes in unescaped, so a case can place comments, CDATA or stray text exactly
// where it wants them.
std::string Wrap(const std::string& games) { return "<GamesConfig><Version>1</Version><Games>" + games + "</Games></GamesConfig>"; }

TEST(SelfAdsXml, FormatRules) {
    // `names` lists the games that must survive even when `error` is set, because Parse returns
    // the entries read before a failure along with the error.
    struct Case {
        const char* what;
        std::string xml;
        std::vector<std::string> names;
        const char* error;   // short type, or null
    };
    // A failure drops the game being read and all after it. With the weight "lots", Kept is
    // already complete and stays, while Bad is lost although its name was read before the weight.
    // Over the size cap no game is returned: the name alone fills kMaxTextBytes, and the tags
    // around it push the document past the limit.
    const Case cases[] = {
        {"two games, any element names", Wrap("<A><Name>One</Name></A><B><Name>Two</Name></B>"), {"One", "Two"}, nullptr},
        {"whole inner text", Wrap("<G><Name>Harbor <b>Dri<i>f</i>t</b></Name></G>"), {"Harbor Drift"}, nullptr},
        {"repeated child overwrites, unknown ignored", Wrap("<G><Name>Old</Name><Extra>x</Extra><Name>New</Name></G>"),
         {"New"}, nullptr},
        {"a comment inside a game aborts there", Wrap("<G><Name>Kept</Name></G><G><!-- c --><Name>Lost</Name></G><G><Name>Never</Name></G>"),
         {"Kept"}, "XmlError"},
        {"bare text among the games aborts", Wrap("<G><Name>Kept</Name></G>stray<G><Name>Never</Name></G>"), {"Kept"}, "XmlError"},
        {"CDATA inside a game aborts", Wrap("<G><![CDATA[x]]><Name>Lost</Name></G>"), {}, "XmlError"},
        {"a weight that is no number aborts", Wrap("<G><Name>Kept</Name></G><G><Name>Bad</Name><Weight>lots</Weight></G>"),
         {"Kept"}, "FormatError"},
        {"an infinite weight is no number", Wrap("<G><Weight>inf</Weight></G>"), {}, "FormatError"},
        {"no Games", "<GamesConfig><Version>1</Version></GamesConfig>", {}, "XmlError"},
        {"not XML", "<GamesConfig><Games>", {}, "XmlError"},
        {"over the size cap", Wrap("<G><Name>" + std::string(SelfAdsXml::kMaxTextBytes, 'x') + "</Name></G>"), {}, "SizeLimitError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelfAdsXml::Games g = SelfAdsXml::Parse(c.xml);
        EXPECT_EQ(Names(g), c.names);
        if (c.error) {
            // Stops the test before an absent error is dereferenced, which also skips the
            // remaining cases.
            ASSERT_TRUE(g.error);
            EXPECT_EQ(g.error->type, c.error);
        } else {
            // The message is evaluated only when the check fails, that is, when there is an error
            // to read.
            EXPECT_FALSE(g.error) << g.error->message;
        }
    }
}

TEST(SelfAdsXml, FieldsAndWeights) {
    // The tag Pacakge must keep this spelling, as the field of the same name is expected to be
    // filled from it. The weight carries spaces and a plus sign to show that both are accepted.
    SelfAdsXml::Games g = SelfAdsXml::Parse(Wrap(
        "<G><Name>N</Name><Pacakge>p.q</Pacakge><Icon>i.png</Icon><IconURL>http://h/i</IconURL><Image>m.jpg</Image>"
        "<ImageURL>http://h/m</ImageURL><Weight> +2.5 </Weight></G><G><Name>NoWeight</Name></G>"));
    ASSERT_EQ(g.entries.size(), 2u);
    const SelfAd& a = *g.entries[0];
    EXPECT_EQ(a.Pacakge, "p.q");
    EXPECT_EQ(a.Icon, "i.png");
    EXPECT_EQ(a.IconURL, "http://h/i");
    EXPECT_EQ(a.Image, "m.jpg");
    EXPECT_EQ(a.ImageURL, "http://h/m");
    EXPECT_FLOAT_EQ(a.Weight, 2.5f);
    // Elements missing from a game leave a zero weight and empty strings, and are not an error.
    EXPECT_EQ(g.entries[1]->Weight, 0.0f);
    EXPECT_EQ(g.entries[1]->Pacakge, "");
}

TEST(SelfAdsXml, VersionReading) {
    struct Case {
        std::string version;
        std::optional<int32_t> value;
        const char* error;
    };
    // 2147483647 is the largest int32_t, so one more overflows instead of wrapping. A fraction is
    // refused rather than cut to 1, and only one sign is allowed. An empty value means that no
    // version may be returned.
    const Case cases[] = {
        {" +3 ", 3, nullptr},      {"-2", -2, nullptr},        {"2147483647", 2147483647, nullptr},
        {"2147483648", {}, "OverflowError"}, {"1.5", {}, "FormatError"}, {"", {}, "FormatError"},
        {"+-1", {}, "FormatError"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SelfAdsXml::Version v = SelfAdsXml::ReadVersion("<GamesConfig><Version>" + c.version + "</Version></GamesConfig>");
        EXPECT_EQ(v.value, c.value);
        if (c.error) {
            EXPECT_EQ(v.error.type, c.error);
        }
    }
    // A missing Version element and unreadable text both give no value; which error goes with them
    // is not checked here.
    EXPECT_FALSE(SelfAdsXml::ReadVersion("<GamesConfig><Games/></GamesConfig>").value);
    EXPECT_FALSE(SelfAdsXml::ReadVersion("not xml").value);
}

TEST(SelfAdsXml, DeepNestingWithinTheCapReadsWithoutRecursion) {
    // Each level costs 7 bytes, 3 to open and 4 to close, so 20000 levels make about 140000 bytes.
    // That total has to stay under kMaxTextBytes, or the size check would answer before the
    // nesting is ever read.
    const int depth = 20000;
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "<d>";
        close += "</d>";
    }
    SelfAdsXml::Games g = SelfAdsXml::Parse(Wrap("<G><Name>" + open + "deep" + close + "</Name></G>"));
    ASSERT_EQ(Names(g), std::vector<std::string>{"deep"});
    SelfAdsXml::Version v = SelfAdsXml::ReadVersion("<GamesConfig><Version>" + open + "7" + close + "</Version></GamesConfig>");
    EXPECT_EQ(v.value, 7);
}

TEST(SelfAdsXml, ReadsAtMostTheCappedNumberOfGames) {
    std::string games;
    // The `<=` is deliberate: it writes kMaxGames + 1 games, one more than may be read. An empty
    // element counts as a game.
    for (size_t i = 0; i <= SelfAdsXml::kMaxGames; ++i) games += "<G/>";
    SelfAdsXml::Games g = SelfAdsXml::Parse(Wrap(games));
    // The count tells this limit from the byte cap, which reports the same error type but returns
    // no games.
    EXPECT_EQ(g.entries.size(), SelfAdsXml::kMaxGames);
    ASSERT_TRUE(g.error);
    EXPECT_EQ(g.error->type, "SizeLimitError");
}
}  // namespace
