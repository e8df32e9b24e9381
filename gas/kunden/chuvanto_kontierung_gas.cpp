/*
 * Lets the user pick an accounting entry for a gas fault from the table ORVESTA_KONTIERUNG. The
 * constructor builds the widgets and the table model; setze_stoerung then has to supply the fault,
 * fills the two boxes and loads the matching rows. Box changes and the apply button go through
 * gib_listeprojekt2, which reads the rows anew with the filters and replaces the model's content.
 * A click on a row keeps its number and area number in members. OK copies these with the type and
 * the responsible into the fault and saves the filter texts as settings; until then the fault
 * stays unchanged.
 */
#include "gas/kunden/chuvanto_kontierung_gas.h"

#include "gas/kunden/cgasnetzfunktionen.h"
#include "gas/kunden/cgasnetzfunktionen_sql.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"
#include "gas/seiten/ceintritthuvanto_widget.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>

#include <set>

namespace {

const char* const kTabelle = "ORVESTA_KONTIERUNG";

// The context string is part of the key in the translation files, so it must match them. Where no
// translation is found, Qt returns the text itself.
QString ui_text(const char* text) { return QCoreApplication::translate("ui_huvanto_kontierung_gas", text); }

// The five filter settings of the gas registration.
CQStringSteuer& filter_variable(int i)
{
    using F = CQStringSteuer& (*)();
    // The order is that of the filter fields on the form: setze_stoerung and SlotOK pair variable
    // i with field i. The index is not checked, so i must be 0 to 4.
    static const F variablen[] = {gib_sv_gas_kontierungsfiltergas_abrechungsnummer,
                                  gib_sv_gas_kontierungsfiltergas_abrechungsbeschreibung,
                                  gib_sv_gas_kontierungsfiltergas_nummer,
                                  gib_sv_gas_kontierungsfiltergas_kontierungsbeschreibung,
                                  gib_sv_gas_kontierungsfiltergas_verantwortlich};
    return variablen[i]();
}

QLabel* neues_label(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    return l;
}

QLineEdit* neues_feld(QWidget* eltern, const char* name)
{
    auto* f = new QLineEdit(eltern);
    f->setObjectName(QLatin1String(name));
    return f;
}

QPushButton* neuer_knopf(QWidget* eltern, const char* name)
{
    auto* k = new QPushButton(eltern);
    k->setObjectName(QLatin1String(name));
    return k;
}

CComboBox* neue_box(QWidget* eltern, const char* name)
{
    auto* b = new CComboBox(false, eltern, CQString(name));
    b->setObjectName(QLatin1String(name));
    // With free typing off, currentText, which the slots read, is one of the filled entries or
    // empty.
    b->setEditable(false);
    b->setMinimumWidth(150);
    b->setMaximumWidth(350);
    return b;
}

// The last entry containing the text, else the first; empty for no list.
CQString vorgabe(const QStringList& liste, const char* enthaelt)
{
    // The lists come sorted from liste, so of several hits the last in sort order wins: "A PSP",
    // "B PSP", "C" searched for "PSP" gives "B PSP". A hit in other letter case does not count.
    for (int i = liste.size() - 1; i >= 0; --i)
        if (liste.at(i).contains(QLatin1String(enthaelt), Qt::CaseSensitive)) return CQString(liste.at(i));
    return liste.isEmpty() ? CQString() : CQString(liste.first());
}

// Builds a LIKE pattern that finds the filter anywhere in the column, with * as the user's
// wildcard: "12*4" becomes "%12%4%". An empty filter becomes "%%", which fits any text, but a NULL
// column fits no pattern, so its row drops out.
QString filtermuster(const QString& filter)
{
    QString muster = filter;
    muster.replace(QLatin1Char('*'), QLatin1Char('%'));
    return QLatin1Char('%') + muster + QLatin1Char('%');
}

// Gives the distinct values of the first column in ascending order. The statements select without
// DISTINCT and return one row per table entry; the set removes the repeats and does the sorting
// that vorgabe relies on.
QStringList liste(const char* funktion, const QString& sql, const QStringList& werte)
{
    gas_kunde24::SAnfrage a{CHUVANTO_kontierung_gas::klassen_id(), funktion, kTabelle, sql, CSqlFelder()};
    // Bound by position, so werte must have the order of the question marks.
    for (const QString& w : werte) a.werte.binde(w);
    std::set<QString> texte;
    gas_kunde24::lies(a, [&texte](const QStringList& t) {
        texte.insert(t.value(0));
        return true;
    });
    return QStringList(texte.begin(), texte.end());
}

}  // namespace

