#pragma once

#include <cstddef>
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

// The same, with the locale's decimal separator taken as the point wherever
// "." could stand ("2,5" reads 2.5 under ","); "." is still read as well. A
// separator that is empty or holds a digit is ignored.
double readLeadingNumber(std::string_view text, std::string_view decimalSeparator);

// The number and how many characters of the text it takes, leading blanks
// included; a length of 0 when the text does not begin with a number.
struct LeadingNumber {
    double value = 0.0;
    std::size_t length = 0;
};
LeadingNumber scanLeadingNumber(std::string_view text, std::string_view decimalSeparator = ".");

} // namespace rp
