// The filters and row keys of the gas evaluations: the filter rows read
// into the filter state, the record tests, the row-key template and the
// row key of a record.
#include "gas/evaluations/cgasauswertungen.h"

#include "evaluations/zeitfilter.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/cdatumvalidator.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/sektor_suche.h"

#include <memory>

namespace {

// Same number as CGasAuswertSchluessel::kOffen and CGasAuswertungen::NICHT_GESETZT. Key fields
// start with kOffen and are compared with kKeinWert here, so the three constants must stay equal.
constexpr int kKeinWert = 99999999;

// Identifiers of the filter rows read here.
enum : unsigned int {
    // The numbers are compared with gib_filterkennung. KL_SEQ and the two statistics rows are read
    // by baue_schluesselvorlage, the others by set_stoe_filter.
    KL_SEQ = 0,
    KL_STATISTIK = 1,
    KL_STATISTIK_SCHEMA = 41,
    KL_VON = 45,
    KL_BIS = 46,
    KL_SUCHEN = 47,
    KL_MONAT = 69,
    KL_GEBIET = 82,
    KL_MELDUNGSINHALT = 87,
    KL_UNFALLART = 97,
    KL_STOERORT = 98,
};

// Variation kinds that change the template.
enum : unsigned int { VAR_BETREIBER = 1, VAR_JAHR = 2, VAR_DRUCKSTUFE = 4, VAR_NETZ = 5, VAR_ZEIT = 11 };



// The code of a catalogue entry by its display text; empty when none.
CQString code_von_anzeige(const char* katalog, const CQString& text)
{
    // A missing catalogue gives an empty code, and pruefe_stoerung_filter skips its test for an
    // empty code.
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
    return k ? k->gib_text1_zu_text2(text) : CQString();
}

// Reverse direction of code_von_anzeige: the text search needs it to match the user's pattern
// against the displayed text and not against the stored code.
CQString anzeige_von_code(const char* katalog, const CQString& code)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
    return k ? k->gib_text2_zu_text1(code) : CQString();
}

// 99 accepts every stage, and an equal number always fits. Beyond that, 11, 12 and 13 are groups:
// 11 takes stages 0 and 1, 12 takes stage 2, 13 takes stages 3 to 5. So choice 13 accepts stage 4
// and rejects stage 2.
bool passt_druckstufe(int gewaehlt, int stufe)
{
    if (gewaehlt == 99 || gewaehlt == stufe) return true;
    if (gewaehlt == 11) return stufe == 0 || stufe == 1;
    if (gewaehlt == 12) return stufe == 2;
    if (gewaehlt == 13) return stufe >= 3 && stufe <= 5;
    return false;
}

// A time bound of row i.
void lies_zeitgrenze(CGasAuswertungen& a, int i, CDatumValidator& pruefer)
{
    // The row identifier decides which bound is written. The flag is only ever set here, so
    // set_stoe_filter has to clear both flags before its loop.
    const bool von = a.gib_filterkennung(i) == KL_VON;
    if (lies_zeitfilterzeile(a, i, von, pruefer, von ? a.fzeit_von : a.fzeit_bis, CGasAuswertungen::klassen_id(),
                             "CGasAuswertungen"))
        (von ? a.fzeit_von_aktiv : a.fzeit_bis_aktiv) = true;
}

bool passt_suchwert(CGasAuswertungen& a, const CSektorDatensatz& satz, int spalte, unsigned int typ)
{
    return passt_sektor_suchwert(a, a.fsuchtext, satz, spalte, typ);
}

bool passt_stufe_suche(CGasAuswertungen& a, const CGasVersorgungsstufen& stufe)
{
    // The column decides how the value is compared: times are first turned into filter text for
    // the pattern, the flag is compared as yes or no, texts are matched directly. A column not
    // listed matches nothing.
    switch (a.fsuchspalte) {
    case e_gv_v_tva:
    case e_gv_v_tve: return a.passt_muster(a.fsuchtext, gib_zeitfilter_text(stufe.gib_zeit(a.fsuchspalte)));
    case e_gv_b_relevant: return a.ist_ja_nein(a.fsuchtext, stufe.gib_bool(a.fsuchspalte));
    case e_gv_s_ETSO_EIC:
    case e_gv_s_kennung:
    case e_gv_s_bezirk:
    case e_gv_s_gemeinde:
    case e_gv_s_kommentar: return a.passt_muster(a.fsuchtext, stufe.gib_string(a.fsuchspalte));
    default: return false;
    }
}

