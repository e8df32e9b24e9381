// The quantity filter widget: what its fields offer in filter and entry
// mode, the key its choices build, the values that stand for all, and the
// signals a choice sends.
#include "asset/cbasismengefilter.h"

#include "evaluations/cpopupauswahl.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/formpruefung.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

namespace {

using orvesta::test::CMengenFensterRahmen;

// Common ground for the tests of the filter. The helpers find the fields by their object names, so
// renaming a widget in the form breaks them.
class MengeFilter : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString(); }

    // The labels are derived from the key, so the key has to be set first.
    static CBasisMengeObject objekt(const CBasisMengeKey& k)
    {
        CBasisMengeObject o;
        o.fschluessel = k;
        o.setze_beschriftungen();
        return o;
    }
    // findChild returns null for an unknown name, and the tests use the result directly: a
    // misspelt name ends in a crash, not in a failed check.
    static CPopupAuswahl* feld(QWidget& w, const char* name) { return w.findChild<CPopupAuswahl*>(name); }
    // Returns the codes a field offers, not the captions the user sees.
    static QStringList codes(QWidget& w, const char* name)
    {
        QStringList liste;
        for (const CQString& c : feld(w, name)->gib_schluesselliste()) liste << c;
        return liste;
    }
    // Asks isHidden and not isVisible, because a child of a window that is not shown is never
    // visible. isHidden tells whether the row itself was hidden.
    static bool sichtbar(QWidget& w, const char* name) { return !w.findChild<QWidget*>(name)->isHidden(); }

    // Being a member, it is ready before a test builds its widget and is destroyed after it.
    CMengenFensterRahmen frahmen;
};

TEST_F(MengeFilter, FiltermodusBietetAlleAnEingabemodusNicht)
{
    // The arguments are operator, reporting year, class, subclass, type 1 and year built: here a
    // cable of 2020 with no operator and no year built.
    CBasisMengeKey k = CMengenFensterRahmen::schluessel("", 2020, 3, 1, 1, 0);
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(k), true);
    EXPECT_TRUE(codes(filter, "cObjectauswahl").contains("999"));
    EXPECT_TRUE(codes(filter, "cSPGAuswahl").contains("A"));
    EXPECT_TRUE(codes(filter, "cKomponenteAuswahl").contains("999"));
    EXPECT_EQ(filter.findChild<QSpinBox*>("berichtsjahrspinBox")->minimum(), 0);
    EXPECT_EQ(filter.findChild<QSpinBox*>("baujahrspinBox")->minimum(), 0);
    EXPECT_EQ(filter.findChild<QSpinBox*>("baujahrspinBox")->toolTip(), QStringLiteral("Wert 0 : Filter = alle Jahre"));

    // The same key in entry mode. A stored quantity must name one definite kind, so neither 999
    // nor "A" is offered, and the years start at 2000 and 1900 because 0, which means all years in
    // a filter, is no valid entry.
    CFilterMengeWidget eingabe(nullptr, CQString("filter"), objekt(k), false);
    EXPECT_FALSE(codes(eingabe, "cObjectauswahl").contains("999"));
    EXPECT_FALSE(codes(eingabe, "cKomponenteAuswahl").contains("999"));
    EXPECT_FALSE(codes(eingabe, "ctyp1auswahl").contains("999"));
    EXPECT_FALSE(codes(eingabe, "cSPGAuswahl").contains("A"));
    EXPECT_TRUE(codes(eingabe, "cSPGAuswahl").contains("2"));
    EXPECT_EQ(eingabe.findChild<QSpinBox*>("berichtsjahrspinBox")->minimum(), 2000);
    EXPECT_EQ(eingabe.findChild<QSpinBox*>("baujahrspinBox")->minimum(), 1900);
    EXPECT_TRUE(eingabe.findChild<QCheckBox*>("checkAlle")->isHidden());
}

