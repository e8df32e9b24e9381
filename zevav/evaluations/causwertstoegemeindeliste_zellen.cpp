// Cells of the fault list per municipality. The fault's own cells and those
// of its first fault location are the fault list's; the stage cells, sums,
// durations and shares use the fault's stages in the municipality.
#include "zevav/evaluations/causwertstoegemeindeliste.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/regional_spalten.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/causwertstoeliste.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vutyptexte.h"

#include <algorithm>
#include <memory>

namespace {

// Unset marker in two types. 99999999 is exactly representable as a double, so comparing with ==
// is reliable.
constexpr uint32_t kUnbestimmt = 99999999u;
constexpr double kUnbestimmtD = 99999999.0;

// Accepts the years 1 to 3000 only; anything else counts as no time.
bool gueltig(const CZeitVDN& zeit) { return !zeit.ist_ungueltig() && zeit.gib_jahr() > 0 && zeit.gib_jahr() <= 3000; }

// Turns a null string into an empty, non-null one. Otherwise gib_zelle could take the cell for a
// missing value and put the unset number into it.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }

// A number; an unset one stays 99999999, which the table shows empty.
QVariant zahl(double wert) { return QVariant(wert); }
QVariant zahl(uint32_t wert) { return QVariant(wert); }

CQString dauertext(unsigned sekunden) { return formatiere_dauer_hhmm(sekunden, gib_zeitformat() != 0); }

// Gives the part behind the first tab: "12<tab>Mast" gives "Mast". Without a tab the result is a
// null string, not the whole text.
QString nach_tab(const QString& t)
{
    const int i = t.indexOf(QLatin1Char('\t'));
    return i < 0 ? QString() : t.mid(i + 1);
}

// An invalid time gives a null QVariant, an empty cell, in both forms.
QVariant zeit(const CZeitVDN& z, bool als_text)
{
    if (!gueltig(z)) return {};
    if (als_text) return QVariant(QString::fromStdString(z.gib_datum_zeit_text(true, true, true)));
    return QVariant(z.gib_qdatetime());
}

// An empty code or one the catalogue does not hold gives a null string; existence is checked
// before the short text is asked for.
QString katalogtext(const char* katalog, const std::string& code)
{
    if (code.empty()) return QString();
    const CQString c = CQString(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

}  // namespace

// Picks the rule by the range of the id, then by record level. A null result means no value: for
// columns with format 0 or more it becomes 99999999, while text and date columns (-1, -2) keep the
// null.
QVariant CAuswertStoeGemeindeliste::gib_zelle(int32_t id, const SFall& fall, const SLauf& lauf) const
{
    if (!fall.stoerung || id < 0) return {};
    QVariant wert;
    // The higher base is tested first; the other way round, the check columns would be caught by
    // the field branch.
    if (id >= PRUEFBASIS)
        wert = gib_zelle_pruefung(id, fall);
    else if (id >= FELDBASIS)
        wert = gib_zelle_feld(id, lauf);
    else {
        switch (gib_datensatzebene(id)) {
        case 0: wert = gib_zelle_stoerung(id, fall, lauf); break;
        case 1: wert = gib_zelle_fehlerort(id, fall, lauf); break;
        case 2: wert = gib_zelle_stufe(id, fall, lauf); break;
        default: break;
        }
    }
    // A number column without a value shows empty, not 0.
    if (wert.isNull() && gib_spaltenformat_id(id) >= 0) return QVariant(kUnbestimmtD);
    return wert;
}

// Handles the columns that depend on the municipality or on this list's own texts; all other ids
// go to the fault list with the same key and run state. A new column that sums over stages belongs
// here, since the fault list does not get fall.stufen.
QVariant CAuswertStoeGemeindeliste::gib_zelle_stoerung(int32_t id, const SFall& fall, const SLauf& lauf) const
{
    CStoerung* st = fall.stoerung;
    const int dk = lauf.summenklasse;
    const int m = lauf.methode;
    // The stage sums run over the stages in the municipality only; without
    // any there is nothing to sum (an empty list would mean all stages).
    const CStoerung::Stufenliste& stufen = fall.stufen;
    // Calls rechne only if there are stages. The null returned otherwise becomes the unset number
    // in gib_zelle for number columns.
    auto summe = [&](auto&& rechne) -> QVariant {
        if (stufen.empty()) return {};
        return rechne();
    };
    switch (id) {
    case 101:
    case 102:
        if (st->ist_erfassungsmodus_normal()) return text(QString());
        return text(id == 101 ? katalogtext("Stoerungsauswirkung", st->gib_auswirkung_code())
                              : katalogtext("Fehlerart", st->gib_fehlerart_code()));
    // In normal mode the answer is yes without looking at the code; in the other modes only code 1
    // gives yes.
    case 103:
        if (st->ist_erfassungsmodus_normal()) return text(QString(fsja));
        return text(QString(st->gib_unterbrechung_code() == "1" ? fsja : fsnein));
    case 127: {
        // -1 means nothing was entered and must not reach the text lookup.
        const int einsatz = st->gib_vadroideinsatz();
        return einsatz == -1 ? text(QString()) : text(gib_schluesseltext(einsatz));
    }
    case 129: {
        const int service = st->gib_vadroidgservice();
        return service == -1 ? text(QString()) : text(gebietsanteile::gib_gebietsservice_text(service));
    }
    // One total duration in three units: 124 as text, 230 in hours, 406 in minutes. 5400 seconds
    // give 1.5 and 90.
    case 124:
    case 230:
    case 406: {
        const unsigned s = fall.relevante.empty() ? kUnbestimmt : st->gib_vu_gesamtdauer_liste(fall.relevante, 0, 0);
        if (id == 124) return text(s == kUnbestimmt ? QString() : QString(dauertext(s)));
        // Tested before the division; 99999999 / 3600 would otherwise appear as about 27778 hours.
        if (s == kUnbestimmt) return zahl(kUnbestimmtD);
        return zahl(id == 230 ? s / 3600.0 : s / 60.0);
    }
    // Shortest and longest duration over the relevant stages. kurz starts at the marker so that
    // the first stage replaces it: 600 and 5400 seconds give 600 for 362 and 5400 for 363.
    case 362:
    case 363: {
        unsigned kurz = kUnbestimmt;
        unsigned lang = 0;
        for (const CVersorgungsstufen* vu : fall.relevante) {
            kurz = std::min(kurz, vu->gib_dauer_sekunden());
            lang = std::max(lang, vu->gib_dauer_sekunden());
        }
        // Without relevant stages both columns show a duration of 0 rather than the marker.
        if (kurz == kUnbestimmt) kurz = 0;
        return text(dauertext(id == 362 ? kurz : lang));
    }
    // Without a duration filter all VDN-relevant stages in the municipality count, with one only
    // those in class dk. No stages give 0, not an empty cell.
    case 206: {
        unsigned anzahl = 0;
        for (const CVersorgungsstufen* vu : stufen)
            if (vu->ist_vdnrelevant() && (lauf.vu_filter == NICHT_GESETZT || vu->ist_dauer_in_klasse(dk))) ++anzahl;
        return zahl(anzahl);
    }
    case 465:
    case 466: {
        // Faults that are not VDN-relevant or whose check status is 2 have no share; the cell
        // stays empty instead of showing 0.
        if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) return zahl(kUnbestimmtD);
        // The share functions take a list of areas; here it holds just the one municipality of the
        // run.
        const gebietsanteile::Gebiete gemeinden{lauf.gemeinde};
        const gebietsanteile::Stufen basis = gebietsanteile::als_basisstufen(stufen);
        const bool ns = st->ist_niederspannung();
        return zahl(id == 465 ? gebietsanteile::gib_gemeinde_anteil_qu(ns, gemeinden, basis, lauf.von, lauf.bis, m, dk,
                                                                       lauf.pseudolast)
                              : gebietsanteile::gib_gemeinde_anteil_hu(ns, gemeinden, basis, lauf.von, lauf.bis, m, dk,
                                                                       lauf.pseudolast));
    }
    // These ids vary two things: the function, and the selection in its second argument. 1, 2 and
    // 3 are fixed, m follows the setting. So 306 and 117 use the same function, and 117 changes
    // with the chosen standard.
    case 306: return summe([&] { return zahl(st->gib_vu_summe(dk, 1, stufen)); });
    case 307: return summe([&] { return zahl(st->gib_vu_summe(dk, 2, stufen)); });
    case 424: return summe([&] { return zahl(st->gib_vu_summe(dk, 3, stufen)); });
    case 117: return summe([&] { return zahl(st->gib_vu_summe(dk, m, stufen)); });
    case 118: return summe([&] { return zahl(st->gib_vu_anzahl(dk, 1, stufen)); });
    case 425: return summe([&] { return zahl(st->gib_vu_anzahl(dk, 3, stufen)); });
    case 429: return summe([&] { return zahl(st->gib_vu_anzahl(dk, m, stufen)); });
    case 310: return summe([&] { return zahl(st->gib_vu_wert(dk, 1, stufen)); });
    case 311: return summe([&] { return zahl(st->gib_vu_wert(dk, 2, stufen)); });
    case 427: return summe([&] { return zahl(st->gib_vu_wert(dk, 3, stufen)); });
    case 121: return summe([&] { return zahl(st->gib_vu_wert(dk, m, stufen)); });
    case 122: return summe([&] { return zahl(st->gib_vu_wert_gefiltert(dk, 1, stufen)); });
    case 428: return summe([&] { return zahl(st->gib_vu_wert_gefiltert(dk, 3, stufen)); });
    case 430: return summe([&] { return zahl(st->gib_vu_wert_gefiltert(dk, m, stufen)); });
    default: break;
    }
    // The key is the one copied before upar was counted up.
    return fstoeliste->gib_zelle_stoerung(id, st, fall.schluessel, lauf.liste);
}

// Only the first fault location is shown; without one all columns of this level are empty.
QVariant CAuswertStoeGemeindeliste::gib_zelle_fehlerort(int32_t id, const SFall& fall, const SLauf& lauf) const
{
    CVDNFehlerort* fe = fall.stoerung->gib_erster_fehlerort();
    if (!fe) return {};
    const bool pelmora = fkundenversion == 1;
    switch (id) {
    case 190:
    case 191: {
        const QString t = id == 190 ? fe->gib_zwischenstat() : fe->gib_undstat();
        // For customer version 1 only the part behind the tab is shown, so a text without a tab
        // gives an empty cell there.
        return text(pelmora ? nach_tab(t) : t);
    }
    // Kept empty here on purpose of the switch: without this case the id would reach the fault
    // list's rule.
    case 451: return text(QString());
    case 195:
    case 346: {
        // Only between the entries shown: no separator before the first.
        // An entry is set by its kind or by a count.
        QStringList eintraege;
        // Slots count from 1 to 5. If only 1 and 3 are set, with texts A and C, the cell reads "A
        // | C".
        for (int slot = 1; slot <= 5; ++slot) {
            // Both 0 and 99999999 count as no number, so neither makes an entry appear by itself.
            const uint32_t anzahl = fe->gib_anzschaden(slot);
            const bool gesetzt = static_cast<uint32_t>(fe->gib_schadenart(slot)) != kUnbestimmt ||
                                 (anzahl != 0 && anzahl != kUnbestimmt);
            if (gesetzt) eintraege << fe->gib_schaden_text(slot, id == 346);
        }
        return text(eintraege.join(QStringLiteral(" | ")));
    }
    default: break;
    }
    return fstoeliste->gib_zelle_fehlerort(id, fall.stoerung, lauf.liste);
}

// Shows the first of the fault's stages in the municipality, which need not be the fault's first
// stage. The check for an empty list must stay ahead of front().
QVariant CAuswertStoeGemeindeliste::gib_zelle_stufe(int32_t id, const SFall& fall, const SLauf& lauf) const
{
    if (fall.stufen.empty()) return {};
    const CVersorgungsstufen* vu = fall.stufen.front();
    const CStoerung* st = fall.stoerung;
    // Unlike text(), an empty string becomes a null cell here, which gib_zelle may still replace
    // in a number column.
    auto nicht_leer = [](const QString& t) { return t.isEmpty() ? QVariant() : text(t); };
    switch (id) {
    case 210: return zeit(vu->gib_beginn_direkt(), lauf.zeit_als_text);
    case 211: return zeit(vu->gib_ende_direkt(), lauf.zeit_als_text);
    case 212: {
        // In text mode the duration is worked out from begin and end to keep the milliseconds:
        // 90500 ms give 90.5 seconds. Otherwise the stage's duration in whole seconds is used.
        if (lauf.zeit_als_text) {
            const CZeitVDN& b = vu->gib_beginn_direkt();
            const CZeitVDN& e = vu->gib_ende_direkt();
            if (!gueltig(b) || !gueltig(e)) return text(QString());
            return text(formatiere_dauer_sekunden(b.gib_qdatetime().msecsTo(e.gib_qdatetime()) / 1000.0, true, true));
        }
        const uint32_t s = vu->gib_dauer_sekunden();
        return s == kUnbestimmt ? text(QString()) : text(dauertext(s));
    }
    case 231: return zahl(vu->gib_dauer_sekunden() / 3600.0);
    case 402: return zahl(vu->gib_dauer_sekunden() / 60.0);
    case 214: return zahl(vu->gib_unterbr_scheinleistung());
    case 215: return zahl(vu->gib_anz_unterbr_kunden_geregelt());
    case 216: return zahl(vu->gib_anz_unterbr_stationen_direkt());
    case 218: return zahl(vu->gib_ausgef_mvamin());
    case 219: return zahl(vu->gib_ausgef_kundenmin());
    case 220: return zahl(vu->gib_ausgef_stationenmin());
    case 312:
        // In modes 2 and 3 the column is a yes or no; in the others it is the type's name, which
        // depends on voltage level and mode.
        if (st->ist_erfassungsmodus_2_oder_3()) return text(QString(vu->ist_vutyp_ms_hs() ? fsja : fsnein));
        return text(gib_vutyp_name(vu->gib_vutyp(), st->gib_spannungsebene(), st->gib_erfassungsmodus()));
    case 221: return nicht_leer(vu->gib_stkennung());
    case 222: return nicht_leer(vu->gib_sttext());
    case 314: return nicht_leer(vu->gib_uw());
    case 315: return nicht_leer(vu->gib_abgang());
    case 388: return nicht_leer(vu->gib_gemeindeschluessel());
    case 316: return nicht_leer(vu->gib_gemeinde());
    case 338: return nicht_leer(vu->gib_kundenname());
    case 404: return nicht_leer(vu->gib_droenmel_station_text());
    // Turns the area name into its number for the year of the fault, not the year of the run.
    case 403: {
        const CQString name = vu->gib_droenmel_station_text();
        if (name.isEmpty()) return {};
        const int jahr = static_cast<int>(st->gib_jahr());
        // No such area: empty, not the name.
        if (!gebietsanteile::gib_egebiet_des_jahres(jahr, name)) return text(QString());
        return text(gebietsanteile::gib_erdschlussgebiet_nummer(jahr, name));
    }
    default: return {};
    }
}

// The value comes from the municipality record read once for the run, so a column shows the same
// value in every row. A field missing in the record is treated like an unset one.
QVariant CAuswertStoeGemeindeliste::gib_zelle_feld(int32_t id, const SLauf& lauf) const
{
    const unsigned int feld = static_cast<unsigned int>(id - FELDBASIS);
    const auto it = lauf.gemeinde.spalten.find(feld);
    const QVariant roh = it == lauf.gemeinde.spalten.end() ? QVariant() : it->second;
    // The column's data type decides the reading: 8 as whole number, 4 as decimal number, 18 as
    // text. Other types give a null cell.
    switch (disqual_regional::gib_tabellen_datentyp(e_t_vadro_gemeinden, feld)) {
    case 8: {
        // Shown as text: an unset number is the empty text.
        const qlonglong n = roh.toLongLong();
        return (!roh.isValid() || n == NICHT_GESETZT) ? text(QString()) : QVariant(static_cast<uint>(n));
    }
    case 4: {
        const double d = roh.toDouble();
        // Returns the marker as a number, not an empty text, so that the column keeps its number
        // type.
        return (!roh.isValid() || d == kUnbestimmtD) ? QVariant(kUnbestimmtD) : QVariant(d);
    }
    case 18: return text(roh.toString());
    default: return {};
    }
}

// The id minus PRUEFBASIS is the check kind; 0 has its own status, the others are looked up in the
// recorded results.
QVariant CAuswertStoeGemeindeliste::gib_zelle_pruefung(int32_t id, const SFall& fall) const
{
    const CStoerung* st = fall.stoerung;
    const int schema = id - PRUEFBASIS;
    bool ok = true;
    if (schema == 0) {
        // Only status 2 counts as an error; any other value shows ok.
        ok = st->gib_pruefstatus_vdn() != 2;
    } else {
        // The result the fault's last check recorded; the list does not run
        // the check (it would write into the fault).
        const auto& status = st->gib_pruefstatus_vek();
        const auto it = status.find(schema);
        // A kind with no recorded result shows ok too, so ok does not prove that the check ran.
        ok = it == status.end() || it->second;
    }
    return text(ok ? tr("ok") : tr("Fehler"));
}
