/*
 * Builds and runs an onset page on top of a shared base, which supplies rows 0 to 9 and the rules
 * that follow from the cause. setze_stoerung attaches a record and fills the fields while signals
 * are blocked. After that a user's choice goes through auswahl_geandert_slot into the record, and
 * behandle_auswahl of the base wraps it with blocking, error handling and the plausibility check.
 * Customer version 1 connects and registers additional fields that the other versions hide. The
 * destructor withdraws the page's input interfaces from the record.
 */
#include "gas/seiten/gasstoerungseintritt.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/plausi/gas_plausi.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

const char* const kKlasse = "GasStoerungseintritt_widget";
QString tr_form(const char* text) { return QCoreApplication::translate("GasStoerungseintritt", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate(kKlasse, text); }

}  // namespace

GasStoerungseintritt_widget::GasStoerungseintritt_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CGasEintrittsseiteTA(parent, CQString(name), fl)
{
    setObjectName(name && *name ? QLatin1String(name) : QLatin1String("GasStoerungseintritt"));
    setWindowTitle(tr_form("CGasStoerungseintritt"));
    baue_kopfzeilen("GasStoerungseintritt", 2);
    // Rows 0 to 9 were filled by baue_kopfzeilen, so the page's own rows start at 10. Their fields
    // span two columns, matching the 2 passed above.
    fRELabel = fuege_label_ein(gridLayout, 10, 0, "fRELabel", tr_form("Versorgungsunterbrechung RE"), 2);
    fREAuswahl = neue_auswahl("fREAuswahl", 400);
    gridLayout->addWidget(fREAuswahl, 10, 2, 1, 2);
    LEreignis = fuege_label_ein(gridLayout, 11, 0, "LEreignis", tr_form("Ereignis"));
    fEreignisAuswahl = neue_auswahl("fEreignisAuswahl", 0);
    gridLayout->addWidget(fEreignisAuswahl, 11, 2, 1, 2);
    Lstoerungsort = fuege_label_ein(gridLayout, 12, 0, "Lstoerungsort", tr_form("Störungsort"));
    fstoerungsortAuswahl = neue_auswahl("fstoerungsortAuswahl", 0);
    gridLayout->addWidget(fstoerungsortAuswahl, 12, 2, 1, 2);
    QWidget* kette[] = {ftimeEdit2, fSUAuswahl, lineEditVerursacher, fURMAuswahl, fUNWAuswahl, fanlassAuswahl,
                        lineEditAE, fHGcheckBox, lineEditHGE, fREAuswahl, fEreignisAuswahl};
    for (size_t i = 1; i < std::size(kette); ++i) setTabOrder(kette[i - 1], kette[i]);
    schliesse_layout_ab(680, 421);

    // blockiere_signale dereferences fields of the base and of this page, so it can run only once
    // all of them exist. The blocking lasts while the menus are filled, so that a preset is not
    // taken for a user's choice.
    blockiere_signale(true);
    using W = GasStoerungseintritt_widget;
    const bool v1 = gib_ovmisc_kundenversion() == 1;
    connect(ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, &W::datetime_changed_slot);
    for (CPopupAuswahl* a : {fanlassAuswahl, fREAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    if (v1) {
        for (CPopupAuswahl* a : {fUAuswahl_VADRO, fSUAuswahl, fURMAuswahl, fUNWAuswahl})
            connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        connect(lineEditVerursacher, &QLineEdit::textChanged, this, &W::Verursachertext_slot);
    }
    connect(fHGcheckBox, &QCheckBox::toggled, this, &W::HG_slot);
    connect(lineEditAE, &QLineEdit::textChanged, this, &W::AEtext_slot);
    connect(lineEditHGE, &QLineEdit::textChanged, this, &W::HGEtext_slot);
    for (CPopupAuswahl* a : {fstoerungsortAuswahl, fEreignisAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);

    // No record is attached yet, so a temporary one is asked for the name of the cause catalogue;
    // setze_stoerung asks the attached record itself.
    bereite_gas_auswahl_vor(fanlassAuswahl, CGasStoerung().gib_anlasskatalog_name(),
                            tr_seite("- Bitte Auswahl Störungsanlass -"));
    bereite_gas_auswahl_vor(fREAuswahl, CQString("Versorgungsunterbrechung"),
                            tr_seite("- Bitte Auswahl Versorgungsunterbrechung J/N -"));
    bereite_gas_auswahl_vor(fstoerungsortAuswahl, CQString("Stoerungsort"), tr_seite("- Bitte Auswahl Stoerungsort -"));
    bereite_gas_auswahl_vor(fEreignisAuswahl, CQString("Unfallart"), tr_seite("- Bitte Auswahl Ereignis -"));
    // Version 27 hides the onset time, but zeige_eintrittszeit still runs for it and gives a
    // record without a valid time the default one.
    if (!v1 && gib_ovmisc_kundenversion() == 27) {
        fstoereintrittLabel2->hide();
        ftimeEdit2->hide();
    }
    bereite_version1_felder_vor(v1);
    blockiere_signale(false);
}

GasStoerungseintritt_widget::~GasStoerungseintritt_widget()
{
    // The record holds interfaces of widgets that are about to be destroyed, so they are withdrawn
    // here. Each of the 13 columns is tried with each of the 7 fields, 91 pairs in all, which
    // spares a list of the exact ones. A field that setze_stoerung registers must appear in these
    // lists.
    entferne_gas_eingaben(fstoerung,
                          {e_gs_s_a, e_gs_s_stoerort, e_gs_s_re, e_gs_s_us, e_gs_s_eursache, e_gs_s_uo, e_gs_s_ua,
                           e_gs_s_uav, e_gs_s_uus, e_gs_s_uar, e_gs_s_urm, e_gs_s_unw, e_go_s_su},
                          {fanlassAuswahl, fstoerungsortAuswahl, fUAuswahl_VADRO, fURMAuswahl, fUNWAuswahl,
                           fSUAuswahl, fEreignisAuswahl});
}

void GasStoerungseintritt_widget::blockiere_signale(bool ablockSignals)
{
    // fbusy covers what blockSignals does not: lineEditVerursacher is not in the list below, and
    // its slot writes nothing because schreibe_text returns while fbusy is set. Calls do not nest;
    // a single call with false ends the blocking.
    fbusy = ablockSignals;
    blockSignals(ablockSignals);
    ftimeEdit2->blockiere_signale(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fanlassAuswahl, lineEditAE, fHGcheckBox, lineEditHGE,
                                                       fREAuswahl, fUAuswahl_VADRO, fURMAuswahl, fUNWAuswahl,
                                                       fSUAuswahl, fstoerungsortAuswahl, fEreignisAuswahl})
        o->blockSignals(ablockSignals);
}

// Attaches the record and shows it. The pointer has to be set before the show methods of the base
// are called, as they read the record through it. A null record throws before the page changes.
void GasStoerungseintritt_widget::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    CGasStoerung* s = fstoerung;
    blockiere_signale(true);
    zeige_eintrittszeit();
    const bool v1 = gib_ovmisc_kundenversion() == 1;
    s->setze_eingabe(e_gs_s_a, fanlassAuswahl->gib_eingabeinterface());
    s->setze_eingabe(e_gs_s_stoerort, fstoerungsortAuswahl->gib_eingabeinterface());
    if (v1) registriere_version1_eingaben();
    s->setze_eingabe(e_gs_s_ua, fEreignisAuswahl->gib_eingabeinterface());
    CGasStoerung::setze_schreibschalter(true);
    zeige_gas_katalogcode(fanlassAuswahl, s->gib_anlasskatalog_name(), s->gib_string(e_gs_s_a));
    zeige_anlassfelder(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, nullptr, kKlasse);
    zeige_gas_katalogcode(fREAuswahl, CQString("Druckstufe"), s->gib_string(e_gs_s_re));
    if (v1) zeige_version1_felder();
    zeige_gas_katalogcode(fEreignisAuswahl, CQString("Unfallart"), s->gib_string(e_gs_s_ua));
    lineEditVerursacher->setText(s->gib_string(e_gs_s_verursacher));
    zeige_gas_katalogcode(fstoerungsortAuswahl, CQString("Stoerungsort"), s->gib_string(e_gs_s_stoerort));
    blockiere_signale(false);
}

// Call it after the new value is in the record, as both callers do; without an attached form it
// does nothing.
void GasStoerungseintritt_widget::melde_dvgw_an_formular()
{
    if (!fformular) return;
    fformular->aktualisiere_dvgw_knoepfe();
    fformular->aktualisiere_seiten_bei_bearbeitung();
}

// Stores a new fault location, after a question if a different one is already stored. From empty
// to "10" no question comes; from "10" to "20" the user must agree, since the component data is
// deleted. It runs inside behandle_auswahl, so the texts set here do not fire the slot again.
void GasStoerungseintritt_widget::behandle_stoerungsort(const CQString& k)
{
    CGasStoerung* s = fstoerung;
    const CQString alt = s->gib_string(e_gs_s_stoerort);
    if (!alt.isEmpty() && k != alt) {
        const QString frage =
            QCoreApplication::translate("", "Wenn Sie die betroffene Hauptkomponente wechseln werden die Daten der "
                                            "aktuell ausgewählten Hauptkomponente zurückgesetzt und werden nicht "
                                            "mehr gespeichert.") +
            QLatin1Char('\n') + QCoreApplication::translate("", "Änderung der Hauptkomponente korrekt  ?");
        QMessageBox box(QMessageBox::Information, gib_programmname(), frage, QMessageBox::NoButton, this);
        QPushButton* ja = box.addButton(QCoreApplication::translate("", "Ja"), QMessageBox::YesRole);
        QPushButton* nein = box.addButton(QCoreApplication::translate("", "Nein"), QMessageBox::NoRole);
        box.setDefaultButton(nein);
        box.setEscapeButton(nein);
        box.exec();
        if (box.clickedButton() != ja) {
            fstoerungsortAuswahl->setze_text(alt);
            return;
        }
        s->loesche_komponentendaten();
    }
    s->setze_string(e_gs_s_stoerort, k);
    // The check receives the record but not k, so the new code must be stored before this call.
    const CQString meldung = pruefe_stoerort_fuer_ereignis(*s, s->gib_string(e_gs_s_ua));
    if (meldung.isEmpty()) {
        if (fformular) fformular->aktualisiere_seiten();
        // Code "00" ends as an empty location. The question above is skipped for an empty old
        // value, so the next choice after "00" is stored without asking.
        if (k == QLatin1String("00")) {
            s->setze_string(e_gs_s_stoerort, CQString());
            fstoerungsortAuswahl->leere_auswahl();
            fstoerungsortAuswahl->setze_eingabemodus(false);
        }
        return;
    }
    fstoerungsortAuswahl->setze_eingabemodus(false);
    if (fformular) fformular->setze_dvgw_relevant(false);
    CQMessageBox::information(gib_hauptwidget(), CQString(tr_seite("Auswagl Störungsort")), meldung, QMessageBox::Ok);
}

// One slot serves all selections and tells them apart by the sender's pointer. The lambda may
// capture by reference because behandle_auswahl runs it before returning.
void GasStoerungseintritt_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    const CQString k = aauswahl->gib_text();
    CGasStoerung* s = fstoerung;
    behandle_auswahl(
        aauswahl, kKlasse, 448,
        [&] {
            if (aauswahl == fanlassAuswahl) {
                // The cause goes into the record first, because both rule methods read it from
                // there and not from k.
                s->setze_anlass(k, true);
                wende_anlassregeln_an(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, nullptr, kKlasse);
                wende_anlass_g_99_an(false);
            } else if (aauswahl == fREAuswahl) {
                schreibe_re(k);
            } else if (aauswahl == fEreignisAuswahl) {
                if (fformular && k != QLatin1String("0") && s->gib_string(e_gs_s_us).isEmpty())
                    fformular->setze_dvgw_relevant(true);
                s->setze_string(e_gs_s_ua, k);
                melde_dvgw_an_formular();
            } else if (aauswahl == fUAuswahl_VADRO) {
                schreibe_us(k);
                melde_dvgw_an_formular();
            } else if (aauswahl == fstoerungsortAuswahl) {
                behandle_stoerungsort(k);
            } else {
                behandle_version1_auswahl(aauswahl, k);
            }
        });
}
