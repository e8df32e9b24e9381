/*
 * Keeps order in the program-wide list of faults that gib_alle_stoerungen() hands out: it
 * searches, removes and deletes entries, proposes fault numbers, checks faults and steps from one
 * to the next. The list holds raw pointers and may contain null or the same fault twice, so the
 * loops test for null. Number proposals rest on finde_stoerung_mit_nummer, which asks a server
 * callback in client mode and the network itself in server mode. The check writes a status into
 * each fault, first by plausibility, then by uniqueness; navigation and
 * keine_fehlerhaften_stoerungen read status 2 from there. Callbacks in SStoerungslisteDienste are
 * optional and are tested before each call.
 */
#include "zevav/model/stoerungsliste.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stoerungsnummer_vorschlag.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

namespace {

// The flag is created on first use, so it does not depend on the initialisation order of other
// globals, and being atomic it can be set and read from different threads without a lock.
std::atomic<bool>& programm_schreibschutz()
{
    static std::atomic<bool> an{false};
    return an;
}

bool hat_netz_fuer_erfassung(const CStoerung& st) { return st.gib_ggdatensatz() != nullptr; }

// Year 0 and an empty evunummer act as wildcards; with both given, every fault passes.
bool passt_jahr_betreiber(const CStoerung& st, unsigned jahr, const CQString& evunummer)
{
    return (jahr == 0 || st.gib_jahr() == jahr) && (evunummer.isEmpty() || st.schluessel().evunummer == evunummer);
}

// Without a log there is nobody to cancel, so a null log counts as not cancelled and callers need
// no test of their own.
bool ist_abgebrochen(const CQLogBase* log) { return log && log->ist_abgebrochen(); }

void schreibe(CQLogBase* log, const char* text)
{
    if (log) log->neue_textzeile(CQString(QCoreApplication::translate("QObject", text)), 0);
}

// The faults of the counting scope of the network.
std::vector<CStoerung*> zaehlbereich(const CGGDatensatzBasis& netz)
{
    const CSchluessel& schluessel = netz.gib_schluessel_wert();
    int hochzaehlen = 0;
    if (CSystemInterface* schnittstelle = gib_daten_interface())
        hochzaehlen = schnittstelle->gib_steuerwert(CQString("/Orvesta/Zevav/Hochzaehlen_Stoerungen")).toInt();
    // Normally only the network's own faults count. With the control value 1, or under customer
    // version 37, the faults of all networks of the same year and evunummer count together.
    if (hochzaehlen != 1 && gib_kundenversion() != 37) return netz.gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
    std::vector<CStoerung*> bereich;
    std::set<const CStoerung*> gesehen;
    for (const CNetzZeiger& n : gib_netze_jahr_betreiber(schluessel.jahr, schluessel.evunummer)) {
        if (!n) continue;
        // A fault that several networks return is taken once, at the place where it was first met.
        for (CStoerung* st : n->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN))
            if (gesehen.insert(st).second) bereich.push_back(st);
    }
    return bereich;
}

// Steps through the matching faults in list order as a ring, with s as the anchor even if it does
// not match itself. Example: the list is A B C D, A and D match, s is B; the set is A B D, so
// forwards gives D and backwards A. If nothing else matches, s comes back.
template <class F>
CStoerung* naechste_in_menge(CStoerung* s, bool vorwaerts, F gehoert_dazu)
{
    std::vector<CStoerung*> menge;
    bool s_drin = false;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (st == s) {
            if (!s_drin) menge.push_back(st);
            s_drin = true;
        } else if (st && gehoert_dazu(*st) && std::find(menge.begin(), menge.end(), st) == menge.end()) {
            menge.push_back(st);
        }
    }
    // An s that is not in the list is put in front: forwards then gives the first match, backwards
    // the last.
    if (!s_drin) menge.insert(menge.begin(), s);
    const auto it = std::find(menge.begin(), menge.end(), s);
    const size_t i = static_cast<size_t>(it - menge.begin());
    if (vorwaerts) return i + 1 < menge.size() ? menge[i + 1] : menge.front();
    return i > 0 ? menge[i - 1] : menge.back();
}

}  // namespace

// ---- the list ----

void entferne_aus_stoerungsliste(CStoerung* stoerung)
{
    // Removes the first entry only and does not delete the object. A pointer that is not listed is
    // ignored.
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    const auto it = std::find(alle.begin(), alle.end(), stoerung);
    if (it != alle.end()) alle.erase(it);
}

