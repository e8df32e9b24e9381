/*
 * Drives the component page of Austrian networks through its cells and checks what reaches the
 * network record. The page shows five rows by three columns of values, with sums in row 5 and
 * column 3, and the value in row z and column s has index 3 * z + s in the record's list. A typed
 * value goes into that list at once, while the total reaches the stored customer count either at
 * once or only at take-over, after a question. Which of the two applies depends on the voltage
 * group and on one global setting, so the fixture puts that setting back after each test.
 */
#include "zevav/master/ckomponenten_xuev.h"

#include "tests/zevav/master/xuev_testhilfe.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/vdnnetzwerte.h"

#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/gui/ctabspinbox.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>

using namespace xuev_test;

namespace {

// Saves the global setting on construction and restores it on destruction, so a test may change it
// freely, even if it ends early on a failed assertion.
class KomponentenXuev : public XuevTest {
protected:
    KomponentenXuev() : feinstellung(gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().gib_wert()) {}
    ~KomponentenXuev() override { gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().setze_wert(feinstellung); }

    // Returns null where the cell holds no spin box, as in the sum row and sum column, whose cells
    // are labels.
    CTabSpinBox* zelle(int z, int s) const
    {
        return qobject_cast<CTabSpinBox*>(fseite.gib_tabelle()->cellWidget(z, s));
    }
    QString text(QTableWidget* t, int z, int s) const
    {
        auto* l = qobject_cast<QLabel*>(t->cellWidget(z, s));
        return l ? l->text() : QStringLiteral("<none>");
    }
    QString summe(int z, int s) const { return text(fseite.gib_tabelle(), z, s); }

    static double kunden(const CGGDatensatz& n) { return n.gib_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN); }

    EBool feinstellung;
    CKomponenten_xuev fseite{nullptr, CQString("wi_komponenten_xuev")};
};

TEST_F(KomponentenXuev, TablesOnlyFromReportYear2014BelowExtraHighVoltage)
{
    struct Fall {
        int gruppe;
        uint32_t jahr;
        uint32_t schema;
        bool tabellen;
    };
    // Each row after the second changes what decides: 2013 is one year too early, group 6 is
    // excluded in spite of year and scheme, and scheme 0 gets no tables. Schemes 2 and 3 both
    // qualify.
    for (const Fall& f : {Fall{1, 2013, 3, false}, Fall{1, 2014, 3, true}, Fall{0, 2016, 2, true},
                          Fall{6, 2016, 3, false}, Fall{1, 2016, 0, false}}) {
        leere();
        CKomponenten_xuev seite(nullptr, CQString("wi_komponenten_xuev"));
        seite.setze_netz(netz(f.gruppe, f.jahr, f.schema), false);
        EXPECT_EQ(seite.gib_tabelle() != nullptr, f.tabellen) << f.gruppe << " " << f.jahr << " " << f.schema;
    }
}

TEST_F(KomponentenXuev, TypedValueIsStoredAtItsIndexWithSumsAndSignal)
{
    auto n = netz(0, 2016, 3);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, UNSET);  // loaded records carry value 2
    fseite.setze_netz(n, false);
    QSignalSpy geaendert(&fseite, &CKomponenten_xuev::wert_geandert_signal);
    EXPECT_FALSE(fseite.ist_geaendert()) << "filling is no change";
    // Row 1, column 2 is index 3 * 1 + 2 = 5. The 5 must show up in the row sum (1, 3), the column
    // sum (5, 2) and the total (5, 3), while row 0 keeps its sum of 0.
    zelle(1, 2)->setValue(5);
    ASSERT_EQ(geaendert.count(), 1);
    EXPECT_TRUE(fseite.ist_geaendert());
    EXPECT_TRUE(fseite.kundenzahl_geaendert());
    EXPECT_EQ(fseite.gib_berichtsjahr()[5], 5);
    EXPECT_EQ(summe(1, 3), QStringLiteral("5"));
    EXPECT_EQ(summe(5, 2), QStringLiteral("5"));
    EXPECT_EQ(summe(5, 3), QStringLiteral("5"));
    EXPECT_EQ(summe(0, 3), QStringLiteral("0"));
    const std::vector<int32_t> gespeichert = n->gib_komponenten(false);
    ASSERT_EQ(gespeichert.size(), 15u);
    EXPECT_EQ(gespeichert[5], 5);
    EXPECT_EQ(gespeichert[0], 0) << "unset values are stored as 0";
    EXPECT_EQ(kunden(*n), 5.0) << "low voltage: the total becomes the customer count at once";

    // Row 4, column 0 is index 12. The unset marker is turned into 0 on storing, so it does not
    // get into the record's list.
    zelle(4, 0)->setValue(UNSET);
    EXPECT_EQ(n->gib_komponenten(false)[12], 0) << "99999999 is stored as 0";
}

