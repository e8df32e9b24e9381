// The plant pages of the damage form: filled from the damage without
// writing back, every field written into its column at once with the
// signal, the number fields' conversion, the construction-type preset from
// the fault location and the manufacturer combo.
#include "tests/damage/schadenseiten_testhilfe.h"

#include "damage/canlageflwidget.h"
#include "damage/canlagekawidget.h"
#include "damage/canlagenswidget.h"
#include "damage/canlageuwwidget.h"

#include "zevav/model/cvdnfehlerort.h"

#include "foundation/widgets/ccombobox.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace schadenseiten_test;

namespace {

// Checks the four plant pages of the damage form against a real CSchaden: constructing a page
// reads the damage, and using its fields writes back to the same object. The first group of tests
// runs without a database, so the manufacturer list is empty apart from its blank entry. The
// second group adds a SQLite damage database, fills it with earlier damages and manufacturers, and
// answers the dialogs that the pages open. A dialog's answer has to be registered before the click
// that opens it, because the click returns only after the dialog has closed.
QStringList eintraege_von(const QComboBox* box)
{
    QStringList liste;
    for (int i = 0; i < box->count(); ++i) liste << box->itemText(i);
    return liste;
}

// Adds to SeitenTest a fully filled damage, a snapshot of its plant columns and the link to a
// fault location.
class AnlagenSeiten : public SeitenTest {
protected:
    // A damage with every plant column set.
    std::unique_ptr<CSchaden> voller_schaden()
    {
        auto s = std::make_unique<CSchaden>(schluessel());
        s->setze_string(e_d_s_anl_name, CQString("Station Nord"));
        s->setze_string(e_d_s_anl_hersteller, CQString("ABB"));
        s->setze_string(e_d_s_anl_konst, CQString("02"));
        s->setze_string(e_d_s_anl_funktion, CQString("F1"));
        s->setze_uint(e_d_i_anl_baujahr, 1987);
        s->setze_string(e_d_s_anl_mastmat, CQString("2"));
        s->setze_string(e_d_s_anl_kabeltyp, CQString("K1"));
        s->setze_uint(e_d_i_anl_anzss, 2);
        s->setze_uint(e_d_i_anl_anzltgfeld, 7);
        // A real 0, which must show as "0" and not as an empty field like an unset number.
        s->setze_uint(e_d_i_anl_anzsonstfeld, 0);
        return s;
    }

    // Every value of the plant columns, to compare before and after.
    static std::vector<QString> werte(const CSchaden& s)
    {
        // Text columns come first, then the number columns turned into text, always in the same
        // order, so two snapshots can be compared directly. The ids are those of the fixture's
        // column table.
        std::vector<QString> w;
        for (unsigned int id : {15u, 16u, 17u, 18u, 20u, 21u}) w.push_back(s.gib_string(id));
        for (unsigned int id : {19u, 22u, 23u, 24u}) w.push_back(QString::number(s.gib_uint(id)));
        return w;
    }

