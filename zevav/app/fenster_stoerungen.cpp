// Moving, deleting and flagging faults, and the planned-outage treatment:
// each change is written through the server and reported in the log and in
// message boxes.
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/fenster_stoerungen.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/db/client_komponentenbaum.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QMdiSubWindow>
#include <QMessageBox>

#include <algorithm>

// An empty text means success; callers treat any other text as the error to report.
CQString schreibe_stoerung_ueber_server(CStoerung& stoerung)
{
    // Only the server stores a fault; elsewhere nothing is stored, which is
    // a failure, not a success.
    return CImport::nur_im_client(
        [&stoerung] { return CImport::o2_client_SchreibeStoerung(stoerung, false, -1, true); });
}

namespace {

void melde_kritisch(const CQString& titel, const CQString& text)
{
    CQMessageBox::critical(gib_hauptwidget(), titel, text);
}

// Closes the windows of the record before it is destroyed.
void schliesse_fenster_von(CUX_Zevav& modul, CStoerung* stoerung)
{
    // Searches again after each deletion, because a fault can have several windows and the last
    // one found no longer exists. The loop ends when the search finds none.
    while (QWidget* form = modul.suche_stoerungsfenster(stoerung, false)) {
        // Deleting the MDI frame destroys the form inside it as its child. A form without such a
        // frame is deleted directly.
        if (auto* fenster = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
            delete fenster;
        else
            delete form;
    }
}

// Called after the fault has been deleted, so that toolbars and visible lists are refreshed
// without it.
void nach_dem_loeschen(CUX_Zevav& modul)
{
    modul.aktualisiere_toolbars();
    aktualisiere_listenfenster();
}

void entferne_gemeinden(int id)
{
    // The hook is called for this customer version alone; for others the id is ignored.
    if (gib_ovmisc_kundenversion() != 24) return;
    if (const auto& hook = gib_zevav_anbindung().entferne_stoerungsgemeinden) hook(id);
}

}  // namespace

// Stores the copy, copies the documents and only then deletes the old fault, so a failure on the
// way never loses the original. Ownership depends on the result: on success alt is destroyed and
// kopie lives on; if the copy cannot be stored, kopie is destroyed; if the documents or the
// deletion fail, both objects remain. The caller must not use a destroyed pointer again.
bool CUX_Zevav::verschiebe_stoerung(CStoerung* alt, CStoerung* kopie)
{
    if (!alt || !kopie) return false;
    // Taken as text up front because the last log line names the old fault after its object has
    // been deleted.
    const CQString alter_text = alt->gib_schluessel_text();
    const CQString neuer_text = kopie->gib_schluessel_text();
    kopie->setze_schreibschutz(true);
    const CQString fehler = schreibe_stoerung_ueber_server(*kopie);
    if (!fehler.isEmpty()) {
        const CQString text =
            CQString("Störung '%1' kann NICHT in Datenbank angelegt werden: %2").arg(neuer_text, fehler);
        CQCat::gib_instanz()->warn(text);
        zeige_protokollfenster();
        melde_kritisch(gib_programmname(), text);
        // Windows go before the object, since they are found by its pointer.
        schliesse_fenster_von(*this, kopie);
        delete kopie;
        return false;
    }
    // Without the document service the old fault keeps its documents and
    // stays; the stored copy stays too.
    const auto& kopiere = gib_zevav_anbindung().kopiere_dokumente;
    const CQString dokumentfehler = kopiere ? kopiere(*alt, *kopie) : CQString();
    if (!kopiere) meldung_nicht_implementiert(QStringLiteral("kopiere_dokumente()"));
    // A missing hook also leaves the error text empty, so the text alone would look like success;
    // the hook has to be tested too.
    if (!kopiere || !dokumentfehler.isEmpty()) {
        if (kopiere) melde_kritisch(CQString("Fehler beim Umbenennen der Störung"), dokumentfehler);
        CQCat::gib_instanz()->error(CQString("Fehler beim Kopieren der Dokumente zur Störung '%1'").arg(neuer_text));
        return false;
    }
    CQCat::gib_instanz()->info(CQString("Störung '%1' kopiert").arg(neuer_text));
    // The second argument is the one that loesche_stoerung fills with mitlock; moving deletes
    // without the lock.
    const CQString loeschfehler = CImport::loescheStoerung(*alt, false);
    if (!loeschfehler.isEmpty()) {
        melde_kritisch(CQString("Fehler beim Löschen der Störung aus DB"), loeschfehler);
        CQCat::gib_instanz()->error(CQString("Fehler beim Löschen der Störung '%1' aus DB").arg(alter_text));
        // The old fault is still stored at this point and is shown to the user; the stored copy
        // stays beside it.
        oeffne_stoerungsfenster(alt, 0, false);
        return false;
    }
    // The order matters: first the windows, then the object, then the refresh, which must not meet
    // a fault that is half gone.
    schliesse_fenster_von(*this, alt);
    delete alt;
    nach_dem_loeschen(*this);
    CQCat::gib_instanz()->info(CQString("Störung '%1' gelöscht").arg(alter_text));
    return true;
}

// On true the object has been destroyed and the caller's pointer is dangling; on false it is still
// valid. Without a database the server step is skipped and the fault in memory is deleted alone.
bool CUX_Zevav::loesche_stoerung(CStoerung* stoerung, bool mitlock)
{
    if (!stoerung) return false;
    // Kept for the final log line, which is written after the object is gone.
    const CQString text = stoerung->gib_schluessel_text();
    if (mit_datenbank()) {
        entferne_gemeinden(stoerung->gib_iddatenbank());
        const CQString fehler = CImport::loescheStoerung(*stoerung, mitlock);
        // A refused deletion leaves the object alive and opens its window instead of closing it.
        if (!fehler.isEmpty()) {
            melde_kritisch(CQString("Fehler beim Löschen der Störung aus DB"), fehler);
            CQCat::gib_instanz()->error(CQString("Fehler beim Löschen der Störung '%1' aus DB").arg(text));
            oeffne_stoerungsfenster(stoerung, 0, false);
            return false;
        }
    }
    schliesse_fenster_von(*this, stoerung);
    delete stoerung;
    nach_dem_loeschen(*this);
    CQCat::gib_instanz()->info(CQString("Störung '%1' gelöscht").arg(text));
    return true;
}

// Deletes by database id, without needing a loaded CStoerung. For that reason no object is
// destroyed and no form closed here; the tree row is found by the id, and the log shows the id in
// place of the key text.
bool CUX_Zevav::loesche_stoerung_ueber_server(int dbid, const CZeitVDN& zeitletzteaenderung, bool mitlock)
{
    entferne_gemeinden(dbid);
    // The caller's time of last change goes to the server along with the id.
    const CQString fehler = CImport::o2_client_loescheStoerung(dbid, zeitletzteaenderung, mitlock);
    if (!fehler.isEmpty()) {
        melde_kritisch(CQString("Fehler beim Löschen der Störung"), fehler);
        CQCat::gib_instanz()->error(CQString("Fehler beim Löschen der Störung '%1'").arg(dbid));
        return false;
    }
    const auto& dienste = gib_komponentenbaum_dienste();
    if (dienste.gib_dockbaum)
        if (CClientKomponentenBaum* baum = dienste.gib_dockbaum(CClientKomponentenBaum::STOERUNGSBAUM))
            baum->entferne_item_dbid(dbid);
    nach_dem_loeschen(*this);
    CQCat::gib_instanz()->info(CQString("Störung '%1' gelöscht").arg(dbid));
    return true;
}

bool CUX_Zevav::loescheAlleStoerungen(const std::shared_ptr<CGGDatensatzBasis>& netz, bool flag)
{
    (void)netz;
    (void)flag;
    meldung_nicht_implementiert(QStringLiteral("loescheAlleStoerungen()"));
    return true;
}

namespace {

// The write of a changed flag; a failure is reported and the fault shown.
bool schreibe_flag(CUX_Zevav& modul, CStoerung& stoerung, const char* protokoll)
{
    // Without a database there is nothing to write, which counts as success; the flag then lives
    // in memory alone.
    if (!mit_datenbank()) return true;
    const CQString fehler = schreibe_stoerung_ueber_server(stoerung);
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    // A null protokoll leaves out this second log line; the server's own text is logged in either
    // case.
    if (protokoll) CQCat::gib_instanz()->error(CQString(protokoll));
    zeige_protokollfenster();
    melde_kritisch(gib_programmname(), CQString("Fehler beim Schreiben in DB"));
    modul.oeffne_stoerungsfenster(&stoerung, 0, false);
    return false;
}

}  // namespace

// Records force majeure with a remark, after checking that the fault's cause permits it. The
// changes are made in the object first and then written by schreibe_flag, so after a failed write
// the opened window shows the changed values.
bool CUX_Zevav::setzeHGStoerung(CStoerung* stoerung, const std::pair<CQString, int>& hg, const CQString& bemerkung)
{
    if (!stoerung) return false;
    const CQString text = stoerung->gib_schluessel_text();
    if (!stoerung->ist_hoehere_gewalt_zulaessig()) {
        CQCat::gib_instanz()->error(CQString("Störung %1:Höhere Gewalt kann wegen Anlass %2 nicht gesetzt werden")
                                        .arg(text, CQString(stoerung->gib_anlass_text())));
        return false;
    }
    // Where the mode rule holds, the chosen code itself is stored; otherwise a yes/no mark is set
    // and the code is not used.
    if (stoerung->gilt_modusregel(false)) {
        // Compared before the new value overwrites the old one. Setting the same code again skips
        // the check in pruefe_vdn.
        const bool geaendert = stoerung->gib_hg() != hg.second;
        stoerung->setze_hg(hg.second);
        if (geaendert) stoerung->pruefe_vdn();
    } else {
        stoerung->setze_hoehere_gewalt_mod(true);
    }
    // The remark is stored on a single line. The breaks are removed without a replacement, so
    // "Sturm\r\nNord" becomes "SturmNord".
    CQString einzeilig = bemerkung;
    einzeilig.remove(QLatin1Char('\n'));
    einzeilig.remove(QLatin1Char('\r'));
    stoerung->setze_naturkatastrophe(einzeilig);
    CQString meldungen;
    // Runs on the changed fault before it is written. Neither its result nor the collected
    // messages stop the write.
    stoerung->pruefe_plausibilitaet(meldungen, false);
    return schreibe_flag(*this, *stoerung, "setzeHGStoerung::Fehler beim Schreiben in DB");
}

bool CUX_Zevav::setze_bearbeitung_abgeschlossen(CStoerung* stoerung)
{
    if (!stoerung) return false;
    const CQString text = stoerung->gib_schluessel_text();
    // A second closing is refused with a warning, so false does not always mean that the fault has
    // errors.
    if (stoerung->ist_closed()) {
        CQCat::gib_instanz()->warn(CQString("Störung %1 bereits Flag 'Bearbeitung abgschlossen' gesetzt").arg(text));
        return false;
    }
    CQString meldungen;
    // The check comes before the flag is set, so an implausible fault stays open and unchanged.
    if (!plausi_vdn(*stoerung, meldungen, true)) {
        CQCat::gib_instanz()->warn(
            CQString("Störung %1 fehlerhaft! Kein Setzen von Flag 'Bearbeitung abgschlossen' möglich").arg(text));
        return false;
    }
    if (!mit_datenbank()) return true;
    stoerung->setze_closed(true);
    return schreibe_flag(*this, *stoerung, nullptr);
}

// Collects the faults of one year whose cause is in anlaesse, from the networks that match the
// entry. The pointers are not owned by the result: they belong to loaded faults and are valid only
// as long as these are not deleted.
std::vector<CStoerung*> gib_geplante_stoerungen(unsigned jahr, const CQString& netzeintrag,
                                                const std::vector<std::string>& anlaesse)
{
    std::vector<CStoerung*> gefunden;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        // Empty places in the network list are skipped, as are networks of another year.
        if (!netz || netz->gib_schluessel_wert().jahr != jahr) continue;
        // The picker names the operator; a network's text or number is taken too.
        const CSchluessel& schluessel = netz->gib_schluessel_wert();
        // One match of the three is enough. An operator number therefore brings in all networks of
        // that operator in the year, while a network's text or number narrows the choice.
        if (schluessel.evunummer != netzeintrag && netz->gib_text(3, false) != netzeintrag &&
            schluessel.netz_nr != netzeintrag)
            continue;
        for (CStoerung* s : netz->gib_eigene_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN)) {
            const std::string anlass = s->gib_anlass_text();
            if (std::find(anlaesse.begin(), anlaesse.end(), anlass) != anlaesse.end() &&
                std::find(gefunden.begin(), gefunden.end(), s) == gefunden.end())
                gefunden.push_back(s);
        }
    }
    return gefunden;
}

