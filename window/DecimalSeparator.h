#pragma once

#include <QLocale>

#include <string>

// The decimal separator of the user's locale: the report figures show it, and
// a typed number may use it.
inline std::string decimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}