    // A fault location with that code and a damage linked to it.
    std::unique_ptr<CVDNFehlerort> fehlerort(CSchaden& s, const char* code)
    {
        auto fo = std::make_unique<CVDNFehlerort>(std::string(code));
        // The damage gets only the plain pointer. The caller has to keep the returned object as
        // long as a page or the damage uses the location.
        s.setze_fehlerort(fo.get());
        return fo;
    }
};

TEST_F(AnlagenSeiten, FuellenZeigtDieWerteUndSchreibtNichts)
{
    auto s = voller_schaden();
    // Taken before the first page exists, so that a write by any of the four constructors shows
    // up.
    const auto vorher = werte(*s);
    CAnlageFLWidget fl(s.get(), &feltern, "AnlageFl", false, Qt::WindowFlags());
    // Connected once the first page is complete, so it counts what that page emits while the other
    // three are built on the same damage.
    SignalZaehler zfl(&fl);
    CAnlageKAWidget ka(s.get(), &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(s.get(), &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(s.get(), &feltern, "AnlageUW", false, Qt::WindowFlags());
    // Holds after all four pages are filled, including the two that share the construction type
    // column.
    EXPECT_EQ(werte(*s), vorher);
    EXPECT_EQ(zfl.anzahl, 0);
    EXPECT_EQ(fl.objectName(), QStringLiteral("AnlageFl"));

    const struct {
        QWidget* seite;
        const char* feld;
        const char* text;
    } felder[] = {
        {&fl, "fanlagennamenlineEdit", "Station Nord"}, {&fl, "fbaujahrlineEdit", "1987"},
        {&ka, "fanlagennamenlineEdit", "Station Nord"}, {&uw, "fsslineEdit", "2"},
        {&uw, "fltgfeldlineEdit", "7"},                 {&uw, "fsonstfeldlineEdit", "0"},
    };
    for (const auto& f : felder) EXPECT_EQ(kind<QLineEdit>(f.seite, f.feld)->text(), QString::fromLatin1(f.text)) << f.feld;
    const struct {
        QWidget* seite;
        const char* feld;
        const char* schluessel;
    } auswahlen[] = {
        {&fl, "fmaterialmastPopupAuswahl", "2"}, {&ka, "ftypanlagePopupAuswahl", "K1"},
        {&ns, "fkonstruktionPopupAuswahl", "02"}, {&ns, "ffunktionPopupAuswahl", "F1"},
        {&uw, "fkonstruktionPopupAuswahl", "02"},
    };
    // A pick list is compared by its key, not by the text it displays.
    for (const auto& a : auswahlen)
        EXPECT_EQ(QString(kind<CPopupAuswahl>(a.seite, a.feld)->gib_schluessel()), QString::fromLatin1(a.schluessel)) << a.feld;
    // No manufacturer list without a database: the stored name replaces the
    // empty first entry's text.
    EXPECT_EQ(kind<CComboBox>(&uw, "fherstellercomboBox")->currentText(), QStringLiteral("ABB"));
    // Each column of the damage knows the input interface of the field that edits it; here only
    // one page has a field for the pole material.
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_anl_mastmat),
              kind<CPopupAuswahl>(&fl, "fmaterialmastPopupAuswahl")->gib_eingabeinterface());
    // The NS page and the UW page both edit this column, and the UW page was built later.
    EXPECT_EQ(s->gib_eingabeschnittstelle(e_d_s_anl_konst),
              kind<CPopupAuswahl>(&uw, "fkonstruktionPopupAuswahl")->gib_eingabeinterface())
        << "the page filled last owns the construction type's entry";
}

TEST_F(AnlagenSeiten, UnbekannteSchluesselUndLeereZahlenBleibenLeer)
{
    CSchaden s(schluessel());
    // The test catalogue for pole material has the keys 1 to 3, so 9 cannot be shown.
    s.setze_string(e_d_s_anl_mastmat, CQString("9"));
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    EXPECT_TRUE(kind<CPopupAuswahl>(&fl, "fmaterialmastPopupAuswahl")->gib_schluessel().isEmpty());
    // The year was never set; the field must stay empty instead of showing the number that marks
    // an unset column.
    EXPECT_TRUE(kind<QLineEdit>(&fl, "fbaujahrlineEdit")->text().isEmpty());
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_mastmat)), QStringLiteral("9")) << "the attribute keeps the unknown key";
}

