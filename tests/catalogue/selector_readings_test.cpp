/*
 * Tests the functions that decide whether text typed into a selector can be read.
 * scanLeadingNumber measures the leading number, and NVRChannelReadable judges a bitrate under the
 * given decimal separator. Camera types, resolutions and DVR qualities must match a listed text
 * exactly. A Hybrid quality is judged by the row's camera type, which also picks the hint shown.
 * Model names are judged against a Catalogue, and modelHint builds the sentence shown when a name
 * is wrong. readDiskCapacityGB parses typed disk sizes and must agree with listedDiskCapacityGB on
 * every listed choice.
 */
#include "catalogue/SelectorReadings.h"

#include "catalogue/ChoiceLists.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace rp {
namespace {

// One text for an exact-match reader and whether that reader should accept it. The name only
// labels the trace.
struct ChoiceCase {
    const char *name;
    std::string text;
    bool readable;
};

TEST(SelectorReadingsTest, ScanGivesTheLengthOfTheNumber)
{
    // "2.5" is three characters.
    EXPECT_EQ(scanLeadingNumber("2.5Mbps").length, 3u);
    // The length is counted from the start of the text, so the two leading blanks count as well: 2
    // + "2,5" = 5.
    EXPECT_EQ(scanLeadingNumber("  2,5 Mbps", ",").length, 5u);
    // The length is in bytes. U+066B takes two bytes in UTF-8, so "2", the separator and "5" make
    // 4.
    EXPECT_EQ(scanLeadingNumber("2\u066b5", "\u066b").length, 4u); // two bytes for the separator
    // A trailing separator with no digits after it still counts toward the length.
    EXPECT_EQ(scanLeadingNumber("7,", ",").length, 2u);
    EXPECT_EQ(scanLeadingNumber("Mbps").length, 0u);
    EXPECT_EQ(scanLeadingNumber("").length, 0u);
}

// A bitrate is accepted when it is a non-negative number, written with the locale's separator,
// followed by nothing, or by optional blanks and "Mbps" in any case. "512Kbps" fails because only
// the Mbps unit is read. "+2,5Mbps" passes while "-2,5Mbps" fails, and so does a value too large
// for a double.
TEST(SelectorReadingsTest, ABitrateIsReadableWhenANumberAndAtMostItsUnitAreWritten)
{
    const struct {
        const char *name;
        std::string text;
        std::string separator;
        bool readable;
    } cases[] = {
        {"listed", "2.0Mbps", ".", true},
        {"bare number", "3", ".", true},
        {"blank before the unit", "2.5 Mbps", ".", true},
        {"unit in lower case", "2.5mbps", ".", true},
        {"zero", "0Mbps", ".", true},
        {"comma under a comma locale", "2,5Mbps", ",", true},
        {"signed, comma under a comma locale", "+2,5Mbps", ",", true},
        {"negative, comma under a comma locale", "-2,5Mbps", ",", false},
        {"comma under a point locale", "4,5Mbps", ".", false},
        {"words", "abc", ".", false},
        {"empty", "", ".", false},
        {"unit alone", "Mbps", ".", false},
        {"kilobits, read as megabits", "512Kbps", ".", false},
        {"negative", "-1Mbps", ".", false},
        {"beyond the double range", "1e400", ".", false},
        {"text after the unit", "2Mbps!", ".", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NVRChannelReadable(c.text, c.separator), c.readable);
    }
}

// Each reader accepts only its own list's texts, character for character. For example, "Best" is a
// DVR quality, so the resolution reader rejects it.
TEST(SelectorReadingsTest, CameraTypesResolutionsAndQualitiesAreTheListedTextsExactly)
{
    const ChoiceCase cameras[] = {
        {"analog", "Analog-Camera", true},  {"IP", "IP-Camera", true},
        {"lower case", "ip-camera", false}, {"trailing blank", "IP-Camera ", false},
        {"part", "Analog", false},          {"empty", "", false},
    };
    for (const ChoiceCase &c : cameras) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsAsCameraType(c.text), c.readable);
    }
    const ChoiceCase resolutions[] = {
        {"D1", "D1", true},         {"Half-D1", "Half-D1", true}, {"CIF", "CIF", true},
        {"unknown", "D120", false}, {"lower case", "cif", false}, {"empty", "", false},
        {"quality", "Best", false},
    };
    for (const ChoiceCase &c : resolutions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsAsResolution(c.text), c.readable);
    }
    const ChoiceCase qualities[] = {
        {"Best", "Best", true},        {"Low", "Low", true},
        {"lower case", "best", false}, {"Hybrid quality", "2.0Mbps(Best)", false},
        {"empty", "", false},
    };
    for (const ChoiceCase &c : qualities) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsAsDvrQuality(c.text), c.readable);
    }
}

