/*
 * Holds the process-wide database object with its main connection, one copied connection per
 * worker thread and the description of the tables. Code elsewhere asks the static functions, which
 * find the current object through an atomic pointer and fall back to null or "?" when there is
 * none. A description can also be read without a database; it is used as long as no open database
 * offers its own. Reading a description adds a missing column and warns about tables that the
 * customer version and settings demand.
 */
#include "zevav/db/cidatabase.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/edbenumerator.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

namespace {

// Stands for "not found" in the enumerator look-ups and for a table without a record-id column.
constexpr unsigned int kNichtGesetzt = 99999999;

// Atomic because worker threads read the pointer while another thread may create or destroy the
// object.
std::atomic<CIDataBase*>& instanz()
{
    static std::atomic<CIDataBase*> zeiger{nullptr};
    return zeiger;
}

SZevavDbDienste& dienste()
{
    static SZevavDbDienste d;
    return d;
}

// Enumerator names of the tables whose description may be required.
const char* tabellen_enumname(unsigned int tabelle)
{
    switch (tabelle) {
    case e_t_auftraege: return "e_t_auftraege";
    case e_t_vadro_gemeinden: return "e_t_vadro_gemeinden";
    case e_t_struktur: return "e_t_struktur";
    case e_t_vadro_nc: return "e_t_vadro_nc";
    case e_t_texthg: return "e_t_texthg";
    case e_t_netz_komponenten: return "e_t_netz_komponenten";
    case e_t_region: return "e_t_region";
    case e_t_standort: return "e_t_standort";
    case e_t_montearisierung: return "e_t_montearisierung";
    case e_t_historie: return "e_t_historie";
    default: return "?";
    }
}

// The tables that the customer version and the settings require, in the
// order of the checks.
std::vector<unsigned int> geforderte_tabellen(const CDBDatenstruktur& struktur)
{
    std::vector<unsigned int> tabellen;
    if (struktur.hat_tabelle(e_t_struktur))
        tabellen.push_back(e_t_struktur);
    const unsigned version = gib_ovmisc_kundenversion();
    const bool oesterreich = ist_oesterreich_variante();
    if (version == 1) {
        tabellen.push_back(e_t_vadro_gemeinden);
        tabellen.push_back(e_t_vadro_nc);
    } else if (version == 24) {
        tabellen.push_back(e_t_auftraege);
    } else if (version == 43) {
        tabellen.push_back(e_t_vadro_gemeinden);
    }
    if (!oesterreich || version == 25)
        tabellen.push_back(e_t_texthg);
    if (oesterreich)
        tabellen.push_back(e_t_netz_komponenten);
    if (verwendet_region())
        tabellen.push_back(e_t_region);
    if (verwendet_standort())
        tabellen.push_back(e_t_standort);
    const unsigned katalog_version = gib_kundenversion();
    if (katalog_version == 1)
        tabellen.push_back(e_t_montearisierung);
    else if (katalog_version == 2)
        tabellen.push_back(e_t_historie);
    return tabellen;
}

}  // namespace

KlassenId cidatabase_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CIDataBase");
    return record;
}

void setze_zevav_db_dienste(const SZevavDbDienste& d) { dienste() = d; }
const SZevavDbDienste& gib_zevav_db_dienste() { return dienste(); }

CIDataBase* gib_zevav_datenbank() { return instanz().load(); }

unsigned int gib_programm_dbversion() { return ZEVAV_PROGRAMM_DBVERSION; }

int32_t CIDataBase::fsession_id = 0;

CIDataBase::CIDataBase(const CQString& treiber, const CQString& datenbankname,
                       unsigned int debuglevel, const CQString& verbindungsname)
    : QObject(nullptr), CEnumInterface()
{
    fverbindung = new CCDataBase(treiber, CQString("Zevav_DB"), verbindungsname, true);
    fverbindung->setze_sql_debug(static_cast<int>(debuglevel));
    fverbindung->setze_datenbankname(datenbankname);
    // Published last, when the main connection is set up. A second object takes the place of the
    // first.
    instanz().store(this);
}

CIDataBase::~CIDataBase()
{
    CIDataBase* ich = this;
    // Clears the pointer only if it still names this object, so destroying an older object does
    // not unregister a newer one.
    instanz().compare_exchange_strong(ich, nullptr);
    if (fdatenstruktur) {
        delete fdatenstruktur;
        fdatenstruktur = nullptr;
    }
    // The map is emptied under the lock, but the connections are deleted after it is released, so
    // the lock is not held during the closing.
    std::map<CQString, CCDataBase*> verbindungen;
    {
        std::lock_guard<std::mutex> sperre(fthread_sperre);
        verbindungen.swap(fthread_verbindungen);
    }
    for (auto& eintrag : verbindungen)
        loesche_verbindung(eintrag.second);
    // The main connection goes last, after the copies made from it.
    loesche_verbindung(fverbindung);
    fverbindung = nullptr;
}

