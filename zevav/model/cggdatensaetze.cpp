/*
 * Holds the lookups and housekeeping of the process-wide network store. Indexes, year set,
 * registered services and operator names live in function-local statics behind accessors, so
 * handles and free functions share one state. gib_netz_zu_schluessel and
 * gib_netzdaten_zu_schluessel ask for the access mode first: in mode 2 they pass the question to
 * the registered server functions and leave the local containers alone. The filters
 * waehle_aus_liste and waehle_aus_index and the sorter sortiert hand out new vectors of shared
 * pointers. No container updates another, so a change to the store has to keep list, year set and
 * indexes in step.
 */
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cst_base.h"

#include "zevav/model/cvdnmisc.h"
#include "zevav/model/erfassungsmodus.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqfehler.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <algorithm>

ORV_KLASSE_DEF(CGGDatensaetze, CObjekt)

namespace {

// Both tables are keyed by operator number. Presence in namen decides whether a number counts as
// known; aliase is asked only after that.
struct SBetreibernamen {
    std::map<QString, CQString> namen;
    std::map<QString, CQString> aliase;
};

SBetreibernamen& betreibernamen()
{
    static SBetreibernamen tabellen;
    return tabellen;
}

// Built at the first call, with empty functions until setze_netz_server_dienste fills them;
// callers therefore test a function before calling it.
SNetzServerDienste& server_dienste()
{
    static SNetzServerDienste d;
    return d;
}


FNetzMeldung& meldungsanzeige()
{
    static FNetzMeldung anzeige;
    return anzeige;
}

int zugriffsmodus() { return CSessionVars::gib_instanz().gib_modus(); }

CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

void zeige_kritisch(const CQString& titel, const CQString& text)
{
    // A registered replacement takes over completely and runs on the calling thread, not on the
    // GUI thread.
    if (meldungsanzeige()) {
        meldungsanzeige()(titel, text);
        return;
    }
    // Capturing by reference works because both ways of showing the box finish before this
    // function returns: the direct call, and the blocking queued one.
    auto zeige = [&titel, &text] { QMessageBox::critical(nullptr, titel, text, QMessageBox::Ok); };
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no thread to show a box on; the message is dropped.
    if (!app) return;
    // On the application's own thread the box has to be opened directly: a blocking queued call to
    // the same thread would wait for itself forever.
    if (QThread::currentThread() == app->thread())
        zeige();
    else
        QMetaObject::invokeMethod(app, zeige, Qt::BlockingQueuedConnection);
}

// As QString's ==, from the last character on, where the numbers of one
// series differ.
bool gleicher_text(const QString& a, const QString& b)
{
    const int n = a.size();
    // With the lengths equal, one index serves both buffers. Two empty texts skip the loop and
    // count as equal.
    if (n != b.size()) return false;
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    for (int i = n - 1; i >= 0; --i)
        if (x[i] != y[i]) return false;
    return true;
}

// Keeps list order and skips empty entries, so callers may dereference every result. The copied
// pointers keep their records alive even if the store is emptied meanwhile.
template <class Bedingung>
CNetzVektor waehle_aus_liste(Bedingung bedingung)
{
    CNetzVektor netze;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && bedingung(*netz)) netze.push_back(netz);
    return netze;
}

// Same as waehle_aus_liste, but over the full networks of the key index, and so in key order.
template <class Bedingung>
CVollnetzVektor waehle_aus_index(Bedingung bedingung)
{
    CVollnetzVektor netze;
    for (const auto& eintrag : gib_netz_index())
        if (eintrag.second && bedingung(*eintrag.second)) netze.push_back(eintrag.second);
    return netze;
}

template <class Rang>
CNetzVektor sortiert(Rang rang, bool aufsteigend)
{
    CNetzVektor netze(gib_netzliste().begin(), gib_netzliste().end());
    std::stable_sort(netze.begin(), netze.end(), [&](const CNetzZeiger& a, const CNetzZeiger& b) {
        // Descending swaps the operands instead of reversing the result, so equal ranks keep list
        // order both ways. Records A 2021, B 2020, C 2021 give B, A, C ascending and A, C, B
        // descending.
        return aufsteigend ? rang(*a) < rang(*b) : rang(*b) < rang(*a);
    });
    return netze;
}

}  // namespace

std::set<uint32_t>& gib_netzjahre_aenderbar()
{
    static std::set<uint32_t> menge;
    return menge;
}

const SNetzServerDienste& gib_netz_server_dienste() { return server_dienste(); }

// ---- handle ----

CGGDatensaetze::CGGDatensaetze()
{
    gib_netzliste();
    gib_netz_index();
}

CGGDatensaetze::CGGDatensaetze(const CGGDatensaetze& other) : CObjekt(other)
{
    throw CFehler(E_PROGRAMMIERFEHLER, klassen_id(), "Copy-Konstruktor",
                  "Copy-Konstruktor ist noch nicht implementiert!");
}

