/*
 * Shows one protection stage as a row of inputs and writes each change into the record at once,
 * without a save step. setze_schutz binds the record and fills the widgets; fladend is set
 * meanwhile, because setting a check box fires the same signal as a click. The slots that write
 * first ask darf_schreiben, which refuses without a record, on a locked row, while loading and for
 * a write-protected fault. Station and field belong together, as do begin and end, so a change of
 * the first can rewrite the second. Removal is only signalled to the container.
 */
#include "zevav/entry/schutz_item.h"

#include "zevav/entry/auswahl_feldstromkreis.h"
#include "zevav/master/lookups/ledravon_funktionen.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/schutz.h"

#include "users/verwaltung/benannte_bilder.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace {

// A difference equal to this counts as no duration when begin_geaendert_slot moves the end.
constexpr int UNGESETZT = 99999999;

// Each row has its own grid, so fixed widths are what keeps the columns of all rows and the head
// in line.
void feste_breite(QWidget* w, int breite)
{
    w->setMinimumWidth(breite);
    w->setMaximumWidth(breite);
}

// The boxes in row order with their columns.
std::vector<std::pair<QCheckBox*, unsigned>> flags(const ui_SchutzItem& f)
{
    // The column travels with the box because the two orders differ: cBAWEmE stands first with
    // 860, cBAWEoE after it with 859.
    return {{f.cBLSaus, CSchutzItem::SPALTE_LS_AUS}, {f.cBAWEmE, CSchutzItem::SPALTE_AWE_MIT},
            {f.cBAWEoE, CSchutzItem::SPALTE_AWE_OHNE}, {f.cBL1, CSchutzItem::SPALTE_L1},
            {f.cBL2, CSchutzItem::SPALTE_L2}, {f.cBL3, CSchutzItem::SPALTE_L3},
            {f.cB0, CSchutzItem::SPALTE_ERDE}, {f.cBHandaus, CSchutzItem::SPALTE_HAND_AUS}};
}

}  // namespace

void ui_SchutzItem::setupUi(QWidget* item)
{
    item->setObjectName(QStringLiteral("ui_SchutzItem"));
    item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    item->setMaximumHeight(60);
    gridLayout = new QGridLayout(item);
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(1);
    gridLayout->setContentsMargins(1, 1, 1, 1);

    int spalte = 0;
    fdeleteButton = new QPushButton(item);
    fdeleteButton->setObjectName(QStringLiteral("fdeleteButton"));
    fdeleteButton->setFlat(true);
    fdeleteButton->setFixedSize(16, 16);
    gridLayout->addWidget(fdeleteButton, 0, spalte++);

    line4 = new QFrame(item);
    line4->setObjectName(QStringLiteral("line4"));
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line4, 0, spalte++);

    fnrLabel = new QLabel(item);
    fnrLabel->setObjectName(QStringLiteral("fnrLabel"));
    fnrLabel->setWordWrap(false);
    feste_breite(fnrLabel, 20);
    gridLayout->addWidget(fnrLabel, 0, spalte++);

    fbeginDatumEdit2 = new CDatumLineEdit2(item, CQString("fbeginDatumEdit2"));
    fbeginDatumEdit2->setObjectName(QStringLiteral("fbeginDatumEdit2"));
    feste_breite(fbeginDatumEdit2, 110);
    gridLayout->addWidget(fbeginDatumEdit2, 0, spalte++);

    fendeDatumEdit2 = new CDatumLineEdit2(item, CQString("fendeDatumEdit2"));
    fendeDatumEdit2->setObjectName(QStringLiteral("fendeDatumEdit2"));
    feste_breite(fendeDatumEdit2, 110);
    gridLayout->addWidget(fendeDatumEdit2, 0, spalte++);

    cUABox = new CComboBox(false, item, CQString("cUABox"));
    cUABox->setObjectName(QStringLiteral("cUABox"));
    cUABox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cUABox->setMinimumWidth(130);
    cUABox->setMaximumWidth(140);
    gridLayout->addWidget(cUABox, 0, spalte++);

    cFeldBox = new CComboBox(false, item, CQString("cFeldBox"));
    cFeldBox->setObjectName(QStringLiteral("cFeldBox"));
    cFeldBox->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    feste_breite(cFeldBox, 130);
    gridLayout->addWidget(cFeldBox, 0, spalte++);

    fartcomboBox = new CComboBox(item, CQString("fartcomboBox"));
    fartcomboBox->setObjectName(QStringLiteral("fartcomboBox"));
    fartcomboBox->setMaxCount(99);
    feste_breite(fartcomboBox, 60);
    gridLayout->addWidget(fartcomboBox, 0, spalte++);

    // Takes the member pointer by reference, so one lambda both makes and stores a box. The calls
    // have to follow the captions of the head: cBAWEmE and cBAWEoE lie under "m." and "o.", cBL1
    // to cB0 under L1, L2, L3 and 0.
    const auto box = [&](QCheckBox*& ziel, const char* name) {
        ziel = new QCheckBox(item);
        ziel->setObjectName(QLatin1String(name));
        feste_breite(ziel, 20);
        gridLayout->addWidget(ziel, 0, spalte++);
    };
    box(cBLSaus, "cBLSaus");
    box(cBAWEmE, "cBAWEmE");
    box(cBAWEoE, "cBAWEoE");
    box(cBL1, "cBL1");
    box(cBL2, "cBL2");
    box(cBL3, "cBL3");
    box(cB0, "cB0");
    box(cBHandaus, "cBHandaus");
    gridLayout->addItem(new QSpacerItem(108, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, spalte);

    QWidget::setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    QWidget::setTabOrder(fendeDatumEdit2, cUABox);
    retranslateUi(item);
}

