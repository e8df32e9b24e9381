/*
 * Sets up an editing page for customer centres with their powers and counts per report year.
 * Unlike the municipality pages, it carries out adding, changing and deleting in its own slots.
 * Each checks its input, writes through db_aktion and then has aktualisiere_liste read the table
 * again, so the view shows what is stored. The remembered texts of the inputs link the steps:
 * aktiviere_addEntry compares year and name with them to set the buttons, and changeEntry uses
 * them to find the edited fields.
 */
#include "zevav/master/regional/cvadro_nc_v.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "zevav/db/cidatabase.h"
#include "zevav/master/regional/regional_spalten.h"
#include "zevav/master/regional/regionale_datensaetze.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QIntValidator>

namespace {

const char* const kKontext = "CVADRO_NC_V";

QString tr_n(const char* text) { return QCoreApplication::translate(kKontext, text); }
// Used by the static functions, whose texts are in the general context and not in that of the
// page.
QString tr_a(const char* text) { return QCoreApplication::translate("QObject", text); }

}  // namespace

KlassenId CVADRO_NC_V::klasse()
{
    static const KlassenId record = orv_erzeuge_record("C_CVADRO_NC_V");
    return record;
}

// Key and name are the same column here, as a customer centre has no separate key. The sort
// columns are not set and keep the defaults of SRegionalTabelle.
const SRegionalTabelle& CVADRO_NC_V::tabelle()
{
    static const SRegionalTabelle t = [] {
        SRegionalTabelle n;
        n.tabelle = e_t_vadro_nc;
        n.id_spalte = e_vadronc_i_rid;
        n.jahr_spalte = e_vadronc_i_jahr;
        n.schluessel_spalte = e_vadronc_s_nc;
        n.name_spalte = e_vadronc_s_nc;
        n.fuehr_spalte = e_vadronc_i_lv;
        n.klasse = klasse();
        n.leser = "lese_nc";
        return n;
    }();
    return t;
}

