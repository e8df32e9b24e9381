// The mail side of the fault report: the mail body template with the
// fault's variables, its directives and entities, and the direct dispatch
// of customer notices with the send status in the fault.
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/evaluations/mailtext_variablen.h"

#include "tests/support/testhilfen.h"
#include "tests/users/db/bv_testdatenbank.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace orvesta::test;

namespace {

// The program's settings are registered before the fixture reads them, so
// a test passes alone as in the whole binary.
struct SEinstellungenAngemeldet {
    // The fixture names this struct as its first base, and C++ builds bases in that order before
    // any member. The settings are therefore registered by the time the fixture's initialiser list
    // reads "/Privat/MapiToPresse".
    SEinstellungenAngemeldet()
    {
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
    }
};

// Replaces two program-wide hooks for the length of a test: the line replacement records each
// template line it gets, and the mail opener collects the address instead of starting a mail
// program. Tests write templates into the temporary folder, which is also the working folder, run
// the report on a fault from stoerung(), and then compare the text, subject and captured mails.
class XmlBerichtMail : private SEinstellungenAngemeldet, public ImTempVerzeichnis {
protected:
    // The initialiser list saves mode, working folder, line replacement and recipient before the
    // body changes them. Anything added here that alters a global value needs its old value saved
    // in this list and put back in the destructor.
    XmlBerichtMail()
        : fmodus(CSessionVars::gib_instanz().gib_modus()), falt(gib_arbeitsverzeichnis_dir().absolutePath()),
          fersetzung(gib_mailzeilen_ersetzung()), fempfaenger(gib_text_einstellung("/Privat/MapiToPresse"))
    {
        CSessionVars::gib_instanz().setze_modus_wert(1);
        leere_netze();
        setze_arbeitsverzeichnis(CQString(fverz.qpfad()));
        // The stylesheet has to lie beside the templates, because the working folder now points to
        // the empty temporary folder.
        QFile::copy(QString::fromStdString(quellpfad("support/stoerung.xsl")), fverz.qpfad("stoerung.xsl"));
        // "$nr" is the fault number, "$leer" an empty value.
        gib_mailzeilen_ersetzung() = [this](CStoerung& s, const CQString& zeile) {
            // The line is noted before the replacement, so a test can tell in which form it
            // arrived, and also that a line never got here.
            fgesehen << zeile;
            QString text = zeile;
            text.replace(QStringLiteral("$nr"), QString(s.gib_o()));
            text.replace(QStringLiteral("$leer"), QString());
            return CQString(text);
        };
        // The setter hands back the opener that was in place, which is kept for the destructor.
        // The new one captures this and must not outlive the fixture.
        foeffner = setze_mail_oeffner([this](const QUrl& adresse) {
            fmails << adresse;
            return fmail_ok;
        });
    }
    // Both hooks capture this, so they are taken out first, while the members they write to still
    // exist. The faults are released before the networks are emptied, and the session mode goes
    // back last.
    ~XmlBerichtMail() override
    {
        setze_mail_oeffner(foeffner);
        gib_mailzeilen_ersetzung() = fersetzung;
        setze_einstellung_wert("/Privat/MapiToPresse", fempfaenger);
        setze_kundenversion(0);
        fstoerungen.clear();
        leere_netze();
        setze_arbeitsverzeichnis(CQString(falt));
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }

