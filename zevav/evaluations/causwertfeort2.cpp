// Fault locations by cause: construction, headings and the run.
#include "zevav/evaluations/causwertfeort2.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_fehlerorte.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilenlisten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/evaluations/statistik_wahl.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <exception>
#include <memory>

// Counts fault locations into rows by their code and relates the counts to the network equipment.
// auswerten() reads the settings into members, builds key and columns, and passes each record to
// zaehle_stoerung(), which adds the values of its locations to erg through addiere(). The
// statistics form also keeps sum rows and fills in the missing codes. Only then are the cells
// divided by the equipment counts, so all counting has to be finished before. NICHT_GESETZT marks
// a cell without a value and must never enter a sum.
ORV_KLASSE_DEF_NAME(CAuswertFEort2, CAuswertungen, "Orvesta.CAuswertFEort2")

ORV_AUSWERTUNG_REGISTRIEREN(42, CAuswertFEort2)

namespace {

constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
constexpr int kFehlerortVariante = 13;
constexpr int kCodeVariante = 14;
constexpr int kBezug = 1;
constexpr int kAnzahlBezogen = 31;

// The columns shown per 100 pieces of equipment: 31 and 481 to 490. The other columns keep their
// plain counts.
bool ist_bezogen(int id) { return id == kAnzahlBezogen || (id >= 481 && id <= 490); }

bool ist_kundenversion_9_79()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    return kv == 9 || kv == 79;
}

CQString code_von(const CFe_base& fe) { return CQString(QString::fromLatin1(fe.gib_vdn_code().c_str())); }

}  // namespace

CAuswertFEort2::CAuswertFEort2(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const bool nur_bezogen = ist_kundenversion_9_79();
    ergall.clear();
    erg_all = 0;
    // Appends and counts in one step, so erg_all cannot differ from the length of ergall.
    const auto spalte = [this](int32_t id, bool aktiv) {
        ergall.append(Ergebnis(id, aktiv));
        ++erg_all;
    };
    // Customer versions 9 and 79 start with column 31 alone; all others start with the plain and
    // related columns marked a, and without 31.
    const bool a = !nur_bezogen;
    spalte(kBezug, false);
    spalte(471, a);
    spalte(472, false);
    spalte(473, false);
    for (int32_t id = 474; id <= 480; ++id) spalte(id, a);
    spalte(2, a);
    spalte(481, a);
    spalte(482, false);
    spalte(483, false);
    for (int32_t id = 484; id <= 490; ++id) spalte(id, a);
    spalte(kAnzahlBezogen, nur_bezogen);
    baue_aktive_varianten();

    const bool auswertungsversion = ist_auswertungsversion();
    loesche_auswahl_zwei();
    // The evaluation version gets no setting 114, and the basic variations below are called with
    // the same condition.
    if (!auswertungsversion) {
        setze_auswahl_zwei(gib_einstellungs_text(114), true, 114, 4, tr("nur"), CQString());
        fuege_filtereintrag_an(gib_einstellungs_text(115), 114);
    }
    stoe_gemeinsam::registriere_methoden_einstellung(*this);
    setze_auswahl_zwei(gib_einstellungs_text(26), false, 26, 2, CQString(), CQString());
    setze_filterwert(gib_einstellungs_text(27), false, 26);
    setze_auswahl_zwei(gib_einstellungs_text(24), true, 24, 0, CQString(), CQString());
    if (nur_bezogen) setze_auswahl_zwei(gib_einstellungs_text(25), false, 25, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(34), false, 34, 0, CQString(), CQString());
    hoehere_gewalt::fuege_einstellung_an(*this, false);
    setze_auswahl_zwei(gib_einstellungs_text(0), nur_bezogen, 0, 0, CQString(), CQString());

    stoe_gemeinsam::registriere_grundvariationen(*this, !auswertungsversion);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertFEort2::~CAuswertFEort2() = default;

// ---- columns ----

CQString CAuswertFEort2::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_feort2().gib_qwert(); }

void CAuswertFEort2::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_feort2().setze_qwert(text);
}

