/*
 * Offers the same catalogue as CHUVANTO_kontierung, but filtered by five free text fields and
 * taken over in two steps: a click on a row only remembers its values, and OK writes them into the
 * fault. setze_stoerung supplies the fault and the starting filter, loads the rows and disables OK
 * until a row is clicked. The slots of the two boxes and of the apply button bring the members up
 * to date and reload through liste_neu. OK also stores the five field texts in settings, from
 * which setze_stoerung fills the fields.
 */
#include "zevav/entry/customer24/chuvanto_kontierung_mf.h"

#include "zevav/entry/customer24/auswahltabelle.h"
#include "zevav/entry/customer24/chuvanto_kontierung.h"
#include "zevav/entry/customer24/kontierung_abfragen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

namespace {

QString ui_text(const char* text) { return QCoreApplication::translate("ui_huvanto_kontierung_mf", text); }

const char* const PROZESSVERANTWORTLICHER = "Prozessverantwortlicher";

// Creates a form widget under its parent, which then owns it, and gives it the object name by
// which it can be found or styled.
template <class W>
W* neu(QWidget* eltern, const char* name)
{
    auto* w = new W(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

CComboBox* neue_box(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(150);
    b->setMaximumWidth(350);
    return b;
}

// The five settings in the order of the filter fields.
CQStringSteuer* einstellung(int i)
{
    // The default branch serves index 4, and a value outside 0 to 4 would land there too. The
    // pointers lead to objects obtained by reference, so a caller must not delete them.
    switch (i) {
    case 0: return &gib_sv_privat_kontierungsfilter_abrechungsnummer();
    case 1: return &gib_sv_privat_kontierungsfilter_abrechungsbeschreibung();
    case 2: return &gib_sv_privat_kontierungsfilter_nummer();
    case 3: return &gib_sv_privat_kontierungsfilter_kontierungsbeschreibung();
    default: return &gib_sv_privat_kontierungsfilter_verantwortlich();
    }
}

// Gives the last entry containing the text, else the first, and the empty text for an empty list.
// With "PSP A", "X", "PSP B" and the text "PSP" the search from the back stops at "PSP B".
CQString vorgabe(const QStringList& liste, const char* enthaelt)
{
    for (int i = liste.size() - 1; i >= 0; --i)
        if (liste.at(i).contains(QLatin1String(enthaelt), Qt::CaseSensitive)) return CQString(liste.at(i));
    return liste.isEmpty() ? CQString() : CQString(liste.first());
}

}  // namespace

// Widgets are created under the dialog or the group box and placed in a grid three columns wide.
// retranslateUi must stay the last step, since it uses pointers that are null until their widgets
// exist.
void ui_huvanto_kontierung_mf::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_huvanto_kontierung_mf"));
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto* zeile1 = new QHBoxLayout();
    Lkostenrechnungskreis = neu<QLabel>(dialog, "Lkostenrechnungskreis");
    cBkostenrechnungskreis = neue_box(dialog, "cBkostenrechnungskreis");
    Lkontierungstyp = neu<QLabel>(dialog, "Lkontierungstyp");
    cBkontierungstyp = neue_box(dialog, "cBkontierungstyp");
    zeile1->addWidget(Lkostenrechnungskreis);
    zeile1->addWidget(cBkostenrechnungskreis);
    zeile1->addWidget(Lkontierungstyp);
    zeile1->addWidget(cBkontierungstyp);
    zeile1->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(zeile1, 0, 0, 1, 3);

    groupBox = neu<QGroupBox>(dialog, "groupBox");
    auto* filter = new QGridLayout(groupBox);
    LAbrechnungNR = neu<QLabel>(groupBox, "LAbrechnungNR");
    fabnr = neu<QLineEdit>(groupBox, "fabnr");
    LAbrechnungbeschreibung = neu<QLabel>(groupBox, "LAbrechnungbeschreibung");
    fabbeschreibung = neu<QLineEdit>(groupBox, "fabbeschreibung");
    LNR = neu<QLabel>(groupBox, "LNR");
    fnr = neu<QLineEdit>(groupBox, "fnr");
    Lkontierungbeschreibung = neu<QLabel>(groupBox, "Lkontierungbeschreibung");
    fkontbeschreibung = neu<QLineEdit>(groupBox, "fkontbeschreibung");
    LVerantwortlich = neu<QLabel>(groupBox, "LVerantwortlich");
    fverantwortlich = neu<QLineEdit>(groupBox, "fverantwortlich");
    pBProzessverantwortlicher = neu<QPushButton>(groupBox, "pBProzessverantwortlicher");
    pBruecksetzen = neu<QPushButton>(groupBox, "pBruecksetzen");
    pBanwenden = neu<QPushButton>(groupBox, "pBanwenden");
    QLabel* labels[] = {LAbrechnungNR, LAbrechnungbeschreibung, LNR, Lkontierungbeschreibung, LVerantwortlich};
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    // Label and field share an index that is also their grid row, so both arrays must keep the
    // same order: index 2 puts LNR beside fnr in row 2.
    for (int i = 0; i < 5; ++i) {
        filter->addWidget(labels[i], i, 0);
        felder[i]->setMinimumWidth(250);
        filter->addWidget(felder[i], i, 1);
    }
    // Row 4 is that of fverantwortlich, the field this button fills.
    filter->addWidget(pBProzessverantwortlicher, 4, 2);
    auto* knoepfe = new QHBoxLayout();
    knoepfe->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    knoepfe->addWidget(pBruecksetzen);
    knoepfe->addWidget(pBanwenden);
    filter->addLayout(knoepfe, 5, 0, 1, 3);
    // Column 3 holds no widget of its own and takes the spare width, so that the fields are not
    // stretched.
    filter->setColumnStretch(3, 1);
    gridLayout->addWidget(groupBox, 1, 0, 1, 3);

    tabelle = neu<QTableView>(dialog, "tabelle");
    gridLayout->addWidget(tabelle, 2, 0, 1, 3);
    // Extra height goes to the table, while the filter and button rows keep theirs.
    gridLayout->setRowStretch(2, 1);

    AbbruchButton = neu<QPushButton>(dialog, "AbbruchButton");
    OKButton = neu<QPushButton>(dialog, "OKButton");
    AbbruchButton->setMinimumWidth(150);
    OKButton->setMinimumWidth(150);
    gridLayout->addWidget(AbbruchButton, 3, 0);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
    gridLayout->addWidget(OKButton, 3, 2);

    retranslateUi(dialog);
}

void ui_huvanto_kontierung_mf::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(ui_text("Kontierung"));
    Lkostenrechnungskreis->setText(ui_text("Kostenrechnungskreis:"));
    Lkontierungstyp->setText(ui_text("Kontierungstyp:"));
    groupBox->setTitle(ui_text("Filter"));
    LAbrechnungNR->setText(ui_text("Abrechnung Nr."));
    LAbrechnungbeschreibung->setText(ui_text("Abrechung Beschreibung"));
    LNR->setText(ui_text("Nummer"));
    Lkontierungbeschreibung->setText(ui_text("Kontierungsbeschreibung"));
    LVerantwortlich->setText(ui_text("Verantwortlich"));
    pBProzessverantwortlicher->setText(ui_text(PROZESSVERANTWORTLICHER));
    pBruecksetzen->setText(ui_text("Filter zurücksetzen"));
    pBanwenden->setText(ui_text("Filter anwenden"));
    tabelle->setWindowTitle(ui_text("Kontierungtabelle"));
    AbbruchButton->setText(ui_text("Abbruch"));
    OKButton->setText(ui_text("OK"));
}

