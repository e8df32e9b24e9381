/*
 * Shows and edits the customer fields of one fault location in one of three layouts, chosen from
 * the voltage group and the uwsw flag of its fault. Binding a record fills the widgets with
 * signals blocked and fladen set; after that each user change runs a slot that writes straight
 * into the record, without a separate save step. The four field-name boxes form two pairs, in
 * which the first box decides what the second offers and a new choice clears the stored second
 * value. In the station layout a plain edit takes the place of fstat1Combo, which is null from
 * then on.
 */
#include "zevav/entry/cfehlerorteitem_droenmel.h"

#include "zevav/master/imports/cdroenmel.h"
#include "zevav/entry/kundenitem_werte.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/shell/widgethilfen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpacerItem>

#include <cmath>

namespace {

const int32_t NICHT_GESETZT = 99999999;
// Prefix of a substation in the record and in the look-ups. The box ffeldname1Combo works without
// it: "UA Nord" is shown as "Nord", and the prefix is put back before a look-up or a write.
const QString UA = QStringLiteral("UA ");

CComboBox* box(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(true, eltern, CQString(name));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

CLineEdit* zahlfeld(QWidget* eltern, const char* name, int breite)
{
    auto* e = new CLineEdit(eltern, CQString(name));
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(breite);
    return e;
}

}  // namespace

CFehlerorteItem_droenmel::CFehlerorteItem_droenmel(QWidget* parent) : CWidget(parent, CQString())
{
    // The form must exist first, because the colour loops and the connections below use its
    // widgets.
    baue_form();
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    for (CComboBox* b : comboboxen()) setze_basisfarbe(b, farbe);
    // The normal-state colour, which the edit keeps as its text changes.
    for (CLineEdit* e : {AnzahlAWEEdit, AnzahlAuslEdit, fimpedanzEdit}) {
        e->setze_normalfarbe(farbe);
        setze_hintergrundfarbe(e, farbe);
    }

    // Listens both for a picked entry and for typed text. One pick that also changes the text can
    // therefore run a slot twice, and typing runs it at every keystroke, so the slots must bear
    // being repeated with the same value.
    auto verbinde = [this](CComboBox* b, void (CFehlerorteItem_droenmel::*slot)()) {
        connect(b, QOverload<int>::of(&QComboBox::activated), this, slot);
        connect(b, &QComboBox::editTextChanged, this, slot);
    };
    verbinde(ffeldname1Combo, &CFehlerorteItem_droenmel::feldnamen1Slot);
    verbinde(ffeldname2Combo, &CFehlerorteItem_droenmel::feldnamen2Slot);
    verbinde(ffeldname12Combo, &CFehlerorteItem_droenmel::feldnamen12Slot);
    verbinde(ffeldname22Combo, &CFehlerorteItem_droenmel::feldnamen22Slot);
    verbinde(fnetzgruppeCombo, &CFehlerorteItem_droenmel::netzgruppeSlot);
    verbinde(fstat1Combo, &CFehlerorteItem_droenmel::stat1Slot);
    verbinde(fstat2Combo, &CFehlerorteItem_droenmel::stat2Slot);
    verbinde(fstat3Combo, &CFehlerorteItem_droenmel::stat3Slot);
    // textChanged also fires when the program sets the text. While a record is being loaded, it is
    // fladen that keeps these slots from writing.
    connect(AnzahlAWEEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_droenmel::AnzahlAWESlot);
    connect(AnzahlAuslEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_droenmel::AnzahlAuslSlot);
    connect(fimpedanzEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_droenmel::fimpedanzSlot);
    // released comes from user operation and not from setChecked, so ticking the boxes from the
    // record does not run the flag slots. The new state is already set when the signal arrives.
    connect(checkL1, &QCheckBox::released, this, &CFehlerorteItem_droenmel::L1Slot);
    connect(checkL2, &QCheckBox::released, this, &CFehlerorteItem_droenmel::L2Slot);
    connect(checkL3, &QCheckBox::released, this, &CFehlerorteItem_droenmel::L3Slot);
    connect(checkN, &QCheckBox::released, this, &CFehlerorteItem_droenmel::NSlot);
    connect(checkDiffSchutz, &QCheckBox::released, this, &CFehlerorteItem_droenmel::DiffSlot);
    connect(checkSS_Schutz, &QCheckBox::released, this, &CFehlerorteItem_droenmel::SSSlot);
    connect(checkBuchholz, &QCheckBox::released, this, &CFehlerorteItem_droenmel::BuchholzSlot);
    connect(checkUeberstrTrafo, &QCheckBox::released, this, &CFehlerorteItem_droenmel::UeberstrSlot);
    connect(checkGeneralanregung, &QCheckBox::released, this, &CFehlerorteItem_droenmel::GereralanregungSlot);
}

CFehlerorteItem_droenmel::~CFehlerorteItem_droenmel() = default;

// Builds the widgets for all three layouts at once; the fill methods later hide what their layout
// does not use. The grids are nested: gridLayout4 holds the field names, gridLayout3 the stations,
// and the box schutz the protection data below them.
void CFehlerorteItem_droenmel::baue_form()
{
    using kundeneintritt::beschriftung;
    using kundeneintritt::kontrollkasten;
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_droenmel"));
    resize(666, 200);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    fnrLabel = beschriftung(this, "fnrLabel", false);
    fnrLabel->setMinimumWidth(16);
    gridLayout->addWidget(fnrLabel, 0, 0);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line1, 0, 1);

