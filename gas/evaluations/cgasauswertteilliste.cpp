#include "gas/evaluations/cgasauswertteilliste.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"
#include "gas/evaluations/cgasauswertnetz_zellen.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "sektor/csektordatensatz.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CGasAuswertTeilliste, CGasAuswertungen)

namespace {

enum : int { TYP_JANEIN = 1, TYP_DOUBLE = 4, TYP_AUFZAEHLUNG = 5, TYP_GANZ = 8, TYP_TEXT = 18, TYP_ZEIT = 21 };

QString tr_t(const char* text) { return QCoreApplication::translate("CGasAuswertTeilliste", text); }

bool ist_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CGasAuswertTeilliste::CGasAuswertTeilliste(QObject* parent, const CQString& name, int nummer,
                                           const char* konfiguration)
    : CGasAuswertungen(parent, name), fkonfiguration(konfiguration)
{
    setze_auswertungsnummer(nummer);
    fawmode = 0;
}

CGasAuswertTeilliste::~CGasAuswertTeilliste() = default;

// ---- headings, formats, configuration

CQString CGasAuswertTeilliste::gib_spaltenueberschrift(int spalte)
{
    return CGasmisc::gib_spaltentitel(static_cast<unsigned>(spalte));
}

CQString CGasAuswertTeilliste::gib_aktive_ueberschrift(int i)
{
    if (!ist_bereich(i, erg_col, erg_typ.size())) return CQString("???");
    return gib_spaltenueberschrift(erg_typ[i]);
}

int CGasAuswertTeilliste::gib_aktives_format(int i)
{
    if (!ist_bereich(i, erg_col, erg_typ.size())) return 0;
    return CGasmisc::gib_spaltentyp(static_cast<unsigned>(erg_typ[i]));
}

CQString CGasAuswertTeilliste::gib_ergebnisueberschrift(int i)
{
    if (!ist_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_spaltenueberschrift(ergall[i].first);
}

CQString CGasAuswertTeilliste::gib_ergebnisvariable(int i)
{
    if (!ist_bereich(i, erg_all, ergall.size())) return CQString("???");
    return CGasmisc::gib_spaltentag(static_cast<unsigned>(ergall[i].first));
}

CQString CGasAuswertTeilliste::lese_konfiguration() { return gib_text_einstellung(fkonfiguration); }

void CGasAuswertTeilliste::schreibe_konfiguration(CQString text) { setze_einstellung_wert(fkonfiguration, text); }

void CGasAuswertTeilliste::uebernimm_spalten(const std::vector<std::pair<int, bool>>& katalog)
{
    uebernimm_katalog(*this, katalog);
    var_typ.clear();
    var_col = 0;
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

void CGasAuswertTeilliste::registriere_suche(int klasse)
{
    setze_auswahl_zwei(CQString(tr_t("Suchen in:")), false, 48, 7, CQString(), CQString());
    // Net number (names the filter), net name, then the yes/no, text and
    // time fields of the part table among the columns.
    std::vector<int> such{e_gn_s_netz_nr, e_gn_s_netzname};
    for (const Ergebnis& e : ergall) {
        const int s = e.first;
        if (s >= static_cast<int>(CGasmisc::textspalten_versatz) || CGasmisc::gib_spaltenklasse(s) != klasse) continue;
        const int typ = CGasmisc::gib_db_datentyp(s);
        if (typ == TYP_JANEIN || typ == TYP_TEXT || typ == TYP_ZEIT) such.push_back(s);
    }
    for (size_t i = 0; i < such.size(); ++i) fuege_suchbegriff_an(&such[i], i == 0);
    setze_auswahl_zwei(CQString(tr_t("Störungsbeginn")), false, 44, 7, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr_t("von")), false, 45, 9, CQString(), CQString());
    setze_auswahl_zwei(CQString(tr_t("bis")), false, 46, 9, CQString(), CQString());
}

// ---- rows and opening a row

void CGasAuswertTeilliste::fuege_schluesselzellen_an(QVector<QVariant>& werte, const CGasAuswertSchluessel& k,
                                                      const std::vector<int>& kennungen)
{
    for (int kennung : kennungen) {
        switch (kennung) {
        case 4: werte.append(QString(CGasmisc::gib_text_druckstufe(k.fdruckstufe, true))); break;
        case 11:
        case 13:
        case 14: werte.append(k.fperiode == -1 || k.fperiode == 0 ? NICHT_GESETZT : k.fperiode); break;
        default: fuege_schluesselwerte_an(werte, k, {kennung}); break;
        }
    }
}

CGasStoerung* CGasAuswertTeilliste::suche_stoerung_zeile(int zeile)
{
    const SGasZeilenidentitaet z = lies_zeile(
        gib_aktive_gruppierungen(),
        [&](int spalte) { return CGasAuswertListenaktionen::gib_zellentext(*this, fzellenzeiger, zeile, spalte); },
        auswerteevu, auswertejahr);
    return CGasStoerung::gib_stoerung(z.netznr, z.evu, z.jahr, z.nummer);
}

void CGasAuswertTeilliste::zeige_maske(int zeile) { oeffne(suche_stoerung_zeile(zeile)); }

bool CGasAuswertTeilliste::erste_zeile() { return gas_netzzellen::liefere_erste_zeile(*this, fzellenzeiger); }

bool CGasAuswertTeilliste::naechste_zeile() { return gas_netzzellen::liefere_naechste_zeile(*this, fzellenzeiger); }

bool CGasAuswertTeilliste::fuelle_zeile()
{
    value_vector.clear();
    if (fzellenzeiger == fzellen.end()) return true;
    fuege_schluesselzellen_an(value_vector, fzellenzeiger->first, gib_aktive_gruppierungen());
    for (const QVariant& zelle : fzellenzeiger->second) value_vector.append(zelle);
    return true;
}

// ---- the run

bool CGasAuswertTeilliste::auswerten(int*)
{
    fbna = 0;
    fdvgw = 0;
    fbeschraenkung = 0;
    fohne_hg = false;
    summiere_geaendert(false);

    for (int i = 0; i < num_of_settings; ++i) {
        const int kennung = static_cast<int>(gib_filterkennung(i));
        const bool gewaehlt = ist_filter_gewaehlt(i);
        const QString wert = gib_filterwert(i);
        const int wahl = gib_filterliste(i).indexOf(wert);
        switch (kennung) {
        case 20:
            if (!gewaehlt || gib_filterart(i) != 4) break;
            if (wert == tr_t("nur stoch. VU")) fbeschraenkung = 'S';
            else if (wert == tr_t("nur GVU")) fbeschraenkung = 'G';
            else if (wert == tr_t("nur stochastisch")) fbeschraenkung = 'N';
            break;
        // The switch shows its second state "ohne Höhere Gewalt" when set.
        case 51: fohne_hg = zeigt_filter_wert(i); break;
        case 89:
            if (gewaehlt) fbna = wahl <= 0 ? 1 : 2;
            break;
        case 91:
            if (gewaehlt) fdvgw = wahl <= 0 ? 1 : 2;
            break;
        default: lies_filter(kennung, i); break;
        }
    }
    bereite_lauf_vor();

    const bool filter = set_stoe_filter();
    std::vector<int> aktiv = bereite_zeilenvorlage(*this);
    int zeitart = 0;
    for (int k : aktiv)
        if (k >= 11 && k <= 14) zeitart = k;

    baue_spalten();
    fzellen.clear();
    num_of_rows = 0;

    for (CGasStoerung* st : CGasStoerung::geladene_stoerungen()) {
        if (fabbruch) break;
        if (!st) continue;
        CGasNetz* netz = st->gib_netz();
        if (!netz) continue;
        bool zaehlt = false;
        CGasAuswertSchluessel zeile = ffiltersatz;
        zeile = gib_zeilenschluessel_schema(zeile, st->gib_schluessel(), st->ist_erfassungsmodus_a(), zaehlt);
        if (!zaehlt) continue;
        zeile.fnetznr = st->gib_netznummer();
        zeile.ftext = st->gib_nummer();
        if (!lade_details(*st)) continue;
        if (!passt_zu_stoerungsfiltern(*st, fbna, fdvgw, fbeschraenkung, fohne_hg)) continue;
        if (zeitart != 0) zeile.fperiode = gib_periode(zeitart, st->gib_zeit(e_gs_v_ta));
        fuege_zeilen_an(*st, zeile, filter);
    }
    num_of_rows = static_cast<int>(fzellen.size());
    return true;
}

// ---- cells

QVariant CGasAuswertTeilliste::leere_zelle(int spalte) const
{
    if (CGasmisc::gib_spaltentyp(static_cast<unsigned>(spalte)) < 0) return QVariant(QString());
    return QVariant();
}

QVariant CGasAuswertTeilliste::feldwert(const CSektorDatensatz& satz, int spalte)
{
    switch (CGasmisc::gib_db_datentyp(spalte)) {
    case TYP_JANEIN: return QVariant(satz.gib_bool(spalte) ? tr_t("ja") : tr_t("nein"));
    case TYP_DOUBLE: return QVariant(satz.gib_double(spalte));
    case TYP_AUFZAEHLUNG:
    case TYP_GANZ: return QVariant(static_cast<unsigned>(satz.gib_uint_roh(spalte)));
    case TYP_TEXT: return QVariant(QString(satz.gib_string(spalte)));
    case TYP_ZEIT: {
        const CZeitVDN zeit = satz.gib_zeit(spalte);
        if (zeit.ist_ungueltig()) return QVariant(QString());
        return QVariant(zeit.gib_qdatetime());
    }
    default: return QVariant();
    }
}

QVariant CGasAuswertTeilliste::katalogtext(const char* katalog, const CQString& code)
{
    const CGasInfoBasis* k = CGasInfoBasis::finde_katalog(CQString(katalog));
    if (!k) return QVariant(QString());
    return QVariant(QString(k->gib_text4_zu_text1(code)));
}

QString CGasAuswertTeilliste::gib_wochentag(int tag)
{
    static const char* const namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag",
                                        "Freitag", "Samstag", "Sonntag"};
    if (tag < 1 || tag > 7) return QString();
    return tr_t(namen[tag - 1]);
}

QVariant CGasAuswertTeilliste::bilde_stoerungszelle(int spalte, CGasStoerung& st)
{
    const bool a = ist_oesterreich_variante();
    switch (spalte) {
    case CGasmisc::evall_evuname:
        return QVariant(QString(CGasNetzBetreiberData::gib_netzbetreibername(st.gib_evunummer())));
    case e_gn_s_netzname: {
        CGasNetz* netz = st.gib_netz();
        return netz ? QVariant(QString(netz->gib_string(e_gn_s_netzname))) : QVariant();
    }
    case e_gn_i_schema: {
        CGasNetz* netz = st.gib_netz();
        if (!netz) return QVariant();
        // Any value other than A (0) or B (1) ends the run with an error.
        const auto modus = static_cast<EGasModus>(netz->gib_int(e_gn_i_schema));
        return QVariant(QString::fromStdString(CGasStoerung::gib_erfassungsmodus(modus)));
    }
    case CGasmisc::evall_meldung_wochentag: {
        const CZeitVDN zeit = st.gib_zeit(e_gs_v_meld_zeit);
        if (zeit.ist_ungueltig()) return QVariant();
        return QVariant(gib_wochentag(zeit.gib_qdatetime().date().dayOfWeek()));
    }
    case e_gs_r_id: return QVariant(static_cast<unsigned>(st.gib_id()));
    case CGasmisc::textspalten_versatz + e_gs_s_ua:
        return katalogtext(a ? "Unfallart_OE" : "Unfallart", st.gib_string(e_gs_s_ua));
    case CGasmisc::textspalten_versatz + e_gs_s_stoerort: return katalogtext("Stoerungsort", st.gib_string(e_gs_s_stoerort));
    default: break;
    }
    if (spalte < static_cast<int>(CGasmisc::textspalten_versatz) &&
        CGasmisc::gib_spaltenklasse(spalte) == CGasmisc::klasse_stoerung)
        return feldwert(st, spalte);
    return QVariant();
}
