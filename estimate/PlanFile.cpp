#include "estimate/PlanFile.h"

#include "catalogue/CatalogueVersion.h"
#include "estimate/Phrase.h"
#include "estimate/ReportCaptions.h"
#include "estimate/Retention.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iterator>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace rp {

namespace {

// Members in the order they were added or read: a file keeps the documented
// order, and a reader meets its fields in the file's order.
using Json = nlohmann::ordered_json;

struct BadFile {
    Phrase reason;
};

// Why the file is refused, as a whole sentence filled with its arguments.
[[noreturn]] void refuse(Source sentence, std::vector<Phrase> args = {})
{
    throw BadFile{{sentence, std::move(args)}};
}

Phrase literal(std::string text)
{
    return Phrase::literal(std::move(text));
}

template <typename Number>
Phrase number(Number value)
{
    return Phrase::literal(std::to_string(value));
}

[[noreturn]] void notJson(std::size_t byte)
{
    refuse(
        RP_TRANSLATE_NOOP("PlanFile", "it is not a Recording Planner plan (not JSON at byte %1)"),
        {number(byte)});
}

// Sentences more than one check gives.
constexpr Source NotAPlan = RP_TRANSLATE_NOOP("PlanFile", "it is not a Recording Planner plan");
constexpr Source ShouldBeText = RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be text");
constexpr Source HoldsNull = RP_TRANSLATE_NOOP("PlanFile", "\"%1\" holds a null character");
constexpr Source LongerThanCharacters =
    RP_TRANSLATE_NOOP("PlanFile", "\"%1\" is longer than %2 characters");

// Nesting a plan never needs: values at most this many levels below the file's own.
constexpr std::size_t MaxDepth = 16;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t skipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && isBlank(text[at]))
        ++at;
    return at;
}

// ---- UTF-8 ----

// Bytes in the UTF-8 sequence at text[at], or 0 when none starts there:
// overlong forms, surrogates and code points past Unicode's end are none.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        length = 2;
        code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool validUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// Each byte that is not UTF-8 becomes U+FFFD, so the file always reads back.
std::string asUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8Length(text, at);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

// ---- From bytes to a JSON tree ----

// The parser reads the file through this iterator, which notes how far it has
// read, so that a fault the handler finds is named by its byte as the
// parser's own are.
class CountingIterator
{
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = const char &;

    CountingIterator(const char *at, const char **readTo)
        : m_at(at),
          m_readTo(readTo)
    { }
    reference operator*() const { return *m_at; }
    CountingIterator &operator++()
    {
        *m_readTo = ++m_at;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator &other) const { return m_at == other.m_at; }

private:
    const char *m_at;
    const char **m_readTo;
};

// Builds the tree from the parser's events, and refuses what JSON allows but
// a plan file does not: a name twice in one object, and nesting deeper than
// MaxDepth. It stops the parser at the end of the file's value, so that what
// follows is checked as before (the parser would take a null byte for the end).
//
// A fault is named by the byte where reading token by token stops: a token
// out of place by its first byte (the parser gives its last, having read it
// whole), and within a token where one belongs, the byte that spoils it.
class TreeBuilder : public nlohmann::json_sax<Json>
{
public:
    // text: the file; readTo: how far the parser has read in it.
    TreeBuilder(std::string_view text, const char *const &readTo)
        : m_text(text),
          m_readTo(readTo)
    { }

