// The scheme-C description page: fields and groups by location and
// position in the station, clearing the dependent choices, the position
// written into the location code, write-back of the other fields, a fill
// that writes nothing, and the form's texts.
#include "damage/cschemacwidget.h"

#include "tests/damage/ortseiten_testhilfe.h"
#include "tests/support/formpruefung.h"

#include "zevav/model/schadensorte.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QSignalSpy>

using namespace ortseiten_test;

namespace {

// Each test gets a fresh fixture and so a fresh page. The constructor body runs after fseite has
// been built, so the flag is set after the page exists but before any test body creates a damage
// or fills the page.
class SchemaCSeite : public SchadenSeiten {
protected:
    SchemaCSeite() { fschema_c = true; }

    // A scheme-C damage at the code; its location number as the module
    // derives it.
    std::unique_ptr<CSchaden> schaden_c(const char* code)
    {
        return schaden(gib_anlagennummer(QString::fromLatin1(code), true), code);
    }

    // Labels and fields whose visibility depends on the location code. The expected lists must
    // name their entries in this same order, because QStringList equality compares position by
    // position. The four fields that stay shown for each code are left out and checked separately.
    static QStringList abhaengige()
    {
        return {"Llage_station", "flage_stationAuswahl", "Lschadensort", "fschadensortAuswahl", "Lnennleistung",
                "fnennleistunglineEdit", "LMVA", "Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lfunktionstyp",
                "ffunktionstypAuswahl", "LAntriebstyp", "fantriebstypAuswahl"};
    }

