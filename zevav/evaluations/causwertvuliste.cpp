/*
 * Builds a table with one row for each supply stage (CVersorgungsstufen) that passes the chosen
 * filters. The constructor registers columns, filters and variations. berechne() then reads the
 * choices, walks through the faults and their stages, and stores the finished cells in the map
 * ergv under a CASchluessel. fuelle_zeile() turns the entry at ergv_it into a display row,
 * grouping values first and cells after them, while zeige_maske() goes back from a row to its
 * fault. The column ids hold it together: one number selects heading, format, summing and cell
 * content, so a new column has to be handled in all these places.
 */
#include "zevav/evaluations/causwertvuliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/guihilfen.h"
#include "foundation/widgets/zeittexte.h"
#include "zevav/db/datenbank_oeffnen.h"
#include "zevav/db/servicegruppen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertmeldliste.h"
#include "zevav/evaluations/gebietsanteile.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdncodes.h"
#include "zevav/model/vutyptexte.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <map>

ORV_KLASSE_DEF(CAuswertVUliste, CAuswertungen)

namespace {

// Stands for an unset number. ganz() and zahl() turn it into an empty cell, and the duration code
// treats it as unknown.
constexpr uint32_t kNG = 99999999u;
// The same marker for floating point fields. A double holds 99999999 exactly, so comparing with ==
// is reliable here.
constexpr double kNGd = 99999999.0;

// Turns a null string into an empty one, so the cell holds a text. A cell without any value is
// returned as a default QVariant instead.
QVariant text(const QString& t) { return QVariant(t.isNull() ? QString(QLatin1String("")) : t); }
// An unset number is an empty cell, never a value that could be summed.
QVariant zahl(double w) { return w == kNGd ? QVariant() : QVariant(w); }
QVariant ganz(uint32_t w) { return w == kNG ? QVariant() : QVariant(w); }
// The cast lets a signed field be compared with the unsigned marker. Other negative values do not
// match it and stay visible: -1 becomes -1.0.
QVariant ganz_i(int32_t w) { return static_cast<uint32_t>(w) == kNG ? QVariant() : QVariant(static_cast<double>(w)); }

// Accepts years 1 to 3000 on top of the time's own validity check, so 0 or 3001 gives an empty
// cell or fails the duration filter per stage.
bool gueltig(const CZeitVDN& z) { return !z.ist_ungueltig() && z.gib_jahr() > 0 && z.gib_jahr() <= 3000; }

// Looks up the short text of a code in a built-in catalogue. An empty or unknown code gives a null
// string, which text() then turns into an empty text cell; the existence check comes first so that
// the short text is requested for known codes only.
QString katalogtext(const char* katalog, const std::string& code)
{
    if (code.empty()) return QString();
    const CQString c = CQString(QString::fromLatin1(code.c_str()));
    CInfoBasis& basis = gib_eingebaute_infobasis(katalog);
    if (!basis.existiert_code(c, false)) return QString();
    return basis.gib_kurztext(c);
}

// The type number alone does not settle the name: voltage level and entry mode of the fault go
// into the lookup as well.
QString vutyp_text(const CStoerung& st, int32_t vutyp)
{
    return gib_vutyp_name(vutyp, st.gib_spannungsebene(), st.gib_erfassungsmodus());
}

}  // namespace

// ---- construction ----

CAuswertVUliste::CAuswertVUliste(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    // Must be set before the registrations, because they choose columns and filters by this
    // number.
    fkundenversion = static_cast<int>(gib_ovmisc_kundenversion());
    // Has to run before registriere_filter(), which offers a search column only if it finds its id
    // in ergall.
    registriere_spalten();
    registriere_filter();
    registriere_variationen();
    loesche_zaehler();
    num_of_colums = 0;
    var_col = 0;
    num_of_rows = 0;
}

CAuswertVUliste::~CAuswertVUliste() = default;

