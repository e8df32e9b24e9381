// The DISQUAL quantities from sums and the annualisation of a period.
#include "zevav/evaluations/disqual_kennzahlen.h"

namespace disqual_kennzahlen {

namespace {

// end - begin in seconds; 0 for an invalid time or a period that is not
// positive.
double sekunden(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    if (beginn.ist_ungueltig() || ende.ist_ungueltig()) return 0.0;
    const int32_t s = CZeitVDN::gib_differenz_sekunden(ende, beginn);
    // 99999999 is the same no-value mark as KEIN_WERT and must not pass as a length of time.
    if (s == 99999999 || s <= 0) return 0.0;
    return static_cast<double>(s);
}

// Seconds of the begin's year times the years up to the end.
double jahre_sekunden(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    // Counts calendar years touched, at least one: 1 July 2021 to 30 June 2022 gives 2, both taken
    // with the length of 2021.
    const int jahre = ende.gib_jahr() - beginn.gib_jahr() + 1;
    return gib_jahressekunden(beginn.gib_jahr()) * (jahre > 0 ? jahre : 1);
}

}  // namespace

double gib_jahressekunden(int jahr)
{
    const CZeitVDN von(1, 1, jahr, 0, 0, 0, 0);
    const CZeitVDN bis(31, 12, jahr, 23, 59, 59, 0);
    return sekunden(von, bis);
}

double gib_jahresfaktor(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    const double p = sekunden(beginn, ende);
    if (p <= 0.0) return 0.0;
    // Example: 1 January to 30 June 2021, 23:59:59, lasts 15638399 s, so the factor is 31535999 /
    // 15638399, about 2.02.
    return jahre_sekunden(beginn, ende) / p;
}

double gib_jahresanteil(const CZeitVDN& beginn, const CZeitVDN& ende)
{
    const double p = sekunden(beginn, ende);
    // Reciprocal of gib_jahresfaktor; the zero for a bad period is passed on before the division.
    const double y = p > 0.0 ? jahre_sekunden(beginn, ende) : 0.0;
    if (y <= 0.0) return 0.0;
    return p / y;
}

double teile(double zaehler, double nenner, double ersatz)
{
    // Written as a negation so that a NaN divisor is rejected together with zero and negative
    // ones.
    if (zaehler == KEIN_WERT || nenner == KEIN_WERT || !(nenner > 0.0)) return ersatz;
    return zaehler / nenner;
}

SIndizes berechne_indizes(double bestand, double unterbrochen, double minuten, double faktor, double ersatz)
{
    SIndizes i;
    i.tu = teile(minuten, unterbrochen, ersatz);
    i.hu = teile(unterbrochen, bestand, ersatz);
    i.qu = teile(minuten, bestand, ersatz);
    // The no-value mark must not be scaled, or it would turn into an ordinary number. Example:
    // 1000 customers, 50 interrupted, 3000 minutes and factor 2 give Tu 60, Hu 0.1 and Qu 6; Tu
    // takes no factor.
    if (i.hu != KEIN_WERT) i.hu *= faktor;
    if (i.qu != KEIN_WERT) i.qu *= faktor;
    return i;
}

bool gib_summenspalten(int methode, SSummenspalten& spalten)
{
    switch (methode) {
    case METHODE_KUNDEN:
        spalten = {SPALTE_KUNDEN_NETZ, SPALTE_KUNDEN_STOERUNG, SPALTE_KUNDENMINUTEN};
        return true;
    case METHODE_LEISTUNG:
        spalten = {SPALTE_SR_NETZ, SPALTE_SR_STOERUNG, SPALTE_SR_MINUTEN};
        return true;
    case METHODE_STATIONEN:
        spalten = {SPALTE_STATIONEN_NETZ, SPALTE_STATIONEN_STOERUNG, SPALTE_STATIONENMINUTEN};
        return true;
    default:
        return false;
    }
}

}  // namespace disqual_kennzahlen
