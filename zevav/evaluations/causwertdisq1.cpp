// DISQUAL by cause and fault location: construction, headings, the run and
// the quantities.
#include "zevav/evaluations/causwertdisq1.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/katalog_zeilentexte.h"
#include "zevav/evaluations/statistik_wahl.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/vdnnetzwerte.h"

#include <exception>
#include <map>
#include <memory>

// Computes one DISQUAL quantity for a table of fault causes by fault locations. auswerten works in
// stages: it reads the settings, collects the admitted networks by voltage group, selects their
// faults, sorts these into one list per row and column, and has berechne_groesse turn a list into
// a number in erg. The stages pass raw pointers on, while a separate list keeps the networks
// alive. A count related to the equipment gets its final value in a last pass with figures from
// CAuswertNetz. An unset value is carried as a large marker number, which has to be kept out of
// every sum.
ORV_KLASSE_DEF_NAME(CAuswertDisq1, CAuswertungen, "Orvesta.CAuswertDisq1")

ORV_AUSWERTUNG_REGISTRIEREN(8, CAuswertDisq1)

using disqual_regional::SZeitfenster;

namespace {

// The marker as a double. Whole numbers of this size are represented exactly, so comparing with ==
// and != is reliable.
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;
// Kind of the key column that holds the cause; auswerten inserts it and fuelle_zeile looks for it
// to replace the text.
constexpr int kAnlassVariante = 10;
// Cause codes of the two total rows: 54 collects the stochastic faults, 56 all faults of the
// standard variant that got a cause class.
constexpr int kGruppeStochastisch = 54;
constexpr int kGruppeGesamt = 56;

bool ist_geplant(int anlass) { return (anlass >= 45 && anlass <= 49) || (anlass >= 75 && anlass <= 79); }

bool ist_gesetzt(double w) { return w != kOhneWert; }

// Quantity of setting 19 by its option id.
struct SGroesse {
    unsigned int einstellung;
    CAuswertDisq1::EGroesse groesse;
};
// Serves both directions: the constructor fills the selection list from it in this order, and
// lies_einstellungen finds the quantity by the chosen text. A new quantity also needs a branch in
// berechne_groesse.
constexpr SGroesse kGroessen[] = {
    {19, CAuswertDisq1::TU},          {20, CAuswertDisq1::HU},          {21, CAuswertDisq1::QU},
    {23, CAuswertDisq1::TW},          {30, CAuswertDisq1::ANZAHL},      {31, CAuswertDisq1::ANZAHL_BEZOGEN},
    {37, CAuswertDisq1::ANZAHL_NETZ}, {38, CAuswertDisq1::ANZAHL_DISQUAL}, {116, CAuswertDisq1::SR_NETZ},
    {117, CAuswertDisq1::SR_STOERUNGEN},
};

// The network value a location column relates to per 100 units.
uint32_t netzwert_der_spalte(int id)
{
    // Columns 81 and 82 have no branch of their own and use network value 1.
    switch (id) {
    case 76: return 9;
    case 77: return 2;
    case 78: return 26;
    case 79: return 25;
    case 80: return 6;
    case 357: return 85;
    default: return 1;
    }
}

// What one fault gives to a row: interrupted customers or weighted power,
// the minutes behind it, the total duration; unset values as 99999999.
struct SBeitrag {
    bool im_zeitraum = false;
    double gewicht = 1.0;
    double menge = kOhneWert;
    double minuten = kOhneWert;
    double leistung = kOhneWert;
    // Keeps the raw unsigned marker, unlike the doubles above; passt_dauer judges it before it is
    // added up.
    uint32_t dauer = CAuswertungen::NICHT_GESETZT;
};

bool liegt_im_fenster(const CZeitVDN& beginn, const SZeitfenster& f)
{
    // An invalid time on either side counts as outside. Both ends of the window belong to it.
    if (beginn.ist_ungueltig() || f.von.ist_ungueltig() || f.bis.ist_ungueltig()) return false;
    return beginn >= f.von && !(beginn > f.bis);
}

// Negative figures count as unset, but 0 remains a real value. The unsigned version has only the
// marker to test.
double als_wert(double w) { return (w == kOhneWert || w < 0) ? kOhneWert : w; }
double als_wert(unsigned w) { return w == static_cast<unsigned>(CAuswertungen::NICHT_GESETZT) ? kOhneWert : w; }
double als_wert(int w) { return w == CAuswertungen::NICHT_GESETZT || w < 0 ? kOhneWert : w; }

// Collects the figures of one fault. Low voltage uses customers and customer minutes as delivered;
// the other levels use power multiplied by the weight. With weight 0.5, a sum of 400 counts as
// 200. The two branches ask for the same things, but a full fault supplies its low-voltage minutes
// through the filtered value and a basic one through its customer minutes.
SBeitrag beitrag(const CSt_base& st, bool ns, const SZeitfenster& f, int methode, int dk)
{
    SBeitrag b;
    if (const CStoerung* v = st.als_stoerung()) {
        b.im_zeitraum = liegt_im_fenster(v->gib_vu_beginn(dk, methode), f);
        b.gewicht = v->gib_gewichtung(methode);
        // The marker is tested before weighting; half of it would no longer be recognised and
        // would enter the sums as a real figure.
        const double summe = als_wert(v->gib_vu_summe(dk, methode));
        b.leistung = ist_gesetzt(summe) ? b.gewicht * summe : kOhneWert;
        if (ns) {
            b.menge = als_wert(v->gib_vu_anzahl(dk, methode));
            b.minuten = als_wert(v->gib_vu_wert_gefiltert(dk, methode));
        } else {
            b.menge = b.leistung;
            const double w = als_wert(v->gib_vu_wert(dk, methode));
            b.minuten = ist_gesetzt(w) ? b.gewicht * w : kOhneWert;
        }
        b.dauer = v->gib_vu_gesamtdauer(dk, methode);
    } else {
        b.im_zeitraum = liegt_im_fenster(st.gib_vu_beginn(dk, methode), f);
        b.gewicht = st.gib_gewichtung(methode);
        const double summe = als_wert(st.gib_vu_summe(dk, methode));
        b.leistung = ist_gesetzt(summe) ? b.gewicht * summe : kOhneWert;
        if (ns) {
            b.menge = als_wert(st.gib_vu_anzahl(dk, methode));
            b.minuten = als_wert(st.gib_vu_kundenminuten(dk, methode));
        } else {
            b.menge = b.leistung;
            const double w = als_wert(st.gib_vu_wert(dk, methode));
            b.minuten = ist_gesetzt(w) ? b.gewicht * w : kOhneWert;
        }
        b.dauer = st.gib_vu_gesamtdauer(dk, methode);
    }
    return b;
}

// Customers of the networks (value 2, for scheme I also the final-consumer
// feeders) or their rated power; unset values left out.
double bestand(const std::vector<CGGDatensatz*>& netze, bool ns)
{
    double summe = 0;
    for (const CGGDatensatz* n : netze) {
        if (!n) continue;
        const auto addiere = [&summe](double w) {
            // Zero and negative figures are passed over too, so a total of 0 means that no network
            // had a usable one. berechne_groesse then does without the division.
            if (w > 0 && w != kOhneWert) summe += w;
        };
        if (ns) {
            addiere(n->gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN));
            if (n->ist_schema_i()) addiere(n->gib_vdn_netzwert(E_VDN_NETZ_LETZTVERBRAUCHERABGAENGE));
        } else {
            addiere(n->gib_netztrafo_leistung());
        }
    }
    return summe;
}

}  // namespace

