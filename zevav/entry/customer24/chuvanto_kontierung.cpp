/*
 * Lets the user choose a cost-accounting entry for a fault by narrowing a catalogue with combo
 * boxes and clicking a table row. setze_stoerung takes the fault, derives starting values from it
 * and fills boxes and table; until it has run, a click writes nothing. Each box slot stores the
 * new text in its f member, updates the boxes tied to it and reloads the rows through
 * fuelle_tabelle. A click is mapped through the proxy to its model row, written into the fault and
 * ends the dialog. The free functions for boxes, rows and columns also serve
 * CHUVANTO_kontierung_mf.
 */
#include "zevav/entry/customer24/chuvanto_kontierung.h"

#include "zevav/entry/customer24/auswahltabelle.h"
#include "zevav/master/imports/chuvanto_fe.h"
#include "zevav/model/cstoerung.h"

#include "foundation/steuer/cqcat.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

#include <list>

namespace {

// Looks the text up with the form's name as translation context, whereas tr() in the constructor
// uses the class name; a translation needs both contexts.
QString ui_text(const char* text) { return QCoreApplication::translate("ui_huvanto_kontierung", text); }

QLabel* neues_label(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// breite_max 0 means no upper limit: the boxes of the first row get 150 to 350 pixels, those in
// the group only the lower bound of 250.
CComboBox* neue_box(QWidget* eltern, const char* name, int breite_min, int breite_max)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QString::fromLatin1(name));
    b->setEditable(false);
    b->setMinimumWidth(breite_min);
    if (breite_max > 0) b->setMaximumWidth(breite_max);
    return b;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setMinimumWidth(150);
    return k;
}

// The staff text "organisation / first name name" as "name first name";
// with fewer than two words behind " / " that part; without " / " as given.
CQString als_name_vorname(const CQString& text)
{
    const QString t(text);
    // Example: "Netz / Vorname Name" has the separator at 4, the rest starts at 7 and splits into
    // two words, which come back as "Name Vorname".
    const int pos = t.indexOf(QStringLiteral(" / "));
    if (pos < 0) return text;
    const QString rest = t.mid(pos + 3);
    const QStringList teile = rest.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    // "Netz / Name" leaves one word and gives "Name"; the check also keeps teile.at(1) below in
    // range.
    if (teile.size() < 2) return CQString(rest);
    return CQString(teile.at(1) + QLatin1Char(' ') + teile.at(0));
}

// The last entry containing the text, else the first; empty for no list.
CQString vorgabe(const QStringList& liste, const char* enthaelt)
{
    // Runs from the back so that the last match wins: with "HUVANTO 1", "X", "HUVANTO 2" and the
    // text "HUVANTO" the result is "HUVANTO 2".
    for (int i = liste.size() - 1; i >= 0; --i)
        if (liste.at(i).contains(QLatin1String(enthaelt), Qt::CaseSensitive)) return CQString(liste.at(i));
    return liste.isEmpty() ? CQString() : CQString(liste.first());
}

// Each column at its width, but never narrower than its heading.
void ordne_spalten(QTableView* tabelle, const QList<int>& breiten)
{
    // A width of 80 under a heading that needs 95 gives 95.
    for (int s = 0; s < breiten.size(); ++s)
        tabelle->setColumnWidth(s, qMax(breiten.at(s), tabelle->horizontalHeader()->sectionSizeHint(s)));
}

}  // namespace

// Copies the list in its order into the vector handed to CHUVANTO_fe::fuelle_combobox. Since a
// wanted text missing from the list is shown all the same, a caller can pass its f member and box
// and member still agree after the list has changed.
void fuelle_kontierungsbox(CComboBox* box, const QStringList& liste, const CQString& text)
{
    std::vector<CQString> eintraege;
    for (const QString& t : liste) eintraege.emplace_back(t);
    CHUVANTO_fe::fuelle_combobox(box, eintraege, text, true, true);
}

// The order of werte is the column order that setze_kontierungskoepfe labels and itemSelected
// reads by number, so all three have to change together.
void haenge_kontierungszeile_an(QStandardItemModel* modell, const SKontierungszeile& z)
{
    const int r = modell->rowCount();
    modell->insertRow(r);
    const QVariant werte[] = {QString(z.abrechnung_nr), QString(z.abrechnung_bez), QString(z.nummer),
                              QString(z.bezeichnung),   QString(z.verantwortlich), z.bebuchbar_von,
                              z.bebuchbar_bis,          QString(z.kokrs_nr)};
    // The bound on columnCount ends the loop early for a narrower model. In a QStandardItemModel
    // the edit and display roles share one value, which is why data() without a role finds these
    // texts later.
    for (int s = 0; s < 8 && s < modell->columnCount(); ++s) modell->setData(modell->index(r, s), werte[s], Qt::EditRole);
}

