// Outage kind by fault location: construction, headings and the run.
#include "zevav/evaluations/causwertartfeort.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/statistik_wahl.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_spannung.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <exception>
#include <memory>

ORV_KLASSE_DEF_NAME(CAuswertArtFEort, CAuswertungen, "Orvesta.CAuswertArtFEort")

ORV_AUSWERTUNG_REGISTRIEREN(6, CAuswertArtFEort)

namespace {

constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
constexpr int kAusfallartVariante = 15;

struct SSpalte {
    int32_t id;
    bool aktiv;
};

// Related counts, counts, (standard catalogue only) percentages, network
// values.
constexpr SSpalte kBezogen[] = {{32, true},  {33, true},  {34, true},  {251, true}, {252, true}, {35, false},
                                {255, true}, {256, true}, {37, false}, {38, true},  {39, true}};
constexpr SSpalte kAnzahl[] = {{3, false},   {4, false},   {5, false}, {249, false}, {250, false}, {6, false},
                               {253, false}, {254, false}, {8, false}, {9, false},   {10, true}};
constexpr SSpalte kProzent[] = {{269, false}, {270, false}, {271, false}, {272, false}, {273, false},
                                {274, false}, {275, false}, {276, false}, {277, false}, {278, false},
                                {360, false}, {279, false}, {280, false}};
constexpr SSpalte kNetzwerte[] = {{0, false}, {242, false}, {243, false}, {246, false}, {248, false}, {260, false}};

bool ist_netzwertspalte(int32_t id)
{
    for (const SSpalte& s : kNetzwerte)
        if (s.id == id) return true;
    return false;
}

bool ist_niederspannung(const CSt_base& st)
{
    return gib_spannungsebene(static_cast<int>(st.schluessel().spgruppe), 0) == 10;
}

bool ist_geplant_basis(const CSt_base& st)
{
    const int a = st.gib_anlass();
    return (a >= 45 && a <= 49) || (a >= 75 && a <= 79);
}

}  // namespace

CAuswertArtFEort::CAuswertArtFEort(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    erg_all = 0;
    const auto haenge_an = [this](const SSpalte* von, const SSpalte* bis) {
        for (const SSpalte* s = von; s != bis; ++s) {
            ergall.append(Ergebnis(s->id, s->aktiv));
            ++erg_all;
        }
    };
    haenge_an(std::begin(kBezogen), std::end(kBezogen));
    haenge_an(std::begin(kAnzahl), std::end(kAnzahl));
    if (ist_nicht_variante_23()) haenge_an(std::begin(kProzent), std::end(kProzent));
    haenge_an(std::begin(kNetzwerte), std::end(kNetzwerte));
    baue_aktive_varianten();

    const bool auswertungsversion = ist_auswertungsversion();
    loesche_auswahl_zwei();
    if (!auswertungsversion) {
        setze_auswahl_zwei(gib_einstellungs_text(114), true, 114, 4, tr("nur"), CQString());
        fuege_filtereintrag_an(gib_einstellungs_text(115), 114);
    }
    setze_auswahl_zwei(gib_einstellungs_text(24), true, 24, 0, CQString(), CQString());
    hoehere_gewalt::fuege_einstellung_an(*this, true);
    const unsigned kv = gib_ovmisc_kundenversion();
    setze_auswahl_zwei(gib_einstellungs_text(0), kv == 9 || kv == 79, 0, 0, CQString(), CQString());

    stoe_gemeinsam::registriere_grundvariationen(*this, !auswertungsversion);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertArtFEort::~CAuswertArtFEort() = default;

// ---- columns ----

bool CAuswertArtFEort::ist_summierbar(int i) { return ist_katalog_summierbar(i) && !ist_netzwertspalte(erg_typ[i]); }

CQString CAuswertArtFEort::lese_konfiguration()
{
    return gib_sv_privat_auswertung_konfiguration_artfeort().gib_qwert();
}

void CAuswertArtFEort::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_artfeort().setze_qwert(text);
}

void CAuswertArtFEort::fuelle_zeile()
{
    CAuswertungen::fuelle_zeile();
    if (erg_it == erg.end()) return;
    for (int i = 0; i < var_col && i < var_typ.size() && i < value_vector.size(); ++i)
        if (var_typ[i] == kAusfallartVariante)
            value_vector[i] = QString(gib_ausfallart_zeilentext(erg_it->first.upar3));
}

double CAuswertArtFEort::gib_bestandswert(const CASchluessel& schluessel, uint32_t netzwert)
{
    if (fnetzauswertung) return fnetzauswertung->gib_bestandswert(schluessel, netzwert);
    return CAuswertungen::gib_bestandswert(schluessel, netzwert);
}

// ---- run ----

int CAuswertArtFEort::gib_ausfallart_zeile(const std::string& code, bool nur_erster)
{
    return stoe_gemeinsam::gib_ausfallart_kategorie(QString::fromStdString(code), nur_erster);
}

