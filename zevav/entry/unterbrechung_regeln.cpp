/*
 * Collects stateless functions that decide from their arguments alone what a row shows, stores or
 * permits. Texts become numbers and back, with 99999999 standing for "not set" in both directions.
 * The time functions work on copies and report what they changed, so the caller has to store the
 * result itself. The rest choose by customer version, transformer class or the prefix of a station
 * identifier.
 */
#include "zevav/entry/unterbrechung_regeln.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/steuer/cqstring.h"

namespace unterbrechung_regeln {

QString anzahl_text(uint32_t anzahl)
{
    return anzahl == NICHT_GESETZT ? QString() : QString::number(anzahl);
}

QString wert_text(double wert)
{
    // Six digits round larger values: 1234567 is shown as "1.23457e+06", so reading the text back
    // does not give the exact value.
    return wert == NICHT_GESETZT_WERT ? QString() : QString::number(wert, 'g', 6);
}

uint32_t lies_anzahl(const QString& text, bool gueltig)
{
    if (!gueltig) return NICHT_GESETZT;
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok, 10);
    // The 64-bit parse lets counts too big for the member be recognised and refused. 99999998 is
    // the largest count accepted, since the next number already means not set.
    if (!ok || n < 1 || n >= static_cast<qlonglong>(NICHT_GESETZT)) return NICHT_GESETZT;
    return static_cast<uint32_t>(n);
}

double lies_leistung(const QString& text, bool gueltig)
{
    if (!gueltig) return NICHT_GESETZT_WERT;
    const double wert = lies_zahl(text);
    // A text that did not convert arrives as 99999999, which is above 0 and passes through
    // unchanged; 0 and negative powers become not set here.
    return wert > 0.0 ? wert : NICHT_GESETZT_WERT;
}

double lies_zahl(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    double wert = CQString(t).toDouble(&ok);
    // The number edits turn a typed point into a comma: one comma is the
    // decimal separator whatever the system locale.
    if (!ok && t.count(QLatin1Char(',')) == 1 && !t.contains(QLatin1Char('.'))) {
        // "3,5" is retried as "3.5". A text with a point as well, such as "1.234,5", is not
        // retried, because the comma's role would be unclear.
        QString punkt = t;
        punkt.replace(QLatin1Char(','), QLatin1Char('.'));
        wert = CQString(punkt).toDouble(&ok);
    }
    return ok ? wert : NICHT_GESETZT_WERT;
}

double dauer_stunden(const CVu_base& stufe)
{
    const CZeitVDN& b = stufe.gib_beginn_direkt();
    const CZeitVDN& e = stufe.gib_ende_direkt();
    // Equal times also count as no duration, so the result is not set rather than 0 hours.
    if (b.ist_ungueltig() || e.ist_ungueltig() || !(e > b)) return NICHT_GESETZT_WERT;
    const int32_t s = CZeitVDN::gib_differenz_sekunden(e, b);
    if (s <= 0 || s == static_cast<int32_t>(NICHT_GESETZT)) return NICHT_GESETZT_WERT;
    // The floating-point divisor keeps part hours: 5400 seconds give 1.5.
    return s / 3600.0;
}

QString schaltauftrag_text(int32_t nummer)
{
    return nummer >= 0 && nummer < 10 ? QString::number(nummer) : QStringLiteral("0");
}

int32_t lies_schaltauftrag(const QString& text)
{
    bool ok = false;
    const int zahl = text.trimmed().toInt(&ok, 10);
    // The range is not limited here: "12" returns 12, which schaltauftrag_text would then show as
    // "0".
    return ok ? zahl : 0;
}