// setupUi has to come first because connect needs the widgets, and richte_auswahltabelle_ein
// before the headings because it supplies fmodell. The text fields are not connected: typing alone
// does not start a query.
CHUVANTO_kontierung_mf::CHUVANTO_kontierung_mf(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setupUi(this);
    fspalten = 8;
    connect(cBkostenrechnungskreis, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung_mf::kostenrechnungskreis_slot);
    connect(cBkontierungstyp, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung_mf::kontierungstyp_slot);
    connect(pBruecksetzen, &QPushButton::clicked, this, &CHUVANTO_kontierung_mf::reset_slot);
    connect(pBanwenden, &QPushButton::clicked, this, &CHUVANTO_kontierung_mf::refresh_slot);
    connect(pBProzessverantwortlicher, &QPushButton::clicked, this,
            &CHUVANTO_kontierung_mf::prozessverantwortlicher_slot);
    connect(AbbruchButton, &QPushButton::clicked, this, &CHUVANTO_kontierung_mf::SlotAusTabelleAbbruch);
    connect(OKButton, &QPushButton::clicked, this, &CHUVANTO_kontierung_mf::SlotOK);
    connect(tabelle, &QTableView::clicked, this, &CHUVANTO_kontierung_mf::itemSelected);

    fhorizontal = tabelle->horizontalHeader();
    fvertikal = tabelle->verticalHeader();
    richte_auswahltabelle_ein(tabelle, fspalten, this, fmodell, fproxy);
    setze_kontierungskoepfe(tabelle, fmodell,
                            {tr("Abrechnung Nr."), tr("Abrechnung Beschreibung"), tr("Nummer"),
                             tr("Kontierungsbeschreibung"), tr("Verantwortlich"), tr("Buchbar von"),
                             tr("Buchbar bis"), tr("KOKRS_NR")},
                            fbreiten);
    tabelle->setToolTip(tr("Kontierungsnummer durch Anklicken übernehmen"));
}

