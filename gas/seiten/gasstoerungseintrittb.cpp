/*
 * Lets the user record the onset, cause and consequences of a gas fault in a layout that depends
 * on the customer version. The base page supplies the upper rows and their slots, and this class
 * adds effect, supply interruption, consequential fault and accident code below them. The
 * constructor connects and shows the fields for the customer version, and setze_stoerung must
 * register and fill the same set. Selections meet in auswahl_geandert_slot, which picks the branch
 * by sender and lets behandle_auswahl run it with signals blocked and the checks afterwards.
 * Texts, onset time and force majeure go through slots of the base class.
 */
#include "gas/seiten/gasstoerungseintrittb.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

const char* const kKlasse = "GasStoerungseintrittB_widget";
QString tr_form(const char* text) { return QCoreApplication::translate("GasStoerungseintrittB", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate(kKlasse, text); }

}  // namespace

GasStoerungseintrittB_widget::GasStoerungseintrittB_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CGasEintrittsseiteTA(parent, CQString(name), fl)
{
    setObjectName(name && *name ? QLatin1String(name) : QLatin1String("GasStoerungseintrittB"));
    setWindowTitle(tr_form("CGasStoerungseintrittB"));
    // Creates the grid and rows 0 to 9, so the page's own rows have to start at 10 and cannot be
    // added before this call.
    baue_kopfzeilen("GasStoerungseintrittB", 1);
    fstoerauswirkLabel = fuege_label_ein(gridLayout, 10, 0, "fstoerauswirkLabel", tr_form("Störungsauswirkung B"));
    fauswirkungAuswahl = neue_auswahl("fauswirkungAuswahl", 400);
    gridLayout->addWidget(fauswirkungAuswahl, 10, 2);
    fRELabel = fuege_label_ein(gridLayout, 11, 0, "fRELabel", tr_form("Versorgungsunterbrechung RE"), 2);
    fREAuswahl = neue_auswahl("fREAuswahl", 400);
    gridLayout->addWidget(fREAuswahl, 11, 2);
    fHRLabel = fuege_label_ein(gridLayout, 12, 0, "fHRLabel", tr_form("Folgestörung aus nicht betr. Netz HR"), 2);
    fHRAuswahl = neue_auswahl("fHRAuswahl", 400);
    gridLayout->addWidget(fHRAuswahl, 12, 2);
    fULabel = fuege_label_ein(gridLayout, 13, 0, "fULabel", tr_form("Unfall/Schäden US"));
    fUAuswahl = neue_auswahl("fUAuswahl", 0);
    gridLayout->addWidget(fUAuswahl, 13, 2);
    QWidget* kette[] = {ftimeEdit2, fSUAuswahl, lineEditVerursacher, fURMAuswahl, fUNWAuswahl, fanlassAuswahl,
                        lineEditAE, fHGcheckBox, lineEditHGE, fauswirkungAuswahl, fREAuswahl, fHRAuswahl, fUAuswahl};
    // Each pass links a field to its predecessor, so the 13 entries give 12 links. A new field
    // needs its place in the array to be reached in order; Qt skips hidden ones when tabbing.
    for (size_t i = 1; i < std::size(kette); ++i) setTabOrder(kette[i - 1], kette[i]);
    schliesse_layout_ab(703, 442);

    blockiere_signale(true);
    using W = GasStoerungseintrittB_widget;
    const bool v1 = gib_ovmisc_kundenversion() == 1;
    connect(ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, &W::datetime_changed_slot);
    for (CPopupAuswahl* a : {fanlassAuswahl, fHRAuswahl, fREAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    // The accident code has two selections, fUAuswahl_VADRO for version 1 and fUAuswahl for the
    // others. Only the one in use is connected, and the effect is left unconnected under version
    // 1, where it is hidden below.
    if (v1) {
        for (CPopupAuswahl* a : {fUAuswahl_VADRO, fSUAuswahl, fURMAuswahl, fUNWAuswahl})
            connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
        connect(lineEditVerursacher, &QLineEdit::textChanged, this, &W::Verursachertext_slot);
    } else {
        for (CPopupAuswahl* a : {fUAuswahl, fauswirkungAuswahl})
            connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    }
    connect(fHGcheckBox, &QCheckBox::toggled, this, &W::HG_slot);
    connect(lineEditAE, &QLineEdit::textChanged, this, &W::AEtext_slot);
    connect(lineEditHGE, &QLineEdit::textChanged, this, &W::HGEtext_slot);

    bereite_gas_auswahl_vor(fanlassAuswahl, CGasStoerung().gib_anlasskatalog_name(),
                            tr_seite("- Bitte Auswahl Störungsanlass -"));
    bereite_gas_auswahl_vor(fauswirkungAuswahl, CQString("Stoerungsauswirkung"),
                            tr_seite("- Bitte Auswahl Störungsauswirkung -"));
    bereite_gas_auswahl_vor(fHRAuswahl, CQString("Druckstufe"), tr_seite("- Bitte Auswahl MOP -"));
    bereite_gas_auswahl_vor(fREAuswahl, CQString("Versorgungsunterbrechung"),
                            tr_seite("- Bitte Auswahl Versorgungsunterbrechung J/N -"));
    if (v1) {
        for (QWidget* w : std::initializer_list<QWidget*>{fULabel, fUAuswahl, fstoerauswirkLabel, fauswirkungAuswahl})
            w->hide();
    } else {
        // Version 27 merely hides the onset time and the effect: both are still connected here and
        // filled by setze_stoerung.
        if (gib_ovmisc_kundenversion() == 27) {
            fstoereintrittLabel2->hide();
            ftimeEdit2->hide();
            fstoerauswirkLabel->hide();
            fauswirkungAuswahl->hide();
        }
        bereite_gas_auswahl_vor(fUAuswahl, CQString("Unfall/Schaden"), tr_seite("- Bitte Auswahl Unfall/Schäden -"));
    }
    // Called for every version, because the other versions need it to hide the version 1 rows.
    bereite_version1_felder_vor(v1);
    blockiere_signale(false);
}

GasStoerungseintrittB_widget::~GasStoerungseintrittB_widget()
{
    // The lists cover the fields of all versions. Columns are released only where they hold one of
    // these fields, so the page need not remember which set it registered.
    entferne_gas_eingaben(fstoerung,
                          {e_gs_s_a, e_gs_s_b, e_gs_s_stoerort, e_gs_s_hr, e_gs_s_re, e_gs_s_us, e_gs_s_uo, e_gs_s_ua,
                           e_gs_s_uav, e_gs_s_uus, e_gs_s_uar, e_gs_s_urm, e_gs_s_unw, e_go_s_su},
                          {fanlassAuswahl, fauswirkungAuswahl, fHRAuswahl, fREAuswahl, fUAuswahl, fUAuswahl_VADRO,
                           fURMAuswahl, fUNWAuswahl, fSUAuswahl});
}

void GasStoerungseintrittB_widget::blockiere_signale(bool ablockSignals)
{
    fbusy = ablockSignals;
    blockSignals(ablockSignals);
    // The date edit has its own blocking method and is therefore not part of the loop below.
    ftimeEdit2->blockiere_signale(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fanlassAuswahl, lineEditAE, fHGcheckBox, lineEditHGE,
                                                       fauswirkungAuswahl, fREAuswahl, fHRAuswahl, fUAuswahl,
                                                       fUAuswahl_VADRO, fURMAuswahl, fUNWAuswahl, fSUAuswahl})
        o->blockSignals(ablockSignals);
}

void GasStoerungseintrittB_widget::setze_re_auswahl(const QString& code)
{
    // The earlier state is put back instead of simply unblocking. If the page is already blocked,
    // vorher is true and the selection stays blocked afterwards; otherwise it is false and input
    // works again. Meanwhile the new text raises no selection signal, so the host's code is not
    // handled as a user's choice.
    const bool vorher = fREAuswahl->blockSignals(true);
    fREAuswahl->setze_text(CQString(code));
    fREAuswahl->blockSignals(vorher);
}

void GasStoerungseintrittB_widget::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    CGasStoerung* s = fstoerung;
    blockiere_signale(true);
    // Showing can change the record: an unset onset time receives the default of the report year
    // here.
    zeige_eintrittszeit();
    const bool v1 = gib_ovmisc_kundenversion() == 1;
    s->setze_eingabe(e_gs_s_a, fanlassAuswahl->gib_eingabeinterface());
    s->setze_eingabe(e_gs_s_b, fauswirkungAuswahl->gib_eingabeinterface());
    s->setze_eingabe(e_gs_s_hr, fHRAuswahl->gib_eingabeinterface());
    s->setze_eingabe(e_gs_s_re, fREAuswahl->gib_eingabeinterface());
    // Exactly one accident selection is registered for e_gs_s_us, matching the one connected in
    // the constructor. A change to the version test has to be made in both places.
    if (v1) {
        registriere_version1_eingaben();
    } else {
        s->setze_eingabe(e_gs_s_us, fUAuswahl->gib_eingabeinterface());
    }
    CGasStoerung::setze_schreibschalter(true);
    zeige_gas_katalogcode(fanlassAuswahl, s->gib_anlasskatalog_name(), s->gib_string(e_gs_s_a));
    zeige_anlassfelder(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, fHRAuswahl, kKlasse);
    zeige_gas_katalogcode(fauswirkungAuswahl, CQString("Stoerungsauswirkung"), s->gib_string(e_gs_s_b));
    // Shown by the pressure-stage catalogue, as the earlier form did.
    zeige_gas_katalogcode(fREAuswahl, CQString("Druckstufe"), s->gib_string(e_gs_s_re));
    if (v1) zeige_version1_felder();
    else zeige_gas_katalogcode(fUAuswahl, CQString("Unfall/Schaden"), s->gib_string(e_gs_s_us));
    // Set for every version, although the text's slot is connected only under version 1, where the
    // blocked signals keep this from being written back.
    lineEditVerursacher->setText(s->gib_string(e_gs_s_verursacher));
    blockiere_signale(false);
}