CVADRO_NC_V::CVADRO_NC_V(QWidget* eltern, const CQString& name)
    : CRegionalListenSeiteMit(eltern, name, tabelle(), kKontext)
{
    // The input numbers leave out 2 and run on to 11. The labels of the powers carry the unit on a
    // second line, the view headers do not. Apart from the ID in front, both lists hold the same
    // columns in the same order.
    baue_seite({{"Jahr", 0, e_vadronc_i_jahr, Zahl},
                {"Kundencenter", 1, e_vadronc_s_nc, Text},
                {"Sr ON-Tr.\n[MVA]", 3, e_vadronc_d_sr_on, Dezimal},
                {"Sr LV-Tr.\n[MVA]", 4, e_vadronc_d_sr_lv, Dezimal},
                {"Sr WV-Tr.\n[MVA]", 5, e_vadronc_d_sr_wv, Dezimal},
                {"Sr LV-Pl.\n[MVA]", 6, e_vadronc_d_sr_lv_pl, Dezimal},
                {"Sr WV-Pl.\n[MVA]", 7, e_vadronc_d_sr_wv_pl, Dezimal},
                {"Anz. LV", 8, e_vadronc_i_lv, Zahl},
                {"Anz. ON-Tr.", 9, e_vadronc_i_anz_ontr, Zahl},
                {"Anz. LV-Tr.", 10, e_vadronc_i_anz_lvtr, Zahl},
                {"Anz. WV-Tr.", 11, e_vadronc_i_anz_wvtr, Zahl}},
               12,
               {{"ID", 40, 0, Zahl},
                {"Jahr", 40, e_vadronc_i_jahr, Zahl},
                {"Kundencenter", -1, e_vadronc_s_nc, Text},
                {"Sr ON-Tr.", 60, e_vadronc_d_sr_on, Dezimal},
                {"Sr LV-Tr.", 60, e_vadronc_d_sr_lv, Dezimal},
                {"Sr WV-Tr.", 60, e_vadronc_d_sr_wv, Dezimal},
                {"Sr LV-Pl.", 60, e_vadronc_d_sr_lv_pl, Dezimal},
                {"Sr WV-Pl.", 60, e_vadronc_d_sr_wv_pl, Dezimal},
                {"Anz. LV", 60, e_vadronc_i_lv, Zahl},
                {"Anz. ON-Tr.", 75, e_vadronc_i_anz_ontr, Zahl},
                {"Anz. LV-Tr.", 75, e_vadronc_i_anz_lvtr, Zahl},
                {"Anz. WV-Tr.", 75, e_vadronc_i_anz_wvtr, Zahl}});

    auto* jahre = new QIntValidator(2000, 2050, this);
    auto* leistung = new QDoubleValidator(this);
    leistung->setBottom(0.0);
    // Powers take three decimals here, one more than on the municipality pages.
    leistung->setDecimals(3);
    auto* anzahl = new QIntValidator(this);
    anzahl->setBottom(0);

    CLineEdit* jahr = gib_feld(e_vadronc_i_jahr);
    begrenze_feld(tabelle().jahr_spalte, 35, 20, QStringLiteral("2050"));
    jahr->setze_validator(jahre);
    CLineEdit* nc = gib_feld(e_vadronc_s_nc);
    nc->setObjectName(QStringLiteral("nc"));
    nc->setMinimumSize(180, 20);
    // Sets width and validator for the five powers together; the object name of one of them
    // follows separately.
    for (unsigned int s : {e_vadronc_d_sr_on, e_vadronc_d_sr_lv, e_vadronc_d_sr_wv, e_vadronc_d_sr_lv_pl,
                           e_vadronc_d_sr_wv_pl}) {
        begrenze_feld(s, 50, 20, QStringLiteral("99999.99"));
        gib_feld(s)->setze_validator(leistung);
    }
    gib_feld(e_vadronc_d_sr_lv_pl)->setObjectName(QStringLiteral("iSrLVPl"));
    begrenze_feld(e_vadronc_i_lv, 50, 20, QStringLiteral("99999.99"));
    for (unsigned int s : {e_vadronc_i_anz_ontr, e_vadronc_i_anz_lvtr, e_vadronc_i_anz_wvtr})
        begrenze_feld(s, 45, 20, QStringLiteral("99999.99"));
    // All four counts get the integer validator, though their widths were set in two steps above.
    for (unsigned int s : {e_vadronc_i_lv, e_vadronc_i_anz_ontr, e_vadronc_i_anz_lvtr, e_vadronc_i_anz_wvtr})
        gib_feld(s)->setze_validator(anzahl);

    connect(faendern, &QPushButton::clicked, this, &CVADRO_NC_V::changeEntry);
    connect(fhinzufuegen, &QPushButton::clicked, this, &CVADRO_NC_V::addEntry);
    connect(floeschen, &QPushButton::clicked, this, &CVADRO_NC_V::deleteEntry);
    // Year and name identify the row, so a change to either sets the buttons anew.
    connect(jahr, &QLineEdit::textChanged, this, &CVADRO_NC_V::aktiviere_addEntry);
    connect(nc, &QLineEdit::textChanged, this, &CVADRO_NC_V::aktiviere_addEntry);
    connect(fansicht, &QTableView::clicked, this, &CVADRO_NC_V::tabrowSelected);

    resize(QSize(374, 250).expandedTo(minimumSizeHint()));
    // Comes after the inputs, validators and connections are complete, as the refresh also sets
    // the buttons. The page is shown only when its list has been read.
    aktualisiere_liste();
    show();
}

CVADRO_NC_V::~CVADRO_NC_V() = default;

// An empty argument means the text now in the year field. Only a complete year from 2000 to 2050
// counts: "2024" is valid, "20" and "2051" are not. An empty field or a field without a validator
// gives false.
bool CVADRO_NC_V::ist_jahr_gueltig(const CQString& text) const
{
    const CLineEdit* feld = gib_feld(e_vadronc_i_jahr);
    // validate takes its text by non-const reference and may alter it, so it gets a copy and the
    // field stays as it is.
    QString jahr = text.isEmpty() ? QString(feld->gib_text()) : QString(text);
    if (jahr.isEmpty() || feld->validator() == nullptr) return false;
    int position = 0;
    return feld->validator()->validate(jahr, position) == QValidator::Acceptable;
}

