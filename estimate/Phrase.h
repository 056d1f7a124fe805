#pragma once

#include "catalogue/Source.h"

#include <functional>
#include <string>
#include <vector>

// The core shows its words in English and knows no Qt; the window translates
// them where it shows them. Each is marked with RP_TRANSLATE_NOOP
// (catalogue/Source.h).
namespace rp {

// What translates a source text: Qt's QCoreApplication::translate in the
// window, nothing in the core (the English text as it is).
using Translate = std::function<std::string(const char *context, const char *text)>;

// A text as the user sees it. Either the program's own words, a whole sentence
// or caption with placeholders %1 to %9, translated whole and only then filled
// with its arguments; or a literal (a name, a figure, what the user typed),
// shown as it is.
class Phrase
{
public:
    Phrase() = default;
    Phrase(Source source, std::vector<Phrase> args = {});
    static Phrase literal(std::string text);

    bool isLiteral() const { return m_context == nullptr; }
    // The context of the program's own words; none for a literal.
    const char *context() const { return m_context; }
    // The source text with its placeholders, or the literal.
    const std::string &text() const { return m_text; }
    const std::vector<Phrase> &args() const { return m_args; }
    bool empty() const { return m_text.empty(); }

    bool operator==(const Phrase &other) const;

private:
    const char *m_context = nullptr;
    std::string m_text;
    std::vector<Phrase> m_args;
};

// The phrase translated and filled in: each %1 to %9 is replaced by its
// argument, itself rendered, in one pass, so that an argument's own "%2"
// stays as it is. A placeholder without an argument is left as written.
std::string render(const Phrase &phrase, const Translate &translate);
// As the core writes it: in English.
std::string english(const Phrase &phrase);

// Whole sentences of one paragraph, set one after the other.
using Paragraph = std::vector<Phrase>;
std::string render(const Paragraph &paragraph, const Translate &translate);
std::string english(const Paragraph &paragraph);

} // namespace rp
