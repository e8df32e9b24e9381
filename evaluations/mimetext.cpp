/*
 * Turns Qt strings and raw bytes into the ASCII pieces of a mail: header values on one side,
 * encoded body lines on the other. parameter_wert relies on kodiere_kopf for text that is not
 * plain ASCII, while the two body encoders work on bytes alone. No state is kept between calls.
 */
#include "evaluations/mimetext.h"

namespace mime {

namespace {

// CR, LF and other control characters except tab count as not ASCII, so such text goes into base64
// and cannot break the header line.
bool ist_ascii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7e || (c.unicode() < 0x20 && c != QLatin1Char('\t'))) return false;
    return true;
}

}  // namespace

bool hat_zeilenumbruch(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

QByteArray kodiere_kopf(const QString& text)
{
    if (ist_ascii(text)) return text.toLatin1();
    // Encoded words hold at most 75 characters: 45 bytes give 60 of base64;
    // a UTF-8 sequence is never split.
    QByteArray aus;
    const QByteArray utf8 = text.toUtf8();
    int anfang = 0;
    while (anfang < utf8.size()) {
        int ende = qMin(anfang + 45, utf8.size());
        // Byte 45 may lie inside a character: after 44 letters and an "ä" it is the second byte of
        // the "ä", so this word ends at 44.
        while (ende < utf8.size() && ende > anfang && (static_cast<unsigned char>(utf8[ende]) & 0xC0) == 0x80)
            --ende;
        if (!aus.isEmpty()) aus += "\r\n ";
        aus += "=?utf-8?B?" + utf8.mid(anfang, ende - anfang).toBase64() + "?=";
        anfang = ende;
    }
    return aus;
}

QByteArray parameter_wert(const QString& text)
{
    if (!ist_ascii(text)) return '"' + kodiere_kopf(text) + '"';
    QByteArray aus = "\"";
    for (const char c : text.toLatin1()) {
        if (c == '"' || c == '\\') aus += '\\';
        aus += c;
    }
    return aus + '"';
}

QByteArray quoted_printable(const QByteArray& bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray aus;
    QByteArray zeile;
    auto zeile_ende = [&](bool weich) {
        if (weich) zeile += '=';
        aus += zeile + "\r\n";
        zeile.clear();
    };
    // A blank before a line end would be lost in transport: it is encoded,
    // after a soft break when the line would grow too long.
    auto schuetze_blank = [&]() {
        if (!zeile.endsWith(' ') && !zeile.endsWith('\t')) return;
        const char letztes = zeile.back();
        zeile.chop(1);
        // With 75 characters ending in a blank, 74 remain and "=20" would make 77, so the line is
        // broken first.
        if (zeile.size() + 3 > 76) zeile_ende(true);
        zeile += '=';
        zeile += hex[letztes >> 4];
        zeile += hex[letztes & 0x0f];
    };
    for (int i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // The LF that follows ends the line, so CR LF gives one break; a lone CR counts as a break
        // too.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (c == '\n' || c == '\r') {
            schuetze_blank();
            zeile_ende(false);
            continue;
        }
        QByteArray stueck;
        if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
            stueck = QByteArray(1, static_cast<char>(c));
        } else {
            stueck = QByteArray("=") + hex[c >> 4] + hex[c & 0x0f];
        }
        // The limit of 75 leaves room for the "=" of a soft break.
        if (zeile.size() + stueck.size() > 75) zeile_ende(true);
        zeile += stueck;
    }
    if (!zeile.isEmpty()) {
        schuetze_blank();
        aus += zeile + "\r\n";
    }
    return aus;
}

QByteArray base64_zeilen(const QByteArray& bytes)
{
    QByteArray aus;
    // 57 is a multiple of three, so padding can only appear in the last line.
    for (int i = 0; i < bytes.size(); i += 57) aus += bytes.mid(i, 57).toBase64() + "\r\n";
    return aus;
}

}  // namespace mime
