/*
 * Shows and edits five details of a gas fault: four codes picked from catalogues and a year typed
 * in. The constructor builds the form, connects the inputs and sets up the selections, but the
 * page has no fault to write to until setze_stoerung ties the selections to one and fills the
 * fields from it. From then on auswahl_geandert_slot and Bjahr_slot write each change straight
 * into that fault and have it checked. Filling runs between blockiere_signale(true) and
 * blockiere_signale(false), as the page would otherwise write back the values it is just showing.
 */
#include "gas/detail/cgaskundenanlage_widget.h"

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Translation context of the form's fixed texts and also the fallback object name in
// baue_formular. The prompts are looked up under the class name instead, so a text moved between
// tr_ka and tr_klasse needs its translation moved too.
constexpr const char* kKontext = "ui_gaskundenanlage";

QString tr_ka(const char* text) { return QCoreApplication::translate(kKontext, text); }

QString tr_klasse(const char* text) { return QCoreApplication::translate("CGasKundenanlage_widget", text); }

}  // namespace

CGasKundenanlage_widget::CGasKundenanlage_widget(CGasStoerung* stoerung, QWidget* parent, const char* name, bool,
                                                 Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    // Has to come first: blockiere_signale and the connects below use the widgets created here.
    baue_formular();
    ferfassungswidget = nullptr;
    blockiere_signale(true);
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The upper bound is the current year at the moment the page is built; it does not move on
    // while the page stays open. The page is the validator's parent and deletes it.
    fjahrValidator = new QIntValidator(1900, jetzt.gib_jahr(), this);
    fbjahrE->setze_validator(fjahrValidator);

    using W = CGasKundenanlage_widget;
    for (CPopupAuswahl* a : {fGasartAuswahl, fGebaeudeartAuswahl, fEreignisursacheAuswahl, fAnlageteilAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fbjahrE, &QLineEdit::textChanged, this, &W::Bjahr_slot);

    richte_gas_auswahl_ein(fGasartAuswahl, CQString("Versorgungsart"), tr_klasse("- Bitte Auswahl Gasart -"));
    richte_gas_auswahl_ein(fGebaeudeartAuswahl, CQString("Gebaeudeart"), tr_klasse("- Bitte Auswahl Gebaeudeart -"));
    // The fault passed in only supplies the catalogue name and is not kept; without one the name
    // is Anlagenteile. setze_stoerung asks its fault for the name again when it shows the code.
    richte_gas_auswahl_ein(fAnlageteilAuswahl, stoerung ? stoerung->gib_anlagenartkatalog_name() : CQString("Anlagenteile"),
                           tr_klasse("- Bitte Auswahl Anlagenteil -"));
    richte_gas_auswahl_ein(fEreignisursacheAuswahl, CQString("Unfallursache_K"),
                           tr_klasse("- Bitte Auswahl Ereignisursache -"));

    fbjahrE->setze_fehlerfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    fbjahrE->setze_pflicht(true);
    // The event row is built like the others but is neither connected nor tied to the fault. Once
    // hidden, its widgets take no room in the grid.
    fEreignisAuswahl->hide();
    LEreignis->hide();
    blockiere_signale(false);
}

// The form withdraws the record's links of its pages when it lets go of the
// record; the page is deleted later, when the record may be gone.
CGasKundenanlage_widget::~CGasKundenanlage_widget() = default;

void CGasKundenanlage_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kKontext));
    resize(786, 196);
    setMinimumSize(0, 0);
    setBaseSize(100, 100);
    gridLayout_2 = gib_gas_detailgitter(this, "gridLayout_2");
    // Made without a parent because it is nested in gridLayout_2 further down, where addLayout
    // takes ownership.
    gridLayout = gib_gas_detailgitter(nullptr, "gridLayout");
    // Builds one row and stores both new widgets in the members passed by reference. For example,
    // zeile(3, ...) puts the label in row 3, column 0 and the selection in row 3 across columns 1
    // and 2.
    auto zeile = [this](int z, QLabel*& label, const char* labelname, CPopupAuswahl*& auswahl, const char* name) {
        label = gib_gas_fettes_label(this, labelname, QString());
        label->setWordWrap(false);
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auswahl = gib_gas_auswahl(this, name, 0);
        gridLayout->addWidget(label, z, 0);
        gridLayout->addWidget(auswahl, z, 1, 1, 2);
    };
    zeile(0, LGasart, "LGasart", fGasartAuswahl, "fGasartAuswahl");
    zeile(1, LGebaeudeart, "LGebaeudeart", fGebaeudeartAuswahl, "fGebaeudeartAuswahl");
    zeile(2, LEreignis, "LEreignis", fEreignisAuswahl, "fEreignisAuswahl");
    zeile(3, LEreignisursache, "LEreignisursache", fEreignisursacheAuswahl, "fEreignisursacheAuswahl");
    zeile(4, LAnlageteil, "LAnlageteil", fAnlageteilAuswahl, "fAnlageteilAuswahl");
    fGasartAuswahl->setMinimumWidth(100);
    fAnlageteilAuswahl->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    Lbaujahr = gib_gas_fettes_label(this, "Lbaujahr", QString());
    Lbaujahr->setWordWrap(false);
    Lbaujahr->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Lbaujahr->setMinimumHeight(20);
    fbjahrE = new CLineEdit(this, CQString());
    fbjahrE->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fbjahrE->setMinimumSize(60, 20);
    fbjahrE->setMaximumWidth(60);
    gridLayout->addWidget(Lbaujahr, 5, 0);
    gridLayout->addWidget(fbjahrE, 5, 1);
    // The year field is fixed at a width of 60, so this spacer in column 2 fills the rest of the
    // width that the selections span.
    gridLayout->addItem(new QSpacerItem(18, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 2);
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addItem(new QSpacerItem(2, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(738, 53, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    setWindowTitle(tr_ka("Kundenanlage"));
    LGasart->setText(tr_ka("Gasart"));
    LGebaeudeart->setText(tr_ka("Gebäudeart"));
    LEreignis->setText(tr_ka("Ereignis"));
    LEreignisursache->setText(tr_ka("Ereignisursache"));
    LAnlageteil->setText(tr_ka("betroffener Anlageteil"));
    Lbaujahr->setText(tr_ka("Jahr der Errichtung"));
}

// A plain switch and not a counter: a single call with false ends the block, however many calls
// with true came before. Calls must therefore not be nested.
void CGasKundenanlage_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fGasartAuswahl, fGebaeudeartAuswahl, fEreignisursacheAuswahl,
                                                      fAnlageteilAuswahl, fbjahrE})
        o->blockSignals(ablockSignals);
}