SZeiten korrigiere_zeiten(const CZeitVDN& stoerbeginn, bool modus_passend, const CZeitVDN& beginn,
                          const CZeitVDN& ende, bool auto_ende)
{
    SZeiten z;
    z.beginn = beginn;
    z.ende = ende;
    // The duration before any correction: 0 without end or with the end
    // before the begin.
    int32_t dauer = 0;
    // Measured on the times passed in, because moving the begin below would change the difference.
    if (!beginn.ist_ungueltig() && !ende.ist_ungueltig() && ende > beginn) {
        dauer = CZeitVDN::gib_differenz_sekunden(ende, beginn);
        if (dauer < 0 || dauer == static_cast<int32_t>(NICHT_GESETZT)) dauer = 0;
    }
    if (!modus_passend && !stoerbeginn.ist_ungueltig() && z.beginn < stoerbeginn) {
        z.beginn = stoerbeginn;
        z.beginn_geaendert = true;
    }
    // Has to follow the begin's correction, as it compares with the raised begin. Fault begin
    // 10:00 and stage 8:00 to 9:00 become 10:00 to 11:00 with auto_ende, else 10:00 to 10:00. A
    // stage from 8:00 to 12:00 keeps its end and only gets shorter.
    if (!z.beginn.ist_ungueltig() && z.ende < z.beginn) {
        CZeitVDN neu = z.beginn;
        if (auto_ende && dauer > 0) neu.addiere_sekunden(dauer);
        z.ende = neu;
        z.ende_geaendert = true;
    }
    return z;
}

bool ende_folgt_beginn(bool auto_ende, const CZeitVDN& neuer_beginn, const CZeitVDN& ende)
{
    return auto_ende || neuer_beginn > ende;
}

bool ist_schreibbar(const CVu_base* stufe, bool editierbar)
{
    // The null test has to come first, because the stage is dereferenced on the next line.
    if (!stufe || !editierbar) return false;
    const CStoerung* st = stufe->gib_stoerung();
    return !st || !st->ist_schreibgeschuetzt();
}

bool ist_vu_stationen_verfuegbar(unsigned kundenversion, bool mit_datenbank, bool datenbank_offen)
{
    if (kundenversion == 41) return false;
    return !mit_datenbank || datenbank_offen;
}

SStationsauswahl gib_stationsauswahl(unsigned kundenversion, bool datenbank_offen)
{
    SStationsauswahl a;
    // All flags stay false, so version 3 opens nothing, whatever the database state.
    if (kundenversion == 3) return a;
    if (kundenversion == 10) {
        a.oeffnen = true;
        a.zweites = true;
        return a;
    }
    switch (kundenversion) {
    // These versions open the selection even while the database is closed; zweites then tells the
    // two cases apart.
    case 1:
    case 2:
    case 5:
    case 20:
    case 24:
    case 25: a.oeffnen = true; break;
    // Version 41 also ends up here and is refused. For the others a closed database leaves oeffnen
    // false while zweites still becomes true, so oeffnen has to be checked first.
    default: a.oeffnen = ist_vu_stationen_verfuegbar(kundenversion, true, datenbank_offen); break;
    }
    a.zweites = !datenbank_offen;
    return a;
}

bool ist_trafoklasse_relevant(const QString& klasse)
{
    return klasse == QLatin1String("ONT") || klasse == QLatin1String("LVT") || klasse == QLatin1String("WVT");
}

bool trafoklasse_relevanz(const QString& klasse, bool& schutz, bool& relevant)
{
    // Clearing the guard as well lets a later "ONT" or empty class set the relevance again.
    if (klasse == QLatin1String("EST") || klasse == QLatin1String("EBT")) {
        relevant = false;
        schutz = false;
        return true;
    }
    if (klasse.isEmpty() || ist_trafoklasse_relevant(klasse)) {
        // With the guard on, relevant is left untouched, so the caller must not read it after a
        // false result.
        if (schutz) return false;
        relevant = true;
        return true;
    }
    return false;
}

bool trafoklasse_schutz(bool zaehlt_trafos, const QString& klasse, bool vdnrelevant)
{
    return zaehlt_trafos ? ist_trafoklasse_relevant(klasse) : vdnrelevant;
}

int32_t vutyp_aus_stationskennung(const QString& kennung, int32_t vutyp)
{
    // Only the start of the identifier counts, and case matters: "K-12" gives 1, while "k-12"
    // keeps the vutyp passed in.
    if (kennung.startsWith(QLatin1String("K-"))) return 1;
    if (kennung.startsWith(QLatin1String("N-"))) return 0;
    return vutyp;
}

const char* trafoart_aus_stationskennung(const QString& kennung)
{
    if (kennung.startsWith(QLatin1String("K-"))) return "Kundentransformator";
    if (kennung.startsWith(QLatin1String("N-"))) return "Netztransformator";
    // The results are string literals, so the caller must not free them.
    return "?????????";
}

}  // namespace unterbrechung_regeln