// Each text field writes its column at every change and emits once.
TEST_F(AnlagenSeiten, TextfelderSchreibenIhreSpalte)
{
    // All four pages work on one damage, so the loop also covers several pages writing the same
    // name column.
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(&s, &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    const struct {
        CAnlageBasisWidget* seite;
        const char* feld;
        unsigned int spalte;
        // Chooses the typed text and the getter: number columns are read with gib_uint, the others
        // with gib_string.
        bool zahl;
    } faelle[] = {
        {&fl, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&fl, "fbaujahrlineEdit", e_d_i_anl_baujahr, true},
        {&ka, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&ns, "fanlagennamenlineEdit", e_d_s_anl_name, false},
        {&uw, "fanlagennamenlineEdit", e_d_s_anl_name, false}, {&uw, "fsslineEdit", e_d_i_anl_anzss, true},
        {&uw, "fltgfeldlineEdit", e_d_i_anl_anzltgfeld, true}, {&uw, "fsonstfeldlineEdit", e_d_i_anl_anzsonstfeld, true},
    };
    for (const auto& f : faelle) {
        SignalZaehler z(f.seite);
        QLineEdit* feld = kind<QLineEdit>(f.seite, f.feld);
        feld->clear();
        // Clearing may emit by itself, so the count starts after it.
        z.anzahl = 0;
        QTest::keyClicks(feld, f.zahl ? QStringLiteral("1995") : QStringLiteral("Umspannwerk Ost"));
        // One signal for each key: 1995 has 4 characters, and "Umspannwerk Ost" has 11 + 1 + 3 =
        // 15.
        EXPECT_EQ(z.anzahl, f.zahl ? 4 : 15) << f.feld;
        if (f.zahl) {
            EXPECT_EQ(s.gib_uint(f.spalte), 1995u) << f.feld;
            feld->clear();
            // Empty and 0 are different values: clearing stores NICHT, while typing 0 afterwards
            // stores a real zero.
            EXPECT_EQ(s.gib_uint(f.spalte), NICHT) << "an empty number field is not set: " << f.feld;
            QTest::keyClicks(feld, QStringLiteral("0"));
            EXPECT_EQ(s.gib_uint(f.spalte), 0u) << f.feld;
        } else {
            EXPECT_EQ(QString(s.gib_string(f.spalte)), QStringLiteral("Umspannwerk Ost")) << f.feld;
            // A text field has no such marker; clearing it leaves an empty string in the column.
            feld->clear();
            EXPECT_TRUE(s.gib_string(f.spalte).isEmpty()) << f.feld;
        }
    }
}

TEST_F(AnlagenSeiten, ZahlenfelderPruefenIhreEingabe)
{
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    QLineEdit* jahr = kind<QLineEdit>(&fl, "fbaujahrlineEdit");
    // Typed key by key: 2, 20 and 205 are accepted, and the 1 that would make 2051 is dropped.
    QTest::keyClicks(jahr, QStringLiteral("2051"));
    EXPECT_EQ(jahr->text(), QStringLiteral("205")) << "the last digit of 2051 is refused";
    // The column follows each accepted key, so it holds the unfinished 205 and does not wait for a
    // complete year.
    EXPECT_EQ(s.gib_uint(e_d_i_anl_baujahr), 205u);
    QLineEdit* ss = kind<QLineEdit>(&uw, "fsslineEdit");
    // Only the 3 gets through; the refused sign does not block the key after it.
    QTest::keyClicks(ss, QStringLiteral("-3"));
    EXPECT_EQ(ss->text(), QStringLiteral("3")) << "a minus sign is refused";
}

// A chosen key goes into the pick list's column; a cleared pick list keeps
// the stored key but still emits.
TEST_F(AnlagenSeiten, AuswahlenSchreibenIhreSpalte)
{
    // The damage starts without any keys, so a stored value can only come from the choice made in
    // the loop.
    CSchaden s(schluessel());
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(&s, &feltern, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    // The construction type appears twice, once for each page that offers it, with different keys
    // so that the second write is visible.
    const struct {
        CAnlageBasisWidget* seite;
        const char* feld;
        const char* schluessel;
        unsigned int spalte;
    } faelle[] = {
        {&fl, "fmaterialmastPopupAuswahl", "3", e_d_s_anl_mastmat},
        {&ka, "ftypanlagePopupAuswahl", "K2", e_d_s_anl_kabeltyp},
        {&ns, "fkonstruktionPopupAuswahl", "05", e_d_s_anl_konst},
        {&ns, "ffunktionPopupAuswahl", "F2", e_d_s_anl_funktion},
        {&uw, "fkonstruktionPopupAuswahl", "04", e_d_s_anl_konst},
    };
    for (const auto& f : faelle) {
        // A new counter for each case, so the expected 1 and 2 refer to this field alone.
        SignalZaehler z(f.seite);
        CPopupAuswahl* feld = kind<CPopupAuswahl>(f.seite, f.feld);
        waehle(feld, f.schluessel);
        EXPECT_EQ(QString(s.gib_string(f.spalte)), QString::fromLatin1(f.schluessel)) << f.feld;
        EXPECT_EQ(z.anzahl, 1) << f.feld;
        // Clearing counts as a change and emits, which brings the count to 2, but the column must
        // keep the key chosen before.
        waehle(feld, "");
        EXPECT_EQ(QString(s.gib_string(f.spalte)), QString::fromLatin1(f.schluessel)) << f.feld;
        EXPECT_EQ(z.anzahl, 2) << f.feld;
    }
}

TEST_F(AnlagenSeiten, HerstellerAusDerListe)
{
    CSchaden s(schluessel());
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    SignalZaehler z(&ns);
    auto* combo = kind<CComboBox>(&ns, "fherstellercomboBox");
    // Without a database the list has just its blank entry at index 0, so the added name lands at
    // index 1.
    combo->addItem(QStringLiteral("ABB"));
    combo->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt reserves for the user's choice; the test
    // has to emit it itself.
    emit combo->activated(1);
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), QStringLiteral("ABB"));
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_TRUE(s.gib_string(e_d_s_anl_hersteller).isEmpty()) << "the empty first entry stores no manufacturer";
    // One signal for each activation; neither adding the entry nor changing the index in code
    // counts.
    EXPECT_EQ(z.anzahl, 2);
}

