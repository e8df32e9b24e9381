// The electricity settings dialog: its pages by customer version, page
// selection and rebuild, the locks of stored values, confirming and the
// small helpers of the electricity settings.
#include "einstellungen_testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccombobox.h"
#include "zevav/app/einstellungen_kundenseiten.h"
#include "zevav/app/einstellungen_nls.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cinfobasis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using orvesta::test::CKnopfAntwort;
using orvesta::test::CLogMitschnitt;
using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_aenderbar;
using orvesta::test::setze_wert;

// Runs the settings dialog against stored settings and a replaceable set of callbacks from
// gib_zevav_einstellungsdienste(). The fixture supplies a plain widget as database page and an
// apply callback whose answer a test can switch. A typical test sets the customer version and
// settings, builds the dialog, then reads tab titles, enabled states or stored values. That order
// matters, because the pages are chosen during construction and again on a rebuild through
// zeige_seite(-1).
class Eigenschaften : public EinstellungenTest {
protected:
    void SetUp() override
    {
        EinstellungenTest::SetUp();
        // A stand-in of the electricity database page.
        auto& dienste = gib_zevav_einstellungsdienste();
        dienste.erzeuge_datenbankseite = [this](QWidget* eltern, CZevavEinstellungen*, const CQString& name) {
            auto* seite = new QWidget(eltern);
            seite->setObjectName(name);
            return seite;
        };
        // Runs when the dialog is confirmed. Returning false keeps the dialog open, and the
        // counter shows how often the page was asked.
        dienste.datenbankseite_uebernehmen = [this](QWidget*) {
            ++fdb_uebernommen;
            return fdb_antwort;
        };
    }
    QStringList tabs_ohne_basis(CZevavEinstellungen& d)
    {
        QStringList t = tabtitel(d);
        t.removeAll(QString());
        return t;
    }
    int fdb_uebernommen = 0;
    // Answer of the database page; true lets confirming go on.
    bool fdb_antwort = true;
};

// Reduces the tab titles to the known ones, so other tabs do not disturb a comparison. Order and
// repeats are kept, which means a page in the wrong place or added twice still fails.
QStringList wichtige(const QStringList& titel)
{
    static const QStringList bekannt = {"Allgemein", "Mittelspannung", "Datenbank", QString::fromUtf8("Drönmel"),
                                        "V.ADRO", "HUVANTO", "Netzbetreiber", "Export", "Import",
                                        "Verschiedenes", "NLS Datenbank", "VDN-Auswertung"};
    QStringList r;
    for (const QString& t : titel)
        if (bekannt.contains(t)) r << t;
    return r;
}

TEST_F(Eigenschaften, SeitenUndReihenfolgeNachKundenversion)
{
    // Each row names the customer version, the SCADA-only setting and the tabs expected in order.
    // The two rows for version 23 differ only in that setting: with it Datenbank, Export and
    // Import drop out.
    const struct {
        unsigned version;
        bool scada;
        QStringList erwartet;
    } faelle[] = {
        {0, false, {"Allgemein", "Mittelspannung", "Datenbank", "Export", "Import", "Verschiedenes"}},
        {3, false, {"Allgemein", "Mittelspannung", "Datenbank", QString::fromUtf8("Drönmel"), "Export", "Import",
                    "Verschiedenes"}},
        {1, false, {"Allgemein", "Mittelspannung", "Datenbank", "V.ADRO", "Export", "Import", "Verschiedenes"}},
        // 6 is an Austrian variant.
        {6, false, {"Allgemein", "Datenbank", "Netzbetreiber", "Export", "Import", "Verschiedenes",
                    "NLS Datenbank"}},
        {2, false, {"Allgemein", "Datenbank", "Export", "Import", "Verschiedenes"}},
        {25, false, {"Allgemein", "Mittelspannung", "Datenbank", "Netzbetreiber", "Export", "Import",
                     "Verschiedenes"}},
        {24, false, {"Allgemein", "Datenbank", "HUVANTO", "Netzbetreiber", "Export", "Import", "Verschiedenes"}},
        {92, false, {"Allgemein", "Datenbank", "VDN-Auswertung"}},
        {23, true, {"Allgemein", "Verschiedenes"}},
        {23, false, {"Allgemein", "Datenbank", "Export", "Import", "Verschiedenes"}},
    };
    for (const auto& f : faelle) {
        zuruecksetzen();
        setze_kundenversion(f.version);
        // Written for false as well, so a row does not depend on what the one before it stored.
        setze_wert("/Privat/TYVOK_SCADA_only", f.scada ? "1" : "0");
        CZevavEinstellungen d;
        EXPECT_EQ(wichtige(tabtitel(d)), f.erwartet) << f.version;
        // -1 rebuilds the pages instead of selecting one. The same list must come out; tabs left
        // over from the first build would appear twice.
        d.zeige_seite(-1);
        EXPECT_EQ(wichtige(tabtitel(d)), f.erwartet) << "rebuild " << f.version;
    }
}

