/*
 * Builds the RUSKEL fault-location items, one for medium and one for low voltage, and registers
 * how they are created and prepared. Each item fills its boxes from the CRUSKEL_fe lookups, shows
 * the record's values in them, and writes the user's picks back into the same CVDNFehlerort
 * through its slots. The boxes hang together: municipality decides the districts, district decides
 * the stations or streets, so they must be filled and shown in that order. The lookups are static
 * and shared by all items, kept apart by a set number: 1 and 2 for the two ends of the
 * medium-voltage stretch, 0 for low voltage. The medium-voltage item also has a generator mode,
 * which offers values from a whole fault and writes to no record.
 */
#include "zevav/entry/fehlerortitems_ruskel.h"

#include "zevav/entry/fehlerortitem_hilfen.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/master/lookups/ruskel_fe.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <set>

namespace {

using fehlerortitem::fuelle;
using fehlerortitem::ist_schreibgeschuetzt;
using kundeneintritt::beschriftung;

CComboBox* box(QWidget* item, const char* name, int min_breite, int max_breite)
{
    return fehlerortitem::auswahl(item, name, min_breite, max_breite);
}

// Only the first part of each map entry goes into a box. The matching number is not stored there;
// it is looked up again from the shown text, so that text must stay exactly as it is in the map.
QStringList namen(const CRUSKEL_fe::Karte& karte)
{
    QStringList l;
    for (const auto& eintrag : karte) l << eintrag.first;
    return l;
}

// "district..municipality" of the all-districts list, both parts trimmed.
bool teile_ortsteil(const CQString& text, CQString& ortsteil, CQString& gemeinde)
{
    // Cuts at the first two "..": "Altdorf.. Neustadt..12" gives ortsteil "Altdorf" and gemeinde
    // "Neustadt", and the rest is dropped. A text without ".." is a plain district name: the
    // result is false and both outputs stay untouched.
    const int pos = text.indexOf(QStringLiteral(".."));
    if (pos < 0) return false;
    ortsteil = CQString(text.left(pos).trimmed());
    const QString rest = text.mid(pos + 2);
    const int ende = rest.indexOf(QStringLiteral(".."));
    gemeinde = CQString((ende < 0 ? rest : rest.left(ende)).trimmed());
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Medium voltage

CFehlerorteItem_ruskel::CFehlerorteItem_ruskel(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_ruskel"));
    // Has to come before languageChange, which uses fnrLabel without a null test.
    gridLayout = fehlerortitem::rahmen(this, "gridLayout", 3, 2, fnrLabel, line1);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(4);
    fuwLabel = beschriftung(this, "fuwLabel", false);
    cuwBox = box(this, "cuwBox", 160, 250);
    fabgangLabel = beschriftung(this, "fabgangLabel", false);
    // 45 pixels, wider only as far as its numbers need.
    cabgangBox = box(this, "cabgangBox", 45, 250);
    cabgangBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cabgangBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fgemeinde1Label = beschriftung(this, "fgemeinde1Label", false);
    cgemeinde1Box = box(this, "cgemeinde1Box", 160, 250);
    fortsteil1Label = beschriftung(this, "fortsteil1Label", false);
    cortsteil1Box = box(this, "cortsteil1Box", 160, 250);
    fzwischenstationLabel = beschriftung(this, "fzwischenstationLabel", false);
    fzwischenstationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cstation1Box = box(this, "cstation1Box", 160, 250);
    fgemeinde2Label = beschriftung(this, "fgemeinde2Label", false);
    cgemeinde2Box = box(this, "cgemeinde2Box", 160, 250);
    fortsteil2Label = beschriftung(this, "fortsteil2Label", false);
    cortsteil2Box = box(this, "cortsteil2Box", 160, 250);
    fundstationLabel = beschriftung(this, "fundstationLabel", false);
    fundstationLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cstation2Box = box(this, "cstation2Box", 160, 250);
    // Each row of the table is a grid row, and a nullptr leaves its cell empty. The first row
    // therefore ends after the feeder box, while the two end points below line up column by
    // column. The table holds const pointers, hence the const_cast for addWidget.
    const QWidget* zeilen[3][6] = {
        {fuwLabel, cuwBox, fabgangLabel, cabgangBox, nullptr, nullptr},
        {fgemeinde1Label, cgemeinde1Box, fortsteil1Label, cortsteil1Box, fzwischenstationLabel, cstation1Box},
        {fgemeinde2Label, cgemeinde2Box, fortsteil2Label, cortsteil2Box, fundstationLabel, cstation2Box},
    };
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s)
            if (zeilen[z][s]) gridLayout1->addWidget(const_cast<QWidget*>(zeilen[z][s]), z, s);
    // The feeder box shares its column with the much wider district boxes; without the alignment
    // it would not stay next to its label.
    gridLayout1->setAlignment(cabgangBox, Qt::AlignLeft);
    fehlerortitem::schliesse_rahmen(gridLayout, gridLayout1, 3);

    QWidget::setTabOrder(cuwBox, cabgangBox);
    QWidget::setTabOrder(cabgangBox, cgemeinde1Box);
    QWidget::setTabOrder(cgemeinde1Box, cortsteil1Box);
    QWidget::setTabOrder(cortsteil1Box, cstation1Box);
    QWidget::setTabOrder(cstation1Box, cgemeinde2Box);
    QWidget::setTabOrder(cgemeinde2Box, cortsteil2Box);
    QWidget::setTabOrder(cortsteil2Box, cstation2Box);
    languageChange();

    CRUSKEL_fe::vergiss_ortsteil1();
    // All eight boxes use activated, which Qt emits only for a choice by the user. Refilling a box
    // or setting its text in code therefore starts no slot and writes nothing into the record.
    connect(cuwBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_ruskel::cuwSlot);
    connect(cabgangBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_ruskel::cabgangSlot);
    connect(cgemeinde1Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ruskel::cgemeinde1Slot);
    connect(cortsteil1Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ruskel::cortsteil1Slot);
    connect(cstation1Box, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_ruskel::cstation1Slot);
    connect(cgemeinde2Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ruskel::cgemeinde2Slot);
    connect(cortsteil2Box, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ruskel::cortsteil2Slot);
    connect(cstation2Box, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cstation2Slot(); });
}

