/*
 * Produces the rows and cells of a list with one row per supply interruption. The constructor
 * fixes the columns, filters and groupings once, from the Austrian variant and the customer
 * version. For a fault, fuege_zeilen_an walks its interruptions, drops those the filter rejects
 * and stores one row of cells in fzellen. Each cell comes from bilde_zelle, which takes it from
 * the interruption, computes it from the two times or hands the column on to the cell code for the
 * fault.
 */
#include "gas/evaluations/cgasauswertvuliste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zeittexte.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>

#include <cmath>

ORV_KLASSE_DEF(CGasAuswertVUliste, CGasAuswertTeilliste)

namespace {

QString tr_v(const char* text) { return QCoreApplication::translate("CGasAuswertVUliste", text); }

}  // namespace

CGasAuswertVUliste::CGasAuswertVUliste(QObject* parent, const CQString& name)
    : CGasAuswertTeilliste(parent, name, kNummer, kKonfiguration)
{
    const bool a = ist_oesterreich_variante();
    uebernimm_spalten(baue_spaltenkatalog(a, gib_ovmisc_kundenversion()));
    registriere_filter(a);
    registriere_gruppierungen();
}

CGasAuswertVUliste::~CGasAuswertVUliste() = default;

// The result depends on the two arguments alone. The order of the calls is the order in the
// chooser, so a new column belongs at the place where it should appear.
std::vector<std::pair<int, bool>> CGasAuswertVUliste::baue_spaltenkatalog(bool a, unsigned kv)
{
    const int text = CGasmisc::textspalten_versatz;
    std::vector<std::pair<int, bool>> k;
    auto dazu = [&k](std::initializer_list<int> spalten) {
        for (int s : spalten) k.emplace_back(s, false);
    };
    dazu({CGasmisc::evall_evuname, e_gn_s_netzname, e_gn_i_schema, CGasmisc::evall_meldung_wochentag, e_gs_v_ta,
          e_gs_r_id, e_gs_b_DVGWrelevant, e_gs_b_BNArelevant});
    if (!a) dazu({text + e_gs_s_ua, text + e_gs_s_stoerort});
    dazu({e_gv_r_id});
    // The start time is the one column that is chosen from the outset; dazu enters its columns as
    // not chosen.
    k.emplace_back(e_gv_v_tva, true);
    dazu({e_gv_v_tve, CGasmisc::evall_vudauer, CGasmisc::evall_vudauerh, CGasmisc::evall_vudauermin, e_gv_i_kg,
          e_gv_i_lv});
    if (a) dazu({e_gv_b_fremdverursacht});
    else
        dazu({e_gv_d_lvmin, e_gv_i_leistung_lv, e_gv_d_leistungmin_lv, e_gv_i_leistung_nb, e_gv_d_leistungmin_nb});
    dazu({e_gv_b_relevant});
    if (!a) dazu({e_gv_s_ETSO_EIC});
    if (kv == 24) dazu({e_gv_s_kennung, e_gv_s_bezirk, e_gv_s_gemeinde, e_gv_i_G3E_FID});
    dazu({e_gv_s_kommentar});
    return k;
}

void CGasAuswertVUliste::registriere_filter(bool a)
{
    loesche_auswahl_zwei();
    if (!a) {
        setze_auswahl_zwei(CQString(tr_v("BNA relevant Ja")), false, 89, 4, CQString(tr_v("nur")), CQString());
        // The second entry carries the same number 89 as the one before it, so both belong to one
        // filter. Number 20 below gets three entries in this way.
        fuege_filtereintrag_an(CQString(tr_v("BNA relevant Nein")), 89);
        setze_auswahl_zwei(CQString(tr_v("DVGW relevant Ja")), false, 91, 4, CQString(tr_v("nur")), CQString());
        fuege_filtereintrag_an(CQString(tr_v("DVGW relevant Nein")), 91);
    }
    setze_auswahl_zwei(CGasmisc::gib_settingtext(97), false, 97, 23, CQString(tr_v("nur Ereignis")), CQString());
    setze_auswahl_zwei(CGasmisc::gib_settingtext(98), false, 98, 24, CQString(tr_v("nur Störungsort")), CQString());
    if (!a) {
        setze_auswahl_zwei(CQString(tr_v("Erf.-Schema A")), false, 41, 4, CQString(), CQString());
        fuege_filtereintrag_an(CQString(tr_v("Erf.-Schema B")), 41);
        setze_auswahl_zwei(CQString(tr_v("nur GVU")), false, 20, 4, CQString(), CQString());
        for (const char* t : {"nur stoch. VU", "nur stochastisch"}) fuege_filtereintrag_an(CQString(tr_v(t)), 20);
        setze_auswahl_zwei(CQString(tr_v("  mit Höhere Gewalt  ")), true, 51, 3, CQString(), CQString());
        setze_filterwert(CQString(tr_v("ohne Höhere Gewalt")), false, 51);
    }
    registriere_suche(CGasmisc::klasse_vu);
}

