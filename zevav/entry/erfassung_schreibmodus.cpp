// Write mode of the fault entry form: entering it under the server's edit
// lock, leaving it by writing the fault with the lock released, and the
// widgets, pages and auto-save timer brought in line with the state.
#include "zevav/entry/cstoerungserfassungwidgetimpl.h"
#include "zevav/entry/erfassung_intern.h"

#include "zevav/entry/stoerung_bearbeitung.h"
#include "zevav/master/lookups/murvask_fe_ns.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/app/datenbaum_registrierung.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/modul_einstellungen.h"
#include "zevav/db/netz_excel_import.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/fangen.h"
#include "users/anmeldung/cuserman.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using erfassung::tr_form;

void logge_fehler(const CQString& text)
{
    if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
}

// The fault's key becomes the one last used for new records.
void merke_schluessel(const CStoerung& stoerung)
{
    const CSchluessel& k = stoerung.schluessel();
    setze_einstellung_wert("/Privat/Erfassungsjahr", static_cast<unsigned>(k.jahr));
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", k.evunummer);
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", k.netz_nr);
}

}  // namespace

void CStoerungserfassungWidgetImpl::Slotschreibberechtigung_toggled(bool atoggle)
{
    if (fsignaleblockiert) return;
    bool ohne_meldung = false;
    setze_schreibmodus(atoggle, ohne_meldung);
    if (fstoerung && gib_ovmisc_kundenversion() == 5) lineEditpruefer->setEnabled(false);
}

void CStoerungserfassungWidgetImpl::setze_schreibmodus(bool schreiben, bool& ohne_meldung)
{
    if (!fstoerung) return;
    const bool hat_netz = fstoerung->gib_gg() != nullptr;
    {
        const QSignalBlocker sperre(fschreibberCheck);
        fspeicherlabel->setze_aktiv(fstoerung->ist_schreibrechte());
    }
    const bool schreibend = !fstoerung->ist_schreibgeschuetzt();
    if (!schreiben && schreibend) {
        verlasse_schreibmodus();
    } else if (schreiben && schreibend) {
        if (!ohne_meldung) gib_doppelte_bearbeitung_ab();
    } else if (schreiben && !betrete_schreibmodus(ohne_meldung)) {
        return;
    }
    gleiche_schreibzustand_ab(hat_netz);
}

void CStoerungserfassungWidgetImpl::verlasse_schreibmodus()
{
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 1 && (fstoerung->gib_unterbrechung_code() == "1" || fstoerung->gib_auswirkung() == 1 ||
                    fstoerung->gib_auswirkung() == 3))
        fstoerung->setze_te(CZeitVDN());
    entferne_vorgemerkte_gemeinden();
    uebernimm_texte();
    if (!mit_datenbank()) {
        fstoerung->setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
        fstoerung->setze_userletzteaenderung(gib_anwender());
        fstoerung->setze_schreibschutz(true);
        zeige_kopfdaten();
        return;
    }
    setze_wartecursor(true);
    const CQString fehler = erfassung::schreibe(*fstoerung, true);
    setze_wartecursor(false);
    if (fehler.isEmpty()) {
        if (ffe_ns && kv == 2) ffe_ns->ergaenze_fehlerorte(*fstoerung);
        fstoerung->setze_schreibschutz(true);
        zeige_kopfdaten();
        melde_stoerung_gesichert(*fstoerung);
        return;
    }
    // The fault keeps its state and its lock: leaving again retries.
    logge_fehler(fehler);
    logge_fehler(CQString(QStringLiteral("CStoerungserfassungWidgetImpl::") + tr_form("Fehler beim Schreiben in DB")));
    zeige_protokollfenster();
    CQMessageBox::critical(this, gib_programmname(), fehler + CQString("\n") + CQString(tr_form("Fehler beim Schreiben in DB")),
                           QMessageBox::Ok);
}

void CStoerungserfassungWidgetImpl::gib_doppelte_bearbeitung_ab()
{
    if (gib_ovmisc_kundenversion() == 24)
        frage_uebernahme();
    else
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               text_bearbeitet_von(fstoerung->gib_userletzteaenderung()), QMessageBox::Ok);
    // The record was open for writing under this session's lock: it is
    // written and released, not left behind locked with its changes.
    const CQString fehler = erfassung::schreibe(*fstoerung, true);
    if (!fehler.isEmpty()) {
        logge_fehler(fehler);
        logge_fehler(erfassung::gib_frei(*fstoerung));
    }
    fstoerung->setze_schreibschutz(true);
}

