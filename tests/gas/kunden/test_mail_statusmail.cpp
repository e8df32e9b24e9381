// The begin and end mails of a gas fault: the save with the lock released,
// a failed save logged but the mail still started, the recipients in
// "/Privat/MapiToPresse", the status handle, the template and mail kind per
// mode, the wait cursor; and the registered services of the gas pages.
#include "tests/gas/kunden/berichte_testhilfen.h"

#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/forms/gas_netzseiten.h"
#include "gas/forms/gas_seiten.h"
#include "gas/kunden/cgasstatusmails.h"
#include "gas/kunden/gas_berichte_registrierung.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/model/cssgasinterface.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "tests/support/logmitschnitt.h"

#include <QLabel>
#include <QPointer>

using namespace gas_berichte_test;

namespace {

// Saves succeed (or fail with the given text) and are recorded.
class CSpeicherZugriff : public orvesta::test::CGasTestZugriff {
public:
    // Counts each attempt, including a failing one, and keeps the release flag of the last call.
    // The error text is empty unless a test sets it, and an empty text stands for a successful
    // save.
    CQString save_in_db(CGasStoerung&, bool freigeben) override
    {
        ++fgespeichert;
        ffreigeben = freigeben;
        return ffehlertext;
    }
    int fgespeichert = 0;
    bool ffreigeben = false;
    CQString ffehlertext;
};

// Records the wait cursor and the log window.
class CShellMitschnitt : public CShellDienste {
public:
    // Keeps the last state and the number of switches apart: a cursor that is off at the end looks
    // the same as one that was never touched, and the count tells them apart.
    void setze_wartecursor(bool an, bool*) override
    {
        fcursor = an;
        ++fcursor_wechsel;
    }
    void zeige_protokollfenster() override { ++fprotokollfenster; }
    bool fcursor = false;
    int fcursor_wechsel = 0;
    int fprotokollfenster = 0;
};

// Puts the recording shell services and two small mail templates in place for each test and undoes
// the global changes afterwards. The mail code writes its recipients into a global setting, so the
// value found at the start is remembered and restored.
class GasStatusmail : public GasBerichtTest {
protected:
    // The old recipients are read in the initialiser list, before a test body can overwrite the
    // setting.
    GasStatusmail() : falte_empfaenger(gib_text_einstellung("/Privat/MapiToPresse"))
    {
        setze_kundenversion(24);
        setze_shell_dienste(&fshell);
        // The two templates differ in their first word, so the finished mail text shows which one
        // a mode has picked. The placeholder is replaced by the fault's number: fault F1 in mode 0
        // gives "Beginn F1" and a line break.
        schreibe("sbeginn_gasmailbody.txt", "Beginn $e_gs_s_nummer\n");
        schreibe("sende_gasmailbody.txt", "Ende $e_gs_s_nummer\n");
    }
    // The body runs while the members still exist, so the global pointer to fshell is cleared
    // before the object behind it is destroyed. The static sending flag is set to finished, so
    // that a mail which was only started here does not carry over into the next test.
    ~GasStatusmail() override
    {
        setze_shell_dienste(nullptr);
        setze_einstellung_wert("/Privat/MapiToPresse", falte_empfaenger);
        CGMail::setze_versand_beendet(true);
    }
    static QString empfaenger() { return gib_text_einstellung("/Privat/MapiToPresse"); }

