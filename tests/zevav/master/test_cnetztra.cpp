// The transformer page: values shown and taken over, previous-year labels,
// rows arranged by report year, voltage level, structure-data rule and
// customer version, the industrial network, the write-permission exception.
#include "zevav/master/cnetztra.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/master/bestandsseiten_testhilfe.h"

#include "zevav/model/netzliste.h"

#include "foundation/gui/formularhilfen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QSpinBox>

#include <map>

using namespace bestandsseiten_test;

namespace {

// Keeps the network of the page built last in fnetz, so a test can display again under the same
// key. A second call of seite() replaces it.
class Transformatoren : public NetzseitenTest {
protected:
    static CNetzWerte werte()
    {
        // The powers are texts, not numbers. The set includes an empty one and the unfinished
        // "0.", which must come back exactly as they went in.
        CNetzWerte w;
        w.ftrafo5 = 12;
        w.ftrafo6 = 3;
        w.fleistung16 = CQString("1.5");
        w.fleistung = CQString("250.125");
        w.fleistung17 = CQString("");
        w.fleistung13 = CQString("0.");
        w.fleistung_rest = CQString("7");
        return w;
    }
    // A page showing a network of the capture mode, voltage group and year.
    std::unique_ptr<CNetzTra> seite(unsigned schema, int spgruppe, unsigned jahr, const CNetzWerte& w = werte())
    {
        auto s = std::make_unique<CNetzTra>(nullptr, CQString("wi_trafo"));
        fnetz = netz(schema, spgruppe, jahr);
        // The network is set before its values are shown. The final false asks for a full display,
        // which also arranges the rows, where true would only refresh the values.
        s->setze_netz(fnetz, false);
        s->zeige_netzdaten(fnetz->schluessel, w, false);
        return s;
    }
    std::shared_ptr<CGGDatensatz> fnetz;
};

TEST_F(Transformatoren, WerteZeigenUndUebernehmen)
{
    auto s = seite(1, 2, 2020);
    EXPECT_EQ(QString("CNetzTra"), s->objectName());
    EXPECT_EQ(CQString("wi_trafo"), s->gib_name());
    EXPECT_EQ(12, s->vNTrSNE->value());
    EXPECT_EQ(3, s->vNTrSKU->value());
    EXPECT_EQ(QString("1.5"), s->vNTrBKP->text());
    EXPECT_EQ(QString("250.125"), s->vNTrBNE->text());
    EXPECT_EQ(QString(""), s->vNTrBWV->text());
    EXPECT_EQ(QString("0."), s->vNTrBKU->text());
    EXPECT_EQ(QString("7"), s->vNTrBSO->text());

    CNetzWerte zurueck;
    // Starts from an empty record, so each field compared below must have been written by the
    // page. The count fields pass through spin boxes and the powers through line edits.
    s->uebernehme_netzdaten(zurueck);
    const CNetzWerte w = werte();
    EXPECT_EQ(w.ftrafo5, zurueck.ftrafo5);
    EXPECT_EQ(w.ftrafo6, zurueck.ftrafo6);
    for (auto feld : {&CNetzWerte::fleistung16, &CNetzWerte::fleistung, &CNetzWerte::fleistung17,
                      &CNetzWerte::fleistung13, &CNetzWerte::fleistung_rest})
        EXPECT_EQ(w.*feld, zurueck.*feld);

    // Not set shows as 0 and comes back as 0.
    CNetzWerte leer = werte();
    leer.ftrafo5 = NG;
    // One above the spin box maximum of 99999, so the value is cut to 99999 on display, and that
    // is what the take-over returns.
    leer.ftrafo6 = 100000;
    s->zeige_netzdaten(fnetz->schluessel, leer, true);
    CNetzWerte danach;
    // Preset to 1 so that the expected 0 can only come from the take-over writing it.
    danach.ftrafo5 = 1;
    s->uebernehme_bestandsdaten(danach);
    EXPECT_EQ(0, danach.ftrafo5);
    EXPECT_EQ(99999, danach.ftrafo6);
}

TEST_F(Transformatoren, VorjahrAlsText)
{
    auto s = seite(1, 2, 2020);
    // Until zeige_vorjahr() runs, the label holds its placeholder text. Other tests use this to
    // tell that a page was skipped.
    EXPECT_EQ(QString("NTrSNE"), s->sNTrSNE->text());
    CNetzWerte alt = werte();
    // The previous-year labels keep unset and zero apart: NG becomes empty text and 0 becomes "0",
    // while the spin box shows 0 for both.
    alt.ftrafo5 = NG;
    alt.ftrafo6 = 0;
    s->zeige_vorjahr(alt);
    EXPECT_EQ(QString(), s->sNTrSNE->text());
    EXPECT_EQ(QString("0"), s->sNTrSKU->text());
    EXPECT_EQ(QString("1.5"), s->sNTrBKP->text());
    EXPECT_EQ(QString("250.125"), s->sNTrBNE->text());
    EXPECT_EQ(QString("0."), s->sNTrBKU->text());
    EXPECT_EQ(QString("7"), s->sNTrBSO->text());
}

TEST_F(Transformatoren, ZeilenNachJahrSpannungUndKunde)
{
    // Names the groups of widgets that appear and disappear together. The map inside the loop ties
    // each name to its widgets.
    enum Z { KUNDE, NETZ, KUPPEL, WV, HINWEIS };
    // Each case lists just the rows it is about; a row missing from the map is not checked, and a
    // null netz_text skips the label check. The pairs around 2005 and 2006 pin the change of
    // layout and wording. For the redistributor row, customer 0 gets it in 2013 but not in 2012,
    // customer 1 already in 2012 and customer 23 in 2011.
    const struct {
        unsigned kunde;
        unsigned schema;
        int spgruppe;
        unsigned jahr;
        std::map<Z, bool> sichtbar;
        const char* netz_text;
    } faelle[] = {
        {0, 1, 2, 2005, {{KUNDE, true}, {NETZ, true}, {KUPPEL, false}, {HINWEIS, true}}, "Netztransformatoren:"},
        {0, 1, 2, 2006, {{KUNDE, false}, {NETZ, true}, {KUPPEL, false}, {HINWEIS, true}}, "Ortsnetztransformatoren:"},
        {3, 1, 2, 2006, {{KUNDE, true}, {NETZ, true}, {KUPPEL, false}}, "Ortsnetztransformatoren:"},
        {0, 1, 5, 2006, {{KUNDE, false}, {NETZ, false}, {KUPPEL, true}, {HINWEIS, false}}, "Ortsnetztransformatoren:"},
        {0, 1, 5, 2005, {{KUNDE, true}, {KUPPEL, false}, {HINWEIS, false}}, "Netztransformatoren:"},
        // 60 kV counts as medium voltage from 2006, except for customer 19 and 23
        {0, 1, 4, 2006, {{NETZ, true}, {KUPPEL, false}, {HINWEIS, true}}, "Ortsnetztransformatoren:"},
        {19, 1, 4, 2006, {{NETZ, false}, {KUPPEL, true}, {HINWEIS, false}}, "Ortsnetztransformatoren:"},
        {23, 1, 4, 2006, {{NETZ, false}, {KUPPEL, true}, {HINWEIS, false}}, "Ortsnetztransformatoren:"},
        // the redistributor row under the structure-data rule
        {1, 1, 2, 2012, {{WV, true}}, nullptr},
        {0, 1, 2, 2012, {{WV, false}}, nullptr},
        {0, 1, 2, 2013, {{WV, true}}, nullptr},
        {0, 4, 5, 2013, {{WV, true}}, nullptr},
        {23, 1, 2, 2011, {{WV, true}}, nullptr},
        {0, 1, 2, 2011, {{WV, false}}, nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Kunde " << f.kunde << " Schema " << f.schema << " Spg " << f.spgruppe
                                        << " " << f.jahr);
        // Set before the page is built and filled, because the arrangement of the rows depends on
        // the customer version.
        kunde(f.kunde);
        auto s = seite(f.schema, f.spgruppe, f.jahr);
        const std::map<Z, std::vector<QWidget*>> zeilen{
            {KUNDE, {s->AKundentrafo, s->sNTrSKU, s->vNTrSKU}},
            {NETZ, {s->BNetztrafo, s->sNTrBNE, s->vNTrBNE}},
            {KUPPEL, {s->BKuppeltrafo, s->sNTrBKP, s->vNTrBKP}},
            {WV, {s->BNetztrafoWV, s->sNTrBWV, s->vNTrBWV, s->text_relevant1WV}},
            {HINWEIS, {s->text_relevant1, s->text_relevant2}},
        };
        // isHidden() is used because the page itself is never shown here: isVisible() would be
        // false for every child, whatever the page had decided.
        for (const auto& [zeile, sichtbar] : f.sichtbar)
            for (QWidget* w : zeilen.at(zeile)) EXPECT_EQ(sichtbar, !w->isHidden()) << w->objectName().toStdString();
        if (f.netz_text) {
            EXPECT_EQ(QString::fromLatin1(f.netz_text), s->BNetztrafo->text());
        }
        // count() guards at(), which throws for a missing key. The coupling label is compared just
        // for cases that show the row from 2006 on.
        if (f.sichtbar.count(KUPPEL) && f.sichtbar.at(KUPPEL) && f.jahr >= 2006) {
            EXPECT_EQ(QString("Netzkuppeltransformatoren:"), s->BKuppeltrafo->text());
        }
        // "Sonstige Letztverbraucher:" is never visible.
        for (QWidget* w : {static_cast<QWidget*>(s->BSonstLV), static_cast<QWidget*>(s->sNTrBSO),
                           static_cast<QWidget*>(s->vNTrBSO), static_cast<QWidget*>(s->text_relevant3)})
            EXPECT_TRUE(w->isHidden());
    }
}

TEST_F(Transformatoren, NurWerteLaesstDieZeilenWieSieSind)
{
    // A high-voltage network from 2006, so the page starts with the coupling row shown and the
    // network transformer row hidden.
    auto s = seite(1, 5, 2006);
    EXPECT_TRUE(s->BNetztrafo->isHidden());
    // Shown by hand so that the check below proves a values-only display still hides this row
    // again.
    s->BSonstLV->show();
    // A medium-voltage network of the same year would swap the two rows in a full display, as the
    // table above shows. With values only, the rows must stay as they were while the count changes
    // to 44.
    const auto mittel = netz(1, 2, 2006);
    CNetzWerte w = werte();
    w.ftrafo5 = 44;
    s->zeige_netzdaten(mittel->schluessel, w, true);
    EXPECT_TRUE(s->BNetztrafo->isHidden());
    EXPECT_FALSE(s->BKuppeltrafo->isHidden());
    EXPECT_TRUE(s->BSonstLV->isHidden());
    EXPECT_EQ(44, s->vNTrSNE->value());
}

TEST_F(Transformatoren, SeitenOhneTransformatorenBleibenUnberuehrt)
{
    // Capture mode 0 and low voltage show nothing; 2 and 3 neither show nor
    // take over.
    const struct {
        unsigned schema;
        int spgruppe;
    } faelle[] = {{0, 2}, {1, 0}, {2, 2}, {3, 5}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.schema << "/" << f.spgruppe);
        auto s = seite(f.schema, f.spgruppe, 2020);
        // The values passed in hold 12 and "250.125", so 0 and an empty text mean that nothing was
        // shown. BSonstLV is still not hidden because the arrangement that hides it did not run
        // either.
        EXPECT_EQ(0, s->vNTrSNE->value());
        EXPECT_EQ(QString(), s->vNTrBNE->text());
        EXPECT_FALSE(s->BSonstLV->isHidden());
        if (f.schema == 2 || f.schema == 3) {
            s->zeige_vorjahr(werte());
            EXPECT_EQ(QString("NTrSNE"), s->sNTrSNE->text());
            // The widget says 9 and the record 1. If either take-over wrote, the 1 would be lost.
            s->vNTrSNE->setValue(9);
            CNetzWerte w;
            w.ftrafo5 = 1;
            s->uebernehme_netzdaten(w);
            s->uebernehme_bestandsdaten(w);
            EXPECT_EQ(1, w.ftrafo5);
            EXPECT_EQ(CQString(), w.fleistung);
        }
    }
}

