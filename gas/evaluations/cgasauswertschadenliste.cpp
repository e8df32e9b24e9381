/*
 * Builds a list with a row for each damage of a gas fault that passes the filters. The constructor
 * sets up columns, filters and groupings for the country variant, the columns also for the
 * customer version. For a run, lies_filter takes over the chosen texts, bereite_lauf_vor turns
 * those for location and cause into catalogue codes, and fuege_zeilen_an compares the damages with
 * them and has bilde_zelle make the cells. This order is needed because the filters offer texts
 * while the damages hold codes.
 */
#include "gas/evaluations/cgasauswertschadenliste.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasschaden.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>

ORV_KLASSE_DEF(CGasAuswertSchadenliste, CGasAuswertTeilliste)

namespace {

// A coded column's id plus this offset stands for the column with its catalogue text; the plain id
// shows the code.
constexpr int kText = CGasmisc::textspalten_versatz;

QString tr_d(const char* text) { return QCoreApplication::translate("CGasAuswertSchadenliste", text); }

QString auswahltext(const CQString& text)
{
    // An entry "A, B" is offered as "A-> B". The way back in gib_code_zu_auswahltext makes the
    // same change before comparing, so both have to use this function.
    QString t = text;
    return t.replace(QLatin1Char(','), QLatin1String("->"));
}

}  // namespace

CGasAuswertSchadenliste::CGasAuswertSchadenliste(QObject* parent, const CQString& name)
    : CGasAuswertTeilliste(parent, name, kNummer, kKonfiguration),
      foesterreich(ist_oesterreich_variante()),
      fkundenversion(gib_ovmisc_kundenversion())
{
    uebernimm_spalten(baue_spaltenkatalog(foesterreich, fkundenversion));
    registriere_filter(foesterreich);
    registriere_gruppierungen();
}

CGasAuswertSchadenliste::~CGasAuswertSchadenliste() = default;

std::vector<std::pair<int, bool>> CGasAuswertSchadenliste::baue_spaltenkatalog(bool a, unsigned kv)
{
    std::vector<std::pair<int, bool>> k;
    // Appends in call order, which becomes the order in the chooser. Only the texts of location
    // and cause, and in the Austrian variant that of the pressure, are passed as chosen from the
    // start.
    auto dazu = [&k](std::initializer_list<int> spalten, bool gewaehlt = false) {
        for (int s : spalten) k.emplace_back(s, gewaehlt);
    };
    dazu({CGasmisc::evall_evuname, e_gn_s_netzname, e_gn_i_schema, e_gs_r_id, e_gs_b_DVGWrelevant,
          e_gs_b_BNArelevant, e_gs_v_ta});
    if (a) dazu({e_go_b_gasaustritt, e_go_b_bereitschaft, e_go_b_baggerschaden});
    dazu({e_go_r_id, e_go_s_so});
    dazu({kText + e_go_s_so}, true);
    dazu({e_go_s_su});
    dazu({kText + e_go_s_su}, true);
    if (kv == 24) dazu({e_go_s_code2, kText + e_go_s_code2});
    if (a) {
        dazu({e_go_s_druck});
        dazu({kText + e_go_s_druck}, true);
        dazu({e_go_s_kommentar, e_go_s_messgeraet});
    }
    return k;
}

const char* CGasAuswertSchadenliste::gib_ortskatalog(bool a) { return a ? "Werkstoff_OE" : "Schadensort"; }

const char* CGasAuswertSchadenliste::gib_ursachenkatalog(bool a) { return a ? "Grund_OE" : "Schadensursache"; }

QStringList CGasAuswertSchadenliste::gib_auswahltexte(const char* katalog)
{
    QStringList texte;
    // A catalogue that is not found gives an empty list; registriere_filter copes with that.
    if (const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog)))
        for (const auto& eintrag : k->gib_eintraege(false)) texte << auswahltext(eintrag.second);
    return texte;
}

CQString CGasAuswertSchadenliste::gib_code_zu_auswahltext(const char* katalog, const QString& text)
{
    if (const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog)))
        for (const auto& eintrag : k->gib_eintraege(false))
            if (auswahltext(eintrag.second) == text) return eintrag.first;
    // A text without an entry comes back unchanged and is then compared with the damage codes as
    // it stands.
    return CQString(text);
}

CQString CGasAuswertSchadenliste::gib_spaltenueberschrift(int spalte) { return gib_ueberschrift(kNummer, spalte); }

