// Checked reads of the electricity binary data file: every field is checked
// against what remains of the input, and a read that does not fit throws
// CQFehler (EINGABEFEHLER) with the given method name instead of reading
// past it. Numbers are little-endian.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>

#include <cstdint>

class QDataStream;

namespace binaerdatei {

// Bytes left in the stream's device.
int64_t rest(QDataStream& datei);
// Sets the stream to little-endian, 64-bit doubles.
void vorbereite(QDataStream& datei);

int32_t lies_int32(QDataStream& datei, const char* methode);
uint32_t lies_uint32(QDataStream& datei, const char* methode);
double lies_double(QDataStream& datei, const char* methode);
uint8_t lies_byte(QDataStream& datei, const char* methode);
// n bytes; a negative n, n above hoechstens or more than remain throws.
QByteArray lies_bytes(QDataStream& datei, int32_t n, int32_t hoechstens, const char* methode);
// int32 length, then that many bytes of UTF-8.
CQString lies_text(QDataStream& datei, int32_t hoechstens, const char* methode);

void schreibe_int32(QDataStream& datei, int32_t wert);
void schreibe_uint32(QDataStream& datei, uint32_t wert);
void schreibe_double(QDataStream& datei, double wert);
void schreibe_byte(QDataStream& datei, uint8_t wert);
// int32 byte count of the UTF-8 form, then the bytes.
void schreibe_text(QDataStream& datei, const QString& text);
// The same with the UTF-8 form cut before the first character that would
// take it beyond hoechstens bytes, so that lies_text with that limit reads it.
void schreibe_text(QDataStream& datei, const QString& text, int32_t hoechstens);

}  // namespace binaerdatei