CFehlerorteItem_ruskel::~CFehlerorteItem_ruskel() = default;

// Also empties the number label, so the number appears only when setze_nummer is called
// afterwards. The constructor calls this once, after all labels exist.
void CFehlerorteItem_ruskel::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_ruskel"));
    fnrLabel->setText(QString());
    fuwLabel->setText(tr("UW/SH/S"));
    fabgangLabel->setText(tr("Abgang"));
    fgemeinde1Label->setText(tr("Gemeinde"));
    fortsteil1Label->setText(tr("Ortsteil"));
    fzwischenstationLabel->setText(tr("zwischen Station"));
    fgemeinde2Label->setText(tr("Gemeinde"));
    fortsteil2Label->setText(tr("Ortsteil"));
    fundstationLabel->setText(tr("und Station"));
}

// The slots use ffehlerort without a null test of their own once this has returned true. Every
// slot that writes must ask here first.
bool CFehlerorteItem_ruskel::darf_schreiben() const
{
    return ffehlerort && fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
}

// Generator mode wins over everything else: the boxes are then enabled without asking fbearbeitbar
// or the record. Must run again whenever the mode, the record or the flag changes.
void CFehlerorteItem_ruskel::aktualisiere_aktiv()
{
    const bool aktiv = fgenerator || (fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort));
    for (CComboBox* b : {cuwBox, cabgangBox, cgemeinde1Box, cortsteil1Box, cstation1Box, cgemeinde2Box,
                         cortsteil2Box, cstation2Box})
        b->setEnabled(aktiv);
}

// Leaves generator mode and fills the boxes from top to bottom. Each loader reads the text of the
// boxes above it, so a box must show its value before the next one is loaded: the municipality's
// text gives the number for the districts, the district's text the number for the stations. With a
// null record the boxes keep their old contents. If a lookup throws, the error is handled here and
// the boxes not yet reached stay as they were.
void CFehlerorteItem_ruskel::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    fgenerator = false;
    // Blocks only the signals of this item, not those of its boxes.
    const QSignalBlocker sperre(this);
    ffehlerort = afehlerort;
    aktualisiere_aktiv();
    if (!ffehlerort) return;
    // A value not in its list stands first; the empty entry at the end keeps
    // the empty choice.
    auto zeige = [](CComboBox* b, bool gefunden, const CQString& wert) {
        if (!gefunden && !wert.isEmpty()) b->addItem(QString(), QVariant());
        b->setze_aktuellen_text(wert);
    };
    try {
        ladeuwBox();
        // These two lists are not searched for the value, so false is passed and an empty entry is
        // added whenever the record has a substation. The feeder below is treated the same way.
        zeige(cuwBox, false, ffehlerort->gib_uwsw());
        ladeabgangBox();
        zeige(cabgangBox, false, ffehlerort->gib_netzgrp());
        // The loader runs as an argument, so the box is already filled when zeige adds its entry
        // or sets the text. The record's fields serve here under other names: stkabk and ort hold
        // the first municipality and district, stknam and strasse the second pair.
        zeige(cgemeinde1Box, ladegemeinde1Box(), ffehlerort->gib_stkabk());
        zeige(cortsteil1Box, ladeortsteil1Box(), ffehlerort->gib_ort());
        zeige(cstation1Box, ladestation1Box(), gespeicherte_station(true));
        zeige(cgemeinde2Box, ladegemeinde2Box(), ffehlerort->gib_stknam());
        zeige(cortsteil2Box, ladeortsteil2Box(), ffehlerort->gib_strasse());
        zeige(cstation2Box, ladestation2Box(), gespeicherte_station(false));
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItem_ruskel", __LINE__);
    }
}