void CVADRO_NC_V::aktualisiere_liste()
{
    setze_wartecursor(true);
    // The qualified call runs the inherited refresh; without the class name the function would
    // call itself without end.
    CRegionalListenSeite::aktualisiere_liste();
    aktiviere_buttons(true);
    setze_wartecursor(false);
}

int CVADRO_NC_V::lese_nc()
{
    // Creator and adder belong together: the cast to CVADRONC holds because lese_liste passes on
    // records that the creator made.
    return regional::lese_liste(
        tabelle(), false, tr_a("Fehler beim Lesen der Kundencenter aus der Datenbank"),
        [] { CVADRO_NCs::loesche_alle(); }, []() -> CSpaltenwertDatensatz* { return new CVADRONC(); },
        [](CSpaltenwertDatensatz* s) { CVADRO_NCs::fuege_hinzu(static_cast<CVADRONC*>(s)); });
}

bool CVADRO_NC_V::ist_in_DB_vorhanden(CQString ajahr, CQString aSAT_TP)
{
    // The second text is compared with the key column, so it has to be the name of the customer
    // centre, whatever the parameter is called.
    return regional::ist_in_db_vorhanden(tabelle(), ajahr, aSAT_TP, e_vadronc_i_rid);
}

CQString CVADRO_NC_V::db_aktion(CVADRONC* anc, unsigned int aktion)
{
    return regional::db_aktion(tabelle(), anc, aktion, tr_a("Kundencenter %1 konnte nicht in die DB gespeichert werden"));
}

void CVADRO_NC_V::addEntry()
{
    // An invalid year or an empty name ends the slot without a message.
    if (!ist_jahr_gueltig() || gib_feld(e_vadronc_s_nc)->gib_text().isEmpty()) return;
    if (!frage(text_frage_hinzufuegen())) return;
    setze_wartecursor(true);
    // Looks in the table itself and not in the list in memory, so rows stored since the last read
    // are found too.
    if (ist_in_DB_vorhanden(gib_feld(e_vadronc_i_jahr)->gib_text(), gib_feld(e_vadronc_s_nc)->gib_text())) {
        // The wait cursor is taken back before the message box, which waits for the user.
        setze_wartecursor(false);
        warne(tr_s("Fehler beim Ändern"), text_doppelt());
        return;
    }
    // A new record takes the values of all inputs, so the record selected before is not altered by
    // adding.
    faktuell = neuer_datensatz();
    for (const SEingabe& e : feingaben) uebernimm_feld(faktuell, e);
    db_aktion(static_cast<CVADRONC*>(faktuell), 1);
    aktualisiere_liste();
    setze_wartecursor(false);
}

void CVADRO_NC_V::changeEntry()
{
    if (!ist_jahr_gueltig() || gib_feld(e_vadronc_s_nc)->gib_text().isEmpty() || faktuell == nullptr) return;
    bool geaendert = false;
    for (const SEingabe& e : feingaben) {
        // Only inputs whose text differs from the remembered one are taken over. If the power went
        // from "1.5" to "2.5" and nothing else was touched, just that value changes in the record.
        if (e.feld->gib_text() == e.gemerkt) continue;
        uebernimm_feld(faktuell, e);
        geaendert = true;
    }
    // With no difference there is neither a write nor a new read.
    if (!geaendert) return;
    setze_wartecursor(true);
    db_aktion(static_cast<CVADRONC*>(faktuell), 2);
    aktualisiere_liste();
    setze_wartecursor(false);
}