    Json &tree() { return m_root; }
    // Where the file's value ends, once the parser has stopped there.
    std::size_t valueEnd() const { return m_lastEnd; }

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t &) override { return add(value); }
    bool string(string_t &value) override { return add(std::move(value)); }
    bool binary(binary_t &) override { return false; } // never in JSON text
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_array() override { return close(); }

    bool key(string_t &name) override
    {
        if (!m_names.back().insert(name).second)
            refuse(RP_TRANSLATE_NOOP("PlanFile", "it names \"%1\" twice in one place"),
                   {literal(name)});
        if (m_open.size() - 1 == MaxDepth) {
            // The member's value would be too deep: refused where it starts,
            // once the ':' before it is there.
            const std::size_t at = skipBlanks(m_text, readSoFar());
            if (at < m_text.size())
                notJson(m_text[at] == ':' ? at + 2 : at + 1);
        }
        m_name = std::move(name);
        passed(Next::Colon, readSoFar());
        return true;
    }

    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::json::exception &error) override
    {
        const std::size_t at = nextToken();
        // A number past a double's range (406) is refused where it starts.
        if (at < m_text.size() && (!tokenBelongsAt(at) || error.id == 406))
            notJson(at + 1);
        // The parser wanted more than the file holds.
        if (position > m_text.size())
            refuse(RP_TRANSLATE_NOOP("PlanFile", "it is cut off"));
        // A \u escape that leaves half a surrogate pair: the parser names its
        // last byte, this program the byte after, where the pair fails.
        if (position >= 6) {
            const std::string_view escape = m_text.substr(position - 6, 6);
            if (escape.substr(0, 2) == "\\u"
                && escape.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string_view::npos)
                ++position;
        }
        notJson(position);
    }

private:
    // What the parser looks for after its last event: a value (or a list's
    // end), a member's name (or the object's end), a ':' or a ','.
    enum class Next { Value, Name, Colon, Comma };

    std::size_t readSoFar() const { return std::size_t(m_readTo - m_text.data()); }

    void passed(Next next, std::size_t end)
    {
        m_next = next;
        m_lastEnd = end;
    }

    // Where the token after the last event starts, past a ':' or ',' that the
    // parser has read without an event.
    std::size_t nextToken()
    {
        std::size_t at = skipBlanks(m_text, m_lastEnd);
        const char separator = m_next == Next::Colon ? ':' : m_next == Next::Comma ? ',' : 0;
        if (separator && at < m_text.size() && m_text[at] == separator) {
            at = skipBlanks(m_text, at + 1);
            m_next = separator == ':' || m_open.back()->is_array() ? Next::Value : Next::Name;
        }
        return at;
    }

    // Whether a token starting at text[at] is one the parser reads there;
    // any other stops it at once.
    bool tokenBelongsAt(std::size_t at) const
    {
        switch (m_next) {
        case Next::Value:
            return true;
        case Next::Name:
            return m_text[at] == '"';
        case Next::Colon:
        case Next::Comma:
            return false;
        }
        return false;
    }

    Json &place(Json value)
    {
        if (m_open.empty()) {
            m_root = std::move(value);
            return m_root;
        }
        Json &parent = *m_open.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return parent.back();
        }
        // The names are known to differ, so the member is added without the
        // object's search for one of the same name, which grows with the object.
        auto &members = parent.get_ref<Json::object_t &>();
        members.emplace_back(std::move(m_name), std::move(value));
        return members.back().second;
    }

    bool add(Json value)
    {
        // The parser has read the byte after a number to see that it ends.
        passed(Next::Comma, readSoFar() - (value.is_number() ? 1 : 0));
        place(std::move(value));
        return !m_open.empty();
    }

    bool open(Json container)
    {
        const bool list = container.is_array();
        m_open.push_back(&place(std::move(container)));
        m_names.emplace_back();
        passed(list ? Next::Value : Next::Name, readSoFar());
        if (list && m_open.size() - 1 == MaxDepth) {
            // Anything but its end would be too deep.
            const std::size_t at = skipBlanks(m_text, readSoFar());
            if (at < m_text.size() && m_text[at] != ']')
                notJson(at + 1);
        }
        return true;
    }

    bool close()
    {
        m_open.pop_back();
        m_names.pop_back();
        passed(Next::Comma, readSoFar());
        return !m_open.empty();
    }

    std::string_view m_text;
    const char *const &m_readTo;
    Json m_root;
    std::vector<Json *> m_open;
    // The names seen in each open object (none for a list).
    std::vector<std::unordered_set<std::string>> m_names;
    std::string m_name;
    Next m_next = Next::Value;
    std::size_t m_lastEnd = 0;
};