void CFehlerorteItem_ruskel::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_ruskel::setze_aktiv(bool aaktiv)
{
    setze_bearbeitbar(aaktiv);
}

// The flag is kept apart from the record's write protection; both must allow editing, so setting
// it to true does not unlock a protected record.
void CFehlerorteItem_ruskel::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_aktiv();
}

void CFehlerorteItem_ruskel::ladeuwBox()
{
    fuelle(cuwBox, CRUSKEL_fe::gib_uw_liste());
}

void CFehlerorteItem_ruskel::ladeabgangBox()
{
    fuelle(cabgangBox, CRUSKEL_fe::gib_abgangsliste());
}

// Generator mode: offers only the substations of the fault's own locations. The set removes
// duplicates and sorts, so locations with "B", "A", "B" give the entries A and B. Without a fault,
// without a first location, or when that first location has no substation, the full list is loaded
// instead, even if later locations have one.
void CFehlerorteItem_ruskel::ladeuwBox_autoVU()
{
    const CVDNFehlerort* erster = fstoerung ? fstoerung->gib_erster_fehlerort() : nullptr;
    if (!erster || erster->gib_uwsw().isEmpty()) {
        ladeuwBox();
        return;
    }
    std::set<CQString> uws;
    for (const CVDNFehlerort* fo : fstoerung->gib_fehlerorte())
        if (fo) uws.insert(fo->gib_uwsw());
    cuwBox->clear();
    for (const CQString& uw : uws) cuwBox->addItem(uw, QVariant());
}

// Offers the feeders of those locations whose substation equals the text now shown, so cuwBox must
// be set first. With no substation shown, no fault or no match, it falls back to the full feeder
// list.
void CFehlerorteItem_ruskel::ladeabgangBox_autoVU()
{
    const QString uw = cuwBox->currentText();
    if (uw.isEmpty() || !fstoerung) {
        ladeabgangBox();
        return;
    }
    std::set<CQString> abgaenge;
    for (const CVDNFehlerort* fo : fstoerung->gib_fehlerorte())
        if (fo && fo->gib_uwsw() == uw) abgaenge.insert(fo->gib_netzgrp());
    if (abgaenge.empty()) {
        ladeabgangBox();
        return;
    }
    cabgangBox->clear();
    for (const CQString& a : abgaenge) cabgangBox->addItem(a, QVariant());
}

// Refills the box and reports whether wert is in the new list. The answer concerns the list alone;
// the caller decides what the box shows. satz is the shared set to read: 1 or 2 here, depending on
// the row.
bool CFehlerorteItem_ruskel::lade_gemeinden(CComboBox* b, int satz, const CQString& wert)
{
    const QStringList liste = namen(CRUSKEL_fe::gib_gemeinden(satz));
    fuelle(b, liste);
    return liste.contains(wert);
}

// The municipality's number comes from the text its box shows at this moment, not from the record.
// Call this only after the municipality box has been set.
bool CFehlerorteItem_ruskel::lade_ortsteile(CComboBox* gemeinde, CComboBox* b, int satz, const CQString& wert)
{
    const CQString nr = CRUSKEL_fe::gib_gemeinde_nr(satz, CQString(gemeinde->currentText()));
    const QStringList liste = namen(CRUSKEL_fe::gib_ortsteile(satz, nr));
    fuelle(b, liste);
    return liste.contains(wert);
}

// Goes from the shown municipality to its number, from the shown district to its number, and from
// there to the list. Both boxes must show their final texts before the call.
bool CFehlerorteItem_ruskel::lade_stationen(CComboBox* gemeinde, CComboBox* ortsteil, CComboBox* b, int satz,
                                            const CQString& wert)
{
    // The district map is shared: this item's municipality's districts
    // first, so that the shown district's number is found.
    const CQString gemeinde_nr = CRUSKEL_fe::gib_gemeinde_nr(satz, CQString(gemeinde->currentText()));
    // The returned map is not needed; the call is made for its effect on the shared one. Another
    // item may have loaded the districts of a different municipality there in the meantime. An
    // empty number or "0" names no municipality and is skipped.
    if (!gemeinde_nr.isEmpty() && gemeinde_nr != QLatin1String("0")) CRUSKEL_fe::gib_ortsteile(satz, gemeinde_nr);
    const CQString nr = CRUSKEL_fe::gib_ortsteil_nr(satz, CQString(ortsteil->currentText()));
    const QStringList liste = CRUSKEL_fe::gib_strassen_oder_stationen(satz, nr);
    fuelle(b, liste);
    return liste.contains(wert);
}

