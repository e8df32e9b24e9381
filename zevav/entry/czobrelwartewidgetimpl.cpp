/*
 * Runs the control-room short report for one fault: it fills the form from the fault, writes the
 * operator's entries back and decides at closing what becomes of the fault. zeige_stoerung must
 * run before zeige_fenster and may end with the window already closed, when a lock conflict
 * replaced it by a new one. Changes pass through slots that act only while editierbar holds, and
 * pruefe_pflichtangaben then switches the finishing buttons. Each way out ends in closeEvent,
 * where floeschen chooses between deleting the fault and reporting and saving it. fabgebrochen,
 * set after an unexpected exception, makes the window close without further checks or writes.
 */
#include "zevav/entry/czobrelwartewidgetimpl.h"

#include "zevav/entry/kundenfenster.h"
#include "zevav/entry/stoerung_bearbeitung.h"
#include "zevav/entry/wartenmodus_bemerkung.h"
#include "zevav/master/lookups/czobrel.h"

#include "evaluations/cpopupauswahl.h"
#include "users/anmeldung/anwenderabfragen.h"
#include "zevav/app/cux_zevav.h"
#include "zevav/app/fenster_hilfen.h"
#include "zevav/app/modul_einstellungen.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/plausi_vdn.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/datenbanktyp.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/gui/logobild.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/pixmaps.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>

#include <exception>
#include <ostream>
#include <memory>

ORV_KLASSE_DEF(CZOBRELWarteWidgetImpl, CObjekt)

namespace {

// Skips empty texts, so melde_db_fehler can pass on a failed read that came back with no rows and
// no error text.
void logge_fehler(const CQString& text)
{
    if (!text.isEmpty()) CQCat::gib_instanz()->error(text);
}

SWartenmodusDienste vorgaben()
{
    SWartenmodusDienste d;
    // Returning false without a module tells closeEvent that the fault still exists, and it then
    // keeps its pointer.
    d.loesche_stoerung = [](CStoerung* stoerung) {
        CUX_Zevav* modul = gib_zevav_modul();
        if (!modul) {
            logge_fehler(CQString("CZOBRELWarteWidgetImpl: Störung nicht gelöscht, kein Modul"));
            return false;
        }
        return modul->loesche_stoerung(stoerung, true);
    };
    d.oeffne_stoerungsfenster = [](CStoerung* stoerung) {
        if (CUX_Zevav* modul = gib_zevav_modul()) modul->oeffne_stoerungsfenster(stoerung, 1, true);
    };
    return d;
}

// The remark of a SQL Server database is cut to "Mssql/MemoLimit".
int gib_memo_grenze()
{
    // -1 stands for no limit; a setting of 0 has the same effect, as ist_memo_begrenzt asks for a
    // value above 0.
    if (gib_datenbanktyp(gib_text_einstellung("/Database/DB-Treiber")) != eMSSQL) return -1;
    return gib_settings_wert(CQString("Mssql/MemoLimit")).toInt();
}

bool ist_memo_begrenzt() { return gib_memo_grenze() > 0; }

// Another session's lock as the database shows it (not known in the
// server's client, where the lock request tells).
bool ist_gelockt(const CStoerung& stoerung)
{
    // An unknown holder counts as not locked here, so the window goes on and the lock request in
    // nimm_zur_bearbeitung decides.
    const CQString halter = erfassung::gib_sperrhalter(stoerung);
    return !halter.isEmpty() && halter != CQString("???");
}

}  // namespace

// Hands out one shared object by reference, so a replaced hook takes effect for every window's
// next call. The callers test a hook before using it, so an empty one is allowed.
SWartenmodusDienste& gib_wartenmodus_dienste()
{
    static SWartenmodusDienste dienste = vorgaben();
    return dienste;
}

CZOBRELWarteWidgetImpl::CZOBRELWarteWidgetImpl(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);
    fabgebrochen = false;
    // Deleting is the default way out: closing the frame counts as giving up the report.
    // warte_slot and stoerung_slot switch it off before they close.
    floeschen = true;
    verbinde_signale();
}

CZOBRELWarteWidgetImpl::~CZOBRELWarteWidgetImpl()
{
    // The fault can outlive the window and holds pointers into its pick lists, which must go
    // before the form does. After a lock conflict the replacement window has already entered its
    // own lists in the same fault, hence the comparison. fstoerung is null here when closeEvent
    // has deleted the fault.
    if (!fabgebrochen && fstoerung) {
        // Only this window's own pick lists leave the fault.
        if (fstoerung->feingabe_anlass == form.fanlassAuswahl->gib_eingabeinterface()) fstoerung->feingabe_anlass = nullptr;
        if (fstoerung->feingabe_auswirkung == form.fauswirkAuswahl->gib_eingabeinterface())
            fstoerung->feingabe_auswirkung = nullptr;
        aktualisiere_listenfenster();
    }
}

