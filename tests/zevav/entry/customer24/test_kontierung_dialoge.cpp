// The two cost-accounting dialogs on SQLite and MariaDB: the preselection
// from the fault, the cascade of the boxes, the filters, the take-over into
// the fault through a sorted view, the saved filter texts, and the results
// of "Abbruch" (1) and Escape (0) through the registered service.
#include "tests/zevav/entry/customer24/kunde24_testhilfe.h"

#include "tests/support/formpruefung.h"
#include "zevav/entry/customer24/chuvanto_kontierung.h"
#include "zevav/entry/customer24/chuvanto_kontierung_mf.h"
#include "zevav/entry/customer24/kunde24_registrierung.h"
#include "zevav/evaluations/causwertauftragliste_anbindung.h"
#include "zevav/entry/orders/auftrag_dienste.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {

using K = CHUVANTO_kontierung;
using M = CHUVANTO_kontierung_mf;

// The texts come in index order, so comparisons with the result also pin the order of the entries
// and any empty or repeated ones.
QStringList eintraege(const CComboBox* b)
{
    QStringList t;
    for (int i = 0; i < b->count(); ++i) t << b->itemText(i);
    return t;
}

// The cells of the column in the displayed order.
QStringList spalte(const QTableView* v, int s)
{
    // The view's own model is read, not the dialog's source model, so after a sort the rows come
    // as the user sees them and a row number found here fits the view's indexes.
    QStringList t;
    const QAbstractItemModel* m = v->model();
    for (int r = 0; r < m->rowCount(); ++r) t << m->index(r, s).data().toString();
    return t;
}

// Works on a copy, for comparisons where the row order is not part of the expectation. The order
// is by text: "0123", "1200", "A7", "XA17".
QStringList sortiert(QStringList t)
{
    t.sort();
    return t;
}

// Chooses an entry as a user would. Qt sends `activated` for user input but not for
// `setCurrentIndex`, so the signal is sent by hand; without it the slots behind the box would not
// run. It is also sent when the entry was already current, which the test of the repeated choice
// relies on.
void waehle(CComboBox* b, const char* text)
{
    const int i = b->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    b->setCurrentIndex(i);
    emit b->activated(i);
}

// A mouse click on the displayed row whose column 2 holds the number.
void klicke(QDialog& d, QTableView* v, const char* nummer, Qt::KeyboardModifiers tasten = Qt::NoModifier)
{
    // The dialog has to be shown first, because the click position below comes from the laid-out
    // view.
    d.show();
    // `indexOf` gives -1 for a missing number. The assertion then leaves this helper before a
    // click is aimed at an invalid index.
    const int zeile = spalte(v, 2).indexOf(QString::fromUtf8(nummer));
    ASSERT_GE(zeile, 0) << nummer;
    const QModelIndex i = v->model()->index(zeile, 0);
    // `visualRect` is in viewport coordinates, so the viewport receives the click and not the view
    // itself. The click lands in column 0 of the row, while the search above went by column 2.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, tasten, v->visualRect(i).center());
}