// Collects the column ids in the order in which they enter the list, with blocks that depend on
// the customer version and on the Austrian variant. An id added here also needs a case in the cell
// method of its record level, or its cells stay empty.
void CAuswertVUliste::registriere_spalten()
{
    const int kv = fkundenversion;
    const bool at = ist_oesterreich_variante();
    std::vector<int> ids = {414, 93, 84, 86, 95, 96, 97, 98, 114};
    const auto dazu = [&ids](std::initializer_list<int> weitere) { ids.insert(ids.end(), weitere); };
    if (kv == 1) dazu({400, 401, 127, 128, 129, 337});
    dazu({100});
    if (kv == 33) dazu({567});
    dazu({101, 102, 301, 164, 178});
    if (kv == 33) dazu({568});
    dazu({258});
    if (kv == 43) dazu({187});
    if (kv == 11) dazu({152, 173, 126});
    dazu({210, 211, 212, 231, 402, 345, 312, 215, 219, 216, 220, 214, 218, 213, 217});
    if (at) {
        dazu({469});
        // Adds 17 columns. The last one, 525, holds text, which is why ist_mengenspalte() stops at
        // 524.
        for (int id = 509; id <= 525; ++id) ids.push_back(id);
    }
    dazu({467});
    if (kv == 1 || kv == 2) dazu({561});
    // Versions 1 and 43 get neither column, version 41 gets 221 alone, and the others get both.
    if (kv != 1 && kv != 43) {
        dazu({221});
        if (kv != 41) dazu({222});
    }
    switch (kv) {
    case 1: dazu({454, 455, 456, 457, 458, 388, 316, 403, 404, 452, 338, 453, 314, 315, 125}); break;
    case 2: dazu({388, 338, 223, 315}); break;
    case 20: dazu({316, 223, 314, 315}); break;
    case 36: dazu({314, 315, 223}); break;
    case 24: dazu({316, 223, 314, 315, 356, 415, 416}); break;
    case 8: case 3: case 17: dazu({223}); break;
    case 23: dazu({373}); break;
    case 43: dazu({388, 316, 314, 315}); break;
    default: break;
    }
    ids.push_back(LAUFENDE_NUMMER);
    // Of the check schemes only scheme 0 (FNN) gets a column.
    ids.push_back(ERSTE_PRUEFSPALTE);

    // Both lists are emptied first, so a second call would not double the columns, and then filled
    // with identical entries. Column 210, the start of the stage, is the one entry whose second
    // field is true.
    ergall.clear();
    ergall_base.clear();
    for (int id : ids) {
        ergall.append(Ergebnis(id, id == 210));
        ergall_base.append(Ergebnis(id, id == 210));
    }
    erg_all = ergall.size();
    baue_aktive_varianten();
}

void CAuswertVUliste::registriere_filter()
{
    const bool at = ist_oesterreich_variante();
    loesche_auswahl_zwei();
    stoe_gemeinsam::registriere_fnn_einstellung(*this);
    // Entry 18 is attached to 17, so berechne() sees the id 17 for either choice and tells planned
    // from unplanned by comparing the displayed text.
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 4, CQString(), CQString());
    fuege_filtereintrag_an(gib_einstellungs_text(18), 17);
    setze_auswahl_zwei(gib_einstellungs_text(144), false, 144, 12, CQString(tr("nur Anlass")), CQString());
    if (!at) {
        // The three texts share the id 151. berechne() maps 151, 152 and 153 to the type numbers
        // 0, 1 and 2.
        setze_auswahl_zwei(gib_einstellungs_text(151), false, 151, 4, CQString(tr("nur VU-Art")), CQString());
        fuege_filtereintrag_an(gib_einstellungs_text(152), 151);
        fuege_filtereintrag_an(gib_einstellungs_text(153), 151);
    }
    // The duration classes share the id 53. Their order here is free, because berechne() finds the
    // class by its text and not by its position.
    setze_auswahl_zwei(gib_einstellungs_text(53), false, 53, 4, CQString(tr("nur")), CQString());
    for (unsigned id : {64u, 65u, 66u, 54u, 67u, 68u}) fuege_filtereintrag_an(gib_einstellungs_text(id), 53);
    stoe_gemeinsam::registriere_hg_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(48), false, 48, 7, CQString(), CQString());
    const std::vector<int> such = gib_suchspalten(2);
    // The first search column becomes the head of the group with id 47; column 92 takes its place
    // if the list is empty.
    setze_auswahl_zwei(gib_spaltenueberschrift_id(such.empty() ? 92 : such.front()), true, 47, 10, CQString(),
                       CQString());
    fuege_filtereintrag_an(gib_spaltenueberschrift_id(90), 47);
    // These three ids are registered as columns for version 11 alone, so they are offered for
    // searching under the same condition.
    if (fkundenversion == 11)
        for (int id : {152, 173, 126}) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
    // Starts at 1 because the first search column already heads the group. Columns that this
    // customer version does not have are left out.
    for (size_t i = 1; i < such.size(); ++i) {
        const int id = such[i];
        bool registriert = false;
        for (const Ergebnis& e : ergall) registriert = registriert || e.first == id;
        if (registriert) fuege_filtereintrag_an(gib_spaltenueberschrift_id(id), 47);
    }
    setze_auswahl_zwei(gib_einstellungs_text(44), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(45), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(46), false, 46, 9, CQString(), CQString());
    if (fkundenversion == 43)
        setze_auswahl_zwei(gib_einstellungs_text(145), false, 145, 13, CQString(tr("nur Gemeinde")), CQString());
}

