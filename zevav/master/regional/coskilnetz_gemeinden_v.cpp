/*
 * Sets up an editing page for municipalities on top of a shared list page: tabelle() describes the
 * database table, the constructor describes the inputs and view columns, and the text functions
 * supply the wording. Button, text and table signals reach small slots here, which hand over to
 * the inherited steps. Reading, the duplicate test and writing go through the regional functions,
 * each given the same table description. The reader and the database functions are static and need
 * no open page.
 */
#include "zevav/master/regional/coskilnetz_gemeinden_v.h"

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

const char* const kKontext = "COskilNetz_Gemeinden_V";

// The literal is the lookup key within the context, so a changed text loses its translation and
// appears as written here.
QString tr_o(const char* text) { return QCoreApplication::translate(kKontext, text); }
// The static slots' texts are in the general context.
QString tr_a(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

KlassenId COskilNetz_Gemeinden_V::klasse()
{
    // Created on the first call and kept; later calls return the same record.
    static const KlassenId record = orv_erzeuge_record("C_COskilNetz_Gemeinden_V");
    return record;
}

// Static, as the constructor passes it to the base class before this object is complete. The
// lambda fills the description once, on the first call. Year and key together are what
// ist_in_DB_vorhanden looks up; the two sort columns are year, then name.
const SRegionalTabelle& COskilNetz_Gemeinden_V::tabelle()
{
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

COskilNetz_Gemeinden_V::COskilNetz_Gemeinden_V(QWidget* eltern, const CQString& name)
    : CRegionalListenSeiteMit(eltern, name, tabelle(), kKontext)
{
    // The first list gives the inputs, numbered 0 to 7, the second the view columns. Both tie an
    // entry to its table column by the same constant, in the same order; the view adds the ID in
    // front, with 0 in place of a constant. This call has to come before the gib_feld calls below,
    // which find the inputs by these constants.
    baue_seite({{"Jahr", 0, e_vadrogem_i_jahr, Zahl},
                {"Gemeinde", 1, e_vadrogem_s_gemeinde, Text},
                {"Schlüssel", 2, e_vadrogem_s_sap_tp, Text},
                {"Anz. LV", 3, e_vadrogem_i_lv, Zahl},
                {"Sr ON-Tr.", 4, e_vadrogem_d_sr_on, Dezimal},
                {"Sr LV-Tr.", 5, e_vadrogem_d_sr_lv, Dezimal},
                {"Amt", 6, e_vadrogem_s_amt, Text},
                {"Kreis", 7, e_vadrogem_s_kreis, Text}},
               8,
               {{"ID", 40, 0, Zahl},
                {"Jahr", 40, e_vadrogem_i_jahr, Zahl},
                {"Gemeinde", -1, e_vadrogem_s_gemeinde, Text},
                {"Schlüssel", -1, e_vadrogem_s_sap_tp, Text},
                {"Anz. LV", 65, e_vadrogem_i_lv, Zahl},
                {"Sr ON-Tr.", 65, e_vadrogem_d_sr_on, Dezimal},
                {"Sr LV-Tr.", 65, e_vadrogem_d_sr_lv, Dezimal},
                {"Amt", -1, e_vadrogem_s_amt, Text},
                {"Kreis", -1, e_vadrogem_s_kreis, Text}});

    // The validators are children of the page and are deleted with it, so several fields can share
    // one. A year from 2000 to 2050 is acceptable, both ends included.
    auto* jahre = new QIntValidator(2000, 2050, this);
    auto* anzahl = new QIntValidator(this);
    // Only the lower end is moved: 0 is a valid count, a negative number is not.
    anzahl->setBottom(0);
    auto* leistung = new QDoubleValidator(this);
    leistung->setBottom(0.0);
    // Two digits after the decimal separator pass, a third is refused.
    leistung->setDecimals(2);

    CLineEdit* jahr = gib_feld(e_vadrogem_i_jahr);
    begrenze_feld(tabelle().jahr_spalte, 35, 20, QStringLiteral("2050"));
    jahr->setze_validator(jahre);
    CLineEdit* gemeinde = gib_feld(e_vadrogem_s_gemeinde);
    gemeinde->setObjectName(QStringLiteral("gemeinde"));
    gemeinde->setMinimumSize(100, 20);
    CLineEdit* schluessel = gib_feld(e_vadrogem_s_sap_tp);
    schluessel->setObjectName(QStringLiteral("iSAT_TP"));
    begrenze_feld(e_vadrogem_s_sap_tp, 60, 20, QStringLiteral("99999999"));
    begrenze_feld(e_vadrogem_i_lv, 45, 20, QStringLiteral("99999.99"));
    // The integer validator rules out a fraction in this field, whatever the text given to
    // begrenze_feld looks like.
    gib_feld(e_vadrogem_i_lv)->setze_validator(anzahl);
    for (unsigned int s : {e_vadrogem_d_sr_on, e_vadrogem_d_sr_lv}) {
        begrenze_feld(s, 45, 20, QStringLiteral("99999.99"));
        gib_feld(s)->setze_validator(leistung);
    }
    gib_feld(e_vadrogem_s_amt)->setMinimumSize(85, 20);
    gib_feld(e_vadrogem_s_kreis)->setMinimumSize(85, 20);

    connect(faendern, &QPushButton::clicked, this, &COskilNetz_Gemeinden_V::changeEntry);
    connect(fhinzufuegen, &QPushButton::clicked, this, &COskilNetz_Gemeinden_V::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &COskilNetz_Gemeinden_V::deleteEntry);
    // Year and key identify a municipality, so a change to either has the buttons checked again;
    // the other inputs do not matter for that. textChanged also fires when code sets the text, not
    // just on typing.
    connect(jahr, &QLineEdit::textChanged, this, &COskilNetz_Gemeinden_V::aktiviere_addEntry);
    connect(schluessel, &QLineEdit::textChanged, this, &COskilNetz_Gemeinden_V::aktiviere_addEntry);
    connect(fansicht, &QTableView::clicked, this, &COskilNetz_Gemeinden_V::tabrowSelected);

    // expandedTo takes the larger value per direction: a size hint of 500 x 200 gives 500 x 250.
    resize(QSize(374, 250).expandedTo(minimumSizeHint()));
    show();
}

COskilNetz_Gemeinden_V::~COskilNetz_Gemeinden_V() = default;

int COskilNetz_Gemeinden_V::lese_gemeinden()
{
    // The three functions empty the list, create a record of this page's type and add a filled
    // one. The cast relies on lese_liste handing back only records that the creating function
    // made.
    return regional::lese_liste(
        tabelle(), false, tr_a("Fehler beim Lesen der Oskil Netz-Gemeindedaten aus der Datenbank"),
        [] { COskilNetz_Gemeinden::loesche_alle(); },
        []() -> CSpaltenwertDatensatz* { return new COskilNetzGemeinde(); },
        [](CSpaltenwertDatensatz* s) { COskilNetz_Gemeinden::fuege_hinzu(static_cast<COskilNetzGemeinde*>(s)); });
}

bool COskilNetz_Gemeinden_V::ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP)
{
    return regional::ist_in_db_vorhanden(tabelle(), ajahr, aSAT_TP, e_vadrogem_s_gemeinde);
}

CQString COskilNetz_Gemeinden_V::db_aktion(COskilNetzGemeinde* agemeinde, unsigned int aktion)
{
    // The text is passed on with %1 still open, so the placeholder must stay in any rewording.
    return regional::db_aktion(tabelle(), agemeinde, aktion,
                               tr_a("Gemeinde (SAP_TP) %1 konnte nicht in die DB gespeichert werden"));
}

// The base is a class template, and Qt's moc gives templates no signals or slots of their own. The
// slots therefore stand in this class and forward to the inherited steps.
void COskilNetz_Gemeinden_V::addEntry() { fuehre_hinzufuegen_aus(); }
void COskilNetz_Gemeinden_V::changeEntry() { fuehre_aendern_aus(); }
void COskilNetz_Gemeinden_V::deleteEntry() { fuehre_loeschen_aus(); }
void COskilNetz_Gemeinden_V::tabrowSelected(const QModelIndex&) { waehle_zeile_aus(); }
void COskilNetz_Gemeinden_V::aktiviere_addEntry() { pruefe_hinzufuegen(); }

// Lets the inherited page code reach the static reader through a virtual call.
int COskilNetz_Gemeinden_V::lies() { return lese_gemeinden(); }

QString COskilNetz_Gemeinden_V::text_frage_hinzufuegen() const
{
    // All values go in with one arg call, so a "%1" typed into a field is not replaced in its
    // turn. Key 4711, name Musterdorf and year 2024 give "Gemeinde 4711 'Musterdorf' für Jahr 2024
    // hinzufügen?".
    return tr_o("Gemeinde %1 '%2' für Jahr %3 hinzufügen?")
        .arg(gib_feld(e_vadrogem_s_sap_tp)->text(), gib_feld(e_vadrogem_s_gemeinde)->text(),
             gib_feld(e_vadrogem_i_jahr)->text());
}

QString COskilNetz_Gemeinden_V::text_doppelt() const
{
    return tr_o("Gemeinde (Techn. Platz) %1 im Jahr %2 bereits in DB enthalten!")
        .arg(gib_feld(e_vadrogem_s_sap_tp)->text(), gib_feld(e_vadrogem_i_jahr)->text());
}

QString COskilNetz_Gemeinden_V::text_frage_loeschen(const QString& name, const QString& schluessel, int jahr) const
{
    // Here the name fills %1 and the key %2, the reverse of the question on adding.
    return tr_o("Gemeinde %1 SAP_TP:%2 für Jahr %3 endgültig löschen?").arg(name, schluessel, QString::number(jahr));
}

QString COskilNetz_Gemeinden_V::text_geloescht(const QString& schluessel, int jahr) const
{
    return tr_o("Gemeinde (SAP_TP) %1 für Jahr %2 gelöscht").arg(schluessel, QString::number(jahr));
}

QString COskilNetz_Gemeinden_V::text_kontext_statustip() const { return tr_o("Löschen Gemeinde"); }

QString COskilNetz_Gemeinden_V::text_kontext_tooltip() const { return tr_o("Gemeinde (Schlüssel) aus Liste Entfernen"); }