// Lays the form out on a grid seven columns wide: the boxes in rows 0 and 1, the filter group in
// row 2, the table in row 3 and the closing buttons in row 4. The widgets have the dialog or the
// group box as parent, and Qt deletes them with it.
void ui_huvanto_kontierung_gas::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_huvanto_kontierung_gas"));
    dialog->resize(874, 508);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    Lkostenrechnungskreis = neues_label(dialog, "Lkostenrechnungskreis");
    Lkostenrechnungskreis->setMinimumSize(80, 20);
    cBkostenrechnungskreis = neue_box(dialog, "cBkostenrechnungskreis");
    Lkontierungstyp = neues_label(dialog, "Lkontierungstyp");
    Lkontierungstyp->setMinimumWidth(80);
    cBkontierungstyp = neue_box(dialog, "cBkontierungstyp");
    gridLayout->addWidget(Lkostenrechnungskreis, 0, 0, 2, 1);
    gridLayout->addWidget(cBkostenrechnungskreis, 0, 1, 2, 2);
    gridLayout->addWidget(Lkontierungstyp, 0, 3, 2, 1);
    gridLayout->addWidget(cBkontierungstyp, 0, 4, 2, 3);
    gridLayout->addItem(new QSpacerItem(226, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5, 1, 2);

    groupBox = new QGroupBox(dialog);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    gridLayout_2 = new QGridLayout(groupBox);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);
    LAbrechnungNR = neues_label(groupBox, "LAbrechnungNR");
    fabnr = neues_feld(groupBox, "fabnr");
    LAbrechnungbeschreibung = neues_label(groupBox, "LAbrechnungbeschreibung");
    fabbeschreibung = neues_feld(groupBox, "fabbeschreibung");
    LNR = neues_label(groupBox, "LNR");
    fnr = neues_feld(groupBox, "fnr");
    Lkontierungbeschreibung = neues_label(groupBox, "Lkontierungbeschreibung");
    fkontbeschreibung = neues_feld(groupBox, "fkontbeschreibung");
    LVerantwortlich = neues_label(groupBox, "LVerantwortlich");
    fverantwortlich = neues_feld(groupBox, "fverantwortlich");
    pBProzessverantwortlicher = neuer_knopf(groupBox, "pBProzessverantwortlicher");
    pBruecksetzen = neuer_knopf(groupBox, "pBruecksetzen");
    pBanwenden = neuer_knopf(groupBox, "pBanwenden");
    // Label and field with the same index form one row, so both arrays need the same order. A
    // field spans columns 1 and 2, which the two buttons of row 5 share below it.
    QLabel* labels[] = {LAbrechnungNR, LAbrechnungbeschreibung, LNR, Lkontierungbeschreibung, LVerantwortlich};
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    for (int r = 0; r < 5; ++r) {
        gridLayout_2->addWidget(labels[r], r, 0);
        gridLayout_2->addWidget(felder[r], r, 1, 1, 2);
    }
    // Row 4 is the row of the responsible, whose field this button fills.
    gridLayout_2->addWidget(pBProzessverantwortlicher, 4, 3);
    gridLayout_2->addWidget(pBruecksetzen, 5, 1);
    gridLayout_2->addWidget(pBanwenden, 5, 2);
    gridLayout->addWidget(groupBox, 2, 0, 1, 7);

    tabelle = new QTableView(dialog);
    tabelle->setObjectName(QStringLiteral("tabelle"));
    gridLayout->addWidget(tabelle, 3, 0, 1, 7);

    AbbruchButton = neuer_knopf(dialog, "AbbruchButton");
    OKButton = neuer_knopf(dialog, "OKButton");
    AbbruchButton->setMinimumWidth(150);
    OKButton->setMinimumWidth(150);
    gridLayout->addWidget(AbbruchButton, 4, 0, 1, 2);
    gridLayout->addItem(new QSpacerItem(456, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 2, 1, 4);
    gridLayout->addWidget(OKButton, 4, 6);

    // The texts must be set before the size hints below are read, because a button's hint depends
    // on its text.
    retranslateUi(dialog);
    // 150 wide, unless the platform font needs more.
    for (QPushButton* k : {AbbruchButton, OKButton}) k->setMaximumWidth(qMax(150, k->sizeHint().width()));
}