class KontierungDialog : public kunde24_test::Kunde24Test {
protected:
    // The dialogs were given a pointer to the fault and work on the test database, so they go
    // before the base class tears down its part.
    void TearDown() override
    {
        fk.reset();
        fm.reset();
        Kunde24Test::TearDown();
    }
    // The fault's area number, type, process owner and responsible person.
    CStoerung& stoerung(const char* kokrs, const char* moart, const char* prozess, const char* verantwortlich = "")
    {
        // This destroys the fault of the previous call. The returned reference, and a dialog
        // opened on it, may be used only until the next call.
        fstoerung = std::make_unique<CStoerung>(1, 2);
        fstoerung->setze_kokrs_nr(CQString(kokrs));
        fstoerung->setze_moart(CQString(moart));
        // "alt" is a marker: a test that still finds it later knows that no row was taken over
        // into the fault.
        fstoerung->setze_motext(CQString("alt"));
        fstoerung->setze_vadromitarbeiter(CQString(prozess));
        fstoerung->setze_verantwortlicher_bez(CQString(verantwortlich));
        return *fstoerung;
    }
    K& einfach(CStoerung& s)
    {
        // The new dialog replaces the one of an earlier call, so a reference returned before is
        // dead from here on.
        fk = std::make_unique<K>(nullptr, CQString());
        fk->setze_stoerung(&s);
        return *fk;
    }
    M& mit_filter(CStoerung& s)
    {
        fm = std::make_unique<M>(nullptr, CQString());
        // The saved filter texts have to be set with `setze_filter` before this helper runs, since
        // the dialog shows them as soon as it is open.
        fm->setze_stoerung(&s);
        return *fm;
    }
    void erwarte_fault(const char* kokrs, const char* moart, const char* motext)
    {
        EXPECT_EQ(QString(fstoerung->gib_kokrs_nr()), QString::fromUtf8(kokrs));
        EXPECT_EQ(QString(fstoerung->gib_moart()), QString::fromUtf8(moart));
        EXPECT_EQ(QString(fstoerung->gib_motext()), QString::fromUtf8(motext));
    }
    static void setze_filter(const QStringList& texte)
    {
        CQStringSteuer* s[] = {&gib_sv_privat_kontierungsfilter_abrechungsnummer(),
                               &gib_sv_privat_kontierungsfilter_abrechungsbeschreibung(),
                               &gib_sv_privat_kontierungsfilter_nummer(),
                               &gib_sv_privat_kontierungsfilter_kontierungsbeschreibung(),
                               &gib_sv_privat_kontierungsfilter_verantwortlich()};
        // `value(i)` gives an empty text past the end of the list. So {"P1"} sets the settlement
        // number and clears the other four, and {} clears all five.
        for (int i = 0; i < 5; ++i) s[i]->setze_qwert(CQString(texte.value(i)));
    }
    static QStringList gespeicherte_filter()
    {
        // Same order as in `setze_filter`, so a list written there can be compared directly with
        // the one read here.
        return {gib_sv_privat_kontierungsfilter_abrechungsnummer().gib_qwert(),
                gib_sv_privat_kontierungsfilter_abrechungsbeschreibung().gib_qwert(),
                gib_sv_privat_kontierungsfilter_nummer().gib_qwert(),
                gib_sv_privat_kontierungsfilter_kontierungsbeschreibung().gib_qwert(),
                gib_sv_privat_kontierungsfilter_verantwortlich().gib_qwert()};
    }

    // Declared ahead of the dialogs: members are destroyed in reverse order, so the fault outlives
    // the dialogs that point to it.
    std::unique_ptr<CStoerung> fstoerung;
    std::unique_ptr<K> fk;
    std::unique_ptr<M> fm;
};

// ---- without filter ----

