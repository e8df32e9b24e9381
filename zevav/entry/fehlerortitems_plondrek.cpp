/*
 * Provides two fault-location items, one for medium and one for low voltage, whose boxes are
 * filled from lookup lists and write the user's choices straight into the fault-location record.
 * The lists depend on each other: substation, then Abgang, then district, then area, or district
 * and then street, so boxes are loaded in that order and a choice reloads what lies below it. The
 * medium-voltage item has a second mode, started by setze_stoerung, in which it writes no record
 * and reports choices by signal. The functions at the end register both items with the container.
 */
#include "zevav/entry/fehlerortitems_plondrek.h"

#include "zevav/entry/fehlerortitem_hilfen.h"
#include "zevav/entry/fehlerortitems_ruskel.h"
#include "zevav/entry/kundeneintritt_hilfen.h"

#include "zevav/master/lookups/plondrek_funktionen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace {

using fehlerortitem::ist_schreibgeschuetzt;
using kundeneintritt::beschriftung;

// Number of the list that gib_liste returns for the low-voltage district box.
constexpr int LISTE_ORTSTEILE = 5;
// Number of the list that gib_liste returns for the substation box.
constexpr int LISTE_UMSPANNWERKE = 6;

// Cleared, filled, the value shown (a value not in the list renames the
// first entry).
void fuelle(CComboBox* b, const QList<CQString>& liste, const CQString& wert = CQString())
{
    CPLONDREK_FUNKTIONEN::fuelle_combobox(b, liste, wert, false, true);
}

// Shows a stored value; one not in the list stands first, and an empty
// entry at the end keeps it clearable.
void zeige_wert(CComboBox* b, const CQString& wert)
{
    // An empty value or an empty box is left alone, so no lone blank entry appears in a box
    // without choices.
    if (wert.isEmpty() || b->count() == 0) return;
    b->setze_aktuellen_text(wert);
    // Added only if no blank entry exists yet, so repeated loading does not pile them up.
    if (!b->enthaelt_text(CQString())) b->addItem(QString(), QVariant());
}

}  // namespace

// ---------------------------------------------------------------------------
// Medium voltage

CFehlerorteItem_plondrek::CFehlerorteItem_plondrek(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_plondrek"));
    // The number label takes one row and the line three, matching the three rows of fields closed
    // by schliesse_rahmen below.
    gridLayout = fehlerortitem::rahmen(this, "gridLayout", 3, 1, fnrLabel, line1);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(4);
    fuwLabel = beschriftung(this, "fuwLabel", false);
    cuwBox = fehlerortitem::auswahl(this, "cuwBox", 160, 250);
    fabgangLabel = beschriftung(this, "fabgangLabel", false);
    cabgangBox = fehlerortitem::auswahl(this, "cabgangBox", 45, 300);
    fortsteil1Label = beschriftung(this, "fortsteil1Label", false);
    // The font is copied and reduced to 8 points for this one label; the other labels keep theirs.
    QFont klein = fortsteil1Label->font();
    klein.setPointSize(8);
    fortsteil1Label->setFont(klein);
    cortsteil1Box = fehlerortitem::auswahl(this, "cortsteil1Box", 160, 350);
    fzwischenstationLabel = beschriftung(this, "fzwischenstationLabel", false);
    fzwischenstationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbereich1Box = fehlerortitem::auswahl(this, "cbereich1Box", 160, 350);
    fortsteil2Label = beschriftung(this, "fortsteil2Label", false);
    cortsteil2Box = fehlerortitem::auswahl(this, "cortsteil2Box", 160, 350);
    fundstationLabel = beschriftung(this, "fundstationLabel", false);
    fundstationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cbereich2Box = fehlerortitem::auswahl(this, "cbereich2Box", 160, 350);
    gridLayout1->addWidget(fuwLabel, 0, 0);
    gridLayout1->addWidget(cuwBox, 0, 1);
    gridLayout1->addWidget(fabgangLabel, 0, 2);
    gridLayout1->addWidget(cabgangBox, 0, 3);
    gridLayout1->addWidget(fortsteil1Label, 1, 2);
    gridLayout1->addWidget(cortsteil1Box, 1, 3);
    gridLayout1->addWidget(fzwischenstationLabel, 1, 4);
    gridLayout1->addWidget(cbereich1Box, 1, 5);
    gridLayout1->addWidget(fortsteil2Label, 2, 2);
    gridLayout1->addWidget(cortsteil2Box, 2, 3);
    gridLayout1->addWidget(fundstationLabel, 2, 4);
    gridLayout1->addWidget(cbereich2Box, 2, 5);
    fehlerortitem::schliesse_rahmen(gridLayout, gridLayout1, 3);

    QWidget::setTabOrder(cuwBox, cabgangBox);
    QWidget::setTabOrder(cabgangBox, cortsteil1Box);
    QWidget::setTabOrder(cortsteil1Box, cbereich1Box);
    QWidget::setTabOrder(cbereich1Box, cbereich2Box);
    languageChange();

    // QComboBox raises activated when the user picks an entry, even the same one again, but not
    // when code changes the selection. Loading a record can therefore fill the boxes without these
    // slots writing anything back.
    connect(cuwBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_plondrek::cuwSlot);
    connect(cabgangBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_plondrek::cabgangSlot);
    connect(cortsteil1Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_plondrek::cortsteil1Slot);
    connect(cbereich1Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_plondrek::cbereich1Slot);
    connect(cortsteil2Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_plondrek::cortsteil2Slot);
    connect(cbereich2Box, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cbereich2Slot(); });
}

