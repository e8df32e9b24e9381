// The gas event page: loading a record without writing back, what each
// typed field stores, the message content and alarm level, the operator
// choice, the forwarding time, the address take-over, the street-directory
// cascades of customer version 27 on SQLite (the fault-location town keeps
// its street column in step with the box), the station take-over of
// customer version 24 (the town taken over survives), the first-measures
// confirmation, the page as first tab of the real fault form, text fit and
// screenshots.
#include "gas/meldung/gas_ereignisseite_registrierung.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/meldung/gasereignis_widget.h"

#include "tests/gas/forms/gas_formular_testhilfen.h"
#include "tests/gas/forms/gas_stoerungsformular_testhilfen.h"
#include "tests/gas/gas_db_testhilfen.h"
#include "tests/support/formpruefung.h"

#include "gas/forms/cgasstoerungerfassungwidget.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/registrierung_gas.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/cbestaetigung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <memory>

using namespace orvesta::test;

namespace {

QColor basisfarbe(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Base); }

QStringList eintraege(const QComboBox* box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}

// Every text and time of the record, for comparisons before and after.
QStringList abbild(const CGasStoerung& s)
{
    QStringList werte;
    for (int spalte = 100; spalte < 320; ++spalte)
        werte << QStringLiteral("%1:%2:%3").arg(spalte).arg(s.gib_string(spalte)).arg(
                     QString::fromStdString(s.gib_zeit(spalte).gib_datum_zeit_text(true, false, false)));
    return werte;
}

class EreignisSeite : public GasStoerungsformularTest {
protected:
    void SetUp() override
    {
        GasStoerungsformularTest::SetUp();
        fumgebung = std::make_unique<CGasFormularUmgebung>(0);
        lies_gas_kataloge();
        setze_einstellung_wert("/Orvesta/Gas/Datenuebername_vom_Anrufer", false);
        gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString());
    }
    void TearDown() override
    {
        fseiten.clear();
        registriere_gas_strassenverzeichnis_24(FGasStrassenverzeichnis());
        registriere_gas_anlagenwahl(FGasAnlagenwahl());
        registriere_gas_ortsliste(FGasOrtsliste());
        registriere_gas_nc_liste(FGasNcListe());
        fdb.reset();
        fumgebung.reset();
        GasStoerungsformularTest::TearDown();
    }

    GasEreignis_widget* seite(unsigned kunde)
    {
        setze_kundenversion(kunde);
        fseiten.push_back(std::make_unique<GasEreignis_widget>(nullptr, CQString("ereignis")));
        return fseiten.back().get();
    }

    // A message of the year with reception time, recorder and operator.
    CGasStoerung* vollstaendige_meldung()
    {
        CGasStoerung* s = meldung();
        s->setze_zeit(e_gs_v_meld_zeit, CZeitVDN(3, 5, 2023, 10, 15, 0, 0));
        s->setze_string(e_gs_s_meld_erfasser, CQString("erna"));
        s->setze_string(e_gs_s_evunummer, CQString("9870001"));
        return s;
    }

    // The gas database on SQLite with the street directory of the tests.
    bool verzeichnis()
    {
        fdb = std::make_unique<CGasSqliteDb>();
        if (!fdb->ist_verbunden()) return false;
        QSqlQuery q(gib_gas_verbindung()->gib_qsqldatabase());
        if (!q.exec(QStringLiteral("CREATE TABLE ux_strassen (plz VARCHAR(20), gemeinde VARCHAR(80), "
                                   "ortsteil VARCHAR(80), strasse VARCHAR(80))")))
            return false;
        const char* const zeilen[][4] = {
            {"10115", "Berlin", "Mitte", "Torstraße"},          {"10115", "Berlin", "Mitte", "Invalidenstraße"},
            {"10117", "Berlin", "Mitte", "Unter den Linden"},   {"80331", "München", "Altstadt", "Marienplatz"},
            {"80331", "München", "Altstadt", "Kaufingerstraße"}, {"54290", "Trier", "Mitte", "Hauptmarkt"},
            {"54290", "Trier", "Kürenz", "Domänenstraße"},      {"54290", "Trierweiler", "Sirzenich", "Dorfstraße"},
        };
        for (const auto& z : zeilen) {
            q.prepare(QStringLiteral("INSERT INTO ux_strassen (plz, gemeinde, ortsteil, strasse) VALUES (?, ?, ?, ?)"));
            for (const char* w : z) q.addBindValue(QString::fromUtf8(w));
            if (!q.exec()) return false;
        }
        return true;
    }

    std::unique_ptr<CGasFormularUmgebung> fumgebung;
    std::unique_ptr<CGasSqliteDb> fdb;
    std::vector<std::unique_ptr<GasEreignis_widget>> fseiten;
};

