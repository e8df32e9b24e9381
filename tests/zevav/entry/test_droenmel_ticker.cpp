// The fault ticker window: what it shows of a fault, what it writes into
// the shared record, its tag map, the send sequence (store, publish, press
// mail, DULVEM mail after the timer) and its close guard.
#include "tests/support/formpruefung.h"
#include "tests/support/mailattrappe.h"
#include "tests/support/testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/entry/droenmel_ticker.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cgbrowserex.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/model/registrierung_strom.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

namespace {

// Closes every message box that comes up and keeps its text.
class Meldungen {
public:
    // A modal box runs its own event loop inside the slot under test, and the timer keeps firing
    // there. Each tick closes the box now active, so the slot can return; without it the test
    // would hang. An object of this class must therefore exist before the call that may raise a
    // box. The texts are kept in the order in which the boxes were closed.
    Meldungen()
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texte << box->text();
            box->done(0);
        });
        ftimer.start();
    }
    QStringList texte;

private:
    QTimer ftimer;
};

class Ticker : public erfassung_test::ErfassungTest {
protected:
    // Members are initialised in the order of their declaration, so both folders exist and the old
    // paths are read before the body overwrites them. In the comma expression the first call is
    // made only for its effect; the text of the setting is what gets stored.
    Ticker()
        : fverzeichnis((gib_sv_orvesta_ticker(), gib_text_einstellung("/Orvesta/Ticker"))),
          farbeit(gib_arbeitsverzeichnis_dir().absolutePath()),
          fwurzel(gib_orvesta_root().absolutePath())
    {
        setze_arbeitsverzeichnis(CQString(farbeitsordner.path()));
        // The working folder has just been switched to an empty one, so the stylesheet has to be
        // brought along.
        QFile::copy(QString::fromStdString(orvesta::test::quellpfad("support/tickerbericht.xsl")),
                    farbeitsordner.filePath(QStringLiteral("tickerbericht.xsl")));
        // An installation without a publishing script.
        setze_orvesta_root(CQString(farbeitsordner.path()));
        setze_einstellung_wert("/Orvesta/Ticker", CQString(fordner.path()));
        fmailer = std::make_unique<orvesta::test::CMailAttrappe>(farbeitsordner.path());
    }
    ~Ticker() override
    {
        // The window goes first, while mailer and folders still exist. Left-over report windows
        // follow, then the mailer, and the global paths are restored last.
        ffenster.reset();
        // Report windows still holding a mail whose mailer never ends here.
        QList<CGBrowserDiag*> reste;
        // The windows are collected first and deleted after the loop, so none is destroyed while
        // the widgets are being examined.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CGBrowserDiag*>(w)) reste << d;
        qDeleteAll(reste);
        fmailer.reset();
        setze_einstellung_wert("/Orvesta/Ticker", fverzeichnis);
        setze_orvesta_root(CQString(fwurzel));
        setze_arbeitsverzeichnis(CQString(farbeit));
    }

    // A fault of the voltage group that began 17 March 2014 09:05, with one
    // VDN-relevant stage.
    CStoerung* fall(int spgruppe, bool mit_stufe = true)
    {
        CStoerung* s = stoerung(1, spgruppe, true, 2014);
        // The press inquiries reach the record only while it is not write-protected, so tests
        // start with the protection off.
        s->setze_schreibschutz(false);
        s->setze_ta(CZeitVDN(QDateTime(QDate(2014, 3, 17), QTime(9, 5))));
        s->gib_netz()->setze_beschreibung(CQString("Nord"));
        if (mit_stufe) {
            CVersorgungsstufen* vu = s->neue_versorgungsstufe(true);
            vu->setze_vdnrelevant(true);
            vu->setze_beginn_direkt(CZeitVDN(QDateTime(QDate(2014, 3, 17), QTime(9, 5))));
            vu->setze_ende_direkt(CZeitVDN(QDateTime(QDate(2014, 3, 17), QTime(10, 40))));
            // The trailing time is there on purpose: the form is expected to show "Umspannwerk
            // Nord" without it.
            vu->setze_sttext(CQString("Umspannwerk Nord 09:05"));
        }
        return s;
    }

