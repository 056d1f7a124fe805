#pragma once

#include <QString>

#include <string_view>

// A text of the plain C++ layers (a choice, a caption, a hint) as Qt takes it.
inline QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