void waehle(CComboBox* box, const QString& text) { box->setEditText(text); }

TEST_F(EreignisSeite, LoadingARecordWritesNothingBack)
{
    for (unsigned kunde : {0u, 25u, 27u}) {
        CGasStoerung* s = vollstaendige_meldung();
        s->setze_string(e_gs_s_meld_name, CQString("Anna Anrufer"));
        s->setze_string(e_gs_s_stoer_strasse, CQString("Hauptstraße"));
        s->setze_string(e_gs_s_stoer_plz, CQString("54290"));
        s->setze_string(e_gs_s_stoer_ort, CQString("Trier"));
        s->setze_string(e_gs_s_KC, CQString("Nord"));
        s->setze_string(e_gs_s_meld_inhalt, CQString("1"));
        s->setze_meldetext(CQString("riecht im Keller"));
        const QStringList vorher = abbild(*s);
        GasEreignis_widget* p = seite(kunde);
        p->fuelle(s);
        EXPECT_EQ(abbild(*s), vorher) << "customer version " << kunde;
        EXPECT_EQ(p->form.fMName->text(), QStringLiteral("Anna Anrufer"));
        EXPECT_EQ(p->form.fMeldungstext->toPlainText(), QStringLiteral("riecht im Keller"));
        EXPECT_EQ(p->form.fminhaltAuswahl->gib_text(), CQString("1"));
        EXPECT_FALSE(p->ist_gesperrt());
    }
}

TEST_F(EreignisSeite, TypedFieldsLandInTheirColumns)
{
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(0);
    p->fuelle(s);
    const auto& f = p->form;
    struct SFall {
        QLineEdit* feld;
        const char* text;
        int spalte;
    } faelle[] = {
        {f.fMName, "Anna", e_gs_s_meld_name},          {f.fSName, "Haus 4", e_gs_s_stoer_name},
        {f.fMTelefon, "0651 123", e_gs_s_meld_telefon}, {f.fMStrasse, "Weg 1", e_gs_s_meld_strasse},
        {f.fSStrasse, "Gasse", e_gs_s_stoer_strasse},  {f.fMHausnummer, "7a", e_gs_s_meld_hausnr},
        {f.fSHausnummer, "12", e_gs_s_stoer_hausnr},   {f.fMPLZ, "54290", e_gs_s_meld_plz},
        {f.fSPLZ, "54292", e_gs_s_stoer_plz},          {f.fMOrt, "Trier", e_gs_s_meld_ort},
        {f.fSOrt, "Konz", e_gs_s_stoer_ort},           {f.fMOrtsteil, "Mitte", e_gs_s_meld_ortsteil},
        {f.fSOrtsteil, "Kuerenz", e_gs_s_stoer_ortsteil}, {f.fMErfasser, "Otto", e_gs_s_meld_erfasser},
        {f.fGebiet, "Sued", e_gs_s_KC},                 {f.fSName, "", e_gs_s_stoer_name},
    };
    for (const SFall& fall : faelle) {
        tippe_gas_feld(fall.feld, QString::fromUtf8(fall.text));
        EXPECT_EQ(QString(s->gib_string(fall.spalte)), QString::fromUtf8(fall.text))
            << fall.feld->objectName().toStdString();
    }
    f.fMeldungstext->setPlainText(QStringLiteral("Geruch im Flur"));
    EXPECT_EQ(QString(s->gib_meldetext()), QStringLiteral("Geruch im Flur"));
}