// The chosen year and operator: false when the record is not chosen; the
// operator "Alle" empties the row's operator.
bool passt_auswahl(const CGasAuswertungen& a, CGasAuswertSchluessel& q, const CGasSchluessel& s)
{
    // An evaluation year of 0 accepts records of every year.
    if (a.auswertejahr != 0 && a.auswertejahr != s.gib_jahr()) return false;
    if (a.auswerteevu == QLatin1String("Alle")) {
        // This holds for keys that end up not counted; for a counted record
        // setze_netz_und_betreiber writes the operator again.
        q.fbetreiber = CQString();
        return true;
    }
    return a.auswerteevu == s.gib_evunummer();
}

// Network number and operator of the row by the template; false for a
// record without operator when rows are told apart by operator.
bool setze_netz_und_betreiber(const CGasAuswertungen& a, CGasAuswertSchluessel& q, const CGasSchluessel& s)
{
    // The template works inversely: a filled part means that rows are not told apart by it, an
    // empty part means that they are. With "?" in the template the net number is cleared, so the
    // records of all nets fall into one row; with an empty template the number from the record key
    // stays.
    if (!a.ffiltersatz.fnetznr.isEmpty()) q.fnetznr = CQString();
    if (!a.ffiltersatz.fbetreiber.isEmpty()) {
        // The row carries the chosen operator text itself, which is "Alle" when no single operator
        // is chosen.
        q.fbetreiber = a.auswerteevu;
        return true;
    }
    if (s.gib_evunummer().isEmpty()) return false;
    q.fbetreiber = s.gib_evunummer();
    return true;
}

}  // namespace

int CGasAuswertungen::gib_suchspalte(const CQString& name)
{
    // Column titles may contain line breaks while the searched name is on one line, so breaks
    // become blanks before the comparison.
    auto passt = [&name](int spalte) {
        return CGasmisc::gib_db_spaltentitel(spalte).replace(QLatin1Char('\n'), QLatin1Char(' ')) == name;
    };
    // Only the result columns of the current evaluation are searched, and the first matching title
    // wins. The number column is tried afterwards because it can be searched even when it is not a
    // result column.
    for (int i = 0; i < gib_anzahl_ergebnisse(); ++i) {
        const int spalte = static_cast<int>(gib_ergebnisnummer(i));
        if (passt(spalte)) return spalte;
    }
    if (passt(e_gs_s_nummer)) return e_gs_s_nummer;
    return kKeinWert;
}