// Version 91 is the exception to the rule that a rebuild reproduces the first build: Allgemein
// leads the tabs after construction and is gone after zeige_seite(-1).
TEST_F(Eigenschaften, Version91OhneAllgemeinNachNeuaufbau)
{
    setze_kundenversion(91);
    CZevavEinstellungen d;
    EXPECT_EQ(d.gib_mittelspannungsseite(), nullptr);
    EXPECT_EQ(CZevavEinstellungen::gib_allgemeine_seite(), nullptr);
    QStringList titel = wichtige(tabtitel(d));
    EXPECT_EQ(titel.first(), QString("Allgemein"));
    EXPECT_EQ(titel.last(), QString("VDN-Auswertung"));
    EXPECT_FALSE(titel.contains("Export") || titel.contains("Import") || titel.contains("Verschiedenes"));
    d.zeige_seite(-1);
    titel = wichtige(tabtitel(d));
    EXPECT_FALSE(titel.contains("Allgemein"));
    EXPECT_EQ(titel.last(), QString("VDN-Auswertung"));
}

TEST_F(Eigenschaften, SeitenwahlUndNeuaufbauMitLetzterSeite)
{
    setze_kundenversion(3);
    CZevavEinstellungen d;
    auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // Page numbers are fixed and are not tab positions. Version 3 has no page 4, so Export is
    // number 5 although it is the fifth known tab, at position 4 counted from zero.
    const struct {
        int seite;
        const char* titel;
    } faelle[] = {{3, "Drönmel"}, {1, "Mittelspannung"}, {2, "Datenbank"}, {7, "Verschiedenes"},
                  {0, "Allgemein"}, {5, "Export"}, {6, "Import"}};
    for (const auto& f : faelle) {
        d.zeige_seite(f.seite);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8(f.titel)) << f.seite;
    }
    // Pages that do not exist and other numbers change nothing.
    d.zeige_seite(6);
    // 4 has no page in this version, 8 and 9 lie beyond the last one, and -2 is not the rebuild
    // code -1. The selection must stay on Import, chosen just before.
    for (int seite : {4, 8, 9, -2}) {
        d.zeige_seite(seite);
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString("Import")) << seite;
    }
    // The rebuild has to return to the page that was open. The pointer is fetched again
    // afterwards, and indexOf would give -1 if it still meant a page no longer in the tabs.
    d.zeige_seite(3);
    EXPECT_NE(d.gib_aktuelle_seite(), nullptr);
    d.zeige_seite(-1);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8("Drönmel"));
    EXPECT_EQ(tabs->indexOf(d.gib_aktuelle_seite()), tabs->currentIndex());
}