TEST_F(EreignisSeite, NoRecordOrLoadingMeansNoWrite)
{
    GasEreignis_widget* p = seite(0);
    tippe_gas_feld(p->form.fMName, QStringLiteral("Niemand"));  // no record: nothing to crash on
    CGasStoerung* s = vollstaendige_meldung();
    p->fuelle(s);
    p->sperre_signale(true);
    p->MName_slot();
    p->uebernahmeDatenSlot();
    p->sperre_signale(false);
    EXPECT_TRUE(s->gib_string(e_gs_s_meld_name).isEmpty());
}

TEST_F(EreignisSeite, ANewRecordGetsReceptionTimeRecorderAndOperator)
{
    CGasNetz* n = netz(2023);
    (void)n;
    CGasStoerung* s = meldung(2023);
    s->setze_string(e_gs_s_ersteller, CQString("hugo"));
    gib_sv_gas_evu_zuletzt_verwendet().setze_qwert(CQString("1111111"));  // no net of that operator
    GasEreignis_widget* p = seite(0);
    p->fuelle(s);
    EXPECT_FALSE(s->gib_zeit(e_gs_v_meld_zeit).ist_ungueltig());
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_erfasser)), QStringLiteral("hugo"));
    EXPECT_EQ(p->form.fMErfasser->text(), QStringLiteral("hugo"));
    // The operator of the first net of the year.
    EXPECT_EQ(QString(s->gib_string(e_gs_s_evunummer)), QStringLiteral("9870001"));
    EXPECT_EQ(QString(s->gib_evunummer()), QStringLiteral("9870001"));
}

TEST_F(EreignisSeite, OperatorChoiceListsWritableOperatorsAndStoresTheChosenOne)
{
    netz(2023);
    CGasNetz* zweiter = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("5550001"), CQString("N-2"), 2023));
    CGasNetz* gesperrt = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("3330001"), CQString("N-3"), 2023));
    gesperrt->setze_stoerung_schreibrecht(false);
    (void)zweiter;
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(0);
    p->fuelle(s);
    EXPECT_EQ(p->gib_netzbetreiber_nummern(), (QStringList{QStringLiteral("5550001"), QStringLiteral("9870001")}));
    EXPECT_EQ(p->form.fnbCombo->currentIndex(), 1);  // the record's own operator
    p->form.fnbCombo->setCurrentIndex(0);
    emit p->form.fnbCombo->activated(0);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_evunummer)), QStringLiteral("5550001"));
    EXPECT_EQ(QString(s->gib_evunummer()), QStringLiteral("5550001"));
    EXPECT_EQ(QString(gib_sv_gas_evu_zuletzt_verwendet().gib_qwert()), QStringLiteral("5550001"));
    // An index beyond the list changes nothing.
    p->form.fnbCombo->addItem(QStringLiteral("fremd"));
    p->form.fnbCombo->setCurrentIndex(2);
    p->netzbetreiber_slot(2);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_evunummer)), QStringLiteral("5550001"));
}

TEST_F(EreignisSeite, MessageContentIsWrittenAndMarksCriticalMessages)
{
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(0);
    p->fuelle(s);
    p->show();
    struct SFall {
        const char* code;
        bool kritisch;
    } faelle[] = {{"1", true}, {"4", false}, {"9", true}};
    for (const SFall& f : faelle) {
        p->form.fminhaltAuswahl->setze_text(CQString(f.code));
        p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
        EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_inhalt)), QLatin1String(f.code));
        EXPECT_EQ(p->form.LkritMeldung->isVisible(), f.kritisch) << f.code;
    }
    // Ignored while the page fills itself.
    p->sperre_signale(true);
    p->form.fminhaltAuswahl->setze_text(CQString("2"));
    p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
    p->sperre_signale(false);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_inhalt)), QStringLiteral("9"));
}

