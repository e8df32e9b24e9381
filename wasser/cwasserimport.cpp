/*
 * Runs the water exchange jobs in two layers. The starters open a window on the GUI thread, start
 * a worker with an operation code and then show the window; the static job bodies, called from
 * that worker, read, write and store. An import body first fills the collections in memory and
 * then gives the shared helper its count and the matching transfer function. A transfer walks a
 * copied list of pointers and offers the shared export loop callbacks that take a position in that
 * list. Messages go to the job's log, which is handed down as a pointer through the calls.
 */
#include "wasser/cwasserimport.h"

#include "sektor/csektorimport.h"
#include "sektor/csektorsqlskript.h"
#include "sektor/sektor_jobs.h"
#include "wasser/cwasseriothread.h"
#include "wasser/db/cwasserdatabase.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/wasser_verbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/cimportconfig.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDebug>

#include <vector>

namespace {

// The context is the window class's name, so free functions and static job bodies find the same
// translations as the window's own tr().
QString tr_job(const char* text) { return QCoreApplication::translate("CWasserImportThread", text); }

// One value for both ends of a job: starte() sets it as the step total and thread_beendet() passes
// it to the job end.
constexpr unsigned WASSER_JOB_MAXIMUM = 110;
// The sector number of the import descriptions.
constexpr int WASSER_SEKTOR = 2;

// A static inside the function is built on first use, so a function can be set before any window
// exists. While it is empty, zeige() uses the modal loop.
std::function<void(CWasserImportThread&)>& ausfuehrung()
{
    static std::function<void(CWasserImportThread&)> f;
    return f;
}

// The labels are functions, not constants, so each call looks up the translation and follows a
// translator installed later.
QString label_netze() { return tr_job("XML-Netzdatei"); }
QString label_stoerungen() { return tr_job("XML-Störungsdatei"); }
QString label_excel() { return tr_job("CSV/Excel-Störungsdatei"); }

const SSektorJobtexte& texte()
{
    static const SSektorJobtexte t{"CWasserImportThread"};
    return t;
}

// Both conditions matter: the transfers use the database pointer without a further test once this
// check has let them pass.
bool verbunden() { return ist_wasser_db_verbunden() && gib_wasser_datenbank(); }

// Reports each line as an input error and then marks the log as failed once. With a null log the
// lines are still passed on; only the mark is left out.
void melde_fehlerzeilen(CQLogBase* log, std::initializer_list<QString> zeilen, const char* methode)
{
    for (const QString& zeile : zeilen)
        melde_sektor_jobzeile(E_EINGABEFEHLER, zeile, log, true, methode);
    if (log) log->setze_fehler();
}

}  // namespace

// ---------------------------------------------------------------------------
// Job bodies

// The exchange writers take no extra text.
void CWasserImport::exportiere_netze(CQLogBase* log, const CQString& datei, int jahr, const CQString&,
                                     bool zel_format)
{
    // The lambda refers to this call's parameters, so the helper has to run it before returning.
    // The year becomes unsigned: the 0 of a ZEL job stays 0, but a negative year would turn into a
    // huge number.
    exportiere_sektordatei(texte(), log, label_netze(), tr_job("Netz(e)"), true, "exportiere_netze", [&] {
        return CWasserNetze::exportiere_xml(datei, static_cast<unsigned int>(jahr), zel_format);
    });
}

void CWasserImport::exportiere_stoerungen(CQLogBase* log, const CQString& datei, int jahr, const CQString&,
                                          bool zel_format)
{
    exportiere_sektordatei(
        texte(), log, label_stoerungen(), tr_job("Störung(en)"), false, "exportiere_stoerungen",
        [&] { return CWasserStoerungen::exportiere_xml(datei, static_cast<unsigned int>(jahr), zel_format); });
}

void CWasserImport::importiere_netze(CQLogBase* log, const CQString& datei)
{
    const int gelesen = importiere_sektordatei(texte(), log, label_netze(), tr_job("Netz(e)"), "importiere_netze",
                                               [&] { return CWasserNetze::importiere_xml(datei, log); });
    // The transfer gets no list of what was just read. It looks through the whole collection for
    // database id -1, so networks loaded earlier but not yet stored go along.
    speichere_gelesene_sektordaten(ist_wasser_db_verbunden(), gelesen, log, &uebertrage_netze_db);
}

void CWasserImport::importiere_stoerungen(CQLogBase* log, const CQString& datei)
{
    const int gelesen =
        importiere_sektordatei(texte(), log, label_stoerungen(), tr_job("Störung(en)"), "importiere_stoerungen",
                               [&] { return CWasserStoerungen::importiere_xml(datei, log); });
    speichere_gelesene_sektordaten(ist_wasser_db_verbunden(), gelesen, log, &uebertrage_stoerungen_db);
}

