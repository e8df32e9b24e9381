/*
 * Drives the general network page by handing it a network record and a CNetzWerte set, then checks
 * the widgets, the values collected from the page and the key inside the record. The usual path is
 * setze_netz, then zeige_netzdaten, then an edit, then uebernehme_netzdaten; the order matters
 * because a selection writes the key only after the first display. The pick lists are filled from
 * the record's key, while counts, voltage, energy and the mail texts come from the value set.
 * Previous-year figures go to separate labels through zeige_vorjahr. Tests that loop over several
 * cases build their own page for each case, so nothing shown earlier can satisfy a later check.
 */
#include "zevav/master/cnetzallg_b_xuev.h"

#include "tests/zevav/master/xuev_testhilfe.h"
#include "zevav/master/netzseiten_hilfen.h"
#include "zevav/master/xuev_seitenhilfen.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/vdnnetzwerte.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace xuev_test;

namespace {

// The fixture object is new for each test, so fseite starts without a network and without a first
// display every time.
class NetzAllgBXuev : public XuevTest {
protected:
    Cnetzallg_b_xuev fseite{nullptr, CQString("wi_allgb_xuev")};

    static CNetzWerte werte()
    {
        // The key codes are left out on purpose: network type, star point and earth fault must
        // reach the page through the record's key, not through these values.
        CNetzWerte w;
        w.fnennspannung = CQString(QStringLiteral("20"));
        w.fenergie = CQString(QStringLiteral("12"));
        w.fanzahl_netze = 3;
        w.fkunden = 4711;
        // One stored text holds both mail addresses, the internal one before the "#" and the
        // external one after it.
        w.fbetriebsstuetzpunkt = CQString(QStringLiteral("intern@x#extern@y"));
        return w;
    }

    void zeige(const std::shared_ptr<CGGDatensatz>& n, const CNetzWerte& w = werte())
    {
        // The network has to be handed over first, since its key and mode decide what the
        // following display may fill.
        fseite.setze_netz(n, false);
        fseite.zeige_netzdaten(n->gib_schluessel_wert(), w, false);
    }
};

TEST_F(NetzAllgBXuev, ValuesAndKeyCodesAreShownAndReadBack)
{
    auto n = netz(2, 2016, 3);  // star point 2, network type 2, earth fault 1
    zeige(n);
    EXPECT_EQ(fseite.vNAUn->text(), QStringLiteral("20"));
    EXPECT_EQ(fseite.vNANa->value(), 3);
    EXPECT_EQ(fseite.vNANk->value(), 4711);
    // Network type and earth fault are displayed one higher than the key stores them: 2 appears as
    // "3" and 1 as "2". The star point is displayed unchanged, 2 as "2".
    EXPECT_EQ(fseite.wNANa->gib_text(), QStringLiteral("3"));
    EXPECT_EQ(fseite.wNASp->gib_text(), QStringLiteral("2"));
    EXPECT_EQ(fseite.wNAEf->gib_text(), QStringLiteral("2"));
    EXPECT_EQ(fseite.fmail->text(), QStringLiteral("intern@x"));
    EXPECT_EQ(fseite.extfmail->text(), QStringLiteral("extern@y"));

    // Only two widgets are edited. Collecting must return 5 and 4 from them and the displayed
    // values from the rest.
    fseite.vNANa->setValue(5);
    fseite.wNASp->setze_text(CQString(QStringLiteral("4")));
    CNetzWerte aus;
    // The 9s are markers: reading 0 afterwards proves that the page writes both sums itself
    // instead of leaving the caller's values.
    aus.fstationen_summe = 9;
    aus.fanlagen_summe = 9;
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.fnennspannung, QStringLiteral("20"));
    // The shift of the display is undone on the way back, so the "3" in the field returns as 2.
    EXPECT_EQ(aus.fnetzart, 2);
    EXPECT_EQ(aus.fsternpunkt, 4);
    EXPECT_EQ(aus.ferdschluss, 1);
    EXPECT_EQ(aus.fanzahl_netze, 5);
    EXPECT_EQ(aus.fkunden, 4711);
    EXPECT_EQ(aus.fenergie, QStringLiteral("12"));
    EXPECT_EQ(aus.fstationen_summe, 0);
    EXPECT_EQ(aus.fanlagen_summe, 0);
    EXPECT_EQ(aus.fbetriebsstuetzpunkt, QStringLiteral("intern@x#extern@y"));
}