void entferne_stoerung_mit_nummer(const CQString& nummer, CSchluessel schluessel)
{
    std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    for (auto it = alle.begin(); it != alle.end(); ++it)
        if (*it && (*it)->gib_o() == nummer && (*it)->schluessel().passt_zu(schluessel)) {
            // The erase invalidates the iterator, so the loop must end here; later matches stay in
            // the list. The fault object itself is not deleted.
            alle.erase(it);
            return;
        }
}

std::vector<CStoerung*> gib_stoerungen_ohne_netz_liste(unsigned jahr, const CQString& evunummer)
{
    std::vector<CStoerung*> ergebnis;
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && !hat_netz_fuer_erfassung(*st) && passt_jahr_betreiber(*st, jahr, evunummer))
            ergebnis.push_back(st);
    return ergebnis;
}

// The set is ordered by address, so list order is lost and double entries fold into one. Use the
// list variant where order matters.
std::set<CStoerung*> gib_stoerungen_ohne_netz(unsigned jahr, const CQString& evunummer)
{
    const std::vector<CStoerung*> liste = gib_stoerungen_ohne_netz_liste(jahr, evunummer);
    return std::set<CStoerung*>(liste.begin(), liste.end());
}

namespace {

// The key fields must match exactly; only the comparison of the number can ignore case. Hence for
// a stored "A12", gibt_stoerung finds "a12" while finde_stoerung returns null for it.
CStoerung* suche(const CQString& netz_nr, const CQString& evunummer, unsigned jahr, const CQString& nummer,
                 bool ohne_gross_klein)
{
    const QString klein = nummer.toLower();
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        const CSchluessel& s = st->schluessel();
        if (s.netz_nr != netz_nr || s.evunummer != evunummer || s.jahr != jahr) continue;
        if (ohne_gross_klein ? st->gib_o().toLower() == klein : st->gib_o() == nummer) return st;
    }
    return nullptr;
}

}  // namespace

bool gibt_stoerung(const CQString& netz_nr, const CQString& evunummer, unsigned jahr, const CQString& nummer)
{
    return suche(netz_nr, evunummer, jahr, nummer, true) != nullptr;
}

CStoerung* finde_stoerung(const CQString& netz_nr, const CQString& evunummer, unsigned jahr, const CQString& nummer)
{
    return suche(netz_nr, evunummer, jahr, nummer, false);
}

// Unlike in the list of faults without network, year 0 is no wildcard here; only an empty
// evunummer is.
CStoerung* finde_stoerung_ohne_netz(unsigned jahr, const CQString& nummer, const CQString& evunummer)
{
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && !st->gib_gg() && st->gib_jahr() == jahr && st->gib_o() == nummer &&
            (evunummer.isEmpty() || st->schluessel().evunummer == evunummer))
            return st;
    return nullptr;
}

CStoerung* finde_stoerung_nach_dbid(int id)
{
    // Negative ids are refused before the search, so a fault that carries one cannot be found by
    // it.
    if (id < 0) return nullptr;
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_iddatenbank() == id) return st;
    return nullptr;
}

CStoerung* finde_stoerung_nach_schluessel(const CSchluessel& schluessel)
{
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && st->schluessel().passt_zu(schluessel)) return st;
    return nullptr;
}

void loesche_alle_stoerungen()
{
    // A deleted fault takes itself out of the list: walk a copy.
    const std::vector<CStoerung*> kopie = gib_alle_stoerungen();
    // Holds addresses only for comparison; they are not dereferenced after the delete.
    std::set<const CStoerung*> geloescht;
    for (CStoerung* st : kopie) {
        // A fault listed twice is deleted once.
        if (!st || !geloescht.insert(st).second) continue;
        // An exception caught from one fault is confined to it, so that the loop goes on with the
        // remaining ones.
        try {
            delete st;
        } catch (CFehlerBasis& fehler) {
            fehler.melde(true);
        } catch (...) {
        }
    }
    // Clears what the deletions may have left: null entries and second entries of a fault already
    // deleted, which would otherwise dangle.
    gib_alle_stoerungen().clear();
    if (const auto& leere = gib_stoerungsliste_dienste().leere_betriebsmittelstatistik) leere();
}

// One shared instance, returned by mutable reference so that the callbacks can be filled in from
// elsewhere.
SStoerungslisteDienste& gib_stoerungsliste_dienste()
{
    static SStoerungslisteDienste dienste;
    return dienste;
}

