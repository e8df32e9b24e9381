// The voltage-dip list: rows in begin order, new and removed dips, the
// columns of the voltage level, each field written back, read-only faults,
// the database delete of a stored dip and the page in the entry form.
#include "zevav/entry/spannungseinbrueche.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"
#include "tests/zevav/model/eintrag_testhilfe.h"

#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/model/spannungseinbruch.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTabWidget>
#include <QValidator>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using erfassung_test::ErfassungTest;

namespace {

// What a numeric column of the record returns while it has no value. The edits show it as empty
// text, and clearing an edit stores it again.
constexpr int UNGESETZT = 99999999;

// Takes day, month, year, the reverse of QDate's order, so the arguments are turned round here.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

// Counts the plausibility runs of its fault.
class CZaehlansicht : public CStoerungsAnsicht {
public:
    // Must exist for the class to be usable as a view, but single status messages do not count as
    // a run.
    void zeige_pruefstatus(int, bool) override {}
    // One call is one finished run of the check. Tests that want the runs of a single action set
    // flaeufe back to 0 after binding the list.
    void zeige_pruefergebnis(const std::map<int, bool>&) override { ++flaeufe; }
    int flaeufe = 0;
};

// Faults come from the base fixture and report to fansicht; dips are added to the fault first,
// then liste() binds it to a fresh widget. Records added to a fault after that are not expected to
// appear by themselves.
class Einbrueche : public ErfassungTest {
protected:
    ~Einbrueche() override
    {
        // The faults are held by the base class and outlive fansicht, a member of this one, so
        // they must let go of the view before it is destroyed.
        for (CStoerung* s : fstoerungen) s->setze_ansicht(nullptr);
        fliste.reset();
        // No event loop runs here, so widgets waiting for deleteLater would stay alive; sending
        // the events deletes them before the faults go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A writable fault of capture mode I, begin 5 March 2024 08:00.
    CStoerung* fehler(int spgruppe = 2)
    {
        CStoerung* s = stoerung(4, spgruppe, true, 2024);
        // An arbitrary id that a new dip must carry over into its own fault column.
        s->setze_iddatenbank(77);
        s->setze_ta(zeit(5, 3, 2024, 8, 0));
        s->setze_schreibschutz(false);
        s->setze_ansicht(&fansicht);
        return s;
    }

    // The dip is created through the fault, which keeps it in its list. The comment doubles as the
    // label by which tests recognise a row.
    static CSpannungseinbruch* einbruch(CStoerung* s, const CZeitVDN& beginn, const char* kommentar)
    {
        CSpannungseinbruch* e = s->neuer_spgeinbruch();
        e->initialisiere(beginn);
        e->setze_string(CSpannungseinbruch::SPALTE_KOMMENTAR, CQString(kommentar));
        return e;
    }

    // Holds one widget at a time: a further call destroys the previous list, and references
    // returned earlier become invalid. A test that needs two lists side by side must create the
    // second one itself.
    CEinbruchContainerWidget& liste(CStoerung* s)
    {
        fliste = std::make_unique<CEinbruchContainerWidget>(nullptr, CQString("CEinbruchContainerWidget"),
                                                            Qt::WindowFlags());
        fliste->setze_stoerung(s);
        return *fliste;
    }

    // Reads the texts from the edits, not from the records, so it shows the order of the rows on
    // screen.
    static QStringList kommentare(const CEinbruchContainerWidget& l)
    {
        QStringList k;
        for (const CEinbruchItem* i : l.gib_itemvector()) k << i->gib_form().fKommentarE->text();
        return k;
    }

    eintrag_test::Beschreibung fbeschreibung;
    CZaehlansicht fansicht;
    std::unique_ptr<CEinbruchContainerWidget> fliste;
};

TEST_F(Einbrueche, ZeilenNachBeginnGleicheInListenfolgeAbstandZuletzt)
{
    CStoerung* leer = fehler();
    CEinbruchContainerWidget& ohne = liste(leer);
    EXPECT_TRUE(ohne.gib_itemvector().empty());
    EXPECT_EQ(ohne.objectName(), QStringLiteral("CEinbruchContainerWidget"));
    EXPECT_TRUE(ohne.ist_typ(CEinbruchContainerWidget::klassen_id()));

    CStoerung* s = fehler();
    einbruch(s, zeit(5, 3, 2024, 10, 0), "a");
    einbruch(s, zeit(5, 3, 2024, 9, 0), "b");
    einbruch(s, zeit(5, 3, 2024, 9, 0), "c");
    CEinbruchContainerWidget& l = liste(s);
    // Begins of 10:00, 9:00 and 9:00 give b, c, a: sorted by begin, with equal begins left in the
    // order of the fault's list.
    EXPECT_EQ(kommentare(l), (QStringList{"b", "c", "a"}));
    auto* layout = qobject_cast<QVBoxLayout*>(l.gib_scrollbereich()->widget()->layout());
    ASSERT_NE(layout, nullptr);
    // Three rows and a closing spacer, which takes the spare height so that the rows stay together
    // at the top.
    ASSERT_EQ(layout->count(), 4);
    EXPECT_NE(layout->itemAt(3)->spacerItem(), nullptr);
    // Binding shows the records and writes nothing back, nor runs a check.
    EXPECT_EQ(fansicht.flaeufe, 0);
}

TEST_F(Einbrueche, NeuerEinbruchUntenMitVorgabenDerStoerung)
{
    CStoerung* s = fehler();
    einbruch(s, zeit(5, 3, 2024, 10, 0), "spaet");
    CEinbruchContainerWidget& l = liste(s);
    l.gib_kopf()->gib_form().neuButton->click();
    // The new dip begins with the fault at 8:00, before the existing one at 10:00, yet its row
    // goes to the bottom. Adding does not sort; only binding does.
    ASSERT_EQ(l.gib_itemvector().size(), 2u);
    ASSERT_EQ(s->gib_spannungseinbrueche().size(), 2u);
    CSpannungseinbruch* neu = s->gib_spannungseinbrueche().back();
    EXPECT_EQ(l.gib_itemvector().back()->gib_spannungseinbruch(), neu);
    // An id of -1 marks a dip that has no table row yet. The fault's id is entered all the same.
    EXPECT_EQ(neu->gib_uint(CSpannungseinbruch::SPALTE_ID, true), -1);
    EXPECT_EQ(neu->gib_uint(CSpannungseinbruch::SPALTE_STOERUNG_ID, true), 77);
    EXPECT_EQ(neu->gib_beginn(), s->gib_ta());
    EXPECT_EQ(l.gib_itemvector().back()->gib_form().fbeginDatumEdit2->gib_zeit(), s->gib_ta());
    // Adding a dip changes the fault, so its check runs, and exactly once.
    EXPECT_EQ(fansicht.flaeufe, 1);
    EXPECT_EQ(kommentare(l).first(), QStringLiteral("spaet"));
}

TEST_F(Einbrueche, EntfernenNimmtZeileUndSatzUebrigeBehaltenFolge)
{
    CStoerung* s = fehler();
    einbruch(s, zeit(5, 3, 2024, 9, 0), "a");
    CSpannungseinbruch* b = einbruch(s, zeit(5, 3, 2024, 10, 0), "b");
    einbruch(s, zeit(5, 3, 2024, 11, 0), "c");
    CEinbruchContainerWidget& l = liste(s);
    // The begins ascend in the order of creation, so index 1 is the row of b.
    CEinbruchItem* zeile = l.gib_itemvector()[1];
    ASSERT_EQ(zeile->gib_spannungseinbruch(), b);
    // The row is deleted later, not inside the click of its own button. The QPointer turns null
    // once that has really happened, after the events are sent below.
    QPointer<CEinbruchItem> beobachtet(zeile);
    zeile->gib_form().fdeleteButton->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachtet.isNull());
    EXPECT_EQ(kommentare(l), (QStringList{"a", "c"}));
    ASSERT_EQ(s->gib_spannungseinbrueche().size(), 2u);
    for (const CSpannungseinbruch* e : s->gib_spannungseinbrueche()) EXPECT_NE(e, b);
    EXPECT_EQ(fansicht.flaeufe, 1);
}

TEST_F(Einbrueche, FremdeZeileAendertNichts)
{
    CStoerung* s = fehler();
    einbruch(s, zeit(5, 3, 2024, 9, 0), "a");
    CStoerung* andere = fehler();
    CSpannungseinbruch* fremd = einbruch(andere, zeit(5, 3, 2024, 9, 0), "x");
    CEinbruchContainerWidget& l = liste(s);
    // Built here and not through liste(), which would destroy l, the list under test.
    CEinbruchContainerWidget zweite(nullptr, CQString(), Qt::WindowFlags());
    zweite.setze_stoerung(andere);
    // The row belongs to the other list. Neither list may lose a row and neither fault a record.
    l.entferne_item_slot(zweite.gib_itemvector().front());
    EXPECT_EQ(l.gib_itemvector().size(), 1u);
    ASSERT_EQ(andere->gib_spannungseinbrueche().size(), 1u);
    EXPECT_EQ(andere->gib_spannungseinbrueche().front(), fremd);
    EXPECT_EQ(zweite.gib_itemvector().size(), 1u);
    EXPECT_EQ(s->gib_spannungseinbrueche().size(), 1u);
}

// The columns of the voltage level: header text, shown edits, what the
// plant-load edit accepts and where it goes.
struct SEbene {
    const char* name;
    int spgruppe;
    const char* werkslast_text;
    bool ausfall_sichtbar;
    bool abgaenge_sichtbar;
    // Only put to the validator and not stored; for storing, the test uses "12", which is valid at
    // both levels.
    const char* eingabe;
    QValidator::State zustand;
};

// At level 0 the plant-load edit takes whole numbers and feeds the count of LV feeders of the
// network; at level 2 it takes megawatts with up to two decimals. So 12.5 is refused at the first
// and accepted at the second.
const SEbene kEbenen[] = {
    {"Niederspannung", 0, "LV-Abgänge\ndes Netzes", false, true, "12.5", QValidator::Invalid},
    {"Niederspannung ganz", 0, "LV-Abgänge\ndes Netzes", false, true, "12", QValidator::Acceptable},
    {"Mittelspannung", 2, "Werkslast\n[MW]", true, false, "12.5", QValidator::Acceptable},
    {"Mittelspannung drei Stellen", 2, "Werkslast\n[MW]", true, false, "12.555", QValidator::Invalid},
};

TEST_F(Einbrueche, SpaltenDerSpannungsebene)
{
    for (const SEbene& e : kEbenen) {
        SCOPED_TRACE(e.name);
        CStoerung* s = fehler(e.spgruppe);
        CSpannungseinbruch* d = einbruch(s, zeit(5, 3, 2024, 9, 0), "");
        CEinbruchContainerWidget& l = liste(s);
        const ui_EinbruchHead& kopf = l.gib_kopf()->gib_form();
        EXPECT_EQ(kopf.LWerkslast->text(), QString::fromUtf8(e.werkslast_text));
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // all of them, since the list is not shown here.
        EXPECT_EQ(!kopf.LWerkslastausfall->isHidden(), e.ausfall_sichtbar);
        EXPECT_EQ(!kopf.LAbgaenge->isHidden(), e.abgaenge_sichtbar);
        const ui_EinbruchItem& z = l.gib_itemvector().front()->gib_form();
        EXPECT_EQ(!z.fWerkslastausfallE->isHidden(), e.ausfall_sichtbar);
        EXPECT_EQ(!z.fAbgaengeE->isHidden(), e.abgaenge_sichtbar);
        // validate() takes text and position by non-const reference, so both need variables of
        // their own.
        QString text = QString::fromLatin1(e.eingabe);
        int pos = 0;
        EXPECT_EQ(z.fWerkslastE->validator()->validate(text, pos), e.zustand);
        z.fWerkslastE->setText(QStringLiteral("12"));
        const bool ns = e.spgruppe == 0;
        // The same edit writes to one of two columns: at level 0 the 12 goes to the feeder count
        // and the load stays unset, at level 2 it is the other way round. A value in both columns
        // would be an error.
        EXPECT_EQ(d->gib_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE_NETZ, true), ns ? 12 : UNGESETZT);
        EXPECT_EQ(d->gib_double(CSpannungseinbruch::SPALTE_WERKSLAST, true), ns ? double(UNGESETZT) : 12.0);
    }
}

