// The fault report of the entry form (XML path by record kind, HTML path
// with one or two pages, mailed at once), the work sheets of customer
// version 27 and the switch-off forms without their writers.
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/cgbrowser.h"
#include "tests/support/mailattrappe.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/entry/erfassung_berichte.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTextStream>
#include <QUrl>
#include <QUrlQuery>

using erfassung_test::ErfassungTest;
using namespace orvesta::test;

namespace {

// Calls up the fault report, the work sheets and the switch-off forms from the entry form, then
// checks the viewer windows, the files written and the mail sent. The fixture redirects the
// working directory to a temporary one and the program root to a folder below it, so templates and
// output stay apart from the real installation. Tests that copy XSL templates there take the XML
// path; the others supply writer callbacks through gib_berichtsschreiber. Both directories and the
// callbacks are shared state, which the destructor puts back. Viewers are found among all widgets
// of the application, so a loop must delete its viewer before the next case expects exactly one.
class Berichte : public ErfassungTest {
protected:
    // The old paths are read in the initialiser list, before the body replaces them; read any
    // later, the destructor would restore the temporary directory.
    Berichte() : falt_arbeit(gib_arbeitsverzeichnis_dir().absolutePath()), falt_root(gib_orvesta_root().absolutePath())
    {
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        setze_orvesta_root(CQString(fverz.qpfad(QStringLiteral("programm"))));
        QDir().mkpath(fverz.qpfad(QStringLiteral("programm/support")));
    }
    ~Berichte() override
    {
        // Runs before the members are destroyed, so the viewers go while the temporary directory
        // still exists.
        for (CGBrowserDiag* d : fenster()) delete d;
        // The callbacks can capture locals of a test, such as the vector of calls, and must not
        // stay installed once that test is over.
        gib_berichtsschreiber() = SBerichtsschreiber();
        setze_orvesta_root(CQString(falt_root));
        setze_arbeitsverzeichnis(CQString(falt_arbeit));
    }
    // Copies templates from the source tree's support folder straight into the working directory,
    // not into the program's support folder. QFile::copy does not overwrite an existing target.
    void vorlagen(std::initializer_list<const char*> namen)
    {
        for (const char* name : namen)
            QFile::copy(QString::fromStdString(quellpfad(std::string("support/") + name)),
                        fverz.qpfad(QString::fromLatin1(name)));
    }
    // allWidgets also returns hidden widgets, so a viewer that was created but not shown is
    // counted too.
    static std::vector<CGBrowserDiag*> fenster()
    {
        std::vector<CGBrowserDiag*> liste;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<CGBrowserDiag*>(w)) liste.push_back(d);
        return liste;
    }
    CStoerungserfassungWidgetImpl* zeige(CStoerung* s)
    {
        CStoerungserfassungWidgetImpl* f = form();
        const bool ohne = true;
        f->zeige_stoerung(s, &ohne);
        return f;
    }

    TempArbeitsverzeichnis fverz;
    CBoxSchliesser fboxen;
    // Takes its path from fverz and therefore has to be declared after it, since members are
    // constructed in order of declaration.
    CMailAttrappe fmailer{fverz.qpfad(QStringLiteral("programm"))};

private:
    QString falt_arbeit;
    QString falt_root;
};