TEST_F(MengeFilter, AuswahlBautDenSchluessel)
{
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(CBasisMengeKey()), false);
    // The spies are connected after the widget is built, so signals sent during construction are
    // not counted.
    QSignalSpy geaendert(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    QSignalSpy werte(&filter, &CBasismengeFilter::zeige_anzahl_signal);
    ASSERT_TRUE(feld(filter, "cSPGAuswahl")->uebernimm_schluessel(CQString("2")));
    EXPECT_EQ(filter.gib_objekt().fschluessel.fnetzschluessel.spgruppe, E_SPG_20KV);
    EXPECT_EQ(geaendert.count(), 1);

    // Cable: subclass, then type 1; the value is the circuit length.
    ASSERT_TRUE(feld(filter, "cObjectauswahl")->uebernimm_schluessel(CQString("3")));
    EXPECT_TRUE(sichtbar(filter, "cKomponenteAuswahl"));
    // A new class leaves its subclass unchosen, which the key shows as 99999999. In the same way
    // the choice of a subclass leaves type 1 open below.
    EXPECT_EQ(filter.gib_objekt().fschluessel.fsubclass, 99999999u);
    ASSERT_TRUE(feld(filter, "cKomponenteAuswahl")->uebernimm_schluessel(CQString("1")));
    EXPECT_TRUE(sichtbar(filter, "ctyp1auswahl"));
    EXPECT_FALSE(sichtbar(filter, "ctyp2auswahl"));
    EXPECT_EQ(filter.gib_objekt().fschluessel.ftyp1, 99999999u);
    ASSERT_TRUE(feld(filter, "ctyp1auswahl")->uebernimm_schluessel(CQString("3")));
    filter.findChild<QSpinBox*>("baujahrspinBox")->setValue(1985);

    const CBasisMengeKey& k = filter.gib_objekt().fschluessel;
    EXPECT_EQ(k.fclass, 3u);
    EXPECT_EQ(k.fsubclass, 1u);
    EXPECT_EQ(k.ftyp1, 3u);
    // A cable has no type 2. The field is then 0, meaning none, and not 99999999, which would mark
    // a choice still to be made.
    EXPECT_EQ(k.ftyp2, 0u);
    EXPECT_EQ(k.fbjahr, 1985u);
    // One signal for each step: voltage, class, subclass, type 1 and year built. Resetting the
    // dependent fields along the way must not add any.
    EXPECT_EQ(geaendert.count(), 5);
    EXPECT_TRUE(filter.gib_dwert_benutzt());
    EXPECT_FALSE(filter.gib_anzahl_benutzt());
    EXPECT_EQ(filter.gib_dwert_text(), QStringLiteral("Stromkreislänge [km]"));
    // The subclass choice announced the value row with its caption.
    bool laenge = false;
    // The signal may have been sent several times, also for other rows, so it is enough that one
    // emission matches in row, visibility and caption.
    for (const QList<QVariant>& s : werte)
        if (s.at(0).toInt() == 2 && s.at(1).toBool() && s.at(2).toString() == "Stromkreislänge [km]") laenge = true;
    EXPECT_TRUE(laenge);
}

TEST_F(MengeFilter, KlasseAlleSetztDieAbhaengigenAufAlle)
{
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(CMengenFensterRahmen::schluessel("", 2020, 3, 1, 1, 0)),
                              true);
    // Below the class "all" no single subclass or type makes sense. The dependent codes therefore
    // all become 999, even type 2, which a cable does not use, and their rows disappear.
    ASSERT_TRUE(feld(filter, "cObjectauswahl")->uebernimm_schluessel(CQString("999")));
    const CBasisMengeKey& k = filter.gib_objekt().fschluessel;
    EXPECT_EQ(k.fclass, 999u);
    EXPECT_EQ(k.fsubclass, 999u);
    EXPECT_EQ(k.ftyp1, 999u);
    EXPECT_EQ(k.ftyp2, 999u);
    EXPECT_FALSE(sichtbar(filter, "cKomponenteAuswahl"));
    EXPECT_FALSE(sichtbar(filter, "ctyp1auswahl"));
}

TEST_F(MengeFilter, SonderwerteBeimZeigen)
{
    // Voltage group 20 (all) shows as "A" and stays 20; no operator checks
    // "Alle" and leaves the single blank.
    CBasisMengeKey k = CMengenFensterRahmen::schluessel("", 0, 999, 999, 999, 0, 999);
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(20);
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(k), true);
    EXPECT_EQ(QString(feld(filter, "cSPGAuswahl")->gib_text()), QStringLiteral("A"));
    EXPECT_EQ(static_cast<int>(filter.gib_objekt().fschluessel.fnetzschluessel.spgruppe), 20);
    EXPECT_TRUE(filter.findChild<QCheckBox*>("checkAlle")->isChecked());
    EXPECT_EQ(filter.findChild<QLabel*>("cNNevu")->text(), QStringLiteral(" "));
    EXPECT_EQ(filter.findChild<QSpinBox*>("berichtsjahrspinBox")->value(), 0);

    // An unchosen subclass keeps the rows of its types hidden and the key
    // at 99999999; subclass 0 of a kind without one is not shown.
    CFilterMengeWidget eingabe(nullptr, CQString("filter"),
                               objekt(CMengenFensterRahmen::schluessel("111", 2021, 3, 99999999, 99999999, 1990)),
                               false);
    // Showing the object must not pick a subclass on its own: the code stays open and the field
    // stays empty.
    EXPECT_EQ(eingabe.gib_objekt().fschluessel.fsubclass, 99999999u);
    EXPECT_TRUE(QString(feld(eingabe, "cKomponenteAuswahl")->gib_text()).isEmpty());
    EXPECT_FALSE(sichtbar(eingabe, "ctyp1auswahl"));
    EXPECT_FALSE(eingabe.findChild<QCheckBox*>("checkAlle")->isChecked());
    // No name is known for this operator, so its number takes the place of the name as well.
    EXPECT_EQ(eingabe.findChild<QLabel*>("cNNevu")->text(), QStringLiteral("111 111"));
}