// In generator mode the answer is true whatever the list holds, as there is no record value to be
// found. ladeortsteil1Box does the same.
bool CFehlerorteItem_ruskel::ladegemeinde1Box()
{
    const bool gefunden = lade_gemeinden(cgemeinde1Box, 1, ffehlerort ? ffehlerort->gib_stkabk() : CQString());
    return fgenerator || gefunden;
}

bool CFehlerorteItem_ruskel::ladegemeinde2Box()
{
    return lade_gemeinden(cgemeinde2Box, 2, ffehlerort ? ffehlerort->gib_stknam() : CQString());
}

bool CFehlerorteItem_ruskel::ladeortsteil1Box()
{
    const bool gefunden =
        lade_ortsteile(cgemeinde1Box, cortsteil1Box, 1, ffehlerort ? ffehlerort->gib_ort() : CQString());
    return fgenerator || gefunden;
}

bool CFehlerorteItem_ruskel::ladeortsteil2Box()
{
    return lade_ortsteile(cgemeinde2Box, cortsteil2Box, 2, ffehlerort ? ffehlerort->gib_strasse() : CQString());
}

// Joins the two stored parts with one blank, as the box shows them: "1234567" and "Nord" give
// "1234567 Nord". The first station lies in betriebsmittelname and zwischenstat, the second in
// betriebsmittelkenn and undstat. station_gewaehlt compares against this same text, so the format
// must not change in one place alone.
CQString CFehlerorteItem_ruskel::gespeicherte_station(bool erste) const
{
    if (!ffehlerort) return CQString();
    const CVDNFehlerort& fo = *ffehlerort;
    if (erste) return CQString(fo.gib_betriebsmittelname() + QLatin1Char(' ') + fo.gib_zwischenstat());
    return CQString(fo.gib_betriebsmittelkenn() + QLatin1Char(' ') + fo.gib_undstat());
}

bool CFehlerorteItem_ruskel::ladestation1Box()
{
    return lade_stationen(cgemeinde1Box, cortsteil1Box, cstation1Box, 1, gespeicherte_station(true));
}

bool CFehlerorteItem_ruskel::ladestation2Box()
{
    return lade_stationen(cgemeinde2Box, cortsteil2Box, cstation2Box, 2, gespeicherte_station(false));
}

// In generator mode a new substation only narrows the feeder list. With a record the substation is
// written and the feeder list stays, because there it does not depend on the substation.
void CFehlerorteItem_ruskel::cuwSlot(int)
{
    if (fgenerator) {
        ladeabgangBox_autoVU();
        return;
    }
    if (!darf_schreiben()) return;
    ffehlerort->setze_uwsw(CQString(cuwBox->currentText()));
}

void CFehlerorteItem_ruskel::cabgangSlot(int)
{
    if (fgenerator || !darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(cabgangBox->currentText()));
}

// A pick here changes what the boxes to its right may offer. The districts are reloaded first, and
// the stations last, as their list hangs on the district then shown. Generator mode follows the
// same path without writing and stops after the districts, since its station box is hidden.
void CFehlerorteItem_ruskel::cgemeinde1Slot(int)
{
    if (!fgenerator && !darf_schreiben()) return;
    const CQString gemeinde(cgemeinde1Box->currentText());
    if (!fgenerator) ffehlerort->setze_stkabk(gemeinde);
    if (gemeinde.isEmpty()) CRUSKEL_fe::setze_ortsteile_zurueck(1);
    ladeortsteil1Box();
    if (fgenerator) return;
    // Refilling replaced the district list, so the record takes over whatever the box shows now;
    // otherwise it would keep a district of the former municipality.
    ffehlerort->setze_ort(CQString(cortsteil1Box->currentText()));
    ladestation1Box();
}

// Handles a pick from the all-districts list, whose entries carry the municipality too.
// "Altdorf..Neustadt" sets the municipality box to Neustadt and the district box to Altdorf, then
// reads the municipalities and that municipality's districts into the shared set, so that a
// following station load finds the numbers. For a plain district it returns false and changes
// neither box nor set. Writing to the record is left to the caller.
bool CFehlerorteItem_ruskel::ortsteil_gewaehlt(CComboBox* gemeinde_box, CComboBox* ortsteil_box, int satz,
                                               CQString& ortsteil, CQString& gemeinde)
{
    if (!teile_ortsteil(CQString(ortsteil_box->currentText()), ortsteil, gemeinde)) return false;
    gemeinde_box->setze_aktuellen_text(gemeinde);
    ortsteil_box->setze_aktuellen_text(ortsteil);
    CRUSKEL_fe::lese_gemeinde(satz);
    CRUSKEL_fe::lese_ortsteile(satz, CRUSKEL_fe::gib_gemeinde_nr(satz, gemeinde));
    return true;
}