    // Held by value and without a parent widget, so the fixture alone owns the page and destroys
    // it after the test body has ended.
    CSchemaCWidget fseite{nullptr, "SchemaC", Qt::WindowFlags()};
};

// One location code with what the page must show for it. The list sichtbar is complete: a name
// that is visible but not listed fails the case as well. An empty gruppen only means that no
// offered keys are compared, as for K0C, which does show choice fields.
struct SFall {
    const char* code;
    QStringList sichtbar;
    // field -> group offered
    std::vector<std::pair<const char*, const char*>> gruppen;
};

class SchemaCFelder : public SchemaCSeite, public ::testing::WithParamInterface<SFall> {};

// Fills the page once per code and compares the visible names as a whole, then the keys offered by
// the fields the case lists.
TEST_P(SchemaCFelder, FelderUndGruppenNachOrt)
{
    const SFall& f = GetParam();
    auto s = schaden_c(f.code);
    fseite.setze_schaden(s.get());
    EXPECT_EQ(sichtbar(&fseite, abhaengige()), f.sichtbar) << f.code;
    // These fields must stay for each code, even for xyz, which shows none of the dependent ones.
    // The check uses isHidden() because the page itself is not shown here: isVisible() would be
    // false for its children in any case.
    for (const char* immer : {"fanlassAuswahl", "fursacheAuswahl", "fbaujahrlineEdit", "fschaetzungcheckBox"})
        EXPECT_FALSE(kind(&fseite, immer)->isHidden()) << immer;
    // A group counts as offered only if the field holds exactly its two keys in order, so USS
    // means USS-1 and USS-2. Keys left over from another group would fail the comparison.
    for (const auto& g : f.gruppen)
        EXPECT_EQ(angeboten(kind<CPopupAuswahl>(&fseite, g.first)),
                  (QStringList{QString(g.second) + "-1", QString(g.second) + "-2"}))
            << f.code << " " << g.first;
}

// The position label and field lead the list of each station case, matching their place at the
// head of abhaengige().
const QStringList LAGE = {"Llage_station", "flage_stationAuswahl"};
// Takes the first list by value, so appending leaves the shared LAGE unchanged.
QStringList mit(QStringList a, const QStringList& b)
{
    a += b;
    return a;
}

// In the station cases with both groups, the location group is the type group with a U in front:
// 50A offers ULS and LS, T73 offers UTR and TR. The codes starting with 0 show no position field,
// and there the last character can decide alone: 04A gives EV, 04B gives MU plus a function field.
// The code becomes part of the test name, so each code may appear once and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Orte, SchemaCFelder,
    ::testing::Values(
        SFall{"201", mit(LAGE, {"Lschadensort", "fschadensortAuswahl", "Lkonstruktionstyp", "fkonstruktionstypAuswahl"}),
              {{"fschadensortAuswahl", "USS"}, {"fkonstruktionstypAuswahl", "SS"}}},
        SFall{"50A",
              mit(LAGE, {"Lschadensort", "fschadensortAuswahl", "Lkonstruktionstyp", "fkonstruktionstypAuswahl",
                         "LAntriebstyp", "fantriebstypAuswahl"}),
              {{"fschadensortAuswahl", "ULS"}, {"fkonstruktionstypAuswahl", "LS"}, {"fantriebstypAuswahl", "LS"}}},
        SFall{"M0B", mit(LAGE, {"Lschadensort", "fschadensortAuswahl", "LAntriebstyp", "fantriebstypAuswahl"}),
              {{"fschadensortAuswahl", "UTS"}, {"fantriebstypAuswahl", "TS"}}},
        SFall{"K0C", mit(LAGE, {"Lschadensort", "fschadensortAuswahl", "LAntriebstyp", "fantriebstypAuswahl"}), {}},
        SFall{"60K", mit(LAGE, {"Lfunktionstyp", "ffunktionstypAuswahl"}), {{"ffunktionstypAuswahl", "TS"}}},
        SFall{"T73",
              mit(LAGE, {"Lschadensort", "fschadensortAuswahl", "Lnennleistung", "fnennleistunglineEdit", "LMVA",
                         "Lkonstruktionstyp", "fkonstruktionstypAuswahl"}),
              {{"fschadensortAuswahl", "UTR"}, {"fkonstruktionstypAuswahl", "TR"}}},
        SFall{"E05", mit(LAGE, {"Lkonstruktionstyp", "fkonstruktionstypAuswahl"}), {{"fkonstruktionstypAuswahl", "GG"}}},
        SFall{"17D", LAGE, {}}, SFall{"G39", LAGE, {}}, SFall{"73X", LAGE, {}}, SFall{"20", LAGE, {}},
        SFall{"04A", {"Lkonstruktionstyp", "fkonstruktionstypAuswahl"}, {{"fkonstruktionstypAuswahl", "EV"}}},
        SFall{"04B", {"Lkonstruktionstyp", "fkonstruktionstypAuswahl", "Lfunktionstyp", "ffunktionstypAuswahl"},
              {{"fkonstruktionstypAuswahl", "MU"}, {"ffunktionstypAuswahl", "MU"}}},
        SFall{"03C", {}, {}},
        SFall{"0131",
              {"Lschadensort", "fschadensortAuswahl", "Lfunktionstyp", "ffunktionstypAuswahl", "LAntriebstyp",
               "fantriebstypAuswahl"},
              {{"fschadensortAuswahl", "MS"}, {"fantriebstypAuswahl", "MS"}, {"ffunktionstypAuswahl", "MS"}}},
        SFall{"012", {"Lkonstruktionstyp", "fkonstruktionstypAuswahl"}, {{"fkonstruktionstypAuswahl", "MA"}}},
        SFall{"011", {"Lkonstruktionstyp", "fkonstruktionstypAuswahl"}, {{"fkonstruktionstypAuswahl", "IS"}}},
        SFall{"014", {}, {}}, SFall{"xyz", {}, {}}),
    [](const ::testing::TestParamInfo<SFall>& i) { return "Code_" + std::string(i.param.code); });

// Fills the page twice with the same damage and checks after each round that the fields show the
// stored values while the damage stays as it was and no signal is sent.
TEST_F(SchemaCSeite, FuellenZeigtUndSchreibtNichts)
{
    auto s = schaden_c("50A");
    s->setze_string(e_d_s_so_konst, "LS-1");
    s->setze_string(e_d_s_sanlass, "03");
    // A key the choice field cannot show: the field must come up empty, yet the stored text has to
    // survive. A fill that wrote the empty field back would wipe it.
    s->setze_string(e_d_s_ursache, "unbekannt");
    s->setze_uint(e_d_i_so_baujahr, 1988);
    s->setze_bool(e_d_b_jahr_geschaetzt, true);
    // Attached before the first fill, so a signal from either round would be counted.
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    for (int mal = 0; mal < 2; ++mal) {
        // The second fill meets fields that still show the keys.
        fseite.setze_schaden(s.get());
        // The position shown is the third character of the code, A out of 50A.
        EXPECT_EQ(QString(kind<CPopupAuswahl>(&fseite, "flage_stationAuswahl")->gib_schluessel()), "A");
        EXPECT_EQ(QString(kind<CPopupAuswahl>(&fseite, "fkonstruktionstypAuswahl")->gib_schluessel()), "LS-1");
        EXPECT_EQ(QString(kind<CPopupAuswahl>(&fseite, "fanlassAuswahl")->gib_schluessel()), "03");
        EXPECT_TRUE(kind<CPopupAuswahl>(&fseite, "fursacheAuswahl")->gib_schluessel().isEmpty());
        EXPECT_EQ(kind<QLineEdit>(&fseite, "fbaujahrlineEdit")->text(), "1988");
        EXPECT_TRUE(kind<QCheckBox>(&fseite, "fschaetzungcheckBox")->isChecked());
        EXPECT_EQ(pruefe.count(), 0);
        EXPECT_EQ(QString(s->gib_string(e_d_s_ursache)), "unbekannt");
        EXPECT_EQ(QString(s->gib_string(e_d_s_seort)), "50A");
    }
}

