// The gas fault form: write permission under the row's lock, saving,
// auto-save, the lock part of closing, relevance switches and the
// completion lock.
#include "gas/forms/cgasstoerungerfassungwidget.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/forms/gasstoerungsformular_intern.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "sektor/sektor_dienste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

using namespace gasstoerungsformular;
using S = EGasStoerungsseite;

namespace {

CZeitVDN jetzt()
{
    CZeitVDN z;
    z.setze_jetzt();
    return z;
}

// Free functions have no tr() of their own, so the translation context is named by hand. It has to
// match the class name, or the texts are not found next to those of the member functions.
QString tr_f(const char* text) { return QCoreApplication::translate("CGasStoerungErfassungWidget", text); }

// The text shown to a user without the write right.
QString text_ohne_recht() { return tr_f("Sie haben keine Berechtigung zum Schreiben von Störungen."); }

}  // namespace

int CGasStoerungErfassungWidget::gib_auto_sichern_millisekunden()
{
    // An interval of 0 would save without pause: at least one minute.
    const unsigned minuten = std::max(1u, std::min(gib_auto_sichern_intervall(), 24u * 60u));
    // The clamp to 1..1440 minutes also keeps the product inside int: 0 gives 60000 ms, 5 gives
    // 300000 ms and 5000 is cut to 1440, which gives 86400000 ms.
    return static_cast<int>(minuten) * 60000;
}

