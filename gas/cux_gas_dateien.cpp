// Gas exchange XML and spreadsheet files: the intake of a chosen or dropped
// file and the import and export commands.
#include "gas/cux_gas.h"

#include "gas/cgasthread.h"

#include "gas/cgasjobs.h"
#include "gas/cux_gas_befehle_intern.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "users/db/cbvdatabase.h"

#include <QFile>

using gasbefehl::tr;

namespace {

enum class EArt { netze, stoerungen, odorierungen, excel };

// Runs the import of the kind with its trees emptied before and built again
// after; faults refresh the message list.
void nimm_auf(CUX_Gas& modul, EArt art, const QString& datei, bool loeschen)
{
    if (art == EArt::netze && !pruefe_recht_b_grant()) {
        gasbefehl::fehler(tr("Keine Rechte zum Importieren von Netzdaten !"));
        return;
    }
    if (art == EArt::odorierungen && !pruefe_recht_b_grant()) {
        gasbefehl::fehler(tr("Keine Rechte zum Importieren von Odorierungen !"));
        return;
    }
    modul.schliesse_alle_fenster();
    // The Austrian variants have no odorisation tree.
    const bool mit_baum = !(art == EArt::odorierungen && ist_oesterreich_variante());
    try {
        CGasDatenDock* dock = modul.gib_datendock();
        if (dock && mit_baum) dock->leere_baeume(art == EArt::odorierungen);
        switch (art) {
            case EArt::netze:
                starte_import_netze(datei);
                break;
            case EArt::stoerungen:
                starte_import_stoerungen(datei);
                break;
            case EArt::odorierungen:
                starte_import_odorierungen(datei);
                break;
            case EArt::excel:
                starte_import_stoerungen_excel(datei);
                break;
        }
        if (loeschen) QFile::remove(datei);
        if (dock && mit_baum) dock->fuelle_baeume();
        if (art == EArt::stoerungen || art == EArt::excel) modul.SlotAktualisiereMeldungsliste();
        modul.aktualisiere_fensterzustand();
    } catch (CFehlerBasis& f) {
        gasbefehl::fehler(tr("Fehler beim Import"));
        f.melde(true);
    }
}

// Connection and, for nets and odorisation records, the grant right; then
// the file; empty when the command ends here.
QString waehle_importdatei(const QString& rechte_titel, const QString& rechte_text, const QString& titel,
                           const QString& filter)
{
    if (!pruefe_gas_db_verbunden(true)) return QString();
    if (!rechte_titel.isEmpty() && !pruefe_recht_b_grant()) {
        gasbefehl::hinweis(rechte_titel, rechte_text + "\n" + tr(" 'grant'-Recht ist erforderlich"));
        return QString();
    }
    return waehle_gas_lesedatei(gib_hauptwidget(), &gib_sv_gas_dirs_expnetzxml(), filter, titel);
}

// The file, the log line, the forms closed, the writer run; a thrown error
// is logged and the command goes on.
bool exportiere(CUX_Gas& modul, CQStringSteuer& variable, const QString& art, const QString& name, const char* zeile,
                const char* fehlerzeile, void (*schreiber)(const QString&))
{
    const QString datei = waehle_gas_schreibdatei(gib_hauptwidget(), &variable, art, name, QStringLiteral(".xml"),
                                                  tr("Dateiname zum Speichern vorgeben"));
    if (datei.isEmpty()) return false;
    gasbefehl::info(tr(zeile).arg(datei));
    modul.schliesse_alle_fenster();
    try {
        schreiber(datei);
    } catch (CFehlerBasis& f) {
        gasbefehl::fehler(tr(fehlerzeile));
        f.melde(true);
    }
    return true;
}

}  // namespace

void CUX_Gas::importiere_netze_xml(const QString& datei, bool loeschen)
{
    nimm_auf(*this, EArt::netze, datei, loeschen);
}

void CUX_Gas::importiere_stoerungen_xml(const QString& datei, bool loeschen)
{
    nimm_auf(*this, EArt::stoerungen, datei, loeschen);
}

void CUX_Gas::importiere_odorierungen_xml(const QString& datei, bool loeschen)
{
    nimm_auf(*this, EArt::odorierungen, datei, loeschen);
}

void CUX_Gas::importiere_stoerungen_excel(const QString& datei) { nimm_auf(*this, EArt::excel, datei, false); }

void CUX_Gas::importiere_netzdaten_datei(const QString& datei, bool loeschen) { importiere_netze_xml(datei, loeschen); }

void CUX_Gas::importiere_stoerungsdaten_datei(const QString& datei, bool loeschen)
{
    importiere_stoerungen_xml(datei, loeschen);
}

void CUX_Gas::importiere_odorierungsdaten_datei(const QString& datei, bool loeschen)
{
    importiere_odorierungen_xml(datei, loeschen);
}

void CUX_Gas::SlotImpNetzXML()
{
    const QString datei =
        waehle_importdatei(tr("Netzdaten importieren"), tr("Keine Rechte zum Importieren von Netzdaten !"),
                           tr("Netzdaten auswählen"), tr("Netzdaten (*.xml)"));
    if (!datei.isEmpty()) importiere_netze_xml(datei, false);
}