void CIDataBase::ausgabe(std::ostream&) const {}

unsigned int CIDataBase::gib_enumerator(const CQString& name)
{
    // Names are looked up in the edb enumerators first; the e enumerators are asked only when that
    // fails, so a name known to both gets its edb value.
    const unsigned int wert = gib_edb_enumerator(name);
    if (wert != kNichtGesetzt)
        return wert;
    return gib_e_enumerator(name);
}

unsigned int CIDataBase::gib_undefiniert() { return kNichtGesetzt; }

CQString CIDataBase::gib_thread_kennung()
{
    // An empty text means the thread of the application object, which uses the main connection.
    // Without an application object no thread counts as the main one, and each gets an identifier
    // of its own.
    QThread* thread = QThread::currentThread();
    const QCoreApplication* app = QCoreApplication::instance();
    if (!thread || (app && app->thread() == thread))
        return CQString();
    // Asked at every connection look-up: the text of the thread object is
    // made again only when the calling thread has another one.
    thread_local const QThread* t_thread = nullptr;
    thread_local CQString t_kennung;
    if (t_thread != thread || t_kennung.isEmpty()) {
        // The identifier uses the lower 32 bits of the thread object's address, padded to eight
        // hex digits: 0x7f12a0b3c4 gives "_12a0b3c4".
        const auto adresse = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(thread));
        t_kennung = CQString(QStringLiteral("_%1").arg(adresse, 8, 16, QLatin1Char('0')));
        t_thread = thread;
    }
    return t_kennung;
}

// Gives the connection of the calling thread and creates it on a worker's first request. The
// result must stay in that thread, since another one asking here gets its own.
CCDataBase* CIDataBase::gib_verbindung()
{
    const CQString kennung = gib_thread_kennung();
    if (kennung.isEmpty())
        return fverbindung;
    // The lock is held from the look-up to the insertion, so other workers wait while a copy is
    // being opened.
    std::lock_guard<std::mutex> sperre(fthread_sperre);
    auto it = fthread_verbindungen.find(kennung);
    if (it != fthread_verbindungen.end())
        return it->second;
    if (!fverbindung)
        return nullptr;
    // The copy reports its own failure to open; it is kept either way.
    QString fehler;
    CCDataBase* kopie = new CCDataBase(*fverbindung, fehler);
    fthread_verbindungen[kennung] = kopie;
    return kopie;
}

// Works on the calling thread only, so a worker has to call it itself before it ends. In the main
// thread it removes the main connection; from then on that thread gets null, and workers without a
// copy get null too.
void CIDataBase::loesche_thread_verbindung()
{
    const CQString kennung = gib_thread_kennung();
    if (kennung.isEmpty()) {
        loesche_verbindung(fverbindung);
        fverbindung = nullptr;
        return;
    }
    CCDataBase* verbindung = nullptr;
    {
        std::lock_guard<std::mutex> sperre(fthread_sperre);
        auto it = fthread_verbindungen.find(kennung);
        if (it == fthread_verbindungen.end())
            return;
        verbindung = it->second;
        // Taken out of the map under the lock and deleted after it, so the map never holds a
        // deleted connection.
        fthread_verbindungen.erase(it);
    }
    loesche_verbindung(verbindung);
}

void CIDataBase::setze_debuglevel(int stufe)
{
    // Reaches only the connection of the calling thread, which may be created by this call; copies
    // that other threads already hold keep their level.
    if (CCDataBase* verbindung = gib_verbindung())
        verbindung->setze_sql_debug(stufe);
}

// Only looks and creates nothing, unlike gib_verbindung. The main thread gets false because its
// connection is not in the map.
bool CIDataBase::hat_thread_verbindung() const
{
    const CQString kennung = gib_thread_kennung();
    if (kennung.isEmpty())
        return false;
    std::lock_guard<std::mutex> sperre(fthread_sperre);
    return fthread_verbindungen.count(kennung) > 0;
}

// Counts the copies of the worker threads; the main connection is not included.
int CIDataBase::gib_anzahl_thread_verbindungen() const
{
    std::lock_guard<std::mutex> sperre(fthread_sperre);
    return static_cast<int>(fthread_verbindungen.size());
}

