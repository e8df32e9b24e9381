/*
 * Builds the form for the compressor part of a gas fault and keeps it in step with one fault
 * record. setze_stoerung takes the record and fills two power fields and three check boxes; from
 * then on a user's change runs through its slot straight back into the same record. While the form
 * fills, blockiere_signale holds the signals back so that shown values are not written again.
 * Without a record the slots write nothing, and the form does not delete the record it points to.
 */
#include "gas/anlagen/cgasverdichteranlage_widget.h"

#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

#include <climits>

namespace {

// The context must match the one in the translation files, otherwise the German source text is
// shown untranslated.
QString tr_verd(const char* text) { return QCoreApplication::translate("ui_gasverdichteranlage", text); }

}  // namespace

CGasVerdichteranlage_widget::CGasVerdichteranlage_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    setObjectName(QStringLiteral("ui_gasverdichteranlage"));
    setWindowTitle(tr_verd("Verdichteranlage"));
    QGridLayout* oben = gib_gas_detailgitter(this, "gridLayout_2");
    // Created without a widget because it is nested into cell (0, 0) of oben below; a widget can
    // carry only one top-level layout, and that is oben.
    QGridLayout* gitter = gib_gas_detailgitter(nullptr, "gridLayout");
    fverd_rohrltgcB = gib_gas_komponentbox(this, gitter, 0, "fverd_rohrltgcB", tr_verd("  Stationsrohrleitungssysteme"));
    fverd_einheitcB = gib_gas_komponentbox(this, gitter, 1, "fverd_einheitcB", tr_verd("  Verdichtereinheit"));
    fverd_zeinhcB = gib_gas_komponentbox(this, gitter, 2, "fverd_zeinhcB", tr_verd("  Zusätzliche Einrichtung"));
    Lverd_instleist = gib_gas_fettes_label(this, "Lverd_instleist", tr_verd("Installierte Gesamtleistung [MW]"));
    Lverd_leist = gib_gas_fettes_label(this, "Lverd_leist", tr_verd("Leistung der betroffenen Verdichtereinheit [MW]"));
    for (QLabel* l : {Lverd_instleist, Lverd_leist}) {
        l->setWordWrap(false);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    Lverd_leist->setMinimumWidth(290);
    fverd_instleistlineEdit = new CLineEdit(this, CQString(""));
    fverd_instleistlineEdit->setObjectName(QStringLiteral("fverd_instleistlineEdit"));
    fverd_leistlineEdit = new CLineEdit(this, CQString(""));
    fverd_leistlineEdit->setObjectName(QStringLiteral("fverd_leistlineEdit"));
    for (CLineEdit* f : {fverd_instleistlineEdit, fverd_leistlineEdit})
        f->setFixedWidth(60);
    gitter->addWidget(Lverd_instleist, 3, 0);
    gitter->addWidget(fverd_instleistlineEdit, 3, 1);
    gitter->addWidget(Lverd_leist, 4, 0);
    gitter->addWidget(fverd_leistlineEdit, 4, 1);
    oben->addLayout(gitter, 0, 0);
    // The two stretching spacers take up spare width and height, so the fields stay together at
    // the top left.
    oben->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    oben->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    // Pairs each box with its column for filling and blocking; it has to be ready before
    // blockiere_signale, which walks through it.
    fboxen = {{fverd_rohrltgcB, e_gs_b_komp_verd_rohrltg},
              {fverd_einheitcB, e_gs_b_komp_verd_einheit},
              {fverd_zeinhcB, e_gs_b_komp_verd_zeinh}};
    // At least 407 by 151 pixels: a size hint of 380 by 170 gives 407 by 170.
    resize(sizeHint().expandedTo(QSize(407, 151)));

    blockiere_signale(true);
    using W = CGasVerdichteranlage_widget;
    connect(fverd_instleistlineEdit, &QLineEdit::textChanged, this, &W::verd_instleist_slot);
    connect(fverd_leistlineEdit, &QLineEdit::textChanged, this, &W::verd_leist_slot);
    connect(fverd_rohrltgcB, &QCheckBox::toggled, this, &W::verd_rohrltg_slot);
    connect(fverd_einheitcB, &QCheckBox::toggled, this, &W::verd_einheit_slot);
    connect(fverd_zeinhcB, &QCheckBox::toggled, this, &W::verd_zeinh_slot);
    // One validator serves both fields and admits whole numbers from 0; as a child of the form it
    // is deleted with it.
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);
    fverd_instleistlineEdit->setze_validator(fganzzahlValidator);
    fverd_leistlineEdit->setze_validator(fganzzahlValidator);
    blockiere_signale(false);
}

CGasVerdichteranlage_widget::~CGasVerdichteranlage_widget() = default;

// The flag stops schreibe_leistung, while the boxes depend on blockSignals alone, as their slots
// do not look at the flag.
void CGasVerdichteranlage_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    fverd_instleistlineEdit->blockSignals(ablockSignals);
    fverd_leistlineEdit->blockSignals(ablockSignals);
    for (const SGasKomponente& k : fboxen)
        k.box->blockSignals(ablockSignals);
}

void CGasVerdichteranlage_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    // With null the form keeps what it shows, but the slots find no record and write nothing.
    if (!fstoerung)
        return;
    blockiere_signale(true);
    for (auto [feld, spalte] : {std::pair<CLineEdit*, int>{fverd_instleistlineEdit, e_gs_i_komp_verd_instleist},
                                {fverd_leistlineEdit, e_gs_i_komp_verd_leist}}) {
        // Zero counts as no entry and leaves the field empty.
        const int wert = fstoerung->gib_uint(spalte, true);
        feld->setze_text(CQString(wert == 0 ? QString() : gib_gas_anzahltext(wert)));
    }
    zeige_gas_komponenten(fboxen, *fstoerung);
    blockiere_signale(false);
}

void CGasVerdichteranlage_widget::schreibe_leistung(CLineEdit* feld, int spalte)
{
    if (!fstoerung || fblockiert)
        return;
    fstoerung->setze_uint(spalte, lies_gas_anzahl(feld->gib_text()));
}

void CGasVerdichteranlage_widget::verd_instleist_slot()
{
    schreibe_leistung(fverd_instleistlineEdit, e_gs_i_komp_verd_instleist);
}
void CGasVerdichteranlage_widget::verd_leist_slot() { schreibe_leistung(fverd_leistlineEdit, e_gs_i_komp_verd_leist); }
void CGasVerdichteranlage_widget::verd_rohrltg_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_verd_rohrltg, w);
}
void CGasVerdichteranlage_widget::verd_einheit_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_verd_einheit, w);
}
void CGasVerdichteranlage_widget::verd_zeinh_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_verd_zeinh, w); }
