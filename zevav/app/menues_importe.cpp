// Guards of the exports, starts of the network and fault imports, the
// import description of the Excel imports, and the notices of commands that
// this build does not carry out.
#include "zevav/app/bna_exceldialog.h"
#include "zevav/app/bna_uebertragung_registrierung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/menues_dienste.h"
#include "zevav/app/zevav_anbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/anmeldung/cuserman.h"
#include "zevav/db/netzfilter.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/stromglobal.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Window kinds for schliesse_datenfenster; the values must match those of the same names in
// menues_export.cpp.
constexpr int NETZFENSTER = 1;
constexpr int STOERUNGSFENSTER = 2;
// Trees for leere_datenbaum, a numbering of its own: 1 is the fault tree here but the network
// windows above.
constexpr int NETZBAUM = 0;
constexpr int STOERUNGSBAUM = 1;

// Box titled with the program name and the given buttons, the first the
// default; the index of the pressed button, escape when closed otherwise.
int frage(QMessageBox::Icon symbol, const QString& text, const QStringList& knoepfe, int escape)
{
    // knoepfe must not be empty and escape must be an index into it, since both are used below to
    // pick buttons.
    QMessageBox box(symbol, gib_programmname(), text, QMessageBox::NoButton, gib_hauptwidget());
    QList<QAbstractButton*> liste;
    // The buttons share one role, so the answer is told by the position in the list, not by the
    // role.
    for (const QString& k : knoepfe) liste << box.addButton(k, QMessageBox::AcceptRole);
    box.setDefaultButton(static_cast<QPushButton*>(liste.first()));
    box.setEscapeButton(liste.at(escape));
    box.exec();
    // A clicked button that is not in the list, or none, gives -1 and counts as escape.
    const int index = liste.indexOf(box.clickedButton());
    return index < 0 ? escape : index;
}

// Clearing a tree before an import never stops it.
void leere_baum(CDockAuswahl* dock, int baum)
{
    // Without a dock or without the hook nothing is cleared. A CFehlerBasis from the hook is
    // swallowed, so the import goes on with the tree as it stands.
    const auto& leeren = gib_zevav_anbindung().leere_datenbaum;
    if (!dock || !leeren) return;
    try {
        leeren(dock, baum);
    } catch (CFehlerBasis&) {
    }
}

void melde_fehler(const char* text, CFehlerBasis& fehler)
{
    CQCat::gib_instanz()->error(CQString(QObject::tr(text)));
    fehler.melde(true);
}

}  // namespace

// True means go on. Without active filters nobody is asked; else "Ja" is index 0 and gives true,
// while "Nein" or closing the box gives 1 and so false. "Ja" is also the default button, so Enter
// continues.
bool CUX_Zevav::bestaetige_aktive_filter()
{
    if (ist_filter_neutral() && !ist_netzfilter_aktiv(false)) return true;
    const QString text = tr("Achtung: Netzfilter bzw. Störungsfilter sind aktiv.\nWenn Sie den Vorgang fortsetzen "
                            "werden möglicherweise nicht alle Daten erfasst.") +
                         QLatin1Char('\n') + tr("Soll der Vorgang fortgesetzt werden?");
    return frage(QMessageBox::Question, text, {tr("Ja"), tr("Nein")}, 1) == 0;
}

bool CUX_Zevav::pruefe_dso_flag()
{
    if (!ist_dso_auswertung()) return true;
    frage(QMessageBox::Warning,
          tr("Abbruch") + QLatin1Char('\n') + tr("ACHTUNG: Funktion unzulässig, wenn Flag 'DSO-Auswertung' gesetzt ist."),
          {tr("Ok")}, 0);
    return false;
}

// An empty name leaves windows and tree alone. Otherwise both are cleared first and then the
// import starts; this method does not refresh the tree afterwards.
void CUX_Zevav::importiere_netze_excel(const CQString& datei)
{
    if (datei.isEmpty()) return;
    schliesse_datenfenster(true, NETZFENSTER);
    leere_baum(fdock, NETZBAUM);
    try {
        gib_menue_dienste().netzimport_excel(datei);
    } catch (CFehlerBasis& fehler) {
        melde_fehler("Fehler beim Start des Imports", fehler);
    }
}