// The construction type of a damage whose fault location carries no other
// damage follows the prefix of the location's code.
TEST_F(AnlagenSeiten, KonstruktionstypAusDemFehlerort)
{
    // One row of the table: which page to build, the location's code, the key stored afterwards,
    // the key shown, and the keys still offered. An empty list stands for no restriction.
    struct SFall {
        bool umspannwerk;
        const char* code;
        const char* erwartet;
        const char* gezeigt;
        std::vector<const char*> angeboten;
    };
    // A stored key the restriction does not offer stays stored but is not
    // shown.
    const SFall faelle[] = {
        {false, "K3A", "06", "06", {"06"}}, {false, "T7B", "02", "", {"05", "09"}}, {false, "XXA", "02", "02", {}},
        {true, "20A", "01", "01", {"01"}},  {true, "17C", "02", "02", {"02", "05"}}, {true, "K3A", "02", "02", {}},
    };
    // Each row starts from a new damage with the key 02. On the NS page K3A leaves only 06, which
    // replaces 02. T7B offers 05 and 09, so 02 stays stored but the field is blank. On the UW page
    // 17C offers 02 and 05, so 02 is kept and shown.
    for (const SFall& f : faelle) {
        CSchaden s(schluessel());
        s.setze_string(e_d_s_anl_konst, CQString("02"));
        // Linked before the page is built, because the page works out the preset in its
        // constructor.
        auto fo = fehlerort(s, f.code);
        std::unique_ptr<CAnlageBasisWidget> seite;
        if (f.umspannwerk)
            seite = std::make_unique<CAnlageUWWidget>(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
        else
            seite = std::make_unique<CAnlageNSWidget>(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
        // A single offered key is stored at once, as with 06 and 01; when there are several, the
        // stored key is left for the user to change.
        EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QString::fromLatin1(f.erwartet)) << f.code;
        auto* feld = kind<CPopupAuswahl>(seite.get(), "fkonstruktionPopupAuswahl");
        EXPECT_EQ(QString(feld->gib_schluessel()), QString::fromLatin1(f.gezeigt)) << f.code;
        const auto& beschraenkungen = feld->gib_eingabeinterface()->gib_auswahlbeschraenkungen();
        // Codes without a rule for this page must add no restriction at all, not an empty one that
        // would offer nothing. K3A has a rule on the NS page but none on the UW page.
        if (f.angeboten.empty()) {
            EXPECT_TRUE(beschraenkungen.empty()) << f.code;
        } else {
            // An assertion, because at() below would throw if the entry were missing.
            ASSERT_EQ(beschraenkungen.count(10000), 1u) << f.code;
            CEingabeAuswahl erwartet;
            for (const char* k : f.angeboten) erwartet.insert(CQString(k));
            EXPECT_EQ(beschraenkungen.at(10000), erwartet) << f.code;
            EXPECT_TRUE(feld->ist_eingeschraenkt()) << "the restriction reaches the field at once: " << f.code;
        }
        // Building the page must leave the signal tone switched on, also when the preset changes
        // or blanks the field.
        EXPECT_TRUE(ist_signalton_an());
    }
}

TEST_F(AnlagenSeiten, BesetzterFehlerortGibtKeineVorgabe)
{
    auto anderer = std::make_unique<CSchaden>(schluessel(2, "S-0"));
    CSchaeden::fuege_schaden_hinzu(anderer.get());
    CSchaden s(schluessel());
    s.setze_string(e_d_s_anl_konst, CQString("02"));
    auto fo = fehlerort(s, "K3A");
    // The location lists the number of another damage that is in the loaded list, so it counts as
    // taken.
    fo->schaedennr() << QStringLiteral("S-0");
    CAnlageNSWidget ns(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    // K3A would otherwise turn 02 into 06, as in the table of the test before.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QStringLiteral("02"));
    EXPECT_TRUE(kind<CPopupAuswahl>(&ns, "fkonstruktionPopupAuswahl")->gib_eingabeinterface()->gib_auswahlbeschraenkungen().empty());
    // Its own number first: the location is free again.
    fo->schaedennr().prepend(QStringLiteral("S-1"));
    // A second page is needed because the first one has already made its decision while it was
    // constructed.
    CAnlageNSWidget ns2(&s, &feltern, "AnlageNS", false, Qt::WindowFlags());
    // With S-1, the number of this damage, at the front of the list, the preset applies although
    // S-0 is still in it.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QStringLiteral("06"));
}

TEST_F(AnlagenSeiten, FormenPassen)
{
    auto s = voller_schaden();
    // Built without a parent, so each page is a window of its own and is shown at its own size
    // instead of being clipped by the shared parent.
    CAnlageFLWidget fl(s.get(), nullptr, "AnlageFl", false, Qt::WindowFlags());
    CAnlageKAWidget ka(s.get(), nullptr, "AnlageKa", false, Qt::WindowFlags());
    CAnlageNSWidget ns(s.get(), nullptr, "AnlageNS", false, Qt::WindowFlags());
    CAnlageUWWidget uw(s.get(), nullptr, "AnlageUW", false, Qt::WindowFlags());
    pruefe_form(&fl, "schaden_anlage_fl.png");
    pruefe_form(&ka, "schaden_anlage_ka.png");
    pruefe_form(&ns, "schaden_anlage_ns.png");
    pruefe_form(&uw, "schaden_anlage_uw.png");
}

}  // namespace

// ---- with a damage database: the plant list and the manufacturers dialog ----

#include "tests/damage/schaden_testdatenbank.h"
#include "tests/support/boxantworten.h"
#include "tests/support/modalantwort.h"

#include "damage/cnewhersteller.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/shell/cqtableview.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QPushButton>

namespace {

using orvesta::test::beim_zeigen;

// The same pages with a damage database behind them. User management is off, so that the pages may
// write; a test that checks missing rights switches it on itself.
class AnlagenMitDatenbank : public AnlagenSeiten {
protected:
    // The old setting is saved in the initialiser list, before the body changes it.
    AnlagenMitDatenbank() : fbv(mit_benutzerverwaltung())
    {
        // The constructor cannot stop the test, so a database that is not ready is reported here
        // together with its reason.
        EXPECT_TRUE(fdb.ist_bereit()) << fdb.gib_fehler().toStdString();
        setze_mit_benutzerverwaltung(false);
    }
    ~AnlagenMitDatenbank() override { setze_mit_benutzerverwaltung(fbv); }

    // An earlier damage of that location code with plant values.
    void frueherer_schaden(int id, const char* seort, const QVariantMap& werte)
    {
        // Id and location code are given for each row; the plant columns come from the map.
        QStringList spalten{QStringLiteral("id"), QStringLiteral("seort")};
        QVariantList wl{id, QString::fromLatin1(seort)};
        // Name and value are appended in the same step, so both lists keep the same order and each
        // value meets its own column.
        for (auto it = werte.begin(); it != werte.end(); ++it) {
            spalten << it.key();
            wl << it.value();
        }
        QStringList platz;
        // One placeholder for each column: with only anl_name in the map the statement reads
        // INSERT INTO ux_schaeden (id,seort,anl_name) VALUES (?,?,?).
        for (int i = 0; i < spalten.size(); ++i) platz << QStringLiteral("?");
        EXPECT_TRUE(fdb.sql(QStringLiteral("INSERT INTO ux_schaeden (%1) VALUES (%2)")
                                .arg(spalten.join(QLatin1Char(',')), platz.join(QLatin1Char(','))),
                            wl))
            << fdb.gib_fehler().toStdString();
    }

    // The rows of the plant list as shown (cell texts) and the selected ones,
    // then the row with that first cell is clicked (none: cancelled).
    struct SListe {
        // Window title and tooltip of the table, in this order.
        QStringList titel;
        std::vector<QStringList> zeilen;
        // Row numbers that were selected when the dialog appeared, before the test clicks.
        std::vector<int> markiert;
    };
    // Only prepares the answer: it has to be called before the button is clicked, and liste must
    // live until the dialog has closed, because the function keeps a reference to it. The name is
    // copied.
    static void waehle_zeile(SListe& liste, const QString& name)
    {
        beim_zeigen<CAuswahlTabelle>([&liste, name](CAuswahlTabelle& t) {
            liste.titel << t.windowTitle() << t.tableView->toolTip();
            QAbstractItemModel* m = t.tableView->model();
            // Stays -1 when no row has the name; the dialog is then cancelled.
            int ziel = -1;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList zeile;
                for (int c = 0; c < m->columnCount(); ++c) zeile << m->index(r, c).data().toString();
                // Recorded while reading, since the click below can change the selection.
                if (t.tableView->selectionModel()->isRowSelected(r, QModelIndex())) liste.markiert.push_back(r);
                // When several rows have the same name, the last one is clicked.
                if (zeile.front() == name) ziel = r;
                liste.zeilen.push_back(zeile);
            }
            if (ziel < 0)
                t.AbbruchSlot();
            else
                t.stations_itemSelected(m->index(ziel, 0));
        });
    }

    CSchadenTestDatenbank fdb;
    orvesta::test::CBoxAntworten fboxen;
    bool fbv;
};

TEST_F(AnlagenMitDatenbank, FreileitungsListe)
{
    // Rows 2 and 3 describe the same plant at different locations of one family and must appear
    // once. Row 1 differs in the pole material and stays separate. Row 4 has a key the catalogue
    // lacks and an unset year. Row 5 is a cable and does not belong in this list.
    frueherer_schaden(1, "4e", {{"anl_name", "Trasse A"}, {"anl_mastmat", "1"}, {"anl_baujahr", 1970}});
    frueherer_schaden(2, "4e", {{"anl_name", "Trasse A"}, {"anl_mastmat", "2"}, {"anl_baujahr", 1970}});
    frueherer_schaden(3, "4d", {{"anl_name", "Trasse A"}, {"anl_mastmat", "2"}, {"anl_baujahr", 1970}});
    frueherer_schaden(4, "4f", {{"anl_name", "Trasse B"}, {"anl_mastmat", "7"}, {"anl_baujahr", 99999999}});
    frueherer_schaden(5, "3a", {{"anl_name", "Kabel X"}});
    CSchaden s(schluessel());
    // The name shown on the page decides which rows are selected when the list opens.
    s.setze_string(e_d_s_anl_name, CQString("Trasse A"));
    s.setze_string(e_d_s_anl_mastmat, CQString("1"));
    CAnlageFLWidget fl(&s, &feltern, "AnlageFl", false, Qt::WindowFlags());
    SignalZaehler z(&fl);
    SListe liste;
    waehle_zeile(liste, QStringLiteral("Trasse B"));
    kind<QPushButton>(&fl, "fanlagepushButton")->click();
    EXPECT_EQ(liste.titel, (QStringList{"Freileitungen", "Freileitung durch Anklicken übernehmen"}));
    ASSERT_EQ(liste.zeilen.size(), 3u) << "equal plants once, other families left out";
    // The columns are name, year, the catalogue text of the pole material and its key.
    EXPECT_EQ(liste.zeilen[0], (QStringList{"Trasse A", "1970", "Text 1", "1"}));
    EXPECT_EQ(liste.zeilen[1], (QStringList{"Trasse A", "1970", "Text 2", "2"}));
    // The key 7 has no entry in the catalogue, so its text is empty while the key itself is still
    // listed.
    EXPECT_EQ(liste.zeilen[2], (QStringList{"Trasse B", "99999999", "", "7"}));
    EXPECT_EQ(liste.markiert, (std::vector<int>{0, 1})) << "rows of the shown name are selected";
    // The chosen row: the name and the unset year taken over, the unknown
    // key not.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_name)), QStringLiteral("Trasse B"));
    // The list passes the marker of an unset year on as text, and the field displays it as it is;
    // read back from the column it is the unset value again.
    EXPECT_EQ(kind<QLineEdit>(&fl, "fbaujahrlineEdit")->text(), QStringLiteral("99999999"));
    EXPECT_EQ(s.gib_uint(e_d_i_anl_baujahr), NICHT);
    // The key 1 from before the choice survives, because 7 cannot be chosen in the pick list.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_mastmat)), QStringLiteral("1"));
    EXPECT_GT(z.anzahl, 0);

    // Cancelled: nothing changes.
    SListe abbruch;
    // No row has an empty name, so the helper presses cancel.
    waehle_zeile(abbruch, QString());
    kind<QPushButton>(&fl, "fanlagepushButton")->click();
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_name)), QStringLiteral("Trasse B"));
}

