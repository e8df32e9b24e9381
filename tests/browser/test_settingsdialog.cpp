// The browser's settings dialog: the engine's values for an empty store,
// the store's keys read and written, the protected proxy password, the
// Accept-Language of the locale and the immediate user agent.
#include "browser/settingsdialog.h"

#include "browser/csurfpaneapp.h"
#include "foundation/db/cqkrypt.h"
#include "tests/browser/test_dialoge_hilfen.h"
#include "tests/browser/test_downloadhilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Looks a field up by type and object name, so the names in the dialog's form are part of what
// these tests fix. A miss is recorded with the name that was searched and returns null.
template <typename T>
T* feld(QWidget& dialog, const char* name)
{
    T* w = dialog.findChild<T*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads through a fresh QSettings, so the result is what the store holds now and not what a dialog
// still shows. An unset key gives an invalid QVariant, which converts to 0, false or an empty
// string.
QVariant gespeichert(const QString& schluessel)
{
    return QSettings().value(schluessel);
}

// These settings belong to the whole process, so a change made through them outlives the test
// unless TearDown puts it back.
QWebEngineSettings* web()
{
    return QWebEngineSettings::defaultSettings();
}

// SCHRIFTARTEN and SCHRIFTGROESSEN run in parallel: SetUp appends the engine's values in this
// order and TearDown writes them back by the same index. A new entry in either needs the loop
// bound in TearDown raised as well.
constexpr QWebEngineSettings::FontFamily SCHRIFTARTEN[] = {QWebEngineSettings::StandardFont,
                                                           QWebEngineSettings::FixedFont};
constexpr QWebEngineSettings::FontSize SCHRIFTGROESSEN[] = {QWebEngineSettings::DefaultFontSize,
                                                            QWebEngineSettings::DefaultFixedFontSize};

// Fixture for tests that change state shared by the whole process: the settings store, the default
// engine profile and settings, and the application proxy. SetUp creates the application object and
// notes the user agent and fonts; TearDown empties the store, lets the application object load it
// once more and then restores the noted values. A typical test fills the store with setze, builds
// a dialog, which reads the store in its constructor, calls accept and checks the result with
// gespeichert.
class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The in-process application object applies the store on OK.
        fapp = CSurfPaneApp::gib_instanz(true);
        // Noted before a test can apply a different agent, because the profile is shared with the
        // other tests of the process.
        fagent = QWebEngineProfile::defaultProfile()->httpUserAgent();
        // The profile's storage stays as it is: a new path would restart
        // the engine's storage under the pages of other tests.
        setze(QStringLiteral("cookies/persistentDataPath"), QString());
        for (auto art : SCHRIFTARTEN) ffamilien << web()->fontFamily(art);
        for (auto art : SCHRIFTGROESSEN) fgroessen << web()->fontSize(art);
    }
    // The order matters: the store is emptied first so that the reload applies none of the test's
    // values, and agent and fonts are written back last so that they win over whatever the reload
    // set.
    void TearDown() override
    {
        QSettings().clear();
        // The instance is asked for again and may be null, so reload and deletion depend on the
        // check.
        if (CSurfPaneApp* app = CSurfPaneApp::gib_instanz(false)) {
            app->lade_einstellungen();
            delete app;
        }
        QWebEngineProfile::defaultProfile()->setHttpUserAgent(fagent);
        for (int i = 0; i < 2; ++i) {
            web()->setFontFamily(SCHRIFTARTEN[i], ffamilien.value(i));
            web()->setFontSize(SCHRIFTGROESSEN[i], fgroessen.value(i));
        }
        // The application proxy holds for the whole process; left in place, a test's proxy.example
        // would be used by later network access.
        QNetworkProxy::setApplicationProxy(QNetworkProxy());
    }

    void setze(const QString& schluessel, const QVariant& wert) { QSettings().setValue(schluessel, wert); }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it spans the
    // store accesses of both.
    browsertest::EigeneEinstellungen feinstellungen;
    CSurfPaneApp* fapp = nullptr;
    QString fagent;
    QStringList ffamilien;
    QList<int> fgroessen;
};

}  // namespace

