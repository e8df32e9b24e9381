/*
 * Lets the user narrow a list of network elements and copies the clicked one into a job order.
 * setze_auftrag binds the order, presets the filter boxes from it, chooses the columns by the
 * order's kind and loads the rows. Each box slot writes its choice to the order, blanks the boxes
 * that no longer fit and calls lade_tabelle, which reads its filter from the box texts and not
 * from the order. So boxes must be up to date before each load. Two filter pairs compete, district
 * with municipality and supply area with circuit, and the first wins if either of its boxes has
 * text.
 */
#include "zevav/entry/customer24/chuvanto_einsatzortauswahl.h"

#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/entry/customer24/auswahltabelle.h"
#include "zevav/entry/customer24/huvanto_einsatzorte.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// The context is the form's name, whereas tr in setze_auftrag uses that of the dialog class, so
// translations live under two contexts.
QString ui_text(const char* text) { return QCoreApplication::translate("HUVANTO_EinsatzortAuswahl", text); }

QLabel* neues_label(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

CComboBox* neue_box(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(150);
    return b;
}

// The feeder's feature id; 0 when the fault has none.
int abgang(const CStoerung* stoerung)
{
    // A job order without a fault is treated like a fault without a feeder.
    if (!stoerung) return 0;
    const int id = stoerung->gib_vadroidegebiet();
    // Zero, negative ids and 99999999 all count as no feeder. The result is therefore never
    // negative, and the cast to unsigned in setze_auftrag is harmless.
    return id > 0 && id != 99999999 ? id : 0;
}

// Replaces the whole list, so a text that is to be shown has to be set after this call, not
// before.
void fuelle(CComboBox* box, const QStringList& liste)
{
    box->clear();
    for (const QString& t : liste) box->fuege_eintrag_ein(CQString(t));
}

}  // namespace

void HUVANTO_EinsatzortAuswahl::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("HUVANTO_EinsatzortAuswahl"));
    dialog->resize(738, 412);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    Lnetzbezirk = neues_label(dialog, "Lnetzbezirk");
    cnetzbezirkBox = neue_box(dialog, "cnetzbezirkBox");
    Lnetzgemeinde = neues_label(dialog, "Lnetzgemeinde");
    cnetzgemeindeBox = neue_box(dialog, "cnetzgemeindeBox");
    Lversorgung = neues_label(dialog, "Lversorgung");
    cversorgungBox = neue_box(dialog, "cversorgungBox");
    Lstromkreis = neues_label(dialog, "Lstromkreis");
    cstromkreisBox = neue_box(dialog, "cstromkreisBox");
    gridLayout->addWidget(Lnetzbezirk, 0, 0);
    gridLayout->addWidget(cnetzbezirkBox, 0, 1);
    gridLayout->addWidget(Lnetzgemeinde, 0, 2);
    gridLayout->addWidget(cnetzgemeindeBox, 0, 3);
    gridLayout->addWidget(Lversorgung, 1, 0);
    gridLayout->addWidget(cversorgungBox, 1, 1);
    gridLayout->addWidget(Lstromkreis, 1, 2);
    gridLayout->addWidget(cstromkreisBox, 1, 3);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    tableView = new QTableView(dialog);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->verticalHeader()->setDefaultSectionSize(20);
    gridLayout->addWidget(tableView, 2, 0, 1, 5);
    // Only the table row takes up extra height when the dialog grows.
    gridLayout->setRowStretch(2, 1);
    AbbruchButton = new QPushButton(dialog);
    AbbruchButton->setObjectName(QStringLiteral("AbbruchButton"));
    gridLayout->addWidget(AbbruchButton, 3, 0);
    retranslateUi(dialog);
}