TEST_F(NetzAllgBXuev, UnsetValuesAndMailTexts)
{
    // Each case gives the stored text, the two parts expected in the mail fields and the text
    // expected when the page is collected.
    struct Fall {
        const char* gespeichert;
        const char* intern;
        const char* extern_;
        const char* zurueck;
    };
    // Collecting always joins with "#", so an empty text returns as "#" and "nur" as "nur#". A
    // third part is dropped: "a#b#c" fills the fields with "a" and "b" and returns as "a#b".
    for (const Fall& f : {Fall{"", "", "", "#"}, Fall{"nur", "nur", "", "nur#"}, Fall{"a#b#c", "a", "b", "a#b"}}) {
        leere();
        Cnetzallg_b_xuev seite(nullptr, CQString("wi_allgb_xuev"));
        auto n = netz(2, 2016, 3);
        CNetzWerte w = werte();
        // A spin box has no empty state, so UNSET is displayed as 0 and can no longer be told from
        // a real 0 when it is collected.
        w.fkunden = UNSET;
        w.fanzahl_netze = UNSET;
        w.fbetriebsstuetzpunkt = CQString(QString::fromLatin1(f.gespeichert));
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), w, false);
        EXPECT_EQ(seite.vNANk->value(), 0);
        EXPECT_EQ(seite.vNANa->value(), 0);
        EXPECT_EQ(seite.fmail->text(), QString::fromLatin1(f.intern));
        EXPECT_EQ(seite.extfmail->text(), QString::fromLatin1(f.extern_));
        CNetzWerte aus;
        seite.uebernehme_netzdaten(aus);
        EXPECT_EQ(aus.fbetriebsstuetzpunkt, QString::fromLatin1(f.zurueck));
        EXPECT_EQ(aus.fkunden, 0) << "an untouched spin box gives 0";
    }
}

TEST_F(NetzAllgBXuev, PreviousYearShowsCodesAndLeavesUnsetEmpty)
{
    zeige(netz(2, 2016, 3));
    CNetzWerte vor = werte();
    vor.fnetzart = 3;
    // Unlike the spin boxes, the previous-year labels keep UNSET apart from 0 by staying empty.
    vor.fsternpunkt = UNSET;
    vor.fstationen_summe = 17;
    vor.fanlagen_summe = 4;
    vor.fstationen20 = UNSET;
    fseite.zeige_vorjahr(vor);
    EXPECT_EQ(fseite.aNANa->text(), QStringLiteral("3"));
    EXPECT_EQ(fseite.aNASp->text(), QString());
    EXPECT_EQ(fseite.aNASta->text(), QStringLiteral("17"));
    EXPECT_EQ(fseite.aNAuW->text(), QStringLiteral("4"));
    EXPECT_EQ(fseite.aNAKu->text(), QString());
    EXPECT_EQ(fseite.aNANk->text(), QStringLiteral("4711"));
    // aNANa1 carries the number of networks, whereas aNANa above carries the network type. Both
    // read "3" here, but from different fields.
    EXPECT_EQ(fseite.aNANa1->text(), QStringLiteral("3"));
}

TEST_F(NetzAllgBXuev, StoredModeOAMakesThePageInactive)
{
    // The third argument is the only difference from the other tests, which pass 3. With 2 the
    // page neither displays nor collects.
    auto n = netz(2, 2016, 2);
    zeige(n);
    EXPECT_EQ(fseite.vNANk->value(), 0);
    fseite.zeige_vorjahr(werte());
    // The label still carries its own name as text, which shows that zeige_vorjahr returned
    // without touching it.
    EXPECT_EQ(fseite.aNANk->text(), QStringLiteral("aNANk"));
    CNetzWerte aus;
    // The 77 must survive. If the inactive page collected anyway, the 0 in its empty spin box
    // would overwrite the caller's count.
    aus.fkunden = 77;
    fseite.uebernehme_netzdaten(aus);
    EXPECT_EQ(aus.fkunden, 77);
}

