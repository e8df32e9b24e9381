// Fault statistics 1: construction, column operations, the run.
#include "zevav/evaluations/causwertstoe1.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/gui/covmisc.h"
#include "zevav/bna/bna_dienste.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertnetz.h"
#include "zevav/evaluations/katalog_einstellungen.h"
#include "zevav/evaluations/katalog_spalteneigenschaften.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/evaluations/katalog_wertspalten.h"
#include "zevav/evaluations/stoe_gemeinsam.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "zevav/model/registrierung_strom.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

// Counts the accepted faults into one row of erg per key group and finally relates the counts to
// the circuit length of each row. The constructor offers the columns, settings and variations, and
// berechne() reads the choices back by identifier. It puts them into fawschluessel and the filter
// members, where a key part set to NICHT_GESETZT asks for grouping by that part. The pass over the
// faults depends on these and on the column layout, so both are settled before it starts. Lengths
// come last, because they are looked up with the finished row keys. A result that arrives by rpc
// is checked against the same column offer before the base class takes it.
ORV_KLASSE_DEF(CAuswertStoe1, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(2, CAuswertStoe1)

using namespace stoe_gemeinsam;

namespace {

// One sentinel in two types: NG is compared with integer key parts and codes, kOhneWert with
// cells. The number is small enough for a double to hold it exactly, so testing a cell with ==
// works.
constexpr int32_t NG = CAuswertungen::NICHT_GESETZT;
constexpr double kOhneWert = CAuswertungen::NICHT_GESETZT;

// Offer order with the selected flags.
const std::vector<std::pair<int, bool>>& angebot()
{
    // The list also decides which column types rpcDeserialize() accepts. Type 8, for example, is
    // not in it, so a reply with that column is refused as a whole.
    static const std::vector<std::pair<int, bool>> spalten = {
        {0, false},   {2, true},    {174, false}, {3, false},   {4, false},   {5, false},   {249, false},
        {250, false}, {6, false},   {253, false}, {254, false}, {7, false},   {358, false}, {9, false},
        {10, false},  {31, true},   {32, false},  {33, false},  {34, false},  {251, false}, {252, false},
        {35, false},  {255, false}, {256, false}, {37, false},  {36, false},  {359, false}, {38, false},
        {39, false},  {206, false}, {11, true},   {12, true},   {15, true},   {16, true},   {13, false},
        {14, false},  {40, false},  {41, false},  {42, false},  {43, false},  {44, false},  {45, false}};
    return spalten;
}

}  // namespace

CAuswertStoe1::CAuswertStoe1(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    biete_spalten_an(*this, angebot());

    const bool version_9x = ist_auswertungsversion();
    const bool oe = ist_oesterreich_variante();
    loesche_auswahl_zwei();
    if (!version_9x) registriere_fnn_einstellung(*this);
    registriere_methoden_einstellung(*this);
    // Both texts are registered under identifier 17. berechne() therefore handles the pair in one
    // branch and decides by the button state, not by the text.
    setze_auswahl_zwei(gib_einstellungs_text(17), false, 17, 2, CQString(), CQString());
    setze_filterwert(gib_einstellungs_text(18), false, 17);
    registriere_hg_einstellung(*this);

    registriere_grundvariationen(*this, !version_9x);
    setze_auswahl(gib_variablen_text(10), false, 10, 0, CQString(), CQString());
    if (oe) setze_auswahl(gib_variablen_text(32), false, 32, 0, CQString(), CQString());
    // Outside the Austrian variant 33 is offered in place of 32; an Austrian customer version 25
    // gets both.
    if (!oe || gib_ovmisc_kundenversion() == 25)
        setze_auswahl(gib_variablen_text(33), false, 33, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(11), false, 11, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(12), false, 12, 0, CQString(), CQString());
    setze_auswahl(gib_variablen_text(15), false, 15, 0, CQString(), CQString());

    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertStoe1::~CAuswertStoe1() = default;

// ---- columns and configuration ----

CQString CAuswertStoe1::lese_konfiguration() { return gib_sv_privat_auswertung_konfiguration_stoe1().gib_qwert(); }

void CAuswertStoe1::schreibe_konfiguration(CQString text)
{
    gib_sv_privat_auswertung_konfiguration_stoe1().setze_qwert(text);
}

void CAuswertStoe1::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Calling the mutable accessor is enough to select this case of the oneof, even though no
    // field in it is filled. rpcDeserialize() tests for the same case in the request that comes
    // back with the reply.
    anfrage->mutable_stoerungen();
    CAuswertungen::rpcSerialize(anfrage);
}

// Every check runs before the base class is called, so a refused reply changes nothing here; it is
// only logged.
void CAuswertStoe1::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kStoerungen) {
        qDebug() << "Typ der Auswertung falsch in CAuswertStoe1::rpcDeserialize()";
        return;
    }
    // Only offered columns, and rows of one cell per shown column.
    const auto& basis = antwort.anfrage().basis();
    for (uint32_t id : basis.erg_typ()) {
        bool angeboten = false;
        for (const auto& [typ, gewaehlt] : angebot()) angeboten = angeboten || static_cast<uint32_t>(typ) == id;
        if (!angeboten) {
            qDebug() << "Spalte" << id << "unbekannt in CAuswertStoe1::rpcDeserialize()";
            return;
        }
    }
    // A single row of the wrong width refuses the whole reply. With the types 2 and 11 shown, each
    // row must carry exactly two values.
    for (const auto& zeile : antwort.anfrage().auswertung().erg())
        if (zeile.values_size() != basis.erg_typ_size()) {
            qDebug() << "Zeile mit falscher Spaltenzahl in CAuswertStoe1::rpcDeserialize()";
            return;
        }
    CAuswertungen::rpcDeserialize(antwort);
}