TEST_F(Eigenschaften, SeitenwechselAktualisiertDieGezeigteSeite)
{
    setze_kundenversion(0);
    int zustand = 0;
    // Counts the refreshes of the database page, to tell page changes from building and
    // rebuilding.
    gib_zevav_einstellungsdienste().datenbankseite_zustand = [&](QWidget*) { ++zustand; };
    setze_wert("/Privat/MethodeXmlBericht", "2");
    CZevavEinstellungen d;
    EXPECT_EQ(zustand, 0);
    QComboBox* bericht = d.gib_form().comboBericht;
    // findData gives -1 for a missing entry. Without entry 3 the box could not show the new value,
    // whatever the dialog did.
    ASSERT_GT(bericht->findData(3), -1);
    // Changed behind the open dialog, which was built with 2. The box can only show 3 if the page
    // reads the setting again when it is shown.
    setze_wert("/Privat/MethodeXmlBericht", "3");
    // Moves to another page first, so that going to page 7 is a real change.
    d.zeige_seite(0);
    d.zeige_seite(7);
    EXPECT_EQ(bericht->currentData().toInt(), 3);
    EXPECT_EQ(d.gib_aktuelle_seite(), d.gib_form().MiscPage);
    d.zeige_seite(2);
    EXPECT_EQ(zustand, 1);
    // Rebuilding the pages does not count as a page change.
    d.zeige_seite(-1);
    EXPECT_EQ(zustand, 1);
}

TEST_F(Eigenschaften, AllgemeineSeiteEinmalUndBearbeiterText)
{
    setze_kundenversion(3);
    // The user name is global state, so it is saved here and put back at the end of the test.
    const CQString anwender = gib_anwender();
    int erzeugt = 0;
    QStringList texte;
    auto& dienste = gib_zevav_einstellungsdienste();
    // Counts creations; the rebuild below must keep the general page it has, so the count stays at
    // 1.
    dienste.erzeuge_allgemeine_seite = [&](QWidget* seite, CZevavEinstellungen*, const CQString& name) {
        ++erzeugt;
        auto* w = new QWidget(seite);
        w->setObjectName(name);
        return w;
    };
    dienste.setze_bearbeiter_text = [&](QWidget*, const CQString& text) { texte << QString(text); };
    {
        // The block ends the dialog's life before the checks that follow it.
        CZevavEinstellungen d;
        d.zeige_seite(-1);
        EXPECT_EQ(erzeugt, 1);
        ASSERT_NE(CZevavEinstellungen::gib_allgemeine_seite(), nullptr);
        EXPECT_EQ(CZevavEinstellungen::gib_allgemeine_seite()->objectName(), QString("new"));
        EXPECT_TRUE(d.gib_form().allgw->isAncestorOf(CZevavEinstellungen::gib_allgemeine_seite()));
        // Only the call with true reaches the text callback, so texte holds Huber and not Meier.
        CZevavEinstellungen::setze_anwender(CQString("Meier"), false);
        CZevavEinstellungen::setze_anwender(CQString("Huber"), true);
        EXPECT_EQ(texte, QStringList("Huber"));
        EXPECT_EQ(QString(gib_anwender()), QString("Huber"));
    }
    // The page is reached through a static function, so its pointer must be cleared with the
    // dialog or it would dangle.
    EXPECT_EQ(CZevavEinstellungen::gib_allgemeine_seite(), nullptr);
    // Without a page there is nothing to update: the callback is not called again and the one
    // entry from before remains.
    CZevavEinstellungen::setze_anwender(CQString("Huber"), true);
    EXPECT_EQ(texte.size(), 1);
    ::setze_anwender(anwender);
}

TEST_F(Eigenschaften, NeuaufbauUebernimmtGeaenderteKundenversion)
{
    setze_kundenversion(0);
    CZevavEinstellungen d;
    EXPECT_EQ(d.gib_kundenseite(), nullptr);
    // The version changes while the dialog is open. The rebuild has to add the customer page, and
    // a second rebuild after switching back has to remove its tab.
    setze_kundenversion(3);
    d.zeige_seite(-1);
    ASSERT_NE(d.gib_kundenseite(), nullptr);
    EXPECT_TRUE(tabtitel(d).contains(QString::fromUtf8("Drönmel")));
    setze_kundenversion(0);
    d.zeige_seite(-1);
    EXPECT_FALSE(tabtitel(d).contains(QString::fromUtf8("Drönmel")));
}