// Clears the state of the previous run, then lets each filter row set its part. The values of
// fzeit_von and fzeit_bis are not cleared, only their flags, so the bounds may be used only while
// their flag is set. pruefe_stoerung_filter and pruefe_netz_suche work from the state left here
// and must run after it.
bool CGasAuswertungen::set_stoe_filter()
{
    ffilter_aktiv = false;
    b_filter = false;
    fzeit_von_aktiv = false;
    fzeit_bis_aktiv = false;
    fsuchmodus = 0;
    fsuchtext = CQString();
    fgebiet = CQString();
    fmeldungsinhalt = CQString();
    funfallart = CQString();
    fstoerort = CQString();
    const auto pruefer = std::make_unique<CDatumValidator>(nullptr);

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        const bool aktiv = ist_filter_gewaehlt(i);
        const CQString auswahl = gib_filterwert(i);
        switch (kennung) {
        case KL_VON:
        case KL_BIS: lies_zeitgrenze(*this, i, *pruefer); break;
        case KL_SUCHEN: {
            // The search text is the first entry of the row's choice list, while the row's value
            // names the column. The index test and value(0) turn a missing list or entry into an
            // empty text, which means no search.
            const QString text = i < combo_settings_vector.size() ? combo_settings_vector[i].value(0) : QString();
            if (!text.isEmpty()) {
                fsuchtext = CQString(text);
                // A colon in second place marks a mode prefix, which is cut off: "+:abc" gives
                // mode 2 and text "abc", another first character gives mode 1, and plain "abc"
                // stays in mode 0.
                if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) {
                    fsuchmodus = text.at(0) == QLatin1Char('+') ? 2 : 1;
                    fsuchtext = CQString(text.mid(2));
                }
                b_filter = true;
            }
            // The column is looked up even without a search text; it takes effect only when
            // b_filter is set.
            fsuchspalte = gib_suchspalte(auswahl);
            break;
        }
        case KL_MONAT: {
            if (!aktiv) break;
            // The month row has no year of its own and takes it from fzeit_von, so a start row
            // read earlier in this loop decides the year. With a year outside 1 to 3000 or a month
            // text that gives no bounds, the row sets no flag.
            const int jahr = fzeit_von.gib_jahr();
            if (jahr < 1 || jahr > 3000 || !gib_monatsgrenzen(auswahl, jahr, fzeit_von, fzeit_bis)) break;
            fzeit_von_aktiv = true;
            fzeit_bis_aktiv = true;
            CQCat::gib_instanz()->info(CQString(gib_zeitfilter_zeile(true, fzeit_von) + QStringLiteral(" ") +
                                                gib_zeitfilter_zeile(false, fzeit_bis)));
            break;
        }
        case KL_GEBIET:
            if (!aktiv) break;
            fgebiet = auswahl;
            ffilter_aktiv = true;
            break;
        case KL_MELDUNGSINHALT:
        case KL_UNFALLART:
        case KL_STOERORT: {
            if (!aktiv) break;
            const char* katalog = kennung == KL_MELDUNGSINHALT ? "Meldungsinhalt"
                                  : kennung == KL_UNFALLART    ? "Unfallart"
                                                               : "Stoerungsort";
            CQString& ziel = kennung == KL_MELDUNGSINHALT ? fmeldungsinhalt
                             : kennung == KL_UNFALLART    ? funfallart
                                                          : fstoerort;
            // The records hold codes, so the chosen display text is translated once here and not
            // for each record.
            ziel = code_von_anzeige(katalog, auswahl);
            ffilter_aktiv = true;
            break;
        }
        default: break;
        }
    }
    // Search and time bounds do not set ffilter_aktiv in the loop; they are folded in here so that
    // the answer covers every kind of filter.
    if (b_filter || fzeit_von_aktiv || fzeit_bis_aktiv) ffilter_aktiv = true;
    return ffilter_aktiv;
}

// Every test that applies must pass; a filter row that tests nothing
// rejects nothing.
bool CGasAuswertungen::pruefe_stoerung_filter(CGasStoerung* stoerung, CGasSchaden* schaden,
                                              CGasVersorgungsstufen* stufe)
{
    if (!stoerung) return false;
    if (fzeit_von_aktiv || fzeit_bis_aktiv) {
        const CZeitVDN t = stoerung->gib_zeit(e_gs_v_ta);
        // An interruption without a start time fails a lower bound, but an upper bound alone does
        // not reject it. Both bounds are inclusive.
        const bool gesetzt = !t.ist_ungueltig();
        if (fzeit_von_aktiv && !(gesetzt && t >= fzeit_von)) return false;
        if (fzeit_bis_aktiv && gesetzt && !(fzeit_bis >= t)) return false;
    }
    // The area is tested only when both settings are switched on; otherwise the chosen area has no
    // effect.
    if (!fgebiet.isEmpty() && einstellung_ist_ja("/Privat/Meldungen") &&
        einstellung_ist_ja("/Privat/Gasversorgungsgebiet") && stoerung->gib_string(e_gs_s_KC) != fgebiet)
        return false;
    if (!fmeldungsinhalt.isEmpty() && stoerung->gib_string(e_gs_s_meld_inhalt) != fmeldungsinhalt) return false;
    if (!funfallart.isEmpty() && stoerung->gib_string(e_gs_s_ua) != funfallart) return false;
    if (!fstoerort.isEmpty() && stoerung->gib_string(e_gs_s_stoerort) != fstoerort) return false;
    if (!b_filter) return true;

    // The search column may belong to the net, a damage, a supply stage or the interruption
    // itself. Its class decides which object supplies the value.
    const int spalte = fsuchspalte;
    const int klasse = CGasmisc::gib_spaltenklasse(spalte);
    const unsigned int typ = static_cast<unsigned int>(CGasmisc::gib_db_datentyp(spalte));
    // Number and name are read from the net object, so an interruption without a net cannot match.
    if (klasse == CGasmisc::klasse_netz && (spalte == e_gn_s_netz_nr || spalte == e_gn_s_netzname)) {
        const CGasNetz* netz = stoerung->gib_netz();
        if (!netz) return false;
        return passt_muster(fsuchtext, spalte == e_gn_s_netz_nr ? netz->gib_schluessel().gib_netznummer()
                                                                 : netz->gib_string(e_gn_s_netzname));
    }
    // When the caller passes a damage, only that one is tested, so each damage row is judged by
    // itself. Without one, a single matching damage is enough, and an interruption without damages
    // is rejected.
    if (klasse == CGasmisc::klasse_schaeden) {
        if (schaden) return passt_suchwert(*this, *schaden, spalte, typ);
        for (const CGasSchaden* s : stoerung->gib_schaeden())
            if (s && passt_muster(fsuchtext, s->gib_string(spalte))) return true;
        return false;
    }
    // Same rule as for damages: the given stage alone, or else at least one stage of the
    // interruption.
    if (klasse == CGasmisc::klasse_vu) {
        if (stufe) return passt_stufe_suche(*this, *stufe);
        for (const CGasVersorgungsstufen* s : stoerung->gib_versorgungsstufen())
            if (s && passt_stufe_suche(*this, *s)) return true;
        return false;
    }
    // The net columns left over from the test above are read from the interruption.
    if (klasse == CGasmisc::klasse_netz || klasse == CGasmisc::klasse_stoerung) {
        if (spalte == e_gs_x_kommentar) return passt_muster(fsuchtext, stoerung->gib_kommentar());
        // The record holds a code here, but the user types what is displayed, so the code is
        // translated before matching.
        if (spalte == e_gs_s_meld_inhalt)
            return passt_muster(fsuchtext,
                                anzeige_von_code("Meldungsinhalt", stoerung->gib_string(e_gs_s_meld_inhalt)));
        return passt_suchwert(*this, *stoerung, spalte, typ);
    }
    return true;
}