TEST_F(Transformatoren, IndustrienetzVerbirgtDenWeiterverteiler)
{
    auto s = std::make_unique<CNetzTra>(nullptr, CQString("wi_trafo"));
    const auto industrie = netz(4, 2, 2010);
    // Added before setze_netz(), since the redistributor row must already be hidden right after
    // that call, before any values are shown.
    industrie->addiere_vdn_netzwert(8, 1);
    s->setze_netz(industrie, false);
    for (QWidget* w : std::initializer_list<QWidget*>{s->BNetztrafoWV, s->vNTrBWV, s->sNTrBWV, s->text_relevant1WV})
        EXPECT_TRUE(w->isHidden());
    s->zeige_netzdaten(industrie->schluessel, werte(), false);
    EXPECT_EQ(QString("Letztverbrauchertransformatoren\nund sonstige Letztverbraucher:"), s->BKundentrafo->text());

    // Not pure industrial: a tab change shows the row again, also where the
    // structure-data rule (report year 2010) had hidden it.
    s->setze_industrienetz(false);
    for (QWidget* w : std::initializer_list<QWidget*>{s->BNetztrafoWV, s->vNTrBWV, s->sNTrBWV, s->text_relevant1WV,
                                                      s->sNTrBNE, s->sNTrBKP, s->BNetztrafo, s->vNTrBNE,
                                                      s->text_relevant1})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    s->setze_industrienetz(true);
    EXPECT_TRUE(s->BNetztrafoWV->isHidden());

    // A high-voltage network of capture mode 4 shows the coupling row.
    auto hs = seite(4, 5, 2010);
    hs->setze_industrienetz(false);
    EXPECT_FALSE(hs->BKuppeltrafo->isHidden());
    EXPECT_FALSE(hs->vNTrBKP->isHidden());
}

