/*
 * Shows and edits the location data of a low-voltage damage, with one switch over the location
 * number deciding on rows, catalogue selections, manufacturer column and year label. Setting a
 * damage first brings the form back to a common starting state and then adds what the location
 * needs, so the order in which damages are shown leaves no traces in the rows. Function keys are
 * restricted before the stored values are loaded. Later edits pass through the slots into
 * fschaden, and pruefe_daten_signal tells listeners that the data should be checked. While the
 * page loads, fblockiert turns the slots off.
 */
#include "damage/cortnswidget.h"

#include "damage/schadenseite_hilfen.h"
#include "ui_ort_ns.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cschaden.h"

#include <QIntValidator>

using namespace schadenseite;

namespace {
constexpr uint32_t QUELLE_FUNKTION = 11000;

// Maps the location number to the manufacturer flag column. 7, 8 and 9 have their own; 6 has no
// case and takes the default, as does any number not listed. addhersteller_slot can pass such an
// unlisted number, whereas setze_schaden calls this for 6 to 9 only.
int herstellerspalte(int nummer)
{
    switch (nummer) {
    case 7: return e_d_herst_b_ns_ls;
    case 8: return e_d_herst_b_ns_tr;
    case 9: return e_d_herst_b_ns_ss;
    default: return e_d_herst_b_ns_gb;
    }
}
}  // namespace