void ui_huvanto_kontierung_gas::retranslateUi(QDialog* dialog)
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
    // prozessverantwortlicher_slot compares the button's text with this one, so the two literals
    // must stay the same.
    pBProzessverantwortlicher->setText(ui_text("Prozessverantwortlicher"));
    pBruecksetzen->setText(ui_text("Filter zurücksetzen"));
    pBanwenden->setText(ui_text("Filter anwenden"));
    AbbruchButton->setText(ui_text("Abbruch"));
    OKButton->setText(ui_text("OK"));
}

CHUVANTO_kontierung_gas::CHUVANTO_kontierung_gas(QWidget* eltern, const CQString& name, Qt::WindowFlags flags)
    : CDialog(eltern, name, flags)
{
    // The order matters: the widgets must exist before the connects, and the column count must be
    // set before init_tabelle creates the model with it.
    setupUi(this);
    // Eight is also the length of the heading and width arrays in init_tabelle and of the value
    // array in gib_listeprojekt2. A new column has to be added in all of them and in the literal 8
    // of their loops.
    fanzahl_spalten = 8;
    // activated is sent only for a choice by the user, so filling the boxes from code does not
    // start a reload.
    connect(cBkostenrechnungskreis, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung_gas::kostenrechnungskreis_slot);
    connect(cBkontierungstyp, QOverload<int>::of(&QComboBox::activated), this,
            &CHUVANTO_kontierung_gas::kontierungstyp_slot);
    connect(pBProzessverantwortlicher, &QPushButton::clicked, this,
            &CHUVANTO_kontierung_gas::prozessverantwortlicher_slot);
    connect(pBruecksetzen, &QPushButton::clicked, this, &CHUVANTO_kontierung_gas::reset_slot);
    connect(pBanwenden, &QPushButton::clicked, this, &CHUVANTO_kontierung_gas::refresh_slot);
    connect(tabelle, &QTableView::clicked, this, &CHUVANTO_kontierung_gas::itemSelected);
    connect(AbbruchButton, &QPushButton::clicked, this, &CHUVANTO_kontierung_gas::SlotAusTabelleAbbruch);
    connect(OKButton, &QPushButton::clicked, this, &CHUVANTO_kontierung_gas::SlotOK);
    init_tabelle();
}

CHUVANTO_kontierung_gas::~CHUVANTO_kontierung_gas() = default;

KlassenId CHUVANTO_kontierung_gas::klassen_id()
{
    // Created on the first call and kept, so later calls return the same id. The method is static
    // because the free function liste needs the id without a dialog object.
    static const KlassenId record = orv_erzeuge_record("C_CHUVANTOkontierung_gas");
    return record;
}

