// General data page A: the values shown and taken back, the previous-year
// labels, the rows by voltage group, year and customer version, the input
// ranges and the network type written into the network's key at once.

#include "tests/zevav/master/netzallgemein_testhilfe.h"

#include "zevav/master/cnetzallg_a.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QValidator>

using namespace netzallgemein_test;

namespace {

// Supplies pages that already have their network but have not displayed any values yet. Each test
// calls zeige_netzdaten() itself, since the state before the first display is tested too.
class NetzAllgA : public NetzseitenTest {
protected:
    Cnetzallg_a* seite(const std::shared_ptr<CGGDatensatz>& n)
    {
        // The parent widget owns the page, so tests need not delete it.
        auto* s = new Cnetzallg_a(&feltern, CQString("wi_allga"));
        s->setze_netz(n, false);
        return s;
    }
    // Setting the text from code does not make a QLineEdit emit editingFinished, so the signal is
    // sent by hand to imitate a user leaving the field.
    static void waehle(CPopupAuswahl* feld, const char* code)
    {
        feld->gib_edit()->setText(QString::fromLatin1(code));
        emit feld->gib_edit()->editingFinished();
    }
};

// Ties one count of the value record to its input and its previous-year label through member
// pointers, so that one loop can check the whole set.
struct SZahl {
    int CNetzWerte::*feld;
    QSpinBox* Ui_NetzAllg_A::*eingabe;
    QLabel* Ui_NetzAllg_A::*vorjahr;
};

// The order matters: gesetzte_werte() numbers the counts from 101 in this order, and tests expect
// fixed results such as 101 for vNASta and 106 for vNANv.
const SZahl ZAHLEN[] = {
    {&CNetzWerte::fstationen_summe, &Ui_NetzAllg_A::vNASta, &Ui_NetzAllg_A::aNASta},
    {&CNetzWerte::fstationen20, &Ui_NetzAllg_A::vNASKU, &Ui_NetzAllg_A::aNASKU},
    {&CNetzWerte::fnetzwert4, &Ui_NetzAllg_A::vNAHa, &Ui_NetzAllg_A::aNAHa},
    {&CNetzWerte::fkunden, &Ui_NetzAllg_A::vNANk, &Ui_NetzAllg_A::aNANk},
    {&CNetzWerte::fnetzwert6, &Ui_NetzAllg_A::vNANkWV, &Ui_NetzAllg_A::aNANkWV},
    {&CNetzWerte::fnetzwert5, &Ui_NetzAllg_A::vNANv, &Ui_NetzAllg_A::aNANv},
    {&CNetzWerte::fstationsfelder19, &Ui_NetzAllg_A::vNANf, &Ui_NetzAllg_A::aNANf},
};

// Gives each field a different value, so that two fields swapped by the page would be noticed.
CNetzWerte gesetzte_werte()
{
    CNetzWerte w;
    w.fnennspannung = CQString("0.400");
    w.ffreileitung0 = 12.5;
    w.fnetzwert3 = CQString("33.250");
    int wert = 101;
    for (const SZahl& z : ZAHLEN) w.*z.feld = wert++;
    w.fleistung = CQString("1.5");
    w.fleistung16 = CQString("16.25");
    w.fleistung17 = CQString("17.5");
    w.fleistung13 = CQString("13.75");
    w.fbetriebsstuetzpunkt = CQString("Nord");
    return w;
}

}  // namespace