// Whatever lies outside the planned ranges 45 to 49 and 75 to 79 is stochastic: 47 is not, 60 is.
bool CAuswertDisq1::ist_stochastisch(int anlass) { return anlass == 54 || !ist_geplant(anlass); }

// Reduces a fault list to one number for the chosen quantity. The loop gathers the sums for every
// remaining quantity at once, and the second switch picks and relates them.
double CAuswertDisq1::berechne_groesse(EGroesse g, bool ns, const std::vector<CGGDatensatz*>& netze,
                                       const std::vector<CSt_base*>& stoerungen, const SZeitfenster& f, int methode,
                                       int dk)
{
    // These four need no figures from the faults and return before the loop, so neither time
    // window nor weight affects them. ANZAHL_BEZOGEN is the plain count here; auswerten relates it
    // to the equipment afterwards.
    switch (g) {
    case ANZAHL:
    case ANZAHL_BEZOGEN: return static_cast<double>(stoerungen.size());
    case ANZAHL_NETZ: return static_cast<double>(netze.size());
    case SR_NETZ: return bestand(netze, false);
    default: break;
    }
    const double faktor = disqual_regional::gib_jahresfaktor(f);
    double menge = 0;
    double minuten = 0;
    double leistung = 0;
    double dauer = 0;
    int mit_menge = 0;
    int mit_dauer = 0;
    for (const CSt_base* st : stoerungen) {
        if (!st) continue;
        SBeitrag b;
        // The contribution is built completely before anything is added, so a fault that throws is
        // reported and leaves the sums unchanged.
        try {
            b = beitrag(*st, ns, f, methode, dk);
        } catch (CFehlerBasis&) {
            melde_stoerungsfehler(CAuswertDisq1::klassen_id(), st, tr("Fehler bei der Auswertung"));
            continue;
        } catch (const std::exception& e) {
            melde_stoerungsfehler(CAuswertDisq1::klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
            continue;
        }
        if (!b.im_zeitraum || b.gewicht == 0) continue;
        if (ist_gesetzt(b.menge)) {
            menge += b.menge;
            ++mit_menge;
            // Minutes count only together with a quantity, so that numerator and denominator of TU
            // come from the same faults.
            if (ist_gesetzt(b.minuten)) minuten += b.minuten;
        }
        if (ist_gesetzt(b.leistung)) leistung += b.leistung;
        if (disqual_regional::passt_dauer(b.dauer, dk)) {
            // Converts by 60 before averaging: a duration of 90 adds 1.5.
            dauer += b.dauer / 60.0;
            ++mit_dauer;
        }
    }
    const double nenner = bestand(netze, ns);
    // With 500 customers interrupted, 30000 minutes, a stock of 10000 and factor 1, HU is 0.05, QU
    // is 3 and TU is 60, so QU equals HU times TU. A missing denominator gives 0.
    switch (g) {
    case HU: return nenner > 0 ? menge * faktor / nenner : 0;
    case QU: return nenner > 0 ? minuten * faktor / nenner : 0;
    case TU: return menge > 0 ? minuten / menge : 0;
    case TW: return mit_dauer > 0 ? dauer / mit_dauer * faktor : 0;
    case ANZAHL_DISQUAL: return nenner > 0 ? mit_menge : 0;
    // The power can be 0 although there are faults, so an empty list is marked as unset here.
    case SR_STOERUNGEN: return stoerungen.empty() ? kOhneWert : leistung;
    default: return kOhneWert;
    }
}

CAuswertDisq1::CAuswertDisq1(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    const CInfoBasis* gruppen = finde_infobasis(CQString("Spannungsgruppe"));
    // True when the voltage groups are found and contain code "0". Without it columns 80 and 357
    // are not offered.
    const bool mit_ns = gruppen && gruppen->existiert_code(CQString("0"), false);
    ergall.clear();
    erg_all = 0;
    for (int32_t id : {76, 77, 78, 79, 80, 357, 81, 82}) {
        if (!mit_ns && (id == 80 || id == 357)) continue;
        ergall.append(Ergebnis(id, true));
        ++erg_all;
    }
    baue_aktive_varianten();

    const bool kv23 = !ist_nicht_variante_23();
    loesche_auswahl_zwei();
    setze_auswahl_zwei(gib_einstellungs_text(24), true, 24, 0, CQString(), CQString());
    setze_auswahl_zwei(gib_einstellungs_text(19), true, 19, 5, CQString(), CQString());
    // The list was created with text 19 as its first entry, so that one is skipped here to avoid a
    // duplicate.
    for (const SGroesse& g : kGroessen)
        if (g.einstellung != 19) fuege_filtereintrag_an(gib_einstellungs_text(g.einstellung), 19);
    setze_auswahl_zwei(gib_einstellungs_text(kv23 ? 16 : 15), true, 15, 5, CQString(), CQString());
    // Both variants offer the same seven duration classes. Variant 23 begins with 16 and runs in
    // ascending class order; the others begin with 15, class 4. The list keeps id 15 either way.
    const std::vector<unsigned> dauern = kv23 ? std::vector<unsigned>{64, 65, 66, 15, 67, 68}
                                              : std::vector<unsigned>{16, 64, 65, 66, 67, 68};
    for (unsigned k : dauern) fuege_filtereintrag_an(gib_einstellungs_text(k), 15);
    hoehere_gewalt::fuege_einstellung_an(*this, false);
    setze_auswahl_zwei(gib_einstellungs_text(0), true, 0, 0, CQString(), CQString());
    const QString tipp =
        tr("FNN: Auswertung nach FNN\n§ 52:Auswertung nach BNA, keine Berücksichtigung von Weiterverteilern\n"
           "Q-Element:Auswertung nach BNA, ohne Rückw., ohne HG, ohne Zählerwechsel, GVU mit 50%, keine "
           "Berücksichtigung von Weiterverteilern\n");
    // 148 to 150 select the calculation method; lies_einstellungen turns them into 0, 7 and 8.
    setze_auswahl_zwei(gib_einstellungs_text(148), true, 148, 5, tr("Disqual nach"), CQString(tipp));
    fuege_filtereintrag_an(gib_einstellungs_text(149), 148);
    fuege_filtereintrag_an(gib_einstellungs_text(150), 148);

    stoe_gemeinsam::registriere_grundvariationen(*this, false);
    markiere_variante(3);

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertDisq1::~CAuswertDisq1() = default;

// ---- columns ----

CQString CAuswertDisq1::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_disq1().gib_qwert(); }

void CAuswertDisq1::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_disq1().setze_qwert(text);
}