void CZOBRELWarteWidgetImpl::ausgabe(std::ostream& os) const
{
    os << "CZOBRELWarteWidgetImpl " << (fstoerung ? fstoerung->gib_o().toStdString() : std::string());
}

// A plain switch, not a counter: the first call with false unblocks, however many calls with true
// came before. The text fields are not included, so plausi_slot still runs while they are filled.
// closeEvent reads the flag too and then skips gib_frei.
void CZOBRELWarteWidgetImpl::blockiere_signale(bool ablockieren)
{
    fsignale_blockiert = ablockieren;
    blockSignals(ablockieren);
    form.fanlassAuswahl->blockSignals(ablockieren);
    form.fauswirkAuswahl->blockSignals(ablockieren);
    form.fTAEdit->blockiere_signale(ablockieren);
}

void CZOBRELWarteWidgetImpl::verbinde_signale()
{
    blockiere_signale(true);
    form.fanlassAuswahl->setze_infobasis(nullptr);
    form.fauswirkAuswahl->setze_infobasis(nullptr);
    form.fTAEdit->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    form.fTAEdit->setze_pflicht(true);
    zeige_logo(form.pixmapLabel);
    form.aktzeitButton->setText(QString());
    form.aktzeitButton->setIcon(gib_icon(CQString("common_uhr"), true));
    fuelle_benutzer_combobox(1, form.feAnwender, true, true, CQString());

    connect(form.fstoerungButton, &QPushButton::clicked, this, &CZOBRELWarteWidgetImpl::stoerung_slot);
    connect(form.fquit, &QPushButton::clicked, this, &CZOBRELWarteWidgetImpl::abbrechen_slot);
    connect(form.fWarteButton, &QPushButton::clicked, this, &CZOBRELWarteWidgetImpl::warte_slot);
    connect(form.fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CZOBRELWarteWidgetImpl::auswahl_geandert_slot);
    connect(form.fauswirkAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CZOBRELWarteWidgetImpl::auswahl_geandert_slot);
    connect(form.fTAEdit, &CDatumLineEdit2::date_changed_signal, this, &CZOBRELWarteWidgetImpl::time_changed_slot);
    // activated fires for a choice by the user, not when zeige_stoerung sets the text, so showing
    // a fault does not rewrite its creator.
    connect(form.feAnwender, QOverload<int>::of(&QComboBox::activated), this,
            &CZOBRELWarteWidgetImpl::bearbeiter_slot);
    connect(form.aktzeitButton, &QPushButton::clicked, this, &CZOBRELWarteWidgetImpl::aktuellezeit_slot);
    connect(form.fanlage, &QLineEdit::textChanged, this, &CZOBRELWarteWidgetImpl::plausi_slot);
    connect(form.behebungEdit, &QLineEdit::textChanged, this, &CZOBRELWarteWidgetImpl::plausi_slot);
    connect(form.bemerkungentextEdit, &QTextEdit::textChanged, this, &CZOBRELWarteWidgetImpl::plausi_slot);
    blockiere_signale(false);
}