TEST_F(KomponentenXuev, StoredListsAreShownWithPreviousYear)
{
    // This record is not handed to the page, which has to find the previous year by itself.
    auto alt = netz(1, 2015, 3);
    alt->setze_komponenten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false);
    auto n = netz(1, 2016, 3);
    // Index 4 lands in row 1, column 1. The missing indexes 5 to 14 show 0 in their cells but stay
    // UNSET in the page's own list, and they do not enter the total, which is 10 + 20 = 30.
    n->setze_komponenten({10, 0, 0, 0, 20}, false);  // shorter list
    fseite.setze_netz(n, false);
    EXPECT_EQ(zelle(0, 0)->value(), 10);
    EXPECT_EQ(zelle(1, 1)->value(), 20);
    EXPECT_EQ(zelle(4, 2)->value(), 0);
    EXPECT_EQ(fseite.gib_berichtsjahr()[14], UNSET);
    EXPECT_EQ(summe(5, 3), QStringLiteral("30"));
    QTableWidget* vor = fseite.gib_vorjahrestabelle();
    EXPECT_EQ(text(vor, 4, 2), QStringLiteral("15"));
    EXPECT_EQ(text(vor, 1, 3), QStringLiteral("15"));  // 4 + 5 + 6
    EXPECT_EQ(text(vor, 5, 0), QStringLiteral("35"));  // 1 + 4 + 7 + 10 + 13
    // The total of 1 to 15 is 15 * 16 / 2 = 120.
    EXPECT_EQ(text(vor, 5, 3), QStringLiteral("120"));
    EXPECT_FALSE(fseite.ist_geaendert());
    auto* summenzelle = qobject_cast<QLabel*>(fseite.gib_tabelle()->cellWidget(5, 3));
    ASSERT_NE(summenzelle, nullptr);
    EXPECT_EQ(summenzelle->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(summenzelle->alignment(), Qt::AlignCenter);
}

TEST_F(KomponentenXuev, WithoutPreviousYearTheTableStaysEmpty)
{
    fseite.setze_netz(netz(1, 2016, 3), false);
    QTableWidget* vor = fseite.gib_vorjahrestabelle();
    // Value cells without a previous year are blank, but the total still reads "0".
    EXPECT_EQ(text(vor, 0, 0), QString());
    EXPECT_EQ(text(vor, 5, 3), QStringLiteral("0"));
}