// Takes or gives back the write permission, depending on the wish (atoggle) and the record's
// present write protection. Two combinations change nothing in the record and go straight to the
// end: giving back a protected record, and asking for a writable one with aneu set. aclose leaves
// out the refresh of the form, unless giving back fails.
void CGasStoerungErfassungWidget::schreibberechtigung_toggled(bool atoggle, bool aneu, bool aclose)
{
    if (!fstoerung) return;
    CGasStoerung* s = fstoerung;
    fspeichercheck->setze_aktiv(s->hat_schreibrecht());
    bool ohne_auffrischen = aclose;
    // Read once before the branches, because they change the protection themselves.
    const bool lesemodus = s->ist_schreibgeschuetzt();
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();

    if (atoggle && lesemodus) {
        if (!darf_stoerungen_schreiben() || !s->hat_schreibrecht()) {
            melde_kritisch(this, text_ohne_recht());
        } else if (!db) {
            protokolliere_fehler(tr("Fehler beim Locken der Störung in Datenbank"));
            melde_kritisch(this, tr("Fehler beim Locken der Störung in Datenbank"));
        } else {
            // The outcome comes back in three parts: an error text, and two flags for a lock held
            // by someone else and for data changed meanwhile. The error is looked at first, the
            // flags count only without one.
            bool gelockt = false, geaendert = false;
            const CQString fehler = db->lock_in_db(*s, gelockt, geaendert);
            if (!fehler.isEmpty()) {
                protokolliere_fehler(fehler);
                protokolliere_fehler(tr("Fehler beim Locken der Störung in Datenbank"));
                melde_kritisch(this, tr("Fehler beim Locken der Störung in Datenbank"));
            } else if (gelockt || geaendert) {
                // The mark is cleared before setze_stoerung, so the record no longer counts as
                // completely read when it is shown again. The write protection stays on, and the
                // return skips the refresh at the end.
                s->setze_komplett_eingelesen(false);
                setze_stoerung(s, false, false, false);
                if (gelockt)
                    melde_kritisch(this, tr("Diese Störung wird gerade bearbeitet von '%1' !").arg(s->gib_aktuellanwender()));
                if (geaendert)
                    melde_kritisch(this, tr("Diese Störung ist modifiziert worden von '%1'").arg(s->gib_aktuellanwender()) +
                                             QStringLiteral("\n") + tr("Die Daten wurden neu eingelesen."));
                return;
            } else {
                // Reached only without an error and with both flags false. The refresh at the end
                // then opens the inputs.
                s->setze_schreibschutz(false);
            }
        }
    } else if (atoggle && !lesemodus && !aneu) {
        melde_kritisch(this, tr("Diese Störung ist gerade in Bearbeitung von ") +
                                 tr("'%1' !").arg(s->gib_aktuellanwender()));
        // Permission asked for on a record that is already writable and not new: it is reported as
        // being edited and falls back to protected.
        s->setze_schreibschutz(true);
    } else if (!atoggle && !lesemodus) {
        // Has to run before the comparison and the save, as both work on the record and not on the
        // widgets.
        uebernehme_eingaben();
        // Kept for the branch without write right, which has to undo the new stamp.
        const CQString vorher_anwender = s->gib_aktuellanwender();
        const CZeitVDN vorher_datum = s->gib_aktuelldatum();
        s->setze_aktuelldatum(jetzt());
        s->setze_aktuellanwender(aktueller_anwender());
        // The check status follows from the data and is set by every
        // permission change: it alone makes no change.
        const bool gleich =
            fvergleichskopie &&
            s->ist_gleich(*fvergleichskopie, {e_gs_b_lock, e_gs_s_aktuellanwender, e_gs_v_aktuelldatum, e_gs_i_pstatus});
        // Nothing was edited: user and time go back to those of the copy, so that merely opening
        // and closing the permission does not look like a change. Only the lock is released,
        // nothing is saved. Without a comparison copy the record counts as changed.
        if (gleich) {
            s->setze_aktuellanwender(fvergleichskopie->gib_aktuellanwender());
            s->setze_aktuelldatum(fvergleichskopie->gib_aktuelldatum());
            s->setze_schreibschutz(true);
            zeige_bearbeitungsinfo();
            setze_wartecursor(true);
            // A missing connection is turned into an error text and so takes the same path as a
            // failed release.
            const CQString fehler = db ? db->ResetLock(*s) : CQString(tr("Datenbank nicht verbunden !"));
            setze_wartecursor(false);
            if (!fehler.isEmpty()) {
                const QString text =
                    tr("Fehler beim Löschen des Lockeintrages von Störung %1 in Datenbank: %2").arg(s->gib_name(), fehler);
                protokolliere_fehler(text);
                melde_kritisch(this, text);
                // Even while closing, a failure brings the refresh back, so that the form shows
                // the protection set above.
                ohne_auffrischen = false;
            }
        } else if (!darf_stoerungen_schreiben()) {
            // Changed but not to be written: the changes stay in the form.
            s->setze_aktuellanwender(vorher_anwender);
            // Neither the protection nor the lock is touched in this branch, so the record stays
            // writable and the user can go on.
            s->setze_aktuelldatum(vorher_datum);
            melde_kritisch(this, text_ohne_recht());
            ohne_auffrischen = false;
        } else {
            fvergleichskopie = std::make_unique<CGasStoerung>(*s);
            s->setze_schreibschutz(true);
            zeige_bearbeitungsinfo();
            setze_wartecursor(true);
            // This save ends the editing and passes true. sichere_stoerung passes false, because
            // there the form stays writable.
            const CQString fehler = db ? db->save_in_db(*s, true) : CQString(tr("Datenbank nicht verbunden !"));
            setze_wartecursor(false);
            if (!fehler.isEmpty()) {
                const QString text = tr("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(s->gib_name(), fehler);
                protokolliere_fehler(text);
                melde_kritisch(this, text);
                ohne_auffrischen = false;
            }
        }
    }
    // The refresh would normally stop the timer. Since it is skipped here, the timer has to be
    // stopped by hand once the record is protected.
    if (ohne_auffrischen) {
        if (s->ist_schreibgeschuetzt()) stoppe_autosave();
        return;
    }
    aktualisiere_nach_berechtigung();
}

// Brings the whole form in line with the record's write protection. The order matters:
// setze_eingaben_aktiv switches all inputs at once, and the lines after it make the exceptions, so
// an exception placed before it would be lost. fstoerung must be set, it is not checked here.
void CGasStoerungErfassungWidget::aktualisiere_nach_berechtigung()
{
    CGasStoerung* s = fstoerung;
    const bool bearbeitbar = !s->ist_schreibgeschuetzt();
    const bool abgeschlossen = s->ist_abgeschlossen();
    // Setting the box from code must not count as a click. The former blocking state is put back
    // instead of a plain false, so a block set further out survives.
    const bool vorher = fspeichercheck->sperre_signale(true);
    setze_eingaben_aktiv(this, bearbeitbar);
    // A completed, protected record has the box off. A completed record that is still writable
    // keeps it on, so that the permission can be given back.
    fspeichercheck->setze_aktiv((!abgeschlossen || bearbeitbar) && s->hat_schreibrecht());
    fspeichercheck->setze_schreibberechtigung(bearbeitbar);
    fspeichercheck->sperre_signale(vorher);

    for (S art : {S::weiterleitung, S::unterbrechungen, S::schaeden})
        if (CGasStoerungsseite* seite = gib_seite(art)) seite->setze_bearbeitbar(bearbeitbar);
    if (bearbeitbar) aktualisiere_relevanzfelder();
    if (gib_seite(S::unterbrechungen)) {
        // Outside capture mode a, the text "1" gives state 1 and everything else, the empty text
        // included, gives 0.
        if (!s->ist_erfassungsmodus_a()) fre_zustand = s->gib_string(e_gs_s_re) == QLatin1String("1") ? 1u : 0u;
        if (QWidget* knopf = gib_seite(S::unterbrechungen)->gib_widget()->findChild<QWidget*>(QStringLiteral("neuVersorgKGButton"))) {
            // The first supply stage may be missing. The button opens only if it exists and its
            // e_gv_i_kg is 1.
            CGasVersorgungsstufen* erste = s->gib_versorgungsstufe(1);
            if (bearbeitbar) knopf->setEnabled(erste && erste->gib_uint(e_gv_i_kg, false) == 1);
        }
    }
    if (CGasStoerungsseite* meldung = gib_seite(S::schadensmeldung); meldung && bearbeitbar) {
        // The button is open only for records whose key carries the current calendar year. A
        // record of last year keeps it closed even while it is edited.
        if (s->gib_schluessel().gib_jahr() != QDate::currentDate().year())
            if (QWidget* knopf = meldung->gib_widget()->findChild<QWidget*>(QStringLiteral("fTA2pB"))) knopf->setEnabled(false);
    }
    {
        // Without the blocker, setChecked could start sperre_slot, which leads back here through
        // schreibberechtigung_toggled.
        QSignalBlocker sperre(fsperrecheck);
        fsperrecheck->setChecked(abgeschlossen);
    }
    // These do not edit the record's fields and stay usable in a protected record, so the general
    // switch above is lifted for them.
    for (QWidget* w : std::initializer_list<QWidget*>{fpruefButton, fberichtButton, farbeitsnachweisButton,
                                                      farbeitsnachweisButton_2, exstatusBox})
        w->setEnabled(true);
    // Needs at least one of the two relevances; setze_relevanz repeats the same condition when a
    // switch changes.
    farbeitsnachweisButton_3->setEnabled(s->gib_bool(e_gs_b_DVGWrelevant) || s->gib_bool(e_gs_b_BNArelevant));
    fGasgeruchCheck->setEnabled(false);
    if (gib_ovmisc_kundenversion() == 1 && !pruefe_recht_b_admin())
        for (QWidget* w : std::initializer_list<QWidget*>{fgeprueftDatumpB, fgeprueftDatumC, lineEditpruefer,
                                                          fgeprueftDatumEdit})
            w->setEnabled(false);
    aktualisiere_dvgw_knoepfe();
    aktualisiere_seiten_bei_bearbeitung();
    // A completed record is normally protected, which would close this box too. It is opened again
    // so that the completion can be lifted: sperre_slot then takes the permission itself.
    if (!bearbeitbar && s->hat_schreibrecht() && fsperrecheck->isChecked()) fsperrecheck->setEnabled(true);

    // From here on single fields are closed depending on the reason code, only for editable
    // records with a net for which ist_ab_g410a is false.
    if (s->gib_netz() && bearbeitbar && !s->ist_ab_g410a()) {
        CGasStoerungsseite* eintritt = gib_seite(s->ist_erfassungsmodus_a() ? S::eintritt_a : S::eintritt_b);
        // Tolerates a missing page and a missing widget, as not every form variant has to contain
        // both.
        auto sperre = [](CGasStoerungsseite* seite, const char* name) {
            if (!seite) return;
            if (QWidget* w = seite->gib_widget()->findChild<QWidget*>(QLatin1String(name))) w->setEnabled(false);
        };
        const CQString a = s->gib_string(e_gs_s_a);
        // True for codes starting with 9 except "99": "91" counts, "99" does not.
        const bool neun = a.startsWith(QLatin1Char('9')) && a != QLatin1String("99");
        if (gib_ovmisc_kundenversion() == 1) {
            sperre(gib_seite(S::eintritt_b), "ftimeEdit2");
            sperre(gib_seite(S::unfall_alt), "fURMAuswahl");
            sperre(gib_seite(S::unfall_alt), "fUNWAuswahl");
        }
        // The two conditions overlap only in part. Code "G6" leaves lineEditAE open and closes the
        // three fields below, "20" does the opposite, and "30" leaves all four open.
        if (a != QLatin1String("30") && a != QLatin1String("G6") && !neun) sperre(eintritt, "lineEditAE");
        if (a != QLatin1String("30") && a != QLatin1String("20") && a != QLatin1String("80") && !neun) {
            sperre(eintritt, "fHGcheckBox");
            sperre(eintritt, "lineEditHGE");
            sperre(eintritt, "fHRAuswahl");
        }
        if (CGasStoerungsseite* alt = gib_seite(S::unfall_alt); alt && !s->ist_dvgw_relevant())
            alt->gib_widget()->setEnabled(false);
        // The free text for the cause is open only with the code "99".
        if (s->gib_string(e_gs_s_eursache) != QLatin1String("99")) sperre(gib_seite(S::hal), "ftextursacheE");
    }

    fuehre_pruefung_aus();
    const auto& ergebnisse = s->gib_plausi_ergebnisse();
    // Entry 0 decides the check status: present and true gives 1, false or missing gives 2. The
    // check above has to run first, as it supplies the results.
    const auto bna = ergebnisse.find(0);
    s->setze_pstatus(bna != ergebnisse.end() && bna->second ? 1 : 2, false);

    // The timer follows the permission: it starts only for an editable record with the setting on,
    // and it stops for a protected one.
    if (bearbeitbar && einstellung_bool("/Orvesta/Auto_Sichern", false))
        starte_autosave();
    else if (!bearbeitbar)
        stoppe_autosave();
}

void CGasStoerungErfassungWidget::starte_autosave()
{
    // This runs on each refresh of an editable form. Deleting the old timer first leaves a single
    // one, and the interval starts anew; deleting a null pointer does nothing.
    delete fautosave_timer;
    fautosave_timer = new QTimer(this);
    connect(fautosave_timer, &QTimer::timeout, this, &CGasStoerungErfassungWidget::SlotAutoSave);
    fautosave_timer->start(gib_auto_sichern_millisekunden());
}

void CGasStoerungErfassungWidget::stoppe_autosave()
{
    // The timer object is kept. It goes with the next start or with the form, its parent.
    if (fautosave_timer) fautosave_timer->stop();
}

// Stores the record while editing goes on, for the save button as well as the timer. True is
// returned only after a successful save. Protection and comparison copy stay as they are, so
// giving back the permission later still compares with the older copy.
bool CGasStoerungErfassungWidget::sichere_stoerung()
{
    if (!fstoerung) return false;
    CGasStoerung* s = fstoerung;
    // Storing needs the permission taken under the lock and the write right.
    if (s->ist_schreibgeschuetzt() || !darf_stoerungen_schreiben()) {
        // Otherwise each further timeout would end here again and add another log entry.
        stoppe_autosave();
        protokolliere_fehler(text_ohne_recht());
        return false;
    }
    setze_wartecursor(true);
    // User and time are set before the save so that they are stored with the record.
    s->setze_aktuellanwender(aktueller_anwender());
    fletzterAnwenderLabel->setText(anzeigename(s->gib_aktuellanwender()));
    s->setze_aktuelldatum(jetzt());
    if (!s->gib_aktuelldatum().ist_ungueltig())
        fmodDatumLabel->setText(QLocale::system().toString(s->gib_aktuelldatum().gib_qdatetime(), QLocale::ShortFormat));
    CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
    const CQString fehler = db ? db->save_in_db(*s, false) : CQString(tr("Datenbank nicht verbunden !"));
    setze_wartecursor(false);
    if (fehler.isEmpty()) return true;
    CQCat::gib_instanz()->error(fehler);
    protokolliere_fehler(QStringLiteral("SlotAutoSave::") + tr("Fehler beim Schreiben in DB"));
    melde_kritisch(this, tr("Fehler beim Schreiben in DB"));
    return false;
}

void CGasStoerungErfassungWidget::SlotSpeichern()
{
    if (!fstoerung) return;
    CQCat::gib_instanz()->info(CQString(tr("%1 Speichern Störung: %2")
                                            .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                                                 fstoerung->gib_name())));
    sichere_stoerung();
}

