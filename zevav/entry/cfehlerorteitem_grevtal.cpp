/*
 * Lets the user place a fault by substation, line and the stations before and after it, and writes
 * each accepted input straight into the bound fault-location record. The choices form a chain: the
 * network pair fbnetza_nr and fnetz_nr selects the substations, fuw the lines, and fuw with
 * fleitung the stations, so the members must be set in that order before a box is filled.
 * setze_fehlerort runs the chain from the record with ffuellt raised; the slots run parts of it
 * after an input and first ask darf_schreiben. The function at the end registers the factories
 * through which this item and two related ones are created.
 */
#include "zevav/entry/cfehlerorteitem_grevtal.h"

#include "zevav/entry/cfehlerorteitem_ns_grevtal.h"
#include "zevav/master/lookups/grevtal_funktionen.h"
#include "zevav/entry/grevtal_hilfen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>

namespace {

// Leaves the label without text; languageChange supplies the captions later. The parent passed in
// owns the label.
QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(false);
    return l;
}

// breite is only a lower bound. The Preferred policy with stretch 1 lets the box take spare width,
// while its height stays fixed.
CComboBox* auswahl(QWidget* eltern, const char* name, int breite)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setMinimumWidth(breite);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Fixed);
    p.setHorizontalStretch(1);
    b->setSizePolicy(p);
    return b;
}

CLineEdit* eingabe(QWidget* eltern, const char* name)
{
    auto* e = new CLineEdit(eltern, CQString(name));
    e->setObjectName(QLatin1String(name));
    e->setMinimumWidth(160);
    e->setEnabled(true);
    return e;
}

}  // namespace

CFehlerorteItem_grevtal::CFehlerorteItem_grevtal(QWidget* eltern) : CGrevtalItem(eltern)
{
    // Has to come first, because the colouring and the connections below use the widgets it
    // creates.
    baue_form();
    grevtal::faerbe_box(cuwBox);
    grevtal::faerbe_box(cleitungBox);
    grevtal::faerbe_box(cstation1Box);
    grevtal::faerbe_box(cstation2Box);
    grevtal::faerbe_edit(ffoEdit);
    grevtal::faerbe_edit(fauftragsnummerEdit);
    // QComboBox emits activated only for a choice made by the user, so refilling a box from code
    // does not run its slot. textChanged, used for the two edits below, also fires when code
    // changes the text, which is why their slots depend on the darf_schreiben check.
    connect(cuwBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_grevtal::cuwSlot);
    connect(cleitungBox, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_grevtal::cleitungSlot);
    connect(cstation1Box, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_grevtal::cstation1Slot);
    connect(cstation2Box, QOverload<int>::of(&QComboBox::activated), this, &CFehlerorteItem_grevtal::cstation2Slot);
    connect(ffoEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_grevtal::foTextSlot);
    connect(fauftragsnummerEdit, &QLineEdit::textChanged, this, &CFehlerorteItem_grevtal::auftragsnummerTextSlot);
}

CFehlerorteItem_grevtal::~CFehlerorteItem_grevtal() = default;

void CFehlerorteItem_grevtal::baue_form()
{
    // Keeps a name that the base constructor may already have given.
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CFehlerorteItem_grevtal"));
    resize(1061, 109);
    setMinimumSize(0, 0);
    // The height grows to the texts under the platform font.
    setMaximumWidth(32767);
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    fnrLabel = beschriftung(this, "fnrLabel");
    fnrLabel->setMinimumWidth(16);
    gridLayout_2->addWidget(fnrLabel, 0, 1);
    line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("line1"));
    line1->setMinimumSize(2, 35);
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Plain);
    // Spans rows 0 to 2, the same rows as the inner grid added further down, so the line runs
    // along the full height of the fields.
    gridLayout_2->addWidget(line1, 0, 2, 3, 1);
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);

    fuwLabel = beschriftung(this, "fuwLabel");
    gridLayout->addWidget(fuwLabel, 0, 0);
    cuwBox = auswahl(this, "cuwBox", 230);
    gridLayout->addWidget(cuwBox, 0, 1);
    fabgangLabel = beschriftung(this, "fabgangLabel");
    gridLayout->addWidget(fabgangLabel, 0, 2);
    cleitungBox = auswahl(this, "cleitungBox", 45);
    // Spans columns 3 and 4 because the row below needs column 3 for its wider label. Both
    // right-hand boxes therefore end at the same edge.
    gridLayout->addWidget(cleitungBox, 0, 3, 1, 2);
    LStation1 = beschriftung(this, "LStation1");
    gridLayout->addWidget(LStation1, 1, 0);
    cstation1Box = auswahl(this, "cstation1Box", 230);
    gridLayout->addWidget(cstation1Box, 1, 1);
    LStation2 = beschriftung(this, "LStation2");
    gridLayout->addWidget(LStation2, 1, 2, 1, 2);
    cstation2Box = auswahl(this, "cstation2Box", 230);
    gridLayout->addWidget(cstation2Box, 1, 4);
    LFort = beschriftung(this, "LFort");
    LFort->setMinimumWidth(200);
    gridLayout->addWidget(LFort, 2, 0);
    ffoEdit = eingabe(this, "ffoEdit");
    gridLayout->addWidget(ffoEdit, 2, 1, 1, 4);
    Lauftragsnummer = beschriftung(this, "Lauftragsnummer");
    Lauftragsnummer->setMinimumWidth(200);
    gridLayout->addWidget(Lauftragsnummer, 3, 0);
    fauftragsnummerEdit = eingabe(this, "fauftragsnummerEdit");
    gridLayout->addWidget(fauftragsnummerEdit, 3, 1, 1, 4);

    gridLayout_2->addLayout(gridLayout, 0, 3, 3, 1);
    gridLayout_2->addItem(new QSpacerItem(41, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4);
    gridLayout_2->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 2, 0);
    setTabOrder(cleitungBox, cstation1Box);
    setTabOrder(cstation1Box, cstation2Box);
    // Must stay behind the creation of the labels, since it uses their pointers without a test.
    languageChange();
}

