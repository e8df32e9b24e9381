/*
 * Runs one XML fault import inside the constructor of CImportStoeXML: settings first, then the
 * read with its counts in the log, then the save, the wait cursor and the end event. With a
 * database and outside the client, a CImportStapel hangs itself into the static batch sink of
 * CXmlParser before reading starts, so batches are exported and freed while the file is still
 * being read. Its beende later exports the rest and closes that same export. Exceptions from the
 * read end up in the log, and the closing steps after it still run.
 */
#include "zevav/db/stoerung_xml_import.h"

#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stoerung_xmlimport.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/xmlparser.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/cbatchlauf.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/ccdateilog.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QWidget>

#include <exception>
#include <memory>
#include <vector>

namespace {

const char* const METHODE = "CImportStoeXML";

QString tr(const char* text) { return QCoreApplication::translate("CImportStoeXML", text); }

// A null log drops the message, so the job can report without testing the pointer at each call.
void melde(int typ, const QString& text, CCBaseLog* log)
{
    if (log)
        protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(METHODE), CQString(text), log);
}

void leerzeile(CCBaseLog* log)
{
    if (log)
        log->schreibe_zeile(CQString(" "), 0);
}

// The mode line of a mode and its counter; empty for modes without one.
QString moduszeile(unsigned modus, const SStoerungImport& z)
{
    // Mode 1 counts neu_nummeriert, modes 2 to 4 count zusammengefuehrt. Mode 2 with a count of 3
    // gives the line ending in "überschrieben" with 3 filled in; a count of 0 gives an empty text,
    // and the caller then writes no line. Mode 5 has no line, even where it overwrites.
    QString text;
    int anzahl = z.zusammengefuehrt;
    switch (modus) {
    case 1:
        text = tr("von den gelesenen Störung(en): %1 Störung(en)  - umbenannt");
        anzahl = z.neu_nummeriert;
        break;
    case 2: text = tr("von den gelesenen Störung(en): %1 Störung(en)  - überschrieben"); break;
    case 3:
    case 4: text = tr("von den gelesenen Störung(en): %1 Störung(en)  - gemischt"); break;
    default: return QString();
    }
    return anzahl > 0 ? text.arg(anzahl) : QString();
}

// The wait cursor belongs to the GUI thread.
void wartecursor_aus()
{
    const auto aus = [] {
        bool pfeil = false;
        setze_wartecursor(false, &pfeil);
    };
    // The lambda captures nothing, so the queued call can still run after the job object has been
    // deleted. Without an application object there is no queue to post to, and the call is made
    // directly.
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        aus();
    else
        QMetaObject::invokeMethod(app, aus, Qt::QueuedConnection);
}

void melde_ende()
{
    // postEvent may be called from the worker thread and takes ownership of the event, which is
    // why it is created with new and not deleted here. Without a main window no event is created.
    if (QWidget* haupt = gib_hauptwidget())
        QCoreApplication::postEvent(haupt, new CImportStoeXMLEvent(CQString(), 0, nullptr));
}

bool hat_fehlerzeile(const CCBaseLog* log, const CCDateiLog* protokoll)
{
    // A null log counts as one without an error line, so with both null the result is false.
    return (log && !log->ist_fehlerfrei()) || (protokoll && !protokoll->ist_fehlerfrei());
}

// The constant exists for its initialiser, which registers the job when the program's static
// objects are built. The constructor does the whole import, so the object is deleted as soon as it
// returns.
const bool kRegistriert = [] {
    CImport::registriere_vorgang(VORGANG_STOERUNGEN_XML, [](SVorgangsAufruf& a) {
        delete new CImportStoeXML(a.log, a.protokoll, a.datei);
    });
    return true;
}();

}  // namespace

CImportStoeXMLEvent::CImportStoeXMLEvent(const CQString& datei, const int& teil, QThread* thread)
    : QEvent(static_cast<QEvent::Type>(TYP)), fdatei(datei), fteil(teil), fthread(thread)
{
}

