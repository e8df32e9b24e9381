/*
 * Binds the pick lists, year field and manufacturer box of one form to one CSchaden at a time.
 * setze_schaden hands the lists to the damage, prepares their catalogues, shows the rows that fit
 * the damage's location number and then fills in the stored values. After that an edit reaches a
 * slot, which updates the damage and emits pruefe_daten_signal. The slots share fschaden and
 * fblockiert and do nothing without a damage or while the page is filling itself. The damage is
 * held by plain pointer and not deleted here, so it must stay alive for as long as it is set.
 */
#include "damage/cortflwidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_ort_fl.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cschaden.h"

#include <QIntValidator>

using namespace schadenseite;

namespace {
// Flag column of the overhead-line manufacturers.
constexpr int HERSTELLERSPALTE = e_d_herst_b_fl_ms;
}  // namespace

COrtFLWidget::COrtFLWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_ort_fl>())
{
    form->setupUi(this);
    blockiere_signale(true);
    // The parent argument makes this widget the validator's owner. Unfinished input still passes,
    // so typing "19" on the way to 1987 already fires textChanged and runs jahrtext_slot.
    form->fbaujahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    for (CPopupAuswahl* a : {form->fantriebstypAuswahl, form->fmasttypAuswahl, form->faufhaengartAuswahl,
                             form->fisolationstypAuswahl, form->ffunktionstypAuswahl, form->fschadensortAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &COrtFLWidget::auswahl_geandert_slot);
    // activated reports a choice by the user, not a text set by code. textChanged below also fires
    // on setText, which is why jahrtext_slot depends on fblockiert.
    connect(form->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &COrtFLWidget::herstellerauswahl_slot);
    connect(form->faddherstellerpushButton, &QPushButton::clicked, this, &COrtFLWidget::addhersteller_slot);
    connect(form->fbaujahrlineEdit, &QLineEdit::textChanged, this, &COrtFLWidget::jahrtext_slot);
    blockiere_signale(false);
}

// The form member still exists while the destructor body runs, and rollen() needs it. fschaden is
// null here if no damage was set last.
COrtFLWidget::~COrtFLWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

CSchnittstellenRollen COrtFLWidget::rollen() const
{
    const Ui::ui_ort_fl& f = *form;
    return {{e_d_s_so_flaufh, f.faufhaengartAuswahl},  {e_d_s_so_fliso, f.fisolationstypAuswahl},
            {e_d_s_so_antrieb, f.fantriebstypAuswahl}, {e_d_s_so_funktion, f.ffunktionstypAuswahl},
            {e_d_s_so_flmast, f.fmasttypAuswahl},      {e_d_s_so_ort, f.fschadensortAuswahl}};
}

// blockSignals silences only the signals this widget emits itself, not those of its child
// controls, so fblockiert must also tell the slots to ignore them. Calls do not nest: a single
// false ends the block however often true was passed before.
void COrtFLWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
}

void COrtFLWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    // A null damage leaves the display as it is; the slots then return early until a new damage is
    // set.
    if (!fschaden) return;
    Ui::ui_ort_fl& f = *form;
    uebergib_schnittstellen(*fschaden, rollen());
    blockiere_signale(true);

    bereite_vor(f.fmasttypAuswahl, EVdnKatalog::Masttyp, CQString(), tr("- Bitte Auswahl Masttyp -"));
    bereite_vor(f.fisolationstypAuswahl, EVdnKatalog::Isolatortyp, CQString(),
                tr("- Bitte Auswahl Isolatortyp -"));
    bereite_vor(f.faufhaengartAuswahl, EVdnKatalog::Aufhaengeart, CQString(), tr("- Bitte Auswahl Aufhängeart -"));
    bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, "MS", tr("- Bitte Auswahl Funktionstyp -"));
    bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, "MS", tr("- Bitte Auswahl Antriebstyp -"));
    bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, "MS", tr("- Bitte Auswahl Schadenort -"));

    // Both groups are hidden before the switch because the page is reused. Without this, a damage
    // at location 15 shown after one at location 16 would keep the manufacturer and drive rows.
    const std::initializer_list<QWidget*> zeile16 = {
        f.Ljahr, f.fbaujahrlineEdit, f.Lfunktionstyp, f.ffunktionstypAuswahl,
        f.Lantriebstyp, f.fantriebstypAuswahl, f.Lhersteller, f.fherstellercomboBox,
        f.faddherstellerpushButton, f.Lschadensort, f.fschadensortAuswahl};
    zeige(zeile16, false);
    zeige({f.Lmasttyp, f.fmasttypAuswahl, f.Laufhaengart, f.faufhaengartAuswahl, f.Lisolationstyp,
           f.fisolationstypAuswahl},
          false);
    switch (fschaden->gib_anlagennummer()) {
    case 16:
        fuelle_hersteller(f.fherstellercomboBox, HERSTELLERSPALTE);
        zeige(zeile16, true);
        break;
    case 13: zeige({f.Laufhaengart, f.faufhaengartAuswahl, f.Lisolationstyp, f.fisolationstypAuswahl}, true); break;
    case 15: zeige({f.Lmasttyp, f.fmasttypAuswahl}, true); break;
    default: break;
    }

    // The keys are set after the catalogues are prepared, and for hidden lists too, so that no
    // list keeps the key of the previous damage.
    zeige_schluessel(f.fmasttypAuswahl, EVdnKatalog::Masttyp, fschaden->gib_string(e_d_s_so_flmast), true);
    zeige_schluessel(f.fisolationstypAuswahl, EVdnKatalog::Isolatortyp, fschaden->gib_string(e_d_s_so_fliso),
                     true);
    zeige_schluessel(f.faufhaengartAuswahl, EVdnKatalog::Aufhaengeart, fschaden->gib_string(e_d_s_so_flaufh),
                     true);
    zeige_schluessel(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, fschaden->gib_string(e_d_s_so_funktion),
                     true);
    zeige_schluessel(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, fschaden->gib_string(e_d_s_so_antrieb),
                     true);
    zeige_schluessel(f.fschadensortAuswahl, EVdnKatalog::Schadensort, fschaden->gib_string(e_d_s_so_ort), true);
    f.fbaujahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_baujahr)));
    f.fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_so_hersteller));
    blockiere_signale(false);
}

void COrtFLWidget::jahrtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_baujahr, lies_uint(form->fbaujahrlineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtFLWidget::herstellerauswahl_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_hersteller, form->fherstellercomboBox->currentText());
    emit pruefe_daten_signal();
}

void COrtFLWidget::addhersteller_slot()
{
    if (!fschaden || fblockiert) return;
    waehle_hersteller(this, form->fherstellercomboBox, fschaden, HERSTELLERSPALTE);
    emit pruefe_daten_signal();
}

void COrtFLWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // A list that still shows a key of the previous fill reports it again
    // when its catalogue is attached: that key is no choice for this damage.
    if (!fschaden || !aauswahl || fblockiert) return;
    blockSignals(true);
    const Ui::ui_ort_fl& f = *form;
    unsigned spalte = 0;
    if (aauswahl == f.ffunktionstypAuswahl)
        spalte = e_d_s_so_funktion;
    else if (aauswahl == f.fantriebstypAuswahl)
        spalte = e_d_s_so_antrieb;
    else if (aauswahl == f.fschadensortAuswahl)
        spalte = e_d_s_so_ort;
    else if (aauswahl == f.fisolationstypAuswahl)
        spalte = e_d_s_so_fliso;
    else if (aauswahl == f.fmasttypAuswahl)
        spalte = e_d_s_so_flmast;
    else if (aauswahl == f.faufhaengartAuswahl)
        spalte = e_d_s_so_flaufh;
    // Column 0 stands for an unknown list: nothing is stored then, though the check signal below
    // is still emitted.
    if (spalte) uebernimm_schluessel(aauswahl, fschaden, spalte, "COrtFLWidget", __LINE__);
    // The block must end before the emit, since Qt drops a blocked signal instead of delivering it
    // later.
    blockSignals(false);
    emit pruefe_daten_signal();
}