// Sets up two layers: fmodell holds the rows in the order read, and fproxy on top of it sorts them
// for the view. Row numbers of the view are therefore not those of fmodell and have to be mapped.
void CHUVANTO_kontierung_gas::init_tabelle()
{
    fhorizontal = tabelle->horizontalHeader();
    fvertikal = tabelle->verticalHeader();
    fhorizontal->setStretchLastSection(false);
    fhorizontal->setSectionResizeMode(QHeaderView::Interactive);
    fvertikal->setSectionResizeMode(QHeaderView::Fixed);
    fmodell = new QStandardItemModel(0, fanzahl_spalten, this);
    fproxy = new QSortFilterProxyModel(this);
    fproxy->setSourceModel(fmodell);
    // Keeps the proxy from sorting anew while gib_listeprojekt2 writes cell after cell.
    fproxy->setDynamicSortFilter(false);
    tabelle->setModel(fproxy);
    // Rows keep the order read until a heading is clicked.
    fhorizontal->setSortIndicator(-1, Qt::AscendingOrder);
    // Switching sorting on sorts at once by the column of the indicator, so the indicator has to
    // be cleared before this line.
    tabelle->setSortingEnabled(true);
    tabelle->setWindowTitle(ui_text("Kontierungtabelle"));
    const char* const koepfe[] = {"Abrechnung Nr.",          "Abrechnung Beschreibung", "Nummer",
                                  "Kontierungsbeschreibung", "Verantwortlich",          "Buchbar von",
                                  "Buchbar bis",             "KOKRS_NR"};
    const int breiten[] = {100, 250, 80, 250, 130, 100, 100, 100};
    fspaltenbreiten.clear();
    // Headings and widths share their index with the model's columns. The widths are kept in
    // fspaltenbreiten because zeige_tabelle applies them again after a load.
    for (int s = 0; s < 8 && s < fanzahl_spalten; ++s) {
        fmodell->setHeaderData(s, Qt::Horizontal, ui_text(koepfe[s]), Qt::EditRole);
        fspaltenbreiten.push_back(breiten[s]);
    }
    // The area number is not shown, but itemSelected reads it from this column and OK stores it,
    // so the column must stay in the model. The view needs its model before a column can be
    // hidden.
    tabelle->setColumnHidden(7, true);
    tabelle->setToolTip(ui_text("Kontierungsnummer durch Anklicken übernehmen"));
    // A click on any cell marks the whole entry, whichever column the user hits.
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
}

// Runs after each load, because newly inserted rows come with the default height. It also sets
// back column widths that the user has dragged.
void CHUVANTO_kontierung_gas::zeige_tabelle()
{
    tabelle->show();
    for (int r = 0; r < fproxy->rowCount(); ++r) tabelle->setRowHeight(r, 20);
    for (int s = 0; s < static_cast<int>(fspaltenbreiten.size()); ++s) {
        const int breite = fspaltenbreiten[s];
        // Never narrower than the heading under the platform font.
        tabelle->setColumnWidth(s, qMax(breite, fhorizontal->sectionSizeHint(s)));
    }
}

// Locks the filter fields and the two buttons that work with them, for the case that no area or no
// type is known. The boxes and the reset button are not touched here.
void CHUVANTO_kontierung_gas::sperre_filter()
{
    // The casts give the list one common element type, since the pointers belong to different
    // widget classes.
    for (QWidget* w : {static_cast<QWidget*>(fabnr), static_cast<QWidget*>(fabbeschreibung),
                       static_cast<QWidget*>(fnr), static_cast<QWidget*>(fkontbeschreibung),
                       static_cast<QWidget*>(fverantwortlich), static_cast<QWidget*>(pBProzessverantwortlicher),
                       static_cast<QWidget*>(pBanwenden)})
        w->setEnabled(false);
}