// Codes 001 to 009 named here are sum rows made by this evaluation, and 17A and T7A its own split
// codes. The catalogue text is the fallback for all ordinary codes.
CQString CAuswertFEort2::gib_zeilentext(const CQString& code)
{
    if (code == QLatin1String("005")) return tr("Kabel Gesamt");
    if (code == QLatin1String("001")) return tr("SA Gesamt");
    if (code == QLatin1String("002")) return tr("ONS Gesamt");
    if (code == QLatin1String("004")) return tr("Weitere FE Gesamt");
    if (code == QLatin1String("008")) return tr("Summe alle FE");
    if (code == QLatin1String("009")) return tr("Ereignisse");
    if (code == QLatin1String("17A")) return gib_wertname(95);
    if (code == QLatin1String("T7A")) return gib_wertname(94);
    return gib_fehlerort_zeilentext(code);
}

void CAuswertFEort2::fuelle_zeile()
{
    CAuswertungen::fuelle_zeile();
    if (erg_it == erg.end()) return;
    // The key cells lead the row, so index i is the same in var_typ and value_vector. Only the
    // fault-location column is replaced.
    for (int i = 0; i < var_col && i < var_typ.size() && i < value_vector.size(); ++i)
        if (var_typ[i] == kFehlerortVariante) value_vector[i] = QString(gib_zeilentext(erg_it->first.spar));
}

// ---- run ----

void CAuswertFEort2::addiere(const CASchluessel& k, const std::vector<double>& werte)
{
    // Rows are compared with passt_zu() and not looked up by key, so that values reach a prepared
    // row too. The first match takes them; a new row is made only when none fits.
    for (auto& [rk, zellen] : erg) {
        if (!rk.passt_zu(k)) continue;
        for (size_t c = 0; c < zellen.size() && c < werte.size(); ++c)
            zellen[c] = zellen[c] == kOhneWert ? werte[c] : zellen[c] + werte[c];
        return;
    }
    erg[k] = werte;
}

void CAuswertFEort2::zaehle_stoerung(CSt_base& st)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = st.gib_netz();
    if (!netz || !darf_netz_auswerten(netz.get())) return;
    const bool schema_a = netz->ist_schema_a();
    bool passt = false;
    CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), schema_a, passt);
    if (!passt || !hoehere_gewalt::passt(st, fhg_modus)) return;
    // Null when the record is only a basic one. Filter, locations and values below then come from
    // the basic variants of the calls.
    CStoerung* voll = st.als_stoerung();
    if (fmit_suchfilter) {
        const bool gefunden = voll ? pruefe_stoerungsfilter(voll, nullptr, nullptr) : pruefe_stoerungsfilter_basis(&st);
        if (!gefunden) return;
    }
    // The period is worked out only when the run's key asks for one; otherwise the key keeps what
    // it got above.
    if (fawschluessel.stime != NICHT_GESETZT) k.stime = gib_periodennummer(fawschluessel.stime, st.gib_ta());
    const uint64_t basis = gib_seq_basis(fawschluessel, k);
    const bool standard = ist_nicht_variante_23();

    std::vector<CFe_base*> orte;
    if (voll)
        for (CVDNFehlerort* fe : voll->gib_fehlerorte()) orte.push_back(fe);
    else
        orte = st.gib_basisfe();

    for (CFe_base* fe : orte) {
        if (ist_abgebrochen()) return;
        if (!fe) continue;
        bool gezaehlt = true;
        // The key is reused for all locations of the fault, so the code is set anew in each pass.
        k.spar = code_von(*fe);
        // Keeps a location when its damage state equals the wanted one. With fmit_schaden false, a
        // location with damage 1 is left out.
        if (fschadenfilter && (fe->gib_schaden() == 1) != fmit_schaden) gezaehlt = false;
        if (gezaehlt && !fstatistikform) {
            if (k.spar.isEmpty()) gezaehlt = false;
            // In the plain list, 179 and T79 of schema A networks get rows of their own, because
            // they are related to other equipment columns, 95 and 94.
            if (standard && schema_a) {
                if (k.spar == QLatin1String("179")) k.spar = CQString("17A");
                else if (k.spar == QLatin1String("T79")) k.spar = CQString("T7A");
            }
        }
        // In the statistics form a location whose code setze_fe_code() does not accept is not
        // counted, and it reaches no sum row either.
        if (gezaehlt && fstatistikform && !setze_fe_code(basis, k)) gezaehlt = false;
        if (gezaehlt) {
            std::vector<double> werte(static_cast<size_t>(erg_col), 0.0);
            for (int c = 0; c < erg_col && c < erg_typ.size(); ++c) {
                const int v = voll ? gib_stoerungswert(voll, erg_typ[c]) : gib_stoerungswert_basis(&st, erg_typ[c]);
                // A negative result means no value, so the cell keeps its 0 and the sum is not
                // reduced.
                if (v >= 0) werte[static_cast<size_t>(c)] = v;
            }
            addiere(k, werte);
            if (fstatistikform && standard) {
                // Each counted location goes into 008 and into at most one group sum: a cable into
                // 008 and 005. With fohne_trafo, a transformer fault in a switchgear or station
                // stays in 008 but is left out of 001 or 002.
                std::vector<CQString> ziele{CQString("008")};
                const bool trafo_aus = fohne_trafo && fe->ist_transformatorfehler();
                if (fe->ist_kabel()) ziele.emplace_back("005");
                else if (fe->ist_schaltanlage()) { if (!trafo_aus) ziele.emplace_back("001"); }
                else if (fe->ist_ortsnetzstation()) { if (!trafo_aus) ziele.emplace_back("002"); }
                else if (fe->ist_sonstiger_fehlerort()) ziele.emplace_back("004");
                for (const CQString& code : ziele) {
                    CASchluessel z = k;
                    z.spar = code;
                    setze_fe_code(basis, z);
                    addiere(z, werte);
                }
            }
        }
        // Ends after the first existing location even if the filters rejected it; the second one
        // is not taken in its place.
        if (fnur_erster_fe) break;
    }
}