namespace CImport {

bool ist_import_ueberschreibend(unsigned modus, unsigned kundenversion)
{
    return modus == 2 || modus == 3 || modus == 4 || (modus == 5 && kundenversion == 2);
}

CImportStapel::CImportStapel(CQLogBase* zweitlog, CQLogBase* log, bool ueberschreiben, bool strukturupdate)
    : fzweitlog(zweitlog), flog(log), fueberschreiben(ueberschreiben), fstrukturupdate(strukturupdate)
{
    // The sink is static and holds this, so only one CImportStapel may live at a time and its
    // address must not change.
    CXmlParser::gstapel_senke = [this](const std::vector<CStoerung*>& stapel) { speichere(stapel); };
}

// Also covers the runs that never reach beende, such as a failed read; otherwise the parser would
// keep calling a destroyed object.
CImportStapel::~CImportStapel() { CXmlParser::gstapel_senke = nullptr; }

CStoerungsExport& CImportStapel::gib_export()
{
    // Created at the first batch or, if none came, in beende. A run that reads no fault therefore
    // never creates an export.
    if (!fexport)
        fexport = std::make_unique<CStoerungsExport>(fzweitlog, flog, fueberschreiben, fstrukturupdate);
    return *fexport;
}

void CImportStapel::speichere(const std::vector<CStoerung*>& stapel)
{
    // The result holds one flag for each fault in the order of stapel. For A, B, C with true,
    // false, true, A and C are freed and B stays in memory. Pointers to freed faults must not be
    // used afterwards.
    const std::vector<bool> durch = gib_export().exportiere(stapel);
    // A fault not stored stays, writable, as after ExpDBStoerung.
    std::vector<CStoerung*> frei;
    for (std::size_t i = 0; i < stapel.size(); ++i)
        if (durch[i])
            frei.push_back(stapel[i]);
    CXmlParser::gib_importierte_frei(frei);
}

bool CImportStapel::beende()
{
    // The sink goes first, so no further batch can enter the export while it is being closed. The
    // remaining faults must be handed over before e.beende, and the export object is dropped only
    // after its result has been taken.
    CXmlParser::gstapel_senke = nullptr;
    CStoerungsExport& e = gib_export();
    // A copy: the list must not move under the export.
    const std::vector<CStoerung*> alle = gib_alle_stoerungen();
    e.exportiere(alle);
    const bool ergebnis = e.beende();
    fexport.reset();
    return ergebnis;
}

}  // namespace CImport

CImportStoeXML::CImportStoeXML(CCBaseLog* log, CCDateiLog* protokoll, const CQString& datei)
{
    const QString label = tr("XML-Störungsdatei");
    if (log && !gib_batchlauf().ist_batch())
        log->setze_offen_halten();
    leerzeile(log);
    const unsigned limit = gib_sv_orvesta_xml_split_limit().gib_wert();

    // Filled only when importiere_xml returns. After an exception it keeps its initial counts, and
    // the test of gelesen further down works on those.
    SStoerungImport z;
    const unsigned modus = gib_mode_stoerungs_import();
    const bool ueberschreiben = CImport::ist_import_ueberschreibend(modus, gib_amisc_kundenversion());
    // Every value other than E_NEIN switches the structure update on.
    const bool strukturupdate = gib_ebool_einstellung("/Privat/Import_Bearbeiter") != E_NEIN;
    // Outside the client the faults read are saved while the file is read.
    std::unique_ptr<CImport::CImportStapel> stapel;
    // Left null in the client and without a database; the save below then goes through
    // ExpDBStoerung instead of beende.
    if (CImport::ist_datenbank_verbunden() && !ist_client_modus(CSessionVars::gib_instanz()))
        stapel = std::make_unique<CImport::CImportStapel>(protokoll, log, ueberschreiben, strukturupdate);
    try {
        z = importiere_xml(datei, protokoll, log, limit);
        melde(5,
              tr("Import aus %1 - gelesen: %2 Störung(en)  - überlesen: %3 Störung(en)")
                  .arg(label)
                  .arg(z.gelesen)
                  .arg(z.uebersprungen),
              log);
        if (z.gelesen > 0) {
            leerzeile(log);
            // A single fault that failed its check changes the message type from 5 to 4.
            melde(z.pruefung_fehler > 0 ? 4 : 5,
                  tr("von den gelesenen Störung(en): Prüfung Ok: %1 Störung(en) - Fehlerhaft :%2 Störung(en)")
                      .arg(z.pruefung_ok)
                      .arg(z.pruefung_fehler),
                  log);
        }
        const QString zeile = moduszeile(modus, z);
        if (!zeile.isEmpty()) {
            leerzeile(log);
            melde(4, zeile, log);
        }
    } catch (CFehlerBasis& fehler) {
        melde(2, tr("Fehler beim Import aus %1").arg(label), log);
        fehler.melde(true);
    } catch (const std::exception& fehler) {
        melde(2, tr("Fehler beim Import aus %1").arg(label) + QStringLiteral(": ")
                     + QString::fromLocal8Bit(fehler.what()),
              log);
    }

    // In the client the reader has sent each fault to the server as it
    // completed it: a second export would store it again.
    const bool beim_server_gespeichert =
        ist_client_modus(CSessionVars::gib_instanz()) && gib_xml_import_dienste().import_stoerung;
    if (z.gelesen > 0 && !beim_server_gespeichert) {
        leerzeile(log);
        const bool gespeichert = stapel ? stapel->beende()
                                        : CImport::ExpDBStoerung(protokoll, log, ueberschreiben, strukturupdate);
        // A save that failed without saying so still fails the job.
        if (!gespeichert && !hat_fehlerzeile(log, protokoll))
            melde(2, tr("Die Störungen wurden nicht vollständig in der Datenbank gespeichert"), log);
    }

    // Reached after success and after a caught failure alike, so the cursor is reset and the main
    // window gets its end event in both cases.
    wartecursor_aus();
    melde_ende();
}