CGGDatensaetze::~CGGDatensaetze() = default;

void CGGDatensaetze::ausgabe(std::ostream&) const {}

std::pair<int, int> CGGDatensaetze::importiere_binaer(const CQString&, int)
{
    zeige_kritisch(tr("Import"), tr("Importiere binaer nicht moeglich."));
    return {0, 0};
}

bool CGGDatensaetze::exportiere_binaer(const CQString&)
{
    zeige_kritisch(tr("Export"), tr("Exportiere binaer nicht moeglich."));
    return false;
}

void CGGDatensaetze::melde_netz_ab(const CGGDatensatzBasis*) {}

// Replaces all services at once: a function left empty in dienste is unregistered, not kept from
// before.
void setze_netz_server_dienste(const SNetzServerDienste& dienste) { server_dienste() = dienste; }


void setze_netz_meldungsanzeige(FNetzMeldung anzeige) { meldungsanzeige() = std::move(anzeige); }

bool ist_netz_meldungsanzeige_gesetzt()
{
    return static_cast<bool>(meldungsanzeige());
}

// ---- the store ----

CNetzIndex& gib_netz_index()
{
    static CNetzIndex index;
    return index;
}

CVirtNetzIndex& gib_virtnetz_index()
{
    static CVirtNetzIndex index;
    return index;
}

size_t gib_anzahl_netze() { return gib_netzliste().size(); }

bool hat_netze() { return !gib_netzliste().empty(); }

bool hat_netz_index() { return !gib_netz_index().empty(); }

void leere_netze()
{
    // Moved out first: a released record finds empty, consistent containers.
    std::list<CNetzZeiger> liste;
    liste.swap(gib_netzliste());
    gib_netzjahre_aenderbar().clear();
    CVirtNetzIndex virtuell;
    virtuell.swap(gib_virtnetz_index());
    // Locals are destroyed in reverse order, so the two indexes give up their references first and
    // the list last. Records that are still held elsewhere live on.
    CNetzIndex index;
    index.swap(gib_netz_index());
}

std::set<uint32_t> gib_jahre() { return gib_netzjahre_aenderbar(); }

uint32_t gib_letztes_jahr()
{
    const auto& jahre = gib_netzjahre_aenderbar();
    // The set is sorted ascending, so its last element is the latest year: 2019 and 2021 give
    // 2021.
    return jahre.empty() ? 0 : *jahre.rbegin();
}

CQString gib_version_netzdatei() { return CQString("00011"); }

// The year set is left as it is, so gib_jahre can still name the year of a removed record until
// the set is rebuilt or cleared.
void CGGDatensaetze::entferne_netz(const CNetzZeiger& netz)
{
    if (!netz) return;
    CNetzZeiger halter = netz;
    auto& liste = gib_netzliste();
    auto it = std::find(liste.begin(), liste.end(), netz);
    if (it != liste.end()) liste.erase(it);
    if (netz->gib_datensatzart() == E_DATENSATZ_NETZ) {
        auto& index = gib_netz_index();
        auto eintrag = index.find(netz->schluessel);
        // The key alone is not enough: the entry may belong to another record with an equal key,
        // which has to stay.
        if (eintrag != index.end() && eintrag->second == netz) index.erase(eintrag);
    } else if (netz->gib_datensatzart() == E_DATENSATZ_VIRTUELL) {
        auto& index = gib_virtnetz_index();
        // Searched by record, since the index key also holds the mother's key. The loop must stop
        // after erase, which invalidates e.
        for (auto e = index.begin(); e != index.end(); ++e)
            if (e->second == netz) {
                index.erase(e);
                break;
            }
    }
}

// ---- by key or id ----

std::shared_ptr<CGGDatensatz> gib_netz_zu_schluessel(const CSchluessel& schluessel)
{
    if (zugriffsmodus() == 2) {
        const auto& hole = server_dienste().hole_netz_via_schluessel;
        return hole ? hole(schluessel) : nullptr;
    }
    const auto& index = gib_netz_index();
    auto it = index.find(schluessel);
    if (it != index.end()) return it->second;
    // Only virtual records count in this second step. A full network that the list finds by its
    // looser match, but the index does not hold under this key, still gives an empty result.
    const CNetzZeiger daten = gib_netzdaten_zu_schluessel(schluessel);
    if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(daten)) return virtuell->gib_mutternetz();
    return nullptr;
}