    // The fixture owns the window. A second call builds the new window and then destroys the
    // previous one, so a reference from an earlier call must not be used afterwards.
    CDROENMELTickerWidgetImpl& zeige(CStoerung* s)
    {
        ffenster = std::make_unique<CDROENMELTickerWidgetImpl>(nullptr, CQString("CKurzmeldungsfenster"));
        ffenster->zeige_stoerung(s);
        return *ffenster;
    }

    // Reads the folder anew at each call, so it shows what has been stored up to that moment.
    QStringList html_dateien() const { return QDir(fordner.path()).entryList({QStringLiteral("*.html")}, QDir::Files); }

    QTemporaryDir fordner;
    QTemporaryDir farbeitsordner;
    CQString fverzeichnis;
    QString farbeit;
    QString fwurzel;
    std::unique_ptr<orvesta::test::CMailAttrappe> fmailer;
    std::unique_ptr<CDROENMELTickerWidgetImpl> ffenster;
};

TEST_F(Ticker, ZeigtDieStoerungUndSchreibtNurDiePresseanfragen)
{
    CStoerung* s = fall(E_SPG_20KV);
    s->setze_ausgef_zevav(100);
    s->setze_bemerkung2(CQString("Anfrage Tagblatt"));
    s->setze_userersteaenderung(CQString("anna"));
    s->setze_droenmel_betriebsstelle(CQString("Betrieb Ost"));
    CDROENMELTickerWidgetImpl& t = zeige(s);

    EXPECT_EQ(t.form.fkriterium->text(), QStringLiteral("Störung Drönmel  20 kV"));
    EXPECT_EQ(t.form.fbereich->text(), QStringLiteral("Betrieb Ost"));
    EXPECT_EQ(t.form.fleitung->text(), QString());
    EXPECT_EQ(t.form.fleistungMW->text(), QStringLiteral("3.5507"));
    EXPECT_EQ(t.form.fbearbeiter->text(), QStringLiteral("anna"));
    EXPECT_EQ(t.form.fortetextEdit->toPlainText(), QStringLiteral("Umspannwerk Nord"));
    EXPECT_EQ(t.form.fdatum->date(), QDate(2014, 3, 17));
    EXPECT_EQ(t.form.fpresseanfragentextEdit->toPlainText(), QStringLiteral("Anfrage Tagblatt"));
    EXPECT_EQ(s->gib_bemerkung2(), QStringLiteral("Anfrage Tagblatt"));
    // The window is never shown in this test, so isVisible() would be false for every field.
    // isVisibleTo() asks whether the field would appear if the window did.
    EXPECT_FALSE(t.form.fDULVEMmeldungstext->isVisibleTo(&t));

    // Particulars belong to the ticker only; the press inquiries are the
    // record's second remark.
    t.form.fbesonderheitentextEdit->setPlainText(QStringLiteral("Bagger"));
    EXPECT_EQ(s->gib_bemerkung2(), QStringLiteral("Anfrage Tagblatt"));
    // The record follows the edit at once, with no save step in between.
    t.form.fpresseanfragentextEdit->setPlainText(QStringLiteral("Radio"));
    EXPECT_EQ(s->gib_bemerkung2(), QStringLiteral("Radio"));

    // Once the record is protected, the field still accepts the text but the record keeps "Radio".
    s->setze_schreibschutz(true);
    t.form.fpresseanfragentextEdit->setPlainText(QStringLiteral("fremd"));
    EXPECT_EQ(s->gib_bemerkung2(), QStringLiteral("Radio"));
}

// One row of the power table. For mw, a null pointer means the field is not checked, while an
// empty string demands an empty field.
struct SLeistungsfall {
    int gruppe;
    double strom;
    const char* mw;
    bool mva_leer;
};

TEST_F(Ticker, LeistungJeSpannungsebene)
{
    // The second row carries 99999999 as its current and expects an empty megawatt field instead
    // of a huge number.
    const SLeistungsfall faelle[] = {
        {E_SPG_10KV, 250, "4.46003", false},
        {E_SPG_20KV, 99999999, "", false},
        {E_SPG_110KV, 250, nullptr, true},  // high voltage: undelivered power only
    };
    for (const SLeistungsfall& f : faelle) {
        CStoerung* s = fall(f.gruppe);
        s->setze_ausgef_zevav(f.strom);
        CDROENMELTickerWidgetImpl& t = zeige(s);
        if (f.mw) EXPECT_EQ(t.form.fleistungMW->text(), QString::fromLatin1(f.mw)) << f.gruppe;
        // Where a value is expected, the test only asks that the label no longer holds its own
        // name, the text it has before a fault is shown. The exact figure is left open.
        if (f.mva_leer)
            EXPECT_TRUE(t.form.fleistungMVA->text().isEmpty()) << f.gruppe;
        else
            EXPECT_NE(t.form.fleistungMVA->text(), QStringLiteral("fleistungMVA")) << f.gruppe;
    }
}

