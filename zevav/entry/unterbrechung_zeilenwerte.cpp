#include "zevav/entry/unterbrechung_zeilenwerte.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

namespace vu_zeile {

QString anzahl_text(uint32_t anzahl)
{
    return anzahl == NG ? QString() : QString::number(anzahl);
}

QString wert_text(double wert)
{
    return wert == NGD ? QString() : QString::number(wert, 'g', 6);
}

uint32_t lies_anzahl(const QString& text, bool gueltig)
{
    if (!gueltig) return NG;
    bool ok = false;
    const qlonglong zahl = text.trimmed().toLongLong(&ok, 10);
    if (!ok || zahl < 1 || zahl >= static_cast<qlonglong>(NG)) return NG;
    return static_cast<uint32_t>(zahl);
}

double lies_wert(const QString& text, bool gueltig)
{
    if (!gueltig) return NGD;
    const QString t = text.trimmed();
    bool ok = false;
    double zahl = t.toDouble(&ok);
    if (!ok) zahl = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? zahl : NGD;
}

void loesche_ausfallminuten(CVu_base& stufe)
{
    stufe.setze_ausgef_mwmin(NGD);
    stufe.setze_ausgef_mvamin(NGD);
    stufe.setze_ausgef_kundenmin(NGD);
    stufe.setze_ausgef_stationenmin(NGD);
}

void setze_neuen_beginn(CVu_base& stufe, const CZeitVDN& beginn, bool auto_ende)
{
    const CZeitVDN& ende = stufe.gib_ende_direkt();
    const bool ende_davor = !ende.ist_ungueltig() && !beginn.ist_ungueltig() && ende < beginn;
    stufe.setze_beginn(beginn, false, auto_ende || ende_davor);
    loesche_ausfallminuten(stufe);
}

void setze_neues_ende(CVu_base& stufe, const CZeitVDN& ende)
{
    stufe.setze_ende(ende, false);
    loesche_ausfallminuten(stufe);
}

double dauer_stunden(const CVu_base& stufe)
{
    const CZeitVDN& beginn = stufe.gib_beginn_direkt();
    const CZeitVDN& ende = stufe.gib_ende_direkt();
    if (beginn.ist_ungueltig() || ende.ist_ungueltig() || !(beginn < ende)) return NGD;
    const int32_t sekunden = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    if (sekunden <= 0 || sekunden == static_cast<int32_t>(NG)) return NGD;
    return sekunden / 3600.0;
}

QString anzeigetext(const QString& wert)
{
    if (wert.isEmpty()) return QCoreApplication::translate("CQStringSteuer", "n.a.");
    if (!wert.startsWith(QLatin1Char('<'))) return wert;
    QString text = wert;
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    return text;
}

void pruefe(CVu_base& stufe)
{
    if (CStoerung* st = stufe.gib_stoerung()) st->pruefe_nach_aenderung();
}

QString schaltauftrag_text(int32_t nummer)
{
    return nummer >= 0 && nummer < 10 ? QString::number(nummer) : QStringLiteral("0");
}

int32_t lies_schaltauftrag(const QString& text)
{
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok, 10);
    return ok ? zahl : 0;
}

}  // namespace vu_zeile
