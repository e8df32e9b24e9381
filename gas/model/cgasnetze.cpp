/*
 * Serves all lookups, selections, sums and interruption figures from one process-wide register of
 * gas networks. The register holds the networks twice: the list decides what exists, while the map
 * ordered by key feeds the sorted queries. A network therefore shows up in sorted results only
 * once it is indexed, which neuesNetz does at once and lese_netze does through indiziere after
 * merging what the database returned. Because the map holds copies of the keys, a key changed
 * later reaches it only through another indiziere. Sums skip unset values, and the key figures
 * divide fault totals by such sums before projecting them.
 */
#include "gas/model/cgasnetze.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_kennzahlen.h"
#include "gas/model/gas_laden.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/gas_regelwerk.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/csektordatensatz.h"
#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>

ORV_KLASSE_DEF(CGasNetze, CObjekt)

namespace {

// Looks texts up in the translation context "CGasNetze", so new messages have to be translated
// under that context.
QString tr(const char* text) { return QCoreApplication::translate("CGasNetze", text); }

// Forwards to the key's own operator<, so the order of the sorted queries is decided in
// CGasSchluessel and not here.
struct SSchluesselOrdnung {
    bool operator()(const CGasSchluessel& a, const CGasSchluessel& b) const { return a < b; }
};

using CSchluesselIndex = std::map<CGasSchluessel, CGasNetz*, SSchluesselOrdnung>;

// index can hold fewer entries than liste: two networks with equal keys share one slot. betreiber
// and regeln are independent of the networks and survive loesche_alle.
struct SNetzRegister {
    std::vector<CGasNetz*> liste;
    CSchluesselIndex index;
    std::set<int> jahre;
    std::map<CQString, CQString> betreiber;
    SGasRegelwerk regeln;
};

// Built on the first call, so it is also usable from code that runs during static initialisation.
SNetzRegister& reg()
{
    // Never destroyed: nets may unregister themselves at program end.
    static auto* r = new SNetzRegister();
    return *r;
}

const CGasSchluessel& schluessel(const CGasNetz* netz) { return netz->gib_schluessel(); }

// Collects into a new vector, so a caller may register or remove networks while walking the
// result.
template <class Bedingung>
std::vector<CGasNetz*> in_listenfolge(Bedingung bedingung)
{
    std::vector<CGasNetz*> ergebnis;
    for (CGasNetz* netz : reg().liste)
        if (bedingung(*netz)) ergebnis.push_back(netz);
    return ergebnis;
}

// Walks the index rather than the list; of several networks with an equal key only the indexed one
// can appear.
template <class Bedingung>
std::vector<CGasNetz*> in_schluesselfolge(Bedingung bedingung)
{
    std::vector<CGasNetz*> ergebnis;
    for (const auto& eintrag : reg().index)
        if (bedingung(*eintrag.second)) ergebnis.push_back(eintrag.second);
    return ergebnis;
}

bool passt_evu(const CGasNetz& netz, const CQString& evu) { return schluessel(&netz).gib_evunummer() == evu; }

// The exact comparison is sufficient because the marker is a whole number that a double represents
// without loss.
bool ist_gesetzt(double wert) { return wert != GAS_NICHT_GESETZT; }

// Raw value of the column; the running sum is cut to a whole number after
// each addition where ganz is set.
template <class Netze, class Gewicht>
int summe(const Netze& netze, unsigned spalte, bool ganz, Gewicht gewicht)
{
    double s = 0;
    for (const auto& eintrag : netze) {
        const CGasNetz* netz = gewicht.netz(eintrag);
        // Null entries are passed over instead of being dereferenced.
        if (!netz) continue;
        const double wert = netz->gib_double(static_cast<int>(spalte), true);
        // Without this test a single unset value would add 99999999 to the total.
        if (!ist_gesetzt(wert)) continue;
        // The weight is applied before the cut: 1.6 with weight 2 gives 3.2 and adds 3, not 2.
        s += wert * gewicht.faktor(eintrag);
        // Cutting at each step differs from cutting once at the end: 1.6 and 1.6 run 1, then 2.6
        // cut to 2, whereas a single final cut of 3.2 would give 3.
        if (ganz) s = static_cast<double>(static_cast<long long>(s));
    }
    return static_cast<int>(s);
}

// Adapter that lets summe walk a plain vector: the element is the network itself and counts once.
struct SOhneGewicht {
    const CGasNetz* netz(CGasNetz* n) const { return n; }
    double faktor(CGasNetz*) const { return 1; }
};

// Adapter that lets summe walk a map from network to weight.
struct SMitGewicht {
    const CGasNetz* netz(const std::pair<CGasNetz* const, int>& e) const { return e.first; }
    double faktor(const std::pair<CGasNetz* const, int>& e) const { return e.second; }
};

// Adds whole numbers directly, so no cut is needed. Unlike summe it dereferences each entry
// unchecked, so the vector must not hold null pointers.
int summe_lv_int(const std::vector<CGasNetz*>& netze)
{
    int s = 0;
    for (const CGasNetz* netz : netze) {
        const int wert = netz->gib_uint(e_gn_i_anzahl_lv, true);
        if (wert != static_cast<int>(GAS_NICHT_GESETZT)) s += wert;
    }
    return s;
}

// Denominator of the key figures, matching the kind of the numerator: end consumers for kind 1,
// otherwise load plus capacity to downstream networks.
double netznenner(int art, const std::vector<CGasNetz*>& netze)
{
    if (art == 1) return CGasNetze::summe_letztverbraucher(netze);
    // Converting the first sum to double makes the addition a floating-point one, so two large int
    // sums cannot overflow.
    return static_cast<double>(CGasNetze::summe_leistung(netze)) + CGasNetze::summe_kapazitaet_nachgelagert(netze);
}

}  // namespace

