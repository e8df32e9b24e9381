// Cells of the fault list per earth-fault area: the fault, its first fault
// location, its first stage in the area, the area and the check status.
// Unset numbers (99999999) give empty cells.
#include "zevav/evaluations/causwertstoeegebietliste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vutyptexte.h"

#include <cmath>

namespace {

// Turns one fault into the cells of its result row. auswerten() calls gib_zelle() once per column;
// it sends the id by range and record level to one of five functions, which read the fault, its
// first fault location, its first stage in the area, the area record or the check status. Choices
// made once per run, such as sum class and variant, arrive in SLauf. An empty QVariant stands for
// "no value", and the helpers at the top decide when a time, number or text counts as missing.
constexpr unsigned kUnbestimmt = 99999999u;
// The same marker for values held as double. A double represents this whole number exactly, so
// comparing with == works.
constexpr double kUnbestimmtD = 99999999.0;

// The year must also lie between 1 and 3000, so a time with year 0 or 3001 counts as unset even if
// ist_ungueltig() accepts it.
bool gueltig(const CZeitVDN& zeit) { return !zeit.ist_ungueltig() && zeit.gib_jahr() > 0 && zeit.gib_jahr() <= 3000; }

// An unset time gives an empty cell in both forms. Otherwise als_text chooses between ready text
// and a date value.
QVariant zeit(const CZeitVDN& z, bool als_text)
{
    if (!gueltig(z)) return {};
    if (als_text) return QVariant(QString::fromStdString(z.gib_datum_zeit_text(true, false, true)));
    return QVariant(z.gib_qdatetime());
}

// Returns a text in every case and turns a null string into an empty one. text_wenn() below
// differs: there an empty string gives a cell without a value.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }
QVariant text_wenn(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// NaN needs its own test because it compares unequal to everything, the marker included.
QVariant zahl(double wert)
{
    if (wert == kUnbestimmtD || std::isnan(wert)) return {};
    return QVariant(wert);
}

// Just the marker empties the cell; a count of 0 is a real value and is shown.
QVariant ganz(unsigned wert)
{
    if (wert == kUnbestimmt) return {};
    return QVariant(wert);
}

// Gives the short text of a code in the named catalogue. An empty code or one the catalogue does
// not know gives a null string, which text() turns into an empty cell text, so the raw code does
// not show up in its place.
QString katalogtext(const char* katalog, const std::string& code)
{
    if (code.empty()) return QString();
    const CQString c = CQString(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

CQString dauertext(unsigned sekunden) { return formatiere_dauer_hhmm(sekunden, gib_zeitformat() != 0); }

// Station fields may hold two parts split by a tab. For "A", tab, "B" this gives "A" and
// nach_tab() gives "B". Without a tab, this returns the whole text and nach_tab() nothing.
QString vor_tab(const QString& t) { return t.section(QLatin1Char('\t'), 0, 0); }
QString nach_tab(const QString& t)
{
    const int i = t.indexOf(QLatin1Char('\t'));
    return i < 0 ? QString() : t.mid(i + 1);
}

}  // namespace

// The order of the range tests matters. Status ids start at 5001 and also lie above fdb_erste_id,
// so they must be caught first; gib_datensatzebene() then sees catalogue ids only and names the
// record the value comes from.
QVariant CAuswertStoeEGebietliste::gib_zelle(int32_t id, CStoerung* st, const CASchluessel& zeile, const SLauf& lauf)
{
    if (!st || id < 0) return {};
    if (id >= fstatus_erste_id) return gib_zelle_status(id, st);
    if (id >= fdb_erste_id) return {};
    switch (gib_datensatzebene(id)) {
    case 0: return gib_zelle_stoerung(id, st, zeile, lauf);
    case 1: return gib_zelle_fehlerort(id, st);
    case 2: return gib_zelle_stufe(id, st, lauf);
    case 3: return gib_zelle_gebiet(id, lauf);
    default: return {};
    }
}

// Answers the columns of the fault itself. Sums and counts get the stages in the area and so leave
// out the rest of the fault; the list is not empty here, because auswerten() drops faults without
// such a stage.
QVariant CAuswertStoeEGebietliste::gib_zelle_stoerung(int32_t id, CStoerung* st, const CASchluessel& zeile,
                                                      const SLauf& lauf)
{
    const int sk = lauf.summenklasse;
    const int var = lauf.variante;
    const std::vector<CVersorgungsstufen*>& stufen = lauf.stufen;
    // Two forms of yes and no are in use: jn() shows the texts fsja and fsnein, jn_wort() the
    // fixed letters J and N. A new column should follow its neighbours.
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    auto jn_wort = [](bool b) { return QVariant(b ? QStringLiteral("J") : QStringLiteral("N")); };
    // Null when the fault has no network or its record is of another type. Columns 414, 93 and 86
    // are then empty, while 95 reads the base record and does not need the cast.
    const std::shared_ptr<CGGDatensatz> netz = std::dynamic_pointer_cast<CGGDatensatz>(st->gib_netz());
    // In modes 0 and 2 columns 101 and 102 stay empty, and 103 answers yes without looking at the
    // interruption code.
    const bool modus_normal = st->gib_erfassungsmodus() == 0 || st->gib_erfassungsmodus() == 2;

    switch (id) {
    case 414:
        if (!netz || netz->gib_name().isEmpty()) return {};
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, true));
    case 93: return netz ? text(netz->gib_beschreibung()) : QVariant();
    case 84: return QVariant(st->gib_iddatenbank());
    case 86: {
        if (!netz) return {};
        switch (netz->gib_schema()) {
        case 0: return text(QStringLiteral("A"));
        case 1: return text(QStringLiteral("B"));
        case 4: return text(QStringLiteral("I"));
        case 2: return text(QStringLiteral("OA"));
        case 3: return text(QStringLiteral("OB"));
        default:
            // A schema outside 0 to 4 throws. The exception leaves the run's lambda before the row
            // is stored, so this fault gets no row.
            throw CQFehler(E_PROGRAMMIERFEHLER, nullptr, CQString("gib_erfassungsmodus"),
                           CQString("Fehlerhafter EModus für Erfassungsmodus!"));
        }
    }
    case 95: {
        const std::shared_ptr<CGGDatensatzBasis> basis = st->gib_netz();
        return basis ? text(gib_spannungsgruppe_text(basis->gib_schluessel_wert().spgruppe)) : QVariant();
    }
    // Columns 96 to 98 read the row key, which auswerten() filled from the network record; 462 to
    // 464 read the fault's own key. The two groups can therefore differ.
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 462: return text(gib_netzart_bezeichnung(st->schluessel().netzart));
    case 463: return text(gib_sternpunkt_bezeichnung(st->schluessel().sternpunkt));
    case 464: return text(gib_erdschluss_bezeichnung(st->schluessel().erdschluss));
    case 128:
        if (gib_ovmisc_kundenversion() != 24) return text(st->gib_droenmel_betriebsstelle());
        // Customer version 24 shows a number here instead of the text, with -1 standing for "not
        // set".
        return st->gib_vadroidegebiet() == -1 ? QVariant() : QVariant(st->gib_vadroidegebiet());
    case 99: return zeit(st->gib_ta(), lauf.zeit_als_text);
    case 422: {
        if (!gueltig(st->gib_ta())) return {};
        // QT_TR_NOOP only marks the names for translation; tr() translates them at use, so the
        // static table does not fix a language. Qt counts Monday as 1, so day 3 reads index 2,
        // "Mittwoch". An invalid date gives 0 and is caught by the range test.
        static const char* const tage[] = {QT_TR_NOOP("Montag"),     QT_TR_NOOP("Dienstag"), QT_TR_NOOP("Mittwoch"),
                                           QT_TR_NOOP("Donnerstag"), QT_TR_NOOP("Freitag"),  QT_TR_NOOP("Samstag"),
                                           QT_TR_NOOP("Sonntag")};
        const int tag = st->gib_ta().gib_qdatetime().date().dayOfWeek();
        if (tag < 1 || tag > 7) return {};
        return text(tr(tage[tag - 1]));
    }
    case 319: return zeit(st->gib_te(), false);
    case 100: {
        // The catalogue depends on the fault, so katalogtext() with its fixed catalogue name
        // cannot be used here.
        CInfoBasis* katalog = st->gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st->gib_anlass_text().c_str()));
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 101: return modus_normal ? QVariant() : text(katalogtext("Stoerungsauswirkung", st->gib_auswirkung_code()));
    case 102: return modus_normal ? QVariant() : text(katalogtext("Fehlerart", st->gib_fehlerart_code()));
    case 103: return modus_normal ? jn(true) : jn(st->gib_unterbrechung_code() == "1");
    case 104:
        // The marker has to be caught before the cast, since it is no voltage group.
        if (static_cast<unsigned>(st->gib_hr()) == kUnbestimmt) return {};
        return text(katalogtext("Spannungsgruppe_DE",
                                gib_vdn_spannungsgruppe_code(static_cast<ESpannungsgruppe>(st->gib_hr()))));
    case 259: return jn(st->pruefe_anlass_kategorie());
    case 301:
        // Under this rule a fault with force majeure shows the catalogue text of its code and one
        // without shows no. Otherwise the column is a plain yes or no.
        if (st->gilt_modusregel(true))
            return st->ist_hoehere_gewalt() ? text(katalogtext("Hoehere Gewalt", st->gib_hg_code())) : jn(false);
        return jn(st->ist_hoehere_gewalt());
    case 164: return text(st->gib_naturkatastrophe());
    case 389: {
        if (lauf.mit_dokumenten) return jn(lauf.dokumente.contains(st->gib_iddatenbank()));
        return {};
    }
    case 109: return text(st->gib_userersteaenderung());
    case 110: return zeit(st->gib_zeitersteaenderung(), false);
    case 111: {
        // The interface answers for the fault that auswerten() set just before the cells were
        // made; the id alone does not say which fault is meant.
        CDatenInterface* daten = gib_auswertungs_daten_interface();
        return daten ? daten->gib_stoerungswert(id) : QVariant();
    }
    case 112: return text(st->gib_userletzteaenderung());
    case 113: return zeit(st->gib_zeitletzteaenderung(), false);
    case 400: return text(st->gib_userpruefung());
    case 401: return zeit(st->gib_zeitpruefung(), false);
    case 114: return jn(st->ist_vdnrelevant(false));
    case 115: return jn(st->ist_geschlossen());
    case 302: return zeit(st->gib_vu_beginn(sk, 0), false);
    case 303: return zeit(st->gib_vu_ende(sk, 0), false);
    case 465:
    case 466: {
        // Faults that are not relevant or have check status 2 get an empty cell and not 0, so they
        // can be told from faults whose share really is 0.
        if (!st->ist_vdnrelevant(false) || st->gib_pruefstatus_vdn() == 2) return {};
        const gebietsanteile::Gebiete gebiete{lauf.gebiet};
        const gebietsanteile::Stufen basis = gebietsanteile::als_basisstufen(stufen);
        // Both shares take the same area, stages, year bounds, variant and sum class, so Qu and Hu
        // of a row rest on the same data. A change to one argument list belongs in the other too.
        const double wert = id == 465 ? gebietsanteile::gib_egebiet_anteil_qu(st->ist_niederspannung(), gebiete, basis,
                                                                              lauf.von, lauf.bis, var, sk, lauf.pseudolast)
                                      : gebietsanteile::gib_egebiet_anteil_hu(st->ist_niederspannung(), gebiete, basis,
                                                                              lauf.von, lauf.bis, var, sk, lauf.pseudolast);
        return zahl(wert);
    }
    // The second argument is the variant. Columns with a fixed 1, 2 or 3 show the same variant
    // whatever the filter says; 117, 429, 121 and 430 pass var and follow filter 148, for example
    // 7 when the text of id 149 is chosen. The class sk comes from filter 15.
    case 306: return zahl(st->gib_vu_summe(sk, 1, stufen));
    case 307: return zahl(st->gib_vu_summe(sk, 2, stufen));
    case 424: return zahl(st->gib_vu_summe(sk, 3, stufen));
    case 117: return zahl(st->gib_vu_summe(sk, var, stufen));
    case 118: return ganz(st->gib_vu_anzahl(sk, 1, stufen));
    case 425: return ganz(st->gib_vu_anzahl(sk, 3, stufen));
    case 429: return ganz(st->gib_vu_anzahl(sk, var, stufen));
    case 310: return zahl(st->gib_vu_wert(sk, 1, stufen));
    case 311: return zahl(st->gib_vu_wert(sk, 2, stufen));
    case 427: return zahl(st->gib_vu_wert(sk, 3, stufen));
    case 121: return zahl(st->gib_vu_wert(sk, var, stufen));
    case 122: return zahl(st->gib_vu_wert_gefiltert(sk, 1, stufen));
    case 428: return zahl(st->gib_vu_wert_gefiltert(sk, 3, stufen));
    case 430: return zahl(st->gib_vu_wert_gefiltert(sk, var, stufen));
    case 411: {
        const int gruppe = st->gib_rueckwirkung_spannungsgruppe(static_cast<int>(kUnbestimmt));
        // Getting the marker back means that there is no such voltage group, which shows as no.
        return jn(static_cast<unsigned>(gruppe) != kUnbestimmt);
    }
    case 412: return jn(st->hat_initiierende_stoerung());
    case 125: return text(st->gib_bemerkung());
    case 126: return text(st->gib_leitsystem());
    case 337: return text(st->gib_bemerkung2());
    case 127:
        // This field and the one in column 129 use -1 for "not set", not the marker 99999999, so
        // ganz() would not recognise it.
        if (st->gib_vadroideinsatz() == -1) return {};
        return text(gib_schluesseltext(st->gib_vadroideinsatz()));
    case 129:
        if (st->gib_vadroidgservice() == -1) return {};
        return text(gebietsanteile::gib_gebietsservice_text(st->gib_vadroidgservice()));
    case 135: return zahl(st->gib_vadroausfall());
    case 136: return jn_wort(st->ist_vadrol1());
    case 137: return jn_wort(st->ist_vadrol2());
    case 138: return jn_wort(st->ist_vadrol3());
    case 139: return jn_wort(st->ist_vadrom());
    case 140: return jn_wort(st->ist_vadroaus());
    case 141: return jn_wort(st->ist_vadrot1());
    case 142: return jn_wort(st->ist_vadrozwang());
    case 143: return jn_wort(st->ist_vadroueber());
    case 144: return jn_wort(st->ist_vadrousausl());
    case 145: return jn_wort(st->ist_vadroerflprobesch());
    case 146: return jn_wort(st->ist_vadrokutastung());
    case 147: return jn_wort(st->ist_vadrodiffschutz());
    case 148: return jn_wort(st->ist_vadrobuchholz());
    case 149: return jn_wort(st->ist_vadrossschutz());
    case 150: return jn_wort(st->ist_vadroueberstrtrafo());
    case 151: return text(st->gib_vadromitarbeiter());
    case 152: return text(st->gib_vadrofomess());
    case 153: return text(st->gib_vadrouebergriff());
    case 468: return jn_wort(st->ist_aggregateinsatz());
    case 174: return QVariant(static_cast<unsigned>(st->gib_fehlerorte().size()));
    // Counts stages in the area, whereas 174 counts all fault locations of the fault. Null and
    // non-relevant stages are left out: of three stages with one not relevant, 2 remain. A set
    // duration filter adds the class test.
    case 206: {
        unsigned anzahl = 0;
        for (const CVersorgungsstufen* vu : stufen)
            if (vu && vu->ist_vdnrelevant() &&
                (lauf.dauerfilter == NICHT_GESETZT || vu->ist_dauer_in_klasse(sk)))
                ++anzahl;
        return QVariant(anzahl);
    }
    default: return {};
    }
}

