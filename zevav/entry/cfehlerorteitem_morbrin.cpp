/*
 * Edits the protection data of a fault location: three rows of tripped switches with station, bay
 * and count, and below them the AWE count, the fault impedance and the phases. setze_fehlerort
 * copies the record into the widgets, and from then on each change is written back at once by the
 * slot of its widget. Filling fires many of the same signals as typing, so the slots ask
 * darf_schreiben first, which refuses while fladen is set. A switch row can also be filled by a
 * selection function that other code places in gib_morbrin_schalterwahl.
 */
#include "zevav/entry/cfehlerorteitem_morbrin.h"

#include "zevav/entry/kundenitem_werte.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/guihilfen.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>


namespace {

// Marks a count in the record that has no value yet. setze_fehlerort does not show it, and
// schalter_waehlen replaces it with 1. The impedance uses the same number as a double.
const int32_t NICHT_GESETZT = 99999999;

// A max_breite of 0 leaves the width unlimited. The parent owns the field.
QLineEdit* feld(QWidget* eltern, const char* name, int max_breite)
{
    auto* e = new QLineEdit(eltern);
    e->setObjectName(QString::fromLatin1(name));
    if (max_breite > 0) e->setMaximumWidth(max_breite);
    return e;
}

}  // namespace

// One function serves all items of the program. Returning a reference lets other code assign it,
// and the local static is created at the first call, so an assignment during start-up does not
// depend on the order of global objects. While it is empty the "..." buttons do nothing.
FMorbrinSchalterwahl& gib_morbrin_schalterwahl()
{
    static FMorbrinSchalterwahl wahl;
    return wahl;
}

CFehlerorteItem_morbrin::CFehlerorteItem_morbrin(QWidget* parent) : CWidget(parent, CQString())
{
    // The form must come first, because everything below uses its widgets. As the connections
    // follow later, the start values set while building reach no slot.
    baue_form();
    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    setze_hintergrundfarbe(AnzahlAWEEdit, farbe);
    setze_hintergrundfarbe(fimpedanzEdit, farbe);
    // The validator restricts what can be typed, to values from 0 with at most two decimals. It
    // does not check text set by the program, so a stored value is shown as it is formatted.
    fimpedanz_validator = new QDoubleValidator(this);
    fimpedanz_validator->setBottom(0.0);
    fimpedanz_validator->setDecimals(2);
    fimpedanzEdit->setValidator(fimpedanz_validator);

    // textChanged fires for setText as well as for typing, which is why filling needs the fladen
    // guard.
    connect(AnzahlAWEEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::AnzahlAWESlot);
    connect(fimpedanzEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::fimpedanzSlot);
    // released comes from the user and not from setChecked, and the box already has its new state
    // by then, so the slots can read isChecked.
    connect(checkL1, &QCheckBox::released, this, &CFehlerorteItem_morbrin::L1Slot);
    connect(checkL2, &QCheckBox::released, this, &CFehlerorteItem_morbrin::L2Slot);
    connect(checkL3, &QCheckBox::released, this, &CFehlerorteItem_morbrin::L3Slot);
    connect(checkN, &QCheckBox::released, this, &CFehlerorteItem_morbrin::NSlot);
    connect(fAb1Button, &QToolButton::clicked, this, &CFehlerorteItem_morbrin::abzweig1Slot);
    connect(fAb2Button, &QToolButton::clicked, this, &CFehlerorteItem_morbrin::abzweig2Slot);
    connect(fAb3Button, &QToolButton::clicked, this, &CFehlerorteItem_morbrin::abzweig3Slot);
    // valueChanged fires only if the value really differs. Setting 1 on a box that shows 1 is
    // silent, and schalter_waehlen has to allow for that.
    connect(anzahl1, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFehlerorteItem_morbrin::anzahl1Slot);
    connect(anzahl2, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFehlerorteItem_morbrin::anzahl2Slot);
    connect(anzahl3, QOverload<int>::of(&QSpinBox::valueChanged), this, &CFehlerorteItem_morbrin::anzahl3Slot);
    connect(anlage1, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::anlage1TextSlot);
    connect(anlage2, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::anlage2TextSlot);
    connect(anlage3, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::anlage3TextSlot);
    connect(abzweig1, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::abzweig1TextSlot);
    connect(abzweig2, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::abzweig2TextSlot);
    connect(abzweig3, &QLineEdit::textChanged, this, &CFehlerorteItem_morbrin::abzweig3TextSlot);
}

