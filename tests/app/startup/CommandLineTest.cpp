// Reading the command line and choosing the language, before any application
// object exists.

#include "startup/CommandLine.h"

#include "startup/Language.h"

#include <gtest/gtest.h>

namespace sirius {
namespace {

// Both ends of the range count: 0.5 and 4 pass, 0.49 and 4.01 do not. Point and comma both serve
// as the decimal mark and outer spaces are ignored, but a comma never groups thousands, so
// "1,000.5" is refused rather than read as 1000.5.
TEST(ParseZoomTest, TakesFitAndFactorsInRange) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5},
        {"1,5", 1.5},
        {"2", 2.0},
        {" 1.25 ", 1.25},
        {"0.5", 0.5},
        {"4", 4.0},
        {"0.49", std::nullopt},
        {"4.01", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1.5x", std::nullopt},
        {"1,000.5", std::nullopt},
    };
    for (const auto& [text, factor] : cases) {
        // Presence is compared first, so the factor is dereferenced only when the table row holds
        // one too.
        const std::optional<Zoom> zoom = parseZoom(QString::fromLatin1(text));
        ASSERT_EQ(zoom.has_value(), factor.has_value()) << '"' << text << '"';
        if (zoom) {
            EXPECT_FALSE(zoom->fit) << text;
            EXPECT_DOUBLE_EQ(zoom->factor, *factor) << text;
        }
    }
    // A fit zoom stands apart from the table because its rows can only expect a factor.
    const std::optional<Zoom> fit = parseZoom(QStringLiteral("fit"));
    ASSERT_TRUE(fit.has_value());
    EXPECT_TRUE(fit->fit);
}

// The program name goes first, as in a real argument list, so even read({}) passes one entry.
CommandLine read(std::initializer_list<const char*> words) {
    QStringList arguments{QStringLiteral("sirius-system")};
    for (const char* word : words)
        arguments << QString::fromLatin1(word);
    return readCommandLine(arguments);
}

TEST(ReadCommandLineTest, TellsWhatIsAskedFor) {
    const CommandLine plain = read({});
    EXPECT_TRUE(plain.understood);
    // The optionals are tested for presence, not for their values.
    EXPECT_FALSE(plain.wantsText || plain.csvTarget || plain.zoom || plain.language);

    for (const char* text : {"--help", "-h", "--help-all", "--version", "-v"})
        EXPECT_TRUE(read({text}).wantsText) << text;

    // The lone "-" after --export-csv must be taken as its value, not as another option.
    const CommandLine all = read({"--zoom", "fit", "--lang", "en", "--export-csv", "-"});
    EXPECT_TRUE(all.understood);
    ASSERT_TRUE(all.zoom && all.language && all.csvTarget);
    EXPECT_TRUE(all.zoom->fit);
    EXPECT_EQ(*all.language, Language::English);
    EXPECT_EQ(*all.csvTarget, QStringLiteral("-"));
    EXPECT_TRUE(invalidValueMessage(all).isEmpty());

    // The joined spelling with "=" has to give the same results as separate words.
    const CommandLine equals = read({"--zoom=1.5", "--lang=de"});
    ASSERT_TRUE(equals.zoom && equals.language);
    EXPECT_DOUBLE_EQ(equals.zoom->factor, 1.5);
    EXPECT_EQ(*equals.language, Language::German);
}

TEST(ReadCommandLineTest, NamesWhatItCannotTake) {
    EXPECT_FALSE(read({"--bogus"}).understood);
    EXPECT_FALSE(read({"--bogus"}).mayHoldToolkitOptions);
    EXPECT_FALSE(read({"picture.png"}).understood); // the program takes no file
    EXPECT_FALSE(read({"--zoom"}).understood);      // a value is missing

    // An unknown option makes the line not understood, yet the zoom after it is still read.
    const CommandLine toolkit = read({"-platform", "offscreen", "--zoom", "2"});
    EXPECT_FALSE(toolkit.understood);
    EXPECT_TRUE(toolkit.mayHoldToolkitOptions); // the window's application object takes them
    ASSERT_TRUE(toolkit.zoom);
    EXPECT_DOUBLE_EQ(toolkit.zoom->factor, 2.0);

    // 12 lies above the upper limit of 4. Refused texts are kept as typed, so one message can
    // quote both beside their options.
    const CommandLine wrong = read({"--zoom", "12", "--lang", "fr"});
    EXPECT_EQ(wrong.invalidZoom, QStringLiteral("12"));
    EXPECT_EQ(wrong.invalidLanguage, QStringLiteral("fr"));
    const QString message = invalidValueMessage(wrong);
    EXPECT_TRUE(message.contains(QStringLiteral("\"12\"")) && message.contains(u"--zoom"));
    EXPECT_TRUE(message.contains(QStringLiteral("\"fr\"")) && message.contains(u"--lang"));
}

// The list is searched in order and unsupported languages are skipped: fr, fr-FR, en gives
// English, while fr, de, en stops at German. Regions do not matter, and German is the fallback
// when nothing matches.
TEST(LanguageTest, FirstOfGermanAndEnglishTheUserAsksFor) {
    const std::pair<QStringList, Language> cases[] = {
        {{}, Language::German},
        {{"C"}, Language::German}, // the C and POSIX locales
        {{"de-DE", "de-Latn-DE", "de"}, Language::German},
        {{"en-US", "en-Latn-US", "en"}, Language::English},
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"fr-FR", "fr-Latn-FR", "fr"}, Language::German},   // a language the program lacks
        {{"fr", "fr-FR", "en", "en-US"}, Language::English}, // LANGUAGE=fr:en
        {{"fr", "de", "en"}, Language::German},
        {{"de-AT", "en"}, Language::German},
    };
    for (const auto& [uiLanguages, expected] : cases)
        EXPECT_EQ(languageForUser(uiLanguages), expected) << uiLanguages.join(u',').toStdString();
}

// Unlike the user's locale list, the option takes exact lower-case codes only, so "en-US" is
// refused here.
TEST(LanguageTest, CodesOfTheLangOption) {
    EXPECT_EQ(languageFromCode(u"de"), Language::German);
    EXPECT_EQ(languageFromCode(u"en"), Language::English);
    for (const char16_t* code : {u"", u"DE", u"fr", u"english", u"en-US"})
        EXPECT_FALSE(languageFromCode(code).has_value());
}

} // namespace
} // namespace sirius
