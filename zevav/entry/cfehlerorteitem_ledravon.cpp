/*
 * Shows four rows, each a station box and a bay box, and writes a pick straight into the bound
 * fault-location record. setze_fehlerort has to bind a record first, because until then
 * darf_schreiben refuses the writes of the slots. The numbered slots only pass on their row (1 to
 * 4) to station_gewaehlt or feld_gewaehlt. A new station empties the bay of its row and loads that
 * station's bay list; a new bay is stored after a question to the user and then handed to the
 * fault's CSchutz entry.
 */
#include "zevav/entry/cfehlerorteitem_ledravon.h"

#include "zevav/entry/auswahl_feldstromkreis.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/schutz.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/guihilfen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

namespace {

// Used as object name, window title, translation context and origin of reported errors, so a
// changed text also changes which translations are found.
const char* const KLASSE = "CFehlerorteItem_ledravon";

// Translates in the context of the class, so that the free helpers below can translate without
// being members.
QString tr_item(const char* text) { return QCoreApplication::translate(KLASSE, text); }

QLabel* beschriftung(QWidget* eltern, const char* name, const char* text)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setText(tr_item(text));
    return l;
}

CComboBox* box(QWidget* eltern, const char* name, int breite)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QLatin1String(name));
    b->setMinimumWidth(breite);
    return b;
}

}  // namespace

CFehlerorteItem_ledravon::CFehlerorteItem_ledravon(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    setObjectName(QLatin1String(KLASSE));
    setWindowTitle(QLatin1String(KLASSE));
    resize(738, 130);
    auto* aussen = new QHBoxLayout(this);
    aussen->setContentsMargins(2, 2, 2, 2);
    fnrLabel = new QLabel(this);
    fnrLabel->setObjectName(QStringLiteral("fnrLabel"));
    fnrLabel->setMinimumWidth(10);
    aussen->addWidget(fnrLabel);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Sunken);
    aussen->addWidget(line1);
    auto* gitter = new QGridLayout;
    gitter->setSpacing(3);
    aussen->addLayout(gitter, 1);

    LUW1 = beschriftung(this, "LUW1", "Station");
    LUA2 = beschriftung(this, "LUA2", "Station");
    LUA3 = beschriftung(this, "LUA3", "Station");
    LUA3_2 = beschriftung(this, "LUA3_2", "Station");
    cUABox1 = box(this, "cUABox1", 180);
    cUABox2 = box(this, "cUABox2", 180);
    cUABox3 = box(this, "cUABox3", 180);
    cUABox4 = box(this, "cUABox4", 180);
    LFeld1 = beschriftung(this, "LFeld1", "    Feld/Str.kr.");
    LFeld2 = beschriftung(this, "LFeld2", "    Feld/Str.kr.");
    LFeld3 = beschriftung(this, "LFeld3", "    Feld/Str.kr.");
    LFeld4 = beschriftung(this, "LFeld4", "    Feld/Str.kr.");
    cFeldBox1 = box(this, "cFeldBox1", 260);
    cFeldBox2 = box(this, "cFeldBox2", 260);
    cFeldBox3 = box(this, "cFeldBox3", 260);
    cFeldBox4 = box(this, "cFeldBox4", 260);
    // The array index is the row minus one: gib_stationsbox(3) returns element 2, cUABox3. Both
    // arrays must be filled before the loops below and before the first setze_aktiv, which use
    // them unchecked.
    fstationen = {cUABox1, cUABox2, cUABox3, cUABox4};
    ffelder = {cFeldBox1, cFeldBox2, cFeldBox3, cFeldBox4};
    const std::array<QLabel*, 4> stationslabel{LUW1, LUA2, LUA3, LUA3_2};
    const std::array<QLabel*, 4> feldlabel{LFeld1, LFeld2, LFeld3, LFeld4};
    for (int i = 0; i < 4; ++i) {
        gitter->addWidget(stationslabel[i], i, 0);
        gitter->addWidget(fstationen[i], i, 1);
        gitter->addWidget(feldlabel[i], i, 2);
        gitter->addWidget(ffelder[i], i, 3);
    }
    gitter->setColumnStretch(3, 1);
    setTabOrder(cUABox1, cFeldBox1);
    setTabOrder(cFeldBox1, cUABox2);
    setTabOrder(cUABox2, cFeldBox2);
    setTabOrder(cFeldBox2, cUABox3);
    setTabOrder(cUABox3, cFeldBox3);

    const QColor farbe = kundeneintritt::farbe_nicht_vdn();
    for (int i = 0; i < 4; ++i) {
        setze_basisfarbe(fstationen[i], farbe);
        setze_basisfarbe(ffelder[i], farbe);
    }
    using Slot = void (CFehlerorteItem_ledravon::*)(int);
    // The order must match fstationen and ffelder: index 2 is UA3Slot, which reports row 3. A
    // swapped entry would write the choice into the record fields of another row.
    const std::array<Slot, 4> ua{&CFehlerorteItem_ledravon::UA1Slot, &CFehlerorteItem_ledravon::UA2Slot,
                                 &CFehlerorteItem_ledravon::UA3Slot, &CFehlerorteItem_ledravon::UA4Slot};
    const std::array<Slot, 4> feld{&CFehlerorteItem_ledravon::Feld1Slot, &CFehlerorteItem_ledravon::Feld2Slot,
                                   &CFehlerorteItem_ledravon::Feld3Slot, &CFehlerorteItem_ledravon::Feld4Slot};
    for (int i = 0; i < 4; ++i) {
        // activated comes only from a choice of the user, not from a change by the program, so
        // refilling a box inside a slot does not call the slot again.
        connect(fstationen[i], QOverload<int>::of(&QComboBox::activated), this, ua[i]);
        connect(ffelder[i], QOverload<int>::of(&QComboBox::activated), this, feld[i]);
    }
}

