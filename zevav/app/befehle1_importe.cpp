// The import commands of the electricity module: guards (database, right,
// global lock), the file choice remembered per kind, the FNN check and the
// hand-over to the import operation; the batch entries of the imports.
#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/programm_batch.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/db/importstarter.h"
#include "zevav/db/importthread.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_xmlimport.h"

#include <QMainWindow>
#include <QMessageBox>

namespace {

// Tree numbers handed to the hook that empties a tree of the dock.
constexpr int NETZBAUM = 0;
constexpr int STOERUNGSBAUM = 1;

enum class EArt { netze, stoerungen, strukturen };

// Single bits, so a row can combine its checks: DB | SPERRE is 5, and testing it against RECHT
// gives 0.
enum EPruefung : unsigned { DB = 1, RECHT = 2, SPERRE = 4 };

// Describes one import command as data, so that a single prologue serves them all. The checks run
// in a fixed order, whatever order a row names them in.
struct SImport {
    EArt art;
    unsigned pruefungen;
    // Title and filter are kept as source texts and translated at the call, because the rows are
    // initialised before a translator can be installed.
    const char* titel;
    const char* filter;
    // The setting behind the file dialog's start folder, fetched only when the command runs. Rows
    // naming the same function share the remembered file.
    CQStringSteuer& (*verzeichnis)();
    bool fnn_pruefung;
};

QWidget* eltern(const CUX_Zevav& modul)
{
    return modul.fhauptfenster ? static_cast<QWidget*>(modul.fhauptfenster) : gib_hauptwidget();
}

void kritisch(const CUX_Zevav& modul, const QString& text)
{
    QMessageBox::critical(eltern(modul), gib_programmname(), text, QMessageBox::Ok);
}

// Silent when the grant right is present, otherwise explains the refusal and returns false. Only
// structures have a wording of their own; the other kinds get the one for networks.
bool hat_importrecht(const CUX_Zevav& modul, EArt art)
{
    if (CUserMan::gib_b_grant()) return true;
    const bool struktur = art == EArt::strukturen;
    // The box starts without a standard button because its single, translated one is added below.
    QMessageBox box(QMessageBox::Information,
                    struktur ? QObject::tr("Strukturdaten importieren") : QObject::tr("Netzdaten importieren"),
                    struktur ? QObject::tr("Keine Rechte zum Importieren von Strukturdaten !\n 'grant'-Recht ist "
                                           "erforderlich")
                             : QObject::tr("Keine Rechte zum Importieren von Netzdaten !\n 'grant'-Recht ist "
                                           "erforderlich"),
                    QMessageBox::NoButton, eltern(modul));
    box.addButton(QObject::tr("&Ok"), QMessageBox::AcceptRole);
    box.exec();
    return false;
}

// Returns true at once when no global lock is reported. Otherwise it builds one message from a
// heading and a likely cause, both chosen by kind, around the common text about the locked tables.
bool ist_frei(const CUX_Zevav& modul, EArt art)
{
    if (!gib_menue_dienste().ist_global_gesperrt()) return true;
    QString erste, ursache;
    // Each kind needs its case; a new one without it would leave heading and cause empty in the
    // message.
    switch (art) {
    case EArt::stoerungen:
        erste = QObject::tr("Fehler beim Import von Störungen");
        ursache = QObject::tr("Mögliche Ursache: Import von Störungsdaten ist bereits aktiv");
        break;
    case EArt::netze:
        erste = QObject::tr("Fehler beim Import von Netzen");
        ursache = QObject::tr("Mögliche Ursache: Import von Netzdaten ist bereits aktiv");
        break;
    case EArt::strukturen:
        erste = QObject::tr("Fehler beim Import eines Strukturdatensatzes");
        ursache = QObject::tr("Mögliche Ursache: Import von Strukturdatensatzes ist bereits aktiv");
        break;
    }
    kritisch(modul, erste + QStringLiteral("\n\n") + QObject::tr("Die Datenbanktabellen sind zur Zeit global gelock!") +
                        QLatin1Char('\n') + ursache + QStringLiteral("\n\n") +
                        QObject::tr("Wiederholen Sie den Vorgang bitte später."));
    return false;
}

// The common prologue; the chosen file, empty when a step refused.
CQString waehle_importdatei(const CUX_Zevav& modul, const SImport& i)
{
    // Every check that refuses has already told the user why, so the caller only sees an empty
    // name and stops. All checks come before the dialog, so no file is asked for in vain.
    // STOERUNG_PSI with 1 + 2 + 4 = 7 passes through all three, NETZ_BIN with 3 skips the lock.
    if ((i.pruefungen & DB) && !gib_befehlsdienste().pruefe_datenbank()) return {};
    if ((i.pruefungen & RECHT) && !hat_importrecht(modul, i.art)) return {};
    if ((i.pruefungen & SPERRE) && !ist_frei(modul, i.art)) return {};
    const CQString datei(gib_befehlsdienste().waehle_datei_lesen(eltern(modul), &i.verzeichnis(),
                                                                  QObject::tr(i.filter), QObject::tr(i.titel)));
    // Cancelling the dialog is no error and stays without a message.
    if (datei.isEmpty()) return {};
    // Only the file itself can show whether it is an FNN file, so this check has to follow the
    // choice.
    if (i.fnn_pruefung && !ist_fnn_datei(datei)) {
        kritisch(modul, QObject::tr("Datei %1 ist keine FNN-Datei!").arg(datei));
        return {};
    }
    return datei;
}

// Does nothing without a dock or while no service for emptying is registered.
void leere_baum(CDockAuswahl* dock, int baum)
{
    const auto& leeren = gib_zevav_anbindung().leere_datenbaum;
    if (dock && leeren) leeren(dock, baum);
}

// Runs a binary import; the dock and the actions follow in every case.
void importiere_binaer(CUX_Zevav& modul, const CQString& datei, const char* logtext,
                       const std::function<void(const CQString&)>& import)
{
    // The log text must contain %1, which is replaced by the file name.
    CQCat::gib_instanz()->info(CQString(QObject::tr(logtext).arg(datei)));
    try {
        import(datei);
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(CQString(QObject::tr("Fehler beim Import")));
        fehler.melde(true);
        kritisch(modul, QObject::tr("Fehler beim Import!"));
        zeige_protokollfenster();
    }
    // Placed after the catch block because the callers have emptied the trees beforehand; a
    // reported failure would otherwise leave them empty although data are still there.
    modul.aktualisiere_datenbaum();
    modul.aktualisiere_toolbars();
}

const SImport NETZ_BIN{EArt::netze, DB | RECHT, "Binäre Netzdaten auswählen", "Netzdaten (*.dat)",
                       &gib_sv_privat_dirs_impnetzvdnbin, false};
// Differs from NETZ_VDN only in the FNN check; both remember their file in the same setting, as
// does STRUKTUR.
const SImport NETZ_FNN{EArt::netze, DB | RECHT, "XML Netzdaten auswählen", "Netzdaten (*.xml)",
                       &gib_sv_privat_dirs_impnetzvdnxml, true};
const SImport NETZ_VDN{EArt::netze, DB | RECHT, "XML Netzdaten auswählen", "Netzdaten (*.xml)",
                       &gib_sv_privat_dirs_impnetzvdnxml, false};
const SImport STRUKTUR{EArt::strukturen, DB | RECHT, "XML Strukturdaten auswählen", "Strukturdaten (*.xml)",
                       &gib_sv_privat_dirs_impnetzvdnxml, false};
// Remembers its file in the setting of the XML fault import, so a choice here also moves the start
// folder of that dialog, and the reverse.
const SImport STRUKTUR_EXCEL{EArt::strukturen, DB | SPERRE, "Excel Strukturdatensatz auswählen",
                             "Strukturdatensatzes (*.xlsx)", &gib_sv_privat_dirs_impstoevdnxml, false};
const SImport STOERUNG_BIN{EArt::stoerungen, DB, "Binäre Störungsdaten auswählen", "Störungsdaten (*.dat)",
                           &gib_sv_privat_dirs_impstoevdnbin, false};
const SImport STOERUNG_FNN{EArt::stoerungen, DB | SPERRE, "XML Störungsdaten auswählen", "Störungsdaten (*.xml)",
                           &gib_sv_privat_dirs_impstoevdnxml, true};
const SImport STOERUNG_VDN{EArt::stoerungen, DB | SPERRE, "XML Störungsdaten auswählen", "Störungsdaten (*.xml)",
                           &gib_sv_privat_dirs_impstoevdnxml, false};
const SImport STOERUNG_EXCEL{EArt::stoerungen, DB | SPERRE, "Excel/CSV Störungsdaten auswählen",
                             "Störungsdaten (*.xls *.xlsx *.csv)", &gib_sv_privat_dirs_impstoevdnxml, false};
const SImport STOERUNG_PSI{EArt::stoerungen, DB | RECHT | SPERRE, "PSIcommand Störungsdatei auswählen",
                           "Störungsdaten (*.xml *.txt)", &gib_sv_privat_dirs_impstoevdnxml, false};
// Shares the remembered file with the fault imports, not with the other network imports.
const SImport NETZ_EXCEL{EArt::netze, DB | SPERRE, "Excel/CSV Netzdaten auswählen",
                         "Netzdaten (*.xls *.xlsx *.csv)", &gib_sv_privat_dirs_impstoevdnxml, false};

// The batch run imports and evaluates through the module's commands.
const bool batch_registriert = [] {
    // Runs while static objects are initialised, before main; the constant exists only to trigger
    // it. No module need exist yet, so each command receives the module as an argument when it is
    // called.
    SZevavBatchBefehle b;
    b.importiere_netzdatei = [](CUX_Zevav* m, const QString& datei) { m->importiere_netzdaten(CQString(datei), false); };
    b.importiere_stoerungsdatei = [](CUX_Zevav* m, const QString& datei) {
        m->importiere_stoerungen_batch(CQString(datei));
    };
    b.importiere_strukturdatei = [](CUX_Zevav* m, const QString& datei) {
        m->importiere_struktur_batch(CQString(datei));
    };
    b.werte_aus = [](CUX_Zevav* m, const QString& inf, int jahr, const QString& evu, const QString& excel) {
        // The order of the arguments changes here: the batch run passes the job file first, the
        // module expects year and operator before it.
        m->starte_batch_auswertungen(jahr, evu, inf, excel);
    };
    CZevavBatch::gib_instanz().setze_batch_befehle(std::move(b));
    return true;
}();

}  // namespace

