/*
 * Decides which columns a fault list by location offers, which faults belong in it and what its
 * cells show. waehle_aus is the centre: a fault passes the location test, the caller's key check,
 * the list filters and the caller's base filter before gib_zelle computes its cells. There the
 * column id sets the way to the value, which is a plausibility check, a value computed for that
 * one column, a code translated through a catalogue or a plain field of the fault table. Customer
 * and country settings come in as SGasOrtslisteUmgebung and the user's choices as
 * SGasOrtslisteFilter, and the functions keep no state of their own between calls.
 */
#include "gas/evaluations/cgasauswertstoelistekunde_schema.h"

#include "gas/evaluations/gas_ortszellen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace gas_ortsliste {

namespace {

// The context is fixed, so the cell texts of all three lists are translated under the customer
// list's name, unlike headings and filters, which use the context of their own list.
QString tr_liste(const char* text) { return QCoreApplication::translate("CGasAuswertStoelisteKunde", text); }

using Spalten = std::vector<std::pair<int, bool>>;

// Adds columns with the flag false. The ones that need true (175, 205 and 873) are added singly
// with emplace_back.
void fuege(Spalten& s, std::initializer_list<int> ids)
{
    for (int id : ids) s.emplace_back(id, false);
}

// Columns that depend on the fault location. Ids above 928 stand for the text of code column id -
// 820 and need a case in gib_codekatalog, or their cells stay empty: 1093 leads to code column
// 273, which is known there for kunde only.
std::vector<int> eigener_block(EGasOrtsliste liste)
{
    switch (liste) {
    case EGasOrtsliste::kunde:
        return {945, 1093, 946, 947, 130};
    case EGasOrtsliste::leitung_hausanschluss:
        return {1027, 1029, 1031, 1033, 208, 214, 210, 212, 130, 1035, 275, 1036, 1037, 1038};
    case EGasOrtsliste::anlage: {
        std::vector<int> ids{1035, 275, 222, 277};
        // Both ends are included, which makes 49 columns.
        for (int id = 224; id <= 272; ++id) ids.push_back(id);
        return ids;
    }
    }
    return {};
}

// Data type of a column in the fault table; 99999999 when it is none of it.
unsigned datentyp(int spalte)
{
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    CDBTabelle* tabelle = struktur ? struktur->gib_tabelle(e_t_gasstoerungen) : nullptr;
    // Without a table, or for a negative column, the type matches no case in datenbankzelle, and
    // the cell stays empty.
    if (!tabelle || spalte < 0) return GAS_NICHT_GESETZT;
    return tabelle->gib_datentyp(static_cast<unsigned>(spalte));
}

QVariant zeit(const CZeitVDN& z)
{
    // An invalid time becomes an empty text, so that no meaningless date appears in the list.
    if (z.ist_ungueltig()) return QVariant(QString());
    return QVariant(z.gib_qdatetime());
}

QVariant datenbankzelle(int spalte, const CGasStoerung& s)
{
    switch (datentyp(spalte)) {
    case 1:
        return QVariant(s.gib_bool(spalte) ? tr_liste("ja") : tr_liste("nein"));
    case 4:
        return QVariant(s.gib_double(spalte));
    case 5:
    case 8:
        return QVariant(s.gib_uint(spalte, true));
    case 18:
        return QVariant(QString(s.gib_string(spalte)));
    case 21:
        return zeit(s.gib_zeit(spalte));
    default:
        return QVariant();
    }
}

// The marker is the four visible characters backslash, n, backslash, n, not real line breaks. One
// marker at the end is cut off first, as it would otherwise leave an empty last line; the others
// become one line break each.
QString ersetze_zeilenumbrueche(QString text)
{
    const QString marke = QStringLiteral("\\n\\n");
    if (text.endsWith(marke)) text.chop(marke.size());
    text.replace(marke, QStringLiteral("\n"));
    return text;
}

// The check of kind k; only 0 to 4 have one.
bool pruefung_bestanden(int k, CGasStoerung& s)
{
    // The checks write their findings here, but a status column shows only the result, so the text
    // is dropped.
    CQString text;
    switch (k) {
    case 0: return plausi_bna(s, text, false);
    // Column 883 calls this check with the same arguments, so its text and this status agree.
    case 1: return plausi_dvgw(s, text, true, true, false);
    case 2: return plausi_meldung(s, text);
    case 3: return plausi_evu(s, text);
    case 4: return plausi_statistik(s, text);
    default: return false;
    }
}

}  // namespace