// A combined entry writes municipality and district, a plain one the district alone.
void CFehlerorteItem_ruskel::cortsteil1Slot(int)
{
    if (!fgenerator && !darf_schreiben()) return;
    const CQString text(cortsteil1Box->currentText());
    CQString ortsteil;
    CQString gemeinde;
    if (ortsteil_gewaehlt(cgemeinde1Box, cortsteil1Box, 1, ortsteil, gemeinde)) {
        if (!fgenerator) {
            ffehlerort->setze_stkabk(gemeinde);
            ffehlerort->setze_ort(ortsteil);
        }
    } else if (!fgenerator) {
        ffehlerort->setze_ort(text);
    }
    // The generator has no record to watch, so it is told of the new district by signal; the
    // stations are not loaded because their box is hidden.
    if (fgenerator) {
        emit wert_geandert_signal();
        return;
    }
    ladestation1Box();
}

// Returns true when kenn and name are to be written. A list entry has seven characters of kenn,
// one separator, the name and two closing characters that are dropped: "1234567 Nord()" has 14
// characters, so name takes 14 - 10 = 4 from position 8, "Nord". The stored text has no such
// ending; split the same way, "1234567 Nord" would shrink to "No", which is why it is turned away
// first.
bool CFehlerorteItem_ruskel::station_gewaehlt(const CQString& text, const CQString& gespeichert, CQString& kenn,
                                              CQString& name) const
{
    // The entry that shows the stored station is no list entry.
    if (text == gespeichert) return false;
    // The empty choice is a real pick: both parts come back empty and the caller clears the stored
    // station.
    if (text.isEmpty()) {
        kenn = CQString();
        name = CQString();
        return true;
    }
    // Too short to hold anything behind the separator; the record stays as it is.
    if (text.size() <= 8) return false;
    kenn = CQString(text.left(7));
    name = CQString(text.mid(8, text.size() - 10));
    return true;
}

void CFehlerorteItem_ruskel::cstation1Slot(int)
{
    if (!darf_schreiben()) return;
    CQString kenn;
    CQString name;
    if (!station_gewaehlt(CQString(cstation1Box->currentText()), gespeicherte_station(true), kenn, name)) return;
    // kenn goes into betriebsmittelname for this station, while cstation2Slot puts it into
    // betriebsmittelkenn. These are the pairs gespeicherte_station reads back.
    ffehlerort->setze_betriebsmittelname(kenn);
    ffehlerort->setze_zwischenstat(name);
}

// Works as cgemeinde1Slot does, but on set 2 and without a generator branch, because
// setze_stoerung hides the boxes of this row.
void CFehlerorteItem_ruskel::cgemeinde2Slot(int)
{
    if (!darf_schreiben()) return;
    const CQString gemeinde(cgemeinde2Box->currentText());
    ffehlerort->setze_stknam(gemeinde);
    if (gemeinde.isEmpty()) CRUSKEL_fe::setze_ortsteile_zurueck(2);
    ladeortsteil2Box();
    ffehlerort->setze_strasse(CQString(cortsteil2Box->currentText()));
    ladestation2Box();
}

void CFehlerorteItem_ruskel::cortsteil2Slot(int)
{
    if (!darf_schreiben()) return;
    const CQString text(cortsteil2Box->currentText());
    CQString ortsteil;
    CQString gemeinde;
    if (ortsteil_gewaehlt(cgemeinde2Box, cortsteil2Box, 2, ortsteil, gemeinde)) {
        ffehlerort->setze_stknam(gemeinde);
        ffehlerort->setze_strasse(ortsteil);
    } else {
        ffehlerort->setze_strasse(text);
    }
    ladestation2Box();
}

void CFehlerorteItem_ruskel::cstation2Slot()
{
    if (!darf_schreiben()) return;
    CQString kenn;
    CQString name;
    if (!station_gewaehlt(CQString(cstation2Box->currentText()), gespeicherte_station(false), kenn, name)) return;
    ffehlerort->setze_betriebsmittelkenn(kenn);
    ffehlerort->setze_undstat(name);
}