void HUVANTO_EinsatzortAuswahl::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(ui_text("Einsatzortauswahl"));
    Lnetzbezirk->setText(ui_text("Netzbezirk"));
    Lnetzgemeinde->setText(ui_text("Netzgemeinde"));
    Lversorgung->setText(ui_text("Versorgungsbereich"));
    Lstromkreis->setText(ui_text("Stromkreis"));
    tableView->setToolTip(ui_text("Einsatzort durch Anklicken übernehmen"));
    tableView->setStatusTip(ui_text("Einsatzort durch Anklicken übernehmen"));
    AbbruchButton->setText(ui_text("Abbruch"));
}

CHUVANTO_EinsatzortAuswahl::CHUVANTO_EinsatzortAuswahl(QWidget* eltern, Qt::WindowFlags flags)
    : CDialog(eltern, CQString(), flags)
{
    // Has to run first; everything below uses the widgets it creates.
    setupUi(this);
    fhorizontal = tableView->horizontalHeader();
    fvertikal = tableView->verticalHeader();
    // fmodell and fproxy are null until this call sets them up. setze_auftrag, lade_tabelle and
    // itemSelected use them unchecked.
    richte_auswahltabelle_ein(tableView, fspalten, this, fmodell, fproxy);

    // QComboBox emits activated only when the user picks an entry, not when code changes the text.
    // That is why the slots can blank each other's boxes without setting off further slots.
    connect(cnetzbezirkBox, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_EinsatzortAuswahl::netzbezirkSlot);
    connect(cnetzgemeindeBox, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_EinsatzortAuswahl::netzgemeindeSlot);
    connect(cversorgungBox, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_EinsatzortAuswahl::versorgungsbereichSlot);
    connect(cstromkreisBox, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_EinsatzortAuswahl::stromkreisSlot);
    connect(tableView, &QTableView::clicked, this, &CHUVANTO_EinsatzortAuswahl::itemSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CHUVANTO_EinsatzortAuswahl::AbbruchSlot);
}

CHUVANTO_EinsatzortAuswahl::~CHUVANTO_EinsatzortAuswahl() = default;

// Without a job order this reads as empty, and setze_feld drops the write, so the slots work
// before setze_auftrag too.
CQString CHUVANTO_EinsatzortAuswahl::feld(unsigned spalte) const
{
    return fauftrag ? fauftrag->gib_string(spalte) : CQString();
}

void CHUVANTO_EinsatzortAuswahl::setze_feld(unsigned spalte, const CQString& wert)
{
    if (fauftrag) fauftrag->setze_string(spalte, wert);
}

// Worked out anew from the order's kind column on each call, so it is not cached anywhere in the
// dialog.
int CHUVANTO_EinsatzortAuswahl::art() const { return CAuftrag::gib_einsatzort_nummer(feld(SPALTE_ORTART)); }

