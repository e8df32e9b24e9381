/*
 * Turns an operator number into a file name, reads that file from the output folder and picks the
 * two contact values out of its lines. registriere_dvgw_ansprechpartner_leser hooks this chain
 * into the record's contact defaults and looks the folder up at each request, so a changed setting
 * counts without a new registration. A refusal on the way gives an empty pair, not an error.
 */
#include "gas/seiten/cunfall_dvgwkonf.h"

#include "gas/model/gas_fremddienste.h"
#include "gas/model/registrierung_gas.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

namespace {

// One invalid sequence is enough to read the whole text again as Latin-1: a lone byte FC ("ü"
// there) is not valid UTF-8.
QString dekodiere(const QByteArray& inhalt)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState zustand;
    const QString text = utf8->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars == 0) return text;
    return QString::fromLatin1(inhalt);
}

}  // namespace

std::pair<CQString, CQString> lies_dvgw_ansprechpartner_text(const QByteArray& inhalt)
{
    std::pair<CQString, CQString> ergebnis;
    if (inhalt.size() > kDvgwKonfMaxBytes) return ergebnis;
    QString text = dekodiere(inhalt);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    for (const QString& roh : text.split(QLatin1Char('\n'))) {
        QString zeile = roh;
        if (zeile.endsWith(QLatin1Char('\r'))) zeile.chop(1);
        const int trenner = zeile.indexOf(QLatin1Char(';'));
        // Skips a line without a separator (-1) or with an empty key (0). The value runs to the
        // end of the line, so "EHA_ANSP_TEL;12;3" gives "12;3"; of a repeated key the last line
        // counts.
        if (trenner <= 0) continue;
        const QString schluessel = zeile.left(trenner);
        const QString wert = zeile.mid(trenner + 1);
        if (schluessel == QLatin1String("EHA_ANSP_NAME"))
            ergebnis.first = CQString(wert);
        else if (schluessel == QLatin1String("EHA_ANSP_TEL"))
            ergebnis.second = CQString(wert);
    }
    return ergebnis;
}

QString gib_dvgw_konfdatei(const QString& evu)
{
    static const QRegularExpression erlaubt(QStringLiteral("\\A[0-9A-Za-z]+\\z"));
    // The number becomes part of a path, so "../x" must give no name.
    if (!erlaubt.match(evu).hasMatch()) return QString();
    return QStringLiteral("DVGW_BN_") + evu + QStringLiteral(".conf");
}

std::pair<CQString, CQString> lies_dvgw_ansprechpartner(const QString& ordner, const QString& evu)
{
    const QString name = gib_dvgw_konfdatei(evu);
    if (ordner.isEmpty() || name.isEmpty()) return {};
    const QDir dir(ordner);
    const QString pfad = dir.absoluteFilePath(name);
    // The name has no separator; the file must still lie in the folder itself.
    if (QFileInfo(pfad).absolutePath() != QFileInfo(dir.absolutePath()).absoluteFilePath()) return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    if (datei.size() > kDvgwKonfMaxBytes) return {};
    // The extra byte lets the text function refuse a file that grew after the size test.
    return lies_dvgw_ansprechpartner_text(datei.read(kDvgwKonfMaxBytes + 1));
}

void registriere_dvgw_ansprechpartner_leser()
{
    if (ist_gas_dvgw_ansprechpartner_gesetzt()) return;
    registriere_gas_dvgw_ansprechpartner([](const CQString& evu, int) -> std::pair<CQString, CQString> {
        return lies_dvgw_ansprechpartner(gib_sv_gas_dvgw_gas_ausgabeordner().gib_qwert(), evu);
    });
}
