/*
 * Builds lookup tables, once per Catalogue, from a fixed list of recorder models. The tables map
 * each exact name to its channel count, bitrate limit and model class, and each page gets the
 * lists of names its selectors offer. The constructor walks kModels in table order, so the offered
 * lists keep that order, and pageOf decides which page's lists a model joins. Lookups by name give
 * a default for an unknown name. sameNameOtherCase and lightSubStream search kModels directly
 * instead of the maps.
 */
#include "catalogue/Catalogue.h"

#include <algorithm>
#include <array>

namespace rp {

namespace {

// DVR models have no bitrate limit, so they get no entry in m_maxBitRates.
constexpr int kNoMax = -1;

// Light sub stream: the model records a lighter sub stream and earns the
// network allowance for at most four channels.
constexpr bool kLight = true;

// Which of its page's two model lists offers a model, if any. The DVR page
// has one list.
enum class Offered : std::uint8_t { No, List1, List2 };

// One table row; offered and lightSubStream have defaults so that most rows can leave them out.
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
    // DVR_MODEL breaks out to the return below rather than returning here, so any value that
    // matches no case also lands on the DVR page.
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
    // Only 'A' to 'Z' change, e.g. 'Q' becomes 'q'; digits and '-' pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The maps use std::less<>, so find takes the string_view as it is without building a std::string.
// For an unknown name, mapped_type{} gives 0 for the int maps and MACHINE_TYPE's zero value,
// NVR_4MBPS, for the class map.
template <typename Map>
auto lookup(const Map &map, std::string_view name) -> typename Map::mapped_type
{
    // An unknown name gives the default without being stored: nothing ever
    // enumerates the maps, so storing it would change nothing visible.
    const auto it = map.find(name);
    return it != map.end() ? it->second : typename Map::mapped_type{};
}

} // namespace

Catalogue::Catalogue()
{
    // insert_or_assign means a name repeated in kModels would keep the values of its later row.
    for (const Model &m : kModels) {
        // DVR rows carry kNoMax and get no bitrate entry, so maxBitRate gives 0 for them.
        if (m.maxBitRateMbps != kNoMax)
            m_maxBitRates.insert_or_assign(std::string(m.name), m.maxBitRateMbps);
        m_channelCounts.insert_or_assign(std::string(m.name), m.channels);
        m_machineTypes.insert_or_assign(std::string(m.name), m.type);
        // Unoffered models have already entered all the maps they qualify for, so a name typed
        // exactly is still known.
        if (m.offered == Offered::No)
            continue;
        // On the DVR page this flag plays no part: List1 and List2 models both go into
        // m_dvrModels.
        const bool first = m.offered == Offered::List1;
        switch (pageOf(m.type)) {
        case Page::NVR:
            (first ? m_nvrModels1 : m_nvrModels2).emplace_back(m.name);
            break;
        case Page::HYBRID:
            (first ? m_hybridModels1 : m_hybridModels2).emplace_back(m.name);
            break;
        case Page::DVR:
            m_dvrModels.emplace_back(m.name);
            break;
        }
    }
}

// Builds a fresh vector on each call by concatenating the stored lists, e.g. for NVR the three
// List1 models first, then the six List2 models.
std::vector<std::string> Catalogue::offeredModels(Page page) const
{
    std::vector<std::string> models;
    const auto append = [&models](const std::vector<std::string> &list) {
        models.insert(models.end(), list.begin(), list.end());
    };
    switch (page) {
    case Page::NVR:
        append(m_nvrModels1);
        append(m_nvrModels2);
        break;
    case Page::HYBRID:
        append(m_hybridModels1);
        append(m_hybridModels2);
        break;
    case Page::DVR:
        append(m_dvrModels);
        break;
    }
    return models;
}

int Catalogue::channelCount(std::string_view name) const
{
    return lookup(m_channelCounts, name);
}

int Catalogue::maxBitRate(std::string_view name) const
{
    return lookup(m_maxBitRates, name);
}

MACHINE_TYPE Catalogue::machineType(std::string_view name) const
{
    return lookup(m_machineTypes, name);
}

bool Catalogue::knows(std::string_view name) const
{
    // Checks the channel-count map because every model enters it, whereas DVR models are absent
    // from m_maxBitRates.
    return m_channelCounts.find(name) != m_channelCounts.end();
}

std::string_view Catalogue::sameNameOtherCase(std::string_view name) const
{
    // The four-iterator std::equal returns false when the lengths differ, so only same-length
    // names are compared letter by letter.
    const auto sameLetters = [](std::string_view a, std::string_view b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return asciiLower(x) == asciiLower(y); });
    };
    // The exact name is skipped, so a name already written correctly gives empty text. Otherwise
    // the first case-insensitive match in table order is returned, e.g. "mt-101" gives "MT-101".
    for (const Model &m : kModels) {
        if (m.name != name && sameLetters(m.name, name))
            return m.name;
    }
    return {};
}

bool Catalogue::lightSubStream(std::string_view name, Page page) const
{
    // Matches the name exactly. For example, "MT-303" is light and HYBRID_A, so it gives true for
    // Page::HYBRID and false for Page::NVR. An unknown name gives false.
    for (const Model &m : kModels) {
        if (m.name == name)
            return m.lightSubStream && pageOf(m.type) == page;
    }
    return false;
}

} // namespace rp
