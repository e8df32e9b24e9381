/*
 * Works on the faults as a group: it loads them into the registry that CGasStoerung keeps, and
 * sums figures over sets of them. Loading takes two passes. The first hands the objects read to
 * the registry or deletes them, and the second, if a setting asks for it, reads the details of
 * registered faults that lack them. The check rules sit in one shared object that
 * importiere_regeln fills and the rule getters read. The four sums share one template and differ
 * in the value they fetch and in the type of the total.
 */
#include "gas/model/cgasstoerungen.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_laden.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/gas_regelwerk.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/csektorverbindung.h"

#include "foundation/gui/covmisc.h"
#include "foundation/core/cfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CGasStoerungen, CObjekt)

namespace {

// The object is created at the first call and never deleted, so references into its tables stay
// valid until the process ends.
SGasRegelwerk& regeln()
{
    static auto* r = new SGasRegelwerk();
    return *r;
}

// The window is half-open: a fault beginning exactly at von counts, one beginning exactly at bis
// does not. Adjoining windows therefore never count the same fault twice. A fault without a valid
// begin lies in no window.
bool im_fenster(const CGasStoerung& s, const CZeitVDN& von, const CZeitVDN& bis, unsigned filter)
{
    const CZeitVDN beginn = s.gib_vu_beginn(filter, 0);
    return !beginn.ist_ungueltig() && von <= beginn && beginn < bis;
}

// Wert is called only for faults inside the window. The second number counts the faults that
// contributed, not those passed in: values 5, 99999999 and 7 give {12, 2}.
template <class T, class Wert>
std::pair<T, int> summiere(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von, const CZeitVDN& bis,
                           unsigned filter, Wert wert)
{
    std::pair<T, int> ergebnis{0, 0};
    for (const CGasStoerung* s : stoerungen) {
        if (!s || !im_fenster(*s, von, bis, filter)) continue;
        const auto w = wert(*s);
        // Comparing as double lets one test serve integer and floating values. It must come before
        // the addition, or a single unset value would swamp the total.
        if (static_cast<double>(w) == GAS_NICHT_GESETZT) continue;
        ergebnis.first += static_cast<T>(w);
        ++ergebnis.second;
    }
    return ergebnis;
}

}  // namespace