TEST_F(Ticker, FehlerorteNummeriert)
{
    CStoerung* s = fall(E_SPG_20KV);
    s->neuer_fehlerort(true)->setze_betriebsmittelname(CQString("Kabel A"));
    // A fault location without a name keeps its number: the list shows "2. " with nothing behind
    // it, and the next one is still number 3.
    s->neuer_fehlerort(true);
    s->neuer_fehlerort(true)->setze_betriebsmittelname(CQString("Muffe"));
    EXPECT_EQ(zeige(s).form.ffehlerorttextEdit->toPlainText(), QStringLiteral("1. Kabel A\n2. \n3. Muffe"));
}

TEST_F(Ticker, TagsAusDemFormular)
{
    CStoerung* s = fall(E_SPG_20KV);
    CDROENMELTickerWidgetImpl& t = zeige(s);
    // A line break in the form becomes the marker <item> in the tag, and CR LF counts as one
    // break: "a\r\nb" gives "a<item>b".
    t.form.fbesonderheitentextEdit->setPlainText(QStringLiteral("a\r\nb"));
    t.form.fleitung->setText(QStringLiteral("L 12"));
    CTickerTags tags = t.erzeuge_tags();
    EXPECT_EQ(tags[CQString("besonderheiten")], QStringLiteral("a<item>b"));
    EXPECT_EQ(tags[CQString("leitung")], QStringLiteral("L 12"));
    // The tag writes the hour without a leading zero, 9:05, while the title below uses two digits,
    // "09 Uhr 05".
    EXPECT_EQ(tags[CQString("von")], QStringLiteral("9:05"));
    EXPECT_EQ(tags[CQString("bis")], QStringLiteral("10:40"));
    // Absence is tested with count(), because looking a key up with [] would add it to a map.
    EXPECT_EQ(tags.count(CQString("meldung_dulvem_vu_alarm")), 0u);
    EXPECT_EQ(tags.count(CQString("automatische_aktion")), 0u);
    const QString titel = t.gib_ticker_titel();
    EXPECT_TRUE(titel.startsWith(QStringLiteral("17-03-2014 09 Uhr 05 20 kV Nord, "))) << titel.toStdString();
    EXPECT_EQ(tags[CQString("speicherort")],
              QDir(fordner.path()).path() + QDir::separator() + gib_ticker_dateiname(titel));

    // Code "0" yields the tag senden_an with "nein"; with "1" the tag is missing altogether. The
    // code is read back first, and a pass whose code the record did not take over is skipped.
    for (const char* code : {"0", "1"}) {
        s->setze_unterbrechung_code(code, true);
        if (s->gib_unterbrechung_code() != code) continue;
        tags = t.erzeuge_tags();
        EXPECT_EQ(tags.count(CQString("senden_an")), std::string(code) == "0" ? 1u : 0u) << code;
        if (std::string(code) == "0") EXPECT_EQ(tags[CQString("senden_an")], QStringLiteral("nein"));
    }
}

TEST_F(Ticker, TitelMitPfadteilenLandetImTickerverzeichnis)
{
    CStoerung* s = fall(E_SPG_20KV);
    // The network's description becomes part of the title, and the title becomes the file name.
    // Slashes and dots in it could otherwise lead out of the ticker folder.
    s->gib_netz()->setze_beschreibung(CQString("../../x/y"));
    CDROENMELTickerWidgetImpl& t = zeige(s);
    const QString ort = t.erzeuge_tags()[CQString("speicherort")];
    // Comparing the parent folder shows that no part of the title was taken as a subfolder; the
    // check below on ".." covers the name itself.
    EXPECT_EQ(QFileInfo(ort).absolutePath(), QFileInfo(fordner.path()).absoluteFilePath());
    EXPECT_FALSE(QFileInfo(ort).fileName().contains(QStringLiteral("..")));
    Meldungen boxen;
    t.senden_slot();
    EXPECT_EQ(html_dateien().size(), 1) << html_dateien().join(QLatin1Char(',')).toStdString();
    // Nothing beside the folder ("x" alone may be another program's file).
    EXPECT_FALSE(QDir(fordner.path() + QStringLiteral("/..")).exists(QStringLiteral("x/y")));
    EXPECT_FALSE(QDir(fordner.path() + QStringLiteral("/../..")).exists(QStringLiteral("x/y")));
}

