// The customer-24 fault tab: which notices its completeness lets go, the
// end time it derives, the send statuses of the four notices through the
// mail hand-over, and the municipality selection written at once into the
// customer table.
#include "gis_testhilfe.h"

#include "evaluations/cgbrowser.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/entry/customer24/chuvantostoerungimpl.h"
#include "zevav/entry/customer24/huvanto_gemeinden.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/verantwortliche.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "tests/support/formpruefung.h"
#include "tests/zevav/model/katalog_testhilfe.h"
#include "tests/users/db/bv_testdatenbank.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>

namespace {

using orvesta::test::CZevavTestDatenbank;
using orvesta::test::pruefe_texte_passen;

// Stands in for the entry form that the tab calls back. It records the two reports the tests look
// at, VDN relevance and remark, and ignores the others.
class CTestForm : public CErfassungsform {
public:
    // The form offers no fault of its own, so a tab gets its fault solely through
    // setze_stoerung().
    CStoerung* gib_formstoerung() const override { return nullptr; }
    bool ist_ladend() const override { return false; }
    void blockiere_signale(bool) override {}
    // Notes the value handed over and leaves it unchanged, although the reference would allow a
    // correction.
    void setze_vdnrelevant(bool& wert) override { fvdn.push_back(wert); }
    void setze_unterbrechung_vorhanden(bool&) override {}
    void uebernimm_stufenzeiten() override {}
    void aktualisiere_eintritt() override {}
    void aktualisiere_hoehere_gewalt() override {}
    void zeige_bemerkung() override { ++fbemerkungen; }
    std::vector<bool> fvdn;
    int fbemerkungen = 0;
};

// Fixture for the customer tab. stoerung() builds a complete fault, a test takes away or adds what
// it needs, and reiter() then opens a tab on it. Mails do not leave the process: the replaced
// opener collects their addresses in fmails. Customer version, mode, mail opener and cached lists
// are global and are reset in TearDown.
class HuvantoReiter : public orvesta::test::StationenTest {
protected:
    void SetUp() override
    {
        StationenTest::SetUp();
        // Version and mode are remembered before anything changes them, so that TearDown restores
        // the true former values.
        fversion = gib_kundenversion();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        CHUVANTO_fe::vergiss_listen();
        CHUVANTO_gemeinden::vergiss_bezirk();
        fdb = std::make_unique<CZevavTestDatenbank>(CZevavTestDatenbank::SQLite, QString(), false);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        for (const char* sql : gis_test::GIS_TABELLEN) ASSERT_TRUE(fdb->sql(sql)) << sql;
        // After the database, whose opening reads the installation's version.
        setze_infobasis_kundenversion(24);
        // Replaces the global mail opener and keeps the former one. fmail_ok decides what the tab
        // is told, true for a started mail. The lambda holds this, so it must be taken out again
        // before the fixture ends.
        falter_oeffner = setze_mail_oeffner([this](const QUrl& adresse) {
            fmails << adresse;
            return fmail_ok;
        });
    }
    void TearDown() override
    {
        // The tabs go first because they hold plain pointers to the faults. Deletions they have
        // deferred are carried out while the faults still exist, and only then are the faults
        // released.
        fseiten.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fstoerungen.clear();
        setze_mail_oeffner(falter_oeffner);
        fdb.reset();
        CHUVANTO_fe::vergiss_listen();
        CHUVANTO_gemeinden::vergiss_bezirk();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        setze_infobasis_kundenversion(fversion);
        StationenTest::TearDown();
    }

    // The fixture keeps the faults until after the tabs, as the module's
    // store outlives the entry form's pages.
    using CStoerungVerweis = std::unique_ptr<CStoerung, void (*)(CStoerung*)>;