TEST_P(KontierungDialog, VorauswahlAusDerStoerung)
{
    // The first line of fields describes the fault, the other two what the opened dialog must show
    // for it: area, type, person, the type list and the listed numbers.
    struct SFall {
        const char *kokrs, *moart, *prozess, *verantwortlich;
        const char *kreis, *typ, *person;
        QStringList typen, nummern;
    };
    // In the first case "Netz Nord / Anna Berg" is cut at " / " and the rest turned round to "Berg
    // Anna". The empty type becomes "PSP", and the table lists the two numbers of that person,
    // "0123" and "1200".
    const SFall faelle[] = {
        {"1000", "", "Netz Nord / Anna Berg", "", "HUVANTO Netz", "PSP", "Berg Anna", {"IH", "PSP"}, {"0123", "1200"}},
        // No area number, or one the catalogue lacks: the last HUVANTO area,
        // its last PSP type; the responsible person when there is no owner.
        {"", "", "", "Netz / Anna Berg", "HUVANTO Süd", "PSP-Element", "Berg Anna", {"Auftrag", "PSP", "PSP-Element"},
         {"10"}},
        {"9999", "", "", "", "HUVANTO Süd", "PSP-Element", "", {"Auftrag", "PSP", "PSP-Element"}, {}},
        // A type of another area is appended; a text without " / " as given.
        {"1000", "Fremd", "O'Brien Sean", "", "HUVANTO Netz", "Fremd", "O'Brien Sean", {"IH", "PSP", "Fremd"}, {}},
        {"1000", "PSP", "O'Brien Sean", "", "HUVANTO Netz", "PSP", "O'Brien Sean", {"IH", "PSP"}, {"XA17"}},
        {"1000", "PSP", "X / Einzeln", "", "HUVANTO Netz", "PSP", "Einzeln", {"IH", "PSP"}, {}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.kokrs << "/" << f.moart << "/" << f.prozess);
        // Fault and dialog are built anew for every case, so no choice carries over from the case
        // before.
        K& d = einfach(stoerung(f.kokrs, f.moart, f.prozess, f.verantwortlich));
        EXPECT_EQ(d.cBkostenrechnungskreis->currentText(), QString::fromUtf8(f.kreis));
        EXPECT_EQ(eintraege(d.cBkontierungstyp), f.typen);
        EXPECT_EQ(d.cBkontierungstyp->currentText(), QString::fromUtf8(f.typ));
        EXPECT_EQ(d.cBverantwortlicher->currentText(), QString::fromUtf8(f.person));
        EXPECT_EQ(d.cBprojekt1->currentText(), "");
        EXPECT_EQ(d.cBprojekt2->currentText(), "");
        EXPECT_EQ(sortiert(spalte(d.tabelle, 2)), f.nummern);
        EXPECT_FALSE(ist_wartecursor_an());
    }
    // The loop ended on another fault, so the first case is opened again for the checks of lists,
    // columns and headings.
    K& d = einfach(stoerung("1000", "", "Netz Nord / Anna Berg"));
    // Two empty entries stand ahead of the names. The exact comparison pins both, not just the
    // presence of the names.
    EXPECT_EQ(eintraege(d.cBverantwortlicher), (QStringList{"", "", "Berg Anna", "O'Brien Sean"}));
    EXPECT_TRUE(d.tabelle->isColumnHidden(7));
    // -1 means that no column is marked as sorted when the dialog opens.
    EXPECT_EQ(d.tabelle->horizontalHeader()->sortIndicatorSection(), -1);
    // The given widths, widened where a heading needs more.
    const int breiten[] = {100, 250, 80, 250, 130, 100, 100};
    for (int s = 0; s < 7; ++s) {
        EXPECT_GE(d.tabelle->columnWidth(s), breiten[s]) << s;
        EXPECT_GE(d.tabelle->columnWidth(s), d.tabelle->horizontalHeader()->sectionSizeHint(s)) << s;
    }
    EXPECT_EQ(d.gib_modell()->headerData(5, Qt::Horizontal).toString(), "Buchbar von");
    const int zeile = spalte(d.tabelle, 2).indexOf("0123");
    // Read in the edit role, the cell yields a value that converts to a date, so the check does
    // not depend on how dates are displayed.
    EXPECT_EQ(d.tabelle->model()->index(zeile, 5).data(Qt::EditRole).toDate(), QDate(2024, 1, 1));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    bild(&d, "kontierung.png");
}