TEST_F(SchemaCSeite, LoescheAuswahlen)
{
    // Without the location only the types go, while ULS-1 and position A stay; with it those two
    // fields are emptied as well. Comparing isEmpty() with mit_ort covers both rounds with the
    // same lines.
    for (bool mit_ort : {false, true}) {
        auto s = schaden_c("50A");
        // The function column is filled too, although 50A shows no function field: clearing must
        // also reach the columns of hidden fields.
        for (unsigned spalte : {e_d_s_so_konst, e_d_s_so_antrieb, e_d_s_so_funktion}) s->setze_string(spalte, "LS-1");
        s->setze_string(e_d_s_so_ort, "ULS-1");
        fseite.setze_schaden(s.get());
        // Created after the fill and anew in each round, so the count covers the one call below.
        // Several fields are emptied, but only one signal may come out.
        QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
        fseite.loesche_auswahlen(mit_ort);
        for (unsigned spalte : {e_d_s_so_konst, e_d_s_so_antrieb, e_d_s_so_funktion})
            EXPECT_TRUE(s->gib_string(spalte).isEmpty()) << spalte;
        EXPECT_TRUE(kind<CPopupAuswahl>(&fseite, "fkonstruktionstypAuswahl")->gib_schluessel().isEmpty());
        EXPECT_TRUE(kind<CPopupAuswahl>(&fseite, "fantriebstypAuswahl")->gib_schluessel().isEmpty());
        EXPECT_EQ(s->gib_string(e_d_s_so_ort).isEmpty(), mit_ort);
        EXPECT_EQ(kind<CPopupAuswahl>(&fseite, "fschadensortAuswahl")->gib_schluessel().isEmpty(), mit_ort);
        EXPECT_EQ(kind<CPopupAuswahl>(&fseite, "flage_stationAuswahl")->gib_schluessel().isEmpty(), mit_ort);
        EXPECT_EQ(pruefe.count(), 1);
    }
    CSchemaCWidget leer(nullptr, "SchemaC", Qt::WindowFlags());
    QSignalSpy pruefe(&leer, SIGNAL(pruefe_daten_signal()));
    leer.loesche_auswahlen(true);
    EXPECT_EQ(pruefe.count(), 0) << "nothing without a damage";
}

// Picking another exact location stores it and empties the types chosen for the former one, in the
// damage and in the field. The emptied fields must not report on their own, so the single choice
// gives a single signal.
TEST_F(SchemaCSeite, SchadensortLeertDieTypen)
{
    auto s = schaden_c("50A");
    s->setze_string(e_d_s_so_konst, "LS-1");
    s->setze_string(e_d_s_so_antrieb, "LS-2");
    fseite.setze_schaden(s.get());
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    waehle(kind<CPopupAuswahl>(&fseite, "fschadensortAuswahl"), "ULS-2");
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_ort)), "ULS-2");
    EXPECT_TRUE(s->gib_string(e_d_s_so_konst).isEmpty());
    EXPECT_TRUE(s->gib_string(e_d_s_so_antrieb).isEmpty());
    EXPECT_TRUE(kind<CPopupAuswahl>(&fseite, "fkonstruktionstypAuswahl")->gib_schluessel().isEmpty());
    EXPECT_EQ(pruefe.count(), 1);
}