CGasStoerungen::CGasStoerungen(const CGasStoerungen& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

void CGasStoerungen::importiere_regeln(const QString& datei_a, const QString& datei_b)
{
    regeln().importiere(CQString(datei_a), CQString(datei_b), klassen_id(), "importiere_regeln");
}

CQString CGasStoerungen::gib_regel(int tabelle, const CQString& schluessel, bool mit_umbruch, bool mit_code)
{
    return regeln().gib_regel(tabelle, schluessel, mit_umbruch, mit_code, klassen_id(), "gib_regel",
                              "Störungsprüfregel A mit Nummer %1 nicht vorhanden! ",
                              "Störungsprüfregel B mit Nummer %1 nicht vorhanden! ", "CGasStoerungen");
}

// Hands out the shared table itself, not a copy. A caller that needs a fixed state across a later
// import has to copy it.
const std::map<QString, QString>& CGasStoerungen::gib_regeln_a() { return regeln().a; }

const std::map<QString, QString>& CGasStoerungen::gib_regeln_b() { return regeln().b; }

void CGasStoerungen::lese_stoerungen(CQLogBase* fortschritt, const CGasSchluessel* schluessel)
{
    // The database access is obtained through this object, so it has to stay in scope until the
    // second pass is over.
    const CSektorThreadVerbindung thread_verbindung(gib_gas_sektorverbindung());
    CGasDatenbankZugriff* db = gib_gas_ladezugriff(thread_verbindung, klassen_id(), "lese_stoerungen");
    if (!db) return;

    std::vector<CGasStoerung*> gelesen = db->gib_dbstoerungen(fortschritt, schluessel, CQString());
    // Marks the ownership border: entries below i are deleted or handed to the registry, entries
    // from i on still belong to this method. It lives outside the loop because SRest reads it by
    // reference.
    size_t i = 0;
    // Faults not taken over are deleted, none is left behind.
    struct SRest {
        std::vector<CGasStoerung*>& liste;
        size_t& ab;
        // Runs on each way out of the method, early returns and exceptions included. With five
        // faults read and a cancel at i = 2, entries 2, 3 and 4 are deleted here.
        ~SRest()
        {
            for (size_t k = ab; k < liste.size(); ++k) delete liste[k];
        }
    } rest{gelesen, i};
    if (fortschritt) {
        if (fortschritt->ist_abgebrochen()) return;
        fortschritt->setze_fortschritt(0u);
        fortschritt->setze_gesamtschritte(static_cast<unsigned>(gelesen.size()));
    }
    try {
        for (; i < gelesen.size(); ++i) {
            if (fortschritt && fortschritt->ist_abgebrochen()) break;
            CGasStoerung* s = gelesen[i];
            const CGasSchluessel& k = s->gib_schluessel();
            bool schon_da = false;
            // Duplicates are looked for only when a key was asked for and the fault's own key is
            // complete. A load without a key adds what it read without comparing.
            if (schluessel && k.ist_vollstaendig()) {
                const auto& geladen = CGasStoerung::geladene_stoerungen();
                schon_da = std::any_of(geladen.begin(), geladen.end(),
                                       [&](const CGasStoerung* g) { return g != s && k.passt_zu(g->gib_schluessel()); });
            }
            if (schon_da) {
                // k refers into s, so it must not be used after this. The continue still raises i,
                // which keeps SRest from deleting the object again.
                delete s;
                continue;
            }
            CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        }
    } catch (const CFehlerBasis&) {
        // The adding stops at the fault that failed.
        ++i;
    }

    // With the setting off, the faults stay registered with just what the first pass read.
    if (!gib_sv_gas_db_alleseinlesenbeiverbindungdb().gib_wert()) return;
    // The check belongs to customer version 25. If it is not available, one warning is logged for
    // the whole run and the details are read all the same.
    const bool nachpruefen = gib_ovmisc_kundenversion() == 25 && ist_gas_plausibilisierung_verfuegbar();
    if (gib_ovmisc_kundenversion() == 25 && !nachpruefen)
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("lese_stoerungen"),
                              CQString(gib_gas_plausi_nicht_verfuegbar_text()));
    unsigned zaehler = 0;
    // A copy of the pointer list, so a change to the registry during reading or checking cannot
    // upset the loop. It also holds faults registered by earlier calls.
    const std::vector<CGasStoerung*> geladen = CGasStoerung::geladene_stoerungen();
    for (CGasStoerung* s : geladen) {
        if (s->ist_komplett_eingelesen()) continue;
        if (fortschritt && fortschritt->ist_abgebrochen()) break;
        const CQString fehler = db->read_from_db(*s);
        ++zaehler;
        if (fortschritt) fortschritt->setze_fortschritt(zaehler);
        if (!fehler.isEmpty()) {
            protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("lese_stoerungen"), fehler);
            // The first read error ends the pass. The faults behind it stay incomplete, and a
            // later call will try them again.
            break;
        }
        if (nachpruefen) {
            CGasPlausiErgebnisse ergebnisse;
            QString text;
            gib_gas_plausi_dienste().plausibilisiere(*s, ergebnisse, text, true);
        }
    }
}

std::pair<int, int> CGasStoerungen::summe_lv(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                             const CZeitVDN& bis, unsigned filter)
{
    // The same filter picks the begin tested against the window and the value added, so both refer
    // to the same selection. Two faults with 10 and 30 give {40, 2}.
    return summiere<int>(stoerungen, von, bis, filter, [&](const CGasStoerung& s) { return s.gib_anzahl_lv(filter, 0); });
}

std::pair<double, int> CGasStoerungen::summe_leistung(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                                      const CZeitVDN& bis, unsigned filter)
{
    return summiere<double>(stoerungen, von, bis, filter, [&](const CGasStoerung& s) { return s.gib_leistung(filter); });
}

std::pair<double, int> CGasStoerungen::summe_lvmin(const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                                   const CZeitVDN& bis, unsigned filter)
{
    return summiere<double>(stoerungen, von, bis, filter, [&](const CGasStoerung& s) { return s.gib_lvmin(filter, 0); });
}

std::pair<double, int> CGasStoerungen::summe_leistungmin(const std::set<CGasStoerung*>& stoerungen,
                                                         const CZeitVDN& von, const CZeitVDN& bis, unsigned filter)
{
    return summiere<double>(stoerungen, von, bis, filter,
                            [&](const CGasStoerung& s) { return s.gib_leistungmin(filter); });
}

std::set<CGasStoerung*> CGasStoerungen::gib_stoerungen_der_netze(const std::vector<CGasNetz*>& netze)
{
    std::set<CGasStoerung*> ergebnis;
    for (const CGasNetz* netz : netze) {
        if (!netz) continue;
        // Kept in a local so that begin() and end() come from the same set, even if the getter
        // returns a new one at each call.
        const std::set<CGasStoerung*> je_netz = netz->gib_stoerungen();
        ergebnis.insert(je_netz.begin(), je_netz.end());
    }
    return ergebnis;
}
