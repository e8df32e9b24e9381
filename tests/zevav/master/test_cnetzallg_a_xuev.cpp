/*
 * Exercises the general-data page of an xuev network, from loading a record and its values to
 * reading them back. A network is bound with setze_netz(), then zeige_netzdaten() fills the
 * inputs, and uebernehme_netzdaten() copies them into a fresh value record for comparison. Voltage
 * group, report year and capture mode decide which rows appear, which values return and whether
 * the page takes part at all. The choice of a feeding network runs through a replaceable global
 * function, so tests can answer it without a dialog.
 */
#include "zevav/master/cnetzallg_a_xuev.h"

#include "tests/zevav/master/xuev_testhilfe.h"
#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/shell/ccombobutton.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>

using namespace xuev_test;

namespace {

class NetzAllgAXuev : public XuevTest {
protected:
    // The function installed by a test captures that test's locals by reference. It is global and
    // would outlive them, so it is cleared here for whichever test runs next.
    ~NetzAllgAXuev() override { xuev_seiten::gib_einspeisenetz_wahl() = nullptr; }

    Cnetzallg_a_xuev fseite{nullptr, CQString("wi_allga_xuev")};

    // The counts differ from one another, so a value landing in the wrong input shows up as a
    // wrong number. fnetzart is not assigned here; the page takes the network type from the key.
    static CNetzWerte werte(int gruppe)
    {
        CNetzWerte w;
        w.fspgruppe = gruppe;
        w.fnennspannung = CQString(QStringLiteral("10"));
        w.ffreileitung0 = 12.5;
        w.fnetzwert3 = CQString(QStringLiteral("7"));
        w.fanlagen_summe = 2;
        w.fstationen_summe = 30;
        w.fkunden = 900;
        w.fnetzwert4 = 400;
        w.fnetzwert5 = 50;
        w.fenergie = CQString(QStringLiteral("3"));
        w.fanzahl_netze = 1;
        w.fbetriebsstuetzpunkt = CQString(QStringLiteral("a@x#b@y"));
        return w;
    }

    // The order matters: the page needs its network before the values for that network's key
    // arrive. Tests that check behaviour between the two steps call them separately.
    void zeige(Cnetzallg_a_xuev& seite, const std::shared_ptr<CGGDatensatz>& n, const CNetzWerte& w)
    {
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), w, false);
    }
};

TEST_F(NetzAllgAXuev, ValuesAreShownAndReadBackByVoltageGroup)
{
    struct Fall {
        int gruppe;
        int stationen;   // expected fstationen_summe
        int haus;        // expected fnetzwert4
        int verteiler;   // expected fnetzwert5
    };
    // Reading back depends on the group, not just on the inputs: group 2 returns 0 for fnetzwert4
    // and fnetzwert5, group 5 also for fstationen_summe. The inputs themselves still hold 30 and
    // 400 in all three cases, as the checks below show.
    for (const Fall& f : {Fall{0, 30, 400, 50}, Fall{2, 30, 0, 0}, Fall{5, 0, 0, 0}}) {
        leere();
        SCOPED_TRACE(f.gruppe);
        Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
        auto n = netz(f.gruppe, 2016, 2);
        zeige(seite, n, werte(f.gruppe));
        EXPECT_EQ(seite.vNAuW->value(), 2);
        EXPECT_EQ(seite.vNASta->value(), 30);
        EXPECT_EQ(seite.vNAHa->value(), 400);
        // The selection shows the key's network type plus one: type 2 appears as "3" and is read
        // back as 2.
        EXPECT_EQ(seite.wNANa->gib_text(), QStringLiteral("3"));
        CNetzWerte aus;
        aus.fspgruppe = f.gruppe;
        seite.uebernehme_netzdaten(aus);
        EXPECT_EQ(aus.fnennspannung, QStringLiteral("10"));
        EXPECT_EQ(aus.fnetzart, 2);
        EXPECT_DOUBLE_EQ(aus.ffreileitung0, 12.5);
        EXPECT_EQ(aus.fnetzwert3, QStringLiteral("7"));
        EXPECT_EQ(aus.fanlagen_summe, 2);
        EXPECT_EQ(aus.fstationen_summe, f.stationen);
        EXPECT_EQ(aus.fnetzwert4, f.haus);
        EXPECT_EQ(aus.fnetzwert5, f.verteiler);
        EXPECT_EQ(aus.fkunden, 900);
        EXPECT_EQ(aus.fenergie, QStringLiteral("3"));
        EXPECT_EQ(aus.fbetriebsstuetzpunkt, QStringLiteral("a@x#b@y"));
    }
}