CHUVANTO_kontierung_mf::~CHUVANTO_kontierung_mf() = default;

// A record of its own, created once, so that failures in the shared queries are reported under
// this dialog and not under CHUVANTO_kontierung.
KlassenId CHUVANTO_kontierung_mf::klassen_id()
{
    static const KlassenId record = orv_erzeuge_record("C_CHUVANTOkontierung_mf");
    return record;
}

// Turns "Netz / Vorname Name" into "Name Vorname": the separator is at 4, the rest from 7 splits
// into two words that are swapped. Unlike als_name_vorname in the other dialog, a text without " /
// " gives the empty text and not the text itself.
CQString CHUVANTO_kontierung_mf::wandle_mitarbeitername(const CQString& text)
{
    const QString t(text);
    const int pos = t.indexOf(QStringLiteral(" / "));
    if (pos < 0) return CQString();
    const QStringList teile = t.mid(pos + 3).split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // A single word is returned as it stands; the check keeps teile.at(1) below in range.
    if (teile.size() < 2) return CQString(teile.value(0));
    return CQString(teile.at(1) + QLatin1Char(' ') + teile.at(0));
}

// Settles area, then type, then person, since the type list needs the area and the rows need all
// of them. A null fault is reported and leaves the dialog's members as they were.
void CHUVANTO_kontierung_mf::setze_stoerung(CStoerung* stoerung)
{
    if (!stoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CHUVANTO_kontierung_mf:: astoerung == NULL \t\tline:%1").arg(95)));
        return;
    }
    astoerung = stoerung;
    setze_wartecursor(true);
    // Base-class pointers let line edits and buttons be disabled in one loop. pBruecksetzen and
    // AbbruchButton are not among them and stay usable.
    QWidget* filterteile[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich,
                              pBProzessverantwortlicher, pBanwenden};

    const QStringList kreise = gib_listekostenrechnungskreis();
    // The fault's area number is translated into the text that box and queries use. When that
    // yields nothing, the default is the last area containing "HUVANTO", else the first in the
    // list.
    if (!astoerung->gib_kokrs_nr().isEmpty()) fkreis = gib_kostenrechnungskreis(astoerung->gib_kokrs_nr());
    if (fkreis.isEmpty()) fkreis = vorgabe(kreise, "HUVANTO");
    fuelle_kontierungsbox(cBkostenrechnungskreis, kreise, fkreis);
    // Without an area the type box and the filter are disabled, without a type only the filter; in
    // both cases no rows are queried.
    if (fkreis.isEmpty()) {
        cBkontierungstyp->setEnabled(false);
        for (QWidget* w : filterteile) w->setEnabled(false);
    } else {
        const QStringList typen = gib_listekontierungstyp(fkreis);
        ftyp = astoerung->gib_moart();
        if (ftyp.isEmpty()) ftyp = vorgabe(typen, "PSP");
        fuelle_kontierungsbox(cBkontierungstyp, typen, ftyp);
        if (ftyp.isEmpty()) {
            for (QWidget* w : filterteile) w->setEnabled(false);
        } else {
            const CQString& mitarbeiter = astoerung->gib_vadromitarbeiter();
            // Only gib_vadromitarbeiter counts here, with no second choice when it is empty; the
            // text of gib_verantwortlicher_bez comes in through prozessverantwortlicher_slot.
            fverantwortlicher = mitarbeiter.isEmpty() ? mitarbeiter : wandle_mitarbeitername(mitarbeiter);
            fverantwortlich->setText(fverantwortlicher);
            fuelle_tabelle(fkreis, ftyp, CQString(fabnr->text()), CQString(fabbeschreibung->text()),
                           CQString(fnr->text()), CQString(fkontbeschreibung->text()), fverantwortlicher);
        }
    }
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    for (int i = 0; i < 5; ++i) felder[i]->setText(einstellung(i)->gib_qwert());
    // No row has been clicked for this fault yet, so there is nothing to take over; itemSelected
    // enables the button.
    OKButton->setEnabled(false);
    setze_wartecursor(false);
}