COrtNSWidget::COrtNSWidget(QWidget* eltern, const char* name, Qt::WindowFlags flags)
    : CWidget(eltern, name, flags), form(std::make_unique<Ui::ui_ort_ns>())
{
    form->setupUi(this);
    gib_mehrzeiligen_labels_platz(this);
    // The slots would return anyway while fschaden is null; the block also keeps this widget from
    // emitting until all connections are made.
    blockiere_signale(true);
    // Each year field gets its own validator, owned by this widget. Values outside 1900 to 2050
    // are not accepted as finished input, but a partial "20" is let through and already triggers
    // the slot.
    form->fbaujahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    form->fsanierungsjahrlineEdit->setValidator(new QIntValidator(1900, 2050, this));
    for (CPopupAuswahl* a :
         {form->fkonstruktionstypAuswahl, form->fantriebstypAuswahl, form->fls_sicherung_kombAuswahl,
          form->ffunktionstypAuswahl, form->ftaglastAuswahl, form->fschadensortAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &COrtNSWidget::auswahl_geandert_slot);
    // QOverload picks the int version of activated. The slot takes no argument, which Qt allows,
    // and reads the text from the box instead of using the index.
    connect(form->fherstellercomboBox, QOverload<int>::of(&QComboBox::activated), this,
            &COrtNSWidget::herstellerauswahl_slot);
    connect(form->faddherstellerpushButton, &QPushButton::clicked, this, &COrtNSWidget::addhersteller_slot);
    connect(form->fbaujahrlineEdit, &QLineEdit::textChanged, this, &COrtNSWidget::jahrtext_slot);
    connect(form->fnennleistunglineEdit, &QLineEdit::textChanged, this, &COrtNSWidget::sr_slot);
    connect(form->fsanierungsjahrlineEdit, &QLineEdit::textChanged, this, &COrtNSWidget::sanierung_slot);
    connect(form->fherstellerbezlineEdit, &QLineEdit::textChanged, this, &COrtNSWidget::bezeichnungtext_slot);
    blockiere_signale(false);
}

// fschaden is passed on as it stands, null included, together with the lists from the form, which
// is still intact at this point.
COrtNSWidget::~COrtNSWidget() { nimm_schnittstellen_zurueck(fschaden, rollen()); }

// Six pairs of column and list. They must agree with the chain in auswahl_geandert_slot, or a list
// would be handed over for one column and store its choice in another.
CSchnittstellenRollen COrtNSWidget::rollen() const
{
    const Ui::ui_ort_ns& f = *form;
    return {{e_d_s_so_konst, f.fkonstruktionstypAuswahl},
            {e_d_s_so_antrieb, f.fantriebstypAuswahl},
            {e_d_s_so_lssicherkomb, f.fls_sicherung_kombAuswahl},
            {e_d_s_so_funktion, f.ffunktionstypAuswahl},
            {e_d_s_so_taglast, f.ftaglastAuswahl},
            {e_d_s_so_ort, f.fschadensortAuswahl}};
}

// Needed around any change made by code. The controls keep sending while blockSignals is on, since
// it covers only this object, so the slots test fblockiert themselves. Passing false lifts the
// block at once, even after several calls with true.
void COrtNSWidget::blockiere_signale(bool an)
{
    fblockiert = an;
    blockSignals(an);
}

void COrtNSWidget::setze_schaden(CSchaden* aschaden)
{
    fschaden = aschaden;
    // Setting null only detaches the page: nothing is cleared or hidden, and edits go nowhere
    // until another damage arrives.
    if (!fschaden) return;
    Ui::ui_ort_ns& f = *form;
    uebergib_schnittstellen(*fschaden, rollen());
    blockiere_signale(true);

    const CQString konstruktion = tr("- Bitte Auswahl Konstruktionstyp -");
    const CQString antrieb = tr("- Bitte Auswahl Antriebstyp -");
    const CQString funktion = tr("- Bitte Auswahl Funktionstyp -");
    const CQString schadenort = tr("- Bitte Auswahl Schadenort -");
    // A common starting state for all locations. The cases below prepare selected lists again with
    // their own argument, such as "TR" for location 8, and this pass stops that choice from
    // carrying over to the next damage.
    bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, CQString(), konstruktion);
    bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, CQString(), antrieb);
    bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, CQString(), funktion);
    bereite_vor(f.ftaglastAuswahl, EVdnKatalog::Tageshoechstlast, CQString(),
                tr("- Bitte Auswahl Tageslasttyp -"));
    bereite_vor(f.fschadensortAuswahl, EVdnKatalog::Schadensort, CQString(), schadenort);
    bereite_vor(f.fls_sicherung_kombAuswahl, EVdnKatalog::LS_Sicherung_Kombination, CQString(),
                tr("- Bitte Auswahl Lastschalter-Sicherungs-Kombination -"));

    // Every row that depends on the location is hidden here and shown again by its case. Year of
    // construction and manufacturer are not listed and remain visible throughout.
    zeige({f.Lsanierungsjahr, f.fsanierungsjahrlineEdit, f.Lfunktionstyp, f.ffunktionstypAuswahl, f.Lantriebstyp,
           f.fantriebstypAuswahl, f.Lls_sicherung_komb, f.fls_sicherung_kombAuswahl, f.Lkonstruktionstyp,
           f.fkonstruktionstypAuswahl, f.Lnennleistung, f.fnennleistunglineEdit, f.textLabel12, f.Ltaglast,
           f.ftaglastAuswahl, f.Lherstellerbez, f.fherstellerbezlineEdit, f.Lschadensort, f.fschadensortAuswahl},
          false);
    // Only case 6 changes this label. Without the reset, a damage at location 7 shown after one at
    // location 6 would still read "Errichtungsjahr".
    f.Ljahr->setText(tr("Baujahr"));
    const int nummer = fschaden->gib_anlagennummer();
    switch (nummer) {
    case 7:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        // Cases 7, 8 and 9 move this list from Schadensort to SchadensortALT, the catalogue its
        // stored key is shown from further down.
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::SchadensortALT, "NLS", schadenort);
        bereite_vor(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, "LS", funktion);
        bereite_vor(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, "NLS", antrieb);
        zeige({f.Lantriebstyp, f.fantriebstypAuswahl, f.Lfunktionstyp, f.ffunktionstypAuswahl, f.Lschadensort,
               f.fschadensortAuswahl, f.Lherstellerbez, f.fherstellerbezlineEdit, f.Lls_sicherung_komb,
               f.fls_sicherung_kombAuswahl},
              true);
        break;
    case 8:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::SchadensortALT, "NTR", schadenort);
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "TR", konstruktion);
        zeige({f.Lnennleistung, f.fnennleistunglineEdit, f.textLabel12, f.Ltaglast, f.ftaglastAuswahl,
               f.Lschadensort, f.fschadensortAuswahl, f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl,
               f.Lherstellerbez, f.fherstellerbezlineEdit},
              true);
        break;
    case 9:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "NSS", konstruktion);
        bereite_vor(f.fschadensortAuswahl, EVdnKatalog::SchadensortALT, "NSS", schadenort);
        zeige({f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl, f.Lschadensort, f.fschadensortAuswahl}, true);
        break;
    case 6:
        fuelle_hersteller(f.fherstellercomboBox, herstellerspalte(nummer));
        bereite_vor(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT, "GG", konstruktion);
        zeige({f.Lkonstruktionstyp, f.fkonstruktionstypAuswahl, f.Lsanierungsjahr, f.fsanierungsjahrlineEdit},
              true);
        f.Ljahr->setText(tr("Errichtungsjahr"));
        break;
    // An unlisted number gets no additional rows; the values are still loaded below.
    default: break;
    }

    // Called for every location, even where the function row is hidden. It receives the damage
    // itself and the function column, so it stands before that column is read for the list. The
    // entry for 'B' names key "21" alone, the one for 'C' names "21" and "22".
    beschraenke_nach_fehlerortcode(*fschaden, e_d_s_so_funktion, QUELLE_FUNKTION,
                                   {{'B', {"21"}, "21"}, {'C', {"21", "22"}, ""}});

    // Hidden lists are loaded as well, so none is left with a key from the damage shown before.
    zeige_schluessel(f.fkonstruktionstypAuswahl, EVdnKatalog::KonstruktionstypALT,
                     fschaden->gib_string(e_d_s_so_konst), true);
    zeige_schluessel(f.fantriebstypAuswahl, EVdnKatalog::Antriebstyp, fschaden->gib_string(e_d_s_so_antrieb),
                     true);
    zeige_schluessel(f.fls_sicherung_kombAuswahl, EVdnKatalog::LS_Sicherung_Kombination,
                     fschaden->gib_string(e_d_s_so_lssicherkomb), true);
    zeige_schluessel(f.ffunktionstypAuswahl, EVdnKatalog::FunktionstypALT, fschaden->gib_string(e_d_s_so_funktion),
                     true);
    zeige_schluessel(f.ftaglastAuswahl, EVdnKatalog::Tageshoechstlast, fschaden->gib_string(e_d_s_so_taglast),
                     true);
    zeige_schluessel(f.fschadensortAuswahl, EVdnKatalog::SchadensortALT, fschaden->gib_string(e_d_s_so_ort), true);
    // setText makes textChanged fire. The block is still on, so the four text slots return early
    // and the loaded numbers are not parsed and written back.
    f.fbaujahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_baujahr)));
    f.fsanierungsjahrlineEdit->setText(uint_text(fschaden->gib_uint(e_d_i_so_sanierung)));
    f.fnennleistunglineEdit->setText(double_text(fschaden->gib_double(e_d_d_so_sr)));
    f.fherstellerbezlineEdit->setText(fschaden->gib_string(e_d_s_so_herstellerbez));
    f.fherstellercomboBox->setze_aktuellen_text(fschaden->gib_string(e_d_s_so_hersteller));
    // From here on user edits count again; leaving the block on would make the page ignore all
    // input.
    blockiere_signale(false);
}