void CFehlerorteItem_grevtal::languageChange()
{
    // The literals are also the keys that tr() looks up, so changing one here detaches it from any
    // translation stored under it.
    setWindowTitle(tr("CFehlerorteItem_grevtal"));
    fuwLabel->setText(tr("Umspannwerk"));
    fabgangLabel->setText(tr("Leitung"));
    LStation1->setText(tr("Station voro FO"));
    LStation2->setText(tr("Station nach FO"));
    LFort->setText(tr("Fehlerh. Ltg.abschn./Muffe/Station"));
    Lauftragsnummer->setText(tr("SAP Auftragsnummer"));
}

void CFehlerorteItem_grevtal::setze_eingaben(bool an)
{
    // The boxes are switched by setEnabled, the two edits by their own setze_aktiv. A new input
    // has to be added here, or it keeps its state when the item is locked or released.
    for (QWidget* w : std::initializer_list<QWidget*>{cuwBox, cleitungBox, cstation1Box, cstation2Box})
        w->setEnabled(an);
    ffoEdit->setze_aktiv(an);
    fauftragsnummerEdit->setze_aktiv(an);
}

bool CFehlerorteItem_grevtal::lade_uwBox()
{
    // fuw must already hold the value to be shown, as it is handed over together with the list.
    return grevtal::fuelle_box(cuwBox, CGREVTAL_FUNKTIONEN::gib_uwliste(fbnetza_nr, fnetz_nr), fuw);
}

bool CFehlerorteItem_grevtal::lade_leitungBox()
{
    // Depends on fuw twice removed from the screen: the query uses the member and not the text in
    // cuwBox, so the member has to be updated first.
    return grevtal::fuelle_box(cleitungBox, CGREVTAL_FUNKTIONEN::gib_leitungliste(fbnetza_nr, fnetz_nr, fuw),
                               fleitung);
}

bool CFehlerorteItem_grevtal::lade_stationBoxen()
{
    // Both results are stored before they are combined. Joining the two calls directly with &&
    // would leave the second box unfilled whenever the first call returned false.
    const bool vor = grevtal::fuelle_box(
        cstation1Box, CGREVTAL_FUNKTIONEN::gib_stationliste(fbnetza_nr, fnetz_nr, fuw, fleitung), fstation1);
    const bool nach = grevtal::fuelle_box(
        cstation2Box, CGREVTAL_FUNKTIONEN::gib_stationliste(fbnetza_nr, fnetz_nr, fuw, fleitung), fstation2);
    return vor && nach;
}

void CFehlerorteItem_grevtal::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    // Nothing below runs unless binde accepts the record; fstoerung and ffehlerort are used
    // without a further test after it.
    if (!binde(afehlerort)) return;
    // Showing the record writes nothing into it.
    const QScopedValueRollback<bool> fuellen(ffuellt, true);
    try {
        // The network pair comes first because every list query below filters by it.
        grevtal::lies_netzschluessel(*fstoerung, fbnetza_nr, fnetz_nr);
        // The record's field names differ from their use here: stknam holds the substation key,
        // betriebsmittelname its name, betriebsmittelkenn the line, zwischenstat and undstat the
        // two stations, stkabk the free text on the fault location and meldnum the order number.
        fuw_kz = ffehlerort->gib_stknam();
        fuw = ffehlerort->gib_betriebsmittelname();
        lade_uwBox();
        fleitung = ffehlerort->gib_betriebsmittelkenn();
        lade_leitungBox();
        fstation1 = ffehlerort->gib_zwischenstat();
        fstation2 = ffehlerort->gib_undstat();
        // One call fills both station boxes, so fstation1 and fstation2 must both be read before
        // it.
        lade_stationBoxen();
        ffotext = ffehlerort->gib_stkabk();
        ffoEdit->setze_text(ffotext);
        fauftragsnummer = ffehlerort->gib_meldnum();
        fauftragsnummerEdit->setze_text(fauftragsnummer);
    } catch (CFehlerBasis& fehler) {
        // Catches only errors derived from CFehlerBasis. The steps after the failing one are
        // skipped, and ffuellt is restored on this path as well.
        fang_element(fehler, "CFehlerorteItem_grevtal", __LINE__);
    }
}