void CAuswertVUliste::registriere_variationen()
{
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(26), false, 26, 4, CQString(), CQString());
    // The three period variations hang under 26. fuelle_zeile() shows 27 as a month with its name,
    // and 26, 28 and 29 as a plain number.
    for (unsigned v : {27u, 28u, 29u}) fuege_variationseintrag_an(gib_variablen_text(v), 26);
    setze_auswahl(gib_variablen_text(1), false, 1, 0, CQString(), CQString());
    // With locations in use, 41 is offered alone; with regions in use, 40 and 41 are both offered.
    // The location test wins if both hold.
    if (verwendet_standort()) {
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    } else if (verwendet_region()) {
        setze_auswahl(gib_variablen_text(40), false, 40, 0, CQString(), CQString());
        setze_auswahl(gib_variablen_text(41), false, 41, 0, CQString(), CQString());
    }
    stoe_gemeinsam::registriere_spannungsvariation(*this);
    markiere_variante(3);
}

// ---- headings, formats, sums, configuration ----

CQString CAuswertVUliste::gib_spaltenueberschrift_id(int32_t id)
{
    // The id ranges are open at the top, so the highest start must be tested first. The offset
    // from the start is the number of the check class: the first check column has class 0.
    if (id >= ERSTE_PRUEFSPALTE)
        return CQString(gib_plausiklassen_name(id - ERSTE_PRUEFSPALTE) + QStringLiteral("-") + tr("Status"));
    if (id == LAUFENDE_NUMMER) {
        const QString eigener = gib_katalogueberschrift(METHODE, id);
        // The catalogue's heading of 1001 belongs to another list.
        return CQString(eigener.isEmpty() || eigener == gib_spalten_ueberschrift(id) ? tr("VU Stufe\nNr.") : eigener);
    }
    if (id >= ERSTE_DB_SPALTE) return CQString(QStringLiteral("???"));
    return CAuswertungen::gib_spaltenueberschrift_id(id);
}

int CAuswertVUliste::gib_aktives_format(int i)
{
    // i is a position among the active columns, not an id. It has to be checked before erg_typ is
    // read with it.
    if (!ist_aktive_spalte(i)) return 0;
    const int id = erg_typ[i];
    // Tested from the highest range downwards, as in gib_spaltenueberschrift_id() and gib_zelle().
    // Only ids below ERSTE_DB_SPALTE reach the lookup of decimal places.
    if (id >= ERSTE_PRUEFSPALTE) return -1;
    if (id >= ERSTE_EIGENE_SPALTE) return 0;
    if (id >= ERSTE_DB_SPALTE) return -1;
    return gib_wert_nachkommastellen(id);
}

// Lists the ids whose cells are numbers that can be added up. Duration counts as hours (231) and
// minutes (402), but not as 212, whose cell is formatted text.
bool CAuswertVUliste::ist_mengenspalte(int32_t id)
{
    switch (id) {
    case 213: case 214: case 215: case 216: case 217: case 218: case 219: case 220:
    case 231: case 402: case 467: case 469: case 508:
        return true;
    default: return id >= 509 && id <= 524;
    }
}

bool CAuswertVUliste::ist_summierbar(int i)
{
    if (!ist_aktive_spalte(i)) return false;
    return ist_mengenspalte(erg_typ[i]);
}

CQString CAuswertVUliste::lese_konfiguration()
{
    // Reads the same setting that schreibe_konfiguration() writes, so the two must be changed
    // together.
    return gib_sv_privat_auswertung_konfiguration_vu_liste().gib_qwert();
}

void CAuswertVUliste::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_vu_liste().setze_qwert(text);
}

// ---- cells ----