// Windows and tree are cleared only once a file is chosen, so a refusal or a cancelled dialog
// leaves them as they were. They go before the import starts, so that neither shows old networks
// while it runs.
void CUX_Zevav::SlotImpNetzBin()
{
    const CQString datei = waehle_importdatei(*this, NETZ_BIN);
    if (datei.isEmpty()) return;
    schliesse_netzfenster();
    leere_baum(fdock, NETZBAUM);
    importiere_binaer(*this, datei, "Importiere Netze aus %1", gib_befehlsdienste().netzimport_binaer);
}

void CUX_Zevav::SlotImpNetzFNN()
{
    const CQString datei = waehle_importdatei(*this, NETZ_FNN);
    if (!datei.isEmpty()) importiere_netzdaten(datei, false);
}

void CUX_Zevav::SlotImpNetzVDN()
{
    const CQString datei = waehle_importdatei(*this, NETZ_VDN);
    if (!datei.isEmpty()) importiere_netzdaten(datei, false);
}

void CUX_Zevav::SlotImpStruktur()
{
    const CQString datei = waehle_importdatei(*this, STRUKTUR);
    if (!datei.isEmpty()) importiere_strukturdaten_datei(datei);
}

void CUX_Zevav::SlotImpStrukturExcel()
{
    const CQString datei = waehle_importdatei(*this, STRUKTUR_EXCEL);
    // Called without a test, since this member falls back to the real operation and is not left
    // empty.
    if (!datei.isEmpty()) gib_befehlsdienste().strukturimport_excel(datei);
}

