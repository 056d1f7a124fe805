// The report's figures carry the number their text shows, and its words reach
// a translation as whole sentences, filled in only after.

#include "catalogue/Catalogue.h"
#include "catalogue/ChoiceLists.h"
#include "estimate/Figure.h"
#include "estimate/PageEstimate.h"
#include "estimate/Phrase.h"
#include "estimate/ReportCaptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rp {
namespace {

// What a figure's text shows, read here on its own: a sign, digits and, for
// a pattern with decimals, the separator and exactly that many digits. None
// for any other text ("MAX", "INF", "").
std::optional<double> readBack(const std::string &text, const std::string &separator, int decimals)
{
    std::string plain = text;
    // The separator is looked for whatever the pattern, so a whole-number pattern can refuse a
    // text that carries one.
    const std::size_t at = plain.find(separator);
    if (decimals > 0) {
        // The separator must be followed by exactly that many characters: "1234,568" with "," and
        // three decimals leaves 8 - 4 - 1 = 3 after it and passes, while "1234,57" leaves 2 and is
        // refused.
        if (at == std::string::npos
            || plain.size() - at - separator.size() != std::size_t(decimals))
            return std::nullopt;
        // Putting '.' in place of the separator lets strtod below read the text, since strtod
        // takes '.' as the decimal point in the C locale.
        plain.replace(at, separator.size(), ".");
    } else if (at != std::string::npos && !separator.empty()) {
        // The empty-separator guard is needed because find of an empty string returns 0, not npos,
        // and would otherwise refuse every whole-number text.
        return std::nullopt;
    }
    // One leading minus sign is allowed, so "-2.3" reads as -2.3; a second sign fails the digit
    // loop.
    const std::size_t start = !plain.empty() && plain[0] == '-' ? 1 : 0;
    // An empty text, a lone "-" or a text opening with its decimal point (".5") has no integer
    // digit and is refused.
    if (plain.size() == start || plain[start] == '.')
        return std::nullopt;
    // Only digits and the decimal point may follow, which turns away "INF", "NAN", "MAX" and
    // exponents such as "1e5".
    for (std::size_t i = start; i < plain.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(plain[i])) && plain[i] != '.')
            return std::nullopt;
    }
    // The tests compare this double with Figure::number exactly, so both must land on the same
    // double for the same digits.
    return std::strtod(plain.c_str(), nullptr);
}

// Used by the "infinite" case, whose figure shows "INF" and carries no number.
constexpr double Infinity = std::numeric_limits<double>::infinity();