QVariant CAuswertStoeEGebietliste::gib_zelle_fehlerort(int32_t id, CStoerung* st)
{
    // Of several fault locations just the first is shown; column 174 tells how many there are. A
    // fault without one leaves all cells of this level empty.
    CVDNFehlerort* fe = st->gib_erster_fehlerort();
    if (!fe) return {};
    // In customer version 1, columns 186, 190 and 191 show the part behind the tab, so a field
    // without a tab appears empty there. Other versions show the whole field.
    const bool pelmora = gib_ovmisc_kundenversion() == 1;
    switch (id) {
    case 178: {
        CInfoBasis* katalog = fe->gib_fehlerort_katalog();
        const CQString code = CQString(QString::fromLatin1(fe->gib_vdn_code().c_str()));
        if (!katalog || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 258: return text(QString::fromLatin1(fe->gib_vdn_code().c_str()));
    case 179: return text(katalogtext("Ausfallart", fe->gib_ausfallart_code()));
    case 180: {
        const double stunden = fe->gib_ausdauer();
        // Tested before the conversion: the marker times 3600 would no longer fit into an unsigned
        // number.
        if (stunden == kUnbestimmtD) return {};
        // The value is in hours, so 1.5 becomes 5400 seconds. Rounding keeps a product that falls
        // just short of a whole second from losing that second in the cast.
        return text(dauertext(static_cast<unsigned>(std::llround(stunden * 3600.0))));
    }
    case 257: return zahl(fe->gib_ausdauer());
    // zahl() alone would not do: after the multiplication by 60 the marker is no longer
    // recognisable. 1.5 hours give 90 minutes.
    case 405: return fe->gib_ausdauer() == kUnbestimmtD ? QVariant() : zahl(fe->gib_ausdauer() * 60.0);
    case 181: {
        const unsigned n = fe->gib_schaden();
        // Any number other than 0 and 1, the unset marker included, shows as a question mark.
        return text(n == 0 ? QStringLiteral("N") : n == 1 ? QStringLiteral("J") : QStringLiteral("?"));
    }
    case 183: return text(katalogtext("Fehlerursache", fe->gib_ursache_code()));
    case 184: return text(fe->gib_betriebsmittelkenn());
    case 185: return text(fe->gib_betriebsmittelname());
    case 186: return text(pelmora ? nach_tab(fe->gib_uwsw()) : QString(fe->gib_uwsw()));
    case 187: return text(fe->gib_netzgrp());
    case 188: return text(fe->gib_stkabk());
    case 190: return text(pelmora ? nach_tab(fe->gib_zwischenstat()) : QString(fe->gib_zwischenstat()));
    case 191: return text(pelmora ? nach_tab(fe->gib_undstat()) : QString(fe->gib_undstat()));
    // Here the part before the tab is shown in all customer versions; a field without a tab shows
    // its whole text.
    case 317: return text_wenn(vor_tab(fe->gib_zwischenstat()));
    case 318: return text_wenn(vor_tab(fe->gib_undstat()));
    case 195:
    case 346: {
        bool irgendeiner = false;
        // Looks at all five damage counts first: if they are all 0, the cell has no value at all,
        // not an empty list.
        for (int k = 1; k <= 5; ++k) irgendeiner = irgendeiner || fe->gib_anzschaden(k) != 0;
        if (!irgendeiner) return {};
        QString liste;
        for (int k = 1; k <= 5; ++k) {
            const int32_t art = fe->gib_schadenart(k);
            // A slot whose kind is unset adds nothing to the list.
            if (static_cast<unsigned>(art) == kUnbestimmt) continue;
            if (k > 1) liste += QStringLiteral(" | ");
            // Columns 195 and 346 share this code and differ only in the flag that selects the
            // form of the text.
            liste += fe->gib_schaden_text(k, id == 346);
        }
        return text(liste);
    }
    default: return {};
    }
}

QVariant CAuswertStoeEGebietliste::gib_zelle_stufe(int32_t id, CStoerung* st, const SLauf& lauf)
{
    // The empty test must stand first, because front() on an empty vector is undefined. The stage
    // shown is the first one in the area, which need not be the first of the fault.
    if (lauf.stufen.empty() || !lauf.stufen.front()) return {};
    const CVersorgungsstufen* vu = lauf.stufen.front();
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    switch (id) {
    case 210: return zeit(vu->gib_beginn_direkt(), lauf.zeit_als_text);
    case 211: return zeit(vu->gib_ende_direkt(), lauf.zeit_als_text);
    case 212: {
        if (lauf.zeit_als_text) {
            const CZeitVDN& b = vu->gib_beginn_direkt();
            const CZeitVDN& e = vu->gib_ende_direkt();
            if (!gueltig(b) || !gueltig(e)) return text(QString());
            // With times as text the duration comes from the same begin and end that columns 210
            // and 211 show. Dividing by 1000.0 keeps the milliseconds: 90500 gives 90.5 seconds.
            return text(formatiere_dauer_sekunden(b.gib_qdatetime().msecsTo(e.gib_qdatetime()) / 1000.0, true, true));
        }
        return text(dauertext(vu->gib_dauer_sekunden()));
    }
    // The floating-point divisor keeps the fraction: 5400 seconds give 1.5 hours, where an integer
    // division would give 1. Column 402 shows the same duration as 90 minutes.
    case 231: return QVariant(vu->gib_dauer_sekunden() / 3600.0);
    case 402: return QVariant(vu->gib_dauer_sekunden() / 60.0);
    case 214: return zahl(vu->gib_unterbr_scheinleistung());
    case 215: return ganz(vu->gib_anz_unterbr_kunden_geregelt());
    case 216: return ganz(vu->gib_anz_unterbr_stationen_direkt());
    case 218: return zahl(vu->gib_ausgef_mvamin());
    case 219: return zahl(vu->gib_ausgef_kundenmin());
    case 220: return zahl(vu->gib_ausgef_stationenmin());
    case 312: {
        const int modus = st->gib_erfassungsmodus();
        // In modes 2 and 3 the type is reduced to yes for 1 and no for the rest; the other modes
        // show its name, which depends on voltage level and mode.
        if (modus == 2 || modus == 3) return jn(vu->gib_vutyp() == 1);
        return text(gib_vutyp_name(vu->gib_vutyp(), st->gib_spannungsebene(), modus));
    }
    case 221: return text_wenn(vu->gib_stkennung());
    case 222: return text_wenn(vu->gib_sttext());
    case 314: return text_wenn(vu->gib_uw());
    case 315: return text_wenn(vu->gib_abgang());
    case 316: return text_wenn(vu->gib_gemeinde());
    case 338: return text_wenn(vu->gib_kundenname());
    case 388: return text_wenn(vu->gib_gemeindeschluessel());
    case 403: {
        const CQString name = vu->gib_droenmel_station_text();
        if (name.isEmpty()) return {};
        // Looks the area up by the stage's text and the fault's own year, then shows the number of
        // the record; 404 shows the text itself. If that year has no such area, the cell stays
        // empty.
        const auto gebiet = gebietsanteile::gib_egebiet_des_jahres(static_cast<int>(st->gib_jahr()), name);
        return gebiet ? text_wenn(gebiet->nummer) : QVariant();
    }
    case 404: return text_wenn(vu->gib_droenmel_station_text());
    default: return {};
    }
}

// These values depend on the run's area and not on the fault, so they are the same in each row. A
// total over the rows would count the area once per fault.
QVariant CAuswertStoeEGebietliste::gib_zelle_gebiet(int32_t id, const SLauf& lauf)
{
    const disqual_regional::SRegionalsatz& g = lauf.gebiet;
    const gebietsanteile::Gebiete gebiete{g};
    switch (id) {
    case 375: return ganz(g.anz_lv);
    // Worked out by a function because it depends on the choice in filter 162; the other columns
    // here show fields of the record.
    case 378: return zahl(gebietsanteile::gib_egebiet_sr(gebiete, 0, lauf.pseudolast));
    case 377: return zahl(g.sr_on);
    case 376: return zahl(g.sr_lv);
    case 448: return zahl(g.sr_wv);
    case 450: return zahl(g.sr_lv_pl);
    case 449: return zahl(g.sr_wv_pl);
    case 379: return text(g.netz_nr);
    case 380: return g.anz_stat == kUnbestimmt ? QVariant() : QVariant(static_cast<int>(g.anz_stat));
    case 381: return zahl(g.kabel);
    case 382: return zahl(g.ltg);
    default: return {};
    }
}

QVariant CAuswertStoeEGebietliste::gib_zelle_status(int32_t id, CStoerung* st)
{
    // Reverses the id built in the constructor: 5001 gives 0, the fault's own status, and 5002
    // gives class 1.
    const int klasse = id - fstatus_erste_id;
    // Status 2 alone is shown as an error; every other number reads "ok".
    if (klasse == 0) return text(st->gib_pruefstatus_vdn() != 2 ? tr("ok") : tr("Fehler"));
    // The stored result of the fault's last check of that set: the run
    // only reads the faults.
    const auto& status = st->gib_pruefstatus_vek();
    const auto it = status.find(klasse);
    // A class without a stored result counts as ok. find() looks it up without adding an entry, so
    // the fault stays unchanged.
    const bool ok = it == status.end() || it->second;
    return text(ok ? tr("ok") : tr("Fehler"));
}