// The file's one JSON value, RFC 8259 to the letter.
Json readJson(std::string_view text)
{
    // The parser would skip a byte-order mark here, a second one after the
    // one already taken off; no JSON text starts with its first byte.
    if (!text.empty() && text.front() == '\xEF')
        notJson(1);
    // With a blank after the file, the parser reads the byte after a number
    // wherever the number is, and a file cut off is found past its end.
    const std::string padded = std::string(text) + ' ';
    const char *readTo = padded.data();
    TreeBuilder builder(std::string_view(padded.data(), text.size()), readTo);
    Json::sax_parse(CountingIterator(padded.data(), &readTo),
                    CountingIterator(padded.data() + padded.size(), &readTo), &builder);
    const std::size_t after = skipBlanks(text, builder.valueEnd());
    if (after != text.size())
        notJson(after + 1);
    return std::move(builder.tree());
}

// ---- From the JSON tree to a plan, naming the place of every fault. ----

class Fields
{
public:
    Fields(const Json &value, std::string place)
        : m_object(value),
          m_place(std::move(place))
    {
        if (!value.is_object() && m_place.empty())
            refuse(RP_TRANSLATE_NOOP("PlanFile", "the file should be an object"));
        if (!value.is_object())
            refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be an object"), {literal(m_place)});
    }

    const Json *find(std::string_view key) const
    {
        const auto found = m_object.find(key);
        return found == m_object.end() ? nullptr : &*found;
    }

    const Json &at(std::string_view key) const
    {
        if (const Json *value = find(key))
            return *value;
        refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" is missing"), {literal(where(key))});
    }

    std::string where(std::string_view key) const
    {
        return m_place.empty() ? std::string(key) : m_place + "." + std::string(key);
    }

    std::string text(std::string_view key) const { return textOf(at(key), where(key)); }
    bool flag(std::string_view key) const { return flagOf(at(key), where(key)); }
    int whole(std::string_view key, int low, int high) const
    {
        return wholeOf(at(key), where(key), low, high);
    }

    static std::string textOf(const Json &value, const std::string &place)
    {
        const auto *text = value.get_ptr<const std::string *>();
        if (!text)
            refuse(ShouldBeText, {literal(place)});
        if (text->size() > PlanTextMaxBytes)
            refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" is longer than %2 bytes"),
                   {literal(place), number(PlanTextMaxBytes)});
        if (text->find('\0') != std::string::npos)
            refuse(HoldsNull, {literal(place)});
        return *text;
    }

    static bool flagOf(const Json &value, const std::string &place)
    {
        const bool *flag = value.get_ptr<const bool *>();
        if (!flag)
            refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be true or false"),
                   {literal(place)});
        return *flag;
    }

    // Written as a whole number: 25, not 25.0 or 2.5e1. The parser keeps one
    // without a minus sign as unsigned, one with it as signed.
    static int wholeOf(const Json &value, const std::string &place, int low, int high)
    {
        long long whole = 0;
        bool ok = false;
        if (const auto *number = value.get_ptr<const Json::number_unsigned_t *>()) {
            ok = *number <= Json::number_unsigned_t(high);
            whole = ok ? static_cast<long long>(*number) : 0;
        } else if (const auto *number = value.get_ptr<const Json::number_integer_t *>()) {
            ok = true;
            whole = *number;
        }
        if (!ok || whole < low || whole > high)
            refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be a whole number from %2 to %3"),
                   {literal(place), number(low), number(high)});
        return int(whole);
    }

private:
    const Json &m_object;
    std::string m_place;
};

const Json &rowsOf(const Fields &page, std::string_view pageName, std::size_t limit)
{
    const Json &rows = page.at("rows");
    if (!rows.is_array())
        refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be a list"),
               {literal(page.where("rows"))});
    if (rows.size() > limit)
        refuse(RP_TRANSLATE_NOOP("PlanFile", "the %1 page has %2 rows; it can show at most %3"),
               {literal(std::string(pageName)), number(rows.size()), number(limit)});
    return rows;
}

std::string rowPlace(const Fields &page, std::size_t index)
{
    return page.where("rows") + "[" + std::to_string(index) + "]";
}