TEST_F(Einbrueche, ValidatorenNurMitUntergrenze)
{
    CStoerung* s = fehler();
    einbruch(s, zeit(5, 3, 2024, 9, 0), "");
    CEinbruchContainerWidget& l = liste(s);
    const ui_EinbruchItem& z = l.gib_itemvector().front()->gib_form();
    struct SFall {
        QLineEdit* edit;
        const char* text;
        QValidator::State zustand;
    };
    // There is no upper limit: 150 as residual voltage and 250000 as duration are accepted.
    // Negative numbers, a third decimal, or any decimal in a whole-number field are refused
    // outright. The feeder edit is hidden at this voltage level but keeps its validator.
    const SFall faelle[] = {
        {z.fRestpannungE, "150", QValidator::Acceptable},  {z.fRestpannungE, "12.34", QValidator::Acceptable},
        {z.fRestpannungE, "12.345", QValidator::Invalid},  {z.fRestpannungE, "-1", QValidator::Invalid},
        {z.fWerkslastausfallE, "-0.5", QValidator::Invalid}, {z.fdauerE, "0", QValidator::Acceptable},
        {z.fdauerE, "250000", QValidator::Acceptable},     {z.fdauerE, "-3", QValidator::Invalid},
        {z.fAbgaengeE, "1.5", QValidator::Invalid},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.edit->objectName().toStdString() + " " + f.text);
        QString text = QString::fromLatin1(f.text);
        int pos = 0;
        EXPECT_EQ(f.edit->validator()->validate(text, pos), f.zustand);
    }
}

