// The gas choice rows of the filter settings (supply areas of the gas
// database, texts of the key catalogues) and the text search of the gas
// evaluations: the rows they register and the faults they let through.
#include "gas/evaluations/cgasauswertmeldliste.h"
#include "gas/evaluations/cgasauswertstoeliste.h"
#include "gas/evaluations/cgasauswertungen.h"
#include "gas/evaluations/cgasauswertungeinstellungen.h"
#include "gas/evaluations/cgasawinterface.h"

#include "evaluations/cawauswahlliste.h"
#include "evaluations/einstellungswidgets.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"
#include "gas/model/registrierung_gas.h"
#include "tests/evaluations/kundenversion_testhilfe.h"
#include "tests/gas/db/gas_abfrage_datenbank.h"
#include "tests/gas/evaluations/stoeliste_testhilfe.h"
#include "tests/gas/model/gas_testzugriff.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QDir>
#include <QTableView>
#include <QtTest/QTest>

#include <memory>
#include <vector>

using namespace orvesta::test;

namespace {

int filterindex(CBasisAuswertungen& a, int kennung)
{
    for (int i = 0; i < a.num_of_settings; ++i)
        if (static_cast<int>(a.gib_filterkennung(i)) == kennung) return i;
    return -1;
}

std::vector<int> filterkennungen(CBasisAuswertungen& a)
{
    std::vector<int> ids;
    for (int i = 0; i < a.num_of_settings; ++i) ids.push_back(static_cast<int>(a.gib_filterkennung(i)));
    return ids;
}

// A fault list over faults of one net held in memory.
class CListe {
public:
    CListe() : fliste(baue_test_stoeliste(fnetz)) {}
    ~CListe()
    {
        fliste.reset();
        fstoerungen.clear();
        CGasNetze::loesche_alle();
        setze_einstellung_wert("/Orvesta/Gas/Druckstufe", true);
    }

    CGasStoerung* lege_an(const char* nummer)
    {
        auto s = std::make_unique<CGasStoerung>(CGasSchluessel(2, CQString("E1"), CQString("00001"), 2024));
        s->setze_nummer(CQString(nummer));
        s->setze_komplett_eingelesen(true);
        s->setze_netz(fnetz);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s.get());
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }

    void waehle(int kennung, const QString& text)
    {
        const int i = filterindex(*fliste, kennung);
        ASSERT_GE(i, 0) << kennung;
        fliste->setze_filter_gewaehlt(i, true);
        fliste->waehle_filterwert(i, CQString(text));
    }

    // The fault numbers of the rows (key cells net number, fault number,
    // operator).
    std::vector<QString> nummern()
    {
        std::vector<QString> n;
        EXPECT_TRUE(fliste->berechne_lokal());
        if (!fliste->erste_zeile()) return n;
        do n.push_back(fliste->value_vector.value(1).toString());
        while (fliste->naechste_zeile());
        return n;
    }

    CGasNetz* fnetz = nullptr;
    std::vector<std::unique_ptr<CGasStoerung>> fstoerungen;
    std::unique_ptr<CGasAuswertStoeliste> fliste;
};

class GasAuswahlzeilen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
    CGasTestZugriff fzugriff;
    KundenversionFuerTest fversion{0};
};

}  // namespace

// Catalogue kinds: the row becomes a choice (kind 4) of the catalogue's
// texts (support/gas_statistik.inf: "text;code;..." per line), the first
// text chosen and shown, the prefix text kept; the filter takes the code of
// the chosen text, also when the row is ticked without another choice.
TEST_F(GasAuswahlzeilen, CatalogueKindsBecomeChoiceRows)
{
    const struct {
        int art;
        int kennung;
        const char* erster;
        const char* anderer;
        const char* code_erster;
        const char* code_anderer;
        CQString CGasAuswertungen::*ziel;
    } faelle[] = {
        {18, 87, "Gasgeruch", "Druckstörung", "1", "3", &CGasAuswertungen::fmeldungsinhalt},
        {23, 97, "Brand", "Vergiftung", "1", "3", &CGasAuswertungen::funfallart},
        {24, 98, "Leitung", "Hausanschluss", "L", "HA", &CGasAuswertungen::fstoerort},
    };
    for (const auto& f : faelle) {
        CGasAuswertungen a(nullptr, CQString());
        a.loesche_auswahl_zwei();
        a.setze_auswahl_zwei(CQString("?set?"), false, f.kennung, f.art, CQString("nur"), CQString());
        ASSERT_EQ(a.num_of_settings, 1);
        EXPECT_EQ(a.gib_filterart(0), 4u) << f.art;
        EXPECT_EQ(a.gib_filtername(0, true), QString::fromUtf8(f.erster)) << f.art;
        EXPECT_EQ(a.gib_filtername(0, false), QString::fromUtf8(f.erster)) << f.art;
        EXPECT_EQ(a.gib_filterlabel(0), QStringLiteral("nur"));
        const QStringList liste = a.gib_filterliste(0);
        ASSERT_FALSE(liste.isEmpty());
        EXPECT_EQ(liste.first(), QString::fromUtf8(f.erster));
        EXPECT_TRUE(liste.contains(QString::fromUtf8(f.anderer))) << f.art;

        a.setze_filter_gewaehlt(0, true);
        EXPECT_TRUE(a.set_stoe_filter());
        EXPECT_EQ(a.*f.ziel, QString::fromUtf8(f.code_erster)) << f.art;
        a.waehle_filterwert(0, CQString(QString::fromUtf8(f.anderer)));
        EXPECT_TRUE(a.set_stoe_filter());
        EXPECT_EQ(a.*f.ziel, QString::fromUtf8(f.code_anderer)) << f.art;
    }
}

