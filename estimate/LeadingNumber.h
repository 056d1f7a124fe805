#pragma once

#include <string_view>

namespace rp {

// The decimal number at the start of a text, read the same way under every
// locale (the point is always "."): leading blanks, tabs and line breaks are
// skipped, then an optional sign, digits with an optional "." and fraction,
// and an optional exponent ("e"/"E", optional sign, digits). Reading stops at
// the first character that cannot continue the number; a text that does not
// begin with one gives 0. "inf", "nan" and hexadecimal forms are not numbers.
// A magnitude beyond the double range gives +-infinity, one below it +-0.
double readLeadingNumber(std::string_view text);

} // namespace rp