TEST_F(EreignisSeite, AlarmLevelMakesTheForwardingPageMarkItsEntries)
{
    struct CWeiterleitung : public CTestStoerungsseite {
        using CTestStoerungsseite::CTestStoerungsseite;
        void setze_pflicht(CGasStoerung* s) override { pflicht.push_back(s); }
        std::vector<CGasStoerung*> pflicht;
    };
    CWeiterleitung* weiter = nullptr;
    registriere_gas_stoerungsseite(EGasStoerungsseite::weiterleitung,
                                   [&weiter](QWidget* e, CGasStoerungErfassungWidget*, CGasStoerung* s) -> CGasStoerungsseite* {
                                       weiter = new CWeiterleitung(e, s, QStringLiteral("weiter"));
                                       return weiter;
                                   });
    setze_kundenversion(1);
    registriere_gas_ereignisseite();
    CGasStoerung* s = vollstaendige_meldung();
    auto formular = std::make_unique<CGasStoerungErfassungWidget>(nullptr, CQString("gasform"));
    formular->setze_stoerung(s, false);
    auto* p = dynamic_cast<GasEreignis_widget*>(formular->gib_seite(EGasStoerungsseite::ereignis));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(weiter, nullptr);
    p->form.falarmAuswahl->setze_text(CQString("2"));
    p->auswahl_geandert_slot(p->form.falarmAuswahl);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_alarmstufe)), QStringLiteral("2"));
    ASSERT_EQ(weiter->pflicht.size(), 1u);
    EXPECT_EQ(weiter->pflicht.front(), s);
    formular->close();
}

TEST_F(EreignisSeite, MessageContentTellsTheReportPageItsKindAndGasSmellSubNetwork)
{
    struct CMeldung : public CTestStoerungsseite {
        using CTestStoerungsseite::CTestStoerungsseite;
        void zeige_meldungsart() override { ++art; }
        void aktualisiere_teilnetz() override { ++teilnetz; }
        int art = 0;
        int teilnetz = 0;
    };
    CMeldung* meldung = nullptr;
    registriere_gas_stoerungsseite(EGasStoerungsseite::schadensmeldung,
                                   [&meldung](QWidget* e, CGasStoerungErfassungWidget*, CGasStoerung* s) -> CGasStoerungsseite* {
                                       meldung = new CMeldung(e, s, QStringLiteral("meldung"));
                                       return meldung;
                                   });
    // Customer version 1: content codes 1, 2, 3 and 9 are gas smell.
    setze_kundenversion(1);
    registriere_gas_ereignisseite();
    CGasStoerung* s = vollstaendige_meldung();
    auto formular = std::make_unique<CGasStoerungErfassungWidget>(nullptr, CQString("gasform"));
    formular->setze_stoerung(s, false);
    auto* p = dynamic_cast<GasEreignis_widget*>(formular->gib_seite(EGasStoerungsseite::ereignis));
    ASSERT_NE(p, nullptr);
    ASSERT_NE(meldung, nullptr);
    struct SFall {
        const char* code;
        int teilnetz;
    } faelle[] = {{"1", 1}, {"4", 1}, {"9", 2}};
    for (const SFall& f : faelle) {
        p->form.fminhaltAuswahl->setze_text(CQString(f.code));
        p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
        EXPECT_EQ(meldung->teilnetz, f.teilnetz) << f.code << " gas smell " << s->ist_gasgeruch();
    }
    EXPECT_EQ(meldung->art, 3);
    registriere_gas_stoerungsseite(EGasStoerungsseite::schadensmeldung, {});
    formular->close();
}

TEST_F(EreignisSeite, ForwardingTimeIsPresetOnceClearedAndTaken)
{
    CGasStoerung* s = vollstaendige_meldung();
    s->setze_zeit(e_gs_v_wl_um1, CZeitVDN(0, 0, 3001, 0, 0, 0, 0));
    GasEreignis_widget* p = seite(24);
    p->fuelle(s);
    QTest::keyClicks(p->form.fan1, QStringLiteral("M"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_wl_an1)), QStringLiteral("M"));
    const CZeitVDN vorgabe = s->gib_zeit(e_gs_v_wl_um1);
    EXPECT_EQ(vorgabe.gib_tag(), 3);
    EXPECT_EQ(vorgabe.gib_monat(), 5);
    EXPECT_EQ(vorgabe.gib_jahr(), 2023);
    EXPECT_EQ(vorgabe.gib_stunde(), 0);
    s->setze_zeit(e_gs_v_wl_um1, CZeitVDN(3, 5, 2023, 11, 0, 0, 0));
    QTest::keyClicks(p->form.fan1, QStringLiteral("eier"));
    EXPECT_EQ(s->gib_zeit(e_gs_v_wl_um1).gib_stunde(), 11);  // no second preset
    p->clear1Slot();
    EXPECT_EQ(s->gib_zeit(e_gs_v_wl_um1).gib_jahr(), 3001);
    p->uebernahme1Slot();
    EXPECT_FALSE(s->gib_zeit(e_gs_v_wl_um1).ist_ungueltig());
}