// Choosing K turns 50A into 50K: the first two characters stay and the third is replaced. The
// types are dropped, and the page at once shows the fields of the new code, the same set as for
// 60K. ULS-1 stays stored although its field is now hidden.
TEST_F(SchemaCSeite, LageErsetztDasDritteZeichen)
{
    auto s = schaden_c("50A");
    s->setze_string(e_d_s_so_ort, "ULS-1");
    s->setze_string(e_d_s_so_konst, "LS-1");
    fseite.setze_schaden(s.get());
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    waehle(kind<CPopupAuswahl>(&fseite, "flage_stationAuswahl"), "K");
    EXPECT_EQ(QString(s->gib_string(e_d_s_seort)), "50K");
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_ort)), "ULS-1") << "the exact location stays";
    EXPECT_TRUE(s->gib_string(e_d_s_so_konst).isEmpty());
    EXPECT_EQ(sichtbar(&fseite, abhaengige()), mit(LAGE, {"Lfunktionstyp", "ffunktionstypAuswahl"}));
    EXPECT_EQ(pruefe.count(), 1);

    // A station code of two characters takes no position.
    auto kurz = schaden_c("50");
    fseite.setze_schaden(kurz.get());
    waehle(kind<CPopupAuswahl>(&fseite, "flage_stationAuswahl"), "A");
    EXPECT_EQ(QString(kurz->gib_string(e_d_s_seort)), "50");
}

TEST_F(SchemaCSeite, FelderSchreibenZurueck)
{
    // T73 is a code that shows both the rating field and the construction type, so both can be
    // edited here.
    auto s = schaden_c("T73");
    fseite.setze_schaden(s.get());
    QSignalSpy pruefe(&fseite, SIGNAL(pruefe_daten_signal()));
    waehle(kind<CPopupAuswahl>(&fseite, "fanlassAuswahl"), "02");
    waehle(kind<CPopupAuswahl>(&fseite, "fursacheAuswahl"), "8b");
    waehle(kind<CPopupAuswahl>(&fseite, "fkonstruktionstypAuswahl"), "TR-2");
    EXPECT_EQ(QString(s->gib_string(e_d_s_sanlass)), "02");
    EXPECT_EQ(QString(s->gib_string(e_d_s_ursache)), "8b");
    EXPECT_EQ(QString(s->gib_string(e_d_s_so_konst)), "TR-2");
    auto* jahr = kind<QLineEdit>(&fseite, "fbaujahrlineEdit");
    // Setting the text from code emits textChanged but neither textEdited nor editingFinished, so
    // the page has to write back on textChanged for these checks to hold.
    jahr->setText("1999");
    EXPECT_EQ(s->gib_uint(e_d_i_so_baujahr), 1999u);
    // An emptied year is stored as 99999999, not as 0. The rating below gets the same number when
    // its text cannot be read as one, as with x.
    jahr->clear();
    EXPECT_EQ(s->gib_uint(e_d_i_so_baujahr), 99999999u);
    auto* sr = kind<QLineEdit>(&fseite, "fnennleistunglineEdit");
    sr->setText("40.5");
    EXPECT_EQ(s->gib_double(e_d_d_so_sr), 40.5);
    sr->setText("x");
    EXPECT_EQ(s->gib_double(e_d_d_so_sr), 99999999.0);
    kind<QCheckBox>(&fseite, "fschaetzungcheckBox")->setChecked(true);
    EXPECT_TRUE(s->gib_bool(e_d_b_jahr_geschaetzt));
    // One signal per edit: three choices, two year texts, two rating texts and the check box make
    // 3 + 2 + 2 + 1 = 8.
    EXPECT_EQ(pruefe.count(), 8);
    // Choosing a cause also stores the field's input interface in the damage, beside the key
    // itself.
    EXPECT_EQ(s->gib_ursache_schnittstelle(), kind<CPopupAuswahl>(&fseite, "fursacheAuswahl")->gib_eingabeinterface());
}

TEST_F(SchemaCSeite, FormZeigtIhreTexteGanz)
{
    EXPECT_EQ(fseite.windowTitle(), "Schadensbeschreibung");
    fseite.show();
    // Between them these codes bring up each name in abhaengige() at least once. T73 comes last,
    // so it is the state the saved picture shows.
    for (const char* code : {"201", "50A", "M0B", "60K", "E05", "04A", "04B", "0131", "012", "011", "T73"}) {
        auto s = schaden_c(code);
        fseite.setze_schaden(s.get());
        // Lets the pending layout work run after the fields have changed, so the texts are
        // measured at their final sizes.
        QApplication::processEvents();
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&fseite)) << code;
    }
    // Saving a picture does not create missing directories and would return false, so the path is
    // made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(fseite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/schemac_seite.png")));
}

}  // namespace
