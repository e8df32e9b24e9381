// The customer tables behind the standard fault-location item: the cable
// types of customer version 43 (ux_kabeltyp) and the equipment list of
// customer version 2 (murvask_gb_ms), on their own and in the item.
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"

#include "zevav/entry/cfehlerorteitemb.h"
#include "zevav/entry/fehlerortseite_a.h"
#include "zevav/master/lookups/murvask_gb_ms.h"
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <memory>

using namespace orvesta::test;

namespace {

// Checks the cable-type and equipment lookups twice over: called directly, and through the widgets
// that offer their results. The fixture fills both tables in a real database and creates one
// fault, to which tests add fault locations. Widgets bound to these are then driven like an
// operator would, and the tests compare box entries, visibility and the type kept in the record.
// Loading a record must leave its type alone, while choosing a code or type may change it.
QStringList texte(const std::vector<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

// Keeps the box order and any empty entry, so comparisons also cover where the empty entry stands.
QStringList eintraege(const QComboBox* box)
{
    QStringList t;
    for (int i = 0; i < box->count(); ++i) t << box->itemText(i);
    return t;
}

// K and U, P and V, and M and W share a class in pairs, while G stands alone. A lower-case letter,
// an unknown letter and a code of only two characters such as "3P" all give the empty class.
TEST(WintroskIsolierung, ZweitesZeichenDesCodes)
{
    struct Fall {
        const char* code;
        const char* klasse;
    };
    for (const Fall& f : {Fall{"3KA", "Kunststoff"}, Fall{"3UA", "Kunststoff"}, Fall{"3kA", ""}, Fall{"3PA", "PVC"},
                          Fall{"3VA", "PVC"}, Fall{"3MA", "Masse"}, Fall{"3WA", "Masse"}, Fall{"3GA", "Gas"},
                          Fall{"3P", ""}, Fall{"3XA", ""}, Fall{"", ""}}) {
        EXPECT_EQ(CWintrosk_Funktionen::gib_isolierung(CQString(f.code)), CQString(f.klasse)) << f.code;
    }
}

// The electricity database with both customer tables; a writable medium-
// voltage fault in memory.
class KabelUndBetriebsmittel : public CStoerungZugriffTest {
protected:
    // The customer version is read at construction, before a test body changes it, so that
    // TearDown can put it back.
    KabelUndBetriebsmittel() : CStoerungZugriffTest("orv_kabeltyp"), fkv(gib_ovmisc_kundenversion()) {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        // Without a database nothing is created and fst stays null, which is why the tests assert
        // fbereit before anything else.
        if (!fbereit) return;
        sql(QStringLiteral("CREATE TABLE ux_kabeltyp (kabeltyp VARCHAR(40), spgebene VARCHAR(4), art VARCHAR(20))"));
        // The rows differ by one property at a time: a repeated type, a padded one, another
        // voltage level, another class and an empty class.
        const char* zeilen[][3] = {
            {"NA2XS2Y", "MS", "Kunststoff"}, {" N2XS2Y ", "MS", "Kunststoff"}, {"NA2XS2Y", "MS", "Kunststoff"},
            {"HS-K", "HS", "Kunststoff"},    {"NYY", "MS", "PVC"},             {"ohne", "MS", ""},
            {"NAYY", "NS", "PVC"},
        };
        for (const auto& z : zeilen)
            sql(QStringLiteral("INSERT INTO ux_kabeltyp VALUES ('%1','%2','%3')")
                    .arg(QLatin1String(z[0]), QLatin1String(z[1]), QLatin1String(z[2])));
        // The loop above puts quotes around each value, so a real NULL needs its own statement.
        sql(QStringLiteral("INSERT INTO ux_kabeltyp VALUES (NULL,'MS','Kunststoff')"));
        sql(QStringLiteral("CREATE TABLE murvask_gb_ms (betriebsmittel VARCHAR(20), betriebsmittelname VARCHAR(40))"));
        // This row and the next become equal once trimmed, so the list must show GB1 once. The
        // third row covers a missing name.
        sql(QStringLiteral("INSERT INTO murvask_gb_ms VALUES (' GB1 ','Trafo ')"));
        sql(QStringLiteral("INSERT INTO murvask_gb_ms VALUES ('GB1','Trafo')"));
        sql(QStringLiteral("INSERT INTO murvask_gb_ms VALUES ('A0',NULL)"));
        fnetz = netz("N1");
        fst = neue_stoerung(fnetz, "S0");
        fst->setze_schreibschutz(false);
    }
    void TearDown() override
    {
        // The widgets are bound to fault locations of fst, so they are closed and destroyed before
        // the base class tears down.
        for (auto& i : fitems) i->close();
        fitems.clear();
        setze_kundenversion(fkv);
        CStoerungZugriffTest::TearDown();
    }

    // Code and type are set before the record is bound, so the widget meets them as loaded data
    // and not as a choice. The returned pointer stays valid when fitems grows, because the vector
    // moves only the owning pointers; it ends with TearDown.
    CFehlerorteItemB* item(const char* code, const char* kabeltyp)
    {
        CVDNFehlerort* fo = fst->neuer_fehlerort(true);
        fo->setze_vdn_code(code, true);
        // The record keeps the cable type in its netzgrp field.
        fo->setze_netzgrp(CQString(kabeltyp));
        fitems.push_back(std::make_unique<CFehlerorteItemB>(nullptr));
        fitems.back()->setze_fehlerort(fo, nullptr, nullptr);
        return fitems.back().get();
    }

    // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand to stand for
    // the operator leaving the field.
    static void waehle(CPopupAuswahl* p, const char* code)
    {
        p->gib_edit()->setText(QString::fromLatin1(code));
        emit p->gib_edit()->editingFinished();
    }

    unsigned fkv;
    CNetzZeiger fnetz;
    CStoerung* fst = nullptr;
    std::vector<std::unique_ptr<CFehlerorteItemB>> fitems;
};

TEST_P(KabelUndBetriebsmittel, KabeltypenNachEbeneUndIsolierung)
{
    ASSERT_TRUE(fbereit);
    struct Fall {
        const char* ebene;
        const char* code;
        QStringList typen;
    };
    // For "MS" and "3KA" the class is Kunststoff: two NA2XS2Y rows and the padded N2XS2Y match,
    // which makes three entries. "NS" with "3KA" is empty because the only NS row is PVC. The
    // level containing quotes must be compared as a plain value and so match no row.
    const Fall faelle[] = {
        // Repeats stay, NULL gives nothing, values are trimmed.
        {"MS", "3KA", {"N2XS2Y", "NA2XS2Y", "NA2XS2Y"}},
        {"MS", "3UA", {"N2XS2Y", "NA2XS2Y", "NA2XS2Y"}},
        {"HS", "3KA", {"HS-K"}},
        {"MS", "3PA", {"NYY"}},
        // No class: the types stored with an empty class.
        {"MS", "3kA", {"ohne"}},
        {"MS", "3P", {"ohne"}},
        {"NS", "3KA", {}},
        {"MS' OR '1'='1", "3KA", {}},
    };
    for (const Fall& f : faelle) {
        QStringList typen = texte(CWintrosk_Funktionen::gib_kabeltypen_liste(CQString(f.ebene), CQString(f.code)));
        // Sorting keeps the order of the rows out of the expectation.
        typen.sort();
        EXPECT_EQ(typen, f.typen) << f.ebene << " " << f.code;
    }
    struct Test {
        const char* ebene;
        const char* code;
        const char* typ;
        bool da;
    };
    // Level, class and type must all match: HS-K is found under HS but not under MS, and NA2XS2Y
    // is not a PVC type. An empty type is not found, even though a NULL row exists for that level
    // and class.
    for (const Test& t : {Test{"MS", "3KA", "NA2XS2Y", true}, Test{"MS", "3KA", "N2XS2Y", true},
                          Test{"MS", "3KA", "HS-K", false},
                          Test{"HS", "3UA", "HS-K", true}, Test{"MS", "3PA", "NA2XS2Y", false},
                          Test{"MS", "3KA", "x' OR '1'='1", false}, Test{"MS", "3KA", "", false}}) {
        EXPECT_EQ(CWintrosk_Funktionen::ist_kabeltyp_vorhanden(CQString(t.ebene), CQString(t.code), CQString(t.typ)),
                  t.da)
            << t.ebene << " " << t.code << " " << t.typ;
    }
}

// A database lacking the customer tables must give empty results, not an error. SetUp has created
// them, so they are dropped first.
TEST_P(KabelUndBetriebsmittel, OhneTabelleLeer)
{
    ASSERT_TRUE(fbereit);
    sql(QStringLiteral("DROP TABLE ux_kabeltyp"));
    sql(QStringLiteral("DROP TABLE murvask_gb_ms"));
    EXPECT_TRUE(CWintrosk_Funktionen::gib_kabeltypen_liste(CQString("MS"), CQString("3KA")).empty());
    EXPECT_FALSE(CWintrosk_Funktionen::ist_kabeltyp_vorhanden(CQString("MS"), CQString("3KA"), CQString("NYY")));
    EXPECT_TRUE(gib_gestoerte_betriebsmittel().isEmpty());
}

TEST_P(KabelUndBetriebsmittel, KabeltypImItemDerKundenversion43)
{
    ASSERT_TRUE(fbereit);
    setze_kundenversion(43);
    // A stored type of the code's class is chosen; loading writes nothing.
    CFehlerorteItemB* i = item("3KA", "N2XS2Y");
    EXPECT_FALSE(i->fkabeltypCB->isHidden());
    // Two NA2XS2Y and one N2XS2Y. No empty entry is added, because the stored type is in the list.
    EXPECT_EQ(eintraege(i->fkabeltypCB).size(), 3);
    EXPECT_EQ(i->fkabeltypCB->currentText(), QStringLiteral("N2XS2Y"));
    CVDNFehlerort* fo = i->gib_fehlerort();
    EXPECT_EQ(fo->gib_netzgrp(), CQString("N2XS2Y"));

    // A type of another class shows as empty; the record keeps it.
    CFehlerorteItemB* j = item("3PA", "N2XS2Y");
    // N2XS2Y is not a PVC type, so an empty entry follows NYY and becomes the current one.
    EXPECT_EQ(eintraege(j->fkabeltypCB), (QStringList{"NYY", ""}));
    EXPECT_EQ(j->fkabeltypCB->currentText(), QString());
    EXPECT_EQ(j->gib_fehlerort()->gib_netzgrp(), CQString("N2XS2Y"));

    // A longer code of another kind hides the box; loading keeps the type.
    CFehlerorteItemB* k = item("1AX", "NYY");
    EXPECT_TRUE(k->fkabeltypCB->isHidden());
    EXPECT_EQ(k->gib_fehlerort()->gib_netzgrp(), CQString("NYY"));

    // Choosing codes.
    j->fkabeltypCB->setCurrentIndex(0);
    // Setting the index from code does not emit activated, which Qt sends only for a user's
    // choice.
    emit j->fkabeltypCB->activated(0);
    EXPECT_EQ(j->gib_fehlerort()->gib_netzgrp(), CQString("NYY"));
    // The two-character code still leaves the box visible and the type untouched.
    waehle(j->ffehlerortAuswahl, "3K");
    EXPECT_FALSE(j->fkabeltypCB->isHidden());
    EXPECT_EQ(j->gib_fehlerort()->gib_netzgrp(), CQString("NYY"));
    // The three Kunststoff types plus an empty entry make four, since the record's NYY is not
    // among them.
    waehle(j->ffehlerortAuswahl, "3KB");
    EXPECT_EQ(eintraege(j->fkabeltypCB).size(), 4);
    EXPECT_EQ(j->fkabeltypCB->currentText(), QString());
    // Unlike loading the same code above, choosing it clears the type in the record.
    waehle(j->ffehlerortAuswahl, "1AX");
    EXPECT_TRUE(j->fkabeltypCB->isHidden());
    EXPECT_TRUE(j->gib_fehlerort()->gib_netzgrp().isEmpty());

    // High voltage asks for the "HS" types.
    fst->schluessel().spgruppe = static_cast<ESpannungsgruppe>(5);
    // The item is created after the voltage group has changed, so its list is read for the new
    // level.
    CFehlerorteItemB* h = item("3UA", "HS-K");
    EXPECT_EQ(eintraege(h->fkabeltypCB), QStringList{"HS-K"});
}

// Page A asks for the low-voltage types; binding keeps the record's type,
// a chosen code of another kind empties it.
TEST_P(KabelUndBetriebsmittel, KabeltypAufSeiteADerKundenversion43)
{
    ASSERT_TRUE(fbereit);
    setze_kundenversion(43);
    CVDNFehlerort* fo = fst->neuer_fehlerort(true);
    fo->setze_vdn_code("3PA", true);
    fo->setze_netzgrp(CQString("NYY"));
    CFehlerorteA seite(nullptr, CQString("CFehlerorteA"));
    seite.setze_fehlerort(fo, nullptr);
    EXPECT_FALSE(seite.fform.fkabeltypCB->isHidden());
    // NAYY is the only NS row of class PVC. The record's NYY is stored for MS, so it is missing
    // here and the empty entry is shown instead.
    EXPECT_EQ(eintraege(seite.fform.fkabeltypCB), (QStringList{"NAYY", ""}));
    EXPECT_EQ(seite.fform.fkabeltypCB->currentText(), QString());
    EXPECT_EQ(fo->gib_netzgrp(), CQString("NYY"));
    seite.fform.fkabeltypCB->setCurrentIndex(0);
    emit seite.fform.fkabeltypCB->activated(0);
    EXPECT_EQ(fo->gib_netzgrp(), CQString("NAYY"));
    waehle(seite.fform.fehlerortAuswahl, "1AX");
    EXPECT_TRUE(seite.fform.fkabeltypCB->isHidden());
    EXPECT_TRUE(fo->gib_netzgrp().isEmpty());

    // Bound to a record of another kind: hidden, the type kept.
    CVDNFehlerort* anderer = fst->neuer_fehlerort(true);
    anderer->setze_vdn_code("1AX", true);
    anderer->setze_netzgrp(CQString("NYY"));
    CFehlerorteA zweite(nullptr, CQString("CFehlerorteA"));
    zweite.setze_fehlerort(anderer, nullptr);
    EXPECT_TRUE(zweite.fform.fkabeltypCB->isHidden());
    EXPECT_EQ(anderer->gib_netzgrp(), CQString("NYY"));
}

TEST_P(KabelUndBetriebsmittel, GestoerteBetriebsmittelAusDerKundentabelle)
{
    ASSERT_TRUE(fbereit);
    // Each entry is the equipment and its name joined by a tab, sorted and without repeats after
    // trimming. A NULL name leaves nothing after the tab.
    EXPECT_EQ(gib_gestoerte_betriebsmittel(), (QStringList{"A0\t", "GB1\tTrafo"}));
    fst->setze_schaltversager(true);
    CFehlerorteItemB* i = item("", "");
    i->gib_fehlerort()->setze_betriebsmittel(CQString("GB1"));
    CFehlerorteItemB::Betriebsmittelzeilen gezeigt;
    CQString aktuell;
    i->fgbetriebsmittelEdit->setText(QStringLiteral("GB1"));
    // Takes the place of the selection dialog: it notes what was offered, picks A0 and returns
    // true to accept. It captures locals by reference while the item lives until TearDown, so it
    // may only run inside this test body.
    i->fwaehle_betriebsmittel = [&](const CFehlerorteItemB::Betriebsmittelzeilen& zeilen, const CQString& jetzt,
                                    CQString& gewaehlt) {
        gezeigt = zeilen;
        aktuell = jetzt;
        gewaehlt = CQString("A0");
        return true;
    };
    i->fgbetriebsmittelButton->click();
    // Asserted rather than expected, because the next lines index both elements.
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(gezeigt[0], std::make_pair(CQString("A0"), CQString("")));
    EXPECT_EQ(gezeigt[1], std::make_pair(CQString("GB1"), CQString("Trafo")));
    EXPECT_EQ(aktuell, CQString("GB1"));
    EXPECT_EQ(i->gib_fehlerort()->gib_betriebsmittel(), CQString("A0"));
}

// Runs each TEST_P once per database; the plain TEST above needs none and runs once.
INSTANTIATE_TEST_SUITE_P(Datenbanken, KabelUndBetriebsmittel,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