// Takes the same path as SlotSpeichern; only the log entry differs, at debug level instead of
// info.
void CGasStoerungErfassungWidget::SlotAutoSave()
{
    if (!fstoerung) return;
    CQCat::gib_instanz()->debug(CQString(tr("Automatische Sicherung: %1").arg(fstoerung->gib_name())));
    sichere_stoerung();
}

// Settles the permission before the form closes; the result says whether closing may go on. False
// comes back only if the record could not be read again after its changes were dropped.
bool CGasStoerungErfassungWidget::behandle_sperre_beim_schliessen()
{
    if (!fstoerung) return true;
    CGasStoerung* s = fstoerung;
    if (s->ist_schreibgeschuetzt()) {
        // For a protected record no branch of schreibberechtigung_toggled applies; with aclose
        // set, the call merely updates the save box and stops the timer.
        if (!fsignale_blockiert) schreibberechtigung_toggled(false, false, true);
        return true;
    }
    if (gib_abfrage_beim_schliessen()) {
        // A yes takes the normal way of giving back, which saves only if something changed. A no
        // goes on below, where the lock is released and the stored state is read again.
        if (frage_aenderungen_sichern(einstellung_bool("/Orvesta/Auto_Sichern", false))) {
            if (!fsignale_blockiert) schreibberechtigung_toggled(false, false, true);
            return true;
        }
        CGasDatenbankZugriff* db = gib_gas_datenbank_zugriff();
        const CQString fehler = db ? db->ResetLock(*s) : CQString(tr("Datenbank nicht verbunden !"));
        if (!fehler.isEmpty()) {
            // Closing goes on even if the lock could not be released. A null db leaves here too,
            // which is why db is used without a check afterwards.
            protokolliere_fehler(fehler);
            return true;
        }
        const CQString lesefehler = db->lese_stoerung_vollstaendig(*s);
        // Set even if reading failed, so that sichere_stoerung no longer stores this record.
        s->setze_schreibschutz(true);
        stoppe_autosave();
        if (!lesefehler.isEmpty()) {
            protokolliere_fehler(lesefehler + QStringLiteral("\ncloseEvent::") + tr("Fehler beim Lesen aus DB"));
            melde_kritisch(this, tr("Fehler beim Lesen aus Datenbank"));
            return false;
        }
        return true;
    }
    // Without the closing question the permission is given back with aclose false, so the form is
    // refreshed once more.
    if (!fsignale_blockiert) schreibberechtigung_toggled(false, false, false);
    return true;
}

