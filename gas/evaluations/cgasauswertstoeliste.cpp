/*
 * Collects the gas faults held in memory into a result table and serves it row by row. The
 * constructor takes over the column catalogue and registers filters and groupings. A run in
 * auswerten reads the filters, prepares the shown columns once, then walks the faults and stores
 * each accepted one in the map fzellen under its key. After that erste_zeile and naechste_zeile
 * move the cursor fzellenzeiger through the map, and fuelle_zeile copies the current row into
 * value_vector. Opening and deleting go the other way, from the key cells of a row back to the
 * fault.
 */
#include "gas/evaluations/cgasauswertstoeliste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/db/cgasdatabase.h"
#include "gas/evaluations/gas_ortszellen.h"
#include "gas/kunden/chuvanto_kontierung_gas.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cmath>

ORV_KLASSE_DEF(CGasAuswertStoeliste, CGasAuswertungen)

namespace {

// Marks a duration or a number of minutes that has no value. Compare with it before calculating,
// or the marker itself ends up in a cell as a huge time.
constexpr int kNichtGesetzt = 99999999;

// Data types as CGasmisc::gib_db_datentyp reports them. typwert picks the reading method by them,
// and registriere_filter decides with them which columns can be searched.
enum : int { TYP_JANEIN = 1, TYP_DOUBLE = 4, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_TEXT = 18, TYP_ZEIT = 21 };

QString tr_s(const char* text) { return QCoreApplication::translate("CGasAuswertStoeliste", text); }

// Tests the index against the separately kept count and against the real container size, so a
// count that runs ahead of its container cannot cause a read past the end.
bool ist_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

// An invalid time becomes an empty string instead of an invalid QVariant, so typwert's callers do
// not replace it with their preset cell.
QVariant zeitwert(const CZeitVDN& zeit)
{
    if (zeit.ist_ungueltig()) return QVariant(QString());
    return QVariant(zeit.gib_qdatetime());
}

bool beginnt_mit_g(const CGasStoerung& st) { return st.ist_geplant(); }

// The catalogue named for the text column of code column n.
CQString katalog_zu(int n, const CGasStoerung& st, bool a, unsigned kv)
{
    // Three cases ask the fault itself for the catalogue name: e_gs_s_a, e_gs_s_uus and
    // e_gs_s_uar. baue_spalteninfo leaves these three out when it looks catalogues up in advance,
    // so a new case that reads st must be added to its exception list too.
    switch (n) {
    case e_gs_s_a: return st.gib_anlasskatalog_name();
    case e_gs_s_b: return CQString("Stoerungsauswirkung");
    case e_gs_s_us: return CQString("Unfall/Schaden");
    case e_gs_s_uo: return CQString("Unfallort");
    case e_gs_s_ua: return CQString(a ? "Unfallart_OE" : "Unfallart");
    case e_gs_s_uav: return CQString("Versorgungsart");
    case e_gs_s_uus: return st.gib_unfallursachenkatalog_name();
    case e_gs_s_uar: return st.gib_anlagenartkatalog_name();
    case e_gs_s_urm: return CQString("Rohrmaterial");
    case e_gs_s_unw: return CQString("Nennweite");
    case e_gs_s_mop: return CQString("MOP");
    case e_gs_s_dn: return CQString("Nominaldurchmesser");
    case e_gs_s_material: return CQString("Material");
    case e_gs_s_bjahr: return CQString("Baujahr");
    case e_gs_s_erstmeldung: return CQString("Erstmeldung");
    case e_gs_s_leckage: return CQString("Leckagegroesse");
    case e_gs_s_bauteil: return CQString("Bauteil");
    case e_gs_s_stoerort: return CQString("Stoerungsort");
    case e_go_s_so: return CQString(a ? "Werkstoff_OE" : "Schadensort");
    case e_go_s_su: return CQString(a ? "Grund_OE" : "Schadensursache");
    case e_go_s_code2: return CQString("Fehlerursache_HUVANTO");
    case e_go_s_druck: return CQString("Druckstufe_OE");
    default: (void)kv; return CQString();
    }
}

QVariant katalogtext(const CQString& katalog, const CQString& code)
{
    CGasInfoBasis* k = CGasInfoBasis::finde_katalog(katalog);
    if (!k) return QVariant(QString());
    return QVariant(QString(k->gib_text4_zu_text1(code)));
}

// KV 24 looks up the damage cause derived from the onset code.
CQString ursache_aus_anlass(const CQString& anlass)
{
    // The tests run from the special codes to the general one: "21" gives "1", "G4" gives "9",
    // exactly "03" gives "3", and another code such as "05" gives "2". An empty code stays empty
    // and does not fall into the last group.
    const QString a = anlass;
    if (a.isEmpty()) return CQString();
    if (a.startsWith(QLatin1Char('2'))) return CQString("1");
    if (a.startsWith(QLatin1Char('G'))) return CQString("9");
    if (a == QLatin1String("03")) return CQString("3");
    return CQString("2");
}

QVariant typwert(const CSektorDatensatz& satz, int spalte, int typ)
{
    // A type without a case yields an invalid QVariant. Callers test isValid() and then use the
    // column's preset empty cell.
    switch (typ) {
    case TYP_JANEIN: return QVariant(satz.gib_bool(spalte) ? tr_s("ja") : tr_s("nein"));
    case TYP_DOUBLE: return QVariant(satz.gib_double(spalte));
    case TYP_AUFZAEHLUNG:
    case TYP_GANZ: return QVariant(static_cast<unsigned>(satz.gib_uint_roh(spalte)));
    case TYP_TEXT: return QVariant(QString(satz.gib_string(spalte)));
    case TYP_ZEIT: return zeitwert(satz.gib_zeit(spalte));
    default: return QVariant();
    }
}

}  // namespace