CGasNetze::CGasNetze(const CGasNetze& andere) : CObjekt(andere)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor", "Copy-Konstruktor ist noch nicht implementiert!");
}

// ---- registration ----

CGasNetz* CGasNetze::neuesNetz(const CGasSchluessel& s)
{
    // Checked before anything is created, so a rejected key leaves the year set, index and list
    // untouched.
    if (reg().index.count(s))
        throw CQFehler(E_EINGABEFEHLER, klassen_id(), CQString("neuesNetz"),
                       CQString(tr("Netz %1 ist bereits vorhanden !")
                                    .arg(CGasNetz::gib_netzname_zu_schluessel(s, CQString(), 3, false))));
    auto* netz = new CGasNetz();
    reg().jahre.insert(s.gib_jahr());
    // A reference into the network: the four setters below fill its own key. They must all run
    // before the index assignment, because the map copies the key at that moment and sorts by the
    // copy.
    CGasSchluessel& k = netz->gib_schluessel();
    k.setze_evunummer(s.gib_evunummer());
    k.setze_netznummer(s.gib_netznummer());
    k.setze_jahr(s.gib_jahr());
    k.setze_druckstufe(s.gib_druckstufe());
    reg().index[k] = netz;
    reg().liste.push_back(netz);
    // The report year is kept as a column value as well as in the key, so both have to be set.
    netz->setze_uint(e_gn_i_jahr, s.gib_jahr());
    // A new network takes over the entry mode that is currently set for gas.
    netz->setze_erfassungsmodus(static_cast<int>(gib_sv_gas_erfassungsmodus().gib_wert()));
    return netz;
}

void CGasNetze::entferne_netz(CGasNetz* netz)
{
    if (!netz) return;
    auto& liste = reg().liste;
    // The search is by pointer, so a network that is not in the list leaves it unchanged.
    liste.erase(std::remove(liste.begin(), liste.end(), netz), liste.end());
    // The entry is found by the network's present key, so that key must still be the one it was
    // indexed under.
    reg().index.erase(netz->gib_schluessel());
}

