// The XML/XSL report of a fault: template by record kind, title and
// parameters in the HTML, the immediate mail, failures, the mail subject.
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/evaluations/mailtext_variablen.h"

#include "foundation/steuer/verzeichnisse.h"
#include "tests/support/mailattrappe.h"
#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace orvesta::test;

namespace {

// Each test runs with the temporary folder as working directory, session mode 1 and no networks
// left over from another test. All of this is process-wide state, so whatever the constructor
// changes the destructor has to set back.
class XmlBericht : public ImTempVerzeichnis {
protected:
    // Mode and working directory are read in the initialiser list, because the body overwrites
    // both. Moving these reads into the body below the setters would save the test's own values
    // and restore nothing.
    XmlBericht() : fmodus(CSessionVars::gib_instanz().gib_modus()), falt(gib_arbeitsverzeichnis_dir().absolutePath())
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        leere_netze();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        // The tests name templates by bare file name, so the three stylesheets have to lie in the
        // working directory before a report is built.
        for (const char* name : {"stoerung.xsl", "meldung.xsl", "arbeitsbericht_zevav1.xsl"})
            QFile::copy(QString::fromStdString(quellpfad(std::string("support/") + name)),
                        fverz.qpfad(QString::fromLatin1(name)));
    }
    ~XmlBericht() override
    {
        // The faults are dropped before the networks they were given through setze_netz, and the
        // looping tests keep the same order. The working directory is changed back here because
        // the base class destructor runs after this one.
        setze_mail_oeffner({});
        fstoerungen.clear();
        leere_netze();
        setze_kundenversion(0);
        setze_infobasis_kundenversion(0);
        setze_arbeitsverzeichnis(CQString(falt));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    static CSchluessel schluessel(const char* nr)
    {
        // Only the network number varies. The other values are fixed, and the first test looks for
        // 10042 in the finished page to see that the key reached it.
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(nr);
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        return k;
    }
    // A fault of network N1, or a report without a network.
    CStoerung* stoerung(const char* nummer, bool mit_netz)
    {
        // The second constructor argument and the voltage group of the key must agree: 2 for a
        // fault with a network, 20 for a report without one. The schluessel() helper sets 2, so
        // the other case is corrected below.
        auto s = std::make_unique<CStoerung>(mit_netz ? 0 : -1, mit_netz ? 2 : 20);
        CSchluessel k = schluessel(mit_netz ? "N1" : "Meldung");
        if (!mit_netz) k.spgruppe = static_cast<ESpannungsgruppe>(20);
        s->setze_schluessel(k);
        if (mit_netz) s->setze_netz(CGGDatensaetze::neuesNetz(k));
        s->setze_o(CQString(nummer));
        // The fixture keeps ownership. The returned pointer stays valid until fstoerungen is
        // cleared, also when further faults are added, since the vector moves only the unique_ptr
        // objects.
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }
    static std::string seite(CIXmlBericht& b)
    {
        // Without a window the result is an empty string, so a missing report shows up as a failed
        // text search instead of a null access.
        return b.gib_fenster() ? lese_datei(b.gib_fenster()->gib_browser()->gib_ausgabedatei().toStdString())
                               : std::string();
    }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    CBoxSchliesser fboxen;

private:
    int fmodus;
    QString falt;
};

TEST_F(XmlBericht, VorlageNachArtDesDatensatzes)
{
    struct Fall {
        const char* nummer;
        bool mit_netz;
        const char* vorlage;
        const char* ueberschrift;
    };
    // Title and window caption are the same for both kinds of record. Only the heading tells them
    // apart, so it is the part that proves which template was applied.
    const Fall faelle[] = {{"F1", true, "stoerung.xsl", "<h1>Störung F1</h1>"},
                           {"M1", false, "meldung.xsl", "<h1>Meldung M1</h1>"}};
    for (const Fall& f : faelle) {
        CIXmlBericht b(nullptr, CQString("Bericht"));
        b.setze_bearbeiter(CQString("anna"));
        // ASSERT rather than EXPECT, because the window is dereferenced further down and a failed
        // report would leave none.
        ASSERT_TRUE(b.erzeuge_stoerungsbericht(stoerung(f.nummer, f.mit_netz), CBerichtParameter(),
                                               CQString(f.vorlage)));
        const std::string html = seite(b);
        EXPECT_NE(html.find(f.ueberschrift), std::string::npos) << html;
        EXPECT_NE(html.find("<title>Störungsbericht</title>"), std::string::npos) << html;
        EXPECT_NE(html.find("Bearbeiter: anna"), std::string::npos) << html;
        EXPECT_NE(html.find("10042"), std::string::npos);
        EXPECT_EQ(b.gib_fenster()->windowTitle(), QString("Störungsbericht"));
        // Both passes write the same output file, so each page has to be read before the next
        // report is created.
        EXPECT_EQ(b.gib_fenster()->gib_browser()->gib_ausgabedatei(), fverz.qpfad(QStringLiteral(".stoerungsbericht.html")));
        delete b.gib_fenster();
    }
    EXPECT_TRUE(fboxen.texte().isEmpty()) << fboxen.texte().join(QLatin1Char('\n')).toStdString();
}

TEST_F(XmlBericht, ArbeitsnachweisMitTitel)
{
    CIXmlBericht b(nullptr, CQString("Arbeitsnachweis1"));
    // The third argument has to turn up twice: as the heading inside the page and as the caption
    // of the window.
    ASSERT_TRUE(b.erzeuge_arbeitsnachweis(stoerung("F2", true), CQString("arbeitsbericht_zevav1.xsl"),
                                          CQString("Arbeitsnachweis Zevav 1")));
    const std::string html = seite(b);
    EXPECT_NE(html.find("<h1>Arbeitsnachweis Zevav 1</h1>"), std::string::npos) << html;
    EXPECT_NE(html.find("checkbox_aus.jpg"), std::string::npos);
    EXPECT_NE(html.find("F2"), std::string::npos);
    EXPECT_EQ(b.gib_fenster()->windowTitle(), QString("Arbeitsnachweis Zevav 1"));
    delete b.gib_fenster();
}

TEST_F(XmlBericht, MailtextZeilenweiseDurchDieErsetzung)
{
    CStoerung* s = stoerung("F4", true);
    // The replacement is a global function object handed out by reference. It is saved and put
    // back because the lambda refers to a local list that ends with this test.
    const FMailzeileErsetzen vorher = gib_mailzeilen_ersetzung();
    QStringList gesehen;
    gib_mailzeilen_ersetzung() = [&gesehen, s](CStoerung& st, const CQString& zeile) {
        EXPECT_EQ(&st, s);
        gesehen << zeile;
        // The angle brackets mark every line that went through the replacement, which makes
        // untouched lines visible in the result.
        return CQString(QStringLiteral("<%1>").arg(zeile));
    };
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // The text has three lines and the middle one is empty. The replacement sees two of them, "Nr
    // $stoernr" and "Gruss", while the empty line is kept as it is and not passed on.
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(s, CBerichtParameter(), CQString(), CQString("Nr $stoernr\n\nGruss")));
    gib_mailzeilen_ersetzung() = vorher;
    EXPECT_EQ(gesehen, (QStringList{"Nr $stoernr", "Gruss"}));
    // The mail's body is the browser's title.
    EXPECT_EQ(QString(b.gib_fenster()->gib_browser()->gib_titel()), QStringLiteral("<Nr $stoernr>\n\n<Gruss>"));
    delete b.gib_fenster();
}

