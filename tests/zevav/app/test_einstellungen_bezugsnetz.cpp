// The network-operator page of the Austrian variants and its low-voltage
// reference network: the form, the report years offered, the operator
// choice, what is shown, and when confirming creates or writes the network.
#include "einstellungen_testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/umgebung.h"
#include "tests/support/formpruefung.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/netzbetreiber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QValidator>

#include <map>

namespace {

using orvesta::test::CKnopfAntwort;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::naechster_fokus;
using orvesta::test::pruefe_texte_passen;
using orvesta::test::setze_wert;
using orvesta::test::speichere_bild;
using orvesta::test::zeige_tab;

// Turns a key into text such as "2012/200/XUEV_NS_/0": year, operator, network number, voltage
// group. The same text is the key in fnetze and the entry in the recorded lists, so tests can
// write expected networks as plain strings.
QString schluessel_text(const CSchluessel& s)
{
    return QString("%1/%2/%3/%4").arg(s.jahr).arg(QString(s.evunummer), QString(s.netz_nr)).arg(int(s.spgruppe));
}

// Replaces the services behind the reference network with functions that work on a map and record
// their calls. A test fills fnetze with the networks that exist, runs the dialog and compares the
// recorded lists, so no database is needed.
class Bezugsnetz : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        // The catalogue is shared by the whole program and changed in place, so it is saved here
        // and put back in TearDown.
        falte_betreiber = CNetzBetreiberData::aktive_namen();
        CNetzBetreiberData::aktive_namen() = {{CQString("100"), CQString("Nord")}, {CQString("200"), CQString("Sued")}};
        setze_kundenversion(25);
        setze_mit_datenbank(true);
        SBezugsnetzDienste& d = gib_bezugsnetz_dienste();
        // Each search is recorded, also one that finds nothing, so the length of fgesucht shows
        // whether the page read its values again. Without a match the two output values stay as
        // they were.
        d.finde = [this](const CSchluessel& s, double& energie, double& kunden) {
            fgesucht << schluessel_text(s);
            const auto it = fnetze.find(schluessel_text(s));
            if (it == fnetze.end()) return false;
            energie = it->second.first;
            kunden = it->second.second;
            return true;
        };
        // An empty text means success; any other text is the error message. The database functions
        // below follow the same rule.
        d.lese_aus_datenbank = [this](const CSchluessel&) { return CQString(flesefehler); };
        d.darf_netze_anlegen = [this]() { return fdarf_anlegen; };
        // Adds neutral point and network type to the recorded key, giving
        // "2012/100/XUEV_NS_/0/0/2". The network is also entered with zeros, so a later search
        // finds it.
        d.lege_an = [this](const CSchluessel& s) {
            fangelegt << schluessel_text(s) + QString("/%1/%2").arg(int(s.sternpunkt)).arg(int(s.netzart));
            fnetze[schluessel_text(s)] = {0.0, 0.0};
        };
        d.lege_in_datenbank_an = [this](const CSchluessel& s) {
            fin_db_angelegt << schluessel_text(s);
            return CQString();
        };
        // QString::arg always writes a decimal point, whatever output sign is set, so 12.5 is
        // recorded as "E=12.5".
        d.setze_werte = [this](const CSchluessel& s, const SBezugsnetzWerte& w) {
            fwerte << QString("%1 E=%2 K=%3 V=%4").arg(schluessel_text(s)).arg(w.energie).arg(w.kunden).arg(w.verwendet);
        };
        d.darf_aendern = [](const CSchluessel&) { return true; };
        d.schreibe = [this](const CSchluessel& s) {
            fgeschrieben << schluessel_text(s);
            return CQString();
        };
        d.markiere_geaendert = [this](const CSchluessel& s) { fmarkiert << schluessel_text(s); };
    }
    void TearDown() override
    {
        CNetzBetreiberData::aktive_namen() = falte_betreiber;
        EinstellungenTest::TearDown();
    }
    CNetzbetreiberMap falte_betreiber;
    std::map<QString, std::pair<double, double>> fnetze;
    QString flesefehler;
    bool fdarf_anlegen = true;
    QStringList fgesucht, fangelegt, fin_db_angelegt, fwerte, fgeschrieben, fmarkiert;
};