void ui_SchutzItem::retranslateUi(QWidget* item)
{
    item->setWindowTitle(QStringLiteral("ui_SchutzItem"));
    fnrLabel->setText(QCoreApplication::translate("ui_SchutzItem", "Nr.", nullptr));
}

CSchutzItem::CSchutzItem(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    setAttribute(Qt::WA_DeleteOnClose);
    form.setupUi(this);
    const bool vorher = blockSignals(true);
    form.fdeleteButton->setIcon(QIcon(gib_pixmap_minicross()));
    for (CDatumLineEdit2* edit : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
        edit->setze_kalender(true);
        edit->setze_pflicht(true);
        edit->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    }
    connect(form.fdeleteButton, &QPushButton::clicked, this, &CSchutzItem::entferne_item);
    connect(form.fbeginDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CSchutzItem::begin_geaendert_slot);
    connect(form.fendeDatumEdit2, &CDatumLineEdit2::date_changed_signal, this, &CSchutzItem::ende_geaendert_slot);
    connect(form.cUABox, QOverload<int>::of(&QComboBox::activated), this, &CSchutzItem::UA_slot);
    connect(form.cFeldBox, QOverload<int>::of(&QComboBox::activated), this, &CSchutzItem::Feld_slot);
    connect(form.fartcomboBox, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Schutzart_slot(); });
    // toggled also fires when the program calls setChecked, while activated of the combo boxes
    // follows only the user. Without fladend, filling the row would write through these slots.
    connect(form.cBLSaus, &QCheckBox::toggled, this, &CSchutzItem::LSaus_slot);
    connect(form.cBAWEmE, &QCheckBox::toggled, this, &CSchutzItem::AWEmE_slot);
    connect(form.cBAWEoE, &QCheckBox::toggled, this, &CSchutzItem::AWEoE_slot);
    connect(form.cBL1, &QCheckBox::toggled, this, &CSchutzItem::L1_slot);
    connect(form.cBL2, &QCheckBox::toggled, this, &CSchutzItem::L2_slot);
    connect(form.cBL3, &QCheckBox::toggled, this, &CSchutzItem::L3_slot);
    connect(form.cB0, &QCheckBox::toggled, this, &CSchutzItem::L0_slot);
    connect(form.cBHandaus, &QCheckBox::toggled, this, &CSchutzItem::Handaus_slot);
    blockSignals(vorher);
}

CSchutzItem::~CSchutzItem() = default;

// Null unbinds the record: the widgets keep what they show, and darf_schreiben refuses every write
// from then on.
void CSchutzItem::setze_schutz(CSchutz* aschutz)
{
    fschutz = aschutz;
    fstoerung = aschutz ? aschutz->gib_stoerung() : nullptr;
    if (!fschutz) return;
    // Silences the signals of the row itself, not those of its child widgets. Their slots still
    // run, so fladend is needed as well.
    const bool vorher = blockSignals(true);
    // Showing the stage writes nothing into it.
    fladend = true;
    try {
        fuelle();
    } catch (CFehlerBasis&) {
        CQCat::gib_instanz()->debug(CQString(QStringLiteral("Exception in CSchutzItem. line:%1").arg(__LINE__)));
    }
    // Also reached after a caught error, so a failed fill does not leave the row refusing all
    // writes.
    fladend = false;
    blockSignals(vorher);
}

