/*
 * Moves substation damage data between a CSchaden and a form with six pick lists, four text fields
 * and a manufacturer box. setze_schaden is the entry point: it registers the lists with the
 * damage, resets catalogues and rows, applies the choices for the location number, restricts the
 * function keys and finally loads the values. Everything between the two blockiere_signale calls
 * happens with the slots switched off. Afterwards a change in a control updates the damage through
 * its slot and ends in pruefe_daten_signal, without a separate save step. The page does not own
 * the damage and relies on the caller to keep it alive.
 */
#include "damage/cortuwwidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_ort_uw.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cschaden.h"

#include <QIntValidator>

using namespace schadenseite;

namespace {
constexpr uint32_t QUELLE_FUNKTION = 11000;

// Selects the manufacturer flag column. 2 and 3 share one column, just as they share one case in
// setze_schaden; 5 takes the default together with any unlisted number. A new location with its
// own manufacturers needs an entry here as well as a case there.
int herstellerspalte(int nummer)
{
    switch (nummer) {
    case 1: return e_d_herst_b_uw_ls;
    case 2:
    case 3: return e_d_herst_b_uw_tr;
    case 4: return e_d_herst_b_uw_ss;
    default: return e_d_herst_b_uw_ts;
    }
}
}  // namespace

COrtUWWidget::COrtUWWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_ort_uw>())
{
    form->setupUi(this);
    // Works on the labels that setupUi has just created, so the two calls cannot be swapped.
    gib_mehrzeiligen_labels_platz(this);
    blockiere_signale(true);
    form->fbaujahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    // Unlike the year field, this range starts at 0, so a single digit is already a finished
    // entry. Both validators are deleted with this widget.
    form->fdauerlineEdit->setValidator(new QIntValidator(0, 8760, this));
    for (CPopupAuswahl* a : {form->fkonstruktionstypAuswahl, form->fantriebstypAuswahl, form->ffahrwagenAuswahl,
                             form->ffunktionstypAuswahl, form->ftaglastAuswahl, form->fschadensortAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &COrtUWWidget::auswahl_geandert_slot);
    connect(form->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &COrtUWWidget::herstellerauswahl_slot);
    connect(form->faddherstellerpushButton, &QPushButton::clicked, this, &COrtUWWidget::addhersteller_slot);
    // The text fields report every change, including those made by setText during loading; the
    // slots tell the two apart by fblockiert alone.
    connect(form->fbaujahrlineEdit, &QLineEdit::textChanged, this, &COrtUWWidget::jahrtext_slot);
    connect(form->fnennleistunglineEdit, &QLineEdit::textChanged, this, &COrtUWWidget::sr_slot);
    connect(form->fdauerlineEdit, &QLineEdit::textChanged, this, &COrtUWWidget::jdauer_slot);
    connect(form->fherstellerbezlineEdit, &QLineEdit::textChanged, this, &COrtUWWidget::bezeichnungtext_slot);
    blockiere_signale(false);
}

// Takes the lists back before they are destroyed: the body runs first, then form is released, and
// the base class deletes the child controls last.
COrtUWWidget::~COrtUWWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

// The single table of which list edits which column, used for handing over and taking back alike,
// so both calls name the same lists in the same order. A column changed here has to be changed in
// auswahl_geandert_slot too.
CSchnittstellenRollen COrtUWWidget::rollen() const
{
    const Ui::ui_ort_uw& f = *form;
    return {{e_d_s_so_konst, f.fkonstruktionstypAuswahl}, {e_d_s_so_antrieb, f.fantriebstypAuswahl},
            {e_d_s_so_fahrwagen, f.ffahrwagenAuswahl},    {e_d_s_so_funktion, f.ffunktionstypAuswahl},
            {e_d_s_so_taglast, f.ftaglastAuswahl},        {e_d_s_so_ort, f.fschadensortAuswahl}};
}

// Sets both guards together. fblockiert stops the slots reacting to child controls, and
// blockSignals stops this widget's own signals, pruefe_daten_signal among them. The last call
// decides, as nothing is counted.
void COrtUWWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
}

void COrtUWWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    // After null the old content stays on screen, while the slots refuse to write because fschaden
    // is null.
    if (!fschaden) return;
    Ui::ui_ort_uw& f = *form;
    uebergib_schnittstellen(*fschaden, rollen());
    blockiere_signale(true);

    const CQString konstruktion = tr("- Bitte Auswahl Konstruktionstyp -");
    const CQString antrieb = tr("- Bitte Auswahl Antriebstyp -");
    const CQString funktion = tr("- Bitte Auswahl Funktionstyp -");
    const CQString schadenort = tr("- Bitte Auswahl Schadenort -");
    // Prepares all lists without a location first. A case below then narrows only those it shows
    // with a special selection; for locations 2 and 3 that is the damage location alone, with
    // "UTR".
    bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, CQString(), konstruktion);
    bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, CQString(), antrieb);
    bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, CQString(), funktion);
    bereite_vor(f.ftaglastAuswahl, EVdnKatalog::Tageshoechstlast, CQString(),
                tr("- Bitte Auswahl Tageslasttyp -"));
    bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, CQString(), schadenort);
    bereite_vor(f.ffahrwagenAuswahl, EVdnKatalog::Fahrwagen, CQString(), tr("- Bitte Auswahl Fahrwagenanlage -"));

    // Hiding everything first lets each case name only the rows it wants. Otherwise the rated
    // power of a damage at location 2 would stay visible when one at location 4 follows.
    zeige({f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl,
           f.LAntriebstyp,      f.fantriebstypAuswahl,
           f.LFahrwagen,        f.ffahrwagenAuswahl,
           f.Lfunktionstyp,     f.ffunktionstypAuswahl,
           f.Lnennleistung,     f.fnennleistunglineEdit,
           f.textLabel12,       f.Ltaglast,
           f.ftaglastAuswahl,   f.Ldauer,
           f.fdauerlineEdit,    f.textLabel13,
           f.Lherstellerbez,    f.fherstellerbezlineEdit,
           f.Lschadensort,      f.fschadensortAuswahl},
          false);
    const int nummer = fschaden->gib_anlagennummer();
    switch (nummer) {
    case 1:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "LS", konstruktion);
        bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, "LS", antrieb);
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, "ULS", schadenort);
        zeige({f.LAntriebstyp, f.fantriebstypAuswahl, f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl,
               f.Lschadensort, f.fschadensortAuswahl, f.LFahrwagen, f.ffahrwagenAuswahl, f.Lherstellerbez,
               f.fherstellerbezlineEdit},
              true);
        break;
    // Both numbers run the same block, and herstellerspalte returns the same column for either, so
    // they differ in nothing on this page.
    case 2:
    case 3:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, "UTR", schadenort);
        zeige({f.Lnennleistung, f.fnennleistunglineEdit, f.textLabel12, f.Ltaglast, f.ftaglastAuswahl, f.Ldauer,
               f.fdauerlineEdit, f.textLabel13, f.Lschadensort, f.fschadensortAuswahl, f.Lherstellerbez,
               f.fherstellerbezlineEdit},
              true);
        break;
    case 4:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "SS", konstruktion);
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, "USS", schadenort);
        zeige({f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl, f.Lschadensort, f.fschadensortAuswahl}, true);
        break;
    case 5:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        // The only case that shows the function row, and so the one where the restriction after
        // the switch concerns a visible list.
        bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, "TS", funktion);
        bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, "TS", antrieb);
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, "UTS", schadenort);
        zeige({f.LAntriebstyp, f.fantriebstypAuswahl, f.Lfunktionstyp, f.ffunktionstypAuswahl, f.Lschadensort,
               f.fschadensortAuswahl, f.Lherstellerbez, f.fherstellerbezlineEdit},
              true);
        break;
    // For other numbers the rows stay hidden and the manufacturer list is not refilled.
    default: break;
    }

    // Not tied to location 5: the call is made for each damage and works on the function column.
    // It has to stay ahead of zeige_schluessel for the function list, which reads that column
    // back. The entry for 'B' lists "11" and "12", the one for 'C' lists "13" and "14" and names
    // "13" once more.
    beschraenke_nach_fehlerortcode(*fschaden, e_d_s_so_funktion, QUELLE_FUNKTION,
                                   {{'B', {"11", "12"}, ""}, {'C', {"13", "14"}, "13"}});

    // Each key is looked up in the same catalogue the list was prepared with above; changing the
    // catalogue in one place requires the same change in the other.
    zeige_schluessel(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT,
                     fschaden->gib_string(e_d_s_so_konst), true);
    zeige_schluessel(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, fschaden->gib_string(e_d_s_so_antrieb),
                     true);
    zeige_schluessel(f.ffahrwagenAuswahl, EVdnKatalog::Fahrwagen, fschaden->gib_string(e_d_s_so_fahrwagen), true);
    zeige_schluessel(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, fschaden->gib_string(e_d_s_so_funktion),
                     true);
    zeige_schluessel(f.ftaglastAuswahl, EVdnKatalog::Tageshoechstlast, fschaden->gib_string(e_d_s_so_taglast),
                     true);
    zeige_schluessel(f.fschadensortAuswahl, EVdnKatalog::Schadensort, fschaden->gib_string(e_d_s_so_ort), true);
    f.fbaujahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_baujahr)));
    f.fdauerlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_jahrdauer)));
    f.fnennleistunglineEdit->setText(double_text(fschaden->gib_double(e_d_d_so_sr)));
    f.fherstellerbezlineEdit->setText(fschaden->gib_string(e_d_s_so_herstellerbez));
    // Comes after the case has filled the box, so that the stored manufacturer is set against the
    // entries of the current location.
    f.fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_so_hersteller));
    // Ends the block only after the last control is loaded; lifting it earlier would turn the
    // remaining setText calls into edits.
    blockiere_signale(false);
}

