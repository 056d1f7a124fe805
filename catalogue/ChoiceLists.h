#pragma once

#include <array>
#include <string_view>

namespace rp {

// The fixed texts the selectors offer. They are also the keys from which the
// estimates derive numbers, so they must stay exactly as written.
inline constexpr std::array<std::string_view, 5> NVRQualityItemsType0 = {
    "1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0Mbps", "4.0Mbps"};
inline constexpr std::array<std::string_view, 5> NVRQualityItemsType1 = {
    "1.0Mbps", "2.0Mbps", "4.0Mbps", "6.0Mbps", "8.0Mbps"};
inline constexpr std::array<std::string_view, 5> HYBRIDAnalogQualityItems = {
    "2.0Mbps(Best)", "1.5Mbps(High)", "1.0Mbps(Standard)", "512Kbps(Medium)", "256Kbps(Low)"};
inline constexpr std::array<std::string_view, 6> HYBRIDIPQualityItems = {
    "1.0Mbps", "1.5Mbps", "2.0Mbps", "3.0MKbps", "4.0MKbps", "8.0MKbps"};
inline constexpr std::array<std::string_view, 2> CameraTypeItems = {"Analog-Camera", "IP-Camera"};
inline constexpr std::array<std::string_view, 3> DVRResolutionItems = {"D1", "Half-D1", "CIF"};
inline constexpr std::array<std::string_view, 5> DVRQualityItems = {
    "Best", "High", "Standard", "Medium", "Low"};

struct DiskSize {
    std::string_view text;
    int nominalGB; // a terabyte counts as 1024 GB
};

inline constexpr std::array<DiskSize, 13> DiskSizeItems = {{
    {"250GB", 250},     {"500GB", 500},     {"750GB", 750},     {"1.0TB", 1024},
    {"1.5TB", 1536},    {"2.0TB", 2048},    {"3.0TB", 3072},    {"4.0TB", 4096},
    {"6.0TB", 6144},    {"8.0TB", 8192},    {"12.0TB", 12288},  {"16.0TB", 16384},
    {"24.0TB", 24576},
}};

inline constexpr std::string_view DefaultDiskSize = "250GB";

// Usable GB of a disk-size text: nominal size x 0.93 for one of the thirteen
// exact texts, 0 for anything else.
double DiskCapacityGB(std::string_view diskSizeText);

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
