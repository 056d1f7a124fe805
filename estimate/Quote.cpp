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
    if (company.empty() && quote.empty() && !hasLogo)
        return lines;
    const auto add = [&lines](std::string_view caption, const std::string &value) {
        if (!value.empty())
            lines.push_back({std::string(caption), value});
    };
    add(CompanyCaption, company.name);
    for (const std::string &line : company.address)
        add(AddressCaption, line);
    add(PhoneCaption, company.phone);
    add(EmailCaption, company.email);
    add(CustomerCaption, quote.customer);
    add(SiteCaption, quote.site);
    add(QuoteNumberCaption, quote.number);
    add(QuoteDateCaption, std::string(isoDate));
    add(QuoteNotesCaption, quote.notes);
    // A tab or line break would split a copied line or add a column: each is
    // a space, and CR LF, one line break, is one.
    for (ReportLine &line : lines) {
        std::string flat;
        for (std::size_t i = 0; i < line.value.size(); ++i) {
            const char c = line.value[i];
            if (c == '\r' && i + 1 < line.value.size() && line.value[i + 1] == '\n')
                continue;
            flat += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        }
        line.value = std::move(flat);
    }
    return lines;
}

bool isCompanyLine(const ReportLine &line)
{
    return line.caption == CompanyCaption || line.caption == AddressCaption
           || line.caption == PhoneCaption || line.caption == EmailCaption;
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