// These numbers also select the stored column headings, so changing one would detach the list from
// them.
int gib_art(EGasOrtsliste liste)
{
    switch (liste) {
    case EGasOrtsliste::kunde: return 23;
    case EGasOrtsliste::leitung_hausanschluss: return 25;
    case EGasOrtsliste::anlage: return 24;
    }
    return 23;
}

CQString gib_konfigurationsschluessel(EGasOrtsliste liste)
{
    switch (liste) {
    case EGasOrtsliste::kunde: return CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteKunde");
    case EGasOrtsliste::leitung_hausanschluss: return CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteLTGHAS");
    case EGasOrtsliste::anlage: return CQString("/Privat/Auswertung_Gas/Konfiguration/StoelisteAnlage");
    }
    return CQString();
}

// Keeps the order of plausi_klassen. For Austria with all classes active, {2, 7, 2, 1, 0} gives
// {2, 1}: 7 has no check, the second 2 is a duplicate and 0 does not apply there.
std::vector<int> gib_statuspruefungen(const SGasOrtslisteUmgebung& u)
{
    std::vector<int> kinds;
    for (int k : u.plausi_klassen) {
        if (k < 0 || k > 4) continue;
        if (u.oesterreich && (k == 0 || k == 4)) continue;
        // An empty function means that no class is switched off.
        if (u.ist_plausi_klasse && !u.ist_plausi_klasse(k)) continue;
        if (std::find(kinds.begin(), kinds.end(), k) != kinds.end()) continue;
        kinds.push_back(k);
    }
    return kinds;
}

// The order of the ids is the order in which the columns are offered. Country and customer version
// leave columns out but do not rearrange the rest.
std::vector<std::pair<int, bool>> gib_auswahlspalten(EGasOrtsliste liste, const SGasOrtslisteUmgebung& u)
{
    const bool at = u.oesterreich;
    const bool cv1 = u.kundenversion == 1;
    const bool cv27 = u.kundenversion == 27;
    Spalten s;
    fuege(s, {908, 30, 31, 51, 11});
    if (cv1 || at) fuege(s, {118});
    fuege(s, {132, 189, 101, 103, 104, 105, 106, 107});
    if (cv1) fuege(s, {138, 139});
    fuege(s, {190});
    if (u.meldungen || at) {
        // The reporting setting is asked again because Austria enters this block without it.
        if (u.meldungen && u.versorgungsgebiet) fuege(s, {188});
        if (cv1) fuege(s, {178});
        fuege(s, {177, 133, 909});
        if (!at) fuege(s, {278});
        s.emplace_back(175, true);
        fuege(s, {176, 135, 136, 147, 137, 148, 150, 151, 152, 153, 154, 155});
        if (cv1) fuege(s, {910, 911, 912});
        if (!at) fuege(s, {891});
        fuege(s, {156, 165, 157, 166, 158, 167});
        if (!at) fuege(s, {159, 168, 160, 169, 161, 170, 162, 171, 163, 172});
        fuege(s, {164, 173});
        if (!at) fuege(s, {179});
        if (cv27 || cv1) s.emplace_back(205, true);
        if (!at) fuege(s, {174});
    }
    if (cv1) fuege(s, {193, 191, 192});
    fuege(s, {110, 134, 944, 1041, 182});
    if (!cv27) fuege(s, {183, 184});
    for (int id : eigener_block(liste)) s.emplace_back(id, false);
    s.emplace_back(873, true);
    fuege(s, {874, 875, 876, 877, 878, 879});
    if (!at) fuege(s, {882, 890, 880, 881});
    // The check number is packed into the id, and gib_zelle takes it out again by subtracting
    // statusspalten_start.
    for (int k : gib_statuspruefungen(u)) s.emplace_back(statusspalten_start + k, false);
    return s;
}