// Only net number and net name can be tested on a bare net. A search in another column passes
// every net, since its value belongs to other records.
bool CGasAuswertungen::pruefe_netz_suche(CGasNetz* netz)
{
    if (!b_filter) return true;
    if (!netz) return false;
    if (fsuchspalte == e_gn_s_netz_nr) return passt_muster(fsuchtext, netz->gib_schluessel().gib_netznummer());
    if (fsuchspalte == e_gn_s_netzname) return passt_muster(fsuchtext, netz->gib_string(e_gn_s_netzname));
    return true;
}

// Counterpart of baue_schluesselvorlage: an open part of the template ticks its variation row. A
// template with year 0 and a filled operator ticks the year row and unticks the operator row. Rows
// for net and period keep their state.
void CGasAuswertungen::uebernimm_filtersatz(const CGasAuswertSchluessel& satz)
{
    ffiltersatz = satz;
    for (int i = 0; i < num_of_variation; ++i) {
        switch (gib_variationskennung(i)) {
        case VAR_BETREIBER: setze_variation_gewaehlt(i, satz.fbetreiber.isEmpty()); break;
        case VAR_JAHR: setze_variation_gewaehlt(i, satz.fjahr == 0); break;
        case VAR_DRUCKSTUFE: setze_variation_gewaehlt(i, satz.fdruckstufe == kKeinWert); break;
        default: break;
        }
    }
}

CGasAuswertSchluessel CGasAuswertungen::gib_zeilenschluessel_schema(CGasAuswertSchluessel& schluessel,
                                                                    const CGasSchluessel& satzschluessel,
                                                                    bool schema_a, bool& zaehlt)
{
    // Stays false through every early return, so callers must test it before using the key: the
    // key is filled even for records that do not count.
    zaehlt = false;
    schluessel = CGasAuswertSchluessel(satzschluessel);
    if (!passt_auswahl(*this, schluessel, satzschluessel)) return schluessel;
    if (!passt_druckstufe(auswertespg, satzschluessel.gib_druckstufe())) return schluessel;
    // Kind 1 accepts no record, kinds 2 and 4 only those without schema_a, kind 3 only those with
    // it. Kind 0, the template's value when no statistics row is chosen, accepts both.
    switch (ffiltersatz.fstatistikart) {
    case 1: return schluessel;
    case 2:
    case 4:
        if (schema_a) return schluessel;
        break;
    case 3:
        if (!schema_a) return schluessel;
        break;
    default: break;
    }
    if (!setze_netz_und_betreiber(*this, schluessel, satzschluessel)) return schluessel;
    // Three cases: 99 leaves the stage open, so all stages share one row; an open template keeps
    // the record's own stage; another value replaces it. With template 13, a record of stage 4
    // goes into row 13.
    if (ffiltersatz.fdruckstufe == 99)
        schluessel.fdruckstufe = kKeinWert;
    else if (ffiltersatz.fdruckstufe != kKeinWert)
        schluessel.fdruckstufe = ffiltersatz.fdruckstufe;
    zaehlt = true;
    return schluessel;
}