void CHUVANTO_EinsatzortAuswahl::setze_auftrag(CAuftrag* auftrag)
{
    // Stored before anything else, because feld and art below read through it.
    fauftrag = auftrag;
    // Must precede fuelle_versorgungsbereiche, which only fetches the list this call has read.
    CHUVANTO_fe::lese_versorgungsbereiche();
    CQString bereich = feld(SPALTE_BEREICH);
    CQString kreis = feld(SPALTE_STROMKREIS);
    const CQString bezirk = feld(SPALTE_BEZIRK);
    const CQString gemeinde = feld(SPALTE_GEMEINDE);
    fuelle_versorgungsbereiche(bereich);
    fuelle_netzbezirke();
    const CQString nummer = feld(SPALTE_NUMMER);
    const int ortart = art();
    const int abgang_id = abgang(fauftrag ? fauftrag->gib_stoerung() : nullptr);

    bool gefunden = false;
    // An order with an element number but neither supply area nor circuit is preset by district.
    // If pruefe_einsatzort confirms the element, the supply boxes are not preset and the feeder is
    // not consulted.
    if (bereich.isEmpty() && kreis.isEmpty() && !nummer.isEmpty()) {
        // Set before the next call, as fuelle_netzgemeinden takes the district from the box.
        cnetzbezirkBox->setze_aktuellen_text(bezirk);
        const bool in_liste = fuelle_netzgemeinden();
        // A municipality the district's list does not contain is shown as blank, which widens the
        // filter to the whole district. The order itself keeps the value.
        cnetzgemeindeBox->setze_aktuellen_text(!gemeinde.isEmpty() && !in_liste ? CQString() : gemeinde);
        gefunden = huvanto_einsatzorte::pruefe_einsatzort(ortart, bezirk, nummer);
    }
    if (!gefunden) {
        // With nothing stored, supply area and circuit are derived from the fault's feeder. They
        // are written to the order at once, so they remain there even if the user picks no row.
        if (abgang_id && bereich.isEmpty() && kreis.isEmpty()) {
            const auto paar = CHUVANTO_fe::gib_versorgungsbereich(static_cast<unsigned>(abgang_id));
            bereich = paar.first;
            kreis = paar.second;
            setze_feld(SPALTE_BEREICH, bereich);
            setze_feld(SPALTE_STROMKREIS, kreis);
        }
        // The area has to be in the box before fuelle_stromkreise runs, since that reads it from
        // there, and the circuit can only be set once its list is filled.
        cversorgungBox->setze_aktuellen_text(bereich);
        if (!bereich.isEmpty()) {
            fuelle_stromkreise(kreis);
            cstromkreisBox->setze_aktuellen_text(kreis);
        }
    }

    setWindowTitle(tr("Einsatzortauswahl ") +
                   QString(gib_eingebaute_infobasis("Einsatzort").gib_text_zu_schluessel(feld(SPALTE_ORTART))));
    // Kinds from 5 up have 8 columns, without power, customers and commissioning date; all others
    // have 11. A kind below 1 gets 11 columns but no headings, and lade_tabelle adds no rows for
    // it.
    fspalten = ortart >= 5 ? 8 : 11;
    // Comes before the headings, because the model rejects header data for columns it does not
    // have.
    fmodell->setColumnCount(fspalten);
    // setze_spaltenkopf appends to this list, so widths from an earlier order would shift the new
    // ones.
    fbreiten.clear();
    QStringList koepfe;
    if (ortart >= 1 && ortart <= 4)
        koepfe = QStringList{tr("Netzbezirk"),      tr("Netzgemeinde"),       tr("Nummer"),     tr("Bezeichnung"),
                             tr("Inst. Leistung"),  tr("Angeschl. Kunden"),   tr("Inbetriebnahme"),
                             tr("Versorgungsbereich"), tr("Stromkreis"),       tr("G3E_FNO"),    tr("G3E_FID")};
    else if (ortart >= 5)
        koepfe = QStringList{tr("Netzbezirk"), tr("Netzgemeinde"),       tr("Nummer"),     tr("Bezeichnung"),
                             tr("Versorgungsbereich"), tr("Stromkreis"), tr("G3E_FNO"),    tr("G3E_FID")};
    for (int s = 0; s < koepfe.size(); ++s) setze_spaltenkopf(s, koepfe.at(s), -1);
    lade_tabelle();
}

// Widths are appended, not stored by index, so headings must be set from column 0 upwards without
// gaps. A width of -1 makes passe_spalten_an use the header's size hint.
void CHUVANTO_EinsatzortAuswahl::setze_spaltenkopf(int spalte, const QString& text, int breite)
{
    if (spalte >= fspalten) return;
    fmodell->setHeaderData(spalte, Qt::Horizontal, text, Qt::EditRole);
    fbreiten << breite;
}

void CHUVANTO_EinsatzortAuswahl::fuege_zeile_hinzu(const QStringList& werte)
{
    // Rows go to the end of the source model; any sorting is up to the proxy.
    const int r = fmodell->rowCount();
    fmodell->insertRow(r);
    for (int s = 0; s < werte.size() && s < fspalten; ++s)
        fmodell->setData(fmodell->index(r, s), werte.at(s), Qt::EditRole);
}