bool liegt_am_ort(EGasOrtsliste liste, const CGasStoerung& stoerung)
{
    switch (liste) {
    case EGasOrtsliste::kunde: return stoerung.ist_stoerort_4_5();
    case EGasOrtsliste::leitung_hausanschluss: return stoerung.ist_stoerort_12389();
    case EGasOrtsliste::anlage: return stoerung.ist_stoerort_zweistellig();
    }
    return false;
}

// Names the catalogue that translates the codes of column m. An empty name means that this list
// has no text for the column, and gib_zelle then shows an empty cell.
CQString gib_codekatalog(EGasOrtsliste liste, int m, const CGasStoerung& s, const SGasOrtslisteUmgebung& u)
{
    const int jahr = static_cast<int>(s.gib_schluessel().gib_jahr());
    // Customer or installation variant of the accident catalogues.
    auto variante = [&](const char* k, const char* e) {
        // From 2011 the fault location decides, before that the field e_gs_s_uo, where anything
        // but "E", even an empty value, counts as customer. For column 126 outside Austria, a 2010
        // fault with "E" uses Unfallursache_E, and a 2012 fault at location 4 or 5 uses
        // Unfallursache_K.
        if (jahr >= 2011) return CQString(s.ist_stoerort_4_5() ? k : e);
        return CQString(s.gib_string(e_gs_s_uo) == QLatin1String("E") ? e : k);
    };
    switch (m) {
    case 111:
        if (u.kundenversion == 1) return CQString("Stoerungsanlass_Pel");
        if (u.kundenversion == 24) return CQString("Stoerungsanlass_HUVANTO");
        return CQString("Stoerungsanlass");
    case 115: return CQString("Stoerungsauswirkung");
    case 119: return CQString("Unfall/Schaden");
    case 120: return CQString("Unfallort");
    case 124: return CQString(u.oesterreich ? "Unfallart_OE" : "Unfallart");
    case 125: return CQString("Versorgungsart");
    case 126:
        if (u.oesterreich) return CQString("Unfallursache_OE");
        return variante("Unfallursache_K", "Unfallursache_E");
    case 127:
        if (u.oesterreich) return CQString("Anlagenart_OE");
        // Faults from 2017 on share one catalogue, so the choice between customer and installation
        // below applies up to 2016 only.
        if (jahr > 2016) return CQString("Anlagenteile");
        return variante("Anlagenart_K", "Anlagenart_E");
    case 128: return CQString("Rohrmaterial");
    case 129: return CQString("Nennweite");
    case 221: return CQString("Stoerungsort");
    default: break;
    }
    // From here on the catalogue depends on the list, so the same column can have a text in one
    // list and none in another.
    if (liste == EGasOrtsliste::kunde && m == 273) return CQString("Gebaeudeart");
    if (liste != EGasOrtsliste::kunde && m == 215) return CQString("Ereignisursache");
    if (liste == EGasOrtsliste::leitung_hausanschluss) {
        switch (m) {
        case 207: return CQString("MOP");
        case 209: return CQString("Nominaldurchmesser");
        case 211: return CQString("Material");
        case 213: return CQString("Baujahr");
        case 216: return CQString("Erstmeldung");
        case 217: return CQString("Leckagegroesse");
        case 218: return CQString("Bauteil");
        default: break;
        }
    }
    return CQString();
}

