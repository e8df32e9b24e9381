// The damage page of the water fault form: rows follow the fault's damage
// list, the location catalogue follows the report year and the material
// options of the base network, choices reach the damage and the form.
#include "wasser/entry/cwasserschadencontainerwidget.h"
#include "wasser/entry/cwasserschadenitem_widget.h"

#include "wasser/model/cwasserinfobasis.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwasserschaden.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/registrierung_wasser.h"
#include "wasser/model/wasser_bezeichner.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"
#include "tests/wasser/model/wasser_stoerung_testzugriff.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <memory>

#include <gtest/gtest.h>

namespace {

using orvesta::test::wasserstoerung::CWasserStoerungTestZugriff;

// Recording form: it counts the notifications and keeps the last flag, so a test can tell a
// missing call from a repeated one.
class Formular : public CWasserSchadenFormular {
public:
    void setze_dvgwrelevant(bool relevant) override
    {
        ++aufrufe;
        letzter = relevant;
    }
    int aufrufe = 0;
    bool letzter = false;
};

class WasserSchaeden : public orvesta::test::ImTempVerzeichnis {
protected:
    // The settings are registered before the generation switch is written, and the old catalogue
    // path is saved before the test catalogue replaces it. The groups are read last, once the new
    // path is in force.
    void SetUp() override
    {
        ASSERT_TRUE(fzugriff.ffehler.isEmpty()) << fzugriff.ffehler.toStdString();
        registriere_wasser_einstellungen();
        falte_datei = CWasserInfoBasis::gib_katalogdatei();
        CWasserInfoBasis::setze_katalogdatei(
            CQString(QString::fromStdString(orvesta::test::quellpfad("support/wasser_statistik.inf"))));
        CWasserInfoBasis::lese_alle_gruppen();
        gib_sv_wasser_mitgenerationwerkstoffgruppen().setze_wert(E_NEIN);
    }
    // Undoes the global state that SetUp and the tests leave behind: switch, catalogue path,
    // faults and networks. Faults are cleared before the networks they can be attached to.
    void TearDown() override
    {
        gib_sv_wasser_mitgenerationwerkstoffgruppen().setze_wert(E_NEIN);
        CWasserInfoBasis::setze_katalogdatei(falte_datei);
        CWasserStoerungen::loesche_alle_stoerungen();
        CWasserNetze::leere_netze();
    }
    // The first two key parts are fixed, so networks of one test differ by number and year alone.
    // They live in the static list of CWasserNetze until leere_netze clears it.
    static CWasserNetz* netz(const char* nummer, int jahr)
    {
        return CWasserNetze::neuesNetz(CWasserSchluessel(99, CQString("123"), CQString(nummer), jahr));
    }
    static CWasserInfoBasis* katalog(const char* name) { return CWasserInfoBasis::finde_katalog(CQString(name)); }