// The right is checked before windows close. The file is deleted when the import returns true and
// danach_loeschen is set; after a false result the tree and toolbars are still refreshed, whereas
// a CFehlerBasis skips deletion and refresh.
void CUX_Zevav::importiere_netzdaten(const CQString& datei, bool danach_loeschen)
{
    if (!CUserMan::gib_b_grant()) {
        CQCat::gib_instanz()->error(CQString(tr("Keine Rechte zum Importieren von Netzdaten !")));
        return;
    }
    schliesse_datenfenster(true, NETZFENSTER);
    try {
        // Called directly instead of through leere_baum: an error while clearing ends the import
        // here, before the file is read.
        if (fdock && gib_zevav_anbindung().leere_datenbaum) gib_zevav_anbindung().leere_datenbaum(fdock, NETZBAUM);
        // A file whose import failed stays.
        if (gib_menue_dienste().netzimport_xml(datei) && danach_loeschen) QFile::remove(datei);
        aktualisiere_datenbaum();
        aktualisiere_toolbars();
    } catch (CFehlerBasis& fehler) {
        melde_fehler("Fehler beim Import", fehler);
    }
}

// The lock check comes before the first change, so locked tables leave windows and trees as they
// were. After that the controls stay locked for the time of the import, and both the normal path
// and the CFehlerBasis path unlock them before returning.
void CUX_Zevav::importiere_stoerungsdaten(const CQString& datei, bool danach_loeschen)
{
    if (datei.isEmpty()) return;
    if (gib_menue_dienste().ist_global_gesperrt()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Kein Import möglich, die Datenbanktabellen sind zur Zeit global gelock!")));
        return;
    }
    schliesse_datenfenster(true, STOERUNGSFENSTER);
    leere_baum(fdock, NETZBAUM);
    leere_baum(fdock, STOERUNGSBAUM);
    sperre_bedienung(true);
    try {
        // The file is removed while the controls are still locked, and a false result keeps it.
        if (gib_menue_dienste().stoerungsimport_xml(datei) && danach_loeschen) QFile::remove(datei);
    } catch (CFehlerBasis& fehler) {
        // No end of the job will unlock the controls.
        sperre_bedienung(false);
        melde_fehler("Fehler beim Start des Imports", fehler);
        return;
    }
    // The job has ended when its window closes.
    sperre_bedienung(false);
    aktualisiere_datenbaum();
    aktualisiere_toolbars();
}

bool CUX_Zevav::lies_importbeschreibung(bool netzimport, const CQString& datei, CQLogBase* job)
{
    return CImport::lade_importbeschreibung(netzimport, datei, job);
}

// Same sequence as importiere_stoerungsdaten, but without deleting the file; a change to the
// locking or the refresh belongs in both.
void CUX_Zevav::ImpStoerungenExcel(const CQString& datei)
{
    if (datei.isEmpty()) return;
    // The faults it reads are saved like those of an exchange file.
    if (gib_menue_dienste().ist_global_gesperrt()) {
        CQCat::gib_instanz()->error(
            CQString(tr("Kein Import möglich, die Datenbanktabellen sind zur Zeit global gelock!")));
        return;
    }
    schliesse_datenfenster(true, STOERUNGSFENSTER);
    leere_baum(fdock, NETZBAUM);
    leere_baum(fdock, STOERUNGSBAUM);
    sperre_bedienung(true);
    try {
        gib_menue_dienste().stoerungsimport_excel(datei);
    } catch (CFehlerBasis& fehler) {
        sperre_bedienung(false);
        melde_fehler("Fehler beim Start des Imports", fehler);
        return;
    }
    sperre_bedienung(false);
    aktualisiere_datenbaum();
    aktualisiere_toolbars();
}

void CUX_Zevav::zeige_hinweis_nicht_implementiert()
{
    CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                              CQString(tr("Funktion noch nicht implementiert.") + QLatin1Char('\n') +
                                       tr("Die Funktion wird kurzfristig in Form eines kostenlosen Updates "
                                          "nachgerüstet.")));
}

void CUX_Zevav::SlotNichtImplementiert() { zeige_hinweis_nicht_implementiert(); }

