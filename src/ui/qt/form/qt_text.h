// The core's UTF-8 texts as the widgets take them.
#pragma once

#include <QString>

#include <string_view>

namespace zephalon {

inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace zephalon