CGasAuswertSchluessel CGasAuswertungen::gib_netz_zeilenschluessel(CGasAuswertSchluessel& schluessel, CGasNetz* netz,
                                                                  bool& zaehlt)
{
    // Without a net the key is reset to its defaults, so no values of an earlier call stay in the
    // caller's variable.
    if (!netz) {
        zaehlt = false;
        schluessel = CGasAuswertSchluessel();
        return schluessel;
    }
    // A schema value of 0 in the net is what gib_zeilenschluessel_schema takes as schema_a.
    return gib_zeilenschluessel_schema(schluessel, netz->gib_schluessel(), netz->gib_int(e_gn_i_schema) == 0, zaehlt);
}

CGasAuswertSchluessel CGasAuswertungen::gib_zeilenschluessel(CGasAuswertSchluessel& schluessel,
                                                             const CGasSchluessel& satzschluessel, bool& zaehlt)
{
    zaehlt = false;
    schluessel = CGasAuswertSchluessel(satzschluessel);
    if (!passt_auswahl(*this, schluessel, satzschluessel)) return schluessel;
    if (!setze_netz_und_betreiber(*this, schluessel, satzschluessel)) return schluessel;
    // Only 99 changes the stage here. Unlike in gib_zeilenschluessel_schema, a template of 13
    // leaves a record of stage 4 in row 4.
    if (ffiltersatz.fdruckstufe == 99) schluessel.fdruckstufe = kKeinWert;
    zaehlt = true;
    return schluessel;
}

CGasAuswertSchluessel CGasAuswertungen::gib_satz_zeilenschluessel(CGasAuswertSchluessel& schluessel,
                                                                  CGasItemInterface* satz, bool& zaehlt)
{
    if (!satz) {
        zaehlt = false;
        schluessel = CGasAuswertSchluessel();
        return schluessel;
    }
    return gib_zeilenschluessel(schluessel, satz->gib_schluessel(), zaehlt);
}