QVariant CAuswertVUliste::gib_stoerungszelle(int32_t id, const CStoerung& st, const CASchluessel& zeile) const
{
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    // May be null, so each cell that reads from the network checks it and stays empty without one.
    const std::shared_ptr<CGGDatensatz> netz = st.gib_ggdatensatz();
    const int modus = gib_int_einstellung("/Orvesta/Erfassungsmodus");
    switch (id) {
    case 414:
        // An empty network name leaves the cell empty, although the text shown is looked up by the
        // evunummer and not by that name.
        if (!netz || netz->gib_name().isEmpty()) return {};
        return text(CVDNmisc::gib_instanz()->gib_text(netz->gib_schluessel_wert().evunummer, true));
    case 93: return netz && !netz->gib_beschreibung().isEmpty() ? text(netz->gib_beschreibung()) : QVariant();
    case 84: return QVariant(st.gib_iddatenbank());
    case 86: {
        static const char* const modi[] = {"A", "B", "OA", "OB", "I"};
        // The schema number is the index into modi, so 2 gives "OA". A missing network becomes -1
        // and fails the range check, as does a number above 4.
        const int m = netz ? static_cast<int>(netz->gib_schema()) : -1;
        return m >= 0 && m <= 4 ? text(QLatin1String(modi[m])) : QVariant();
    }
    case 95: return netz ? text(gib_spannungsgruppe_text(netz->gib_schluessel_wert().spgruppe)) : QVariant();
    // This cell and the next two read the row key, which berechne() has filled from the network's
    // own key before it asks for cells.
    case 96: return text(gib_netzart_bezeichnung(static_cast<ENetzart>(zeile.netzart)));
    case 97: return text(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(zeile.sternpunkt)));
    case 98: return text(gib_erdschluss_bezeichnung(static_cast<EErdschlusserfassung>(zeile.erdschluss)));
    case 114: return jn(st.ist_vdnrelevant(false));
    case 400: return text(st.gib_userpruefung());
    case 401: return gueltig(st.gib_zeitpruefung()) ? QVariant(st.gib_zeitpruefung().gib_qdatetime()) : QVariant();
    case 127: return st.gib_vadroideinsatz() == -1 ? QVariant() : text(gib_schluesseltext(st.gib_vadroideinsatz()));
    case 128: return text(st.gib_droenmel_betriebsstelle());
    case 129:
        if (st.gib_vadroidgservice() == -1) return {};
        return text(gebietsanteile::gib_gebietsservice_text(st.gib_vadroidgservice()));
    case 337: return text(st.gib_bemerkung2());
    case 100: {
        CInfoBasis* katalog = st.gib_anlasskatalog();
        const CQString code = CQString(QString::fromLatin1(st.gib_anlass_text().c_str()));
        // A missing catalogue, an empty code or an unknown one gives an empty text, not a cell
        // without value.
        if (!katalog || code.isEmpty() || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 567: return text(katalogtext("Stoerungsanlass EDFS", st.gib_anlass_edfs()));
    case 101:
        // Entry modes 0 and 2 leave this column and 102 empty, even if the fault has a code.
        if (modus == 0 || modus == 2) return {};
        return text(katalogtext("Stoerungsauswirkung", st.gib_auswirkung_code()));
    case 102:
        if (modus == 0 || modus == 2) return {};
        return text(katalogtext("Fehlerart", st.gib_fehlerart_code()));
    case 301:
        // Where the mode rule applies, a fault by force majeure shows the catalogue text of its
        // code and any other fault shows no. Without the rule the cell is a plain yes or no.
        if (st.gilt_modusregel(true))
            return st.ist_hoehere_gewalt() ? text(katalogtext("Hoehere Gewalt", st.gib_hg_code())) : jn(false);
        return jn(st.ist_hoehere_gewalt());
    case 164: return text(st.gib_naturkatastrophe());
    case 152: return text(st.gib_vadrofomess());
    case 173: return st.gib_moart().isEmpty() ? QVariant() : text(st.gib_moart());
    case 126: return text(st.gib_leitsystem());
    case 561: return QVariant(gib_monetarisierungsfaktor(static_cast<int>(st.gib_jahr())));
    case 125: return text(st.gib_bemerkung());
    default: return {};
    }
}

QVariant CAuswertVUliste::gib_fehlerortzelle(int32_t id, const CStoerung& st) const
{
    // Only the first fault location is shown, because a row stands for a stage and not for a
    // location. A fault without one leaves these columns empty.
    CVDNFehlerort* fe = st.gib_erster_fehlerort();
    if (!fe) return {};
    switch (id) {
    case 178: {
        CInfoBasis* katalog = fe->gib_fehlerort_katalog();
        const CQString code = CQString(QString::fromLatin1(fe->gib_vdn_code().c_str()));
        if (!katalog || !katalog->existiert_code(code, false)) return text(QString());
        return text(katalog->gib_kurztext(code));
    }
    case 568: return text(QString::fromLatin1(fe->gib_edfs_code().c_str()));
    case 258: return text(QString::fromLatin1(fe->gib_vdn_code().c_str()));
    case 187: return text(fe->gib_netzgrp());
    default: return {};
    }
}

QVariant CAuswertVUliste::gib_stufenzelle(int32_t id, const CStoerung& st, const CVersorgungsstufen& vu) const
{
    auto jn = [this](bool b) { return QVariant(QString(b ? fsja : fsnein)); };
    auto zeit = [this](const CZeitVDN& z) -> QVariant {
        if (!gueltig(z)) return {};
        // fzeit_als_text is set at the start of berechne(), before any cell is made. Otherwise the
        // cell holds a real date value.
        if (fzeit_als_text) return text(QString::fromStdString(z.gib_datum_zeit_text(true, true, true)));
        return QVariant(z.gib_qdatetime());
    };
    const uint32_t dauer = vu.gib_dauer_sekunden();
    const QString leer;
    switch (id) {
    case 210: return zeit(vu.gib_beginn_direkt());
    case 211: return zeit(vu.gib_ende_direkt());
    case 212: {
        // An unset duration leaves the cell empty in both display forms, even if start and end are
        // known.
        if (dauer == kNG) return {};
        if (fzeit_als_text) {
            const CZeitVDN& b = vu.gib_beginn_direkt();
            const CZeitVDN& e = vu.gib_ende_direkt();
            if (!gueltig(b) || !gueltig(e)) return {};
            // In text form the duration is worked out again from start and end, to keep fractions
            // of a second: 90500 ms become 90.5 s. Both times must therefore be valid.
            return text(formatiere_dauer_sekunden(b.gib_qdatetime().msecsTo(e.gib_qdatetime()) / 1000.0, true, true));
        }
        return text(formatiere_dauer_hhmm(dauer, gib_zeitformat() != 0));
    }
    // The divisor is a double, so fractions survive: 5400 seconds give 1.5 hours here and 90
    // minutes in column 402.
    case 231: return dauer == kNG ? QVariant() : QVariant(dauer / 3600.0);
    case 402: return dauer == kNG ? QVariant() : QVariant(dauer / 60.0);
    case 345: return jn(vu.ist_vdnrelevant());
    case 312:
        // In entry modes 2 and 3 the column answers yes or no; in the others it names the type.
        if (st.ist_erfassungsmodus_2_oder_3()) return jn(vu.ist_vutyp_ms_hs());
        return text(vutyp_text(st, vu.gib_vutyp()));
    case 215: return ganz(vu.gib_anz_unterbr_kunden_geregelt());
    case 219: return zahl(vu.gib_ausgef_kundenmin());
    case 216: return ganz(vu.gib_anz_unterbr_stationen_direkt());
    case 220: return zahl(vu.gib_ausgef_stationenmin());
    case 214: return zahl(vu.gib_unterbr_scheinleistung());
    case 218: return zahl(vu.gib_ausgef_mvamin());
    case 213: return zahl(vu.gib_unterbr_wirkleistung_direkt());
    case 217: return zahl(vu.gib_ausgef_mwmin());
    case 469: return zahl(vu.gib_energie());
    case 509: return ganz_i(vu.gib_rt_r_s());
    case 510: return ganz_i(vu.gib_rt_r_i());
    case 511: return ganz_i(vu.gib_rt_r_l());
    case 512: return ganz_i(vu.gib_rt_k_e());
    case 513: return ganz_i(vu.gib_rt_k_h());
    case 514: return ganz_i(vu.gib_rt_k_g());
    case 515: return ganz_i(vu.gib_rt_k_l());
    case 516: return ganz_i(vu.gib_rt_k_s());
    case 517: return zahl(vu.gib_rt_r_s_min());
    case 518: return zahl(vu.gib_rt_r_i_min());
    case 519: return zahl(vu.gib_rt_r_l_min());
    case 520: return zahl(vu.gib_rt_k_e_min());
    case 521: return zahl(vu.gib_rt_k_h_min());
    case 522: return zahl(vu.gib_rt_k_g_min());
    case 523: return zahl(vu.gib_rt_k_l_min());
    case 524: return zahl(vu.gib_rt_k_s_min());
    case 525: return text(vu.gib_betroffene_nb());
    case 508: return zahl(vu.gib_werkslast());
    case 467:
        // An amount appears only for a relevant stage of a fault whose check status is not 2.
        // Status 2 is the one that gib_zelle() shows as "Fehler".
        if (!vu.ist_vdnrelevant() || st.gib_pruefstatus_vdn() == 2) return {};
        return zahl(vu.gib_netzentgeltverlust());
    case 221: return vu.gib_stkennung().isEmpty() ? QVariant() : text(vu.gib_stkennung());
    case 222: return vu.gib_sttext().isEmpty() ? QVariant() : text(vu.gib_sttext());
    case 454: return text(vu.gib_ts_nummer());
    case 455: return text(vu.gib_ts_name());
    case 456: return text(vu.gib_ts_typ());
    case 457: return text(vu.gib_trafoname());
    case 458: return text(vu.gib_trafotyp());
    case 452: return text(vu.gib_lv_nummer());
    // The column has one id but two sources: version 2 shows the customer name, the others the lv
    // name.
    case 338: return text(fkundenversion == 2 ? vu.gib_kundenname() : vu.gib_lv_name());
    case 453: return text(vu.gib_branche());
    case 388: return vu.gib_gemeindeschluessel().isEmpty() ? QVariant() : text(vu.gib_gemeindeschluessel());
    case 316: return vu.gib_gemeinde().isEmpty() ? QVariant() : text(vu.gib_gemeinde());
    case 403: {
        const CQString& name = vu.gib_droenmel_station_text();
        if (name.isEmpty()) return {};
        const CQString nummer = gebietsanteile::gib_erdschlussgebiet_nummer(static_cast<int>(st.gib_jahr()), name);
        // The name itself comes back when the year has no such area.
        return nummer == name ? QVariant() : text(nummer);
    }
    case 404:
    case 223: return vu.gib_droenmel_station_text().isEmpty() ? QVariant() : text(vu.gib_droenmel_station_text());
    case 314: return vu.gib_uw().isEmpty() ? QVariant() : text(vu.gib_uw());
    case 315: return vu.gib_abgang().isEmpty() ? QVariant() : text(vu.gib_abgang());
    case 356: return ganz(static_cast<uint32_t>(vu.gib_int0()));
    case 415: return ganz(static_cast<uint32_t>(vu.gib_int1()));
    case 416: return ganz(static_cast<uint32_t>(vu.gib_int2()));
    case 373: {
        switch (vu.gib_area()) {
        case 0: return text(QStringLiteral("I"));
        case 1: return text(QStringLiteral("S"));
        case 2: return text(QStringLiteral("C"));
        default: return text(leer);
        }
    }
    default: return {};
    }
}

QVariant CAuswertVUliste::gib_zelle(int32_t id, const CStoerung& st, const CVersorgungsstufen& vu, int position,
                                    const CASchluessel& zeile) const
{
    // The ranges are tested from the top down, because a check column would also satisfy the two
    // tests that follow.
    if (id >= ERSTE_PRUEFSPALTE) return text(st.gib_pruefstatus_vdn() != 2 ? tr("ok") : tr("Fehler"));
    // position counts from 0 within one fault, so the numbering starts again at 1 for each fault.
    // Filtered stages keep their number: if the second of four drops out, the rows show 1, 3 and
    // 4.
    if (id >= ERSTE_EIGENE_SPALTE) return id == LAUFENDE_NUMMER ? QVariant(position + 1) : QVariant();
    if (id >= ERSTE_DB_SPALTE) return {};
    // The record level of the id decides whether the value comes from the fault, its first fault
    // location or the stage.
    switch (gib_datensatzebene(id)) {
    case 0: return gib_stoerungszelle(id, st, zeile);
    case 1: return gib_fehlerortzelle(id, st);
    case 2: return gib_stufenzelle(id, st, vu);
    default: return {};
    }
}

// ---- the run ----

bool CAuswertVUliste::berechne()
{
    summiere_geaendert(true);
    // Must be settled before the loop, since the time cells are built there and stored in their
    // final form.
    fzeit_als_text = ist_oracle() && gib_zeitformat() == 2;

    EPlanung planung = EPlanung::keine;
    int32_t hg_modus = 1;
    // -1 means that no duration filter is active; vutyp uses -1 in the same way.
    int dauerklasse = -1;
    int vutyp = -1;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        const CQString wert = gib_filtername(i, false);
        if (id == 17 && an && gib_filterart(i) == 4) {
            if (wert == gib_einstellungs_text(18)) planung = EPlanung::ungeplant;
            else if (wert == gib_einstellungs_text(17)) planung = EPlanung::geplant;
        } else if (id == 51) {
            // Read whether or not the entry is selected, unlike the other filters here.
            hg_modus = stoe_gemeinsam::lies_hg_modus(wert, 1);
        } else if (id == 53 && an) {
            // Two labels can lead to the same class: 16 and 53 give 0, 15 and 54 give 4. A text
            // that matches none keeps class 0, so a selected filter always restricts.
            const std::pair<unsigned, int> klassen[] = {{16, 0}, {53, 0}, {64, 1}, {65, 2}, {66, 3},
                                                        {15, 4}, {54, 4}, {67, 5}, {68, 6}};
            dauerklasse = 0;
            for (const auto& [label, klasse] : klassen)
                if (wert == gib_einstellungs_text(label)) dauerklasse = klasse;
        } else if (id == 151 && an) {
            if (wert == gib_einstellungs_text(151)) vutyp = 0;
            else if (wert == gib_einstellungs_text(152)) vutyp = 1;
            else if (wert == gib_einstellungs_text(153)) vutyp = 2;
        }
    }

    // The result decides whether pruefe_stoerungsfilter() is asked for each stage further down.
    const bool mit_suche = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // These parts of the key are not selection criteria. netz_nr, spar, upar and upar2 are filled
    // in for each fault and stage in the loop below.
    fawschluessel.netz_nr = CQString("?");
    fawschluessel.spar = CQString("?");
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;

    bool mit_evu = false;
    bool mit_region = false;
    bool mit_standort = false;
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        case 1: mit_evu = true; break;
        case 40: mit_region = true; break;
        case 41: mit_standort = true; break;
        default: break;
        }
    }
    // If the evunummer is not a chosen variation but the selection covers all of them, or the
    // assignment check holds, the number is cleared and grouping 1 is added, so that a row still
    // tells where it belongs.
    if (!mit_evu && (fawschluessel.evunummer == text_alle() || ist_auswerteevu_zugeordnet(this))) {
        fawschluessel.evunummer = CQString();
        fuege_gruppierung_ein(1, -1);
    }
    // Network number (5) and fault number (9) are added in every run.
    fuege_gruppierung_ein(5, -1);
    fuege_gruppierung_ein(9, -1);
    // Taken after the insertions, because fuelle_zeile() uses it as the number of leading grouping
    // values.
    var_col = var_typ.size();
    baue_spalten();
    ergv.clear();
    num_of_rows = 0;

    // Decides where the duration filter applies: to the total duration of the fault, or to each
    // stage on its own.
    const bool je_stufe = ist_disqualgrenze_je_vustufe();
    // Faults whose numbers compare equal in one network: each gets its own
    // rows (upar2 counts them), none replaces another's.
    std::map<CASchluessel, std::vector<const CStoerung*>> gleiche_nummern;
    bool abgebrochen = false;
    int gefiltert = 0;
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    for (CStoerung* st : alle) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!st) continue;
        // The body is a lambda, so return skips just this fault. It cannot break the outer loop;
        // an abort sets abgebrochen, and the loop asks ist_abgebrochen() again before the next
        // fault.
        stoe_gemeinsam::fange_je_stoerung(st, "CAuswertVUliste::berechne", [&] {
            if (!stoe_gemeinsam::passt_hg_modus(*st, hg_modus)) return;
            if (planung == EPlanung::geplant && !st->pruefe_anlass_kategorie()) return;
            if (planung == EPlanung::ungeplant) {
                if (st->pruefe_anlass_kategorie()) return;
                const int code = st->gib_unterbrechung();
                bool relevant = false;
                for (const CVersorgungsstufen* v : st->gib_versorgungsstufen()) relevant = relevant || (v && v->ist_vdnrelevant());
                // An unplanned fault needs interruption code 1, or an unset code together with at
                // least one relevant stage. Code 2 is dropped even if a stage is relevant.
                if (!(code == 1 || (static_cast<uint32_t>(code) == kNG && relevant))) return;
            }
            const std::shared_ptr<CGGDatensatz> netz = st->gib_ggdatensatz();
            if (!netz || !darf_netz_auswerten(netz.get()) || !darf_stoerung_auswerten(st)) return;
            const CSchluessel netzschluessel = netz->gib_schluessel_wert();
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netzschluessel, st->ist_erfassungsmodus_passend(), passt);
            // Region and location enter the key only when they were chosen as variations.
            if (mit_region) k.region = netz->gib_regionname();
            if (mit_standort) k.standort = netz->gib_standortname();
            if (!passt) return;
            k.netz_nr = netzschluessel.netz_nr;
            k.netzart = static_cast<int32_t>(netzschluessel.netzart);
            k.erdschluss = static_cast<int32_t>(netzschluessel.erdschluss);
            k.sternpunkt = static_cast<int32_t>(netzschluessel.sternpunkt);
            k.spar = CAuswertMeldliste::gib_stoerungsnummer_text(*st);
            if (dauerklasse >= 0 && !je_stufe) {
                const unsigned gesamt = st->gib_vu_gesamtdauer(0, 0);
                // The fault must be in a fitting entry mode or have interruption code 1, and its
                // total duration must be known. An unset duration fails here instead of being
                // sorted into a class as 99999999 seconds.
                const bool ok = (st->ist_erfassungsmodus_passend() || st->gib_unterbrechung() == 1) &&
                                gesamt != kNG && ist_dauerklasse(gesamt, dauerklasse);
                if (!ok) {
                    qDebug() << "CAuswertVUliste: Dauerfilter" << QString(st->gib_schluessel_text()) << gesamt;
                    ++gefiltert;
                    return;
                }
            }
            // Without a period variation, stime keeps what the key already holds. Otherwise it
            // becomes the number of the period in which the fault's time lies.
            if (fawschluessel.stime != static_cast<int32_t>(kNG) && fawschluessel.stime != 0)
                k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            // upar and upar2 must not yet carry values of this fault when k is used for the
            // lookup, or faults with equal numbers would not meet in the same list.
            k.upar = 0;
            std::vector<const CStoerung*>& gleiche = gleiche_nummern[k];
            // Finds the place of this fault among those with an equal key: the first gets 0, a
            // second one 1. A pointer that occurs twice in the list gets its old place again and
            // so overwrites its own rows instead of doubling them.
            size_t nr = 0;
            while (nr < gleiche.size() && gleiche[nr] != st) ++nr;
            if (nr == gleiche.size()) gleiche.push_back(st);
            k.upar2 = static_cast<int32_t>(nr);

            int position = -1;
            for (CVersorgungsstufen* vu : st->gib_versorgungsstufen()) {
                // Counted before any stage is skipped, so the position stays the index in the
                // fault's own list.
                ++position;
                if (ist_abgebrochen()) {
                    abgebrochen = true;
                    return;
                }
                if (!vu) continue;
                if (dauerklasse >= 0 && je_stufe) {
                    const CZeitVDN& b = vu->gib_beginn_direkt();
                    const CZeitVDN& e = vu->gib_ende_direkt();
                    // An end before the start is left out. Equal times pass and are classified as
                    // 0 seconds.
                    if (!gueltig(b) || !gueltig(e) || e < b) continue;
                    const qint64 s = b.gib_qdatetime().secsTo(e.gib_qdatetime());
                    if (s < 0 || !ist_dauerklasse(static_cast<uint32_t>(s), dauerklasse)) continue;
                }
                if (vutyp >= 0 && vu->gib_vutyp() != vutyp) continue;
                // Gives each stage its own key; without it the stages of one fault would overwrite
                // each other in ergv.
                k.upar = position;
                if (mit_suche && !pruefe_stoerungsfilter(st, nullptr, vu)) continue;
                std::vector<QVariant> zellen;
                zellen.reserve(static_cast<size_t>(erg_col));
                // The cells follow the order of erg_typ, so position c in the row belongs to
                // active column c.
                for (int c = 0; c < erg_col && c < erg_typ.size(); ++c)
                    zellen.push_back(gib_zelle(erg_typ[c], *st, *vu, position, k));
                ergv[k] = std::move(zellen);
            }
        });
    }
    // Also set after an abort: the rows finished up to then stay in ergv, and the return value
    // false tells that the list is incomplete.
    num_of_rows = static_cast<int>(ergv.size());
    // An aborted run gives no warning, since its missing rows say nothing about the selection.
    // gefiltert counts faults dropped by their total duration; stages dropped one by one are not
    // included.
    if (num_of_rows == 0 && !abgebrochen)
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("berechne"),
                              CQString(tr("Keine Versorgungsunterbrechung passt zur Auswahl (%1 Störungen, %2 durch "
                                          "den Dauerfilter ausgeschlossen)")
                                           .arg(alle.size())
                                           .arg(gefiltert)));
    return !abgebrochen;
}

