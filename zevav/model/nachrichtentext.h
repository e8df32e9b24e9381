// Texts of the electricity records in the protocol messages. Protocol
// string fields must hold UTF-8; the 8-bit code texts (Latin-1 bytes)
// are converted on the way in and out so that a peer can parse them.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QString>
#include <string>

inline std::string nachricht_utf8(const QString& text) { return text.toStdString(); }

inline CQString nachricht_text(const std::string& utf8) { return CQString(QString::fromStdString(utf8)); }

inline std::string latin1_in_nachricht(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<int>(latin1.size())).toStdString();
}

// Characters without a Latin-1 form become '?', as when such a code is typed.
inline std::string latin1_aus_nachricht(const std::string& utf8)
{
    return QString::fromStdString(utf8).toLatin1().toStdString();
}