namespace {

// Completes a description just read (e_t_stoerungen) and tells what is
// missing in it.
void vervollstaendige(CDBDatenstruktur* neu)
{
    // e_t_stoerungen receives the record-id column of edbt_stoe.
    if (neu->hat_tabelle(e_t_stoerungen) && neu->hat_tabelle(edbt_stoe)) {
        CDBTabelle* ziel = neu->gib_tabelle(e_t_stoerungen);
        CDBTabelle* quelle = neu->gib_tabelle(edbt_stoe);
        const unsigned int id = quelle ? quelle->gib_id_spalte() : kNichtGesetzt;
        // The column is added only when it is not there yet, so a description that already has it
        // stays unchanged. Tag and name are taken from edbt_stoe, while the data type is set here.
        if (ziel && id != kNichtGesetzt && ziel->gib_index(id, false) < 0) {
            ziel->neue_spalte(id, quelle->gib_tag(id));
            ziel->setze_spaltenname(id, quelle->gib_spaltenname(id));
            ziel->setze_datentyp(id, QStringLiteral("r"));
        }
    }

    // A missing table only brings up a warning; the description is still used.
    for (unsigned int tabelle : geforderte_tabellen(*neu)) {
        if (neu->gib_tabelle(tabelle))
            continue;
        CQMessageBox::warning(
            gib_hauptwidget(), CQString("Orvesta"),
            CQString(QStringLiteral("ACHTUNG Datenbeschreibung für Tabelle '%1' fehlt in "
                                    "Datei '%2'")
                         .arg(QLatin1String(tabellen_enumname(tabelle)),
                              QLatin1String(ZEVAV_BESCHREIBUNGSDATEI))));
    }

    const CQString hinweise = neu->gib_fehlertext();
    if (!hinweise.isEmpty())
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), hinweise);
}

// The description of a process without an open database, and the names
// its reader needs.
class CBeschreibungsnamen final : public CEnumInterface {
public:
    void ausgabe(std::ostream&) const override {}
    unsigned int gib_enumerator(const CQString& name) override
    {
        const unsigned int wert = gib_edb_enumerator(name);
        return wert != kNichtGesetzt ? wert : gib_e_enumerator(name);
    }
};

std::unique_ptr<CDBDatenstruktur>& ohne_datenbank()
{
    static std::unique_ptr<CDBDatenstruktur> struktur;
    return struktur;
}

// Records laid out by the description find the open database's, else the
// one read without a database.
void melde_beschreibung_an()
{
    // The registered services are fetched first and only this one entry is replaced; a fresh
    // object would wipe out the others.
    SNetzXmlDienste netz_dienste = gib_netzxml_dienste();
    // The database is looked up at each call and not captured, so one opened later takes
    // precedence and a closed one leaves no dangling pointer here.
    netz_dienste.datenstruktur = []() -> const CDBDatenstruktur* {
        CIDataBase* db = gib_zevav_datenbank();
        if (db && db->gib_datenstruktur()) return db->gib_datenstruktur();
        return ohne_datenbank().get();
    };
    setze_netzxml_dienste(netz_dienste);
}

}  // namespace

bool CIDataBase::lese_datenbeschreibung()
{
    try {
        // Built before the old description is deleted: if reading throws, the old one stays in
        // use. This object resolves the enumerator names for the reader.
        auto* neu = new CDBDatenstruktur(CQString(ZEVAV_BESCHREIBUNGSDATEI),
                                         CQString(ZEVAV_BESCHREIBUNGSVERSION), this);
        // Pointers into the previous description become invalid here.
        delete fdatenstruktur;
        fdatenstruktur = neu;
        melde_beschreibung_an();
        vervollstaendige(neu);
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        return false;
    } catch (...) {
        return false;
    }
}

void registriere_datenbeschreibung() { melde_beschreibung_an(); }

bool CIDataBase::lese_datenbeschreibung_ohne_datenbank()
{
    // Static, so that it outlives the description that is given its address.
    static CBeschreibungsnamen namen;
    // Records laid out by it keep pointing at its tables: read once.
    if (ohne_datenbank()) return true;
    try {
        auto neu = std::make_unique<CDBDatenstruktur>(CQString(ZEVAV_BESCHREIBUNGSDATEI),
                                                      CQString(ZEVAV_BESCHREIBUNGSVERSION), &namen);
        // Completed before it is stored. If anything throws, the new description is freed and the
        // holder stays empty, so a later call tries again.
        vervollstaendige(neu.get());
        ohne_datenbank() = std::move(neu);
        melde_beschreibung_an();
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
        return false;
    } catch (...) {
        return false;
    }
}

