#include "gas/kunden/cgasmailvorlagen.h"

#include "gas/model/cgasstoerung.h"

#include "evaluations/reports/xmlberichtvorlage.h"

#include <QDateTime>
#include <QFile>
#include <QTextCodec>

namespace {

const QString BETREFF = QStringLiteral("$BETREFF[");

// Block n (0-based) of the packed comment; empty when missing.
QString gib_block(const CGasStoerung* stoerung, int n)
{
    if (!stoerung) return QString();
    const QStringList bloecke =
        QString(stoerung->gib_kommentar()).split(QString(CGasStoerung::gib_textblock_trenner()));
    return n < bloecke.size() ? bloecke.at(n) : QString();
}

}  // namespace

QString ersetze_gas_variablen(const QString& zeile, const FGasVariablenwert& wert, bool leer_als_nbsp)
{
    return ersetze_dollarvariablen(
        zeile,
        [&](const QString& variable) {
            QString text = wert ? wert(variable) : variable;
            if (leer_als_nbsp && text.isEmpty()) text = QStringLiteral("&nbsp;");
            return text;
        },
        true);
}

SGasMailtext erzeuge_gas_mailtext(const QStringList& zeilen, EGasVorlagenart art, const FGasVariablenwert& wert)
{
    const bool mit_schema = art == EGasVorlagenart::Stoerungsbericht;
    SGasMailtext ergebnis;
    QString& text = ergebnis.text;
    bool auslassen = false;
    for (QString zeile : zeilen) {
        if (zeile.startsWith(QLatin1String("//"))) {
            if (zeile.startsWith(QLatin1String("//ENDIF"))) auslassen = false;
            if (mit_schema && zeile.startsWith(QLatin1String("//IFSCHEMA_A"))) auslassen = true;
            if (mit_schema && zeile.startsWith(QLatin1String("//IFSCHEMA_B"))) auslassen = false;
            continue;
        }
        if (auslassen) continue;
        if (zeile.isEmpty()) {
            text += QLatin1Char('\n');
            continue;
        }
        if (zeile.contains(BETREFF) && !zeile.endsWith(QLatin1Char(']'))) {
            const int ende = zeile.lastIndexOf(QLatin1Char(']'));
            if (ende >= 0) zeile.truncate(ende + 1);
        }
        zeile = ersetze_gas_variablen(zeile, wert, false);
        if (!zeile.isEmpty()) text += zeile + QLatin1Char('\n');
    }
    const int anfang = text.indexOf(BETREFF);
    const int ende = anfang < 0 ? -1 : text.indexOf(QLatin1Char(']'), anfang);
    if (ende >= 0) {
        const QString teil = text.mid(anfang, ende - anfang + 1);
        text.remove(teil + QLatin1Char('\n'));
        ergebnis.betreff = teil.mid(BETREFF.size(), teil.size() - BETREFF.size() - 1);
        ergebnis.hat_betreff = true;
    }
    wandle_mail_entitaeten(text);
    return ergebnis;
}

bool lies_gas_mailvorlage(const QString& pfad, QStringList& zeilen)
{
    zeilen.clear();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) return false;
    QTextCodec::ConverterState zustand;
    QString text = QTextCodec::codecForName("UTF-8")->toUnicode(inhalt.constData(), inhalt.size(), &zustand);
    if (zustand.invalidChars > 0) text = QString::fromLatin1(inhalt);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    zeilen = text.split(QLatin1Char('\n'));
    // The last line end closes the last line.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty()) zeilen.removeLast();
    return true;
}

QString gib_gas_variablenwert(const CGasStoerung* stoerung, const QString& variable)
{
    const QString name = variable.mid(1);
    if (name == QLatin1String("datum")) return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    if (name == QLatin1String("datumuhrzeit"))
        return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    if (name == QLatin1String("meldungsbeschreibung")) return gib_block(stoerung, 0);
    if (name == QLatin1String("e_gs_x_kommentar")) return gib_block(stoerung, 1);
    return variable;
}