void CSchutzItem::fuelle()
{
    const CQString station = fschutz->gib_string(CSchutz::SPALTE_STATION);
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.cUABox, CLEDRAVON_FUNKTIONEN::gib_stationen(), station, true, true);
    // The fields on offer depend on the station; without one the field box is left as it is.
    if (!station.isEmpty())
        CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.cFeldBox, CLEDRAVON_FUNKTIONEN::gib_felder(station),
                                              fschutz->gib_string(CSchutz::SPALTE_FELD), true, true);

    // The stored text is turned into a number first and then into the short text for the box.
    // Schutzart_slot goes the way back, from the shown text through the number to the stored form.
    const int art = gib_schutzart(fschutz->gib_string(CSchutz::SPALTE_ART));
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.fartcomboBox, CLEDRAVON_FUNKTIONEN::gib_schutzarten_kurz(),
                                          CQString(gib_schutzart_text(art)), false, true);

    setze_nummer(fschutz->gib_nummer());
    for (const auto& [box, spalte] : flags(form)) box->setChecked(fschutz->gib_bool(spalte));

    if (fstoerung) {
        const CQString jahr(QString::number(fstoerung->gib_jahr()));
        for (CDatumLineEdit2* edit : {form.fbeginDatumEdit2, form.fendeDatumEdit2}) {
            edit->setze_jahr_text(jahr);
            edit->setze_jahrpruefung(true, false);
        }
    }
    const CZeitVDN beginn = fschutz->gib_zeit(CSchutz::SPALTE_BEGINN);
    // The begin editor gets the begin of the fault as its second time, the end editor the begin of
    // the stage, which ende_geaendert_slot compares with as well.
    form.fbeginDatumEdit2->setze_wert(beginn, fstoerung ? fstoerung->gib_ta() : CZeitVDN(), true);
    form.fendeDatumEdit2->setze_wert(fschutz->gib_zeit(CSchutz::SPALTE_ENDE), beginn, false);
    // Replaces an earlier lock of the row, so a caller with a lock of its own sets it after
    // binding, as erzeuge_schutz_item does.
    setze_bearbeitbar(!fstoerung || !fstoerung->ist_schreibgeschuetzt());
}

void CSchutzItem::setze_nummer(int anummer)
{
    fnummer = anummer;
    form.fnrLabel->setText(QString::number(anummer));
}

void CSchutzItem::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    // The element type is spelled out because the pointers have different classes and could not be
    // deduced from a plain brace list.
    for (QWidget* w : std::initializer_list<QWidget*>{form.fdeleteButton, form.fbeginDatumEdit2, form.fendeDatumEdit2,
                                                      form.cUABox, form.cFeldBox, form.fartcomboBox})
        w->setEnabled(abearbeitbar);
    for (const auto& eintrag : flags(form)) eintrag.first->setEnabled(abearbeitbar);
}

void CSchutzItem::setze_stoerung(CStoerung* astoerung)
{
    // Null is reported, and the fault bound before stays.
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CSchutzItem:: astoerung == NULL \t\tline:%1").arg(__LINE__)));
        return;
    }
    fstoerung = astoerung;
}

// A row without a fault may still write; only a write-protected fault blocks. The question is
// asked at the moment of the change, so a protection set later counts even while the widgets are
// enabled.
bool CSchutzItem::darf_schreiben() const
{
    return fschutz && fbearbeitbar && !fladend && !(fstoerung && fstoerung->ist_schreibgeschuetzt());
}

// The row does not delete itself: the container checks the write protection, deletes the record
// and then takes the row away.
void CSchutzItem::entferne_item()
{
    if (!fbearbeitbar) return;
    emit entferne_item_signal(this);
}

void CSchutzItem::Schutzart_slot()
{
    if (!darf_schreiben()) return;
    const int art = gib_schutzart_aus_text(form.fartcomboBox->currentText());
    fschutz->setze_string(CSchutz::SPALTE_ART, CQString(gib_schutzart_ziffer(art)));
}

// An invalid begin changes nothing. With ist_auto_vu_ende off only the begin is stored. With it on
// the end moves along and the duration stays: 10:00:00 to 10:00:05 is 5 seconds, so a new begin of
// 10:02:00 puts the end at 10:02:05.
void CSchutzItem::begin_geaendert_slot(bool avalid)
{
    if (!darf_schreiben() || !avalid) return;
    CZeitVDN beginn;
    beginn.setze_qdatetime(form.fbeginDatumEdit2->gib_qdatetime());
    if (!ist_auto_vu_ende()) {
        fschutz->setze_zeit(CSchutz::SPALTE_BEGINN, beginn);
        return;
    }
    // Taken from the record before the new begin is stored, or the old duration would be lost.
    int dauer = CZeitVDN::gib_differenz_sekunden(fschutz->gib_zeit(CSchutz::SPALTE_ENDE),
                                                 fschutz->gib_zeit(CSchutz::SPALTE_BEGINN));
    // An end before the begin, or no usable difference, counts as 0 and puts the end on the new
    // begin.
    if (dauer < 0 || dauer == UNGESETZT) dauer = 0;
    CZeitVDN ende = beginn;
    ende.addiere_sekunden(dauer);
    // The record gets both times before the end editor changes, so a signal from that editor is
    // checked against the new begin.
    fschutz->setze_zeit(CSchutz::SPALTE_BEGINN, beginn);
    fschutz->setze_zeit(CSchutz::SPALTE_ENDE, ende);
    form.fendeDatumEdit2->setze_wert(ende, beginn, false);
}

