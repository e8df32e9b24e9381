// Outage durations by fault-location kind: offers, headings, the run over
// the fault locations and the statistics of each group.
#include "zevav/evaluations/causwertausdauer.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertbnastoe.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vu_auswahl.h"

#include <algorithm>
#include <exception>
#include <numeric>
#include <utility>

ORV_KLASSE_DEF(CAuswertAusdauer, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(9, CAuswertAusdauer)

namespace {

constexpr int kSparteStrom = 0;
constexpr double KW = 99999999.0;
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/Ausdauer";
// Longest duration counted outside the list mode: one year in hours.
constexpr double kJahresstunden = 8760.0;
constexpr double kGrenze500 = 500.0;

bool in_liste(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

CQString ft(unsigned int id) { return gib_einstellungs_text(id); }

// One group of the statistics: its key and one list of durations per
// active column.
struct SGruppe {
    CASchluessel schluessel;
    std::vector<std::vector<double>> dauern;
};

}  // namespace

CAuswertAusdauer::CAuswertAusdauer(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const int kv = static_cast<int>(gib_ovmisc_kundenversion());
    const bool analyse = kv == 91 || kv == 92;

    ergall.clear();
    erg_all = 0;
    for (const auto& [id, aktiv] : std::initializer_list<std::pair<int, bool>>{{evals_feltg, true},
                                                                             {evals_fekabel, true},
                                                                             {evals_feuwsw, false},
                                                                             {evals_feuwswot, true},
                                                                             {evals_feuwswtr, true},
                                                                             {evals_feons, false},
                                                                             {evals_feonsot, true},
                                                                             {evals_feonstr, true},
                                                                             {evals_fetrafo, false},
                                                                             {evals_fesonst, true},
                                                                             {evals_fealle, true}}) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    }
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    if (!analyse) {
        setze_auswahl_zwei(ft(114), true, 114, 4, tr("nur"), CQString());
        fuege_filtereintrag_an(ft(115), 114);
    }
    setze_auswahl_zwei(ft(26), false, 26, 2, CQString(), CQString());
    setze_filterwert(ft(27), false, 26);
    setze_auswahl_zwei(ft(51), false, 51, 5, CQString(), CQString());
    fuege_filtereintrag_an(ft(52), 51);
    fuege_filtereintrag_an(ft(143), 51);
    if (!ist_oesterreich_variante() || kv == 25)
        for (unsigned int id : {155u, 156u, 157u}) fuege_filtereintrag_an(ft(id), 51);
    setze_auswahl_zwei(ft(0), kv == 9 || kv == 79, 0, 0, CQString(), CQString());
    if (!analyse) setze_auswahl_zwei(ft(33), false, 33, 0, CQString(), CQString());
    setze_auswahl_zwei(ft(35), false, 35, 0, CQString(), CQString());

    loesche_auswahl();
    auto variation = [this](int id, bool gewaehlt = false, int art = 0) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned int>(id)), gewaehlt, id, art, CQString(), CQString());
    };
    variation(2);
    variation(1);
    variation(3, true, 2);
    setze_variationswert(gib_variablen_text(4), true, 3);
    variation(6);
    variation(7);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertAusdauer::~CAuswertAusdauer() = default;

namespace {

CQString ueberschrift(int id)
{
    const QString gespeichert = gib_spaltenueberschrift(kSparteStrom, CAuswertAusdauer::METHODE, id);
    if (!gespeichert.isEmpty()) return gespeichert;
    return gib_spalten_ueberschrift(id);
}

}  // namespace

CQString CAuswertAusdauer::gib_aktive_ueberschrift(int i)
{
    if (!in_liste(i, erg_col, erg_typ.size())) return QStringLiteral("???");
    return ueberschrift(erg_typ[i]);
}

CQString CAuswertAusdauer::gib_ergebnisueberschrift(int i)
{
    if (!in_liste(i, erg_all, ergall.size())) return QStringLiteral("???");
    return ueberschrift(ergall[i].first);
}

int CAuswertAusdauer::gib_aktives_format(int i) { return in_liste(i, erg_col, erg_typ.size()) ? 3 : 0; }

CQString CAuswertAusdauer::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertAusdauer::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

void CAuswertAusdauer::fuelle_zeile()
{
    CAuswertungen::fuelle_zeile();
    if (erg_it == erg.end()) return;
    for (int i = 0; i < var_col && i < var_typ.size() && i < value_vector.size(); ++i)
        if (var_typ[i] == 16) value_vector[i] = QString(gib_ausdauer_zeilentext(erg_it->first.upar));
    // A cell without value shows empty.
    for (int i = var_col; i < value_vector.size(); ++i)
        if (value_vector[i].toDouble() == KW) value_vector[i] = QVariant();
}