// ---- relevance switches, completion lock, check fields

void CGasStoerungErfassungWidget::BNArelevant_slot(bool wert)
{
    // Changes made by code while signals are blocked are not user input and must not reach the
    // record.
    if (fsignale_blockiert || !fstoerung) return;
    CGasStoerung* s = fstoerung;
    setze_relevanz(e_gs_b_BNArelevant, wert);
    if (ist_oesterreich_variante()) {
        aktualisiere_seiten();
        // Switching off in this variant also deletes the supply stages, after the pages have been
        // updated.
        if (!wert) s->loesche_alle_versorgungsstufen();
    }
    biete_rueckabwicklung_an();
}

// Common part of the two relevance slots. The value is stored first, because the button and the
// check read it from the record. The callers make sure that fstoerung is set.
void CGasStoerungErfassungWidget::setze_relevanz(int spalte, bool wert)
{
    fstoerung->setze_bool(spalte, wert);
    farbeitsnachweisButton_3->setEnabled(fstoerung->gib_bool(e_gs_b_DVGWrelevant) ||
                                         fstoerung->gib_bool(e_gs_b_BNArelevant));
    fuehre_pruefung_aus();
}

// Called after the caller has stored its own switch, so the offer comes with the second of the two
// switched off: with one relevance still on, nothing happens.
void CGasStoerungErfassungWidget::biete_rueckabwicklung_an()
{
    // Customer version 1: a fault relevant for neither is offered the way
    // back to a message.
    if (gib_ovmisc_kundenversion() == 1 && !fstoerung->gib_bool(e_gs_b_BNArelevant) &&
        !fstoerung->gib_bool(e_gs_b_DVGWrelevant) && fstoerung->gib_netz())
        erzeugeStoer_slot();
}