// Each field's edit: the text typed, the column, the value stored and
// whether the fault's check runs again.
struct SFeld {
    const char* name;
    // A pointer to member, because the widgets are created anew with every list; the test applies
    // it to the form of the current row.
    QLineEdit* ui_EinbruchItem::*edit;
    const char* text;
    unsigned spalte;
    char art;  // 'i' integer, 'd' double, 's' text
    // Holds whole numbers too and is cast back for art 'i'; with art 's' it is unused and text is
    // the expected value.
    double wert;
    bool prueft;
};

// Three cases fix the difference between zero and no value: "0" is stored as 0, while an empty
// text and a lone "." both store UNGESETZT. Feeder count and comment do not take part in the
// check, so changing them starts no run.
const SFeld kFelder[] = {
    {"dauer", &ui_EinbruchItem::fdauerE, "120", CSpannungseinbruch::SPALTE_DAUER, 'i', 120, true},
    {"dauer null", &ui_EinbruchItem::fdauerE, "0", CSpannungseinbruch::SPALTE_DAUER, 'i', 0, true},
    {"dauer geleert", &ui_EinbruchItem::fdauerE, "", CSpannungseinbruch::SPALTE_DAUER, 'i', UNGESETZT, true},
    {"restspannung", &ui_EinbruchItem::fRestpannungE, "42.5", CSpannungseinbruch::SPALTE_RESTSPANNUNG, 'd', 42.5,
     true},
    {"restspannung unlesbar", &ui_EinbruchItem::fRestpannungE, ".", CSpannungseinbruch::SPALTE_RESTSPANNUNG, 'd',
     UNGESETZT, true},
    {"werkslastausfall", &ui_EinbruchItem::fWerkslastausfallE, "3.25", CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL,
     'd', 3.25, true},
    {"abgaenge", &ui_EinbruchItem::fAbgaengeE, "4", CSpannungseinbruch::SPALTE_LV_ABGAENGE, 'i', 4, false},
    {"kommentar", &ui_EinbruchItem::fKommentarE, "Sturm", CSpannungseinbruch::SPALTE_KOMMENTAR, 's', 0, false},
};

