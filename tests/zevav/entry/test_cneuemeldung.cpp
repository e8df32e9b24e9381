// The new-report dialog: the year -> operator -> network chain, the number
// proposal, the checks of OK and the record it creates, its module hook.
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/strom_datenbanktest.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/entry/cneuemeldung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "users/anmeldung/cuserman.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <string>
#include <vector>

using namespace orvesta::test;

namespace {

// One network as input for netze(): year, operator number, network number, voltage group and star
// point. A negative stern means that no star point is set, so {2024, "10042", "N1", 2, -1} is
// network N1 of group 2 without one.
struct SNetz {
    uint32_t jahr;
    const char* evu;
    const char* nr;
    int spg;
    int stern;
};

// Fixture for the dialog tests, run on a real test database. The settings, the grant, the operator
// names and the networks are shared by the whole process, so SetUp puts them into a known state
// and TearDown takes back the names and the grant. A test registers networks with netze(), may add
// stored faults with zeile(), builds the dialog after that and reads its combo boxes or presses OK
// with ok_druecken().
class NeueMeldung : public CStromDatenbankTest {
protected:
    NeueMeldung() : CStromDatenbankTest("orv_meldung") {}

    void SetUp() override
    {
        CStromDatenbankTest::SetUp();
        // Without a ready database the rest of the setup is left out.
        if (!fbereit) return;
        CUserMan::setze_b_grant(true);
        registriere_anwendung_einstellungen();
        // The last used operator and network and the capture year are emptied, so a preselection
        // can only come from what the test itself sets up.
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "");
        setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", "");
        setze_einstellung_wert("/Privat/verwende_juengstes_jahr", false);
        gib_sv_privat_erfassungsjahr().setze_wert(0u);
        // Only this operator gets a name. The second one used below, 20001, has none, and its
        // entry then reads "20001 " with the blank still at the end.
        CNetzBetreiberData::namen()[CQString("10042")] = CQString("Stadtwerke");
    }
    void TearDown() override
    {
        CNetzBetreiberData::namen().clear();
        CUserMan::setze_b_grant(false);
        CStromDatenbankTest::TearDown();
    }

    // Registers the networks in the global list in the order given and describes each as "Netz "
    // plus its number. It adds to what is already there, so a test with several cases has to call
    // raeume_auf() first.
    static void netze(const std::vector<SNetz>& liste)
    {
        for (const SNetz& n : liste) {
            CSchluessel k;
            k.jahr = n.jahr;
            k.evunummer = CQString(n.evu);
            k.netz_nr = CQString(n.nr);
            k.spgruppe = static_cast<ESpannungsgruppe>(n.spg);
            // Only negative values mean "not set": 0 is passed on as a star point of its own, as
            // network H in the first test uses it.
            k.sternpunkt = n.stern < 0 ? E_STERNPUNKT_NICHT_GESETZT : static_cast<ESternpunkt>(n.stern);
            CGGDatensaetze::neuesNetz(k)->setze_beschreibung(CQString("Netz ") + CQString(n.nr));
        }
    }
    // Stores one fault row directly in the table, past the dialog. Operator, network and creation
    // time are fixed; only number and year vary, as these are what the number check and the
    // proposal depend on. A failed ASSERT leaves just this helper, not the calling test.
    void zeile(const char* nummer, const char* jahr = "2024")
    {
        QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
        q.prepare(QStringLiteral("INSERT INTO ux_stoerungen (stid, nummer, credat, jahr, evunummer, netz_nr, XU) "
                                 "VALUES (?, ?, '2024-03-05 10:00:00', ?, '10042', 'N1', '2')"));
        // Counted up before use, so the first row gets 1 and no two rows of a test share an id.
        q.addBindValue(++fid);
        q.addBindValue(QString::fromUtf8(nummer));
        q.addBindValue(QLatin1String(jahr));
        ASSERT_TRUE(q.exec());
    }
    // The item texts in list order, so a comparison checks the sorting as well as the content.
    static QStringList eintraege(QComboBox* box)
    {
        QStringList l;
        for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
        return l;
    }
    // OK pressed; the texts of the boxes it showed.
    QStringList ok_druecken(CNeueMeldung& d)
    {
        // Emptied before the click, so boxes shown while the dialog was being built are not
        // counted as an answer to OK.
        fboxen.leere();
        d.bNNOk->click();
        QCoreApplication::processEvents();
        return fboxen.texte();
    }

