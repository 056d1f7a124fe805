/*
 * Turns the company and quote details into report lines, one per non-empty field, each flattened
 * to a single line. It also tells which lines form the company block and how many code points a
 * UTF-8 text holds.
 */
#include "estimate/Quote.h"

namespace rp {

bool CompanyDetails::empty() const
{
    for (const std::string &line : address) {
        if (!line.empty())
            return false;
    }
    return name.empty() && phone.empty() && email.empty();
}

bool QuoteDetails::empty() const
{
    return customer.empty() && site.empty() && number.empty() && notes.empty();
}

std::vector<ReportLine> quoteLines(const CompanyDetails &company, const QuoteDetails &quote,
                                   std::string_view isoDate, bool hasLogo)
{
    std::vector<ReportLine> lines;
    // A logo alone still yields lines, at least the date when isoDate is not empty.
    if (company.empty() && quote.empty() && !hasLogo)
        return lines;
    // A tab or line break would split a copied line or add a column: each is
    // a space, and CR LF, one line break, is one.
    const auto add = [&lines](Source caption, const std::string &value, LineKind kind) {
        if (value.empty())
            return;
        std::string flat;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const char c = value[i];
            // Skipping the CR of a CR LF pair lets the LF alone become the space, so "a\r\nb"
            // gives "a b"; a lone "\r" also gives one space.
            if (c == '\r' && i + 1 < value.size() && value[i + 1] == '\n')
                continue;
            flat += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        lines.push_back({caption, Phrase::literal(std::move(flat)), kind});
    };
    // The calls' order is the lines' order: the company block comes first, before the customer,
    // site, number, date and notes.
    add(CompanyCaption, company.name, LineKind::Company);
    for (const std::string &line : company.address)
        add(AddressCaption, line, LineKind::Address);
    add(PhoneCaption, company.phone, LineKind::Phone);
    add(EmailCaption, company.email, LineKind::Email);
    add(CustomerCaption, quote.customer, LineKind::Customer);
    add(SiteCaption, quote.site, LineKind::Site);
    add(QuoteNumberCaption, quote.number, LineKind::QuoteNumber);
    add(QuoteDateCaption, std::string(isoDate), LineKind::QuoteDate);
    add(QuoteNotesCaption, quote.notes, LineKind::QuoteNotes);
    return lines;
}

bool isCompanyLine(const ReportLine &line)
{
    return line.kind == LineKind::Company || line.kind == LineKind::Address
           || line.kind == LineKind::Phone || line.kind == LineKind::Email;
}

std::size_t characterCount(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8) {
        // Every byte but a continuation byte starts a character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}

} // namespace rp