TEST_F(GasAuswahlzeilen, MessageContentListIsTheWholeCatalogue)
{
    CGasAuswertungen a(nullptr, CQString());
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(CQString("?set?"), false, 87, 18, CQString("nur Meldung"), CQString());
    EXPECT_EQ(a.gib_filterliste(0), (QStringList{QStringLiteral("Gasgeruch"), QString::fromUtf8("Gasausströmung"),
                                                 QString::fromUtf8("Druckstörung"), QStringLiteral("Sonstiges")}));
}

// Without a gas database no supply area: the row keeps its kind and has no
// choices; other kinds are registered as the base does.
TEST_F(GasAuswahlzeilen, SupplyAreasWithoutDatabaseAndOtherKinds)
{
    CGasAuswertungen a(nullptr, CQString());
    a.loesche_auswahl_zwei();
    a.setze_auswahl_zwei(CQString("?set?"), false, 82, 17, CQString("nur Gebiet"), CQString());
    a.setze_auswahl_zwei(CQString("nur GVU"), false, 20, 4, CQString(), CQString());
    EXPECT_EQ(a.gib_filterart(0), 17u);
    EXPECT_TRUE(a.gib_filterliste(0).isEmpty());
    EXPECT_EQ(a.gib_filterart(1), 4u);
    EXPECT_EQ(a.gib_filterliste(1), QStringList{QStringLiteral("nur GVU")});
}

// The fault list without supply areas: no row 82; the catalogue rows are
// choices of their catalogues and filter the faults by code.
TEST_F(GasAuswahlzeilen, FaultListCatalogueRowsFilterFaults)
{
    CListe l;
    EXPECT_EQ(filterkennungen(*l.fliste),
              (std::vector<int>{89, 91, 20, 83, 97, 98, 87, 51, 48, 47, 44, 45, 46}));
    for (int kennung : {87, 97, 98}) EXPECT_EQ(l.fliste->gib_filterart(filterindex(*l.fliste, kennung)), 4u);
    l.lege_an("1")->setze_string(e_gs_s_ua, CQString("3"));
    l.lege_an("2")->setze_string(e_gs_s_ua, CQString("1"));
    l.lege_an("3");
    l.waehle(97, QStringLiteral("Vergiftung"));
    EXPECT_EQ(l.nummern(), (std::vector<QString>{"1"}));
}