void COrtNSWidget::jahrtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_baujahr, lies_uint(form->fbaujahrlineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtNSWidget::herstellerauswahl_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_hersteller, form->fherstellercomboBox->currentText());
    emit pruefe_daten_signal();
}

void COrtNSWidget::addhersteller_slot()
{
    if (!fschaden || fblockiert) return;
    // The location number is asked for at the moment of the click, so the column fits the damage
    // currently set. The check signal follows whatever came of the selection.
    waehle_hersteller(this, form->fherstellercomboBox, fschaden, herstellerspalte(fschaden->gib_anlagennummer()));
    emit pruefe_daten_signal();
}

void COrtNSWidget::bezeichnungtext_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_string(e_d_s_so_herstellerbez, form->fherstellerbezlineEdit->text());
    emit pruefe_daten_signal();
}

void COrtNSWidget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    // A list that still shows a key of the previous fill reports it again
    // when its catalogue is attached: that key is no choice for this damage.
    if (!fschaden || !aauswahl || fblockiert) return;
    // Silences this widget while the key is stored, so listeners get one check signal at the end.
    // fblockiert stays false, so the other slots are not switched off by this.
    blockSignals(true);
    const Ui::ui_ort_ns& f = *form;
    // 0 means that no list matched. The comparison is by pointer, so only the six lists of this
    // form can yield a column.
    unsigned spalte = 0;
    if (aauswahl == f.fkonstruktionstypAuswahl)
        spalte = e_d_s_so_konst;
    else if (aauswahl == f.fantriebstypAuswahl)
        spalte = e_d_s_so_antrieb;
    else if (aauswahl == f.fls_sicherung_kombAuswahl)
        spalte = e_d_s_so_lssicherkomb;
    else if (aauswahl == f.ffunktionstypAuswahl)
        spalte = e_d_s_so_funktion;
    else if (aauswahl == f.ftaglastAuswahl)
        spalte = e_d_s_so_taglast;
    else if (aauswahl == f.fschadensortAuswahl)
        spalte = e_d_s_so_ort;
    if (spalte) uebernimm_schluessel(aauswahl, fschaden, spalte, "COrtNSWidget", __LINE__);
    // Must precede the emit, because QObject discards signals while blocked.
    blockSignals(false);
    emit pruefe_daten_signal();
}

void COrtNSWidget::sr_slot()
{
    // Runs on every change of the text, not only when the input is finished, so intermediate
    // values reach the damage too.
    if (!fschaden || fblockiert) return;
    fschaden->setze_double(e_d_d_so_sr, lies_double(form->fnennleistunglineEdit->text()));
    emit pruefe_daten_signal();
}

void COrtNSWidget::sanierung_slot()
{
    if (!fschaden || fblockiert) return;
    fschaden->setze_uint(e_d_i_so_sanierung, lies_uint(form->fsanierungsjahrlineEdit->text()));
    emit pruefe_daten_signal();
}