double CAuswertAusdauer::gib_statistik(std::vector<double> dauern, int zeilenart)
{
    const size_t n = dauern.size();
    if (n == 0) return KW;
    switch (zeilenart) {
    case 1: return static_cast<double>(n);
    case 5: return std::accumulate(dauern.begin(), dauern.end(), 0.0) / static_cast<double>(n);
    case 2:
    case 3:
    case 4: {
        // Nearest rank: the smallest duration that at least p % of the
        // durations do not exceed.
        const size_t p = static_cast<size_t>(25 * (zeilenart - 1));
        const size_t rang = std::max<size_t>(1, (p * n + 99) / 100);
        std::sort(dauern.begin(), dauern.end());
        return dauern[rang - 1];
    }
    default: return KW;
    }
}

bool CAuswertAusdauer::auswerten()
{
    const vu_auswahl::CLeselauf leselauf;
    fliste_fehlerorte = false;
    setze_summiere(false);

    // ---- settings ----
    bool schadenfilter = false;
    bool mit_schaden = true;
    bool grenze_500 = false;
    // 1 all, 0 without force majeure, 9 only, 2/3/4 only that code.
    int hg_modus = 1;
    for (int i = 0; i < num_of_settings; ++i) {
        const CQString text = gib_filtername(i, false);
        switch (gib_filterkennung(i)) {
        case 26:
            schadenfilter = ist_filter_gewaehlt(i);
            mit_schaden = !zeigt_filter_wert(i);
            break;
        case 33: fliste_fehlerorte = ist_filter_gewaehlt(i); break;
        case 35: grenze_500 = ist_filter_gewaehlt(i); break;
        case 51: case 52: case 143: case 155: case 156: case 157:
            hg_modus = 1;
            for (const auto& [id, modus] :
                 std::initializer_list<std::pair<unsigned, int>>{{51, 1}, {52, 0}, {143, 9}, {155, 2}, {156, 3}, {157, 4}})
                if (text == ft(id)) hg_modus = modus;
            break;
        default: break;
        }
    }
    const bool suchfilter = set_stoerungs_filter();
    if (fliste_fehlerorte) {
        for (int i = 0; i < num_of_variation; ++i) {
            const unsigned id = gib_variationskennung(i);
            if (id == 1 || id == 2 || id == 3 || id == 5) setze_variation_gewaehlt(i, true);
        }
    }
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar = 0;
    if (fliste_fehlerorte) {
        fuege_gruppierung_ein(5, -1);
        fuege_gruppierung_ein(9, -1);
        fuege_gruppierung_ein(17, -1);
    } else {
        fuege_gruppierung_ein(16, -1);
    }
    baue_spalten();
    erg.clear();
    erg_it = erg.end();
    num_of_rows = 0;

    const size_t spalten = static_cast<size_t>(std::max(erg_col, 0));
    std::vector<SGruppe> gruppen;
    const auto basis_seq = [this](const CASchluessel& k) {
        int64_t s = static_cast<int64_t>(k.jahr) * 100000;
        if (fawschluessel.spgruppe == NICHT_GESETZT) s += static_cast<int64_t>(k.spgruppe) * 1000;
        return s;
    };
    int laufend = 0;

    // One fault: its network, filters and fault locations.
    const auto werte_aus = [&](CSt_base& st, CStoerung* voll) {
        if (st.ist_netz_schema_a()) return;
        const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_netz();
        if (!netz || !darf_netz_auswerten(netz.get())) return;
        if (voll && !darf_stoerung_auswerten(voll)) return;
        // A fault read as a list entry gets its stages and locations now.
        if (voll) lese_vu_bei_bedarf(voll);
        bool passt = false;
        CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), false, passt);
        if (!passt) return;
        if (hg_modus != 1) {
            const bool hg = st.ist_hoehere_gewalt();
            if (hg_modus == 0 && hg) return;
            if (hg_modus == 9 && !hg) return;
            if (hg_modus >= 2 && hg_modus <= 4 && st.gib_hg() != hg_modus) return;
        }
        if (suchfilter && !(voll ? pruefe_stoerungsfilter(voll, nullptr, nullptr) : pruefe_stoerungsfilter_basis(&st)))
            return;
        const int64_t s = basis_seq(k);
        const bool geplant = voll ? voll->pruefe_anlass_kategorie()
                                  : ist_anlass_geplant(static_cast<EVDNStoerungsanlass>(st.gib_anlass()));
        std::vector<CFe_base*> orte;
        if (voll)
            orte.assign(voll->gib_fehlerorte().begin(), voll->gib_fehlerorte().end());
        else
            orte = st.gib_basisfe();
        const int spg = static_cast<int>(st.gib_schluessel().spgruppe);
        const bool niederspannung = spg == 0 || spg == 10;
        int position = 0;
        for (CFe_base* fe : orte) {
            const int nr = ++position;
            const int m = ++laufend;
            if (!fe) continue;
            if (schadenfilter && (fe->gib_schaden() == 1) != mit_schaden) continue;
            CASchluessel z = k;
            z.upar = 1;
            z.seq = s + 1;
            const double d = fe->gib_ausdauer();
            if (!(d > 0.0) || d == KW) continue;
            if (!fliste_fehlerorte && !grenze_500 && d > kJahresstunden) {
                const CQString meldung(tr("FE %1 ED %2 : Ausdauer > 8760 h !").arg(nr).arg(d, 0, 'g'));
                if (voll) {
                    melde_stoerung(voll, klassen_id(), CQString("auswerten"), meldung);
                } else {
                    protokolliere_meldung(2, klassen_id(), CQString("auswerten"),
                                          CQString(tr("Störung %1: %2").arg(QString(st.gib_schluessel_text()),
                                                                            QString(meldung))));
                }
                continue;
            }
            if (grenze_500 && !(d < kGrenze500)) continue;
            std::vector<double> werte(spalten, KW);
            for (size_t j = 0; j < spalten; ++j) {
                const int id = erg_typ[static_cast<int>(j)];
                const int n = voll ? zaehle_fehlerort(static_cast<CVDNFehlerort*>(fe), geplant, niederspannung, id)
                                   : zaehle_fehlerort_art(*fe, geplant, niederspannung, id);
                if (n > 0) werte[j] = d;
            }
            if (fliste_fehlerorte) {
                z.upar = nr;
                z.seq = m;
                z.netz_nr = st.gib_schluessel().netz_nr;
                z.spar = voll ? CAuswertBNAStoe::gib_stoerungsnummer_text(*voll) : st.gib_o();
                erg[z] = werte;
                continue;
            }
            auto gruppe = std::find_if(gruppen.begin(), gruppen.end(),
                                       [&z](const SGruppe& g) { return g.schluessel.passt_zu(z); });
            if (gruppe == gruppen.end()) {
                gruppen.push_back({z, std::vector<std::vector<double>>(spalten)});
                gruppe = std::prev(gruppen.end());
            }
            for (size_t j = 0; j < spalten; ++j)
                if (werte[j] != KW) gruppe->dauern[j].push_back(werte[j]);
        }
    };

    // A fault that throws is logged with its key and left out.
    const auto werte_aus_sicher = [&](CSt_base& st, CStoerung* voll) {
        QString fehler;
        try {
            werte_aus(st, voll);
            return;
        } catch (const CFehler& f) {
            fehler = QString::fromStdString(f.gib_text());
        } catch (const CFehlerBasis&) {
            fehler = QStringLiteral("?");
        } catch (const std::exception& e) {
            fehler = QString::fromUtf8(e.what());
        }
        ++fanz_fehlerhaft;
        protokolliere_meldung(2, klassen_id(), CQString("auswerten"),
                              CQString(tr("Störung %1: %2").arg(QString(st.gib_schluessel_text()), fehler)));
    };
    fanz_fehlerhaft = 0;
    const std::vector<CSt_base*> basen = gib_alle_stoerungsbasen();
    if (!basen.empty()) {
        for (CSt_base* st : basen) {
            if (ist_abgebrochen()) break;
            if (st) werte_aus_sicher(*st, nullptr);
        }
    } else {
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        for (CStoerung* st : alle) {
            if (ist_abgebrochen()) break;
            if (st) werte_aus_sicher(*st, st);
        }
    }
    if (ist_abgebrochen()) {
        num_of_rows = static_cast<int>(erg.size());
        return false;
    }

    // ---- statistics ----
    for (const SGruppe& g : gruppen) {
        if (ist_abgebrochen()) break;
        const int64_t s = basis_seq(g.schluessel);
        for (int e = 1; e <= 5; ++e) {
            CASchluessel z = g.schluessel;
            z.upar = e;
            z.seq = s + e;
            std::vector<double> werte(spalten, KW);
            for (size_t j = 0; j < spalten; ++j) werte[j] = gib_statistik(g.dauern[j], e);
            auto zeile = std::find_if(erg.begin(), erg.end(), [&z](const auto& r) { return r.first.passt_zu(z); });
            if (zeile == erg.end())
                erg[z] = werte;
            else
                zeile->second = werte;
        }
    }
    num_of_rows = static_cast<int>(erg.size());
    // A cancelled run keeps its rows but never answers true.
    return !ist_abgebrochen();
}