TEST_F(Ticker, SendenSpeichertUndMailtAnPresse)
{
    CStoerung* s = fall(E_SPG_20KV);
    CDROENMELTickerWidgetImpl& t = zeige(s);
    // Secures the precondition: a fault without stages is stored but not mailed, so the mail
    // expected below depends on having one.
    ASSERT_GT(s->gib_anzahl_vu(0, 0, false), 0u);
    Meldungen boxen;
    t.senden_slot();
    ASSERT_EQ(html_dateien().size(), 1);
    QFile seite(QDir(fordner.path()).filePath(html_dateien().first()));
    ASSERT_TRUE(seite.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(seite.readAll()).contains(QStringLiteral("Umspannwerk Nord")));
    // Exactly one mail, with the same title from which the file name is formed.
    EXPECT_EQ(fmailer->betreffe, QStringList{t.gib_ticker_titel()});
    // Not a DULVEM fault: no second mail, the window closes at once.
    EXPECT_FALSE(t.gib_mailtimer()->isActive());
    EXPECT_FALSE(t.ist_mailversand_aktiv());
    // sendEvent() delivers the event directly, so the window's decision can be read from it on the
    // next line.
    QCloseEvent schliessen;
    QApplication::sendEvent(&t, &schliessen);
    EXPECT_TRUE(schliessen.isAccepted());
}

TEST_F(Ticker, OhneStufenGespeichertAberNichtGemailt)
{
    // Without a stage the page is still written, but no press mail follows.
    CStoerung* s = fall(E_SPG_20KV, false);
    Meldungen boxen;
    zeige(s).senden_slot();
    EXPECT_EQ(html_dateien().size(), 1);
    EXPECT_TRUE(fmailer->betreffe.isEmpty());
}

TEST_F(Ticker, SpeicherfehlerBeendetDasSenden)
{
    CStoerung* s = fall(E_SPG_110KV);
    s->gib_schluessel();
    CSchluessel k = s->gib_schluessel();
    // Group 110 kV with this number is the combination that starts the second mail in the next
    // test. The idle timer below thus shows that the failed store ended the sequence, not that no
    // second mail was due.
    k.evunummer = CQString("7332");
    s->setze_schluessel(k);
    // The folder does not exist, nor does its parent, so the page can't be written. The sequence
    // stops with a single message that names the path, before publishing and mailing.
    setze_einstellung_wert("/Orvesta/Ticker", CQString(fordner.path() + QStringLiteral("/fehlt/noch")));
    CDROENMELTickerWidgetImpl& t = zeige(s);
    Meldungen boxen;
    t.senden_slot();
    EXPECT_TRUE(fmailer->betreffe.isEmpty());
    EXPECT_FALSE(t.gib_mailtimer()->isActive());
    EXPECT_FALSE(t.ist_mailversand_aktiv());
    ASSERT_FALSE(boxen.texte.isEmpty());
    ASSERT_EQ(boxen.texte.size(), 1) << boxen.texte.join('|').toStdString();
    EXPECT_TRUE(boxen.texte.last().contains(QStringLiteral("fehlt/noch"))) << boxen.texte.join('|').toStdString();
    EXPECT_TRUE(boxen.texte.last().endsWith(QStringLiteral("Der Ticker wird weder veröffentlicht noch gemailt.")));
}