    auto* gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(3);
    auto* gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout2"));
    gridLayout2->setSpacing(3);
    auto* gridLayout4 = new QGridLayout();
    gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    gridLayout4->setSpacing(3);
    ffeldnamen1Label = beschriftung(this, "ffeldnamen1Label", false);
    ffeldname1Combo = box(this, "ffeldname1Combo");
    ffeldname1Combo->setMinimumWidth(160);
    ffeldname1Combo->setFocusPolicy(Qt::StrongFocus);
    ffeldname12Combo = box(this, "ffeldname12Combo");
    ffeldname12Combo->setMinimumWidth(200);
    fnetzgruppeLabel = beschriftung(this, "fnetzgruppeLabel", false);
    fnetzgruppeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fnetzgruppeCombo = box(this, "fnetzgruppeCombo");
    fnetzgruppeCombo->setMinimumWidth(180);
    ffeldnamen2Label = beschriftung(this, "ffeldnamen2Label", false);
    ffeldname2Combo = box(this, "ffeldname2Combo");
    ffeldname2Combo->setMinimumWidth(160);
    ffeldname22Combo = box(this, "ffeldname22Combo");
    ffeldname22Combo->setMinimumWidth(200);
    gridLayout4->addWidget(ffeldnamen1Label, 0, 0);
    gridLayout4->addWidget(ffeldname1Combo, 0, 1);
    gridLayout4->addWidget(ffeldname12Combo, 0, 2);
    gridLayout4->addWidget(fnetzgruppeLabel, 0, 3);
    gridLayout4->addWidget(fnetzgruppeCombo, 0, 4);
    gridLayout4->addWidget(ffeldnamen2Label, 1, 0);
    gridLayout4->addWidget(ffeldname2Combo, 1, 1);
    gridLayout4->addWidget(ffeldname22Combo, 1, 2);
    gridLayout4->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3, 1, 2);
    gridLayout2->addLayout(gridLayout4, 0, 0);

    auto* gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    gridLayout3->setSpacing(3);
    fstat1Label = beschriftung(this, "fstat1Label", false);
    fstat2Label = beschriftung(this, "fstat2Label", false);
    fstat3Label = beschriftung(this, "fstat3Label", false);
    fstat1Combo = box(this, "fstat1Combo");
    fstat2Combo = box(this, "fstat2Combo");
    fstat3Combo = box(this, "fstat3Combo");
    fSAPstat1Label = beschriftung(this, "fSAPstat1Label", false);
    fSAPstat2Label = beschriftung(this, "fSAPstat2Label", false);
    fSAPstat3Label = beschriftung(this, "fSAPstat3Label", false);
    QLabel* stat_labels[] = {fstat1Label, fstat2Label, fstat3Label};
    CComboBox* stat_boxen[] = {fstat1Combo, fstat2Combo, fstat3Combo};
    QLabel* sap_labels[] = {fSAPstat1Label, fSAPstat2Label, fSAPstat3Label};
    // Each station takes two columns, the label in 2 * i and the box in 2 * i + 1, with the SAP
    // number in the row under the box. The third station (i = 2) thus uses columns 4 and 5.
    for (int i = 0; i < 3; ++i) {
        stat_labels[i]->setMinimumWidth(80);
        stat_boxen[i]->setMinimumWidth(160);
        gridLayout3->addWidget(stat_labels[i], 0, 2 * i);
        gridLayout3->addWidget(stat_boxen[i], 0, 2 * i + 1);
        gridLayout3->addWidget(sap_labels[i], 1, 2 * i + 1);
    }
    for (QLabel* l : {ffeldnamen1Label, ffeldnamen2Label, fnetzgruppeLabel}) l->setMinimumWidth(80);
    gridLayout2->addLayout(gridLayout3, 1, 0);
    gridLayout1->addLayout(gridLayout2, 0, 0);

    schutz = new QGroupBox(this);
    schutz->setObjectName(QStringLiteral("schutz"));
    schutz->setMinimumHeight(40);
    auto* gridLayout5 = new QGridLayout(schutz);
    gridLayout5->setObjectName(QStringLiteral("gridLayout5"));
    gridLayout5->setSpacing(3);
    gridLayout5->setContentsMargins(3, 3, 3, 3);
    AnzahlAWELabel = beschriftung(schutz, "AnzahlAWELabel", false);
    AnzahlAWEEdit = zahlfeld(schutz, "AnzahlAWEEdit", 30);
    AnzahlAWELabel_2 = beschriftung(schutz, "AnzahlAWELabel_2", false);
    AnzahlAuslEdit = zahlfeld(schutz, "AnzahlAuslEdit", 30);
    fimpedanzAWELabel = beschriftung(schutz, "fimpedanzAWELabel", false);
    fimpedanzEdit = zahlfeld(schutz, "fimpedanzEdit", 80);
    // The impedance is shown and read with a decimal point.
    fimpedanzEdit->setze_dezimalpunkt_lassen(true);
    gridLayout5->addWidget(AnzahlAWELabel, 0, 0);
    gridLayout5->addWidget(AnzahlAWEEdit, 0, 1);
    gridLayout5->addItem(new QSpacerItem(12, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    gridLayout5->addWidget(AnzahlAWELabel_2, 0, 3);
    gridLayout5->addWidget(AnzahlAuslEdit, 0, 4);
    gridLayout5->addItem(new QSpacerItem(12, 10, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 5);
    gridLayout5->addWidget(fimpedanzAWELabel, 0, 6);
    gridLayout5->addWidget(fimpedanzEdit, 0, 7);
    Phasen = new QGroupBox(schutz);
    Phasen->setObjectName(QStringLiteral("Phasen"));
    auto* gridLayout6 = new QGridLayout(Phasen);
    gridLayout6->setObjectName(QStringLiteral("gridLayout6"));
    gridLayout6->setSpacing(3);
    gridLayout6->setContentsMargins(3, 3, 3, 3);
    checkL1 = kontrollkasten(Phasen, "checkL1");
    checkL2 = kontrollkasten(Phasen, "checkL2");
    checkL3 = kontrollkasten(Phasen, "checkL3");
    checkN = kontrollkasten(Phasen, "checkN");
    int spalte = 0;
    for (QCheckBox* c : {checkL1, checkL2, checkL3, checkN}) gridLayout6->addWidget(c, 0, spalte++);
    // Phasen covers columns 0 to 4 of rows 1 and 2, and gridLayout7 takes the remaining columns 5
    // to 7 beside it.
    gridLayout5->addWidget(Phasen, 1, 0, 2, 5);
    auto* gridLayout7 = new QGridLayout();
    gridLayout7->setObjectName(QStringLiteral("gridLayout7"));
    gridLayout7->setSpacing(3);
    checkDiffSchutz = kontrollkasten(schutz, "checkDiffSchutz");
    checkSS_Schutz = kontrollkasten(schutz, "checkSS_Schutz");
    checkBuchholz = kontrollkasten(schutz, "checkBuchholz");
    checkUeberstrTrafo = kontrollkasten(schutz, "checkUeberstrTrafo");
    checkGeneralanregung = kontrollkasten(schutz, "checkGeneralanregung");
    spalte = 0;
    for (QCheckBox* c : {checkDiffSchutz, checkSS_Schutz, checkBuchholz, checkUeberstrTrafo})
        gridLayout7->addWidget(c, 0, spalte++);
    gridLayout7->addWidget(checkGeneralanregung, 1, 0, 1, 2);
    gridLayout5->addLayout(gridLayout7, 1, 5, 2, 3);
    gridLayout1->addWidget(schutz, 1, 0);
    gridLayout->addLayout(gridLayout1, 0, 2);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    // Comes last, since it sets texts on nearly all the labels and check boxes created above.
    languageChange();
}

// Sets the basic texts. The fill methods for substations and lines replace the captions of
// ffeldnamen1Label and ffeldnamen2Label, so running this after a record is bound brings back the
// general captions.
void CFehlerorteItem_droenmel::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_droenmel"));
    ffeldnamen1Label->setText(tr("Feldnamen 1"));
    fnetzgruppeLabel->setText(tr("Netzgruppe"));
    ffeldnamen2Label->setText(tr("Feldnamen 2"));
    fstat1Label->setText(tr("zw. Station"));
    fstat2Label->setText(tr("und Station"));
    fstat3Label->setText(tr("und Station"));
    fSAPstat1Label->setText(tr("SAP-Nr Stat. 1"));
    fSAPstat2Label->setText(tr("SAP-Nr Stat. 2"));
    fSAPstat3Label->setText(tr("SAP-Nr Stat. 3"));
    schutz->setTitle(tr("Schutzdaten"));
    AnzahlAWELabel->setText(tr("Anzahl AWE"));
    AnzahlAWELabel_2->setText(tr("Anzahl Auslösungen"));
    fimpedanzAWELabel->setText(tr("Fehlerortimpedanz [Ohm]"));
    Phasen->setTitle(tr("Phasen"));
    checkL1->setText(tr("L1"));
    checkL2->setText(tr("L2"));
    checkL3->setText(tr("L3"));
    checkN->setText(tr("N"));
    checkDiffSchutz->setText(tr("Diff-Schutz"));
    checkSS_Schutz->setText(tr("SS-Schutz"));
    checkBuchholz->setText(tr("Buchholz"));
    checkUeberstrTrafo->setText(tr("Überstr. Trafo"));
    checkGeneralanregung->setText(tr("Generalanregung"));
}

std::vector<CComboBox*> CFehlerorteItem_droenmel::comboboxen() const
{
    std::vector<CComboBox*> boxen;
    // Leaves out null pointers, because fstat1Combo is given up in the station layout. Callers can
    // therefore use each returned pointer without a check.
    for (CComboBox* b : {ffeldname1Combo, ffeldname12Combo, fnetzgruppeCombo, ffeldname2Combo, ffeldname22Combo,
                         fstat1Combo, fstat2Combo, fstat3Combo})
        if (b) boxen.push_back(b);
    return boxen;
}

void CFehlerorteItem_droenmel::blockiere(std::initializer_list<CComboBox*> boxen, bool an)
{
    // blockSignals is a plain switch and does not count its calls: one call with false ends the
    // blocking, however often it was switched on before. Null entries are allowed for the sake of
    // fstat1Combo.
    for (CComboBox* b : boxen)
        if (b) b->blockSignals(an);
}

bool CFehlerorteItem_droenmel::darf_schreiben() const
{
    // The common guard of the writing slots: nothing is written while a record is being loaded or
    // when the record may not be changed. The answer is worked out at each call, so a fault that
    // becomes protected later is respected.
    return !fladen && kundenitem::ist_aenderbar(ffehlerort, fbearbeitbar);
}

int CFehlerorteItem_droenmel::spgruppe() const
{
    const CStoerung* st = ffehlerort ? ffehlerort->gib_stoerung() : nullptr;
    // Without a record or a fault the result lies outside 1 to 4, so ist_mittelspannung answers
    // false.
    return st ? static_cast<int>(st->schluessel().spgruppe) : 99999999;
}

bool CFehlerorteItem_droenmel::ist_mittelspannung() const
{
    // Both ends count: 1 and 4 are inside, 0 and 5 are not.
    const int l = spgruppe();
    return l >= 1 && l <= 4;
}

// Binds the record, picks the layout and fills it. The record's fields go to the boxes in a fixed
// way: a to ffeldname1Combo, b to ffeldname12Combo, c to ffeldname2Combo and d to
// ffeldname22Combo; the slots write them back to the same fields.
void CFehlerorteItem_droenmel::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    ffehlerort = afehlerort;
    // A null record only drops the binding; the widgets keep showing what they held.
    if (!ffehlerort) return;
    const std::vector<CComboBox*> boxen = comboboxen();
    // Signals sent while blocked are dropped and not delivered later, so unblocking at the end
    // does not set off the slots.
    for (CComboBox* b : boxen) b->blockSignals(true);
    {
        // Filling shows the record; the edits' slots write nothing back.
        QScopedValueRollback<bool> laden(fladen, true);
        const CStoerung* st = ffehlerort->gib_stoerung();
        const bool uwsw = st && st->hat_uwsw_angabe();
        CQString a = ffehlerort->gib_uwsw();
        // A record without a value of its own shows the one from the fault. It is only displayed;
        // the record stays empty until the user changes the box.
        if (a.isEmpty() && st) a = st->gib_droenmel_betriebsstelle();
        // Cuts the three characters of the prefix, so "UA Nord" becomes "Nord". The cut goes by
        // length alone, and a text of three characters or fewer becomes empty.
        if (ist_mittelspannung()) a = CQString(QString(a).mid(3));
        const CQString b = ffehlerort->gib_stknam();
        const CQString c = ffehlerort->gib_netzgrp();
        const CQString d = ffehlerort->gib_zwischenstat();
        // Example: voltage group 3 with the uwsw flag gives the substation layout, group 3 without
        // it the station layout, and group 6 the line layout whatever the flag says.
        if (ist_mittelspannung() && uwsw) {
            fmodus = EModus::Umspannanlage;
            fuelle_umspannanlage(a, b, c, d);
        } else if (ist_mittelspannung()) {
            fmodus = EModus::Zwischenstation;
            fuelle_zwischenstation();
        } else {
            fmodus = EModus::Leitung;
            fuelle_leitung(a, b, c, d);
        }
        AnzahlAWEEdit->setze_text(CQString(kundenitem::anzahl_text(ffehlerort->gib_int0())));
        AnzahlAuslEdit->setze_text(CQString(kundenitem::anzahl_text(ffehlerort->gib_int1())));
        const double impedanz = ffehlerort->gib_impedanz();
        // The unset value is shown as an empty field. Six significant digits are shown, so
        // 12.3456789 appears as 12.3457; the record keeps its full value until the user edits the
        // text.
        fimpedanzEdit->setze_text(
            CQString(impedanz == 99999999.0 ? QString() : QString::number(impedanz, 'g', 6)));
        checkL1->setChecked(ffehlerort->ist_phase_l1());
        checkL2->setChecked(ffehlerort->ist_phase_l2());
        checkL3->setChecked(ffehlerort->ist_phase_l3());
        checkN->setChecked(ffehlerort->ist_phase_n());
        checkDiffSchutz->setChecked(ffehlerort->ist_diffschutz());
        checkBuchholz->setChecked(ffehlerort->ist_buchholzschutz());
        checkSS_Schutz->setChecked(ffehlerort->ist_ssschutz());
        checkUeberstrTrafo->setChecked(ffehlerort->ist_ueberstr());
        checkGeneralanregung->setChecked(ffehlerort->ist_generalanregung());
    }
    for (CComboBox* b : boxen) b->blockSignals(false);
    // Applied again because whether the fields may be edited depends on the record just bound.
    setze_bearbeitbar(fbearbeitbar);
}