void CAuswertDisq1::fuelle_zeile()
{
    // The base class has to fill the row first, since the loop below replaces cells that already
    // exist.
    CAuswertungen::fuelle_zeile();
    // At the end there is no key to read, and what the base class left in the row stays.
    if (erg_it == erg.end()) return;
    const CASchluessel& k = erg_it->first;
    for (int i = 0; i < var_col && i < var_typ.size() && i < value_vector.size(); ++i)
        if (var_typ[i] == kAnlassVariante)
            value_vector[i] = QString(k.upar == NICHT_GESETZT ? k.spar : gib_anlass_zeilentext(k.upar, true));
}

// ---- run ----

void CAuswertDisq1::lies_einstellungen()
{
    // Defaults are set anew on each run, so a setting missing from the list cannot keep the value
    // of the run before.
    fgroesse = TU;
    fdauerklasse = 4;
    fhg_regel = hoehere_gewalt::ALLE;
    fmethode = 0;
    fnur_erster_fe = true;
    fseq = false;
    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned int kennung = gib_filterkennung(i);
        const CQString text = gib_filterwert(i);
        if (kennung == 0) {
            fseq = ist_filter_gewaehlt(i);
        } else if (kennung == 15 || kennung == 16 || (kennung >= 64 && kennung <= 68)) {
            const std::pair<unsigned, int> klassen[] = {{16, 0}, {64, 1}, {65, 2}, {66, 3}, {15, 4}, {67, 5}, {68, 6}};
            // A text without a match gives class 0, while a missing setting keeps the default 4.
            // Text 66, for example, gives class 3.
            fdauerklasse = 0;
            for (const auto& [id, klasse] : klassen)
                if (text == gib_einstellungs_text(id)) {
                    fdauerklasse = klasse;
                    break;
                }
        } else if (kennung == 19) {
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("Auswahl: '%1'").arg(text)));
            // The choice is recognised by its text, not by an index; if nothing matches, TU
            // remains.
            for (const SGroesse& g : kGroessen)
                if (text == gib_einstellungs_text(g.einstellung)) fgroesse = g.groesse;
        } else if (kennung == 24) {
            fnur_erster_fe = ist_filter_gewaehlt(i);
        } else if (hoehere_gewalt::ist_einstellung(kennung)) {
            // The current rule is passed along as the fallback for a text that names none.
            fhg_regel = hoehere_gewalt::gib_regel(text, fhg_regel);
        } else if (kennung >= 148 && kennung <= 150) {
            if (text == gib_einstellungs_text(150)) fmethode = 8;
            else if (text == gib_einstellungs_text(149)) fmethode = 7;
            else if (text == gib_einstellungs_text(148)) fmethode = 0;
        }
    }
    // Q-Element weighs force majeure itself.
    if (fmethode == 8) fhg_regel = hoehere_gewalt::ALLE;
}