TEST_F(Ticker, DulvemMailNachDemTimerUndBisDahinKeinSchliessen)
{
    CStoerung* s = fall(E_SPG_110KV);
    // The key is fetched, changed and set again as a whole. The number must be in place before
    // sending, as it decides whether the second mail follows.
    CSchluessel k = s->gib_schluessel();
    k.evunummer = CQString("7332");
    s->setze_schluessel(k);
    CDROENMELTickerWidgetImpl& t = zeige(s);
    Meldungen boxen;
    t.senden_slot();
    ASSERT_EQ(fmailer->betreffe.size(), 1);
    // After the press mail the window waits: the timer runs with 2000 ms and the sending flag is
    // set. While this lasts, a close request is refused with a message.
    EXPECT_TRUE(t.gib_mailtimer()->isActive());
    EXPECT_EQ(t.gib_mailtimer()->interval(), 2000);
    EXPECT_TRUE(t.ist_mailversand_aktiv());

    QCloseEvent schliessen;
    QApplication::sendEvent(&t, &schliessen);
    EXPECT_FALSE(schliessen.isAccepted());
    ASSERT_FALSE(boxen.texte.isEmpty());
    EXPECT_TRUE(boxen.texte.last().startsWith(QStringLiteral("Das Fenster kann jetzt nicht geschlossen werden!")));

    // Edits made while waiting reach the second mail's document.
    t.form.fmassnahmen->setText(QStringLiteral("Umschaltung"));
    // The first mailer has ended.
    CGMail::setze_versand_beendet(true);
    // The slot is called directly, so the test needn't wait for the interval. With the first
    // mailer reported as ended, it hands over the second mail, stops the timer and clears the
    // flag, after which closing is accepted.
    t.SlotMailTimer();
    EXPECT_EQ(fmailer->betreffe.size(), 2);
    EXPECT_FALSE(t.gib_mailtimer()->isActive());
    EXPECT_FALSE(t.ist_mailversand_aktiv());
    QCloseEvent nochmal;
    QApplication::sendEvent(&t, &nochmal);
    EXPECT_TRUE(nochmal.isAccepted());
}

TEST_F(Ticker, MailDieNichtUebergebenWirdIstGemeldet)
{
    // Set before sending, as the mailer is asked during the slot. The attempt is recorded even
    // though it fails, hence one subject and, as the last message, the failure.
    fmailer->gelingt = false;
    CStoerung* s = fall(E_SPG_20KV);
    Meldungen boxen;
    zeige(s).senden_slot();
    EXPECT_EQ(fmailer->betreffe.size(), 1);
    ASSERT_FALSE(boxen.texte.isEmpty());
    EXPECT_TRUE(boxen.texte.last().startsWith(QStringLiteral("Mailversand fehlgeschlagen")))
        << boxen.texte.join('|').toStdString();
}

TEST_F(Ticker, BerichtZeigtDieSeiteOhneMailWennNichtZuSenden)
{
    for (const char* code : {"1", "0"}) {
        CStoerung* s = fall(E_SPG_20KV);
        s->setze_unterbrechung_code(code, true);
        // The expectation follows the code the record actually holds, not the one the loop tried
        // to set.
        const bool nein = s->gib_unterbrechung_code() == "0";
        CDROENMELTickerWidgetImpl& t = zeige(s);
        t.form.fmassnahmen->setText(QStringLiteral("Freischaltung"));
        // Remembers the windows that exist before the report opens. The one that was not among
        // them is the new report window, so older ones can't be mistaken for it.
        const QWidgetList vorher = QApplication::topLevelWidgets();
        t.bericht_slot();
        CGBrowserDiag* ansicht = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CGBrowserDiag*>(w); d && !vorher.contains(w)) ansicht = d;
        ASSERT_NE(ansicht, nullptr) << code;
        EXPECT_TRUE(ansicht->isVisible());
        EXPECT_TRUE(ansicht->gib_browser()->gib_seite1()->toPlainText().contains(QStringLiteral("Freischaltung")));
        QAction* mail = nullptr;
        for (QAction* a : ansicht->findChildren<QAction*>())
            if (a->text() == QStringLiteral("Mailen")) mail = a;
        ASSERT_NE(mail, nullptr);
        // The mail action is hidden for a fault that is not to be sent. Opening the report itself
        // neither mails nor stores anything, as the next two checks show.
        EXPECT_EQ(mail->isVisible(), !nein) << code;
        EXPECT_TRUE(fmailer->betreffe.isEmpty());
        EXPECT_TRUE(html_dateien().isEmpty());
        // Removed in each pass, so that the next one starts without an open report.
        delete ansicht;
    }
}

