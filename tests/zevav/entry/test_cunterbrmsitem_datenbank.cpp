// The look-ups of the medium-voltage row: the station of customer version
// 20 (a 7-character key takes name, type and power of the active station)
// and the municipality of customer version 43 (name, key, office,
// district). Every value is bound, so injection texts find nothing.
#include "zevav/entry/cunterbrmsitem.h"
#include "zevav/master/lookups/ruskel_fe.h"
#include "zevav/master/imports/vadro_stationen.h"
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>

#include <memory>
#include <set>

namespace {

using namespace orvesta::test;

// Runs its tests once per database kind. When fbereit is false, the early return in SetUp leaves
// SetUp alone and the test body would still run, so each test repeats the check before it touches
// a table or builds a row.
class UnterbrMSItemStation : public CStromDatenbankTest {
protected:
    UnterbrMSItemStation() : CStromDatenbankTest("orv_vu_ms") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        if (!fbereit) return;
        // Rows built later by zeile() work under this version; the tests for versions 43 and 1
        // replace it before they build theirs.
        setze_infobasis_kundenversion(20);
        sql("DROP TABLE IF EXISTS Qarvel_station");
        sql("CREATE TABLE Qarvel_station (sum_nennlstg DOUBLE PRECISION, station VARCHAR(10), "
            "statd_ext_name VARCHAR(10), statd_name VARCHAR(40), statd_kz_aktiv VARCHAR(1), versorgung VARCHAR(40), "
            "bereit_leist DOUBLE PRECISION)");
        struct St {
            const char* kenn;
            const char* name;
            const char* aktiv;
            const char* versorgung;
            QVariant leistung;
        };
        // The padded name checks trimming, "I" marks a station that must not be found, and the
        // empty QVariant stands for a missing power. The stage holds a thousandth of the table's
        // power: 630 here is expected as 0.63.
        for (const St& s : {St{"1010001", " Kirche ", "A", "Kunde Nord", 630.0},
                            St{"1010002", "Schule", "I", "Netz", 400.0},
                            St{"1010003", "Feld", "A", "Netz", QVariant()}}) {
            // The statement names no columns, so the values must follow the order of CREATE TABLE:
            // 0 and the empty text fill sum_nennlstg and station, and the five bound values fill
            // the rest.
            sql("INSERT INTO Qarvel_station VALUES (0, '', ?, ?, ?, ?, ?)",
                {QString::fromUtf8(s.kenn), QString::fromUtf8(s.name), QString::fromUtf8(s.aktiv),
                 QString::fromUtf8(s.versorgung), s.leistung});
        }
    }

    // Not part of SetUp, so a test that reads municipalities has to call this first.
    void gemeinden()
    {
        sql("DROP TABLE IF EXISTS ux_gemeinden");
        sql("CREATE TABLE ux_gemeinden (jahr INTEGER, gemeinde VARCHAR(40), gemeindeschluessel VARCHAR(20), "
            "amt VARCHAR(40), kreis VARCHAR(40))");
        struct G {
            int jahr;
            const char* name;
            const char* schluessel;
            const char* amt;
            const char* kreis;
        };
        // Adorf appears twice, once padded and without a key, so a list must trim and merge the
        // names and a key look-up must pass over the empty key. Cdorf exists only in 2023, and the
        // nameless row can show up only in a list of keys.
        const G zeilen[] = {{2024, " Adorf ", "", "Amt Ost", "Kreis A"},
                            {2024, "Adorf", "01001", "Amt Ost", "Kreis A"},
                            {2024, "Bstadt", "01002", "Amt West", "Kreis B"},
                            {2023, "Cdorf", "01003", "Amt Alt", "Kreis C"},
                            {2024, "", "01009", "Amt Ost", "Kreis A"}};
        for (const G& g : zeilen)
            sql("INSERT INTO ux_gemeinden VALUES (?, ?, ?, ?, ?)",
                {g.jahr, QString::fromUtf8(g.name), QString::fromUtf8(g.schluessel), QString::fromUtf8(g.amt),
                 QString::fromUtf8(g.kreis)});
    }

    void TearDown() override
    {
        // The order matters: rows point to stages that come from the faults, so the faults go
        // last. Left to the destructor, the members would go in reverse order of declaration,
        // faults first.
        fzeilen.clear();
        fitems.clear();
        fstoerungen.clear();
        CStromDatenbankTest::TearDown();
    }