TEST_F(EreignisSeite, TakeOverFillsEmptyNamesAndAlwaysCopiesThePlace)
{
    CGasStoerung* s = vollstaendige_meldung();
    s->setze_string(e_gs_s_meld_name, CQString("Anna"));
    s->setze_string(e_gs_s_meld_plz, CQString("10115"));
    s->setze_string(e_gs_s_stoer_name, CQString("Haus 4"));
    s->setze_string(e_gs_s_stoer_strasse, CQString("Gasse"));
    s->setze_string(e_gs_s_stoer_ort, CQString("Konz"));
    GasEreignis_widget* p = seite(0);
    p->fuelle(s);
    p->uebernahmeDatenSlot();  // from the fault location to the caller
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_name)), QStringLiteral("Anna"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_strasse)), QStringLiteral("Gasse"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_ort)), QStringLiteral("Konz"));
    EXPECT_TRUE(s->gib_string(e_gs_s_meld_plz).isEmpty());  // empty source overwrites
    EXPECT_EQ(p->form.fMStrasse->text(), QStringLiteral("Gasse"));
    EXPECT_TRUE(p->form.fMPLZ->text().isEmpty());
}

TEST_F(EreignisSeite, StreetDirectoryCascadesOfVersion27)
{
    if (!verzeichnis()) GTEST_SKIP() << "no SQLite gas database";
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(27);
    p->fuelle(s);
    const auto& f = p->form;
    const QColor pflicht = gib_sv_farbe_pflichteintrag().gib_qcolor();

    // A postcode with one town and one district fills both; the street
    // column is emptied.
    s->setze_string(e_gs_s_stoer_strasse, CQString("alt"));
    waehle(f.fSPLZCombo, QStringLiteral("80331"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ort)), QStringLiteral("München"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ortsteil)), QStringLiteral("Altstadt"));
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_strasse).isEmpty());
    EXPECT_TRUE(eintraege(f.fSStrasseCombo).contains(QStringLiteral("Marienplatz")));
    // Several towns: none taken, all listed.
    waehle(f.fSPLZCombo, QStringLiteral("54290"));
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_ort).isEmpty());
    EXPECT_TRUE(eintraege(f.fSOrtCombo).contains(QStringLiteral("Trier")));
    EXPECT_TRUE(eintraege(f.fSOrtCombo).contains(QStringLiteral("Trierweiler")));
    EXPECT_EQ(basisfarbe(f.fSOrtCombo), pflicht);
    // An unknown postcode empties the fault location's town ...
    waehle(f.fSPLZCombo, QStringLiteral("99"));
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_ort).isEmpty());
    // ... but changes nothing else in the caller group.
    s->setze_string(e_gs_s_meld_ort, CQString("Trier"));
    waehle(f.fMPLZCombo, QStringLiteral("5"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_plz)), QStringLiteral("5"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_ort)), QStringLiteral("Trier"));

    // A street typed with an empty postcode takes the postcode over.
    waehle(f.fMPLZCombo, QString());
    waehle(f.fMStrasseCombo, QStringLiteral("Hauptmarkt"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_strasse)), QStringLiteral("Hauptmarkt"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_plz)), QStringLiteral("54290"));
    EXPECT_EQ(f.fMPLZCombo->currentText(), QStringLiteral("54290"));

    // A town with two postcodes leaves an empty postcode empty and marked.
    waehle(f.fSPLZCombo, QString());
    waehle(f.fSOrtCombo, QStringLiteral("Berlin"));
    EXPECT_TRUE(f.fSPLZCombo->currentText().isEmpty());
    EXPECT_EQ(basisfarbe(f.fSPLZCombo), pflicht);
    // A district of several towns fills no empty town.
    waehle(f.fSOrtCombo, QString());
    waehle(f.fSOrtsteilCombo, QStringLiteral("Mitte"));
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_ort).isEmpty());
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ortsteil)), QStringLiteral("Mitte"));
}