NvrPlan readNvr(const Fields &page)
{
    NvrPlan plan;
    plan.model = page.text("model");
    plan.recordSubStream = page.flag("recordSubStream");
    plan.recordMobileStream = page.flag("recordMobileStream");
    plan.diskSize = page.text("diskSize");
    const Json &rows = rowsOf(page, NvrPageName, NvrPlanRowLimit);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields row(rows[i], rowPlace(page, i));
        plan.rows.push_back({row.flag("ticked"), row.text("bitrate")});
    }
    return plan;
}

HybridPlan readHybrid(const Fields &page)
{
    HybridPlan plan;
    plan.model = page.text("model");
    plan.recordSubStream = page.flag("recordSubStream");
    plan.recordMobileStream = page.flag("recordMobileStream");
    plan.diskSize = page.text("diskSize");
    const Json &rows = rowsOf(page, HybridPageName, PagePlanRowLimit);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields row(rows[i], rowPlace(page, i));
        plan.rows.push_back({row.flag("ticked"), row.text("cameraType"), row.text("quality")});
    }
    return plan;
}

DvrPlan readDvr(const Fields &page)
{
    DvrPlan plan;
    plan.model = page.text("model");
    plan.recordMobileStream = page.flag("recordMobileStream");
    const std::string system = page.text("videoSystem");
    if (system != "NTSC" && system != "PAL")
        refuse(RP_TRANSLATE_NOOP("PlanFile", "\"%1\" should be \"NTSC\" or \"PAL\""),
               {literal(page.where("videoSystem"))});
    plan.pal = system == "PAL";
    plan.diskSize = page.text("diskSize");
    const Json &rows = rowsOf(page, DvrPageName, PagePlanRowLimit);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Fields row(rows[i], rowPlace(page, i));
        plan.rows.push_back({row.flag("ticked"), row.text("resolution"), row.text("quality"),
                             row.whole("frameRate", 0, DVRMaxFrameRate(plan.pal))});
    }
    return plan;
}

std::optional<int> retentionOf(const Fields &page)
{
    if (!page.find("retentionDays"))
        return std::nullopt;
    return page.whole("retentionDays", MinRetentionDays, MaxRetentionDays);
}

// Optional as a whole and field by field: absent is empty.
QuoteDetails readQuote(const Fields &top)
{
    QuoteDetails quote;
    const Json *value = top.find("quote");
    if (!value)
        return quote;
    const Fields fields(*value, "quote");
    // No longer than the dialog's fields take, so a plan opens as it was saved.
    const auto text = [&fields](std::string_view key) {
        if (!fields.find(key))
            return std::string();
        std::string read = fields.text(key);
        if (characterCount(read) > QuoteTextMaxChars)
            refuse(LongerThanCharacters, {literal(fields.where(key)), number(QuoteTextMaxChars)});
        return read;
    };
    quote.customer = text("customer");
    quote.site = text("site");
    quote.number = text("number");
    if (const Json *notes = fields.find("notes")) {
        const std::string place = fields.where("notes");
        const auto *read = notes->get_ptr<const std::string *>();
        if (!read)
            refuse(ShouldBeText, {literal(place)});
        if (characterCount(*read) > QuoteNotesMaxChars)
            refuse(LongerThanCharacters, {literal(place), number(QuoteNotesMaxChars)});
        if (read->find('\0') != std::string::npos)
            refuse(HoldsNull, {literal(place)});
        quote.notes = *read;
    }
    return quote;
}

// Checked wherever they are, and kept only beside retention days, the only
// place they have a meaning.
RecordingSchedule scheduleOf(const Fields &page)
{
    RecordingSchedule schedule;
    if (page.find("recordingHoursPerDay"))
        schedule.hoursPerDay =
            page.whole("recordingHoursPerDay", MinRecordingHours, MaxRecordingHours);
    if (page.find("recordedSharePercent"))
        schedule.sharePercent =
            page.whole("recordedSharePercent", MinRecordedShare, MaxRecordedShare);
    return page.find("retentionDays") ? schedule : RecordingSchedule{};
}