TEST_F(XmlBericht, AutomatischeAktionSendetSofort)
{
    const QString wurzel = gib_orvesta_root().absolutePath();
    setze_orvesta_root(CQString(fverz.qpfad()));
    CMailAttrappe mailer(fverz.qpfad());
    // A reference, not a copy: the checks before and after the second report must see the current
    // list of subjects.
    const QStringList& mails = mailer.betreffe;
    CStoerung* s = stoerung("F3", true);
    {
        // The counter-check: the same fault without the parameter opens a report but sends
        // nothing, so the one mail counted later must come from automatische_aktion.
        CIXmlBericht b(nullptr, CQString("Bericht"));
        ASSERT_TRUE(b.erzeuge_stoerungsbericht(s, CBerichtParameter()));
        delete b.gib_fenster();
    }
    EXPECT_TRUE(mails.isEmpty());
    CIXmlBericht b(nullptr, CQString("Bericht"));
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(s, {{CQString("automatische_aktion"), CQString("senden_an")}}));
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0], QString("Bericht zur Störung F3 (Netz 20 kV)"));
    delete b.gib_fenster();
    setze_orvesta_root(CQString(wurzel));
}

TEST_F(XmlBericht, FehlendeOderFehlerhafteVorlage)
{
    // This stylesheet is well-formed XML, but its select expression is a lone opening bracket and
    // therefore invalid XPath. It exists and still cannot be used, unlike the first case, where
    // the file is absent.
    schreibe_datei(fverz.pfad("kaputt.xsl"), "<xsl:stylesheet version=\"2.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
                                             "<xsl:template match=\"/\"><xsl:value-of select=\"(\"/></xsl:template>"
                                             "</xsl:stylesheet>");
    struct Fall {
        const char* vorlage;
        const char* meldung;
    };
    // The failure is written to the error page, which is shown; the
    // message names the stylesheet copy in the working directory.
    const Fall faelle[] = {{"gibtsnicht.xsl", "Konnte XSL-Vorlage '%1/.gibtsnicht.xsl' nicht generieren."},
                           {"kaputt.xsl", "Konnte XSL-Vorlage '%1/.kaputt.xsl' nicht generieren."}};
    for (const Fall& f : faelle) {
        fboxen.leere();
        CIXmlBericht b(nullptr, CQString("Bericht"));
        EXPECT_FALSE(b.erzeuge_stoerungsbericht(stoerung("F4", true), CBerichtParameter(), CQString(f.vorlage)));
        EXPECT_FALSE(b.gib_fenster());
        // Pending events are run before the error window is looked for, whereas the missing report
        // window is checked directly after the call.
        QCoreApplication::processEvents();
        ASSERT_TRUE(b.gib_fehlerfenster()) << f.vorlage;
        const QString seite = QString::fromStdString(lese_datei(QString(b.gib_protokollseite()).toStdString()));
        // The placeholder is filled with the temporary folder and the whole message is compared in
        // its HTML-escaped form, as the page contains it.
        EXPECT_TRUE(seite.contains(QString::fromUtf8(f.meldung).arg(fverz.qpfad()).toHtmlEscaped()))
            << seite.toStdString();
        EXPECT_TRUE(fboxen.texte().isEmpty());
        delete b.gib_fehlerfenster();
        // Both passes create fault F4 with the same network key, so faults and networks are
        // emptied in between.
        fstoerungen.clear();
        leere_netze();
    }
}

