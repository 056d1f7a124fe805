#pragma once

#include <algorithm>
#include <cstddef>

namespace rp {

// A GB is 2^30 bytes, that is 2^33 bits; 0x1p-33 is that factor exactly.
inline constexpr double GBPerBit = 0x1p-33;

// GB written per hour by a stream of the given bit/s. The factors are applied
// in this order (r x 60 x 60 x 2^-33) so every figure matches to the last bit.
constexpr double GBPerHour(double bitsPerSecond)
{
    return bitsPerSecond * 60 * 60 * GBPerBit;
}

// How many rows take part: the channel count, within the rows given; a
// negative count takes none.
constexpr std::size_t participatingRows(int channelCount, std::size_t rowsGiven)
{
    return std::min(static_cast<std::size_t>(std::max(channelCount, 0)), rowsGiven);
}

inline constexpr double BitsPerMbit = 1'000'000;

inline constexpr double HoursPerDay = 24;
// Nearest double to 1/24; the NVR and Hybrid reports multiply by it.
inline constexpr double DaysPerHour = 1.0 / 24;

// The allowance every recorder adds once to the hourly total: a fixed kbit/s
// per counted channel (1 kbit/s is 1,000 bit/s). Never part of a channel's own figure.
constexpr double ChannelAllowanceGBPerHour(int kbitPerChannel, int countedChannels)
{
    return GBPerHour(1000.0 * (static_cast<double>(kbitPerChannel) * std::max(countedChannels, 0)));
}

} // namespace rp