// Needed after networks were put into the list directly or had their keys changed. Walking in list
// order makes a later network overwrite an earlier one with the same key.
void CGasNetze::indiziere()
{
    reg().jahre.clear();
    reg().index.clear();
    for (CGasNetz* netz : reg().liste) {
        reg().jahre.insert(schluessel(netz).gib_jahr());
        reg().index[schluessel(netz)] = netz;
    }
}

void CGasNetze::loesche_alle()
{
    // A copy is walked because each network's destructor calls entferne_netz, which erases from
    // the registered list and would invalidate iterators over it.
    const std::vector<CGasNetz*> netze = reg().liste;
    for (CGasNetz* netz : netze) delete netz;
    reg().liste.clear();
    reg().jahre.clear();
    reg().index.clear();
}

// Works in two passes: first the networks are fetched and merged into the register, then the
// details of those not yet completely read are loaded one by one. A cancel during the fetch
// discards the fetched networks, while a cancel during the details keeps them.
void CGasNetze::lese_netze(CQLogBase* fortschritt, const CGasSchluessel* filter)
{
    // Stays in scope for the whole function, since db is obtained through it and is still used in
    // the second pass.
    const CSektorThreadVerbindung thread_verbindung(gib_gas_sektorverbindung());
    CGasDatenbankZugriff* db = gib_gas_ladezugriff(thread_verbindung, klassen_id(), "lese_netze");
    // Without database access the register stays as it was.
    if (!db) return;

    std::vector<CGasNetz*> gelesen = db->gib_dbnetze(fortschritt, filter);
    if (fortschritt) {
        if (fortschritt->ist_abgebrochen()) {
            for (CGasNetz* netz : gelesen) {
                entferne_netz(netz);
                delete netz;
            }
            return;
        }
        fortschritt->setze_fortschritt(0u);
        fortschritt->setze_gesamtschritte(static_cast<unsigned>(gelesen.size()));
    }
    // Declared outside the try block so that the handler knows how far the merge got.
    size_t i = 0;
    try {
        for (; i < gelesen.size(); ++i) {
            CGasNetz* netz = gelesen[i];
            const CGasSchluessel& k = schluessel(netz);
            // A network already registered wins over a freshly read one with a matching key, and
            // among the read ones the first wins. Networks with an incomplete key skip the
            // comparison and are taken over. The network itself is excluded, as it may already
            // stand in the list and would otherwise match itself.
            const bool schon_da =
                k.ist_vollstaendig() && std::any_of(reg().liste.begin(), reg().liste.end(), [&](CGasNetz* n) {
                    return n != netz && k.passt_zu(schluessel(n));
                });
            if (schon_da) {
                entferne_netz(netz);
                delete netz;
            } else if (std::find(reg().liste.begin(), reg().liste.end(), netz) == reg().liste.end()) {
                // Added only when not yet listed; a second entry would make loesche_alle delete
                // the same network twice.
                reg().liste.push_back(netz);
            }
        }
        // Has to follow the merge: networks pushed directly are not indexed yet, and entferne_netz
        // erases by key, so dropping a duplicate can also take the index entry of the network that
        // stays.
        indiziere();
    } catch (const CFehlerBasis&) {
        // The nets not yet handled are not taken over.
        for (++i; i < gelesen.size(); ++i) {
            entferne_netz(gelesen[i]);
            delete gelesen[i];
        }
    }

    QString fehler;
    unsigned schritt = 0;
    // Covers the whole index and not just the networks read above, so those left incomplete by an
    // earlier cancelled run are completed here.
    for (CGasNetz* netz : gib_netze_sortiert()) {
        if (netz->ist_komplett_eingelesen()) continue;
        // An empty return text means success, so fehler stays empty until the first failure.
        fehler += db->read_from_db(*netz);
        if (fortschritt) {
            if (fortschritt->ist_abgebrochen()) break;
            fortschritt->setze_fortschritt(schritt++);
        }
        // Stops at the first failing network; the message then carries the error text of that one
        // alone.
        if (!fehler.isEmpty()) break;
    }
    if (!fehler.isEmpty()) {
        // The override cursor exists only in a GUI application; under a plain QCoreApplication the
        // cast yields null and the call is left out.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::restoreOverrideCursor();
        protokolliere_meldung(E_FATALER_FEHLER, klassen_id(), CQString("lese_netze"), CQString(fehler));
    }
}

