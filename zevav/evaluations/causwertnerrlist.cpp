// The network error list: construction, headings, the two passes, the rows,
// the row action and the server conversion.
#include "zevav/evaluations/causwertnerrlist.h"

#include "evaluations/spaltenbeschreibung.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/guihilfen.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwerterrlist.h"
#include "zevav/evaluations/katalog_netzwerte.h"
#include "zevav/evaluations/katalog_variablen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/netzpruefung_oe.h"

#include "o2_zevav_auswertung.pb.h"

#include <QDebug>

#include <exception>
#include <set>
#include <utility>
#include <vector>

// Runs the plausibility checks over the networks in memory and turns the message text of failing
// ones into result rows. auswerten fills ergv in two passes: the first checks the networks one by
// one and collects their operators and years, the second checks those pairs and runs only if the
// first was not cancelled. Both write through schreibe_meldungen and share one running number,
// which keeps the row keys apart. Splitting the messages, filling display rows and checking row
// widths are left to CAuswertErrlist.
ORV_KLASSE_DEF(CAuswertNErrlist, CAuswertungen)

ORV_AUSWERTUNG_REGISTRIEREN(21, CAuswertNErrlist)

namespace {

constexpr int kSparteStrom = 0;
constexpr int32_t kFehlertext = 91;  // evall_nerrtxt of the network values
const char* const kKonfiguration = "/Privat/Auswertung/Konfiguration/NErrlist";

// Tests against the stored count and the real list size, because the two are kept separately and
// either may be the smaller.
bool im_bereich(int i, int anzahl, int groesse) { return i >= 0 && i < anzahl && i < groesse; }

}  // namespace

CAuswertNErrlist::CAuswertNErrlist(QObject* parent, const CQString& name) : CAuswertungen(parent, name)
{
    setze_aktuelle_auswertung(METHODE);
    ergall.clear();
    ergall.append(Ergebnis(kFehlertext, true));
    erg_all = ergall.size();
    ergall_base.clear();
    baue_aktive_varianten();

    loesche_auswahl_zwei();
    loesche_auswahl();
    setze_auswahl(gib_variablen_text(2), false, 2, 0, CQString(), CQString());
    for (int id : {1, 5, 4}) {
        setze_auswahl(gib_variablen_text(static_cast<unsigned>(id)), true, id, 0, CQString(), CQString());
        markiere_variante(id);
    }
    loesche_zaehler();
    num_of_colums = 0;
    num_of_rows = 0;
    start_summe_col = var_col;
}

CAuswertNErrlist::~CAuswertNErrlist() = default;

// ---- headings and formats ----

CQString CAuswertNErrlist::gib_spaltenueberschrift_id(int32_t id)
{
    // The heading table takes precedence; the catalogue name serves only ids without an entry
    // there.
    const QString eigene = gib_spaltenueberschrift(kSparteStrom, METHODE, id);
    if (!eigene.isEmpty()) return CQString(eigene);
    return gib_wertname(static_cast<uint32_t>(id));
}

CQString CAuswertNErrlist::gib_ergebnisvariable(int i)
{
    if (!im_bereich(i, erg_all, ergall.size())) return CQString("???");
    return gib_netzwert_schluessel(static_cast<uint32_t>(ergall[i].first));
}

int CAuswertNErrlist::gib_aktives_format(int i)
{
    if (!im_bereich(i, erg_col, erg_typ.size())) return 0;
    return gib_netzwert_genauigkeit(static_cast<uint32_t>(erg_typ[i]));
}

CQString CAuswertNErrlist::lese_konfiguration() { return gib_text_einstellung(kKonfiguration); }

void CAuswertNErrlist::schreibe_konfiguration(CQString text) { setze_einstellung_wert(kKonfiguration, text); }

// ---- the run ----

namespace {

// One row per line of the check text, in order; the running number n goes
// on with each line written into a text column.
void schreibe_meldungen(CAuswertungen& a, CASchluessel schluessel, const QString& meldungen, int64_t& n)
{
    for (const QString& zeile : CAuswertErrlist::teile_meldungen(meldungen)) {
        // One cell per shown column, so positions match erg_typ; cells of columns other than the
        // message text stay invalid QVariants.
        std::vector<QVariant> werte(static_cast<size_t>(a.erg_typ.size()));
        for (int k = 0; k < a.erg_typ.size(); ++k) {
            if (a.erg_typ[k] != kFehlertext) continue;
            werte[static_cast<size_t>(k)] = zeile;
            ++n;
        }
        // The sequence number separates rows that otherwise have the same key. Since n is passed
        // by reference, a network with 2 lines gets 1 and 2, and the next one with 3 lines gets 3
        // to 5. The key itself is a copy, so the caller's stays unchanged.
        schluessel.seq = n;
        a.ergv[schluessel] = std::move(werte);
    }
}

}  // namespace