void CFehlerorteItem_grevtal::cuwSlot(int)
{
    if (!darf_schreiben()) return;
    const CQString text(cuwBox->currentText());
    // An empty text has no key to look up, so name and key are both stored empty and the slot ends
    // here.
    if (text.isEmpty()) {
        fuw_kz = CQString();
        fuw = CQString();
        ffehlerort->setze_stknam(fuw_kz);
        ffehlerort->setze_betriebsmittelname(fuw);
        return;
    }
    fuw = text;
    // The key is looked up by the displayed name within the network pair that setze_fehlerort has
    // read.
    fuw_kz = CGREVTAL_FUNKTIONEN::gib_uwschluessel(fbnetza_nr, fnetz_nr, fuw);
    ffehlerort->setze_stknam(fuw_kz);
    ffehlerort->setze_betriebsmittelname(fuw);
    // Runs after fuw has its new value, since the line query filters by it.
    lade_leitungBox();
}

void CFehlerorteItem_grevtal::cleitungSlot(int)
{
    if (!darf_schreiben()) return;
    fleitung = CQString(cleitungBox->currentText());
    ffehlerort->setze_betriebsmittelkenn(fleitung);
    // An empty line is still written to the record above, but it starts no station query.
    if (!fleitung.isEmpty()) lade_stationBoxen();
}

void CFehlerorteItem_grevtal::cstation1Slot(int)
{
    if (!darf_schreiben()) return;
    fstation1 = CQString(cstation1Box->currentText());
    ffehlerort->setze_zwischenstat(fstation1);
    // An emptied station takes its key and postcode with it.
    CQString kennung, plz;
    // The lookup needs the whole path of network, substation, line and station. With an empty
    // station both values stay empty.
    if (!fstation1.isEmpty()) {
        kennung = CGREVTAL_FUNKTIONEN::gib_stationschluessel(fbnetza_nr, fnetz_nr, fuw, fleitung, fstation1);
        plz = CGREVTAL_FUNKTIONEN::gib_plz(fbnetza_nr, fnetz_nr, fuw, fleitung, fstation1);
    }
    // Both setters run in either case, so the values of the previously chosen station are always
    // overwritten.
    ffehlerort->setze_schutz_fehlerorter(kennung);
    ffehlerort->setze_plz(plz);
}

void CFehlerorteItem_grevtal::cstation2Slot(int)
{
    if (!darf_schreiben()) return;
    fstation2 = CQString(cstation2Box->currentText());
    ffehlerort->setze_undstat(fstation2);
    CQString kennung;
    if (!fstation2.isEmpty())
        kennung = CGREVTAL_FUNKTIONEN::gib_stationschluessel(fbnetza_nr, fnetz_nr, fuw, fleitung, fstation2);
    // The key of the second station has its own field. No postcode is written here; the one in the
    // record comes from the first station.
    ffehlerort->setze_schutz_uebergriff(kennung);
}

void CFehlerorteItem_grevtal::foTextSlot()
{
    if (!darf_schreiben()) return;
    // Runs on every change of the text, so the record follows each keystroke without a separate
    // confirming step.
    ffotext = ffoEdit->gib_text();
    ffehlerort->setze_stkabk(ffotext);
}

void CFehlerorteItem_grevtal::auftragsnummerTextSlot()
{
    if (!darf_schreiben()) return;
    // The number is kept as text, exactly as gib_text returns it, with no check of its form.
    fauftragsnummer = fauftragsnummerEdit->gib_text();
    ffehlerort->setze_meldnum(fauftragsnummer);
}

void registriere_fehlerortitems_grevtal()
{
    // Registration only stores the factories; no widget exists until one is called. The explicit
    // return type gives the three lambdas the same signature although each creates a different
    // class, and none of them uses the form pointer.
    registriere_kundenitem(EKundenitem::grevtal,
                           SKundenitemArt{[](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
                                              return new CFehlerorteItem_grevtal(eltern);
                                          },
                                          {}});
    registriere_kundenitem(EKundenitem::ns_grevtal,
                           SKundenitemArt{[](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
                                              return new CFehlerorteItem_ns_grevtal(eltern);
                                          },
                                          {}});
    registriere_kundenitem(EKundenitem::pravoly,
                           SKundenitemArt{[](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
                                              return new CFehlerorteItem_pravoly(eltern);
                                          },
                                          {}});
}
