// Gas commands that open other subsystems' windows (evaluations, lists,
// filters, transfers, reports), the message-list refresh, fault browsing,
// the settings dialog, the code directory and the module test.
#include "gas/cux_gas.h"

#include "gas/cgaseinstellungen.h"
#include "gas/db/gas_filtereinstellungen.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/causwahltabelle.h"
#include "evaluations/chilfesystem.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/steuer/cqstringsteuer.h"

#include <QDebug>
#include <QMainWindow>

namespace {

// One section of the code directory. titel and zusatz become the two cells of its heading row,
// katalog is the name under which CGasInfoBasis finds the entries. The pointers own nothing, so
// they must refer to text that outlives the table, as string literals do.
struct SKennzifferAbschnitt {
    const char* titel;
    const char* zusatz;
    const char* katalog;
};

// Customer versions 1 and 24 have a cause catalogue of their own, every other version gets the
// general one. The results are literals, so they can be stored in SKennzifferAbschnitt.
const char* stoerungsanlass_katalog(unsigned kundenversion)
{
    if (kundenversion == 1) return "Stoerungsanlass_Pelm";
    if (kundenversion == 24) return "Stoerungsanlass_Huvanto";
    return "Stoerungsanlass";
}

}  // namespace

// Common path for the menu slots: the number is turned back into an EGasBefehl, the function
// registered for it is looked up and called with the main window and the argument. titel serves
// just the message for an unregistered command. False can mean "not registered" or come from the
// command itself, but this method reports only the first case.
bool CUX_Gas::fuehre_befehl_aus(int befehl, const QString& titel, int argument)
{
    const FGasBefehl& ausfuehrung = gib_gas_befehl(static_cast<EGasBefehl>(befehl));
    if (!ausfuehrung) {
        melde_nicht_verfuegbar(titel);
        return false;
    }
    return ausfuehrung(gib_qt_hauptfenster(), argument);
}

void CUX_Gas::SlotGenericAuswertung()
{
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::auswertungen), tr("Auswertungen"), 0);
}

void CUX_Gas::SlotAutoAuswertung()
{
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::auto_auswertung), tr("Automatische Auswertung"), 0);
    // Runs whatever the command returned, so the wait cursor is also gone when the command was not
    // registered or failed.
    setze_wartecursor(false);
}

void CUX_Gas::SlotAktualisiereMeldungsliste()
{
    // Mode 1 is the one aktiviere_modul sets for gas. The list is refreshed before its status text
    // is read, so the text belongs to the new list. In another mode the line is emptied, so that
    // no gas text stays behind.
    if (gib_app_modus() == 1) {
        aktualisiere_gas_meldungsliste();
        setze_statustext(gib_gas_meldungsstatus_text());
    } else {
        setze_statustext(QString());
    }
}

void CUX_Gas::SlotFilter() { fuehre_befehl_aus(static_cast<int>(EGasBefehl::stoerungsfilter), tr("Störungsfilter"), 0); }

void CUX_Gas::SlotNetzFilter() { fuehre_befehl_aus(static_cast<int>(EGasBefehl::netzfilter), tr("Netzfilter"), 0); }

void CUX_Gas::SlotFilterStatus()
{
    // The check mark is taken from the filter's real state, not from the last click, so it is
    // right again when the filter dialog was left without a change. The action can be absent,
    // hence the test.
    if (CQAction* a = gib_aktion(5)) a->setChecked(ist_gas_stoerungsfilter_aktiv());
}

void CUX_Gas::SlotNetzFilterStatus()
{
    if (CQAction* a = gib_aktion(6)) a->setChecked(ist_gas_netzfilter_aktiv());
}

void CUX_Gas::SlotBNAexport() { fuehre_befehl_aus(static_cast<int>(EGasBefehl::bna_export), tr("BNetzA-Export"), 0); }

void CUX_Gas::SlotDVGWexport() { fuehre_befehl_aus(static_cast<int>(EGasBefehl::dvgw_export), tr("DVGW-Export"), 0); }

void CUX_Gas::SlotVadroTagesbericht()
{
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::vadro_tagesbericht), tr("Tagesbericht"), 0);
}

void CUX_Gas::SlotVadroMonatsbericht()
{
    // The monthly report passes 1 where the daily report passes 0, in addition to having its own
    // command number.
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::vadro_monatsbericht), tr("Monatsbericht"), 1);
}