TEST_F(Eigenschaften, GesperrteWerteAuchBeiGeschlossenerDatenbank)
{
    setze_kundenversion(3);
    // Locks three stored values. Their fields may then be enabled for an administrator only,
    // whether the database is open or not; the loops go through all four combinations.
    setze_aenderbar("/Orvesta/Abteilungsbezeichnung", false);
    setze_aenderbar("/Orvesta/Leitsystem", false);
    setze_aenderbar("/Orvesta/Kundengenaueerfassung", false);
    for (bool offen : {false, true}) {
        // offen is captured by value because the callback is stored outside this scope.
        gib_zevav_einstellungsdienste().ist_datenbank_offen = [offen]() { return offen; };
        for (bool admin : {false, true}) {
            // Set before the dialog is built, since each pass reads the enabled states of a newly
            // constructed one.
            setze_orvesta_admin(admin);
            CZevavEinstellungen d;
            const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
            EXPECT_EQ(ui.fAbteilungsbez->isEnabled(), admin) << offen;
            EXPECT_EQ(ui.leitsystemdirButton->isEnabled(), admin) << offen;
            // This field sits on the medium-voltage page, so the lock is not limited to the
            // customer page.
            EXPECT_EQ(d.gib_mittelspannungsseite()->xMSKunde->isEnabled(), admin) << offen;
            // Counter-check: the ticker button and the press profile belong to values not locked
            // here and stay enabled without administrator rights.
            EXPECT_TRUE(ui.tickerdirButton->isEnabled()) << offen;
            EXPECT_TRUE(ui.profilename_presse->isEnabled()) << offen;
        }
    }
}