// Takes the fault and derives the start values step by step: the area first, because the type list
// is read for it, then the type, because the rows need both. A value stored in the fault goes
// before a default from the list. A null fault is logged and changes nothing in the dialog.
void CHUVANTO_kontierung_gas::setze_stoerung(CGasStoerung* astoerung)
{
    if (!astoerung) {
        CQCat::gib_instanz()->fatal(
            CQString(QStringLiteral("CHUVANTO_kontierung_gas:: astoerung == NULL \t\tline:%1").arg(93)));
        return;
    }
    // Only the pointer is kept, and SlotAusTabelleUebernehmen writes through it later, so the
    // fault must exist until the dialog has closed.
    fstoerung = astoerung;
    setze_wartecursor(true);
    const QStringList kreise = gib_listekostenrechnungskreis();
    const CQString kokrs = fstoerung->gib_string(e_gs_s_kontierung_kokrs);
    // The fault stores the number of the area, while the box and the queries use its name, so the
    // number is translated first. A number without a row gives an empty name, and the default
    // below applies.
    if (!kokrs.isEmpty()) fkostenrechnungskreis = gib_kostenrechnungskreis(kokrs);
    if (fkostenrechnungskreis.isEmpty() && !kreise.isEmpty()) fkostenrechnungskreis = vorgabe(kreise, "HUVANTO");
    CHUVANTO_Gasfunktionen::fuelle_combobox_liste(cBkostenrechnungskreis, kreise, fkostenrechnungskreis, true, true);
    // Without an area there is nothing to read types or rows for, so the type box and the filters
    // are locked.
    if (fkostenrechnungskreis.isEmpty()) {
        cBkontierungstyp->setEnabled(false);
        sperre_filter();
    } else {
        const QStringList typen = gib_listekontierungstyp(fkostenrechnungskreis);
        // The type from the fault is kept even if the list does not contain it; a default is
        // chosen only when the fault has none.
        fkontierungstyp = fstoerung->gib_string(e_gs_s_kontierung_typ);
        if (fkontierungstyp.isEmpty() && !typen.isEmpty()) fkontierungstyp = vorgabe(typen, "PSP");
        CHUVANTO_Gasfunktionen::fuelle_combobox_liste(cBkontierungstyp, typen, fkontierungstyp, true, true);
        if (fkontierungstyp.isEmpty()) {
            sperre_filter();
        } else {
            const CQString verantwortlich = fstoerung->gib_string(e_gs_s_verantwortlicher);
            // The fault's text is cut down to the name, because this value becomes the filter on
            // the column VERANTWORTLICH.
            fverantwortlicher = verantwortlich.isEmpty() ? CQString() : gib_verantwortlichen_name(verantwortlich);
            fverantwortlich->setText(QString(fverantwortlicher));
            gib_listeprojekt2(fkostenrechnungskreis, fkontierungstyp, CQString(fabnr->text()),
                              CQString(fabbeschreibung->text()), CQString(fnr->text()),
                              CQString(fkontbeschreibung->text()), fverantwortlicher);
        }
    }
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    // Field i gets the setting that SlotOK saved from field i, so both arrays must keep the same
    // order.
    for (int i = 0; i < 5; ++i) felder[i]->setText(QString(filter_variable(i).gib_qwert()));
    // No row has been clicked for this fault yet; itemSelected enables the button once the number
    // and area number are known.
    OKButton->setEnabled(false);
    setze_wartecursor(false);
}