TEST_F(EreignisSeite, FaultLocationTownKeepsTheStreetItShows)
{
    if (!verzeichnis()) GTEST_SKIP() << "no SQLite gas database";
    CGasStoerung* s = vollstaendige_meldung();
    s->setze_string(e_gs_s_stoer_plz, CQString("54290"));
    s->setze_string(e_gs_s_stoer_strasse, CQString("Hauptmarkt"));
    GasEreignis_widget* p = seite(27);
    p->fuelle(s);
    waehle(p->form.fSOrtCombo, QStringLiteral("Trier"));
    EXPECT_EQ(p->form.fSStrasseCombo->currentText(), QStringLiteral("Hauptmarkt"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_strasse)), QStringLiteral("Hauptmarkt"));
}

TEST_F(EreignisSeite, StationTakeOverKeepsTheStationsTown)
{
    if (!verzeichnis()) GTEST_SKIP() << "no SQLite gas database";
    registriere_gas_strassenverzeichnis_24([] { return erzeuge_gas_strassenverzeichnis(&gib_gas_verbindung); });
    registriere_gas_anlagenwahl([](CQString& anlage, QStringList& zeile) {
        anlage = CQString("ST-7");
        zeile = QStringList{QStringLiteral("Trier"), QStringLiteral("Regler Süd"), QStringLiteral("Kürenz"),
                            QStringLiteral("GIS-42")};
        return true;
    });
    CGasStoerung* s = vollstaendige_meldung();
    s->setze_string(e_gs_s_stoer_plz, CQString("80331"));
    s->setze_string(e_gs_s_stoer_strasse, CQString("Marienplatz"));
    GasEreignis_widget* p = seite(24);
    p->fuelle(s);
    p->pBAnlageStationSlot();
    EXPECT_EQ(QString(s->gib_string(e_gs_s_Anlage1)), QStringLiteral("ST-7"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_Anlage2)), QStringLiteral("Regler Süd"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_Anlage3)), QStringLiteral("GIS-42"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ort)), QStringLiteral("Trier"));
    EXPECT_EQ(p->form.fSOrtCombo->currentText(), QStringLiteral("Trier"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_name)), QStringLiteral("Netz Marbelsk GmbH"));
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_plz).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_stoer_strasse).isEmpty());
    EXPECT_EQ(p->form.fSTelefon->text(), QStringLiteral("ST-7 Regler Süd"));
}

TEST_F(EreignisSeite, FirstMeasuresConfirmation)
{
    QFile hinweis(QStringLiteral("gasmeldungshinweis_1.html"));
    ASSERT_TRUE(hinweis.open(QIODevice::WriteOnly));
    hinweis.write("<p>Fenster öffnen</p>");
    hinweis.close();
    setze_einstellung_wert("/Privat/Anwender", "erna");
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(24);
    p->fuelle(s);
    p->show();
    const auto antworte = [](bool quittiert, bool ok) {
        QTimer::singleShot(0, [quittiert, ok] {
            auto* d = qobject_cast<CBestaetigung*>(QApplication::activeModalWidget());
            if (!d) return;
            d->fQuittiert->setChecked(quittiert);
            (ok ? d->OkButton : d->AbbruchButton)->click();
        });
    };
    // Cancelled: no content, no confirmation.
    antworte(false, false);
    p->form.fminhaltAuswahl->setze_text(CQString("1"));
    p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
    EXPECT_TRUE(s->gib_string(e_gs_s_meld_inhalt).isEmpty());
    EXPECT_TRUE(s->gib_string(e_gs_s_quittmassnameuser).isEmpty());
    EXPECT_FALSE(p->form.fbestaetigtText->isVisible());
    // Confirmed: the content stays, user and time are stored.
    antworte(true, true);
    p->form.fminhaltAuswahl->setze_text(CQString("1"));
    p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_inhalt)), QStringLiteral("1"));
    EXPECT_FALSE(s->gib_string(e_gs_s_quittmassnameuser).isEmpty());
    EXPECT_FALSE(s->gib_zeit(e_gs_v_quittmassnamezeit).ist_ungueltig());
    EXPECT_TRUE(p->form.fbestaetigtText->text().startsWith(QStringLiteral("Bestätigt: ")));
    // A content without hint file needs none and clears the earlier one.
    p->form.fminhaltAuswahl->setze_text(CQString("4"));
    p->auswahl_geandert_slot(p->form.fminhaltAuswahl);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_meld_inhalt)), QStringLiteral("4"));
    EXPECT_TRUE(s->gib_string(e_gs_s_quittmassnameuser).isEmpty());
    QFile::remove(QStringLiteral("gasmeldungshinweis_1.html"));
}