TEST_F(NetzAllgBXuev, SelectionsWriteTheKeyOnlyAfterTheFirstDisplay)
{
    auto n = netz(2, 2016, 3);
    fseite.setze_netz(n, false);
    // A selection of "1" would store 0 as network type. The key still holding 2 shows that the
    // signal is ignored until values have been displayed.
    fseite.wNANa->setze_text(CQString(QStringLiteral("1")));
    emit fseite.wNANa->auswahl_geandert_signal(fseite.wNANa);
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(2)) << "before the first display";
    fseite.zeige_netzdaten(n->gib_schluessel_wert(), werte(), false);
    struct Fall {
        CPopupAuswahl* feld;
        const char* code;
    };
    int neu_gebaut = 0;
    // The hook is shared beyond this page, and the lambda counts in a local variable, so it must
    // be removed again before the test ends.
    netzseiten::erfassungsvorlage_aktualisierung() = [&neu_gebaut] { ++neu_gebaut; };
    // The star point is set to "4" twice: the first time changes the key from 2 to 4 and rebuilds,
    // the second finds 4 already there. Network type and earth fault change as well but trigger no
    // rebuild, which leaves a count of 1.
    for (const Fall& f : {Fall{fseite.wNANa, "1"}, Fall{fseite.wNASp, "4"}, Fall{fseite.wNASp, "4"},
                          Fall{fseite.wNAEf, "3"}}) {
        f.feld->setze_text(CQString(QString::fromLatin1(f.code)));
        emit f.feld->auswahl_geandert_signal(f.feld);
    }
    netzseiten::erfassungsvorlage_aktualisierung() = nullptr;
    EXPECT_EQ(neu_gebaut, 1) << "only a changed star point rebuilds the entry views";
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(0));
    EXPECT_EQ(n->schluessel.sternpunkt, static_cast<ESternpunkt>(4));
    EXPECT_EQ(n->schluessel.erdschluss, static_cast<EErdschlusserfassung>(2));
    n->setze_schreibschutz(true);
    // The empty field would mean UNSET, but write protection keeps the stored 0. Once protection
    // is lifted, the same signal with the same empty field does write UNSET.
    fseite.wNANa->leere_auswahl();
    emit fseite.wNANa->auswahl_geandert_signal(fseite.wNANa);
    EXPECT_EQ(n->schluessel.netzart, static_cast<ENetzart>(0)) << "a protected key stays";
    n->setze_schreibschutz(false);
    emit fseite.wNANa->auswahl_geandert_signal(fseite.wNANa);
    EXPECT_EQ(static_cast<int>(n->schluessel.netzart), UNSET);
}

TEST_F(NetzAllgBXuev, StarPointWithoutCodeWarnsAndEmptiesTheField)
{
    auto n = netz(2, 2016, 3);
    zeige(n);
    // 7 is a marker that differs from the displayed 2 and the entered "3", so an unwanted write to
    // the key would be noticed.
    n->schluessel.sternpunkt = static_cast<ESternpunkt>(7);
    QString titel, text;
    // The message box is modal and blocks the emit below, so the answer has to be queued
    // beforehand. The timer fires inside the box's own event loop, notes its texts and clicks a
    // button to let the test go on.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        titel = box->windowTitle();
        text = box->text();
        box->buttons().first()->click();
    });
    fseite.wNASp->setze_text(CQString(QStringLiteral("3")));
    emit fseite.wNASp->auswahl_geandert_signal(fseite.wNASp);
    EXPECT_EQ(titel, QStringLiteral("Fehler in Auswahl"));
    EXPECT_EQ(text, QStringLiteral("3 ist keine gültige Kennziffer!"));
    EXPECT_EQ(fseite.wNASp->gib_text(), QString());
    EXPECT_EQ(static_cast<int>(n->schluessel.sternpunkt), 7) << "the key keeps its values";
    // Signals left blocked after the field was emptied would silence the page for all later
    // changes.
    EXPECT_FALSE(fseite.signalsBlocked());
}