TEST_F(Eigenschaften, BestaetigenSpeichertMittelspannungUndSchliesst)
{
    setze_kundenversion(0);
    CZevavEinstellungen d;
    d.show();
    Ceinstellungen_mittelspannung* ms = d.gib_mittelspannungsseite();
    ASSERT_NE(ms, nullptr);
    // The radio button has to reflect the stored setting as soon as the dialog is built.
    EXPECT_EQ(ms->radioVUSt1->isChecked(), einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"));
    ms->xMSKunde->setChecked(true);
    d.gib_form().radioVUListe2->setChecked(false);
    // Choosing this list is what the last check looks for: the stored level setting must then read
    // as no.
    d.gib_form().radioVUListe1->setChecked(true);

    // The database page refuses first. The dialog must stay visible, and the second click must ask
    // the page again, which takes the counter from 1 to 2.
    fdb_antwort = false;
    d.gib_form().buttonOk->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(fdb_uebernommen, 1);

    fdb_antwort = true;
    d.gib_form().buttonOk->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(fdb_uebernommen, 2);
    EXPECT_FALSE(einstellung_ist_ja("/Privat/vuauto_anzeige_stufe"));
}

TEST_F(Eigenschaften, MittelspannungWirktAuchImClient)
{
    setze_kundenversion(0);
    CSessionVars& sv = CSessionVars::gib_instanz();
    // The mode is kept as a number and restored with setze_modus_wert, because the session object
    // is shared beyond this test.
    const int modus = sv.gib_modus();
    sv.setze_modus(false);
    // A refused write would show up as "nicht erlaubt" on standard output, so the output is
    // captured across both passes and searched afterwards.
    testing::internal::CaptureStdout();
    // Both values are stored in turn. A write that was silently dropped would leave the old value
    // and fail at least one pass.
    for (const bool leistung : {false, true}) {
        CZevavEinstellungen d;
        d.show();
        Ceinstellungen_mittelspannung* ms = d.gib_mittelspannungsseite();
        ASSERT_NE(ms, nullptr);
        (leistung ? ms->radioVUSt1 : ms->radioVUSt2)->setChecked(true);
        d.gib_form().buttonOk->click();
        EXPECT_EQ(einstellung_ist_ja("/Orvesta/Unterbrocheneenergie"), leistung);
        // The next dialog shows what was stored.
        CZevavEinstellungen wieder;
        // Both buttons are checked, so a dialog that leaves neither of them selected fails too.
        EXPECT_EQ(wieder.gib_mittelspannungsseite()->radioVUSt1->isChecked(), leistung);
        EXPECT_EQ(wieder.gib_mittelspannungsseite()->radioVUSt2->isChecked(), !leistung);
    }
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    sv.setze_modus_wert(modus);
    EXPECT_EQ(ausgabe.find("nicht erlaubt"), std::string::npos) << ausgabe;
    // Puts the setting back to its default, since the stored value would otherwise carry over; the
    // variable may be missing, hence the null check.
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Orvesta/Unterbrocheneenergie")) v->setze_auf_defaultwert();
}

TEST_F(Eigenschaften, Version6BleibtOffenWennDieNlsSeiteAblehnt)
{
    setze_kundenversion(6);
    CZevavEinstellungen d;
    d.show();
    CDbNLSsetting* nls = d.gib_nlsseite();
    ASSERT_NE(nls, nullptr);
    EXPECT_EQ(nls->objectName(), QString("dbsetting"));
    CComboBox* combo = nls->ui_nlsdatabase.cDriver;
    // The driver is found by the start of its text, so the test does not depend on the order of
    // the entries.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith("MySQL")) combo->setCurrentIndex(i);
    // An empty host makes the page refuse, and the dialog must then stay open.
    nls->ui_nlsdatabase.eHost->clear();
    {
        // Limited to this block so that it covers the refused click only; the later click is
        // expected to succeed without it.
        CKnopfAntwort antwort;
        d.gib_form().buttonOk->click();
        EXPECT_TRUE(d.isVisible());
    }
    // With host, database and user filled in, the same button now stores the values and closes the
    // dialog.
    nls->ui_nlsdatabase.eHost->setText("h");
    nls->ui_nlsdatabase.eDB->setText("d");
    nls->ui_nlsdatabase.eUser->setText("u");
    d.gib_form().buttonOk->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(einstellung("/NLS_Database/DB-Host"), "h");
}

TEST_F(Eigenschaften, VuListeNachVersionUndStationsdatenbank)
{
    // Versions 1 and 36 show the button without a station database, version 3 only with one, and
    // version 41 not even then.
    const struct {
        unsigned version;
        bool stationen;
        bool gezeigt;
    } faelle[] = {{1, false, true}, {36, false, true}, {3, false, false}, {3, true, true}, {41, true, false}};
    for (const auto& f : faelle) {
        setze_kundenversion(f.version);
        // The reference to f holds only for this pass, so the dialog is built and dropped within
        // it.
        gib_zevav_einstellungsdienste().ist_stationsdatenbank_offen = [&f]() { return f.stationen; };
        CZevavEinstellungen d;
        // The dialog is not shown, so the explicit hidden flag is tested; isVisible() would be
        // false in each row.
        EXPECT_EQ(!d.gib_form().buttonverschiedenes3->isHidden(), f.gezeigt) << f.version;
    }
}

TEST_F(Eigenschaften, StationsauswahlNurOhneVersion41)
{
    gib_zevav_einstellungsdienste().ist_stationsdatenbank_offen = []() { return false; };
    for (unsigned v : {0u, 3u, 40u, 41u, 42u, 91u}) {
        setze_kundenversion(v);
        // With false the version alone decides, and 41 is the one tried here that says no. With
        // true the station database must also be open, so the same version 3 gives false here and
        // true further down.
        EXPECT_EQ(CZevavEinstellungen::ist_vu_stationsauswahl(false), v != 41) << v;
        EXPECT_FALSE(CZevavEinstellungen::ist_vu_stationsauswahl(true)) << v;
    }
    gib_zevav_einstellungsdienste().ist_stationsdatenbank_offen = []() { return true; };
    setze_kundenversion(3);
    EXPECT_TRUE(CZevavEinstellungen::ist_vu_stationsauswahl(true));
}

TEST_F(Eigenschaften, VerzeichnisseUndDokumentordner)
{
    // The program directory is the fallback while no control-system directory has been set. After
    // the call the setting itself must hold that path as well.
    const QString programm = gib_anwendungs_dir().absolutePath();
    EXPECT_EQ(CZevavEinstellungen::gib_leitsystem_verzeichnis().absolutePath(), programm);
    EXPECT_EQ(QString::fromStdString(einstellung("/Orvesta/Leitsystem")), programm);
    setze_wert("/Orvesta/Ticker", "/daten/ticker");
    EXPECT_EQ(CZevavEinstellungen::gib_ticker_verzeichnis().absolutePath(), QString("/daten/ticker"));

    CQString weitergegeben;
    // Records the folder passed on, so the test can compare it once the dialog exists.
    gib_zevav_einstellungsdienste().setze_dokumentordner = [&](const CQString& o) { weitergegeben = o; };
    CZevavEinstellungen::setze_docupload_verzeichnis(CQString("/docs"));
    EXPECT_EQ(QString(CZevavEinstellungen::gib_docupload_verzeichnis()), QString("/docs"));
    // The folder is set before construction. Once the dialog exists, both the callback and
    // CInfoBasis must have received it.
    CZevavEinstellungen d;
    EXPECT_EQ(QString(weitergegeben), QString("/docs"));
    EXPECT_EQ(QString(CInfoBasis::gib_dokumentenordner()), QString("/docs"));
    // CInfoBasis keeps the folder statically, so it is emptied again for whatever runs next.
    CInfoBasis::setze_dokumentenordner(CQString());
}

TEST_F(Eigenschaften, OhneDatenbankWirdAbgelehnt)
{
    // Has to exist before the calls, as it collects the log lines they write.
    CLogMitschnitt log;
    // Asking for the database is accepted silently; only false is answered with a critical message
    // and ignored.
    CZevavEinstellungen::setze_mitDBinterface(true);
    EXPECT_TRUE(log.zeilen.isEmpty());
    CZevavEinstellungen::setze_mitDBinterface(false);
    EXPECT_EQ(log.zeilen, QStringList("CRIT|CZevavEinstellungen::setze_mitDBinterface(): Orvesta kann nicht ohne DB "
                                      "laufen. Argument ignoriert."));
}

TEST_F(Eigenschaften, SprachwechselMitNeinAendertNichts)
{
    // Starts from German, so that English would be a real change and the unchanged setting proves
    // the no was respected.
    setze_sprache_einstellung(CQString("de"));
    CZevavEinstellungen d;
    d.show();
    // Prepared before the slot is called, because the question has to be answered while the slot
    // is still running.
    CKnopfAntwort antwort("Nein");
    d.sprachauswahl_slot("English");
    // Fatal, since at(0) needs an entry.
    ASSERT_EQ(antwort.gesehen.size(), 1);
    EXPECT_TRUE(antwort.gesehen.at(0).contains("Sprachwechsel durchführen ?"));
    EXPECT_EQ(einstellung("/Privat/Sprache"), "de");
    EXPECT_TRUE(d.isVisible());
}

TEST_F(Eigenschaften, AnbindungErzeugtUndZeigtDenDialog)
{
    // Fills the hooks through which other code reaches the dialog. All four are checked first, as
    // the calls below need them set.
    registriere_zevav_einstellungen();
    SZevavAnbindung& anbindung = gib_zevav_anbindung();
    ASSERT_TRUE(anbindung.erzeuge_einstellungen && anbindung.zeige_einstellungsseite &&
                anbindung.fuehre_einstellungen_aus && anbindung.baue_einstellungsseiten_neu);
    QWidget haupt;
    setze_kundenversion(3);
    // The main widget becomes the parent and deletes the dialog when it goes out of scope, so the
    // test does not delete it.
    CZevavEinstellungen* d = anbindung.erzeuge_einstellungen(&haupt);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objectName(), QString("eigenschaften"));
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->parentWidget(), &haupt);
    anbindung.zeige_einstellungsseite(d, 3);
    auto* tabs = d->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QString::fromUtf8("Drönmel"));
    anbindung.baue_einstellungsseiten_neu(d, false);
    // Exactly one such tab must remain; a rebuild that only added pages would give two.
    EXPECT_EQ(tabtitel(*d).count(QString::fromUtf8("Drönmel")), 1);
    // anbindung is a reference to the shared structure, so this assignment empties the hooks for
    // later tests.
    anbindung = SZevavAnbindung();
}

}  // namespace