// ---- rows and row action ----

void CAuswertVUliste::fuelle_zeile()
{
    value_vector.clear();
    // At the end of the map the row stays empty, and the iterator is not dereferenced.
    if (ergv_it == ergv.end()) return;
    const CASchluessel& k = ergv_it->first;
    // The values must come in the order of var_typ, with the cells directly behind them. A
    // grouping type without a case adds nothing, so later values would move one place to the left.
    for (int i = 0; i < var_col && i < var_typ.size(); ++i) {
        switch (var_typ[i]) {
        case 0: value_vector.append(QString::number(static_cast<qlonglong>(k.seq))); break;
        case 1: value_vector.append(QString(k.evunummer)); break;
        case 2: value_vector.append(static_cast<int>(k.jahr)); break;
        case 3:
        case 4: value_vector.append(QString(gib_spannung_text(static_cast<ESpannungsgruppe>(k.spgruppe)))); break;
        case 5: value_vector.append(QString(k.netz_nr)); break;
        case 6: value_vector.append(QString(gib_netzart_bezeichnung(static_cast<ENetzart>(k.netzart)))); break;
        case 7: value_vector.append(QString(gib_sternpunkt_bezeichnung(static_cast<ESternpunkt>(k.sternpunkt)))); break;
        case 9: value_vector.append(QString(k.spar)); break;
        case 26:
        case 28:
        case 29: value_vector.append(static_cast<int>(k.stime)); break;
        case 27: {
            // Padded to two digits so that sorting as text keeps the calendar order: month 3 gives
            // "03_" followed by its name, and it sorts before "10_".
            const QString nummer = QStringLiteral("%1").arg(k.stime, 2, 10, QChar('0'));
            value_vector.append(QStringLiteral("%1_%2").arg(nummer, QString(gib_monatsname(static_cast<unsigned>(k.stime)))));
            break;
        }
        case 40: value_vector.append(QString(k.region)); break;
        case 41: value_vector.append(QString(k.standort)); break;
        default: break;
        }
    }
    for (const QVariant& v : ergv_it->second) value_vector.append(v);
}