bool CAuswertDisq1::auswerten()
{
    // Comes first because fseq already goes into the evaluation key below.
    lies_einstellungen();
    setze_summiere(false);
    const bool standard = ist_nicht_variante_23();
    fawschluessel = bilde_schluessel_aus_einstellungen(fseq);
    fawschluessel.seq = 0;
    // An unset upar tells fuelle_zeile to show the text in spar instead of looking up a cause
    // code.
    fawschluessel.upar = NICHT_GESETZT;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = standard ? CQString() : CQString("?");
    // Inserted before baue_spalten, so that the cause column is part of the layout.
    fuege_gruppierung_ein(kAnlassVariante, -1);
    baue_spalten();
    erg.clear();
    num_of_rows = 0;

    // The run's own lists: admitted networks by voltage group.
    std::map<int32_t, std::vector<CGGDatensatz*>> netze_je_gruppe;
    // Holds shared ownership for the whole run; the group lists and the address comparison below
    // work with raw pointers to the same networks.
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (const CNetzZeiger& z : gib_netzliste()) {
        if (ist_abgebrochen()) return false;
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(z);
        // Entries of the network list that are of another type are passed over.
        if (!netz) continue;
        bool geeignet = false;
        const CASchluessel k = pruefe_netz(netz.get(), geeignet, true);
        if (!geeignet) continue;
        // The same group number later leads from a row to its networks, which supply the
        // denominator.
        netze_je_gruppe[k.spgruppe].push_back(netz.get());
        netze.push_back(netz);
    }

    // A filled global fault list takes precedence; the networks' own faults are read only when it
    // is empty.
    const bool basis = !gib_alle_stoerungsbasen().empty();
    const bool dauer_je_stufe = ist_disqualgrenze_je_vustufe();
    std::vector<CSt_base*> auswahl;
    for (const auto& [gruppe, liste] : netze_je_gruppe) {
        for (CGGDatensatz* netz : liste) {
            if (ist_abgebrochen()) return false;
            std::vector<CSt_base*> faelle;
            if (basis) {
                // Faults are matched by the address of their network, so those of a network that
                // was not admitted are never picked up.
                for (CSt_base* b : gib_alle_stoerungsbasen())
                    if (b && b->gib_netz_adresse() == netz) faelle.push_back(b);
            } else {
                for (CStoerung* st : netz->gib_stoerungen(58)) faelle.push_back(st);
            }
            for (CSt_base* st : faelle) {
                if (ist_abgebrochen()) return false;
                if (!st) continue;
                try {
                    // Relevance and check status are tested only on full faults; basic ones go
                    // straight to the duration test.
                    if (const CStoerung* v = st->als_stoerung())
                        if (!v->ist_vdnrelevant(false) || v->gib_pruefstatus_vdn() == 2) continue;
                    // Tests the total duration of the fault against the chosen class, but only
                    // when the limit does not apply per supply stage.
                    if (!dauer_je_stufe) {
                        const CStoerung* v = st->als_stoerung();
                        const uint32_t d = v ? v->gib_vu_gesamtdauer(fdauerklasse, fmethode)
                                             : st->gib_vu_gesamtdauer(fdauerklasse, fmethode);
                        if (!disqual_regional::passt_dauer(d, fdauerklasse)) continue;
                    }
                    if (!hoehere_gewalt::passt(*st, fhg_regel)) continue;
                    bool passt = false;
                    // Only the verdict is of interest here. The key is built again when the rows
                    // are formed, where the cause is added to it.
                    bilde_auswertungsschluessel(netz->gib_schluessel_wert(), netz->ist_schema_a(), passt);
                    if (passt) auswahl.push_back(st);
                } catch (CFehlerBasis&) {
                    // The error is reported for this fault alone and the loop goes on with the
                    // next one.
                    melde_stoerungsfehler(klassen_id(), st, tr("Fehler bei der Auswertung"));
                } catch (const std::exception& e) {
                    melde_stoerungsfehler(klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
                }
            }
        }
    }
    if (ist_abgebrochen()) return false;

    // Grouping rows: per row key one fault list per active column.
    std::map<CASchluessel, std::vector<std::vector<CSt_base*>>> zeilen;
    // Returns the lists of the row for a key. Existing rows are searched with passt_zu, whose idea
    // of a match need not be the map's ordering; a new row starts with one empty list per active
    // column.
    const auto zeile_zu = [&zeilen, this](const CASchluessel& k) -> std::vector<std::vector<CSt_base*>>& {
        for (auto& [rk, listen] : zeilen)
            if (rk.passt_zu(k)) return listen;
        return zeilen[k] = std::vector<std::vector<CSt_base*>>(static_cast<size_t>(erg_col));
    };
    for (CSt_base* st : auswahl) {
        if (ist_abgebrochen()) return false;
        try {
            const std::shared_ptr<CGGDatensatzBasis> netz = st->gib_netz();
            if (!netz) continue;
            bool passt = false;
            CASchluessel k = bilde_auswertungsschluessel(netz->gib_schluessel_wert(), netz->ist_schema_a(), passt);
            if (!passt) continue;
            // Taken before the cause is entered, so the cause row and the total rows of a fault
            // start from the same base.
            const uint64_t basis_seq = gib_seq_basis(fawschluessel, k);
            CStoerung* voll = st->als_stoerung();
            std::vector<CASchluessel> ziele;
            if (standard) {
                // A fault without a cause class is left out entirely, so it is missing from the
                // totals as well.
                if (!setze_anlassklasse(basis_seq, k, st->gib_hr(), st->gib_anlass())) continue;
                ziele.push_back(k);
                // Copies the key and replaces just the cause. A fault with cause 47 goes to its
                // own row and to 56; one with cause 60 also goes to 54.
                CASchluessel gesamt = k;
                setze_anlassklasse(basis_seq, gesamt, NICHT_GESETZT, kGruppeGesamt);
                ziele.push_back(gesamt);
                if (ist_stochastisch(st->gib_anlass())) {
                    CASchluessel sto = k;
                    setze_anlassklasse(basis_seq, sto, NICHT_GESETZT, kGruppeStochastisch);
                    ziele.push_back(sto);
                }
            } else {
                // This variant groups by the cause text, which is read from the full fault, so
                // basic faults are left out.
                if (!voll) continue;
                if (!setze_anlass_text(basis_seq, k, CQString(QString::fromStdString(voll->gib_anlass_text())), -1))
                    continue;
                ziele.push_back(k);
            }
            // Worked out once per fault because the columns are the same for its target rows. A
            // fault may count in several columns, but only once in each, however many locations
            // are found.
            std::vector<bool> spalten(static_cast<size_t>(erg_col), false);
            for (int c = 0; c < erg_col && c < erg_typ.size(); ++c)
                spalten[static_cast<size_t>(c)] =
                    (voll ? zaehle_fehlerorte(voll, fnur_erster_fe, erg_typ[c], 0)
                          : zaehle_fehlerorte_basis(st, fnur_erster_fe, erg_typ[c], 0)) > 0;
            for (const CASchluessel& z : ziele) {
                std::vector<std::vector<CSt_base*>>& listen = zeile_zu(z);
                for (size_t c = 0; c < spalten.size() && c < listen.size(); ++c)
                    if (spalten[c]) listen[c].push_back(st);
            }
        } catch (CFehlerBasis&) {
            melde_stoerungsfehler(klassen_id(), st, tr("Fehler bei der Auswertung"));
        } catch (const std::exception& e) {
            melde_stoerungsfehler(klassen_id(), st, CQString(QString::fromLocal8Bit(e.what())));
        }
    }
    if (ist_abgebrochen()) return false;

    const EGroesse groesse = fgroesse;
    for (const auto& [k, listen] : zeilen) {
        if (ist_abgebrochen()) return false;
        // Each row is judged by the window of its own year.
        const SZeitfenster fenster = disqual_regional::gib_jahresfenster(static_cast<int>(k.jahr));
        // Rows of groups 0 and 10 relate to customers, the others to rated power. This must agree
        // for faults and stock, which is why one flag goes to both.
        const bool ns = k.spgruppe == 0 || k.spgruppe == 10;
        // Stands in for a group without networks; the stock is then 0 and the related quantities
        // end up unset. Being static, it can be bound by reference without a copy.
        static const std::vector<CGGDatensatz*> keine;
        const auto it = netze_je_gruppe.find(k.spgruppe);
        const std::vector<CGGDatensatz*>& gruppe = it == netze_je_gruppe.end() ? keine : it->second;
        std::vector<double> werte;
        for (const std::vector<CSt_base*>& liste : listen) {
            double w = berechne_groesse(groesse, ns, gruppe, liste, fenster, fmethode, fdauerklasse);
            // A result of 0 is stored as unset, which also takes it out of the relation to the
            // equipment below.
            if (w == 0) w = kOhneWert;
            werte.push_back(w);
        }
        bool ersetzt = false;
        // Looks for a matching row in the same way as zeile_zu and overwrites it, so that no
        // second row arises for a matching key.
        for (auto& [rk, zellen] : erg)
            if (rk.passt_zu(k)) {
                zellen = werte;
                ersetzt = true;
                break;
            }
        if (!ersetzt) erg[k] = werte;
    }

    if (groesse == ANZAHL_BEZOGEN) {
        // The equipment of the rows from the run's own network statistics.
        CAuswertNetz netz(nullptr, CQString());
        // The network statistics need the settings of this evaluation before the first value is
        // asked for.
        uebertrage_einstellungen(&netz);
        for (auto& [k, zellen] : erg) {
            for (int c = 0; c < erg_col && c < erg_typ.size() && c < static_cast<int>(zellen.size()); ++c) {
                double& e = zellen[static_cast<size_t>(c)];
                if (e == kOhneWert) continue;
                const double r = netz.gib_bestandswert(k, netzwert_der_spalte(erg_typ[c]));
                // Three faults on a stock of 250 give 3 * (100 / 250) = 1.2 per 100 units. Without
                // stock no rate can be formed and the cell becomes unset.
                e = (r > 0 && e != 0) ? e * (100.0 / r) : kOhneWert;
            }
        }
    }
    // Runs after the last change to the cells, and the row count is taken after it, so that the
    // count matches the final content of erg.
    if (fseq && !erg.empty()) erzeuge_ergebniszeilen(0, 3, false, false);
    num_of_rows = static_cast<int>(erg.size());
    return true;
}
