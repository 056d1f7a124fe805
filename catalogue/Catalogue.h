#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rp {

// A model's class. It decides the model's page (which selector offers it, and
// whose lighter sub stream it records) and, on the NVR page, which bitrate
// choices its channels offer: only there are 0 and 1 told apart.
enum class MACHINE_TYPE : std::uint8_t {
    NVR_4MBPS = 0,
    NVR_8MBPS = 1,
    DVR_MODEL = 2,
    HYBRID_A = 3,
    HYBRID_B = 4,
};

// The page whose estimate a model's facts feed.
enum class Page : std::uint8_t { NVR, HYBRID, DVR };

// All that is known about recorder models, built once by the constructor.
// Names are compared exactly, byte for byte; a name the tables lack gives 0
// (and NVR_4MBPS).
class Catalogue
{
public:
    Catalogue();

    int channelCount(std::string_view name) const;
    int maxBitRate(std::string_view name) const;
    MACHINE_TYPE machineType(std::string_view name) const;
    // Whether the name, exactly as written, is a known model of any page.
    bool knows(std::string_view name) const;
    // The known model whose name differs from this one in letter case only,
    // or an empty text.
    std::string_view sameNameOtherCase(std::string_view name) const;
    // Whether the model records the lighter sub stream, with the network
    // allowance capped at four channels. Each page honours it only for its
    // own models: a Hybrid model typed on the NVR page records the full one.
    bool lightSubStream(std::string_view name, Page page) const;
    // The models a page's selector offers, in order: its first list, then its
    // second (the DVR page has one).
    std::vector<std::string> offeredModels(Page page) const;

private:
    std::map<std::string, int, std::less<>> m_maxBitRates;
    std::map<std::string, int, std::less<>> m_channelCounts;
    std::map<std::string, MACHINE_TYPE, std::less<>> m_machineTypes;
    std::vector<std::string> m_nvrModels1;
    std::vector<std::string> m_nvrModels2;
    std::vector<std::string> m_hybridModels1;
    std::vector<std::string> m_hybridModels2;
    std::vector<std::string> m_dvrModels;
};

} // namespace rp