// Fills the boxes from the substation down to its stations. Everything that hangs on the
// substation is looked up with the prefixed name u, and k tells whether that name is known for the
// voltage group.
void CFehlerorteItem_droenmel::fuelle_umspannanlage(const CQString& a, const CQString& b, const CQString& c,
                                                    const CQString& d)
{
    const int l = spgruppe();
    ffeldnamen1Label->setText(tr("Umspannanlage"));
    ffeldnamen2Label->setText(tr("Schaltstation"));
    Cdroenmel::fuelle_combobox(ffeldname1Combo, Cdroenmel::gib_umspannanlagen(l), a, true, true);
    const CQString u(UA + a);
    const bool k = Cdroenmel::ist_umspannanlage(l, u);
    if (k) {
        Cdroenmel::fuelle_combobox(ffeldname12Combo, Cdroenmel::gib_abgaenge_umspannanlage(l, u), b, true, true);
        Cdroenmel::fuelle_combobox(ffeldname2Combo, Cdroenmel::gib_schaltstationen(l, u), c, true, true);
    }
    // Depends on the switching station and not on k, so its feeders are offered even when the
    // substation itself is unknown.
    if (!c.isEmpty() && Cdroenmel::ist_schaltstation(l, c))
        Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_abgaenge_schaltstation(l, c), d, true, true);
    const CQString n = ffehlerort->gib_stkabk();
    fnetzgruppeCombo->setze_aktuellen_text(n);
    Cdroenmel::fuelle_combobox(fnetzgruppeCombo, Cdroenmel::gib_leitungsgruppen_umspannanlage(CQString()), n, true,
                               true);
    // A default is offered only if the record has no group and the substation has exactly one.
    // With two or more the choice is left to the user.
    if (k && n.isEmpty()) {
        const QStringList gruppen = Cdroenmel::gib_leitungsgruppen_umspannanlage(u);
        if (gruppen.size() == 1) {
            fnetzgruppeCombo->setze_aktuellen_text(CQString(gruppen.front()));
            // The only line group of the substation is stored as the
            // default, but never into a fault that may not be changed.
            const CStoerung* st = ffehlerort->gib_stoerung();
            // The two conditions are tested directly because darf_schreiben would refuse here:
            // fladen is set during the whole filling.
            if (fbearbeitbar && !(st && st->ist_schreibgeschuetzt()))
                ffehlerort->setze_stkabk(CQString(gruppen.front()));
        }
    }
    // An unknown substation gives an empty list, yet the three boxes are still filled with the
    // names from the record. The SAP numbers also come from the record and are not looked up
    // again.
    const QStringList stationen = k ? Cdroenmel::gib_stationen(u) : QStringList();
    fSAPstat1Label->setText(ffehlerort->gib_betriebsmittelkenn_teil1());
    Cdroenmel::fuelle_combobox(fstat1Combo, stationen, ffehlerort->gib_betriebsmittelname_teil1(), true, true);
    fSAPstat2Label->setText(ffehlerort->gib_betriebsmittelkenn_teil2());
    Cdroenmel::fuelle_combobox(fstat2Combo, stationen, ffehlerort->gib_betriebsmittelname_teil2(), true, true);
    fSAPstat3Label->setText(ffehlerort->gib_betriebsmittelkenn_teil3());
    Cdroenmel::fuelle_combobox(fstat3Combo, stationen, ffehlerort->gib_betriebsmittelname_teil3(), true, true);
}

