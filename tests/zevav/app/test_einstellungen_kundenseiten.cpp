// The customer page and the VDN evaluation page of the electricity settings
// dialog: rows, titles and labels by customer version, the bound settings,
// the directories, the department name and the passwords.
#include "einstellungen_testhilfen.h"

#include "foundation/db/cqkrypt.h"
#include "foundation/steuer/verzeichnisse.h"
#include "zevav/app/einstellungen_kundenseiten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using orvesta::test::einstellung;
using orvesta::test::EinstellungenTest;
using orvesta::test::setze_wert;

// Adds nothing to EinstellungenTest; the derived name only gives these tests a suite of their own.
// In each of them the customer version is set before the dialog is constructed, because the page a
// dialog gets follows from the version in force at that moment.
class Kundenseite : public EinstellungenTest {};

TEST_F(Kundenseite, ZeilenTitelUndBeschriftungNachKundenversion)
{
    // rows: 0 directory, 1 ticker, 2 department, 3/4 MAPI lists, 5 import, 6 DSO
    const struct {
        // Customer version that is set before the dialog of the row is built.
        unsigned version;
        const char* titel;
        const char* beschriftung;
        // Expected visibility of the row groups. True means that the widgets must not be hidden,
        // so the checks below negate isHidden() before comparing.
        bool ticker, abteilung, mapi, import, dso;
    } faelle[] = {
        {3, "Drönmel", "Leitsystem", true, true, true, false, true},
        {1, "V.ADRO", "Import-Verzeichnis:", false, false, false, true, true},
        {5, "MORBRIN", "Import-Verzeichnis:", false, false, false, false, false},
        {10, "Trasvel", "MAXIMO:", false, false, false, false, false},
        {16, "BOLVNK", "Export-Verzeichnis:", false, false, false, false, false},
        {18, "PRAMOK", "Import/Export-Verzeichnis:", false, false, false, false, false},
        {31, "Trevlun", "Import-Verzeichnis:", false, false, false, false, false},
        {35, "umbrisk", "Import-Verzeichnis:", false, false, false, false, false},
    };
    for (const auto& f : faelle) {
        // Has to come before the dialog. The dialog is local to the loop body, so every row gets a
        // fresh one and nothing hidden for an earlier version carries over.
        setze_kundenversion(f.version);
        CZevavEinstellungen d;
        Ceinstellungen_droenmel* seite = d.gib_kundenseite();
        // Has to be an ASSERT, as the next line dereferences the page.
        ASSERT_NE(seite, nullptr) << f.version;
        const Ui_einstellungen_droenmel& ui = seite->ui_einstellungen_droenmel;
        EXPECT_TRUE(tabtitel(d).contains(QString::fromUtf8(f.titel))) << f.version;
        EXPECT_EQ(ui.fleitsystemdirLabel->text(), QString::fromUtf8(f.beschriftung)) << f.version;
        EXPECT_FALSE(ui.leitsystemdirButton->isHidden()) << f.version;
        // isHidden() is asked instead of isVisible(), since the dialog is never shown here. A
        // child of a window that is not shown is invisible even if nobody hid it, whereas
        // isHidden() stays false until the child itself is hidden.
        EXPECT_EQ(!ui.ftickerdir->isHidden(), f.ticker) << f.version;
        EXPECT_EQ(!ui.tickerdirButton->isHidden(), f.ticker) << f.version;
        EXPECT_EQ(!ui.fAbteilungsbez->isHidden(), f.abteilung) << f.version;
        EXPECT_EQ(!ui.mapimail_presse->isHidden(), f.mapi) << f.version;
        EXPECT_EQ(!ui.mapimail_dulvem->isHidden(), f.mapi) << f.version;
        EXPECT_EQ(!ui.groupImport->isHidden(), f.import) << f.version;
        EXPECT_EQ(!ui.groupVU->isHidden(), f.dso) << f.version;
        // The versions in the table get the customer page alone. The counterpart, a VDN page
        // without a customer page, is checked in the next test.
        EXPECT_EQ(d.gib_vdnauswertungsseite(), nullptr) << f.version;
    }
}

TEST_F(Kundenseite, AndereVersionenOhneKundenseite)
{
    // 0, 2 and 6 stand for versions with neither page, 91 and 92 for those that have the VDN page
    // instead of the customer page.
    for (unsigned v : {0u, 2u, 6u, 91u, 92u}) {
        setze_kundenversion(v);
        CZevavEinstellungen d;
        EXPECT_EQ(d.gib_kundenseite(), nullptr) << v;
        EXPECT_EQ(d.gib_vdnauswertungsseite() != nullptr, v == 91 || v == 92) << v;
    }
}