// The search row: "Suchen in:" stands before it; it offers the net number
// (its label), the net name, the fault number, the comment, then the
// catalogue's columns, each under the display name of its gas table
// (support/gas_data.inf); each search column is described by its table.
TEST_F(GasAuswahlzeilen, FaultListSearchRowOffersItsColumns)
{
    CListe l;
    CGasAuswertStoeliste& s = *l.fliste;
    const int i = filterindex(s, 47);
    ASSERT_GE(i, 1);
    EXPECT_EQ(s.gib_filterkennung(i - 1), 48u);
    EXPECT_EQ(s.gib_filtername(i - 1, true), QStringLiteral("Suchen in:"));
    EXPECT_EQ(s.gib_filterart(i), 10u);
    EXPECT_TRUE(s.ist_filter_gewaehlt(i));
    EXPECT_EQ(s.gib_filtername(i, true), QStringLiteral("netz nr"));
    const QStringList liste = s.gib_filterliste(i);
    ASSERT_GE(liste.size(), 5);
    EXPECT_EQ(liste.mid(0, 5), (QStringList{QString(), QStringLiteral("netz nr"), QStringLiteral("netzname"),
                                           QStringLiteral("nummer"), QStringLiteral("kommentar")}));
    ASSERT_GE(s.combo_such_vector.size(), 4);
    EXPECT_EQ(s.combo_such_vector.mid(0, 4), (QVector<int>{e_gn_s_netz_nr, e_gn_s_netzname, e_gs_s_nummer, e_gs_x_kommentar}));
    EXPECT_EQ(liste.size(), s.combo_such_vector.size() + 1);

    int netz = e_gn_s_netz_nr;
    int nummer = e_gs_s_nummer;
    ASSERT_NE(s.gib_suchkatalog(&netz), nullptr);
    ASSERT_NE(s.gib_suchkatalog(&nummer), nullptr);
    ASSERT_NE(s.gib_suchkatalog(nullptr), nullptr);
    EXPECT_EQ(s.gib_suchkatalog(&netz)->gib_gui_name(e_gn_s_netz_nr), QStringLiteral("netz nr"));
    EXPECT_EQ(s.gib_suchkatalog(&nummer)->gib_gui_name(e_gs_s_nummer), QStringLiteral("nummer"));
    // The fault list's own table is the fault table.
    EXPECT_EQ(s.gib_suchkatalog(nullptr), s.gib_suchkatalog(&nummer));
}

// A search by fault number finds the fault; a wildcard pattern several; a
// search in the net number compares the fault's net.
TEST_F(GasAuswahlzeilen, FaultListSearchFindsFaultByNumber)
{
    CListe l;
    for (const char* n : {"00017", "00018", "00117"}) l.lege_an(n);
    const int i = filterindex(*l.fliste, 47);
    ASSERT_GE(i, 0);
    const struct {
        const char* feld;
        const char* muster;
        std::vector<QString> nummern;
    } faelle[] = {
        {"nummer", "00017", {"00017"}},
        {"nummer", "0001*", {"00018", "00017"}},
        {"nummer", "0002*", {}},
        {"netz nr", "00001", {"00117", "00018", "00017"}},
        {"netz nr", "00002", {}},
    };
    for (const auto& f : faelle) {
        l.fliste->setze_filtertext(i, CQString(f.muster));
        l.fliste->waehle_filterwert(i, CQString(f.feld));
        EXPECT_EQ(l.nummern(), f.nummern) << f.feld << " " << f.muster;
    }
}

// The message list registers its search fields through the base: its
// search row exists and offers them.
TEST_F(GasAuswahlzeilen, MessageListSearchRowExists)
{
    CGasAuswertMeldliste liste(nullptr, CQString());
    const int i = filterindex(liste, 47);
    ASSERT_GE(i, 1);
    EXPECT_EQ(liste.gib_filterkennung(i - 1), 48u);
    EXPECT_EQ(liste.gib_filterart(i), 10u);
    EXPECT_FALSE(liste.combo_such_vector.isEmpty());
    EXPECT_EQ(liste.gib_filterliste(i).size(), liste.combo_such_vector.size() + 1);
}