// Changes the causes of all the faults in memory first, then writes them one by one. With auf_g3
// false the cause becomes empty.
void aendere_geplante_anlaesse(const std::vector<CStoerung*>& stoerungen, bool auf_g3)
{
    for (CStoerung* s : stoerungen) s->setze_anlass(auf_g3 ? "G3" : "", true);
    for (CStoerung* s : stoerungen) {
        s->setze_schreibschutz(true);
        const CQString fehler = schreibe_stoerung_ueber_server(*s);
        if (!fehler.isEmpty()) {
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(CQString("BehandlungGVU1::Fehler beim Schreiben in DB"));
            // One failed write does not stop the rest. The fault keeps its new cause in memory,
            // and the error is found in the log.
            continue;
        }
        CQCat::gib_instanz()->info(CQString(auf_g3 ? "Störung %1:Anlass auf 'G3'" : "Störung %1:Anlass gelöscht'")
                                       .arg(s->gib_schluessel_text()));
    }
}

// Checks the database and the hook before asking the user anything, then has a year and a network
// entry chosen and confirmed. Cancelling the choice, an empty entry or a "no" returns false with
// nothing changed.
bool CUX_Zevav::BehandlungGVU1(int modus)
{
    if (!mit_datenbank()) return false;
    if (!CImport::ist_datenbank_verbunden()) {
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString("Funktion nur verfügbar, wenn Datenbank verbunden ist."));
        return false;
    }
    // Mode 1 turns planned causes into G3; every other value removes G3.
    const bool auf_g3 = modus == 1;
    const auto& waehle = gib_zevav_anbindung().waehle_geplante_vu;
    if (!waehle) {
        meldung_nicht_implementiert(QStringLiteral("BehandlungGVU1()"));
        return false;
    }
    int jahr = 0;
    CQString eintrag;
    const CQString titel(auf_g3 ? "Geplanten Anlässe von Störungen auf 'G3' ändern"
                                : "Geplanten Anlässe von Störungen entfernen");
    if (!waehle(gib_hauptwidget(), titel, jahr, eintrag) || eintrag.isEmpty()) return false;

    if (!frage_ja_nein(gib_programmname(),
                       CQString("Störungsdaten von Geplanten VU in %1 von '%2' ändern?").arg(jahr).arg(eintrag)))
        return false;

    // The causes to look for are the starting values of the change: in mode 1 a fault with G7 is
    // found and becomes G3, in the other direction a fault with G3 is found and loses its cause. A
    // fault already at G3 is thus not written again in mode 1.
    const std::vector<std::string> anlaesse =
        auf_g3 ? std::vector<std::string>{"G5", "G6", "G7", "G8", "G9"} : std::vector<std::string>{"G3"};
    aendere_geplante_anlaesse(gib_geplante_stoerungen(static_cast<unsigned>(jahr), eintrag, anlaesse), auf_g3);
    // Opened after every run, because single failures are reported in the log alone; true means
    // that the run took place, not that each write succeeded.
    zeige_protokollfenster();
    return true;
}