CFehlerorteItem_plondrek::~CFehlerorteItem_plondrek() = default;

void CFehlerorteItem_plondrek::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_plondrek"));
    fnrLabel->setText(QString());
    fuwLabel->setText(tr("UW/SSt"));
    fabgangLabel->setText(tr("Abgang"));
    fortsteil1Label->setText(tr("Ortsteil von"));
    fzwischenstationLabel->setText(tr("Bereich von"));
    fortsteil2Label->setText(tr("Ortsteil bis"));
    fundstationLabel->setText(tr("Bereich bis"));
}

// Each slot asks this before it touches the record. The null test is needed because
// ist_schreibgeschuetzt answers false for a null location.
bool CFehlerorteItem_plondrek::darf_schreiben() const
{
    return ffehlerort && fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
}

void CFehlerorteItem_plondrek::aktualisiere_aktiv()
{
    // In the generator mode the boxes are always usable, since nothing is written there. With a
    // null location they can be enabled too, but darf_schreiben still keeps the slots from
    // writing.
    const bool aktiv = fgenerator || (fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort));
    for (CComboBox* b : {cuwBox, cabgangBox, cortsteil1Box, cbereich1Box, cortsteil2Box, cbereich2Box})
        b->setEnabled(aktiv);
}

// Shows a record and leaves the generator mode. The boxes map to the record like this: substation
// to uwsw, Abgang to netzgrp, first district to ort, first area to zwischenstat, second district
// to strasse, second area to undstat. A null location just updates the enabled state and leaves
// the contents of the boxes as they are.
void CFehlerorteItem_plondrek::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    fgenerator = false;
    // Holds back signals of the item itself while it loads; those of the boxes are not blocked by
    // it.
    const QSignalBlocker sperre(this);
    ffehlerort = afehlerort;
    aktualisiere_aktiv();
    if (!ffehlerort) return;
    try {
        // The order matters: each load function reads the current text of the boxes before it, so
        // every stored value must be shown before the next list is fetched. Loading the Abgang
        // list before the substation is shown would fetch it for the wrong substation.
        ladeuwBox();
        zeige_wert(cuwBox, ffehlerort->gib_uwsw());
        ladeabgangBox();
        zeige_wert(cabgangBox, ffehlerort->gib_netzgrp());
        ladeortsteil1Box();
        zeige_wert(cortsteil1Box, ffehlerort->gib_ort());
        ladebereich1Box();
        zeige_wert(cbereich1Box, ffehlerort->gib_zwischenstat());
        ladeortsteil2Box();
        zeige_wert(cortsteil2Box, ffehlerort->gib_strasse());
        ladebereich2Box();
        zeige_wert(cbereich2Box, ffehlerort->gib_undstat());
    } catch (CFehlerBasis& fehler) {
        // After an error the boxes that were still to be loaded keep their old contents; the error
        // goes no further than this item.
        fang_element(fehler, "CFehlerorteItem_plondrek", __LINE__);
    }
}