TEST_F(Einbrueche, FelderSchreibenInDenSatz)
{
    for (const SFeld& f : kFelder) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fehler();
        CSpannungseinbruch* d = einbruch(s, zeit(5, 3, 2024, 9, 0), "alt");
        // The 7 differs from every expected number, 0 and UNGESETZT included, so a slot that
        // writes nothing or hits the wrong column is noticed.
        d->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 7);
        d->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, 7.0);
        d->setze_double(CSpannungseinbruch::SPALTE_WERKSLASTAUSFALL, 7.0);
        d->setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, 7);
        CEinbruchContainerWidget& l = liste(s);
        // Zeroed after binding and just before the edit, so that only the runs of this one change
        // are counted.
        fansicht.flaeufe = 0;
        (l.gib_itemvector().front()->gib_form().*(f.edit))->setText(QString::fromLatin1(f.text));
        if (f.art == 'i') EXPECT_EQ(d->gib_uint(f.spalte, true), static_cast<int>(f.wert));
        if (f.art == 'd') EXPECT_DOUBLE_EQ(d->gib_double(f.spalte, true), f.wert);
        if (f.art == 's') EXPECT_EQ(d->gib_string(f.spalte), CQString(f.text));
        EXPECT_EQ(fansicht.flaeufe, f.prueft ? 1 : 0);
    }
}