// An analog row accepts only the analog list and an IP row only the IP list. A row with an unknown
// camera type accepts an entry from either list.
TEST(SelectorReadingsTest, HybridQualityIsReadByTheRowsCameraType)
{
    const struct {
        const char *name;
        std::string quality;
        std::string camera;
        bool readable;
        // The hint that hybridQualityHint is expected to return for this row's camera type.
        Source hint;
    } cases[] = {
        {"analog quality, analog row", "512Kbps(Medium)", "Analog-Camera", true, AnalogQualityHint},
        {"IP quality, IP row", "8.0MKbps", "IP-Camera", true, IPQualityHint},
        {"IP quality, analog row", "8.0MKbps", "Analog-Camera", false, AnalogQualityHint},
        {"analog quality, IP row", "2.0Mbps(Best)", "IP-Camera", false, IPQualityHint},
        // "1.0Mbps" is an IP text only; the analog one carries "(Standard)".
        {"IP 1.0Mbps, analog row", "1.0Mbps", "Analog-Camera", false, AnalogQualityHint},
        {"the Mbps spelling the table lacks", "8.0Mbps", "IP-Camera", false, IPQualityHint},
        {"typed, unknown camera", "zzz", "abc", false, AnyQualityHint},
        {"either list, unknown camera", "8.0MKbps", "abc", true, AnyQualityHint},
        {"empty", "", "Analog-Camera", false, AnalogQualityHint},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsAsHybridQuality(c.quality, c.camera), c.readable);
        const Source hint = hybridQualityHint(c.camera);
        // EXPECT_STREQ compares the contents of the C strings, so the hint need not be the very
        // same object as the expected constant.
        EXPECT_STREQ(hint.context, c.hint.context);
        EXPECT_STREQ(hint.text, c.hint.text);
    }
}

// The model hint as shown untranslated: its model in place of the sentence's
// one %1 (a sentence without it throws).
std::string inEnglish(const ModelHint &hint)
{
    // Only the first "%1" is replaced, with the hint's model name.
    std::string text = hint.sentence.text;
    return text.replace(text.find("%1"), 2, hint.model);
}

TEST(SelectorReadingsTest, AModelIsReadableWhenItNamesAKnownModelOfAnyPage)
{
    // These are plain TESTs with no fixture, so the catalogue is built here.
    const Catalogue catalogue;
    const struct {
        const char *name;
        std::string text;
        Page page;
        bool readable;
        std::string hint;
    } cases[] = {
        {"offered NVR model", "MT-105", Page::NVR, true, "a model of this page, such as MT-105"},
        {"model of another page", "MT-109", Page::HYBRID, true,
         "a model of this page, such as MT-301"},
        {"known but not offered", "QV-512", Page::DVR, true,
         "a model of this page, such as MT-501"},
        {"lower case", "mt-105", Page::NVR, false, "Model names are case-sensitive: MT-105?"},
        {"mixed case on another page", "Mt-303", Page::DVR, false,
         "Model names are case-sensitive: MT-303?"},
        {"partly typed", "MT-10", Page::NVR, false, "a model of this page, such as MT-105"},
        {"unknown", "zzz", Page::HYBRID, false, "a model of this page, such as MT-301"},
        {"blank after the name", "MT-105 ", Page::NVR, false,
         "a model of this page, such as MT-105"},
        {"empty", "", Page::DVR, false, "a model of this page, such as MT-501"},
    };
    // readsAsModel accepts any model the catalogue knows, whatever the page, including QV-512,
    // which no page offers. When the text matches a known name only by ignoring case, as "Mt-303"
    // does, the hint names the correctly cased model even on another page. Otherwise the hint
    // gives the page's example: MT-105 for NVR, MT-301 for hybrid and MT-501 for DVR. A partial
    // name such as "MT-10" gets the page example, not a near match.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readsAsModel(catalogue, c.text), c.readable);
        EXPECT_EQ(inEnglish(modelHint(catalogue, c.text, c.page)), c.hint);
    }
}