void schreibe_betriebsmittelstatistik()
{
    if (const auto& f = gib_stoerungsliste_dienste().schreibe_betriebsmittelstatistik) f();
}

// ---- numbering ----

CStoerung* finde_stoerung_mit_nummer(const CQString& nummer, const CGGDatensatzBasis* netz, const CStoerung* ausser)
{
    // Null has several meanings here: no network given, no fault with that number, no server
    // callback set, or neither client nor server mode. ist_nummer_eindeutig reads all of them as
    // "unique".
    if (!netz) return nullptr;
    const CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv)) {
        const auto& server = gib_stoerungsliste_dienste().finde_stoerung_mit_nummer_beim_server;
        return server ? server(nummer, *netz, ausser) : nullptr;
    }
    if (!ist_server_modus(sv)) return nullptr;
    return netz->finde_stoerung(nummer, ausser);
}

CStoerung* finde_stoerung_mit_nummer_im_jahr(const CQString& nummer, unsigned jahr)
{
    for (CStoerung* st : gib_alle_stoerungen())
        if (st && st->gib_o() == nummer && st->gib_jahr() == jahr) return st;
    return nullptr;
}

bool ist_nummer_eindeutig(const CQString& nummer, const CGGDatensatzBasis* netz, const CStoerung* ausser)
{
    return finde_stoerung_mit_nummer(nummer, netz, ausser) == nullptr;
}

bool CSt_base::ist_nummer_eindeutig() const
{
    // A client's fault hangs on the base record its server named: that is
    // its network as well.
    const std::shared_ptr<CGGDatensatz> netz = gib_ggdatensatz();
    const CGGDatensatzBasis* bezug = netz ? netz.get() : gib_netz_adresse();
    // Without a network the answer is false, whereas the free function of the same name gives true
    // for a null network.
    if (!bezug) return false;
    // The fault itself is left out of the search, else it would collide with its own number. If
    // the cast yields null, nothing is left out.
    return ::ist_nummer_eindeutig(fo, bezug, dynamic_cast<const CStoerung*>(this));
}

// The latest time decides, not the highest number: with "7" from 10:00 and "5" from 11:00 the
// result is "5". An empty scope gives an empty text.
CQString gib_letzte_nummer(const CGGDatensatzBasis* netz)
{
    if (!netz) return CQString(QString());
    const CStoerung* letzte = nullptr;
    for (const CStoerung* st : zaehlbereich(*netz)) {
        if (!st) continue;
        // Equal times: the one met last wins; an invalid time is earliest.
        if (!letzte || !(st->gib_zeitersteaenderung() < letzte->gib_zeitersteaenderung())) letzte = st;
    }
    return letzte ? letzte->gib_o() : CQString(QString());
}

CQString zaehle_nummer_hoch(const CQString& nummer) { return CQString(zaehle_ziffern_hoch(nummer)); }

// Starts from the given number or, if that is empty, from the last one in the counting scope. The
// callback returns true for a number already taken; no fault is exempt, so a fault's own number
// counts as taken too.
CQString gib_naechste_nummer(const CGGDatensatzBasis* netz, const CQString& nummer)
{
    const CQString start = nummer.isEmpty() ? gib_letzte_nummer(netz) : nummer;
    return CQString(schlage_nummer_vor(
        start, [netz](const QString& k) { return !ist_nummer_eindeutig(CQString(k), netz, nullptr); }));
}

// The second value tells whether the returned number is really free; callers must look at it
// before using the first.
std::pair<CQString, bool> erzeuge_eindeutige_nummer(const CGGDatensatzBasis* netz, const CStoerung& stoerung)
{
    const CQString& fo = stoerung.gib_o();
    if (gib_kundenversion() == 29) {
        QString basis = fo;
        // The suffix is added only if the third character from the end is not a "V": "123" becomes
        // "123V00", while "123V05" is kept as the starting point.
        if (basis.size() < 3 || basis.at(basis.size() - 3) != QLatin1Char('V')) basis += QLatin1String("V00");
        const CQString kandidat = gib_naechste_nummer(netz, CQString(basis));
        return {kandidat, ist_nummer_eindeutig(kandidat, netz, &stoerung)};
    }
    CQString kandidat(QLatin1String("Z") + fo);
    // Puts one more "Z" in front until the number is free: for "15" it tries "Z15", then "ZZ15".
    while (!ist_nummer_eindeutig(kandidat, netz, &stoerung)) {
        // Bounds the loop: a taken candidate longer than 100 characters is returned with false.
        if (kandidat.size() > 100) return {kandidat, false};
        kandidat = CQString(QLatin1String("Z") + kandidat);
    }
    return {kandidat, true};
}