TEST_F(Kundenseite, Version1ZeigtGespeicherteWerteUndBehaeltSie)
{
    setze_kundenversion(1);
    // Only two of the three settings are written, so the third box shows how an unset value
    // appears: unticked.
    setze_wert("/Orvesta/DSO Auswertung", "1");
    setze_wert("/Orvesta/MS Importanzeige", "1");
    CZevavEinstellungen d;
    // The reference is used for both rounds of storing below, so the dialog must live until the
    // end of the test.
    const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
    EXPECT_TRUE(ui.xDSOAuswertung->isChecked());
    EXPECT_TRUE(ui.xMSImportAnzeige->isChecked());
    EXPECT_FALSE(ui.xNSImportAnzeige->isChecked());
    EXPECT_EQ(ui.xDSOAuswertung->text(), QString::fromUtf8("Ausgefallene Station nur einmal berücksichtigen bei "
                                                           "Berechung der ausgefallenen Leistung"));
    // First round without any change by the user. Storing must write back what the boxes show; a
    // page that had not loaded the settings would turn both stored "1" values into no here.
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/DSO Auswertung"));
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/MS Importanzeige"));
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/NS Importanzeige"));

    // Second round changes one box in each direction, because a store that could only set a value,
    // or only clear it, would pass with a single change.
    ui.xNSImportAnzeige->setChecked(true);
    ui.xDSOAuswertung->setChecked(false);
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_TRUE(einstellung_ist_ja("/Orvesta/NS Importanzeige"));
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/DSO Auswertung"));
}

TEST_F(Kundenseite, NurDieVersionen1Und3SpeichernIhreFelder)
{
    // Version 5 uses the same form class as versions 1 and 3, so the fields exist and can be
    // filled even though its page must not store them.
    setze_kundenversion(5);
    CZevavEinstellungen d;
    const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
    ui.xDSOAuswertung->setChecked(true);
    ui.profilename_presse->setText("p");
    // Having nothing to store is no failure: the result is still true, and the two settings keep
    // the state they had before.
    ASSERT_TRUE(d.resultsSonst());
    EXPECT_FALSE(einstellung_ist_ja("/Orvesta/DSO Auswertung"));
    EXPECT_EQ(einstellung("/Privat/MapiProfilPresse"), "");
}

// Unlike the passwords, the department name is written by the field's change handler. The test
// therefore never calls resultsSonst().
TEST_F(Kundenseite, AbteilungWirdBeiJedemTastendruckGespeichert)
{
    setze_kundenversion(3);
    CZevavEinstellungen d;
    QLineEdit* feld = d.gib_kundenseite()->ui_einstellungen_droenmel.fAbteilungsbez;
    // No name was written beforehand, so "NF" is the default of the setting.
    EXPECT_EQ(feld->text(), QString("NF"));
    // Showing the stored name stores nothing.
    EXPECT_EQ(einstellung("/Orvesta/Abteilungsbezeichnung"), "NF");
    // setText() is a change by program, not by typing, and it must be stored too.
    feld->setText("X");
    EXPECT_EQ(einstellung("/Orvesta/Abteilungsbezeichnung"), "X");
    // Emptied before the probe is connected. The list thus starts empty, and the typing below
    // starts from an empty field.
    feld->clear();
    QStringList gespeichert;
    // Qt calls the receivers of a signal in the order of their connection. The page connected its
    // handler earlier, so the probe reads the setting after the new text has been stored.
    QObject::connect(feld, &QLineEdit::textChanged, [&]() {
        gespeichert << QString::fromStdString(einstellung("/Orvesta/Abteilungsbezeichnung"));
    });
    // Four key presses give four changes, and the probe sees the setting grow by one letter each
    // time. Storing only when editing ends would leave the old value in the list.
    QTest::keyClicks(feld, "Netz");
    EXPECT_EQ(gespeichert, QStringList({"N", "Ne", "Net", "Netz"}));
    // An empty text is stored as well; the setting then reads as its default.
    feld->clear();
    // Clearing fires the probe a fifth time, and that last entry is the default instead of an
    // empty string.
    EXPECT_EQ(gespeichert.last(), QString("NF"));
}