PlanDocument readDocument(const Json &root)
{
    if (!root.is_object())
        refuse(NotAPlan);
    const Fields top(root, "");
    const Json *format = top.find("format");
    const auto *name = format ? format->get_ptr<const std::string *>() : nullptr;
    if (!name || *name != PlanFormatName)
        refuse(NotAPlan);
    const int version = top.whole("formatVersion", 1, 1'000'000);
    if (version > PlanFormatVersion)
        refuse(RP_TRANSLATE_NOOP("PlanFile", "it was made by a newer Recording Planner (format "
                                             "%1); this one reads format %2"),
               {number(version), number(PlanFormatVersion)});
    // Written for people reading the file; checked only for their type.
    if (top.find("writtenBy"))
        top.text("writtenBy");
    if (top.find("catalogueVersion"))
        top.whole("catalogueVersion", 0, 1'000'000);

    PlanDocument document;
    const std::string current = top.text("currentPage");
    const std::optional<Page> page = planPageFromKey(current);
    if (!page)
        refuse(RP_TRANSLATE_NOOP("PlanFile", "\"currentPage\" names no page: \"%1\""),
               {literal(current)});
    document.plan.current = *page;
    document.quote = readQuote(top);

    const Fields pages(top.at("pages"), "pages");
    const Fields nvr(pages.at("nvr"), "pages.nvr");
    const Fields hybrid(pages.at("hybrid"), "pages.hybrid");
    const Fields dvr(pages.at("dvr"), "pages.dvr");
    for (const auto &member : top.at("pages").items()) {
        if (!planPageFromKey(member.key()))
            refuse(RP_TRANSLATE_NOOP("PlanFile", "\"pages\" names an unknown page: \"%1\""),
                   {literal(member.key())});
    }
    document.plan.nvr = readNvr(nvr);
    document.plan.hybrid = readHybrid(hybrid);
    document.plan.dvr = readDvr(dvr);
    document.retentionDays[std::size_t(Page::NVR)] = retentionOf(nvr);
    document.retentionDays[std::size_t(Page::HYBRID)] = retentionOf(hybrid);
    document.retentionDays[std::size_t(Page::DVR)] = retentionOf(dvr);
    document.recordingSchedules[std::size_t(Page::NVR)] = scheduleOf(nvr);
    document.recordingSchedules[std::size_t(Page::HYBRID)] = scheduleOf(hybrid);
    document.recordingSchedules[std::size_t(Page::DVR)] = scheduleOf(dvr);
    return document;
}

// ---- Writing ----

// Texts as the library takes them: UTF-8.
Json text(std::string_view value)
{
    return asUtf8(value);
}

Json pageEnd(Json page, const std::string &diskSize, std::optional<int> days,
             const RecordingSchedule &schedule)
{
    page["diskSize"] = text(diskSize);
    if (days) {
        page["retentionDays"] = *days;
        // Around the clock, the file stays as older programs wrote it.
        if (schedule.hoursPerDay != MaxRecordingHours)
            page["recordingHoursPerDay"] = schedule.hoursPerDay;
        if (schedule.sharePercent != MaxRecordedShare)
            page["recordedSharePercent"] = schedule.sharePercent;
    }
    return page;
}

void indent(std::string &out, int level)
{
    out.append(std::size_t(level) * 2, ' ');
}

// Two spaces a level, a member a line, and an object in a list, a page's
// row, on one line: { "ticked": true, "bitrate": "2.0Mbps" }. The library's
// own layout puts every member on a line of its own, so the layout is made
// here; every name and value, escapes and all, is the library's.
void layOut(std::string &out, const Json &value, int level, bool oneLine)
{
    if (value.is_object() && !value.empty()) {
        out += oneLine ? "{ " : "{\n";
        std::size_t left = value.size();
        for (const auto &member : value.items()) {
            if (!oneLine)
                indent(out, level + 1);
            out += Json(member.key()).dump() + ": ";
            layOut(out, member.value(), level + 1, oneLine);
            out += --left > 0 ? "," : "";
            out += oneLine ? " " : "\n";
        }
        if (!oneLine)
            indent(out, level);
        out += '}';
    } else if (value.is_array() && !value.empty()) {
        out += "[\n";
        std::size_t left = value.size();
        for (const Json &item : value) {
            indent(out, level + 1);
            layOut(out, item, level + 1, true);
            out += --left > 0 ? ",\n" : "\n";
        }
        indent(out, level);
        out += ']';
    } else {
        out += value.dump();
    }
}

} // namespace