TEST(FigureTest, TextAndNumberAgree)
{
    // Each case gives a value, a pattern, a separator, the text expected and whether that text
    // also carries a number: sixteen integer digits, though plain digits, carry none.
    const struct {
        const char *name;
        double value;
        NumberPattern pattern;
        const char *separator;
        const char *text;
        bool number;
    } cases[] = {
        {"half a thousandth away from zero", 0.0005, NumberPattern::ThreeDecimals, ".", "0.001",
         true},
        {"just under half", 1.0004999, NumberPattern::ThreeDecimals, ".", "1.000", true},
        {"a carry into the integer part", 9.9996, NumberPattern::ThreeDecimals, ".", "10.000",
         true},
        {"rounded to zero, no sign", -0.0004, NumberPattern::ThreeDecimals, ".", "0.000", true},
        {"negative half away from zero", -2.25, NumberPattern::OneDecimal, ".", "-2.3", true},
        {"decimal comma", 1234.5678, NumberPattern::ThreeDecimals, ",", "1234,568", true},
        {"whole", 24576.0, NumberPattern::Whole, ".", "24576", true},
        // Thousandths past 2^53: the number is still the double nearest the text.
        {"2^53 thousandths", 9007199254740.992, NumberPattern::ThreeDecimals, ".",
         "9007199254740.992", true},
        {"fifteen integer digits", 123456789012345.67, NumberPattern::ThreeDecimals, ".",
         "123456789012345.672", true},
        {"sixteen integer digits: too long to count", 1234567890123456.0,
         NumberPattern::ThreeDecimals, ".", "1234567890123456.000", false},
        {"infinite", Infinity, NumberPattern::ThreeDecimals, ".", "INF", false},
        {"not a number", std::nan(""), NumberPattern::OneDecimal, ".", "NAN", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Figure figure(c.value, c.pattern, c.separator);
        EXPECT_EQ(figure.text(), c.text);
        // The same rounding as every other figure the window shows.
        EXPECT_EQ(figure.text(), formatFloat(c.value, c.pattern, c.separator));
        // ASSERT ends the test on a mismatch, so a figure wrongly lacking a number is never
        // dereferenced below.
        ASSERT_EQ(figure.number().has_value(), c.number);
        if (c.number) {
            // The checks take a pattern's integer value as its count of decimals, the same value
            // readBack is given.
            EXPECT_EQ(figure.decimals(), int(c.pattern));
            // The expected number is read from the expected text, not taken from c.value: 9.9996
            // must give 10.0 and 1.0004999 must give 1.0.
            EXPECT_EQ(*figure.number(), readBack(c.text, c.separator, int(c.pattern)));
        }
    }
}

// Every figure of a report, wherever it stands.
std::vector<Figure> allFigures(const Report &report)
{
    // rest, the line no channel shows, comes first; then each channel's figure and those of its
    // setting cells.
    std::vector<Figure> figures{report.rest};
    for (const ChannelLine &channel : report.channels) {
        figures.push_back(channel.figure);
        for (const Cell &setting : channel.settings) {
            // A setting cell holding text rather than a Figure, such as a typed rate, is skipped.
            if (const Figure *figure = std::get_if<Figure>(&setting))
                figures.push_back(*figure);
        }
    }
    // Pointers let both line lists go through one loop without copying them.
    for (const std::vector<ReportLine> *lines : {&report.figures, &report.retention}) {
        for (const ReportLine &line : *lines) {
            // figure() gives null for a line whose value is not a Figure, and such lines are left
            // out.
            if (const Figure *figure = line.figure())
                figures.push_back(*figure);
        }
    }
    return figures;
}

// Plans of every page drawn from a seeded generator: models the catalogue
// offers, rows ticked and set at random with now and then a typed text, disk
// sizes listed or typed, either decimal separator, and some retention periods
// on a schedule.
class RandomPlans
{
public:
    // The seed fixes every draw, so a failing plan number comes up the same on each run with the
    // same standard library.
    explicit RandomPlans(unsigned seed)
        : m_random(seed)
    { }

    Report next(int n)
    {
        // n % 3 turns through the pages and n % 2 through the separators; the pair repeats every
        // six plans, so each page meets both separators.
        const Page page = Page(n % 3);
        const std::string separator = n % 2 ? "," : ".";
        // No retention days and an empty schedule unless the draws below set them.
        ReportContext context{"Recording Planner", "1.1.0", separator, std::nullopt, {}};
        // About 40 % of plans ask for 1 to 3650 days, and half of those add a schedule of 1 to 24
        // hours a day with 1 to 100 percent recorded.
        if (chance(0.4)) {
            context.retentionDays = std::uniform_int_distribution<int>(1, 3650)(m_random);
            if (chance(0.5))
                context.schedule = {std::uniform_int_distribution<int>(1, 24)(m_random),
                                    std::uniform_int_distribution<int>(1, 100)(m_random)};
        }
        // The model comes from those the catalogue offers for this page, and its channel count
        // fixes how many rows the plan gets.
        const std::string model = pick(m_catalogue.offeredModels(page));
        const int rows = m_catalogue.channelCount(model);
        std::vector<std::string> disks;
        for (const DiskSize &size : DiskSizeItems)
            disks.emplace_back(size.text);
        // Typed sizes join the listed ones: one written with this plan's separator, others in GB,
        // one in lower case with a blank before its unit.
        disks.insert(disks.end(), {"3" + separator + "3TB", "700GB", "0.37TB", "2000 gb"});
        const std::string disk = pick(disks);
        if (page == Page::NVR) {
            NvrPlan plan{model, chance(0.7), chance(0.7), {}, disk};
            // Two of the typed rates are written with this plan's separator.
            const std::vector<std::string> rates{"1.0Mbps", "6.0Mbps", "1" + separator + "5Mbps",
                                                 "0" + separator + "75Mbps"};
            // Each row is ticked three times in four, with one of the rates.
            for (int i = 0; i < rows; ++i)
                plan.rows.push_back({chance(0.75), pick(rates)});
            return reportOf(estimatePage(plan, m_catalogue, context));
        }
        if (page == Page::HYBRID) {
            HybridPlan plan{model, chance(0.7), chance(0.7), {}, disk};
            for (int i = 0; i < rows; ++i) {
                // A hybrid row picks its camera kind first and then a quality from that kind's own
                // list.
                const bool ip = chance(0.5);
                plan.rows.push_back(
                    {chance(0.75), std::string(ip ? IPCamera : AnalogCamera),
                     ip ? pick(HYBRIDIPQualityItems) : pick(HYBRIDAnalogQualityItems)});
            }
            return reportOf(estimatePage(plan, m_catalogue, context));
        }
        // A DVR plan's second flag is drawn at 50 % rather than 70 %; each row also gets a frame
        // rate from 0 to 30, zero included.
        DvrPlan plan{model, chance(0.7), chance(0.5), {}, disk};
        for (int i = 0; i < rows; ++i)
            plan.rows.push_back({chance(0.75), pick(DVRResolutionItems), pick(DVRQualityItems),
                                 std::uniform_int_distribution<int>(0, 30)(m_random)});
        return reportOf(estimatePage(plan, m_catalogue, context));
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }

    // items must not be empty, since size() - 1 would wrap around; building a std::string lets
    // lists of C strings and of std::string be picked alike.
    template <typename Items>
    std::string pick(const Items &items)
    {
        return std::string(
            items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_random)]);
    }

    template <typename Estimated>
    static Report reportOf(Estimated estimated)
    {
        // Alternative 1 of the estimate holds the figures; any other outcome is a Refusal, logged
        // in English as a failure, and the empty report returned then fails the callers'
        // assertions on its lines.
        if (auto *figures = std::get_if<1>(&estimated))
            return std::move(figures->report);
        ADD_FAILURE() << english(refusalText(std::get<Refusal>(estimated)));
        return {};
    }

    std::mt19937 m_random;
    Catalogue m_catalogue;
};