void CUX_Zevav::SlotHUVANTO_WFM_AUFTRAG()
{
    // Optional hook: without it the user gets the notice with the command's name.
    const auto& zeige = gib_zevav_anbindung().zeige_auftragsauswertung;
    if (!zeige) {
        meldung_nicht_implementiert(QStringLiteral("SlotHUVANTO_WFM_AUFTRAG()"));
        return;
    }
    zeige(gib_hauptwidget());
}

// Commands offered in the menus that give only their notice.
#define NICHT_IMPLEMENTIERT(slot) \
    void CUX_Zevav::slot() { meldung_nicht_implementiert(QStringLiteral(#slot "()")); }
// The two macros differ just in the notice function. #slot turns the name into text, so
// SlotExpSchaedenZEL reports as "SlotExpSchaedenZEL()". The body ends in a brace, so a use needs
// no semicolon.
#define NICHT_GEPLANT(slot) \
    void CUX_Zevav::slot() { meldung_nie_implementiert(QStringLiteral(#slot "()")); }

// A name listed here must be declared in the class. To give a command a real body, drop its line,
// or the function is defined twice.
NICHT_GEPLANT(SlotImpSchaedenZEL)
NICHT_IMPLEMENTIERT(SlotImpAnwenderverwaltung)
NICHT_IMPLEMENTIERT(SlotExpStrukturVDN)
NICHT_IMPLEMENTIERT(SlotExpStrukturZEL)
NICHT_IMPLEMENTIERT(SlotExpStoerungenCSVSchemaA)
NICHT_IMPLEMENTIERT(SlotExpStoerungenCSVSchemaB)
NICHT_IMPLEMENTIERT(SlotExpStoerungenCSVSchemaA_OE)
NICHT_IMPLEMENTIERT(SlotExpStoerungenCSVSchemaB_OE)
NICHT_GEPLANT(SlotExpStoerungenCSVSchemaC)
NICHT_GEPLANT(SlotExpSchaedenZEL)
NICHT_GEPLANT(SlotExpSchaedenFNN)
NICHT_IMPLEMENTIERT(SlotExpAnwenderverwaltung)
void CUX_Zevav::SlotBNAexportNeu() { oeffne_bna_uebertragung(this); }
void CUX_Zevav::SlotBNAExcel() { oeffne_bna_exceldialog(); }
NICHT_IMPLEMENTIERT(SlotAnonymNetzBin)
NICHT_IMPLEMENTIERT(SlotAnonymNetzVDN)
NICHT_IMPLEMENTIERT(SlotAnonymStoeBin)
NICHT_IMPLEMENTIERT(SlotAnonymStoeVDN)
NICHT_IMPLEMENTIERT(SlotEVUdatenLoeschen)
NICHT_IMPLEMENTIERT(SlotStoerungLoescheFehler)
void CUX_Zevav::SlotExcelImport()
{
    // Checked before the windows close, so without the hook nothing on screen changes but the
    // notice.
    const auto& importiere = gib_zevav_anbindung().importiere_vu_excel;
    if (!importiere) {
        meldung_nicht_implementiert(QStringLiteral("SlotExcelImport()"));
        return;
    }
    // The import replaces loaded faults of the same number: no fault window
    // may still show one.
    schliesse_datenfenster(true, STOERUNGSFENSTER);
    importiere();
    aktualisiere_datenbaum();
}
NICHT_IMPLEMENTIERT(Slot_DB_loeschen)
void CUX_Zevav::SlotSULDRAKNLSImport()
{
    const auto& importiere = gib_zevav_anbindung().importiere_nls_stoerungen;
    if (!importiere) {
        meldung_nicht_implementiert(QStringLiteral("SlotSULDRAKNLSImport()"));
        return;
    }
    // The hook returns its messages as one text, and empty means success. Otherwise the text goes
    // to the log and the status bar points there. The tree is refreshed in both cases.
    const CQString meldungen = importiere();
    if (!meldungen.isEmpty()) CQCat::gib_instanz()->error(meldungen);
    setzeStatus(meldungen.isEmpty() ? CQString(tr("NLS-Import ausgeführt"))
                                    : CQString(tr("NLS-Import mit Fehlern (siehe Protokoll)")));
    aktualisiere_datenbaum();
}