void CGasStoerungErfassungWidget::DVGWrelevant_slot(bool wert)
{
    if (fsignale_blockiert || !fstoerung) return;
    CGasStoerung* s = fstoerung;
    setze_relevanz(e_gs_b_DVGWrelevant, wert);
    if (ist_oesterreich_variante()) {
        fschnellinfoButton->setEnabled(wert);
        if (wert) {
            // The accident page comes and goes with the relevance. Taking it out also deletes the
            // accident data, so switching on again starts empty.
            fuege_seite_ein(gib_seite(S::unfall_oe), 5, tr("Unfälle"));
        } else {
            nimm_seite_heraus(gib_seite(S::unfall_oe));
            s->loesche_unfalldaten();
        }
    } else {
        aktualisiere_dvgw_knoepfe();
    }
    biete_rueckabwicklung_an();
}

void CGasStoerungErfassungWidget::Statistikrelevant_slot(bool wert)
{
    if (fsignale_blockiert || !fstoerung) return;
    fstoerung->setze_bool(e_gs_b_Statistikrelevant, wert);
    fuehre_pruefung_aus();
}

// Without a net the general write right is enough. With one, the fault right on that net is
// required as well, and its net right can be replaced by the setting, the fault right cannot.
bool CGasStoerungErfassungWidget::darf_abschliessen() const
{
    if (!fstoerung) return false;
    if (!darf_stoerungen_schreiben()) return false;
    const CGasNetz* netz = fstoerung->gib_netz();
    if (!netz) return true;
    return netz->hat_stoerung_schreibrecht() &&
           (netz->hat_netz_schreibrecht() || einstellung_bool("/Privat/darf_stoerung_abschliessen", false));
}