void CVADRO_NC_V::deleteEntry()
{
    setze_wartecursor(true);
    const int zeile = gib_gewaehlte_zeile(true);
    // A negative number means that no row is chosen; nothing happens then beyond resetting the
    // cursor.
    if (zeile < 0) {
        setze_wartecursor(false);
        return;
    }
    // Year and name are copied from the view before the question, so the later steps do not depend
    // on the inputs or on the selection.
    const int jahr = fansicht->gib_zellwert(zeile, gib_ansichtsspalte(e_vadronc_i_jahr)).toString().toInt();
    const CQString name(fansicht->gib_zellwert(zeile, gib_ansichtsspalte(e_vadronc_s_nc)).toString());
    setze_wartecursor(false);
    // The name is passed twice because it also stands for the key; text_frage_loeschen uses only
    // the first.
    if (!frage(text_frage_loeschen(name, name, jahr))) return;
    setze_wartecursor(true);
    CVADRONC* satz = CVADRO_NCs::suche(jahr, name);
    // If the list has no such record, nothing is deleted and the view stays as it is.
    if (satz != nullptr) {
        // The empty text is the success sign. The list is read again in either case, so after a
        // failed deletion the row is still shown.
        if (db_aktion(satz, 0).isEmpty()) {
            CQCat::gib_instanz()->info(CQString(text_geloescht(name, jahr)));
            zeige_protokollfenster();
        }
        aktualisiere_liste();
    }
    setze_wartecursor(false);
}

void CVADRO_NC_V::tabrowSelected(const QModelIndex&) { waehle_zeile_aus(); }

void CVADRO_NC_V::aktiviere_addEntry()
{
    // All three buttons are off first, so an incomplete year or an empty name leaves no action
    // open.
    fhinzufuegen->setze_aktiv(false);
    faendern->setze_aktiv(false);
    floeschen->setze_aktiv(false);
    const CQString jahr = gib_feld(e_vadronc_i_jahr)->gib_text();
    const CQString name = gib_feld(e_vadronc_s_nc)->gib_text();
    if (!ist_jahr_gueltig(jahr) || name.isEmpty()) return;
    // The buttons depend on whether the pair is still the remembered one. With 2024 remembered,
    // shortening the year to "202" ends above and leaves the memory alone; typing the 4 again
    // gives an equal pair and true.
    aktiviere_buttons(jahr == gemerkt(e_vadronc_i_jahr) && name == gemerkt(e_vadronc_s_nc));
    gemerkt(e_vadronc_i_jahr) = jahr;
    gemerkt(e_vadronc_s_nc) = name;
}

int CVADRO_NC_V::lies() { return lese_nc(); }

QString CVADRO_NC_V::text_frage_hinzufuegen() const
{
    // The text starts at %2, yet the values fit: arg with several values gives the first to the
    // lowest number. Name Nord and year 2024 give "Kundencenter 'Nord' für Jahr 2024 hinzufügen?".
    return tr_n("Kundencenter '%2' für Jahr %3 hinzufügen?")
        .arg(gib_feld(e_vadronc_s_nc)->text(), gib_feld(e_vadronc_i_jahr)->text());
}

QString CVADRO_NC_V::text_doppelt() const
{
    return tr_n("Kundencenter %1 im Jahr %2 bereits in DB enthalten!")
        .arg(gib_feld(e_vadronc_s_nc)->text(), gib_feld(e_vadronc_i_jahr)->text());
}

// The key parameter stays unnamed because it would only repeat the name; the signature is shared
// with the pages that have both.
QString CVADRO_NC_V::text_frage_loeschen(const QString& name, const QString&, int jahr) const
{
    return tr_n("Kundencenter %1 für Jahr %2 endgültig löschen?").arg(name, QString::number(jahr));
}

QString CVADRO_NC_V::text_geloescht(const QString& schluessel, int jahr) const
{
    // deleteEntry passes the name of the customer centre as the key.
    return tr_n("Kundencenter %1 für Jahr %2 gelöscht").arg(schluessel, QString::number(jahr));
}

QString CVADRO_NC_V::text_kontext_statustip() const { return tr_n("Löschen Kundencenter"); }

QString CVADRO_NC_V::text_kontext_tooltip() const { return tr_n("Kundencenter aus Liste entfernen"); }