bool CIDataBase::erzeuge_server_sitzung()
{
    const SZevavDbDienste& d = dienste();
    // Without a registered service, or when it fails, the previous session id is kept.
    if (!d.erzeuge_sitzung)
        return false;
    uint32_t id = 0;
    if (!d.erzeuge_sitzung(id))
        return false;
    fsession_id = static_cast<int32_t>(id);
    return true;
}

int32_t CIDataBase::gib_session_id() { return fsession_id; }

CCDataBase* CIDataBase::gib_datenbank()
{
    // Gives the connection of the calling thread, so a worker's first call may open one; null
    // without a database object.
    CIDataBase* db = gib_zevav_datenbank();
    return db ? db->gib_verbindung() : nullptr;
}

CQString CIDataBase::gib_tabellenname(unsigned int tabelle)
{
    // The "?" also ends up in SQL texts and messages built from the name, so callers that need a
    // real table should ask ist_tabelle_beschrieben first.
    CIDataBase* db = gib_zevav_datenbank();
    if (!db || !db->fdatenstruktur)
        return CQString("?");
    return db->fdatenstruktur->gib_tabellenname(tabelle);
}

bool CIDataBase::ist_tabelle_beschrieben(unsigned int tabelle)
{
    CIDataBase* db = gib_zevav_datenbank();
    return db && db->fdatenstruktur && db->fdatenstruktur->hat_tabelle(tabelle);
}

namespace {

CQString spaltenname_in(unsigned int tabelle, unsigned int spalte)
{
    CIDataBase* db = gib_zevav_datenbank();
    CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    // Checked before the table is fetched, so an undescribed table gives "?" as well.
    if (!struktur || !struktur->hat_tabelle(tabelle))
        return CQString("?");
    CDBTabelle* t = struktur->gib_tabelle(tabelle);
    return t ? t->gib_spaltenname(spalte) : CQString("?");
}

}  // namespace

// The functions from here on differ only in the table they search; a column number is looked up in
// that table alone.
CQString CIDataBase::gib_spaltenname_allg(unsigned int s) { return spaltenname_in(edbt_allg, s); }
CQString CIDataBase::gib_spaltenname_stoe(unsigned int s) { return spaltenname_in(edbt_stoe, s); }
CQString CIDataBase::gib_spaltenname_fehl(unsigned int s) { return spaltenname_in(edbt_fehl, s); }
CQString CIDataBase::gib_spaltenname_vu(unsigned int s) { return spaltenname_in(edbt_vu, s); }
CQString CIDataBase::gib_spaltenname_netze(unsigned int s) { return spaltenname_in(edbt_netze, s); }
CQString CIDataBase::gib_spaltenname_vadro_service(unsigned int s)
{
    return spaltenname_in(edbt_vadro_service, s);
}
CQString CIDataBase::gib_spaltenname_vadro_egebiet(unsigned int s)
{
    return spaltenname_in(edbt_vadro_egebiet, s);
}
CQString CIDataBase::gib_spaltenname_vadro_org(unsigned int s)
{
    return spaltenname_in(edbt_vadro_org, s);
}
CQString CIDataBase::gib_spaltenname_vadro_gservice(unsigned int s)
{
    return spaltenname_in(edbt_vadro_gservice, s);
}
CQString CIDataBase::gib_spaltenname_vadro_gmitarbeiter(unsigned int s)
{
    return spaltenname_in(edbt_vadro_gmitarbeiter, s);
}
CQString CIDataBase::gib_spaltenname_vadro_stromkreise(unsigned int s)
{
    return spaltenname_in(edbt_vadro_stromkreise, s);
}
CQString CIDataBase::gib_spaltenname_bolvenk_stationen(unsigned int s)
{
    return spaltenname_in(edbt_bolvenk_stationen, s);
}
CQString CIDataBase::gib_spaltenname_tmp_netz(unsigned int s)
{
    return spaltenname_in(edbt_tmp_netz, s);
}
CQString CIDataBase::gib_spaltenname_tmp_stoe(unsigned int s)
{
    return spaltenname_in(edbt_tmp_stoe, s);
}
CQString CIDataBase::gib_spaltenname_vadro_ms_trafo(unsigned int s)
{
    return spaltenname_in(edbt_vadro_ms_trafo, s);
}
CQString CIDataBase::gib_spaltenname_vadro_hs_trafo(unsigned int s)
{
    return spaltenname_in(edbt_vadro_hs_trafo, s);
}
CQString CIDataBase::gib_spaltenname_vadro_stat(unsigned int s)
{
    return spaltenname_in(edbt_vadro_stat, s);
}
