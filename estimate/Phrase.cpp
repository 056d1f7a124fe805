/*
 * Builds phrases either from a source text with arguments or as literals. Rendering translates the
 * pattern first and only then substitutes each rendered argument. A paragraph renders as its
 * sentences joined by single spaces.
 */
#include "estimate/Phrase.h"

#include <cstring>
#include <utility>

namespace rp {

Phrase::Phrase(Source source, std::vector<Phrase> args)
    : m_context(source.context),
      m_text(source.text),
      m_args(std::move(args))
{ }

Phrase Phrase::literal(std::string text)
{
    Phrase phrase;
    phrase.m_text = std::move(text);
    return phrase;
}

bool Phrase::operator==(const Phrase &other) const
{
    // Contexts compare by content, not only by pointer, so equal source texts from different
    // places match; two literals both have a null context.
    const bool sameContext =
        m_context == other.m_context
        || (m_context && other.m_context && std::strcmp(m_context, other.m_context) == 0);
    return sameContext && m_text == other.m_text && m_args == other.m_args;
}

std::string render(const Phrase &phrase, const Translate &translate)
{
    if (phrase.isLiteral())
        return phrase.text();
    const std::string pattern =
        translate ? translate(phrase.context(), phrase.text().c_str()) : phrase.text();
    const std::vector<Phrase> &args = phrase.args();
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%1 quality" with the one argument CH02 gives "CH02 quality"; "%2" in that pattern,
        // "%0", or a trailing '%' maps to no argument and is copied as written.
        const std::size_t arg = next >= '1' && next <= '9' ? std::size_t(next - '1') : args.size();
        if (pattern[i] == '%' && arg < args.size()) {
            text += render(args[arg], translate);
            // Skips the digit, so substituted text is never scanned again.
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string english(const Phrase &phrase)
{
    return render(phrase, nullptr);
}

std::string render(const Paragraph &paragraph, const Translate &translate)
{
    std::string text;
    for (const Phrase &sentence : paragraph) {
        if (!text.empty())
            text += ' ';
        text += render(sentence, translate);
    }
    return text;
}

std::string english(const Paragraph &paragraph)
{
    return render(paragraph, nullptr);
}

} // namespace rp