// Typed, a listed choice gives the capacity it gives when picked.
TEST(SelectorReadingsTest, EveryListedDiskSizeReadsAsItsListedCapacity)
{
    // The cases are in DiskSizeItems order, so case i is checked against list entry i.
    const struct {
        std::string_view text;
        double usableGB; // 93 % of the nominal size, a terabyte being 1024 GB
    } cases[] = {
        {"250GB", 232.5},     {"500GB", 465.0},   {"750GB", 697.5},     {"1.0TB", 952.32},
        {"1.5TB", 1428.48},   {"2.0TB", 1904.64}, {"3.0TB", 2856.96},   {"4.0TB", 3809.28},
        {"6.0TB", 5713.92},   {"8.0TB", 7618.56}, {"12.0TB", 11427.84}, {"16.0TB", 15237.12},
        {"24.0TB", 22855.68},
    };
    // The counts must match before the loop indexes both arrays with the same i.
    ASSERT_EQ(std::size(cases), DiskSizeItems.size());
    for (std::size_t i = 0; i < DiskSizeItems.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].text));
        EXPECT_EQ(DiskSizeItems[i].text, cases[i].text);
        // Called without a separator, this is the point-separator case. For example, "1.5TB" reads
        // as 1.5 × 1024 × 0.93 = 1428.48, the same value the listed choice gives.
        const std::optional<double> typed = readDiskCapacityGB(cases[i].text);
        ASSERT_TRUE(typed.has_value());
        EXPECT_DOUBLE_EQ(*typed, cases[i].usableGB);
        EXPECT_DOUBLE_EQ(listedDiskCapacityGB(cases[i].text), cases[i].usableGB);
    }
}

// A typed size needs integer digits, optionally followed by the separator and at least one digit.
// A point is accepted under a comma locale, but a comma only under a comma locale. The unit must
// be GB or TB, in any case, optionally after one blank, and the whole text may have blanks around
// it. Zero, any sign, an exponent, a missing or unknown unit, and a value beyond the double range
// give no result. For example, "10TB" gives 0.93 × 10240 = 9523.2.
TEST(SelectorReadingsTest, TypedDiskSizes)
{
    const struct {
        const char *name;
        std::string text;
        std::string separator;
        std::optional<double> capacityGB;
    } cases[] = {
        {"whole terabytes", "10TB", ".", 0.93 * 10240},
        {"gigabytes past the list", "2000GB", ".", 0.93 * 2000},
        {"listed text", "1.5TB", ".", 0.93 * 1536},
        {"blank before the unit", "2.0 TB", ".", 0.93 * 2048},
        {"lower-case unit", "10tb", ".", 0.93 * 10240},
        {"mixed-case unit", "500Gb", ".", 0.93 * 500},
        {"blanks around", "  3TB\t", ".", 0.93 * 3072},
        {"comma under a comma locale", "1,5TB", ",", 0.93 * 1536},
        {"point under a comma locale", "1.5TB", ",", 0.93 * 1536},
        {"comma under a point locale", "1,5TB", ".", std::nullopt},
        {"no unit", "500", ".", std::nullopt},
        {"unit alone", "TB", ".", std::nullopt},
        {"other unit", "500MB", ".", std::nullopt},
        {"unit spelled out", "2 terabytes", ".", std::nullopt},
        {"zero", "0GB", ".", std::nullopt},
        {"negative", "-1TB", ".", std::nullopt},
        {"point without fraction", "2.TB", ".", std::nullopt},
        {"no integer digits", ".5TB", ".", std::nullopt},
        {"signed", "+2TB", ".", std::nullopt},
        {"exponent", "1e1TB", ".", std::nullopt},
        {"comma without fraction under a comma locale", "2,TB", ",", std::nullopt},
        {"words", "abc", ".", std::nullopt},
        {"empty", "", ".", std::nullopt},
        {"too large for a double", std::string(400, '9') + "TB", ".", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Optional equality compares the values exactly, so a readable text must produce the very
        // product written in its row.
        EXPECT_EQ(readDiskCapacityGB(c.text, c.separator), c.capacityGB);
    }
}

} // namespace
} // namespace rp
