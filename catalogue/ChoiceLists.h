#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace rp {

// The fixed texts the selectors offer. They are also the keys from which the
// estimates derive numbers, so they must stay exactly as written.
inline constexpr std::array<std::string_view, 5> NVRQualityItemsType0 = {
    "1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0Mbps", "4.0Mbps"};
inline constexpr std::array<std::string_view, 5> NVRQualityItemsType1 = {
    "1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps", "8.0Mbps"};

// A Hybrid quality choice and the stream bitrate it stands for.
struct QualityRate {
    std::string_view text;
    double bitsPerSecond;
};

inline constexpr std::array<QualityRate, 5> HYBRIDAnalogQualityRates = {{
    {"2.0Mbps(Best)", 2'000'000},
    {"1.5Mbps(High)", 1'500'000},
    {"1.0Mbps(Standard)", 1'000'000},
    {"512Kbps(Medium)", 512'000},
    {"256Kbps(Low)", 256'000},
}};
// "MKbps" in these texts means Mbit/s. It is the designed spelling of these
// choices, and as the lookup keys they stay letter for letter.
inline constexpr std::array<QualityRate, 6> HYBRIDIPQualityRates = {{
    {"1.0Mbps", 1'000'000},
    {"1.5Mbps", 1'500'000},
    {"2.0Mbps", 2'000'000},
    {"3.0MKbps", 3'000'000},
    {"4.0MKbps", 4'000'000},
    {"8.0MKbps", 8'000'000},
}};

// The texts of a {text, ...} table, in its order, as a selector takes them.
template <typename Row, std::size_t N>
constexpr std::array<std::string_view, N> choiceTexts(const std::array<Row, N> &table)
{
    std::array<std::string_view, N> texts{};
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = table[i].text;
    return texts;
}

inline constexpr std::array<std::string_view, 5> HYBRIDAnalogQualityItems =
    choiceTexts(HYBRIDAnalogQualityRates);
inline constexpr std::array<std::string_view, 6> HYBRIDIPQualityItems =
    choiceTexts(HYBRIDIPQualityRates);

inline constexpr std::string_view AnalogCamera = "Analog-Camera";
inline constexpr std::string_view IPCamera = "IP-Camera";
inline constexpr std::array<std::string_view, 2> CameraTypeItems = {AnalogCamera, IPCamera};
inline constexpr std::array<std::string_view, 3> DVRResolutionItems = {"D1", "Half-D1", "CIF"};
inline constexpr std::array<std::string_view, 5> DVRQualityItems = {"Best", "High", "Standard",
                                                                    "Medium", "Low"};

struct DiskSize {
    std::string_view text;
    int nominalGB; // a terabyte counts as 1024 GB
};

inline constexpr std::array<DiskSize, 13> DiskSizeItems = {{
    {"250GB", 250},
    {"500GB", 500},
    {"750GB", 750},
    {"1.0TB", 1024},
    {"1.5TB", 1536},
    {"2.0TB", 2048},
    {"3.0TB", 3072},
    {"4.0TB", 4096},
    {"6.0TB", 6144},
    {"8.0TB", 8192},
    {"12.0TB", 12288},
    {"16.0TB", 16384},
    {"24.0TB", 24576},
}};

inline constexpr int GBPerTB = 1024;

inline constexpr std::string_view DefaultDiskSize = DiskSizeItems.front().text; // "250GB"

// Part of every disk is lost to formatting; this share of the nominal size is usable.
inline constexpr double UsableDiskShare = 0.93;

// Usable GB of a listed disk-size choice: its nominal size x UsableDiskShare
// for one of the thirteen texts above, matched letter for letter, and 0 for
// any other text. This is not what the window takes from its disk-size
// selector: that text may also be typed ("10TB", "2,5 tb"), and
// readDiskCapacityGB (SelectorReadings.h) reads it, with no value for a text
// that names no size. Neither gives the nominal size: "1.0TB" gives 952.32.
double listedDiskCapacityGB(std::string_view diskSizeText);

// Position of text in a list (exact match), or -1.
template <std::size_t N>
constexpr int indexOf(const std::array<std::string_view, N> &list, std::string_view text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace rp
