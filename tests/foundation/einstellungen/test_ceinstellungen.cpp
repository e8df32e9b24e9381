/*
 * Drives the settings dialog CEinstellungen through its widgets, found by object name, and checks
 * what arrives in the settings registry behind CVariableBasis and in the program's import and
 * session switches. Some widgets write the moment they change, others when the dialog closes;
 * reading the registry before or after close() tells the two apart. The registry, the customer
 * version, the login services and the session mode are shared by the whole process, so the fixture
 * sets them back around each of its tests. Settings must be prepared before a dialog is
 * constructed, because the constructor loads the fields and picks the pages.
 */
#include "foundation/einstellungen/ceinstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/db/cqkrypt.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsoptionen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cvariablebasis.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/sprachcode.h"
#include "foundation/widgets/ccombobox.h"
#include "tests/support/formpruefung.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Keys that zuruecksetzen() puts back to their defaults before and after a test. A test that
// changes a key missing here, such as /Privat/proxy/proxy_pass, has to restore it at its own end,
// since the fixture will not.
const char* const BENUTZTE[] = {
    "/Orvesta/KonfigGasimport",       "/Privat/Auswertung/SEQ_Space", "/Privat/Mausrad_in_Combobox",
    "/Privat/Import_Bearbeiter",      "/Privat/proxy/proxy_port",     "/Orvesta/Windows_auto_Login",
    "/Orvesta/CSV-Seperator",         "/Orvesta/CSV-Dezimalpunkt",    "/Privat/Stoerungsliste_beim_Start",
    "/Orvesta/St.nr._durch_SQL",      "/Privat/MainCaption",          "/Privat/surfPane",
    "/Orvesta/VUGrenzeImport",        "/Orvesta/VUGrenzwertImport",   "/Orvesta/Auto_VUEnde",
    "/Privat/MapiTo",
};

// Reads a setting in its text form, in which switches appear as "Ja" or "Nein" and numbers as
// digits. An unregistered key yields "<fehlt>" instead of a null access, so the comparison in the
// test fails with a readable value.
std::string wert(const char* schluessel)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    if (!v) return "<fehlt>";
    std::string s;
    v->gib_wert_str(s);
    return s;
}

// The ASSERT needs a function returning void and leaves only this helper: with an unknown key the
// calling test is marked as failed but carries on.
void setze(const char* schluessel, const char* text)
{
    CVariableBasis* v = CVariableBasis::gib_steuervariable(schluessel);
    ASSERT_NE(v, nullptr) << schluessel;
    v->setze_wert_str(text, false);
}

