// The switch-off form, the notification and the free forms: template lines
// written as they stand, the logos copied into the working directory once,
// customer version 20's operator prefix kept inside that folder.
#include "tests/zevav/entry/reports/dokumente_testhilfe.h"

#include "zevav/entry/reports/berichte_registrierung.h"
#include "zevav/entry/reports/berichtsformulare.h"
#include "zevav/entry/reports/berichtsvorlagen.h"

#include "evaluations/cgbrowser.h"

#include <QApplication>
#include <QFileInfo>

using namespace dokumente_test;

namespace {

// Fixture for the form writers. A test sets the customer version, puts template and logo in place,
// builds a fault, and compares the page text and the files in the working directory "arbeit".
class Formulare : public DokumenteTest {
protected:
    // GoogleTest builds a new fixture per test, so the writers are registered before each body
    // runs. The free-form test depends on it, since it fetches its writer from the registry.
    Formulare() { registriere_zevav_berichte(); }

    // Runs a writer with a string in place of a file and returns the page. A writer must match
    // this plain function signature to be passed in.
    QString schreibe(void (*schreiber)(QTextStream&, CStoerung&), CStoerung& s)
    {
        // The inner block ends the stream's life before the return. QTextStream buffers, and its
        // destructor flushes the rest into text; without the block the returned string could be
        // incomplete.
        QString text;
        {
            QTextStream seite(&text, QIODevice::WriteOnly | QIODevice::Text);
            schreiber(seite, s);
        }
        return text;
    }
};

TEST_F(Formulare, AbschaltformularMitLogoJeKundenversion)
{
    struct Fall {
        unsigned kv;
        const char* vorlage;
        const char* logo;
    };
    const Fall faelle[] = {{0, "abschaltformular.html", "logo_abschaltformular.png"},
                           {20, "10042_abschaltformular.html", "10042_logo_abschaltformular.png"}};
    for (const Fall& f : faelle) {
        version(f.kv);
        // The working directory is emptied and made again for each case, so a logo found there
        // later was copied by this case's writer.
        QDir(fverz.qpfad(QStringLiteral("arbeit"))).removeRecursively();
        QDir().mkpath(fverz.qpfad(QStringLiteral("arbeit")));
        // The three template lines end in LF, in CRLF and with no line end. The page must have a
        // plain LF after each of them, the last one included.
        datei(QString::fromLatin1(f.vorlage), std::string("<html>\n<p>Formular ") + f.vorlage + "</p>\r\n</html>");
        programmdatei(QString::fromLatin1(f.logo), "PNG-Logo");
        CStoerung* s = stoerung(0, 2, true);
        EXPECT_EQ(schreibe(schreibe_abschaltformular, *s),
                  QString::fromStdString(std::string("<html>\n<p>Formular ") + f.vorlage + "</p>\n</html>\n"))
            << f.kv;
        // The writer also makes the fault it was given the current one; the test does not set it
        // itself.
        EXPECT_EQ(gib_aktuelle_stoerung(), s);
        EXPECT_EQ(arbeitsdatei(QString::fromLatin1(f.logo)), "PNG-Logo") << f.kv;
        // Without this removal the unprefixed template of version 0 would still be there for
        // version 20, and the second case would no longer show that the prefixed name is needed.
        QFile::remove(fverz.qpfad(QString::fromLatin1(f.vorlage)));
    }
}

TEST_F(Formulare, OperatorNummerMitPfadteilenBleibtImArbeitsverzeichnis)
{
    version(20);
    CStoerung* s = stoerung(0, 2, true);
    CSchluessel k = s->gib_schluessel();
    // Version 20 puts this number in front of the file names. The slashes become underscores and
    // the dots stay, so "../../x" gives the prefix ".._.._x_".
    k.evunummer = CQString("../../x");
    s->setze_schluessel(k);
    // The look-up uses the name with its separators replaced.
    datei(QStringLiteral(".._.._x_abschaltformular.html"), "<p>A</p>\n");
    programmdatei(QStringLiteral(".._.._x_logo_abschaltformular.png"), "L");
    EXPECT_EQ(schreibe(schreibe_abschaltformular, *s), QStringLiteral("<p>A</p>\n"));
    EXPECT_EQ(arbeitsdatei(QStringLiteral(".._.._x_logo_abschaltformular.png")), "L");
    QDir arbeit(fverz.qpfad(QStringLiteral("arbeit")));
    // The copied logo's name starts with a dot, so on Unix it is listed only with QDir::Hidden.
    // Exactly one file shows that nothing else was written here.
    EXPECT_EQ(arbeit.entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(fverz.qpfad(QStringLiteral("x_logo_abschaltformular.png"))));
}

TEST_F(Formulare, LogosWerdenNurInLeereOderFehlendeZieleKopiert)
{
    version(0);
    datei(QStringLiteral("abschaltformular.html"), "A\n");
    datei(QStringLiteral("benachrichtigung.html"), "B\n");
    programmdatei(QStringLiteral("logo_abschaltformular.png"), "ABSCHALT");
    programmdatei(QStringLiteral("logo_benachrichtigung.png"), "BENACHRICHTIGUNG");
    CStoerung* s = stoerung(0, 2, true);

    // An empty logo in the working directory is replaced.
    orvesta::test::schreibe_datei(fverz.pfad("arbeit/logo_abschaltformular.png"), "");
    // The notification's logo is stored under the name logo_abschaltformular.png, so both forms
    // share one target. The first writer to find it missing or empty decides its content for both.
    EXPECT_EQ(schreibe(schreibe_benachrichtigung, *s), QStringLiteral("B\n"));
    EXPECT_EQ(arbeitsdatei(QStringLiteral("logo_abschaltformular.png")), "BENACHRICHTIGUNG");
    EXPECT_EQ(arbeitsdatei(QStringLiteral("logo_benachrichtigung.png")), "<fehlt>");
    // A non-empty one is kept.
    EXPECT_EQ(schreibe(schreibe_abschaltformular, *s), QStringLiteral("A\n"));
    EXPECT_EQ(arbeitsdatei(QStringLiteral("logo_abschaltformular.png")), "BENACHRICHTIGUNG");
}

TEST_F(Formulare, FehlendeVorlageSchreibtNichtsUndKopiertKeinLogo)
{
    version(0);
    programmdatei(QStringLiteral("logo_abschaltformular.png"), "L");
    programmdatei(QStringLiteral("logo_benachrichtigung.png"), "L");
    CStoerung* s = stoerung(0, 2, true);
    // The logos are present, so a missing copy can only come from the missing template: the writer
    // stops before it reaches the logo.
    EXPECT_TRUE(schreibe(schreibe_abschaltformular, *s).isEmpty());
    EXPECT_TRUE(schreibe(schreibe_benachrichtigung, *s).isEmpty());
    EXPECT_EQ(arbeitsdatei(QStringLiteral("logo_abschaltformular.png")), "<fehlt>");
}

TEST_F(Formulare, FreiesFormularUeberDenRegistriertenSchreiber)
{
    version(0);
    datei(QStringLiteral("frei.html"), "<h1>Frei</h1>\n<p>ohne Variablen</p>");
    programmdatei(QStringLiteral("logo_abschaltformular.png"), "L");
    CStoerung* s = stoerung(0, 2, true);
    // The assertion ends the test before an unset writer could be called.
    const auto& fuelle = gib_berichtsschreiber().fuelle_formular;
    ASSERT_TRUE(fuelle);
    QString text, leer;
    {
        QTextStream seite(&text, QIODevice::WriteOnly | QIODevice::Text);
        // The free-form writer takes the full path of its template as third argument. A path
        // without a file leaves the stream empty.
        fuelle(seite, *s, fverz.qpfad(QStringLiteral("frei.html")));
        QTextStream seite2(&leer, QIODevice::WriteOnly | QIODevice::Text);
        fuelle(seite2, *s, fverz.qpfad(QStringLiteral("fehlt.html")));
    }
    EXPECT_EQ(text, QStringLiteral("<h1>Frei</h1>\n<p>ohne Variablen</p>\n"));
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_EQ(gib_aktuelle_stoerung(), s);
    // A logo is available in the program folder, but the free form does not copy it.
    EXPECT_EQ(arbeitsdatei(QStringLiteral("logo_abschaltformular.png")), "<fehlt>");
}

TEST_F(Formulare, Iso88591VorlageWirdGelesen)
{
    version(0);
    // The byte F6 is "ö" in ISO 8859-1 and is invalid as UTF-8 before "r". The page must still
    // hold the proper character.
    datei(QStringLiteral("abschaltformular.html"), "<p>St\xF6rung</p>\n");
    CStoerung* s = stoerung(0, 2, true);
    EXPECT_EQ(schreibe(schreibe_abschaltformular, *s), QString::fromUtf8("<p>Störung</p>\n"));
}

// The form's command shows the registered writer's page in the viewer,
// which writes it into the working directory.
TEST_F(Formulare, FormZeigtDasAbschaltformularImBetrachter)
{
    version(0);
    datei(QStringLiteral("abschaltformular.html"), "<html><body><p>Abschalten $zaehler</p></body></html>\n");
    CStoerung* s = stoerung(0, 2, true);
    CStoerungserfassungWidgetImpl* f = form();
    const bool ohne = true;
    f->zeige_stoerung(s, &ohne);
    f->zeigeabschaltformular();
    // The command hands back no window, so it is searched among the application's widgets. The
    // count of one also guards the access to fenster[0].
    std::vector<CGBrowserDiag*> fenster;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* d = qobject_cast<CGBrowserDiag*>(w)) fenster.push_back(d);
    ASSERT_EQ(fenster.size(), 1u);
    EXPECT_EQ(fenster[0]->windowTitle(), QStringLiteral("Abschaltformular"));
    const QString ausgabe = fenster[0]->gib_browser()->gib_ausgabedatei();
    EXPECT_TRUE(ausgabe.startsWith(fverz.qpfad(QStringLiteral("arbeit/")))) << ausgabe.toStdString();
    // The variable $zaehler in the template comes out as 1, so this page is expanded with index 1.
    EXPECT_NE(orvesta::test::lese_datei(ausgabe.toStdString()).find("<p>Abschalten 1</p>"), std::string::npos);
    // The test deletes the viewer itself, so that it does not remain among the application's
    // widgets.
    delete fenster[0];
}

}  // namespace