// Fills breiten anew with eight widths, which the dialog keeps and hands to
// ordne_kontierungstabelle after loading rows. The model must already be attached to the view with
// its eight columns, since headings, widths and hiding address columns 0 to 7.
void setze_kontierungskoepfe(QTableView* tabelle, QStandardItemModel* modell, const QStringList& koepfe,
                             QList<int>& breiten)
{
    static const int BREITEN[] = {100, 250, 80, 250, 130, 100, 100, 100};
    breiten.clear();
    for (int s = 0; s < 8; ++s) {
        // value() gives an empty heading when koepfe has fewer than eight entries, where at()
        // would go out of range.
        modell->setHeaderData(s, Qt::Horizontal, koepfe.value(s), Qt::EditRole);
        breiten << BREITEN[s];
    }
    ordne_spalten(tabelle, breiten);
    // Column 7 holds the area number: the user does not see it, but itemSelected reads it from the
    // model for the take-over.
    tabelle->setColumnHidden(7, true);
}

// Has to follow the inserting of rows: heights are set one by one on the rows present, so rows
// added later keep the default height until the next call.
void ordne_kontierungstabelle(QTableView* tabelle, const QList<int>& breiten)
{
    tabelle->show();
    const QAbstractItemModel* m = tabelle->model();
    for (int r = 0; r < m->rowCount(); ++r) tabelle->setRowHeight(r, 20);
    ordne_spalten(tabelle, breiten);
}

// Builds a grid of three columns: filters and table span all three, the buttons sit in the outer
// ones with a stretching spacer between them. Each widget has the dialog or the group box as
// parent, so Qt deletes it along with the dialog.
void ui_huvanto_kontierung::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_huvanto_kontierung"));
    dialog->resize(686, 340);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto* zeile1 = new QHBoxLayout();
    Lkostenrechnungskreis = neues_label(dialog, "Lkostenrechnungskreis");
    cBkostenrechnungskreis = neue_box(dialog, "cBkostenrechnungskreis", 150, 350);
    Lkontierungstyp = neues_label(dialog, "Lkontierungstyp");
    cBkontierungstyp = neue_box(dialog, "cBkontierungstyp", 150, 350);
    zeile1->addWidget(Lkostenrechnungskreis);
    zeile1->addWidget(cBkostenrechnungskreis);
    zeile1->addWidget(Lkontierungstyp);
    zeile1->addWidget(cBkontierungstyp);
    zeile1->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(zeile1, 0, 0, 1, 3);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* gruppe = new QGridLayout(groupBox);
    Lverantwortlicher = neues_label(groupBox, "Lverantwortlicher");
    cBverantwortlicher = neue_box(groupBox, "cBverantwortlicher", 250, 0);
    Lprojekt = neues_label(groupBox, "Lprojekt");
    cBprojekt1 = neue_box(groupBox, "cBprojekt1", 250, 0);
    cBprojekt2 = neue_box(groupBox, "cBprojekt2", 250, 0);
    gruppe->addWidget(Lverantwortlicher, 0, 0);
    gruppe->addWidget(cBverantwortlicher, 0, 1);
    gruppe->addWidget(Lprojekt, 1, 0);
    gruppe->addWidget(cBprojekt1, 1, 1);
    gruppe->addWidget(cBprojekt2, 1, 2);
    gruppe->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 3);
    gridLayout->addWidget(groupBox, 1, 0, 1, 3);

    tabelle = new QTableView(dialog);
    tabelle->setObjectName(QStringLiteral("tabelle"));
    gridLayout->addWidget(tabelle, 2, 0, 1, 3);

    AbbruchButton = neuer_knopf(dialog, "AbbruchButton");
    ZeigeButton = neuer_knopf(dialog, "ZeigeButton");
    gridLayout->addWidget(AbbruchButton, 3, 0);
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
    gridLayout->addWidget(ZeigeButton, 3, 2);

    // Comes last because retranslateUi writes to labels and buttons whose pointers are null until
    // they are created above.
    retranslateUi(dialog);
}

void ui_huvanto_kontierung::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(ui_text("Kontierung"));
    Lkostenrechnungskreis->setText(ui_text("Kostenrechnungskreis:"));
    Lkontierungstyp->setText(ui_text("Kontierungstyp:"));
    groupBox->setTitle(QString());
    Lverantwortlicher->setText(ui_text("Verantwortlicher:"));
    Lprojekt->setText(ui_text("Projekt/Abrechnung"));
    tabelle->setWindowTitle(ui_text("Kontierungtabelle"));
    AbbruchButton->setText(ui_text("Abbruch"));
    ZeigeButton->setText(ui_text("Zeige"));
}