// Every field of a medium-voltage network goes to its input and comes back;
// unset counts show 0 and come back as 0, an unset length as 0.
TEST_F(NetzAllgA, WerteHinUndZurueck)
{
    ja_nein("/Orvesta/Unterbrocheneenergie", false);
    ASSERT_FALSE(ist_unterbrochene_energie());
    auto n = netz(0, 2);
    Cnetzallg_a* s = seite(n);
    const CNetzWerte w = gesetzte_werte();
    s->zeige_netzdaten(n->schluessel, w, false);
    ASSERT_TRUE(s->ist_seite_aktiv());
    // The decimal separator shown may be a comma, so it is normalised before the comparison.
    EXPECT_EQ(QString(s->vNAUn->text()).replace(QLatin1Char(','), QLatin1Char('.')), QStringLiteral("0.400"));
    EXPECT_EQ(s->wNANa->gib_text(), QStringLiteral("2"));  // the key's type 1
    EXPECT_EQ(s->vNAKaL->text(), QStringLiteral("33.250"));
    EXPECT_EQ(CQString(s->vNAFlL->text()).toDouble(), 12.5);
    for (const SZahl& z : ZAHLEN) EXPECT_EQ((s->*z.eingabe)->value(), w.*z.feld) << (s->*z.eingabe)->objectName().toStdString();
    EXPECT_EQ(s->vNATr->text(), QStringLiteral("1.5"));  // medium voltage: local network transformers
    EXPECT_EQ(s->fbetriebsstuetzpunkt->text(), QStringLiteral("Nord"));

    CNetzWerte zurueck;
    // This marker must survive: for a medium-voltage network the transformer input belongs to
    // fleistung, and the take-over leaves fleistung16 alone.
    zurueck.fleistung16 = CQString("unberuehrt");
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fnennspannung, w.fnennspannung);
    EXPECT_EQ(zurueck.fnetzart, 1);
    EXPECT_EQ(zurueck.ffreileitung0, 12.5);
    EXPECT_EQ(zurueck.fnetzwert3, w.fnetzwert3);
    for (const SZahl& z : ZAHLEN) EXPECT_EQ(zurueck.*z.feld, w.*z.feld) << (s->*z.eingabe)->objectName().toStdString();
    EXPECT_EQ(zurueck.fleistung, w.fleistung);
    EXPECT_EQ(zurueck.fleistung16, CQString("unberuehrt"));
    EXPECT_EQ(zurueck.fleistung17, w.fleistung17);
    EXPECT_EQ(zurueck.fleistung13, w.fleistung13);
    EXPECT_EQ(zurueck.fbetriebsstuetzpunkt, w.fbetriebsstuetzpunkt);

    CNetzWerte leer;
    leer.ffreileitung0 = NICHT;
    for (const SZahl& z : ZAHLEN) leer.*z.feld = NICHT;
    // The last argument true refreshes only the values and leaves the row layout of the first
    // display.
    s->zeige_netzdaten(n->schluessel, leer, true);
    EXPECT_EQ(s->vNAFlL->text(), QString());
    for (const SZahl& z : ZAHLEN) EXPECT_EQ((s->*z.eingabe)->value(), 0);
    CNetzWerte null;
    // Starting from 5 proves that the take-over really writes the 0 instead of leaving the field
    // untouched.
    for (const SZahl& z : ZAHLEN) null.*z.feld = 5;
    s->uebernehme_netzdaten(null);
    for (const SZahl& z : ZAHLEN) EXPECT_EQ(null.*z.feld, 0);
    EXPECT_EQ(null.ffreileitung0, 0.0);

    // A count above the maximum shows and comes back as the maximum.
    CNetzWerte gross = w;
    // QSpinBox limits a value to its range when it is set, so 12345678 is already 9999999 in the
    // input and the larger number cannot come back.
    gross.fstationen_summe = 12345678;
    s->zeige_netzdaten(n->schluessel, gross, true);
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fstationen_summe, 9999999);
}

// Low voltage: the transformer input holds the coupling transformers; the
// hidden customer-station row is not filled and gives back its 0.
TEST_F(NetzAllgA, NiederspannungKuppeltrafosUndKundenstationen)
{
    auto n = netz(1, 0);
    Cnetzallg_a* s = seite(n);
    s->zeige_netzdaten(n->schluessel, gesetzte_werte(), false);
    // The record also holds 1.5 in fleistung. Showing 16.25 proves that low voltage selects
    // fleistung16 for the same input.
    EXPECT_EQ(s->vNATr->text(), QStringLiteral("16.25"));
    EXPECT_TRUE(s->vNASKU->isHidden());
    // The values passed in carry 102 for this count, so the 0 shows that the hidden row was
    // skipped on display.
    EXPECT_EQ(s->vNASKU->value(), 0);
    s->vNATr->setText(QStringLiteral("2.25"));
    CNetzWerte zurueck;
    // The take-over still writes the hidden row, so this 7 is replaced by 0.
    zurueck.fstationen20 = 7;
    s->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fleistung16, CQString("2.25"));
    EXPECT_EQ(zurueck.fleistung, CQString());
    EXPECT_EQ(zurueck.fstationen20, 0);
}