TEST_F(Einbrueche, AnzeigeDerWerteOhneRueckschreiben)
{
    CStoerung* s = fehler();
    CSpannungseinbruch* d = einbruch(s, zeit(5, 3, 2024, 9, 0), "Text");
    d->setze_double(CSpannungseinbruch::SPALTE_WERKSLAST, 1234.567);
    d->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, 12.5);
    d->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 250);
    d->setze_uint(CSpannungseinbruch::SPALTE_LV_ABGAENGE, UNGESETZT);
    CEinbruchContainerWidget& l = liste(s);
    const ui_EinbruchItem& z = l.gib_itemvector().front()->gib_form();
    // Shown with two decimals, so 1234.567 appears as 1234.57.
    EXPECT_EQ(z.fWerkslastE->text(), QStringLiteral("1234.57"));
    EXPECT_EQ(z.fRestpannungE->text(), QStringLiteral("12.5"));
    EXPECT_EQ(z.fdauerE->text(), QStringLiteral("250"));
    // An unset value appears as empty text, not as 99999999.
    EXPECT_EQ(z.fAbgaengeE->text(), QString());
    EXPECT_EQ(z.fKommentarE->text(), QStringLiteral("Text"));
    // Showing the value does not round it in the record.
    EXPECT_DOUBLE_EQ(d->gib_double(CSpannungseinbruch::SPALTE_WERKSLAST, true), 1234.567);
}