    CSpeicherZugriff fspeicher;
    CShellMitschnitt fshell;
    QLabel flabel;
    // Holds a pointer to flabel, which is declared before it and therefore is built earlier and
    // destroyed later.
    CSSGasInterface fhandle{&flabel};

private:
    CQString falte_empfaenger;
};

TEST_F(GasStatusmail, BeginnAnNetzverteilerUndErstenEintrag)
{
    CGasStoerung* s = stoerung("F1", netz("a@netz.de;b@netz.de"));
    s->setze_string(e_gs_s_wl_an1, CQString("Leitstelle (ls@netz.de)"));
    s->setze_string(e_gs_s_wl_an2, CQString("Vor Ort (vo@netz.de)"));
    // The report is a widget with a parent and could be destroyed by it. QPointer turns null in
    // that case, so the later delete cannot hit a dangling pointer.
    QPointer<CGasXmlBericht> b = sende_stoerungsmail(s, 0, &fhandle);
    ASSERT_TRUE(b);
    EXPECT_EQ(fspeicher.fgespeichert, 1);
    EXPECT_TRUE(fspeicher.ffreigeben);
    // The cursor has to be off again once the call returns; the count on the next line shows that
    // it was switched at all.
    EXPECT_FALSE(fshell.fcursor);
    EXPECT_GT(fshell.fcursor_wechsel, 0);
    EXPECT_EQ(fshell.fprotokollfenster, 0);
    // The network's list is taken over as it stands, then the address of entry 1 follows. Entry 2
    // is filled but belongs to the end mail alone.
    EXPECT_EQ(empfaenger(), QStringLiteral("a@netz.de;b@netz.de;ls@netz.de"));
    EXPECT_EQ(b->gib_gas_mailart(), CGasXmlBericht::MAIL_SMTP_BEGINN);
    EXPECT_EQ(QString(b->gib_mailtext()), QStringLiteral("Beginn F1\n"));
    EXPECT_EQ(s->gib_statuswidget(), &flabel);
    // The outcome reaches the fault and the label of the handle.
    EXPECT_EQ(QString(s->gib_string(e_gs_s_email_beginn)), QStringLiteral("Mailversand gestartet"));
    EXPECT_EQ(flabel.text(), QStringLiteral("Mailversand gestartet"));
    EXPECT_EQ(b->parent(), gib_hauptwidget());
    delete b;
}

TEST_F(GasStatusmail, EndeOhneAdresseBehaeltEmpfaenger)
{
    // A known old value makes it visible whether the call touches the setting. With no bracketed
    // address in the entries and none from the network, the recipient list is empty and the old
    // value must survive.
    setze_einstellung_wert("/Privat/MapiToPresse", CQString("alt@netz.de"));
    CGasStoerung* s = stoerung("F2", netz());
    s->setze_string(e_gs_s_wl_an3, CQString("ohne Klammer"));
    s->setze_string(e_gs_s_wl_an9, CQString("leer ()"));
    QPointer<CGasXmlBericht> b = sende_stoerungsmail(s, 1, &fhandle);
    ASSERT_TRUE(b);
    EXPECT_EQ(empfaenger(), QStringLiteral("alt@netz.de"));
    EXPECT_EQ(b->gib_gas_mailart(), CGasXmlBericht::MAIL_SMTP_ENDE);
    EXPECT_EQ(QString(b->gib_mailtext()), QStringLiteral("Ende F2\n"));
    EXPECT_EQ(QString(s->gib_string(e_gs_s_email_ende)), QStringLiteral("Mailversand gestartet"));
    delete b;

    // Entry 3 before entry 2, then 9.
    s->setze_string(e_gs_s_wl_an2, CQString("Zwei (zwei@x.de)"));
    s->setze_string(e_gs_s_wl_an3, CQString("Drei (drei@x.de)"));
    s->setze_string(e_gs_s_wl_an9, CQString("Neun (neun@x.de)"));
    // The report can be deleted at once, because the recipients are already in the setting when
    // the call returns.
    delete sende_stoerungsmail(s, 1, &fhandle);
    EXPECT_EQ(empfaenger(), QStringLiteral("drei@x.de;zwei@x.de;neun@x.de"));
}

TEST_F(GasStatusmail, FehlgeschlagenesSichernWirdGemeldetMailGehtTrotzdem)
{
    fspeicher.ffehlertext = CQString("Sperre verloren");
    // The capture has to exist before the mail is sent, since it is expected to hold the error
    // line logged during that call.
    orvesta::test::CLogMitschnitt log;
    CGasStoerung* s = stoerung("F3", netz("a@netz.de"));
    QPointer<CGasXmlBericht> b = sende_stoerungsmail(s, 0, &fhandle);
    ASSERT_TRUE(b);
    EXPECT_TRUE(log.zeilen.contains(
        QStringLiteral("ERROR|Fehler beim Sichern von Störung %1 in Datenbank: Sperre verloren").arg(QString(s->gib_name()))))
        << log.zeilen.join('\n').toStdString();
    // The failed save opens the log window, whereas the successful one in the first test leaves
    // the count at 0. The wait cursor must be taken back on this path too.
    EXPECT_EQ(fshell.fprotokollfenster, 1);
    EXPECT_FALSE(fshell.fcursor);
    EXPECT_EQ(b->gib_mailstatus(), CGasXmlBericht::STATUS_GESTARTET);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_email_beginn)), QStringLiteral("Mailversand gestartet"));
    delete b;
}

TEST_F(GasStatusmail, OhneStoerungNichts)
{
    // A null fault is turned away before the save, so neither a report nor a database access
    // results.
    EXPECT_EQ(sende_stoerungsmail(nullptr, 0, &fhandle), nullptr);
    EXPECT_EQ(fspeicher.fgespeichert, 0);
}

// The gas pages reach the reports and mails through their slots.
TEST_F(GasStatusmail, DiensteRegistriert)
{
    // Fills the global slots that the getters below return. The two sending slots are checked with
    // ASSERT because they are called further down, and calling an empty slot would end the test
    // run.
    registriere_gas_berichte_und_mails();
    EXPECT_TRUE(gib_gas_stoerungsformular_dienste().zeige_stoerungsbericht);
    EXPECT_TRUE(gib_gas_netzbericht());
    EXPECT_TRUE(gib_odorierungbericht());
    ASSERT_TRUE(gib_gas_weiterleitung_dienste().sende_statusmail);
    ASSERT_TRUE(gib_gas_sende_meldung());

    CGasStoerung* s = stoerung("F4", netz("a@netz.de"));
    // This slot returns a text, which is empty on success. Mode 1 runs the same path as the direct
    // call, so one save is counted and the end mail's status is set.
    EXPECT_TRUE(gib_gas_weiterleitung_dienste().sende_statusmail(s, 1, &fhandle).isEmpty());
    EXPECT_EQ(fspeicher.fgespeichert, 1);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_email_ende)), QStringLiteral("Mailversand gestartet"));
    // The first mail has only been started. The flag is set to finished by hand so that the second
    // one does not meet a sending still marked as running.
    CGMail::setze_versand_beendet(true);
    gib_gas_sende_meldung()(s, 0, &fhandle);
    EXPECT_EQ(fspeicher.fgespeichert, 2);
    EXPECT_EQ(QString(s->gib_string(e_gs_s_email_beginn)), QStringLiteral("Mailversand gestartet"));
    // The slots hand back no pointer to the report, so the windows left open are closed by their
    // type.
    schliesse_fenster<CGasXmlBericht>();
}

}  // namespace