void CGasAuswertSchadenliste::registriere_filter(bool a)
{
    loesche_auswahl_zwei();
    // Filters 89 and 91 keep their numbers in both variants; only the offered texts differ. The
    // first entry of a filter is made here, further ones are appended under the same number.
    setze_auswahl_zwei(CQString(a ? tr_d("Unterbrechung Ja") : tr_d("BNA relevant Ja")), false, 89, 4,
                       CQString(tr_d("nur")), CQString());
    fuege_filtereintrag_an(CQString(a ? tr_d("Unterbrechung Nein") : tr_d("BNA relevant Nein")), 89);
    setze_auswahl_zwei(CQString(a ? tr_d("Unfall Ja") : tr_d("DVGW relevant Ja")), false, 91, 4, CQString(tr_d("nur")),
                       CQString());
    fuege_filtereintrag_an(CQString(a ? tr_d("Unfall Nein") : tr_d("DVGW relevant Nein")), 91);
    if (a) {
        // lies_filter tells these three entries apart by their translated texts, so a text changed
        // here must be changed there as well.
        setze_auswahl_zwei(CQString(tr_d("Gasaustritt")), false, 96, 4, CQString(tr_d("nur")), CQString());
        fuege_filtereintrag_an(CQString(tr_d("Störfalldienst")), 96);
        fuege_filtereintrag_an(CQString(tr_d("Baggerschaden")), 96);
    } else {
        setze_auswahl_zwei(CQString(tr_d("Erf.-Schema A")), false, 41, 4, CQString(), CQString());
        fuege_filtereintrag_an(CQString(tr_d("Erf.-Schema B")), 41);
        setze_auswahl_zwei(CQString(tr_d("nur stoch. VU")), false, 20, 4, CQString(), CQString());
        fuege_filtereintrag_an(CQString(tr_d("nur stochastisch")), 20);
        setze_auswahl_zwei(CQString(tr_d("  mit Höhere Gewalt  ")), true, 51, 3, CQString(), CQString());
        setze_filterwert(CQString(tr_d("ohne Höhere Gewalt")), false, 51);
    }
    const std::pair<int, const char*> kataloge[] = {{55, gib_ortskatalog(a)}, {56, gib_ursachenkatalog(a)}};
    for (const auto& [kennung, katalog] : kataloge) {
        const QStringList texte = gib_auswahltexte(katalog);
        const int feld = kennung == 55 ? e_go_s_so : e_go_s_su;
        // value(0) gives an empty string for an empty list, where an index access would be
        // invalid. The filter is then registered with an empty first entry, and the loop below
        // adds nothing.
        setze_auswahl_zwei(CQString(texte.value(0)), false, kennung, 4, CQString(CGasmisc::gib_db_spaltentitel(feld)),
                           CQString());
        for (int i = 1; i < texte.size(); ++i) fuege_filtereintrag_an(CQString(texte[i]), kennung);
    }
    registriere_suche(CGasmisc::klasse_schaeden);
}

void CGasAuswertSchadenliste::registriere_gruppierungen()
{
    loesche_auswahl();
    setze_auswahl(CGasmisc::gib_variablentitel(2), false, 2, 0, CQString(), CQString());
    setze_auswahl(CGasmisc::gib_variablentitel(1), false, 1, 0, CQString(), CQString());
    std::vector<int> weitere{5};
    // Only E_NEIN removes grouping 4; every other value of the setting keeps it, between 5 and 6.
    // Groupings 2 and 1 start switched off, those in this list start switched on and marked.
    if (gib_ebool_einstellung("/Orvesta/Gas/Druckstufe") != E_NEIN) weitere.push_back(4);
    weitere.push_back(6);
    for (int kennung : weitere) {
        setze_auswahl(CGasmisc::gib_variablentitel(kennung), true, kennung, 0, CQString(), CQString());
        markiere_variante(kennung);
    }
}

void CGasAuswertSchadenliste::lies_filter(int kennung, int i)
{
    if (!ist_filter_gewaehlt(i)) return;
    const QString wert = gib_filterwert(i);
    switch (kennung) {
    // Still the offered text, with its commas replaced; bereite_lauf_vor puts the code in its
    // place.
    case 55: fort = CQString(wert); break;
    case 56: fursache = CQString(wert); break;
    case 96:
        if (wert == tr_d("Baggerschaden")) fart = 3;
        else if (wert == tr_d("Störfalldienst")) fart = 2;
        else if (wert == tr_d("Gasaustritt")) fart = 1;
        break;
    default: break;
    }
}