bool CStoerungserfassungWidgetImpl::betrete_schreibmodus(bool& ohne_meldung)
{
    if (!mit_datenbank()) {
        fstoerung->setze_schreibschutz(false);
        merke_schluessel(*fstoerung);
        return true;
    }
    const auto sperre_speichern = [this] {
        const QSignalBlocker sperre(fschreibberCheck);
        fspeicherlabel->setze_speichern_aktiv(false);
        fschreibberCheck->setChecked(false);
    };
    if (!fstoerung->ist_schreibrechte()) {
        sperre_speichern();
        CQMessageBox::critical(this, gib_programmname(),
                               CQString(tr_form("Keine Schreibberechtigung für Störung %1").arg(fstoerung->gib_o())),
                               QMessageBox::Ok);
        return true;
    }
    if (gib_ovmisc_kundenversion() == 2 && fstoerung->ist_jahr_gesperrt()) {
        sperre_speichern();
        CQMessageBox::warning(this, CQString(tr_form("Eingabesperre")),
                              CQString(tr_form("Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den "
                                               "Orvesta-Administrator !")
                                           .arg(fstoerung->schluessel().jahr)),
                              QMessageBox::Ok);
        return false;
    }
    if (CImport::ist_global_gelockt()) {
        sperre_speichern();
        zeige_protokollfenster();
        CQMessageBox::critical(this, gib_programmname(),
                               CQString(tr_form("Fehler beim Locken der Störung") + "\n\n" +
                                        tr_form("Die Datenbanktabellen sind zur Zeit global gelock!") + "\n" +
                                        tr_form("Mögliche Ursache: Import von Störungsdaten") + "\n\n" +
                                        tr_form("Wiederholen Sie den Vorgang bitte später.")),
                               QMessageBox::Ok);
        return false;
    }
    const erfassung::SSperrantwort sperre = erfassung::sperre(*fstoerung);
    if (!sperre.fehler.isEmpty()) {
        CQCat::gib_instanz()->error(
            CQString(QStringLiteral("CStoerungserfassungWidgetImpl::") + tr_form("Fehler beim Locken der Störung")));
        zeige_protokollfenster();
        CQMessageBox::critical(this, gib_programmname(),
                               sperre.fehler + CQString("\n") + CQString(tr_form("Fehler beim Locken der Störung")),
                               QMessageBox::Ok);
        return true;
    }
    if (!sperre.gelockt && !sperre.geaendert) {
        fstoerung->setze_schreibschutz(false);
        merke_schluessel(*fstoerung);
        if (gib_ovmisc_kundenversion() == 2) {
            delete fstoerungkopie;
            fstoerungkopie = new CStoerung(*fstoerung);
        }
        return true;
    }
    if (sperre.gelockt) {
        sperre_speichern();
        if (gib_ovmisc_kundenversion() != 24) {
            CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                                   text_bearbeitet_von(erfassung::gib_sperrhalter(*fstoerung)), QMessageBox::Ok);
            return false;
        }
        if (!frage_uebernahme()) return false;
    }
    const erfassung::SLesung lesung = erfassung::lies_neu(*fstoerung);
    if (!lesung.fehler.isEmpty() || lesung.anzahl < 1) {
        logge_fehler(lesung.fehler);
        logge_fehler(CQString(QStringLiteral("CStoerungserfassungWidgetImpl::") + tr_form("Fehler beim Lesen aus DB")));
        zeige_protokollfenster();
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr_form("Fehler beim Lesen aus Datenbank")),
                               QMessageBox::Ok);
        return false;
    }
    if (lesung.geaendert)
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr_form("Die Störung wurde seit dem letzten Lesen von ") +
                                           tr_form("'%1'").arg(fstoerung->gib_userletzteaenderung()) +
                                           tr_form(" bearbeitet !")),
                                  QMessageBox::Ok);
    // The fault as read now goes to a new form; this one closes without it
    // (its close would destroy the fault otherwise).
    CStoerung* stoerung = fstoerung;
    stoerung->setze_schreibschutz(true);
    loese_stoerung();
    fstoerung = nullptr;
    setze_stoerung(nullptr);
    close();
    auto* neu = new CStoerungserfassungWidgetImpl(gib_modul_mdi(), CQString("CStoerungsfenster"));
    const bool ohne = ohne_meldung;
    neu->zeige_stoerung(stoerung, &ohne);
    neu->zeige_fenster();
    return false;
}

