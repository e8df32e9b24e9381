/*
 * Sets up an editing page for municipalities with five power values and four counts per report
 * year. The constructor passes the table description to the shared list page, has it build inputs
 * and view, then adds validators and connects the signals. The slots only forward to inherited
 * steps, which come back to this class for the reader and the wording. Reader, duplicate test and
 * row changes are static and use the same description from tabelle(), so a column changed there
 * affects them all.
 */
#include "zevav/master/regional/cvadro_gemeinden_v.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "zevav/db/cidatabase.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QIntValidator>

namespace {

const char* const kKontext = "CVADRO_Gemeinden_V";

// Also serves the static functions here, so all texts of the page share one translation context.
// If no translation is found, translate returns the German text itself.
QString tr_g(const char* text) { return QCoreApplication::translate(kKontext, text); }

}  // namespace

KlassenId CVADRO_Gemeinden_V::klasse()
{
    // The function-local static makes the record once, on first use, which may be while tabelle()
    // is being filled.
    static const KlassenId record = orv_erzeuge_record("C_CVADRO_Gemeinden_V");
    return record;
}

const SRegionalTabelle& CVADRO_Gemeinden_V::tabelle()
{
    // Filled once by the lambda and constant from then on, so the reference handed out stays valid
    // to the end of the program. The columns are those of the COskilNetz_Gemeinden_V page, which
    // works on the same table; a change to the table's layout concerns both pages.
    static const SRegionalTabelle t = [] {
        SRegionalTabelle n;
        n.tabelle = e_t_vadro_gemeinden;
        n.id_spalte = e_vadrogem_i_rid;
        n.jahr_spalte = e_vadrogem_i_jahr;
        n.schluessel_spalte = e_vadrogem_s_sap_tp;
        n.name_spalte = e_vadrogem_s_gemeinde;
        n.fuehr_spalte = e_vadrogem_i_lv;
        n.sortierung1 = e_vadrogem_i_jahr;
        n.sortierung2 = e_vadrogem_s_gemeinde;
        n.klasse = klasse();
        n.leser = "lese_gemeinden";
        return n;
    }();
    return t;
}

