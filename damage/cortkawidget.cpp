/*
 * Edits the cable part of a damage through one form whose visible rows, year label and
 * manufacturer list follow the location number. setze_schaden runs in a fixed order: prepare
 * catalogues, choose rows, restrict the permitted keys by the fault location, and only then read
 * the stored values into the controls. The restriction can itself write to the damage, so its
 * result has to be there before the reading starts. User edits take the opposite way, from a
 * control through its slot into fschaden, followed by pruefe_daten_signal. fblockiert separates
 * the two directions, so that filling the page does not count as editing.
 */
#include "damage/cortkawidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_ort_ka.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QIntValidator>

using namespace schadenseite;

namespace {
constexpr uint32_t QUELLE_KABELTYP = 11000;
constexpr uint32_t QUELLE_KONSTRUKTION = 11100;

// Picks the manufacturer flag column for a location number. 10 and 11 have their own columns; 12
// and any other number fall through to the last one. Filling the box and adding a manufacturer
// both use this function, so the two work on the same column.
int herstellerspalte(int nummer)
{
    if (nummer == 11) return e_d_herst_b_ka_ka;
    if (nummer == 10) return e_d_herst_b_ka_ev;
    return e_d_herst_b_ka_mu;
}
}  // namespace

COrtKAWidget::COrtKAWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_ort_ka>())
{
    form->setupUi(this);
    // Has to follow setupUi, because the labels do not exist before it.
    gib_mehrzeiligen_labels_platz(this);
    blockiere_signale(true);
    form->fbaujahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    // The slots are virtual apart from auswahl_geandert_slot, so connecting through the member
    // pointers of this class still reaches an override in a derived class.
    for (CPopupAuswahl* a : {form->fkonstruktionstypAuswahl, form->fkabeltypAuswahl, form->ffunktionstypAuswahl,
                             form->feinbauorttypAuswahl, form->fverbindertypAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &COrtKAWidget::auswahl_geandert_slot);
    connect(form->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &COrtKAWidget::herstellerauswahl_slot);
    connect(form->faddherstellerpushButton, &QPushButton::clicked, this, &COrtKAWidget::addhersteller_slot);
    connect(form->fbaujahrlineEdit, &QLineEdit::textChanged, this, &COrtKAWidget::jahrtext_slot);
    connect(form->fbezeichnunglineEdit, &QLineEdit::textChanged, this, &COrtKAWidget::bezeichnungtext_slot);
    connect(form->fkabelkennlineEdit, &QLineEdit::textChanged, this, &COrtKAWidget::typtext_slot);
    blockiere_signale(false);
}

// Runs while form is alive; the child controls themselves are destroyed later by the base class.
COrtKAWidget::~COrtKAWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

// Pairs each list with the damage column it edits. auswahl_geandert_slot repeats the same pairs,
// so a new list has to be added in both places and in the constructor's connect loop.
CSchnittstellenRollen COrtKAWidget::rollen() const
{
    const Ui::ui_ort_ka& f = *form;
    return {{e_d_s_so_konst, f.fkonstruktionstypAuswahl},
            {e_d_s_so_kabel, f.fkabeltypAuswahl},
            {e_d_s_so_funktion, f.ffunktionstypAuswahl},
            {e_d_s_so_verbinder, f.fverbindertypAuswahl},
            {e_d_s_so_einbauort, f.feinbauorttypAuswahl}};
}

// Two blocks are needed: blockSignals stops this widget's own signals, while fblockiert makes the
// slots ignore the child controls, which go on sending. The state is a plain flag and not a
// counter.
void COrtKAWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
}

void COrtKAWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    // With a null damage the controls keep their last content, but every slot returns before
    // touching anything.
    if (!fschaden) return;
    Ui::ui_ort_ka& f = *form;
    uebergib_schnittstellen(*fschaden, rollen());
    blockiere_signale(true);

    const CQString konstruktion = tr("- Bitte Auswahl Konstruktionstyp -");
    const CQString funktion = tr("- Bitte Auswahl Funktionstyp -");
    // All five lists are prepared anew for each damage. Cases 10 and 12 below prepare some again
    // with a narrower argument, and without this reset a list would keep "EV" or "MU" from the
    // damage shown before.
    bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, CQString(), konstruktion);
    bereite_vor(f.fkabeltypAuswahl, EVdnKatalog::Kabeltyp, CQString(), tr("- Bitte Auswahl Kabeltyp -"));
    bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, CQString(), funktion);
    bereite_vor(f.fverbindertypAuswahl, EVdnKatalog::Verbinder, CQString(), tr("- Bitte Auswahl Verbindertyp -"));
    bereite_vor(f.feinbauorttypAuswahl, EVdnKatalog::Einbauort, CQString(), tr("- Bitte Auswahl Einbauort -"));

    // The casts give the braced list one element type; labels, line edits and pick lists are
    // different pointer types, from which the loop could not deduce one. Year and manufacturer are
    // absent from the list and so stay visible for every location.
    for (QWidget* w :
         {static_cast<QWidget*>(f.Leinbauorttyp), static_cast<QWidget*>(f.feinbauorttypAuswahl),
          static_cast<QWidget*>(f.Lfunktionstyp), static_cast<QWidget*>(f.ffunktionstypAuswahl),
          static_cast<QWidget*>(f.Lkonstruktionstyp), static_cast<QWidget*>(f.fkonstruktionstypAuswahl),
          static_cast<QWidget*>(f.Lverbindertyp), static_cast<QWidget*>(f.fverbindertypAuswahl),
          static_cast<QWidget*>(f.Lbezeichnung), static_cast<QWidget*>(f.fbezeichnunglineEdit),
          static_cast<QWidget*>(f.Lkabeltyp), static_cast<QWidget*>(f.fkabeltypAuswahl),
          static_cast<QWidget*>(f.Lkabelkenn), static_cast<QWidget*>(f.fkabelkennlineEdit)})
        w->hide();
    const int nummer = fschaden->gib_anlagennummer();
    switch (nummer) {
    case 11:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        for (QWidget* w : {static_cast<QWidget*>(f.Lkabeltyp), static_cast<QWidget*>(f.fkabeltypAuswahl),
                           static_cast<QWidget*>(f.Lkabelkenn), static_cast<QWidget*>(f.fkabelkennlineEdit)})
            w->show();
        f.Ljahr->setText(tr("Verlegejahr"));
        break;
    case 10:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        // Prepared a second time with "EV", as only this location needs that selection; case 12
        // does the same with "MU".
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "EV", konstruktion);
        for (QWidget* w :
             {static_cast<QWidget*>(f.Lkonstruktionstyp), static_cast<QWidget*>(f.fkonstruktionstypAuswahl),
              static_cast<QWidget*>(f.Leinbauorttyp), static_cast<QWidget*>(f.feinbauorttypAuswahl)})
            w->show();
        f.Ljahr->setText(tr("Einbaujahr"));
        break;
    case 12:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "MU", konstruktion);
        bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, "MU", funktion);
        for (QWidget* w :
             {static_cast<QWidget*>(f.Lkonstruktionstyp), static_cast<QWidget*>(f.fkonstruktionstypAuswahl),
              static_cast<QWidget*>(f.Lfunktionstyp), static_cast<QWidget*>(f.ffunktionstypAuswahl),
              static_cast<QWidget*>(f.Lbezeichnung), static_cast<QWidget*>(f.fbezeichnunglineEdit),
              static_cast<QWidget*>(f.Lverbindertyp), static_cast<QWidget*>(f.fverbindertypAuswahl)})
            w->show();
        f.Ljahr->setText(tr("Einbaujahr"));
        break;
    default: break;
    }

    // Must come before the values are read below. With fault location code 4, for example, it
    // stores cable type "1", and the cable list is then given "1" instead of the key held earlier.
    beschraenke_nach_fehlerort(nummer);

    zeige_schluessel(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT,
                     fschaden->gib_string(e_d_s_so_konst), true);
    zeige_schluessel(f.fkabeltypAuswahl, EVdnKatalog::Kabeltyp, fschaden->gib_string(e_d_s_so_kabel), true);
    zeige_schluessel(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, fschaden->gib_string(e_d_s_so_funktion),
                     true);
    zeige_schluessel(f.fverbindertypAuswahl, EVdnKatalog::Verbinder, fschaden->gib_string(e_d_s_so_verbinder),
                     true);
    zeige_schluessel(f.feinbauorttypAuswahl, EVdnKatalog::Einbauort, fschaden->gib_string(e_d_s_so_einbauort),
                     true);
    // setText fires textChanged, so without the block these lines would write the values straight
    // back and emit a check signal for each changed field.
    f.fbaujahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_baujahr)));
    f.fkabelkennlineEdit->setText(fschaden->gib_string(e_d_s_so_kabelbez));
    f.fbezeichnunglineEdit->setText(fschaden->gib_string(e_d_s_so_herstellerbez));
    f.fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_so_hersteller));
    blockiere_signale(false);
}