// Takes the part after the first " / " and swaps its first two words: "4711 / Vorname Nachname"
// becomes "Nachname Vorname". Without the separator, or with nothing behind it, the result is
// empty.
CQString CHUVANTO_kontierung_gas::gib_verantwortlichen_name(const CQString& text)
{
    const QString t(text);
    const int pos = t.indexOf(QStringLiteral(" / "));
    if (pos < 0) return CQString();
    // pos + 3 steps over the three characters of the separator. Leaving out empty parts lets
    // double blanks pass without shifting the words.
    const QStringList teile = t.mid(pos + 3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (teile.isEmpty()) return CQString();
    // A single word stays as it is.
    if (teile.size() < 2) return CQString(teile.first());
    // Words after the second are dropped: "A B C" gives "B A".
    return CQString(teile.at(1) + QLatin1Char(' ') + teile.at(0));
}

// The one way by which rows get into the table. Area and type must match exactly, the five other
// texts act as filters, and the rows shown before are replaced, even when nothing is found.
void CHUVANTO_kontierung_gas::gib_listeprojekt2(const CQString& kreis, const CQString& typ, const CQString& abnr,
                                                const CQString& abbeschreibung, const CQString& nr,
                                                const CQString& kontbeschreibung, const CQString& verantwortlicher)
{
    setze_wartecursor(true);
    // removeRows instead of clear, because clear would also take away the headings set in
    // init_tabelle.
    fmodell->removeRows(0, fmodell->rowCount());
    // The five filters must stand in the order of the LIKE conditions in gib_kontierungen, since
    // they are matched by position only.
    const auto zeilen = gib_kontierungen(
        kreis, typ, {QString(abnr), QString(abbeschreibung), QString(nr), QString(kontbeschreibung),
                     QString(verantwortlicher)});
    for (const SGasKontierungszeile& z : zeilen) {
        const int r = fmodell->rowCount();
        fmodell->insertRow(r);
        // The order is that of the headings. The two dates stay QDate and are not turned into
        // text, so a click on their heading sorts by date; an invalid date leaves the cell blank.
        const QVariant werte[] = {QString(z.abrechnung_nr), QString(z.abrechnung_bez), QString(z.nummer),
                                  QString(z.bezeichnung),   QString(z.verantwortlich), z.bebuchbar_von,
                                  z.bebuchbar_bis,          QString(z.kokrs_nr)};
        // A standard item keeps one value for the edit and the display role, so itemSelected can
        // read the cells back with Qt::DisplayRole.
        for (int s = 0; s < 8 && s < fanzahl_spalten; ++s)
            fmodell->setData(fmodell->index(r, s), werte[s], Qt::EditRole);
    }
    zeige_tabelle();
    setze_wartecursor(false);
}

QStringList CHUVANTO_kontierung_gas::gib_listekostenrechnungskreis() const
{
    return liste("gib_listekostenrechnungskreis", QStringLiteral("SELECT KOKRS_BEZ FROM ORVESTA_KONTIERUNG"), {});
}

QStringList CHUVANTO_kontierung_gas::gib_listekontierungstyp(const CQString& kreis) const
{
    return liste("gib_listekontierungstyp",
                 QStringLiteral("SELECT TYP FROM ORVESTA_KONTIERUNG WHERE KOKRS_BEZ = ?"), {QString(kreis)});
}

// Reads the rows with two exact conditions and five LIKE patterns, bound in the order of the
// question marks: area, type, then the filters. As the texts are bound and not set into the
// statement, a quote typed into a filter is an ordinary character.
std::vector<SGasKontierungszeile> CHUVANTO_kontierung_gas::gib_kontierungen(const CQString& kreis,
                                                                            const CQString& typ,
                                                                            const QStringList& filter)
{
    gas_kunde24::SAnfrage a{klassen_id(), "gib_listeprojekt2", kTabelle,
                            QStringLiteral("SELECT ABRECHNUNG_NR, ABRECHNUNG_BEZ, NUMMER, BEZEICHNUNG, "
                                           "VERANTWORTLICH, BEBUCHBAR_VON, BEBUCHBAR_BIS, KOKRS_NR "
                                           "FROM ORVESTA_KONTIERUNG WHERE KOKRS_BEZ = ? AND TYP = ? "
                                           "AND ABRECHNUNG_NR LIKE ? AND ABRECHNUNG_BEZ LIKE ? AND NUMMER LIKE ? "
                                           "AND BEZEICHNUNG LIKE ? AND VERANTWORTLICH LIKE ?"),
                            CSqlFelder()};
    a.werte.binde(QString(kreis));
    a.werte.binde(QString(typ));
    // value(i) gives an empty text past the end of the list, so a shorter list simply filters by
    // fewer columns.
    for (int i = 0; i < 5; ++i) a.werte.binde(filtermuster(filter.value(i)));
    std::vector<SGasKontierungszeile> zeilen;
    gas_kunde24::lies(a, [&zeilen](const QStringList& t) {
        // The indexes 0 to 7 follow the select list above; both have to be changed together.
        SGasKontierungszeile z;
        z.abrechnung_nr = CQString(t.value(0));
        z.abrechnung_bez = CQString(t.value(1));
        z.nummer = CQString(t.value(2));
        z.bezeichnung = CQString(t.value(3));
        z.verantwortlich = CQString(t.value(4));
        // The first ten characters hold the date, so "2024-03-01T00:00:00" becomes 2024-03-01. An
        // empty or differently written text gives an invalid date.
        z.bebuchbar_von = QDate::fromString(t.value(5).left(10), Qt::ISODate);
        z.bebuchbar_bis = QDate::fromString(t.value(6).left(10), Qt::ISODate);
        z.kokrs_nr = CQString(t.value(7));
        zeilen.push_back(z);
        return true;
    });
    return zeilen;
}

CQString CHUVANTO_kontierung_gas::gib_kostenrechnungskreis(const CQString& kokrs_nr)
{
    gas_kunde24::SAnfrage a{klassen_id(), "gib_kostenrechnungskreis", kTabelle,
                            QStringLiteral("SELECT KOKRS_BEZ FROM ORVESTA_KONTIERUNG WHERE KOKRS_NR = ?"),
                            CSqlFelder()};
    a.werte.binde(QString(kokrs_nr));
    CQString name;
    // Several rows can carry the same area number, and one name is enough, so the callback returns
    // false after the first. With no row the name stays empty.
    gas_kunde24::lies(a, [&name](const QStringList& t) {
        name = CQString(t.value(0));
        return false;
    });
    setze_wartecursor(false);
    return name;
}

CQString CHUVANTO_kontierung_gas::gib_abrechnungsbeschreibung(const CQString& kokrs_nr, const CQString& typ,
                                                              const CQString& nummer)
{
    // All three parts are needed to look up an entry; if one is missing, the answer is empty and
    // no query runs.
    if (kokrs_nr.isEmpty() || typ.isEmpty() || nummer.isEmpty()) return CQString();
    return gib_gas_abrechnungsbeschreibung(kokrs_nr, typ, nummer, gib_gas_kundenverbindung());
}

void CHUVANTO_kontierung_gas::kostenrechnungskreis_slot()
{
    const CQString kreis(cBkostenrechnungskreis->currentText());
    // activated also comes when the user picks the entry already shown; the table then stays as it
    // is.
    if (kreis == fkostenrechnungskreis) return;
    // The fault keeps its area number until OK.
    fkostenrechnungskreis = kreis;
    // The type list depends on the area and is read again. fkontierungstyp is kept, so the rows
    // below are read for the new area with the type chosen before.
    CHUVANTO_Gasfunktionen::fuelle_combobox_liste(cBkontierungstyp, gib_listekontierungstyp(kreis), fkontierungstyp,
                                                  true, true);
    // Four filters come straight from their fields, but the responsible comes from the member:
    // text typed into that field counts only after refresh_slot has taken it over.
    gib_listeprojekt2(fkostenrechnungskreis, fkontierungstyp, CQString(fabnr->text()),
                      CQString(fabbeschreibung->text()), CQString(fnr->text()), CQString(fkontbeschreibung->text()),
                      fverantwortlicher);
}

void CHUVANTO_kontierung_gas::kontierungstyp_slot()
{
    const CQString typ(cBkontierungstyp->currentText());
    if (typ == fkontierungstyp) return;
    fkontierungstyp = typ;
    gib_listeprojekt2(fkostenrechnungskreis, fkontierungstyp, CQString(fabnr->text()),
                      CQString(fabbeschreibung->text()), CQString(fnr->text()), CQString(fkontbeschreibung->text()),
                      fverantwortlicher);
}

// Takes the form as it stands, boxes included, and reads again even if nothing was changed, so it
// also picks up rows altered in the database meanwhile.
void CHUVANTO_kontierung_gas::refresh_slot()
{
    fkostenrechnungskreis = CQString(cBkostenrechnungskreis->currentText());
    fkontierungstyp = CQString(cBkontierungstyp->currentText());
    fverantwortlicher = CQString(fverantwortlich->text());
    gib_listeprojekt2(fkostenrechnungskreis, fkontierungstyp, CQString(fabnr->text()),
                      CQString(fabbeschreibung->text()), CQString(fnr->text()), CQString(fkontbeschreibung->text()),
                      fverantwortlicher);
}

// Clears the fields only. The rows shown and fverantwortlicher stay until the filter is applied,
// and the saved settings stay until OK.
void CHUVANTO_kontierung_gas::reset_slot()
{
    for (QLineEdit* f : {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich}) f->clear();
}

void CHUVANTO_kontierung_gas::prozessverantwortlicher_slot()
{
    if (!fstoerung) return;
    const CQString verantwortlich = fstoerung->gib_string(e_gs_s_verantwortlicher);
    // Fills the member and the field together, so the two slots of the boxes use the name at once.
    // The rows are not read again here.
    fverantwortlicher = verantwortlich.isEmpty() ? CQString() : gib_verantwortlichen_name(verantwortlich);
    fverantwortlich->setText(QString(fverantwortlicher));
    const QString prozess = ui_text("Prozessverantwortlicher");
    pBProzessverantwortlicher->setText(pBProzessverantwortlicher->text() == prozess ? ui_text("Verantwortlicher")
                                                                                   : prozess);
}

void CHUVANTO_kontierung_gas::itemSelected(const QModelIndex& index)
{
    // A click with Ctrl held can deselect a row; such a click must not take the row over.
    if (!index.isValid() || !tabelle->selectionModel() || !tabelle->selectionModel()->isSelected(index)) return;
    // The index belongs to the proxy. After sorting, row 0 of the view may be row 5 of fmodell,
    // and without the mapping the number of another entry would be read.
    const int zeile = fproxy->mapToSource(index).row();
    fnummer = CQString(fmodell->index(zeile, 2).data(Qt::DisplayRole).toString());
    fkokrs_nr = CQString(fmodell->index(zeile, 7).data(Qt::DisplayRole).toString());
    OKButton->setEnabled(true);
}

// Writes the choice into the fault: number and area number come from the clicked row, type and
// responsible from the members that the boxes and filters maintain.
void CHUVANTO_kontierung_gas::SlotAusTabelleUebernehmen()
{
    if (!fstoerung) return;
    fstoerung->setze_string(e_gs_s_kontierung_kokrs, fkokrs_nr);
    fstoerung->setze_string(e_gs_s_kontierung_nr, fnummer);
    // The type is not a table column; the rows were read for this type, so the member supplies it.
    fstoerung->setze_string(e_gs_s_kontierung_typ, fkontierungstyp);
    fstoerung->setze_string(e_gs_s_verantwortlicher, fverantwortlicher);
    // Has to come after the lines above, because it reads the area number, type and number back
    // from the fault. Called earlier, it would fetch the description of the previous entry.
    fstoerung->setze_string(e_gs_s_kontierung_bez,
                            gib_abrechnungsbeschreibung(fstoerung->gib_string(e_gs_s_kontierung_kokrs),
                                                        fstoerung->gib_string(e_gs_s_kontierung_typ),
                                                        fstoerung->gib_string(e_gs_s_kontierung_nr)));
}

// Writes the fault, then saves the five filter texts, which the next setze_stoerung shows again,
// and closes. Without a fault the first step does nothing, but the filters are still saved.
void CHUVANTO_kontierung_gas::SlotOK()
{
    SlotAusTabelleUebernehmen();
    QLineEdit* felder[] = {fabnr, fabbeschreibung, fnr, fkontbeschreibung, fverantwortlich};
    for (int i = 0; i < 5; ++i) filter_variable(i).setze_qwert(CQString(felder[i]->text()));
    done(1);
}

// Closes without writing to the fault or to the filter settings.
void CHUVANTO_kontierung_gas::SlotAusTabelleAbbruch() { done(1); }