TEST_F(KomponentenXuev, MediumVoltageAsksBeforeReplacingTheStoredCount)
{
    struct Fall {
        QMessageBox::StandardButton antwort;
        double erwartet;
    };
    // Both answers start from a stored count of 100 and a typed total of 120. Yes takes the 120,
    // No keeps the 100, and either one clears the change flag.
    for (const Fall& f : {Fall{QMessageBox::Yes, 120}, Fall{QMessageBox::No, 100}}) {
        leere();
        gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().setze_wert(E_NEIN);
        CKomponenten_xuev seite(nullptr, CQString("wi_komponenten_xuev"));
        auto n = netz(2, 2016, 3);
        n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
        seite.setze_netz(n, false);
        qobject_cast<CTabSpinBox*>(seite.gib_tabelle()->cellWidget(0, 0))->setValue(120);
        EXPECT_EQ(kunden(*n), 100.0) << "typing keeps the stored count";
        bool gefragt = false;
        // The answer is arranged before the take-over, because the question is asked inside
        // uebernehme_netzdaten().
        beantworte(f.antwort, &gefragt);
        CNetzWerte werte;
        seite.uebernehme_netzdaten(werte);
        EXPECT_TRUE(gefragt);
        EXPECT_EQ(kunden(*n), f.erwartet);
        EXPECT_FALSE(seite.ist_geaendert());
    }
}

TEST_F(KomponentenXuev, MediumVoltageWithSettingOnFollowsTheTotal)
{
    gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().setze_wert(E_JA);
    auto n = netz(2, 2016, 3);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
    fseite.setze_netz(n, false);
    zelle(2, 1)->setValue(120);
    EXPECT_EQ(kunden(*n), 120.0);
    bool gefragt = false;
    // The prepared answer is No, and typing has already moved the count to 120. With count and
    // total equal there is nothing to ask.
    beantworte(QMessageBox::No, &gefragt);
    CNetzWerte werte;
    fseite.uebernehme_netzdaten(werte);
    QCoreApplication::processEvents();
    EXPECT_FALSE(gefragt);
    EXPECT_EQ(kunden(*n), 120.0);
}

TEST_F(KomponentenXuev, TakeOverOfAProtectedNetworkChangesNothing)
{
    gib_sv_orvesta_zevav_vuv_ms_netz_beinhaltet_ns_kunden().setze_wert(E_NEIN);
    auto n = netz(2, 2016, 3);
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 100);
    fseite.setze_netz(n, false);
    zelle(0, 0)->setValue(120);
    // Protection is set only after typing, so the page holds a pending change when the take-over
    // is refused. The change flag stays set, and the count stays at 100 without a question being
    // answered here.
    n->setze_schreibschutz(true);
    CNetzWerte werte;
    fseite.uebernehme_netzdaten(werte);
    EXPECT_EQ(kunden(*n), 100.0);
    EXPECT_TRUE(fseite.ist_geaendert());
}

TEST_F(KomponentenXuev, NetworkWithoutValue2GetsTheTotal)
{
    auto n = netz(0, 2016, 3);
    fseite.setze_netz(n, false);
    zelle(3, 1)->setValue(8);
    EXPECT_EQ(kunden(*n), 8.0);
}

TEST_F(KomponentenXuev, CellsOfAProtectedNetworkWriteNothing)
{
    auto n = netz(0, 2016, 3);
    // Here protection is in place before the page is filled. setValue() still reaches the spin
    // box, but no signal follows and the record's list stays empty instead of becoming fifteen
    // zeros.
    n->setze_schreibschutz(true);
    fseite.setze_netz(n, false);
    QSignalSpy geaendert(&fseite, &CKomponenten_xuev::wert_geandert_signal);
    zelle(0, 0)->setValue(9);
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_FALSE(fseite.ist_geaendert());
    EXPECT_TRUE(n->gib_komponenten(false).empty());
}

TEST_F(KomponentenXuev, FormTextsFitAndScreenshot)
{
    auto alt = netz(1, 2015, 3);
    alt->setze_komponenten({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false);
    auto n = netz(1, 2016, 3);
    n->setze_komponenten({100, 200, 300, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1500}, false);
    fseite.setze_netz(n, false);
    fseite.resize(900, 320);
    fseite.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fseite.objectName(), QStringLiteral("wi_komponenten_xuev"));
    bild(&fseite, "netz_xuev_komponenten.png");
}

}  // namespace
