// The final-consumer page: counts shown and taken over, previous-year
// labels, rows hidden for a pure industrial network, networks of the
// association's capture modes and virtual networks.
#include "zevav/master/cnetzns_i.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/master/bestandsseiten_testhilfe.h"

#include "foundation/gui/formularhilfen.h"

#include <QLabel>
#include <QPalette>
#include <QSpinBox>

using namespace bestandsseiten_test;

namespace {

// Drives the page as a form would: a record goes in through setze_netz or setze_virtuelles_netz,
// counts are shown, and a CNetzWerte is filled back from the spin boxes. The tests share one table
// that ties a count to its spin box and its previous-year label, so they loop over the table
// instead of naming widgets. Numbered sample values come from the same table. Visibility, capture
// mode and write permission are then checked by their effect on these widgets and on the values
// handed back.
class Letztverbraucher : public NetzseitenTest {
protected:
    struct SFeld {
        int CNetzWerte::*feld;
        QSpinBox* CNetzNS_I::*eingabe;
        QLabel* CNetzNS_I::*vorjahr;
    };
    // The order matters beyond the loops: werte() numbers the counts by position, so moving a row
    // changes the literals the tests expect, such as 23 and 33 for fkunden.
    static std::vector<SFeld> felder()
    {
        return {{&CNetzWerte::fnetzwert7, &CNetzNS_I::vNALVAb, &CNetzNS_I::aNALVAb},
                {&CNetzWerte::fnetzwert5, &CNetzNS_I::vNANv, &CNetzNS_I::aNANv},
                {&CNetzWerte::fnetzwert4, &CNetzNS_I::vNAHa, &CNetzNS_I::aNAHa},
                {&CNetzWerte::fkunden, &CNetzNS_I::vNANk, &CNetzNS_I::aNANk},
                {&CNetzWerte::fnetzwert6, &CNetzNS_I::vNANkWV, &CNetzNS_I::aNANkWV}};
    }
    static CNetzWerte werte(int basis)
    {
        CNetzWerte w;
        int i = 0;
        // Consecutive numbers make the counts differ from one another, so two swapped widgets fail
        // the comparison. werte(100) gives fnetzwert7 100, fnetzwert5 101, fnetzwert4 102, fkunden
        // 103 and fnetzwert6 104.
        for (const SFeld& f : felder()) w.*f.feld = basis + i++;
        return w;
    }
    // Rows 2 to 5 and the notes.
    static std::vector<QWidget*> industriezeilen(const CNetzNS_I& s)
    {
        // The first row's widgets vNALVAb, aNALVAb and AKundentrafo_3 are left out on purpose, as
        // they stay visible for an industrial network too.
        return {s.AVert,   s.AHA,   s.ANk,   s.ANkWV,          s.aNANv,          s.aNAHa,         s.aNANk,
                s.aNANkWV, s.vNANv, s.vNAHa, s.vNANk,          s.vNANkWV,        s.text_relevant1,
                s.text_relevant2, s.text_relevant3};
    }
};

TEST_F(Letztverbraucher, ZaehlerZeigenUndUebernehmen)
{
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    EXPECT_EQ(QString("CNetzNS_I"), seite.objectName());
    EXPECT_EQ(CQString("wi_ns_i"), seite.gib_name());
    const auto n = netz(4, 0, 2020);
    seite.setze_netz(n, false);
    const CSchluessel k = n->schluessel;

    seite.zeige_netzdaten(k, werte(100), false);
    for (const SFeld& f : felder()) EXPECT_EQ(werte(100).*f.feld, (seite.*f.eingabe)->value());
    CNetzWerte zurueck;
    seite.uebernehme_netzdaten(zurueck);
    for (const SFeld& f : felder()) EXPECT_EQ(werte(100).*f.feld, zurueck.*f.feld);

    // Not set shows as 0 and comes back as 0; 99999 is the largest count.
    CNetzWerte leer;
    for (const SFeld& f : felder()) leer.*f.feld = NG;
    leer.fnetzwert4 = 99999;
    seite.zeige_netzdaten(k, leer, false);
    // Prefilled with 1 to 5, so a count the page failed to write would show up instead of passing
    // as 0. This pass reads back through uebernehme_bestandsdaten, the one above through
    // uebernehme_netzdaten.
    CNetzWerte danach = werte(1);
    seite.uebernehme_bestandsdaten(danach);
    for (const SFeld& f : felder())
        EXPECT_EQ(f.feld == &CNetzWerte::fnetzwert4 ? 99999 : 0, danach.*f.feld);
    for (const SFeld& f : felder()) {
        EXPECT_EQ(0, (seite.*f.eingabe)->minimum());
        EXPECT_EQ(99999, (seite.*f.eingabe)->maximum());
    }
}

TEST_F(Letztverbraucher, VorjahrAlsText)
{
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    // Until a previous year is shown, the label holds its own name as text. The capture-mode test
    // relies on this to see that nothing was written.
    EXPECT_EQ(QString("aNANk"), seite.aNANk->text());
    seite.setze_netz(netz(4, 0, 2020), false);
    CNetzWerte alt = werte(7);
    // Unlike the spin boxes, the labels keep NG and 0 apart: NG gives an empty text, 0 gives "0".
    // The other three keep their numbers from werte(7), which are 9, 10 and 11.
    alt.fnetzwert7 = NG;
    alt.fnetzwert5 = 0;
    seite.zeige_vorjahr(alt);
    EXPECT_EQ(QString(), seite.aNALVAb->text());
    EXPECT_EQ(QString("0"), seite.aNANv->text());
    EXPECT_EQ(QString("9"), seite.aNAHa->text());
    EXPECT_EQ(QString("10"), seite.aNANk->text());
    EXPECT_EQ(QString("11"), seite.aNANkWV->text());
}

TEST_F(Letztverbraucher, ReinesIndustrienetzZeigtNurDieErsteZeile)
{
    // Only the value 1 under number 8 makes the network purely industrial; 2, 0 and a missing
    // value leave the rows visible.
    const struct {
        double wert8;  // NG: absent
        bool industrie;
    } faelle[] = {{1, true}, {2, false}, {NG, false}, {0, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert8);
        CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
        const auto n = netz(4, 0, 2020);
        // The value has to be in the record before setze_netz, because the row visibility is
        // checked right after that call. For NG nothing is added, which tests a record without the
        // entry.
        if (f.wert8 != NG) n->addiere_vdn_netzwert(8, f.wert8);
        seite.setze_netz(n, false);
        // isHidden is used because the page itself is never shown here: isVisible would be false
        // for its children in either case, while isHidden reports whether the widget itself was
        // hidden.
        for (QWidget* w : industriezeilen(seite)) EXPECT_EQ(f.industrie, w->isHidden()) << w->objectName().toStdString();
        EXPECT_FALSE(seite.AKundentrafo_3->isHidden());
        EXPECT_FALSE(seite.vNALVAb->isHidden());
        EXPECT_FALSE(seite.anz_jahr->isHidden());
    }
    // The tab change passes page B's choice; hidden rows still take part.
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    // This record has no value 8, so the hiding below comes from setze_industrienetz alone.
    const auto n = netz(4, 0, 2020);
    seite.setze_netz(n, false);
    seite.zeige_netzdaten(n->schluessel, werte(20), false);
    seite.setze_industrienetz(true);
    for (QWidget* w : industriezeilen(seite)) EXPECT_TRUE(w->isHidden());
    CNetzWerte zurueck;
    seite.uebernehme_netzdaten(zurueck);
    // 20 plus position 3 in the table: the count survives although its row is hidden.
    EXPECT_EQ(23, zurueck.fkunden);
    seite.setze_industrienetz(false);
    for (QWidget* w : industriezeilen(seite)) EXPECT_FALSE(w->isHidden());
}

TEST_F(Letztverbraucher, VerbundnetzeBleibenUnberuehrt)
{
    for (unsigned schema : {2u, 3u}) {
        CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
        const auto n = netz(schema, 0, 2020);
        seite.setze_netz(n, false);
        seite.zeige_netzdaten(n->schluessel, werte(50), false);
        seite.zeige_vorjahr(werte(50));
        // werte(50) would have put 53 here; the 0 and the untouched label text below show that
        // both display calls were ignored.
        EXPECT_EQ(0, seite.vNANk->value());
        EXPECT_EQ(QString("aNANk"), seite.aNANk->text());
        // 5 differs from the 4 that werte(1) gives fkunden, so a take-over by either call would be
        // noticed.
        seite.vNANk->setValue(5);
        CNetzWerte w = werte(1);
        seite.uebernehme_netzdaten(w);
        seite.uebernehme_bestandsdaten(w);
        EXPECT_EQ(werte(1).fkunden, w.fkunden);
    }
}

TEST_F(Letztverbraucher, VirtuellesNetzNimmtDieMutterAlsNetz)
{
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    const auto mutter = netz(4, 0, 2020);
    seite.setze_netz(mutter, false);
    // A null virtual network must leave the mother set before as both network and record.
    seite.setze_virtuelles_netz(CNetzZeiger(), false);
    EXPECT_EQ(mutter, seite.gib_netz());
    EXPECT_EQ(mutter, seite.gib_datensatz());

    const auto v = virtuell(mutter);
    seite.setze_virtuelles_netz(v, false);
    // With a virtual network the two getters part: the record is the virtual network, while the
    // network stays its mother.
    EXPECT_EQ(CNetzZeiger(v), seite.gib_datensatz());
    EXPECT_EQ(CNetzZeiger(mutter), seite.gib_netz());
    seite.zeige_netzdaten(v->schluessel, werte(30), false);
    CNetzWerte w;
    seite.uebernehme_netzdaten(w);
    EXPECT_EQ(33, w.fkunden);

    // The mother's capture mode decides the take-over.
    mutter->fschema = 3;
    // The mode was changed on the mother after the page had received its networks, so it has to be
    // read at the time of the take-over. If it were not, this 1 would replace the 33 in w.
    seite.vNANk->setValue(1);
    seite.uebernehme_netzdaten(w);
    EXPECT_EQ(33, w.fkunden);
}

TEST_F(Letztverbraucher, VorjahresfarbeUndSchreibrecht)
{
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    seite.setze_vorjahresfarbe();
    const QColor knopf = QPalette().color(QPalette::Button);
    for (QLabel* l : {seite.aNALVAb, seite.aNANv, seite.aNAHa, seite.aNANk, seite.aNANkWV}) {
        // The colour is looked up under the role the label itself uses for its background, so the
        // check holds whichever role that is.
        EXPECT_EQ(knopf, l->palette().color(l->backgroundRole()));
        EXPECT_TRUE(l->isEnabled());
    }
    setze_eingaben_aktiv(&seite, false);
    // Called after the general input switch, as the result must still stand once the permission
    // change has run.
    seite.setze_schreibberechtigung(false);
    EXPECT_FALSE(seite.vNANk->isEnabled());
    setze_eingaben_aktiv(&seite, true);
    seite.setze_schreibberechtigung(true);
    EXPECT_TRUE(seite.vNANk->isEnabled());
}

TEST_F(Letztverbraucher, TextePassenUndBild)
{
    CNetzNS_I seite(nullptr, CQString("wi_ns_i"));
    const auto n = netz(4, 0, 2020);
    seite.setze_netz(n, false);
    seite.setze_vorjahresfarbe();
    // Gives 99990 to 99994, five digits like the largest count and still within the range, so the
    // fit check sees texts of full length.
    CNetzWerte w = werte(99990);
    seite.zeige_netzdaten(n->schluessel, w, false);
    seite.zeige_vorjahr(w);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&seite));
    bild(&seite, "netz_letztverbraucher.png");
}

}  // namespace