CNetzZeiger gib_netzdaten_zu_schluessel(const CSchluessel& schluessel)
{
    const int modus = zugriffsmodus();
    if (modus == 2) {
        const auto& hole = server_dienste().gib_datensatz_basis;
        return hole ? hole(schluessel) : nullptr;
    }
    if (modus != 1) return nullptr;
    // Both conditions need the year and the network number to agree, each
    // unless unset on either side: those two are compared first.
    const uint32_t jahr = schluessel.jahr;
    const QString& nr = schluessel.netz_nr;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        const CSchluessel& k = netz->schluessel;
        // An unset year rules nothing out: sought 2020, an entry of 2021 is skipped, while one
        // with year 0 goes on to the full comparison.
        if (jahr != 0 && k.jahr != 0 && k.jahr != jahr) continue;
        if (!nr.isEmpty() && !k.netz_nr.isEmpty() && !gleicher_text(k.netz_nr, nr)) continue;
        if (k.passt_zu(schluessel) ||
            (k.jahr == schluessel.jahr && k.spgruppe == schluessel.spgruppe && k.netz_nr == schluessel.netz_nr &&
             k.evunummer == schluessel.evunummer))
            return netz;
    }
    return nullptr;
}

CNetzZeiger gib_netz_zu_id(int32_t id)
{
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->fiddatenbank == id) return netz;
    return nullptr;
}

CSchluessel gib_schluessel_zu_id(int32_t id)
{
    const CNetzZeiger netz = gib_netz_zu_id(id);
    if (netz) return netz->schluessel;
    CSchluessel leer;
    // Set explicitly because year 0 is how callers recognise an unknown id.
    leer.jahr = 0;
    return leer;
}

std::shared_ptr<CGGDatensatzVirtuell> gib_virtuelles_netz(const CSchluessel& mutter_schluessel,
                                                          const CQString& netz_nr)
{
    // Needs the exact pair of mother key and number, unlike gib_virtuelles_netz_zu_id, which
    // matches with passt_zu and therefore has to walk the whole index.
    const auto& index = gib_virtnetz_index();
    auto it = index.find({mutter_schluessel, netz_nr});
    return it == index.end() ? nullptr : it->second;
}

std::shared_ptr<CGGDatensatzVirtuell> gib_virtuelles_netz_zu_id(const CSchluessel& mutter_schluessel, int32_t id)
{
    for (const auto& eintrag : gib_virtnetz_index())
        if (eintrag.first.first.passt_zu(mutter_schluessel) && eintrag.second && eintrag.second->fiddatenbank == id)
            return eintrag.second;
    return nullptr;
}

bool ist_virtuelles_netz_vorhanden(const CGGDatensatzBasis& netz, const CQString& netz_nr)
{
    return gib_virtnetz_index().count({netz.schluessel, netz_nr}) > 0;
}

std::shared_ptr<CGGDatensatz> gib_netz_jahr_betreiber_nummer(uint32_t jahr, const CQString& evunummer,
                                                             const CQString& netz_nr)
{
    for (const CNetzZeiger& eintrag : gib_netzliste()) {
        // The cast yields empty for an empty entry and for a record that is no CGGDatensatz; the
        // test below skips both.
        auto netz = std::dynamic_pointer_cast<CGGDatensatz>(eintrag);
        if (netz && netz->schluessel.jahr == jahr && netz->schluessel.evunummer == evunummer &&
            netz->schluessel.netz_nr == netz_nr)
            return netz;
    }
    return nullptr;
}

// ---- by attributes ----

CNetzVektor gib_netze_zu_stoerung(const CSt_base* stoerung)
{
    if (!stoerung) return waehle_aus_liste([](const CGGDatensatzBasis&) { return true; });
    if (stoerung->ist_niederspannung())
        return waehle_aus_liste([](const CGGDatensatzBasis& n) { return n.ist_niederspannung(); });
    if (stoerung->ist_mittelspannung()) {
        // The records store their schema as a plain number, so the fault's capture mode is
        // converted once and compared with fschema.
        const uint32_t modus = static_cast<uint32_t>(stoerung->gib_erfassungsmodus());
        return waehle_aus_liste(
            [modus](const CGGDatensatzBasis& n) { return n.ist_mittelspannung() && n.fschema == modus; });
    }
    if (stoerung->ist_hochspannung())
        return waehle_aus_liste(
            [](const CGGDatensatzBasis& n) { return n.ist_hochspannung() || n.ist_hoechstspannung(); });
    return {};
}

CNetzVektor gib_netze_im_jahr(uint32_t jahr)
{
    return waehle_aus_liste([jahr](const CGGDatensatzBasis& n) { return n.schluessel.jahr == jahr; });
}

CNetzVektor gib_netze_des_betreibers(const CQString& evunummer)
{
    return waehle_aus_liste([&](const CGGDatensatzBasis& n) { return n.schluessel.evunummer == evunummer; });
}