// Reduces the form to one line of text: everything but the number, the separator line and the
// caption of the first station is hidden, and an edit takes the place of the first station box. It
// needs fstat1Combo to be set when it starts.
void CFehlerorteItem_droenmel::fuelle_zwischenstation()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             ffeldnamen1Label, ffeldnamen2Label, ffeldname1Combo, ffeldname12Combo, ffeldname2Combo,
             ffeldname22Combo, fnetzgruppeLabel, fnetzgruppeCombo, fstat2Label, fstat3Label, fstat2Combo,
             fstat3Combo, fSAPstat1Label, fSAPstat2Label, fSAPstat3Label, schutz})
        w->hide();
    fzwStationEdit = new QLineEdit(this);
    fzwStationEdit->setObjectName(QStringLiteral("fzwStationEdit"));
    fzwStationEdit->setMinimumWidth(650);
    CComboBox* alt = fstat1Combo;
    // Set to null before the exchange, so that comboboxen, blockiere and stat_slot pass over the
    // box from now on. New code that uses fstat1Combo has to allow for null.
    fstat1Combo = nullptr;
    alt->blockSignals(true);
    alt->hide();
    ersetze_widget(alt, fzwStationEdit);
    fzwStationEdit->setText(ffehlerort->gib_betriebsmittelkenn());
    // Connected after the text is set, so the first text is not reported as a change.
    connect(fzwStationEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_droenmel::zwStationSlot);
}