QVariant gib_periodenzelle(int differenzierung, int periode)
{
    if (periode < 0) return QVariant(QString());
    if (differenzierung == 12) {
        if (periode < 1 || periode > 12) return QVariant(QString());
        // Month 3 becomes "03_" and the month name. The leading zero keeps the months in calendar
        // order when the cells are sorted as text, with 02 before 10.
        return QVariant(QStringLiteral("%1_%2")
                            .arg(periode, 2, 10, QLatin1Char('0'))
                            .arg(QString(gib_monatsname(static_cast<unsigned>(periode)))));
    }
    return QVariant(periode);
}

QVariant gib_zelle(EGasOrtsliste liste, int spalte, CGasStoerung& s, const SGasOrtslisteUmgebung& u)
{
    // Has to come before the code text branch, which takes any id above 928.
    if (spalte >= statusspalten_start) {
        const int k = spalte - statusspalten_start;
        if (k < 0 || k > 4) return QVariant(QString());
        return QVariant(pruefung_bestanden(k, s) ? tr_liste("ok") : tr_liste("Fehler"));
    }
    // May be null: pruefe_vorab lets faults without a network through when the filter is
    // mit_meldungen. The cases below that use it therefore test it first.
    CGasNetz* netz = s.gib_netz();
    switch (spalte) {
    case 30:
        return QVariant(QString());  // the network number is a grouping column
    case 31:
        return QVariant(netz ? QString(netz->gib_netzname()) : QString());
    case 51:
        if (!netz) return QVariant(QString());
        return QVariant(QString::fromStdString(
            CGasStoerung::gib_erfassungsmodus(static_cast<EGasModus>(netz->gib_erfassungsmodus()))));
    case 11:
        return QVariant(s.gib_id());
    case 101:
        return QVariant(s.gib_bool(e_gs_b_lock) ? tr_liste("gelockt") : QString());
    case 131: {
        QString text = s.gib_kommentar();
        // Joins the text blocks of the comment in one line, so that the row keeps its height.
        text.replace(CGasStoerung::gib_textblock_trenner(), QStringLiteral(" | "));
        return QVariant(text);
    }
    case 175: {
        const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString("Meldungsinhalt"));
        return QVariant(katalog ? QString(katalog->gib_text2_zu_text1(s.gib_string(e_gs_s_meld_inhalt))) : QString());
    }
    case 869: return QVariant(QString(s.gib_meldetext()));
    case 870: return QVariant(QString(s.gib_bemerkung()));
    case 871: return QVariant(QString(s.gib_bemerkung_30minuten()));
    case 872: return QVariant(static_cast<int>(s.gib_schaeden().size()));
    case 873: return QVariant(static_cast<int>(s.gib_versorgungsstufen().size()));
    case 874: return zeit(s.gib_vu_beginn(0, 0));
    case 875: return zeit(s.gib_vu_ende(0, 0, false));
    case 876:
    case 877: {
        const CZeitVDN b = s.gib_vu_beginn(0, 0);
        const CZeitVDN e = s.gib_vu_ende(0, 0, false);
        if (b.ist_ungueltig() || e.ist_ungueltig()) return QVariant(QString());
        const qint64 sek = b.gib_qdatetime().secsTo(e.gib_qdatetime());
        // An end before the beginning gives an empty cell. This also protects the conversion to
        // unsigned below, which would turn a negative duration into a huge one.
        if (sek < 0) return QVariant(QString());
        // Both columns show the same span: 5400 seconds are 1.5 hours as a number in 877, and a
        // formatted duration in 876.
        if (spalte == 877) return QVariant(static_cast<double>(sek) / 3600.0);
        return QVariant(QString(formatiere_dauer_hhmm(static_cast<unsigned>(sek), !ist_zeitformat_standard())));
    }
    case 878: return QVariant(s.gib_anzahl_lv(0, 1));
    case 879: return QVariant(s.gib_lvmin(0, 1));
    case 880: return QVariant(s.gib_leistung_nb(0));
    case 881: return QVariant(s.gib_leistungmin_nb(0));
    case 882: return QVariant(s.gib_leistung_lv(0));
    case 890: return QVariant(s.gib_leistungmin_lv(0));
    case 883: {
        CQString text;
        // A passed check leaves the cell empty, so text appears only for faults that fail.
        if (plausi_dvgw(s, text, true, true, false)) return QVariant(QString());
        return QVariant(ersetze_zeilenumbrueche(text));
    }
    // One number column carries special values as well as minutes. nicht_gesetzt stands for the
    // flag of missing data and for 0 minutes, while nicht_gesetzt - 1 marks a span that
    // gib_minuten_bis_wl_um2 could not give. Code that reads this column has to keep the two apart
    // from real minutes.
    case 891: {
        if (s.gib_bool(e_gs_b_wl_keineDaten)) return QVariant(nicht_gesetzt);
        const int m = s.gib_minuten_bis_wl_um2(false);
        if (m == nicht_gesetzt) return QVariant(nicht_gesetzt - 1);
        if (m == 0) return QVariant(nicht_gesetzt);
        return QVariant(m);
    }
    case 908:
        return QVariant(QString(CGasNetze::gib_netzbetreibername(s.gib_evunummer())));
    case 910:
    case 911:
    case 912:
        return gib_gas_ortszelle(s, spalte);
    case 909: {
        const CZeitVDN z = s.gib_zeit(e_gs_v_meld_zeit);
        return QVariant(z.ist_ungueltig() ? QString() : gib_wochentag(z));
    }
    default:
        break;
    }
    // For example, 945 gives code column 125 and so the catalogue "Versorgungsart". The stored
    // code is then looked up there and its second text shown; a missing catalogue gives an empty
    // cell.
    if (spalte > 928) {  // text of code column spalte - 820
        const int m = spalte - 820;
        const CQString name = gib_codekatalog(liste, m, s, u);
        if (name.isEmpty()) return QVariant(QString());
        const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(name);
        return QVariant(katalog ? QString(katalog->gib_text2_zu_text1(s.gib_string(m))) : QString());
    }
    // The ids from 821 to 928 without a case above have no source and fall through to the empty
    // cell.
    if (spalte <= 820) return datenbankzelle(spalte, s);
    return QVariant(QString());
}