TEST(ReportFiguresTest, EveryFigureShowsItsNumber)
{
    RandomPlans plans(20261217);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("plan " + std::to_string(n));
        const Report report = plans.next(n);
        ASSERT_FALSE(report.figures.empty());
        for (const Figure &figure : allFigures(report)) {
            SCOPED_TRACE(figure.text());
            // Read with the report's own separator and the figure's own decimals, as a reader of
            // the copy would.
            const std::optional<double> shown =
                readBack(figure.text(), report.decimalSeparator, figure.decimals());
            // A figure has a number exactly when its text reads back as one, and then the two are
            // equal.
            EXPECT_EQ(figure.number(), shown);
            if (figure.number()) {
                // units counts the number in its last shown decimal: "9.688" gives llround(9.688 x
                // 1000) = 9688.
                EXPECT_EQ(figure.units(), std::llround(*shown * std::pow(10.0, figure.decimals())));
            }
        }
    }
}

// The channel figures and the allowance line add up to the total per hour
// in thousandths, as shown.
TEST(ReportFiguresTest, FigureColumnAddsUpToTheTotal)
{
    RandomPlans plans(7);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("plan " + std::to_string(n));
        const Report report = plans.next(n);
        const ReportLine *total = findLine(report.figures, LineKind::TotalHour);
        ASSERT_NE(total, nullptr);
        ASSERT_NE(total->figure(), nullptr);
        // Each figure in the sum must carry units; one too long to count stops the test here
        // rather than being summed.
        ASSERT_TRUE(total->figure()->units());
        ASSERT_TRUE(report.rest.units());
        // The column is summed in whole thousandths, so the comparison with the total is exact,
        // with no floating-point drift.
        long long column = *report.rest.units();
        for (const ChannelLine &channel : report.channels) {
            ASSERT_TRUE(channel.figure.units());
            column += *channel.figure.units();
        }
        EXPECT_EQ(column, *total->figure()->units());
        // The rest line has three decimals, so its units are thousandths like the total's.
        EXPECT_EQ(report.rest.decimals(), 3);
    }
}

