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

inline constexpr std::string_view CompanyCaption = "Company";
inline constexpr std::string_view AddressCaption = "Address";
inline constexpr std::string_view PhoneCaption = "Phone";
inline constexpr std::string_view EmailCaption = "E-mail";
inline constexpr std::string_view CustomerCaption = "Customer";
inline constexpr std::string_view SiteCaption = "Site";
inline constexpr std::string_view QuoteNumberCaption = "Quote Number";
inline constexpr std::string_view QuoteDateCaption = "Date";
inline constexpr std::string_view QuoteNotesCaption = "Notes";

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