void CFehlerorteItem_plondrek::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_plondrek::setze_aktiv(bool aaktiv)
{
    setze_bearbeitbar(aaktiv);
}

void CFehlerorteItem_plondrek::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_aktiv();
}

// The callers take 0 as "no such substation" and then fetch no lists. The ID is looked up from the
// shown text each time, so it follows the box without being stored.
unsigned CFehlerorteItem_plondrek::uw_id() const
{
    return CPLONDREK_FUNKTIONEN::gib_ID_uw(CQString(cuwBox->currentText()));
}

unsigned CFehlerorteItem_plondrek::abgang_id(unsigned uw) const
{
    return CPLONDREK_FUNKTIONEN::gib_ID_abgang(uw, CQString(cabgangBox->currentText()));
}

// The stored substation is passed along so that it can be shown even if the list does not contain
// it.
void CFehlerorteItem_plondrek::ladeuwBox()
{
    fuelle(cuwBox, CPLONDREK_FUNKTIONEN::gib_liste(LISTE_UMSPANNWERKE),
           ffehlerort ? ffehlerort->gib_uwsw() : CQString());
}

// Three outcomes: a blank substation empties the box, a known one refills it, and one without an
// ID leaves the entries as they were. No value is selected here; setze_fehlerort does that
// afterwards.
void CFehlerorteItem_plondrek::ladeabgangBox()
{
    if (cuwBox->currentText().isEmpty()) {
        cabgangBox->clear();
        return;
    }
    const unsigned uw = uw_id();
    if (uw != 0) fuelle(cabgangBox, CPLONDREK_FUNKTIONEN::gib_abgaenge(uw));
}

// Generator variant: the preset comes from the first location of the fault instead of from a
// record of the item's own. Without a first location, or with a blank substation in it, the
// ordinary loading is used.
void CFehlerorteItem_plondrek::ladeuwBox_autoVU()
{
    const CVDNFehlerort* erster = fstoerung ? fstoerung->gib_erster_fehlerort() : nullptr;
    if (!erster || erster->gib_uwsw().isEmpty()) {
        ladeuwBox();
        return;
    }
    fuelle(cuwBox, CPLONDREK_FUNKTIONEN::gib_liste(LISTE_UMSPANNWERKE), erster->gib_uwsw());
}

// Like ladeabgangBox, but the Abgang of the fault's first location is passed as the value to show,
// also after the user has picked another substation.
void CFehlerorteItem_plondrek::ladeabgangBox_autoVU()
{
    if (cuwBox->currentText().isEmpty()) {
        ladeabgangBox();
        return;
    }
    const unsigned uw = uw_id();
    if (uw == 0) return;
    const CVDNFehlerort* erster = fstoerung ? fstoerung->gib_erster_fehlerort() : nullptr;
    fuelle(cabgangBox, CPLONDREK_FUNKTIONEN::gib_abgaenge(uw), erster ? erster->gib_netzgrp() : CQString());
}

void CFehlerorteItem_plondrek::lade_ortsteile(CComboBox* b, bool aus_stationen)
{
    // Cleared before the lookups, so a missing substation leaves the box empty instead of showing
    // districts of the previous one.
    b->clear();
    const unsigned uw = uw_id();
    if (uw == 0) return;
    const unsigned abgang = abgang_id(uw);
    if (aus_stationen) {
        // The station list needs a known Abgang; without one the box stays empty. The ordinary
        // list below is asked even with the Abgang ID 0.
        if (abgang != 0) fuelle(b, CPLONDREK_FUNKTIONEN::gib_ortsteile_aus_stationen(uw, abgang));
        return;
    }
    fuelle(b, CPLONDREK_FUNKTIONEN::gib_ortsteile(uw, abgang));
}