TEST_F(NetzAllgAXuev, OverheadLineZeroTextsStoreZero)
{
    auto n = netz(2, 2016, 2);
    zeige(fseite, n, werte(2));
    for (const char* text : {"", "0", "0."}) {
        fseite.vNAFlL->setText(QString::fromLatin1(text));
        CNetzWerte aus;
        // Starting from 5 proves that the page really writes 0 for these texts and does not just
        // leave the field alone.
        aus.ffreileitung0 = 5;
        fseite.uebernehme_netzdaten(aus);
        EXPECT_EQ(aus.ffreileitung0, 0.0) << text;
    }
    // The decimal comma is accepted on input and must give 3.25, not 3 or 0.
    fseite.vNAFlL->setText(QStringLiteral("3,25"));
    CNetzWerte aus;
    fseite.uebernehme_netzdaten(aus);
    EXPECT_DOUBLE_EQ(aus.ffreileitung0, 3.25);
}

TEST_F(NetzAllgAXuev, RowsByVoltageGroup)
{
    struct Fall {
        int gruppe;
        bool umspannwerke;
        bool ortsnetz;
        bool ns_zeilen;
        const char* kunden;
    };
    // Group 0 hides the vNAuW row, group 5 the vNASta row, and only group 0 shows vNAHa and vNANv.
    // Group 2 is the one whose customer label names both levels.
    for (const Fall& f : {Fall{0, false, true, true, "Anzahl Netzkunden:"},
                          Fall{2, true, true, false, "Anzahl Netzkunden (MS+NS):"},
                          Fall{5, true, false, false, "Anzahl Netzkunden:"}}) {
        leere();
        SCOPED_TRACE(f.gruppe);
        Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
        zeige(seite, netz(f.gruppe, 2016, 2), werte(f.gruppe));
        // isHidden() reports the row's own state. isVisible() would be false for any child as long
        // as the page itself is not on screen, and would prove nothing here.
        EXPECT_EQ(!seite.AnzahlStat->isHidden(), f.umspannwerke);
        EXPECT_EQ(!seite.vNAuW->isHidden(), f.umspannwerke);
        EXPECT_EQ(!seite.AnzahlOrtsnetz->isHidden(), f.ortsnetz);
        EXPECT_EQ(!seite.vNASta->isHidden(), f.ortsnetz);
        EXPECT_FALSE(seite.aNASta->isHidden()) << "the previous-year label stays";
        EXPECT_EQ(!seite.vNAHa->isHidden(), f.ns_zeilen);
        EXPECT_EQ(!seite.vNANv->isHidden(), f.ns_zeilen);
        EXPECT_EQ(seite.AnzahlKunden->text(), QString::fromUtf8(f.kunden));
        EXPECT_TRUE(seite.buttonGroupNSBezVerwendung->isHidden());
    }
}

TEST_F(NetzAllgAXuev, ReferenceNetworkUntil2014AndTheNoticeFrom2015)
{
    // These two years sit on either side of the change: in 2014 the check box group is shown and
    // the notice hidden, in 2015 the reverse. The check box stays checked in both, even while its
    // group is hidden.
    for (uint32_t jahr : {2014u, 2015u}) {
        leere();
        Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
        CNetzWerte w = werte(0);
        w.fanzahl_netze = 0;
        zeige(seite, netz(0, jahr, 2, "XUEV_NS1"), w);
        EXPECT_TRUE(seite.vNAUn->isHidden());
        EXPECT_TRUE(seite.wNANa->isHidden());
        EXPECT_TRUE(seite.vNAFlL->isHidden());
        EXPECT_TRUE(seite.vNASta->isHidden());
        EXPECT_FALSE(seite.vNANk->isHidden());
        EXPECT_FALSE(seite.vNAHa->isHidden());
        EXPECT_FALSE(seite.vNAEn->isHidden());
        EXPECT_TRUE(seite.checkBoxNSBezVerwendung->isChecked());
        EXPECT_EQ(seite.buttonGroupNSBezVerwendung->isHidden(), jahr == 2015);
        EXPECT_EQ(seite.netzStatus->isHidden(), jahr == 2014);
        EXPECT_EQ(seite.netzStatus->text().startsWith(QStringLiteral("Ab Berichtsjahr 2015")), jahr == 2015);
        // Callers of gib_nbbutton() must therefore expect a null pointer; an ordinary network of
        // group 0 does get a button.
        EXPECT_EQ(seite.gib_nbbutton(), nullptr) << "the reference network has no feeding network";
    }
}