    // Binds werte to the question marks in list order. A failing ASSERT_TRUE leaves only this
    // helper; the calling test is marked as failed but carries on with its next line.
    void sql(const QString& text, const QVariantList& werte = {})
    {
        CSqlFelder felder;
        for (const QVariant& w : werte) felder.binde(w);
        CSqlAbfrage q(CQString(text), felder, CIDataBase::gib_datenbank());
        ASSERT_TRUE(q.isActive()) << text.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Builds a writable fault with one stage from 10:00 to 11:00 and a row showing it. The fixture
    // owns all three parts, so the returned pointer holds until TearDown. Further calls do not
    // disturb it, because a growing vector moves the unique_ptr and not the row.
    CUnterbrMSItem* zeile()
    {
        auto s = std::make_unique<CStoerung>(0, 2);
        CSchluessel k = schluessel("7");
        s->setze_schluessel(k);
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        s->setze_gg(netz);
        s->setze_schreibstatus(true);
        CVersorgungsstufen* v = s->neue_versorgungsstufe(true);
        v->setze_beginn_direkt(CZeitVDN("05.03.2024 10:00:00"));
        v->setze_ende_direkt(CZeitVDN("05.03.2024 11:00:00"));
        // The starting power tells a look-up without a hit, which leaves 2.0, from one that found
        // a station.
        v->setze_unterbr_scheinleistung_direkt(2.0);
        auto z = std::make_unique<CUnterbrMSItem>(nullptr, CQString("UnterbrechungMS"));
        z->setze_unterbrechung(v, true, false, false, nullptr);
        fitems.emplace_back(z->gib_item());
        fzeilen.push_back(std::move(z));
        fstoerungen.push_back(std::move(s));
        return fzeilen.back().get();
    }

    std::vector<std::unique_ptr<CUnterbrMSItem>> fzeilen;
    std::vector<std::unique_ptr<CUnterbrechungItem>> fitems;
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
};

TEST_P(UnterbrMSItemStation, SiebenstelligeKennungFindetStation)
{
    if (!fbereit) return;
    struct Fall {
        const char* kennung;
        const char* name;
        int32_t typ;
        double sr;
    };
    // Station 1010003 has no power, which replaces the 2.0 with 99999999. The inactive 1010002 and
    // the keys of six and eight characters change neither type nor power. "1' OR 1" is exactly
    // seven characters long, so its length alone does not rule it out.
    const Fall faelle[] = {
        {"1010001", "Kirche", 1, 0.63},  {"1010003", "Feld", 0, 99999999.0}, {"1010002", "", 0, 2.0},
        {"101000", "", 0, 2.0},          {"10100011", "", 0, 2.0},           {"x' OR '1'='1", "", 0, 2.0},
        {"1' OR 1", "", 0, 2.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kennung);
        // A fresh row per case keeps the name, type and power of an earlier hit out of the next
        // one.
        CUnterbrMSItem* z = zeile();
        CVersorgungsstufen* v = z->gib_versorgungsstufe();
        v->setze_vutyp(0);
        // Setting the text is all it takes: the look-up runs from the edit's change signal,
        // without a button or a loss of focus.
        z->form.fstkennungEdit->setText(QString::fromUtf8(f.kennung));
        EXPECT_EQ(QString(v->gib_stkennung()), QString::fromUtf8(f.kennung));
        EXPECT_EQ(QString(v->gib_sttext()), QString::fromUtf8(f.name));
        EXPECT_EQ(z->form.fsttextEdit->text(), QString::fromUtf8(f.name));
        EXPECT_EQ(v->gib_vutyp(), f.typ);
        EXPECT_DOUBLE_EQ(v->gib_unterbr_scheinleistung_direkt(), f.sr);
        // 99999999 must appear as an empty edit and not as a number; other values use six
        // significant digits, so 2.0 reads "2".
        EXPECT_EQ(z->form.funtrSrLineEdit->text(),
                  f.sr == 99999999.0 ? QString() : QString::number(f.sr, 'g', 6));
    }
}

// Calls the look-up directly, so the texts reach it whatever the row would do with their length.
TEST_P(UnterbrMSItemStation, EinschleusungFindetNichts)
{
    if (!fbereit) return;
    for (const char* text : {"x' OR '1'='1", "1010001' --", "'; DROP TABLE Qarvel_station; --"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(CRUSKEL_fe::gib_stationsname(CQString(text)).fname.isEmpty());
    }
    // Shows that the table and its rows are still there after the DROP text. Without this line the
    // empty results above could also come from a missing table.
    EXPECT_EQ(QString(CRUSKEL_fe::gib_stationsname(CQString("1010001")).fname), QStringLiteral("Kirche"));
}

TEST_P(UnterbrMSItemStation, GemeindenDesJahres)
{
    if (!fbereit) return;
    gemeinden();
    const std::set<CQString> namen = CWintrosk_Funktionen::gib_gemeindeliste(2024, CQString(), CQString(), false);
    EXPECT_EQ(namen, (std::set<CQString>{CQString("Adorf"), CQString("Bstadt")}));
    // The second argument filters by district and the third by office; an empty text means no
    // filter.
    EXPECT_EQ(CWintrosk_Funktionen::gib_gemeindeliste(2024, CQString("Kreis B"), CQString(), false),
              (std::set<CQString>{CQString("Bstadt")}));
    // The last argument switches the result from names to keys. Three rows of 2024 belong to Amt
    // Ost, but the one with an empty key is left out, while the nameless row counts with 01009.
    EXPECT_EQ(CWintrosk_Funktionen::gib_gemeindeliste(2024, CQString(), CQString("Amt Ost"), true),
              (std::set<CQString>{CQString("01001"), CQString("01009")}));
    EXPECT_EQ(QString(CWintrosk_Funktionen::gib_gemeindeschluessel(CQString("Adorf"))), QStringLiteral("01001"));
    EXPECT_EQ(QString(CWintrosk_Funktionen::gib_amt(2024, CQString("Bstadt"))), QStringLiteral("Amt West"));
    // Despite its name, gib_gemeinde returns the district of the given municipality.
    EXPECT_EQ(QString(CWintrosk_Funktionen::gib_gemeinde(2024, CQString("Bstadt"))), QStringLiteral("Kreis B"));
    EXPECT_TRUE(CWintrosk_Funktionen::gib_amt(2024, CQString("Cdorf")).isEmpty());
    for (const char* text : {"x' OR '1'='1", "Adorf' --", "'; DROP TABLE ux_gemeinden; --"}) {
        SCOPED_TRACE(text);
        // As an empty filter would return the whole year, an empty set shows that the text was
        // compared as a plain value.
        EXPECT_TRUE(CWintrosk_Funktionen::gib_gemeindeliste(2024, CQString(text), CQString(), false).empty());
        EXPECT_TRUE(CWintrosk_Funktionen::gib_gemeindeliste(2024, CQString(), CQString(text), false).empty());
        EXPECT_TRUE(CWintrosk_Funktionen::gib_gemeindeschluessel(CQString(text)).isEmpty());
        EXPECT_TRUE(CWintrosk_Funktionen::gib_amt(2024, CQString(text)).isEmpty());
        EXPECT_TRUE(CWintrosk_Funktionen::gib_gemeinde(2024, CQString(text)).isEmpty());
    }
}

TEST_P(UnterbrMSItemStation, GemeindeauswahlDerKundenversion43)
{
    if (!fbereit) return;
    gemeinden();
    setze_infobasis_kundenversion(43);
    CUnterbrMSItem* z = zeile();
    CVersorgungsstufen* v = z->gib_versorgungsstufe();
    // Cancelling the list changes nothing.
    QTimer::singleShot(0, [] {
        // The slot below blocks while its dialog is open, so this callback has to be queued
        // beforehand and must close the dialog, or the slot would not return.
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(d->objectName(), QStringLiteral("Netzbetreiberauswahl"));
            d->reject();
        }
    });
    z->gemeinde_auswahlSlot();
    EXPECT_TRUE(v->gib_gemeinde().isEmpty());
    // An empty name counts as no choice and leaves the stage as it was.
    z->uebernimm_gemeinde(CQString());
    EXPECT_TRUE(v->gib_gemeinde().isEmpty());
    z->uebernimm_gemeinde(CQString("Bstadt"));
    EXPECT_EQ(QString(v->gib_gemeinde()), QStringLiteral("Bstadt"));
    EXPECT_EQ(QString(v->gib_gemeindeschluessel()), QStringLiteral("01002"));
    // The stage has no fields of its own for these two here: the office goes into uw and the
    // district into abgang.
    EXPECT_EQ(QString(v->gib_uw()), QStringLiteral("Amt West"));
    EXPECT_EQ(QString(v->gib_abgang()), QStringLiteral("Kreis B"));
    EXPECT_EQ(z->form.gemeindelineEdit->text(), QStringLiteral("Bstadt"));
    EXPECT_EQ(z->form.gemeindeschluessellineEdit->text(), QStringLiteral("01002"));
    // A read-only fault takes nothing.
    CUnterbrMSItem* geschuetzt = zeile();
    geschuetzt->aktiviere(false);
    geschuetzt->uebernimm_gemeinde(CQString("Adorf"));
    EXPECT_TRUE(geschuetzt->gib_versorgungsstufe()->gib_gemeinde().isEmpty());
}

// Customer version 1: the type boxes offer the tables' types; a type that
// is not VDN-relevant (or not in the table) clears the stage's relevance.
TEST_P(UnterbrMSItemStation, TypenDerKundenversion1)
{
    if (!fbereit) return;
    // Makes the types be read afresh from the tables created below. The call at the end does the
    // same for whatever runs next in this process, such as the run on the other database.
    CVadro_stationen::vergiss_typen();
    sql("DROP TABLE IF EXISTS ux_trafotyp");
    sql("DROP TABLE IF EXISTS ux_stationstyp");
    sql("CREATE TABLE ux_trafotyp (id INTEGER, trafotyp VARCHAR(20), vdnrelevant INTEGER)");
    sql("CREATE TABLE ux_stationstyp (id INTEGER, stationstyp VARCHAR(20), vdnrelevant INTEGER)");
    // The box is expected to be trimmed and sorted with a single empty entry on top, which the row
    // with the empty type does not double. Relevance is not tied to the value 1: D11 with 11
    // counts as relevant, Alt with NULL does not.
    sql("INSERT INTO ux_trafotyp VALUES (1, 'ONT', 1), (2, 'EST', 0), (3, ' Alt ', NULL), (4, '', 1), (5, 'D11', 11)");
    sql("INSERT INTO ux_stationstyp VALUES (1, 'Kompakt', 1), (2, 'Mast', 0)");
    setze_infobasis_kundenversion(1);
    CUnterbrMSItem* z = zeile();
    CVersorgungsstufen* v = z->gib_versorgungsstufe();
    CComboBox* box = z->form.ftrafotypcomboBox;
    QStringList texte;
    for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
    EXPECT_EQ(texte, (QStringList{QString(), "Alt", "D11", "EST", "ONT"}));
    EXPECT_TRUE(CVadro_stationen::ist_trafotyp_vdnrelevant(CQString("D11")));
    EXPECT_FALSE(CVadro_stationen::ist_trafotyp_vdnrelevant(CQString("Alt")));
    struct Fall {
        CComboBox* box;
        const char* typ;
        bool relevant;
    };
    for (const Fall& f : {Fall{z->form.ftrafotypcomboBox, "ONT", true}, Fall{z->form.ftrafotypcomboBox, "EST", false},
                          Fall{z->form.ftstypcomboBox, "Kompakt", true}, Fall{z->form.ftstypcomboBox, "Mast", false}}) {
        SCOPED_TRACE(f.typ);
        // Both the stage and the check box start as relevant, so a cleared value can only come
        // from the choice made in this case.
        v->setze_vdnrelevant(true);
        z->form.fvdnrelCheck->setChecked(true);
        f.box->setCurrentIndex(f.box->findText(QString::fromLatin1(f.typ)));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the test emits it itself.
        emit f.box->activated(f.box->currentIndex());
        // The row is shared by the four cases: Kompakt stays relevant although EST is still chosen
        // in the other box, so only the box just used decides.
        EXPECT_EQ(v->ist_vdnrelevant(), f.relevant);
        EXPECT_EQ(z->form.fvdnrelCheck->isChecked(), f.relevant);
    }
    EXPECT_EQ(QString(v->gib_trafotyp()), QStringLiteral("EST"));
    EXPECT_EQ(QString(v->gib_ts_typ()), QStringLiteral("Mast"));
    CVadro_stationen::vergiss_typen();
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, UnterbrMSItemStation,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

}  // namespace