void CWasserImport::importiere_stoerungen_excel(CQLogBase* log, const CQString& datei)
{
    const char* methode = "importiere_stoerungen_excel";
    // Set ahead of the checks, so it also holds for the early returns below.
    if (log) log->setze_offen_halten();
    // The description has to be loaded first, because the column check below asks for it by the
    // same sector number.
    if (!lade_sektor_importbeschreibung(WASSER_SEKTOR, "/Orvesta/KonfigWasserimport", datei, log)) {
        melde_fehlerzeilen(log,
                           {tr_job("Fehler : Beschreibungsdatei fehlt"),
                            tr_job("Ohne diese Datei ist ein Import aus einer Excel/CSV-Datei nicht möglich!")},
                           methode);
        return;
    }
    CImportConfig* beschreibung = gib_sektor_importbeschreibung(WASSER_SEKTOR);
    // These columns are required for building a fault. The loop stops at the first one missing, so
    // a run reports one block of four lines. A null description counts as a missing column: the
    // report then names e_wn_i_jahr and nothing is read.
    for (const char* spalte : {"e_wn_i_jahr", "e_wn_s_evunr", "e_wn_s_netz_nr", "e_ws_s_nummer"}) {
        if (beschreibung && beschreibung->ist_feld_vorhanden(CQString(spalte))) continue;
        const QString name = QLatin1String(spalte);
        melde_fehlerzeilen(log,
                           {tr_job("Fehler : Definition von %1 fehlt").arg(name),
                            tr_job("Ohne diese Spalte ist ein Erzeugen einer Störung nicht möglich!"),
                            tr_job("Entweder fehlt die Definition von %1 in der Konfigurationsdatei").arg(name),
                            tr_job("oder es Fehlt die entsprechende Spalte in der Excel-Datei")},
                           methode);
        return;
    }
    // Unlike the XML imports, this one reads through the database object, so it needs the pointer
    // before reading starts and not just for storing.
    CWasserDataBase* db = gib_wasser_datenbank();
    if (!db) {
        melde_sektor_jobfehler(log, tr_job("Datenbank NICHT verbunden !"), methode);
        return;
    }
    const int gelesen = importiere_sektordatei(texte(), log, label_excel(), tr_job("Störung(en)"), methode, [&] {
        // The cast gives null when the log is null or is not a CCBaseLog, so the reader must cope
        // with both. The blank line is added after the reader has finished and before its result
        // goes back to the helper.
        const std::pair<int, int> r = db->importiere_excel(datei, nullptr, dynamic_cast<CCBaseLog*>(log));
        if (log) log->neue_textzeile(CQString(" "), 0);
        return r;
    });
    speichere_gelesene_sektordaten(ist_wasser_db_verbunden(), gelesen, log, &uebertrage_stoerungen_db);
}

void CWasserImport::uebertrage_netze_db(CQLogBase* log)
{
    const char* methode = "uebertrage_netze_db";
    // A false result ends the transfer before anything is touched. Below this line the database
    // pointer is used without another test.
    if (!beginne_sektor_dbexport(texte(), verbunden(), tr_job("Export Netze in DB ..."), log, methode)) return;
    CWasserDataBase* db = gib_wasser_datenbank();
    // A copy: the walk must not see networks that come or go meanwhile.
    const std::vector<CWasserNetz*> netze(CWasserNetze::gib_netzliste().begin(), CWasserNetze::gib_netzliste().end());
    SSektorDbExport a;
    // Positions run from 0 to anzahl - 1. Only pointers were copied, so the networks themselves
    // must stay alive until the loop has ended.
    a.anzahl = static_cast<int>(netze.size());
    // Picks the networks still to be stored: a null entry or one with a database id is passed
    // over. The other callbacks dereference the entry untested, so they may run only for positions
    // accepted here.
    a.ist_neu = [&](int i) { return netze[static_cast<size_t>(i)] && netze[static_cast<size_t>(i)]->gib_db_id() == -1; };
    a.name = [&](int i) { return QString(netze[static_cast<size_t>(i)]->gib_schluesseltext(3)); };
    a.vorhanden = [&](int i, bool*) { return db->istNetzVorhanden(*netze[static_cast<size_t>(i)]); };
    a.erzeuge = [&](int i) { return db->create_in_db(*netze[static_cast<size_t>(i)]); };
    a.sichere = [&](int i) {
        CWasserNetz& netz = *netze[static_cast<size_t>(i)];
        // Lifts the write protection on the object in memory ahead of the save; it is not set
        // again here.
        netz.setze_schreibschutz(false);
        return db->save_in_db(netz, true);
    };
    // The placeholders stay open here and are not filled by this function, so a translation has to
    // keep %1 and, in the save message, %2.
    a.text_vorhanden = tr_job("Fehler beim Export - Netz '%1' bereits in DB!");
    a.text_nicht_pruefbar = tr_job("Fehler beim Export - Netz '%1' nicht in DB prüfbar!");
    a.text_sichern = tr_job("Fehler beim Sichern von Netz %1 in Datenbank: %2");
    a.text_abgebrochen = tr_job("- Vorgang wurde abgebrochen !! -");
    // The transfer runs while the arguments are evaluated, so the report is written after it. The
    // callbacks refer to locals of this function and must not be kept beyond this call.
    melde_sektor_dbexport(texte(), exportiere_sektor_in_db(a, log, methode), tr_job("Netz(e)"), log, methode);
}