std::string_view planPageKey(Page page)
{
    switch (page) {
    case Page::NVR:
        return "nvr";
    case Page::HYBRID:
        return "hybrid";
    case Page::DVR:
        return "dvr";
    }
    return "nvr";
}

std::optional<Page> planPageFromKey(std::string_view key)
{
    for (Page page : {Page::NVR, Page::HYBRID, Page::DVR}) {
        if (planPageKey(page) == key)
            return page;
    }
    return std::nullopt;
}

std::string writePlanFile(const PlanDocument &document, std::string_view programVersion)
{
    const WindowPlan &plan = document.plan;
    auto end = [&document](Json page, const std::string &diskSize, Page which) {
        return pageEnd(std::move(page), diskSize, document.retentionDays[std::size_t(which)],
                       document.recordingSchedules[std::size_t(which)]);
    };

    Json nvr = {{"model", text(plan.nvr.model)},
                {"recordSubStream", plan.nvr.recordSubStream},
                {"recordMobileStream", plan.nvr.recordMobileStream},
                {"rows", Json::array()}};
    for (const NvrRowPlan &row : plan.nvr.rows)
        nvr["rows"].push_back({{"ticked", row.ticked}, {"bitrate", text(row.bitrate)}});

    Json hybrid = {{"model", text(plan.hybrid.model)},
                   {"recordSubStream", plan.hybrid.recordSubStream},
                   {"recordMobileStream", plan.hybrid.recordMobileStream},
                   {"rows", Json::array()}};
    for (const HybridRowPlan &row : plan.hybrid.rows)
        hybrid["rows"].push_back({{"ticked", row.ticked},
                                  {"cameraType", text(row.cameraType)},
                                  {"quality", text(row.quality)}});

    Json dvr = {{"model", text(plan.dvr.model)},
                {"recordMobileStream", plan.dvr.recordMobileStream},
                {"videoSystem", plan.dvr.pal ? "PAL" : "NTSC"},
                {"rows", Json::array()}};
    for (const DvrRowPlan &row : plan.dvr.rows)
        dvr["rows"].push_back({{"ticked", row.ticked},
                               {"resolution", text(row.resolution)},
                               {"quality", text(row.quality)},
                               {"frameRate", row.frameRate}});

    Json file = {{"format", PlanFormatName},
                 {"formatVersion", PlanFormatVersion},
                 {"writtenBy", text(programVersion)},
                 {"catalogueVersion", CatalogueVersion},
                 {"currentPage", planPageKey(plan.current)}};
    if (!document.quote.empty()) {
        const QuoteDetails &quote = document.quote;
        file["quote"] = {{"customer", text(quote.customer)},
                         {"site", text(quote.site)},
                         {"number", text(quote.number)},
                         {"notes", text(quote.notes)}};
    }
    file["pages"] = {{"nvr", end(std::move(nvr), plan.nvr.diskSize, Page::NVR)},
                     {"hybrid", end(std::move(hybrid), plan.hybrid.diskSize, Page::HYBRID)},
                     {"dvr", end(std::move(dvr), plan.dvr.diskSize, Page::DVR)}};

    std::string out;
    layOut(out, file, 0, false);
    out += '\n';
    return out;
}

PlanReading readPlanFile(std::string_view bytes)
{
    PlanReading reading;
    try {
        if (bytes.size() > PlanFileMaxBytes)
            refuse(RP_TRANSLATE_NOOP("PlanFile", "it is larger than 1 MiB"));
        if (bytes.empty())
            refuse(RP_TRANSLATE_NOOP("PlanFile", "it is empty"));
        // A byte-order mark is not JSON, but editors on Windows write one.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        if (!validUtf8(bytes))
            refuse(RP_TRANSLATE_NOOP("PlanFile",
                                     "it is not a Recording Planner plan (not UTF-8 text)"));
        reading.document = readDocument(readJson(bytes));
    } catch (const BadFile &bad) {
        reading.document.reset();
        reading.error = bad.reason;
    }
    return reading;
}

} // namespace rp