void CGasAuswertVUliste::registriere_gruppierungen()
{
    std::vector<std::pair<int, bool>> weitere{{5, true}};
    // Any setting value other than an explicit no adds grouping 4, and it then stands between 5
    // and 6.
    if (gib_ebool_einstellung("/Orvesta/Gas/Druckstufe") != E_NEIN) weitere.emplace_back(4, true);
    weitere.emplace_back(6, true);
    // The qualified name is needed: without it the call would find this method, which takes no
    // arguments.
    CGasAuswertListenaktionen::registriere_gruppierungen(*this, weitere);
}

// Conversion to UTC makes the result elapsed time: from 01:30 to 03:30 local time across the
// change to summer time is 3600 seconds, not 7200. Equal times give 0, which is a valid duration
// and differs from -1.
qint64 CGasAuswertVUliste::gib_dauer(const CGasVersorgungsstufen& stufe)
{
    const CZeitVDN beginn = stufe.gib_zeit(e_gv_v_tva);
    const CZeitVDN ende = stufe.gib_zeit(e_gv_v_tve);
    if (beginn.ist_ungueltig() || ende.ist_ungueltig()) return -1;
    const qint64 d = beginn.gib_qdatetime().toUTC().secsTo(ende.gib_qdatetime().toUTC());
    return d < 0 ? -1 : d;
}

QString CGasAuswertVUliste::formatiere_dauer(qint64 sekunden, bool mit_sekunden)
{
    // Integer division cuts to whole minutes after half a minute is added: 89 seconds become 119 /
    // 60 * 60 = 60, and 90 become 120. The value must not be negative, because the cast to
    // unsigned below would turn it into a huge one; bilde_zelle checks this first.
    if (!mit_sekunden) sekunden = (sekunden + 30) / 60 * 60;
    return QString(formatiere_dauer_hhmm(static_cast<unsigned>(sekunden), mit_sekunden));
}

void CGasAuswertVUliste::fuege_zeilen_an(CGasStoerung& st, const CGasAuswertSchluessel& zeile, bool filter)
{
    const auto& stufen = st.gib_versorgungsstufen();
    for (size_t p = 0; p < stufen.size(); ++p) {
        CGasVersorgungsstufen* stufe = stufen[p];
        if (!stufe) continue;
        if (filter && !pruefe_stoerung_filter(&st, nullptr, stufe)) continue;
        CGasAuswertSchluessel k = zeile;
        // The key holds the position in the fault's full list. Skipped entries keep their number,
        // so if the first of three is filtered out, the rows get 1 and 2.
        k.fwert1 = static_cast<int32_t>(p);
        std::vector<QVariant> zellen;
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) zellen.push_back(bilde_zelle(erg_typ[i], st, *stufe));
        // A row that already exists under this key is replaced, so a repeated call does not double
        // it.
        fzellen.insert_or_assign(k, std::move(zellen));
    }
}

QVariant CGasAuswertVUliste::bilde_zelle(int spalte, CGasStoerung& st, CGasVersorgungsstufen& stufe)
{
    QVariant zelle;
    const qint64 dauer = gib_dauer(stufe);
    switch (spalte) {
    case CGasmisc::evall_vudauer:
        if (dauer >= 0) zelle = formatiere_dauer(dauer, !ist_zeitformat_standard());
        break;
    case CGasmisc::evall_vudauerh:
        if (dauer >= 0) zelle = static_cast<double>(dauer) / 3600.0;
        break;
    case CGasmisc::evall_vudauermin:
        // Half minutes round up as in formatiere_dauer: 90 seconds give 1.5 and so 2. The hours
        // column above stays unrounded, 5400 seconds being 1.5.
        if (dauer >= 0) zelle = static_cast<int>(std::lround(static_cast<double>(dauer) / 60.0));
        break;
    // Stored minutes, else duration in minutes times the amount.
    case e_gv_d_lvmin: zelle = stufe.gib_lvminuten(); break;
    case e_gv_d_leistungmin_lv: zelle = stufe.gib_leistungminuten_lv(); break;
    case e_gv_d_leistungmin_nb: zelle = stufe.gib_leistungminuten_nb(); break;
    case e_gv_r_id: zelle = static_cast<unsigned>(stufe.gib_dbid()); break;
    default:
        // The range check comes first, so numbers with the text offset never reach the class
        // lookup. They go to the fault's cell, as do columns of the other classes.
        if (spalte < static_cast<int>(CGasmisc::textspalten_versatz) &&
            CGasmisc::gib_spaltenklasse(spalte) == CGasmisc::klasse_vu)
            zelle = feldwert(stufe, spalte);
        else
            zelle = bilde_stoerungszelle(spalte, st);
        break;
    }
    // A cell left invalid, such as a duration without a usable start or end, becomes the empty
    // cell of its column.
    return zelle.isValid() ? zelle : leere_zelle(spalte);
}