// With no key set, the dialog must fall back to what the engine currently uses. Most expected
// values are therefore read from the engine at run time, while home page, history, links and proxy
// have fixed defaults.
TEST_F(SettingsDialogTest, LeererSpeicherZeigtDieWerteDerEngine)
{
    QWebEngineSettings* web = QWebEngineSettings::defaultSettings();
    QWebEngineProfile* profil = QWebEngineProfile::defaultProfile();
    // SetUp has already written cookies/persistentDataPath; without this the store would not be
    // empty and the path field would not show the profile's path.
    QSettings().clear();
    SettingsDialog d;

    EXPECT_EQ(d.windowTitle(), QStringLiteral("Settings"));
    EXPECT_EQ(d.objectName(), QStringLiteral("Settings"));
    EXPECT_EQ(feld<QTabWidget>(d, "tabWidget")->currentIndex(), 0);
    EXPECT_TRUE(feld<QLineEdit>(d, "homeLineEdit")->text().isEmpty());
    EXPECT_EQ(feld<QComboBox>(d, "expireHistory")->currentText(), QStringLiteral("Manually"));
    EXPECT_EQ(feld<QLineEdit>(d, "downloadsLocation")->text(),
              QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(feld<QComboBox>(d, "openLinksIn")->currentText(), QStringLiteral("In a tab in the current window"));
    EXPECT_FALSE(feld<QGroupBox>(d, "proxySupport")->isChecked());
    EXPECT_EQ(feld<QComboBox>(d, "proxyType")->currentText(), QStringLiteral("Socks5"));
    EXPECT_EQ(feld<QSpinBox>(d, "proxyPort")->value(), 1080);
    EXPECT_TRUE(feld<QLineEdit>(d, "proxyHostName")->text().isEmpty());
    EXPECT_EQ(feld<QLineEdit>(d, "proxyPassword")->echoMode(), QLineEdit::Password);

    // The engine's family and size number are put into a QFont as family and point size, the way
    // the dialog shows them: Arial with 16 reads "Arial 16".
    const QFont standard(web->fontFamily(QWebEngineSettings::StandardFont),
                         web->fontSize(QWebEngineSettings::DefaultFontSize));
    EXPECT_EQ(d.gib_standardschrift().family(), standard.family());
    EXPECT_EQ(d.gib_standardschrift().pointSize(), standard.pointSize());
    EXPECT_EQ(feld<QLabel>(d, "standardLabel")->text(),
              QStringLiteral("%1 %2").arg(standard.family()).arg(standard.pointSize()));
    EXPECT_EQ(feld<QLabel>(d, "fixedLabel")->text(),
              QStringLiteral("%1 %2")
                  .arg(web->fontFamily(QWebEngineSettings::FixedFont))
                  .arg(web->fontSize(QWebEngineSettings::DefaultFixedFontSize)));
    EXPECT_EQ(feld<QCheckBox>(d, "enableJavascript")->isChecked(),
              web->testAttribute(QWebEngineSettings::JavascriptEnabled));
    EXPECT_EQ(feld<QCheckBox>(d, "enablePlugins")->isChecked(),
              web->testAttribute(QWebEngineSettings::PluginsEnabled));
    EXPECT_EQ(feld<QCheckBox>(d, "enableScrollAnimator")->isChecked(),
              web->testAttribute(QWebEngineSettings::ScrollAnimatorEnabled));
    // The combo box index is the numeric value of the cookie policy, so the entries must keep the
    // order of the enum.
    EXPECT_EQ(feld<QComboBox>(d, "sessionCookiesCombo")->currentIndex(),
              static_cast<int>(profil->persistentCookiesPolicy()));
    EXPECT_EQ(feld<QLineEdit>(d, "persistentDataPath")->text(), profil->persistentStoragePath());
    EXPECT_EQ(feld<QLineEdit>(d, "httpUserAgent")->text(), profil->httpUserAgent());
    EXPECT_EQ(feld<QLineEdit>(d, "httpAcceptLanguage")->text(), localeAcceptLanguage());
    // Two engine attributes fold into one index: 0 loads no icons, 1 loads icons without touch
    // icons, 2 loads both. The touch attribute counts only while loading is on.
    const int symbole = !web->testAttribute(QWebEngineSettings::AutoLoadIconsForPage)
                            ? 0
                            : web->testAttribute(QWebEngineSettings::TouchIconsEnabled) ? 2 : 1;
    EXPECT_EQ(feld<QComboBox>(d, "faviconDownloadMode")->currentIndex(), symbole);
}

TEST_F(SettingsDialogTest, SymbolmodusFolgtDenAttributenDerEngine)
{
    QWebEngineSettings* web = QWebEngineSettings::defaultSettings();
    // The first row has touch icons on but loading off and still expects 0: loading decides first.
    const struct {
        bool laden, beruehrung;
        int index;
    } faelle[] = {{false, true, 0}, {true, false, 1}, {true, true, 2}};
    for (const auto& f : faelle) {
        web->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, f.laden);
        web->setAttribute(QWebEngineSettings::TouchIconsEnabled, f.beruehrung);
        // The dialog reads the attributes while it is constructed, so each row sets them first and
        // builds a new one.
        SettingsDialog d;
        EXPECT_EQ(feld<QComboBox>(d, "faviconDownloadMode")->currentIndex(), f.index) << f.laden << f.beruehrung;
    }
}