// Restricts the cable and construction keys by the fault location's gib_ltg() code, whichever rows
// are visible. It does nothing unless the damage reports ist_fehlerort_frei() and has a fault
// location. Example: code 4 at location 10 permits cable type "1" and constructions "64" and "65";
// at location 12 the constructions are "74" and "75". fschaden must not be null.
void COrtKAWidget::beschraenke_nach_fehlerort(int nummer)
{
    // Declared ahead of the early returns, so the object lives until the function is left on every
    // path.
    CEinschraenkung rahmen;
    if (!fschaden->ist_fehlerort_frei()) return;
    const CFe_base* fehlerort = fschaden->gib_fehlerort();
    if (!fehlerort) return;
    rahmen.hebe_halt_auf();
    // Location 10 uses the construction keys starting with 6; every other number, 11 included,
    // gets those starting with 7.
    const bool zehn = nummer == 10;
    const CEingabeAuswahl kunststoff =
        zehn ? CEingabeAuswahl{"61", "62", "63"} : CEingabeAuswahl{"71", "72", "73"};
    CEingabeAuswahl kabeltypen;
    CQString kabeltyp;
    CEingabeAuswahl konstruktionen;
    switch (fehlerort->gib_ltg()) {
    case 4:  // "03A"
        kabeltypen = {"1"};
        kabeltyp = "1";
        konstruktionen = zehn ? CEingabeAuswahl{"64", "65"} : CEingabeAuswahl{"74", "75"};
        break;
    case 5:  // "03B"
        kabeltypen = {"2", "3"};
        konstruktionen = kunststoff;
        break;
    case 6:  // "03C"
        kabeltypen = {"5", "6", "7", "8"};
        konstruktionen = kunststoff;
        break;
    case 7:  // "03D"
        kabeltypen = {"4", "5"};
        konstruktionen = kunststoff;
        break;
    // Any other code permits cable type "5" alone and leaves konstruktionen empty, so the
    // construction column is not restricted here.
    default:
        kabeltypen = {"5"};
        kabeltyp = "5";
        break;
    }
    CEinschraenkung::beschraenke(*fschaden, e_d_s_so_kabel, QUELLE_KABELTYP, kabeltypen);
    // kabeltyp is filled only where a single cable type is permitted. That key then replaces the
    // stored one each time the damage is set, without a check signal from this page.
    if (!kabeltyp.isEmpty()) fschaden->setze_string(e_d_s_so_kabel, kabeltyp);
    if (!konstruktionen.empty())
        CEinschraenkung::beschraenke(*fschaden, e_d_s_so_konst, QUELLE_KONSTRUKTION, konstruktionen);
}

void COrtKAWidget::jahrtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_baujahr, lies_uint(form->fbaujahrlineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtKAWidget::herstellerauswahl_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_hersteller, form->fherstellercomboBox->currentText());
    emit pruefe_daten_signal();
}

void COrtKAWidget::addhersteller_slot()
{
    if (!fschaden || fblockiert) return;
    // The column is worked out again from the current damage, because the page does not remember
    // the location number.
    waehle_hersteller(this, form->fherstellercomboBox, fschaden, herstellerspalte(fschaden->gib_anlagennummer()));
    emit pruefe_daten_signal();
}

void COrtKAWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // A list that still shows a key of the previous fill reports it again
    // when its catalogue is attached: that key is no choice for this damage.
    if (!fschaden || !aauswahl || fblockiert) return;
    blockSignals(true);
    const Ui::ui_ort_ka& f = *form;
    unsigned spalte = 0;
    if (aauswahl == f.fkonstruktionstypAuswahl)
        spalte = e_d_s_so_konst;
    else if (aauswahl == f.fkabeltypAuswahl)
        spalte = e_d_s_so_kabel;
    else if (aauswahl == f.ffunktionstypAuswahl)
        spalte = e_d_s_so_funktion;
    else if (aauswahl == f.fverbindertypAuswahl)
        spalte = e_d_s_so_verbinder;
    else if (aauswahl == f.feinbauorttypAuswahl)
        spalte = e_d_s_so_einbauort;
    // A sender that matches no list leaves spalte at 0 and stores nothing; this works only as long
    // as no real column has the value 0.
    if (spalte) uebernimm_schluessel(aauswahl, fschaden, spalte, "COrtKAWidget", __LINE__);
    // Released before the emit, as a signal sent during the block would be lost.
    blockSignals(false);
    emit pruefe_daten_signal();
}

void COrtKAWidget::bezeichnungtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_herstellerbez, form->fbezeichnunglineEdit->text());
    emit pruefe_daten_signal();
}

void COrtKAWidget::typtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_kabelbez, form->fkabelkennlineEdit->text());
    emit pruefe_daten_signal();
}