// Previous-year labels: values as text, unset empty, the configuration
// always empty; nothing while the page is inactive.
TEST_F(NetzAllgA, Vorjahr)
{
    auto n = netz(1, 0);
    Cnetzallg_a* s = seite(n);
    // The page has to be displayed before the previous year, because the labels are filled only
    // while it is active.
    s->zeige_netzdaten(n->schluessel, CNetzWerte(), false);
    CNetzWerte v = gesetzte_werte();
    v.fnetzart = 1;
    v.fnetzwert4 = NICHT;
    v.ffreileitung0 = NICHT;
    s->zeige_vorjahr(v);
    // The label shows the stored number as it is, whereas the input shows the same 1 as catalogue
    // code 2.
    EXPECT_EQ(s->aNANa->text(), QStringLiteral("1"));
    EXPECT_EQ(s->aNAHa->text(), QString());
    EXPECT_EQ(s->aNAFlL->text(), QString());
    EXPECT_EQ(s->aNASta->text(), QStringLiteral("101"));
    EXPECT_EQ(s->aNAKo->text(), QString());
    EXPECT_EQ(s->aNATr->text(), QStringLiteral("16.25"));
    EXPECT_EQ(s->aNAUn->text(), QStringLiteral("0.400"));

    // Scheme 1 with medium voltage makes this page inactive, although low voltage under scheme 1
    // and medium voltage under scheme 0 are both active.
    auto ms = netz(1, 2);
    Cnetzallg_a* inaktiv = seite(ms);
    inaktiv->zeige_netzdaten(ms->schluessel, gesetzte_werte(), false);
    EXPECT_FALSE(inaktiv->ist_seite_aktiv());
    inaktiv->zeige_vorjahr(v);
    EXPECT_EQ(inaktiv->aNASta->text(), QString());
    CNetzWerte zurueck;
    // An inactive page must leave the caller's record alone, which this marker reveals.
    zurueck.fnennspannung = CQString("x");
    inaktiv->uebernehme_netzdaten(zurueck);
    EXPECT_EQ(zurueck.fnennspannung, CQString("x"));
}

// The rows shown by voltage group, year, customer version and capture mode.
TEST_F(NetzAllgA, ZeilenNachNetz)
{
    // One network and customer version with the rows it should show. Neighbouring cases differ in
    // little, so they mark the limits: under scheme 1, 2006 adds the nsverteiler row to 2005, and
    // for 2012 customer 1 gets the weiterverteiler row while customer 10 does not.
    struct SFall {
        uint32_t schema;
        int spgruppe;
        uint32_t jahr;
        unsigned kunde;
        bool hausanschluss, nsverteiler, weiterverteiler, felder, spannung, trafo, trafo_wv;
        const char* trafotext;
    } faelle[] = {
        {1, 0, 2005, 1, true, false, false, false, true, false, false, "Leistung Ortsnetztrafos:"},
        {1, 0, 2006, 1, true, true, false, false, true, false, false, "Leistung Ortsnetztrafos:"},
        {1, 0, 2012, 1, true, true, true, false, true, false, false, "Leistung Ortsnetztrafos:"},
        {1, 0, 2012, 10, true, true, false, false, true, false, false, "Leistung Ortsnetztrafos:"},
        {1, 0, 2013, 23, true, true, true, false, true, false, false, "Leistung Ortsnetztrafos:"},
        {0, 2, 2020, 1, false, false, false, true, true, true, true, "Leistung Ortsnetztrafos:"},
        {0, 2, 2011, 1, false, false, false, true, true, true, false, "Leistung Ortsnetztrafos:"},
        {0, 4, 2006, 1, false, false, false, true, true, true, false, "Leistung Ortsnetztrafos:"},
        {0, 4, 2006, 19, false, false, false, false, false, true, false, "Leistung Netzkuppeltrafos:"},
        {0, 5, 2020, 1, false, false, false, false, false, true, true, "Leistung Netzkuppeltrafos:"},
    };
    for (const SFall& f : faelle) {
        // The customer version is set before the page is built, since the page may settle some
        // rows before its first display.
        setze_infobasis_kundenversion(f.kunde);
        auto n = netz(f.schema, f.spgruppe, f.jahr);
        Cnetzallg_a* s = seite(n);
        s->zeige_netzdaten(n->schluessel, CNetzWerte(), false);
        const std::string fall = std::to_string(f.spgruppe) + "/" + std::to_string(f.jahr) + "/" + std::to_string(f.kunde);
        // isHidden() reports the widget's own state. isVisible() would be false for every row
        // here, because the parent window is not shown.
        EXPECT_EQ(!s->vNAHa->isHidden(), f.hausanschluss) << fall;
        EXPECT_EQ(!s->vNANv->isHidden(), f.nsverteiler) << fall;
        EXPECT_EQ(!s->vNANkWV->isHidden(), f.weiterverteiler) << fall;
        EXPECT_EQ(!s->vNANf->isHidden(), f.felder) << fall;
        EXPECT_EQ(!s->vNAUn->isHidden(), f.spannung) << fall;
        EXPECT_EQ(!s->vNATr->isHidden(), f.trafo) << fall;
        EXPECT_EQ(!s->vNAWV->isHidden(), f.trafo_wv) << fall;
        EXPECT_EQ(s->Trafo->text(), QString::fromUtf8(f.trafotext)) << fall;
        // The network list is shared, so it is emptied before the next case adds its network.
        gib_netzliste().clear();
        delete s;
    }
}