TEST_F(Bezugsnetz, BerichtsjahrHoechstens2014)
{
    const struct {
        int gespeichert, gezeigt;
    } faelle[] = {{2016, 2014}, {2014, 2014}, {2010, 2010}};
    for (const auto& f : faelle) {
        setze_wert("/Privat/Erfassungsjahr", std::to_string(f.gespeichert).c_str());
        CZevavEinstellungen d;
        CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
        ASSERT_NE(seite, nullptr);
        // The form alone allows years up to 2050; the dialog lowers the limit to 2014. This fits
        // the form's tooltip, which says the network is no longer used from 2015 on.
        EXPECT_EQ(seite->vNNjahr->maximum(), 2014);
        EXPECT_EQ(seite->vNNjahr->value(), f.gezeigt) << f.gespeichert;
        // The spin box cuts a larger value down to its maximum, so 2030 becomes 2014.
        seite->vNNjahr->setValue(2030);
        EXPECT_EQ(seite->vNNjahr->value(), 2014);
    }
}

TEST_F(Bezugsnetz, BetreiberwahlUndAnzeige)
{
    setze_wert("/Privat/Erfassungsjahr", "2012");
    setze_wert("/Orvesta/evu_zuletzt_verwendet", "200");
    fnetze["2012/200/XUEV_NS_/0"] = {12.5, 340};
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    ASSERT_EQ(seite->cNNevu->count(), 2);
    EXPECT_EQ(seite->cNNevu->itemText(0), QString("100 Nord"));
    // Operator 200 is the second catalogue entry, hence index 1.
    EXPECT_EQ(seite->cNNevu->currentIndex(), 1);
    EXPECT_EQ(seite->vNANk->value(), 340);
    // Formatted by the same function as the page, since the decimal sign depends on a setting.
    EXPECT_EQ(seite->vNAEn->text(), QString(CQString::formatiere_zahl(12.5, 6)));
    EXPECT_TRUE(seite->netzStatus->isHidden());

    // An operator not in the catalogue selects the first entry; no network there.
    setze_wert("/Orvesta/evu_zuletzt_verwendet", "999");
    CZevavEinstellungen zweiter;
    CCnetzbetreiber* s2 = zweiter.gib_netzbetreiberseite();
    EXPECT_EQ(s2->cNNevu->currentIndex(), 0);
    EXPECT_FALSE(s2->netzStatus->isHidden());
    EXPECT_EQ(s2->netzStatus->text(), QString("Niederspannungs Bezugsnetz noch nicht vorhanden !"));
    EXPECT_EQ(s2->vNANk->value(), 0);
    // Zero is shown as "0.", not with six decimals as other values are.
    EXPECT_EQ(s2->vNAEn->text(), QString("0."));
}

TEST_F(Bezugsnetz, JahrAusserhalbDesBereichsZeigtNichtNeu)
{
    setze_wert("/Privat/Erfassungsjahr", "2012");
    CZevavEinstellungen d;
    // Building the dialog has already searched, so only the difference counts.
    const int vorher = fgesucht.size();
    d.jahrgewaehlt_slot("1989");
    d.jahrgewaehlt_slot("");
    d.jahrgewaehlt_slot("abc");
    EXPECT_EQ(fgesucht.size(), vorher);
    // The lowest year the slot takes: 1989, the empty text and "abc" cause no search, 1990 causes
    // exactly one.
    d.jahrgewaehlt_slot("1990");
    EXPECT_EQ(fgesucht.size(), vorher + 1);
}

TEST_F(Bezugsnetz, OhneAenderungWirdNichtsGeschrieben)
{
    setze_wert("/Privat/Erfassungsjahr", "2012");
    fnetze["2012/100/XUEV_NS_/0"] = {1.0, 5};
    CZevavEinstellungen d;
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_TRUE(fwerte.isEmpty());
    EXPECT_TRUE(fgeschrieben.isEmpty());
}