TEST_F(NetzAllgAXuev, StoredModeOBOrUnstoredDefaultMakesThePageInactive)
{
    // Capture mode 3 turns the page off. Display, previous-year labels and reading back then do
    // nothing: the count stays 0 instead of 900, the label keeps its placeholder text, and the 5
    // in the target record survives.
    auto n = netz(2, 2016, 3);
    zeige(fseite, n, werte(2));
    EXPECT_FALSE(fseite.ist_seite_aktiv());
    EXPECT_EQ(fseite.vNANk->value(), 0);
    fseite.zeige_vorjahr(werte(2));
    EXPECT_EQ(fseite.aNANk->text(), QStringLiteral("aNANk"));
    CNetzWerte aus;
    aus.fkunden = 5;
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.fkunden, 5);

    // This record counts as not stored, so the general setting supplies the capture mode instead
    // of the record.
    auto ungespeichert = netz_test::netz(netz_test::schluessel(2, "1234", "NEU", 2016), 2);
    Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
    zeige(seite, ungespeichert, werte(2));
    EXPECT_FALSE(seite.ist_seite_aktiv()) << "the capture-mode setting defaults to 1";
}

TEST_F(NetzAllgAXuev, PreviousYearLabels)
{
    zeige(fseite, netz(0, 2016, 2), werte(0));
    CNetzWerte vor = werte(0);
    // An unset previous-year value must give an empty label; printing 0 would look like a real
    // count.
    vor.fkunden = UNSET;
    vor.ffreileitung0 = UNSET;
    vor.fnetzart = 2;
    fseite.zeige_vorjahr(vor);
    EXPECT_EQ(fseite.aNANk->text(), QString());
    EXPECT_EQ(fseite.aNAFlL->text(), QString());
    // The previous-year label prints the number as it is, without the plus one used by the wNANa
    // selection.
    EXPECT_EQ(fseite.aNANa->text(), QStringLiteral("2"));
    EXPECT_EQ(fseite.aNAHa->text(), QStringLiteral("400"));
    EXPECT_EQ(fseite.aNAKo->text(), QString());
}

TEST_F(NetzAllgAXuev, NetworkTypeGoesIntoTheKeyOnlyAfterTheFirstDisplay)
{
    auto n = netz(2, 2016, 2);
    // Only the network is bound, nothing is displayed yet. A selection signal in this state must
    // not reach the key, or filling the form could overwrite the stored type.
    fseite.setze_netz(n, false);
    fseite.wNANa->setze_text(CQString(QStringLiteral("1")));
    emit fseite.wNANa->auswahl_geandert_signal(fseite.wNANa);
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(2));
    fseite.zeige_netzdaten(n->gib_schluessel_wert(), werte(2), false);
    // Displaying the values has put the key's type back into the field, so the text is set again.
    // Code "1" is stored as type 0, one less than shown.
    fseite.wNANa->setze_text(CQString(QStringLiteral("1")));
    emit fseite.wNANa->auswahl_geandert_signal(fseite.wNANa);
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(0));
    emit fseite.wNAKo->auswahl_geandert_signal(fseite.wNAKo);
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(0)) << "other fields change nothing";
}

TEST_F(NetzAllgAXuev, FeedingNetworkIsChosenAndDeletedInTheRecord)
{
    auto mittel = netz(2, 2016, 2, "MS1");
    auto n = netz(0, 2016, 2, "NS1");
    fseite.setze_netz(n, false);
    // Binding the same network a second time must not add a second button; the count below has to
    // stay at 1.
    fseite.setze_netz(n, false);
    ASSERT_NE(fseite.gib_nbbutton(), nullptr);
    EXPECT_EQ(fseite.findChildren<CComboButton*>().size(), 1);
    EXPECT_FALSE(fseite.einspeiseNetz->isHidden());
    EXPECT_EQ(fseite.einspeiseNetz->text(), QString()) << "no feeding network yet";

    int gefragt = 0;
    // Stands in for the selection dialog. The page passes its own record and takes the returned
    // network as the feeding one, writing that network's key into the record at once.
    xuev_seiten::gib_einspeisenetz_wahl() = [&](const std::shared_ptr<CGGDatensatz>& fuer) {
        ++gefragt;
        EXPECT_EQ(fuer, n);
        return mittel;
    };
    fseite.combobutton_gedrueckt(0);
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(n->gib_keyeinspeisenetz().netz_nr, QStringLiteral("MS1"));
    EXPECT_FALSE(fseite.einspeiseNetz->text().isEmpty());

    // An empty pointer means the user cancelled, and the earlier choice must remain.
    xuev_seiten::gib_einspeisenetz_wahl() = [](const std::shared_ptr<CGGDatensatz>&) {
        return std::shared_ptr<CGGDatensatz>();
    };
    const QString vorher = fseite.einspeiseNetz->text();
    fseite.combobutton_gedrueckt(0);
    EXPECT_EQ(fseite.einspeiseNetz->text(), vorher) << "a cancelled choice changes nothing";

    // The id gets a real value first, so the check for -1 shows that deleting resets it along with
    // the key and the displayed text.
    n->setze_ideinspeisenetz(7);
    fseite.deleteNBSlot();
    EXPECT_EQ(fseite.einspeiseNetz->text(), QString());
    EXPECT_TRUE(n->gib_keyeinspeisenetz().netz_nr.isEmpty());
    EXPECT_EQ(n->gib_ideinspeisenetz(), -1);

    fseite.setze_schreibberechtigung(false);
    EXPECT_FALSE(fseite.gib_nbbutton()->isEnabled());
    fseite.setze_schreibberechtigung(true);
    EXPECT_TRUE(fseite.gib_nbbutton()->isEnabled());
}