void CUX_Gas::SlotStoeliste() { fuehre_befehl_aus(static_cast<int>(EGasBefehl::stoerungsliste), tr("Störungsliste"), 0); }

void CUX_Gas::SlotMeldliste_abgeschlossen()
{
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::meldungsliste_abgeschlossen), tr("Meldungsliste abgeschlossen"), 0);
}

void CUX_Gas::SlotMeldliste_aktiv()
{
    fuehre_befehl_aus(static_cast<int>(EGasBefehl::meldungsliste_aktiv), tr("Meldungsliste aktiv"), 0);
}

void CUX_Gas::SlotStoerungNach()
{
    // The user's setting picks the order: E_JA gives 0, browsing along the fault tree, anything
    // else gives 1, browsing by report time. SlotStoerungVor has to use the same mapping, or going
    // forward and back would follow different orders.
    blaettere_stoerung(true, gib_sv_privat_verhalten_stoerungstabulator().gib_wert() == E_JA ? 0 : 1);
}

void CUX_Gas::SlotStoerungVor()
{
    blaettere_stoerung(false, gib_sv_privat_verhalten_stoerungstabulator().gib_wert() == E_JA ? 0 : 1);
}

// Jumps to the next faulty record in the given direction. gib_aktive_stoerung first takes over
// what was typed into the open form, so the search works on current values; it gives null when no
// fault window is active, and that null goes on to the search.
void CUX_Gas::blaettere_fehlerhafte(bool vorwaerts)
{
    setze_wartecursor(true);
    CGasStoerung* ziel = CGasStoerung::gib_naechste_fehlerhafte(gib_aktive_stoerung(), vorwaerts);
    // Reset before the message box, which would otherwise wait for the user under a wait cursor.
    setze_wartecursor(false);
    if (!ziel) {
        CQMessageBox::information(
            gib_qt_hauptfenster(), CQString(tr("Nächster Fehler")),
            CQString(vorwaerts ? tr("Keine fehlerhaften Störungen in Vorwärtsrichtung vorhanden\nevt. in "
                                    "Rückwärtsrichtung versuchen")
                               : tr("Keine fehlerhaften Störungen in Rückwärtsrichtung vorhanden\nevt. in "
                                    "Vorwärtsrichtung versuchen")));
        return;
    }
    // The window of the fault left behind stays open here, unlike in blaettere_stoerung, which
    // closes it.
    zeige_stoerung(ziel, false, false);
}

void CUX_Gas::SlotStoerungFehlerNach() { blaettere_fehlerhafte(true); }

void CUX_Gas::SlotStoerungFehlerVor() { blaettere_fehlerhafte(false); }

// -1 stands for "no particular page"; see the test for page >= 0 in SlotEigenschaftenTab.
void CUX_Gas::SlotEigenschaften() { SlotEigenschaftenTab(-1); }

void CUX_Gas::SlotEigenschaftenTab(int page)
{
    // The dialog is built on first use and then kept in feinstellungen, so later calls show the
    // same object. Because its contents outlive a call, erneuere_einstellungsdialog exists to
    // bring them up to date.
    if (!feinstellungen) {
        feinstellungen = new CGasEinstellungen(gib_qt_hauptfenster(), CQString("eigenschaften"), true);
        feinstellungen->setObjectName(QStringLiteral("eigenschaften"));
        feinstellungen->installEventFilter(CHilfeSystem::gib_hilfesystem());
    }
    // Page 0 is a valid target; a negative number leaves the dialog on the page it last showed.
    if (page >= 0) feinstellungen->zeige_seite(page);
    feinstellungen->exec();
}