// Fills the boxes for faults outside voltage groups 1 to 4. Here the names are used as they stand,
// without adding the substation prefix. The second box may hold a line group or a substation, and
// the kind decides what its partner offers.
void CFehlerorteItem_droenmel::fuelle_leitung(const CQString& a, const CQString& b, const CQString& c,
                                              const CQString& d)
{
    const int l = spgruppe();
    ffeldnamen1Label->setText(tr("Leitungsgruppe"));
    ffeldnamen2Label->setText(tr("Ltg.gruppe/UA"));
    const QStringList g = Cdroenmel::gib_leitungsgruppen(l);
    Cdroenmel::fuelle_combobox(ffeldname1Combo, g, a, true, true);
    // Tells whether the first value is a known line group. It stays false for an empty value, and
    // the second box then lists the line groups alone.
    bool p = false;
    if (!a.isEmpty()) {
        p = Cdroenmel::ist_leitungsgruppe(l, a);
        if (p) Cdroenmel::fuelle_combobox(ffeldname12Combo, Cdroenmel::gib_leitungen(l, a), b, true, true);
    }
    // With the group's substations appended, a missing value is added
    // after them, so that it is listed once.
    Cdroenmel::fuelle_combobox(ffeldname2Combo, g, c, !p, true);
    if (p) {
        Cdroenmel::fuelle_combobox(ffeldname2Combo, Cdroenmel::gib_umspannanlagen_leitungsgruppe(l, a), c, false,
                                   false);
        // Example: with the groups G1 and G2, the substation "UA X" and a stored "UA Y", the list
        // becomes G1, G2, "UA X", "UA Y". A stored "UA X" is found and not added again.
        if (!c.isEmpty() && !ffeldname2Combo->enthaelt_text(c)) ffeldname2Combo->fuege_eintrag_ein(c, -1);
        ffeldname2Combo->setze_aktuellen_text(c);
    }
    if (!c.isEmpty()) {
        // The line group is tested first, so a name known as both is treated as a group. A name
        // that is neither leaves the partner box unfilled.
        if (Cdroenmel::ist_leitungsgruppe(l, c))
            Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_leitungen(l, c), d, true, true);
        else if (Cdroenmel::ist_umspannanlage(l, c))
            Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_abgaenge_umspannanlage(l, c), d, true,
                                       true);
    }
    // Lines use neither the network group nor the stations. The protection data in schutz stay
    // visible.
    for (QWidget* w : std::initializer_list<QWidget*>{fnetzgruppeLabel, fnetzgruppeCombo, fstat1Label, fstat2Label,
                                                      fstat3Label, fstat1Combo, fstat2Combo, fstat3Combo,
                                                      fSAPstat1Label, fSAPstat2Label, fSAPstat3Label})
        w->hide();
}