// Switches to generator mode, hides what it does not use and starts from the values of the fault's
// first location. Without a location the full lists are loaded and the empty choice is set. The
// pointer is kept and read again by cuwSlot at every substation pick, so the fault must live as
// long as the item uses it.
void CFehlerorteItem_ruskel::setze_stoerung(const CStoerung* astoerung)
{
    fgenerator = true;
    fstoerung = astoerung;
    aktualisiere_aktiv();
    // The list type is spelled out because the entries are pointers to different classes, from
    // which a braced list could not deduce one type.
    for (QWidget* w : std::initializer_list<QWidget*>{line1, fnrLabel, fzwischenstationLabel, cstation1Box,
                                                      fgemeinde2Label, cgemeinde2Box, fortsteil2Label, cortsteil2Box,
                                                      fundstationLabel, cstation2Box})
        w->hide();
    // The shared district sets may still hold what another item loaded, so both are reset before
    // the municipality and district boxes are filled.
    CRUSKEL_fe::setze_ortsteile_zurueck(1);
    CRUSKEL_fe::setze_ortsteile_zurueck(2);
    try {
        const CVDNFehlerort* erster = fstoerung ? fstoerung->gib_erster_fehlerort() : nullptr;
        CQString uw;
        if (erster) {
            uw = erster->gib_uwsw();
            ladeuwBox_autoVU();
        } else {
            ladeuwBox();
        }
        // Must happen before the feeders are loaded: ladeabgangBox_autoVU reads the substation
        // from this box.
        cuwBox->setze_aktuellen_text(uw);
        CQString abgang;
        if (erster) {
            abgang = erster->gib_netzgrp();
            ladeabgangBox_autoVU();
        } else {
            ladeabgangBox();
        }
        cabgangBox->setze_aktuellen_text(abgang);
        ladegemeinde1Box();
        ladeortsteil1Box();
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItem_ruskel", __LINE__);
    }
}

// ---------------------------------------------------------------------------
// Low voltage

CFehlerorteItem_ns_ruskel::CFehlerorteItem_ns_ruskel(QWidget* eltern)
    : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_ns_ruskel"));
    gridLayout = fehlerortitem::rahmen(this, "gridLayout", 4, 1, fnrLabel, line1);

    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(4);
    fgemeindeLabel = beschriftung(this, "fgemeindeLabel", false);
    cgemeindeBox = box(this, "cgemeindeBox", 160, 32767);
    fortsteilLabel = beschriftung(this, "fortsteilLabel", false);
    cortsteilBox = box(this, "cortsteilBox", 160, 32767);
    fstrasseLabel = beschriftung(this, "fstrasseLabel", false);
    cstrasseBox = box(this, "cstrasseBox", 160, 32767);
    fangabenLabel = beschriftung(this, "fangabenLabel", false);
    fangabenEdit = fehlerortitem::freitext(this, "fangabenEdit");
    fausfallbereicheLabel = beschriftung(this, "fausfallbereicheLabel", false);
    fausfallbereicheEdit = fehlerortitem::freitext(this, "fausfallbereicheEdit");
    gridLayout1->addWidget(fgemeindeLabel, 0, 0);
    gridLayout1->addWidget(cgemeindeBox, 0, 1);
    gridLayout1->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 2);
    gridLayout1->addWidget(fortsteilLabel, 0, 3);
    gridLayout1->addWidget(cortsteilBox, 0, 4);
    gridLayout1->addWidget(fstrasseLabel, 1, 0);
    gridLayout1->addWidget(cstrasseBox, 1, 1);
    gridLayout1->addWidget(fangabenLabel, 2, 0);
    // Both free texts span columns 1 to 4, so they run below the spacer and the district box as
    // well.
    gridLayout1->addWidget(fangabenEdit, 2, 1, 1, 4);
    gridLayout1->addWidget(fausfallbereicheLabel, 3, 0);
    gridLayout1->addWidget(fausfallbereicheEdit, 3, 1, 1, 4);
    fehlerortitem::schliesse_rahmen(gridLayout, gridLayout1, 4);

    QWidget::setTabOrder(cgemeindeBox, cortsteilBox);
    QWidget::setTabOrder(cortsteilBox, cstrasseBox);
    QWidget::setTabOrder(cstrasseBox, fangabenEdit);
    QWidget::setTabOrder(fangabenEdit, fausfallbereicheEdit);
    languageChange();

    connect(cgemeindeBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ns_ruskel::cgemeindeSlot);
    connect(cortsteilBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ns_ruskel::cortsteilSlot);
    connect(cstrasseBox, QOverload<int>::of(&QComboBox::activated), this,
            &CFehlerorteItem_ns_ruskel::cstrasseSlot);
    // Unlike activated, textChanged is also emitted when code sets the text. That is why this item
    // needs fladend, which the medium-voltage item does without.
    connect(fausfallbereicheEdit, &QLineEdit::textChanged, this,
            [this](const QString&) { causfallbereicheTextSlot(); });
    connect(fangabenEdit, &QLineEdit::textChanged, this, [this](const QString&) { ortsangabeSlot(); });
}