void CGasStoerungErfassungWidget::sperre_slot(bool atoggle)
{
    if (!fstoerung) return;
    CGasStoerung* s = fstoerung;
    // Puts the box back without starting this slot again.
    auto setze_zurueck = [&](bool wert) {
        QSignalBlocker sperre(fsperrecheck);
        fsperrecheck->setChecked(wert);
    };
    if (!darf_abschliessen()) {
        if (fsignale_blockiert) {
            blockiere_signale(false);
            return;
        }
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Sie haben keine Berechtigung zum Toggeln von 'Bearbeitung abgeschlossen'!\n"
                                              "Sie benötigen Schreibberechtigung für Netze und Störungen.")));
        // The box has already changed when the slot runs, so the opposite of atoggle is the state
        // before the click.
        setze_zurueck(!atoggle);
        return;
    }
    // A red check lamp stops completing only; lifting a completion is not held up by it.
    if (atoggle && fpruefLed->gib_farbe() == QColor(Qt::red)) {
        melde_kritisch(gib_hauptwidget(), tr("Die Störung ist fehlerhaft und kann daher nicht abgeschlossen werden!"));
        setze_zurueck(false);
        return;
    }
    if (atoggle && gib_ovmisc_kundenversion() == 24 && s->gib_string(e_gs_s_a).isEmpty()) {
        melde_kritisch(gib_hauptwidget(),
                       tr("Der Grund/Anlass ist nicht angegeben und kann daher nicht abgeschlossen werden!"));
        setze_zurueck(false);
        return;
    }
    if (!s->hat_schreibrecht()) {
        setze_zurueck(s->ist_abgeschlossen());
        return;
    }
    // The flag has to be set before the permission changes, because giving it back compares and
    // saves the record. Lifting goes the other way and asks for the permission if the record is
    // protected.
    s->setze_abgeschlossen(atoggle);
    if (atoggle)
        schreibberechtigung_toggled(false, false, false);
    else if (s->ist_schreibgeschuetzt())
        schreibberechtigung_toggled(true, false, false);
    // Taken as a copy, so that the map passed on does not depend on the one being replaced.
    const std::map<int, bool> ergebnisse = s->gib_plausi_ergebnisse();
    s->setze_plausi_ergebnisse(ergebnisse, true);
}