TEST_F(SettingsDialogTest, VerlaufsdauerGelesenUndGeschrieben)
{
    // Days that match an entry select it, for example 30 gives index 3. Other numbers, such as 2,
    // 0 or -1, select the last entry, index 5, which is written back as -1. A stored 2 is thus
    // replaced by -1 on the next OK.
    const struct {
        int tage;
        int index;
    } lesen[] = {{1, 0}, {7, 1}, {14, 2}, {30, 3}, {365, 4}, {-1, 5}, {2, 5}, {0, 5}};
    for (const auto& f : lesen) {
        setze(QStringLiteral("history/historyExpire"), f.tage);
        SettingsDialog d;
        EXPECT_EQ(feld<QComboBox>(d, "expireHistory")->currentIndex(), f.index) << f.tage;
    }

    // The reverse direction: the position in this array is the combo box index, so its six values
    // must stay in the order of the list.
    const int schreiben[] = {1, 7, 14, 30, 365, -1};
    for (int index = 0; index < 6; ++index) {
        SettingsDialog d;
        feld<QComboBox>(d, "expireHistory")->setCurrentIndex(index);
        d.accept();
        EXPECT_EQ(gespeichert(QStringLiteral("history/historyExpire")).toInt(), schreiben[index]) << index;
    }
}

TEST_F(SettingsDialogTest, PortAlsTextBegrenztAufDasFeld)
{
    // The port is kept as text. "20000" is cut to the spin box's upper limit and saved as "10000",
    // "kein" is no number and becomes 0, and a missing key, shown by the invalid QVariant, gives
    // the default 1080.
    const struct {
        QVariant wert;
        int gezeigt;
        const char* geschrieben;
    } faelle[] = {{QStringLiteral("8080"), 8080, "8080"},
                  {QStringLiteral("20000"), 10000, "10000"},
                  {QStringLiteral("kein"), 0, "0"},
                  {QVariant(), 1080, "1080"}};
    for (const auto& f : faelle) {
        // The accept of the row before has written the key. Without the removal the last row would
        // read the "0" left by "kein" instead of finding no key.
        QSettings().remove(QStringLiteral("proxy/port"));
        if (f.wert.isValid()) setze(QStringLiteral("proxy/port"), f.wert);
        SettingsDialog d;
        EXPECT_EQ(feld<QSpinBox>(d, "proxyPort")->value(), f.gezeigt) << f.geschrieben;
        d.accept();
        const QVariant neu = gespeichert(QStringLiteral("proxy/port"));
        EXPECT_EQ(neu.toString(), QLatin1String(f.geschrieben));
    }
}