void CWasserImport::uebertrage_stoerungen_db(CQLogBase* log)
{
    const char* methode = "uebertrage_stoerungen_db";
    if (!beginne_sektor_dbexport(texte(), verbunden(), tr_job("Export Störungen in DB ..."), log, methode)) return;
    CWasserDataBase* db = gib_wasser_datenbank();
    // A copy: the walk must not see faults that come or go meanwhile.
    const std::vector<CWasserStoerung*> stoerungen = CWasserStoerungen::gib_alle();
    SSektorDbExport a;
    a.anzahl = static_cast<int>(stoerungen.size());
    // Same rule as for networks: null entries and faults that already have an id are skipped,
    // which protects the callbacks below. Of three faults with ids 7, -1 and 12, just the second
    // is stored.
    a.ist_neu = [&](int i) {
        return stoerungen[static_cast<size_t>(i)] && stoerungen[static_cast<size_t>(i)]->gib_db_id() == -1;
    };
    a.name = [&](int i) { return QString(stoerungen[static_cast<size_t>(i)]->gib_schluesseltext()); };
    a.vorhanden = [&](int i, bool*) { return db->istStoerungVorhanden(*stoerungen[static_cast<size_t>(i)]); };
    a.erzeuge = [&](int i) { return db->create_in_db(*stoerungen[static_cast<size_t>(i)]); };
    a.sichere = [&](int i) {
        CWasserStoerung& stoerung = *stoerungen[static_cast<size_t>(i)];
        stoerung.setze_schreibschutz(false);
        return db->save_in_db(stoerung, true);
    };
    a.text_vorhanden = tr_job("Fehler beim Export - Störung '%1' bereits in DB!");
    a.text_nicht_pruefbar = tr_job("Fehler beim Export - Störung '%1' nicht in DB prüfbar!");
    a.text_sichern = tr_job("Fehler beim Sichern von Störung %1 in Datenbank: %2");
    a.text_abgebrochen = tr_job("- Vorgang wurde abgebrochen !! -");
    melde_sektor_dbexport(texte(), exportiere_sektor_in_db(a, log, methode), tr_job("Störung(en)"), log, methode);
}

CQString CWasserImport::ausfuehrenSQLScript(const CQString& datei)
{
    CWasserDataBase* db = gib_wasser_datenbank();
    // Both tests come before the connection is used. The message returned has the context
    // CWasserImport, not that of the job window, so it needs its own translation entry.
    if (db == nullptr || !db->ist_verbunden())
        return CQString(QCoreApplication::translate("CWasserImport", "Datenbank ist nicht verbunden !"));
    return CQString(CSektorSqlSkript(QStringLiteral("Wasser")).fuehre_aus(datei, db->gib_verbindung()).bericht);
}

// The function stays in force for the whole process until it is replaced; passing an empty one
// brings back the modal loop.
void CWasserImport::setze_ausfuehrung(std::function<void(CWasserImportThread&)> f) { ausfuehrung() = std::move(f); }

namespace {

// Comes last in each starter, as exec() returns only when the window is closed; a worker started
// after it would begin too late. The job may therefore already be running when the window appears.
void zeige(CWasserImportThread* fenster)
{
    if (ausfuehrung())
        ausfuehrung()(*fenster);
    else
        fenster->exec();
}

}  // namespace

void CWasserImport::netze_exportieren(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz)
{
    auto* fenster = new CWasserImportThread(gib_hauptwidget());
    fenster->starte_netzexport(datei, jahr, zel_format, zusatz);
    zeige(fenster);
}

void CWasserImport::stoerungen_exportieren(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz)
{
    auto* fenster = new CWasserImportThread(gib_hauptwidget());
    fenster->starte_stoerungsexport(datei, jahr, zel_format, zusatz);
    zeige(fenster);
}

void CWasserImport::netze_einlesen(const CQString& datei)
{
    auto* fenster = new CWasserImportThread(gib_hauptwidget());
    fenster->starte_netzimport(datei);
    zeige(fenster);
}

