// The sewage operator file and its look-ups, the operator numbers, the
// settings dialog's sewage page and its screenshot.
#include "abwasser/caweinstellungen.h"
#include "abwasser/cawdbsetting.h"
#include "abwasser/cawuser.h"
#include "abwasser/model/cawnetze.h"
#include "abwasser/model/registrierung_abwasser.h"

#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace orvesta::test {
namespace {

// The tables are reached through free functions and outlive a single case, so entries left in them
// would change the look-ups and counts of the next one.
void leere_kataloge()
{
    // The loop goes over addresses because an initializer list cannot hold references; looping
    // over copies would leave the shared tables filled.
    for (AWTextTabelle* t : {&gib_netzbetreiber_namen(), &gib_netzbetreiber_text1(), &gib_reg_tabelle(), &gib_bl_texte(),
                             &gib_bl_fax_energieaufsicht(), &gib_bl_fax_dvgw()})
        t->clear();
    gib_netzbetreiber_daten().clear();
}

// Empties the tables before and after each case, since reading a file only adds or replaces
// entries and does not clear what is there.
class AWNetzbetreiberDatei : public ImTempVerzeichnis {
protected:
    void SetUp() override { leere_kataloge(); }
    void TearDown() override { leere_kataloge(); }
    // Goes through a real file, so the reader is tested with its own line splitting. A second call
    // in the same case uses the same file name, while the tables keep what the first call read.
    void lies(const std::string& inhalt)
    {
        const std::string pfad = fverz.pfad("betreiber.inf");
        schreibe_datei(pfad, inhalt);
        lies_netzbetreiberdatei(CQString(QString::fromStdString(pfad)));
    }
};

TEST(AWBetreibernummer, NormiertNurNichtNegativeZahlen)
{
    // Plain non-negative numbers are filled with zeros to four digits, and " 7" loses its blank on
    // the way to 0007. Longer numbers stay whole, and text, negative numbers and the empty string
    // come back unchanged.
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {{"12", "0012"}, {" 7", "0007"}, {"12345", "12345"}, {"A12", "A12"},
                  {"-3", "-3"},   {"", ""},        {"0", "0000"},      {"4711", "4711"}};
    for (const auto& f : faelle)
        EXPECT_EQ(QString(normiere_betreibernummer(CQString(f.ein))), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(AWNetzbetreiberDatei, ZeilenartenUndKurzformen)
{
    // The order of the lines matters: BY and NW stand before the operators that name them. An
    // operator line holds number, text 1, name, text 3, land, text 5 and date, and may end early.
    // The lines for S and HE are each one field short.
    lies("! Kommentar\n"
         "\n"
         "#reg#;N;Nord\n"
         "#reg#;S\n"
         "#bl#;BY;Bayern;089 1;0228 2\n"
         "#bl#;HE;Hessen;0611\n"
         "4711;Stadtwerke Zwei\n"
         "12;;Klärwerk Velm;Text3;BY;Text5;01.01.2020\n"
         "103;Gebiet West;Entwässerung Rheinfurt!kommentar;;XX\n"
         "#bl#;NW;Nordrhein-Westfalen;0211;0228\n"
         "0158;;Spät;;NW\n"
         "99\n");
    EXPECT_EQ(QString(gib_reg_text(CQString("N"))), QStringLiteral("Nord"));
    // A #reg# line without a text leaves no entry at all, not an empty one. The same holds below
    // for HE, which has only one of its two fax numbers.
    EXPECT_TRUE(gib_reg_tabelle().find(CQString("S")) == gib_reg_tabelle().end());
    EXPECT_EQ(QString(gib_reg_schluessel(CQString("Nord"))), QStringLiteral("N"));
    EXPECT_EQ(QString(gib_bl_text(CQString("BY"))), QStringLiteral("Bayern"));
    EXPECT_TRUE(gib_bl_texte().find(CQString("HE")) == gib_bl_texte().end());

    // Two fields: the name, no text 1 entry.
    EXPECT_EQ(QString(gib_name_des_betreibers(CQString("4711"))), QStringLiteral("Stadtwerke Zwei"));
    EXPECT_TRUE(gib_netzbetreiber_text1().find(CQString("4711")) == gib_netzbetreiber_text1().end());

    // An empty field 1 takes the land's text; the faxes come from the land.
    const AWNetzbetreiber& b = gib_netzbetreiber_daten().at(CQString("0012"));
    // The file says 12, but the record is found under 0012: the number is brought to four digits
    // before it serves as a key.
    EXPECT_EQ(QString(b.betreibername), QStringLiteral("Klärwerk Velm"));
    EXPECT_EQ(QString(b.text_1), QStringLiteral("Bayern"));
    // spalte_1 keeps the field as it was read, here empty, while text_1 holds the text that
    // replaced it.
    EXPECT_TRUE(QString(b.spalte_1).isEmpty());
    EXPECT_EQ(QString(b.text_3), QStringLiteral("Text3"));
    EXPECT_EQ(QString(b.text_5), QStringLiteral("Text5"));
    EXPECT_FALSE(b.betreiber_datum.ist_ungueltig());
    EXPECT_EQ(QString(gib_fax_energieaufsicht(CQString("0012"))), QStringLiteral("089 1"));
    EXPECT_EQ(QString(gib_fax_dvgw(CQString("0012"))), QStringLiteral("0228 2"));
    EXPECT_EQ(QString(gib_text1_des_betreibers(CQString("0012"))), QStringLiteral("Bayern"));
    // The look-up by name gives the four-digit form as well, not the 12 written in the file.
    EXPECT_EQ(QString(gib_nummer_des_betreibers(CQString("Klärwerk Velm"))), QStringLiteral("0012"));

    // "!" cuts the line; an unknown land leaves text 1 as read.
    EXPECT_EQ(QString(gib_name_des_betreibers(CQString("0103"))), QStringLiteral("Entwässerung Rheinfurt"));
    // The cut at "!" also drops the fields behind it, so the line counts as 103;Gebiet
    // West;Entwässerung Rheinfurt and text 1 comes straight from its second field.
    EXPECT_EQ(QString(gib_text1_des_betreibers(CQString("0103"))), QStringLiteral("Gebiet West"));

    // A land read after the operator line does not change it... but one
    // read before does.
    EXPECT_EQ(QString(gib_text1_des_betreibers(CQString("0158"))), QStringLiteral("Nordrhein-Westfalen"));

    // One field: an operator without a name.
    ASSERT_TRUE(gib_netzbetreiber_namen().count(CQString("0099")) == 1);
    // The look-up gives an empty name both for 0099, which exists without one, and for the unknown
    // 0815. Only the count above tells the two apart.
    EXPECT_TRUE(QString(gib_name_des_betreibers(CQString("0099"))).isEmpty());
    EXPECT_TRUE(QString(gib_name_des_betreibers(CQString("0815"))).isEmpty());
}

TEST_F(AWNetzbetreiberDatei, SpaetereLandzeileAendertDenBetreiberNicht)
{
    // The land is resolved at the moment the operator line is read, and there is no second pass.
    // With BY still unknown, both the text and the fax number stay empty.
    lies("12;;Klärwerk;;BY\n#bl#;BY;Bayern;089;0228\n");
    EXPECT_TRUE(QString(gib_text1_des_betreibers(CQString("0012"))).isEmpty());
    EXPECT_TRUE(QString(gib_fax_dvgw(CQString("0012"))).isEmpty());
}

TEST_F(AWNetzbetreiberDatei, UngueltigesDatumBleibtLeerUndDasLesenGehtWeiter)
{
    // The seventh field is the date. The second operator is there to show that a bad date does not
    // stop the reading.
    lies("12;;Klärwerk;;;;Datum?\n13;;Zweites\n");
    // The record itself is still stored; only its date is invalid.
    EXPECT_TRUE(gib_netzbetreiber_daten().at(CQString("0012")).betreiber_datum.ist_ungueltig());
    EXPECT_EQ(QString(gib_name_des_betreibers(CQString("0013"))), QStringLiteral("Zweites"));
}

TEST_F(AWNetzbetreiberDatei, SpaetererSchluesselErsetztUndNichtsWirdGeleert)
{
    // 12 and 0012 become the same key, so Neu replaces Alt. Together with 0047 that makes two
    // entries, not three.
    lies("12;Alt\n");
    lies("0012;Neu\n47;Dazu\n");
    EXPECT_EQ(QString(gib_name_des_betreibers(CQString("0012"))), QStringLiteral("Neu"));
    EXPECT_EQ(gib_netzbetreiber_namen().size(), 2u);
}

TEST_F(AWNetzbetreiberDatei, FehlendeDateiWirftUndLaesstDieTabellen)
{
    lies("12;Alt\n");
    // No file of this name is created here. The reader has to throw before it touches the tables,
    // so the name from the first file is still found afterwards.
    EXPECT_THROW(lies_netzbetreiberdatei(CQString(fverz.qpfad(QStringLiteral("fehlt.inf")))), CFehlerBasis);
    EXPECT_EQ(QString(gib_name_des_betreibers(CQString("0012"))), QStringLiteral("Alt"));
}

TEST_F(AWNetzbetreiberDatei, DieMitgelieferteDateiFuelltDieNetzbetreibernamen)
{
    // This name is planted to show later that the names are cleared before they are handed over:
    // 9999 must then be unknown.
    CAWNetze::setze_netzbetreibername(CQString("9999"), CQString("Veraltet"));
    const QString ziel = QDir::current().absoluteFilePath(QStringLiteral("abwassernetzbetreiber.inf"));
    // QFile::copy() does not overwrite and returns false if the target exists, so the assertion
    // also ensures that the file read next is the one copied here.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORVESTA_SUPPORT_QUELLE "/abwassernetzbetreiber.inf"), ziel));
    ASSERT_NO_THROW(lies_netzbetreiberdatei(CQString(ziel)));
    ASSERT_FALSE(gib_netzbetreiber_namen().empty());
    EXPECT_EQ(QString(gib_text1_des_betreibers(CQString("0012"))), QStringLiteral("Bayern"));
    // The sector start hands the names to the network collection.
    CAWNetze::loesche_netzbetreiber();
    for (const auto& eintrag : gib_netzbetreiber_namen())
        CAWNetze::setze_netzbetreibername(eintrag.first, eintrag.second);
    EXPECT_EQ(QString(CAWNetze::gib_netzbetreibername(CQString("0012"))),
              QString(gib_name_des_betreibers(CQString("0012"))));
    EXPECT_TRUE(QString(CAWNetze::gib_netzbetreibername(CQString("9999"))).isEmpty());
    // The names in CAWNetze are not among the tables that the fixture empties, so the case clears
    // them itself.
    CAWNetze::loesche_netzbetreiber();
}

class AWEinstellungsdialog : public ImTempVerzeichnis {
protected:
    // The settings must be registered before a case reads them or builds the dialog. This runs
    // before each case, so the registration has to bear being repeated in one process.
    void SetUp() override { registriere_abwasser_einstellungen(); }
};

TEST_F(AWEinstellungsdialog, DatenuebernahmeWirdNurMitDemAusgangsknopfGespeichert)
{
    // Sets a known start value, because the setting lives outside the dialog and the dialog shows
    // it while being built.
    gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
    CAWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    ASSERT_NE(dialog.gib_awform(), nullptr);
    EXPECT_TRUE(dialog.gib_awform()->radioDatenuebernahme2->isChecked());
    // The dialog is not shown, so isVisible() would be false for every child. isVisibleTo() asks
    // whether the field would appear if the dialog were shown.
    EXPECT_FALSE(dialog.gib_awform()->cErfassschema->isVisibleTo(&dialog));
    dialog.gib_awform()->radioDatenuebernahme1->setChecked(true);
    // Closing does not destroy the dialog object, so the choice is still in the radio button when
    // uebernimm_einstellungen() stores it. Only that call turns E_NEIN into E_JA.
    dialog.close();
    EXPECT_EQ(gib_sv_abwasser_datenuebername_vom_anrufer().gib_wert(), E_NEIN);
    EXPECT_TRUE(dialog.uebernimm_einstellungen());
    EXPECT_EQ(gib_sv_abwasser_datenuebername_vom_anrufer().gib_wert(), E_JA);
    gib_sv_abwasser_datenuebername_vom_anrufer().setze_wert(E_NEIN);
}

TEST_F(AWEinstellungsdialog, DatenbankreiterUndNeuaufbauOhneDoppeltenReiter)
{
    CAWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    QTabWidget* reiter = dialog.gib_form().tabWidget;
    ASSERT_NE(dialog.gib_dbsetting(), nullptr);
    EXPECT_EQ(dialog.gib_dbsetting()->objectName(), QStringLiteral("dbsetting"));
    EXPECT_EQ(reiter->tabText(1), QStringLiteral("Datenbank"));
    // The count is taken with the database page already in place, so a rebuild that added the page
    // again would raise it by one.
    const int anzahl = reiter->count();
    dialog.baue_seiten_auf(true);
    EXPECT_EQ(reiter->count(), anzahl);
    // The static pointer must lead to the combo box of the form as it stands after the rebuild,
    // which is why the form is fetched anew.
    EXPECT_EQ(CAWEinstellungen::gib_anwendercombo(), dialog.gib_awform()->eAnwender);
}

TEST_F(AWEinstellungsdialog, LeererAnwenderWirdAbgelehnt)
{
    CAWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    const CQString vorher = gib_anwender();
    CComboBox* box = dialog.gib_awform()->eAnwender;
    // setEditText() works on the line edit of the box, which exists only while the box is
    // editable.
    box->setEditable(true);
    CBoxAntworten boxen;
    // Blanks alone count as no name. The refusal must also leave the current user as it was.
    box->setEditText(QStringLiteral("   "));
    dialog.bearbeiter_slot();
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Anwender fehlt !")});
    EXPECT_EQ(QString(gib_anwender()), QString(vorher));
    boxen.leere();
    // The static callback checks the same box but reports in English, so the texts are emptied
    // first and compared separately.
    CAWEinstellungen::cb_anwender_combo(box);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Missing user name !")});
}

TEST_F(AWEinstellungsdialog, AnwenderdialogNimmtDenGetrimmtenNamen)
{
    CAWAnwender dialog(nullptr);
    CComboBox* box = dialog.gib_form().cUser;
    EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Anwenderkennung"));
    {
        CBoxAntworten boxen;
        box->setEditText(QStringLiteral("   "));
        // results() returns 1 for a refused entry and 0 for an accepted one. It is not
        // QDialog::result(), which is checked further down.
        EXPECT_EQ(dialog.results(), 1);
        EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Angabe für Anwender fehlt !")});
    }
    // The user name is shared by the whole program, so the old one is kept here and put back at
    // the end.
    const CQString vorher = gib_anwender();
    box->setEditText(QStringLiteral("  berta  "));
    EXPECT_EQ(dialog.results(), 0);
    EXPECT_EQ(QString(gib_anwender()), QStringLiteral("berta"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ::setze_anwender(vorher);
}

TEST_F(AWEinstellungsdialog, LeitsystemverzeichnisWirdEinmalGesetzt)
{
    CQStringSteuer& leitsystem = gib_sv_abwasser_leitsystem();
    // With an empty setting the first call falls back to the program directory and also stores it,
    // as the check of gib_qwert() shows. A value already set is used as it is.
    leitsystem.setze_qwert(CQString());
    const QString programm = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    EXPECT_EQ(CAWEinstellungen::gib_leitsystemdir().absolutePath(), programm);
    EXPECT_EQ(QString(leitsystem.gib_qwert()), programm);
    leitsystem.setze_qwert(CQString(fverz.qpfad()));
    EXPECT_EQ(CAWEinstellungen::gib_leitsystemdir().absolutePath(), QDir(fverz.qpfad()).absolutePath());
    // Clears the setting again, because its value points into the temporary directory of this
    // case.
    leitsystem.setze_qwert(CQString());
}

TEST_F(AWEinstellungsdialog, TextePassenUndBildschirmfoto)
{
    setze_service_flag(true);
    CAWEinstellungen dialog(nullptr, CQString("eigenschaften"), true);
    dialog.show();
    pruefe_texte_passen(&dialog);
    // Saving a picture does not create missing folders; without this step save() would return
    // false.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser"));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/abwasser_einstellungen.png")));
    // Index 1 is the database page, so the second picture shows that page and not the first one
    // again.
    dialog.gib_form().tabWidget->setCurrentIndex(1);
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/abwasser/abwasser_datenbankseite.png")));
    setze_service_flag(false);
}

}  // namespace
}  // namespace orvesta::test