CFehlerorteItem_ns_ruskel::~CFehlerorteItem_ns_ruskel() = default;

void CFehlerorteItem_ns_ruskel::languageChange()
{
    setWindowTitle(tr("CFehlerorteItem_ns_ruskel"));
    fnrLabel->setText(QString());
    fgemeindeLabel->setText(tr("Gemeinde"));
    fortsteilLabel->setText(tr("Ortsteil"));
    fstrasseLabel->setText(tr("Straße"));
    fangabenLabel->setText(tr("Sonstige Ortsangaben"));
    fausfallbereicheLabel->setText(tr("Ausfallbereiche"));
}

// fladend is the additional condition here: while setze_fehlerort fills the line edits, their
// slots run but are refused.
bool CFehlerorteItem_ns_ruskel::darf_schreiben() const
{
    return ffehlerort && !fladend && fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
}

void CFehlerorteItem_ns_ruskel::aktualisiere_aktiv()
{
    const bool aktiv = fbearbeitbar && !ist_schreibgeschuetzt(ffehlerort);
    for (CComboBox* b : {cgemeindeBox, cortsteilBox, cstrasseBox}) b->setEnabled(aktiv);
    fangabenEdit->setze_aktiv(aktiv);
    fausfallbereicheEdit->setze_aktiv(aktiv);
}

// Fills municipality, district and street in that order, as each list is looked up by the text
// shown in the box before it. The record's fields serve differently from the medium-voltage item:
// ort is the municipality, uwsw the district, netzgrp the other location details and stkabk the
// outage areas. With a null record the old contents stay, and the slots refuse to write.
void CFehlerorteItem_ns_ruskel::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    const QSignalBlocker sperre(this);
    ffehlerort = afehlerort;
    aktualisiere_aktiv();
    if (!ffehlerort) return;
    // Filling the line edits sets off their slots: they write nothing now.
    fladend = true;
    // Set 0 is shared by all low-voltage items, so it must not start with the districts left by
    // the one filled before.
    CRUSKEL_fe::setze_ortsteile_zurueck(0);
    try {
        // A value no longer in its list shows as empty; the record keeps it.
        const bool gemeinde = fuelle_gemeinden();
        cgemeindeBox->setze_aktuellen_text(gemeinde ? ffehlerort->gib_ort() : CQString());
        const bool ortsteil = fuelle_ortsteile();
        cortsteilBox->setze_aktuellen_text(ortsteil ? ffehlerort->gib_uwsw() : CQString());
        const bool strasse = fuelle_strassen();
        cstrasseBox->setze_aktuellen_text(strasse ? ffehlerort->gib_strasse() : CQString());
        fangabenEdit->setze_text(ffehlerort->gib_netzgrp());
        fausfallbereicheEdit->setze_text(ffehlerort->gib_stkabk());
    } catch (CFehlerBasis& fehler) {
        fang_element(fehler, "CFehlerorteItem_ns_ruskel", __LINE__);
    }
    // Stands behind the catch, so that after a lookup error handled there the item can be written
    // to again.
    fladend = false;
}

void CFehlerorteItem_ns_ruskel::setze_nummer(int anr)
{
    fnummer = anr;
    fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_ns_ruskel::setze_aktiv(bool aaktiv)
{
    setze_bearbeitbar(aaktiv);
}

void CFehlerorteItem_ns_ruskel::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_aktiv();
}

// Reports whether the record's municipality is in the new list, and false without a record.
// setze_fehlerort needs the answer to choose between value and empty; the slots ignore the results
// of these fill methods.
bool CFehlerorteItem_ns_ruskel::fuelle_gemeinden()
{
    const QStringList liste = namen(CRUSKEL_fe::gib_gemeinden(0));
    fuelle(cgemeindeBox, liste);
    return ffehlerort && liste.contains(ffehlerort->gib_ort());
}

// Looks the municipality's number up from the shown text, so cgemeindeBox must be set before. The
// district it searches for is in the record's uwsw.
bool CFehlerorteItem_ns_ruskel::fuelle_ortsteile()
{
    const CQString nr = CRUSKEL_fe::gib_gemeinde_nr(0, CQString(cgemeindeBox->currentText()));
    const QStringList liste = namen(CRUSKEL_fe::gib_ortsteile(0, nr));
    fuelle(cortsteilBox, liste);
    return ffehlerort && liste.contains(ffehlerort->gib_uwsw());
}