TEST_P(KontierungDialog, KaskadeBehaeltTypPersonUndAbrechnung)
{
    K& d = einfach(stoerung("1000", "", "Netz Nord / Anna Berg"));
    // Choosing a settlement number fills in its description and narrows the table at once: of Anna
    // Berg's rows "0123" and "1200", only "1200" belongs to P2.
    waehle(d.cBprojekt1, "P2");
    EXPECT_EQ(d.cBprojekt2->currentText(), "Projekt Zwei");
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"1200"});
    // The settlement number stays in force though the boxes show nothing.
    waehle(d.cBverantwortlicher, "");
    EXPECT_EQ(d.cBprojekt1->currentText(), "");
    // The wanted empty text is appended to the list.
    EXPECT_EQ(eintraege(d.cBprojekt1), (QStringList{"P1", "P2", "P3", ""}));
    // If clearing the person had also dropped P2, rows of other settlement numbers would show up
    // here; the button click below brings them in.
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"1200"});
    // "Zeige" takes the boxes: every assignment of area and type.
    d.ZeigeButton->click();
    EXPECT_EQ(sortiert(spalte(d.tabelle, 2)), (QStringList{"0123", "1200", "A7", "XA17"}));
    // Choosing the shown entry again changes nothing.
    waehle(d.cBkontierungstyp, "PSP");
    // `waehle` sends the signal although "PSP" is already current. The four rows must survive it,
    // so the slot has to notice that the choice is the same.
    EXPECT_EQ(d.tabelle->model()->rowCount(), 4);
    // A description selects its number; the empty one without a person
    // empties the table.
    waehle(d.cBprojekt2, "Projekt Drei");
    EXPECT_EQ(d.cBprojekt1->currentText(), "P3");
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"A7"});
    waehle(d.cBprojekt2, "");
    EXPECT_EQ(d.cBprojekt1->currentText(), "");
    // The boxes are now as empty as before the click on "Zeige", which listed four rows. The
    // cascade lists nothing in that state; the unrestricted listing takes the button.
    EXPECT_EQ(d.tabelle->model()->rowCount(), 0);
    // Another area keeps type and person, appended where missing.
    waehle(d.cBverantwortlicher, "Berg Anna");
    // "B-Kreis" knows neither the type "PSP" nor "Berg Anna". Both are appended at the end of
    // their lists and stay selected, and as no assignment matches them the table is empty.
    waehle(d.cBkostenrechnungskreis, "B-Kreis");
    EXPECT_EQ(eintraege(d.cBkontierungstyp), (QStringList{"A-Typ", "PSP"}));
    EXPECT_EQ(d.cBkontierungstyp->currentText(), "PSP");
    EXPECT_EQ(eintraege(d.cBverantwortlicher), (QStringList{"", "X", "Berg Anna"}));
    EXPECT_EQ(d.tabelle->model()->rowCount(), 0);
}

TEST_P(KontierungDialog, UebernahmeDerAngeklicktenZeile)
{
    K& d = einfach(stoerung("1000", "", "Netz Nord / Anna Berg"));
    // On opening, the table holds just Anna Berg's two rows. Without a person, "Zeige" brings in
    // the four that the sort below needs.
    waehle(d.cBverantwortlicher, "");
    d.ZeigeButton->click();
    // After sorting, a displayed row no longer has to match the row of the source model. "A7" now
    // stands in displayed row 1, and the take-over must map that index back or it would write
    // another number.
    d.tabelle->sortByColumn(2, Qt::DescendingOrder);
    ASSERT_EQ(spalte(d.tabelle, 2), (QStringList{"XA17", "A7", "1200", "0123"}));
    klicke(d, d.tabelle, "A7");
    // In this dialog a single click both takes the row and closes with result 1.
    EXPECT_EQ(d.result(), 1);
    erwarte_fault("1000", "PSP", "A7");

    // A control-click that deselects the row takes nothing.
    K& e = einfach(stoerung("1000", "", "Netz Nord / Anna Berg"));
    e.show();
    // The row must be selected beforehand, so that the control-click switches it off. On an
    // unselected row the same click would select it.
    e.tabelle->selectRow(spalte(e.tabelle, 2).indexOf("1200"));
    klicke(e, e.tabelle, "1200", Qt::ControlModifier);
    EXPECT_TRUE(e.isVisible());
    erwarte_fault("1000", "", "alt");
}

TEST_P(KontierungDialog, LeererKatalogUndFehlendeStoerung)
{
    ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM ORVESTA_KONTIERUNG")));
    // The fault carries area, type and person, but with no catalogue rows they are not offered:
    // the area box holds one empty entry and the dependent boxes are disabled.
    K& d = einfach(stoerung("1000", "PSP", "Netz / Anna Berg"));
    EXPECT_EQ(eintraege(d.cBkostenrechnungskreis), QStringList{""});
    // The casts give the elements one common type, which the braced list needs for its type to be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(d.cBkontierungstyp), static_cast<QWidget*>(d.cBverantwortlicher),
                       static_cast<QWidget*>(d.cBprojekt1), static_cast<QWidget*>(d.cBprojekt2)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(d.tabelle->model()->rowCount(), 0);

    // The collector has to exist before the dialogs get their null fault, as it must catch the
    // messages logged then.
    CLogSammler log("kontierung");
    K ohne(nullptr, CQString());
    ohne.setze_stoerung(nullptr);
    EXPECT_TRUE(kunde24_test::im_log(log, "CHUVANTO_kontierung:: astoerung == NULL \t\tline:89"));
    // Without a fault the boxes are not filled at all. This differs from the empty catalogue
    // above, where the area box has one empty entry.
    EXPECT_EQ(ohne.cBkostenrechnungskreis->count(), 0);
    M ohne_filter(nullptr, CQString());
    ohne_filter.setze_stoerung(nullptr);
    EXPECT_TRUE(kunde24_test::im_log(log, "CHUVANTO_kontierung_mf:: astoerung == NULL \t\tline:95"));
    EXPECT_EQ(ohne_filter.cBkontierungstyp->count(), 0);
    EXPECT_EQ(kunde24_test::sql_fehler(log), 0);
}

