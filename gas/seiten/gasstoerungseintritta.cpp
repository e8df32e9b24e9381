/*
 * Lets the user record what set off a gas fault, writing each input straight into the bound fault.
 * The constructor builds the grid, connects the inputs and loads the menus; setze_stoerung then
 * binds a fault, registers the three selections with it and shows its values. From there a user's
 * change runs through a slot into a helper of the base page, which stores the value and runs the
 * checks. Building and filling happen with fbusy set and the signals blocked, so that shown values
 * are not taken for input. The destructor withdraws the registrations, since the fault would
 * otherwise keep pointers to destroyed fields.
 */
#include "gas/seiten/gasstoerungseintritta.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

namespace {

// Serves both as the translation context of the page's prompts and as the class name handed to
// behandle_auswahl for its log line, so changing it affects both.
const char* const kKlasse = "GasStoerungseintrittA_widget";
QString tr_form(const char* text) { return QCoreApplication::translate("ui_GasStoerungseintrittA", text); }
QString tr_seite(const char* text) { return QCoreApplication::translate(kKlasse, text); }

}  // namespace

GasStoerungseintrittA_widget::GasStoerungseintrittA_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CGasEintrittsseite(parent, CQString(name), fl)
{
    // A null name and an empty one both fall back to the fixed object name.
    setObjectName(name && *name ? QLatin1String(name) : QLatin1String("ui_GasStoerungseintrittA"));
    setWindowTitle(tr_form("CGasStoerungseintrittA"));
    baue_gitter();
    // The inner grid sits in row 0, so this expanding spacer in row 1 takes the spare height and
    // keeps the input rows together at the top.
    gridLayout_2->addItem(new QSpacerItem(20, 60, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 1, 0);

    fstoerklassLabel = fuege_label_ein(gridLayout, 0, 0, "fstoerklassLabel", tr_form("Störungsanlass A"));
    fanlassAuswahl = neue_auswahl("fanlassAuswahl", 400);
    gridLayout->addWidget(fanlassAuswahl, 0, 2);
    fAEtextLabel = fuege_label_ein(gridLayout, 1, 0, "fAEtextLabel", tr_form("Anmerkung AE"));
    lineEditAE = new QLineEdit(this);
    lineEditAE->setObjectName(QStringLiteral("lineEditAE"));
    gridLayout->addWidget(lineEditAE, 1, 2);
    fHGEtextLabel = fuege_label_ein(gridLayout, 2, 0, "fHGEtextLabel", tr_form("Höhere Gewalt HG"));
    fHGEtextLabel->setFixedWidth(150);
    fHGcheckBox = new QCheckBox(this);
    fHGcheckBox->setObjectName(QStringLiteral("fHGcheckBox"));
    fHGcheckBox->setMaximumWidth(30);
    gridLayout->addWidget(fHGcheckBox, 2, 1);
    lineEditHGE = new CLineEdit(this, CQString("lineEditHGE"));
    lineEditHGE->setObjectName(QStringLiteral("lineEditHGE"));
    gridLayout->addWidget(lineEditHGE, 2, 2);
    // This row has no tick box in column 1, so the label spans columns 0 and 1 and the selection
    // still lines up in column 2.
    fHRLabel = fuege_label_ein(gridLayout, 3, 0, "fHRLabel", tr_form("Folgestörung aus nicht betr. Netz HR"), 2);
    fHRAuswahl = neue_auswahl("fHRAuswahl", 400);
    gridLayout->addWidget(fHRAuswahl, 3, 2);
    fULabel = fuege_label_ein(gridLayout, 4, 0, "fULabel", tr_form("Unfall/Schäden US"));
    fUAuswahl = neue_auswahl("fUAuswahl", 0);
    gridLayout->addWidget(fUAuswahl, 4, 2);
    setTabOrder(fanlassAuswahl, lineEditAE);
    setTabOrder(lineEditAE, fHGcheckBox);
    setTabOrder(fHGcheckBox, lineEditHGE);
    setTabOrder(lineEditHGE, fHRAuswahl);
    setTabOrder(fHRAuswahl, fUAuswahl);
    // The larger value wins in each direction: a size hint of 720 by 200 would give 720 by 244.
    resize(QSize(697, 244).expandedTo(minimumSizeHint()));

    blockiere_signale(true);
    using W = GasStoerungseintrittA_widget;
    connect(fanlassAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fHRAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fHGcheckBox, &QCheckBox::toggled, this, &W::HG_slot);
    connect(lineEditAE, &QLineEdit::textChanged, this, &W::AEtext_slot);
    connect(lineEditHGE, &QLineEdit::textChanged, this, &W::HGEtext_slot);
    connect(fUAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    // No fault is bound yet, so a temporary one supplies the catalogue name; setze_stoerung later
    // asks the bound fault for it.
    bereite_gas_auswahl_vor(fanlassAuswahl, CGasStoerung().gib_anlasskatalog_name(),
                            tr_seite("- Bitte Auswahl Störungsanlass -"));
    bereite_gas_auswahl_vor(fHRAuswahl, CQString("Druckstufe"), tr_seite("- Bitte Auswahl MOP -"));
    bereite_gas_auswahl_vor(fUAuswahl, CQString("Unfall/Schaden"), tr_seite("- Bitte Auswahl Unfall/Schäden -"));
    if (gib_ovmisc_kundenversion() == 1) fHGcheckBox->hide();
    blockiere_signale(false);
}

GasStoerungseintrittA_widget::~GasStoerungseintrittA_widget()
{
    entferne_gas_eingaben(fstoerung, {e_gs_s_a, e_gs_s_b, e_gs_s_stoerort, e_gs_s_hr, e_gs_s_us},
                          {fanlassAuswahl, fHRAuswahl, fUAuswahl});
}

// The state is a plain switch and does not nest: an inner call with false releases everything,
// even if an outer caller still wants it blocked. All inputs must exist before the first call,
// because the loop dereferences each one.
void GasStoerungseintrittA_widget::blockiere_signale(bool ablockSignals)
{
    fbusy = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fHRAuswahl, fanlassAuswahl, lineEditAE, fHGcheckBox,
                                                       lineEditHGE, fUAuswahl})
        o->blockSignals(ablockSignals);
}