TEST_F(Einbrueche, BeginnNurImErlaubtenBereich)
{
    // Outside the range the editor refuses the time (or holds it at the
    // bound): the record never gets a begin before the fault's begin or
    // after the end of the following year.
    struct SFall {
        const char* name;
        CZeitVDN beginn;
        bool gespeichert;
    };
    // The fault begins on 5 March 2024 at 8:00. That minute itself is allowed and 7:59 is not; at
    // the other end 30 December 2025 is allowed and June 2026 is not.
    const SFall faelle[] = {
        {"vor dem Stoerungsbeginn", zeit(5, 3, 2024, 7, 59), false},
        {"gleich dem Stoerungsbeginn", zeit(5, 3, 2024, 8, 0), true},
        {"spaeter im Berichtsjahr", zeit(1, 6, 2024, 12, 0), true},
        {"im Folgejahr", zeit(30, 12, 2025, 12, 0), true},
        {"zwei Jahre spaeter", zeit(1, 6, 2026, 12, 0), false},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        CStoerung* s = fehler();
        CSpannungseinbruch* d = einbruch(s, zeit(5, 3, 2024, 9, 0), "");
        CEinbruchContainerWidget& l = liste(s);
        CDatumLineEdit2* edit = l.gib_itemvector().front()->gib_form().fbeginDatumEdit2;
        fansicht.flaeufe = 0;
        edit->setze_wert(f.beginn.gib_qdatetime());
        // Equality is required for accepted times only. For a refused one the record may keep 9:00
        // or take the bound, so the lines below check just the range, which holds for both
        // outcomes.
        if (f.gespeichert) EXPECT_EQ(d->gib_beginn(), f.beginn);
        EXPECT_FALSE(d->gib_beginn() < s->gib_ta());
        EXPECT_LE(d->gib_beginn().gib_qdatetime().date(), QDate(2025, 12, 31));
        // At least one run, for refused times as well; the exact number is left open.
        EXPECT_GE(fansicht.flaeufe, 1);
    }
}

TEST_F(Einbrueche, OhneStoerungsbeginnGiltDasBerichtsjahr)
{
    CStoerung* s = fehler();
    // Cleared before the list binds, so the row is built without a begin of the fault to serve as
    // lower bound.
    s->setze_ta(CZeitVDN());
    einbruch(s, zeit(5, 3, 2024, 9, 0), "");
    CEinbruchContainerWidget& l = liste(s);
    const CDatumLineEdit2* edit = l.gib_itemvector().front()->gib_form().fbeginDatumEdit2;
    // The lower bound falls back to the start of the reporting year 2024, which fehler() sets; the
    // upper one remains the end of the following year.
    EXPECT_EQ(edit->gib_minimum(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    EXPECT_EQ(edit->gib_maximum().date(), QDate(2025, 12, 31));
}

// Read-only by the fault's lock or by the form: filled, inputs off, and
// nothing written however the slots are reached.
TEST_F(Einbrueche, SchreibgeschuetztNimmtKeineAenderung)
{
    // Both ways of locking must have the same effect, so every check below runs for each of them.
    for (const bool durch_form : {false, true}) {
        SCOPED_TRACE(durch_form ? "setze_editierbar" : "Schreibschutz");
        CStoerung* s = fehler();
        CSpannungseinbruch* d = einbruch(s, zeit(5, 3, 2024, 9, 0), "fest");
        d->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 5);
        // The fault's lock is set before binding, while setze_editierbar() is called on the
        // finished list. Between them they cover a list that starts out locked and one that is
        // locked afterwards.
        if (!durch_form) s->setze_schreibschutz(true);
        CEinbruchContainerWidget& l = liste(s);
        if (durch_form) l.setze_editierbar(false);
        CEinbruchItem* zeile = l.gib_itemvector().front();
        const ui_EinbruchItem& z = zeile->gib_form();
        // Locked rows still show their values; only the input is off.
        EXPECT_EQ(z.fdauerE->text(), QStringLiteral("5"));
        for (QWidget* w : {static_cast<QWidget*>(z.fdeleteButton), static_cast<QWidget*>(z.fdauerE),
                           static_cast<QWidget*>(z.fKommentarE), static_cast<QWidget*>(z.fbeginDatumEdit2)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(l.gib_kopf()->gib_form().neuButton->isEnabled());
        // setText() works on a disabled edit and still sends its change signal, so the slots
        // behind it have to refuse the value themselves.
        z.fdauerE->setText(QStringLiteral("9"));
        z.fKommentarE->setText(QStringLiteral("neu"));
        z.fbeginDatumEdit2->setze_wert(zeit(5, 3, 2024, 12, 0).gib_qdatetime());
        // Called directly, past the disabled buttons: neither adding nor removing may touch the
        // fault or the rows.
        l.neuer_spannungseinbruch_slot();
        l.entferne_item_slot(zeile);
        EXPECT_EQ(d->gib_uint(CSpannungseinbruch::SPALTE_DAUER, true), 5);
        EXPECT_EQ(d->gib_string(CSpannungseinbruch::SPALTE_KOMMENTAR), CQString("fest"));
        EXPECT_EQ(d->gib_beginn(), zeit(5, 3, 2024, 9, 0));
        EXPECT_EQ(s->gib_spannungseinbrueche().size(), 1u);
        EXPECT_EQ(l.gib_itemvector().size(), 1u);
        EXPECT_EQ(fansicht.flaeufe, 0);
    }
}

TEST_F(Einbrueche, OhneStoerungKeineZeilen)
{
    // A null fault is a valid binding: the list is empty, and adding does nothing because there is
    // no fault to take the record.
    CEinbruchContainerWidget& l = liste(nullptr);
    EXPECT_TRUE(l.gib_itemvector().empty());
    l.neuer_spannungseinbruch_slot();
    EXPECT_TRUE(l.gib_itemvector().empty());
}

TEST_F(Einbrueche, SeiteImFormularMitDreiEinbruechen)
{
    // Registered before form() is called, so that the page is there when the form is built.
    registriere_spannungseinbrueche();
    CStoerung* s = fehler();
    // Each dip fills a different column, so the picture saved at the end shows both filled and
    // empty fields.
    einbruch(s, zeit(5, 3, 2024, 8, 5), "Blitz")->setze_uint(CSpannungseinbruch::SPALTE_DAUER, 120);
    einbruch(s, zeit(5, 3, 2024, 8, 30), "Schaltung")->setze_double(CSpannungseinbruch::SPALTE_RESTSPANNUNG, 65.5);
    einbruch(s, zeit(5, 3, 2024, 9, 15), "")->setze_double(CSpannungseinbruch::SPALTE_WERKSLAST, 1234.567);
    CStoerungserfassungWidgetImpl* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    const int index = reiter(f).indexOf(QStringLiteral("Spannungseinbrüche"));
    ASSERT_GE(index, 0);
    auto* seite = qobject_cast<CEinbruchContainerWidget*>(f->ftabWidget->widget(index));
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->objectName(), QStringLiteral("CEinbruchContainerWidget"));
    EXPECT_EQ(seite->gib_itemvector().size(), 3u);
    f->ftabWidget->setCurrentIndex(index);
    f->resize(1100, 700);
    f->show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));
    // The list alone, large enough for its three rows.
    CEinbruchContainerWidget& l = liste(s);
    l.resize(980, 330);
    l.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&l));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    EXPECT_TRUE(l.grab().save(ablage + QStringLiteral("/spannungseinbrueche.png")));
}

}  // namespace