bool CAuswertFEort2::vervollstaendige_statistik()
{
    if (ist_nicht_variante_23()) {
        // The 009 rows are gathered first and inserted after the loop, so that the loop does not
        // walk over a map it is extending.
        std::vector<std::pair<CASchluessel, std::vector<double>>> summen;
        for (const auto& [k, werte] : erg) {
            if (k.spar != QLatin1String("008")) continue;
            CASchluessel z = k;
            z.spar = CQString("009");
            setze_fe_code(gib_seq_basis(fawschluessel, z), z);
            std::vector<double> w = werte;
            for (double& x : w)
                if (x == 0) x = kOhneWert;
            summen.emplace_back(z, w);
        }
        for (auto& [k, w] : summen) erg[k] = w;
    }
    const std::vector<CQString> codes = gib_fehlerort_zeilen(false);
    std::vector<CASchluessel> zeilen;
    // A copy of the keys, because the loop below adds rows to erg.
    for (const auto& e : erg) zeilen.push_back(e.first);
    for (const CASchluessel& rk : zeilen) {
        if (ist_abgebrochen()) return false;
        const uint64_t basis = gib_seq_basis(fawschluessel, rk);
        for (const CQString& code : codes) {
            CASchluessel k = rk;
            k.spar = code;
            // The position of the code within its group orders the rows: basis 100 and position 7
            // give 107.
            k.seq = static_cast<int64_t>(basis + gib_fehlerort_position(code));
            bool vorhanden = false;
            for (const auto& e : erg)
                if (e.first.passt_zu(k)) {
                    vorhanden = true;
                    break;
                }
            // Filled with the marker and not with 0, so that an added row stays empty instead of
            // claiming a count.
            if (!vorhanden) erg[k] = std::vector<double>(static_cast<size_t>(erg_col), kOhneWert);
        }
    }
    return true;
}

double CAuswertFEort2::gib_referenzwert(const CASchluessel& zeile)
{
    // 95 and 94 are the columns whose names gib_zeilentext() shows for these codes, so text and
    // reference belong together.
    int32_t id = 0;
    if (zeile.spar == QLatin1String("17A")) id = 95;
    else if (zeile.spar == QLatin1String("T7A")) id = 94;
    else id = CAuswertNetz::gib_betriebsmittelspalte(zeile.spar);
    return gib_netzwert(zeile, id);
}

double CAuswertFEort2::gib_netzwert(const CASchluessel& zeile, int32_t id)
{
    // Without a network evaluation the reference is 0, which beziehe_zeilen_auf_netz() treats as
    // no reference.
    return fnetzauswertung ? fnetzauswertung->gib_betriebsmittelwert(zeile, id) : 0.0;
}

bool CAuswertFEort2::beziehe_auf_netz()
{
    CAuswertNetz netz(nullptr, CQString());
    // The settings must be handed over before the equipment is prepared, since the preparation
    // works with them.
    uebertrage_einstellungen(&netz);
    netz.bereite_betriebsmittel_vor();
    // Points to a local object, so it is valid only during the next call and is cleared before the
    // object goes.
    fnetzauswertung = &netz;
    const bool fertig = beziehe_zeilen_auf_netz();
    fnetzauswertung = nullptr;
    return fertig;
}