TEST_F(EreignisSeite, IsTheFirstTabOfTheFaultForm)
{
    registriere_gas_ereignisseite();
    CGasStoerung* s = stoerung(netz());
    s->setze_zeit(e_gs_v_meld_zeit, CZeitVDN(3, 5, 2023, 10, 15, 0, 0));
    auto formular = std::make_unique<CGasStoerungErfassungWidget>(nullptr, CQString("gasform"));
    formular->setze_stoerung(s, false);
    ASSERT_GE(formular->ftabWidget->count(), 1);
    EXPECT_EQ(formular->ftabWidget->tabText(0), QStringLiteral("Ereignis"));
    auto* p = qobject_cast<GasEreignis_widget*>(formular->ftabWidget->widget(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gib_erfassungswidget(), formular.get());
    EXPECT_EQ(p->gib_stoerung(), s);
    // The record is read-only without database, so the form keeps the
    // inputs disabled; a change of the field still reaches the record.
    p->form.fSName->setText(QStringLiteral("Baeckerei"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_name)), QStringLiteral("Baeckerei"));
    formular->close();
}

TEST_F(EreignisSeite, TextsFitAndScreenshots)
{
    const std::pair<unsigned, const char*> varianten[] = {
        {0, "gas_ereignis.png"}, {24, "gas_ereignis_24.png"}, {27, "gas_ereignis_27.png"}, {1, "gas_ereignis_1.png"}};
    for (const auto& v : varianten) {
        CGasStoerung* s = vollstaendige_meldung();
        s->setze_string(e_gs_s_meld_name, CQString("Anna Anrufer"));
        GasEreignis_widget* p = seite(v.first);
        p->fuelle(s);
        p->resize(p->sizeHint().expandedTo(QSize(1067, 744)));
        p->show();
        QApplication::processEvents();
        EXPECT_TRUE(pruefe_texte_passen(p)) << "customer version " << v.first;
        speichere_gas_bild(p, v.second);
        EXPECT_EQ(p->form.gBAnrufer->width(), 430);
        EXPECT_LE(p->form.fnbCombo->width(), 400);
        p->hide();
    }
}

TEST_F(EreignisSeite, PlaceChoicesOfVersion1)
{
    netz(2023);
    CGasNetze::neuesNetz(CGasSchluessel(2, CQString("5550001"), CQString("N-2"), 2023));
    CGasNetz* fremd = CGasNetze::neuesNetz(CGasSchluessel(2, CQString("3330001"), CQString("N-3"), 2023));
    fremd->setze_stoerung_schreibrecht(false);
    CGasStoerung* s = vollstaendige_meldung();
    s->setze_string(e_gs_s_stoer_ort, CQString("alt"));
    GasEreignis_widget* p = seite(1);
    p->fuelle(s);
    const CQString schluessel_vorher = s->gib_evunummer();
    const auto e = [](const char* plz, const char* ort, const char* evu, const char* nc) {
        return SGasPlzEintrag{CQString(plz), CQString(ort), CQString("Mitte"), CQString(evu), CQString(nc)};
    };
    // Rows of an operator the user may not write are ignored entirely.
    p->fuelle_ortsauswahl({e("99999", "Fremdort", "3330001", "X")});
    EXPECT_TRUE(p->gib_netzbetreiber_nummern().isEmpty());
    EXPECT_EQ(p->form.fnbCombo->count(), 0);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ort)), QStringLiteral("alt"));
    // One postcode with two towns and two operators.
    p->fuelle_ortsauswahl({e("54290", "Trier", "9870001", "NC1"), e("54290", "Konz", "5550001", "NC1")});
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_plz)), QStringLiteral("54290"));
    EXPECT_EQ(eintraege(p->form.fSOrtCombo), (QStringList{QString(), QStringLiteral("Konz"), QStringLiteral("Trier")}));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ort)), QStringLiteral("alt"));
    EXPECT_EQ(p->gib_netzbetreiber_nummern(), (QStringList{QStringLiteral("5550001"), QStringLiteral("9870001")}));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_evunummer)), QStringLiteral("5550001"));
    EXPECT_EQ(s->gib_evunummer(), schluessel_vorher);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_KC)), QStringLiteral("NC1"));
    // A typed postcode asks the place table; an unknown one offers all rows.
    std::vector<std::pair<QString, int>> fragen;
    registriere_gas_ortsliste([&](const CQString& wert, int modus) {
        fragen.emplace_back(wert, modus);
        return wert.isEmpty() ? std::vector<SGasPlzEintrag>{e("10115", "Berlin", "9870001", "B")}
                              : std::vector<SGasPlzEintrag>{};
    });
    waehle(p->form.fSPLZCombo, QStringLiteral("1234"));
    ASSERT_FALSE(fragen.empty());
    EXPECT_EQ(fragen.back(), std::make_pair(QString(), 0));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_stoer_ort)), QStringLiteral("Berlin"));
    EXPECT_EQ(basisfarbe(p->form.fSPLZCombo), gib_sv_farbe_pflichteintrag().gib_qcolor());
}