TEST_F(Bezugsnetz, VerwendetMitNullWertenSchreibtNichtsSonstMitNullen)
{
    setze_wert("/Privat/Erfassungsjahr", "2012");
    {
        CZevavEinstellungen d;
        CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
        ASSERT_TRUE(seite->checkBoxNSBezVerwendung->isChecked());
        seite->vNAEn->setText("0");
        seite->vNANk->setValue(0);
        // The customer number is already 0, so setting it to 0 sends no signal. Calling the slot
        // marks the page as changed; the empty lists then come from the zero values and not from a
        // missing change.
        d.valuechanged_slot();
        ASSERT_TRUE(d.resultsSonst());
        EXPECT_TRUE(fangelegt.isEmpty());
        EXPECT_TRUE(fwerte.isEmpty());
    }
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    // Unticking the box is a change in itself. Now zeros are written: the missing network is
    // created in memory and in the database, then given E=0 K=0 V=0 and saved.
    seite->checkBoxNSBezVerwendung->setChecked(false);
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_EQ(fangelegt, QStringList("2012/100/XUEV_NS_/0/0/2"));
    EXPECT_EQ(fin_db_angelegt, QStringList("2012/100/XUEV_NS_/0"));
    EXPECT_EQ(fwerte, QStringList("2012/100/XUEV_NS_/0 E=0 K=0 V=0"));
    EXPECT_EQ(fgeschrieben, QStringList("2012/100/XUEV_NS_/0"));
    EXPECT_FALSE(einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
}

TEST_F(Bezugsnetz, OhneDatenbankNurImSpeicherUndZuletztVerwendet)
{
    setze_mit_datenbank(false);
    setze_wert("/Privat/Erfassungsjahr", "2012");
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    // Operator and year come first, because changing the year loads the figures again and would
    // discard numbers entered before.
    seite->cNNevu->setCurrentIndex(1);
    seite->vNNjahr->setValue(2013);
    seite->vNANk->setValue(77);
    seite->vNAEn->setText("3.5");
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_EQ(fangelegt, QStringList("2013/200/XUEV_NS_/0/0/2"));
    EXPECT_TRUE(fin_db_angelegt.isEmpty());
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_EQ(fwerte, QStringList("2013/200/XUEV_NS_/0 E=3.5 K=77 V=1"));
    // Without a database the network is only marked as changed; creating and writing in the
    // database are left out.
    EXPECT_EQ(fmarkiert, QStringList("2013/200/XUEV_NS_/0"));
    // Year and operator are stored too, so the next dialog opens with the same choice.
    EXPECT_EQ(gib_uint_einstellung("/Privat/Erfassungsjahr"), 2013u);
    EXPECT_EQ(einstellung("/Orvesta/evu_zuletzt_verwendet"), "200");
}

TEST_F(Bezugsnetz, OhneAnlegerechtWirdNichtsAngelegt)
{
    fdarf_anlegen = false;
    setze_wert("/Privat/Erfassungsjahr", "2012");
    CZevavEinstellungen d;
    d.show();
    d.gib_netzbetreiberseite()->vNANk->setValue(10);
    CKnopfAntwort antwort;
    // The refusal gives one message and creates nothing, but the store still returns true.
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_EQ(antwort.gesehen.size(), 1);
    EXPECT_TRUE(antwort.gesehen.value(0).endsWith("Sie haben keine Berechtigung zum Anlegen von Netzen !"));
    EXPECT_TRUE(fangelegt.isEmpty());
    EXPECT_TRUE(fwerte.isEmpty());
}

TEST_F(Bezugsnetz, LesefehlerBeendetDasSpeichernDesDialogs)
{
    // Any text other than an empty one makes the read fail; it reappears at the end of the
    // message.
    flesefehler = "kaputt";
    setze_wert("/Privat/Erfassungsjahr", "2012");
    setze_wert("/Privat/vuauto_anzeige_stufe", "1");
    CZevavEinstellungen d;
    d.show();
    d.gib_netzbetreiberseite()->vNANk->setValue(10);
    // A change on another page, stored in a later step. If the setting still reads yes afterwards,
    // the store stopped at the read error.
    d.gib_form().radioVUListe1->setChecked(true);
    CKnopfAntwort antwort;
    // The result is true even though the store ended early, so it does not tell the caller about
    // the failure.
    EXPECT_TRUE(d.resultsSonst());
    ASSERT_EQ(antwort.gesehen.size(), 1);
    EXPECT_TRUE(antwort.gesehen.at(0).contains("kann NICHT aus Datenbank gelesen werden: kaputt"));
    EXPECT_TRUE(fangelegt.isEmpty());
    // The later steps of the store are skipped.
    EXPECT_TRUE(einstellung_ist_ja("/Privat/vuauto_anzeige_stufe"));
}

TEST_F(Bezugsnetz, FormNamenTexteUndReihenfolge)
{
    CCnetzbetreiber seite(nullptr, CQString());
    EXPECT_EQ(seite.objectName(), QString("ui_netzbetreiber"));
    EXPECT_EQ(seite.windowTitle(), QString("ui_netzbetreiber"));
    EXPECT_GE(seite.minimumWidth(), 500);
    EXPECT_GE(seite.minimumHeight(), 150);
    EXPECT_TRUE(seite.toolTip().contains("Netznummer: XUEV_NS_"));
    EXPECT_TRUE(seite.toolTip().contains("ACHTUNG: Ab dem Erfassungsjahr 2015 wird das Niederspannungsbezugsnetz "
                                         "nicht mehr verwendet!"));
    // These are the limits of the form on its own. Inside the dialog the upper ones are lower:
    // 2014 for the year and 99999998 for the customers.
    EXPECT_EQ(seite.vNNjahr->minimum(), 1994);
    EXPECT_EQ(seite.vNNjahr->maximum(), 2050);
    EXPECT_EQ(seite.vNANk->maximum(), 99999999);
    EXPECT_EQ(seite.lNNjahr->text(), QString("Berichtsjahr:"));
    EXPECT_TRUE(seite.lNNjahr->font().bold());
    EXPECT_FALSE(seite.AnzahlKunden->font().bold());
    EXPECT_EQ(seite.AnzahlKunden->toolTip(), QString("nur Mittelspannung (wahlfrei)"));
    EXPECT_EQ(seite.Energie->toolTip(), QString::fromUtf8("nur Hoch- und Höchstspannung"));
    EXPECT_EQ(seite.EinheitEnergie->text(), QString("[GWh]"));
    EXPECT_EQ(seite.Niederspannung->text(), QString("Niederspannung NS:"));
    EXPECT_EQ(seite.GroupNSBezVerwendung->title(), QString("Verwendung NS-Bezugsnetz"));
    EXPECT_EQ(seite.checkBoxNSBezVerwendung->parentWidget(), seite.GroupNSBezVerwendung);
    // The tab key goes through year, operator, customers and energy in this order.
    EXPECT_EQ(naechster_fokus(seite.vNNjahr), seite.cNNevu);
    EXPECT_EQ(naechster_fokus(seite.cNNevu), seite.vNANk);
    EXPECT_EQ(naechster_fokus(seite.vNANk), seite.vNAEn);
    pruefe_texte_passen(&seite);
}

TEST_F(Bezugsnetz, EnergieMitDezimalkommaWirdUnveraendertGeschrieben)
{
    // Both decimal signs are saved, since they are global. They are put back only after the inner
    // block has destroyed the dialog.
    const char intern = gib_dezimal_trennzeichen();
    const QChar vorher = setze_ausgabe_dezimalzeichen(QLatin1Char(','));
    setze_wert("/Privat/Erfassungsjahr", "2012");
    fnetze["2012/100/XUEV_NS_/0"] = {12.5, 340};
    {
        CZevavEinstellungen d;
        CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
        EXPECT_EQ(seite->vNAEn->text(), QString("12,500000"));
        // Only the customers change, but the energy is written along with them. It is read back
        // from the text "12,500000", so a reader that stopped at the comma would store 12 instead
        // of 12.5.
        seite->vNANk->setValue(341);
        ASSERT_TRUE(d.resultsSonst());
    }
    setze_ausgabe_dezimalzeichen(vorher);
    setze_dezimal_trennzeichen(intern);
    EXPECT_EQ(fwerte, QStringList("2012/100/XUEV_NS_/0 E=12.5 K=341 V=1"));
}

TEST_F(Bezugsnetz, EnergiefeldNimmtNurErlaubteZahlen)
{
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->vNANk->maximum(), 99999998);
    const QValidator* pruefer = seite->vNAEn->validator();
    ASSERT_NE(pruefer, nullptr);
    // Up to five digits before the point and six after it are accepted: 99999 passes and 100000
    // does not, six decimals pass and seven do not.
    const struct {
        const char* text;
        bool angenommen;
    } faelle[] = {{"12.5", true}, {"99999", true}, {"0.123456", true}, {"0.1234567", false}, {"100000", false}};
    for (const auto& f : faelle) {
        QString text = QString::fromLatin1(f.text);
        int pos = text.size();
        // The validator may also answer Intermediate; comparing with Acceptable counts that as
        // refused.
        EXPECT_EQ(pruefer->validate(text, pos) == QValidator::Acceptable, f.angenommen) << f.text;
    }
}

