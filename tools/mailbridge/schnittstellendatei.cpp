#include "tools/mailbridge/schnittstellendatei.h"

#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/cqstring.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

const QString CRLF = QStringLiteral("\r\n");

class CZeilenleser {
public:
    explicit CZeilenleser(const QStringList& zeilen) : fzeilen(zeilen) {}
    // The next line; past the end an empty one.
    QString naechste() { return fpos < fzeilen.size() ? fzeilen.at(fpos++) : QString(); }
    int uebrig() const { return std::max(0, int(fzeilen.size()) - fpos); }
    // A count line followed by its entries; never more than there are lines.
    QStringList liste()
    {
        bool ok = false;
        const uint anzahl = naechste().toUInt(&ok);
        const int n = ok ? int(std::min<uint>(anzahl, uint(uebrig()))) : 0;
        QStringList eintraege;
        eintraege.reserve(n);
        for (int i = 0; i < n; ++i) eintraege << naechste();
        return eintraege;
    }

private:
    const QStringList& fzeilen;
    int fpos = 0;
};

QString verbunden(const QStringList& liste)
{
    QString text;
    for (const QString& eintrag : liste) text += eintrag + QLatin1Char(';');
    return text;
}

}  // namespace

SSchnittstelle lese_schnittstelle(const QStringList& zeilen)
{
    CZeilenleser leser(zeilen);
    SSchnittstelle s;
    s.fprofil = leser.naechste();
    leser.naechste();  // password line: the logon uses none
    CMailAuftrag& a = s.fauftrag;
    a.fbetreff = leser.naechste();
    a.fto = leser.liste();
    a.fcc = leser.liste();
    a.fbcc = leser.liste();
    a.fanlagen = leser.liste();
    for (QString& pfad : a.fanlagen) pfad.replace(QLatin1Char('/'), QLatin1Char('\\'));
    a.ftitel = leser.liste();
    while (leser.uebrig() > 0) a.ftext += leser.naechste() + CRLF;
    return s;
}

ESchnittstelle lese_schnittstellendatei(const QString& pfad, SSchnittstelle& ergebnis)
{
    ergebnis = SSchnittstelle();
    const QFileInfo info(pfad);
    if (!info.exists()) return ESchnittstelle::fehlt;
    if (info.size() > SCHNITTSTELLE_HOECHSTGROESSE) return ESchnittstelle::nicht_lesbar;
    CQIODatei datei{CQString(pfad)};
    if (!datei.oeffne(true, false, true, false, false)) return ESchnittstelle::nicht_lesbar;
    QTextStream* strom = datei.gib_stream();
    QStringList zeilen;
    while (!strom->atEnd()) zeilen << strom->readLine();
    datei.schliesse();
    ergebnis = lese_schnittstelle(zeilen);
    return ESchnittstelle::gelesen;
}

QStringList gib_protokollzeilen(const QString& pfad, const SSchnittstelle& s)
{
    const CMailAuftrag& a = s.fauftrag;
    return {QStringLiteral("P1   '%1'").arg(pfad),
            QStringLiteral("MAPI '%1'").arg(s.fprofil),
            QStringLiteral("INFO '%1'").arg(a.fbetreff),
            QStringLiteral("TO   '%1'").arg(verbunden(a.fto)),
            QStringLiteral("CC   '%1'").arg(verbunden(a.fcc)),
            QStringLiteral("BCC  '%1'").arg(verbunden(a.fbcc)),
            QStringLiteral("ATTA '%1'").arg(verbunden(a.fanlagen)),
            QStringLiteral("ATTT '%1'").arg(verbunden(a.ftitel)),
            QStringLiteral("BODY '%1'").arg(a.ftext)};
}