TEST_F(SettingsDialogTest, ProxyAusSpeichertDieFelderTrotzdem)
{
    setze(QStringLiteral("proxy/enabled"), true);
    SettingsDialog d;
    EXPECT_TRUE(feld<QGroupBox>(d, "proxySupport")->isChecked());
    // Unchecking the group box turns the proxy off and disables the fields in it. The values set
    // below must be saved all the same, so that they are there when the proxy is turned on again.
    feld<QGroupBox>(d, "proxySupport")->setChecked(false);
    feld<QComboBox>(d, "proxyType")->setCurrentIndex(1);
    feld<QLineEdit>(d, "proxyHostName")->setText(QStringLiteral("proxy.example"));
    feld<QSpinBox>(d, "proxyPort")->setValue(3128);
    feld<QLineEdit>(d, "proxyUserName")->setText(QStringLiteral("anna"));
    feld<QLineEdit>(d, "proxyPassword")->setText(QStringLiteral("geheim"));
    // Clicks the real button instead of calling accept(), which also checks that the button box is
    // connected to the dialog.
    feld<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();

    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(gespeichert(QStringLiteral("proxy/enabled")).toBool());
    EXPECT_EQ(gespeichert(QStringLiteral("proxy/type")).toInt(), 1);
    EXPECT_EQ(gespeichert(QStringLiteral("proxy/hostName")).toString(), QStringLiteral("proxy.example"));
    EXPECT_EQ(gespeichert(QStringLiteral("proxy/port")).toString(), QStringLiteral("3128"));
    EXPECT_EQ(gespeichert(QStringLiteral("proxy/userName")).toString(), QStringLiteral("anna"));
    CQString klartext;
    // The password is not stored as typed. lies_geheimnis reports success through its return value
    // and writes the clear text into its second argument.
    EXPECT_TRUE(lies_geheimnis(CQString(gespeichert(QStringLiteral("proxy/password")).toString()), klartext));
    EXPECT_EQ(QString(klartext), QStringLiteral("geheim"));
    // Applied: no proxy while it is off.
    EXPECT_TRUE(QNetworkProxy::applicationProxy().hostName().isEmpty());
}

TEST_F(SettingsDialogTest, KennwortNieImKlartextUndAltesKlartextkennwortErsetzt)
{
    // Puts a clear password directly into the store. The dialog must still read it, and OK must
    // replace it with the protected form even though the field was not edited.
    setze(QStringLiteral("proxy/password"), QStringLiteral("alt-klar"));
    {
        SettingsDialog d;
        EXPECT_EQ(feld<QLineEdit>(d, "proxyPassword")->text(), QStringLiteral("alt-klar"));
        d.accept();
    }
    QString roh = gespeichert(QStringLiteral("proxy/password")).toString();
    EXPECT_FALSE(roh.isEmpty());
    // Searching for the clear text inside the raw value also catches a form that merely adds
    // something around it.
    EXPECT_FALSE(roh.contains(QStringLiteral("alt-klar")));
    CQString klartext;
    // Starts as true so that the false expected below can only come from the call.
    bool alt = true;
    ASSERT_TRUE(lies_geheimnis(CQString(roh), klartext, &alt));
    EXPECT_FALSE(alt);
    EXPECT_EQ(QString(klartext), QStringLiteral("alt-klar"));

    // This dialog reads the protected value written by the first one and must show the clear text
    // again; a second round of protection would appear here as a wrong password.
    SettingsDialog d;
    EXPECT_EQ(feld<QLineEdit>(d, "proxyPassword")->text(), QStringLiteral("alt-klar"));
    feld<QLineEdit>(d, "proxyPassword")->setText(QStringLiteral("neu"));
    d.accept();
    roh = gespeichert(QStringLiteral("proxy/password")).toString();
    EXPECT_NE(roh, QStringLiteral("neu"));
    ASSERT_TRUE(lies_geheimnis(CQString(roh), klartext));
    EXPECT_EQ(QString(klartext), QStringLiteral("neu"));
    // The proxy applied on OK has the clear password.
    setze(QStringLiteral("proxy/enabled"), true);
    // The enabled key was written to the store directly, past the dialog, so the application
    // object has to load the store again before the proxy carries the password.
    fapp->lade_einstellungen();
    EXPECT_EQ(QNetworkProxy::applicationProxy().password(), QStringLiteral("neu"));
}