// Fills the form with signals blocked, settles the lock and only then sets the pick-list texts.
// aneu means the fault was just created: its begin is reset to the bare year and no lock is
// requested. The caller must test ist_geschlossen afterwards, because a lock conflict can close
// this window during the call.
void CZOBRELWarteWidgetImpl::zeige_stoerung(CStoerung* astoerung, const bool& aneu)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CZOBRELWarteWidgetImpl:: astoerung == NULL \t\tline:%1").arg(252)));
        return;
    }
    fstoerung = astoerung;
    setze_wartecursor(true);
    blockiere_signale(true);
    zeige_statusmeldung(CQString(tr("Störung anzeigen")), 99999999);
    setWindowTitle(tr("Wartenmeldung %1").arg(QString(fstoerung->gib_schluessel_text())));

    const CSchluessel k = fstoerung->gib_schluessel();
    form.fnetzbetrnr->setText(k.evunummer);
    form.fnetznmr->setText(k.netz_nr);
    form.fberichtjahr->setText(QString::number(k.jahr));
    form.fxu->setText(QString::fromStdString(k.gib_vdn_spannungsgruppe_text()));
    form.fxl->setText(QString::fromStdString(k.gib_netzart_text()));

    // False only for low voltage outside the normal entry mode. The impact list is then hidden,
    // and pruefe_pflichtangaben does not ask for it.
    fmit_auswirkung = fstoerung->ist_erfassungsmodus_normal() || !fstoerung->ist_niederspannung();
    form.fanlassAuswahl->leere_auswahl();
    form.fanlassAuswahl->setze_infobasis(fstoerung->gib_anlasskatalog());
    if (fmit_auswirkung) {
        form.fxs->setText(QString::fromStdString(k.gib_vdn_sternpunkt_text()));
        form.fxe->setText(QString::fromStdString(k.gib_vdn_erdschluss_text()));
        form.fauswirkAuswahl->leere_auswahl();
        form.fauswirkAuswahl->setze_infobasis(finde_infobasis(CQString("Stoerungsauswirkung")));
        fstoerung->feingabe_auswirkung = form.fauswirkAuswahl->gib_eingabeinterface();
        form.fauswirkAuswahl->setze_eingabemodus(false);
        form.fauswirkAuswahl->show();
        form.fauswirkLabel->show();
    } else {
        form.fauswirkAuswahl->hide();
        form.fauswirkLabel->hide();
    }
    // The fault gets this window's input interface; the destructor takes it back.
    fstoerung->feingabe_anlass = form.fanlassAuswahl->gib_eingabeinterface();
    form.fanlassAuswahl->setze_eingabemodus(false);

    const QDateTime erst = fstoerung->gib_zeitersteaenderung().gib_qdatetime();
    form.ferstDatum->setText(erst.isValid() ? QLocale::system().toString(erst, QLocale::ShortFormat) +
                                                  QLatin1Char(' ') + tr("Uhr")
                                            : QString());
    const CQString ersteller = fstoerung->gib_userersteaenderung();
    form.feAnwender->setze_aktuellen_text(gib_anwender_langname(ersteller));
    form.fbereich->setText(gib_anwender_abteilung(ersteller));
    form.ftelefon->setText(gib_anwender_telefon(ersteller));
    form.fmail->setText(gib_anwender_emailadresse(ersteller));
    form.fstoernmrt->setText(fstoerung->gib_o());

    const int jahr = static_cast<int>(k.jahr);
    const CZeitVDN untergrenze(1, 1, jahr, 0, 0, 0, 0);
    const QDateTime obergrenze(QDate(jahr, 12, 31), QTime(23, 59, 59));
    // Day and month 0 leave the begin without a usable date, so pruefe_ta demands an entry from
    // the operator.
    if (aneu) fstoerung->setze_ta(CZeitVDN(0, 0, jahr, 0, 0, 0, 0));
    form.fTAEdit->setze_jahr_text(CQString(QString::number(jahr)));
    form.fTAEdit->setze_jahrpruefung(true, true);
    // The begin must lie in the year of the fault's key: for 2023 from 1 January 0:00 to 31
    // December 23:59:59.
    form.fTAEdit->setze_wert(fstoerung->gib_ta(), untergrenze, true);
    form.fTAEdit->setze_maximum(obergrenze);

    lese_bemerkung();

    // A new fault was stored locked for this session by the new-fault
    // command; the window takes that lock over.
    fsperre_eigen = aneu && mit_datenbank();
    // With a foreign lock already visible no request is made. fsperre_eigen stays false, so
    // editierbar is false and closing neither writes nor deletes the fault.
    if (!aneu && mit_datenbank() && ist_gelockt(*fstoerung)) {
        setze_eingaben_aktiv(this, false);
    } else {
        schreibberechtigung_toggled(!fstoerung->ist_schreibgeschuetzt(), aneu);
        // Replaced by a new window after a lock conflict.
        if (fgeschlossen) return;
    }
    blockiere_signale(false);

    // A CFehlerBasis thrown while the stored codes are set is reported, and the window still goes
    // on to its checks and can be shown.
    try {
        form.fanlassAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_anlass_text())));
        if (fmit_auswirkung)
            form.fauswirkAuswahl->setze_text(CQString(QString::fromStdString(fstoerung->gib_auswirkung_code())));
    } catch (CFehlerBasis& fehler) {
        fang_melde(fehler);
    }
    pruefe_pflichtangaben(false);
    CQString meldungen;
    plausi_vdn(*fstoerung, meldungen, true);
}

// Puts the filled window into a frame of its own. Nothing happens when zeige_stoerung ended with
// the window closed.
void CZOBRELWarteWidgetImpl::zeige_fenster()
{
    if (fgeschlossen) return;
    auto* sub = new CQMdiSubWindow(0, this);
    fmdisubwindow = sub;
    // The frame asks the window before it closes and deletes it with itself.
    connect(sub, &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdisubwindow = nullptr; });
    sub->setWidget(this);
    sub->setze_schliessbar(true);
    QMdiArea* bereich = gib_mdi_bereich();
    if (bereich) bereich->addSubWindow(sub);
    sub->setWindowIcon(gib_modul_icon("data"));
    // Ends the wait cursor and the status text that zeige_stoerung began.
    setze_wartecursor(false);
    zeige_statusmeldung(CQString(), 99999999);
    sub->show();
    show();
}