TEST_F(Kundenseite, LeeresLeitsystemverzeichnisWirdProgrammverzeichnis)
{
    setze_kundenversion(3);
    const QString programm = gib_anwendungs_dir().absolutePath();
    // Constructing the dialog is enough to fill in the settings: both are read back below without
    // resultsSonst() being called.
    CZevavEinstellungen d;
    const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
    EXPECT_EQ(QString::fromStdString(einstellung("/Orvesta/Leitsystem")), programm);
    EXPECT_EQ(QString::fromStdString(einstellung("/Orvesta/Ticker")), programm);
    EXPECT_EQ(ui.fleitsystemdir->text(), programm);
    EXPECT_EQ(ui.ftickerdir->text(), programm);
}

TEST_F(Kundenseite, VerzeichniswahlSpeichertUndAbbruchLaesstAllesStehen)
{
    setze_kundenversion(3);
    setze_wert("/Orvesta/Leitsystem", "/alt/leit");
    QStringList aufrufe;
    // Captured by reference in the chooser below, so assigning a new value changes what the next
    // click gets as its answer.
    QString antwort = QStringLiteral("/neu/leit");
    setze_verzeichniswahl([&](QWidget*, const QString& titel, const QString& start) {
        // Title and start directory are joined into one entry, so a single list comparison checks
        // both together with the number of calls.
        aufrufe << titel + QLatin1Char('|') + start;
        return antwort;
    });
    CZevavEinstellungen d;
    const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
    ui.leitsystemdirButton->click();
    // One click, one call, and the chooser starts in the directory that was stored before the
    // dialog was built.
    EXPECT_EQ(aufrufe, QStringList({QString::fromUtf8("Verzeichnis wählen|/alt/leit")}));
    EXPECT_EQ(einstellung("/Orvesta/Leitsystem"), "/neu/leit");
    EXPECT_EQ(ui.fleitsystemdir->text(), QString("/neu/leit"));

    // An empty answer stands for a cancelled choice. Both buttons are tried, since each has its
    // own setting and its own field.
    antwort.clear();
    ui.leitsystemdirButton->click();
    ui.tickerdirButton->click();
    EXPECT_EQ(einstellung("/Orvesta/Leitsystem"), "/neu/leit");
    EXPECT_EQ(ui.fleitsystemdir->text(), QString("/neu/leit"));
    // No ticker directory was written by the test, so the field still holds the programme
    // directory that was filled in when the dialog was built.
    EXPECT_EQ(ui.ftickerdir->text(), gib_anwendungs_dir().absolutePath());

    // After the cancelled attempt a real choice must still work, and it goes to the ticker setting
    // only.
    antwort = QStringLiteral("/neu/ticker");
    ui.tickerdirButton->click();
    EXPECT_EQ(einstellung("/Orvesta/Ticker"), "/neu/ticker");
    EXPECT_EQ(ui.ftickerdir->text(), QString("/neu/ticker"));
}

TEST_F(Kundenseite, PasswoerterNurVerschluesseltGespeichertUndVerdecktGezeigt)
{
    setze_kundenversion(3);
    // An older installation kept this one in clear text.
    setze_wert("/Privat/MapiPassWDDULVEM", "alt-klar");
    CZevavEinstellungen d;
    const Ui_einstellungen_droenmel& ui = d.gib_kundenseite()->ui_einstellungen_droenmel;
    EXPECT_EQ(ui.mapipasswd_presse->echoMode(), QLineEdit::Password);
    EXPECT_EQ(ui.mapipasswd_dulvem->echoMode(), QLineEdit::Password);
    // A stored value that is not encrypted must be shown as it is, otherwise such an installation
    // would lose its password at the next store.
    EXPECT_EQ(ui.mapipasswd_dulvem->text(), QString("alt-klar"));

    // The DULVEM password is left untouched on purpose: the store below has to encrypt it as well,
    // although only other fields were edited.
    ui.mapipasswd_presse->setText("geheim");
    ui.profilename_presse->setText("Outlook");
    ui.mapito_dulvem->setText("rr@example.org");
    // Nothing reaches the settings before the dialog stores its results.
    EXPECT_EQ(einstellung("/Privat/MapiPassWDPresse"), "");
    ASSERT_TRUE(d.resultsSonst());
    const std::string presse = einstellung("/Privat/MapiPassWDPresse");
    const std::string dulvem = einstellung("/Privat/MapiPassWDDULVEM");
    // A search for the clear text is stricter than a check for inequality, because it also fails
    // if the password is merely wrapped in a prefix or suffix.
    EXPECT_EQ(presse.find("geheim"), std::string::npos);
    EXPECT_EQ(dulvem.find("alt-klar"), std::string::npos);
    // Being unreadable is not enough. Reading the value back with lies_geheimnis() proves that the
    // stored form still yields the password.
    EXPECT_EQ(QString(lies_geheimnis(CQString(QString::fromStdString(presse)))), QString("geheim"));
    EXPECT_EQ(QString(lies_geheimnis(CQString(QString::fromStdString(dulvem)))), QString("alt-klar"));
    EXPECT_EQ(einstellung("/Privat/MapiProfilPresse"), "Outlook");
    EXPECT_EQ(einstellung("/Privat/MapiToDULVEM"), "rr@example.org");

    // Shown decrypted again on the next build.
    d.baue_seiten(false);
    EXPECT_EQ(ui.mapipasswd_presse->text(), QString("geheim"));
}