TEST_F(NetzAllgBXuev, CaptionsByVoltageGroup)
{
    // 0 and 4 lie just outside the medium-voltage range, 1 and 3 are its two ends.
    for (int gruppe : {0, 1, 3, 4}) {
        leere();
        Cnetzallg_b_xuev seite(nullptr, CQString("wi_allgb_xuev"));
        auto n = netz(gruppe, 2016, 3);
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), werte(), false);
        const bool ms = gruppe >= 1 && gruppe <= 3;
        EXPECT_EQ(seite.AnzahlKunden->text(),
                  ms ? QStringLiteral("Anzahl Netzkunden (MS+NS):") : QStringLiteral("Anzahl Netzkunden:"));
        EXPECT_EQ(seite.AnzahlOrtsnetz->text(),
                  ms ? QStringLiteral("Summe Stationen:") : QStringLiteral("Summe Kundenstationen:"));
    }
}

TEST_F(NetzAllgBXuev, CustomerCountLockedByComponentsAndFromYear2015)
{
    struct Fall {
        uint32_t jahr;
        bool komponenten;
        bool aktiv;
    };
    // Only 2014 without components leaves the count editable. Components lock it in 2014, and 2015
    // locks it without any.
    for (const Fall& f : {Fall{2014, false, true}, Fall{2014, true, false}, Fall{2015, false, false}}) {
        leere();
        Cnetzallg_b_xuev seite(nullptr, CQString("wi_allgb_xuev"));
        auto n = netz(2, f.jahr, 3);
        if (f.komponenten) n->setze_komponenten({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false);
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->gib_schluessel_wert(), werte(), false);
        // Enabled by hand so that the check below proves that granting write permission actively
        // disables this sum field again.
        seite.vNAuW->setEnabled(true);
        seite.setze_schreibberechtigung(true);
        EXPECT_EQ(seite.vNANk->isEnabled(), f.aktiv) << f.jahr << " " << f.komponenten;
        EXPECT_FALSE(seite.vNAuW->isEnabled());
    }
}

TEST_F(NetzAllgBXuev, ComponentChangeShowsTheNetworkCount)
{
    auto n = netz(2, 2016, 3);
    zeige(n);
    // A count derived from components replaces the displayed 4711 and locks the field, because it
    // is no longer entered by hand.
    n->addiere_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 120);
    EXPECT_FALSE(fseite.komponentendaten_geaendert());
    EXPECT_EQ(fseite.vNANk->value(), 120);
    EXPECT_FALSE(fseite.vNANk->isEnabled());
    // With 0 there is no derived count: the field opens for input again and keeps the 120 it last
    // displayed.
    n->setze_vdn_netzwert(E_VDN_NETZ_NETZKUNDEN, 0);
    EXPECT_FALSE(fseite.aktualisiere_kundenzahl());
    EXPECT_EQ(fseite.vNANk->value(), 120) << "a count of 0 is not shown";
    EXPECT_TRUE(fseite.vNANk->isEnabled());
    n->setze_schreibschutz(true);
    // Disabled by hand because the count is still 0, and a writable record would have the field
    // enabled. Staying disabled shows that a protected record stops the update; the return value
    // is true in that case.
    fseite.vNANk->setEnabled(false);
    EXPECT_TRUE(fseite.komponentendaten_geaendert());
    EXPECT_FALSE(fseite.vNANk->isEnabled()) << "a protected record keeps the field as it is";
}

TEST_F(NetzAllgBXuev, FormTextsFitAndScreenshot)
{
    auto n = netz(2, 2016, 3);
    zeige(n);
    fseite.zeige_vorjahr(werte());
    fseite.setze_vorjahresfarbe();
    EXPECT_EQ(fseite.objectName(), QStringLiteral("ui_netzallg_b_xuev"));
    // Searching for QObject rather than QWidget also finds the two layouts, which are not widgets.
    for (const char* name : {"vNAuW", "vNASta", "vNAKu", "anz_vorjahr", "gridLayout", "gridLayout_2"})
        EXPECT_NE(fseite.findChild<QObject*>(QString::fromLatin1(name)), nullptr) << name;
    bild(&fseite, "netz_xuev_allg_b.png");
}

}  // namespace