void CUX_Gas::SlotImpStoerungenXML()
{
    const QString datei =
        waehle_importdatei(QString(), QString(), tr("Störungsdaten auswählen"), tr("Gas-Störungsdaten (*.xml)"));
    if (!datei.isEmpty()) importiere_stoerungen_xml(datei, false);
}

void CUX_Gas::SlotImpOdorierungenXML()
{
    const QString datei =
        waehle_importdatei(tr("Odorierungen importieren"), tr("Keine Rechte zum Importieren von Odorierungen !"),
                           tr("Odorierungen auswählen"), tr("Odorierungen (*.xml)"));
    if (!datei.isEmpty()) importiere_odorierungen_xml(datei, false);
}

void CUX_Gas::SlotExpNetzZEL()
{
    exportiere(*this, gib_sv_gas_dirs_expnetzxml(), tr("ZEL Gas-Netzdaten"), QStringLiteral("gasnetz"),
               "Exportiere Gasnetz in %1", "Fehler beim Export der Netzdaten", &starte_export_netze);
}

void CUX_Gas::SlotExpOdorierungenZEL()
{
    exportiere(*this, gib_sv_gas_dirs_expnetzxml(), tr("ZEL Odorierungsdatensätze"), QStringLiteral("odorierung"),
               "Exportiere Odorierungsdatensätze in %1", "Fehler beim Export der Odorierungsdatensätze",
               &starte_export_odorierungen);
}

void CUX_Gas::SlotExpStoerungenZEL()
{
    if (!gasbefehl::pruefe_stoerungen_komplett()) return;
    if (!exportiere(*this, gib_sv_gas_dirs_expstoexml(), tr("ZEL Gas-Störungsdaten"), QStringLiteral("gasstoerungen"),
                    "Exportiere Gasstoerungen in %1", "Fehler beim Export der Störungsdaten",
                    &starte_export_stoerungen))
        return;
    for (const CGasStoerung* stoerung : CGasStoerung::geladene_stoerungen())
        if (stoerung->gib_pstatus() == 2) {
            gasbefehl::hinweis(QString(), tr("XML-Export: Mindestens eine exportierte Störung ist fehlerhaft!"));
            break;
        }
}

void CUX_Gas::SlotExcelimport()
{
    if (!ist_administrator()) {
        gasbefehl::hinweis(tr("Datenimport aus Excel"), tr("Keine Rechte für diese Aktion vorhanden (admin) !"));
        return;
    }
    schliesse_alle_fenster();
    zeige_protokollfenster();
    const auto& import = gib_gas_befehlsdienste().importiere_erhebungsbogen;
    if (!import) {
        melde_nicht_verfuegbar(tr("Import VU aus BNA-Excel"));
        return;
    }
    import();
}

void CUX_Gas::SlotGasSAP_DROENMEL_Import()
{
    if (!ist_gas_db_verbunden()) {
        gasbefehl::hinweis(QString(),
                           tr("Funktion 'Datenübernahme aus Excel' nur möglich, wenn Datenbank verbunden ist."));
        return;
    }
    if (!ist_administrator()) {
        gasbefehl::hinweis(tr("Datenimport aus Excel"), tr("Keine Rechte für diese Aktion vorhanden (admin) !"));
        return;
    }
    const QString datei = waehle_gas_lesedatei(gib_hauptwidget(), &gib_sv_gas_dirs_impstoesap(),
                                               tr("Störungsdaten (*.xls*)"), tr("SAP Störungsdaten auswählen"));
    if (datei.isEmpty()) return;
    try {
        schliesse_alle_fenster();
        CGasDatenDock* dock = gib_datendock();
        if (dock) dock->leere_baeume(false);
        gasbefehl::info(tr("Importiere Störungen aus %1").arg(datei));
        starte_import_stoerungen_sap(datei);
        if (dock) dock->fuelle_baeume();
        SlotAktualisiereMeldungsliste();
        aktualisiere_fensterzustand();
    } catch (CFehlerBasis& f) {
        gasbefehl::fehler(tr("Fehler beim Import"));
        f.melde(true);
    } catch (...) {
    }
}

void CUX_Gas::SlotImpStoerungenExcel()
{
    if (!pruefe_gas_db_verbunden(true)) return;
    // The file may hold any number of faults from outside: administrators only.
    if (!ist_administrator()) {
        gasbefehl::hinweis(tr("Datenimport aus Excel"), tr("Keine Rechte für diese Aktion vorhanden (admin) !"));
        return;
    }
    const QString datei =
        waehle_gas_lesedatei(gib_hauptwidget(), &gib_sv_gas_dirs_expnetzxml(), tr("Störungsdaten (*.xlsx *.xls *.csv)"),
                             tr("Excel/CSV Störungsdaten auswählen"));
    if (!datei.isEmpty()) importiere_stoerungen_excel(datei);
}
