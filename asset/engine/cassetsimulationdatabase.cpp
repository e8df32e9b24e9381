/*
 * Manages the tables of the simulation database by combining a borrowed connection with a
 * description read from a file. lese_datenbankbeschreibung must succeed before tables can be
 * created, checked, emptied or rebuilt, since each of these takes its table names from the
 * description. Creation and rebuilding run in shared helpers that call back into pruefe_tabelle
 * for the single table. Emptying and rebuilding additionally ask
 * assetsim::darf_datenbank_verwalten for permission.
 */
#include "asset/engine/cassetsimulationdatabase.h"

#include "asset/engine/asset_zustand.h"
#include "damage/tabellenpflege.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/datenbankauswahl.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "users/db/cbvdatabase.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

#include <map>

ORV_KLASSE_DEF(CAssetSimulationDataBase, CEnumInterface)

namespace {

constexpr unsigned int kUndefiniert = 99999999u;

QString tr(const char* text) { return QCoreApplication::translate("CAssetSimulationDataBase", text); }


// An information box titled "Orvesta" over the main window, on the GUI
// thread also when asked from a worker.
void zeige_information(const QString& text)
{
    // The text is captured by value, so the box does not depend on the caller's string.
    auto zeigen = [text]() {
        QMessageBox box(QMessageBox::Information, tr("Orvesta"), text, QMessageBox::NoButton, gib_hauptwidget());
        box.addButton(tr("&Ok"), QMessageBox::AcceptRole);
        box.exec();
    };
    QCoreApplication* app = QCoreApplication::instance();
    // The thread test is required: a blocking queued call to the current thread would wait for
    // itself forever. A worker, in turn, waits until the user has closed the box.
    if (!app || QThread::currentThread() == app->thread())
        zeigen();
    else
        QMetaObject::invokeMethod(app, zeigen, Qt::BlockingQueuedConnection);
}

}  // namespace

CAssetSimulationDataBase::CAssetSimulationDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung) {}

CAssetSimulationDataBase::~CAssetSimulationDataBase()
{
    // Only the registered layer clears the registration; destroying another instance leaves it in
    // place.
    if (gib_asset_simulation_datenbank() == this) setze_asset_simulation_datenbank(nullptr);
    // Frees the current description only; the older ones are freed by the unique_ptrs in
    // falte_beschreibungen.
    delete fbeschreibung;
}

void CAssetSimulationDataBase::ausgabe(std::ostream&) const {}

unsigned int CAssetSimulationDataBase::gib_enumerator(const CQString& name)
{
    return gib_asset_bezeichner_nummer(name);
}

// The value for unknown names, 99999999, fits into int32_t, so the cast keeps it recognizable.
int32_t CAssetSimulationDataBase::gib_enum(const CQString& name) { return static_cast<int32_t>(gib_enumerator(name)); }

bool CAssetSimulationDataBase::lese_datenbankbeschreibung()
{
    try {
        // Built in a local pointer first, so that a failure leaves fbeschreibung and the tables it
        // names unchanged.
        auto* neu = new CDBDatenstruktur(CQString("asset_simulation_data.inf"), CQString("001"), this);
        const CQString hinweise = neu->gib_fehlertext();
        if (!hinweise.isEmpty()) {
            // A description of another version names other tables and
            // columns: working on it would write into the wrong places.
            delete neu;
            CQCat::gib_instanz()->error(CQString(hinweise));
            zeige_information(hinweise);
            return false;
        }
        // The old description stays alive until the layer goes: others may
        // still point into it.
        if (fbeschreibung) falte_beschreibungen.emplace_back(fbeschreibung);
        fbeschreibung = neu;
        return true;
    } catch (CFehlerBasis& fehler) {
        // Errors of the program's own type are reported; other exceptions end in the same false
        // without a message.
        fehler.melde(true);
    } catch (...) {
    }
    return false;
}

bool CAssetSimulationDataBase::erzeuge_fehlende_tabellen(CCBaseLog* log)
{
    // Connection and description must be set beforehand: without them nothing is examined, and the
    // false returned equals that of a run without errors.
    if (!fverbindung || !fbeschreibung) return false;
    // The failed count of a missing table is reported as SQL error.
    const bool fehler = ::erzeuge_fehlende_tabellen(
        *fverbindung, *fbeschreibung, log, true, "CAssetSimulationDataBase",
        [this](int nr, QStringList* meldungen, CCBaseLog* l) { return pruefe_tabelle(nr, meldungen, l); });
    if (log) return true;
    if (fehler) zeige_fehlende_tabellen(CQString("Asset Simulation"));
    return fehler;
}

bool CAssetSimulationDataBase::pruefe_datenbanktabellen(QStringList* meldungen)
{
    if (!fverbindung) return false;
    // Comes before the description test, so with the check switched off the result is true even
    // when no description has been read.
    if (!gib_autotest_simulationsdatenbank()) return true;
    if (!fbeschreibung) return false;
    if (meldungen) meldungen->clear();
    CQCat::gib_instanz()->warn(CQString(tr("Prüfung der Datenbanktabellen für Asset Simulation")));
    bool gut = true;
    // Goes on after a failed table, so one run examines them all: if the first and third of three
    // fail, the second and third are still checked and the result is false.
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!pruefe_tabelle(static_cast<int>(nr), meldungen, nullptr)) gut = false;
    return gut;
}