CGasAuswertStoeliste::CGasAuswertStoeliste(QObject* parent, const CQString& name) : CGasAuswertungen(parent, name)
{
    // The order matters here: the catalogue is built from fbedingungen, and registriere_filter
    // reads both fbedingungen and the catalogue columns in ergall. Registering the filters earlier
    // would leave the search fields without those columns.
    setze_auswertungsnummer(kNummer);
    fawmode = 0;
    floeschstatus = 0;
    fbedingungen = gib_gas_stoeliste_bedingungen();

    uebernimm_katalog(*this, baue_gas_stoeliste_katalog(fbedingungen));
    fstatusspalte = gas_stoeliste_statusspalte;

    registriere_filter();
    registriere_gruppierungen();
    var_typ.clear();
    var_col = 0;
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CGasAuswertStoeliste::~CGasAuswertStoeliste() = default;

void CGasAuswertStoeliste::registriere_filter()
{
    // The country changes the labels of filters 89 and 91 but not their numbers. auswerten goes by
    // the position of the chosen entry in the filter's list, so the "Ja" entry has to stay ahead
    // of the "Nein" entry.
    const bool a = fbedingungen.oesterreich;
    loesche_auswahl_zwei();
    setze_auswahl_zwei(CQString(a ? tr_s("Unterbrechung Ja") : tr_s("BNA relevant Ja")), false, 89, 4, CQString(tr_s("nur")),
                       CQString());
    fuege_filtereintrag_an(CQString(a ? tr_s("Unterbrechung Nein") : tr_s("BNA relevant Nein")), 89);
    setze_auswahl_zwei(CQString(a ? tr_s("Unfall Ja") : tr_s("DVGW relevant Ja")), false, 91, 4, CQString(tr_s("nur")),
                       CQString());
    fuege_filtereintrag_an(CQString(a ? tr_s("Unfall Nein") : tr_s("DVGW relevant Nein")), 91);
    CGasDataBase* db = gib_gas_datenbank();
    if (db && !db->gib_liste_NC().isEmpty())
        setze_auswahl_zwei(CGasmisc::gib_settingtext(82), false, 82, 17,
                           CQString(fbedingungen.kundenversion == 1 ? tr_s("nur KC") : tr_s("nur Gebiet")), CQString());
    // These filters are left out for Austria. auswerten then never meets their numbers and keeps
    // its starting values, which restrict nothing.
    if (!a) {
        setze_auswahl_zwei(CQString(tr_s("nur GVU")), false, 20, 4, CQString(), CQString());
        // auswerten recognises the choices of filter 20 by comparing the translated text. A label
        // changed here must be changed there as well, or the choice silently stops having an
        // effect.
        for (const char* t : {"nur stoch. VU", "nur stochastisch", "mit Meldungen"}) fuege_filtereintrag_an(CQString(tr_s(t)), 20);
        setze_auswahl_zwei(CQString(tr_s("Krit. Meldungen")), false, 83, 4, CQString(tr_s("nur")), CQString());
        // The order of the three entries is part of the logic: auswerten turns position 0, 1 or 2
        // into the levels 1, 2 or 3 of its check for critical messages.
        fuege_filtereintrag_an(CQString(tr_s("Unkrit. Meldungen")), 83);
        fuege_filtereintrag_an(CQString(tr_s("Krit. M.>30 Min.")), 83);
        setze_auswahl_zwei(CGasmisc::gib_settingtext(97), false, 97, 23, CQString(tr_s("nur Ereignis")), CQString());
        setze_auswahl_zwei(CGasmisc::gib_settingtext(98), false, 98, 24, CQString(tr_s("nur Störungsort")),
                           CQString());
    }
    setze_auswahl_zwei(CGasmisc::gib_settingtext(87), false, 87, 18, CQString(tr_s("nur Meldung")), CQString());
    if (!a) {
        setze_auswahl_zwei(CQString(tr_s("  mit Höhere Gewalt  ")), true, 51, 3, CQString(), CQString());
        setze_filterwert(CQString(tr_s("ohne Höhere Gewalt")), false, 51);
    }
    setze_auswahl_zwei(CQString(tr_s("Suchen in:")), false, 48, 7, CQString(), CQString());

    // Search fields: net number (names the filter), net name, fault number,
    // then the comment and the yes/no, text and time columns of the catalogue.
    std::vector<int> such{e_gn_s_netz_nr, e_gn_s_netzname, e_gs_s_nummer, e_gs_x_kommentar};
    for (const Ergebnis& e : ergall) {
        const int s = e.first;
        // Takes catalogue columns from 100 to 299 and skips the fault number and the comment,
        // which are already in the list and would otherwise be offered twice.
        if (s < 100 || s >= 300 || s == e_gs_x_kommentar || s == e_gs_s_nummer) continue;
        const int typ = CGasmisc::gib_db_datentyp(s);
        if (typ == TYP_JANEIN || typ == TYP_TEXT || typ == TYP_ZEIT) such.push_back(s);
    }
    for (size_t i = 0; i < such.size(); ++i) fuege_suchbegriff_an(&such[i], i == 0);
    setze_auswahl_zwei(CQString(tr_s("Störungsbeginn")), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr_s("von")), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr_s("bis")), false, 46, 9, CQString(), CQString());
}