TEST_F(Ticker, ModulOeffnetDenTickerAlsKundenfensterDrei)
{
    SZevavAnbindung& a = gib_zevav_anbindung();
    // The factory is global, so the earlier one is kept and put back at the end of the test.
    const auto vorher = a.erzeuge_kurzmeldungsform;
    registriere_ticker();
    ASSERT_TRUE(a.erzeuge_kurzmeldungsform);
    CStoerung* s = fall(E_SPG_20KV);
    s->setze_bemerkung2(CQString("Anfrage"));
    // Number 3 selects the ticker. The form comes back named and already filled from the fault but
    // still hidden; showing it is left to the caller.
    std::unique_ptr<QWidget> w(a.erzeuge_kurzmeldungsform(nullptr, CQString("CKurzmeldungsfenster"), 3, s, QVariant()));
    auto* t = qobject_cast<CDROENMELTickerWidgetImpl*>(w.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->objectName(), QStringLiteral("CKurzmeldungsfenster"));
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(t->form.fpresseanfragentextEdit->toPlainText(), QStringLiteral("Anfrage"));
    a.erzeuge_kurzmeldungsform = vorher;
}

TEST_F(Ticker, NullStoerungLaesstFormular)
{
    CDROENMELTickerWidgetImpl t(nullptr, CQString("CKurzmeldungsfenster"));
    t.zeige_stoerung(nullptr);
    // Without a fault the label keeps the text it was created with, and sending afterwards
    // produces no mail.
    EXPECT_EQ(t.form.fkriterium->text(), QStringLiteral("fkriterium"));
    t.senden_slot();
    EXPECT_TRUE(fmailer->betreffe.isEmpty());
}

TEST_F(Ticker, TextePassenUndBildschirmfoto)
{
    CStoerung* s = fall(E_SPG_20KV);
    s->setze_ausgef_zevav(100);
    CDROENMELTickerWidgetImpl& t = zeige(s);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Kurzmeldung"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&t));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ablage);
    // grab() renders the window without showing it. The folder is created beforehand, because
    // save() does not create missing directories.
    EXPECT_TRUE(t.grab().save(ablage + QStringLiteral("/ticker.png")));
}

}  // namespace

namespace {

// A script that writes its arguments into "aufruf.txt" beside itself.
void lege_skript_an(const QString& ordner)
{
    QDir().mkpath(ordner);
    QFile skript(ordner + QStringLiteral("/webscript"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    // printf repeats its format for each argument, so every argument ends in '|' and one
    // containing spaces still counts as one. The output goes beside the script, wherever the
    // caller's working folder is.
    skript.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/aufruf.txt\"\n");
    skript.close();
    // A freshly written file is not executable, so the right to run it must be added.
    skript.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Returns an empty string when the file is missing, which the tests take as "the script did not
// run".
QString aufruf(const QString& ordner)
{
    QFile f(ordner + QStringLiteral("/aufruf.txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(Ticker, SkriptNurAusDemSupportordnerMitDemVerzeichnisAlsArgument)
{
#ifdef Q_OS_WIN
    // The helper script needs a Unix shell.
    GTEST_SKIP();
#endif
    // The desktop program waits for the run (the progress window reports
    // its end only outside server mode).
    CSessionVars::gib_instanz().setze_modus_wert(0);
    // A script in the working folder is not the installation's.
    lege_skript_an(farbeitsordner.path());
    Meldungen boxen;
    // The working folder is also the root here, but it has no support folder yet. The script lying
    // directly in it must stay untouched.
    zeige(fall(E_SPG_20KV)).senden_slot();
    EXPECT_TRUE(aufruf(farbeitsordner.path()).isEmpty());

    const QString support = farbeitsordner.filePath(QStringLiteral("support"));
    lege_skript_an(support);
    // The press mail's mailer has ended.
    CGMail::setze_versand_beendet(true);
    zeige(fall(E_SPG_20KV)).senden_slot();
    // The script receives exactly one argument, the ticker folder in cleaned form; a second one
    // would appear after the '|'.
    EXPECT_EQ(aufruf(support), QDir(fordner.path()).path() + QLatin1Char('|'));

    // A ticker that could not be stored is not published either.
    QFile::remove(support + QStringLiteral("/aufruf.txt"));
    setze_einstellung_wert("/Orvesta/Ticker", CQString(fordner.path() + QStringLiteral("/fehlt")));
    // The run before has sent a press mail too, so its mailer is marked as ended again before the
    // next send.
    CGMail::setze_versand_beendet(true);
    zeige(fall(E_SPG_20KV)).senden_slot();
    EXPECT_TRUE(aufruf(support).isEmpty());
}

}  // namespace