void CAuswertVUliste::zeige_maske(int zeile)
{
    // 9 is the grouping under which fuelle_zeile() puts the fault number; berechne() always adds
    // it.
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, 9);
    CQString nummer = b.nummer;
    if (fkundenversion == 33) {
        // For version 33 the number is looked up without its ending. At most one is removed:
        // "123_A" becomes "123", and "123_A_" becomes "123_A".
        for (const char* endung : {"_AWE", "_A", "_V", "_"}) {
            if (nummer.endsWith(QLatin1String(endung))) {
                nummer.chop(static_cast<int>(qstrlen(endung)));
                break;
            }
        }
    }
    CStoerung* st = finde_stoerung(b.netz_nr, b.evu, b.jahr, nummer);
    const auto& oeffne = gib_stoeliste_anbindung().oeffne_stoerung;
    // The row may name a fault that cannot be found, or no function for opening may be set. Both
    // cases end with a signal tone.
    if (!st || !oeffne) {
        signalton();
        return;
    }
    oeffne(st);
}

// ---- protocol ----

void CAuswertVUliste::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Called for its side effect: in Protocol Buffers it selects this member of the oneof even
    // though no field is set. The receiver recognises the kind of evaluation by it.
    anfrage->mutable_vuliste();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertVUliste::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // The answer carries its request along. If that belongs to another kind of evaluation, the
    // method returns before the base class reads anything, and the current rows stay as they are.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kVuliste) {
        qDebug() << "Typ der Auswertung falsch in CAuswertVUliste::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
}

ORV_AUSWERTUNG_REGISTRIEREN(18, CAuswertVUliste)