CVADRO_Gemeinden_V::CVADRO_Gemeinden_V(QWidget* eltern, const CQString& name)
    : CRegionalListenSeiteMit(eltern, name, tabelle(), kKontext)
{
    // Each entry of the two lists is tied to a table column by its constant, and the order is the
    // same in both. The inputs are numbered 0 to 11, with 12 as the next free number after them.
    // The view has one entry more, the ID, which has no input and carries 0 in place of a column
    // constant. A new column needs an entry in both lists, and a validator below if it is a
    // number.
    baue_seite({{"Jahr", 0, e_vadrogem_i_jahr, Zahl},
                {"Gemeinde", 1, e_vadrogem_s_gemeinde, Text},
                {"SAP-TP", 2, e_vadrogem_s_sap_tp, Text},
                {"Sr ON-Tr.", 3, e_vadrogem_d_sr_on, Dezimal},
                {"Sr LV-Tr.", 4, e_vadrogem_d_sr_lv, Dezimal},
                {"Sr WV-Tr.", 5, e_vadrogem_d_sr_wv, Dezimal},
                {"Sr WV-Pl.", 6, e_vadrogem_d_sr_wv_pl, Dezimal},
                {"Sr LV-Pl.", 7, e_vadrogem_d_sr_lv_pl, Dezimal},
                {"Anz. LV", 8, e_vadrogem_i_lv, Zahl},
                {"Anz. ON-Tr.", 9, e_vadrogem_i_anz_ontr, Zahl},
                {"Anz. LV-Tr.", 10, e_vadrogem_i_anz_lvtr, Zahl},
                {"Anz. WV-Tr.", 11, e_vadrogem_i_anz_wvtr, Zahl}},
               12,
               {{"ID", 40, 0, Zahl},
                {"Jahr", 40, e_vadrogem_i_jahr, Zahl},
                {"Gemeinde", -1, e_vadrogem_s_gemeinde, Text},
                {"SAP-TP", -1, e_vadrogem_s_sap_tp, Text},
                {"Sr ON-Tr.", 65, e_vadrogem_d_sr_on, Dezimal},
                {"Sr LV-Tr.", 65, e_vadrogem_d_sr_lv, Dezimal},
                {"Sr WV-Tr.", 65, e_vadrogem_d_sr_wv, Dezimal},
                {"Sr WV-Pl.", 65, e_vadrogem_d_sr_wv_pl, Dezimal},
                {"Sr LV-Pl.", 65, e_vadrogem_d_sr_lv_pl, Dezimal},
                {"Anz. LV", 65, e_vadrogem_i_lv, Zahl},
                {"Anz. ON-Tr.", 75, e_vadrogem_i_anz_ontr, Zahl},
                {"Anz. LV-Tr.", 75, e_vadrogem_i_anz_lvtr, Zahl},
                {"Anz. WV-Tr.", 75, e_vadrogem_i_anz_wvtr, Zahl}});

    // Given the page as parent, the validators live as long as their fields, and one object can
    // serve a whole group of them.
    auto* jahre = new QIntValidator(2000, 2050, this);
    auto* leistung = new QDoubleValidator(this);
    // No upper end is set, so 0 and any larger power pass as long as they have at most two
    // decimals.
    leistung->setBottom(0.0);
    leistung->setDecimals(2);
    auto* anzahl = new QIntValidator(this);
    anzahl->setBottom(0);

    // The fields exist only after baue_seite, so the limits and validators have to follow it.
    CLineEdit* jahr = gib_feld(e_vadrogem_i_jahr);
    begrenze_feld(tabelle().jahr_spalte, 35, 20, QStringLiteral("2050"));
    jahr->setze_validator(jahre);
    CLineEdit* gemeinde = gib_feld(e_vadrogem_s_gemeinde);
    gemeinde->setObjectName(QStringLiteral("gemeinde"));
    gemeinde->setMinimumSize(180, 20);
    CLineEdit* sap_tp = gib_feld(e_vadrogem_s_sap_tp);
    sap_tp->setObjectName(QStringLiteral("iSAT_TP"));
    sap_tp->setMaxLength(80);
    // The fifth power value, e_vadrogem_d_sr_lv_pl, is not in this loop and is set up on its own
    // after it.
    for (unsigned int s : {e_vadrogem_d_sr_on, e_vadrogem_d_sr_lv, e_vadrogem_d_sr_wv, e_vadrogem_d_sr_wv_pl}) {
        begrenze_feld(s, 45, 20, QStringLiteral("99999.99"));
        gib_feld(s)->setze_validator(leistung);
    }
    CLineEdit* lv_pl = gib_feld(e_vadrogem_d_sr_lv_pl);
    lv_pl->setObjectName(QStringLiteral("iSrLVPl"));
    begrenze_feld(e_vadrogem_d_sr_lv_pl, 45, 20, QStringLiteral("99999.99"));
    // Counts share the width of the power fields but get the integer validator, so "12" passes and
    // a fraction does not.
    for (unsigned int s : {e_vadrogem_i_lv, e_vadrogem_i_anz_ontr, e_vadrogem_i_anz_lvtr, e_vadrogem_i_anz_wvtr}) {
        begrenze_feld(s, 45, 20, QStringLiteral("99999.99"));
        gib_feld(s)->setze_validator(anzahl);
    }

    connect(faendern, &QPushButton::clicked, this, &CVADRO_Gemeinden_V::changeEntry);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CVADRO_Gemeinden_V::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CVADRO_Gemeinden_V::deleteEntry);
    // Only the two inputs that identify a row, year and SAP_TP, trigger the check of the buttons.
    // It runs on each single change of the text, so it also meets half-typed years such as "20".
    connect(jahr, &QLineEdit::textChanged, this, &CVADRO_Gemeinden_V::aktiviere_addEntry);
    connect(sap_tp, &QLineEdit::textChanged, this, &CVADRO_Gemeinden_V::aktiviere_addEntry);
    connect(fansicht, &QTableView::clicked, this, &CVADRO_Gemeinden_V::tabrowSelected);

    // The size hint is only known once all inputs are in place. The larger value wins in each
    // direction, so 374 x 250 is the least the page opens with.
    resize(QSize(374, 250).expandedTo(minimumSizeHint()));
    show();
}