// Needs both the municipality and the district box in their final state. Called after every change
// of either, since the streets belong to the district shown.
bool CFehlerorteItem_ns_ruskel::fuelle_strassen()
{
    // The district map is shared: this item's municipality's districts
    // first, so that the shown district's number is found.
    const CQString gemeinde_nr = CRUSKEL_fe::gib_gemeinde_nr(0, CQString(cgemeindeBox->currentText()));
    if (!gemeinde_nr.isEmpty() && gemeinde_nr != QLatin1String("0")) CRUSKEL_fe::gib_ortsteile(0, gemeinde_nr);
    const CQString nr = CRUSKEL_fe::gib_ortsteil_nr(0, CQString(cortsteilBox->currentText()));
    const QStringList liste = CRUSKEL_fe::gib_strassen_oder_stationen(0, nr);
    fuelle(cstrasseBox, liste);
    return ffehlerort && liste.contains(ffehlerort->gib_strasse());
}

// Writes the municipality, reloads the districts and stores the district the refilled box shows,
// so that the record does not keep one from the former municipality. The streets come last because
// they depend on that district.
void CFehlerorteItem_ns_ruskel::cgemeindeSlot(int)
{
    if (!darf_schreiben()) return;
    const CQString gemeinde(cgemeindeBox->currentText());
    ffehlerort->setze_ort(gemeinde);
    if (gemeinde.isEmpty()) CRUSKEL_fe::setze_ortsteile_zurueck(0);
    fuelle_ortsteile();
    ffehlerort->setze_uwsw(CQString(cortsteilBox->currentText()));
    fuelle_strassen();
}

// A combined entry such as "Altdorf..Neustadt" is split: both parts are written, both boxes reset
// to the plain names, and set 0 read again for Neustadt, so that fuelle_strassen finds the
// district's number. A plain entry only changes the district.
void CFehlerorteItem_ns_ruskel::cortsteilSlot(int)
{
    if (!darf_schreiben()) return;
    const CQString text(cortsteilBox->currentText());
    CQString ortsteil;
    CQString gemeinde;
    if (teile_ortsteil(text, ortsteil, gemeinde)) {
        ffehlerort->setze_ort(gemeinde);
        ffehlerort->setze_uwsw(ortsteil);
        cgemeindeBox->setze_aktuellen_text(gemeinde);
        cortsteilBox->setze_aktuellen_text(ortsteil);
        CRUSKEL_fe::lese_gemeinde(0);
        CRUSKEL_fe::lese_ortsteile(0, CRUSKEL_fe::gib_gemeinde_nr(0, gemeinde));
    } else {
        ffehlerort->setze_uwsw(text);
    }
    fuelle_strassen();
}

void CFehlerorteItem_ns_ruskel::cstrasseSlot(int)
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_strasse(CQString(cstrasseBox->currentText()));
}

// Runs at every change of the text, so the record follows each keystroke and needs no separate
// step to take the text over.
void CFehlerorteItem_ns_ruskel::causfallbereicheTextSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_stkabk(fausfallbereicheEdit->gib_text());
}

void CFehlerorteItem_ns_ruskel::ortsangabeSlot()
{
    if (!darf_schreiben()) return;
    ffehlerort->setze_netzgrp(fangabenEdit->gib_text());
}

// ---------------------------------------------------------------------------

void registriere_fehlerortitems_ruskel()
{
    // Each kind gets two functions: erzeuge makes an item under the given parent widget,
    // vorbereiten reads the lookup data the items draw on and returns the error text. Neither uses
    // the entry form it is handed.
    SKundenitemArt mittel;
    mittel.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_ruskel(eltern);
    };
    mittel.vorbereiten = [](CStoerung&, CErfassungsform*) {
        CQString fehler = CRUSKEL_fe::lese_uw_daten();
        CRUSKEL_fe::lese_abgangsnummern();
        // The municipalities are read once for each end of the stretch, as sets 1 and 2 are kept
        // separately. Error texts are appended, so a failure in one read does not stop the next or
        // hide an earlier message.
        fehler += CRUSKEL_fe::lese_gemeinde(1);
        fehler += CRUSKEL_fe::lese_gemeinde(2);
        return fehler;
    };
    registriere_kundenitem(EKundenitem::ruskel, mittel);

    SKundenitemArt nieder;
    nieder.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_ns_ruskel(eltern);
    };
    // Low voltage needs only the municipalities of set 0 beforehand; districts and streets are
    // fetched when the boxes are filled.
    nieder.vorbereiten = [](CStoerung&, CErfassungsform*) { return CRUSKEL_fe::lese_gemeinde(0); };
    registriere_kundenitem(EKundenitem::ns_ruskel, nieder);
}