bool CAssetSimulationDataBase::pruefe_tabelle(int tabelle, QStringList* meldungen, CCBaseLog* log)
{
    // Negative numbers are refused before the cast, which would turn -1 into 4294967295.
    if (!fverbindung || !fbeschreibung || tabelle < 0) return false;
    const auto nr = static_cast<unsigned int>(tabelle);
    const CDBTabelle* t = fbeschreibung->finde_tabelle(nr);
    if (!t) return false;
    return fverbindung->pruefe_tabelle(fbeschreibung->gib_tabellenname(nr), t, meldungen, log);
}

bool CAssetSimulationDataBase::LoescheDaten()
{
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) return false;
    // Emptying removes every user's scenarios, models and results.
    if (!assetsim::darf_datenbank_verwalten()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("LoescheDaten"),
                              CQString(tr("Funktion nur für Administratoren verfügbar.")));
        return false;
    }
    bool ergebnis = true;
    // A failure does not stop the loop. False therefore means that at least one table could not be
    // emptied, while others may already be empty.
    for (unsigned int nr : fbeschreibung->gib_tabellen())
        if (!fverbindung->emptyTabelle(fbeschreibung->gib_tabellenname(nr))) ergebnis = false;
    protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("LoescheDaten"),
                          CQString(tr("Simulations-Daten sind aus Datenbank %1 gelöscht").arg(gib_anwender())));
    return ergebnis;
}

bool CAssetSimulationDataBase::baue_tabellen_neu_auf(bool alle)
{
    // The connection is tested before the right, so an unconnected user gets the connection
    // message even without being an administrator.
    if (!fverbindung || !fverbindung->ist_offen() || !fbeschreibung) {
        CQCat::gib_instanz()->error(CQString(tr("Datenbank nicht verbunden !")));
        return false;
    }
    if (!assetsim::darf_datenbank_verwalten()) {
        protokolliere_meldung(E_SYNTAXFEHLER, funktion_klasse(), CQString("baue_tabellen_neu_auf"),
                              CQString(tr("Funktion nur für Administratoren verfügbar.")));
        return false;
    }
    return ::baue_tabellen_neu_auf(*fverbindung, *fbeschreibung, alle,
                                   [this](int nr, QStringList* meldungen, CCBaseLog* log) {
                                       return pruefe_tabelle(nr, meldungen, log);
                                   });
}

void CAssetSimulationDataBase::schreibe_sql_befehle(CCBaseLog* log, const CQString& titel)
{
    if (!log) return;
    // The leading "--" makes this line an SQL comment, so the listing can still be run as a
    // script.
    log->neue_textzeile(CQString(QStringLiteral("-- REM %1").arg(titel)), 0);
    // An open connection uses the description already present; with a closed one the description
    // is read again, which needs only the file. After a disconnect the pointer is null, and the
    // listing consists of the title and the two closing comment lines.
    if (fverbindung && (ist_simulationsdatenbank_verbunden() || lese_datenbankbeschreibung()) && fbeschreibung) {
        log->neue_textzeile(
            CQString(QStringLiteral("-- REM ") +
                     tr("Art der Datenbank: %1 ")
                         .arg(gib_treiber_beschreibung(gib_datenbanktyp(fverbindung->gib_treiber())))),
            0);
        log->neue_textzeile(CQString("-- REM"), 0);
        // The result says nothing here, because with a log it is true even without an error.
        erzeuge_fehlende_tabellen(log);
    }
    log->neue_textzeile(CQString("-- REM"), 0);
    log->neue_textzeile(CQString("-- REM"), 0);
}

CQString CAssetSimulationDataBase::gib_spaltenname(int tabelle, int spalte) const
{
    // The override is looked up by column number alone, so an entry applies to that number in
    // every table.
    const int i = fersatz_nummern.indexOf(spalte);
    if (i >= 0) return fersatz_namen.value(i);
    // The registered layer's description is preferred to the one of this object, so an instance
    // that has read none can still return names. The object itself is used only when no layer is
    // registered.
    const CAssetSimulationDataBase* db = gib_asset_simulation_datenbank();
    if (!db) db = this;
    const CDBDatenstruktur* s = db->gib_datenstruktur();
    const CDBTabelle* t = s && tabelle >= 0 ? s->finde_tabelle(static_cast<unsigned int>(tabelle)) : nullptr;
    // A missing description, a negative table number and an unknown table all end in this
    // placeholder, so callers get a text instead of an error.
    if (!t) return CQString("?col index?");
    return t->gib_spaltenname(static_cast<unsigned int>(spalte));
}

bool assetsim::pruefe_db_verbunden(bool melden)
{
    // Connected means that the handle exists and is open; a layer alone is not enough.
    if (ist_simulationsdatenbank_verbunden()) return true;
    if (melden) zeige_information(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
    return false;
}

bool assetsim::darf_datenbank_verwalten()
{
    // The order decides: without user administration everyone may manage the database, so the
    // state of the user database must not be asked first.
    if (!mit_benutzerverwaltung()) return true;
    // Without its database nobody's right can be known.
    if (!ist_bv_datenbank_offen()) return false;
    return ist_administrator();
}