TEST_F(MengeFilter, AlleBetreiberUndBaujahrZeile)
{
    CFilterMengeWidget filter(nullptr, CQString("filter"),
                              objekt(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 1, 1990)), true);
    QSignalSpy geaendert(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    // The box starts unchecked because the key has an operator; setting it to the state it already
    // had would send nothing.
    filter.findChild<QCheckBox*>("checkAlle")->setChecked(true);
    EXPECT_TRUE(QString(filter.gib_objekt().fschluessel.fnetzschluessel.evunummer).isEmpty());
    // Checking the box writes "Alle" into the label, whereas a filter opened without an operator
    // shows a blank there.
    EXPECT_EQ(filter.findChild<QLabel*>("cNNevu")->text(), QStringLiteral("Alle"));
    EXPECT_EQ(geaendert.count(), 1);

    // Hiding the row also sets the year to 0, so that a year no longer on view cannot go on
    // filtering. The caller asked for this itself, so no signal is sent and the count stays at 1.
    filter.zeige_baujahr(false);
    EXPECT_EQ(filter.gib_objekt().fschluessel.fbjahr, 0u);
    EXPECT_TRUE(filter.findChild<QSpinBox*>("baujahrspinBox")->isHidden());
    EXPECT_EQ(geaendert.count(), 1);
}

TEST_F(MengeFilter, AbrestSetztAbhaengigeZurueckOhneMeldung)
{
    CFilterMengeWidget filter(nullptr, CQString("filter"),
                              objekt(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 3, 1990)), false);
    QSignalSpy geaendert(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    // With true as second argument the slot resets what depends on the subclass, here type 1 from
    // 3 to 99999999, but sends no signal.
    filter.komponente_geandert_slot(nullptr, true);
    EXPECT_EQ(filter.gib_objekt().fschluessel.ftyp1, 99999999u);
    EXPECT_EQ(geaendert.count(), 0);
    // The voltage slot does report when called with the same argument, which takes the count from
    // 0 to 1.
    filter.spannung_geandert_slot(nullptr, true);
    EXPECT_EQ(geaendert.count(), 1);
}

TEST_F(MengeFilter, GesperrtNachSetzeObjektOhneAktiv)
{
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(CBasisMengeKey()), false);
    // False locks the fields but still takes over the values: the year built shows 1990 and type 1
    // is 3.
    filter.setze_mengeobjekt(objekt(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 3, 1990)), false);
    EXPECT_TRUE(filter.findChild<QWidget*>("fnbButton")->isHidden());
    EXPECT_FALSE(filter.findChild<QSpinBox*>("berichtsjahrspinBox")->isEnabled());
    EXPECT_EQ(filter.findChild<QSpinBox*>("baujahrspinBox")->value(), 1990);
    EXPECT_EQ(filter.gib_objekt().fschluessel.ftyp1, 3u);
    filter.setze_mengeobjekt(objekt(CMengenFensterRahmen::schluessel("111", 2020, 3, 1, 3, 1990)), true);
    // The operator button stays hidden in both calls; true only unlocks the fields.
    EXPECT_TRUE(filter.findChild<QWidget*>("fnbButton")->isHidden());
    EXPECT_TRUE(filter.findChild<QSpinBox*>("berichtsjahrspinBox")->isEnabled());
}

TEST_F(MengeFilter, TextePassen)
{
    // Class 1 with subclass 2 uses both type fields, so the captions of both rows take part in the
    // check.
    CFilterMengeWidget filter(nullptr, CQString("filter"),
                              objekt(CMengenFensterRahmen::schluessel("111", 2020, 1, 2, 1, 1990, 1)), true);
    orvesta::test::pruefe_texte_passen(&filter);
}

}  // namespace