void CStoerungserfassungWidgetImpl::gleiche_schreibzustand_ab(bool hat_netz)
{
    const bool schreibbar = !fstoerung->ist_schreibgeschuetzt();
    const unsigned kv = gib_ovmisc_kundenversion();
    const bool geschlossen = fstoerung->ist_closed();
    zeige_kopfdaten();
    setze_eingaben_aktiv(this, schreibbar);
    for (CErfassungsseite* seite : gib_seiten()) seite->setze_editierbar(schreibbar);
    aktualisiere_hoehere_gewalt();
    {
        const QSignalBlocker sperre(fschreibberCheck);
        fspeicherlabel->setze_aktiv(fstoerung->ist_schreibrechte() && (!geschlossen || schreibbar));
        fspeicherlabel->setze_speichern_aktiv(schreibbar);
        fschreibberCheck->setChecked(schreibbar);
    }
    if (kv == 1 || kv == 25) feAnwender->setEnabled(false);
    const std::initializer_list<QWidget*> pruefdatum{fgeprueftDatumEdit, fgeprueftDatumpB, fgeprueftDatumC,
                                                     lineEditpruefer,    fgeprueftLabel,   fgeprueft1Label};
    if (kv == 1 && !fstoerung->ist_schreibrechte())
        for (QWidget* w : pruefdatum) w->setEnabled(false);
    if (kv == 5) {
        const bool niederspannung = fspgruppe == 0;
        const bool schutz = CUserMan::gib_b_schutz();
        for (QWidget* w : pruefdatum) {
            w->setVisible(!niederspannung);
            w->setEnabled(false);
        }
        fgeprueftDatumpB->setEnabled(!niederspannung && schutz);
        fgeprueftDatumC->setEnabled(!niederspannung && schutz);
    }
    if (kv == 24) {
        lineEditUW->setEnabled(false);
        lineEditleitung->setEnabled(false);
    }
    if (hat_netz) {
        const int schema = fstoerung->gib_gg()->fschema;
        if (schema != 0 && schema != 2) fstatuswert = fstoerung->gib_unterbrechung_code() == "1" ? 1 : 0;
    }
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
    fstoerung->setze_pruefungstiefe(0);

    if (schreibbar && einstellung_ist_ja("/Orvesta/Auto_Sichern")) {
        delete fautosavetimer;
        fautosavetimer = new QTimer(this);
        connect(fautosavetimer, &QTimer::timeout, this, &CStoerungserfassungWidgetImpl::SlotAutoSave);
        fautosavetimer->start(static_cast<int>(gib_uint_einstellung("/Orvesta/Auto_Sichern_Intervall")) * 60000);
    } else if (!schreibbar && fautosavetimer) {
        fautosavetimer->stop();
    }

    unsigned status = 99999999;
    zeige_pruefstatus(status);
    if (CStoerungsAnsicht* eintrag = fstoerung->gib_ansicht())
        eintrag->zeige_pruefergebnis(fstoerung->gib_pruefstatus_vek());

    fspgsgrpAuswahl->setze_aktiv(false);
    exstatusBox->setEnabled(true);
    fstoerberichtButton->setEnabled(true);
    mailButton->setEnabled(true);
    mailButton->setIcon(gib_modul_icon("mail"));
    if (kv == 20) {
        const auto& stufen = fstoerung->gib_versorgungsstufen();
        const bool stufe_gueltig = !stufen.empty() && stufen.front() && !stufen.front()->gib_beginn_direkt().ist_ungueltig() &&
                                   !stufen.front()->gib_ende_direkt().ist_ungueltig();
        fabschaltformularButton->setEnabled(fstoerung->pruefe_anlass_kategorie() && stufe_gueltig);
        if (fformularcombo) fformularcombo->setEnabled(true);
    } else {
        fabschaltformularButton->setEnabled(true);
        fabschaltformularButton_2->setEnabled(true);
    }
    zeige_abschluss();
    if (mit_datenbank()) {
        if (!schreibbar && fstoerung->ist_schreibrechte() && fsperrecheck->isChecked()) fsperrecheck->setEnabled(true);
        if (hat_netz && geschlossen) {
            const auto netz = fstoerung->gib_gg();
            if (!((netz->fnschreibrechte || einstellung_ist_ja("/Privat/darf_stoerung_abschliessen")) &&
                  netz->fsschreibrechte))
                fsperrecheck->setEnabled(false);
        }
    }
    const int standort = gib_int_einstellung("/Orvesta/Zevav/Verwendung_Standort_Region");
    if (standort == 1 || standort == 2) lineEditBetriebsstelle->setEnabled(false);
}