// A redisplay keeps the rows as they are.
TEST_F(NetzAllgA, NurWerteBehaeltZeilen)
{
    auto n = netz(1, 0, 2020);
    Cnetzallg_a* s = seite(n);
    s->zeige_netzdaten(n->schluessel, CNetzWerte(), false);
    ASSERT_FALSE(s->vNANv->isHidden());
    // The row is hidden by hand against the layout rules. A full display would bring it back, so
    // its staying hidden proves that the values-only display skips the layout, while the value 106
    // is still filled in.
    s->vNANv->hide();
    s->zeige_netzdaten(n->schluessel, gesetzte_werte(), true);
    EXPECT_TRUE(s->vNANv->isHidden());
    EXPECT_EQ(s->vNANv->value(), 106);
}

// Spin box maxima and what the decimal inputs accept.
TEST_F(NetzAllgA, Wertebereiche)
{
    auto n = netz(1, 0);
    Cnetzallg_a* s = seite(n);
    // The inputs do not share one limit: station and field counts end at 9999999, customer and
    // distributor counts at 99999998.
    const std::pair<QSpinBox*, int> maxima[] = {{s->vNASta, 9999999}, {s->vNASKU, 9999999}, {s->vNAHa, 9999999},
                                                {s->vNANk, 99999998}, {s->vNANkWV, 99999998}, {s->vNANv, 99999998},
                                                {s->vNANf, 9999999}};
    for (const auto& [feld, maximum] : maxima) {
        EXPECT_EQ(feld->maximum(), maximum) << feld->objectName().toStdString();
        EXPECT_EQ(feld->minimum(), 0);
    }
    struct SText {
        QLineEdit* feld;
        const char* text;
        QValidator::State erwartet;
    } texte[] = {
        {s->vNAUn, "999", QValidator::Acceptable},     {s->vNAUn, "1000", QValidator::Invalid},
        {s->vNAUn, "0.4567", QValidator::Invalid},     {s->vNAUn, "-1", QValidator::Invalid},
        {s->vNAFlL, "999999", QValidator::Acceptable}, {s->vNAFlL, "1000000", QValidator::Invalid},
        {s->vNAKaL, "12.1234", QValidator::Invalid},   {s->vNATr, "99998.123456", QValidator::Acceptable},
        {s->vNAWV, "100000", QValidator::Invalid},     {s->vNATr_k, "1.1234567", QValidator::Invalid},
    };
    for (const SText& t : texte) {
        ASSERT_NE(t.feld->validator(), nullptr) << t.feld->objectName().toStdString();
        // validate() takes text and cursor position by non-const reference, so both need local
        // variables.
        QString text = QString::fromLatin1(t.text);
        int pos = text.size();
        EXPECT_EQ(t.feld->validator()->validate(text, pos), t.erwartet)
            << t.feld->objectName().toStdString() << " " << t.text;
    }
    // The mandatory nominal voltage shows its highlight while empty.
    s->vNAUn->setze_text(CQString("0.4"));
    EXPECT_TRUE(s->vNAUn->ist_gueltig());
    s->vNAUn->setze_text(CQString(""));
    EXPECT_FALSE(s->vNAUn->ist_gueltig());

    // The network type is checked against its catalogue.
    s->zeige_netzdaten(n->schluessel, CNetzWerte(), false);
    EXPECT_EQ(s->wNANa->gib_edit()->palette().color(QPalette::Base), QColor(Qt::white));
    // Setting the text is enough here, as the colour follows the text without editingFinished.
    // Code 9 is not in the catalogue, so the field takes the mandatory-entry colour.
    s->wNANa->gib_edit()->setText(QStringLiteral("9"));
    EXPECT_EQ(s->wNANa->gib_edit()->palette().color(QPalette::Base), gib_sv_farbe_pflichteintrag().gib_qcolor());
}