CVADRO_Gemeinden_V::~CVADRO_Gemeinden_V() = default;

int CVADRO_Gemeinden_V::lese_gemeinden()
{
    // lese_liste knows only the common record type; the functions given here bind it to
    // CVADROGemeinde and its list. Creator and adder must name the same type, as the static_cast
    // is not checked at run time. The true marks the read limited to the known report years.
    return regional::lese_liste(
        tabelle(), true, tr_g("Fehler beim Lesen der VADRO-Gemeindedaten aus der Datenbank"),
        [] { CVADRO_Gemeinden::loesche_alle(); }, []() -> CSpaltenwertDatensatz* { return new CVADROGemeinde(); },
        [](CSpaltenwertDatensatz* s) { CVADRO_Gemeinden::fuege_hinzu(static_cast<CVADROGemeinde*>(s)); });
}

bool CVADRO_Gemeinden_V::ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP)
{
    // The pair of year and SAP_TP is looked up, so the same place may occur once in each year.
    return regional::ist_in_db_vorhanden(tabelle(), ajahr, aSAT_TP, e_vadrogem_s_gemeinde);
}

CQString CVADRO_Gemeinden_V::db_aktion(CVADROGemeinde* agemeinde, unsigned int aktion)
{
    // An empty result means success, so the text with its open %1 matters only on failure.
    return regional::db_aktion(tabelle(), agemeinde, aktion,
                               tr_g("Gemeinde (SAP_TP) %1 konnte nicht in die DB gespeichert werden"));
}

// Slots must be declared in a class that moc can process, which the template base is not; hence
// these short forwarders.
void CVADRO_Gemeinden_V::addEntry() { fuehre_hinzufuegen_aus(); }
void CVADRO_Gemeinden_V::changeEntry() { fuehre_aendern_aus(); }
void CVADRO_Gemeinden_V::deleteEntry() { fuehre_loeschen_aus(); }
// The index is not needed: waehle_zeile_aus takes no argument and finds the row itself.
void CVADRO_Gemeinden_V::tabrowSelected(const QModelIndex&) { waehle_zeile_aus(); }
void CVADRO_Gemeinden_V::aktiviere_addEntry() { pruefe_hinzufuegen(); }

int CVADRO_Gemeinden_V::lies() { return lese_gemeinden(); }

QString CVADRO_Gemeinden_V::text_frage_hinzufuegen() const
{
    // The numbers in the text decide which value goes where, so a translation may reorder them: %1
    // is SAP_TP, %2 the name, %3 the year.
    return tr_g("Gemeinde %1 '%2' für Jahr %3 hinzufügen?")
        .arg(gib_feld(e_vadrogem_s_sap_tp)->text(), gib_feld(e_vadrogem_s_gemeinde)->text(),
             gib_feld(e_vadrogem_i_jahr)->text());
}

QString CVADRO_Gemeinden_V::text_doppelt() const
{
    // Names just year and SAP_TP, the two values the duplicate test compares; the name of the
    // municipality plays no part in it.
    return tr_g("Gemeinde (Techn. Platz) %1 im Jahr %2 bereits in DB enthalten!")
        .arg(gib_feld(e_vadrogem_s_sap_tp)->text(), gib_feld(e_vadrogem_i_jahr)->text());
}

QString CVADRO_Gemeinden_V::text_frage_loeschen(const QString& name, const QString& schluessel, int jahr) const
{
    return tr_g("Gemeinde %1 SAP_TP:%2 für Jahr %3 endgültig löschen?").arg(name, schluessel, QString::number(jahr));
}

QString CVADRO_Gemeinden_V::text_geloescht(const QString& schluessel, int jahr) const
{
    // Built from the values passed in, not from the inputs, which may hold something else by then.
    return tr_g("Gemeinde (SAP_TP) %1 für Jahr %2 gelöscht").arg(schluessel, QString::number(jahr));
}

QString CVADRO_Gemeinden_V::text_kontext_statustip() const { return tr_g("Löschen Gemeinde"); }

QString CVADRO_Gemeinden_V::text_kontext_tooltip() const { return tr_g("Gemeinde (SAP_TP) aus Liste Entfernen"); }