TEST_F(Transformatoren, Kunde23SperrtDieNetztrafozahlImMittelspannungsnetz)
{
    // The lock needs both conditions, customer 23 and medium voltage. The other two cases each
    // change one of them.
    const struct {
        unsigned kunde;
        int spgruppe;
        bool gesperrt;
    } faelle[] = {{23, 2, true}, {23, 5, false}, {0, 2, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.kunde << "/" << f.spgruppe);
        kunde(f.kunde);
        auto s = seite(1, f.spgruppe, 2020);
        // The general switch comes first and the page's own rule second, so that the exception for
        // the count field has the last word. In the other order the general switch could enable
        // the field again.
        setze_eingaben_aktiv(s.get(), true);
        s->setze_schreibberechtigung(true);
        EXPECT_EQ(!f.gesperrt, s->vNTrSNE->isEnabled());
        EXPECT_TRUE(s->vNTrSKU->isEnabled());
        EXPECT_TRUE(s->vNTrBNE->isEnabled());
        setze_eingaben_aktiv(s.get(), false);
        s->setze_schreibberechtigung(false);
        EXPECT_FALSE(s->vNTrBNE->isEnabled());
        // Withdrawing the permission disables the inputs but leaves the previous-year labels
        // enabled.
        EXPECT_TRUE(s->sNTrBNE->isEnabled());
    }
}