    // Last id given out by zeile(); it goes back to 0 when a test sets up the tables anew.
    int fid = 0;
};

// Each case registers its networks and settings first and then opens the dialog in mode 1. The
// year narrows the operators, and year and operator together narrow the networks.
TEST_P(NeueMeldung, KetteAusJahrBetreiberUndNetz)
{
    // jahre, betreiber and netze_erwartet are the complete lists in order. The three flags at the
    // end say whether a combo box is enabled: one with a single entry offers no choice and is
    // disabled, so two years with one operator and one network give true, false, false.
    struct Fall {
        const char* name;
        std::vector<SNetz> netze;
        unsigned erfassungsjahr;
        const char* evu_zuletzt;
        const char* netz_zuletzt;
        QStringList jahre;
        const char* jahr;
        QStringList betreiber;
        const char* betreiber_gewaehlt;
        QStringList netze_erwartet;
        const char* netz_gewaehlt;
        bool jahr_an, betreiber_an, netz_an;
    };
    // In the second case year 2024 drops network A of 2023, and operator 10042 drops M7 of 20001.
    // N10 (group 0), H (group 20) and N1 (group 2) are left and are expected in this order. In the
    // third case 1999 has no network, so 2022 is taken, the later of the two years, although it
    // was registered first.
    const std::vector<Fall> faelle = {
        {"je eines gesperrt",
         {{2024, "10042", "N1", 2, 2}},
         0, "", "",
         {"2024"}, "2024",
         {"10042 Stadtwerke"}, "10042",
         {"N1 (20 kV kompensiert) Netz N1"}, "N1",
         false, false, false},
        {"bevorzugtes Jahr, zuletzt verwendete Werte, Sortierung nach Spannung",
         {{2023, "10042", "A", 1, -1}, {2024, "10042", "N1", 2, -1}, {2024, "10042", "N10", 0, 1},
          {2024, "20001", "M7", 2, 3}, {2024, "10042", "H", 20, 0}},
         2024, "10042", "N1",
         {"2023", "2024"}, "2024",
         {"10042 Stadtwerke", "20001 "}, "10042",
         {"N10 (.4 kV isoliert) Netz N10", "??", "N1 (20 kV) Netz N1"}, "N1",
         true, true, true},
        {"Jahr nicht vorhanden: das jüngste",
         {{2022, "10042", "N1", 2, 2}, {2021, "10042", "N1", 2, 2}},
         1999, "", "",
         {"2021", "2022"}, "2022",
         {"10042 Stadtwerke"}, "10042",
         {"N1 (20 kV kompensiert) Netz N1"}, "N1",
         true, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The networks of the case before would otherwise show up in the lists of this one.
        raeume_auf();
        netze(f.netze);
        gib_sv_privat_erfassungsjahr().setze_wert(f.erfassungsjahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", f.evu_zuletzt);
        setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", f.netz_zuletzt);
        CNeueMeldung d(nullptr);
        d.setze_stoerung(nullptr, 1);
        EXPECT_EQ(eintraege(d.fjahrCombo), f.jahre);
        EXPECT_EQ(d.fjahrCombo->currentText(), QString(f.jahr));
        EXPECT_EQ(eintraege(d.fnbCombo), f.betreiber);
        EXPECT_EQ(d.gib_gewaehlten_betreiber(), CQString(f.betreiber_gewaehlt));
        QStringList netztexte = eintraege(d.fnetzCombo);
        // A two-digit voltage group keeps its second digit in front.
        if (f.netze_erwartet.size() == 3) {
            // Has to stop the test on a wrong size, because the entry at index 1 is accessed next.
            ASSERT_EQ(netztexte.size(), 3);
            EXPECT_TRUE(netztexte[1].startsWith(QStringLiteral("0H ("))) << netztexte[1].toStdString();
            netztexte[1] = QStringLiteral("??");
        }
        EXPECT_EQ(netztexte, f.netze_erwartet);
        ASSERT_TRUE(d.gib_gewaehltes_netz());
        EXPECT_EQ(d.gib_gewaehltes_netz()->gib_schluessel_wert().netz_nr, CQString(f.netz_gewaehlt));
        EXPECT_EQ(d.fjahrCombo->isEnabled(), f.jahr_an);
        EXPECT_EQ(d.fnbCombo->isEnabled(), f.betreiber_an);
        EXPECT_EQ(d.fnetzCombo->isEnabled(), f.netz_an);
    }
}

// "N1" is also the beginning of "N10", so a search by prefix could return the wrong network. The
// second entry is chosen, and results() has to hand out the key of exactly that one, together with
// the proposed number.
TEST_P(NeueMeldung, GewaehltesNetzIstDasGanzeNetzUndNichtEinPraefix)
{
    netze({{2024, "10042", "N1", 2, -1}, {2024, "10042", "N10", 2, -1}});
    CNeueMeldung d(nullptr);
    d.setze_stoerung(nullptr, 1);
    ASSERT_EQ(eintraege(d.fnetzCombo), (QStringList{"N1 (20 kV) Netz N1", "N10 (20 kV) Netz N10"}));
    d.fnetzCombo->setCurrentIndex(1);
    CSchluessel k;
    CQString nummer;
    d.results(&k, nummer);
    EXPECT_EQ(k.netz_nr, CQString("N10"));
    EXPECT_EQ(k.evunummer, CQString("10042"));
    EXPECT_EQ(k.jahr, 2024u);
    EXPECT_EQ(static_cast<int>(k.spgruppe), 2);
    // No fault is stored, so the proposal starts at 1, padded to five digits.
    EXPECT_EQ(nummer, CQString("00001"));
}

// The proposal counts on from the last number of the chosen year and keeps prefix and width:
// S-0099 becomes S-0100. That S-0100 already exists in 2023 does not matter, since numbers are
// looked at per year.
TEST_P(NeueMeldung, VorschlagUndZuletztVerwendet)
{
    netze({{2024, "10042", "N1", 2, -1}, {2023, "10042", "N1", 2, -1}});
    {
        CNeueMeldung d(nullptr);
        // isVisible() is false for every child of a window that is not shown, so the checks on
        // visibility need show() first.
        d.show();
        EXPECT_FALSE(d.textzuletzt->isVisible());
        EXPECT_EQ(d.fstoerungsnr->gib_text(), CQString("00001"));
    }
    zeile("S-0099");
    zeile("S-0100", "2023");
    CNeueMeldung d(nullptr);
    d.show();
    EXPECT_TRUE(d.textzuletzt->isVisible());
    EXPECT_EQ(d.fzuletztVerwendetText->text(), QString("S-0099"));
    EXPECT_EQ(d.fstoerungsnr->gib_text(), CQString("S-0100"));
    // Mode 0 shows editor, year and number only.
    EXPECT_FALSE(d.fnbCombo->isVisible());
    EXPECT_FALSE(d.fnetzCombo->isVisible());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save() does not create directories, so the target has to exist before the picture is
    // written.
    QDir().mkpath(ablage);
    // Mode 1 brings in the operator and network rows, so the check that all texts fit is repeated
    // for the larger layout.
    d.setze_stoerung(nullptr, 1);
    EXPECT_TRUE(pruefe_texte_passen(&d));
    EXPECT_TRUE(d.grab().save(ablage + QStringLiteral("/neue_meldung.png")));
}

// Every refusal has to show exactly its own message, leave the dialog unaccepted and create no
// record.
TEST_P(NeueMeldung, PruefungenBeiOk)
{
    struct Fall {
        const char* name;
        bool netze;
        bool recht;
        const char* nummer;
        bool tabelle_weg;
        QStringList meldungen;
        bool angenommen;
    };
    // Each refused case differs from "frei" in one input only, so the message can be traced to it.
    // Number 00004 is taken because every case stores it for 2024, and two blanks count as an
    // empty number.
    const std::vector<Fall> faelle = {
        {"frei", true, true, "00007", false, {}, true},
        {"vergeben", true, true, "00004", false, {"Störungsnummer bereits vorhanden (Jahr) !"}, false},
        {"leer", true, true, "  ", false, {"Bitte geben Sie eine Störungsnummer ein !"}, false},
        {"Abfrage scheitert", true, true, "00007", true, {"Die Störungsnummer konnte nicht geprüft werden !"}, false},
        {"ohne Recht", true, false, "00007", false, {"Sie haben keine Berechtigung zum Anlegen von Ereignissen !"},
         false},
        {"ohne Netze", false, true, "00007", false,
         {"Bitte wählen Sie einen Netzbetreiber aus !"}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        raeume_auf();
        if (f.netze) netze({{2024, "10042", "N1", 2, -1}});
        CUserMan::setze_b_grant(f.recht);
        zeile("00004");
        if (f.tabelle_weg) {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            // Makes the query for existing numbers fail. 00007 would be free, but a number that
            // could not be checked has to be refused, not taken as free.
            ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ux_stoerungen")));
        }
        CNeueMeldung d(nullptr);
        // Replaces the number that the dialog has proposed.
        d.fstoerungsnr->setze_text(CQString(f.nummer));
        QStringList texte = ok_druecken(d);
        // The failed query's own report comes from the database layer.
        texte = texte.filter(QStringLiteral(" !"));
        EXPECT_EQ(texte, f.meldungen);
        EXPECT_EQ(d.result() == QDialog::Accepted, f.angenommen);
        EXPECT_EQ(d.gib_stoerung() != nullptr, f.angenommen);
        if (f.tabelle_weg) {
            // The dropped table has to be back before the next case inserts its row, and the ids
            // can start again with it. In the other cases the table still exists and it is enough
            // to delete the rows.
            richte_zevav_datenbank_ein(feinstellungen);
            fid = 0;
        } else {
            QSqlQuery q(CIDataBase::gib_datenbank()->gib_qsqldatabase());
            ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM ux_stoerungen")));
        }
    }
}

// In mode 0 the new record belongs to no network. Year and operator come from the dialog, while
// the rest of the key is fixed: "Meldung" as network number, voltage group 20 and no star point.
// No registered network has this key, so gib_netz() is null.
TEST_P(NeueMeldung, NeueMeldungOhneNetz)
{
    netze({{2024, "10042", "N1", 2, -1}});
    // Set before OK is pressed, because the new record takes this user as the author of its first
    // change.
    setze_anwender(CQString("anna"));
    CNeueMeldung d(nullptr);
    d.fstoerungsnr->setze_text(CQString("M-1"));
    EXPECT_TRUE(ok_druecken(d).isEmpty());
    CStoerung* s = d.gib_stoerung();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->gib_o(), CQString("M-1"));
    EXPECT_EQ(s->schluessel().netz_nr, CQString("Meldung"));
    EXPECT_EQ(static_cast<int>(s->schluessel().spgruppe), 20);
    EXPECT_EQ(s->schluessel().sternpunkt, E_STERNPUNKT_NICHT_GESETZT);
    EXPECT_EQ(s->schluessel().evunummer, CQString("10042"));
    EXPECT_EQ(s->schluessel().jahr, 2024u);
    EXPECT_FALSE(s->gib_netz());
    EXPECT_EQ(s->gib_userersteaenderung(), CQString("anna"));
    EXPECT_FALSE(s->gib_zeitersteaenderung().ist_ungueltig());
    // The record has to be in the global list once: neither missing nor entered twice.
    EXPECT_EQ(std::count(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), s), 1);
    // SetUp had set the capture year to 0; accepting the dialog stores the chosen year there.
    EXPECT_EQ(gib_sv_privat_erfassungsjahr().gib_wert(), 2024u);
    // Mode 0 leaves the last used operator and network alone.
    EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), CQString(""));
}