TEST_F(NetzAllgAXuev, ProtectedNetworkOffersNoMenuAndKeepsItsFeedingNetwork)
{
    auto mittel = netz(2, 2016, 2, "MS1");
    auto n = netz(0, 2016, 2, "NS1");
    // The key is set before binding, because setze_netz() alone already fills the feeding-network
    // text; no zeige_netzdaten() is needed for it.
    n->setze_keyeinspeisenetz(mittel->gib_schluessel_wert());
    fseite.setze_netz(n, false);
    EXPECT_FALSE(fseite.einspeiseNetz->text().isEmpty());
    // Write protection is set after binding, so the slots have to ask the record at the moment
    // they run. Once it is lifted, the same slot builds exactly one menu.
    n->setze_schreibschutz(true);
    fseite.rm_NBbuttonSlot(fseite.gib_nbbutton());
    EXPECT_TRUE(fseite.gib_nbbutton()->findChildren<QMenu*>().isEmpty());
    fseite.deleteNBSlot();
    EXPECT_EQ(n->gib_keyeinspeisenetz().netz_nr, QStringLiteral("MS1"));
    n->setze_schreibschutz(false);
    fseite.rm_NBbuttonSlot(fseite.gib_nbbutton());
    EXPECT_EQ(fseite.gib_nbbutton()->findChildren<QMenu*>().size(), 1);
}

TEST_F(NetzAllgAXuev, CustomerCountRules)
{
    struct Fall {
        uint32_t jahr;
        bool komponenten;
        bool aktiv;
    };
    // For group 2 the customer count can be edited in 2014 only while the record has no component
    // counts; the 3 in the third place is enough to lock it. In 2015 it is locked even without
    // components.
    for (const Fall& f : {Fall{2014, false, true}, Fall{2014, true, false}, Fall{2015, false, false}}) {
        leere();
        Cnetzallg_a_xuev seite(nullptr, CQString("wi_allga_xuev"));
        auto n = netz(2, f.jahr, 2);
        if (f.komponenten) n->setze_komponenten({0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false);
        zeige(seite, n, werte(2));
        // Write permission is granted on purpose: the rules above must keep the field locked even
        // then.
        seite.setze_schreibberechtigung(true);
        EXPECT_EQ(seite.vNANk->isEnabled(), f.aktiv) << f.jahr << " " << f.komponenten;
    }

    auto n = netz(2, 2016, 2, "N2");
    zeige(fseite, n, werte(2));
    // Without a stored customer value in the record, the refresh leaves the displayed 900 and the
    // field's enabled state alone.
    fseite.komponentendaten_geaendert();
    EXPECT_EQ(fseite.vNANk->value(), 900) << "no value 2: nothing shown";
    EXPECT_TRUE(fseite.vNANk->isEnabled());
    // Once the record holds 1500, that number replaces the typed one and the field is locked,
    // since the count now comes from the record.
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 1500);
    fseite.aktualisiere_kundenzahl();
    EXPECT_EQ(fseite.vNANk->value(), 1500);
    EXPECT_FALSE(fseite.vNANk->isEnabled());
}

TEST_F(NetzAllgAXuev, FormTextsFitAndScreenshot)
{
    // A feeding network is assigned so that its text is filled too when the picture is taken, next
    // to the current and previous-year values.
    auto mittel = netz(2, 2016, 2, "MS1");
    auto n = netz(0, 2016, 2, "NS1");
    n->setze_keyeinspeisenetz(mittel->gib_schluessel_wert());
    zeige(fseite, n, werte(0));
    fseite.zeige_vorjahr(werte(0));
    fseite.setze_vorjahresfarbe();
    fseite.setze_schreibberechtigung(true);
    EXPECT_EQ(fseite.objectName(), QStringLiteral("ui_netzallg_a_xuev"));
    // Looking the check box up by name ensures that the widget's object name matches its member
    // name, not only that the member exists.
    EXPECT_NE(fseite.findChild<QCheckBox*>(QStringLiteral("checkBoxNSBezVerwendung")), nullptr);
    bild(&fseite, "netz_xuev_allg_a.png");
}

}  // namespace