TEST_F(AnlagenMitDatenbank, KabelUndUmspannwerkslisteUebernehmen)
{
    // Both cable locations belong to the KA page; the substation row must not show up in its list
    // of two.
    frueherer_schaden(1, "3b", {{"anl_name", "Kabel X"}, {"anl_kabeltyp", "K2"}});
    frueherer_schaden(2, "3c", {{"anl_name", "Kabel Y"}, {"anl_kabeltyp", "K9"}});
    frueherer_schaden(3, "1f", {{"anl_name", "UW Ost"}, {"anl_hersteller", "ABB"}, {"anl_konst", "03"},
                                {"anl_anzss", 2}, {"anl_anzltgfeld", 12}});
    CSchaden s(schluessel());
    // Equal to the name of the first row, so taking that row over changes the cable type but not
    // the name.
    s.setze_string(e_d_s_anl_name, CQString("Kabel X"));
    CAnlageKAWidget ka(&s, &feltern, "AnlageKa", false, Qt::WindowFlags());
    SignalZaehler z(&ka);
    SListe liste;
    waehle_zeile(liste, QStringLiteral("Kabel X"));
    kind<QPushButton>(&ka, "fanlagepushButton")->click();
    ASSERT_EQ(liste.zeilen.size(), 2u);
    EXPECT_EQ(liste.zeilen[0], (QStringList{"Kabel X", "Text K2", "K2"}));
    // K2 is in the test catalogue, so it is written along with the row.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_kabeltyp)), QStringLiteral("K2"));
    EXPECT_EQ(z.anzahl, 0) << "the same name and a key: written without a signal";
    SListe liste2;
    waehle_zeile(liste2, QStringLiteral("Kabel Y"));
    kind<QPushButton>(&ka, "fanlagepushButton")->click();
    // The name is taken over although the key of the same row, K9, is refused: each field is
    // decided on its own.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_name)), QStringLiteral("Kabel Y"));
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_kabeltyp)), QStringLiteral("K2")) << "a key the catalogue lacks is not taken";

    // Built on the same damage, which by now carries the name and type of the cable; the values
    // checked below therefore come from the chosen row.
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    SListe liste3;
    waehle_zeile(liste3, QStringLiteral("UW Ost"));
    kind<QPushButton>(&uw, "fanlagepushButton")->click();
    ASSERT_EQ(liste3.zeilen.size(), 1u);
    // Name, manufacturer, text of the construction type, the three counts and finally the key. The
    // row was inserted without anl_anzsonstfeld, and the list shows 0 for it.
    EXPECT_EQ(liste3.zeilen[0], (QStringList{"UW Ost", "ABB", "Text 03", "2", "12", "0", "03"}));
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_name)), QStringLiteral("UW Ost"));
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), QStringLiteral("ABB"));
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_konst)), QStringLiteral("03"));
    EXPECT_EQ(s.gib_uint(e_d_i_anl_anzss), 2u);
    // A count taken from the list arrives in the column as a number.
    EXPECT_EQ(s.gib_uint(e_d_i_anl_anzltgfeld), 12u);
    EXPECT_EQ(s.gib_uint(e_d_i_anl_anzsonstfeld), 0u) << "an empty value reads as 0";
}