void CUX_Zevav::SlotImpStoerungenBin()
{
    const CQString datei = waehle_importdatei(*this, STOERUNG_BIN);
    if (datei.isEmpty()) return;
    schliesse_stoerungsfenster();
    // A fault import empties both trees, whereas the binary network import leaves the fault tree
    // alone.
    leere_baum(fdock, NETZBAUM);
    leere_baum(fdock, STOERUNGSBAUM);
    importiere_binaer(*this, datei, "Importiere Störungen aus %1", gib_befehlsdienste().stoerungsimport_binaer);
}

void CUX_Zevav::SlotImpStoerungenFNN()
{
    const CQString datei = waehle_importdatei(*this, STOERUNG_FNN);
    if (!datei.isEmpty()) importiere_stoerungsdaten(datei, false);
}

void CUX_Zevav::SlotImpStoerungenVDN()
{
    const CQString datei = waehle_importdatei(*this, STOERUNG_VDN);
    if (!datei.isEmpty()) importiere_stoerungsdaten(datei, false);
}

void CUX_Zevav::SlotImpStoerungenExcel()
{
    const CQString datei = waehle_importdatei(*this, STOERUNG_EXCEL);
    if (!datei.isEmpty()) ImpStoerungenExcel(datei);
}

void CUX_Zevav::SlotKalvendraAbgleich()
{
    // The import is a job operation of a later layer.
    if (!CImport::gib_vorgang(VORGANG_PSI_STOERUNGEN)) {
        // Tested ahead of the common prologue, so no checks run and no file is asked for when
        // nothing could import it.
        meldung_nicht_implementiert(QStringLiteral("SlotKalvendraAbgleich()"));
        return;
    }
    const CQString datei = waehle_importdatei(*this, STOERUNG_PSI);
    if (datei.isEmpty()) return;
    starte_psi_stoerungen_einlesen(datei);
    // Refreshes the tree only; unlike after a binary import, the toolbars are not updated here.
    aktualisiere_datenbaum();
}

void CUX_Zevav::SlotImpNetzeExcel()
{
    const CQString datei = waehle_importdatei(*this, NETZ_EXCEL);
    if (!datei.isEmpty()) importiere_netze_excel(datei);
}

// Bypasses the common prologue with its checks and file dialog: the batch run brings the file name
// along and has nobody to answer a box.
void CUX_Zevav::importiere_stoerungen_batch(const CQString& datei) { importiere_stoerungsdaten(datei, false); }

void CUX_Zevav::importiere_struktur_batch(const CQString& datei) { importiere_strukturdaten_datei(datei); }

void CUX_Zevav::importiere_strukturdaten_datei(const CQString& datei)
{
    // Structure files are not imported here.
    (void)datei;
}