bool CAuswertFEort2::beziehe_zeilen_auf_netz()
{
    for (auto& [k, zellen] : erg) {
        if (ist_abgebrochen()) return false;
        // The events row has no equipment of its own and keeps its plain counts.
        if (k.spar == QLatin1String("009")) continue;
        const double c = gib_referenzwert(k);
        const bool mit_faktor = c > 0 && c != kOhneWert;
        // Factor per 100 pieces of equipment: a reference of 250 gives 0.4, so 5 locations become
        // 2. A reference of 0 or none gives no factor, which avoids the division.
        const double f = mit_faktor ? 100.0 / c : kOhneWert;
        for (int s = 0; s < erg_col && s < erg_typ.size() && s < static_cast<int>(zellen.size()); ++s) {
            double& e = zellen[static_cast<size_t>(s)];
            const int id = erg_typ[s];
            if (id == kBezug) {
                e = c;
            } else if (ist_bezogen(id) && e != kOhneWert) {
                // A related cell without a factor, or with a count of 0, becomes empty. Cells
                // already empty are skipped, so the marker is never multiplied.
                e = (!mit_faktor || e == 0) ? kOhneWert : e * f;
            }
        }
    }
    return true;
}

bool CAuswertFEort2::auswerten()
{
    bool statistik = false;
    bool mit_code = false;
    // The defaults are set on every run, because a setting that is not offered never reaches the
    // switch, and a value from an earlier run would stay.
    fnur_erster_fe = true;
    fohne_trafo = false;
    fschadenfilter = false;
    fmit_schaden = true;
    fhg_modus = hoehere_gewalt::ALLE;
    setze_summiere(true);
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        const bool an = ist_filter_gewaehlt(i);
        switch (kennung) {
        case 0: statistik = an; break;
        case 24: fnur_erster_fe = an; break;
        case 25: mit_code = an; break;
        case 26:
            if (an) {
                fschadenfilter = true;
                // With setting 26 on, its second choice turns the filter round to locations
                // without damage.
                fmit_schaden = !zeigt_filter_wert(i);
            }
            break;
        case 34: fohne_trafo = an; break;
        default:
            if (hoehere_gewalt::ist_einstellung(kennung))
                fhg_modus = hoehere_gewalt::gib_regel(gib_filterwert(i), fhg_modus);
            break;
        }
    }
    fstatistikform = statistik;
    // The statistics form has its own sum rows, so the general summing is switched off for it.
    setze_summiere(!fstatistikform);

    fmit_suchfilter = set_stoerungs_filter();
    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    fawschluessel.spar = CQString("?");
    // Grouping by fault location is always part of the key, by code only with setting 25. Both
    // must be in before the columns are built.
    fuege_gruppierung_ein(kFehlerortVariante, -1);
    if (mit_code) fuege_gruppierung_ein(kCodeVariante, -1);
    baue_spalten();
    erg.clear();
    num_of_rows = 0;
    // The table rows of every grouping, without values.
    if (fstatistikform) erzeuge_ergebniszeilen(NICHT_GESETZT, NICHT_GESETZT, false, false);

    std::vector<CSt_base*> quelle;
    // Basic records are used when there are any, full faults only otherwise. Taking both could
    // count a fault twice.
    if (!gib_alle_stoerungsbasen().empty()) {
        quelle = gib_alle_stoerungsbasen();
    } else {
        for (CStoerung* st : gib_alle_stoerungen()) quelle.push_back(st);
    }
    for (CSt_base* st : quelle) {
        if (ist_abgebrochen()) return false;
        if (!st) continue;
        // An error is reported for its record and the run goes on; locations of that record
        // already added stay counted.
        try {
            zaehle_stoerung(*st);
        } catch (CFehlerBasis&) {
            melde_stoerungsfehler(klassen_id(), st, tr("Fehler bei der Auswertung"));
        } catch (const std::exception& e) {
            melde_stoerungsfehler(klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
        }
    }
    // zaehle_stoerung() returns without a sign when cancelled, so the state is asked again before
    // half-counted rows are processed.
    if (ist_abgebrochen()) return false;

    // The rows are completed before they are related, so that added rows get their reference in
    // column 1 too and 009 copies counts that are not yet divided.
    if (!erg.empty() && fstatistikform && !vervollstaendige_statistik()) return false;
    if (!beziehe_auf_netz()) return false;
    berechne_prozente(1);
    // Set only at the very end; a cancelled run therefore reports 0 rows.
    num_of_rows = static_cast<int>(erg.size());
    return true;
}