#include "evaluations/causwahl_mitfilter.h"
#include "tests/support/modalantwort.h"

#include <QItemSelectionModel>
#include <QTableView>

namespace {

TEST_F(MengeFilter, BetreiberAusDerAuswahl)
{
    const CNetzbetreiberMap namen = {{CQString("111"), CQString("Stadtwerke Nord")},
                                     {CQString("222"), CQString("Netz Süd")}};
    CVDNmisc* vdn = CVDNmisc::gib_instanz();
    // The singleton gets the address of a map local to this test and outlives it, so the former
    // pointer is kept and put back in the last line. The checks in between are EXPECT, which do
    // not leave the test before that line is reached.
    const CNetzbetreiberMap* vorher = vdn->gib_netzbetreiber_namen();
    vdn->setze_netzbetreiber_namen(&namen);
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(CMengenFensterRahmen::schluessel("", 2020, 3, 1, 1, 0)),
                              true);
    QSignalSpy geaendert(&filter, &CBasismengeFilter::auswahl_geandert_signal);
    // Prepares the answer to the next choice dialog and must be called before the dialog is
    // opened, since the dialog is modal. The number is captured by value because the inner
    // function runs after waehle has returned.
    auto waehle = [](const QString& nummer) {
        orvesta::test::beim_zeigen<CAuswahl_mitFilter>([nummer](CAuswahl_mitFilter& d) {
            QAbstractItemModel* m = d.form.tabelle->model();
            for (int z = 0; z < m->rowCount(); ++z) {
                const QModelIndex i = m->index(z, 0);
                if (i.data().toString() != nummer) continue;
                d.form.tabelle->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
                // Called directly in place of a click by the user; the row was selected before, as
                // a click would have done.
                d.itemSelected(i);
            }
        });
    };
    // Unchecking "Alle" opens the choice; cancelling it changes nothing.
    orvesta::test::beim_zeigen<CAuswahl_mitFilter>([](CAuswahl_mitFilter& d) { d.reject(); });
    filter.findChild<QCheckBox*>("checkAlle")->setChecked(false);
    EXPECT_TRUE(QString(filter.gib_objekt().fschluessel.fnetzschluessel.evunummer).isEmpty());
    EXPECT_EQ(geaendert.count(), 0);

    waehle(QStringLiteral("222"));
    filter.netzbetreiber_slot();
    EXPECT_EQ(filter.gib_objekt().fschluessel.fnetzschluessel.evunummer.toStdString(), "222");
    EXPECT_EQ(filter.findChild<QLabel*>("cNNevu")->text(), QStringLiteral("222 Netz Süd"));
    EXPECT_FALSE(filter.findChild<QCheckBox*>("checkAlle")->isChecked());
    // The cancelled dialog sent nothing and the choice sends one signal, although it also unchecks
    // "Alle" and changes the label.
    EXPECT_EQ(geaendert.count(), 1);
    vdn->setze_netzbetreiber_namen(vorher);
}

TEST_F(MengeFilter, Kundenversion38Spannungsebenen)
{
    // Has to exist before the object and the widget are built, because the customer version
    // decides which voltage codes and lists they use.
    const orvesta::test::CMengeKunde kunde(38);
    CBasisMengeKey k = CMengenFensterRahmen::schluessel("", 2020, 1, 0, 0, 0);
    k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(12);
    CFilterMengeWidget filter(nullptr, CQString("filter"), objekt(k), true);
    EXPECT_TRUE(codes(filter, "cSPGAuswahl").contains("10"));
    EXPECT_EQ(QString(feld(filter, "cSPGAuswahl")->gib_text()), QStringLiteral("12"));
    // Low voltage has no substations: the class is no longer chosen.
    ASSERT_TRUE(feld(filter, "cSPGAuswahl")->uebernimm_schluessel(CQString("10")));
    EXPECT_EQ(static_cast<int>(filter.gib_objekt().fschluessel.fnetzschluessel.spgruppe), 10);
    // The class falls back to unchosen, not to 999, although this is filter mode and "all" would
    // be available.
    EXPECT_EQ(filter.gib_objekt().fschluessel.fclass, 99999999u);
    EXPECT_FALSE(codes(filter, "cObjectauswahl").contains("1"));
    EXPECT_TRUE(codes(filter, "cObjectauswahl").contains("3"));
}

}  // namespace