// With a database the window's own flag tells whether it has the lock. Without one there is no
// lock to ask for, and the fault's write protection takes its place.
bool CZOBRELWarteWidgetImpl::haelt_sperre() const
{
    if (!fstoerung) return false;
    return mit_datenbank() ? fsperre_eigen : !fstoerung->ist_schreibgeschuetzt();
}

// Both conditions count: with a database a fault may be free of write protection although this
// window never got its lock.
bool CZOBRELWarteWidgetImpl::editierbar() const
{
    return fstoerung && !fstoerung->ist_schreibgeschuetzt() && haelt_sperre();
}

// protokoll goes to the log and text into the message box, so the two may be worded differently.
// The log window opens before the box, so the details are already on screen behind it.
void CZOBRELWarteWidgetImpl::melde_db_fehler(const CQString& fehler, const char* protokoll, const char* text,
                                              QWidget* eltern)
{
    logge_fehler(fehler);
    logge_fehler(CQString(QStringLiteral("CZOBRELWarteWidgetImpl::") + tr(protokoll)));
    zeige_protokollfenster();
    CQMessageBox::critical(eltern, gib_programmname(), CQString(tr(text)), QMessageBox::Ok);
}

// Writes the fault and gives up the right to edit it. True also means there was nothing to give
// up; false comes only from a failed database write, and closeEvent then keeps the window open.
bool CZOBRELWarteWidgetImpl::gib_frei()
{
    if (!fstoerung || !haelt_sperre()) return true;
    // Must come before the write, since the report fields reach the fault only through the remark.
    schreibe_bemerkung();
    if (!mit_datenbank()) {
        // Without a database, time and user of the last change are set by hand here, and the write
        // protection ends the editing.
        fstoerung->setze_zeitletzteaenderung(CZeitVDN(QDateTime::currentDateTime()));
        fstoerung->setze_userletzteaenderung(gib_anwender());
        fstoerung->setze_schreibschutz(true);
        return true;
    }
    setze_wartecursor(true);
    const CQString fehler = erfassung::schreibe(*fstoerung, true);
    setze_wartecursor(false);
    if (!fehler.isEmpty()) {
        // The fault stays open and locked: leaving again retries.
        melde_db_fehler(fehler, "Fehler beim Schreiben in DB", "Fehler beim Schreiben in DB", this);
        return false;
    }
    fsperre_eigen = false;
    fstoerung->setze_schreibschutz(true);
    return true;
}

// True means that this window carries on, not that it may edit; editierbar tells that. False means
// the window was replaced or the fault could not be read again.
bool CZOBRELWarteWidgetImpl::nimm_zur_bearbeitung()
{
    if (!mit_datenbank()) {
        fstoerung->setze_schreibschutz(false);
        return true;
    }
    if (fsperre_eigen) return true;
    const erfassung::SSperrantwort sperre = erfassung::sperre(*fstoerung);
    if (!sperre.fehler.isEmpty()) {
        melde_db_fehler(sperre.fehler, "Fehler beim Locken der Störung", "Fehler beim Locken der Störung", this);
        // Still true: without the lock flag editierbar is false, so schreibberechtigung_toggled
        // switches the inputs off and the fault is shown for reading.
        return true;
    }
    // The lock is ours only if nobody else holds it and the fault is unchanged since it was read;
    // otherwise the form would show old values.
    if (!sperre.gelockt && !sperre.geaendert) {
        fsperre_eigen = true;
        fstoerung->setze_schreibschutz(false);
        return true;
    }
    // Refreshes the fault from the database, so the messages below name the latest editor and the
    // new window shows current values.
    const erfassung::SLesung lesung = erfassung::lies_neu(*fstoerung);
    if (!lesung.fehler.isEmpty() || lesung.anzahl < 1) {
        melde_db_fehler(lesung.fehler, "Fehler beim Lesen aus DB", "Fehler beim Lesen aus Datenbank",
                        gib_hauptwidget());
        return false;
    }
    const CQString bearbeiter = fstoerung->gib_userletzteaenderung();
    if (lesung.gelockt)
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                               CQString(tr("Die Störung wird bereits BEARBEITET von ") +
                                        QStringLiteral("'%1' !").arg(QString(bearbeiter))),
                               QMessageBox::Ok);
    if (lesung.geaendert)
        CQMessageBox::information(gib_hauptwidget(), gib_programmname(),
                                  CQString(tr("Die Störung wurde seit dem letzten Lesen von ") +
                                           QStringLiteral("'%1'").arg(QString(bearbeiter)) + tr(" bearbeitet !")),
                                  QMessageBox::Ok);
    // Not this session's: the fault is shown read-only in the new window
    // (taking it again would only meet the same lock).
    CStoerung* stoerung = fstoerung;
    // Set before the new window opens: its zeige_stoerung then asks for no lock, and the conflict
    // cannot repeat itself there.
    stoerung->setze_schreibschutz(true);
    const bool neu = false;  // only an existing fault is locked here
    // While signals are blocked closeEvent leaves out gib_frei; this window has no lock to give
    // up.
    blockiere_signale(true);
    floeschen = false;
    const bool geschlossen = schliesse_fenster();
    blockiere_signale(false);
    if (!geschlossen) {
        // Still open (entries missing): it only shows the fault now and
        // closes like any read-only window.
        floeschen = true;
        setze_eingaben_aktiv(this, false);
    }
    // The new window works on the same fault object, now filled with the values just read.
    auto* fenster = new CZOBRELWarteWidgetImpl(gib_mdi_bereich(), CQString("CKurzmeldungsfenster"));
    fenster->zeige_stoerung(stoerung, neu);
    fenster->zeige_fenster();
    return false;
}