// The order matters: setupUi creates the widgets that connect needs, and richte_auswahltabelle_ein
// supplies fmodell and fproxy, null until then, for the headings that follow. The table has no
// rows until setze_stoerung is called.
CHUVANTO_kontierung::CHUVANTO_kontierung(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    setupUi(this);
    fspalten = 8;
    // activated is sent for a choice by the user and not for a text set in code, so filling the
    // boxes does not set off these slots.
    connect(cBkostenrechnungskreis, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung::kostenrechnungskreis_slot);
    connect(cBkontierungstyp, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung::kontierungstyp_slot);
    connect(cBverantwortlicher, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung::verantwortlicher_slot);
    connect(cBprojekt1, QOverload<int>::of(&QComboBox::activated), this, &CHUVANTO_kontierung::projekt1_slot);
    connect(cBprojekt2, QOverload<int>::of(&QComboBox::activated), this, &CHUVANTO_kontierung::projekt2_slot);
    connect(tabelle, &QTableView::clicked, this, &CHUVANTO_kontierung::itemSelected);
    connect(ZeigeButton, &QPushButton::clicked, this, &CHUVANTO_kontierung::SlotZeigeTabelle);
    connect(AbbruchButton, &QPushButton::clicked, this, &CHUVANTO_kontierung::SlotAusTabelleAbbruch);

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

// The widgets go with the dialog as its children; the fault passed to setze_stoerung is not
// deleted here.
CHUVANTO_kontierung::~CHUVANTO_kontierung() = default;

// The record is created on the first call and reused afterwards, as it is a static local. Being
// static itself, the method also serves the query methods below when no dialog exists.
KlassenId CHUVANTO_kontierung::klassen_id()
{
    static const KlassenId record = orv_erzeuge_record("C_CHUVANTOkontierung");
    return record;
}

// Goes down the chain of area, type, person, projects and table, because each list is queried with
// the values settled before it. When area or type ends up empty, the boxes below are disabled and
// the rest is skipped. Each way out after the wait cursor is switched on also switches it off.
void CHUVANTO_kontierung::setze_stoerung(CStoerung* stoerung)
{
    // A null fault is reported as fatal; returning before the assignment keeps a fault set earlier
    // in place.
    if (!stoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CHUVANTO_kontierung:: astoerung == NULL \t\tline:%1").arg(89)));
        return;
    }
    astoerung = stoerung;
    fabrechnung_nr = CQString();
    fabrechnung_bez = CQString();
    setze_wartecursor(true);

    const QStringList kreise = gib_listekostenrechnungskreis();
    // The fault carries the area's number while box and queries use its text, so the number is
    // translated first. If that gives nothing, the last area containing "HUVANTO" is taken, else
    // the first; with an empty list fkreis stays empty.
    if (!astoerung->gib_kokrs_nr().isEmpty()) fkreis = gib_kostenrechnungskreis(astoerung->gib_kokrs_nr());
    if (fkreis.isEmpty()) fkreis = vorgabe(kreise, "HUVANTO");
    fuelle_kontierungsbox(cBkostenrechnungskreis, kreise, fkreis);
    if (fkreis.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(cBkontierungstyp), static_cast<QWidget*>(cBverantwortlicher),
                           static_cast<QWidget*>(cBprojekt1), static_cast<QWidget*>(cBprojekt2)})
            w->setEnabled(false);
        setze_wartecursor(false);
        return;
    }

    const QStringList typen = gib_listekontierungstyp(fkreis);
    // The type on the fault wins even when typen lacks it; "PSP" is searched for only when the
    // fault has none.
    ftyp = astoerung->gib_moart();
    if (ftyp.isEmpty()) ftyp = vorgabe(typen, "PSP");
    fuelle_kontierungsbox(cBkontierungstyp, typen, ftyp);
    if (ftyp.isEmpty()) {
        for (QWidget* w : {static_cast<QWidget*>(cBverantwortlicher), static_cast<QWidget*>(cBprojekt1),
                           static_cast<QWidget*>(cBprojekt2)})
            w->setEnabled(false);
        setze_wartecursor(false);
        return;
    }

    const QStringList verantwortliche = gib_listeverantwortlicher(fkreis, ftyp);
    // gib_verantwortlicher_bez steps in only when gib_vadromitarbeiter is empty. Either text is
    // then turned round by als_name_vorname before it serves as box text and filter.
    const CQString mitarbeiter = astoerung->gib_vadromitarbeiter().isEmpty() ? astoerung->gib_verantwortlicher_bez()
                                                                             : astoerung->gib_vadromitarbeiter();
    fverantwortlicher = als_name_vorname(mitarbeiter);
    fuelle_kontierungsbox(cBverantwortlicher, verantwortliche, fverantwortlicher);
    fuelle_projekte();
    // With no number and alle false, an empty fverantwortlicher makes the table start empty
    // instead of listing the whole type.
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, CQString(), false);
    setze_wartecursor(false);
}

