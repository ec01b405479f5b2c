#pragma once

#include <QString>
#include <ostream>

// Failed comparisons of Qt texts print the text, not its bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