bool CAuswertNErrlist::auswerten()
{
    fehlermeldungen.clear();
    fawschluessel = bilde_schluessel_aus_einstellungen(true);
    baue_spalten();
    ergv.clear();
    // Clearing the map invalidates iterators to its rows, so the row cursor is reset along with
    // it.
    ergv_it = ergv.end();
    num_of_rows = 0;
    int64_t n = 0;
    // (operator, year) of the admitted networks, in text and year order.
    std::set<std::pair<CQString, uint32_t>> betreiberjahre;
    CASchluessel letzter;
    bool abgebrochen = false;

    // A copy of the shared pointers: the loop stays valid and the networks stay alive even if the
    // list changes during the run.
    const std::vector<CNetzZeiger> netze(gib_netzliste().begin(), gib_netzliste().end());
    for (const CNetzZeiger& netz : netze) {
        // Leaves the loop instead of returning, so that the row count below is still set for the
        // rows made so far.
        if (ist_abgebrochen()) {
            abgebrochen = true;
            break;
        }
        if (!netz || !darf_netz_auswerten(netz.get())) continue;
        const CSchluessel netzschluessel = netz->gib_schluessel_wert();
        const CNetzZeiger daten = gib_netzdaten_zu_schluessel(netzschluessel);
        if (!daten) continue;
        bool passt = false;
        CASchluessel schluessel = bilde_auswertungsschluessel(netzschluessel, daten->ist_schema_a(), passt);
        if (!passt || daten->ist_xuev_ns_netz()) continue;
        schluessel.spgruppe = static_cast<int32_t>(netzschluessel.spgruppe);
        schluessel.netz_nr = netzschluessel.netz_nr;
        // Recorded before the check, so operators whose networks all pass, or whose check throws,
        // still take part in the second pass.
        betreiberjahre.insert({schluessel.evunummer, daten->gib_schluessel_wert().jahr});
        letzter = schluessel;

        QString meldungen;
        std::map<int, bool> ergebnis;
        // An exception costs only this network: it is reported, its partial messages are dropped
        // and the run goes on.
        try {
            ergebnis = pruefe_netz_regelwerke(daten, meldungen);
        } catch (const std::exception& e) {
            melde_netz(std::dynamic_pointer_cast<CGGDatensatz>(netz).get(), klassen_id(), CQString("auswerten"),
                       CQString(QString::fromUtf8(e.what())));
            continue;
        }
        // A single failed rule set is enough. Messages of a network whose results are all true
        // produce no rows, and neither does an empty result map.
        bool fehlerhaft = false;
        for (const auto& eintrag : ergebnis)
            if (!eintrag.second) fehlerhaft = true;
        if (fehlerhaft) schreibe_meldungen(*this, schluessel, meldungen, n);
    }

    if (!abgebrochen && ist_in_steuerliste(2)) {
        for (const auto& [evu, jahr] : betreiberjahre) {
            if (ist_abgebrochen()) {
                abgebrochen = true;
                break;
            }
            // The last admitted key is the template. It is set whenever betreiberjahre has an
            // entry, so this loop never starts from a default key.
            CASchluessel schluessel = letzter;
            schluessel.jahr = jahr;
            schluessel.evunummer = evu;
            schluessel.spgruppe = 20;
            // The check covers an operator's year as a whole, so the number of the template's
            // network must not remain in the key.
            schluessel.netz_nr = CQString();
            QString meldungen;
            if (!pruefe_vuv_netzstatistik(jahr, evu, meldungen)) schreibe_meldungen(*this, schluessel, meldungen, n);
        }
    }
    num_of_rows = static_cast<int>(ergv.size());
    return !abgebrochen;
}

// ---- rows ----

void CAuswertNErrlist::fuelle_zeile() { CAuswertErrlist::fuelle_ergv_zeile(*this); }

void CAuswertNErrlist::zeige_maske(int zeile)
{
    const SZeilenbezug b = lies_zeilenbezug(zeile, true, -1);
    const std::shared_ptr<CGGDatensatz> netz = gib_netz_jahr_betreiber_nummer(b.jahr, b.evu, b.netz_nr);
    // The null test has to come first, as the second lookup dereferences netz.
    if (!netz || !gib_netzdaten_zu_schluessel(netz->gib_schluessel_wert())) signalton();
}

// ---- server conversion ----

void CAuswertNErrlist::rpcSerialize(o2_zevav::MAuswertungAnfrage* anfrage)
{
    if (!anfrage) return;
    // Touching the empty sub-message selects the oneof case, which rpcDeserialize tests to
    // recognise the evaluation type.
    anfrage->mutable_nerrlist();
    CAuswertungen::rpcSerialize(anfrage);
}

void CAuswertNErrlist::rpcDeserialize(const o2_zevav::MAuswertungAntwort& antwort)
{
    // An answer for another evaluation is refused before the base class takes over any of its
    // data.
    if (antwort.anfrage().speziell_case() != o2_zevav::MAuswertungAnfrage::kNerrlist) {
        qDebug() << "Typ der Auswertung falsch in CAuswertNErrlist::rpcDeserialize()";
        return;
    }
    CAuswertungen::rpcDeserialize(antwort);
    // Row widths can be checked only after the base class has loaded both columns and rows.
    if (!CAuswertErrlist::pruefe_zeilenbreite(*this))
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("rpcDeserialize"),
                              CQString(tr("Zeilen mit falscher Spaltenzahl verworfen")));
}