void CHUVANTO_EinsatzortAuswahl::passe_spalten_an()
{
    for (int s = 0; s < fspalten; ++s) {
        const int breite = fbreiten.value(s, -1);
        tableView->setColumnWidth(s, breite >= 0 ? breite : fhorizontal->sectionSizeHint(s));
    }
}

void CHUVANTO_EinsatzortAuswahl::lade_tabelle()
{
    setze_wartecursor(true);
    fmodell->removeRows(0, fmodell->rowCount());
    const int ortart = art();
    CQString wert1(cnetzbezirkBox->currentText());
    CQString wert2(cnetzgemeindeBox->currentText());
    bool bezirk = true;
    // The supply pair counts only if both district boxes are blank. The flag bezirk tells
    // lese_fonummern which pair the two values are.
    if (wert1.isEmpty() && wert2.isEmpty()) {
        wert1 = CQString(cversorgungBox->currentText());
        wert2 = CQString(cstromkreisBox->currentText());
        bezirk = false;
    }
    const CStoerung* stoerung = fauftrag ? fauftrag->gib_stoerung() : nullptr;
    // Only a list read for this filter is shown: a query that did not run
    // leaves the lines of an earlier one.
    const bool gelesen =
        stoerung && huvanto_einsatzorte::lese_fonummern(*stoerung, ortart, wert1, wert2, bezirk);
    int zeilen = 0;
    if (gelesen && ortart >= 1 && ortart <= 8) {
        // The first field of an entry moves to the last column and the others shift left. For kind
        // 5, fields 1 to 7 fill columns 0 to 6 and field 0 goes to column 7, G3E_FID; for kinds 1
        // to 4 it goes to column 10. itemSelected depends on these positions.
        const int felder = ortart <= 4 ? 10 : 7;
        const QStringList liste = huvanto_einsatzorte::gib_elementliste();
        for (const QString& eintrag : liste) {
            if (eintrag.isEmpty()) continue;
            const QStringList teile = eintrag.split(QLatin1Char('\t'));
            QStringList werte;
            // value returns an empty text for a missing field, so a short entry still gives a full
            // row.
            for (int i = 1; i <= felder; ++i) werte << teile.value(i);
            werte << teile.value(0);
            fuege_zeile_hinzu(werte);
            ++zeilen;
        }
    }
    if (zeilen > 0) {
        tableView->show();
        passe_spalten_an();
    }
    setze_wartecursor(false);
}

bool CHUVANTO_EinsatzortAuswahl::fuelle_netzbezirke()
{
    const QStringList liste = CHUVANTO_fe::gib_bezirksliste();
    fuelle(cnetzbezirkBox, liste);
    return liste.contains(QString(feld(SPALTE_BEZIRK)));
}

bool CHUVANTO_EinsatzortAuswahl::fuelle_netzgemeinden()
{
    const CQString bezirk(cnetzbezirkBox->currentText());
    // Without a district the box keeps its present list, and the result is false.
    if (bezirk.isEmpty()) return false;
    CHUVANTO_fe::lese_gemeinden(bezirk);
    const QStringList liste = CHUVANTO_fe::gib_gemeindeliste();
    fuelle(cnetzgemeindeBox, liste);
    return liste.contains(QString(feld(SPALTE_GEMEINDE)));
}

bool CHUVANTO_EinsatzortAuswahl::fuelle_versorgungsbereiche(const CQString& wert)
{
    const QStringList liste = CHUVANTO_fe::gib_versorgungsbereichsliste();
    fuelle(cversorgungBox, liste);
    return liste.contains(QString(wert));
}

bool CHUVANTO_EinsatzortAuswahl::fuelle_stromkreise(const CQString& wert)
{
    const CQString bereich(cversorgungBox->currentText());
    if (bereich.isEmpty()) return false;
    const CStoerung* stoerung = fauftrag ? fauftrag->gib_stoerung() : nullptr;
    // Group 0 is passed on when the order has no fault.
    const unsigned gruppe = stoerung ? static_cast<unsigned>(stoerung->schluessel().spgruppe) : 0u;
    CHUVANTO_fe::lese_stromkreise(bereich, gruppe);
    const QStringList liste = CHUVANTO_fe::gib_stromkreisliste();
    fuelle(cstromkreisBox, liste);
    return liste.contains(QString(wert));
}