// ---- with filter ----

TEST_P(KontierungDialog, MitarbeiternameAlsNameUndVorname)
{
    struct SFall {
        const char *text, *name;
    };
    // The name is what follows " / ", blanks included, so "Netz/Anna Berg" gives nothing. Of the
    // rest the first two words are swapped and a third is dropped: "Anna Berg Jr." becomes "Berg
    // Anna". A text without the separator gives an empty name here, while the dialog without
    // filter shows it unchanged.
    for (const SFall& f : {SFall{"Netz Nord / Anna Berg", "Berg Anna"}, SFall{"Anna Berg", ""},
                           SFall{"Netz / Anna Berg Jr.", "Berg Anna"}, SFall{"Netz / Anna", "Anna"},
                           SFall{"Netz/Anna Berg", ""}, SFall{"", ""}})
        EXPECT_EQ(QString(M::wandle_mitarbeitername(CQString(f.text))), QString::fromUtf8(f.name)) << f.text;
}

TEST_P(KontierungDialog, OeffnenListetFuerDenProzessverantwortlichen)
{
    setze_filter({"", "", "01", "", "O'Brien"});
    // Owner and responsible person differ on purpose: "0123" and "1200" belong to Anna Berg,
    // "XA17" to Sean O'Brien, so the listed numbers tell which person was used.
    M& d = mit_filter(stoerung("1000", "", "Netz Nord / Anna Berg", "Netz / Sean O'Brien"));
    EXPECT_EQ(d.cBkostenrechnungskreis->currentText(), "HUVANTO Netz");
    EXPECT_EQ(d.cBkontierungstyp->currentText(), "PSP");
    // The fields show the saved texts; the listing used only the owner.
    EXPECT_EQ(d.fnr->text(), "01");
    EXPECT_EQ(d.fverantwortlich->text(), "O'Brien");
    EXPECT_EQ(sortiert(spalte(d.tabelle, 2)), (QStringList{"0123", "1200"}));
    EXPECT_FALSE(d.OKButton->isEnabled());
    // A type change takes the field texts and the held owner.
    waehle(d.cBkontierungstyp, "IH");
    EXPECT_EQ(d.tabelle->model()->rowCount(), 0);
    waehle(d.cBkontierungstyp, "PSP");
    // "01" occurs in "0123" but not in "1200". O'Brien in the responsible field is not used yet,
    // otherwise Anna Berg's row could not appear.
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"0123"});
    // "Filter anwenden" takes the responsible field as typed.
    d.fnr->clear();
    // The number field is cleared first, because "XA17" does not contain "01". The typed "O'Brien"
    // is enough to find the person stored as "O'Brien Sean".
    d.pBanwenden->click();
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"XA17"});
    // "Filter zurücksetzen" empties the fields only.
    d.pBruecksetzen->click();
    for (QLineEdit* f : {d.fabnr, d.fabbeschreibung, d.fnr, d.fkontbeschreibung, d.fverantwortlich})
        EXPECT_TRUE(f->text().isEmpty());
    // The table keeps its row although the fields are empty: resetting does not list again.
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"XA17"});
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    bild(&d, "kontierung_filter.png");
}

