// The filters of the model lists and editors: what they show of a key,
// what they report, and what stays usable once a choice caller locked them.
#include "asset/cfiltermodellwidget.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QToolButton>

namespace {

using orvesta::test::CMengenFensterRahmen;

// Each test gets its own frahmen, and a failed assertion in SetUp skips the test body, so a filter
// is only built once the frame is ready.
class ModellFilter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString(); }

    // Builds a model object whose fault code sits in sternpunkt and whose model number sits in
    // netz_nr: modell(2, "E2", "N") gives code 2 and number N. The key is finished before it is
    // copied into the object, and the labels are set after that copy.
    static CBasisMengeObject modell(int schaden, const char* evu = "", const char* nummer = "")
    {
        CBasisMengeObject o;
        CBasisMengeKey k = CMengenFensterRahmen::schluessel(evu, 0, 3, 1, 4, 99999999);
        k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(schaden);
        k.fnetzschluessel.netz_nr = CQString(nummer);
        o.fschluessel = k;
        o.setze_beschriftungen();
        return o;
    }
    static CPopupAuswahl* feld(QWidget& w, const char* name) { return w.findChild<CPopupAuswahl*>(name); }
    // isHidden is true only for a widget that was hidden itself, so the check also works on a
    // filter that was never shown, as in the test of the locked key. isVisible would be false for
    // all children there.
    static bool sichtbar(QWidget& w, const char* name) { return !w.findChild<QWidget*>(name)->isHidden(); }

    CMengenFensterRahmen frahmen;
};

TEST_F(ModellFilter, StoerungUndKeineAngabeZeigen)
{
    // Code 0 and the unset value 99999999 must look alike: both show the prompt instead of a
    // label. Operator and model number are empty here too.
    for (int code : {0, 99999999}) {
        CFilterAlterungsModellWidget filter(nullptr, CQString("filter"), modell(code), true);
        EXPECT_EQ(feld(filter, "cstoerungauswahl")->gib_knopf()->text(),
                  QStringLiteral("Auswahl Schäden mit/ohne Störung"))
            << code;
        EXPECT_TRUE(filter.findChild<QCheckBox*>("checkLeer")->isChecked());
    }
    for (int code : {1, 2}) {
        CFilterAlterungsModellWidget filter(nullptr, CQString("filter"), modell(code, "E1", "M1"), true);
        // gib_text returns the code and the button shows its label, so code 1 is "1" in the one
        // and "Schaden ohne Störung" in the other.
        EXPECT_EQ(QString(feld(filter, "cstoerungauswahl")->gib_text()), QString::number(code));
        // Model type 1 is the curve without a fault, 2 the one with.
        EXPECT_EQ(feld(filter, "cstoerungauswahl")->gib_knopf()->text(),
                  code == 1 ? QStringLiteral("Schaden ohne Störung") : QStringLiteral("Schaden mit Störung"));
        EXPECT_FALSE(filter.findChild<QCheckBox*>("checkLeer")->isChecked());
        EXPECT_EQ(filter.findChild<CLineEdit*>("nameEdit")->text(), QStringLiteral("M1"));
    }
    CFilterAlterungsModellWidget filter(nullptr, CQString("filter"), modell(1), true);
    filter.show();
    EXPECT_FALSE(sichtbar(filter, "berichtsjahrspinBox"));
    EXPECT_FALSE(sichtbar(filter, "baujahrspinBox"));
    EXPECT_TRUE(sichtbar(filter, "cObjectauswahl"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&filter));
}