void GasStoerungseintrittA_widget::setze_ae_beschriftung()
{
    // Without a fault there is no cause to derive the caption from, so the present one stays.
    if (!fstoerung) return;
    fAEtextLabel->setText(gib_gas_ae_beschriftung(fstoerung->gib_string(e_gs_s_a), kKlasse));
}

void GasStoerungseintrittA_widget::setze_stoerung(CGasStoerung* astoerung)
{
    // A null fault is refused before anything changes, so an earlier binding survives the
    // exception.
    if (!astoerung) throw std::bad_alloc();
    fstoerung = astoerung;
    blockiere_signale(true);
    fstoerung->setze_eingabe(e_gs_s_a, fanlassAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_hr, fHRAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_us, fUAuswahl->gib_eingabeinterface());
    CGasStoerung::setze_schreibschalter(true);
    zeige_gas_katalogcode(fanlassAuswahl, fstoerung->gib_anlasskatalog_name(), fstoerung->gib_string(e_gs_s_a));
    // This also fills the consequential fault, which is why fHRAuswahl gets no line of its own
    // here. A cause such as "91" enables it, while "12" leaves it disabled.
    zeige_anlassfelder(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, fHRAuswahl, kKlasse);
    zeige_gas_katalogcode(fUAuswahl, CQString("Unfall/Schaden"), fstoerung->gib_string(e_gs_s_us));
    blockiere_signale(false);
}

void GasStoerungseintrittA_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || fbusy || !aauswahl) return;
    const CQString k = aauswahl->gib_text();
    CGasStoerung* s = fstoerung;
    behandle_auswahl(
        aauswahl, kKlasse, 277,
        [&] {
            if (aauswahl == fanlassAuswahl) {
                // The cause has to be stored first, because the queries for a planned fault and
                // for cause 99 below read it from the record.
                s->setze_anlass(k, true);
                wende_anlassregeln_an(lineEditAE, fAEtextLabel, fHGcheckBox, lineEditHGE, fHRAuswahl, kKlasse);
                if (s->ist_geplant() || s->ist_anlass_99()) {
                    s->setze_string(e_gs_s_us, CQString("0"));
                    // The accident page is optional. When present, its data must go together with
                    // the code "0", or details would remain for an accident the record denies.
                    if (funfallseite) funfallseite->leere_unfalldaten();
                }
            } else if (aauswahl == fHRAuswahl) {
                s->setze_string(e_gs_s_hr, k);
            } else if (aauswahl == fUAuswahl) {
                // The code is written before the accident page is refreshed, as that page follows
                // the new value of e_gs_s_us.
                schreibe_us(k);
                aktualisiere_unfallseite();
            }
        });
}

// The final true restricts the run after ticking to the DVGW checks.
void GasStoerungseintrittA_widget::HG_slot(bool wert) { schalte_hg(fHGcheckBox, lineEditHGE, wert, true); }

void GasStoerungseintrittA_widget::AEtext_slot() { schreibe_text(e_gs_s_ae, CQString(lineEditAE->text()), true); }
void GasStoerungseintrittA_widget::HGEtext_slot() { schreibe_text(e_gs_s_hge, lineEditHGE->gib_text(), true); }