// The network type goes into the network's key at once, only after the
// first display and only while the network is open for editing.
TEST_F(NetzAllgA, NetzartInDenSchluessel)
{
    auto n = netz(1, 0);
    Cnetzallg_a* s = seite(n);
    // The page already knows its network, but before the first display the choice is ignored and
    // the key keeps its mixed type.
    waehle(s->wNANa, "3");
    EXPECT_EQ(n->schluessel.netzart, E_NETZART_GEMISCHT);  // before the first display

    s->zeige_netzdaten(n->schluessel, CNetzWerte(), false);
    waehle(s->wNANa, "3");
    EXPECT_EQ(n->schluessel.netzart, E_NETZART_KABEL);
    // A code outside the catalogue is not ignored: it replaces the cable type in the key with
    // NICHT.
    waehle(s->wNANa, "9");
    EXPECT_EQ(static_cast<int>(n->schluessel.netzart), NICHT);

    n->schluessel.netzart = E_NETZART_FREILEITUNG;
    // Once the network is closed for editing, a choice must not reach the key. The field also
    // returns to code 1, the type the key still holds, so display and record stay in step.
    n->fschreibstatus = false;
    waehle(s->wNANa, "2");
    EXPECT_EQ(n->schluessel.netzart, E_NETZART_FREILEITUNG);
    EXPECT_EQ(s->wNANa->gib_text(), QStringLiteral("1"));
}

// The operating base is shown only under customer version 11, but kept
// either way.
TEST_F(NetzAllgA, Betriebsstuetzpunkt)
{
    auto n = netz(1, 0);
    Cnetzallg_a* andere = seite(n);
    EXPECT_TRUE(andere->fbetriebsstuetzpunkt->isHidden());
    // The version changes between two pages of the same network. Neither page is displayed, so the
    // visibility is settled while the page is built or given its network.
    setze_infobasis_kundenversion(11);
    Cnetzallg_a* elf = seite(n);
    EXPECT_FALSE(elf->fbetriebsstuetzpunkt->isHidden());
}

TEST_F(NetzAllgA, TexteUndBild)
{
    auto n = netz(1, 0);
    // Without a parent nothing owns this page, so the test deletes it at the end.
    auto* s = new Cnetzallg_a(nullptr, CQString("wi_allga"));
    s->setze_netz(n, false);
    s->zeige_netzdaten(n->schluessel, gesetzte_werte(), false);
    CNetzWerte v = gesetzte_werte();
    v.fnetzart = 2;
    s->zeige_vorjahr(v);
    s->setze_vorjahresfarbe();
    const QColor knopf = QApplication::palette().color(QPalette::Button);
    for (QLabel* label : {s->aNAUn, s->aNANa, s->aNAKo, s->aNANf, s->aNAWV})
        EXPECT_EQ(label->palette().color(label->backgroundRole()), knopf) << label->objectName().toStdString();
    // The object name comes from the form and differs from the name passed to the constructor,
    // which gib_name() returns.
    EXPECT_EQ(s->objectName(), QStringLiteral("ui_NetzAllg_A"));
    EXPECT_EQ(s->gib_name(), CQString("wi_allga"));
    pruefe_form(s, "netz_allg_a.png");
    delete s;
}

// A virtual network: the page edits its mother's key and shows the virtual
// record; an empty handle or a record that is no virtual network changes
// nothing.
TEST_F(NetzAllgA, VirtuellesNetz)
{
    auto mutter = netz(1, 0);
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    v->setze_mutternetz(mutter);
    auto* s = new Cnetzallg_a(&feltern, CQString("wi_allga"));
    // Two handles result from one call: gib_netz() gives the mother, whose key is edited, and
    // gib_datensatz() gives the virtual record, whose data are shown.
    s->setze_virtuelles_netz(v, false);
    EXPECT_EQ(s->gib_netz(), CNetzZeiger(mutter));
    EXPECT_EQ(s->gib_datensatz(), CNetzZeiger(v));
    s->setze_virtuelles_netz(nullptr, false);
    // An ordinary network handed in through the virtual entry point is ignored like the null
    // handle before it, so the page still holds the first virtual record after both calls.
    s->setze_virtuelles_netz(netz(1, 2), false);
    EXPECT_EQ(s->gib_datensatz(), CNetzZeiger(v));
}
