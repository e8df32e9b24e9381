// Saving a fault while it stays in write mode (save button, auto-save) and
// taking the form's texts over into the fault.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "zevav/app/datenbaum_registrierung.h"
#include "zevav/entry/reiterseiten.h"
#include "zevav/entry/stoerung_bearbeitung.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ctextedit.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalBlocker>

namespace {

using erfassung::tr_form;

CQString jetzt_text() { return CQString(QDateTime::currentDateTime().toString(Qt::SystemLocaleDate)); }

}  // namespace

void CStoerungserfassungWidgetImpl::SlotSpeichern()
{
    if (!fstoerung) return;
    CQCat::gib_instanz()->info(
        CQString(tr_form("%1 Speichern Störung: %2").arg(jetzt_text(), fstoerung->gib_schluessel_text())));
    // The user's save shows in the data tree and the fault lists; the
    // auto-save leaves them as they are.
    if (sichere_stoerung()) melde_stoerung_gesichert(*fstoerung);
}

void CStoerungserfassungWidgetImpl::SlotAutoSave()
{
    if (!fstoerung) return;
    CQCat::gib_instanz()->debug(
        CQString(tr_form("%1 Automatische Sicherung: %2").arg(jetzt_text(), fstoerung->gib_schluessel_text())));
    sichere_stoerung();
}

bool CStoerungserfassungWidgetImpl::sichere_stoerung()
{
    // Without the lock the fault is not this form's to write.
    if (!fstoerung || fstoerung->ist_schreibgeschuetzt()) return false;
    setze_wartecursor(true);
    // Municipalities of a station changed since: they go with this save,
    // before the pages store the new ones.
    entferne_vorgemerkte_gemeinden();
    uebernimm_texte();
    const CQString anwender = gib_anwender();
    fstoerung->setze_userletzteaenderung(anwender);
    fletzterAnwenderLabel->setText(gib_anmeldedienste().gib_anzeigename(anwender));
    const QDateTime jetzt = QDateTime::currentDateTime();
    fstoerung->setze_zeitletzteaenderung(CZeitVDN(jetzt));
    if (!fstoerung->gib_zeitletzteaenderung().ist_ungueltig())
        fmodDatumLabel->setText(jetzt.toString(Qt::SystemLocaleDate));
    const CQString fehler = erfassung::schreibe(*fstoerung, false);
    setze_wartecursor(false);
    if (fehler.isEmpty()) {
        if (ffe_ns && gib_ovmisc_kundenversion() == 2) ffe_ns->ergaenze_fehlerorte(*fstoerung);
        sichere_historie();
        return true;
    }
    CQCat::gib_instanz()->error(fehler);
    CQCat::gib_instanz()->error(CQString(QStringLiteral("SlotAutoSave::") + tr_form("Fehler beim Schreiben in DB")));
    zeige_protokollfenster();
    CQMessageBox::critical(this, gib_programmname(), CQString(tr_form("Fehler beim Schreiben in DB")), QMessageBox::Ok);
    return false;
}

void CStoerungserfassungWidgetImpl::sichere_historie()
{
    if (!fstoerung || !fhistorieseite || gib_ovmisc_kundenversion() != 2) return;
    if (auto* r = dynamic_cast<CReiterseite*>(fhistorieseite)) r->sichere_historie(fstoerung, fstoerungkopie);
    delete fstoerungkopie;
    fstoerungkopie = new CStoerung(*fstoerung);
    fstoerung->gib_historie_vorgemerkt().clear();
}

bool CStoerungserfassungWidgetImpl::uebernimm_texte()
{
    if (!fstoerung) return true;
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 3) {
        if (fleitsystemedit) fstoerung->setze_leitsystem(fleitsystemedit->gib_text());
        fstoerung->setze_bemerkung(fbemerkungedit->gib_text());
    } else {
        CQString text = fbemerkungedit->gib_text();
        const int grenze = gib_settings_wert(CQString("Mssql/MemoLimit")).toInt();
        if (gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")) == eMSSQL && grenze > 0 &&
            text.length() > grenze) {
            CQMessageBox::warning(this, CQString(tr_form("Bemerkungstext")),
                                  CQString(tr_form("Max. Textlänge begrenzt auf %1 Zeichen").arg(grenze)),
                                  QMessageBox::Ok);
            text = CQString(text.left(grenze));
            const QSignalBlocker sperre(fbemerkungedit);
            fbemerkungedit->setText(text);
        }
        fstoerung->setze_bemerkung(text);
        if ((kv == 1 || kv == 17) && fleitsystemedit) fstoerung->setze_leitsystem(fleitsystemedit->gib_text());
        if (kv == 5) {
            if (ftexttab2edit) fstoerung->setze_bemerkung2(ftexttab2edit->gib_text());
            if (fleitsystemedit) fstoerung->setze_bemerkung3(fleitsystemedit->gib_text());
        }
        if (kv == 6 && ftexttab2edit) fstoerung->setze_bemerkung2(ftexttab2edit->gib_text());
        if ((kv == 10 || kv == 2) && ftexttab2edit) fstoerung->setze_leitsystem(ftexttab2edit->gib_text());
    }
    if (fstoerung->ist_schreibgeschuetzt()) return true;
    if (fdokumente) {
        const CQString fehler = fdokumente->speichere_dokumente();
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
    }
    return true;
}

void CStoerungserfassungWidgetImpl::zeige_bemerkung()
{
    if (!fstoerung) return;
    const QSignalBlocker sperre(fbemerkungedit);
    fbemerkungedit->setText(fstoerung->gib_bemerkung());
}

void CStoerungserfassungWidgetImpl::kommentar_geaendert_timer_slot() { fkommentartimer.start(1000); }

void CStoerungserfassungWidgetImpl::kommentar_geaendert_slot() { uebernimm_texte(); }

void CStoerungserfassungWidgetImpl::SlotBauText()
{
    if (fstoerung) fstoerung->setze_murvask_meldestelle(CQString(lEBau->text()));
}

void CStoerungserfassungWidgetImpl::SlotStOrtText()
{
    if (fstoerung) fstoerung->setze_murvask_kuppel(CQString(lEStOrt->text()));
}

void CStoerungserfassungWidgetImpl::SlotStArtText()
{
    if (fstoerung) fstoerung->setze_murvask_ortung(CQString(lEStArt->text()));
}

void CStoerungserfassungWidgetImpl::SlotAuftragsnummerText()
{
    if (fstoerung) fstoerung->setze_kokrs_nr(CQString(lineEditAuftragsnummer->text()));
}
