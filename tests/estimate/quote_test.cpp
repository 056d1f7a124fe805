// Quote details: the lines they add to a report, and how a plan file keeps them.

#include "estimate/PlanFile.h"
#include "estimate/Quote.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rp {
namespace {

// Each line becomes its English caption, a tab and its English value, then a newline, so a list
// compares as one string and an empty list as the empty string.
std::string joined(const std::vector<ReportLine> &lines)
{
    std::string text;
    for (const ReportLine &line : lines)
        text += english(line.caption) + '\t' + english(line.value) + '\n';
    return text;
}

// The Date line shows only when something else is given or a logo is asked for. Empty address
// lines are skipped. Line breaks and tabs in the notes each become one space.
TEST(QuoteTest, LinesShowOnlyWhatIsGiven)
{
    const CompanyDetails company{
        "Acme Security", {"1 High Street", "", "Springfield"}, "+1 555 0100", "sales@acme.example"};
    const QuoteDetails quote{"Jo Bloggs", "Warehouse 7", "Q-2026-041", "Two\nlines\tand a tab"};
    struct Case {
        const char *name;
        CompanyDetails company;
        QuoteDetails quote;
        bool logo;
        std::string expected;
    };
    // With nothing given and no logo, there are no lines at all, not even the date.
    const std::vector<Case> cases = {
        {"nothing given", {}, {}, false, ""},
        {"everything", company, quote, true,
         "Company\tAcme Security\n"
         "Address\t1 High Street\n"
         "Address\tSpringfield\n"
         "Phone\t+1 555 0100\n"
         "E-mail\tsales@acme.example\n"
         "Customer\tJo Bloggs\n"
         "Site\tWarehouse 7\n"
         "Quote Number\tQ-2026-041\n"
         "Date\t2026-12-17\n"
         "Notes\tTwo lines and a tab\n"},
        {"the customer alone",
         {},
         {"Jo Bloggs", "", "", ""},
         false,
         "Customer\tJo Bloggs\nDate\t2026-12-17\n"},
        {"the logo alone dates the quote", {}, {}, true, "Date\t2026-12-17\n"},
        {"the company alone", {"Acme", {}, "", ""}, {}, false, "Company\tAcme\nDate\t2026-12-17\n"},
        {"the company's address alone",
         {"", {"", "1 High Street", ""}, "", ""},
         {},
         false,
         "Address\t1 High Street\nDate\t2026-12-17\n"},
        {"carriage returns break lines, CR LF once",
         {},
         {"", "", "", "a\rb\r\nc"},
         false,
         "Date\t2026-12-17\nNotes\ta b c\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is the text shown on the Date line, and the fourth asks for a logo.
        EXPECT_EQ(joined(quoteLines(c.company, c.quote, "2026-12-17", c.logo)), c.expected);
    }
}

TEST(QuoteTest, CompanyLinesAreTold)
{
    // Called without the logo argument.
    const std::vector<ReportLine> lines =
        quoteLines({"Acme", {"Road"}, "1", "a@b"}, {"Jo", "Site", "7", "n"}, "2026-01-02");
    std::vector<std::string> company;
    for (const ReportLine &line : lines) {
        if (isCompanyLine(line))
            company.push_back(english(line.caption));
    }
    // Only the four company captions count as company lines; the customer, site, number, notes and
    // date lines do not.
    EXPECT_EQ(company, (std::vector<std::string>{"Company", "Address", "Phone", "E-mail"}));
}

TEST(QuoteTest, CountsCharactersNotBytes)
{
    // Counts UTF-8 characters, so an empty string is 0 and a multi-byte character counts once.
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("abc"), 3u);
    EXPECT_EQ(characterCount("\xC3\xA9\xF0\x9F\x8E\xA5"), 2u); // é and a four-byte emoji
}

// Every field other than the quote stays at its default, so the file differs from a plain one only
// in the quote.
PlanDocument withQuote(QuoteDetails quote)
{
    PlanDocument document;
    document.quote = std::move(quote);
    return document;
}

TEST(QuoteTest, PlanFileKeepsTheQuote)
{
    const PlanDocument document = withQuote({"Jo \"B\"", "Site", "Q-1", "line 1\nline 2"});
    const std::string file = writePlanFile(document, "x");
    // The quote object sits between currentPage and pages, and its texts are escaped like any
    // other text in the file.
    EXPECT_NE(file.find("  \"currentPage\": \"nvr\",\n"
                        "  \"quote\": {\n"
                        "    \"customer\": \"Jo \\\"B\\\"\",\n"
                        "    \"site\": \"Site\",\n"
                        "    \"number\": \"Q-1\",\n"
                        "    \"notes\": \"line 1\\nline 2\"\n"
                        "  },\n"
                        "  \"pages\": {\n"),
              std::string::npos)
        << file;
    const PlanReading reading = readPlanFile(file);
    ASSERT_TRUE(reading.document) << english(reading.error);
    EXPECT_EQ(reading.document->quote, document.quote);
    // No details, no key: the file is as a plan without a quote was.
    EXPECT_EQ(writePlanFile(withQuote({}), "x").find("\"quote\""), std::string::npos);
}

TEST(QuoteTest, PlanFileQuoteFieldsAreEachOptional)
{
    // A file with no quote key. with() inserts one just before the pages key, so each case differs
    // from it only in the quote.
    const std::string base = writePlanFile(PlanDocument{}, "x");
    const std::string at = "  \"pages\": {";
    const auto with = [&](const std::string &quote) {
        std::string file = base;
        return file.insert(file.find(at), "  \"quote\": " + quote + ",\n");
    };
    // Missing quote fields read as empty text.
    const PlanReading reading = readPlanFile(with("{ \"site\": \"Dock 2\" }"));
    ASSERT_TRUE(reading.document) << english(reading.error);
    EXPECT_EQ(reading.document->quote, (QuoteDetails{"", "Dock 2", "", ""}));

    struct Bad {
        const char *name;
        std::string quote;
        std::string error;
    };
    // Limits count characters, not bytes. The notes allow QuoteNotesMaxChars, which the errors
    // give as 2000, and the customer allows QuoteTextMaxChars, given as 200; one more character is
    // refused.
    const std::string longest(QuoteNotesMaxChars, 'n');
    std::string wide;
    for (std::size_t i = 0; i < QuoteNotesMaxChars; ++i)
        wide += "\xC3\xA9"; // 2,000 characters in 4,000 bytes
    // Each error names the field by its path under quote, and a refused quote refuses the whole
    // file.
    const std::vector<Bad> bad = {
        {"a list", "[]", "\"quote\" should be an object"},
        {"a number for text", "{ \"customer\": 7 }", "\"quote.customer\" should be text"},
        {"notes too long", "{ \"notes\": \"" + longest + "n\" }",
         "\"quote.notes\" is longer than 2000 characters"},
        {"notes as true", "{ \"notes\": true }", "\"quote.notes\" should be text"},
        {"a customer too long",
         "{ \"customer\": \"" + std::string(QuoteTextMaxChars + 1, 'c') + "\" }",
         "\"quote.customer\" is longer than 200 characters"},
        {"a null character", "{ \"notes\": \"a\\u0000b\" }",
         "\"quote.notes\" holds a null character"},
    };
    for (const Bad &b : bad) {
        SCOPED_TRACE(b.name);
        const PlanReading read = readPlanFile(with(b.quote));
        EXPECT_FALSE(read.document);
        EXPECT_EQ(english(read.error), b.error);
    }
    // The longest notes, in characters of two bytes, still read.
    for (const std::string &notes : {longest, wide}) {
        // Notes at exactly the limit read back unchanged, whether each character is one byte or
        // two.
        const PlanReading read = readPlanFile(with("{ \"notes\": \"" + notes + "\" }"));
        ASSERT_TRUE(read.document) << english(read.error);
        EXPECT_EQ(read.document->quote.notes, notes);
    }
    // So does the longest customer.
    const std::string customer(QuoteTextMaxChars, 'c');
    const PlanReading read = readPlanFile(with("{ \"customer\": \"" + customer + "\" }"));
    ASSERT_TRUE(read.document) << english(read.error);
    // The literal 200 ties QuoteTextMaxChars to the number shown in the error message.
    EXPECT_EQ(read.document->quote.customer, std::string(200, 'c'));
}

} // namespace
} // namespace rp