// Transfers one filter entry into f and is called once per entry. An unknown id, or a text that
// matches no option, leaves f unchanged.
void lies_filtereintrag(SGasOrtslisteFilter& f, int id, bool gewaehlt, int art, const CQString& wert, bool hat_wert)
{
    // Options are recognised by their displayed text, so the entry must have been filled from the
    // same gib_settingtext numbers.
    auto ist = [&](int option) { return wert == CGasmisc::gib_settingtext(option); };
    switch (id) {
    case 20:
        if (!gewaehlt || art != 4) return;
        if (ist(21)) f.unterbrechung = SGasOrtslisteFilter::stochastisch_mit_vu;
        else if (ist(20)) f.unterbrechung = SGasOrtslisteFilter::geplant;
        else if (ist(22)) f.unterbrechung = SGasOrtslisteFilter::stochastisch;
        else if (ist(23)) f.unterbrechung = SGasOrtslisteFilter::mit_meldungen;
        return;
    case 51:
        // Set directly from the shown value, so this entry can also switch the filter off again,
        // whereas the others only set a choice.
        f.ohne_hoehere_gewalt = hat_wert;
        return;
    case 83:
        if (!gewaehlt) return;
        if (ist(83)) f.meldung = SGasOrtslisteFilter::kritisch;
        else if (ist(84)) f.meldung = SGasOrtslisteFilter::unkritisch;
        else if (ist(88)) f.meldung = SGasOrtslisteFilter::kritisch_ueber_30;
        return;
    case 89:
    case 91: {
        if (!gewaehlt) return;
        SGasOrtslisteFilter::ERelevanz& r = id == 89 ? f.bna : f.dvgw;
        if (ist(id)) r = SGasOrtslisteFilter::ja;
        else if (ist(id + 1)) r = SGasOrtslisteFilter::nein;
        return;
    }
    default:
        return;
    }
}