// Finds a descendant at any depth by name and by type, so a widget of another class under the same
// name also gives null. EXPECT is used because ASSERT cannot stand in a function that returns a
// value; tests that want to stop on null add their own ASSERT_TRUE.
template <class T>
T* kind(QObject* o, const char* name)
{
    T* w = o->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Login services that report an administrator. Its address is handed to setze_anmeldedienste(), so
// tests declare the object ahead of the dialogs that are to use it.
class CAdminDienste : public CAnmeldeDienste {
public:
    bool ist_administrator() override { return true; }
};

class EinstellungsdialogTest : public orvesta::test::ImTempVerzeichnis {
protected:
    void SetUp() override
    {
        ImTempVerzeichnis::SetUp();
        // Client mode, so that session values are kept.
        falter_modus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus(false);
        // Registers the dialog's settings.
        CEinstellungen d;
        // Has to follow the construction of a dialog: zuruecksetzen() passes over keys that are
        // not registered yet, so an earlier call could leave old values standing.
        zuruecksetzen();
    }
    // Takes back what SetUp() and the test bodies changed. The saved mode goes through
    // setze_modus_wert() because gib_modus() delivered an integer, while setze_modus() is called
    // with a bool. The temporary directory of the base class is given up last.
    void TearDown() override
    {
        zuruecksetzen();
        setze_kundenversion(0);
        setze_anmeldedienste(nullptr);
        CSessionVars::gib_instanz().setze_modus_wert(falter_modus);
        ImTempVerzeichnis::TearDown();
    }
    // Session mode found before the test, kept from SetUp() to TearDown().
    int falter_modus = 0;
    static void zuruecksetzen()
    {
        for (const char* k : BENUTZTE)
            if (CVariableBasis* v = CVariableBasis::gib_steuervariable(k)) v->setze_auf_defaultwert();
    }
};

TEST_F(EinstellungsdialogTest, OeffnenSchreibtNichtsTextfeldSpeichertSofort)
{
    // Both values must be stored before the dialog exists, because its constructor copies them
    // into the fields; no show() is needed for that.
    setze("/Orvesta/KonfigGasimport", "gas.data");
    setze("/Privat/MainCaption", "Titel");
    {
        CEinstellungen d;
        EXPECT_EQ(kind<QLineEdit>(&d, "eKonfigGas")->text(), QString("gas.data"));
        EXPECT_EQ(wert("/Orvesta/KonfigGasimport"), "gas.data");
        kind<QLineEdit>(&d, "eKonfigGas")->setText("neu.data");
        // Read without close(): the text field writes from its change signal.
        EXPECT_EQ(wert("/Orvesta/KonfigGasimport"), "neu.data");
        kind<QLineEdit>(&d, "maincaption")->setText("Anders");
        EXPECT_EQ(wert("/Privat/MainCaption"), "Anders");
        // A second load shows the stored texts again, unchanged.
        d.lade_einstellungen();
        EXPECT_EQ(kind<QLineEdit>(&d, "eKonfigGas")->text(), QString("neu.data"));
        EXPECT_EQ(wert("/Orvesta/KonfigGasimport"), "neu.data");
    }
}

// Opens and destroys a dialog without close(), so this covers loading alone. A load that fired the
// change signals and wrote values back would show up here.
TEST_F(EinstellungsdialogTest, OeffnenAendertKeineEinstellung)
{
    // Copies each registered setting as its text together with ungleich_defaultwert(), so a
    // difference in either half makes the snapshots unequal.
    auto abbild = []() {
        std::map<std::string, std::pair<std::string, bool>> a;
        for (const auto& e : CVariableBasis::gib_steuervariablen()) {
            std::string t;
            e.second->gib_wert_str(t);
            a[e.first] = {t, e.second->ungleich_defaultwert()};
        }
        return a;
    };
    // SetUp() has already built one dialog, so its keys are registered by now. Otherwise they
    // would appear only in the second snapshot and the maps would differ without any value having
    // changed.
    const auto vorher = abbild();
    {
        CEinstellungen d;
    }
    EXPECT_TRUE(vorher == abbild());
}

// The box starts checked because the fixture restored the default. Unchecking it stores "Nein"
// while the dialog is still open.
TEST_F(EinstellungsdialogTest, CheckboxSpeichertSofort)
{
    CEinstellungen d;
    QCheckBox* seq = kind<QCheckBox>(&d, "b_awseqspace");
    ASSERT_TRUE(seq);
    EXPECT_TRUE(seq->isChecked());
    seq->setChecked(false);
    EXPECT_EQ(wert("/Privat/Auswertung/SEQ_Space"), "Nein");
}

// The stored values run from 1 to 3 and the list index is one less. The 7 fits none of them, so
// loading falls back to 1, which selects index 0, and also writes "1" to the registry, as the last
// check shows without any close().
TEST_F(EinstellungsdialogTest, UngueltigesMausradWirdAufEinsKorrigiert)
{
    setze("/Privat/Mausrad_in_Combobox", "7");
    CEinstellungen d;
    auto* test = kind<CComboBox>(&d, "comboBoxtest");
    ASSERT_TRUE(test);
    EXPECT_EQ(test->gib_mausrad(), 1);
    EXPECT_EQ(test->currentIndex(), 0);
    EXPECT_EQ(test->count(), 3);
    EXPECT_EQ(wert("/Privat/Mausrad_in_Combobox"), "1");
}

// Follows two radio pairs through several dialogs, each in its own block so that it is closed and
// destroyed before the next one loads. Both pairs are written on closing.
TEST_F(EinstellungsdialogTest, ImportBearbeiterUndWindowsLoginBeimSchliessen)
{
    setze("/Orvesta/Windows_auto_Login", "Ja");
    {
        CEinstellungen d;
        // The wording of this pair runs opposite to the setting: the "nein" button stands for
        // Import_Bearbeiter = "Ja" and for ist_bearbeiter_ignorieren() = false. Choosing "ja"
        // further down therefore stores "Nein" and turns ignoring on.
        EXPECT_TRUE(kind<QRadioButton>(&d, "radio_letzteAenderung_nein")->isChecked());
        EXPECT_TRUE(kind<QRadioButton>(&d, "radioLogin_auto_ja")->isChecked());
        d.close();
    }
    EXPECT_EQ(wert("/Privat/Import_Bearbeiter"), "Ja");
    EXPECT_FALSE(ist_bearbeiter_ignorieren());
    EXPECT_EQ(wert("/Orvesta/Windows_auto_Login"), "Ja");
    {
        CEinstellungen d;
        kind<QRadioButton>(&d, "radioLogin_auto_nein")->setChecked(true);
        d.close();
    }
    EXPECT_EQ(wert("/Orvesta/Windows_auto_Login"), "Nein");
    // Unchanged: the default stays the default, nothing is written.
    CVariableBasis::gib_steuervariable("/Orvesta/Windows_auto_Login")->setze_auf_defaultwert();
    {
        CEinstellungen d;
        EXPECT_TRUE(kind<QRadioButton>(&d, "radioLogin_auto_nein")->isChecked());
        d.close();
    }
    EXPECT_FALSE(CVariableBasis::gib_steuervariable("/Orvesta/Windows_auto_Login")->ungleich_defaultwert());
    {
        CEinstellungen d;
        kind<QRadioButton>(&d, "radio_letzteAenderung_ja")->setChecked(true);
        d.close();
    }
    EXPECT_EQ(wert("/Privat/Import_Bearbeiter"), "Nein");
    EXPECT_TRUE(ist_bearbeiter_ignorieren());
    {
        CEinstellungen d;
        EXPECT_TRUE(kind<QRadioButton>(&d, "radio_letzteAenderung_ja")->isChecked());
        // Besides testing the way back, this returns the process-wide ignore switch to false for
        // later tests.
        kind<QRadioButton>(&d, "radio_letzteAenderung_nein")->setChecked(true);
        d.close();
    }
    EXPECT_FALSE(ist_bearbeiter_ignorieren());
}

// Walks a stored password through four cases: the older stored form, an untouched reopening, a new
// password, and a text that cannot be decrypted. The field is written on closing, and only when
// there is something to change.
TEST_F(EinstellungsdialogTest, MapiKennwortNurGeaendertGeschrieben)
{
    const CQString klar(QString::fromUtf8("Pässwörd€ Ωmega"));
    // The euro sign and the omega lie outside Latin-1, so a detour through a Latin-1 string on the
    // way would lose them and fail the comparison below.
    const CQString gespeichert = verschluessele_passwort(klar);
    setze("/Privat/MapiPassWD", gespeichert.toUtf8().constData());
    {
        CEinstellungen d;
        EXPECT_EQ(kind<QLineEdit>(&d, "mapipasswd")->text(), QString(klar));
        d.close();
    }
    // Stored the old way: read once and stored again in the new form, which
    // a further opening keeps.
    const std::string neu_gespeichert = wert("/Privat/MapiPassWD");
    EXPECT_NE(neu_gespeichert, gespeichert.toStdString());
    EXPECT_EQ(QString(lies_geheimnis(CQString(neu_gespeichert))), QString(klar));
    {
        CEinstellungen d;
        EXPECT_EQ(kind<QLineEdit>(&d, "mapipasswd")->text(), QString(klar));
        d.close();
    }
    // Compares the stored text itself and not just the password it decrypts to: closing with an
    // untouched field must not encrypt it anew.
    EXPECT_EQ(wert("/Privat/MapiPassWD"), neu_gespeichert);
    {
        CEinstellungen d;
        kind<QLineEdit>(&d, "mapipasswd")->setText(QString::fromUtf8("neu €ü"));
        d.close();
    }
    EXPECT_EQ(QString(lies_geheimnis(CQString(wert("/Privat/MapiPassWD")))),
              QString::fromUtf8("neu €ü"));

    // A stored form that cannot be decrypted is kept.
    setze("/Privat/MapiPassWD", "kein gueltiger Schluesseltext");
    {
        CEinstellungen d;
        // The field shows nothing, yet closing must not take that for a new, empty password, or
        // the stored text would be lost.
        EXPECT_TRUE(kind<QLineEdit>(&d, "mapipasswd")->text().isEmpty());
        d.close();
    }
    EXPECT_EQ(wert("/Privat/MapiPassWD"), "kein gueltiger Schluesseltext");
    // The key is not in BENUTZTE, so it is cleared by hand.
    setze("/Privat/MapiPassWD", "");
}

// An unset port appears as 0 in the spin box. setValue() triggers the change signal, and the
// setting holds "8080" before the dialog is closed.
TEST_F(EinstellungsdialogTest, ProxyPortNichtGesetztZeigtNull)
{
    CEinstellungen d;
    QSpinBox* port = kind<QSpinBox>(&d, "fproxiportspinBox");
    ASSERT_TRUE(port);
    EXPECT_EQ(port->value(), 0);
    port->setValue(8080);
    EXPECT_EQ(wert("/Privat/proxy/proxy_port"), "8080");
}

// Picks one radio button per case, closes, compares the stored text, then opens a second dialog to
// see the same button checked.
TEST_F(EinstellungsdialogTest, AuswahlenWerdenBeimSchliessenGespeichert)
{
    struct SFall {
        const char* radio;
        const char* schluessel;
        const char* erwartet;
    };
    // The cases build on each other, as nothing is reset in between. The three Stoerungsliste
    // cases go 2, 0, 1, so the later two each have to replace another value, and the separator
    // ends on ";", which the checks after the loop expect.
    const SFall faelle[] = {
        {"radioCSV_SEP2", "/Orvesta/CSV-Seperator", "\t"},
        {"radioCSV_SEP1", "/Orvesta/CSV-Seperator", ";"},
        {"radioCSV_DZ2", "/Orvesta/CSV-Dezimalpunkt", "Nein"},
        {"radiomitStoerungslisteVollbild", "/Privat/Stoerungsliste_beim_Start", "2"},
        {"radioKeineStoerungsliste", "/Privat/Stoerungsliste_beim_Start", "0"},
        {"radiomitStoerungsliste", "/Privat/Stoerungsliste_beim_Start", "1"},
        {"radio_VUGrenze_ja", "/Orvesta/VUGrenzeImport", "Ja"},
        {"radioVUEnde_1", "/Orvesta/Auto_VUEnde", "Nein"},
    };
    for (const SFall& f : faelle) {
        CEinstellungen d;
        QRadioButton* r = kind<QRadioButton>(&d, f.radio);
        ASSERT_TRUE(r);
        r->setChecked(true);
        d.close();
        EXPECT_EQ(wert(f.schluessel), f.erwartet) << f.radio;
        CEinstellungen wieder;
        EXPECT_TRUE(kind<QRadioButton>(&wieder, f.radio)->isChecked()) << f.radio;
    }
    // The closed dialogs also set the program-wide switches, which are read here without the
    // registry. The limit is still 10 because no case touches its spin box.
    EXPECT_TRUE(ist_vu_grenze_import());
    EXPECT_EQ(gib_vu_grenzwert_import(), 10u);
    EXPECT_FALSE(ist_auto_vu_ende());
    EXPECT_EQ(gib_csv_trenner_global(), QString(";"));
    EXPECT_FALSE(ist_csv_dezimalpunkt_global());
    // zuruecksetzen() restores registry values but does not call the setters of these switches, so
    // they are put back here for later tests.
    setze_vu_grenze_import(false, 10);
    setze_auto_vu_ende(true);
    uebernehme_csv_dezimalpunkt(true);
}

// Buttons are numbered from 1 and modes from 0, so radioSTOE_3 and radioNETZ_3 give mode 2. The
// network choice reaches both the normal and the XML mode. The session value survives because
// SetUp() switched the session mode.
TEST_F(EinstellungsdialogTest, StoerungsImportModusGehtInSession)
{
    {
        CEinstellungen d;
        kind<QRadioButton>(&d, "radioSTOE_3")->setChecked(true);
        kind<QRadioButton>(&d, "radioNETZ_3")->setChecked(true);
        d.close();
    }
    EXPECT_EQ(gib_stoerungs_importmodus(), 2);
    EXPECT_EQ(gib_netz_importmodus(), 2);
    EXPECT_EQ(gib_netz_importmodus_xml(), 2);
    EXPECT_EQ(CSessionVars::gib_instanz().gib_int("CInfoBasis/mode_stoerungs_import"), 2);
    {
        CEinstellungen d;
        EXPECT_TRUE(kind<QRadioButton>(&d, "radioSTOE_3")->isChecked());
        // Choosing the first buttons tests the way back to mode 0 and also leaves these switches
        // at 0 for later tests.
        kind<QRadioButton>(&d, "radioSTOE_1")->setChecked(true);
        kind<QRadioButton>(&d, "radioNETZ_1")->setChecked(true);
        d.close();
    }
    EXPECT_EQ(gib_stoerungs_importmodus(), 0);
    EXPECT_EQ(gib_netz_importmodus(), 0);
}

TEST_F(EinstellungsdialogTest, SqlSeiteNurInVersion36UndNurAdminDarfAendern)
{
    // kind() reports a failure if the page is missing, so the page has to stay in the dialog's
    // object tree in every version. What varies is whether the tab widget holds it: indexOf()
    // returns -1 once it has been taken out.
    auto hat_seite = [](CEinstellungen& d) {
        auto* tabs = kind<QTabWidget>(&d, "tabVerschiedenes_1");
        auto* seite = kind<QWidget>(&d, "tab_stnr_sql");
        return tabs && seite && tabs->indexOf(seite) >= 0;
    };
    {
        CEinstellungen d;
        EXPECT_FALSE(hat_seite(d));
    }
    // Set between two dialogs, because the pages are chosen when a dialog is built.
    setze_kundenversion(36);
    {
        CEinstellungen d;
        EXPECT_TRUE(hat_seite(d));
        EXPECT_FALSE(kind<QLineEdit>(&d, "lEStNrSQL")->isEnabled());
    }
    CAdminDienste admin;
    setze_anmeldedienste(&admin);
    {
        CEinstellungen d;
        QLineEdit* sql = kind<QLineEdit>(&d, "lEStNrSQL");
        EXPECT_TRUE(sql->isEnabled());
        sql->setText("SELECT MAX(nr) + 1 FROM stoerung WHERE jahr = ?");
        // The statement is stored at once and character for character, including the question
        // mark.
        EXPECT_EQ(wert("/Orvesta/St.nr._durch_SQL"), "SELECT MAX(nr) + 1 FROM stoerung WHERE jahr = ?");
    }
}

// The stored path is in the field right after construction. The later setText() shows that the
// field is connected by then and writes without close().
TEST_F(EinstellungsdialogTest, BrowserfeldWirdOhneSignalGeladen)
{
    setze("/Privat/surfPane", "/usr/bin/browser");
    CEinstellungen d;
    QLineEdit* e = kind<QLineEdit>(&d, "eBrowser");
    EXPECT_EQ(e->text(), QString("/usr/bin/browser"));
    e->setText("/opt/anderer");
    EXPECT_EQ(wert("/Privat/surfPane"), "/opt/anderer");
}

TEST_F(EinstellungsdialogTest, FestgelegteEinstellungNurFuerAdminAenderbar)
{
    // The cast gives access to the typed setting, through which the lock is set. It yields null if
    // the key is missing or holds another type.
    auto* v = dynamic_cast<CVariableSteuer<std::string>*>(CVariableBasis::gib_steuervariable("/Privat/MainCaption"));
    ASSERT_NE(v, nullptr);
    v->setze_aenderbar(false);
    {
        CEinstellungen d;
        EXPECT_FALSE(kind<QLineEdit>(&d, "maincaption")->isEnabled());
        // The lock acts on a single field; another setting's box stays usable.
        EXPECT_TRUE(kind<QCheckBox>(&d, "b_awseqspace")->isEnabled());
        d.close();
    }
    // Closing with the locked field leaves the default title in place.
    EXPECT_EQ(wert("/Privat/MainCaption"), "Orvesta");
    // This switch is separate from ist_administrator() of the login services, which decides about
    // the SQL field in another test.
    setze_orvesta_admin(true);
    {
        CEinstellungen d;
        EXPECT_TRUE(kind<QLineEdit>(&d, "maincaption")->isEnabled());
    }
    // Neither the admin switch nor the lock is taken back by TearDown(), so both have to be
    // restored here.
    setze_orvesta_admin(false);
    v->setze_aenderbar(true);
}

// The page for the check limits belongs to version 2. Its spin boxes are visible there without
// admin rights, but can be edited only with them.
TEST_F(EinstellungsdialogTest, PruefgrenzenNurInVersion2)
{
    auto hat_seite = [](CEinstellungen& d) {
        auto* tabs = kind<QTabWidget>(&d, "tabVerschiedenes_1");
        auto* seite = kind<QWidget>(&d, "tab_pruefgrenzen");
        return tabs && seite && tabs->indexOf(seite) >= 0;
    };
    {
        CEinstellungen d;
        EXPECT_FALSE(hat_seite(d));
    }
    setze_kundenversion(2);
    {
        CEinstellungen d;
        EXPECT_TRUE(hat_seite(d));
        EXPECT_FALSE(kind<QSpinBox>(&d, "pruefgrenze_i_1")->isEnabled());
        // isVisibleTo() asks whether the widget would show if the dialog did. The dialog is never
        // shown here, so isVisible() would be false for any widget.
        EXPECT_FALSE(kind<QWidget>(&d, "AnzVUListe")->isVisibleTo(&d));
    }
    setze_orvesta_admin(true);
    {
        CEinstellungen d;
        EXPECT_TRUE(kind<QSpinBox>(&d, "pruefgrenze_i_3")->isEnabled());
    }
    setze_orvesta_admin(false);
}

// The password is written as the field changes, since the first dialog is destroyed without
// close(). The stored text must not contain the clear text, yet a new dialog has to decrypt it to
// the same word.
TEST_F(EinstellungsdialogTest, ProxyKennwortVerschluesselt)
{
    {
        CEinstellungen d;
        kind<QLineEdit>(&d, "fProxypass")->setText("geheim");
    }
    const std::string gespeichert = wert("/Privat/proxy/proxy_pass");
    EXPECT_FALSE(gespeichert.empty());
    EXPECT_EQ(gespeichert.find("geheim"), std::string::npos);
    {
        CEinstellungen d;
        EXPECT_EQ(kind<QLineEdit>(&d, "fProxypass")->text(), QString("geheim"));
    }
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Privat/proxy/proxy_pass")) v->setze_auf_defaultwert();
}

// The help identifier joins the dialog's object name and the title of its current outer tab with a
// slash. The name is set after construction, so it must be read at the click.
TEST_F(EinstellungsdialogTest, HilfeKnopfGibtKennungWeiter)
{
    QStringList angezeigt;
    setze_einstellungs_hilfe([&](const CQString& k) { angezeigt << k; });
    {
        CEinstellungen d;
        d.setObjectName("einst");
        kind<QPushButton>(&d, "buttonHelp")->click();
    }
    // The callback refers to a local list, so it is removed before that list goes away, and before
    // the ASSERT, which could leave the test early.
    setze_einstellungs_hilfe(nullptr);
    ASSERT_EQ(angezeigt.size(), 1);
    EXPECT_EQ(angezeigt.at(0), QString("einst/Verschiedenes"));
}

// click() is used because it sends the clicked signal, as a user would; setChecked() would not.
// The choice radio_2 stores "3" and selects index 2 in the trial box.
TEST_F(EinstellungsdialogTest, MausradUndBerichtsmethodeSpeichernSofort)
{
    CEinstellungen d;
    kind<QRadioButton>(&d, "radio_2")->click();
    EXPECT_EQ(wert("/Privat/Mausrad_in_Combobox"), "3");
    auto* test = kind<CComboBox>(&d, "comboBoxtest");
    EXPECT_EQ(test->gib_mausrad(), 3);
    EXPECT_EQ(test->currentIndex(), 2);
    QComboBox* bericht = kind<QComboBox>(&d, "comboBericht");
    ASSERT_EQ(bericht->count(), 3);
    EXPECT_EQ(bericht->currentData().toInt(), 2);
    // Qt sends activated() only for a user's choice and not for setCurrentIndex(), so the signal
    // is emitted directly. The stored value is not the position: index 2 stores "3", while index 0
    // stores "0".
    emit bericht->activated(2);
    EXPECT_EQ(wert("/Privat/MethodeXmlBericht"), "3");
    emit bericht->activated(0);
    EXPECT_EQ(wert("/Privat/MethodeXmlBericht"), "0");
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Privat/MethodeXmlBericht")) v->setze_auf_defaultwert();
}

TEST_F(EinstellungsdialogTest, SpracheWirdGesetztUndGespeichert)
{
    const CQString alt = gib_sprache();
    setze_sprache_einstellung("en");
    EXPECT_EQ(QString(gib_sprache()), QString("en"));
    EXPECT_EQ(wert("/Privat/Sprache"), "en");
    {
        // The XML fault report is offered in German only.
        CEinstellungen d;
        EXPECT_FALSE(kind<QCheckBox>(&d, "checkBStoerungsbericht")->isEnabled());
    }
    // Restoring the language writes the key again, so the key is set to its default afterwards and
    // not before.
    setze_sprache_einstellung(alt);
    if (CVariableBasis* v = CVariableBasis::gib_steuervariable("/Privat/Sprache")) v->setze_auf_defaultwert();
}

// Answers the boxes of the directory change: "Ja", then the directory
// chooser with its starting folder; counts what was shown.
TEST_F(EinstellungsdialogTest, GleichesArbeitsverzeichnisAendertNichts)
{
    // The current directory serves as the working directory, so accepting the chooser in its
    // starting folder picks the same directory again.
    const QString ordner = QDir::currentPath();
    setze_arbeitsverzeichnis(CQString(ordner));
    QStringList gesehen;
    QTimer timer;
    timer.setInterval(10);
    // wechsle_arbeitsverzeichnis() does not return while its modal windows are open. The timer
    // still fires in their event loops and answers whichever window is on top.
    QObject::connect(&timer, &QTimer::timeout, [&]() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // The first eight characters are enough to tell the box apart: "Achtung:" is exactly
            // that long.
            gesehen << QStringLiteral("box:") + box->text().left(8);
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String("Ja") || b->text() == QLatin1String("Ok")) b->click();
        } else if (auto* wahl = qobject_cast<QFileDialog*>(w)) {
            gesehen << QStringLiteral("wahl");
            // Queued, so that the chooser closes after this handler has returned. Calling it by
            // name is needed because QFileDialog::accept() is protected.
            QMetaObject::invokeMethod(wahl, "accept", Qt::QueuedConnection);
        }
    });
    timer.start();
    CEinstellungen d;
    d.show();
    d.wechsle_arbeitsverzeichnis();
    timer.stop();
    // Exactly two windows: the question and the chooser. A further message about a change would
    // raise the count.
    ASSERT_EQ(gesehen.size(), 2) << gesehen.join(",").toStdString();
    EXPECT_EQ(gesehen.at(0), QString("box:Achtung:"));
    EXPECT_EQ(gesehen.at(1), QString("wahl"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(gib_arbeitsverzeichnis_dir().absolutePath(), ordner);
}

// With a parent, the identifier starts with the parent's name, giving "haupt/dlg/" and the tab
// title. That title is read from the tab widget, so the test does not depend on its wording.
TEST(Einstellungsdialog, HilfeKennungAusObjektnamenUndTab)
{
    QWidget eltern;
    eltern.setObjectName("haupt");
    CEinstellungen d(&eltern, "dlg");
    d.setObjectName("dlg");
    auto* tabs = d.findChild<QTabWidget*>("tabWidget");
    ASSERT_TRUE(tabs);
    tabs->setCurrentIndex(1);
    EXPECT_EQ(QString(d.gib_hilfe_kennung()), QString("haupt/dlg/") + tabs->tabText(1));
}

}  // namespace

namespace {

// Each customer version shows its own pages and texts.
TEST_F(EinstellungsdialogTest, TextePassenInJederVariante)
{
    CAdminDienste admin;
    setze_anmeldedienste(&admin);
    // Version 2 adds the page with the check limits, 36 the one for the SQL number, and 0 has
    // neither, so each run measures a different set of pages.
    for (int kunde : {0, 2, 36}) {
        setze_kundenversion(kunde);
        CEinstellungen d;
        EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d)) << kunde;
    }
}

}  // namespace