TEST_F(AnlagenMitDatenbank, HerstellerHinzufuegen)
{
    // Stored for the UW kind before the page is built, because the page loads its manufacturer
    // list while it is constructed.
    fdb.db()->schreibe_hersteller(CQString("ABB"), e_d_herst_b_uw);
    CSchaden s(schluessel());
    s.setze_string(e_d_s_anl_hersteller, CQString("ABB"));
    CAnlageUWWidget uw(&s, &feltern, "AnlageUW", false, Qt::WindowFlags());
    auto* combo = kind<CComboBox>(&uw, "fherstellercomboBox");
    // The blank entry always leads the list, so that a user can choose no manufacturer.
    EXPECT_EQ(eintraege_von(combo), (QStringList{"", "ABB"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("ABB"));
    // Connected after the page is filled, so the counts below come from the dialog alone.
    SignalZaehler z(&uw);

    // Cancelled: the manufacturer stays, shown again, no signal.
    beim_zeigen<CNewHersteller>([](CNewHersteller& d) { kind<QPushButton>(&d, "bNNCancel")->click(); });
    kind<QPushButton>(&uw, "faddherstellerpushButton")->click();
    // Checked in the damage as well as in the combo, since reloading the list could reset either
    // of them.
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), QStringLiteral("ABB"));
    EXPECT_EQ(combo->currentText(), QStringLiteral("ABB"));
    EXPECT_EQ(z.anzahl, 0);

    // Created: in the reloaded list, chosen and stored.
    fboxen.antworte(QStringLiteral("Ja"));
    // The apostrophe would end a quoted SQL literal, and Qt often treats an ampersand as a
    // shortcut mark, so this name shows whether it passes through database and combo unchanged.
    const QString name = QStringLiteral("O'Hara & Söhne");
    beim_zeigen<CNewHersteller>([name](CNewHersteller& d) {
        kind<CLineEdit>(&d, "iHersteller")->setText(name);
        kind<QPushButton>(&d, "bNeuOk")->click();
    });
    kind<QPushButton>(&uw, "faddherstellerpushButton")->click();
    // Read from the reloaded combo, where the new name follows ABB.
    EXPECT_EQ(eintraege_von(combo), (QStringList{"", "ABB", name}));
    EXPECT_EQ(combo->currentText(), name);
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), name);
    // Creating and choosing the manufacturer makes one signal in all, not one for the reload and
    // another for the choice.
    EXPECT_EQ(z.anzahl, 1);

    // Without the right the dialog changes nothing and the page keeps its
    // manufacturer.
    setze_mit_benutzerverwaltung(true);
    beim_zeigen<CNewHersteller>([](CNewHersteller& d) {
        kind<CLineEdit>(&d, "iHersteller")->setText(QStringLiteral("Fremd"));
        kind<QPushButton>(&d, "bNeuOk")->click();
        // Closes the dialog if the refused button has left it open; otherwise the click that
        // opened it would not return.
        d.reject();
    });
    kind<QPushButton>(&uw, "faddherstellerpushButton")->click();
    // Asks the table directly. A failed query gives -1 and would not pass as 0.
    EXPECT_EQ(fdb.anzahl_hersteller(QStringLiteral("Fremd")), 0);
    EXPECT_EQ(QString(s.gib_string(e_d_s_anl_hersteller)), name);
    // Still the one signal from the manufacturer created before.
    EXPECT_EQ(z.anzahl, 1);
}

}  // namespace