// Builds the directory as pairs of text: for each section a heading row, the catalogue's entries,
// then an empty row as separator. A section whose catalogue holds two normal entries and one
// starting with '#' gives heading, two entries and separator, four rows in all.
std::vector<std::pair<CQString, CQString>> gib_gas_kennziffernzeilen()
{
    // The order here is the order of display. The table is built on every call because its last
    // row depends on the customer version.
    const SKennzifferAbschnitt abschnitte[] = {
        {"Druckstufe", "", "Druckstufe"},
        {"Meldungsinhalt", "", "Meldungsinhalt"},
        {"Ereignis", "", "Unfallart"},
        {"Störungsort", "", "Stoerungsort"},
        {"MOP", "Leitungen und Hausanschlüsse", "MOP"},
        {"Nominaldurchmesser", "Leitungen und Hausanschlüsse", "Nominaldurchmesser"},
        {"Material", "Leitungen und Hausanschlüsse", "Material"},
        {"Baujahr", "Leitungen und Hausanschlüsse", "Baujahr"},
        {"Gasart", "Kundenanlage", "Versorgungsart"},
        {"Gebäudeart", "Kundenanlage", "Gebaeudeart"},
        {"Betroffener Anlagenteil", "Kundenanlage", "Unfallursache_K"},
        {"Ereignisursache", "", "Ereignisursache"},
        {"Erstmeldung", "Leitungen und Hausanschlüsse", "Erstmeldung"},
        {"Leckagegröße", "Leitungen und Hausanschlüsse", "Leckagegroesse"},
        {"Bauteil", "Leitungen und Hausanschlüsse", "Bauteil"},
        {"Störungsanlass", "BNetzA", stoerungsanlass_katalog(gib_ovmisc_kundenversion())},
    };
    std::vector<std::pair<CQString, CQString>> zeilen;
    const size_t anzahl = sizeof(abschnitte) / sizeof(abschnitte[0]);
    for (size_t i = 0; i < anzahl; ++i) {
        const SKennzifferAbschnitt& a = abschnitte[i];
        zeilen.emplace_back(CQString(a.titel), CQString(a.zusatz));
        // A catalogue that is not found leaves its heading standing without entries; the other
        // sections are not affected.
        if (const CGasInfoBasis* katalog = CGasInfoBasis::finde_katalog(CQString(a.katalog))) {
            // Entries whose first part starts with '#' are left out of the directory.
            for (const CInfoPaar& e : katalog->gib_eintraege2(false))
                if (!e.first.startsWith(QLatin1Char('#'))) zeilen.push_back(e);
        }
        // The separator stands between sections and not after the last: 16 sections give 15 empty
        // rows.
        if (i + 1 < anzahl) zeilen.emplace_back(CQString(), CQString());
    }
    return zeilen;
}

void CUX_Gas::fuelle_kennziffernverzeichnis(CAwAuswahlliste* liste)
{
    // The row function comes from outside through the connection object. While none is set, the
    // list stays untouched and the catalogues are not even read.
    const auto& fuege_an = gib_zevav_anbindung().fuege_auswahlzeile_an;
    if (!fuege_an) return;
    for (const auto& zeile : gib_gas_kennziffernzeilen()) fuege_an(liste, zeile.first, zeile.second);
}

// Tries out the selection table by hand: three columns, four sample rows, multiple selection with
// the limit set to 2, and the result written to the debug output. No gas record is read or
// changed.
void CUX_Gas::SlotTest()
{
    CAuswahlTabelle dialog(3, gib_qt_hauptfenster());
    dialog.setWindowTitle(tr("Freileitungen"));
    dialog.setze_eintrag(0, CQString(tr("Anlagenname")), -1);
    dialog.setze_eintrag(1, CQString(tr("Errichtungsjahr")), -1);
    dialog.setze_eintrag(2, CQString(tr("Material der Masten")), -1);
    dialog.setze_tooltip(CQString(tr("Freileitung durch Anklicken übernehmen")));
    dialog.setze_mehrfachauswahl();
    dialog.setze_max_markierbar(2);
    dialog.fuege_zeile_an({QStringLiteral("Name"), 1993, QStringLiteral("Stahl")}, false);
    dialog.fuege_zeile_an({QStringLiteral("Nordleitung"), 1978, QStringLiteral("Holz")}, true);
    dialog.fuege_zeile_an({QStringLiteral("Talleitung"), 1985, QStringLiteral("Alu")}, false);
    dialog.fuege_zeile_an({QStringLiteral("Bergleitung"), 1947, QStringLiteral("Eisen")}, false);
    dialog.passe_tabelle_an();
    // Leaving the dialog without accepting ends the test with no output.
    if (!dialog.zeige_modal()) return;
    qDebug().noquote() << QStringLiteral("Selected : %1").arg(dialog.fwerte.size());
    // fwerte sets the number of lines. fwerte2 may be shorter, so its index is checked and an
    // empty text is printed where it has no partner.
    for (int i = 0; i < dialog.fwerte.size(); ++i)
        qDebug().noquote() << QStringLiteral("Selected : key:%1: lang:%2:")
                                  .arg(dialog.fwerte.at(i), i < dialog.fwerte2.size() ? QString(dialog.fwerte2.at(i)) : QString());
}