// Starts with every part fixed to the current choice and then opens the parts that a ticked
// variation row tells apart. The key functions read the result from ffiltersatz, so it takes
// effect only once it is stored there.
CGasAuswertSchluessel CGasAuswertungen::baue_schluesselvorlage(CGasAuswertSchluessel& schluessel, bool zeilennummer)
{
    CGasAuswertSchluessel t;
    t.fbetreiber = auswerteevu;
    // The placeholder only has to be non-empty: it tells setze_netz_und_betreiber that nets are
    // not told apart.
    t.fnetznr = CQString("?");
    t.fjahr = auswertejahr;
    t.fdruckstufe = auswertespg;
    t.fperiode = kKeinWert;
    int art = 0;
    bool mit_nummer = zeilennummer;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        if (!ist_filter_gewaehlt(i)) continue;
        if (kennung == KL_SEQ) mit_nummer = true;
        if (kennung != KL_STATISTIK && kennung != KL_STATISTIK_SCHEMA) continue;
        // Kind 4 is a choice row, whose text selects one of four statistics kinds. Other rows only
        // distinguish 2 and 1. If several statistics rows are ticked, the last one decides.
        if (gib_filterart(i) == 4) {
            const CQString wert = gib_filterwert(i);
            if (wert == CGasmisc::gib_settingtext(1)) art = 1;
            else if (wert == CGasmisc::gib_settingtext(2)) art = 2;
            else if (wert == CGasmisc::gib_settingtext(41)) art = 3;
            else if (wert == CGasmisc::gib_settingtext(42)) art = 4;
        } else {
            art = zeigt_filter_wert(i) ? 2 : 1;
        }
    }
    t.fstatistikart = art;
    loesche_zaehler();
    // The row number goes in before the variation columns, which follow in the order of their
    // rows.
    if (mit_nummer) fuege_gruppierung_ein(0, -1);
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        unsigned int v = gib_variationskennung(i);
        switch (v) {
        case VAR_BETREIBER: t.fbetreiber = CQString(); break;
        case VAR_JAHR: {
            t.fjahr = 0;
            const CQString wert = gib_variationswert(i);
            int stufe = 0;
            if (wert == CGasmisc::gib_variablentitel_einzeilig(1)) stufe = 1;
            else if (wert == CGasmisc::gib_variablentitel_einzeilig(5)) stufe = 2;
            else if (wert == CGasmisc::gib_variablentitel_einzeilig(4)) stufe = 3;
            else if (wert == CGasmisc::gib_variablentitel_einzeilig(6)) stufe = 4;
            // The levels build on each other: level 1 opens the operator, level 2 also the net,
            // level 3 and above also the pressure stage. Level 2 therefore leaves the stage fixed,
            // and a text that matches no title opens the year alone.
            if (stufe >= 1) t.fbetreiber = CQString();
            if (stufe >= 2) t.fnetznr = CQString();
            if (stufe >= 3) t.fdruckstufe = kKeinWert;
            break;
        }
        case VAR_DRUCKSTUFE: t.fdruckstufe = kKeinWert; break;
        case VAR_NETZ: t.fnetznr = CQString(); break;
        case VAR_ZEIT: {
            const CQString wert = gib_variationswert(i);
            // Kind 11 is also the fallback for a text that matches none of the three titles.
            // Changing v as well makes the key column below carry the chosen period kind.
            v = wert == CGasmisc::gib_variablentitel(12)   ? 12
                : wert == CGasmisc::gib_variablentitel(13) ? 13
                : wert == CGasmisc::gib_variablentitel(14) ? 14
                                                           : 11;
            t.fperiode = static_cast<int32_t>(v);
            break;
        }
        default: break;
        }
        fuege_gruppierung_ein(static_cast<int>(v), -1);
    }
    schluessel = t;
    return t;
}

int CGasAuswertungen::gib_periode(int periodenart, const CZeitVDN& datum) const
{
    // The year test catches unset dates before week or month are read from them.
    if (periodenart == kKeinWert || datum.gib_jahr() < 1 || datum.gib_jahr() > 3000) return -1;
    switch (periodenart) {
    case 11: return datum.gib_woche();
    // Integer division groups three months: month 5 gives (5 - 1) / 3 + 1 = 2, month 12 gives 4.
    case 12: return datum.gib_monat();
    case 13: return (datum.gib_monat() - 1) / 3 + 1;
    case 14: return datum.gib_monat() <= 6 ? 1 : 2;
    default: return -1;
    }
}