void CFehlerorteItem_droenmel::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_droenmel::setze_bearbeitbar(bool abearbeitbar)
{
    // Keeps the wish of the caller apart from the result: with a protected record the widgets stay
    // disabled, but the flag is remembered and judged anew when another record is bound.
    fbearbeitbar = abearbeitbar;
    const bool aktiv = kundenitem::ist_aenderbar(ffehlerort, abearbeitbar);
    for (CComboBox* b : comboboxen()) b->setEnabled(aktiv);
    schutz->setEnabled(aktiv);
    if (fzwStationEdit) fzwStationEdit->setEnabled(aktiv);
}

// Stores the first field name and rebuilds whatever depends on it. As it also runs while the user
// types, each intermediate text is stored: typing "No" under medium voltage writes "UA N" and then
// "UA No". The dependent lists are filled only when the text matches a known name.
void CFehlerorteItem_droenmel::feldnamen1Slot()
{
    if (!darf_schreiben() || fmodus == EModus::Zwischenstation) return;
    // The refills below change texts, and without the block the slots of these boxes would write
    // those texts to the record. ffeldname2Combo is not in the list, so a text change there still
    // reaches feldnamen2Slot, which stores it and clears the value that depends on it.
    blockiere({ffeldname1Combo, ffeldname12Combo, fnetzgruppeCombo, fstat1Combo, fstat2Combo, fstat3Combo}, true);
    const CQString t(ffeldname1Combo->currentText());
    const int l = spgruppe();
    if (ist_mittelspannung()) {
        const CQString u(UA + t);
        ffehlerort->setze_uwsw(u);
        if (Cdroenmel::ist_umspannanlage(l, u)) {
            Cdroenmel::fuelle_combobox(ffeldname12Combo, Cdroenmel::gib_abgaenge_umspannanlage(l, u), CQString(),
                                       true, true);
            Cdroenmel::fuelle_combobox(ffeldname2Combo, Cdroenmel::gib_schaltstationen(l, u), CQString(), false,
                                       true);
            Cdroenmel::fuelle_combobox(fnetzgruppeCombo, Cdroenmel::gib_leitungsgruppen_umspannanlage(CQString()),
                                       CQString(), false, true);
            const QStringList stationen = Cdroenmel::gib_stationen(u);
            CComboBox* boxen[] = {fstat1Combo, fstat2Combo, fstat3Combo};
            // The station names are read back from the record, so changing the substation replaces
            // the choices on offer but keeps the stations already entered.
            const CQString namen[] = {ffehlerort->gib_betriebsmittelname_teil1(),
                                      ffehlerort->gib_betriebsmittelname_teil2(),
                                      ffehlerort->gib_betriebsmittelname_teil3()};
            for (int i = 0; i < 3; ++i) Cdroenmel::fuelle_combobox(boxen[i], stationen, namen[i], true, true);
            const QStringList gruppen = Cdroenmel::gib_leitungsgruppen_umspannanlage(u);
            if (gruppen.size() == 1) {
                fnetzgruppeCombo->setze_aktuellen_text(CQString(gruppen.front()));
                // Has to be written by hand, because the box is blocked and netzgruppeSlot will
                // not run. darf_schreiben was already checked at the start.
                ffehlerort->setze_stkabk(CQString(gruppen.front()));
            }
        } else {
            // An unknown name offers no choices, so the dependent boxes are emptied; the station
            // names are then put back from the record, where they are still stored.
            for (CComboBox* b : {ffeldname12Combo, ffeldname2Combo, fnetzgruppeCombo, fstat1Combo, fstat2Combo,
                                 fstat3Combo})
                Cdroenmel::leere_combobox(b);
            if (fstat1Combo) fstat1Combo->setze_aktuellen_text(ffehlerort->gib_betriebsmittelname_teil1());
            fstat2Combo->setze_aktuellen_text(ffehlerort->gib_betriebsmittelname_teil2());
            fstat3Combo->setze_aktuellen_text(ffehlerort->gib_betriebsmittelname_teil3());
        }
    } else {
        ffehlerort->setze_uwsw(t);
        // The box gets the line groups first; if the first name is a known group, the substations
        // of that group are added to them.
        Cdroenmel::fuelle_combobox(ffeldname2Combo, Cdroenmel::gib_leitungsgruppen(l), CQString(), true, true);
        if (Cdroenmel::ist_leitungsgruppe(l, t)) {
            Cdroenmel::fuelle_combobox(ffeldname12Combo, Cdroenmel::gib_leitungen(l, t), CQString(), true, true);
            Cdroenmel::fuelle_combobox(ffeldname2Combo, Cdroenmel::gib_umspannanlagen_leitungsgruppe(l, t),
                                       CQString(), false, false);
        } else {
            Cdroenmel::leere_combobox(ffeldname12Combo);
        }
    }
    // The old second name belonged to the previous first name, so it is cleared in both layouts,
    // whether or not the new name is known.
    ffehlerort->setze_stknam(CQString());
    // This list must match the one at the top of the method: a box missing here would stay silent
    // for good. An early return in between would have the same effect.
    blockiere({ffeldname1Combo, ffeldname12Combo, fnetzgruppeCombo, fstat1Combo, fstat2Combo, fstat3Combo}, false);
}