// Needs fkreis, ftyp and fverantwortlicher to be current, as both lists are queried with them.
void CHUVANTO_kontierung::fuelle_projekte()
{
    fuelle_kontierungsbox(cBprojekt1, gib_listeprojekt1(fkreis, ftyp, fverantwortlicher), CQString());
    fuelle_kontierungsbox(cBprojekt2, gib_listeprojekt2(fkreis, ftyp, fverantwortlicher), CQString());
}

// Replaces the rows. Without person and number the query runs only when alle is set: a box slot
// then leaves the table empty, while SlotZeigeTabelle passes true and queries anyway.
void CHUVANTO_kontierung::fuelle_tabelle(const CQString& kreis, const CQString& typ, const CQString& verantwortlicher,
                                         const CQString& abrechnung_nr, bool alle)
{
    setze_wartecursor(true);
    // Emptied before the check, so the rows of the former filter vanish even when no query
    // follows.
    fmodell->removeRows(0, fmodell->rowCount());
    if (verantwortlicher.isEmpty() && abrechnung_nr.isEmpty() && !alle) {
        setze_wartecursor(false);
        return;
    }
    for (const SKontierungszeile& z : gib_kontierungstabelle(kreis, typ, verantwortlicher, abrechnung_nr, alle))
        haenge_kontierungszeile_an(fmodell, z);
    ordne_kontierungstabelle(tabelle, fbreiten);
    setze_wartecursor(false);
}

// Refills what depends on the area from top to bottom. ftyp and fverantwortlicher keep their
// values and are passed as wanted texts, so they stay shown even when the new area does not list
// them. The slots for type and person do the same from their own level down.
void CHUVANTO_kontierung::kostenrechnungskreis_slot()
{
    const CQString text(cBkostenrechnungskreis->currentText());
    // activated also arrives when the same entry is chosen again; the comparison saves the queries
    // then.
    if (text == fkreis) return;
    fkreis = text;
    fuelle_kontierungsbox(cBkontierungstyp, gib_listekontierungstyp(fkreis), ftyp);
    fuelle_kontierungsbox(cBverantwortlicher, gib_listeverantwortlicher(fkreis, ftyp), fverantwortlicher);
    fuelle_projekte();
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, false);
}

void CHUVANTO_kontierung::kontierungstyp_slot()
{
    const CQString text(cBkontierungstyp->currentText());
    if (text == ftyp) return;
    ftyp = text;
    fuelle_kontierungsbox(cBverantwortlicher, gib_listeverantwortlicher(fkreis, ftyp), fverantwortlicher);
    fuelle_projekte();
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, false);
}

void CHUVANTO_kontierung::verantwortlicher_slot()
{
    const CQString text(cBverantwortlicher->currentText());
    if (text == fverantwortlicher) return;
    fverantwortlicher = text;
    fuelle_projekte();
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, false);
}

// Number and description name the same settlement. The chosen number fetches its description and
// sets it in the other box; as a change in code, that does not call projekt2_slot back. An empty
// choice clears both without a lookup.
void CHUVANTO_kontierung::projekt1_slot()
{
    const CQString text(cBprojekt1->currentText());
    if (text == fabrechnung_nr) return;
    fabrechnung_nr = text;
    fabrechnung_bez = fabrechnung_nr.isEmpty() ? CQString()
                                                : gib_projekt2(fkreis, ftyp, fabrechnung_nr, fabrechnung_bez);
    cBprojekt2->setze_aktuellen_text(fabrechnung_bez);
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, false);
}

// Mirror of projekt1_slot: the description is chosen and the number looked up. In both it is the
// number that filters the rows, so it must be settled before fuelle_tabelle.
void CHUVANTO_kontierung::projekt2_slot()
{
    const CQString text(cBprojekt2->currentText());
    if (text == fabrechnung_bez) return;
    fabrechnung_bez = text;
    fabrechnung_nr = fabrechnung_bez.isEmpty() ? CQString()
                                                : gib_projekt1(fkreis, ftyp, fabrechnung_bez, fabrechnung_nr);
    cBprojekt1->setze_aktuellen_text(fabrechnung_nr);
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, false);
}