// Takes the district box as a parameter so that both pairs of boxes share this code. The
// district's text is passed on even if it is blank, so areas can be offered before a district is
// chosen.
void CFehlerorteItem_plondrek::lade_bereiche(CComboBox* ortsteil, CComboBox* b)
{
    b->clear();
    const unsigned uw = uw_id();
    if (uw == 0) return;
    fuelle(b, CPLONDREK_FUNKTIONEN::gib_bereiche(uw, abgang_id(uw), CQString(ortsteil->currentText())));
}

bool CFehlerorteItem_plondrek::ladeortsteil1Box()
{
    // In the generator mode the districts come from the stations of the Abgang, otherwise from the
    // general list; the second box always uses the general list.
    lade_ortsteile(cortsteil1Box, fgenerator);
    return false;
}

bool CFehlerorteItem_plondrek::ladeortsteil2Box()
{
    lade_ortsteile(cortsteil2Box, false);
    return false;
}

bool CFehlerorteItem_plondrek::ladebereich1Box()
{
    lade_bereiche(cortsteil1Box, cbereich1Box);
    return false;
}

bool CFehlerorteItem_plondrek::ladebereich2Box()
{
    lade_bereiche(cortsteil2Box, cbereich2Box);
    return false;
}

// A new substation makes the choices below it meaningless, so the slot blanks them on screen and
// fetches the Abgang list anew. In the generator mode it only reloads that list and sends no
// signal; the signal comes with the choice of an Abgang or district.
void CFehlerorteItem_plondrek::cuwSlot(int)
{
    if (fgenerator) {
        ladeabgangBox_autoVU();
        return;
    }
    if (!darf_schreiben()) return;
    cabgangBox->setze_aktuellen_text(CQString());
    const CQString uw(cuwBox->currentText());
    // Written before the dependent boxes are dealt with, from the text read above.
    ffehlerort->setze_uwsw(uw);
    if (uw.isEmpty())
        cabgangBox->clear();
    else
        ladeabgangBox();
    for (CComboBox* b : {cortsteil1Box, cortsteil2Box, cbereich1Box, cbereich2Box})
        b->setze_aktuellen_text(CQString());
}

void CFehlerorteItem_plondrek::cabgangSlot(int)
{
    if (fgenerator) {
        // The old district goes first and the new list is loaded before the signal, so a directly
        // connected receiver that reads the boxes finds them matching the new Abgang.
        cortsteil1Box->setze_aktuellen_text(CQString());
        ladeortsteil1Box();
        emit wert_geandert_signal();
        return;
    }
    if (!darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(cabgangBox->currentText()));
    // The blanking must precede the reloading: the area lists are fetched by the text of their
    // district box, and an old district would narrow them wrongly.
    for (CComboBox* b : {cortsteil1Box, cortsteil2Box, cbereich1Box, cbereich2Box})
        b->setze_aktuellen_text(CQString());
    ladeortsteil1Box();
    ladeortsteil2Box();
    ladebereich1Box();
    ladebereich2Box();
}

// In the generator mode the choice is only announced. Otherwise the district is stored, and the
// first area box is blanked and refilled for it; the second pair of boxes is not affected.
void CFehlerorteItem_plondrek::cortsteil1Slot(int)
{
    if (fgenerator) {
        emit wert_geandert_signal();
        return;
    }
    if (!darf_schreiben()) return;
    ffehlerort->setze_ort(CQString(cortsteil1Box->currentText()));
    cbereich1Box->setze_aktuellen_text(CQString());
    ladebereich1Box();
}

// The second district is kept in the record's strasse field, as this item has no street.
void CFehlerorteItem_plondrek::cortsteil2Slot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_strasse(CQString(cortsteil2Box->currentText()));
    cbereich2Box->setze_aktuellen_text(CQString());
    ladebereich2Box();
}

