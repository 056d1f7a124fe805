#include "catalogue/Catalogue.h"

#include <algorithm>
#include <array>

namespace rp {

namespace {

// DVR models have no bitrate limit, so they get no MaxBitRateMap entry.
constexpr int kNoMax = -1;

// Light sub stream: the model records a lighter sub stream and earns the
// network allowance for at most four channels.
constexpr bool kLight = true;

// Which of its page's two model lists offers a model, if any. The DVR page
// has one list.
enum class Offered : std::uint8_t { No, List1, List2 };

struct Model {
    std::string_view name;
    int channels;
    int maxBitRateMbps;
    MACHINE_TYPE type;
    Offered offered = Offered::No;
    bool lightSubStream = false;
};

// Every known model, offered or not, in the order the selectors offer them.
// Models in no list are accepted when typed exactly.
constexpr std::array<Model, 47> kModels = {{
    {"MT-101", 4, 16, MACHINE_TYPE::NVR_4MBPS, Offered::List1},
    {"MT-102", 16, 24, MACHINE_TYPE::NVR_4MBPS, Offered::List1, kLight},
    {"MT-103", 9, 36, MACHINE_TYPE::NVR_4MBPS, Offered::List1},
    {"MT-104", 4, 24, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"MT-105", 4, 24, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"MT-106", 9, 45, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"MT-107", 9, 24, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"MT-108", 16, 64, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"MT-109", 25, 100, MACHINE_TYPE::NVR_8MBPS, Offered::List2},
    {"QV-101", 16, 24, MACHINE_TYPE::NVR_4MBPS, Offered::No, kLight},
    {"QV-102", 4, 16, MACHINE_TYPE::NVR_4MBPS},
    {"QV-103", 4, 14, MACHINE_TYPE::NVR_4MBPS},
    {"QV-104", 9, 36, MACHINE_TYPE::NVR_4MBPS},
    {"QV-105", 25, 100, MACHINE_TYPE::NVR_8MBPS},
    {"QV-106", 16, 64, MACHINE_TYPE::NVR_8MBPS},
    {"QV-107", 9, 45, MACHINE_TYPE::NVR_8MBPS},
    {"QV-108", 6, 36, MACHINE_TYPE::NVR_8MBPS},
    {"QV-109", 12, 54, MACHINE_TYPE::NVR_8MBPS},
    {"QV-110", 16, 100, MACHINE_TYPE::NVR_8MBPS},
    {"QV-111", 4, 24, MACHINE_TYPE::NVR_8MBPS},
    {"QV-112", 4, 24, MACHINE_TYPE::NVR_8MBPS},
    {"QV-113", 9, 24, MACHINE_TYPE::NVR_8MBPS},
    {"MT-301", 4, 16, MACHINE_TYPE::HYBRID_A, Offered::List1},
    {"MT-302", 9, 27, MACHINE_TYPE::HYBRID_A, Offered::List1},
    {"MT-303", 16, 24, MACHINE_TYPE::HYBRID_A, Offered::List1, kLight},
    {"MT-304", 16, 64, MACHINE_TYPE::HYBRID_B, Offered::List2},
    {"MT-305", 9, 45, MACHINE_TYPE::HYBRID_B, Offered::List2},
    {"QV-301", 4, 16, MACHINE_TYPE::HYBRID_A},
    {"QV-302", 9, 27, MACHINE_TYPE::HYBRID_A},
    {"QV-303", 16, 24, MACHINE_TYPE::HYBRID_A, Offered::No, kLight},
    {"QV-304", 16, 64, MACHINE_TYPE::HYBRID_B},
    {"QV-305", 9, 45, MACHINE_TYPE::HYBRID_B},
    {"QV-306", 4, 24, MACHINE_TYPE::HYBRID_B},
    {"MT-501", 4, kNoMax, MACHINE_TYPE::DVR_MODEL, Offered::List1},
    {"MT-502", 4, kNoMax, MACHINE_TYPE::DVR_MODEL, Offered::List1},
    {"QV-501", 4, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-502", 4, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-503", 16, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-504", 8, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-505", 4, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-506", 8, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-507", 16, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-508", 16, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-509", 4, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-510", 4, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-511", 8, kNoMax, MACHINE_TYPE::DVR_MODEL},
    {"QV-512", 16, kNoMax, MACHINE_TYPE::DVR_MODEL},
}};

// The page a model class belongs to.
Page pageOf(MACHINE_TYPE type)
{
    switch (type) {
    case MACHINE_TYPE::NVR_4MBPS:
    case MACHINE_TYPE::NVR_8MBPS:
        return Page::NVR;
    case MACHINE_TYPE::HYBRID_A:
    case MACHINE_TYPE::HYBRID_B:
        return Page::HYBRID;
    case MACHINE_TYPE::DVR_MODEL:
        break;
    }
    return Page::DVR;
}

// Model names are ASCII; a locale's idea of case plays no part.
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

template <typename Map>
auto lookup(const Map &map, std::string_view name) -> typename Map::mapped_type
{
    // An unknown name gives the default without being stored: nothing ever
    // enumerates the maps, so storing it would change nothing visible.
    const auto it = map.find(name);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

} // namespace

void Catalogue::InitMaxBitRateMap()
{
    for (const Model &m : kModels) {
        if (m.maxBitRateMbps != kNoMax)
            MaxBitRateMap.insert_or_assign(std::string(m.name), m.maxBitRateMbps);
    }
}

void Catalogue::InitChannelCountMap()
{
    for (const Model &m : kModels)
        ChannelCountMap.insert_or_assign(std::string(m.name), m.channels);
}

void Catalogue::InitMachineTypeMap()
{
    for (const Model &m : kModels)
        MachineTypeMap.insert_or_assign(std::string(m.name), m.type);
}

void Catalogue::InitModelLists()
{
    for (const Model &m : kModels) {
        if (m.offered == Offered::No)
            continue;
        const bool first = m.offered == Offered::List1;
        switch (pageOf(m.type)) {
        case Page::NVR:
            (first ? NVRModelList1 : NVRModelList2).emplace_back(m.name);
            break;
        case Page::HYBRID:
            (first ? HYBRIDModelList1 : HYBRIDModelList2).emplace_back(m.name);
            break;
        case Page::DVR:
            DVRModelList.emplace_back(m.name);
            break;
        }
    }
}

Catalogue Catalogue::build()
{
    Catalogue c;
    c.InitMaxBitRateMap();
    c.InitChannelCountMap();
    c.InitMachineTypeMap();
    c.InitModelLists();
    return c;
}

int Catalogue::channelCount(std::string_view name) const
{
    return lookup(ChannelCountMap, name);
}

int Catalogue::maxBitRate(std::string_view name) const
{
    return lookup(MaxBitRateMap, name);
}

MACHINE_TYPE Catalogue::machineType(std::string_view name) const
{
    return lookup(MachineTypeMap, name);
}

bool Catalogue::knows(std::string_view name) const
{
    return ChannelCountMap.find(name) != ChannelCountMap.end();
}

std::string_view Catalogue::sameNameOtherCase(std::string_view name) const
{
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return asciiLower(x) == asciiLower(y); });
    };
    for (const Model &m : kModels) {
        if (m.name != name && sameLetters(m.name, name))
            return m.name;
    }
    return {};
}

bool Catalogue::lightSubStream(std::string_view name, Page page) const
{
    for (const Model &m : kModels) {
        if (m.name == name)
            return m.lightSubStream && pageOf(m.type) == page;
    }
    return false;
}

} // namespace rp