// Runs before the key check of waehle_aus, which may read the fault from the database, so faults
// of other locations are not loaded for nothing.
bool pruefe_vorab(EGasOrtsliste liste, const CGasStoerung& s, const SGasOrtslisteFilter& f)
{
    if (!s.gib_netz() && f.unterbrechung != SGasOrtslisteFilter::mit_meldungen) return false;
    if (!s.ist_ab_g410a()) return false;
    return liegt_am_ort(liste, s);
}

bool pruefe_filter(const CGasStoerung& s, const SGasOrtslisteFilter& f)
{
    auto passt = [](SGasOrtslisteFilter::ERelevanz r, bool wert) {
        // egal accepts both values, ja needs true and nein needs false: with nein and true the
        // comparison is false == true, and the fault is dropped.
        return r == SGasOrtslisteFilter::egal || (r == SGasOrtslisteFilter::ja) == wert;
    };
    if (!passt(f.bna, s.gib_bool(e_gs_b_BNArelevant))) return false;
    if (!passt(f.dvgw, s.gib_bool(e_gs_b_DVGWrelevant))) return false;
    switch (f.unterbrechung) {
    case SGasOrtslisteFilter::stochastisch_mit_vu:
        if (s.ist_geplant() || !s.ist_vu_relevant()) return false;
        break;
    case SGasOrtslisteFilter::geplant:
        if (!s.ist_geplant()) return false;
        break;
    case SGasOrtslisteFilter::stochastisch:
        if (s.ist_geplant()) return false;
        break;
    // mit_meldungen also ends here and restricts nothing; its effect lies in pruefe_vorab.
    default:
        break;
    }
    switch (f.meldung) {
    case SGasOrtslisteFilter::kritisch:
        if (!s.ist_kritische_meldung()) return false;
        break;
    case SGasOrtslisteFilter::unkritisch:
        if (s.ist_kritische_meldung()) return false;
        break;
    case SGasOrtslisteFilter::kritisch_ueber_30:
        // The limit itself does not count: 30 minutes are dropped, 31 are kept.
        if (s.gib_minuten_bis_wl_um2(true) <= 30) return false;
        break;
    default:
        break;
    }
    return !(f.ohne_hoehere_gewalt && s.ist_hoehere_gewalt());
}

// Returns the rows in the order of the input. An empty schluessel or basisfilter means that this
// test is left out. The rows only point to their faults, which must live on while the result is
// used.
std::vector<SGasOrtslisteZeile> waehle_aus(EGasOrtsliste liste, const std::vector<CGasStoerung*>& stoerungen,
                                           const SGasOrtslisteFilter& filter, const SGasOrtslisteUmgebung& umgebung,
                                           const std::vector<int>& spalten,
                                           const std::function<bool(CGasStoerung&)>& schluessel,
                                           const std::function<bool(CGasStoerung&)>& basisfilter)
{
    std::vector<SGasOrtslisteZeile> zeilen;
    for (CGasStoerung* s : stoerungen) {
        if (!s || !pruefe_vorab(liste, *s, filter)) continue;
        // Must stay before pruefe_filter, as the caller's function may complete a partly loaded
        // fault here, and the filters read its fields.
        if (schluessel && !schluessel(*s)) continue;
        if (!pruefe_filter(*s, filter)) continue;
        if (basisfilter && !basisfilter(*s)) continue;
        SGasOrtslisteZeile z;
        z.stoerung = s;
        z.zellen.reserve(spalten.size());
        // Cell i belongs to spalten[i]; columns without a value still get a cell, so the positions
        // hold.
        for (int spalte : spalten) z.zellen.push_back(gib_zelle(liste, spalte, *s, umgebung));
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

}  // namespace gas_ortsliste