TEST_F(Transformatoren, VirtuellesNetz)
{
    auto s = std::make_unique<CNetzTra>(nullptr, CQString("wi_trafo"));
    const auto mutter = netz(1, 2, 2020);
    s->setze_netz(mutter, false);
    // A null virtual network leaves the page on the network set before, so gib_datensatz() still
    // returns that one.
    s->setze_virtuelles_netz(CNetzZeiger(), false);
    EXPECT_FALSE(s->ist_virtuell());
    EXPECT_EQ(CNetzZeiger(mutter), s->gib_datensatz());
    const auto v = virtuell(mutter);
    s->setze_virtuelles_netz(v, false);
    EXPECT_TRUE(s->ist_virtuell());
    // With a virtual network set, gib_datensatz() switches to it while gib_netz() keeps returning
    // the parent. Code that needs the displayed record must use the former.
    EXPECT_EQ(CNetzZeiger(v), s->gib_datensatz());
    EXPECT_EQ(CNetzZeiger(v), s->gib_virtuelles_netz());
    EXPECT_EQ(CNetzZeiger(mutter), s->gib_netz());
    // Setting a network again drops the virtual one, even if it is the same parent. A virtual
    // network therefore has to be set after its parent.
    s->setze_netz(mutter, false);
    EXPECT_FALSE(s->ist_virtuell());
}