CFehlerorteItem_morbrin::~CFehlerorteItem_morbrin() = default;

void CFehlerorteItem_morbrin::baue_form()
{
    using kundeneintritt::beschriftung;
    setObjectName(QStringLiteral("CFehlerorteItem_morbrin"));
    resize(779, 174);
    auto* gridLayout_3 = new QGridLayout(this);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(0, 0, 0, 0);

    fnrLabel = beschriftung(this, "fnrLabel", false);
    fnrLabel->setMinimumWidth(16);
    gridLayout_3->addWidget(fnrLabel, 0, 0);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    // The line spans rows 0 and 1 and so runs beside both group boxes.
    gridLayout_3->addWidget(line1, 0, 1, 2, 1);

    LSchalterBox = new QGroupBox(this);
    LSchalterBox->setObjectName(QStringLiteral("LSchalterBox"));
    auto* gridLayout_2 = new QGridLayout(LSchalterBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    lanlage = beschriftung(LSchalterBox, "lanlage", false);
    labzweig = beschriftung(LSchalterBox, "labzweig", false);
    lanzahl = beschriftung(LSchalterBox, "lanzahl", false);
    gridLayout_2->addWidget(lanlage, 0, 1);
    gridLayout_2->addWidget(labzweig, 0, 2);
    gridLayout_2->addWidget(lanzahl, 0, 4);
    // These arrays hold the addresses of the member pointers, so the loop creates the widgets and
    // sets the members in one go. A further row needs an entry in all five arrays and a higher
    // loop limit.
    QLabel** nummern[] = {&lschutz1, &lschutz2, &lschutz3};
    QLineEdit** anlagen[] = {&anlage1, &anlage2, &anlage3};
    QLineEdit** abzweige[] = {&abzweig1, &abzweig2, &abzweig3};
    QToolButton** knoepfe[] = {&fAb1Button, &fAb2Button, &fAb3Button};
    QSpinBox** anzahlen[] = {&anzahl1, &anzahl2, &anzahl3};
    for (int i = 0; i < 3; ++i) {
        // Object names count from 1: the pass with i = 0 creates anlage1, abzweig1, fAb1Button and
        // anzahl1.
        const QByteArray n = QByteArray::number(i + 1);
        *nummern[i] = beschriftung(LSchalterBox, ("lschutz" + n).constData(), true);
        (*nummern[i])->setAlignment(Qt::AlignVCenter);
        *anlagen[i] = feld(LSchalterBox, ("anlage" + n).constData(), 250);
        *abzweige[i] = feld(LSchalterBox, ("abzweig" + n).constData(), 0);
        *knoepfe[i] = new QToolButton(LSchalterBox);
        (*knoepfe[i])->setObjectName(QString::fromLatin1("fAb" + n + "Button"));
        *anzahlen[i] = new QSpinBox(LSchalterBox);
        (*anzahlen[i])->setObjectName(QString::fromLatin1("anzahl" + n));
        (*anzahlen[i])->setRange(0, 99);
        (*anzahlen[i])->setMinimumWidth(50);
        // Qt writes the value into the edit only at its first change.
        (*anzahlen[i])->setValue(1);
        (*anzahlen[i])->setValue(0);
        // Grid row 0 holds the headings, so switch i sits in row i + 1. Column 3, with the
        // buttons, has no heading.
        gridLayout_2->addWidget(*nummern[i], i + 1, 0);
        gridLayout_2->addWidget(*anlagen[i], i + 1, 1);
        gridLayout_2->addWidget(*abzweige[i], i + 1, 2);
        gridLayout_2->addWidget(*knoepfe[i], i + 1, 3);
        gridLayout_2->addWidget(*anzahlen[i], i + 1, 4);
    }
    gridLayout_3->addWidget(LSchalterBox, 0, 2);

    SchutzBox = new QGroupBox(this);
    SchutzBox->setObjectName(QStringLiteral("SchutzBox"));
    SchutzBox->setMinimumWidth(700);
    auto* gridLayout = new QGridLayout(SchutzBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    AnzahlAWELabel = beschriftung(SchutzBox, "AnzahlAWELabel", false);
    AnzahlAWEEdit = feld(SchutzBox, "AnzahlAWEEdit", 0);
    AnzahlAWEEdit->setMinimumWidth(30);
    fimpedanzAWELabel = beschriftung(SchutzBox, "fimpedanzAWELabel", false);
    fimpedanzEdit = feld(SchutzBox, "fimpedanzEdit", 0);
    fimpedanzEdit->setMinimumWidth(60);
    gridLayout->addWidget(AnzahlAWELabel, 0, 0);
    gridLayout->addWidget(AnzahlAWEEdit, 0, 1);
    gridLayout->addWidget(fimpedanzAWELabel, 0, 2);
    gridLayout->addWidget(fimpedanzEdit, 0, 3);
    Phasen = new QGroupBox(SchutzBox);
    Phasen->setObjectName(QStringLiteral("Phasen"));
    auto* gridLayout1 = new QGridLayout(Phasen);
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(3);
    gridLayout1->setContentsMargins(3, 3, 3, 3);
    // Both arrays must keep the same order, otherwise a box would carry the object name of another
    // phase.
    QCheckBox** phasen[] = {&checkL1, &checkL2, &checkL3, &checkN};
    const char* namen[] = {"checkL1", "checkL2", "checkL3", "checkN"};
    for (int i = 0; i < 4; ++i) {
        *phasen[i] = kundeneintritt::kontrollkasten(Phasen, namen[i]);
        gridLayout1->addWidget(*phasen[i], 0, i);
    }
    gridLayout->addWidget(Phasen, 0, 4);
    gridLayout_3->addWidget(SchutzBox, 1, 2);
    // The two spacers take up spare width and height, which keeps the group boxes at the top left
    // when the item grows.
    gridLayout_3->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout_3->addItem(new QSpacerItem(10, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 2);
    // The captions come last because languageChange uses the labels, buttons and boxes created
    // above without checking them.
    languageChange();
}

// Sets captions and tool tips only, so it can run again without touching entered data. The text of
// fnrLabel is left out because setze_nummer sets it.
void CFehlerorteItem_morbrin::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_morbrin"));
    LSchalterBox->setTitle(tr("Bezeichnung der im Fehlerfall durch Schutz ausgeschalteten Leistungsschalter"));
    lanlage->setText(tr("Anlage"));
    labzweig->setText(tr("Abzweig"));
    lanzahl->setText(tr("Anzahl"));
    lanzahl->setToolTip(tr("Anzahl der Kurzschlussabschaltungen"));
    lschutz1->setText(tr("1."));
    lschutz2->setText(tr("2."));
    lschutz3->setText(tr("3."));
    for (QToolButton* b : {fAb1Button, fAb2Button, fAb3Button}) b->setText(tr("..."));
    for (QSpinBox* s : {anzahl1, anzahl2, anzahl3}) s->setToolTip(tr("Anzahl der Kurzschlussabschaltungen"));
    SchutzBox->setTitle(tr("Schutzdaten"));
    AnzahlAWELabel->setText(tr("Anzahl AWE"));
    fimpedanzAWELabel->setText(tr("Fehlerortimpedanz [Ohm]"));
    Phasen->setTitle(tr("Phasen"));
    checkL1->setText(tr("L1"));
    checkL2->setText(tr("L2"));
    checkL3->setText(tr("L3"));
    checkN->setText(tr("N"));
}

// Whether the record may be changed is left to kundenitem::ist_aenderbar, which also decides about
// the enabled state in setze_bearbeitbar. The slots use ffehlerort directly after a true answer,
// without a check of their own.
bool CFehlerorteItem_morbrin::darf_schreiben() const
{
    return !fladen && kundenitem::ist_aenderbar(ffehlerort, fbearbeitbar);
}

// With null only the pointer is cleared and the method ends.
void CFehlerorteItem_morbrin::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    ffehlerort = afehlerort;
    if (!ffehlerort) return;
    // Filling shows the record and writes nothing back.
    QScopedValueRollback<bool> laden(fladen, true);
    // The guard set above is undone when the method is left, also by an exception. Without it,
    // each setText below would send the displayed text back into the record through its slot.
    const int32_t awe = ffehlerort->gib_int0();
    AnzahlAWEEdit->setText(kundenitem::anzahl_text(awe));
    fimpedanzEdit->setText(kundeneintritt::zahl_text(ffehlerort->gib_impedanz()));
    checkL1->setChecked(ffehlerort->ist_phase_l1());
    checkL2->setChecked(ffehlerort->ist_phase_l2());
    checkL3->setChecked(ffehlerort->ist_phase_l3());
    checkN->setChecked(ffehlerort->ist_phase_n());
    // Each row uses a pair of record fields: uwsw and stknam, netzgrp and zwischenstat, stkabk and
    // undstat. schalter_waehlen, schreibe_anlage and schreibe_abzweig must use the same pairs, or
    // a value would return in another row.
    anlage1->setText(ffehlerort->gib_uwsw());
    abzweig1->setText(ffehlerort->gib_stknam());
    anlage2->setText(ffehlerort->gib_netzgrp());
    abzweig2->setText(ffehlerort->gib_zwischenstat());
    anlage3->setText(ffehlerort->gib_stkabk());
    abzweig3->setText(ffehlerort->gib_undstat());
    // int1 to int3 are the trip counts of the rows; int0 is the AWE count shown above.
    const int32_t anzahlen[] = {ffehlerort->gib_int1(), ffehlerort->gib_int2(), ffehlerort->gib_int3()};
    QSpinBox* boxen[] = {anzahl1, anzahl2, anzahl3};
    // An unset count is skipped because the spin box ends at 99 and would show 99999999 as 99.
    for (int i = 0; i < 3; ++i)
        if (anzahlen[i] != NICHT_GESETZT) boxen[i]->setValue(anzahlen[i]);
    // Whether the groups are enabled depends on the record too, so it is worked out again for the
    // new one with the caller's last setting.
    setze_bearbeitbar(fbearbeitbar);
}

void CFehlerorteItem_morbrin::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

// fbearbeitbar keeps the caller's wish, not the result. If true is passed but the record may not
// be changed, the groups are disabled, and the wish still counts when the next record is bound.
void CFehlerorteItem_morbrin::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    const bool aktiv = kundenitem::ist_aenderbar(ffehlerort, abearbeitbar);
    LSchalterBox->setEnabled(aktiv);
    SchutzBox->setEnabled(aktiv);
}