CFehlerorteItem_ledravon::~CFehlerorteItem_ledravon() = default;

// A location without a fault counts as writable. The protection is asked anew at each call and not
// remembered, so a fault that becomes write-protected later is respected at once.
bool CFehlerorteItem_ledravon::darf_schreiben() const
{
    return ffehlerort && faktiv && (!fstoerung || !fstoerung->ist_schreibgeschuetzt());
}

// The stations of the rows lie in record fields whose names do not show it, and setze_station must
// keep the same mapping. Row 4 is the default branch. The record is not checked here, so callers
// need a bound one.
CQString CFehlerorteItem_ledravon::gib_station(int azeile) const
{
    switch (azeile) {
    case 1: return ffehlerort->gib_uwsw();
    case 2: return ffehlerort->gib_netzgrp();
    case 3: return ffehlerort->gib_stkabk();
    default: return ffehlerort->gib_betriebsmittelkenn();
    }
}

// The second half of each pair: row 2, for example, has its station in netzgrp and its bay in
// zwischenstat. setze_feld mirrors this table.
CQString CFehlerorteItem_ledravon::gib_feld(int azeile) const
{
    switch (azeile) {
    case 1: return ffehlerort->gib_stknam();
    case 2: return ffehlerort->gib_zwischenstat();
    case 3: return ffehlerort->gib_undstat();
    default: return ffehlerort->gib_betriebsmittelname();
    }
}

void CFehlerorteItem_ledravon::setze_station(int azeile, const CQString& atext)
{
    switch (azeile) {
    case 1: ffehlerort->setze_uwsw(atext); break;
    case 2: ffehlerort->setze_netzgrp(atext); break;
    case 3: ffehlerort->setze_stkabk(atext); break;
    default: ffehlerort->setze_betriebsmittelkenn(atext); break;
    }
}

void CFehlerorteItem_ledravon::setze_feld(int azeile, const CQString& atext)
{
    switch (azeile) {
    case 1: ffehlerort->setze_stknam(atext); break;
    case 2: ffehlerort->setze_zwischenstat(atext); break;
    case 3: ffehlerort->setze_undstat(atext); break;
    default: ffehlerort->setze_betriebsmittelname(atext); break;
    }
}

// Passing null unbinds the record: the filling is skipped and later picks write nothing.
void CFehlerorteItem_ledravon::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    // This silences only the signals of the item itself; the boxes are separate objects and get
    // their own blockers below.
    blockSignals(true);
    ffehlerort = afehlerort;
    fstoerung = afehlerort ? afehlerort->gib_stoerung() : nullptr;
    if (ffehlerort) {
        try {
            for (int z = 1; z <= 4; ++z) {
                const QSignalBlocker sperre(gib_stationsbox(z));
                CLEDRAVON_FUNKTIONEN::fuelle_combobox(gib_stationsbox(z), CLEDRAVON_FUNKTIONEN::gib_stationen(),
                                                      gib_station(z), true, true);
            }
            // The bay list depends on the station, which is read from the record here and not from
            // the box.
            for (int z = 1; z <= 4; ++z) {
                const CQString station = gib_station(z);
                if (station.isEmpty()) continue;
                const QSignalBlocker sperre(gib_feldbox(z));
                CLEDRAVON_FUNKTIONEN::fuelle_combobox(gib_feldbox(z), CLEDRAVON_FUNKTIONEN::gib_felder(station),
                                                      gib_feld(z), true, true);
            }
        } catch (CFehlerBasis& fehler) {
            // A failed lookup is reported here and goes no further, so the steps after the block
            // still run and the signals are released again.
            fang_element(fehler, KLASSE, __LINE__);
        }
    }
    // This only switches off. faktiv then stays false until setze_aktiv(true) is called, also when
    // another record is bound.
    if (fstoerung && fstoerung->ist_schreibgeschuetzt()) setze_aktiv(false);
    blockSignals(false);
}