// A single OK on an untouched dialog writes the full set of keys. contains() asks only whether a
// key exists, so one with an empty value, such as the home page, counts as well.
TEST_F(SettingsDialogTest, NachDemErstenOkStehenAlleSchluessel)
{
    SettingsDialog d;
    d.accept();
    QSettings s;
    for (const char* schluessel :
         {"MainWindow/home", "general/openLinksIn", "history/historyExpire", "websettings/fixedFont",
          "websettings/standardFont", "websettings/enableJavascript", "websettings/enablePlugins",
          "websettings/enableScrollAnimator", "websettings/userStyleSheet", "websettings/httpUserAgent",
          "websettings/httpAcceptLanguage", "websettings/faviconDownloadMode", "cookies/persistentCookiesPolicy",
          "cookies/persistentDataPath", "proxy/enabled", "proxy/type", "proxy/hostName", "proxy/port",
          "proxy/userName", "proxy/password"})
        EXPECT_TRUE(s.contains(QLatin1String(schluessel))) << schluessel;
    // An unchanged download folder stays unset: downloads keep their own folder.
    EXPECT_FALSE(s.contains(QStringLiteral("downloadmanager/downloadDirectory")));
}

TEST_F(SettingsDialogTest, GespeicherteWerteUndGeaenderterDownloadordner)
{
    setze(QStringLiteral("MainWindow/home"), QStringLiteral("http://start.example/"));
    setze(QStringLiteral("general/openLinksIn"), 1);
    setze(QStringLiteral("downloadmanager/downloadDirectory"), QStringLiteral("/tmp/ablage"));
    // The font is stored as a QFont inside a QVariant; the label is built from its family and
    // point size.
    setze(QStringLiteral("websettings/standardFont"), QFont(QStringLiteral("Arial"), 16));
    setze(QStringLiteral("websettings/userStyleSheet"), QStringLiteral("body { color: red }"));
    setze(QStringLiteral("websettings/httpAcceptLanguage"), QStringLiteral("fr"));
    setze(QStringLiteral("cookies/persistentCookiesPolicy"), 2);
    setze(QStringLiteral("websettings/faviconDownloadMode"), 7);

    SettingsDialog d;
    EXPECT_EQ(feld<QLineEdit>(d, "homeLineEdit")->text(), QStringLiteral("http://start.example/"));
    EXPECT_EQ(feld<QComboBox>(d, "openLinksIn")->currentIndex(), 1);
    EXPECT_EQ(feld<QLineEdit>(d, "downloadsLocation")->text(), QStringLiteral("/tmp/ablage"));
    EXPECT_EQ(feld<QLabel>(d, "standardLabel")->text(), QStringLiteral("Arial 16"));
    EXPECT_EQ(feld<QPlainTextEdit>(d, "userStyleSheet")->toPlainText(), QStringLiteral("body { color: red }"));
    EXPECT_EQ(feld<QLineEdit>(d, "httpAcceptLanguage")->text(), QStringLiteral("fr"));
    EXPECT_EQ(feld<QComboBox>(d, "sessionCookiesCombo")->currentIndex(), 2);
    // An index beyond the list leaves it without a selection.
    EXPECT_EQ(feld<QComboBox>(d, "faviconDownloadMode")->currentIndex(), -1);

    // An edited folder is written on OK, unlike the untouched one in the test above, whose key
    // stays unset.
    feld<QLineEdit>(d, "downloadsLocation")->setText(QStringLiteral("/tmp/neu"));
    d.accept();
    EXPECT_EQ(gespeichert(QStringLiteral("downloadmanager/downloadDirectory")).toString(), QStringLiteral("/tmp/neu"));
    EXPECT_EQ(qvariant_cast<QFont>(gespeichert(QStringLiteral("websettings/standardFont"))).family(),
              QStringLiteral("Arial"));
    // OK does more than save: the font's point size 16 has already reached the engine as its
    // default font size.
    EXPECT_EQ(QWebEngineSettings::defaultSettings()->fontSize(QWebEngineSettings::DefaultFontSize), 16);
}