bool CAuswertArtFEort::zaehle_ort(const CASchluessel& schluessel, uint64_t basis, CFe_base& ort, bool geplant,
                                  bool seq, bool nur_erster)
{
    const int zeile = gib_ausfallart_zeile(ort.gib_ausfallart_code(), nur_erster);
    if (zeile < 0) return false;
    CASchluessel k = schluessel;
    k.upar3 = zeile;
    if (seq) k.seq = static_cast<int64_t>(basis + gib_ausfallart_position(zeile));

    const CSt_base* st = ort.gib_eigentuemer();
    const bool ns = st && ist_niederspannung(*st);
    std::vector<double> werte(static_cast<size_t>(erg_col), 0.0);
    for (int c = 0; c < erg_col && c < erg_typ.size(); ++c)
        werte[static_cast<size_t>(c)] = zaehle_fehlerort_art(ort, geplant, ns, erg_typ[c]) > 0 ? 1.0 : 0.0;

    for (auto& [rk, zellen] : erg) {
        if (!rk.passt_zu(k)) continue;
        for (size_t c = 0; c < zellen.size() && c < werte.size(); ++c)
            zellen[c] = zellen[c] == kOhneWert ? werte[c] : zellen[c] + werte[c];
        return true;
    }
    erg[k] = werte;
    return true;
}

void CAuswertArtFEort::vervollstaendige_seq(bool nur_erster)
{
    const std::vector<int> arten = gib_ausfallart_zeilen(!nur_erster);
    std::vector<CASchluessel> neu;
    for (const auto& [rk, zellen] : erg) {
        const uint64_t basis = gib_seq_basis(fawschluessel, rk);
        for (int art : arten) {
            CASchluessel k = rk;
            k.upar3 = art;
            k.seq = static_cast<int64_t>(basis + gib_ausfallart_position(art));
            bool vorhanden = false;
            for (const auto& e : erg)
                if (e.first.passt_zu(k)) {
                    vorhanden = true;
                    break;
                }
            for (const CASchluessel& n : neu)
                if (n.passt_zu(k)) vorhanden = true;
            if (!vorhanden) neu.push_back(k);
        }
    }
    for (const CASchluessel& k : neu) erg[k] = std::vector<double>(static_cast<size_t>(erg_col), kOhneWert);
}

bool CAuswertArtFEort::auswerten()
{
    fnur_erster_fe = true;
    fhg_regel = hoehere_gewalt::ALLE;
    fseq = false;
    setze_summiere(true);
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        if (kennung == 0) fseq = ist_filter_gewaehlt(i);
        else if (kennung == 24) fnur_erster_fe = ist_filter_gewaehlt(i);
        else if (hoehere_gewalt::ist_einstellung(kennung))
            fhg_regel = hoehere_gewalt::gib_regel(gib_filterwert(i), fhg_regel);
    }
    const bool seq = fseq;
    const bool nur_erster = fnur_erster_fe;

    setze_summiere(!seq);
    const bool suchfilter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.upar3 = 0;
    fawschluessel.modus = 2;
    fuege_gruppierung_ein(kAusfallartVariante, -1);
    baue_spalten();
    erg.clear();
    num_of_rows = 0;

    if (seq) erzeuge_ergebniszeilen(NICHT_GESETZT, NICHT_GESETZT, nur_erster, false);

    // Base records when there are any, else the full faults.
    std::vector<CSt_base*> quelle;
    if (!gib_alle_stoerungsbasen().empty()) {
        quelle = gib_alle_stoerungsbasen();
    } else {
        for (CStoerung* st : gib_alle_stoerungen()) quelle.push_back(st);
    }

    for (CSt_base* st : quelle) {
        if (ist_abgebrochen()) return false;
        if (!st) continue;
        try {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_netz();
            if (!netz || netz->ist_schema_a() || !darf_netz_auswerten(netz.get())) continue;
            CStoerung* voll = st->als_stoerung();
            if (suchfilter) {
                const bool gefunden =
                    voll ? pruefe_stoerungsfilter(voll, nullptr, nullptr) : pruefe_stoerungsfilter_basis(st);
                if (!gefunden) continue;
            }
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), false, passt);
            if (!passt || !hoehere_gewalt::passt(*st, fhg_regel)) continue;
            if (fawschluessel.stime != NICHT_GESETZT) k.stime = gib_periodennummer(fawschluessel.stime, st->gib_ta());
            const uint64_t basis = gib_seq_basis(fawschluessel, k);
            if (seq) k.seq = static_cast<int64_t>(basis);
            const bool geplant = voll ? voll->pruefe_anlass_kategorie() : ist_geplant_basis(*st);

            std::vector<CFe_base*> orte;
            if (voll)
                for (CVDNFehlerort* fe : voll->gib_fehlerorte()) orte.push_back(fe);
            else
                orte = st->gib_basisfe();
            for (CFe_base* fe : orte) {
                if (ist_abgebrochen()) return false;
                if (fe) zaehle_ort(k, basis, *fe, geplant, seq, nur_erster);
                if (nur_erster) break;
            }
        } catch (CFehlerBasis&) {
            melde_stoerungsfehler(klassen_id(), st, tr("Fehler bei der Auswertung"));
        } catch (const std::exception& e) {
            melde_stoerungsfehler(klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
        }
    }
    if (ist_abgebrochen()) return false;

    berechne_prozente(0);
    {
        CAuswertNetz netz(nullptr, CQString());
        uebertrage_einstellungen(&netz);
        fnetzauswertung = &netz;
        beziehe_auf_bestand();
        fnetzauswertung = nullptr;
    }
    if (seq && !erg.empty()) vervollstaendige_seq(nur_erster);
    num_of_rows = static_cast<int>(erg.size());
    return true;
}