void CSchutzItem::ende_geaendert_slot(bool avalid)
{
    if (!darf_schreiben()) return;
    const QDateTime wert = form.fendeDatumEdit2->gib_qdatetime();
    CZeitVDN ende;
    // An emptied end is stored as not set; an end before the begin is not
    // stored (the colour shows it); an end equal to the begin is.
    if (wert.isValid()) {
        ende.setze_qdatetime(wert);
        const CZeitVDN beginn = fschutz->gib_zeit(CSchutz::SPALTE_BEGINN);
        // avalid alone does not decide. With a begin of 10:00:00 and avalid false, an end of
        // 10:00:00 differs by 0 and is stored; 09:59:00 differs by -60 and is dropped, so the
        // record keeps its old end.
        if (!avalid && CZeitVDN::gib_differenz_sekunden(ende, beginn) != 0) return;
    }
    fschutz->setze_zeit(CSchutz::SPALTE_ENDE, ende);
}

void CSchutzItem::UA_slot(int aindex)
{
    if (!darf_schreiben()) return;
    const CQString station(form.cUABox->itemText(aindex));
    // A field belongs to its station, so it is cleared with every choice. activated also comes
    // when the same station is picked again, and the field is cleared then too.
    fschutz->setze_string(CSchutz::SPALTE_FELD, CQString());
    if (station.isEmpty()) {
        fschutz->setze_string(CSchutz::SPALTE_STATION, CQString());
        CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.cFeldBox, QStringList(), CQString(), true, true);
        return;
    }
    fschutz->setze_string(CSchutz::SPALTE_STATION, station);
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.cFeldBox, CLEDRAVON_FUNKTIONEN::gib_felder(station), CQString(), true,
                                          true);
}

// The user is asked which part of the entry is meant. For "A1/B2" the answer field keeps the whole
// text, the other answer stores "B2". Without a slash the text is stored whole either way.
void CSchutzItem::Feld_slot(int aindex)
{
    if (!darf_schreiben()) return;
    CQString text(form.cFeldBox->itemText(aindex));
    if (text.isEmpty()) {
        fschutz->setze_string(CSchutz::SPALTE_FELD, CQString());
        return;
    }
    bool feld = false;
    {
        CAuswahl_FeldStromkreis frage(gib_hauptwidget(),
                                      CQString(QCoreApplication::translate("CSchutzItem", "Auswahl Feld/Stromkreis")));
        frage.exec();
        feld = frage.ist_feld();
    }
    // The row may have been made read-only while the question was open.
    if (!darf_schreiben()) return;
    const int strich = text.indexOf(QLatin1Char('/'));
    // Cuts at the first slash, so "A/B/C" becomes "B/C".
    if (!feld && strich >= 0) text = CQString(text.mid(strich + 1));
    fschutz->setze_string(CSchutz::SPALTE_FELD, text);
    CLEDRAVON_FUNKTIONEN::fuelle_combobox(form.cFeldBox,
                                          CLEDRAVON_FUNKTIONEN::gib_felder(CQString(form.cUABox->currentText())), text,
                                          true, true);
}

// The one gate for all eight boxes; the signals fired by fuelle end here.
void CSchutzItem::setze_flag(unsigned spalte, bool wert)
{
    if (!darf_schreiben()) return;
    fschutz->setze_bool(spalte, wert);
}

// Each of these slots has to name the column that flags pairs with its box; otherwise a box would
// show one column and change another.
void CSchutzItem::LSaus_slot(bool awert) { setze_flag(SPALTE_LS_AUS, awert); }
void CSchutzItem::AWEmE_slot(bool awert) { setze_flag(SPALTE_AWE_MIT, awert); }
void CSchutzItem::AWEoE_slot(bool awert) { setze_flag(SPALTE_AWE_OHNE, awert); }
void CSchutzItem::L1_slot(bool awert) { setze_flag(SPALTE_L1, awert); }
void CSchutzItem::L2_slot(bool awert) { setze_flag(SPALTE_L2, awert); }
void CSchutzItem::L3_slot(bool awert) { setze_flag(SPALTE_L3, awert); }
void CSchutzItem::L0_slot(bool awert) { setze_flag(SPALTE_ERDE, awert); }
void CSchutzItem::Handaus_slot(bool awert) { setze_flag(SPALTE_HAND_AUS, awert); }