void CWasserImport::stoerungen_einlesen(const CQString& datei)
{
    auto* fenster = new CWasserImportThread(gib_hauptwidget());
    fenster->starte_stoerungsimport(datei);
    zeige(fenster);
}

void CWasserImport::stoerungen_excel_einlesen(const CQString& datei)
{
    auto* fenster = new CWasserImportThread(gib_hauptwidget());
    fenster->starte_excelimport(datei);
    zeige(fenster);
}

// ---------------------------------------------------------------------------
// Windows

CWasserImportThread::CWasserImportThread(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCDiagLog(eltern, titel, flags)
{
    qDebug() << "CImportThread geöffnet";
    setze_abbruch_knopf(true);
}

CWasserImportThread::~CWasserImportThread() = default;

// Common path of the start methods. Title, title line and step total are set before the worker is
// created, so its lines and progress cannot come ahead of them. An empty title line adds no line,
// as with both fault imports.
void CWasserImportThread::starte(int modus, const CQString& datei, int jahr, const CQString& zusatz,
                                 const QString& fenstertitel, const QString& titelzeile)
{
    setWindowTitle(fenstertitel);
    if (!titelzeile.isEmpty())
        neue_titelzeile(CQString(titelzeile));
    setze_gesamtschritte(WASSER_JOB_MAXIMUM);
    starte_thread(new CWasserIOThread(this, modus, datei, jahr, zusatz));
}

void CWasserImportThread::starte_netzexport(const CQString& datei, int jahr, bool zel_format, const CQString& zusatz)
{
    // The ZEL format takes neither year nor extra text: a call with year 2020 and zel_format true
    // starts code 2 with year 0 and an empty text.
    if (zel_format)
        starte(WASSERVORGANG_EXP_NETZ_ZEL, datei, 0, CQString(), tr("Orvesta - Netze exportieren (ZEL-Tauschformat)"),
               tr("Netze exportieren (ZEL-Tauschformat)"));
    else
        starte(WASSERVORGANG_EXP_NETZ, datei, jahr, zusatz, tr("Orvesta - Netze exportieren (DVGW-Format)"),
               tr("Netze exportieren (DVGW-Format)"));
}

void CWasserImportThread::starte_stoerungsexport(const CQString& datei, int jahr, bool zel_format,
                                                 const CQString& zusatz)
{
    // The same split as for networks, with codes 4 and 3.
    if (zel_format)
        starte(WASSERVORGANG_EXP_STOERUNG_ZEL, datei, 0, CQString(),
               tr("Orvesta - Störungen exportieren (ZEL-Tauschformat)"), tr("Störungen exportieren (ZEL-Tauschformat)"));
    else
        starte(WASSERVORGANG_EXP_STOERUNG, datei, jahr, zusatz, tr("Orvesta - Störungen exportieren (DVGW-Format)"),
               tr("Störungen exportieren (DVGW-Format)"));
}

void CWasserImportThread::starte_netzimport(const CQString& datei)
{
    starte(WASSERVORGANG_IMP_NETZ, datei, 0, CQString(), tr("Orvesta - Wasser XML Netze einlesen"),
           tr("XML Netze einlesen"));
}

void CWasserImportThread::starte_stoerungsimport(const CQString& datei)
{
    // This window title is a fixed text that does not pass through tr(), so it stays German in
    // every language.
    starte(WASSERVORGANG_IMP_STOERUNG, datei, 0, CQString(), QString::fromUtf8("Orvesta - Wasser XML Störungen einlesen"),
           QString());
}

void CWasserImportThread::starte_excelimport(const CQString& datei)
{
    starte(WASSERVORGANG_IMP_EXCEL, datei, 0, CQString(), QString::fromUtf8("Orvesta Wasser - Excel Störungen einlesen"),
           QString());
}

void CWasserImportThread::thread_beendet()
{
    beende_sektor_jobfenster(*this, *this, WASSER_JOB_MAXIMUM, tr("- Vorgang beendet -"),
                             tr("ACHTUNG - Es sind Fehler aufgetreten !"));
}

// Differs from the dialog window in its base class and has no start methods, so whoever uses it
// starts the worker.
CWasserImportThreadW::CWasserImportThreadW(QWidget* eltern, const CQString& titel, Qt::WindowFlags flags)
    : CCWidgetLog(eltern, titel, flags)
{
    qDebug() << "CImportThreadW geöffnet";
}

CWasserImportThreadW::~CWasserImportThreadW() = default;

void CWasserImportThreadW::thread_beendet()
{
    beende_sektor_jobfenster(*this, *this, WASSER_JOB_MAXIMUM, tr("- Vorgang beendet -"),
                             tr("ACHTUNG - Es sind Fehler aufgetreten !"));
}