// Replaces the rows. It queries even when all the filter texts are empty, where the other dialog's
// fuelle_tabelle may leave the table blank.
void CHUVANTO_kontierung_mf::fuelle_tabelle(const CQString& kreis, const CQString& typ,
                                            const CQString& abrechnung_nr, const CQString& abrechnung_bez,
                                            const CQString& nummer, const CQString& bezeichnung,
                                            const CQString& verantwortlich)
{
    setze_wartecursor(true);
    fmodell->removeRows(0, fmodell->rowCount());
    // The five texts are told apart by position alone, so their order must match what
    // gib_gefilterte_tabelle expects.
    const auto zeilen = kontierung_abfragen::gib_gefilterte_tabelle(
        klassen_id(), kreis, typ, {abrechnung_nr, abrechnung_bez, nummer, bezeichnung, verantwortlich});
    for (const SKontierungszeile& z : zeilen) haenge_kontierungszeile_an(fmodell, z);
    // Comes after the rows are in, because row heights are set only on rows that exist.
    ordne_kontierungstabelle(tabelle, fbreiten);
    setze_wartecursor(false);
}

// Four texts are read from their fields at this moment, but the person comes from
// fverantwortlicher. A name typed into the field therefore takes effect only once refresh_slot has
// copied it.
void CHUVANTO_kontierung_mf::liste_neu()
{
    fuelle_tabelle(fkreis, ftyp, CQString(fabnr->text()), CQString(fabbeschreibung->text()), CQString(fnr->text()),
                   CQString(fkontbeschreibung->text()), fverantwortlicher);
}

// The type list depends on the area and is refilled; ftyp is passed as the wanted text and so
// stays chosen even if the new list lacks it. The person is free text here, so no further list has
// to follow.
void CHUVANTO_kontierung_mf::kostenrechnungskreis_slot()
{
    const CQString text(cBkostenrechnungskreis->currentText());
    if (text == fkreis) return;
    fkreis = text;
    fuelle_kontierungsbox(cBkontierungstyp, gib_listekontierungstyp(fkreis), ftyp);
    liste_neu();
}

void CHUVANTO_kontierung_mf::kontierungstyp_slot()
{
    const CQString text(cBkontierungstyp->currentText());
    // Choosing the same entry again also sends activated; leaving here avoids a needless query.
    if (text == ftyp) return;
    ftyp = text;
    liste_neu();
}

// Empties the fields without a new query: the rows and fverantwortlicher stay as they are, and
// refresh_slot takes the empty texts over.
void CHUVANTO_kontierung_mf::reset_slot()
{
    for (QLineEdit* f : {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich}) f->setText(QString());
}