void CGasStoerungErfassungWidget::pruefer_slot()
{
    if (fstoerung) fstoerung->setze_string(e_gs_s_userpruefung, CQString(lineEditpruefer->text()));
}

void CGasStoerungErfassungWidget::uebernahmepruefdatum_slot()
{
    if (!fstoerung || fladen) return;
    // One time value serves record and field, so the two cannot differ. The blocker below keeps
    // setText from counting as typing.
    const CZeitVDN z = jetzt();
    fstoerung->setze_zeit(e_gs_v_zeitpruefung, z);
    fgeprueftDatumEdit->setze_wert(z.gib_qdatetime());
    fstoerung->setze_string(e_gs_s_userpruefung, aktueller_anwender());
    QSignalBlocker sperre(lineEditpruefer);
    lineEditpruefer->setText(aktueller_anwender());
}

void CGasStoerungErfassungWidget::clearpruefdatum_slot()
{
    if (!fstoerung || fladen) return;
    CZeitVDN leer;
    // The record marks an empty check time by the year 3001, while the field shows it as a null
    // QDateTime. Both have to be set together.
    leer.setze_werte(0, 0, 3001, 0, 0, 0, 0);
    fstoerung->setze_zeit(e_gs_v_zeitpruefung, leer);
    fgeprueftDatumEdit->setze_wert(QDateTime());
    fstoerung->setze_string(e_gs_s_userpruefung, CQString());
    QSignalBlocker sperre(lineEditpruefer);
    lineEditpruefer->clear();
}

void CGasStoerungErfassungWidget::pruefdatum_slot(bool)
{
    if (!fstoerung) return;
    // Unlike uebernahmepruefdatum_slot this takes the time from the field, not the present one.
    // The checker becomes the current user even if only the date was altered.
    fstoerung->setze_zeit(e_gs_v_zeitpruefung, CZeitVDN(fgeprueftDatumEdit->gib_qdatetime()));
    fstoerung->setze_string(e_gs_s_userpruefung, aktueller_anwender());
    QSignalBlocker sperre(lineEditpruefer);
    lineEditpruefer->setText(aktueller_anwender());
}