// Stores the area and, if its district box is still blank, works the district out from the area.
// Example: with cortsteil1Box blank, a choice in cbereich1Box goes to zwischenstat, and the
// district found for it is shown and stored in ort. For the second pair the targets are undstat
// and strasse. The caller must have checked darf_schreiben, since ffehlerort is used without a
// test.
void CFehlerorteItem_plondrek::bereich_gewaehlt(CComboBox* ortsteil_box, CComboBox* bereich_box, bool erster)
{
    const CQString bereich(bereich_box->currentText());
    // The empty area clears the stored one.
    if (erster)
        ffehlerort->setze_zwischenstat(bereich);
    else
        ffehlerort->setze_undstat(bereich);
    // A district the user has already chosen is never replaced by the derived one.
    if (bereich.isEmpty() || !ortsteil_box->currentText().isEmpty()) return;
    const CQString ortsteil = CPLONDREK_FUNKTIONEN::gib_ortsteil_aus_bereich(bereich);
    if (ortsteil.isEmpty()) return;
    ortsteil_box->setze_aktuellen_text(ortsteil);
    // Stored here explicitly, because a selection made by code does not run the district slot.
    // That slot would also blank the area that was just chosen.
    if (erster)
        ffehlerort->setze_ort(ortsteil);
    else
        ffehlerort->setze_strasse(ortsteil);
}

void CFehlerorteItem_plondrek::cbereich1Slot(int)
{
    if (!darf_schreiben()) return;
    bereich_gewaehlt(cortsteil1Box, cbereich1Box, true);
}

void CFehlerorteItem_plondrek::cbereich2Slot()
{
    if (!darf_schreiben()) return;
    bereich_gewaehlt(cortsteil2Box, cbereich2Box, false);
}

// Switches the item to the generator mode, in which it serves to pick a substation, an Abgang and
// a district for a fault. The pointer is kept and read again when the user picks another
// substation, so the fault must live as long as the item is used this way.
void CFehlerorteItem_plondrek::setze_stoerung(const CStoerung* astoerung)
{
    // Set before the calls below, because aktualisiere_aktiv and ladeortsteil1Box both behave
    // differently by this flag.
    fgenerator = true;
    fstoerung = astoerung;
    aktualisiere_aktiv();
    // What stays visible is the substation, the Abgang and the first district with their labels;
    // the second pair, the areas, the number and the line have no use in this mode.
    for (QWidget* w : std::initializer_list<QWidget*>{line1, fnrLabel, fzwischenstationLabel, cbereich1Box,
                                                      fortsteil2Label, cortsteil2Box, fundstationLabel, cbereich2Box})
        w->hide();
    try {
        const bool mit_orten = fstoerung && fstoerung->hat_fehlerorte();
        // Stays null for a missing fault or one without locations; then the ordinary load
        // functions run and no preset is selected.
        const CVDNFehlerort* erster = mit_orten ? fstoerung->gib_erster_fehlerort() : nullptr;
        CQString uw;
        if (erster) {
            uw = erster->gib_uwsw();
            ladeuwBox_autoVU();
        } else {
            ladeuwBox();
        }
        // Must be set before the Abgang list is loaded, which is fetched for the substation shown
        // here.
        cuwBox->setze_aktuellen_text(uw);
        CQString abgang;
        if (erster) {
            abgang = erster->gib_netzgrp();
            ladeabgangBox_autoVU();
        } else {
            ladeabgangBox();
        }
        // An empty box, for instance after a blank substation, is skipped.
        if (cabgangBox->count() > 0) cabgangBox->setze_aktuellen_text(abgang);
        ladeortsteil1Box();
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItem_plondrek", __LINE__);
    }
}

// ---------------------------------------------------------------------------
// Low voltage