// Copies area, type and person into the members first, because liste_neu takes these three from
// there and not from the widgets.
void CHUVANTO_kontierung_mf::refresh_slot()
{
    fkreis = CQString(cBkostenrechnungskreis->currentText());
    ftyp = CQString(cBkontierungstyp->currentText());
    fverantwortlicher = CQString(fverantwortlich->text());
    liste_neu();
}

// Switches the person filter between two texts of the fault, with the button's caption as the only
// state. The caption names what the next click brings: on "Prozessverantwortlicher" the slot loads
// gib_verantwortlicher_bez and changes the caption to "Verantwortlicher", whose click loads
// gib_vadromitarbeiter and changes it back. The rows are not reloaded here.
void CHUVANTO_kontierung_mf::prozessverantwortlicher_slot()
{
    if (!astoerung) return;
    const bool prozess = pBProzessverantwortlicher->text() == QLatin1String(PROZESSVERANTWORTLICHER);
    const CQString& text = prozess ? astoerung->gib_verantwortlicher_bez() : astoerung->gib_vadromitarbeiter();
    fverantwortlicher = text.isEmpty() ? text : wandle_mitarbeitername(text);
    fverantwortlich->setText(fverantwortlicher);
    pBProzessverantwortlicher->setText(prozess ? tr("Verantwortlicher") : tr("Prozessverantwortlicher"));
}

// Number and area number stem from the row last clicked, the type from the filter, as the rows
// carry no type.
void CHUVANTO_kontierung_mf::SlotAusTabelleUebernehmen()
{
    if (!astoerung) return;
    astoerung->setze_kokrs_nr(fkokrs_nr);
    astoerung->setze_motext(fnummer);
    astoerung->setze_moart(ftyp);
}

// Ends with 1 just as SlotOK does, so the result does not tell the two apart; fault and settings
// are left untouched.
void CHUVANTO_kontierung_mf::SlotAusTabelleAbbruch() { done(1); }

// Writes the remembered row into the fault, then keeps the filter texts. This is the only place
// that stores them, so a filter changed before "Abbruch" is not kept.
void CHUVANTO_kontierung_mf::SlotOK()
{
    SlotAusTabelleUebernehmen();
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    // The index ties each field to its setting, so felder must keep the order of einstellung:
    // index 2 stores fnr in the setting for the number.
    for (int i = 0; i < 5; ++i) einstellung(i)->setze_qwert(CQString(felder[i]->text()));
    done(1);
}

// Only remembers the row, unlike the other dialog, where the click already takes over and closes.
// A click on another row replaces the choice.
void CHUVANTO_kontierung_mf::itemSelected(const QModelIndex& index)
{
    if (!index.isValid() || !tabelle->selectionModel()->isSelected(index)) return;
    // Sorting can make view and model rows differ, so the clicked row is translated before fmodell
    // is read.
    const int zeile = fproxy->mapToSource(index).row();
    fnummer = CQString(fmodell->index(zeile, 2).data(Qt::DisplayRole).toString());
    // Column 7 is hidden in the view but still present in the model, which is why the cell is read
    // there.
    fkokrs_nr = CQString(fmodell->index(zeile, 7).data(Qt::DisplayRole).toString());
    OKButton->setEnabled(true);
}

bool CHUVANTO_kontierung_mf::SlotSelect(const QItemSelection& ausgewaehlt, const QItemSelection&)
{
    const QModelIndexList indizes = ausgewaehlt.indexes();
    return indizes.isEmpty() || indizes.first().isValid();
}

QStringList CHUVANTO_kontierung_mf::gib_listekostenrechnungskreis()
{
    return kontierung_abfragen::gib_listekostenrechnungskreis(klassen_id());
}

QStringList CHUVANTO_kontierung_mf::gib_listekontierungstyp(const CQString& kreis)
{
    return kontierung_abfragen::gib_listekontierungstyp(klassen_id(), kreis);
}

CQString CHUVANTO_kontierung_mf::gib_kostenrechnungskreis(const CQString& kokrs_nr)
{
    return kontierung_abfragen::gib_kostenrechnungskreis(klassen_id(), kokrs_nr);
}
