#pragma once

#include "estimate/ReportText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What turns a report into a quote a customer can be handed: who makes it
// (kept for every plan) and for whom and where (kept with the plan).
namespace rp {

struct CompanyDetails {
    std::string name;
    std::array<std::string, 3> address; // up to three lines
    std::string phone;
    std::string email;
    bool empty() const;
    bool operator==(const CompanyDetails &) const = default;
};

struct QuoteDetails {
    std::string customer;
    std::string site;
    std::string number;
    std::string notes; // may hold line breaks
    bool empty() const;
    bool operator==(const QuoteDetails &) const = default;
};

// Longest notes, in characters (Unicode code points).
inline constexpr std::size_t QuoteNotesMaxChars = 2000;
// Longest of the other texts, in characters.
inline constexpr std::size_t QuoteTextMaxChars = 200;

inline constexpr Source CompanyCaption = RP_TRANSLATE_NOOP("Quote", "Company");
inline constexpr Source AddressCaption = RP_TRANSLATE_NOOP("Quote", "Address");
inline constexpr Source PhoneCaption = RP_TRANSLATE_NOOP("Quote", "Phone");
inline constexpr Source EmailCaption = RP_TRANSLATE_NOOP("Quote", "E-mail");
inline constexpr Source CustomerCaption = RP_TRANSLATE_NOOP("Quote", "Customer");
inline constexpr Source SiteCaption = RP_TRANSLATE_NOOP("Quote", "Site");
inline constexpr Source QuoteNumberCaption = RP_TRANSLATE_NOOP("Quote", "Quote Number");
inline constexpr Source QuoteDateCaption = RP_TRANSLATE_NOOP("Quote", "Date");
inline constexpr Source QuoteNotesCaption = RP_TRANSLATE_NOOP("Quote", "Notes");

// The report's quote lines: the company block, then customer, site, quote
// number, the date (YYYY-MM-DD) and the notes; a field left empty gives no
// line. With no details at all (and no logo) there are no lines, and the
// report stays as it was without them.
std::vector<ReportLine> quoteLines(const CompanyDetails &company, const QuoteDetails &quote,
                                   std::string_view isoDate, bool hasLogo = false);

// Whether a quote line belongs to the company block, which a printed page
// sets beside the logo.
bool isCompanyLine(const ReportLine &line);

// Characters in UTF-8 text: its code points, not its bytes.
std::size_t characterCount(std::string_view utf8);

} // namespace rp