// Calls the dialog through the hook that the entry module registers, as a menu command would, and
// checks what comes back to the caller.
TEST_P(NeueMeldung, ModulHakenOeffnetDenDialog)
{
    netze({{2024, "10042", "N1", 2, -1}});
    SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    // The binding is shared by the whole process, so the previous hook is kept and put back after
    // the call, before the checks on the result can end the test.
    const auto vorher = a.neue_meldung;
    registriere_zevav_erfassung();
    ASSERT_TRUE(a.neue_meldung);
    QString name;
    // The hook returns only when the dialog is closed. The timer therefore has to be started
    // before the call; it fires inside the dialog's own event loop, finds the dialog among the
    // top-level windows, enters a number and presses OK.
    QTimer::singleShot(50, [&name] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CNeueMeldung*>(w); d && d->isVisible()) {
                name = d->objectName();
                d->fstoerungsnr->setze_text(CQString("M-2"));
                d->bNNOk->click();
            }
    });
    const SNeueStoerungWahl wahl = a.neue_meldung(nullptr);
    a.neue_meldung = vorher;
    EXPECT_EQ(name, QString("NeueMeldung"));
    EXPECT_NE(wahl.ergebnis, 0);
    ASSERT_TRUE(wahl.stoerung);
    EXPECT_EQ(wahl.stoerung->gib_o(), CQString("M-2"));
}

// Runs every test of the fixture once, on SQLite.
INSTANTIATE_TEST_SUITE_P(Datenbanken, NeueMeldung, ::testing::Values(CZevavTestDatenbank::SQLite),
                         zevav_art_name);

}  // namespace