TEST_F(EreignisSeite, NetworkCodesOfVersion1FollowTheOperator)
{
    netz(2023);
    CGasNetze::neuesNetz(CGasSchluessel(2, CQString("5550001"), CQString("N-2"), 2023));
    registriere_gas_nc_liste([](const CQString& evu) {
        return evu == CQString("9870001") ? std::vector<CQString>{CQString("NC-A")}
                                          : std::vector<CQString>{CQString("NC-B"), CQString("NC-C")};
    });
    // Empty code and one code of the operator: taken when loading.
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(1);
    p->fuelle(s);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_KC)), QStringLiteral("NC-A"));
    ASSERT_EQ(p->gib_netzbetreiber_nummern().size(), 2);
    // An operator with two codes empties the code and lists both.
    p->form.fnbCombo->setCurrentIndex(0);
    p->netzbetreiber_slot(0);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_evunummer)), QStringLiteral("5550001"));
    EXPECT_TRUE(s->gib_string(e_gs_s_KC).isEmpty());
    EXPECT_EQ(eintraege(p->form.fKCCombo), (QStringList{QStringLiteral("NC-B"), QStringLiteral("NC-C"), QString()}));
    p->form.fnbCombo->setCurrentIndex(1);
    p->netzbetreiber_slot(1);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_KC)), QStringLiteral("NC-A"));
    EXPECT_EQ(p->form.fKCCombo->currentText(), QStringLiteral("NC-A"));
}

TEST_F(EreignisSeite, Version24MakesTheCustomerOnsetPageOnce)
{
    int gemacht = 0;
    std::vector<CTestStoerungsseite*> unterseiten;
    registriere_gas_stoerungsseite(EGasStoerungsseite::kunden_eintritt,
                                   [&](QWidget* e, CGasStoerungErfassungWidget*, CGasStoerung* st) -> CGasStoerungsseite* {
                                       ++gemacht;
                                       unterseiten.push_back(new CTestStoerungsseite(e, st, QStringLiteral("kunde")));
                                       return unterseiten.back();
                                   });
    CGasStoerung* s = vollstaendige_meldung();
    GasEreignis_widget* p = seite(24);
    p->fuelle(s);
    p->fuelle(s);
    EXPECT_EQ(gemacht, 1);
    ASSERT_EQ(unterseiten.size(), 1u);
    EXPECT_EQ(p->gib_EintrittHuvanto_widget(), unterseiten.front());
    EXPECT_EQ(unterseiten.front()->gefuellt, 2);
    // Without a registered page the placeholder stays empty.
    registriere_gas_stoerungsseite(EGasStoerungsseite::kunden_eintritt, FGasStoerungsseite());
    GasEreignis_widget* leer = seite(24);
    leer->fuelle(s);
    EXPECT_EQ(leer->gib_EintrittHuvanto_widget(), nullptr);
}

}  // namespace