void GasStoerungseintrittB_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    // The code is read before the branch runs, since a rejected key leads to the sender being
    // emptied.
    const CQString k = aauswahl->gib_text();
    CGasStoerung* s = fstoerung;
    behandle_auswahl(
        aauswahl, kKlasse, 456,
        [&] {
            if (aauswahl == fanlassAuswahl) {
                s->setze_anlass(k, true);
                wende_anlassregeln_an(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, fHRAuswahl, kKlasse);
                // Comes after the cause is stored and its field rules are applied. For a cause
                // such as "G1" or "99" it sets the accident code to "0", adjusts effect and
                // interruption, and true has the accident page cleared as well.
                wende_anlass_g_99_an(true);
            } else if (aauswahl == fHRAuswahl) {
                s->setze_string(e_gs_s_hr, k);
            } else if (aauswahl == fauswirkungAuswahl) {
                s->setze_string(e_gs_s_b, k);
            } else if (aauswahl == fREAuswahl) {
                schreibe_re(k);
            } else if (aauswahl == fUAuswahl || aauswahl == fUAuswahl_VADRO) {
                // Both accident selections write the same column, so one branch serves them. The
                // accident page is refreshed afterwards because it follows the stored code.
                schreibe_us(k);
                aktualisiere_unfallseite();
            } else {
                // What remains are the damage cause, pipe material and nominal width of version 1.
                // The result is not needed, as no further branch follows.
                behandle_version1_auswahl(aauswahl, k);
            }
        });
}