// Each phase has its own flag in the record, so the four boxes are independent and each slot
// writes only its own.
void CFehlerorteItem_morbrin::L1Slot()
{
    if (darf_schreiben()) ffehlerort->setze_phase_l1(checkL1->isChecked());
}

void CFehlerorteItem_morbrin::L2Slot()
{
    if (darf_schreiben()) ffehlerort->setze_phase_l2(checkL2->isChecked());
}

void CFehlerorteItem_morbrin::L3Slot()
{
    if (darf_schreiben()) ffehlerort->setze_phase_l3(checkL3->isChecked());
}

void CFehlerorteItem_morbrin::NSlot()
{
    if (darf_schreiben()) ffehlerort->setze_phase_n(checkN->isChecked());
}

// Runs at every keystroke: typing 12 passes first "1" and then "12" to anzahl_wert, and both
// results are stored.
void CFehlerorteItem_morbrin::AnzahlAWESlot()
{
    if (darf_schreiben()) ffehlerort->setze_int0(kundenitem::anzahl_wert(AnzahlAWEEdit->text()));
}

void CFehlerorteItem_morbrin::fimpedanzSlot()
{
    if (!darf_schreiben()) return;
    bool ok = false;
    // The C locale expects a decimal point whatever the system setting: "0.75" gives 0.75.
    const double wert = QLocale::c().toDouble(fimpedanzEdit->text(), &ok);
    // Text that is not a number, including an emptied field, stores the unset mark, so the former
    // impedance does not survive in the record.
    ffehlerort->setze_impedanz(ok ? wert : 99999999.0);
}