TEST_P(KontierungDialog, UmschalterNimmtDenAnderenMitarbeitertext)
{
    M& d = mit_filter(stoerung("1000", "", "Netz Nord / Anna Berg", "Netz / Sean O'Brien"));
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), "Prozessverantwortlicher");
    // The click swaps the owner for the responsible person, turned round to "O'Brien Sean" in the
    // field. The caption names the role that is in use now.
    d.pBProzessverantwortlicher->click();
    EXPECT_EQ(d.fverantwortlich->text(), "O'Brien Sean");
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), "Verantwortlicher");
    // No listing yet; the next area or type change uses the new person.
    EXPECT_EQ(d.tabelle->model()->rowCount(), 2);
    // Leaving "PSP" and coming back makes two real type changes; the second lists "PSP" for the
    // new person and finds "XA17" in place of Anna Berg's two rows.
    waehle(d.cBkontierungstyp, "IH");
    waehle(d.cBkontierungstyp, "PSP");
    EXPECT_EQ(spalte(d.tabelle, 2), QStringList{"XA17"});
    d.pBProzessverantwortlicher->click();
    EXPECT_EQ(d.fverantwortlich->text(), "Berg Anna");
    EXPECT_EQ(d.pBProzessverantwortlicher->text(), "Prozessverantwortlicher");
}

TEST_P(KontierungDialog, OkSchreibtDieGewaehlteZeileUndSpeichertDieFilter)
{
    setze_filter({});
    M& d = mit_filter(stoerung("1000", "", "Netz Nord / Anna Berg"));
    d.tabelle->sortByColumn(2, Qt::DescendingOrder);
    // Unlike in the dialog without filter, a click just holds the row and enables "OK". The dialog
    // stays open and the fault keeps "alt" until "OK" is pressed.
    klicke(d, d.tabelle, "1200");
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.OKButton->isEnabled());
    erwarte_fault("1000", "", "alt");
    // After another listing "OK" writes the earlier row with the type now held.
    waehle(d.cBkontierungstyp, "IH");
    EXPECT_TRUE(d.OKButton->isEnabled());
    // These texts are typed but not applied. "OK" saves what the fields contain at that moment,
    // whether or not a listing has used it.
    d.fabnr->setText("P*");
    d.fverantwortlich->setText("Berg");
    d.OKButton->click();
    EXPECT_EQ(d.result(), 1);
    erwarte_fault("1000", "IH", "1200");
    EXPECT_EQ(gespeicherte_filter(), (QStringList{"P*", "", "", "", "Berg"}));
}