namespace {

using orvesta::test::CStoerungZugriffTest;
using orvesta::test::CZevavTestDatenbank;
using orvesta::test::zevav_art_name;

// Removing rows of a stored fault: a stored dip leaves its table row at
// once, a new one touches no row, rows of other faults stay.
class EinbruchDatenbank : public CStoerungZugriffTest {
protected:
    EinbruchDatenbank() : CStoerungZugriffTest("orv_einbruch") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        if (!fbereit) return;
        const CStoerung* gespeichert = stoerung(netz("N1"), QStringLiteral("E1"));
        fid = gespeichert->gib_iddatenbank();
        // The tests work on a copy, so removing dips and lifting the lock leave the stored fault
        // object of the base fixture as it is.
        fstoerung = std::make_unique<CStoerung>(*gespeichert);
        // Set explicitly, because the delete looks for the table row by this id together with the
        // id of the dip.
        fstoerung->setze_iddatenbank(fid);
        fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(6, 0))));
        fstoerung->setze_schreibschutz(false);
        // A desktop with its own database: no server write rights apply.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(0);
    }
    void TearDown() override
    {
        // Only when SetUp got as far as saving the mode; otherwise fmodus still holds its initial
        // value and would overwrite the real one.
        if (fbereit) CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        // The list points to the fault and its dips, so it goes first, then the widgets still
        // waiting for deletion, and the fault last.
        fliste.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fstoerung.reset();
        CStoerungZugriffTest::TearDown();
    }

    // Creates just the table row, with its id and its fault; the matching record in memory comes
    // from einbruch(). A test of a stored dip needs both, with the same rid.
    static void lege_an(int rid, int stid)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(CSpannungseinbruch::TABELLE);
        ASSERT_TRUE(z.ist_da());
        CSqlFelder felder;
        // The order of binding must match the column order in the INSERT below: id first, then
        // fault.
        felder.binde(QVariant(rid));
        felder.binde(QVariant(stid));
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,?);")
                               .arg(z.name, z.tabelle->gib_spaltenname(CSpannungseinbruch::SPALTE_ID),
                                    z.tabelle->gib_spaltenname(CSpannungseinbruch::SPALTE_STOERUNG_ID)));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, felder);
        ASSERT_TRUE(q && q->isActive());
    }

    // The (rid, stid) rows of the table, by rid.
    static std::vector<std::pair<int, int>> zeilen()
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(CSpannungseinbruch::TABELLE);
        const QString rid = z.tabelle->gib_spaltenname(CSpannungseinbruch::SPALTE_ID);
        const QString stid = z.tabelle->gib_spaltenname(CSpannungseinbruch::SPALTE_STOERUNG_ID);
        // Reads the table with a query of its own, independent of the list and of the fault in
        // memory. Sorting by id makes the result comparable as a whole.
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1,%2 FROM %3 ORDER BY %1").arg(rid, stid, z.name)));
        std::vector<std::pair<int, int>> ergebnis;
        while (q.next()) ergebnis.emplace_back(q.value(0).toInt(), q.value(1).toInt());
        return ergebnis;
    }

    // Adds a record to the fault without touching the table. With rid -1 it stands for a dip that
    // was never stored.
    CSpannungseinbruch* einbruch(int rid, int stunde)
    {
        CSpannungseinbruch* e = fstoerung->neuer_spgeinbruch();
        e->initialisiere(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(stunde, 0))));
        e->setze_uint(CSpannungseinbruch::SPALTE_ID, rid);
        return e;
    }

    int fid = -1;
    int fmodus = 1;
    std::unique_ptr<CStoerung> fstoerung;
    std::unique_ptr<CEinbruchContainerWidget> fliste;
};

