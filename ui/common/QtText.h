#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ferrolyt::ui {

// The core speaks UTF-8; Qt speaks UTF-16. Every text crosses here.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

}  // namespace ferrolyt::ui