void CHUVANTO_EinsatzortAuswahl::netzbezirkSlot()
{
    setze_feld(SPALTE_BEZIRK, CQString(cnetzbezirkBox->currentText()));
    // A new district makes the municipality and the supply pair in the order obsolete.
    for (unsigned s : {SPALTE_GEMEINDE, SPALTE_BEREICH, SPALTE_STROMKREIS}) setze_feld(s, CQString());
    // Refilled before blanking, so that no entry of the new list is left chosen when lade_tabelle
    // reads the box.
    fuelle_netzgemeinden();
    for (CComboBox* b : {cnetzgemeindeBox, cversorgungBox, cstromkreisBox}) b->setze_aktuellen_text(CQString());
    lade_tabelle();
}

void CHUVANTO_EinsatzortAuswahl::netzgemeindeSlot()
{
    setze_feld(SPALTE_GEMEINDE, CQString(cnetzgemeindeBox->currentText()));
    for (unsigned s : {SPALTE_BEREICH, SPALTE_STROMKREIS}) setze_feld(s, CQString());
    for (CComboBox* b : {cversorgungBox, cstromkreisBox}) b->setze_aktuellen_text(CQString());
    lade_tabelle();
}

void CHUVANTO_EinsatzortAuswahl::versorgungsbereichSlot()
{
    setze_feld(SPALTE_BEREICH, CQString(cversorgungBox->currentText()));
    setze_feld(SPALTE_STROMKREIS, CQString());
    fuelle_stromkreise(CQString());
    // Blanking the district pair makes lade_tabelle use the supply pair. The order's district and
    // municipality stay as they are until a row is clicked.
    for (CComboBox* b : {cstromkreisBox, cnetzbezirkBox, cnetzgemeindeBox}) b->setze_aktuellen_text(CQString());
    lade_tabelle();
}

void CHUVANTO_EinsatzortAuswahl::stromkreisSlot()
{
    setze_feld(SPALTE_STROMKREIS, CQString(cstromkreisBox->currentText()));
    for (CComboBox* b : {cnetzbezirkBox, cnetzgemeindeBox}) b->setze_aktuellen_text(CQString());
    lade_tabelle();
}

// Gives the same result code as a click on a row, and filter choices already written to the order
// are not taken back.
void CHUVANTO_EinsatzortAuswahl::AbbruchSlot() { done(1); }

void CHUVANTO_EinsatzortAuswahl::itemSelected(const QModelIndex& index)
{
    if (!index.isValid()) return;
    // A click that deselects the row, as with the control key held, copies nothing but still
    // closes the dialog.
    if (fauftrag && tableView->selectionModel()->isSelected(index)) {
        // The clicked index belongs to the proxy; without mapping, a sorted view would yield the
        // wrong source row.
        const int zeile = fproxy->mapToSource(index).row();
        auto text = [this, zeile](int spalte) { return CQString(fmodell->index(zeile, spalte).data().toString()); };
        setze_feld(SPALTE_NUMMER, text(2));
        setze_feld(SPALTE_BEZIRK, text(0));
        setze_feld(SPALTE_GEMEINDE, text(1));
        setze_feld(SPALTE_BEZEICHNUNG, text(3));
        // The two layouts hold G3E_FNO and G3E_FID in columns 9 and 10 for kinds 1 to 4, otherwise
        // in 6 and 7. They are stored as integers, the other fields as text.
        const bool station = art() >= 1 && art() <= 4;
        fauftrag->setze_int(SPALTE_G3E_FNO, static_cast<int>(text(station ? 9 : 6).atoi()));
        fauftrag->setze_int(SPALTE_G3E_FID, static_cast<int>(text(station ? 10 : 7).atoi()));
    }
    done(1);
}
