/*
 * Reads and writes single fields of a binary file through a QDataStream and turns failed reads
 * into a CQFehler that names the calling method. vorbereite must run before the first number,
 * because a QDataStream starts out big-endian. Numbers pass through lies_zahl, which checks the
 * stream after each read; a text is a 32-bit byte count followed by that many UTF-8 bytes. The
 * write functions leave the stream's status for the caller to query.
 */
#include "zevav/model/binaerdatei.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <limits>

namespace binaerdatei {

namespace {

[[noreturn]] void eingabefehler(const char* methode, const QString& text)
{
    throw CQFehler(E_EINGABEFEHLER, nullptr, CQString(methode), CQString(text));
}

[[noreturn]] void zu_kurz(const char* methode)
{
    eingabefehler(methode, QCoreApplication::translate("QObject", "Datei endet vor dem Ende des Eintrags"));
}

// After a read: a read past the end is a file that ends too early. The
// stream tells it itself, so the device's size is not asked for each field.
void pruefe_status(QDataStream& datei, const char* methode)
{
    // Has to be tested before the general case, which would also catch a read past the end and
    // report it with the less exact message.
    if (datei.status() == QDataStream::ReadPastEnd) zu_kurz(methode);
    if (datei.status() != QDataStream::Ok)
        eingabefehler(methode, QCoreApplication::translate("QObject", "Datei kann nicht gelesen werden"));
}

}  // namespace

int64_t rest(QDataStream& datei)
{
    QIODevice* geraet = datei.device();
    if (!geraet) return 0;
    // A sequential device has no fixed end to measure against, so only the bytes ready now are
    // reported; more may still arrive.
    if (geraet->isSequential()) return geraet->bytesAvailable();
    const int64_t n = geraet->size() - geraet->pos();
    // A position behind the end counts as nothing left: size 100 and position 120 give 0, not -20.
    return n < 0 ? 0 : n;
}

void vorbereite(QDataStream& datei)
{
    datei.setByteOrder(QDataStream::LittleEndian);
    datei.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

template <class T>
T lies_zahl(QDataStream& datei, const char* methode)
{
    T wert{};
    datei >> wert;
    pruefe_status(datei, methode);
    return wert;
}

int32_t lies_int32(QDataStream& datei, const char* methode) { return lies_zahl<qint32>(datei, methode); }
uint32_t lies_uint32(QDataStream& datei, const char* methode) { return lies_zahl<quint32>(datei, methode); }
double lies_double(QDataStream& datei, const char* methode) { return lies_zahl<double>(datei, methode); }
uint8_t lies_byte(QDataStream& datei, const char* methode) { return lies_zahl<quint8>(datei, methode); }

QByteArray lies_bytes(QDataStream& datei, int32_t n, int32_t hoechstens, const char* methode)
{
    // Must precede the buffer, since lies_text passes on a length taken straight from the file. A
    // length equal to hoechstens is still accepted.
    if (n < 0 || n > hoechstens)
        eingabefehler(methode, QCoreApplication::translate("QObject", "Unzulässige Textlänge %1").arg(n));
    // n is bounded by hoechstens: the buffer is made before the read shows
    // whether the file holds that much.
    QByteArray bytes(n, '\0');
    // A short read and the error value -1 both differ from n, so either is reported as a file that
    // ends too early.
    if (n > 0 && datei.readRawData(bytes.data(), n) != n) zu_kurz(methode);
    return bytes;
}

CQString lies_text(QDataStream& datei, int32_t hoechstens, const char* methode)
{
    const int32_t n = lies_int32(datei, methode);
    const QByteArray bytes = lies_bytes(datei, n, hoechstens, methode);
    return CQString(QString::fromUtf8(bytes.constData(), bytes.size()));
}

void schreibe_int32(QDataStream& datei, int32_t wert) { datei << static_cast<qint32>(wert); }
void schreibe_uint32(QDataStream& datei, uint32_t wert) { datei << static_cast<quint32>(wert); }
void schreibe_double(QDataStream& datei, double wert) { datei << wert; }
void schreibe_byte(QDataStream& datei, uint8_t wert) { datei << static_cast<quint8>(wert); }

void schreibe_text(QDataStream& datei, const QString& text)
{
    schreibe_text(datei, text, std::numeric_limits<int32_t>::max());
}

void schreibe_text(QDataStream& datei, const QString& text, int32_t hoechstens)
{
    const QByteArray bytes = text.toUtf8();
    int n = bytes.size();
    if (n > hoechstens) {
        n = hoechstens < 0 ? 0 : hoechstens;
        // Bytes 10xxxxxx continue the character before them.
        while (n > 0 && (static_cast<unsigned char>(bytes[n]) & 0xC0) == 0x80) --n;
    }
    // Written after the shortening, so that the count equals the bytes that follow; lies_text
    // relies on this to find the next field.
    datei << static_cast<qint32>(n);
    datei.writeRawData(bytes.constData(), n);
}

}  // namespace binaerdatei
