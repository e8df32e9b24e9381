// Building blocks of MIME mail text: header encoding, quoted-printable and
// base64 lines.
#pragma once

#include <QByteArray>
#include <QString>

namespace mime {

// True when the text holds a CR or LF (never allowed in a one-line field).
bool hat_zeilenumbruch(const QString& text);
// The text as it may stand in a header: ASCII stays, anything else becomes
// one or more RFC 2047 encoded words ("=?utf-8?B?...?=").
QByteArray kodiere_kopf(const QString& text);
// A quoted parameter value (name="..."), encoded words when not ASCII.
QByteArray parameter_wert(const QString& text);
// Quoted-printable body lines (CR LF ends, at most 76 characters each).
QByteArray quoted_printable(const QByteArray& bytes);
// Base64 in lines of 76 characters (57 input bytes), each ended by CR LF,
// padded as the standard asks.
QByteArray base64_zeilen(const QByteArray& bytes);

}  // namespace mime