void CGasAuswertSchadenliste::bereite_lauf_vor()
{
    // Needs the texts stored by lies_filter. An empty value means no condition and is left empty,
    // because fuege_zeilen_an skips the comparison for it.
    if (!fort.isEmpty()) fort = gib_code_zu_auswahltext(gib_ortskatalog(foesterreich), fort);
    if (!fursache.isEmpty()) fursache = gib_code_zu_auswahltext(gib_ursachenkatalog(foesterreich), fursache);
}

void CGasAuswertSchadenliste::fuege_zeilen_an(CGasStoerung& st, const CGasAuswertSchluessel& zeile, bool filter)
{
    const auto& schaeden = st.gib_schaeden();
    for (size_t p = 0; p < schaeden.size(); ++p) {
        CGasSchaden* schaden = schaeden[p];
        if (!schaden) continue;
        if (fart == 1 && !schaden->gib_bool(e_go_b_gasaustritt)) continue;
        if (fart == 2 && !schaden->gib_bool(e_go_b_bereitschaft)) continue;
        if (fart == 3 && !schaden->gib_bool(e_go_b_baggerschaden)) continue;
        // fort has to hold the code by now, since the field of the damage is compared with it
        // character for character.
        if (!fort.isEmpty() && schaden->gib_string(e_go_s_so) != fort) continue;
        if (!fursache.isEmpty() && schaden->gib_string(e_go_s_su) != fursache) continue;
        if (filter && !pruefe_stoerung_filter(&st, schaden, nullptr)) continue;
        // Asks the fault, not the damage, so a false answer leaves out all damages of this fault.
        if (!st.hat_dvgw_schadensangaben()) continue;
        CGasAuswertSchluessel k = zeile;
        // The position keeps several damages of one fault apart in the key. Null entries are
        // skipped but still counted: of three entries with the second null, the rows get 0 and 2.
        k.fwert1 = static_cast<int32_t>(p);
        std::vector<QVariant> zellen;
        // Two limits apply, so a column count larger than the list of ids does not read past its
        // end.
        for (int i = 0; i < erg_col && i < erg_typ.size(); ++i) zellen.push_back(bilde_zelle(erg_typ[i], st, *schaden));
        // A row already stored under this key is replaced, so the last one wins.
        fzellen.insert_or_assign(k, std::move(zellen));
    }
}

QVariant CGasAuswertSchadenliste::bilde_zelle(int spalte, CGasStoerung& st, CGasSchaden& schaden)
{
    QVariant zelle;
    switch (spalte) {
    case e_go_r_id: zelle = static_cast<unsigned>(schaden.gib_dbid()); break;
    case e_go_s_so: zelle = QString(schaden.gib_schadensort()); break;
    case kText + e_go_s_so: zelle = katalogtext(gib_ortskatalog(foesterreich), schaden.gib_schadensort()); break;
    case kText + e_go_s_su: {
        // In customer version 24 the cause text is derived from the fault, without regard to the
        // single damage; otherwise it comes from the damage's own code.
        const CQString code = fkundenversion == 24 ? st.gib_ursache_aus_anlass()
                                                   : schaden.gib_string(e_go_s_su);
        zelle = katalogtext(gib_ursachenkatalog(foesterreich), code);
        break;
    }
    case kText + e_go_s_code2: zelle = katalogtext("Fehlerursache_HUVANTO", schaden.gib_string(e_go_s_code2)); break;
    case kText + e_go_s_druck: zelle = katalogtext("Druckstufe_OE", schaden.gib_string(e_go_s_druck)); break;
    default:
        // Plain ids of the damage class read the damage. The rest, including text columns without
        // a case above, is taken from the fault, so its damage rows repeat these values.
        if (spalte < kText && CGasmisc::gib_spaltenklasse(spalte) == CGasmisc::klasse_schaeden)
            zelle = feldwert(schaden, spalte);
        else
            zelle = bilde_stoerungszelle(spalte, st);
        break;
    }
    // A cell without a value is replaced according to its column, so no invalid value is passed on
    // from here unless leere_zelle returns one.
    return zelle.isValid() ? zelle : leere_zelle(spalte);
}