    // A fault of a network of capture scheme 0 (A) or 1 (B).
    CStoerung* stoerung(const char* nummer, unsigned schema)
    {
        // The network number comes from the count of faults made so far, N0, N1 and so on.
        // Repeated calls in one test therefore get separate networks, and a scheme set for one
        // case does not reach the next.
        auto s = std::make_unique<CStoerung>(0, 2);
        CSchluessel k;
        k.jahr = 2024;
        k.evunummer = CQString("10042");
        k.netz_nr = CQString(QStringLiteral("N%1").arg(fstoerungen.size()));
        k.spgruppe = static_cast<ESpannungsgruppe>(2);
        s->setze_schluessel(k);
        auto netz = CGGDatensaetze::neuesNetz(k);
        netz->setze_schema(schema);
        s->setze_netz(netz);
        s->setze_o(CQString(nummer));
        // The fixture owns the fault and the caller gets a plain pointer. It stays valid until the
        // destructor, since growth of the vector moves only the owning pointers and not the
        // faults.
        fstoerungen.push_back(std::move(s));
        return fstoerungen.back().get();
    }
    void vorlage(const char* name, const char* text) { schreibe_datei(fverz.pfad(name), text); }
    bool gibt(const char* name) const { return QFile::exists(fverz.qpfad(QString::fromLatin1(name))); }

    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    QStringList fgesehen;
    QList<QUrl> fmails;
    // The result that the opener reports; a test sets it to false to play a failed dispatch.
    bool fmail_ok = true;
    CBoxSchliesser fboxen;

private:
    int fmodus;
    QString falt;
    FMailzeileErsetzen fersetzung;
    CQString fempfaenger;
    FMailOeffner foeffner;
};

TEST_F(XmlBerichtMail, MailtextAusVorlageMitVariablen)
{
    // Traced for scheme 0: the comment line goes, the text after "]" is dropped, the block for
    // scheme B is skipped, the empty line stays and the "$leer" line disappears. The bytes c3 b6
    // are a UTF-8 "ö"; c2 ac is the sign "¬", which comes out as "€", and <br> becomes a line
    // break.
    vorlage("mailbody.txt", "// Kommentar\n"
                            "$BETREFF[St\xc3\xb6rung $nr] wird abgeschnitten\n"
                            "St\xc3\xb6rung $nr im Netz\n"
                            "//IFSCHEMA_B\n"
                            "nur B\n"
                            "//ENDIF\n"
                            "\n"
                            "$leer\n"
                            "Gr&uuml;&szlig;e 5 \xc2\xac<br>Ende\n");
    CIXmlBericht b(nullptr, CQString("Bericht"));
    ASSERT_TRUE(b.erzeuge_stoerungsbericht(stoerung("F1", 0), CBerichtParameter()));
    EXPECT_EQ(QString(b.gib_betreff()), QStringLiteral("Störung F1"));
    EXPECT_EQ(QString(b.gib_mailtext()), QStringLiteral("Störung F1 im Netz\n\nGrüße 5 €\nEnde\n"));
    // The subject line is cut after its "]" before the variables are filled.
    EXPECT_EQ(fgesehen.value(0), QStringLiteral("$BETREFF[Störung $nr]"));
    // Lines of a skipped block are not even passed to the replacement, so their variables are
    // never evaluated.
    EXPECT_FALSE(fgesehen.contains(QStringLiteral("nur B")));
    // The mail text is the viewer's title.
    ASSERT_TRUE(b.gib_fenster());
    EXPECT_EQ(QString(b.gib_fenster()->gib_browser()->gib_titel()), QString(b.gib_mailtext()));
    // The test deletes the viewer itself, and only after the last look at its title.
    delete b.gib_fenster();
}

TEST_F(XmlBerichtMail, VorlagenzeilenUndEntitaeten)
{
    struct Fall {
        const char* vorlage;
        unsigned schema;
        const char* text;
        const char* betreff;
    };
    // In the nested case with scheme 0, the second //IFSCHEMA_A changes nothing, //IFSCHEMA_B
    // switches the output off and //ENDIF switches it on again in spite of the text behind it,
    // which leaves "a" and "c". Entity names depend on case: "&ouml;" is converted and "&AUML;"
    // stays as it is.
    const Fall faelle[] = {
        {"//IFSCHEMA_A\na\n//ENDIF\nb", 0, "a\nb\n", ""},
        {"//IFSCHEMA_A\na\n//ENDIF\nb", 1, "b\n", ""},
        // Directives do not nest: each one sets the state.
        {"//IFSCHEMA_A\n//IFSCHEMA_A\na\n//IFSCHEMA_B\nb\n//ENDIF x\nc", 0, "a\nc\n", ""},
        {"//IFSCHEMA_A\n//IFSCHEMA_A\na\n//IFSCHEMA_B\nb\n//ENDIF x\nc", 1, "b\nc\n", ""},
        // Empty lines stay; a line of empty variables disappears.
        {"a\n\n$leer$leer\n\nb", 0, "a\n\n\nb\n", ""},
        {"&AUML;&amp;&nbsp;x&lt;y&gt;&quot;&ouml;", 0, "&AUML;&amp;x<y>\"ö\n", ""},
        // Without "]" the marker stays and there is no subject.
        {"$BETREFF[offen\ntext", 0, "$BETREFF[offen\ntext\n", ""},
        {"x\n$BETREFF[Nr $nr]\ny", 0, "x\ny\n", "Nr F2"},
    };
    for (const Fall& f : faelle) {
        // A fresh string for each case, so a subject found earlier cannot pass for the result of a
        // template without one.
        QString betreff;
        const QString text = CIXmlBericht::erzeuge_mailtext(stoerung("F2", f.schema),
                                                            QString::fromUtf8(f.vorlage).split(QLatin1Char('\n')), betreff);
        EXPECT_EQ(text, QString::fromUtf8(f.text)) << f.vorlage << " schema " << f.schema;
        EXPECT_EQ(betreff, QString::fromUtf8(f.betreff)) << f.vorlage;
    }
}

TEST_F(XmlBerichtMail, DirekterVersandOhneBerichtMitSendestatus)
{
    // The template has no line break at its end, yet the body expected below has one, because each
    // line that is kept gets its own.
    vorlage("sbeginn_mailbody.txt", "$BETREFF[Beginn $nr]\nStörung $nr beginnt");
    setze_einstellung_wert("/Privat/MapiToPresse", CQString("leitstelle@netz.example"));
    // The two entries select the mail template and the automatic action; together they give the
    // action code 11 checked below.
    const CBerichtParameter aktionen{{CQString("huvanto_aktion"), CQString("sbeginn_mailbody.txt")},
                                     {CQString("automatische_aktion"), CQString("smtp_beginn")}};
    struct Fall {
        unsigned kunde;
        bool gelingt;
        // Status after the start and after the end; "*" a date and time.
        const char* gestartet;
        const char* beendet;
        int mailstatus;
    };
    // With version 24 the fault's status text follows the dispatch, while with version 0 it stays
    // empty. A failed dispatch also ends in state 2, so the state alone tells that it is over and
    // not how it went.
    const Fall faelle[] = {{24, true, "Mailversand gestartet", "*", 2},
                           {24, false, "Mailversand gestartet", "- fehlgeschlagen -", 2},
                           // Other versions: neither state nor fault change.
                           {0, true, "", "", 1}};
    for (const Fall& f : faelle) {
        setze_kundenversion(f.kunde);
        fmail_ok = f.gelingt;
        fmails.clear();
        // A new fault for each case, so the status text starts out empty and nothing is left from
        // the dispatch before.
        CStoerung* s = stoerung("F3", 0);
        CIXmlBericht b(nullptr, CQString("dummy"));
        EXPECT_EQ(b.erzeuge_stoerungsbericht(s, aktionen, CQString("dummy")), f.gelingt);
        EXPECT_EQ(b.gib_aktionscode(), 11u);
        // No report files, no viewer.
        EXPECT_FALSE(b.gib_fenster());
        for (const char* datei : {".bericht.xml", ".stoerungsbericht.xml", ".dummy", ".bericht.html"})
            EXPECT_FALSE(gibt(datei)) << datei;
        // This must be an ASSERT, since the lines after it read the first element.
        ASSERT_EQ(fmails.size(), 1);
        EXPECT_EQ(fmails[0].path(), QStringLiteral("leitstelle@netz.example"));
        const QUrlQuery anfrage(fmails[0]);
        EXPECT_EQ(anfrage.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Beginn F3"));
        EXPECT_EQ(anfrage.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QStringLiteral("Störung F3 beginnt\n"));
        EXPECT_EQ(QString(s->gib_murvask_kuppel()), QString::fromUtf8(f.gestartet)) << f.kunde;
        // The dispatch has been handed over but its end is not yet reported. The end arrives
        // through the event loop, so start text and state 1 must be checked before events are
        // processed.
        EXPECT_EQ(b.gib_mailstatus(), 1);
        QCoreApplication::processEvents();
        EXPECT_EQ(b.gib_mailstatus(), f.mailstatus) << f.kunde;
        // The time of sending cannot be known in advance, so the check is only that the field is
        // filled and no longer holds the start text.
        if (QByteArray(f.beendet) == "*") {
            EXPECT_FALSE(QString(s->gib_murvask_kuppel()).isEmpty());
            EXPECT_NE(QString(s->gib_murvask_kuppel()), QStringLiteral("Mailversand gestartet"));
        } else {
            EXPECT_EQ(QString(s->gib_murvask_kuppel()), QString::fromUtf8(f.beendet)) << f.kunde;
        }
    }
}

}  // namespace