void CFehlerorteItem_droenmel::feldnamen2Slot()
{
    if (!darf_schreiben()) return;
    blockiere({ffeldname2Combo, ffeldname22Combo}, true);
    const CQString t(ffeldname2Combo->currentText());
    const int l = spgruppe();
    // The setter's name differs from the box: netzgrp holds the text of the second field name,
    // while the box fnetzgruppeCombo is stored through setze_stkabk.
    ffehlerort->setze_netzgrp(t);
    if (ist_mittelspannung()) {
        // Under medium voltage the second name can only be a switching station. Otherwise it is
        // tried as a line group and then as a substation, in the same order as in fuelle_leitung,
        // so that loading and editing offer the same partner list.
        if (Cdroenmel::ist_schaltstation(l, t))
            Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_abgaenge_schaltstation(l, t), CQString(),
                                       true, true);
        else
            Cdroenmel::leere_combobox(ffeldname22Combo);
    } else if (Cdroenmel::ist_leitungsgruppe(l, t)) {
        Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_leitungen(l, t), CQString(), true, true);
    } else if (Cdroenmel::ist_umspannanlage(l, t)) {
        Cdroenmel::fuelle_combobox(ffeldname22Combo, Cdroenmel::gib_abgaenge_umspannanlage(l, t), CQString(), true,
                                   true);
    } else {
        Cdroenmel::leere_combobox(ffeldname22Combo);
    }
    // The value of the partner box belonged to the old name and is cleared, also when the new name
    // is not known.
    ffehlerort->setze_zwischenstat(CQString());
    blockiere({ffeldname2Combo, ffeldname22Combo}, false);
}

void CFehlerorteItem_droenmel::feldnamen12Slot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_stknam(CQString(ffeldname12Combo->currentText()));
}