CFehlerorteItem_ns_plondrek::CFehlerorteItem_ns_plondrek(QWidget* eltern)
    : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_ns_plondrek"));
    // Here gridLayout_2 is the outer frame and gridLayout the inner grid of the fields, unlike in
    // the medium-voltage item, where gridLayout is the outer one.
    gridLayout_2 = fehlerortitem::rahmen(this, "gridLayout_2", 3, 1, fnrLabel, line1);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(4);
    fortsteilLabel_2 = beschriftung(this, "fortsteilLabel_2", false);
    cortsteilBox = fehlerortitem::auswahl(this, "cortsteilBox", 160, 32767);
    fstrasseLabel = beschriftung(this, "fstrasseLabel", false);
    cstrasseBox = fehlerortitem::auswahl(this, "cstrasseBox", 160, 32767);
    fangabenLabel = beschriftung(this, "fangabenLabel", false);
    fangabenEdit = fehlerortitem::freitext(this, "fangabenEdit");
    fausfallbereicheLabel = beschriftung(this, "fausfallbereicheLabel", false);
    fausfallbereicheEdit = fehlerortitem::freitext(this, "fausfallbereicheEdit");
    gridLayout->addWidget(fortsteilLabel_2, 0, 0);
    gridLayout->addWidget(cortsteilBox, 0, 1);
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    gridLayout->addWidget(fstrasseLabel, 0, 3);
    gridLayout->addWidget(cstrasseBox, 0, 4);
    gridLayout->addWidget(fangabenLabel, 1, 0);
    // The free-text fields span columns 1 to 4, as wide as both boxes and the gap between them in
    // the first row.
    gridLayout->addWidget(fangabenEdit, 1, 1, 1, 4);
    gridLayout->addWidget(fausfallbereicheLabel, 2, 0);
    gridLayout->addWidget(fausfallbereicheEdit, 2, 1, 1, 4);
    fehlerortitem::schliesse_rahmen(gridLayout_2, gridLayout, 3);
    languageChange();

    connect(cortsteilBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ns_plondrek::cortsteilSlot);
    connect(cstrasseBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ns_plondrek::cstrasseSlot);
    // Unlike activated on the boxes, textChanged also fires when code sets the text, so these two
    // slots run during loading and rely on fladend to stay without effect.
    connect(fausfallbereicheEdit, &QLineEdit::textChanged, this,
            [this](const QString&) { causfallbereicheTextSlot(); });
    connect(fangabenEdit, &QLineEdit::textChanged, this, [this](const QString&) { ortsangabeSlot(); });
    QWidget::setTabOrder(cortsteilBox, cstrasseBox);
    QWidget::setTabOrder(cstrasseBox, fangabenEdit);
    QWidget::setTabOrder(fangabenEdit, fausfallbereicheEdit);
}

CFehlerorteItem_ns_plondrek::~CFehlerorteItem_ns_plondrek() = default;

void CFehlerorteItem_ns_plondrek::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_ns_plondrek"));
    fnrLabel->setText(QString());
    fortsteilLabel_2->setText(tr("Ortsteil"));
    fstrasseLabel->setText(tr("Straße"));
    fangabenLabel->setText(tr("Sonstige Ortsangaben"));
    fausfallbereicheLabel->setText(tr("Ausfallbereiche"));
}

bool CFehlerorteItem_ns_plondrek::darf_schreiben() const
{
    // Compared with the medium-voltage item, fladend is an added condition; without it, loading
    // would write the shown texts back into the record.
    return ffehlerort && !fladend && fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
}

void CFehlerorteItem_ns_plondrek::aktualisiere_aktiv()
{
    const bool aktiv = fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
    cortsteilBox->setEnabled(aktiv);
    cstrasseBox->setEnabled(aktiv);
    // The line edits are switched through their own setze_aktiv, not through setEnabled as the
    // boxes are.
    fangabenEdit->setze_aktiv(aktiv);
    fausfallbereicheEdit->setze_aktiv(aktiv);
}

