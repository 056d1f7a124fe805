#include "estimate/PlanFile.h"

#include "catalogue/CatalogueVersion.h"
#include "estimate/Retention.h"

#include <charconv>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace rp {

namespace {

// ---- A strict JSON reader (RFC 8259), just big enough for a plan. ----

struct JsonValue;
using JsonMembers = std::vector<std::pair<std::string, JsonValue>>;
using JsonItems = std::vector<JsonValue>;

struct JsonNumber {
    std::string text; // as written, read when its use is known
};

struct JsonValue {
    std::variant<std::nullptr_t, bool, JsonNumber, std::string, JsonItems, JsonMembers> value;
};

struct BadFile {
    std::string reason;
};

// Nesting a plan never needs; it bounds the reader's recursion.
constexpr int MaxDepth = 16;

class JsonReader
{
public:
    explicit JsonReader(std::string_view text)
        : m_text(text)
    {
    }

    JsonValue document()
    {
        JsonValue value = read(0);
        skipBlanks();
        if (m_at != m_text.size())
            notJson();
        return value;
    }

private:
    [[noreturn]] void cutOff() const { throw BadFile{"it is cut off"}; }
    [[noreturn]] void notJson() const
    {
        throw BadFile{"it is not a Recording Planner plan (not JSON at byte "
                      + std::to_string(m_at + 1) + ")"};
    }

    char peek()
    {
        if (m_at >= m_text.size())
            cutOff();
        return m_text[m_at];
    }

    void skipBlanks()
    {
        while (m_at < m_text.size()
               && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\n'
                   || m_text[m_at] == '\r'))
            ++m_at;
    }

    void expectWord(std::string_view word)
    {
        for (char c : word) {
            if (peek() != c)
                notJson();
            ++m_at;
        }
    }

    JsonValue read(int depth)
    {
        if (depth > MaxDepth)
            notJson();
        skipBlanks();
        switch (peek()) {
        case '{':
            return {readObject(depth)};
        case '[':
            return {readArray(depth)};
        case '"':
            return {readString()};
        case 't':
            expectWord("true");
            return {true};
        case 'f':
            expectWord("false");
            return {false};
        case 'n':
            expectWord("null");
            return {nullptr};
        default:
            return {readNumber()};
        }
    }

    JsonMembers readObject(int depth)
    {
        JsonMembers members;
        ++m_at; // '{'
        skipBlanks();
        if (peek() == '}') {
            ++m_at;
            return members;
        }
        for (;;) {
            skipBlanks();
            if (peek() != '"')
                notJson();
            std::string key = readString();
            for (const auto &member : members) {
                if (member.first == key)
                    throw BadFile{"it names \"" + key + "\" twice in one place"};
            }
            skipBlanks();
            if (peek() != ':')
                notJson();
            ++m_at;
            JsonValue value = read(depth + 1);
            members.emplace_back(std::move(key), std::move(value));
            skipBlanks();
            const char next = peek();
            ++m_at;
            if (next == '}')
                return members;
            if (next != ',') {
                --m_at;
                notJson();
            }
        }
    }

    JsonItems readArray(int depth)
    {
        JsonItems items;
        ++m_at; // '['
        skipBlanks();
        if (peek() == ']') {
            ++m_at;
            return items;
        }
        for (;;) {
            items.push_back(read(depth + 1));
            skipBlanks();
            const char next = peek();
            ++m_at;
            if (next == ']')
                return items;
            if (next != ',') {
                --m_at;
                notJson();
            }
        }
    }

    unsigned hex4()
    {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= unsigned(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= unsigned(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= unsigned(c - 'A' + 10);
            else
                notJson();
            ++m_at;
        }
        return value;
    }

    static void appendUtf8(std::string &out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    std::uint32_t escapedCodePoint()
    {
        const unsigned first = hex4();
        if (first >= 0xDC00 && first <= 0xDFFF)
            notJson(); // a low surrogate alone
        if (first < 0xD800 || first > 0xDBFF)
            return first;
        if (peek() != '\\')
            notJson();
        ++m_at;
        if (peek() != 'u')
            notJson();
        ++m_at;
        const unsigned second = hex4();
        if (second < 0xDC00 || second > 0xDFFF)
            notJson();
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }

    std::string readString()
    {
        std::string out;
        ++m_at; // '"'
        for (;;) {
            const char c = peek();
            ++m_at;
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                --m_at;
                notJson();
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            const char e = peek();
            ++m_at;
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': appendUtf8(out, escapedCodePoint()); break;
            default:
                --m_at;
                notJson();
            }
        }
    }

    JsonNumber readNumber()
    {
        const std::size_t start = m_at;
        auto digits = [this] {
            const std::size_t from = m_at;
            while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9')
                ++m_at;
            return m_at - from;
        };
        if (m_at < m_text.size() && m_text[m_at] == '-')
            ++m_at;
        if (m_at >= m_text.size())
            cutOff();
        if (m_text[m_at] == '0')
            ++m_at;
        else if (digits() == 0)
            notJson();
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (digits() == 0)
                m_at >= m_text.size() ? cutOff() : notJson();
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (digits() == 0)
                m_at >= m_text.size() ? cutOff() : notJson();
        }
        return {std::string(m_text.substr(start, m_at - start))};
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

bool validUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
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
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's end.
        static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += length;
    }
    return true;
}