    // An editable stored fault of this year with every field the begin
    // notices need except the municipality; scheme A (modus 0) or B (1).
    CStoerungVerweis stoerung(int spgruppe, int modus = 0)
    {
        auto st = std::make_unique<CStoerung>(modus, spgruppe);
        // A copy of the key; the changed year reaches the fault only through setze_schluessel().
        CSchluessel k = st->gib_schluessel();
        k.jahr = static_cast<unsigned>(QDate::currentDate().year());
        st->setze_schluessel(k);
        st->setze_schreibstatus(true);
        // The id under which gemeinde_speichern(5, ...) and gespeichert(5) find this fault's
        // municipalities.
        st->setze_iddatenbank(5);
        st->setze_ta(CZeitVDN(QDateTime(QDate(static_cast<int>(k.jahr), 1, 2), QTime(8, 0))));
        st->setze_suldrakkeyuw(CQString("9"));
        // Place 21 belongs to the district Nord, which presets the municipality selection.
        st->setze_vadroideinsatz(21);
        st->gib_anlass1()->setze_text("2");
        st->setze_murvask_meldestelle(CQString("4711"));
        st->setze_verantwortlicher_bez(CQString("Netzleitstelle / Erna Muster"));
        // The network record carries the same key and scheme as its fault.
        auto netz = std::make_shared<CGGDatensatz>();
        netz->schluessel = k;
        netz->fschema = static_cast<uint32_t>(modus);
        // Two recipients in one field: the part before "#" gets the internal notices, the part
        // after it the external ones.
        netz->setze_betriebsstuetzpunkt(CQString("intern@netz.example#extern@presse.example"));
        st->setze_gg(netz);
        fstoerungen.push_back(std::move(st));
        // The handle has an empty deleter, since the fault belongs to fstoerungen. Its address
        // stays valid when that vector grows, because only the unique_ptr is moved, not the fault.
        return CStoerungVerweis(fstoerungen.back().get(), [](CStoerung*) {});
    }
    // Opens a tab on the fault. The tab evaluates the fault in setze_stoerung(), so fields and
    // stored municipalities have to be prepared before this call.
    CHUVANTOStoerungImpl* reiter(CStoerung* st)
    {
        fseiten.push_back(std::make_unique<CHUVANTOStoerungImpl>(nullptr, CQString("TabHUVANTO")));
        CHUVANTOStoerungImpl* r = fseiten.back().get();
        // The tab belongs to the unique_ptr in fseiten; with WA_DeleteOnClose a close would delete
        // it a second time.
        r->setAttribute(Qt::WA_DeleteOnClose, false);
        r->setze_stoerung(st, &fform);
        return r;
    }
    // Stores a municipality directly in the customer table, always under the district Nord. A
    // second one for the same fault needs another vid. The name goes into the SQL text as it is,
    // so it must not contain an apostrophe.
    void gemeinde_speichern(int sid, const char* name, int vid = 1)
    {
        ASSERT_TRUE(fdb->sql(QStringLiteral("INSERT INTO ORVESTA_STOERUNGSGEMEINDEN VALUES (%1, %2, '%3', 'Nord')")
                                 .arg(sid)
                                 .arg(vid)
                                 .arg(QString::fromUtf8(name))));
    }
    // Reads the table and not the widget, which proves that a change was written. Sorted, so the
    // order of storage does not matter.
    QStringList gespeichert(int sid)
    {
        QStringList namen;
        for (const QStringList& z :
             fdb->zeilen(QStringLiteral("SELECT GEMEINDE FROM ORVESTA_STOERUNGSGEMEINDEN WHERE SID=%1").arg(sid)))
            namen << z.value(0);
        namen.sort();
        return namen;
    }
    // Column 0 holds the name in the tab's own list, but the number in the selection list, as in
    // "001" for Adorf.
    static QStringList liste(const CQTableView* t)
    {
        QStringList namen;
        for (int r = 0; r < t->model()->rowCount(); ++r) namen << t->gib_zellwert(r, 0).toString();
        namen.sort();
        return namen;
    }
    // Replaces the selection by the rows whose column 0 is named in the list. A value that does
    // not occur is passed over without an error, so a wrong number shows up only in the later
    // checks.
    static void markiere(CQTableView* t, const QStringList& spalte0)
    {
        t->clearSelection();
        for (int r = 0; r < t->model()->rowCount(); ++r)
            if (spalte0.contains(t->gib_zellwert(r, 0).toString()))
                t->selectionModel()->select(t->model()->index(r, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Writes a mail template into the working directory and replaces one of the same name.
    void schreibe_vorlage(const char* name, const QByteArray& inhalt)
    {
        QFile datei(QDir::current().absoluteFilePath(QString::fromLatin1(name)));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    std::unique_ptr<CZevavTestDatenbank> fdb;
    // Declared before fseiten: members are destroyed in reverse order, so the tabs go before their
    // faults even without TearDown.
    std::vector<std::unique_ptr<CStoerung>> fstoerungen;
    std::vector<std::unique_ptr<CHUVANTOStoerungImpl>> fseiten;
    CTestForm fform;
    QList<QUrl> fmails;
    bool fmail_ok = true;
    FMailOeffner falter_oeffner;
    unsigned fversion = 0;
    int fmodus = 0;
};

// Starts from a complete fault and spoils one thing per case. Begin and end notices are judged
// separately, and the internal and external notice of each kind must agree.
TEST_F(HuvantoReiter, VollstaendigkeitEntscheidetWelcheMeldungGehen)
{
    struct SFall {
        const char* name;
        int spgruppe;
        std::function<void(CStoerung&)> aendere;
        bool gemeinde;
        bool beginn, ende;
        const char* fehlt;  // a row the begin tooltip shows as missing
    };
    // In "Ende ohne Beginn" the end is set and only the begin is missing, so the end notices may
    // go. In the other cases with a missing field the end is held back too, with a tooltip that
    // the end time is missing, although most of them have a begin.
    const SFall faelle[] = {
        {"NS vollständig", 0, [](CStoerung&) {}, true, true, true, nullptr},
        {"MS ohne Auswirkung", 2, [](CStoerung&) {}, true, false, false, "Auswirkung B"},
        {"MS mit Auswirkung", 2, [](CStoerung& s) { s.setze_auswirkung(1); }, true, true, true, nullptr},
        {"ohne Einbauort", 0, [](CStoerung& s) { s.setze_suldrakkeyuw(CQString()); }, true, false, false, "Einbauort"},
        {"ohne Anlass", 0, [](CStoerung& s) { s.gib_anlass1()->setze_text(""); }, true, false, false, "Anlass A"},
        {"ohne Verantwortlichen", 0, [](CStoerung& s) { s.setze_murvask_meldestelle(CQString()); }, true, false,
         false, "Verantwortlicher"},
        {"ohne Gemeinde", 0, [](CStoerung&) {}, false, false, false, "Netzgemeinde"},
        {"ohne Beginn", 0, [](CStoerung& s) { s.setze_ta(CZeitVDN()); }, true, false, false, "Beginn TA"},
        {"Ende ohne Beginn", 0,
         [](CStoerung& s) {
             // The end has to be taken from the begin before the begin is cleared in the next
             // line.
             s.setze_te(s.gib_ta());
             s.setze_ta(CZeitVDN());
         },
         true, false, true, "Beginn TA"},
        {"schreibgeschützt", 0, [](CStoerung& s) { s.setze_schreibstatus(false); }, true, false, false, nullptr},
    };
    int sid = 100;
    for (const SFall& f : faelle) {
        auto st = stoerung(f.spgruppe);
        // An id of its own for each case, starting at 101, so that the case without a municipality
        // does not find the one stored for an earlier case.
        st->setze_iddatenbank(++sid);
        if (f.gemeinde) gemeinde_speichern(sid, "Adorf");
        // Before the tab is opened, because the tab judges the fault as it finds it.
        f.aendere(*st);
        CHUVANTOStoerungImpl* r = reiter(st.get());
        const ui_huvanto& ui = r->gib_form();
        EXPECT_EQ(ui.SendeBeginn->isEnabled(), f.beginn) << f.name;
        EXPECT_EQ(ui.SendeBeginnExt->isEnabled(), f.beginn) << f.name;
        EXPECT_EQ(ui.SendeEnde->isEnabled(), f.ende) << f.name;
        EXPECT_EQ(ui.SendeEndeExt->isEnabled(), f.ende) << f.name;
        const QString tipp = ui.SendeBeginn->toolTip();
        if (f.beginn) EXPECT_TRUE(tipp.isEmpty()) << f.name;
        // The write-protected case names no missing field: its notices are held back although the
        // data is complete.
        if (f.fehlt)
            EXPECT_TRUE(tipp.contains(QStringLiteral("<td>%1</td><td>fehlt</td>").arg(QString::fromUtf8(f.fehlt))))
                << f.name << ": " << tipp.toStdString();
        // "Auswirkung B" is demanded in the cases of group 2; for group 0 the tooltip must not
        // list it.
        if (f.fehlt && f.spgruppe == 0) EXPECT_FALSE(tipp.contains(QStringLiteral("Auswirkung B"))) << f.name;
        // Both conditions are needed: "Ende ohne Beginn" has an end time, and the write-protected
        // fault has no missing field.
        if (!f.ende && f.fehlt) EXPECT_EQ(ui.SendeEnde->toolTip(), QStringLiteral("Zeitpunkt Störungsende fehlt"));
        // Closes this case's tab; its fault stays with the fixture until TearDown.
        fseiten.clear();
    }
}

// The end has two sources. Without interruptions it is set to the begin and stays editable; with a
// counting interruption it is that interruption's end, and the field is locked.
TEST_F(HuvantoReiter, EndeAusBeginnOderAusUnterbrechungen)
{
    // Without end and interruptions the begin becomes the end, in the fault too.
    auto st = stoerung(0);
    gemeinde_speichern(5, "Adorf");
    CHUVANTOStoerungImpl* r = reiter(st.get());
    EXPECT_EQ(st->gib_te(), st->gib_ta());
    EXPECT_TRUE(r->gib_form().fendeEdit2->isEnabled());
    EXPECT_TRUE(r->gib_form().SendeEnde->isEnabled());

    struct SFall {
        const char* name;
        int modus;
        int sekunden;
        const char* auswirkung;
        bool abgeleitet;
    };
    const int jahr = QDate::currentDate().year();
    // In scheme A an interruption of 2 s counts and one of 1 s does not. In scheme B, effect 22
    // keeps even 60 s from counting. The faults share id 5, so the municipality stored above
    // completes them as well.
    for (const SFall& f : {SFall{"A, 2 s", 0, 2, "", true}, SFall{"A, 1 s", 0, 1, "", false},
                           SFall{"B, Wirkung 22", 1, 60, "22", false}}) {
        auto s = stoerung(0, f.modus);
        if (*f.auswirkung) s->setze_auswirkung_code(f.auswirkung, true);
        // Makes sure the code was accepted; otherwise the third case would not test effect 22 at
        // all.
        ASSERT_EQ(s->gib_auswirkung_code(), std::string(f.auswirkung)) << f.name;
        auto* stufe = new CVersorgungsstufen(s.get());
        const CZeitVDN beginn(QDateTime(QDate(jahr, 1, 2), QTime(9, 0)));
        // Starts as a copy of the begin, 09:00:00, so 2 s give an end of 09:00:02.
        CZeitVDN ende = beginn;
        ende.addiere_sekunden(f.sekunden);
        stufe->setze_beginn_direkt(beginn);
        stufe->setze_ende_direkt(ende);
        s->gib_versorgungsstufen().push_back(stufe);
        CHUVANTOStoerungImpl* rr = reiter(s.get());
        // A derived end locks both the field and the button that sets it.
        EXPECT_EQ(rr->gib_form().fendeEdit2->isEnabled(), !f.abgeleitet) << f.name;
        EXPECT_EQ(rr->gib_form().aktendeButton->isEnabled(), !f.abgeleitet) << f.name;
        // Both sides are truth values: the fault's end equals the interruption's end exactly when
        // it is derived.
        EXPECT_EQ(s->gib_te() == ende, f.abgeleitet) << f.name;
        fseiten.clear();
    }
}

TEST_F(HuvantoReiter, EndeVorBeginnSpringtZurueck)
{
    auto st = stoerung(0);
    CHUVANTOStoerungImpl* r = reiter(st.get());
    CDatumLineEdit2* ende = r->gib_form().fendeEdit2;
    // The begin is 08:00, so this enters 07:00. The slot must then put the begin into the fault
    // and into the field as well.
    ende->setze_wert(st->gib_ta().gib_qdatetime().addSecs(-3600));
    r->endetime_changed_slot(true);
    EXPECT_EQ(st->gib_te(), st->gib_ta());
    EXPECT_EQ(ende->gib_zeit(), st->gib_ta());
}

// Follows the notices from click to stored status. A click shows the start at once; the result
// arrives through the event loop and is then kept in the fault.
TEST_F(HuvantoReiter, MeldungenUndIhreSendestati)
{
    // The template covers the subject line with an entity, a block for scheme B and a line break
    // tag. The fault is of scheme A, so "nur B" must be missing from the body, and "<br>" becomes
    // a new line.
    schreibe_vorlage("sbeginn_mailbody.txt", "$BETREFF[Beginn der St&ouml;rung]\n//IFSCHEMA_B\nnur B\n//ENDIF\n"
                                             "Zeile&nbsp;eins<br>zwei\n\nEnde");
    schreibe_vorlage("sende_mailbody.txt", "Ende");
    schreibe_vorlage("sext_beginn_mailbody.txt", "Extern");
    auto st = stoerung(0);
    gemeinde_speichern(5, "Adorf");
    CHUVANTOStoerungImpl* r = reiter(st.get());
    const ui_huvanto& ui = r->gib_form();
    ASSERT_TRUE(ui.SendeBeginn->isEnabled());

    ui.SendeBeginn->click();
    ASSERT_EQ(fmails.size(), 1);
    // In a mailto address the path is the recipient, here the part of the record's field before
    // "#".
    EXPECT_EQ(fmails[0].path(), QStringLiteral("intern@netz.example"));
    const QUrlQuery anfrage(fmails[0]);
    EXPECT_EQ(anfrage.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Beginn der Störung"));
    EXPECT_EQ(anfrage.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("Zeileeins\nzwei\n\nEnde\n"));
    EXPECT_EQ(ui.textBeginngesendet->text(), QStringLiteral("Mailversand gestartet"));
    // Only now does the result arrive. Checking the label before and after this call separates the
    // two states.
    QCoreApplication::processEvents();
    const QString gesendet = ui.textBeginngesendet->text();
    EXPECT_NE(gesendet, QStringLiteral("Mailversand gestartet"));
    EXPECT_FALSE(gesendet.isEmpty());
    // The final text is not fixed by the test; what counts is that label and fault hold the same
    // one.
    EXPECT_EQ(QString(st->gib_murvask_kuppel()), gesendet);
    for (QLabel* l : {ui.textEndegesendet, ui.textBeginngesendetExt, ui.textEndegesendetExt})
        EXPECT_EQ(l->text(), QStringLiteral("noch nicht gesendet"));
    // An unsent notice is stored as an empty text; "noch nicht gesendet" exists only on the label.
    EXPECT_TRUE(st->gib_murvask_ortung().isEmpty());

    // Two notices in quick succession: the first one's end no longer arrives.
    fmail_ok = false;
    // Both clicks happen before events are processed, so the second notice overtakes the first.
    // The first label therefore stays at "Mailversand gestartet".
    ui.SendeEnde->click();
    ui.SendeBeginnExt->click();
    QCoreApplication::processEvents();
    // fmails counts attempts, including those the opener refuses: one from before and two now.
    ASSERT_EQ(fmails.size(), 3);
    EXPECT_EQ(fmails[2].path(), QStringLiteral("extern@presse.example"));
    EXPECT_EQ(ui.textEndegesendet->text(), QStringLiteral("Mailversand gestartet"));
    EXPECT_EQ(ui.textBeginngesendetExt->text(), QStringLiteral("- fehlgeschlagen -"));
    EXPECT_EQ(QString(st->gib_murvask_erddauer()), QStringLiteral("- fehlgeschlagen -"));

    // No template: the mail does not start.
    ui.SendeEndeExt->click();
    QCoreApplication::processEvents();
    // Still three, so the opener was not even called. The text differs accordingly: "Start
    // Mailversand fehlgeschlagen" here, "- fehlgeschlagen -" when the opener refuses.
    EXPECT_EQ(fmails.size(), 3);
    EXPECT_EQ(ui.textEndegesendetExt->text(), QStringLiteral("Start Mailversand fehlgeschlagen"));

    // A reopened fault shows its stored statuses.
    CHUVANTOStoerungImpl* wieder = reiter(st.get());
    // The new tab has sent nothing itself, so both texts must come from the fault.
    EXPECT_EQ(wieder->gib_form().textBeginngesendet->text(), gesendet);
    EXPECT_EQ(wieder->gib_form().textEndegesendetExt->text(), QStringLiteral("Start Mailversand fehlgeschlagen"));
}

TEST_F(HuvantoReiter, EmpfaengerMitZeilenumbruchWirdNichtGesendet)
{
    schreibe_vorlage("sbeginn_mailbody.txt", "Text");
    // A line break would begin a further mail header, and a question mark would begin the query
    // part of the mailto address, here with a copy recipient. Neither address may reach the
    // opener.
    for (const char* empfaenger : {"a@netz.example\r\nBcc: b@boese.example", "a@netz.example?cc=b@boese.example"}) {
        auto st = stoerung(0);
        gemeinde_speichern(5, "Adorf");
        // Without "#" the whole text counts as the internal recipient.
        st->gib_ggdatensatz()->setze_betriebsstuetzpunkt(CQString(empfaenger));
        CHUVANTOStoerungImpl* r = reiter(st.get());
        r->gib_form().SendeBeginn->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fmails.isEmpty()) << empfaenger;
        EXPECT_EQ(r->gib_form().textBeginngesendet->text(), QStringLiteral("Start Mailversand fehlgeschlagen"));
        fseiten.clear();
        // The next pass stores Adorf under the same ids again, so the row has to go first.
        ASSERT_TRUE(fdb->sql("DELETE FROM ORVESTA_STOERUNGSGEMEINDEN"));
    }
}

// Taking over a selection changes the customer table at once, without the fault being saved, and
// the notices are judged anew in the same step.
TEST_F(HuvantoReiter, GemeindeauswahlSchreibtSofort)
{
    auto st = stoerung(0);
    CHUVANTOStoerungImpl* r = reiter(st.get());
    EXPECT_EQ(r->gib_form().textBezirk->text(), QStringLiteral("Bezirk: Nord"));
    r->gemeine_hinzu_slot();
    CHUVANTOAuswahlListe* d = r->gib_auswahlliste();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->form.cfilterBox->currentText(), QStringLiteral("Nord"));
    // Number 000 stands for all municipalities and is offered beside the two of the district.
    EXPECT_EQ(liste(d->ftabelle), (QStringList{"000", "001", "002"}));

    markiere(d->ftabelle, {"001", "002"});
    r->auswahl_uebernehmen();
    EXPECT_FALSE(d->isVisible());
    // The selection list marks by number, the tab lists by name: 001 is Adorf, 002 is Bdorf.
    EXPECT_EQ(liste(r->gib_gemeindetabelle()), (QStringList{"Adorf", "Bdorf"}));
    EXPECT_EQ(gespeichert(5), (QStringList{"Adorf", "Bdorf"}));
    // The municipality was the last missing item, so the open tab releases the notice without
    // being reloaded.
    EXPECT_TRUE(r->gib_form().SendeBeginn->isEnabled());
    // Taken again: nothing changes.
    markiere(d->ftabelle, {"001"});
    r->auswahl_uebernehmen();
    EXPECT_EQ(gespeichert(5), (QStringList{"Adorf", "Bdorf"}));

    // A click on a row other than number 0 waits for "Übernehmen"; number 0
    // replaces the list at once.
    r->gemeine_hinzu_slot();
    markiere(d->ftabelle, {"001"});
    // Both calls pass the same index; only the marked row differs. The decision therefore rests on
    // the selection, not on the index.
    r->additemSelected(d->ftabelle->model()->index(0, 0));
    EXPECT_TRUE(d->isVisible());
    markiere(d->ftabelle, {"000"});
    r->additemSelected(d->ftabelle->model()->index(0, 0));
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(liste(r->gib_gemeindetabelle()), QStringList{"Alle"});
    EXPECT_EQ(gespeichert(5), QStringList{"Alle"});
    // Opening again with number 0 stored empties list and table; the
    // notices are held back at once.
    r->gemeine_hinzu_slot();
    EXPECT_TRUE(liste(r->gib_gemeindetabelle()).isEmpty());
    EXPECT_TRUE(gespeichert(5).isEmpty());
    EXPECT_FALSE(r->gib_form().SendeBeginn->isEnabled());

    // The empty district lists all municipalities.
    d->form.cfilterBox->setCurrentIndex(0);
    // Called by hand after the choice of the empty entry, to read the list again.
    r->Filter();
    EXPECT_EQ(liste(d->ftabelle).size(), 5);

    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(pruefe_texte_passen(d));
    EXPECT_TRUE(d->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/stoerungsgemeinden.png")));
}

TEST_F(HuvantoReiter, GemeindenOhneBezirkUngespeichertUndEntfernen)
{
    auto st = stoerung(0);
    // A place without a district: no filter is preset, and the list offers municipalities beyond
    // those of Nord.
    st->setze_vadroideinsatz(4711);
    CHUVANTOStoerungImpl* r = reiter(st.get());
    r->gemeine_hinzu_slot();
    CHUVANTOAuswahlListe* d = r->gib_auswahlliste();
    EXPECT_EQ(liste(d->ftabelle), (QStringList{"000", "001", "002", "005"}));

    // A fault not stored yet gets no municipality.
    auto neu = stoerung(0);
    // An id of -1 marks a fault that is not in the database, so there is nothing a municipality
    // could be attached to.
    neu->setze_iddatenbank(-1);
    CHUVANTOStoerungImpl* rn = reiter(neu.get());
    rn->gemeine_hinzu_slot();
    markiere(rn->gib_auswahlliste()->ftabelle, {"001"});
    rn->auswahl_uebernehmen();
    EXPECT_TRUE(liste(rn->gib_gemeindetabelle()).isEmpty());
    EXPECT_TRUE(gespeichert(-1).isEmpty());

    // Removing takes the first marked row from list and table.
    gemeinde_speichern(5, "Adorf");
    gemeinde_speichern(5, "Bdorf", 2);
    // A new tab, because the first one had read its list before these two rows were stored.
    CHUVANTOStoerungImpl* r2 = reiter(st.get());
    markiere(r2->gib_gemeindetabelle(), {"Bdorf"});
    r2->deleteObjectItem();
    EXPECT_EQ(liste(r2->gib_gemeindetabelle()), QStringList{"Adorf"});
    EXPECT_EQ(gespeichert(5), QStringList{"Adorf"});
    // Read-only: nothing is removed.
    r2->setze_editierbar(false);
    markiere(r2->gib_gemeindetabelle(), {"Adorf"});
    r2->deleteObjectItem();
    EXPECT_EQ(gespeichert(5), QStringList{"Adorf"});
    EXPECT_FALSE(r2->gib_form().SendeBeginn->isEnabled());
}

TEST_F(HuvantoReiter, AnlassVerantwortlicherUndBemerkung)
{
    // Cause 90 switches the form's VDN relevance off, when shown and when
    // chosen; another cause does not switch it on again.
    katalog_test::KatalogCodes kataloge;
    kataloge.setze("Stoerungsanlass_A", {"2", "G9"});
    auto st = stoerung(0);
    st->setze_anlass("G9", true);
    // The typed code "G9" must map to cause 90, or the checks below would test nothing.
    ASSERT_EQ(st->gib_anlass(), 90);
    CHUVANTOStoerungImpl* r90 = reiter(st.get());
    EXPECT_EQ(fform.fvdn, std::vector<bool>{false});
    // Clears the report made on opening, so that only the typed codes are recorded from here.
    fform.fvdn.clear();
    CPopupAuswahl* anlass = r90->gib_form().fanlassAuswahl;
    // The field reports a typed code itself.
    anlass->gib_edit()->setText(QStringLiteral("2"));
    EXPECT_TRUE(fform.fvdn.empty());
    anlass->gib_edit()->setText(QStringLiteral("G9"));
    EXPECT_EQ(fform.fvdn, std::vector<bool>{false});

    // The remembered person of a voltage level fills a fault without one.
    setze_vorgabe_verantwortlicher(true);
    // Remembered for group 2 only; the fault of group 0 further down must not receive this person.
    speichere_verantwortlichen_ms(CQString("M1"), CQString("Meister Mittel"), CQString("0815"));
    auto ms = stoerung(2);
    // stoerung() fills in a responsible person, and the default applies only to a fault without
    // one.
    ms->setze_murvask_meldestelle(CQString());
    ms->setze_verantwortlicher_bez(CQString());
    CHUVANTOStoerungImpl* r = reiter(ms.get());
    EXPECT_EQ(QString(ms->gib_murvask_meldestelle()), QStringLiteral("M1"));
    EXPECT_EQ(QString(ms->gib_verantwortlicher_tel()), QStringLiteral("0815"));
    EXPECT_EQ(r->gib_form().LVerantwortlicher->text(), QStringLiteral("Meister Mittel"));
    auto ns = stoerung(0);
    ns->setze_murvask_meldestelle(CQString());
    ns->setze_verantwortlicher_bez(CQString());
    reiter(ns.get());
    EXPECT_NE(QString(ns->gib_murvask_meldestelle()), QStringLiteral("M1"));
    // The setting is global and TearDown does not reset it, so it is switched off here.
    setze_vorgabe_verantwortlicher(false);

    // The remark goes into the fault and the form; leaving after a refresh
    // reports it, a second leave does not.
    r->gib_form().ftextEdit->setPlainText(QStringLiteral("Kabel beschädigt"));
    EXPECT_EQ(QString(ms->gib_bemerkung()), QStringLiteral("Kabel beschädigt"));
    // At least one report, because the number of change signals for one text is not fixed.
    EXPECT_GE(fform.fbemerkungen, 1);
    // The call with true refreshes and reports nothing. The first call with false reports the
    // remark and uses the report up, so the next one returns false.
    EXPECT_FALSE(r->aktualisiere(true));
    EXPECT_TRUE(r->aktualisiere(false));
    EXPECT_FALSE(r->aktualisiere(false));
    // Read-only: the remark stays.
    r->setze_editierbar(false);
    // setPlainText() changes even a read-only field, so the tab itself has to keep the text out of
    // the fault.
    r->gib_form().ftextEdit->setPlainText(QStringLiteral("anders"));
    EXPECT_EQ(QString(ms->gib_bemerkung()), QStringLiteral("Kabel beschädigt"));
    EXPECT_FALSE(r->gib_form().aktzeitButton->isEnabled());
    EXPECT_FALSE(r->gib_form().aktendeButton->isEnabled());
}

TEST_F(HuvantoReiter, FormUndBildschirmfoto)
{
    auto st = stoerung(2, 1);
    gemeinde_speichern(5, "Adorf");
    CHUVANTOStoerungImpl* r = reiter(st.get());
    // isVisibleTo() answers for a tab that is not shown yet, where isVisible() would be false in
    // both cases.
    EXPECT_TRUE(r->gib_form().fstoerauswirkBAuswahl->isVisibleTo(r));
    auto a = stoerung(0, 0);
    CHUVANTOStoerungImpl* ra = reiter(a.get());
    EXPECT_FALSE(ra->gib_form().fstoerauswirkBAuswahl->isVisibleTo(ra));
    // The size is set before showing, because the check for cut texts applies to the layout at
    // this size.
    r->resize(754, 395);
    r->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pruefe_texte_passen(r));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(r->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/kundenreiter_huvanto.png")));
}

}  // namespace