// Shows a record using the same fields as the medium-voltage item but with other contents: ort
// holds the district, strasse the street, netzgrp the further details of the place and stkabk the
// outage areas. With a null location the enabled state is updated and the old contents stay.
void CFehlerorteItem_ns_plondrek::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    const QSignalBlocker sperre(this);
    ffehlerort = afehlerort;
    aktualisiere_aktiv();
    if (!ffehlerort) return;
    // Filling the line edits sets off their slots: they write nothing now.
    fladend = true;
    try {
        const CQString ortsteil = ffehlerort->gib_ort();
        CPLONDREK_FUNKTIONEN::fuelle_combobox(cortsteilBox,
                                              CPLONDREK_FUNKTIONEN::gib_liste(LISTE_ORTSTEILE), ortsteil,
                                              true, true);
        // Without a district no streets are looked up; the list is empty, and the stored street is
        // still passed on as the value to show.
        const QList<CQString> strassen =
            ortsteil.isEmpty() ? QList<CQString>() : CPLONDREK_FUNKTIONEN::gib_strassen(ortsteil);
        CPLONDREK_FUNKTIONEN::fuelle_combobox(cstrasseBox, strassen, ffehlerort->gib_strasse(), true, true);
        fangabenEdit->setze_text(ffehlerort->gib_netzgrp());
        fausfallbereicheEdit->setze_text(ffehlerort->gib_stkabk());
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItem_ns_plondrek", __LINE__);
    }
    // Placed after the catch block, so that a CFehlerBasis error during loading does not leave the
    // item refusing every later input.
    fladend = false;
}

void CFehlerorteItem_ns_plondrek::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_ns_plondrek::setze_aktiv(bool aaktiv)
{
    setze_bearbeitbar(aaktiv);
}

void CFehlerorteItem_ns_plondrek::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_aktiv();
}

void CFehlerorteItem_ns_plondrek::cortsteilSlot(int)
{
    if (!darf_schreiben()) return;
    const CQString ortsteil(cortsteilBox->currentText());
    // A blank district empties the street list and clears both fields in the record, since a
    // street makes no sense here without its district.
    if (ortsteil.isEmpty()) {
        CPLONDREK_FUNKTIONEN::fuelle_combobox(cstrasseBox, {}, CQString(), true, true);
        ffehlerort->setze_ort(CQString());
        ffehlerort->setze_strasse(CQString());
        return;
    }
    // Offers the streets of the new district with no street passed as the value; the record gets
    // its street when the user picks one in cstrasseSlot.
    CPLONDREK_FUNKTIONEN::fuelle_combobox(cstrasseBox, CPLONDREK_FUNKTIONEN::gib_strassen(ortsteil), CQString(),
                                          false, true);
    ffehlerort->setze_ort(ortsteil);
}

void CFehlerorteItem_ns_plondrek::cstrasseSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_strasse(CQString(cstrasseBox->currentText()));
}

void CFehlerorteItem_ns_plondrek::causfallbereicheTextSlot()
{
    if (!darf_schreiben()) return;
    // Runs on every change of the text, so the record follows the typing and needs no separate
    // step to take the value over.
    ffehlerort->setze_stkabk(fausfallbereicheEdit->gib_text());
}

void CFehlerorteItem_ns_plondrek::ortsangabeSlot()
{
    if (!darf_schreiben()) return;
    // The counterpart of loading fangabenEdit from netzgrp in setze_fehlerort; both must name the
    // same field.
    ffehlerort->setze_netzgrp(fangabenEdit->gib_text());
}

// ---------------------------------------------------------------------------

void registriere_fehlerortitems_plondrek()
{
    // Neither kind sets a preparation step, and the factories ignore the form argument. The new
    // item belongs to the parent widget passed in.
    SKundenitemArt mittel;
    mittel.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_plondrek(eltern);
    };
    registriere_kundenitem(EKundenitem::plondrek, mittel);
    SKundenitemArt nieder;
    nieder.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_ns_plondrek(eltern);
    };
    registriere_kundenitem(EKundenitem::ns_plondrek, nieder);
}

// A single call for callers that want both groups of items registered.
void registriere_fehlerortitems_ruskel_plondrek()
{
    registriere_fehlerortitems_ruskel();
    registriere_fehlerortitems_plondrek();
}