// The settings page of the fault list: the search row's pop-up lists the
// search columns with their record class and type; picking "nummer" and
// typing a number there lets the run find that fault.
TEST_F(GasAuswahlzeilen, SettingsPageSearchRowFindsFault)
{
    CGasAWInterface schnittstelle;
    CBasisAWInterface* vorher = gib_aw_interface();
    setze_aw_interface(&schnittstelle);
    // List fields show their whole text.
    registriere_anwendung_einstellungen();
    setze_einstellung_wert("/Privat/Auswertungen/max_breit_popupbutton", 1000);
    CListe l;
    for (const char* n : {"00017", "00018"}) l.lege_an(n);
    CGasAuswertungEinstellungen seite;
    seite.resize(420, 900);
    seite.setze_auswertung(l.fliste.get());
    seite.show();
    QApplication::processEvents();

    const int i = filterindex(*l.fliste, 47);
    ASSERT_GE(i, 0);
    ASSERT_LT(i, seite.gib_setting_anzahl());
    auto* liste = qobject_cast<CPList*>(seite.gib_setting_spalte0()[static_cast<size_t>(i)]);
    auto* eingabe = qobject_cast<CPCLineEdit*>(seite.gib_setting_spalte1()[static_cast<size_t>(i)]);
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(eingabe, nullptr);
    auto* label = qobject_cast<QLabel*>(seite.gib_setting_spalte1()[static_cast<size_t>(i - 1)]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Suchen in:"));

    orvesta::test::beim_zeigen<CAwAuswahlliste>(
        [](CAwAuswahlliste& d) {
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Liste mit Suchfeldern"));
            QAbstractItemModel* m = d.gib_tabelle()->model();
            ASSERT_EQ(m->columnCount(), 3);
            EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Suchfeld"));
            QStringList felder;
            for (int r = 0; r < m->rowCount(); ++r) felder << m->index(r, 1).data().toString();
            ASSERT_GE(felder.size(), 4);
            EXPECT_EQ(felder.mid(0, 4), (QStringList{QStringLiteral("netz nr"), QStringLiteral("netzname"),
                                                     QStringLiteral("nummer"), QStringLiteral("kommentar")}));
            EXPECT_FALSE(m->index(2, 0).data().toString().isEmpty());
            EXPECT_EQ(m->index(2, 2).data().toString(), QStringLiteral("Zeichenfolge"));
            QTableView* t = d.gib_tabelle();
            QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualRect(m->index(2, 1)).center());
        },
        true);
    liste->showPopup();
    EXPECT_EQ(l.fliste->gib_filterwert(i), QStringLiteral("nummer"));
    QTest::keyClicks(eingabe, QStringLiteral("00018"));
    QTest::keyClick(eingabe, Qt::Key_Return);
    EXPECT_EQ(l.nummern(), (std::vector<QString>{"00018"}));

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas"));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/gas/gas_stoeliste_suchzeile.png")));
    setze_aw_interface(vorher);
    setze_einstellung_wert("/Privat/Auswertungen/max_breit_popupbutton", 0);
}

namespace {

// The supply areas come from the gas database's fault table.
class GasAuswahlGebiet : public GasAbfrageTest {
protected:
    static void SetUpTestSuite() { lies_gas_kataloge(); }
    void fuege_gebiete_ein()
    {
        int id = 1;
        for (const char* kc : {" Nord ", "Ost", "", "Nord"})
            ASSERT_TRUE(fdb->fuege_ein(e_t_gasstoerungen, {{e_gs_r_id, id++}, {e_gs_s_KC, QString::fromUtf8(kc)}}));
    }
};

}  // namespace

// Fixture: stored areas " Nord ", "Ost", "" and "Nord" give the choices
// "Nord" and "Ost"; the row stands after 91; choosing "Ost" lists only the
// faults of that area (both area settings on). Customer version 1 labels
// the row "nur KC".
TEST_P(GasAuswahlGebiet, FaultListSupplyAreaRow)
{
    fuege_gebiete_ein();
    {
        KundenversionFuerTest version{0};
        CListe l;
        EXPECT_EQ(filterkennungen(*l.fliste),
                  (std::vector<int>{89, 91, 82, 20, 83, 97, 98, 87, 51, 48, 47, 44, 45, 46}));
        CGasAuswertStoeliste& s = *l.fliste;
        const int i = filterindex(s, 82);
        EXPECT_EQ(s.gib_filterart(i), 4u);
        EXPECT_EQ(s.gib_filterliste(i), (QStringList{QStringLiteral("Nord"), QStringLiteral("Ost")}));
        EXPECT_EQ(s.gib_filtername(i, false), QStringLiteral("Nord"));
        EXPECT_EQ(s.gib_filterlabel(i), QStringLiteral("nur Gebiet"));

        setze_einstellung_wert("/Privat/Meldungen", true);
        setze_einstellung_wert("/Privat/Gasversorgungsgebiet", true);
        l.lege_an("1")->setze_string(e_gs_s_KC, CQString("Nord"));
        l.lege_an("2")->setze_string(e_gs_s_KC, CQString("Ost"));
        l.lege_an("3");
        l.waehle(82, QStringLiteral("Ost"));
        EXPECT_EQ(l.nummern(), (std::vector<QString>{"2"}));
        l.waehle(82, QStringLiteral("Nord"));
        EXPECT_EQ(l.nummern(), (std::vector<QString>{"1"}));
    }
    KundenversionFuerTest version{1};
    CListe l;
    const int i = filterindex(*l.fliste, 82);
    ASSERT_GE(i, 0);
    EXPECT_EQ(l.fliste->gib_filterlabel(i), QStringLiteral("nur KC"));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, GasAuswahlGebiet,
                         ::testing::Values(CGasAbfrageDatenbank::SQLite, CGasAbfrageDatenbank::MariaDB),
                         gas_abfrage_art_name);