// Rows are added for the network evaluation only.
void CGasAuswertungen::fuelle_leere_zeilen(int untere_stufe, int obere_stufe, int, bool zellen)
{
    if (aktuelle_auswertung != 0) return;
    // Open bounds become 0 and 5. The next two steps may override them and their order matters:
    // statistics kind 2 raises the lower bound to 2, but a chosen stage other than 99 then
    // replaces both.
    int von = untere_stufe != kKeinWert ? untere_stufe : 0;
    int bis = obere_stufe != kKeinWert ? obere_stufe : 5;
    if (ffiltersatz.fstatistikart == 2) von = 2;
    if (auswertespg != 99) von = bis = auswertespg;
    int perioden = 1;
    switch (ffiltersatz.fperiode) {
    // The number of weeks depends on the year, so it is asked for and not fixed like the other
    // period counts.
    case 11: perioden = CZeitVDN::gib_wochen_im_jahr(auswertejahr); break;
    case 12: perioden = 12; break;
    case 13: perioden = 4; break;
    case 14: perioden = 2; break;
    default: break;
    }
    const std::vector<int> stufen = CGasmisc::gib_druckstufenliste(ffiltersatz.fdruckstufe, von, bis);

    // The starting keys are copied before rows are added, because iterating over the map itself
    // would also visit the rows inserted on the way.
    std::vector<CGasAuswertSchluessel> start;
    const bool leer = zellen ? fzellen.empty() : fwerte.empty();
    // Without result rows the template supplies the one starting key, so the table still gets its
    // rows.
    if (leer) {
        CGasAuswertSchluessel k;
        k.fjahr = ffiltersatz.fjahr;
        k.fbetreiber = ffiltersatz.fbetreiber;
        k.fnetznr = ffiltersatz.fnetznr;
        k.fdruckstufe = ffiltersatz.fdruckstufe;
        // Matches what gib_periode returns when there is no period kind.
        k.fperiode = -1;
        start.push_back(k);
    } else if (zellen) {
        for (const auto& zeile : fzellen) start.push_back(zeile.first);
    } else {
        for (const auto& zeile : fwerte) start.push_back(zeile.first);
    }

    // A negative count would become a huge size in the conversion, hence the lower limit of 0.
    const size_t spalten = static_cast<size_t>(qMax(0, gib_anzahl_aktive_ergebnisse()));
    // Uses passt_zu and not a map lookup, so an existing row with open parts also counts as
    // present and its row number does not matter. This scans all rows for each candidate.
    auto vorhanden = [&](const CGasAuswertSchluessel& k) {
        if (zellen) {
            for (const auto& zeile : fzellen)
                if (zeile.first.passt_zu(k)) return true;
        } else {
            for (const auto& zeile : fwerte)
                if (zeile.first.passt_zu(k)) return true;
        }
        return false;
    };
    for (CGasAuswertSchluessel k : start) {
        for (int p = 0; p < perioden; ++p) {
            // With a single period the starting key keeps the period it came with.
            if (perioden > 1) k.fperiode = p + 1;
            for (int s : stufen) {
                k.fdruckstufe = s;
                // The row number is part of the map order and depends on the other parts, so it is
                // computed after period and stage are set.
                k.fzeilennr = gib_zeilennummer(k);
                if (vorhanden(k)) continue;
                // Cells start as empty variants, numbers as 99999999, the mark for no value, so
                // that a filled row is not mistaken for a result of zero.
                if (zellen)
                    fzellen[k] = std::vector<QVariant>(spalten);
                else
                    fwerte[k] = std::vector<double>(spalten, 99999999.0);
            }
        }
    }
}

namespace {

// The nets of k's year, operator, pressure stage and net number.
template <typename Wert>
double summiere(const CGasAuswertSchluessel& k, Wert wert)
{
    // The key field fwert2 carries the column to be summed, not a value to compare. Open or 0
    // means no column and gives 0.
    const int spalte = k.fwert2;
    if (spalte == kKeinWert || spalte == 0) return 0.0;
    double summe = 0.0;
    for (const CGasNetz* netz : CGasNetze::gib_netzliste()) {
        if (!netz) continue;
        const CGasSchluessel& s = netz->gib_schluessel();
        if (k.fjahr != 0 && k.fjahr != s.gib_jahr()) continue;
        if (!k.fbetreiber.isEmpty() && k.fbetreiber != QLatin1String("Alle") && k.fbetreiber != s.gib_evunummer())
            continue;
        // Stages 99 and open take every net. Stage 9 takes all but stage 5: a net of stage 3 is
        // added, one of stage 5 is skipped. Other stages must be equal.
        if (k.fdruckstufe != 99 && k.fdruckstufe != kKeinWert &&
            !(k.fdruckstufe == 9 && s.gib_druckstufe() != 5) && k.fdruckstufe != s.gib_druckstufe())
            continue;
        if (!k.fnetznr.isEmpty() && k.fnetznr != s.gib_netznummer()) continue;
        const double w = wert(*netz, spalte);
        // A net without a value holds 99999999 and would otherwise swamp the sum.
        if (w != 99999999.0) summe += w;
    }
    return summe;
}

}  // namespace

double CGasAuswertungen::summiere_netzwert(const CGasAuswertSchluessel& k)
{
    return summiere(k, [](const CGasNetz& netz, int spalte) { return netz.gib_double(spalte, true); });
}

double CGasAuswertungen::summiere_netzwert_ganz(const CGasAuswertSchluessel& k)
{
    // The conversion to double is exact for 99999999, so the test for missing values in summiere
    // works for whole numbers too.
    return summiere(k, [](const CGasNetz& netz, int spalte) { return static_cast<double>(netz.gib_int(spalte)); });
}