TEST_P(EinbruchDatenbank, EntfernenLoeschtNurDieGespeicherteZeile)
{
    if (!fbereit) return;
    lege_an(1, fid);
    lege_an(2, fid);
    // Belongs to another fault and must survive both removals.
    lege_an(3, fid + 1000);
    einbruch(1, 7);
    einbruch(2, 8);
    // The hours 7, 8 and 9 fix the row order, so the unsaved dip is at index 2 and the dip with id
    // 2 at index 1.
    einbruch(-1, 9);
    fliste = std::make_unique<CEinbruchContainerWidget>(nullptr, CQString(), Qt::WindowFlags());
    fliste->setze_stoerung(fstoerung.get());
    ASSERT_EQ(fliste->gib_itemvector().size(), 3u);

    // Never stored: no row goes.
    fliste->entferne_item_slot(fliste->gib_itemvector()[2]);
    EXPECT_EQ(zeilen(), (std::vector<std::pair<int, int>>{{1, fid}, {2, fid}, {3, fid + 1000}}));
    // Stored: exactly the row of the fault and the record's id.
    fliste->entferne_item_slot(fliste->gib_itemvector()[1]);
    EXPECT_EQ(zeilen(), (std::vector<std::pair<int, int>>{{1, fid}, {3, fid + 1000}}));
    // Both removed dips have also left the fault's list; the one that remains is id 1, matching
    // its table row.
    ASSERT_EQ(fstoerung->gib_spannungseinbrueche().size(), 1u);
    EXPECT_EQ(fstoerung->gib_spannungseinbrueche().front()->gib_uint(CSpannungseinbruch::SPALTE_ID, true), 1);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, EinbruchDatenbank,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