// berechne() multiplies the cells of these types by 100 / length and leaves the others as counts.
// Type 31 is related, for instance, while 2 and 11 stay plain. A new related column has to be
// added here as well as to the offer.
bool CAuswertStoe1::ist_bezogene_spalte(int typ)
{
    return (typ >= 31 && typ <= 45) || typ == 251 || typ == 252 || typ == 255 || typ == 256 || typ == 359;
}

// ---- the run ----

bool CAuswertStoe1::berechne()
{
    // The settings loop changes these members only where a setting applies, so without this reset
    // a choice from an earlier run would live on.
    fereignisfilter = 1;
    setze_summiere(true);
    fgvu_filter = NG;

    for (int i = 0; i < num_of_settings; ++i) {
        const unsigned id = gib_filterkennung(i);
        if (id == 17) {
            if (ist_filter_gewaehlt(i)) {
                // A pressed button gives 0 and keeps only faults that are not planned; otherwise
                // 48 keeps only planned ones. An index beyond the button vector counts as not
                // pressed.
                const bool knopf = i < checked_buttsettings_vector.size() && checked_buttsettings_vector[i];
                fgvu_filter = knopf ? 0 : 48;
            }
        } else if (ist_hg_kennung(id)) {
            fereignisfilter = lies_hg_modus(gib_filtername(i, false), fereignisfilter);
        }
    }
    fsuchfilter = set_stoerungs_filter();

    fawschluessel = bilde_schluessel_aus_einstellungen(false);
    // The fault-related key parts start at 0, meaning not grouped by. Only a ticked variation
    // below turns its part into NG, and the pass over the faults fills just those parts of the row
    // key.
    fawschluessel.upar = 0;
    fawschluessel.upar1 = 0;
    fawschluessel.upar2 = 0;
    fawschluessel.upar3 = 0;
    fawschluessel.spar = CQString();
    for (int i = 0; i < num_of_variation; ++i) {
        if (!ist_variation_gewaehlt(i)) continue;
        switch (gib_variationskennung(i)) {
        // The variations 10, 32 and 33 share upar, so if several are ticked the last one in the
        // loop decides. anlass_typ needs no reset, since it is read only while upar is NG and is
        // set together with it.
        case 10: fawschluessel.upar = NG; anlass_typ = 10; break;
        case 32: fawschluessel.upar = NG; anlass_typ = 32; break;
        case 33: fawschluessel.upar = NG; anlass_typ = 33; break;
        case 11: fawschluessel.upar1 = NG; break;
        case 12: fawschluessel.upar2 = NG; break;
        case 15: fawschluessel.upar3 = NG; break;
        default: break;
        }
    }

    baue_spalten();
    erg.clear();
    num_of_rows = 0;

    const bool variante_23 = gib_ovmisc_kundenversion() == 23;
    // Limits the column loops to types that exist: with erg_col 5 but four entries in erg_typ,
    // four columns are filled.
    const int spalten = std::min(erg_col, static_cast<int>(erg_typ.size()));
    std::vector<int> klassen(static_cast<size_t>(spalten));
    // The level depends on the column alone, so it is looked up once here and not again for every
    // fault.
    for (int c = 0; c < spalten; ++c) klassen[static_cast<size_t>(c)] = gib_datensatzebene(erg_typ[c]);

    bool abgebrochen = false;
    // st may be null, and then the values come from basis. Returning false ends the pass,
    // returning true goes on to the next fault.
    fuer_jede_stoerung([&](CSt_base* basis, CStoerung* st) {
        if (ist_abgebrochen()) {
            abgebrochen = true;
            return false;
        }
        // A return inside this inner function skips only the current fault; the outer one still
        // returns true and the pass goes on.
        fange_je_stoerung(basis, "CAuswertStoe1::berechne", [&] {
            if (st && !darf_stoerung_auswerten(st)) return;
            // The shared pointer keeps the network record alive for as long as the raw pointer
            // taken from it is in use.
            const std::shared_ptr<CGGDatensatz> netz = basis->gib_ggdatensatz();
            if (!netz || !darf_netz_auswerten(netz.get())) return;
            bool passt = false;
            CASchluessel k =
                bilde_auswertungsschluessel(netz->gib_schluessel_wert(), basis->ist_erfassungsmodus_passend(), passt);
            if (!passt) return;
            if (!passt_hg_modus(*basis, fereignisfilter)) return;
            if (fsuchfilter &&
                !(st ? pruefe_stoerungsfilter(st, nullptr, nullptr) : pruefe_stoerungsfilter_basis(basis)))
                return;
            const bool geplant = ist_anlass_geplant(basis->gib_anlass());
            // With 48 only planned faults get past these two lines, with 0 only the others; NG
            // matches neither test and lets both kinds through.
            if (fgvu_filter == 48 && !geplant) return;
            if (fgvu_filter == 0 && geplant) return;
            // fawschluessel.stime holds the chosen kind of time slice, while the row key needs the
            // number of the period this fault falls into. Faults of the same period thus share a
            // row.
            if (ist_zeitschnitt(fawschluessel.stime))
                k.stime = gib_periodennummer(fawschluessel.stime, basis->gib_ta());

            if (fawschluessel.upar == NG) {
                // Customer version 23 groups by the cause text in spar, with "?" for an empty text
                // or a null st. The others group by a number in upar, with -1 for an unset cause.
                if (!variante_23) {
                    const int anlass = st ? st->gib_anlass() : basis->gib_anlass();
                    if (anlass == NG) {
                        k.upar = -1;
                    } else if (anlass_typ == 32) {
                        // No VUV cause category is kept with the faults.
                        return;
                    } else if (anlass_typ == 33) {
                        k.upar = st ? static_cast<int32_t>(gib_bna_anlass_nr(*st)) : 0;
                    } else {
                        k.upar = anlass;
                    }
                } else {
                    const std::string text = st ? st->gib_anlass_text() : std::string();
                    k.spar = text.empty() ? CQString("?") : CQString(QString::fromStdString(text));
                }
            }
            // An unset code becomes -1, so faults without one gather in a row of their own. The
            // same holds for upar2 and upar3.
            if (fawschluessel.upar1 == NG) k.upar1 = basis->gib_auswirkung() == NG ? -1 : basis->gib_auswirkung();
            if (fawschluessel.upar2 == NG) k.upar2 = basis->gib_fehlerart() == NG ? -1 : basis->gib_fehlerart();
            if (fawschluessel.upar3 == NG) {
                // The -1 stays when st is null, when there is no fault location, or when the first
                // location has no outage type.
                k.upar3 = -1;
                if (CVDNFehlerort* fe = st ? st->gib_erster_fehlerort() : nullptr)
                    k.upar3 = fe->gib_ausfallart() == NG ? -1 : fe->gib_ausfallart();
            }

            std::vector<double> werte(static_cast<size_t>(spalten), 0.0);
            for (int c = 0; c < spalten; ++c) {
                const int typ = erg_typ[c];
                double& w = werte[static_cast<size_t>(c)];
                if (klassen[static_cast<size_t>(c)] == 0) {
                    const int n = st ? gib_stoerungswert(st, typ) : gib_stoerungswert_basis(basis, typ);
                    // A negative result is not taken over, so the column contributes 0 and cannot
                    // lower the row's sum.
                    if (n >= 0) w = n;
                } else if (klassen[static_cast<size_t>(c)] == 1) {
                    const int n =
                        st ? zaehle_fehlerorte(st, true, typ, NG) : zaehle_fehlerorte_basis(basis, true, typ, NG);
                    // Only the presence of a match counts: a result of 3 still adds 1, so a fault
                    // never adds more than 1 to such a column.
                    w = n > 0 ? 1.0 : 0.0;
                }
            }
            addiere_in_zeile(erg, k, werte, false);
        });
        return true;
    });
    // A cancelled run ends before the lengths are applied, so the rows kept in erg hold plain
    // counts.
    if (abgebrochen) return false;

    // Circuit length of each row's networks, from a network statistics run
    // with this evaluation's selection.
    CAuswertNetz netzstatistik(nullptr, CQString());
    // The selection has to be handed over before the reference is prepared, and the preparation
    // has to precede the first gib_bezugswert(), as the lengths are looked up with this run's row
    // keys.
    uebertrage_einstellungen(&netzstatistik);
    netzstatistik.bereite_bezug_vor();
    for (auto& [k, zeile] : erg) {
        const double laenge = netzstatistik.gib_bezugswert(k);
        // For 250 km the factor is 0.4, so 5 faults become 2 per 100 km. A length of 0 gives no
        // factor, which also avoids the division by zero.
        const double faktor = laenge > 0 ? 100.0 / laenge : kOhneWert;
        for (int c = 0; c < spalten && c < static_cast<int>(zeile.size()); ++c) {
            const int typ = erg_typ[c];
            double& e = zeile[static_cast<size_t>(c)];
            if (typ == 0) {
                e = laenge;
            } else if (ist_bezogene_spalte(typ) && e != kOhneWert) {
                // A related cell without a count or without a length shows no value instead of 0.
                // Cells already marked as empty are excluded above, since multiplying the marker
                // would turn it into an ordinary number.
                e = (faktor == kOhneWert || e == 0) ? kOhneWert : e * faktor;
            }
        }
    }
    num_of_rows = static_cast<int>(erg.size());
    return true;
}