// Fills row nr (1 to 3) from the selection function. The record is written first, then the fields,
// and at the end a missing count is set to 1.
void CFehlerorteItem_morbrin::schalter_waehlen(int nr)
{
    if (!darf_schreiben()) return;
    const FMorbrinSchalterwahl& wahl = gib_morbrin_schalterwahl();
    if (!wahl) return;
    QPair<CQString, CQString> auswahl;
    // On false the method ends before record or fields are touched. Otherwise first holds the
    // station and second the bay.
    if (!wahl(this, ffehlerort, auswahl)) return;
    QLineEdit* anlagen[] = {anlage1, anlage2, anlage3};
    QLineEdit* abzweige[] = {abzweig1, abzweig2, abzweig3};
    QSpinBox* anzahlen[] = {anzahl1, anzahl2, anzahl3};
    const int i = nr - 1;
    // The record is written directly instead of relying on the text slots, because textChanged
    // stays silent when a field already shows the chosen text.
    if (nr == 1) {
        ffehlerort->setze_uwsw(auswahl.first);
        ffehlerort->setze_stknam(auswahl.second);
    } else if (nr == 2) {
        ffehlerort->setze_netzgrp(auswahl.first);
        ffehlerort->setze_zwischenstat(auswahl.second);
    } else {
        ffehlerort->setze_stkabk(auswahl.first);
        ffehlerort->setze_undstat(auswahl.second);
    }
    // If the text differs, these calls also run the text slots, which store the same values again.
    anlagen[i]->setText(auswahl.first);
    abzweige[i]->setText(auswahl.second);
    // The count is read from the record, as a spin box showing 0 may mean either zero or unset. A
    // stored 0 or 3 is kept; only 99999999 becomes 1.
    const int32_t anzahl =
        nr == 1 ? ffehlerort->gib_int1() : nr == 2 ? ffehlerort->gib_int2() : ffehlerort->gib_int3();
    if (anzahl == NICHT_GESETZT) {
        // The spin box may show 1 already: the count is written either way.
        anzahlen[i]->setValue(1);
        schreibe_anzahl(nr);
    }
}