CNetzVektor gib_netze_jahr_betreiber(uint32_t jahr, const CQString& evunummer)
{
    return waehle_aus_liste([&](const CGGDatensatzBasis& n) {
        return n.schluessel.jahr == jahr && (evunummer.isEmpty() || n.schluessel.evunummer == evunummer);
    });
}

// An empty operator number is no wildcard here, unlike in gib_netze_jahr_betreiber: it matches
// only records whose own number is empty.
CNetzVektor gib_netze_jahr_betreiber_spannung(uint32_t jahr, const CQString& evunummer, int spgruppe)
{
    return waehle_aus_liste([&](const CGGDatensatzBasis& n) {
        return n.schluessel.jahr == jahr && n.schluessel.evunummer == evunummer &&
               static_cast<int>(n.schluessel.spgruppe) == spgruppe;
    });
}

CNetzVektor gib_netze_nach_jahr()
{
    return sortiert([](const CGGDatensatzBasis& n) { return n.schluessel.jahr; }, true);
}

CNetzVektor gib_netze_nach_spannungsgruppe(bool aufsteigend)
{
    return sortiert([](const CGGDatensatzBasis& n) { return static_cast<int>(n.schluessel.spgruppe); },
                    aufsteigend);
}

CVollnetzVektor gib_alle_netze()
{
    return waehle_aus_index([](const CGGDatensatz&) { return true; });
}

CVollnetzVektor gib_netze_jahr_betreiber_art(uint32_t jahr, const CQString& evunummer, int art)
{
    // Leaves early for an unknown art, so the index is not walked for a result that must be empty.
    if (art < 0 || art > 2) return {};
    return waehle_aus_index([&](const CGGDatensatz& n) {
        if (n.schluessel.jahr != jahr || n.schluessel.evunummer != evunummer) return false;
        return art == 0 || (art == 1 && n.ist_niederspannung()) || (art == 2 && n.ist_mittelspannung());
    });
}

CVollnetzVektor gib_netze_jahr_betreiber_gruppe(uint32_t jahr, const CQString& evunummer, int spgruppe)
{
    return waehle_aus_index([&](const CGGDatensatz& n) {
        return n.schluessel.jahr == jahr && n.schluessel.evunummer == evunummer &&
               static_cast<int>(n.schluessel.spgruppe) == spgruppe;
    });
}

std::vector<std::shared_ptr<CGGDatensatz>> gib_gespeiste_ns_netze(const CNetzZeiger& netz)
{
    if (!netz) return {};
    return gib_gespeiste_ns_netze(*netz);
}

// Looks across all years. An operator without any record also gives true, as does an empty list.
bool hat_keine_ns_ms_netze(const CQString& evunummer)
{
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->schluessel.evunummer == evunummer && netz->ist_ns_oder_ms()) return false;
    return true;
}

std::shared_ptr<CGGDatensatz> gib_ns_summennetz(uint32_t jahr, const CQString& evunummer)
{
    // An empty operator number takes the first summary network of any operator in that year. The
    // entries need no null test, as waehle_aus_liste has dropped the empty ones.
    for (const CNetzZeiger& netz : gib_netze_jahr_betreiber(jahr, evunummer))
        if (netz->ist_xuev_ns_netz()) return std::dynamic_pointer_cast<CGGDatensatz>(netz);
    return nullptr;
}

CQString gib_betreibername_zu_bna_nummer(const CQString& bna_evunummer)
{
    // The year plays no part: the first hit in key order decides, and the text is looked up by
    // that record's evunummer, not by the number passed in.
    for (const auto& eintrag : gib_netz_index())
        if (eintrag.second && eintrag.second->fBNA_EVUNr == bna_evunummer)
            return gib_vdnmisc_text(eintrag.second->schluessel.evunummer, false);
    return CQString("");
}

// ---- operator names ----

void leere_betreibernamen()
{
    betreibernamen().namen.clear();
    betreibernamen().aliase.clear();
}

void setze_betreibername(const CQString& evunummer, const CQString& name) { betreibernamen().namen[evunummer] = name; }

void setze_betreiberalias(const CQString& evunummer, const CQString& alias)
{
    betreibernamen().aliase[evunummer] = alias;
}

CQString gib_betreiberalias(const CQString& evunummer)
{
    const auto& tabellen = betreibernamen();
    // The name table is asked first, so an alias stored for a number without a name is never
    // returned. For "0123": no name gives "0123", a name without alias gives an empty text, a name
    // with alias gives the alias.
    if (!tabellen.namen.count(evunummer)) return evunummer;
    auto it = tabellen.aliase.find(evunummer);
    if (it == tabellen.aliase.end() || it->second.isEmpty()) return CQString("");
    return it->second;
}

CQString gib_vdnmisc_text(const CQString& text, bool option)
{
    const CVDNmisc* katalog = CVDNmisc::gib_instanz();
    return katalog ? katalog->gib_text(text, option) : CQString("");
}