// ---- queries ----

const std::vector<CGasNetz*>& CGasNetze::gib_netzliste() { return reg().liste; }

int CGasNetze::gib_anzahl() { return static_cast<int>(reg().liste.size()); }

std::vector<CGasNetz*> CGasNetze::gib_netze_jahr(int jahr)
{
    return in_listenfolge([&](const CGasNetz& n) { return jahr == 0 || schluessel(&n).gib_jahr() == jahr; });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_jahr_evu(int jahr, const CQString& evu)
{
    return in_listenfolge([&](const CGasNetz& n) { return schluessel(&n).gib_jahr() == jahr && passt_evu(n, evu); });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_nach_jahr()
{
    std::vector<CGasNetz*> netze = reg().liste;
    // The stable sort is what keeps the registration order within a year.
    std::stable_sort(netze.begin(), netze.end(), [](const CGasNetz* a, const CGasNetz* b) {
        // Compared as unsigned, a negative year sorts behind the positive ones.
        return static_cast<unsigned>(schluessel(a).gib_jahr()) < static_cast<unsigned>(schluessel(b).gib_jahr());
    });
    return netze;
}

CGasNetz* CGasNetze::gib_netz_id(unsigned id)
{
    for (CGasNetz* netz : reg().liste)
        if (static_cast<unsigned>(netz->gib_id()) == id) return netz;
    return nullptr;
}

CGasNetz* CGasNetze::gib_netz(const CBasisSchluessel& s)
{
    for (CGasNetz* netz : reg().liste)
        if (schluessel(netz).passt_zu(s)) return netz;
    return nullptr;
}

// The pressure stage is not compared, so several networks can match; the one registered first is
// returned.
CGasNetz* CGasNetze::gib_netz_jahr_evu_nr(int jahr, const CQString& evu, const CQString& netznummer)
{
    for (CGasNetz* netz : reg().liste)
        if (schluessel(netz).gib_jahr() == jahr && passt_evu(*netz, evu) &&
            schluessel(netz).gib_netznummer() == netznummer)
            return netz;
    return nullptr;
}

std::vector<CGasNetz*> CGasNetze::gib_netze_sortiert()
{
    return in_schluesselfolge([](const CGasNetz&) { return true; });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_sortiert_jahr(int jahr)
{
    return in_schluesselfolge([&](const CGasNetz& n) { return schluessel(&n).gib_jahr() == jahr; });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_sortiert_evu(const CQString& evu)
{
    return in_schluesselfolge([&](const CGasNetz& n) { return passt_evu(n, evu); });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_sortiert_jahr_evu(int jahr, const CQString& evu)
{
    return in_schluesselfolge([&](const CGasNetz& n) { return schluessel(&n).gib_jahr() == jahr && passt_evu(n, evu); });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_sortiert_jahr_evu_bna(int jahr, const CQString& evu,
                                                                 const CQString& bnanummer)
{
    return in_schluesselfolge([&](const CGasNetz& n) {
        QString bna = n.gib_string(e_gn_s_bnanummer);
        // Searching for "1" thus finds networks with "1" and with no number, while searching for
        // an empty number finds none.
        if (bna.isEmpty()) bna = QStringLiteral("1");
        return schluessel(&n).gib_jahr() == jahr && passt_evu(n, evu) && bna == bnanummer;
    });
}

// The conditions are combined with AND and tested in the order year, operator, stage.
std::vector<CGasNetz*> CGasNetze::gib_netze_auswahl(int jahr, const CQString& evu, int druckstufe)
{
    const bool jedes_evu = evu.isEmpty() || evu == QLatin1String("Alle");
    return in_schluesselfolge([&](const CGasNetz& n) {
        const CGasSchluessel& k = schluessel(&n);
        if (jahr != 0 && k.gib_jahr() != jahr) return false;
        if (!jedes_evu && k.gib_evunummer() != evu) return false;
        if (druckstufe == 99 || druckstufe == static_cast<int>(GAS_NICHT_GESETZT)) return true;
        // Tested before the exact comparison, so 9 acts as a group: of networks at stages 1, 3 and
        // 5 it selects those at 1 and 3.
        if (druckstufe == 9) return k.gib_druckstufe() != 5;
        return k.gib_druckstufe() == druckstufe;
    });
}

std::vector<CGasNetz*> CGasNetze::gib_netze_auswahl_name(int jahr, const CQString& evu, int druckstufe,
                                                         const CQString& netznummer)
{
    std::vector<CGasNetz*> netze = gib_netze_auswahl(jahr, evu, druckstufe);
    if (netznummer.isEmpty()) return netze;
    netze.erase(std::remove_if(netze.begin(), netze.end(),
                               [&](CGasNetz* n) { return schluessel(n).gib_netznummer() != netznummer; }),
                netze.end());
    return netze;
}

// The set is sorted ascending, so its last element is the greatest year.
int CGasNetze::gib_letztes_jahr() { return reg().jahre.empty() ? 0 : *reg().jahre.rbegin(); }

std::set<int> CGasNetze::gib_jahre() { return reg().jahre; }

CGasSchluessel CGasNetze::gib_schluessel_zu_id(unsigned id)
{
    if (CGasNetz* netz = gib_netz_id(id)) return schluessel(netz);
    CGasSchluessel leer;
    // Set explicitly so that callers can recognise an unknown id by year 0.
    leer.setze_jahr(0);
    return leer;
}

// ---- operator names ----

CQString CGasNetze::gib_netzbetreibername(const CQString& evu)
{
    // Uses find because operator[] would insert an empty name for each unknown operator asked for.
    const auto it = reg().betreiber.find(evu);
    return it == reg().betreiber.end() ? CQString() : it->second;
}

void CGasNetze::setze_netzbetreibername(const CQString& evu, const CQString& name) { reg().betreiber[evu] = name; }

void CGasNetze::loesche_netzbetreibernamen() { reg().betreiber.clear(); }

// ---- net numbers ----

namespace {

// The net changed last among the given ones; the first of several.
const CGasNetz* zuletzt_geaendert(const std::vector<CGasNetz*>& netze)
{
    const CGasNetz* letzter = nullptr;
    for (const CGasNetz* netz : netze)
        if (!letzter || letzter->gib_zeit(e_gn_v_aktuelldatum) < netz->gib_zeit(e_gn_v_aktuelldatum)) letzter = netz;
    return letzter;
}

}  // namespace

CQString CGasNetze::gib_letzte_evunr()
{
    const CGasNetz* netz = zuletzt_geaendert(reg().liste);
    return netz ? schluessel(netz).gib_evunummer() : CQString();
}

CQString CGasNetze::gib_letzte_netznummer(const CGasSchluessel& s)
{
    // The pressure stage of s plays no part, so the number may come from a network of another
    // stage.
    const CGasNetz* netz = zuletzt_geaendert(gib_netze_jahr_evu(s.gib_jahr(), s.gib_evunummer()));
    return netz ? schluessel(netz).gib_netznummer() : CQString();
}

CQString CGasNetze::schlage_netznummer_vor(const CGasSchluessel& s)
{
    const CQString letzte = gib_letzte_netznummer(s);
    if (letzte.isEmpty()) return CQString("00001");
    // The network changed last need not hold the highest number, so the next one may be taken and
    // counting goes on. With "00007" changed last and "00008" in use, the proposal is "00009".
    CQString vorschlag = erhoehe_endnummer(letzte);
    while (!vorschlag.isEmpty() && !ist_netznummer_frei(vorschlag, s, nullptr)) vorschlag = erhoehe_endnummer(vorschlag);
    return vorschlag;
}

// Networks that differ only in pressure stage still clash here. Passing a network as ausgenommen
// lets it keep the number it already has.
bool CGasNetze::ist_netznummer_frei(const CQString& netznummer, const CGasSchluessel& s, const CGasNetz* ausgenommen)
{
    for (const CGasNetz* netz : reg().liste) {
        if (netz == ausgenommen) continue;
        const CGasSchluessel& k = schluessel(netz);
        if (k.gib_jahr() == s.gib_jahr() && k.gib_evunummer() == s.gib_evunummer() && k.gib_netznummer() == netznummer)
            return false;
    }
    return true;
}

// ---- check rules ----

void CGasNetze::importiere_netzregel(const CQString& datei_a, const CQString& datei_b)
{
    reg().regeln.importiere(datei_a, datei_b, klassen_id(), "importiere_netzregel");
}

CQString CGasNetze::gib_netzregel(int art, const CQString& nummer)
{
    return reg().regeln.gib_regel(art, nummer, true, true, klassen_id(), "gib_netzregel",
                                  "Netzprüfregel A mit Nummer %1 nicht vorhanden! ",
                                  "Netzprüfregel B mit Nummer %1 nicht vorhanden! ", "CGasNetze");
}

// The number is looked up as plain decimal text without leading zeros: 7 becomes "7".
CQString CGasNetze::gib_netzregel(int art, unsigned nummer)
{
    return gib_netzregel(art, CQString(QString::number(nummer)));
}

const std::map<QString, QString>& CGasNetze::gib_regeln_a() { return reg().regeln.a; }

const std::map<QString, QString>& CGasNetze::gib_regeln_b() { return reg().regeln.b; }

bool CGasNetze::sind_netze_dvgw_fehlerfrei(int jahr, const CQString& evu)
{
    const auto& pruefe = gib_gas_plausi_dienste().pruefe_dvgw_regeln;
    if (!pruefe) {
        // Not checked is not error-free.
        protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("sind_netze_dvgw_fehlerfrei"),
                              CQString(gib_gas_plausi_nicht_verfuegbar_text()));
        return false;
    }
    // Year 0 is no wildcard here, unlike in gib_netze_jahr. If no network matches, the result is
    // true.
    for (CGasNetz* netz : gib_netze_sortiert_jahr(jahr)) {
        if (!evu.isEmpty() && !passt_evu(*netz, evu)) continue;
        QString text;
        // The check returns true on a violation; its text is dropped, since only the yes or no
        // matters here.
        if (pruefe(*netz, text)) return false;
    }
    return true;
}

// ---- sums ----

int CGasNetze::summe_letztverbraucher(const std::vector<CGasNetz*>& netze) { return summe_lv_int(netze); }

int CGasNetze::summe_leistung(const std::vector<CGasNetz*>& netze)
{
    return summe(netze, e_gn_d_leistung, true, SOhneGewicht());
}

int CGasNetze::summe_kapazitaet_vorgelagert(const std::vector<CGasNetz*>& netze)
{
    return summe(netze, e_gn_d_kapa_vorgel_nb, true, SOhneGewicht());
}

int CGasNetze::summe_kapazitaet_nachgelagert(const std::vector<CGasNetz*>& netze)
{
    return summe(netze, e_gn_d_kapa_nachgel_nb, true, SOhneGewicht());
}

// Has its own loop because the consumer count is a whole-number column read with gib_uint. A
// network with 120 consumers and weight 3 adds 360.
int CGasNetze::summe_letztverbraucher(const std::map<CGasNetz*, int>& netze)
{
    int s = 0;
    for (const auto& eintrag : netze) {
        const int wert = eintrag.first->gib_uint(e_gn_i_anzahl_lv, true);
        if (wert != static_cast<int>(GAS_NICHT_GESETZT)) s += wert * eintrag.second;
    }
    return s;
}

int CGasNetze::summe_leistung(const std::map<CGasNetz*, int>& netze)
{
    return summe(netze, e_gn_d_leistung, true, SMitGewicht());
}

int CGasNetze::summe_kapazitaet_vorgelagert(const std::map<CGasNetz*, int>& netze)
{
    return summe(netze, e_gn_d_kapa_vorgel_nb, true, SMitGewicht());
}

int CGasNetze::summe_kapazitaet_nachgelagert(const std::map<CGasNetz*, int>& netze)
{
    return summe(netze, e_gn_d_kapa_nachgel_nb, true, SMitGewicht());
}

// ---- key figures ----

std::pair<double, int> CGasNetze::kennzahl_dauer(int art, const std::vector<CGasNetz*>& netze,
                                                 const std::set<CGasStoerung*>& stoerungen, const CZeitVDN& von,
                                                 const CZeitVDN& bis, unsigned filter)
{
    // The numerator has to be of the kind that netznenner uses for the same art, otherwise the
    // quotient mixes units. The second element, the number of faults counted, is passed through
    // unchanged.
    const auto n = art == 1 ? CGasStoerungen::summe_lvmin(stoerungen, von, bis, filter)
                            : CGasStoerungen::summe_leistungmin(stoerungen, von, bis, filter);
    return {gib_gas_hochrechnung(n.first, netznenner(art, netze), von, bis), n.second};
}

std::pair<double, int> CGasNetze::kennzahl_haeufigkeit(int art, const std::vector<CGasNetz*>& netze,
                                                       const std::set<CGasStoerung*>& stoerungen,
                                                       const CZeitVDN& von, const CZeitVDN& bis, unsigned filter)
{
    std::pair<double, int> n;
    if (art == 1) {
        const auto lv = CGasStoerungen::summe_lv(stoerungen, von, bis, filter);
        // Converted by hand because the consumer total has another type than the load total that
        // shares n.
        n = {static_cast<double>(lv.first), lv.second};
    } else {
        n = CGasStoerungen::summe_leistung(stoerungen, von, bis, filter);
    }
    return {gib_gas_hochrechnung(n.first, netznenner(art, netze), von, bis), n.second};
}

// Relates the faults to themselves instead of to the networks, which is why the network list is
// unnamed; it keeps the signature equal to the other two key figures.
std::pair<double, int> CGasNetze::kennzahl_dauer_je_unterbrechung(int art, const std::vector<CGasNetz*>&,
                                                                  const std::set<CGasStoerung*>& stoerungen,
                                                                  const CZeitVDN& von, const CZeitVDN& bis,
                                                                  unsigned filter)
{
    // n holds the duration-weighted total and d the plain total over the same faults, so both
    // calls need identical period and filter. Totals of 1500 and 30 are handed on as numerator
    // 1500 and denominator 30; with no matching fault d is 0 and goes to gib_gas_hochrechnung as
    // such.
    std::pair<double, int> n;
    double d = 0;
    if (art == 1) {
        n = CGasStoerungen::summe_lvmin(stoerungen, von, bis, filter);
        d = CGasStoerungen::summe_lv(stoerungen, von, bis, filter).first;
    } else {
        n = CGasStoerungen::summe_leistungmin(stoerungen, von, bis, filter);
        d = CGasStoerungen::summe_leistung(stoerungen, von, bis, filter).first;
    }
    return {gib_gas_hochrechnung(n.first, d, von, bis), n.second};
}