// The flag for a grid decides the heading, "Störung" with one and "Meldung" without. The last
// subject contains "../" and slashes and must still leave the output path unchanged.
TEST_F(Berichte, XmlBerichtNachArtDesDatensatzes)
{
    vorlagen({"stoerung.xsl", "meldung.xsl"});
    struct Fall {
        bool mit_netz;
        const char* betreff;
        const char* ueberschrift;
        const char* datei;
    };
    // The report files have one fixed name; the subject never shapes it.
    const Fall faelle[] = {{true, "", "<h1>Störung S-0815</h1>", ".stoerungsbericht.html"},
                           {false, "", "<h1>Meldung S-0815</h1>", ".stoerungsbericht.html"},
                           {true, "Betreff", "<h1>Störung S-0815</h1>", ".stoerungsbericht.html"},
                           {true, "../S/1 (a)", "<h1>Störung S-0815</h1>", ".stoerungsbericht.html"}};
    for (const Fall& f : faelle) {
        CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, 2, f.mit_netz));
        // The first argument false means show without mailing, which the empty subject list after
        // the loop confirms.
        form->zeigestoerbericht_slot(false, CQString(f.betreff));
        const auto offen = fenster();
        ASSERT_EQ(offen.size(), 1u);
        EXPECT_EQ(offen[0]->gib_browser()->gib_ausgabedatei(), fverz.qpfad(QString::fromLatin1(f.datei)));
        const std::string html = lese_datei(offen[0]->gib_browser()->gib_ausgabedatei().toStdString());
        EXPECT_NE(html.find(f.ueberschrift), std::string::npos) << html;
        EXPECT_EQ(offen[0]->windowTitle(), QString("Störungsbericht"));
        // Without this the next pass would find two viewers and fail its size check.
        delete offen[0];
    }
    EXPECT_TRUE(fmailer.betreffe.isEmpty());
}

// The button needs no typed subject: the form builds one from the fault's number and grid, and the
// viewer carries the same text as its object name.
TEST_F(Berichte, MailknopfSendetDenBerichtSofort)
{
    vorlagen({"stoerung.xsl", "meldung.xsl"});
    CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, 2, true));
    form->mailButton->click();
    ASSERT_EQ(fmailer.betreffe.size(), 1);
    EXPECT_EQ(fmailer.betreffe[0], QString("Bericht zur Störung S-0815 (Netz 20 kV)"));
    ASSERT_EQ(fenster().size(), 1u);
    EXPECT_EQ(fenster()[0]->objectName(), QString("Bericht zur Störung S-0815 (Netz 20 kV)"));
}

TEST_F(Berichte, HtmlBerichtOhneXslVorlage)
{
    std::vector<int> aufrufe;
    // Both streams are filled on each call, even for a one-page report, so it is the form that
    // decides whether the second page is used.
    gib_berichtsschreiber().schreibe_stoerbericht_html = [&aufrufe](QTextStream& s1, QTextStream& s2, CStoerung& st) {
        aufrufe.push_back(static_cast<int>(st.schluessel().spgruppe));
        s1 << "<html><body>Seite 1</body></html>";
        s2 << "<html><body>Seite 2</body></html>";
    };
    struct Fall {
        unsigned kunde;
        int spgruppe;
        bool zweiseitig;
    };
    // Neither value decides alone: customer 2 gets two pages with spgruppe 0 but one with spgruppe
    // 2, while customer 0 gets two with spgruppe 2.
    const Fall faelle[] = {{0, 2, true}, {2, 0, true}, {2, 2, false}};
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, f.spgruppe, true));
        form->zeigestoerbericht_slot();
        const auto offen = fenster();
        ASSERT_EQ(offen.size(), 1u) << f.kunde;
        EXPECT_EQ(offen[0]->gib_browser()->gib_tabwidget()->count(), f.zweiseitig ? 2 : 1)
            << f.kunde << " " << f.spgruppe;
        EXPECT_EQ(offen[0]->gib_browser()->gib_ausgabedatei(), fverz.qpfad(QStringLiteral(".stoerungsbericht.html")));
        EXPECT_EQ(QFile::exists(fverz.qpfad(QStringLiteral(".stoerungsbericht2.html"))), f.zweiseitig);
        EXPECT_EQ(offen[0]->windowTitle(), QString("Störungsbericht"));
        delete offen[0];
        // The second case leaves this file behind and the third expects it to be absent, so it has
        // to go between passes.
        QFile::remove(fverz.qpfad(QStringLiteral(".stoerungsbericht2.html")));
    }
    // One call per case. The count is taken here because the mailed report below goes through the
    // writer again.
    EXPECT_EQ(aufrufe.size(), 3u);

    // At once: mailed; the viewer stays hidden until the mailer has ended.
    kunde(0);
    // The subject passed in does not become the mail's subject: the expected text below is the one
    // built from the fault.
    zeige(stoerung(0, 2, true))->zeigestoerbericht_slot(true, CQString("Betreff"));
    ASSERT_EQ(fmailer.betreffe.size(), 1);
    EXPECT_EQ(fmailer.betreffe[0], QString("Bericht zur Störung S-0815 (Netz 20 kV)"));
    ASSERT_EQ(fenster().size(), 1u);
    EXPECT_FALSE(fenster()[0]->isVisible());
}

