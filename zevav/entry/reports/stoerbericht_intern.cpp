/*
 * Turns numbers, catalogue codes and free text into the strings of the HTML report pages. Nothing
 * here keeps state: zeile writes to the stream it is given, and the other helpers return a string
 * that the caller places in its own markup.
 */
#include "zevav/entry/reports/stoerbericht_intern.h"

#include "zevav/model/cinfobasis.h"

#include "foundation/steuer/cqhtml.h"

#include <QCoreApplication>
#include <QTextStream>

namespace stoerbericht {

void zeile(QTextStream& seite, const QString& text) { seite << text << '\n'; }

QString zahl(double wert) { return QStringLiteral("%1").arg(wert); }

QString zahl_lokal(double wert) { return QStringLiteral("%L1").arg(wert == NICHT_GESETZT ? 0.0 : wert); }

QString katalogtext(const char* katalog, const QString& code)
{
    const CInfoBasis* basis = finde_infobasis(CQString(katalog));
    return basis ? QString(basis->gib_text_zu_schluessel(CQString(code))) : QString();
}

QString html(const QString& text) { return CQHtml::ersetze_html_zeichen(CQString(text)); }

QString html_mit_umbruch(const QString& text)
{
    // Escaping comes first, or the inserted break tags would be escaped as well. A CR LF pair
    // gives two breaks.
    QString t = html(text);
    t.replace(QLatin1Char('\n'), QStringLiteral("<BR>"));
    t.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
    return t;
}

QString tr(const char* text) { return QCoreApplication::translate("QObject", text); }

QString ja_nein(int wert)
{
    if (wert == 99999999) return QStringLiteral("???");
    return wert != 0 ? tr("Ja") : tr("Nein");
}

}  // namespace stoerbericht