TEST_F(Bezugsnetz, JahrwechselZeigtNurDieWerteDesJahres)
{
    for (const bool verwendet : {true, false}) {
        SCOPED_TRACE(verwendet);
        // Both rounds share one fixture object, so the records of the first would otherwise show
        // up in the second.
        fangelegt.clear();
        fwerte.clear();
        setze_wert("/Privat/Verwendung_NS_Bezugsnetz", verwendet ? "1" : "0");
        setze_wert("/Privat/Erfassungsjahr", "2012");
        fnetze["2012/100/XUEV_NS_/0"] = {12.5, 340};
        CZevavEinstellungen d;
        CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(seite->vNANk->value(), 340);
        EXPECT_TRUE(seite->netzStatus->isHidden());
        // An edit that is never stored; the steps below check that it gets lost with the change of
        // year.
        seite->vNANk->setValue(341);

        // Another year without a reference network: nothing of 2012 stays.
        seite->vNNjahr->setValue(2013);
        EXPECT_EQ(seite->vNANk->value(), 0);
        EXPECT_EQ(seite->vNAEn->text(), QString("0."));
        // The note about the missing network appears only when the network is in use.
        EXPECT_EQ(seite->netzStatus->isHidden(), !verwendet);
        // Nor is the edit of 2012 written into 2013.
        ASSERT_TRUE(d.resultsSonst());
        EXPECT_TRUE(fangelegt.isEmpty()) << fangelegt.join(",").toStdString();
        EXPECT_TRUE(fwerte.isEmpty()) << fwerte.join(",").toStdString();

        // Back to 2012 the stored values show again; another operator has none.
        seite->vNNjahr->setValue(2012);
        // The stored 340 returns, not the discarded 341.
        EXPECT_EQ(seite->vNANk->value(), 340);
        seite->cNNevu->setCurrentIndex(1);
        // Called directly, so the check holds whichever signal of the combo box leads to the slot.
        d.netzbetreiber_slot(1);
        EXPECT_EQ(seite->vNANk->value(), 0);
        EXPECT_EQ(seite->vNAEn->text(), QString("0."));
    }
}

TEST_F(Bezugsnetz, VerwendungAusOhneBetreiberWirdGespeichert)
{
    // With no operator there is no key for a network, so nothing can be created; the choice about
    // its use must be stored all the same.
    CNetzBetreiberData::aktive_namen().clear();
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    ASSERT_EQ(seite->cNNevu->count(), 0);
    seite->checkBoxNSBezVerwendung->setChecked(false);
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_FALSE(einstellung_ist_ja("/Privat/Verwendung_NS_Bezugsnetz"));
    EXPECT_TRUE(fwerte.isEmpty());
}

TEST_F(Bezugsnetz, Bild)
{
    setze_wert("/Privat/Erfassungsjahr", "2012");
    fnetze["2012/100/XUEV_NS_/0"] = {12.5, 340};
    CZevavEinstellungen d;
    CCnetzbetreiber* seite = d.gib_netzbetreiberseite();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->parentWidget()->objectName(), QString("netzbetreiber"));
    // The tab is brought to the front before the texts are measured and the picture is taken.
    zeige_tab(d, seite);
    pruefe_texte_passen(seite);
    speichere_bild(&d, "einstellungen_netzbetreiber.png");
}

}  // namespace