void CGasKundenanlage_widget::setze_stoerung(CGasStoerung* stoerung)
{
    // Null is stored as well: the fields keep what they show, but both slots return early from
    // then on, so nothing more is written.
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    // Ties each selection to its column of the fault. The columns must match those in
    // auswahl_geandert_slot, which maps the same four widgets back.
    fstoerung->setze_eingabe(e_gs_s_uav, fGasartAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_komp_kunde_hausart, fGebaeudeartAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_uus, fEreignisursacheAuswahl->gib_eingabeinterface());
    fstoerung->setze_eingabe(e_gs_s_uar, fAnlageteilAuswahl->gib_eingabeinterface());
    Lbaujahr->show();
    fbjahrE->show();
    zeige_gas_code(fGasartAuswahl, *fstoerung, e_gs_s_uav, CQString("Versorgungsart"));
    zeige_gas_code(fGebaeudeartAuswahl, *fstoerung, e_gs_s_komp_kunde_hausart, CQString("Gebaeudeart"));
    zeige_gas_code(fEreignisursacheAuswahl, *fstoerung, e_gs_s_uus, CQString("Unfallursache_K"));
    zeige_gas_code(fAnlageteilAuswahl, *fstoerung, e_gs_s_uar, fstoerung->gib_anlagenartkatalog_name());
    const int jahr = fstoerung->gib_uint(e_gs_i_ubj, true);
    fbjahrE->setze_text(CQString(gib_gas_zaehltext(jahr)));
    blockiere_signale(false);
}

void CGasKundenanlage_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung)
        return;
    blockiere_signale(true);
    int spalte = -1;
    if (aauswahl == fGasartAuswahl)
        spalte = e_gs_s_uav;
    else if (aauswahl == fGebaeudeartAuswahl)
        spalte = e_gs_s_komp_kunde_hausart;
    else if (aauswahl == fEreignisursacheAuswahl)
        spalte = e_gs_s_uus;
    else if (aauswahl == fAnlageteilAuswahl)
        spalte = e_gs_s_uar;
    // A selection that matches none of the four leaves spalte at -1 and writes nothing, though the
    // check below still runs. The callback handed along also releases the signals; releasing them
    // again at the end does no harm.
    if (spalte >= 0)
        schreibe_gas_auswahl(
            aauswahl, [this, aauswahl, spalte] { fstoerung->setze_string(spalte, aauswahl->gib_text()); },
            "CGasKundenanlage_widget", __LINE__, [this] { blockiere_signale(false); });
    pruefe_gas_stoerung(fstoerung);
    blockiere_signale(false);
}

void CGasKundenanlage_widget::Bjahr_slot()
{
    if (!fstoerung)
        return;
    // textChanged fires with every keystroke, so the fault is also written while the year is
    // incomplete: on the way to 1985, the text 19 already passes through here.
    fstoerung->setze_uint(e_gs_i_ubj, lies_gas_anzahl(fbjahrE->gib_text()));
    pruefe_gas_stoerung(fstoerung);
}