// Placeholders are filled in a single pass: a "%2" brought in by an argument is not filled again,
// a '%' without a placeholder's digit stays, and a placeholder with no argument stays as written.
TEST(PhraseTest, PlaceholdersFilledOnce)
{
    const struct {
        const char *name;
        const char *source;
        std::vector<std::string> args;
        const char *text;
    } cases[] = {
        {"in order", "%1 of %2", {"3", "4"}, "3 of 4"},
        {"a placeholder twice", "%1 / 3 + %1 x 2/3", {"90"}, "90 / 3 + 90 x 2/3"},
        {"an argument's own placeholder stays", "%1 and %2", {"%2", "b"}, "%2 and b"},
        {"a percent sign that is no placeholder", "%1% of %2 %", {"30", "them"}, "30% of them %"},
        {"a placeholder without an argument stays", "%1 and %3", {"a"}, "a and %3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Phrase> args;
        // Literal phrases, so the arguments come through english unchanged.
        for (const std::string &arg : c.args)
            args.push_back(Phrase::literal(arg));
        EXPECT_EQ(english(Phrase(Source{"Test", c.source}, args)), c.text);
    }
}

// A translation that sets every text it is given in brackets, and keeps what
// it was given.
struct Bracketing {
    // A set, so a text asked for twice is kept once and the two reports' sets compare by content.
    std::set<std::string> asked;
    // The lambda captures this, so the Bracketing must outlive every use of the function it
    // returns.
    Translate translate()
    {
        // The first argument is ignored; only the source text is recorded and bracketed.
        return [this](const char *, const char *source) {
            asked.insert(source);
            return "[" + std::string(source) + "]";
        };
    }
};

NvrPlan shortDiskPlan(const std::string &bitrate)
{
    NvrPlan plan;
    plan.model = "MT-104";
    // Four ticked rows, all at the given rate; fields the plan does not set keep their defaults.
    plan.rows.assign(4, {true, bitrate});
    plan.diskSize = "1.0TB";
    return plan;
}

NvrFigures figuresOf(const NvrPlan &plan, int days)
{
    // The given days on a schedule of 8 hours a day, 50 % recorded, with '.' as separator.
    const ReportContext context{"Recording Planner", "1.1.0", ".", days, {8, 50}};
    auto estimated = estimatePage(plan, Catalogue(), context);
    // EXPECT rather than ASSERT, since gtest's ASSERT cannot be used in a function returning a
    // value; a refusal then makes std::get throw.
    EXPECT_TRUE(std::holds_alternative<NvrFigures>(estimated));
    return std::get<NvrFigures>(std::move(estimated));
}

// Each text goes to the translation whole, before its figures are filled in:
// the same texts whatever the figures, and each comes back in one piece with
// its figures inside.
TEST(ReportTranslationTest, SentencesReachTheTranslationWhole)
{
    Bracketing first;
    Bracketing second;
    // The two reports differ in rate and days, so texts asked for with figures already filled in
    // would differ between them.
    const Report report = figuresOf(shortDiskPlan("2.0Mbps"), 400).report;
    const Report other = figuresOf(shortDiskPlan("3.0Mbps"), 500).report;
    // Only the first copy is kept; the second report is rendered just to fill second.asked.
    const std::string text = reportText(report, first.translate());
    reportText(other, second.translate());
    // The working paragraphs and the notes are rendered too, so every text of both reports reaches
    // its translation.
    for (const Paragraph &paragraph : report.working)
        render(paragraph, first.translate());
    for (const Paragraph &paragraph : other.working)
        render(paragraph, second.translate());
    for (const Phrase &note : report.notes)
        render(note, first.translate());
    for (const Phrase &note : other.notes)
        render(note, second.translate());
    EXPECT_EQ(first.asked, second.asked);

    // Figures, names and what the user typed are no one's words to translate.
    for (const std::string &asked : first.asked) {
        // Each kept string, whether a figure, the model, the typed rate, the channel name or the
        // program name, must appear in no text asked for.
        for (const char *kept : {"MT-104", "2.0Mbps", "CH01", "400", "Recording Planner"})
            EXPECT_EQ(asked.find(kept), std::string::npos) << asked;
    }

    ASSERT_TRUE(report.retentionShort.has_value());
    const std::string warning = english(report.retentionShort->value);
    // Caption and value are bracketed apart, and the whole warning sentence sits in one bracket
    // with its figures inside.
    EXPECT_NE(text.find("[Warning]\t[" + warning + "]\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Recording Schedule]\t[8 hours a day, 50% of them recorded]\n"),
              std::string::npos)
        << text;
    // The days figure stands bare: it never went through the translation.
    EXPECT_NE(text.find("[Retention (Day)]\t400\n"), std::string::npos) << text;
    // The channel name and the typed rate stand bare too.
    EXPECT_NE(text.find("CH01\t2.0Mbps\t"), std::string::npos) << text;

    // Each sentence of the working in brackets of its own, figures inside.
    const Paragraph &channel = report.working.front();
    // The expected rendering brackets each sentence of the first paragraph and joins them with one
    // blank.
    std::string sentences;
    for (const Phrase &sentence : channel)
        sentences += (sentences.empty() ? "[" : " [") + english(sentence) + "]";
    EXPECT_EQ(render(channel, first.translate()), sentences);
    // 2000000 x 3600 = 7.2e9 bit, over 2^33 = 8589934592 bit per GB, gives 0.8382, shown as 0.838.
    EXPECT_NE(sentences.find("[CH01's \"2.0Mbps\" is 2 Mbit/s: 2000000 bit/s x 3600 s / 2^33 "
                             "bit per GB = 0.838 GB/h.]"),
              std::string::npos)
        << sentences;
}

// A translation may put the figures in another order; each lands where its
// placeholder stands.
TEST(ReportTranslationTest, FiguresFollowTheTranslatedOrder)
{
    // A report with only a full-days line of 9.688; addRetention takes that shown figure as the
    // days the disk holds.
    Report sheet;
    sheet.figures.push_back(
        {FullDaysCaption, Figure(9.688, NumberPattern::ThreeDecimals, "."), LineKind::FullDays});
    // 30 days at 1 GB/h need 720 GB usable on a 232.5 GB disk, so the shortfall phrase is set.
    addRetention(sheet, diskForRetention(30, 1.0), ".", 232.5);
    ASSERT_TRUE(sheet.retentionShort.has_value());
    // Only the shortfall sentence is rewritten, with its placeholders in the order %3, %2, %1;
    // every other text comes back unchanged.
    const Translate reordering = [](const char *, const char *source) {
        if (std::string(source)
            == "The disk holds %1 days, fewer than the %2 days asked for; %3 would hold them.")
            return std::string("%3 would hold the %2 days asked for; this disk, only %1.");
        return std::string(source);
    };
    // Each figure follows its placeholder: %3 the disk that would hold the days, %2 the days asked
    // for, %1 the days held.
    EXPECT_EQ(render(sheet.retentionShort->value, reordering),
              "1.0TB would hold the 30 days asked for; this disk, only 9.688.");
}

} // namespace
} // namespace rp
