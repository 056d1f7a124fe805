#pragma once

#include "catalogue/Catalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace rp {

// Which texts a page can read from each kind of selector, and what to tell a
// user whose text it cannot. The estimates still take any text (an unreadable
// one counts as 0); these readings only decide where the window shows a sign.

inline constexpr std::string_view BitrateHint = "a bitrate such as 2.0Mbps";
inline constexpr std::string_view CameraTypeHint = "Analog-Camera or IP-Camera";
inline constexpr std::string_view AnalogQualityHint =
    "an Analog-Camera quality such as 2.0Mbps(Best)";
inline constexpr std::string_view IPQualityHint = "an IP-Camera quality such as 1.0Mbps";
inline constexpr std::string_view AnyQualityHint = "a quality such as 2.0Mbps(Best) or 1.0Mbps";
inline constexpr std::string_view ResolutionHint = "D1, Half-D1 or CIF";
inline constexpr std::string_view DvrQualityHint = "Best, High, Standard, Medium or Low";
inline constexpr std::string_view DiskSizeHint = "a disk size such as 250GB or 2.0TB";

bool readsAsCameraType(std::string_view text);

// A quality is read by the row's camera type: the analog texts for
// "Analog-Camera", the IP texts for "IP-Camera". Under a camera type that is
// neither (marked itself), a text of either list is taken as readable.
bool readsAsHybridQuality(std::string_view quality, std::string_view cameraType);
std::string_view hybridQualityHint(std::string_view cameraType);

bool readsAsResolution(std::string_view text);
bool readsAsDvrQuality(std::string_view text);

// A model text is readable when it names a known model, of any page.
bool readsAsModel(const Catalogue &catalogue, std::string_view text);
// "a model of this page, such as MT-105", or, for a name that differs from a
// known one only in letter case, "Model names are case-sensitive: MT-105?".
std::string modelHint(const Catalogue &catalogue, std::string_view text, Page page);

// Usable GB of a disk size written as a number, optional blanks and "GB" or
// "TB" in any letter case ("2000GB", "1.5TB", "2.0 TB", "10tb"), by the rule
// of the listed sizes: a terabyte is 1024 GB and 93 % of the size is usable.
// The number's decimal point is "." or the given separator. A text that names
// no size (no number, no unit, a size of 0) gives nothing.
std::optional<double> readDiskCapacityGB(std::string_view text,
                                         std::string_view decimalSeparator = ".");

} // namespace rp