// Switches between editing and reading. False saves and releases, true requests the lock, except
// for a new fault, which already has it.
void CZOBRELWarteWidgetImpl::schreibberechtigung_toggled(bool atoggle, const bool& aneu)
{
    if (!fstoerung) return;
    if (!atoggle) {
        gib_frei();
    } else if (!aneu) {
        if (!nimm_zur_bearbeitung()) return;
    }
    setze_eingaben_aktiv(this, editierbar());
    // These fields are for display, so they are switched off after the general switch, which may
    // have enabled them.
    for (QWidget* w : std::initializer_list<QWidget*>{form.fxu, form.fxl, form.fxs, form.fxe, form.fmail,
                                                     form.fbereich, form.ftelefon, form.ferstDatum, form.feAnwender})
        w->setEnabled(false);
    // Runs last because it sets the finishing buttons and the clock button by the entries,
    // whatever the general switch did to them.
    pruefe_pflichtangaben(false);
}

// Shows the report for the fault as it stands in the form. Missing entries are named in a message
// and stop it before the remark is written. An exception sets fabgebrochen, and closeEvent then
// passes without a second check.
void CZOBRELWarteWidgetImpl::zeige_bericht()
{
    if (fabgebrochen || !fstoerung) return;
    try {
        if (!pruefe_pflichtangaben(true)) return;
        schreibe_bemerkung();
        CIXmlBericht bericht(gib_hauptwidget(), CQString(tr("Bericht")));
        bericht.erzeuge_stoerungsbericht(fstoerung, CBerichtParameter(), CQString("kurzmeldung.xsl"), CQString(),
                                         CQString());
    } catch (CFehlerBasis& fehler) {
        fabgebrochen = true;
        fang_melde(fehler);
    } catch (const std::exception&) {
        fabgebrochen = true;
    }
}

// The normal finish: with floeschen off, closeEvent shows the report, saves the fault and releases
// it. If entries are missing the window stays open.
void CZOBRELWarteWidgetImpl::warte_slot()
{
    if (fabgebrochen) return;
    try {
        floeschen = false;
        schliesse_fenster();
    } catch (...) {
        fabgebrochen = true;
    }
}

void CZOBRELWarteWidgetImpl::stoerung_slot()
{
    if (fabgebrochen || !fstoerung) return;
    // Kept in a local so that the fault can be handed on once the window has closed.
    CStoerung* stoerung = fstoerung;
    try {
        floeschen = false;
        // The entry form opens only after a completed close, as the fault must be saved and
        // released before another window edits it.
        if (!schliesse_fenster()) return;
        // Read-only as saved: the entry form takes the lock for its editing.
        if (auto& oeffne = gib_wartenmodus_dienste().oeffne_stoerungsfenster) oeffne(stoerung);
    } catch (...) {
        fabgebrochen = true;
    }
}

bool CZOBRELWarteWidgetImpl::frage_abbrechen()
{
    const CQString schluessel = fstoerung ? fstoerung->gib_schluessel_text() : CQString();
    return frage_ja_nein(this, QMessageBox::Information, tr("Wartenmodus"),
                         tr("Wartenmodus abbrechen ?") + QLatin1Char('\n') + tr("Der Bericht wird NICHT angezeigt!") +
                             QLatin1Char('\n') + tr("Die Störung '%1' wird gelöscht.").arg(QString(schluessel)));
}