// faktiv keeps what the caller asked for, while the boxes also follow the write protection. With
// true on a protected fault faktiv is true, yet the boxes stay off and darf_schreiben still
// refuses.
void CFehlerorteItem_ledravon::setze_aktiv(bool aaktiv)
{
    faktiv = aaktiv;
    const bool offen = aaktiv && (!fstoerung || !fstoerung->ist_schreibgeschuetzt());
    for (int i = 0; i < 4; ++i) {
        fstationen[i]->setEnabled(offen);
        ffelder[i]->setEnabled(offen);
    }
}

void CFehlerorteItem_ledravon::station_gewaehlt(int azeile)
{
    if (!darf_schreiben()) return;
    CComboBox* feldbox = gib_feldbox(azeile);
    // The old bay belongs to the old station. It is cleared before the new station is stored, so
    // the record does not pair the two, and this also covers the early return for an empty
    // station.
    setze_feld(azeile, CQString());
    feldbox->setze_aktuellen_text(CQString());
    const CQString station(gib_stationsbox(azeile)->currentText());
    if (station.isEmpty()) {
        setze_station(azeile, CQString());
        return;
    }
    setze_station(azeile, station);
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(feldbox, CLEDRAVON_FUNKTIONEN::gib_felder(station), CQString(), true, true);
}

void CFehlerorteItem_ledravon::feld_gewaehlt(int azeile)
{
    if (!darf_schreiben()) return;
    CComboBox* feldbox = gib_feldbox(azeile);
    // Choosing the empty entry clears the bay without asking, and the protection entry is left as
    // it is.
    if (feldbox->currentText().isEmpty()) {
        setze_feld(azeile, CQString());
        return;
    }
    bool feld = true;
    {
        // The inner block destroys the dialog before the record is written. exec runs its own
        // event loop, so other code can work on the fault meanwhile.
        CAuswahl_FeldStromkreis frage(gib_hauptwidget(), CQString(tr_item("Auswahl Feld/Stromkreis")));
        frage.exec();
        feld = frage.ist_feld();
    }
    // The fault may have become read-only while the question was open.
    if (!darf_schreiben()) return;
    CQString text(feldbox->currentText());
    if (!feld) {
        // For a circuit only the part after the first slash is kept: "12/Nord" becomes "Nord" and
        // "A/B/C" becomes "B/C". A text without a slash is stored whole, as is any text when a bay
        // was chosen.
        const int strich = text.indexOf(QLatin1Char('/'));
        if (strich >= 0) text = CQString(text.mid(strich + 1));
    }
    setze_feld(azeile, text);
    const CQString station = gib_station(azeile);
    // After a cut the stored text differs from the entry picked, so the box is filled again with
    // the stored text as its value.
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(feldbox, CLEDRAVON_FUNKTIONEN::gib_felder(station), text, true, true);
    if (!fstoerung) return;
    CSchutz* schutz = fstoerung->gib_schutz(azeile);
    // A new entry is made only if the fault returns none for this row number; otherwise the
    // existing one is initialised again.
    if (!schutz) schutz = fstoerung->neuer_schutz();
    schutz->initialisiere(fstoerung->gib_ta(), station, text);
}

// The index from the signal is ignored, since the handlers read the current text of the box.
void CFehlerorteItem_ledravon::UA1Slot(int) { station_gewaehlt(1); }
void CFehlerorteItem_ledravon::UA2Slot(int) { station_gewaehlt(2); }
void CFehlerorteItem_ledravon::UA3Slot(int) { station_gewaehlt(3); }
void CFehlerorteItem_ledravon::UA4Slot(int) { station_gewaehlt(4); }
void CFehlerorteItem_ledravon::Feld1Slot(int) { feld_gewaehlt(1); }
void CFehlerorteItem_ledravon::Feld2Slot(int) { feld_gewaehlt(2); }
void CFehlerorteItem_ledravon::Feld3Slot(int) { feld_gewaehlt(3); }
void CFehlerorteItem_ledravon::Feld4Slot(int) { feld_gewaehlt(4); }

void registriere_fehlerortitems_ledravon()
{
    SKundenitemArt art;
    // The form argument is not needed by this item. The new widget is handed its parent, which
    // deletes it under Qt's ownership rules.
    art.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_ledravon(eltern);
    };
    registriere_kundenitem(EKundenitem::ledravon, art);
}