// ---- check of all faults ----

bool ist_programm_schreibgeschuetzt() { return programm_schreibschutz().load(); }
void setze_programm_schreibgeschuetzt(bool an) { programm_schreibschutz().store(an); }

void pruefe_alle_stoerungen(CQLogBase* log)
{
    // Works on a copy, so changes to the list during the check cannot invalidate the loop.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    if (log) {
        schreibe(log, "Prüfe alle Störungen...");
        log->setze_gesamtschritte(static_cast<unsigned>(alle.size()));
    }
    unsigned schritt = 0;
    for (CStoerung* st : alle) {
        ++schritt;
        if (log) {
            log->setze_fortschritt(schritt);
            if (ist_abgebrochen(log)) break;
        }
        if (!st) continue;
        CQString meldungen{QLatin1String("")};
        st->setze_pruefstatus(plausi_vdn(*st, meldungen, true) ? 1 : 2, true);
    }
    const unsigned kunde = gib_kundenversion();
    // Must come after the loop: it sets status 2 on duplicates, which the loop would overwrite
    // with 1 for a fault that is plausible by itself.
    if (kunde != 91 && kunde != 92) pruefe_eindeutigkeit(log);
}

// Compares numbers only within one network, so equal numbers in different networks are not marked.
// Of several faults with the same number, all but the last get status 2: with 5, 7, 5 the first
// one is marked.
void pruefe_eindeutigkeit(CQLogBase* log)
{
    const CNetzVektor netze = gib_netze_nach_jahr();
    if (log) {
        schreibe(log, "Prüfe alle Störungen auf Eindeutigkeit...");
        log->setze_gesamtschritte(static_cast<unsigned>(netze.size()));
    }
    unsigned schritt = 0;
    for (const CNetzZeiger& netz : netze) {
        ++schritt;
        if (log) {
            log->setze_fortschritt(schritt);
            if (ist_abgebrochen(log)) return;
        }
        if (!netz) continue;
        const std::vector<CStoerung*> liste = netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
        for (size_t a = 0; a < liste.size(); ++a) {
            if (ist_abgebrochen(log)) return;
            for (size_t b = a + 1; b < liste.size(); ++b) {
                // Cancelling is tested for each pair as well, since the work grows with the square
                // of the number of faults in a network.
                if (ist_abgebrochen(log)) return;
                if (liste[a] && liste[b] && liste[b]->gib_o() == liste[a]->gib_o()) {
                    liste[a]->setze_pruefstatus(2, false);
                    break;
                }
            }
        }
    }
}

// Only status 2 counts as faulty; a fault with another status does not, and a selection without
// faults gives true.
bool keine_fehlerhaften_stoerungen(unsigned jahr, const CQString& evunummer)
{
    for (const CStoerung* st : gib_alle_stoerungen())
        if (st && passt_jahr_betreiber(*st, jahr, evunummer) && st->gib_pruefstatus_vdn() == 2) return false;
    return true;
}

// ---- navigation ----

CStoerung* gib_vorherige_stoerung(const CStoerung* s)
{
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    if (alle.empty()) return nullptr;
    const auto it = std::find(alle.begin(), alle.end(), s);
    // The first fault wraps round to the last, and an s that is not listed also gives the last.
    if (it == alle.end() || it == alle.begin()) return alle.back();
    return *(it - 1);
}

// Useful when s may have left the list meanwhile: the pointer is only compared, not dereferenced,
// and replaced by the first fault if it is not found.
CStoerung* gib_stoerung_oder_erste(CStoerung* s)
{
    const std::vector<CStoerung*>& alle = gib_alle_stoerungen();
    if (alle.empty()) return nullptr;
    return std::find(alle.begin(), alle.end(), s) != alle.end() ? s : alle.front();
}

// The set is built anew on each call, so a fault whose status has changed since the last step
// still serves as the starting point.
CStoerung* gib_naechste_fehlerhafte_stoerung(CStoerung* s, bool vorwaerts)
{
    return naechste_in_menge(s, vorwaerts, [](const CStoerung& st) { return st.gib_pruefstatus_vdn() == 2; });
}

CStoerung* gib_naechste_offene_stoerung(CStoerung* s, bool vorwaerts)
{
    return naechste_in_menge(s, vorwaerts, [](const CStoerung& st) { return !st.ist_closed(); });
}