// Since the question has been answered here, floeschen_bestaetigt keeps closeEvent from asking it
// again. A fault that is not editable is not deleted; the window just closes.
void CZOBRELWarteWidgetImpl::abbrechen_slot()
{
    if (!frage_abbrechen()) return;
    floeschen = true;
    floeschen_bestaetigt = true;
    schliesse_fenster();
}

// Closes through the frame if there is one, otherwise directly, as during zeige_stoerung, when no
// frame exists yet. Both ways run closeEvent before returning, so fgeschlossen tells whether the
// close was accepted.
bool CZOBRELWarteWidgetImpl::schliesse_fenster()
{
    if (fmdisubwindow) fmdisubwindow->close();
    else close();
    return fgeschlossen;
}

// Decides whether the window may go; each ignored event leaves it open with the fault still in
// place. Once fgeschlossen or fabgebrochen is set, the event passes without questions, report or
// write.
void CZOBRELWarteWidgetImpl::closeEvent(QCloseEvent* aevent)
{
    if (!fgeschlossen && !fabgebrochen) {
        if (floeschen) {
            // Taken before gib_frei, which write-protects the fault and so makes editierbar false;
            // asked afterwards, the deletion would not run.
            const bool loeschbar = editierbar();
            // Closing the frame deletes the fault only when the operator
            // says so, as the cancel button asks.
            if (loeschbar && !floeschen_bestaetigt && !frage_abbrechen()) {
                aevent->ignore();
                return;
            }
            floeschen_bestaetigt = false;
            // The fault is saved and released even when it is about to be deleted. A failed write
            // cancels the closing.
            if (!gib_frei()) {
                aevent->ignore();
                return;
            }
            if (loeschbar) {
                CStoerung* stoerung = fstoerung;
                // Cleared before the hook runs, so that nothing in this window, the destructor
                // included, uses a deleted fault. If the hook is empty or reports failure the
                // pointer is put back.
                fstoerung = nullptr;
                auto& loesche = gib_wartenmodus_dienste().loesche_stoerung;
                if (!loesche || !loesche(stoerung)) fstoerung = stoerung;
            }
        } else {
            zeige_bericht();
            if (!fabgebrochen) {
                // Checked without a message, because zeige_bericht has just named the missing
                // entries.
                if (!pruefe_pflichtangaben(false)) {
                    aevent->ignore();
                    return;
                }
                if (!fsignale_blockiert && !gib_frei()) {
                    aevent->ignore();
                    return;
                }
            }
        }
    }
    fgeschlossen = true;
    CWidget::closeEvent(aevent);
    aevent->accept();
    // Closed on its own (not through the frame): the frame follows.
    if (QPointer<CQMdiSubWindow> sub = fmdisubwindow)
        QTimer::singleShot(0, sub, [sub] {
            // Runs after the current event has ended, when the frame may already be gone or
            // hidden. If the frame asks the window again while closing, fgeschlossen lets it pass
            // without a second save.
            if (sub && !sub->isHidden()) sub->close();
        });
}

// Packs the form's fields into the fault's single remark text; lese_bemerkung takes them apart
// again. A field added here needs its counterpart there, or its content is missing when the fault
// is next opened.
void CZOBRELWarteWidgetImpl::schreibe_bemerkung()
{
    if (!fstoerung) return;
    SWartenbemerkung b;
    b.erstdatum = CQString(form.ferstDatum->text());
    b.bearbeiter = CQString(form.feAnwender->currentText());
    b.bereich = CQString(form.fbereich->text());
    b.telefon = CQString(form.ftelefon->text());
    b.email = CQString(form.fmail->text());
    b.ort = CQString(form.fanlage->text());
    // The three arrays run in parallel: index i is one row of the form, as in lese_bemerkung.
    const QLineEdit* anlagen[] = {form.anlage1, form.anlage2, form.anlage3};
    const QLineEdit* abzweige[] = {form.abzweig1, form.abzweig2, form.abzweig3};
    const QSpinBox* anzahlen[] = {form.anzahl1, form.anzahl2, form.anzahl3};
    for (int i = 0; i < 3; ++i) {
        b.anlage[i] = CQString(anlagen[i]->text());
        b.abzweig[i] = CQString(abzweige[i]->text());
        b.anzahl[i] = anzahlen[i]->value();
    }
    b.behebung = CQString(form.behebungEdit->text());
    b.bericht = CQString(form.bemerkungentextEdit->toPlainText());
    CQString text = baue_wartenbemerkung(b);
    if (ist_memo_begrenzt()) {
        const int grenze = gib_memo_grenze();
        // Cuts from the end after a warning: with a limit of 4000, a text of 4100 characters loses
        // its last 100. A text of exactly the limit stays whole.
        if (text.length() > grenze) {
            CQMessageBox::warning(this, CQString(tr("Bemerkungstext")),
                                  CQString(QStringLiteral("Max. Textlänge begrenzt auf %1 Zeichen").arg(grenze)),
                                  QMessageBox::Ok);
            text = CQString(text.left(grenze));
        }
    }
    fstoerung->setze_bemerkung(text);
}