void CHUVANTO_kontierung::SlotZeigeTabelle()
{
    fkreis = CQString(cBkostenrechnungskreis->currentText());
    fverantwortlicher = CQString(cBverantwortlicher->currentText());
    ftyp = CQString(cBkontierungstyp->currentText());
    fabrechnung_nr = CQString(cBprojekt1->currentText());
    fuelle_tabelle(fkreis, ftyp, fverantwortlicher, fabrechnung_nr, true);
}

// fnummer and fkokrs_nr come from the clicked row, but ftyp comes from the filter, as the rows
// have no column for the type.
void CHUVANTO_kontierung::SlotAusTabelleUebernehmen()
{
    if (!astoerung) return;
    astoerung->setze_kokrs_nr(fkokrs_nr);
    astoerung->setze_motext(fnummer);
    astoerung->setze_moart(ftyp);
}

void CHUVANTO_kontierung::SlotAusTabelleAbbruch() { done(1); }

void CHUVANTO_kontierung::itemSelected(const QModelIndex& index)
{
    // Where the selection mode lets a click take a selection away, such a click must not count as
    // a choice.
    if (!index.isValid() || !tabelle->selectionModel()->isSelected(index)) return;
    // index counts rows of the view, which the proxy may order differently: view row 0 can be
    // model row 5. Reading fmodell with the view row would take over another entry.
    const int zeile = fproxy->mapToSource(index).row();
    fnummer = CQString(fmodell->index(zeile, 2).data().toString());
    fkokrs_nr = CQString(fmodell->index(zeile, 7).data().toString());
    SlotAusTabelleUebernehmen();
    done(1);
}

QStringList CHUVANTO_kontierung::gib_listekostenrechnungskreis()
{
    return kontierung_abfragen::gib_listekostenrechnungskreis(klassen_id());
}

QStringList CHUVANTO_kontierung::gib_listekontierungstyp(const CQString& kreis)
{
    return kontierung_abfragen::gib_listekontierungstyp(klassen_id(), kreis);
}

QStringList CHUVANTO_kontierung::gib_listeverantwortlicher(const CQString& kreis, const CQString& typ)
{
    return kontierung_abfragen::gib_listeverantwortlicher(klassen_id(), kreis, typ);
}

QStringList CHUVANTO_kontierung::gib_listeprojekt1(const CQString& kreis, const CQString& typ,
                                                   const CQString& verantwortlicher)
{
    return kontierung_abfragen::gib_listeprojekt1(klassen_id(), kreis, typ, verantwortlicher);
}

QStringList CHUVANTO_kontierung::gib_listeprojekt2(const CQString& kreis, const CQString& typ,
                                                   const CQString& verantwortlicher)
{
    return kontierung_abfragen::gib_listeprojekt2(klassen_id(), kreis, typ, verantwortlicher);
}

CQString CHUVANTO_kontierung::gib_projekt1(const CQString& kreis, const CQString& typ, const CQString& beschreibung,
                                           const CQString& aktuell)
{
    return kontierung_abfragen::gib_projekt1(klassen_id(), kreis, typ, beschreibung, aktuell);
}

CQString CHUVANTO_kontierung::gib_projekt2(const CQString& kreis, const CQString& typ, const CQString& nummer,
                                           const CQString& aktuell)
{
    return kontierung_abfragen::gib_projekt2(klassen_id(), kreis, typ, nummer, aktuell);
}

// Leads from the area's number to its text, which is what the kreis parameters of the other
// queries carry.
CQString CHUVANTO_kontierung::gib_kostenrechnungskreis(const CQString& kokrs_nr)
{
    return kontierung_abfragen::gib_kostenrechnungskreis(klassen_id(), kokrs_nr);
}

// Takes the area by number, not by the text that the kreis parameters carry.
CQString CHUVANTO_kontierung::gib_abrechnungsbeschreibung(const CQString& kokrs_nr, const CQString& typ,
                                                          const CQString& nummer)
{
    return kontierung_abfragen::gib_abrechnungsbeschreibung(klassen_id(), kokrs_nr, typ, nummer);
}

std::vector<SKontierungszeile> CHUVANTO_kontierung::gib_kontierungstabelle(const CQString& kreis, const CQString& typ,
                                                                           const CQString& verantwortlicher,
                                                                           const CQString& abrechnung_nr, bool alle)
{
    return kontierung_abfragen::gib_kontierungstabelle(klassen_id(), kreis, typ, verantwortlicher, abrechnung_nr,
                                                       alle);
}
