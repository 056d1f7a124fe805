#pragma once

#include <array>
#include <stdexcept>

// References to one family of per-channel controls, indexed by channel number
// from 1. An index outside 1..N is a programming error and throws rather than
// touching memory that is not there.
template <typename T, int N>
class ChannelArray
{
public:
    static constexpr int size() { return N; }

    T *operator[](int channel) const
    {
        if (channel < 1 || channel > N)
            throw std::out_of_range("channel index out of range");
        return m_items[std::size_t(channel - 1)];
    }

    void bind(int channel, T *control)
    {
        if (channel < 1 || channel > N)
            throw std::out_of_range("channel index out of range");
        m_items[std::size_t(channel - 1)] = control;
    }

private:
    std::array<T *, N> m_items{};
};