TEST_F(ModellFilter, JederTastendruckEineMeldungBlockiertKeine)
{
    CFilterAlterungsModellWidget filter(nullptr, CQString("filter"), modell(1), true);
    // The spy is attached after construction, so changes made while the filter is being filled are
    // not counted.
    QSignalSpy meldungen(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    auto* name = filter.findChild<CLineEdit*>("nameEdit");
    // Each text differs from the one before, so the three calls are three real changes.
    for (const char* text : {"M", "M1", "M1x"}) name->setText(QString::fromLatin1(text));
    EXPECT_EQ(meldungen.count(), 3);
    EXPECT_EQ(filter.gib_schluessel().fnetzschluessel.netz_nr, CQString("M1x"));
    EXPECT_EQ(meldungen.first().first().toInt(), 0);

    meldungen.clear();
    // Loading a model from the program replaces the key but has to stay silent, or a caller would
    // take its own call for a user's edit.
    filter.setze_modell(modell(2, "E2", "N"), true);
    EXPECT_EQ(meldungen.count(), 0);
    EXPECT_EQ(filter.gib_schluessel().fnetzschluessel.netz_nr, CQString("N"));

    // The fault choice: a code, or 0 for a text that is none.
    ASSERT_TRUE(feld(filter, "cstoerungauswahl")->uebernimm_schluessel(CQString("1")));
    EXPECT_EQ(static_cast<int>(filter.gib_schluessel().fnetzschluessel.sternpunkt), 1);
    // One report also proves that the silence ended with setze_modell; with signals still blocked
    // the count would be 0.
    EXPECT_EQ(meldungen.count(), 1);
}

TEST_F(ModellFilter, GesperrterSchluesselLaesstNameUndKeineAngabe)
{
    CFilterAlterungsModellWidget filter(nullptr, CQString("filter"), modell(1, "E1"), true);
    filter.sperre_schluessel();
    // Locking disables the choices, yet their content has to survive, since the key is still read
    // from the filter.
    for (const char* name : {"cstoerungauswahl", "cSPGAuswahl", "cObjectauswahl"})
        EXPECT_FALSE(feld(filter, name)->gib_knopf()->isEnabled()) << name;
    EXPECT_FALSE(sichtbar(filter, "fnbButton"));
    EXPECT_EQ(QString(feld(filter, "cstoerungauswahl")->gib_text()), QStringLiteral("1"));
    QSignalSpy meldungen(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    filter.findChild<CLineEdit*>("nameEdit")->setText(QStringLiteral("X"));
    EXPECT_EQ(filter.gib_schluessel().fnetzschluessel.netz_nr, CQString("X"));
    // The model starts with operator E1, so the empty evunummer below comes from ticking the box.
    filter.findChild<QCheckBox*>("checkLeer")->setChecked(true);
    EXPECT_TRUE(filter.gib_schluessel().fnetzschluessel.evunummer.isEmpty());
    // The name and the box each add a report; whether the box reports more than once is left open.
    EXPECT_GE(meldungen.count(), 2);
}

// Operator row and model number only, in both modes.
TEST_F(ModellFilter, KostenfilterZeigtBetreiberUndKurzname)
{
    for (bool filtermodus : {true, false}) {
        CFilterKostenModellWidget filter(nullptr, CQString("filter"), modell(1, "E1", "K1"), filtermodus);
        filter.show();
        // sichtbar dereferences the child it finds, so the fields not used here have to exist and
        // be hidden, not be left out.
        for (const char* name : {"cSPGAuswahl", "cObjectauswahl", "cKomponenteAuswahl", "ctyp1auswahl",
                                 "ctyp2auswahl", "cstoerungauswahl", "baujahrspinBox", "berichtsjahrspinBox"})
            EXPECT_FALSE(sichtbar(filter, name)) << name << " " << filtermodus;
        EXPECT_TRUE(sichtbar(filter, "nameEdit"));
        EXPECT_TRUE(sichtbar(filter, "cNNevu"));
        EXPECT_EQ(filter.findChild<CLineEdit*>("nameEdit")->text(), QStringLiteral("K1"));
        QSignalSpy meldungen(&filter, &CBasismengeFilter::auswahl_geandert_signal);
        filter.findChild<CLineEdit*>("nameEdit")->setText(QStringLiteral("K2"));
        EXPECT_EQ(meldungen.count(), 1);
        EXPECT_EQ(filter.gib_schluessel().fnetzschluessel.netz_nr, CQString("K2"));
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&filter));
    }
}

}  // namespace