void CFehlerorteItem_droenmel::feldnamen22Slot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_zwischenstat(CQString(ffeldname22Combo->currentText()));
}

void CFehlerorteItem_droenmel::netzgruppeSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_stkabk(CQString(fnetzgruppeCombo->currentText()));
}

// Shared by the three station boxes; nr runs from 1 to 3 and is used as index nr - 1. Name and SAP
// number are written together, so the number in the record follows the name on each change.
void CFehlerorteItem_droenmel::stat_slot(int nr)
{
    CComboBox* boxen[] = {fstat1Combo, fstat2Combo, fstat3Combo};
    QLabel* labels[] = {fSAPstat1Label, fSAPstat2Label, fSAPstat3Label};
    CComboBox* b = boxen[nr - 1];
    // The box can be null for nr 1 once the station layout has replaced it.
    if (!b || !darf_schreiben()) return;
    b->blockSignals(true);
    const CQString x(b->currentText());
    const CQString sap = Cdroenmel::gib_SAPNr_stat(x);
    if (nr == 1) {
        ffehlerort->setze_betriebsmittelname_teil1(x);
        ffehlerort->setze_betriebsmittelkenn_teil1(sap);
    } else if (nr == 2) {
        ffehlerort->setze_betriebsmittelname_teil2(x);
        ffehlerort->setze_betriebsmittelkenn_teil2(sap);
    } else {
        ffehlerort->setze_betriebsmittelname_teil3(x);
        ffehlerort->setze_betriebsmittelkenn_teil3(sap);
    }
    // The label shows the number just stored, so the display and the record agree without a
    // reload.
    labels[nr - 1]->setText(sap);
    b->blockSignals(false);
}

void CFehlerorteItem_droenmel::stat1Slot() { stat_slot(1); }
void CFehlerorteItem_droenmel::stat2Slot() { stat_slot(2); }
void CFehlerorteItem_droenmel::stat3Slot() { stat_slot(3); }

void CFehlerorteItem_droenmel::AnzahlAWESlot()
{
    if (darf_schreiben()) ffehlerort->setze_int0(kundenitem::anzahl_wert(AnzahlAWEEdit->gib_text()));
}

void CFehlerorteItem_droenmel::AnzahlAuslSlot()
{
    if (darf_schreiben()) ffehlerort->setze_int1(kundenitem::anzahl_wert(AnzahlAuslEdit->gib_text()));
}

void CFehlerorteItem_droenmel::fimpedanzSlot()
{
    if (!darf_schreiben()) return;
    const CQString text = fimpedanzEdit->gib_text();
    bool ok = false;
    // ok stays false for an empty text, so the 0.0 is never stored: an empty field and "abc" both
    // give the unset value, while "12.5" gives 12.5 and a typed "0" gives a real zero.
    const double wert = text.isEmpty() ? 0.0 : text.toDouble(&ok);
    // "nan" and "inf" are no impedance.
    ffehlerort->setze_impedanz(ok && std::isfinite(wert) ? wert : 99999999.0);
}

void CFehlerorteItem_droenmel::zwStationSlot()
{
    // Writes the free text to the same field from which fuelle_zwischenstation took it.
    if (darf_schreiben() && fzwStationEdit) ffehlerort->setze_betriebsmittelkenn(CQString(fzwStationEdit->text()));
}

// Writes the state of one check box through the setter passed in. A further flag needs three
// places: a slot calling this method, its connection in the constructor and a setChecked line in
// setze_fehlerort, without which the box would not show the stored value.
void CFehlerorteItem_droenmel::flag_slot(QCheckBox* box, void (CVDNFehlerort::*setze)(const bool&))
{
    if (darf_schreiben()) (ffehlerort->*setze)(box->isChecked());
}

void CFehlerorteItem_droenmel::L1Slot() { flag_slot(checkL1, &CVDNFehlerort::setze_phase_l1); }
void CFehlerorteItem_droenmel::L2Slot() { flag_slot(checkL2, &CVDNFehlerort::setze_phase_l2); }
void CFehlerorteItem_droenmel::L3Slot() { flag_slot(checkL3, &CVDNFehlerort::setze_phase_l3); }
void CFehlerorteItem_droenmel::NSlot() { flag_slot(checkN, &CVDNFehlerort::setze_phase_n); }
void CFehlerorteItem_droenmel::DiffSlot() { flag_slot(checkDiffSchutz, &CVDNFehlerort::setze_diffschutz); }
void CFehlerorteItem_droenmel::SSSlot() { flag_slot(checkSS_Schutz, &CVDNFehlerort::setze_ssschutz); }
void CFehlerorteItem_droenmel::BuchholzSlot() { flag_slot(checkBuchholz, &CVDNFehlerort::setze_buchholzschutz); }
void CFehlerorteItem_droenmel::UeberstrSlot() { flag_slot(checkUeberstrTrafo, &CVDNFehlerort::setze_ueberstr); }
void CFehlerorteItem_droenmel::GereralanregungSlot()
{
    flag_slot(checkGeneralanregung, &CVDNFehlerort::setze_generalanregung);
}