TEST_F(Berichte, ArbeitsnachweiseDesKunden27)
{
    kunde(27);
    vorlagen({"arbeitsbericht_zevav1.xsl", "arbeitsbericht_zevav2.xsl"});
    // Where the sheet expects the image, in the working directory; its source lies in the
    // program's support folder.
    const QString bild = fverz.qpfad(QStringLiteral("checkbox_aus.jpg"));
    struct Fall {
        bool zweites;
        bool bild_da;
        const char* titel;
    };
    const Fall faelle[] = {{false, true, "Arbeitsnachweis Zevav 1"}, {true, true, "Arbeitsnachweis Zevav 2"},
                           {false, false, "Arbeitsnachweis Zevav 1"}};
    for (const Fall& f : faelle) {
        // Target and source are both removed first, so an image left by an earlier case cannot
        // make the third one, which has none, look as if it had been copied.
        QFile::remove(bild);
        const QString quelle = fverz.qpfad(QStringLiteral("programm/support/checkbox_aus.jpg"));
        QFile::remove(quelle);
        if (f.bild_da) QFile::copy(QString::fromStdString(quellpfad("support/checkbox_aus.jpg")), quelle);
        CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, 2, true));
        if (f.zweites)
            form->fabschaltformularButton_2->click();
        else
            form->fabschaltformularButton->click();
        // The sheet comes also when the image is missing.
        const auto offen = fenster();
        ASSERT_EQ(offen.size(), 1u);
        EXPECT_EQ(offen[0]->windowTitle(), QString::fromUtf8(f.titel));
        // The image arrives in the working directory exactly when the program folder had it, which
        // shows that the form copies it while making the sheet.
        EXPECT_EQ(QFile::exists(bild), f.bild_da);
        delete offen[0];
    }
}

// A form whose writer callback is not set opens no viewer at all, for the first and the second
// form alike. Once the writers are set, the customer version picks the title.
TEST_F(Berichte, SchaltformulareOhneSchreiberSindNichtDa)
{
    for (unsigned k : {0u, 36u}) {
        kunde(k);
        CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, 2, true));
        form->zeigeabschaltformular();
        form->zeigeabschaltformular_2();
        EXPECT_TRUE(fenster().empty()) << k;
    }
    // With the writers: the names of the viewer per customer version.
    gib_berichtsschreiber().schreibe_abschaltformular_html = [](QTextStream& s, CStoerung&) { s << "<p>A</p>"; };
    gib_berichtsschreiber().schreibe_benachrichtigung_html = [](QTextStream& s, CStoerung&) { s << "<p>B</p>"; };
    struct Fall {
        unsigned kunde;
        bool zweites;
        const char* name;
    };
    // The first form is called "Abschaltformular" for customer 0 and "Schaltformular" for customer
    // 36, though both come from the same writer.
    const Fall faelle[] = {{0, false, "Abschaltformular"}, {36, false, "Schaltformular"}, {36, true, "Benachrichtigung"}};
    for (const Fall& f : faelle) {
        kunde(f.kunde);
        CStoerungserfassungWidgetImpl* form = zeige(stoerung(0, 2, true));
        if (f.zweites)
            form->zeigeabschaltformular_2();
        else
            form->zeigeabschaltformular();
        const auto offen = fenster();
        ASSERT_EQ(offen.size(), 1u);
        EXPECT_EQ(offen[0]->windowTitle(), QString::fromLatin1(f.name));
        // The file name follows the title, with a leading dot: "Schaltformular" is written to
        // ".Schaltformular.html".
        EXPECT_EQ(offen[0]->gib_browser()->gib_ausgabedatei(),
                  fverz.qpfad(QLatin1Char('.') + QString::fromLatin1(f.name) + QStringLiteral(".html")));
        delete offen[0];
    }
}

}  // namespace
