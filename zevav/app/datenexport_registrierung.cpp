/*
 * Installs callbacks that run the CdEcgWiz wizard modally and hand its choices back to the caller.
 * The export callback is replaced on each registration, while the survey callbacks are filled in
 * only if their slot is still empty. The survey's settings travel in an SVuvAuftrag, which one
 * callback fills from the wizard and another turns into an Excel file.
 */
#include "zevav/app/datenexport_registrierung.h"

#include "zevav/app/befehle1_dienste.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/zevav_anbindung.h"

#include "evaluations/cgbrowser.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqexcel.h"
#include "zevav/bna/cdecgwiz.h"
#include "zevav/model/ecg_export.h"

#include <QDialog>

namespace {

// Decides which kinds the export callback passes on: 9 opens the wizard, 3 ends in the
// not-implemented message and false.
bool ist_assistentenart(int art)
{
    switch (art) {
    case 0: case 1: case 2: case 9: case 10: case 13: case 14: return true;
    default: return false;
    }
}

}  // namespace

void registriere_datenexport_assistent(CUX_Zevav* /*modul*/)
{
    gib_zevav_anbindung().fuehre_exportassistent_aus = [](QWidget* eltern, int art, unsigned& jahr, CQString& datei,
                                                          CQString& auswahl) {
        if (!ist_assistentenart(art)) {
            meldung_nicht_implementiert(QStringLiteral("CdEcgWiz(%1)").arg(art));
            return false;
        }
        CdEcgWiz wizard(eltern, Qt::WindowFlags(), art);
        // The caller's jahr, datei and auswahl are written only after acceptance, so a cancelled
        // wizard leaves them as they were.
        if (wizard.exec() != QDialog::Accepted) return false;
        const SExportAuswahl a = gib_exportauswahl(wizard);
        jahr = a.jahr;
        datei = a.datei;
        auswahl = a.auswahl;
        return true;
    };
    if (!gib_befehlsdienste().fuehre_vuv_assistent_aus) {
        // Works on a copy of the current set, so services registered earlier go back in with it.
        SBefehlsDienste dienste = gib_befehlsdienste();
        dienste.fuehre_vuv_assistent_aus = [](QWidget* eltern, SVuvAuftrag& auftrag) {
            CdEcgWiz wizard(eltern, Qt::WindowFlags(), 0);
            if (wizard.exec() != QDialog::Accepted) return false;
            const SExportAuswahl a = gib_exportauswahl(wizard);
            auftrag.jahr = a.jahr;
            auftrag.nur_rae = wizard.ist_nur_rae();
            auftrag.evu = a.auswahl;
            auftrag.datei = a.datei;
            auftrag.vuv_nummer = wizard.gib_vuv_netzbetreibernummer();
            return true;
        };
        setze_befehlsdienste(dienste);
    }
    // The check looks at the sheet writer alone; the report display is set along with it.
    if (!gib_befehlsdienste().schreibe_vuv_blaetter) {
        SBefehlsDienste dienste = gib_befehlsdienste();
        // The sheet layout comes from the program's configuration.
        dienste.schreibe_vuv_blaetter = [](const SVuvAuftrag& auftrag) {
            CQExcel::setze_schnittstelle(auftrag.excelschnittstelle);
            return CECG_Export().erzeuge_vuv_exceldatei(auftrag.vorlage, auftrag.datei, auftrag.jahr, auftrag.evu,
                                                        auftrag.vuv_nummer, gib_konfiguration(), auftrag.nur_rae);
        };
        dienste.zeige_bericht = [](QWidget* eltern, const QString& seite, const QString& titel) {
            // show() returns at once, so the dialog lives on the heap and deletes itself when
            // closed.
            auto* bericht = new CGBrowserDiag(eltern, CQString("Bericht"));
            bericht->setAttribute(Qt::WA_DeleteOnClose);
            bericht->schreibe_ausgabedatei(CQString(seite), CQString("pruefbericht"));
            bericht->setWindowTitle(titel);
            bericht->show();
        };
        setze_befehlsdienste(dienste);
    }
}
