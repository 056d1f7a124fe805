#pragma once

#include "catalogue/Catalogue.h"
#include "catalogue/Source.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rp {

// Typed numbers. Every number a user types into a selector is read here, so
// that the estimates and the signs beside the selectors agree on it.

// The decimal number at the start of a text: leading blanks, tabs and line
// breaks are skipped, then an optional sign, digits with an optional point and
// fraction, and an optional exponent ("e"/"E", optional sign, digits). Reading
// stops at the first character that cannot continue the number; a text that
// does not begin with one gives 0. The point is "." and, where the point could
// stand, the locale's decimal separator too ("2,5" reads 2.5 under ","); a
// separator that is empty or holds a digit is ignored. "inf", "nan" and
// hexadecimal forms are not numbers. A magnitude beyond the double range gives
// +-infinity, one below it +-0.
double readLeadingNumber(std::string_view text, std::string_view decimalSeparator = ".");

// The same number and how many characters of the text it takes, leading
// blanks included; a length of 0 when the text does not begin with a number.
struct LeadingNumber {
    double value = 0.0;
    std::size_t length = 0;
};
LeadingNumber scanLeadingNumber(std::string_view text, std::string_view decimalSeparator = ".");

// Selector readings: which texts a page can read from each kind of selector,
// and what to tell a user whose text it cannot. The estimates still take any
// text (an unreadable one counts as 0); these readings only decide where the
// window shows a sign.

inline constexpr Source BitrateHint = RP_TRANSLATE_NOOP("Selector", "a bitrate such as 2.0Mbps");
inline constexpr Source CameraTypeHint =
    RP_TRANSLATE_NOOP("Selector", "Analog-Camera or IP-Camera");
inline constexpr Source AnalogQualityHint =
    RP_TRANSLATE_NOOP("Selector", "an Analog-Camera quality such as 2.0Mbps(Best)");
inline constexpr Source IPQualityHint =
    RP_TRANSLATE_NOOP("Selector", "an IP-Camera quality such as 1.0Mbps");
inline constexpr Source AnyQualityHint =
    RP_TRANSLATE_NOOP("Selector", "a quality such as 2.0Mbps(Best) or 1.0Mbps");
inline constexpr Source ResolutionHint = RP_TRANSLATE_NOOP("Selector", "D1, Half-D1 or CIF");
inline constexpr Source DvrQualityHint =
    RP_TRANSLATE_NOOP("Selector", "Best, High, Standard, Medium or Low");
inline constexpr Source DiskSizeHint =
    RP_TRANSLATE_NOOP("Selector", "a disk size such as 250GB or 2.0TB");

// Whether an NVR bitrate text says a bitrate the page reads as written: a
// number of 0 or more, then nothing but blanks and "Mbps" in any letter case.
// "abc", "" and "-1Mbps" are not; nor is "512Kbps" or "4,5Mbps" under ".",
// which the estimate reads as 512 and 4 Mbit/s.
bool NVRChannelReadable(std::string_view text, std::string_view decimalSeparator = ".");

bool readsAsCameraType(std::string_view text);

// A quality is read by the row's camera type: the analog texts for
// "Analog-Camera", the IP texts for "IP-Camera". Under a camera type that is
// neither (marked itself), a text of either list is taken as readable.
bool readsAsHybridQuality(std::string_view quality, std::string_view cameraType);
Source hybridQualityHint(std::string_view cameraType);

bool readsAsResolution(std::string_view text);
bool readsAsDvrQuality(std::string_view text);

// A model text is readable when it names a known model, of any page.
bool readsAsModel(const Catalogue &catalogue, std::string_view text);
// What the model box expects: a sentence whose %1 is the model it names.
struct ModelHint {
    Source sentence;
    std::string model;
};
// "a model of this page, such as MT-105", or, for a name that differs from a
// known one only in letter case, "Model names are case-sensitive: MT-105?".
ModelHint modelHint(const Catalogue &catalogue, std::string_view text, Page page);

// Usable GB of a disk size as typed: a plain number (digits, optionally a point
// and more digits; no sign or exponent), optional blanks and "GB" or "TB" in
// any letter case ("2000GB", "1.5TB", "2.0 TB", "10tb"), by the rule of the
// listed sizes: a terabyte is 1024 GB and UsableDiskShare of it is usable, so
// "10TB" gives 9523.2, not its nominal 10240. The point is "." or the given
// separator. A text that names no size (no number, no unit, a size of 0)
// gives nothing. Every listed choice reads as listedDiskCapacityGB gives it.
std::optional<double> readDiskCapacityGB(std::string_view text,
                                         std::string_view decimalSeparator = ".");

// The nominal GB of a disk size, read as readDiskCapacityGB reads it, whose
// usable share that capacity is: "10TB" gives 10240, "1.0TB" 1024.
std::optional<double> readDiskNominalGB(std::string_view text,
                                        std::string_view decimalSeparator = ".");

} // namespace rp