// Construction and two calls of baue_seiten() make three builds. If each of them connected the
// button again, one click would open the chooser three times.
TEST_F(Kundenseite, NeuaufbauVerbindetNurEinmal)
{
    setze_kundenversion(3);
    int aufrufe = 0;
    setze_verzeichniswahl([&](QWidget*, const QString&, const QString&) {
        ++aufrufe;
        // An empty answer counts as cancelled, so the click changes no setting and only the number
        // of calls matters.
        return QString();
    });
    CZevavEinstellungen d;
    d.baue_seiten(false);
    d.baue_seiten(false);
    d.gib_kundenseite()->ui_einstellungen_droenmel.leitsystemdirButton->click();
    EXPECT_EQ(aufrufe, 1);
    // The title must occur once in the tab list as well, so a rebuild may not add the page a
    // second time.
    EXPECT_EQ(tabtitel(d).count(QString::fromUtf8("Drönmel")), 1);
}

TEST_F(Kundenseite, VdnSeiteZeigtArbeitsverzeichnisUndSpeichertExcelSofort)
{
    setze_kundenversion(92);
    setze_wert("/Privat/Auswertung/ExcelKonf", "1");
    CZevavEinstellungen d;
    Ceinstellungen_vdnauswertung* seite = d.gib_vdnauswertungsseite();
    ASSERT_NE(seite, nullptr);
    const Ui_einstellungen_vdnauswertung& ui = seite->ui_einstellungen_vdnauswertung;
    EXPECT_EQ(ui.fdirtextLabelAusw->text(), gib_arbeitsverzeichnis_dir().absolutePath());
    EXPECT_TRUE(ui.excelkonfAusw->isChecked());
    EXPECT_EQ(tabtitel(d).last(), QString("VDN-Auswertung"));
    // Toggling stores at once in both directions; resultsSonst() is not called here.
    ui.excelkonfAusw->setChecked(false);
    EXPECT_FALSE(einstellung_ist_ja("/Privat/Auswertung/ExcelKonf"));
    ui.excelkonfAusw->setChecked(true);
    EXPECT_TRUE(einstellung_ist_ja("/Privat/Auswertung/ExcelKonf"));
}

// Uses plain TEST because the pages are built directly, without dialog, customer version or
// settings. The texts are compared letter by letter, so a changed label in a form needs the same
// change here.
TEST(Kundenseitenform, ObjektnamenTexteUndGroessen)
{
    Ceinstellungen_droenmel seite(nullptr, CQString());
    EXPECT_EQ(seite.objectName(), QString("ui_einstellungen_droenmel"));
    EXPECT_EQ(seite.windowTitle(), QString::fromUtf8("Drönmel"));
    const Ui_einstellungen_droenmel& ui = seite.ui_einstellungen_droenmel;
    EXPECT_EQ(ui.fAbteilungsbez->maxLength(), 256);
    EXPECT_EQ(ui.mapipasswd_presse->maxLength(), 100);
    EXPECT_EQ(ui.LAbt->text(), QString("Abteilungsbezeichung"));
    EXPECT_EQ(ui.leitsystemdirButton->toolTip(), QString::fromUtf8("anderes Verzeichnis auswählen"));
    EXPECT_EQ(ui.mapimail_dulvem->title(), QString::fromUtf8("MAPI Mail für Verteiler DULVEM RR"));

    Ceinstellungen_vdnauswertung vdn(nullptr, CQString());
    EXPECT_EQ(vdn.objectName(), QString("ui_einstellungen_vdnauswertung"));
    EXPECT_EQ(vdn.ui_einstellungen_vdnauswertung.excelkonfAusw->text(),
              QString::fromUtf8("Auswertungskonfiguratiuon in Excel-Blatt übernehmen"));
}

}  // namespace