    CWasserStoerungTestZugriff fzugriff;
    CQString falte_datei;
};

// Reads the numbers from the labels, so the tests compare what is shown and not an internal index.
QStringList zeilennummern(const CWasserSchadenContainerWidget& seite)
{
    QStringList nummern;
    for (CWasserSchadenitem_widget* item : seite.gib_itemvector()) nummern << item->fnrLabel->text();
    return nummern;
}

// Traced for 100, 123 and 130: each survives two of the three cases. 100 is dropped for grau, 123
// for stahl and 130 for pe. 400 and 40X stay with grau alone, 720 and 72X with stahl alone, 430,
// 43X, 533 and 63X with pe alone. 113, 700, 200, #1 and 104 pass in the three cases. The list
// comparison also requires the input order to be kept.
TEST(WasserSchadensortFilter, JedeMaterialgruppeAltOderNachGeneration)
{
    const QStringList alle = {"100", "103", "113", "123", "130", "133", "400", "40X", "430", "43X", "533",
                              "63X", "720", "72X", "700", "200", "#1", "104"};
    struct Fall {
        bool grau, guss, stahl, pe;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {false, false, false, true,
         {"100", "103", "113", "123", "430", "43X", "533", "63X", "700", "200", "#1", "104"}},
        {true, false, false, false, {"113", "123", "130", "133", "400", "40X", "700", "200", "#1", "104"}},
        {false, false, true, false, {"100", "103", "113", "130", "133", "720", "72X", "700", "200", "#1", "104"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(filtere_wasser_schadensorte(alle, f.grau, f.guss, f.stahl, f.pe), f.erwartet)
            << f.grau << f.guss << f.stahl << f.pe;
}

TEST_F(WasserSchaeden, ZeilenFolgenDerSchadenliste)
{
    CWasserNetz* n = netz("1", 2014);
    CWasserStoerung s(n->gib_schluessel());
    s.setze_netz(n);
    // The first and third damage are remembered by address, which later shows that the middle one
    // was removed and not just the last.
    CWasserSchaden* a = s.neuer_schaden(true);
    s.neuer_schaden(true);
    CWasserSchaden* c = s.neuer_schaden(true);
    CWasserSchadenContainerWidget seite(nullptr, CQString("CWasserSchadenContainerWidget"));
    seite.setze_stoerung(&s);
    ASSERT_EQ(seite.gib_itemvector().size(), 3);
    EXPECT_EQ(zeilennummern(seite), QStringList({"1", "2", "3"}));
    for (CWasserSchadenitem_widget* item : seite.gib_itemvector()) EXPECT_TRUE(item->fdeleteButton->isEnabled());

    // The click goes through the row's own button, and pending events are run before rows and
    // labels are counted. Row 3 then has to be renumbered to 2.
    seite.gib_itemvector().at(1)->fdeleteButton->click();
    QApplication::processEvents();
    ASSERT_EQ(seite.gib_itemvector().size(), 2);
    EXPECT_EQ(zeilennummern(seite), QStringList({"1", "2"}));
    EXPECT_EQ(seite.gib_itemvector().at(0)->gib_schaden(), a);
    EXPECT_EQ(seite.gib_itemvector().at(1)->gib_schaden(), c);
    ASSERT_EQ(s.gib_schaeden().size(), 2u);
    EXPECT_EQ(s.gib_schaeden().front(), a);
    EXPECT_EQ(s.gib_schaeden().back(), c);

    // A new damage is the last row.
    seite.gib_kopf()->fneuerSchadenButton->click();
    ASSERT_EQ(seite.gib_itemvector().size(), 3);
    EXPECT_EQ(seite.gib_itemvector().back()->gib_schaden(), s.gib_schaeden().back());
    EXPECT_EQ(zeilennummern(seite), QStringList({"1", "2", "3"}));

    // A row of another page changes nothing.
    CWasserSchadenitem_widget fremd(nullptr, CQString("Schaden"), nullptr);
    seite.entferne_item_slot(&fremd);
    EXPECT_EQ(seite.gib_itemvector().size(), 3);
    EXPECT_EQ(s.gib_schaeden().size(), 3u);

    // Down to none: the fault holds no damage.
    while (!seite.gib_itemvector().isEmpty()) {
        // The front row is fetched anew on each pass because a removal changes the vector.
        seite.gib_itemvector().front()->fdeleteButton->click();
        QApplication::processEvents();
    }
    EXPECT_TRUE(s.gib_schaeden().empty());
    seite.setze_editierbar(false);
    EXPECT_FALSE(seite.gib_kopf()->isEnabled());
}

// The lock is set after the page was filled, so both slots have to ask the fault at the time of
// the call. They are called directly, which bypasses whatever state the buttons have.
TEST_F(WasserSchaeden, GesperrteStoerungBehaeltIhreSchaedenUndFremderSchadenWirftNicht)
{
    CWasserNetz* n = netz("1", 2014);
    CWasserStoerung s(n->gib_schluessel());
    s.setze_netz(n);
    s.neuer_schaden(true);
    s.neuer_schaden(true);
    CWasserSchadenContainerWidget seite(nullptr, CQString("CWasserSchadenContainerWidget"));
    seite.setze_stoerung(&s);
    s.setze_schreibschutz(true);
    seite.entferne_item_slot(seite.gib_itemvector().front());
    seite.neuer_schaden_slot();
    EXPECT_EQ(seite.gib_itemvector().size(), 2);
    EXPECT_EQ(s.gib_schaeden().size(), 2u);

    // The row's damage left the fault's list behind the page's back (still
    // alive, owned here): the row goes, the slot does not throw.
    s.setze_schreibschutz(false);
    // The getter returns a const list, hence the cast. The list holds plain pointers, so the
    // unique_ptr must take the first damage before erase drops the entry. The row can then still
    // reach a living object.
    auto& liste = const_cast<CWasserStoerung::Schadensliste&>(s.gib_schaeden());
    std::unique_ptr<CWasserSchaden> eigener(liste.front());
    liste.erase(liste.begin());
    orvesta::test::CLogMitschnitt log;
    EXPECT_NO_THROW(seite.entferne_item_slot(seite.gib_itemvector().front()));
    QApplication::processEvents();
    EXPECT_EQ(seite.gib_itemvector().size(), 1);
    EXPECT_EQ(s.gib_schaeden().size(), 1u);
    EXPECT_TRUE(log.zeilen.join('\n').contains(QStringLiteral("Schaden ist nicht in Liste enthalten")));
}

TEST_F(WasserSchaeden, OrtskatalogNachJahrUndOptionenDesBasisnetzes)
{
    // These three are checked up front, since a null pointer on both sides would compare equal in
    // the loop.
    ASSERT_TRUE(katalog("Schadensort_13") && katalog("Schadensort_A") && katalog("Schadensort"));
    struct Fall {
        int jahr;
        bool generation;
        bool pe;
        const char* katalog;
        bool eingeschraenkt;
    };
    // Year, generation switch and base flag choose the catalogue together. For 2012 the flag
    // decides between Schadensort_A and the restricted Schadensort, for 2010 without the flag the
    // switch decides between A and B, and 2014 leads to Schadensort_13.
    const Fall faelle[] = {
        {2014, false, true, "Schadensort_13", false},
        {2012, false, false, "Schadensort_A", false},
        {2012, false, true, "Schadensort", true},
        {2010, false, false, "Schadensort_A", false},
        {2010, true, false, "Schadensort_B", false},
    };
    for (const Fall& f : faelle) {
        CWasserNetze::leere_netze();
        gib_sv_wasser_mitgenerationwerkstoffgruppen().setze_wert(f.generation ? E_JA : E_NEIN);
        CWasserNetz* haupt = netz("1", f.jahr);
        CWasserNetz* neben = netz("2", f.jahr);
        // Only the base network's flags count.
        haupt->setze_bool(e_wn_b_optpe, f.pe);
        // The second network gets the opposite flag and the fault is attached to it. In the third
        // case, reading the wrong network would give Schadensort_A in place of the restricted
        // Schadensort.
        neben->setze_bool(e_wn_b_optpe, !f.pe);
        CWasserStoerung s(neben->gib_schluessel());
        s.setze_netz(neben);
        CWasserSchaden* d = s.neuer_schaden(true);
        CWasserSchadenitem_widget zeile(nullptr, CQString("Schaden"), nullptr);
        // The row picks its catalogues here, so switch, flags and network have to be set
        // beforehand.
        zeile.setze_schaden(d);
        EXPECT_EQ(zeile.fSOAuswahl->gib_infobasis(), katalog(f.katalog)) << f.jahr << f.katalog;
        EXPECT_EQ(zeile.fSOAuswahl->ist_eingeschraenkt(), f.eingeschraenkt) << f.jahr << f.katalog;
        EXPECT_EQ(zeile.fSUAuswahl->gib_infobasis(), katalog("Schadensursache"));
        // The damage holds the popup's own input interface, so the two are tied together while the
        // row exists.
        EXPECT_EQ(d->gib_so_interface(), zeile.fSOAuswahl->gib_eingabeinterface());
    }
}

TEST_F(WasserSchaeden, WahlSchreibtSchadenUndMarkiertDasFormular)
{
    CWasserNetz* haupt = netz("1", 2012);
    haupt->setze_bool(e_wn_b_optgrauguss, true);
    CWasserStoerung s(haupt->gib_schluessel());
    s.setze_netz(haupt);
    CWasserSchaden* d = s.neuer_schaden(true);
    // The stored code is 100, but with this year and flag the row shows 600. The two values differ
    // on purpose, so an unwanted write-back would be noticed.
    d->setze_string(e_wo_s_so, CQString("100"));
    Formular formular;
    CWasserSchadenContainerWidget seite(nullptr, CQString());
    // A page built without a name takes its class name as object name.
    EXPECT_EQ(seite.objectName(), QStringLiteral("CWasserSchadenContainerWidget"));
    seite.setze_erfassungswidget(&formular);
    seite.setze_stoerung(&s);
    CWasserSchadenitem_widget* zeile = seite.gib_itemvector().front();
    EXPECT_EQ(QString(zeile->fSOAuswahl->gib_text()), QStringLiteral("600"));

    // The same reading writes nothing; the form is still told.
    zeile->auswahl_geandert_slot(zeile->fSOAuswahl);
    // The stored 100 survives although the popup reads 600: the slot compares readings and does
    // not overwrite an unchanged choice with its displayed form.
    EXPECT_EQ(QString(d->gib_schadensort_gespeichert()), QStringLiteral("100"));
    EXPECT_EQ(formular.aufrufe, 1);
    EXPECT_TRUE(formular.letzter);

    zeile->fSUAuswahl->setze_text(CQString("10"));
    zeile->auswahl_geandert_slot(zeile->fSUAuswahl);
    EXPECT_EQ(QString(d->gib_string(e_wo_s_su)), QStringLiteral("10"));
    // The count rises from 1 to 2 for setting the text and calling the slot together, so
    // setze_text alone does not notify the form.
    EXPECT_EQ(formular.aufrufe, 2);

    // A foreign sender changes nothing.
    CPopupAuswahl fremd(nullptr);
    zeile->auswahl_geandert_slot(&fremd);
    EXPECT_EQ(formular.aufrufe, 2);

    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    seite.resize(800, 300);
    // Saving an image does not create missing directories, so the path is made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser"));
    EXPECT_TRUE(seite.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/wasser/schadenliste.png")));
}

// The row lives in an inner scope and is destroyed while the damage lives on. Its destructor has
// to take both interfaces back from the damage, which would otherwise keep pointers into a deleted
// widget.
TEST_F(WasserSchaeden, ZeileLoestSichVomSchaden)
{
    CWasserNetz* n = netz("1", 2013);
    CWasserStoerung s(n->gib_schluessel());
    s.setze_netz(n);
    CWasserSchaden* d = s.neuer_schaden(true);
    {
        CWasserSchadenitem_widget zeile(nullptr, CQString("Schaden"), nullptr);
        zeile.setze_schaden(d);
        zeile.setze_nummer(1);
        EXPECT_EQ(zeile.fnrLabel->text(), QStringLiteral("1"));
        EXPECT_NE(d->gib_su_interface(), nullptr);
        // No location has been stored, so the popup stays empty and shows no default entry.
        EXPECT_TRUE(QString(zeile.fSOAuswahl->gib_text()).isEmpty());
    }
    EXPECT_EQ(d->gib_so_interface(), nullptr);
    EXPECT_EQ(d->gib_su_interface(), nullptr);
}

}  // namespace