TEST_F(XmlBericht, Mailbetreff)
{
    struct Fall {
        unsigned kunde;
        const char* kokrs;
        bool mit_stoerung;
        const char* betreff;
    };
    // The suffix needs both customer 33 and a non-empty number: F5 with "A" becomes F5_A, while
    // either one alone leaves F5. Customer 2 adds the fault type, which is empty here and leaves
    // the blank before the comma. A null fault is allowed and gives an empty number and UNBEKANNT.
    const Fall faelle[] = {
        {0, "", true, "Bericht zur Störung F5 (Netz 20 kV)"},
        {33, "A", true, "Bericht zur Störung F5_A (Netz 20 kV)"},
        {33, "", true, "Bericht zur Störung F5 (Netz 20 kV)"},
        {0, "A", true, "Bericht zur Störung F5 (Netz 20 kV)"},
        {2, "", true, "Bericht zur Störung F5 (Fehlerart , Netz 20 kV)"},
        {0, "", false, "Bericht zur Störung  (Netz UNBEKANNT)"},
    };
    for (const Fall& f : faelle) {
        setze_kundenversion(f.kunde);
        CStoerung* s = f.mit_stoerung ? stoerung("F5", true) : nullptr;
        if (s) s->setze_kokrs_nr(CQString(f.kokrs));
        EXPECT_EQ(CIXmlBericht::gib_mailbetreff(s), CQString(f.betreff)) << f.kunde << " " << f.kokrs;
        fstoerungen.clear();
        leere_netze();
    }
}

}  // namespace

TEST_F(XmlBericht, AnsichtDesBerichtsGehoertIhremErzeuger)
{
    // Its creators keep it on the stack: closing must not delete it.
    CIXmlBericht b(nullptr, CQString("Bericht"));
    // The report must also answer to the type id of CGXmlBericht, and its error page lies in the
    // working directory.
    EXPECT_TRUE(b.ist_typ(CGXmlBericht::klassen_id()));
    EXPECT_EQ(QString(b.gib_protokollseite()), fverz.qpfad(".fehler_GXmlBericht.html"));
    bool geloescht = false;
    QObject::connect(&b, &QObject::destroyed, [&geloescht] { geloescht = true; });
    b.close();
    // A widget that deletes itself on closing does so through a posted DeferredDelete event. With
    // no event loop running, processEvents() need not deliver it, so it is sent explicitly;
    // otherwise the check could pass merely because the deletion was still pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(geloescht);
    EXPECT_FALSE(b.isVisible());
}