// Setting the texts triggers plausi_slot even while zeige_stoerung blocks signals, so fstoerung
// must already be set when this runs.
void CZOBRELWarteWidgetImpl::lese_bemerkung()
{
    if (!fstoerung) return;
    const std::unique_ptr<CStoerungsberichtTeile> d = Czobrel::lese_stoerungsbericht(*fstoerung);
    QLineEdit* anlagen[] = {form.anlage1, form.anlage2, form.anlage3};
    QLineEdit* abzweige[] = {form.abzweig1, form.abzweig2, form.abzweig3};
    QSpinBox* anzahlen[] = {form.anzahl1, form.anzahl2, form.anzahl3};
    for (int i = 0; i < 3; ++i) {
        anlagen[i]->setText(d->anlage[i]);
        abzweige[i]->setText(d->abzweig[i]);
        // A QSpinBox forces a count outside its range to the nearest limit, and the next
        // schreibe_bemerkung then stores that value.
        anzahlen[i]->setValue(d->anzahl[i]);
    }
    form.fanlage->setText(d->ort_stoerung);
    form.behebungEdit->setText(d->stoerungsbehebung);
    form.bemerkungentextEdit->setPlainText(d->stoerungsbericht);
}

// Counts the required entries and those present, six in all or five without the impact. With five
// of six present the message ends in the singular, with four in the plural. mit_meldung decides on
// the message alone; the buttons are set either way.
bool CZOBRELWarteWidgetImpl::pruefe_pflichtangaben(const bool& mit_meldung)
{
    // An aborted window reports success, so that the check does not hold up its closing.
    if (fabgebrochen) return true;
    if (!fstoerung) return false;
    int geprueft = 0;
    int vorhanden = 0;
    QString text;
    const auto pruefe = [&](bool da, const char* zeile) {
        ++geprueft;
        if (da)
            ++vorhanden;
        else
            text += QString::fromUtf8(zeile);
    };
    pruefe(!fstoerung->gib_anlass_text().empty(), "Fehlende Pflichtangabe: Störungsanlaß A\n");
    // A list that is switched off cannot be filled in, so it is not demanded.
    if (fmit_auswirkung && form.fauswirkAuswahl->isEnabled())
        pruefe(!fstoerung->gib_auswirkung_code().empty(), "Fehlende Pflichtangabe: Störungsauswirkung B\n");
    // This call also switches the clock button, so it has to run at each check.
    pruefe(pruefe_ta(), "Fehlerhafte oder fehlende Pflichteingabe: Störungsbeginn TA\n");
    pruefe(!form.fanlage->text().isEmpty(), "Fehlende Pflichtangabe: Ort der Störung\n");
    pruefe(!form.behebungEdit->text().isEmpty(), "Fehlende Pflichtangabe: Störungsbehebung erfolgte durch\n");
    pruefe(!form.bemerkungentextEdit->toPlainText().isEmpty(), "Fehlende Pflichtangabe: Störungsbericht\n");
    const bool ok = geprueft == vorhanden;
    if (!ok && mit_meldung) {
        text += geprueft - vorhanden == 1 ? QStringLiteral("Bitte ergänzen Sie die fehlende Angabe")
                                          : QStringLiteral("\nBitte ergänzen Sie die fehlenden Angaben");
        CQMessageBox::critical(gib_hauptwidget(), CQString("Wartenmodus"), CQString(text), QMessageBox::Ok);
    }
    form.fstoerungButton->setEnabled(ok);
    form.fWarteButton->setEnabled(ok);
    return ok;
}

// Needs both sides to be right: the begin stored in the fault and the text standing in the field.
bool CZOBRELWarteWidgetImpl::pruefe_ta()
{
    if (!fstoerung) return false;
    const CZeitVDN& ta = fstoerung->gib_ta();
    // A begin that holds only the year counts as not entered.
    const bool gueltig = !ta.ist_ungueltig() && ta.gib_qdatetime().isValid() && form.fTAEdit->ist_gueltig();
    // The clock button needs the current year to be that of the key. For a fault of 2023 opened in
    // 2024 the present time would lie past the field's maximum.
    form.aktzeitButton->setEnabled(
        editierbar() &&
        QDate::currentDate().year() == static_cast<int>(fstoerung->gib_schluessel().jahr));
    return gueltig;
}