TEST_F(SettingsDialogTest, AcceptLanguageDerSprachen)
{
    // The first language carries no weight; the one at position i of n, counted from 0, gets (n -
    // i) / n with two decimals. With three languages the second gets 2/3 = 0.67 and the third 1/3
    // = 0.33. A single language has no q part, and an empty list gives an empty string.
    const struct {
        QStringList sprachen;
        const char* erwartet;
    } faelle[] = {
        {{"de-DE", "de", "en-US"}, "de-DE, de;q=0.67, en-US;q=0.33"},
        {{"a", "b", "c", "d"}, "a, b;q=0.75, c;q=0.50, d;q=0.25"},
        {{"en-GB"}, "en-GB"},
        {{}, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(localeAcceptLanguage(f.sprachen), QLatin1String(f.erwartet));
}

TEST_F(SettingsDialogTest, BenutzeragentSofortWirksamAberNurMitOkGespeichert)
{
    setze(QStringLiteral("websettings/httpUserAgent"), QStringLiteral("Alt/1.0"));
    SettingsDialog d;
    d.show();
    QApplication::setActiveWindow(&d);
    // Editing ends on Enter or when the field loses focus, and focus moves only in an active
    // window. The test stops here if the window does not become active, since the later checks
    // would say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    QLineEdit* agent = feld<QLineEdit>(d, "httpUserAgent");
    EXPECT_EQ(agent->text(), QStringLiteral("Alt/1.0"));
    agent->setFocus();
    agent->setText(QStringLiteral("Neu/2.0"));
    QTest::keyClick(agent, Qt::Key_Return);
    EXPECT_EQ(QWebEngineProfile::defaultProfile()->httpUserAgent(), QStringLiteral("Neu/2.0"));
    // Enter there applies the field and leaves the dialog open.
    EXPECT_TRUE(d.isVisible());

    QLineEdit* sprache = feld<QLineEdit>(d, "httpAcceptLanguage");
    sprache->setFocus();
    sprache->setText(QStringLiteral("it"));
    // Leaving the field ends its editing too.
    feld<QLineEdit>(d, "homeLineEdit")->setFocus();
    EXPECT_EQ(QWebEngineProfile::defaultProfile()->httpAcceptLanguage(), QStringLiteral("it"));

    // Cancel protects only the store: the stored agent stays "Alt/1.0" and the language key is
    // never written, while the engine keeps the "Neu/2.0" applied during editing. TearDown
    // restores the engine's agent.
    feld<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(gespeichert(QStringLiteral("websettings/httpUserAgent")).toString(), QStringLiteral("Alt/1.0"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("websettings/httpAcceptLanguage")));
    EXPECT_EQ(QWebEngineProfile::defaultProfile()->httpUserAgent(), QStringLiteral("Neu/2.0"));
}

TEST_F(SettingsDialogTest, AktuelleSeiteNurMitBrowserfenster)
{
    QWidget eltern;
    // The parent is a plain QWidget and no browser window, so there is no current page to take
    // over and the button must leave the address as it is. The parent deletes the dialog when it
    // goes out of scope.
    auto* d = new SettingsDialog(&eltern);
    QLineEdit* start = feld<QLineEdit>(*d, "homeLineEdit");
    start->setText(QStringLiteral("http://bleibt.example/"));
    feld<QPushButton>(*d, "setHomeToCurrentPageButton")->click();
    EXPECT_EQ(start->text(), QStringLiteral("http://bleibt.example/"));
}

TEST_F(SettingsDialogTest, BildschirmfotosDerReiter)
{
    SettingsDialog d;
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&d));
    d.show();
    auto* reiter = feld<QTabWidget>(d, "tabWidget");
    const char* namen[] = {"allgemein", "aussehen", "datenschutz", "proxy", "erweitert"};
    // Guards the loop below, which indexes namen with the tab number: a sixth tab would read past
    // its five entries.
    ASSERT_EQ(reiter->count(), 5);
    for (int i = 0; i < reiter->count(); ++i) {
        reiter->setCurrentIndex(i);
        browser_test::bildschirmfoto(&d, QStringLiteral("browser_einstellungen_%1.png").arg(QLatin1String(namen[i])));
    }
    // The names of the first and last tab tie the picture names to the order of the tabs.
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("General"));
    EXPECT_EQ(reiter->tabText(4), QStringLiteral("Advanced"));
}