TEST_P(KontierungDialog, LeereAuswahlSperrtFilter)
{
    setze_filter({"P1"});
    // An area without a type: the filters are disabled and show the saved
    // texts; area and type stay choosable.
    ASSERT_TRUE(fdb->sql(QStringLiteral(
        "INSERT INTO ORVESTA_KONTIERUNG (KOKRS_NR, KOKRS_BEZ, TYP) VALUES ('6000','Ohne Typ',NULL)")));
    M& d = mit_filter(stoerung("6000", "", "Netz / Anna Berg"));
    EXPECT_EQ(d.cBkostenrechnungskreis->currentText(), "Ohne Typ");
    // The missing type appears as one empty entry. The type box stays enabled, in contrast to the
    // empty catalogue further down, where it is disabled.
    EXPECT_EQ(eintraege(d.cBkontierungstyp), QStringList{""});
    EXPECT_TRUE(d.cBkontierungstyp->isEnabled());
    for (QWidget* w : {static_cast<QWidget*>(d.fabnr), static_cast<QWidget*>(d.fverantwortlich),
                       static_cast<QWidget*>(d.pBProzessverantwortlicher), static_cast<QWidget*>(d.pBanwenden)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(d.fabnr->text(), "P1");
    EXPECT_EQ(d.tabelle->model()->rowCount(), 0);
    // The listing of another area uses the saved texts the fields show.
    waehle(d.cBkostenrechnungskreis, "HUVANTO Netz");
    waehle(d.cBkontierungstyp, "PSP");
    // The saved "P1" leaves out "1200" (P2) and "A7" (P3). The saved responsible text is empty and
    // restricts nothing, so O'Brien's "XA17" appears beside Anna Berg's "0123".
    EXPECT_EQ(sortiert(spalte(d.tabelle, 2)), (QStringList{"0123", "XA17"}));

    // An empty catalogue: a single empty area, everything else disabled.
    ASSERT_TRUE(fdb->sql(QStringLiteral("DELETE FROM ORVESTA_KONTIERUNG")));
    // Opening this dialog destroys the one behind `d`, so from here on `e` is used.
    M& e = mit_filter(stoerung("", "", "Netz / Anna Berg"));
    EXPECT_EQ(eintraege(e.cBkostenrechnungskreis), QStringList{""});
    EXPECT_FALSE(e.cBkontierungstyp->isEnabled());
    EXPECT_FALSE(e.pBanwenden->isEnabled());
    EXPECT_FALSE(e.OKButton->isEnabled());
    EXPECT_EQ(e.tabelle->model()->rowCount(), 0);
}

// ---- the service ----

TEST_P(KontierungDialog, DienstLiefertEinsBeiAbbruchUndNullBeiEscape)
{
    registriere_zevav_kunde24();
    // This is a reference into the global services, so it may be used only until they are reset at
    // the end of the test.
    const auto& dienst = gib_auftragdienste().waehle_kontierung;
    ASSERT_TRUE(dienst);
    CStoerung& s = stoerung("1000", "", "Netz Nord / Anna Berg");
    setze_filter({"x"});
    // The reaction has to be set up before the service is called, because the call returns only
    // when the dialog has been closed.
    kunde24_test::bei_dialog<M>([](M& d) {
        d.fabnr->setText("neu");
        d.AbbruchButton->click();
    });
    // The last argument picks the dialog: true the one with filters, false the one without.
    EXPECT_EQ(dienst(nullptr, s, true), 1);
    kunde24_test::bei_dialog<M>([](M& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dienst(nullptr, s, true), 0);
    // "neu" was typed before cancelling, yet "x" is still stored: neither cancelling nor Escape
    // saves the fields.
    EXPECT_EQ(gespeicherte_filter().value(0), "x");
    kunde24_test::bei_dialog<K>([](K& d) { d.AbbruchButton->click(); });
    EXPECT_EQ(dienst(nullptr, s, false), 1);
    kunde24_test::bei_dialog<K>([](K& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(dienst(nullptr, s, false), 0);
    // One fault served the four calls so far, so this shows that none of them wrote to it.
    erwarte_fault("1000", "", "alt");
    kunde24_test::bei_dialog<K>([](K& d) {
        const int zeile = spalte(d.tabelle, 2).indexOf("0123");
        // The row is selected before the slot is called, as a mouse click would do; the take-over
        // ignores a click that leaves the row unselected. The index comes from the view's model,
        // as the slot expects.
        d.tabelle->selectRow(zeile);
        d.itemSelected(d.tabelle->model()->index(zeile, 0));
    });
    // A take-over returns 1 just as cancelling does, so the result does not tell a caller whether
    // the fault was changed. The fault itself has to be looked at.
    EXPECT_EQ(dienst(nullptr, s, false), 1);
    erwarte_fault("1000", "PSP", "0123");
    const auto& beschreibung = gib_auftragdienste().gib_abrechnungsbeschreibung;
    ASSERT_TRUE(beschreibung);
    // The key is what the take-over has just written: area 1000, type PSP, number 0123.
    EXPECT_EQ(QString(beschreibung(s.gib_kokrs_nr(), s.gib_moart(), s.gib_motext())), "Kabel Nord");
    // The job-order list reads the same designation.
    const auto& liste = gib_auftragliste_anbindung().gib_abrechnungsbeschreibung;
    ASSERT_TRUE(liste);
    EXPECT_EQ(QString(liste(s.gib_kokrs_nr(), s.gib_moart(), s.gib_motext())), "Kabel Nord");
    // Both service tables are global, so they go back to their default state and the callbacks do
    // not reach later tests.
    gib_auftragdienste() = SAuftragDienste();
    gib_auftragliste_anbindung() = SAuftraglisteAnbindung();
}

// Runs each test of the fixture once per database, with `datenbankname` supplying the part of the
// test name that tells the runs apart.
INSTANTIATE_TEST_SUITE_P(Datenbanken, KontierungDialog,
                         ::testing::Values(kunde24_test::CZevavTestDatenbank::SQLite,
                                           kunde24_test::CZevavTestDatenbank::MariaDB),
                         kunde24_test::datenbankname);

}  // namespace