void CZOBRELWarteWidgetImpl::plausi_slot() { pruefe_pflichtangaben(false); }

void CZOBRELWarteWidgetImpl::time_changed_slot()
{
    if (fabgebrochen || !editierbar()) return;
    try {
        // Stored before the check, since pruefe_ta reads the begin from the fault.
        fstoerung->setze_ta(form.fTAEdit->gib_zeit());
        pruefe_pflichtangaben(false);
    } catch (...) {
        fabgebrochen = true;
    }
}

// Sets the field and its limits as zeige_stoerung does. The fault itself is not touched here; its
// begin is written in time_changed_slot.
void CZOBRELWarteWidgetImpl::aktuellezeit_slot()
{
    if (fabgebrochen || !editierbar()) return;
    try {
        const int jahr = static_cast<int>(fstoerung->gib_schluessel().jahr);
        const CZeitVDN untergrenze(1, 1, jahr, 0, 0, 0, 0);
        form.fTAEdit->setze_wert(CZeitVDN(QDateTime::currentDateTime()), untergrenze, true);
        form.fTAEdit->setze_maximum(QDateTime(QDate(jahr, 12, 31), QTime(23, 59, 59)));
    } catch (...) {
        fabgebrochen = true;
    }
}

void CZOBRELWarteWidgetImpl::bearbeiter_slot()
{
    if (fabgebrochen || !editierbar()) return;
    const CQString name(form.feAnwender->currentText().trimmed());
    const CQString kennung = gib_anwender_zu_langname(name);
    // A name without a user identifier ends here, before the fault is changed, so the former
    // creator stays.
    if (kennung.isEmpty()) {
        CQMessageBox::critical(gib_hauptwidget(), gib_programmname(), CQString(tr("Angabe für Anwender fehlt !")),
                               QMessageBox::Ok);
        return;
    }
    fstoerung->setze_userersteaenderung(kennung);
    form.fbereich->setText(gib_anwender_abteilung(kennung));
    form.ftelefon->setText(gib_anwender_telefon(kennung));
    form.fmail->setText(gib_anwender_emailadresse(kennung));
}

// One slot serves both lists; the sender decides which code of the fault is written. The code is
// read before the try block because the error handling needs it too.
void CZOBRELWarteWidgetImpl::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (fabgebrochen || !aauswahl || !editierbar()) return;
    const CQString code = aauswahl->gib_text();
    try {
        if (aauswahl == form.fanlassAuswahl)
            fstoerung->setze_anlass(code.toUtf8().toStdString(), false);
        else if (aauswahl == form.fauswirkAuswahl)
            fstoerung->setze_auswirkung_code(code.toUtf8().toStdString(), false);
        else
            CQCat::gib_instanz()->error(
                CQString(QStringLiteral("CZOBRELWarteWidgetImpl.auswahl_geandert_slot line: %1").arg(402)));
        pruefe_pflichtangaben(false);
    } catch (CFehlerBasis& fehler) {
        // For a rejected code the handler is given a function that empties the list. The check
        // after it sets the buttons by what the fault then holds.
        fang_auswahl(
            fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CZOBRELWarteWidgetImpl",
            409, FANG_ERROR);
        pruefe_pflichtangaben(false);
    } catch (...) {
        fabgebrochen = true;
    }
}

// Registers the function that builds this window under number 25. It returns null when there is no
// fault or when the window was replaced during zeige_stoerung, so the caller gets no pointer to a
// closed window.
void registriere_wartenmodus()
{
    registriere_kundenfenster(25, [](QWidget* eltern, const CQString& name, CStoerung* stoerung,
                                     const QVariant& daten) -> QWidget* {
        if (!stoerung) return nullptr;
        auto* fenster = new CZOBRELWarteWidgetImpl(eltern, name);
        // Only the value 1 marks a new fault; missing data converts to 0 and means an existing
        // one.
        const bool neu = daten.toInt() == 1;
        fenster->zeige_stoerung(stoerung, neu);
        // Replaced after a lock conflict: the new window is on screen.
        if (fenster->ist_geschlossen()) {
            // This window never got a frame that would delete it, so it is removed here, once
            // control returns to the event loop.
            fenster->deleteLater();
            return nullptr;
        }
        fenster->zeige_fenster();
        return fenster;
    });
}