void COrtUWWidget::jahrtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_baujahr, lies_uint(form->fbaujahrlineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtUWWidget::herstellerauswahl_slot()
{
    // The name shown in the box is stored as text, not its index, so the damage does not depend on
    // the order of the entries.
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_hersteller, form->fherstellercomboBox->currentText());
    emit pruefe_daten_signal();
}

void COrtUWWidget::addhersteller_slot()
{
    if (!fschaden || fblockiert) return;
    // Filling and adding both go through herstellerspalte, so an addition concerns the same column
    // the box was filled from.
    waehle_hersteller(this, form->fherstellercomboBox, fschaden, herstellerspalte(fschaden->gib_anlagennummer()));
    emit pruefe_daten_signal();
}

void COrtUWWidget::bezeichnungtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_herstellerbez, form->fherstellerbezlineEdit->text());
    emit pruefe_daten_signal();
}

void COrtUWWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // A list that still shows a key of the previous fill reports it again
    // when its catalogue is attached: that key is no choice for this damage.
    if (!fschaden || !aauswahl || fblockiert) return;
    // Holds back this widget's signals while the key is taken over, leaving one check signal for
    // the whole change. The slots stay active, as fblockiert is not touched.
    blockSignals(true);
    const Ui::ui_ort_uw& f = *form;
    unsigned spalte = 0;
    if (aauswahl == f.fkonstruktionstypAuswahl)
        spalte = e_d_s_so_konst;
    else if (aauswahl == f.fantriebstypAuswahl)
        spalte = e_d_s_so_antrieb;
    else if (aauswahl == f.ffahrwagenAuswahl)
        spalte = e_d_s_so_fahrwagen;
    else if (aauswahl == f.ffunktionstypAuswahl)
        spalte = e_d_s_so_funktion;
    else if (aauswahl == f.ftaglastAuswahl)
        spalte = e_d_s_so_taglast;
    else if (aauswahl == f.fschadensortAuswahl)
        spalte = e_d_s_so_ort;
    // Skipped for a list that is not part of this form, because spalte is then still 0. The check
    // signal is sent in either case.
    if (spalte) uebernimm_schluessel(aauswahl, fschaden, spalte, "COrtUWWidget", __LINE__);
    // Has to come before the emit; a signal emitted under the block never reaches its receivers.
    blockSignals(false);
    emit pruefe_daten_signal();
}

void COrtUWWidget::sr_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_so_sr, lies_double(form->fnennleistunglineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtUWWidget::jdauer_slot()
{
    // The same guard as in the other slots: it covers the time before a damage is set as well as
    // the setText calls during loading.
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_jahrdauer, lies_uint(form->fdauerlineEdit->text()));
    emit pruefe_daten_signal();
}