void CFehlerorteItem_morbrin::abzweig1Slot() { schalter_waehlen(1); }
void CFehlerorteItem_morbrin::abzweig2Slot() { schalter_waehlen(2); }
void CFehlerorteItem_morbrin::abzweig3Slot() { schalter_waehlen(3); }

// Serves both the spin box slots and schalter_waehlen. A row number outside 1 to 3 writes nothing.
void CFehlerorteItem_morbrin::schreibe_anzahl(int nr)
{
    if (!darf_schreiben()) return;
    if (nr == 1) ffehlerort->setze_int1(anzahl1->value());
    if (nr == 2) ffehlerort->setze_int2(anzahl2->value());
    if (nr == 3) ffehlerort->setze_int3(anzahl3->value());
}

void CFehlerorteItem_morbrin::anzahl1Slot() { schreibe_anzahl(1); }
void CFehlerorteItem_morbrin::anzahl2Slot() { schreibe_anzahl(2); }
void CFehlerorteItem_morbrin::anzahl3Slot() { schreibe_anzahl(3); }

// Stores text typed by hand as it stands, and an emptied field as an empty text. Unlike
// schalter_waehlen it leaves the count of the row alone.
void CFehlerorteItem_morbrin::schreibe_anlage(int nr)
{
    if (!darf_schreiben()) return;
    if (nr == 1) ffehlerort->setze_uwsw(CQString(anlage1->text()));
    if (nr == 2) ffehlerort->setze_netzgrp(CQString(anlage2->text()));
    if (nr == 3) ffehlerort->setze_stkabk(CQString(anlage3->text()));
}

void CFehlerorteItem_morbrin::anlage1TextSlot() { schreibe_anlage(1); }
void CFehlerorteItem_morbrin::anlage2TextSlot() { schreibe_anlage(2); }
void CFehlerorteItem_morbrin::anlage3TextSlot() { schreibe_anlage(3); }

// Works like schreibe_anlage for the second field of each pair. Station and bay are written
// separately, so while the user types the record can hold a new station with the former bay.
void CFehlerorteItem_morbrin::schreibe_abzweig(int nr)
{
    if (!darf_schreiben()) return;
    if (nr == 1) ffehlerort->setze_stknam(CQString(abzweig1->text()));
    if (nr == 2) ffehlerort->setze_zwischenstat(CQString(abzweig2->text()));
    if (nr == 3) ffehlerort->setze_undstat(CQString(abzweig3->text()));
}

// The text carried by textChanged is dropped, which Qt allows for slots with fewer parameters;
// schreibe_abzweig reads the field itself.
void CFehlerorteItem_morbrin::abzweig1TextSlot() { schreibe_abzweig(1); }
void CFehlerorteItem_morbrin::abzweig2TextSlot() { schreibe_abzweig(2); }
void CFehlerorteItem_morbrin::abzweig3TextSlot() { schreibe_abzweig(3); }