TEST_F(Transformatoren, LeistungenNurMitGueltigemValidator)
{
    auto s = seite(1, 2, 2020);
    // Powers run up to 999999 with at most three decimals. Empty text is Intermediate, not
    // Invalid, so a user can clear a field before typing anew.
    const struct {
        const char* text;
        QValidator::State erwartet;
    } faelle[] = {{"999999", QValidator::Acceptable}, {"12.345", QValidator::Acceptable},
                  {"1000000", QValidator::Invalid},   {"1.2345", QValidator::Invalid},
                  {"-1", QValidator::Invalid},         {"", QValidator::Intermediate}};
    for (QLineEdit* e : {s->vNTrBNE, s->vNTrBKP, s->vNTrBWV, s->vNTrBKU, s->vNTrBSO}) {
        ASSERT_TRUE(e->validator());
        for (const auto& f : faelle) {
            QString text = QString::fromLatin1(f.text);
            int pos = 0;
            EXPECT_EQ(f.erwartet, e->validator()->validate(text, pos)) << e->objectName().toStdString() << " " << f.text;
        }
    }
    for (QSpinBox* z : {s->vNTrSNE, s->vNTrSKU}) {
        // The range explains the round trip above, where 100000 comes back as 99999.
        EXPECT_EQ(0, z->minimum());
        EXPECT_EQ(99999, z->maximum());
    }
}

TEST_F(Transformatoren, VorjahresfarbeUndTextePassen)
{
    auto s = seite(4, 2, 2024);
    s->setze_vorjahresfarbe();
    // Taken from a default palette, so the comparison follows the style in use and needs no fixed
    // colour.
    const QColor knopf = QPalette().color(QPalette::Button);
    for (QLabel* l : {s->sNTrSNE, s->sNTrSKU, s->sNTrBKP, s->sNTrBNE, s->sNTrBKU})
        EXPECT_EQ(knopf, l->palette().color(l->backgroundRole()));
    CNetzWerte alt = werte();
    // The longest power text used here, to put the width of the previous-year label to the test.
    alt.fleistung = CQString("999999.999");
    s->zeige_vorjahr(alt);
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(s.get()));
    bild(s.get(), "netz_trafo.png");
}

}  // namespace

namespace {

// The key's stored record decides the capture mode, not the setting.
TEST_F(Transformatoren, GespeicherterDatensatzEntscheidetDenErfassungsmodus)
{
    // Stored record and setting disagree on purpose: with 0 stored and 1 set nothing is shown,
    // with 1 or 4 stored and 0 set the values appear.
    const struct {
        unsigned gespeichert;
        unsigned einstellung;
        bool gezeigt;
    } faelle[] = {{0, 1, false}, {1, 0, true}, {4, 0, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gespeichert << "/" << f.einstellung);
        const auto gespeichert = netz(f.gespeichert, 2, 2020);
        // The record must be in the list before the display, which looks it up by key. It is taken
        // out again after the display, so it cannot affect the next case.
        gib_netzliste().push_back(gespeichert);
        setze_erfassungsmodus(f.einstellung);
        CNetzTra s(nullptr, CQString("wi_trafo"));
        s.setze_netz(gespeichert, false);
        s.zeige_netzdaten(gespeichert->schluessel, werte(), false);
        gib_netzliste().remove(gespeichert);
        // 12 is the count from werte(), 0 the spin box of an unfilled page. BSonstLV gives a
        // second sign, because it is hidden only when the page was arranged.
        EXPECT_EQ(f.gezeigt ? 12 : 0, s.vNTrSNE->value());
        EXPECT_EQ(f.gezeigt, s.BSonstLV->isHidden());
    }
}

}  // namespace
