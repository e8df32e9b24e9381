/*
 * Keeps the list of loaded damages in step with the damage database and answers queries on it.
 * update_schaeden reads matching records, drops those already loaded and hands the rest to
 * CSchaeden; the query functions filter that list by network key and number and return pointers to
 * the records in it, not copies. gib_schaeden is the base for finding the latest number and for
 * testing whether a number is free. Apart from this, the documents folder is kept here behind a
 * mutex.
 */
#include "damage/schaden_sammlung.h"

#include <QMutex>
#include <QMutexLocker>

#include "damage/csedatabase.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/cggdatensatzbasis.h"

#include <QCoreApplication>
#include <QThread>

#include <QMultiHash>
#include <vector>

namespace {

CQString tr(const char* text) { return CQString(QCoreApplication::translate("CSchaeden", text)); }

// The loaded damages by number (damages without a number never count as
// loaded), so that a refresh of many damages does not compare each with all.
using CNummernIndex = QMultiHash<QString, const CSchaden*>;

CNummernIndex baue_index()
{
    CNummernIndex index;
    const std::vector<CSchaden*>& liste = CSchaeden::gib_liste();
    index.reserve(static_cast<int>(liste.size()));
    for (const CSchaden* s : liste)
        if (s && !s->gib_nummer().isEmpty()) index.insert(s->gib_nummer(), s);
    return index;
}

bool ist_geladen(const CSchaden& neu, const CNummernIndex& index)
{
    const CSchadenSchluessel& k = neu.gib_schluessel();
    // A damage with an incomplete key cannot be identified and is reported as not loaded.
    if (!k.ist_vollstaendig()) return false;
    // The same number may occur in several networks, so every entry under it is compared by
    // network key. Entries with equal keys lie next to each other in a QMultiHash, so the loop can
    // stop at the first different key.
    for (auto it = index.constFind(k.nummer); it != index.cend() && it.key() == k.nummer; ++it)
        if (it.value()->gib_schluessel().schluessel.passt_zu(k.schluessel)) return true;
    return false;
}

}  // namespace

void update_schaeden(const CSchadenSchluessel* schluessel)
{
    CSEDataBase* db = gib_schadensdatenbank();
    if (!db || !db->gib_verbindung()) {
        protokolliere_meldung(E_EINGABEFEHLER, CSchaeden::klassen_id(), CQString("update_schaeden"),
                              tr("Schaden-DB ist nicht verbunden!"));
        return;
    }
    // A connection belongs to the thread that opened it: another thread reads
    // over a copy of its own and puts the object's connection back.
    std::vector<CSchaden*> gelesen;
    CCDataBase* eigene = db->gib_verbindung();
    if (eigene->gib_thread() != QThread::currentThread()) {
        QString fehler;
        auto* zweite = new CCDataBase(*eigene, fehler);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(CQString(fehler));
            loesche_verbindung(zweite);
            return;
        }
        gelesen = db->erzeuge_kopie(zweite)->gib_dbevents(schluessel);
        // Released after the read has finished; from here on the records in gelesen are worked on
        // without a connection.
        loesche_verbindung(zweite);
    } else {
        gelesen = db->gib_dbevents(schluessel);
    }
    CNummernIndex index = baue_index();
    // Room for the loaded and the read damages together, so the index need not grow in the loop:
    // 200 loaded and 50 read reserve 250.
    index.reserve(index.size() + static_cast<int>(gelesen.size()));
    for (CSchaden* s : gelesen) {
        if (ist_geladen(*s, index)) {
            // The records read belong to this function until they are added; one already loaded is
            // deleted here and the loaded record stays as it is.
            delete s;
            continue;
        }
        CSchaeden::fuege_schaden_hinzu(s);
        // Entered at once, so that a second copy later in the same batch is recognised too.
        if (!s->gib_nummer().isEmpty()) index.insert(s->gib_nummer(), s);
    }
}

std::set<CSchaden*> gib_schaeden(const CSchadenSchluessel* schluessel, bool aktualisieren)
{
    if (aktualisieren) update_schaeden(schluessel);
    std::set<CSchaden*> ergebnis;
    for (CSchaden* s : CSchaeden::gib_liste()) {
        if (!s) continue;
        // With an incomplete network key the number is ignored as well, and every loaded damage is
        // returned.
        if (!schluessel || !schluessel->schluessel.ist_vollstaendig()) {
            ergebnis.insert(s);
            continue;
        }
        if (!schluessel->schluessel.passt_zu(s->gib_schluessel().schluessel)) continue;
        // An empty number takes all damages of the network; number 12 takes just those numbered
        // 12.
        if (schluessel->nummer.isEmpty() || schluessel->nummer == s->gib_nummer()) ergebnis.insert(s);
    }
    return ergebnis;
}

std::set<CSchaden*> gib_schaeden_zum_netz(const CSchluessel& schluessel)
{
    std::set<CSchaden*> ergebnis;
    if (!schluessel.ist_vollstaendig()) return ergebnis;
    for (CSchaden* s : CSchaeden::gib_liste())
        if (s && s->gib_schluessel().schluessel.passt_zu(schluessel)) ergebnis.insert(s);
    return ergebnis;
}

std::set<CSchaden*> gib_schaeden_zum_netz(const std::shared_ptr<CGGDatensatzBasis>& netz)
{
    if (!netz) return {};
    return gib_schaeden_zum_netz(*netz->gib_schluessel());
}

CQString gib_letzte_schadennr(const CSchadenSchluessel* schluessel, bool aktualisieren)
{
    const CSchaden* letzter = nullptr;
    // The latest creation time wins, and at equal times the greater number: with "0012" and "0013"
    // created together the result is "0013". The set is ordered by address, so without the second
    // test the result would depend on where the records lie in memory.
    for (const CSchaden* s : gib_schaeden(schluessel, aktualisieren))
        if (!letzter || letzter->gib_erstellzeit() < s->gib_erstellzeit() ||
            (!(s->gib_erstellzeit() < letzter->gib_erstellzeit()) && letzter->gib_nummer() < s->gib_nummer()))
            letzter = s;
    return letzter ? letzter->gib_nummer() : CQString();
}

bool ist_schadennr_frei(const CQString& nummer, const CSchadenSchluessel* schluessel)
{
    // Looks at the loaded list without a refresh, so a number that exists in the database alone
    // counts as free.
    for (const CSchaden* s : gib_schaeden(schluessel, false))
        if (s->gib_nummer() == nummer) return false;
    return true;
}

namespace {

// The documents folder chosen on the electricity database page; read by
// forms and worker threads.
struct SDokumentordner {
    QMutex sperre;
    CQString ordner;
};

SDokumentordner& dokumentordner()
{
    // Made on first use; C++ guarantees that this happens once, even when several threads arrive
    // together.
    static SDokumentordner d;
    return d;
}

}  // namespace

void setze_schaden_dokumentordner(const CQString& ordner)
{
    SDokumentordner& d = dokumentordner();
    QMutexLocker halte(&d.sperre);
    d.ordner = ordner;
}

CQString gib_schaden_dokumentordner()
{
    SDokumentordner& d = dokumentordner();
    // Held until the return value has been copied, so a concurrent setze_schaden_dokumentordner
    // cannot change the string during the copy.
    QMutexLocker halte(&d.sperre);
    return d.ordner;
}