// ---- From the JSON tree to a plan, naming the place of every fault. ----

class Fields
{
public:
    Fields(const JsonValue &value, std::string place)
        : m_place(std::move(place))
    {
        m_members = std::get_if<JsonMembers>(&value.value);
        if (!m_members)
            throw BadFile{describe(m_place) + " should be an object"};
    }

    const JsonValue *find(std::string_view key) const
    {
        for (const auto &member : *m_members) {
            if (member.first == key)
                return &member.second;
        }
        return nullptr;
    }

    const JsonValue &at(std::string_view key) const
    {
        if (const JsonValue *value = find(key))
            return *value;
        throw BadFile{"\"" + where(key) + "\" is missing"};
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

    static std::string describe(const std::string &place)
    {
        return place.empty() ? std::string("the file") : "\"" + place + "\"";
    }

    static std::string textOf(const JsonValue &value, const std::string &place)
    {
        const auto *text = std::get_if<std::string>(&value.value);
        if (!text)
            throw BadFile{describe(place) + " should be text"};
        if (text->size() > PlanTextMaxBytes)
            throw BadFile{describe(place) + " is longer than "
                          + std::to_string(PlanTextMaxBytes) + " bytes"};
        if (text->find('\0') != std::string::npos)
            throw BadFile{describe(place) + " holds a null character"};
        return *text;
    }

    static bool flagOf(const JsonValue &value, const std::string &place)
    {
        const bool *flag = std::get_if<bool>(&value.value);
        if (!flag)
            throw BadFile{describe(place) + " should be true or false"};
        return *flag;
    }

    static int wholeOf(const JsonValue &value, const std::string &place, int low, int high)
    {
        const auto *number = std::get_if<JsonNumber>(&value.value);
        long long whole = 0;
        bool ok = false;
        if (number) {
            const char *first = number->text.data();
            const char *last = first + number->text.size();
            const auto [end, error] = std::from_chars(first, last, whole);
            ok = error == std::errc() && end == last;
        }
        if (!ok || whole < low || whole > high)
            throw BadFile{describe(place) + " should be a whole number from "
                          + std::to_string(low) + " to " + std::to_string(high)};
        return int(whole);
    }

private:
    const JsonMembers *m_members = nullptr;
    std::string m_place;
};

const JsonItems &rowsOf(const Fields &page, std::string_view pageName, std::size_t limit)
{
    const JsonValue &value = page.at("rows");
    const auto *rows = std::get_if<JsonItems>(&value.value);
    if (!rows)
        throw BadFile{"\"" + page.where("rows") + "\" should be a list"};
    if (rows->size() > limit)
        throw BadFile{"the " + std::string(pageName) + " page has " + std::to_string(rows->size())
                      + " rows; it can show at most " + std::to_string(limit)};
    return *rows;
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
    const JsonItems &rows = rowsOf(page, "NVR", NvrPlanRowLimit);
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
    const JsonItems &rows = rowsOf(page, "Hybrid", PagePlanRowLimit);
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
        throw BadFile{"\"" + page.where("videoSystem") + "\" should be \"NTSC\" or \"PAL\""};
    plan.pal = system == "PAL";
    plan.diskSize = page.text("diskSize");
    const JsonItems &rows = rowsOf(page, "DVR", PagePlanRowLimit);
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
    const JsonValue *value = top.find("quote");
    if (!value)
        return quote;
    const Fields fields(*value, "quote");
    // No longer than the dialog's fields take, so a plan opens as it was saved.
    const auto text = [&fields](std::string_view key) {
        if (!fields.find(key))
            return std::string();
        std::string read = fields.text(key);
        if (characterCount(read) > QuoteTextMaxChars)
            throw BadFile{"\"" + fields.where(key) + "\" is longer than "
                          + std::to_string(QuoteTextMaxChars) + " characters"};
        return read;
    };
    quote.customer = text("customer");
    quote.site = text("site");
    quote.number = text("number");
    if (const JsonValue *notes = fields.find("notes")) {
        const std::string place = fields.where("notes");
        const auto *read = std::get_if<std::string>(&notes->value);
        if (!read)
            throw BadFile{Fields::describe(place) + " should be text"};
        if (characterCount(*read) > QuoteNotesMaxChars)
            throw BadFile{Fields::describe(place) + " is longer than "
                          + std::to_string(QuoteNotesMaxChars) + " characters"};
        if (read->find('\0') != std::string::npos)
            throw BadFile{Fields::describe(place) + " holds a null character"};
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

PlanDocument readDocument(const JsonValue &root)
{
    if (!std::holds_alternative<JsonMembers>(root.value))
        throw BadFile{"it is not a Recording Planner plan"};
    const Fields top(root, "");
    const JsonValue *format = top.find("format");
    const auto *name = format ? std::get_if<std::string>(&format->value) : nullptr;
    if (!name || *name != PlanFormatName)
        throw BadFile{"it is not a Recording Planner plan"};
    const int version = top.whole("formatVersion", 1, 1'000'000);
    if (version > PlanFormatVersion)
        throw BadFile{"it was made by a newer Recording Planner (format " + std::to_string(version)
                      + "); this one reads format " + std::to_string(PlanFormatVersion)};
    // Written for people reading the file; checked only for their type.
    if (top.find("writtenBy"))
        top.text("writtenBy");
    if (top.find("catalogueVersion"))
        top.whole("catalogueVersion", 0, 1'000'000);

    PlanDocument document;
    const std::string current = top.text("currentPage");
    const std::optional<Page> page = planPageFromKey(current);
    if (!page)
        throw BadFile{"\"currentPage\" names no page: \"" + current + "\""};
    document.plan.current = *page;
    document.quote = readQuote(top);

    const Fields pages(top.at("pages"), "pages");
    const Fields nvr(pages.at("nvr"), "pages.nvr");
    const Fields hybrid(pages.at("hybrid"), "pages.hybrid");
    const Fields dvr(pages.at("dvr"), "pages.dvr");
    if (const JsonMembers *all = std::get_if<JsonMembers>(&top.at("pages").value)) {
        for (const auto &member : *all) {
            if (!planPageFromKey(member.first))
                throw BadFile{"\"pages\" names an unknown page: \"" + member.first + "\""};
        }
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

class JsonWriter
{
public:
    std::string &out() { return m_out; }

    void text(std::string_view value)
    {
        m_out += '"';
        // Anything that is not UTF-8 becomes U+FFFD, so the file always reads back.
        std::size_t i = 0;
        while (i < value.size()) {
            const auto c = static_cast<unsigned char>(value[i]);
            if (c >= 0x80) {
                std::size_t length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3
                                   : (c & 0xF8) == 0xF0                 ? 4
                                                                        : 1;
                if (length > 1 && i + length <= value.size()
                    && validUtf8(value.substr(i, length))) {
                    m_out.append(value.substr(i, length));
                    i += length;
                } else {
                    m_out += "\xEF\xBF\xBD";
                    ++i;
                }
                continue;
            }
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            default:
                if (c < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    m_out += "\\u00";
                    m_out += hex[c >> 4];
                    m_out += hex[c & 0xF];
                } else {
                    m_out += char(c);
                }
            }
            ++i;
        }
        m_out += '"';
    }

    void indent(int level) { m_out.append(std::size_t(level) * 2, ' '); }

    void key(int level, std::string_view name)
    {
        indent(level);
        text(name);
        m_out += ": ";
    }

    void memberText(int level, std::string_view name, std::string_view value, bool last = false)
    {
        key(level, name);
        text(value);
        end(last);
    }
    void member(int level, std::string_view name, bool value, bool last = false)
    {
        key(level, name);
        m_out += value ? "true" : "false";
        end(last);
    }
    void member(int level, std::string_view name, int value, bool last = false)
    {
        key(level, name);
        m_out += std::to_string(value);
        end(last);
    }

    void end(bool last) { m_out += last ? "\n" : ",\n"; }

private:
    std::string m_out;
};

template <typename Row, typename WriteRow>
void writeRows(JsonWriter &json, const std::vector<Row> &rows, WriteRow writeRow)
{
    json.key(3, "rows");
    if (rows.empty()) {
        json.out() += "[],\n";
        return;
    }
    json.out() += "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        json.indent(4);
        json.out() += "{ ";
        writeRow(rows[i]);
        json.out() += i + 1 == rows.size() ? " }\n" : " },\n";
    }
    json.indent(3);
    json.out() += "],\n";
}

// A row on one line: { "ticked": true, "bitrate": "2.0Mbps" }
void inline_(JsonWriter &json, std::string_view name, std::string_view value, bool last = false)
{
    json.text(name);
    json.out() += ": ";
    json.text(value);
    if (!last)
        json.out() += ", ";
}

void inlineFlag(JsonWriter &json, std::string_view name, bool value)
{
    json.text(name);
    json.out() += value ? ": true, " : ": false, ";
}

void writePageEnd(JsonWriter &json, const std::string &diskSize, std::optional<int> days,
                  const RecordingSchedule &schedule, bool last)
{
    json.memberText(3, "diskSize", diskSize, !days);
    if (days) {
        // Around the clock, the file stays as older programs wrote it.
        const bool hours = schedule.hoursPerDay != MaxRecordingHours;
        const bool share = schedule.sharePercent != MaxRecordedShare;
        json.member(3, "retentionDays", *days, !hours && !share);
        if (hours)
            json.member(3, "recordingHoursPerDay", schedule.hoursPerDay, !share);
        if (share)
            json.member(3, "recordedSharePercent", schedule.sharePercent, true);
    }
    json.indent(2);
    json.out() += last ? "}\n" : "},\n";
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
    auto days = [&document](Page page) { return document.retentionDays[std::size_t(page)]; };
    auto schedule = [&document](Page page) {
        return document.recordingSchedules[std::size_t(page)];
    };
    JsonWriter json;
    json.out() += "{\n";
    json.memberText(1, "format", PlanFormatName);
    json.member(1, "formatVersion", PlanFormatVersion);
    json.memberText(1, "writtenBy", programVersion);
    json.member(1, "catalogueVersion", CatalogueVersion);
    json.memberText(1, "currentPage", planPageKey(plan.current));
    if (!document.quote.empty()) {
        const QuoteDetails &quote = document.quote;
        json.key(1, "quote");
        json.out() += "{\n";
        json.memberText(2, "customer", quote.customer);
        json.memberText(2, "site", quote.site);
        json.memberText(2, "number", quote.number);
        json.memberText(2, "notes", quote.notes, true);
        json.indent(1);
        json.out() += "},\n";
    }
    json.key(1, "pages");
    json.out() += "{\n";

    json.key(2, "nvr");
    json.out() += "{\n";
    json.memberText(3, "model", plan.nvr.model);
    json.member(3, "recordSubStream", plan.nvr.recordSubStream);
    json.member(3, "recordMobileStream", plan.nvr.recordMobileStream);
    writeRows(json, plan.nvr.rows, [&json](const NvrRowPlan &row) {
        inlineFlag(json, "ticked", row.ticked);
        inline_(json, "bitrate", row.bitrate, true);
    });
    writePageEnd(json, plan.nvr.diskSize, days(Page::NVR), schedule(Page::NVR), false);

    json.key(2, "hybrid");
    json.out() += "{\n";
    json.memberText(3, "model", plan.hybrid.model);
    json.member(3, "recordSubStream", plan.hybrid.recordSubStream);
    json.member(3, "recordMobileStream", plan.hybrid.recordMobileStream);
    writeRows(json, plan.hybrid.rows, [&json](const HybridRowPlan &row) {
        inlineFlag(json, "ticked", row.ticked);
        inline_(json, "cameraType", row.cameraType);
        inline_(json, "quality", row.quality, true);
    });
    writePageEnd(json, plan.hybrid.diskSize, days(Page::HYBRID), schedule(Page::HYBRID), false);

    json.key(2, "dvr");
    json.out() += "{\n";
    json.memberText(3, "model", plan.dvr.model);
    json.member(3, "recordMobileStream", plan.dvr.recordMobileStream);
    json.memberText(3, "videoSystem", std::string_view(plan.dvr.pal ? "PAL" : "NTSC"));
    writeRows(json, plan.dvr.rows, [&json](const DvrRowPlan &row) {
        inlineFlag(json, "ticked", row.ticked);
        inline_(json, "resolution", row.resolution);
        inline_(json, "quality", row.quality);
        json.text("frameRate");
        json.out() += ": " + std::to_string(row.frameRate);
    });
    writePageEnd(json, plan.dvr.diskSize, days(Page::DVR), schedule(Page::DVR), true);

    json.indent(1);
    json.out() += "}\n}\n";
    return std::move(json.out());
}

PlanReading readPlanFile(std::string_view bytes)
{
    PlanReading reading;
    try {
        if (bytes.size() > PlanFileMaxBytes)
            throw BadFile{"it is larger than 1 MiB"};
        if (bytes.empty())
            throw BadFile{"it is empty"};
        // A byte-order mark is not JSON, but editors on Windows write one.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        if (!validUtf8(bytes))
            throw BadFile{"it is not a Recording Planner plan (not UTF-8 text)"};
        JsonReader reader(bytes);
        reading.document = readDocument(reader.document());
    } catch (const BadFile &bad) {
        reading.document.reset();
        reading.error = bad.reason;
    }
    return reading;
}

} // namespace rp
