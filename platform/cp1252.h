#pragma once
// Texts are kept as bytes in the Windows-1252 code page; they become QStrings only at the user
// interface. These convert between the two.

#include <QString>

#include <string>
#include <string_view>

namespace platform {

QString fromCp1252(std::string_view bytes);
// Characters the code page lacks become '?'.
std::string toCp1252(const QString& text);

} // namespace platform