void CGasAuswertStoeliste::registriere_gruppierungen()
{
    std::vector<std::pair<int, bool>> weitere{{5, true}};
    // The setting has more than two states: grouping 4 is dropped only on an explicit E_NEIN, so
    // an undecided setting keeps it. The list is then 5, 4, 6, otherwise 5, 6.
    if (gib_ebool_einstellung("/Orvesta/Gas/Druckstufe") != E_NEIN) weitere.emplace_back(4, false);
    weitere.emplace_back(6, true);
    CGasAuswertListenaktionen::registriere_gruppierungen(*this, weitere);
}

// ---- headings, formats, configuration

CQString CGasAuswertStoeliste::gib_aktive_ueberschrift(int i)
{
    // Here i counts the shown columns in erg_typ, whereas gib_ergebnisueberschrift and
    // gib_ergebnisvariable count the whole catalogue in ergall. The two indexes are not
    // interchangeable.
    if (!ist_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_ueberschrift(aktuelle_auswertung, erg_typ[i]);
}

int CGasAuswertStoeliste::gib_aktives_format(int i)
{
    if (!ist_bereich(i, erg_col, erg_typ.size())) return 0;
    return gib_gas_stoeliste_format(erg_typ[i]);
}

CQString CGasAuswertStoeliste::gib_ergebnisueberschrift(int i)
{
    if (!ist_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_ueberschrift(aktuelle_auswertung, ergall[i].first);
}

CQString CGasAuswertStoeliste::gib_ergebnisvariable(int i)
{
    if (!ist_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_exportkennung(ergall[i].first);
}

const char* CGasAuswertStoeliste::gib_konfigurationsschluessel(int modus)
{
    switch (modus) {
    case 1: return "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_HM";
    case 2: return "/Privat/Auswertung_Gas/Konfiguration/Stoeliste_Filter";
    default: return "/Privat/Auswertung_Gas/Konfiguration/Stoeliste";
    }
}

CQString CGasAuswertStoeliste::gib_standardkonfiguration()
{
    const QString name = tr_s("Störungsliste");
    // One arg call replaces both %1 markers, so the translated name fills two fields:
    // "0;Störungsliste;Störungsliste;Alle;99;" and so on.
    return CQString(QStringLiteral("0;%1;%1;Alle;99;110,346,347,351;9:VU>1s,51,48,44;2,1,5,4,6;").arg(name));
}

CQString CGasAuswertStoeliste::lese_konfiguration() { return gib_text_einstellung(gib_konfigurationsschluessel(0)); }

void CGasAuswertStoeliste::schreibe_konfiguration(CQString text)
{
    protokolliere_meldung(E_DEBUG, klassen_id(), CQString("schreibe_konfiguration"),
                          CQString(QStringLiteral("Stoerungsliste Mode =%1").arg(fawmode)));
    // The target follows fawmode, so the mode has to be set before the call. Modes 1 and 2 have
    // keys of their own and leave the text of mode 0 untouched.
    setze_einstellung_wert(gib_konfigurationsschluessel(fawmode), text);
}

CQString CGasAuswertStoeliste::gib_titel()
{
    if (fawmode == 1) return gib_auswertungsname();
    if (fawmode == 2)
        return CQString(QString(CGasAuswertungen::gib_titel()) + QStringLiteral(" (") + tr_s("Stationsfilter") +
                        QLatin1Char(')'));
    return CGasAuswertungen::gib_titel();
}

// ---- rows and actions

std::vector<int> CGasAuswertStoeliste::gib_aktive_gruppierungen() { return gib_schluesselspalten(*this); }

CQString CGasAuswertStoeliste::gib_zellentext(int zeile, int spalte)
{
    // Hands over fzellenzeiger, the same cursor that the row walk with erste_zeile and
    // naechste_zeile uses.
    return CGasAuswertListenaktionen::gib_zellentext(*this, fzellenzeiger, zeile, spalte);
}

CGasStoerung* CGasAuswertStoeliste::suche_stoerung_zeile(int zeile)
{
    // Rebuilds the fault's identity from the text of the key cells, together with the operator and
    // year of the evaluation, and looks the fault up by net number, operator, year and fault
    // number. The key columns must therefore be the ones the row was built with.
    const SGasZeilenidentitaet z = lies_zeile(
        gib_aktive_gruppierungen(), [&](int spalte) { return gib_zellentext(zeile, spalte); }, auswerteevu,
        auswertejahr);
    return CGasStoerung::gib_stoerung(z.netznr, z.evu, z.jahr, z.nummer);
}

void CGasAuswertStoeliste::zeige_maske(int zeile) { oeffne(suche_stoerung_zeile(zeile)); }

void CGasAuswertStoeliste::loesche_zeile(int zeile)
{
    // The shared deletion routine gets two functions: one that turns a row number into its fault
    // and one that carries out the deletion.
    loesche_markierte(
        zeile, [this](int z) { return suche_stoerung_zeile(z); }, &CGasAuswertListenaktionen::loesche_ueber_modul);
}

bool CGasAuswertStoeliste::erste_zeile()
{
    // An empty result leaves the cursor and act_row untouched. Otherwise counting starts at 1,
    // which is what naechste_zeile expects when it compares act_row with num_of_rows.
    if (fzellen.empty()) return false;
    fzellenzeiger = fzellen.begin();
    act_row = 1;
    fuelle_zeile();
    return true;
}

bool CGasAuswertStoeliste::naechste_zeile()
{
    // With three rows, act_row goes 1, 2, 3, and the next call makes it 4 and returns false. The
    // end is tested before the cursor moves as well, because an iterator must not be advanced past
    // end().
    ++act_row;
    if (act_row > num_of_rows || fzellenzeiger == fzellen.end()) return false;
    if (++fzellenzeiger == fzellen.end()) return false;
    fuelle_zeile();
    return true;
}

bool CGasAuswertStoeliste::fuelle_zeile()
{
    // The key values come first and the column cells after them, the order in which the table is
    // laid out. At the end of the map the vector stays empty and the result is still true.
    value_vector.clear();
    if (fzellenzeiger == fzellen.end()) return true;
    fuege_schluesselwerte_an(value_vector, fzellenzeiger->first, gib_aktive_gruppierungen());
    for (const QVariant& zelle : fzellenzeiger->second) value_vector.append(zelle);
    return true;
}

// ---- the run

bool CGasAuswertStoeliste::auswerten(int*)
{
    summiere_geaendert(false);

    QString unterbrechung;
    bool mit_hg = true;
    int kritisch = 0;
    int bna = 0;
    int dvgw = 0;
    // Translates the filter settings into plain local values once, so that the loop over the
    // faults does not have to search the settings again for each fault.
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        const bool gewaehlt = ist_filter_gewaehlt(i);
        const QString wert = gib_filterwert(i);
        const QStringList liste = gib_filterliste(i);
        // indexOf gives -1 for a value that is not in the list. For filter 83 this becomes level
        // 0, meaning no restriction, while filters 89 and 91 take it as their second choice.
        const int wahl = liste.indexOf(wert);
        switch (kennung) {
        case 20:
            if (gewaehlt && gib_filterart(i) == 4) unterbrechung = wert;
            break;
        // The switch shows its second state "ohne Höhere Gewalt" when set.
        case 51: mit_hg = !zeigt_filter_wert(i); break;
        case 83:
            if (gewaehlt) kritisch = wahl + 1;
            break;
        case 89:
            if (gewaehlt) bna = wahl == 0 ? 1 : 2;
            break;
        case 91:
            if (gewaehlt) dvgw = wahl == 0 ? 1 : 2;
            break;
        default: break;
        }
    }
    const bool mit_meldungen = unterbrechung == tr_s("mit Meldungen");

    const bool filter = set_stoe_filter();
    // The active keys 11 to 14 select the kind of period. If several are active the last one
    // counts, so 2, 12, 14 gives 14. With none of them zeitart stays 0 and the period from the row
    // template is kept.
    std::vector<int> aktiv = bereite_zeilenvorlage(*this);
    int zeitart = 0;
    for (int k : aktiv)
        if (k >= 11 && k <= 14) zeitart = k;

    // The columns must be settled before baue_spalteninfo reads erg_col and erg_typ. Clearing the
    // map also invalidates a cursor that pointed to an old row, so reading has to start again with
    // erste_zeile.
    baue_spalten();
    fzellen.clear();
    num_of_rows = 0;
    baue_spalteninfo();
    const bool nur_gvu = unterbrechung == tr_s("nur GVU");
    const bool nur_stochastisch = unterbrechung == tr_s("nur stochastisch");
    const bool nur_stoch_vu = unterbrechung == tr_s("nur stoch. VU");

    for (CGasStoerung* st : CGasStoerung::geladene_stoerungen()) {
        // On cancellation the rows gathered so far remain, and num_of_rows is still set to match
        // them below.
        if (fabbruch) break;
        if (!st) continue;
        CGasNetz* netz = st->gib_netz();
        // A fault without a net normally has no place in the list. The choice "mit Meldungen" lets
        // it in, which is why later code has to cope with a null net.
        if (!netz && !mit_meldungen) continue;
        bool zaehlt = false;
        // Each row starts from a fresh copy of the template, so nothing carries over from the
        // fault before it. Net number and fault number then go into the key and keep faults of the
        // same group apart.
        CGasAuswertSchluessel zeile = ffiltersatz;
        zeile = gib_zeilenschluessel_schema(zeile, st->gib_schluessel(), netz && st->ist_erfassungsmodus_a(), zaehlt);
        zeile.fnetznr = st->gib_netznummer();
        zeile.ftext = st->gib_nummer();
        // Details are loaded before the filters and the cell builder look at the fault. A fault
        // that cannot be loaded is left out of the list, but the run goes on.
        if (!lade_details(*st)) continue;
        if (!zaehlt) continue;
        // The three choices exclude one another because they are values of one filter. No choice,
        // and also "mit Meldungen", gives 0 for no restriction.
        const char beschraenkung = nur_gvu ? 'G' : nur_stochastisch ? 'N' : nur_stoch_vu ? 'S' : 0;
        if (!passt_zu_stoerungsfiltern(*st, bna, dvgw, beschraenkung, !mit_hg)) continue;
        if (kritisch == 1 && !st->ist_kritische_meldung()) continue;
        if (kritisch == 2 && st->ist_kritische_meldung()) continue;
        // The limit is above 30 minutes: a fault with 30 is dropped, one with 31 stays.
        if (kritisch == 3 && st->gib_minuten_bis_wl_um2(true) < 31) continue;
        if (filter && !pruefe_stoerung_filter(st, nullptr, nullptr)) continue;
        if (zeitart != 0) zeile.fperiode = gib_periode(zeitart, st->gib_zeit(e_gs_v_ta));
        // A second fault with an equal key replaces the earlier row instead of adding one. For
        // this reason the row count is taken from the map afterwards and not counted in the loop.
        fzellen.insert_or_assign(zeile, bilde_zellen(*st));
    }
    num_of_rows = static_cast<int>(fzellen.size());
    return true;
}

void CGasAuswertStoeliste::baue_spalteninfo()
{
    fspalteninfo.clear();
    for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) {
        SSpalte info;
        info.spalte = erg_typ[i];
        info.format = gib_gas_stoeliste_format(info.spalte);
        // Columns below 820 are database columns with a data type. Above 820 and below the status
        // columns, a text column shows the catalogue text for the code in another column, found by
        // subtracting textspalten_versatz. The column number 820 itself is neither.
        info.textspalte = info.spalte > 820 && info.spalte < fstatusspalte &&
                          CGasmisc::ist_textspalte(static_cast<unsigned>(info.spalte));
        info.code_spalte =
            info.textspalte ? info.spalte - static_cast<int>(CGasmisc::textspalten_versatz) : info.spalte;
        info.klasse = info.spalte >= fstatusspalte ? static_cast<int>(CGasmisc::klasse_statistik)
                                                   : CGasmisc::gib_spaltenklasse(info.code_spalte);
        info.datentyp = info.spalte < 820 ? CGasmisc::gib_db_datentyp(info.spalte) : 0;
        // The catalogue of these three columns depends on the fault, so their pointer stays null
        // and bilde_zelle finds it for each cell. For the rest one lookup per run is enough, and
        // the empty fault merely fills the parameter.
        if (info.textspalte && info.code_spalte != e_gs_s_a && info.code_spalte != e_gs_s_uus &&
            info.code_spalte != e_gs_s_uar) {
            CGasStoerung leer;
            info.katalog = CGasInfoBasis::finde_katalog(
                katalog_zu(info.code_spalte, leer, fbedingungen.oesterreich, fbedingungen.kundenversion));
        }
        if (info.spalte == e_gs_s_meld_inhalt) info.katalog = CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt"));
        fspalteninfo.push_back(info);
    }
}

std::vector<QVariant> CGasAuswertStoeliste::bilde_zellen(CGasStoerung& st)
{
    // Normally auswerten has prepared the list already. The check rebuilds it when its length does
    // not match the number of shown columns, for instance when cells are requested before a run.
    if (static_cast<int>(fspalteninfo.size()) != erg_col) baue_spalteninfo();
    std::vector<QVariant> zellen;
    zellen.reserve(fspalteninfo.size());
    for (const SSpalte& info : fspalteninfo) zellen.push_back(bilde_zelle(info, st));
    return zellen;
}

QVariant CGasAuswertStoeliste::bilde_zelle(const SSpalte& info, CGasStoerung& st)
{
    const int spalte = info.spalte;
    const int datentyp = info.datentyp;
    // The preset for a missing value: an empty string for the formats -1 and -2, an invalid
    // QVariant for the others. Branches below return it when the fault has no matching data.
    QVariant zelle = (info.format == -1 || info.format == -2) ? QVariant(QString()) : QVariant();
    const bool a = fbedingungen.oesterreich;
    const unsigned kv = fbedingungen.kundenversion;
    const int klasse = info.klasse;
    const bool textspalte = info.textspalte;
    const int code_spalte = info.code_spalte;
    // Uses the catalogue prepared for the column and falls back to a lookup by name when the
    // pointer is null, which covers the catalogues that depend on the fault.
    auto text_aus = [&](const CQString& code) {
        if (info.katalog) return QVariant(QString(info.katalog->gib_text4_zu_text1(code)));
        return katalogtext(katalog_zu(code_spalte, st, a, kv), code);
    };

    // Status columns are numbered from fstatusspalte, so fstatusspalte + 3 shows result 3. The
    // check runs anew for each such cell. Without the service, or without a result of that number,
    // the cell is an empty string.
    if (spalte >= fstatusspalte) {
        const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
        if (!dienste.plausibilisiere) return QVariant(QString());
        CGasPlausiErgebnisse ergebnisse;
        QString text;
        dienste.plausibilisiere(st, ergebnisse, text, false);
        const auto it = ergebnisse.find(spalte - fstatusspalte);
        if (it == ergebnisse.end()) return QVariant(QString());
        // 1: the class passed.
        return QVariant(QString(gib_gas_status_text(it->second != 0)));
    }
    if (spalte == CGasmisc::evall_evuname)
        return QVariant(QString(CGasNetzBetreiberData::gib_netzbetreibername(st.gib_evunummer())));
    // Of the net columns, name and schema have a value here and others keep the preset. Text
    // columns of this class are excluded because the branch below translates their code.
    if (klasse == CGasmisc::klasse_netz && !textspalte) {
        CGasNetz* netz = st.gib_netz();
        if (!netz) return zelle;
        if (spalte == e_gn_s_netzname) return QVariant(QString(netz->gib_string(e_gn_s_netzname)));
        if (spalte == e_gn_i_schema) {
            const int modus = st.gib_netz_erfassungsmodus();
            return QVariant(QString(CGasStoerung::gib_erfassungsmodus(static_cast<EGasModus>(modus)).c_str()));
        }
        return zelle;
    }
    if (textspalte) {
        if (klasse == CGasmisc::klasse_schaeden) {
            // A fault can have several damages, but its single row shows the first one.
            CGasSchaden* schaden = st.gib_ersten_schaden();
            if (!schaden) return zelle;
            CQString code = schaden->gib_string(code_spalte);
            // With customer version 24 the damage's own cause code is replaced before the lookup:
            // an onset code "21" becomes cause "1", and the text for "1" is shown.
            if (code_spalte == e_go_s_su && kv == 24) code = ursache_aus_anlass(st.gib_string(e_gs_s_a));
            return text_aus(code);
        }
        return text_aus(st.gib_string(code_spalte));
    }
    if (klasse == CGasmisc::klasse_schaeden) {
        CGasSchaden* schaden = st.gib_ersten_schaden();
        if (!schaden) return zelle;
        return QVariant(QString(schaden->gib_string(spalte)));
    }
    if (klasse == CGasmisc::klasse_vu) {
        // As with damages, the row shows the first supply stage. The list can be empty or start
        // with a null entry, so both are tested before the access.
        const auto& stufen = st.gib_versorgungsstufen();
        if (stufen.empty() || !stufen.front()) return zelle;
        const QVariant w = typwert(*stufen.front(), spalte, datentyp);
        return w.isValid() ? w : zelle;
    }

    const unsigned vu_filter = 0;
    switch (spalte) {
    case e_gs_r_id: return QVariant(static_cast<unsigned>(st.gib_id()));
    case e_gs_b_lock: return QVariant(st.gib_bool(e_gs_b_lock) ? QStringLiteral("gelockt") : QString());
    case e_gs_s_ersteller: return QVariant(QString(gib_anmeldedienste().gib_anzeigename(st.gib_ersteller())));
    case e_gs_s_aktuellanwender:
        return QVariant(QString(gib_anmeldedienste().gib_anzeigename(st.gib_aktuellanwender())));
    case e_gs_v_erstelldatum: return zeitwert(st.gib_erstelldatum());
    case e_gs_v_aktuelldatum: return zeitwert(st.gib_aktuelldatum());
    case e_gs_s_meld_art: return QVariant(QString(st.gib_string(e_gs_s_meld_art)));
    case e_gs_s_meld_inhalt: return text_aus(st.gib_string(e_gs_s_meld_inhalt));
    case e_gs_x_kommentar: return QVariant(QString(gib_gas_kommentar_einzeilig(st.gib_kommentar())));
    case e_gs_s_kontierung_bez: {
        // The stored description, else the one of the assignment it names.
        const CQString bez = st.gib_string(e_gs_s_kontierung_bez);
        // A description of nothing but spaces counts as missing. One that is present is returned
        // as stored, with its outer spaces.
        if (!QString(bez).trimmed().isEmpty()) return QVariant(QString(bez));
        return QVariant(QString(CHUVANTO_kontierung_gas::gib_abrechnungsbeschreibung(
            st.gib_string(e_gs_s_kontierung_kokrs), st.gib_string(e_gs_s_kontierung_typ),
            st.gib_string(e_gs_s_kontierung_nr))));
    }
    case CGasmisc::evall_eigentuemer:
    case CGasmisc::evall_gemeindeschluessel:
    case CGasmisc::evall_odorierung: return gib_gas_ortszelle(st, spalte);
    // This column and the next two are cut from the same stored comment, as its blocks 0, 1 and 2.
    case CGasmisc::evall_meldungstext: return QVariant(QString(gib_gas_kommentarblock(st.gib_kommentar(), 0)));
    case CGasmisc::evall_bemerkung: return QVariant(QString(gib_gas_kommentarblock(st.gib_kommentar(), 1)));
    case CGasmisc::evall_30minbemerkung: return QVariant(QString(gib_gas_kommentarblock(st.gib_kommentar(), 2)));
    case CGasmisc::evall_anzsch: return QVariant(static_cast<int>(st.gib_schaeden().size()));
    case CGasmisc::evall_anzvu: return QVariant(static_cast<int>(st.gib_versorgungsstufen().size()));
    case CGasmisc::evall_vbeginn: return zeitwert(st.gib_vu_beginn(vu_filter, 0));
    case CGasmisc::evall_vende: return zeitwert(st.gib_vu_ende(vu_filter, 0, false));
    case CGasmisc::evall_vdauer:
    case CGasmisc::evall_vdauerh:
    case CGasmisc::evall_vdauermin: {
        const unsigned dauer = st.gib_vu_dauer(vu_filter, 0);
        // The duration is in seconds and the marker must be caught before dividing. 5400 gives 1.5
        // hours or 90 minutes; minutes are rounded, so 89 seconds give 1 and 90 seconds give 2.
        if (dauer == static_cast<unsigned>(kNichtGesetzt)) return zelle;
        if (spalte == CGasmisc::evall_vdauer)
            return QVariant(QString(formatiere_dauer_hhmm(dauer, !ist_zeitformat_standard())));
        if (spalte == CGasmisc::evall_vdauerh) return QVariant(dauer / 3600.0);
        return QVariant(static_cast<int>(std::lround(dauer / 60.0)));
    }
    case CGasmisc::evall_vlv1: return QVariant(st.gib_anzahl_lv(vu_filter, 0));
    case CGasmisc::evall_vlvmin1: return QVariant(st.gib_lvmin(vu_filter, 0));
    case CGasmisc::evall_vleistung: return QVariant(st.gib_leistung_lv(vu_filter));
    case CGasmisc::evall_vleistungmin: return QVariant(st.gib_leistungmin_lv(vu_filter));
    case CGasmisc::evall_vleistung_nb: return QVariant(st.gib_leistung_nb(vu_filter));
    case CGasmisc::evall_vleistungmin_nb: return QVariant(st.gib_leistungmin_nb(vu_filter));
    case CGasmisc::evall_serrtxt: {
        const SGasPlausiDienste& dienste = gib_gas_plausi_dienste();
        if (!dienste.plausi_dvgw) return zelle;
        QString text;
        // True means the check passed, so there is no error text to show.
        if (dienste.plausi_dvgw(st, text, false, false, false)) return zelle;
        // The separators are the four written characters backslash, n, backslash, n and not real
        // line breaks, hence chop(4). The one at the end is removed first, so that the replacement
        // does not leave an empty last line.
        if (text.endsWith(QLatin1String("\\n\\n"))) text.chop(4);
        text.replace(QLatin1String("\\n\\n"), QLatin1String("\n"));
        return QVariant(text);
    }
    case CGasmisc::evall_mablaufkrit: {
        // Missing data is passed on as the marker number itself, whereas minutes that are not set
        // go through the helper with its second argument false.
        if (st.gib_bool(e_gs_b_wl_keineDaten)) return QVariant(kNichtGesetzt);
        const int minuten = st.gib_minuten_bis_wl_um2(false);
        return QVariant(gib_gas_kritische_zeit_zelle(false, minuten != kNichtGesetzt, minuten));
    }
    case CGasmisc::evall_meldung_wochentag: {
        const CZeitVDN zeit = st.gib_zeit(e_gs_v_meld_zeit);
        if (zeit.ist_ungueltig()) return zelle;
        // Qt numbers the days from 1 for Monday to 7 for Sunday in both calls, so no conversion is
        // needed. The name follows the default locale.
        return QVariant(QLocale().dayName(zeit.gib_qdatetime().date().dayOfWeek()));
    }
    case CGasmisc::evall_ist_plausi_dvgw:
    case CGasmisc::evall_ist_plausi_meldung:
    case CGasmisc::evall_ist_plausi_kunde:
    case CGasmisc::evall_ist_plausi_statistik: {
        // The group is the distance from the first of the four columns, so their numbers must keep
        // the order that ist_gas_pruefung_in_kraft expects.
        const int gruppe = spalte - CGasmisc::evall_ist_plausi_dvgw;
        return QVariant(QString(ist_gas_pruefung_in_kraft(st.gib_string(e_gs_s_keine_plausi), gruppe) ? fsja : fsnein));
    }
    case CGasmisc::evall_st_gasgeruch:
        return QVariant(QString(
            gib_gas_gasgeruch_text(st.gib_string(e_gs_s_meld_art), st.gib_string(e_gs_s_meld_inhalt), kv)));
    case CGasmisc::evall_st_qu1:
    case CGasmisc::evall_st_qu2:
    case CGasmisc::evall_st_qu:
    case CGasmisc::evall_st_hu1:
    case CGasmisc::evall_st_hu2:
    case CGasmisc::evall_st_hu:
    case CGasmisc::evall_st_tu1:
    case CGasmisc::evall_st_tu2:
    case CGasmisc::evall_st_tu: {
        // The key figures refer to the whole calendar year of the fault's key, from 1 January
        // 00:00:00 to 31 December 23:59:59, and not to the period of the evaluation.
        const int jahr = st.gib_schluessel().gib_jahr();
        CZeitVDN von;
        CZeitVDN bis;
        von.setze_werte(1, 1, jahr, 0, 0, 0, 0);
        bis.setze_werte(31, 12, jahr, 23, 59, 59, 0);
        const double qu1 = st.gib_kennzahl_dauer(1, von, bis, vu_filter);
        const double qu2 = st.gib_kennzahl_dauer(2, von, bis, vu_filter);
        const double hu1 = st.gib_kennzahl_haeufigkeit(1, von, bis, vu_filter);
        const double hu2 = st.gib_kennzahl_haeufigkeit(2, von, bis, vu_filter);
        switch (spalte) {
        case CGasmisc::evall_st_qu1: return QVariant(qu1);
        case CGasmisc::evall_st_qu2: return QVariant(qu2);
        case CGasmisc::evall_st_qu: return QVariant(qu1 + qu2);
        case CGasmisc::evall_st_hu1: return QVariant(hu1);
        case CGasmisc::evall_st_hu2: return QVariant(hu2);
        case CGasmisc::evall_st_hu: return QVariant(hu1 + hu2);
        case CGasmisc::evall_st_tu1: return QVariant(st.gib_kennzahl_dauer_je_unterbrechung(1, von, bis, vu_filter));
        case CGasmisc::evall_st_tu2: return QVariant(st.gib_kennzahl_dauer_je_unterbrechung(2, von, bis, vu_filter));
        // The total is the quotient of the sums, not the sum of the two single values: durations 6
        // and 2 with frequencies 1 and 3 give 8 / 4 = 2. A frequency of zero gives 0.0 instead of
        // a division by zero.
        default: return QVariant((hu1 + hu2) != 0.0 ? (qu1 + qu2) / (hu1 + hu2) : 0.0);
        }
    }
    default: break;
    }
    // Database columns without special handling are read from the fault by data type. What is left
    // at 820 or above gets the preset cell.
    if (spalte < 820) {
        const QVariant w = typwert(st, spalte, datentyp);
        return w.isValid() ? w : zelle;
    }
    return zelle;
}
