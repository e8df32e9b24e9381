/*
 * Checks the dialog for new and copied faults mostly without a database: networks and faults are
 * built in memory, the dialog is constructed, its slots or buttons are driven, and then the form
 * and the record created are compared. The dialog reads global state (fault list, network list,
 * settings, session variables, operator names), which the fixture resets around each test.
 * Networks, settings and customer version therefore have to be in place before the dialog is
 * constructed, because its lists and rows are filled then. Records created by OK end up in the
 * global fault list, and the fixture deletes those it does not own itself.
 */
#include "zevav/entry/neuestoerung_dialog.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/model/netz_testhilfe.h"
#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/entry/erfassung_registrierung.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using netz_test::geladen;
using netz_test::schluessel;

// Closes every message box that comes up and keeps title and text.
class Meldungen {
public:
    // A message box blocks its caller in an event loop of its own, and the timer keeps firing
    // inside that loop. The object must therefore exist before the call that may open a box.
    Meldungen()
    {
        ftimer.setInterval(5);
        QObject::connect(&ftimer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // No modal widget, or a modal one of another type, is left alone; the next tick looks
            // again.
            if (!box) return;
            // Title and text are joined as "title: text", which is why expected messages begin
            // with, for example, "Störungsnummer: ".
            texte.push_back(box->windowTitle() + QStringLiteral(": ") + box->text());
            // Ends the box's event loop, so that the blocked call in the dialog returns.
            box->done(0);
        });
        ftimer.start();
    }
    std::vector<QString> texte;

private:
    // The lambda holds this; as a member the timer dies with the object, so no tick can reach a
    // destroyed one.
    QTimer ftimer;
};

QStringList eintraege(const QComboBox* box)
{
    QStringList e;
    for (int i = 0; i < box->count(); ++i) e << box->itemText(i);
    return e;
}

class NeueStoerungTest : public netz_test::NetzTest {
protected:
    // Puts the global state into a known condition before the body runs, since an earlier test in
    // the same process may have changed it.
    NeueStoerungTest()
    {
        gib_alle_stoerungen().clear();
        setze_mit_datenbank(false);
        version(0);
        // With these empty the dialog makes no number proposal during construction. A test that
        // wants one sets operator and network itself.
        for (const char* k : {"/Orvesta/evu_zuletzt_verwendet", "/Orvesta/netz_zuletzt_verwendet",
                              "/Orvesta/St.nr._durch_SQL"})
            setze_einstellung_wert(k, "");
        // 0 equals no year of the test networks, so there is no preferred year unless a test sets
        // one.
        gib_sv_privat_erfassungsjahr().setze_wert(0u);
        setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
        // Only 10001 gets a name. Operator 20002 stays unnamed on purpose and appears in the list
        // as "20002 " with nothing behind the blank.
        CNetzBetreiberData::aktive_namen().clear();
        CNetzBetreiberData::aktive_namen()[CQString("10001")] = CQString("Stadtwerke");
    }
    // Runs after the test body has returned, so the dialogs, which are locals of that body, are
    // gone before the records they may point to.
    ~NeueStoerungTest() override
    {
        // A record may leave the list when it is destroyed.
        const std::vector<CStoerung*> alle = gib_alle_stoerungen();
        gib_alle_stoerungen().clear();
        // What is in the list but not in feigene was created by the dialog and is deleted here.
        // The others belong to the unique_ptrs in fbehalten; deleting them here too would free
        // them twice.
        for (CStoerung* s : alle)
            if (std::find(feigene.begin(), feigene.end(), s) == feigene.end()) delete s;
        // The raw pointers go first, then their owners, so feigene never holds pointers to
        // destroyed records.
        feigene.clear();
        fbehalten.clear();
        CNetzBetreiberData::aktive_namen().clear();
        setze_mit_datenbank(false);
        version(0);
    }
    // Sets the customer version in the session variables. Call it before constructing the dialog:
    // the tests look at the version's rows right after construction.
    static void version(int v)
    {
        CSessionVars::gib_instanz().setze_int(QStringLiteral("COVmisc/sn_skunden_version"), v);
    }

    // A loaded fault of the network with number and first capture.
    CStoerung* stoerung(const CNetzZeiger& netz, const char* nummer, int tag = 1)
    {
        auto st = std::make_unique<CStoerung>(1, 1);
        st->setze_schluessel(netz->gib_schluessel_wert());
        st->setze_gg(netz);
        st->setze_o(CQString(nummer));
        // The day orders several faults of one network in time. With X-3 on day 1 and X-4 on day
        // 2, X-4 is the last one and the proposal is X-5.
        st->setze_zeitersteaenderung(CZeitVDN(tag, 3, 2023, 10, 0, 0, 0));
        gib_alle_stoerungen().push_back(st.get());
        feigene.push_back(st.get());
        // Ownership moves last, after the raw pointer has gone into both lists. Moving the
        // unique_ptr does not change the record's address, so those pointers stay valid.
        fbehalten.push_back(std::move(st));
        return feigene.back();
    }
    // A loaded report of 2023 and operator 10001.
    CStoerung* meldung(const char* nummer)
    {
        // A report has no network object: only the key is set, with "Meldung" in place of a
        // network number and 20 as voltage group. The copy test expects exactly these key values
        // in the copy.
        auto st = std::make_unique<CStoerung>(-1, 20);
        CSchluessel s;
        s.jahr = 2023;
        s.evunummer = CQString("10001");
        s.netz_nr = CQString("Meldung");
        s.spgruppe = static_cast<ESpannungsgruppe>(20);
        st->setze_schluessel(s);
        st->setze_o(CQString(nummer));
        gib_alle_stoerungen().push_back(st.get());
        feigene.push_back(st.get());
        fbehalten.push_back(std::move(st));
        return feigene.back();
    }
    // Many callers drop the returned pointer and still expect the network in the dialog, so the
    // network list has to keep it alive. The pointer is needed only to attach faults or change
    // fields.
    static std::shared_ptr<CGGDatensatz> netz(int spg, const char* evu, const char* nr, uint32_t jahr,
                                              const char* beschr = "")
    {
        auto n = geladen(schluessel(spg, evu, nr, jahr), 1);
        n->fbeschr = CQString(beschr);
        return n;
    }
    // The record created by OK (not a fault of the fixture).
    static CStoerung* neuer_datensatz(CNeueStoerungDialog& d)
    {
        // Null unless OK was accepted, so an ASSERT_NE on the result also reports a refused OK.
        return d.result() == QDialog::Accepted ? d.gib_stoerung() : nullptr;
    }

    // Raw pointers to the fixture's own faults, filled in step with fbehalten. The destructor uses
    // them to tell these from records made by the dialog.
    std::vector<CStoerung*> feigene;
    // Owns the faults built by stoerung() and meldung(); the global list only points to them.
    std::vector<std::unique_ptr<CStoerung>> fbehalten;
};

// ---- the chain of year, operator and network ----

TEST_F(NeueStoerungTest, KetteJahrBetreiberNetzMitEinzelnenEintraegenGesperrt)
{
    // One case: the networks loaded, the preferred year and the expected lists. In each case a
    // combo is enabled exactly when its list has at least two entries, so a single choice is shown
    // but locked.
    struct Fall {
        const char* name;
        std::vector<std::tuple<int, const char*, const char*, uint32_t>> netze;
        unsigned erfassungsjahr;
        QStringList jahre, betreiber, netze_text;
        bool jahr_aktiv, betreiber_aktiv, netz_aktiv;
        const char* gewaehltes_jahr;
    };
    const std::vector<Fall> faelle = {
        {"ein Netz", {{1, "10001", "N1", 2023}}, 0, {"2023"}, {"10001 Stadtwerke"}, {"N1 (10 kV kompensiert) "},
         false, false, false, "2023"},
        {"zwei Jahre, bevorzugtes fehlt: das groesste",
         {{1, "10001", "N1", 2022}, {1, "10001", "N1", 2024}}, 2019, {"2022", "2024"}, {"10001 Stadtwerke"},
         {"N1 (10 kV kompensiert) "}, true, false, false, "2024"},
        {"bevorzugtes Jahr", {{1, "10001", "N1", 2022}, {1, "10001", "N1", 2024}}, 2022, {"2022", "2024"},
         {"10001 Stadtwerke"}, {"N1 (10 kV kompensiert) "}, true, false, false, "2022"},
        {"zwei Betreiber, der erste gewaehlt, unbekannter Name leer",
         {{1, "20002", "B1", 2023}, {1, "10001", "A1", 2023}}, 0, {"2023"}, {"10001 Stadtwerke", "20002 "},
         {"A1 (10 kV kompensiert) "}, false, true, false, "2023"},
        {"zwei Netze nach Text geordnet", {{2, "10001", "Z9", 2023}, {1, "10001", "A1", 2023}}, 0, {"2023"},
         {"10001 Stadtwerke"}, {"A1 (10 kV kompensiert) ", "Z9 (20 kV kompensiert) "}, false, false, true, "2023"},
    };
    for (const Fall& f : faelle) {
        // The network list is global; without this each case would also see the networks of the
        // cases before it.
        leere_netze();
        // Two cases create their networks against the expected order (20002 before 10001, Z9
        // before A1), so the lists must come out sorted and not in loading order.
        for (const auto& [spg, evu, nr, jahr] : f.netze) netz(spg, evu, nr, jahr);
        // Set before construction, where the year is chosen: with 2022 and 2024 on offer, 2022 is
        // taken when preferred, while 2019 is not there and the largest, 2024, wins.
        gib_sv_privat_erfassungsjahr().setze_wert(f.erfassungsjahr);
        CNeueStoerungDialog d;
        Ui_CNeueStoerungDialog& ui = d.gib_form();
        EXPECT_EQ(eintraege(ui.fjahrCombo), f.jahre) << f.name;
        EXPECT_EQ(ui.fjahrCombo->currentText(), QString(f.gewaehltes_jahr)) << f.name;
        EXPECT_EQ(eintraege(ui.fnbCombo), f.betreiber) << f.name;
        // The texts end in a blank because these networks have an empty description, which would
        // follow it.
        EXPECT_EQ(eintraege(ui.fnetzCombo), f.netze_text) << f.name;
        EXPECT_EQ(ui.fjahrCombo->isEnabled(), f.jahr_aktiv) << f.name;
        EXPECT_EQ(ui.fnbCombo->isEnabled(), f.betreiber_aktiv) << f.name;
        EXPECT_EQ(ui.fnetzCombo->isEnabled(), f.netz_aktiv) << f.name;
        // OK is there once a network list was filled; no proposal during
        // construction without the last-used operator and network.
        EXPECT_TRUE(ui.pushButtonOk->isEnabled()) << f.name;
        EXPECT_TRUE(ui.fstoerungsnmrEdit->isEnabled()) << f.name;
        EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString()) << f.name;
    }
}

TEST_F(NeueStoerungTest, OhneNetzeBleibtOkGesperrt)
{
    CNeueStoerungDialog d;
    // Without a network there is no year, so the chain never reaches a network list and both OK
    // and the number field stay locked.
    EXPECT_EQ(d.gib_form().fjahrCombo->count(), 0);
    EXPECT_FALSE(d.gib_form().pushButtonOk->isEnabled());
    EXPECT_FALSE(d.gib_form().fstoerungsnmrEdit->isEnabled());
    EXPECT_TRUE(d.gib_form().fSVBox->isHidden());
    // Cancel still ends it.
    d.show();
    // The dialog was shown first because isVisible() would be false for a dialog never shown,
    // whatever the button does.
    d.gib_form().pushButton2->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(NeueStoerungTest, BetreiberwahlFuelltNetzeUndVirtuellesNetzIstMarkiert)
{
    auto mutter = netz(1, "10001", "M1", 2023, "Mutter");
    netz(1, "20002", "B1", 2023);
    // Built by hand and pushed into the network list, since geladen() is used for ordinary
    // networks only. The mother network has to be set for the numbering checked below.
    auto v = std::make_shared<CGGDatensatzVirtuell>();
    v->schluessel = schluessel(1, "10001", "V1", 2023);
    v->fbeschr = CQString("Teil");
    v->setze_mutternetz(mutter);
    gib_netzliste().push_back(v);
    // Only the mother has a fault. The M-08 expected for the virtual network can thus come from
    // nowhere else.
    stoerung(mutter, "M-07");

    CNeueStoerungDialog d;
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    EXPECT_EQ(eintraege(ui.fnetzCombo),
              QStringList({"M1 (10 kV kompensiert) Mutter", "V1 (10 kV kompensiert) Teil (virtuell)"}));
    // The virtual network is numbered like its mother.
    d.netz_gewaehlt_slot(1);
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("M-08"));
    EXPECT_EQ(ui.fzuletztVerwendetText->text(), QString("M-07"));
    // Index 1 is the second operator, 20002. It has one network, so the list is replaced and the
    // combo locked again.
    d.netzbetreiber_slot(1);
    EXPECT_EQ(eintraege(ui.fnetzCombo), QStringList({"B1 (10 kV kompensiert) "}));
    EXPECT_FALSE(ui.fnetzCombo->isEnabled());
}

// ---- the number proposal ----

TEST_F(NeueStoerungTest, VorschlagJeNetz)
{
    // Pairs of existing numbers and expected proposal. The trailing digits count up with their
    // width kept (AB-09 gives AB-10), an empty network starts at 00001, and 99, which would need a
    // third digit, gives no proposal.
    const std::vector<std::pair<std::vector<const char*>, const char*>> faelle = {
        {{}, "00001"}, {{"AB-19"}, "AB-20"}, {{"AB-09"}, "AB-10"}, {{"99"}, ""}, {{"X-3", "X-4"}, "X-5"},
    };
    int i = 0;
    for (const auto& [nummern, vorschlag] : faelle) {
        // The networks are named N1 to N5, so their text order equals the case order and combo
        // index k belongs to faelle[k]. With ten or more cases N10 would sort before N2 and break
        // this.
        const QByteArray nr = "N" + QByteArray::number(++i);
        auto n = netz(1, "10001", nr.constData(), 2023);
        // The day rises with each number, which makes the last one listed the latest and thus the
        // one counted up.
        int tag = 1;
        for (const char* nummer : nummern) stoerung(n, nummer, tag++);
    }
    CNeueStoerungDialog d;
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    ASSERT_EQ(ui.fnetzCombo->count(), static_cast<int>(faelle.size()));
    for (std::size_t k = 0; k < faelle.size(); ++k) {
        // The same dialog goes through all networks: each change has to replace the previous
        // proposal, even by an empty text, as for 99 after AB-10.
        d.netz_gewaehlt_slot(static_cast<int>(k));
        EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString(faelle[k].second)) << k;
        EXPECT_FALSE(ui.fstoerungsnmrEdit->ist_gueltig()) << k;
        EXPECT_EQ(ui.fzuletztVerwendetText->text(), QString(faelle[k].first.empty() ? "" : faelle[k].first.back()))
            << k;
    }
    // A number the user typed survives a change of the network.
    ui.fstoerungsnmrEdit->setText(QStringLiteral("EIGEN-1"));
    // Index 1 would propose AB-20; the typed text must win over it.
    d.netz_gewaehlt_slot(1);
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("EIGEN-1"));
}

TEST_F(NeueStoerungTest, ZuletztVerwendetesNetzWirdVorgeschlagen)
{
    netz(1, "10001", "A1", 2023);
    auto b = netz(1, "10001", "B1", 2023);
    netz(1, "20002", "C1", 2023);
    // B1 is the second network in the list, so neither it nor B-0042 would appear if the dialog
    // simply took the first entry.
    stoerung(b, "B-0041");
    // Operator and network are both set before construction, and the proposal is then already
    // there without a call of netz_gewaehlt_slot.
    setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", "10001");
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", "B1");
    CNeueStoerungDialog d;
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    EXPECT_EQ(ui.fnbCombo->currentText(), QString("10001 Stadtwerke"));
    EXPECT_EQ(ui.fnetzCombo->currentText(), QString("B1 (10 kV kompensiert) "));
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("B-0042"));
}

// ---- OK: checks and the record created ----

TEST_F(NeueStoerungTest, OkPrueftDieNummer)
{
    auto n = netz(1, "10001", "N1", 2023);
    netz(1, "10001", "N2", 2023);
    // Lower case on purpose, to be met by "AB-7" in the cases below.
    stoerung(n, "ab-7");
    struct Fall {
        const char* nummer;
        int netz;
        const char* meldung;
    };
    // The check ignores case and outer blanks: "AB-7" and " ab-7 " both collide with "ab-7", and
    // three blanks count as no number at all.
    const std::vector<Fall> faelle = {
        {"", 0, "Störungsnummer: Bitte geben Sie eine Störungsnummer ein!"},
        {"   ", 0, "Störungsnummer: Bitte geben Sie eine Störungsnummer ein!"},
        {"AB-7", 0, "Störungsnummer: Diese Störungsnummer ist schon vergeben!"},
        {" ab-7 ", 0, "Störungsnummer: Diese Störungsnummer ist schon vergeben!"},
    };
    for (const Fall& f : faelle) {
        CNeueStoerungDialog d;
        d.netz_gewaehlt_slot(f.netz);
        d.gib_form().fstoerungsnmrEdit->setText(QString(f.nummer));
        // Created before OK, because the box opens inside ok_clicked_slot and would block the test
        // there.
        Meldungen m;
        d.ok_clicked_slot();
        EXPECT_EQ(d.result(), 0) << f.nummer;
        ASSERT_EQ(m.texte.size(), 1u) << f.nummer;
        EXPECT_EQ(m.texte.front(), QString(f.meldung)) << f.nummer;
        // A refused OK leaves no record behind: the one entry is the fixture's own fault.
        EXPECT_EQ(gib_alle_stoerungen().size(), 1u) << f.nummer;
    }
    // The same number in another network of the operator is free here.
    CNeueStoerungDialog d;
    // Fills the list with the networks of 10001, so that index 1 on the next line is N2.
    d.netzbetreiber_slot(0);
    d.gib_form().fnetzCombo->setCurrentIndex(1);
    d.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("AB-7"));
    d.ok_clicked_slot();
    EXPECT_NE(neuer_datensatz(d), nullptr);
}

TEST_F(NeueStoerungTest, NeueStoerungWirdAngelegt)
{
    auto n = netz(2, "10001", "N1", 2024);
    // A recognisable id, to show that the new record takes over the network's database id.
    n->fiddatenbank = 17;
    CNeueStoerungDialog d;
    // The outer blanks are cut off for a fault, so the record carries "S-1".
    d.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("  S-1 "));
    d.ok_clicked_slot();
    CStoerung* neu = neuer_datensatz(d);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->gib_o(), QString("S-1"));
    EXPECT_EQ(neu->gib_netz(), n);
    EXPECT_EQ(neu->gib_netzid(), 17);
    EXPECT_EQ(neu->schluessel().netz_nr, QString("N1"));
    EXPECT_EQ(neu->gib_schluessel().spgruppe, 2);
    EXPECT_EQ(neu->gib_erfassungsmodus(), 1);
    // The fixture sets the date setting to 0, which makes 1 January of the network's year the
    // default beginning.
    EXPECT_TRUE(neu->gib_ta() == CZeitVDN(1, 1, 2024, 0, 0, 0, 0));
    EXPECT_EQ(neu->gib_fehlerorte().size(), 1u);
    // Counted, not just searched, so that a record entered twice would be noticed.
    EXPECT_EQ(std::count(gib_alle_stoerungen().begin(), gib_alle_stoerungen().end(), neu), 1);
    // OK stores network, operator and year. These are the values from which a later dialog makes
    // its preselection.
    EXPECT_EQ(gib_text_einstellung("/Orvesta/netz_zuletzt_verwendet"), QString("N1"));
    EXPECT_EQ(gib_text_einstellung("/Orvesta/evu_zuletzt_verwendet"), QString("10001"));
    EXPECT_EQ(gib_sv_privat_erfassungsjahr().gib_wert(), 2024u);
}

TEST_F(NeueStoerungTest, StoerungKopierenInsNaechsteJahr)
{
    auto alt = netz(1, "10001", "N1", 2020);
    auto neu_netz = netz(1, "10001", "N1", 2021);
    // The target year has its own numbers up to K-0003. Changing the year must therefore turn the
    // proposal K-0002 into K-0004.
    stoerung(neu_netz, "K-0003");
    CStoerung* quelle = stoerung(alt, "K-0001");
    quelle->setze_ta(CZeitVDN(29, 2, 2020, 10, 30, 0, 0));
    CVersorgungsstufen* vu = quelle->neue_versorgungsstufe(true);
    vu->setze_beginn_direkt(CZeitVDN(29, 2, 2020, 10, 30, 0, 0));
    // The stage ends in the year after it began, so it shows whether the copy shifts by a number
    // of years or forces all times into one year.
    vu->setze_ende_direkt(CZeitVDN(2, 1, 2021, 8, 0, 0, 0));

    CNeueStoerungDialog d;
    // Preselects year and network of the source, so the first proposal follows K-0001 of 2020.
    d.setze_kopiervorlage(quelle, true);
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    EXPECT_EQ(d.windowTitle(), QString("Störung kopieren"));
    EXPECT_EQ(ui.fjahrCombo->currentText(), QString("2020"));
    EXPECT_EQ(ui.fnetzCombo->currentText(), QString("N1 (10 kV kompensiert) "));
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("K-0002"));
    EXPECT_EQ(ui.fzuletztVerwendetText->text(), QString("K-0001"));

    ui.fjahrCombo->setze_aktuellen_text(CQString("2021"));
    // Called directly after the text is set, to run the chain for the new year as a user's choice
    // would.
    d.jahrgewaehlt_slot(QStringLiteral("2021"));
    EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("K-0004"));
    d.ok_clicked_slot();
    CStoerung* kopie = neuer_datensatz(d);
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie, quelle);
    EXPECT_EQ(kopie->gib_o(), QString("K-0004"));
    EXPECT_EQ(kopie->gib_netz(), neu_netz);
    EXPECT_EQ(kopie->gib_jahr(), 2021u);
    // 29 February has no day in 2021: the last day of February.
    EXPECT_TRUE(kopie->gib_ta() == CZeitVDN(28, 2, 2021, 10, 30, 0, 0))
        << kopie->gib_ta().gib_datum_text(false, true).toStdString();
    ASSERT_EQ(kopie->gib_versorgungsstufen().size(), 1u);
    const CVersorgungsstufen* stufe = kopie->gib_versorgungsstufen().front();
    EXPECT_TRUE(stufe->gib_beginn_direkt() == CZeitVDN(28, 2, 2021, 10, 30, 0, 0));
    // From 2020 to 2021 is one year, and the end moves by the same distance, from 2021 to 2022.
    // Set to the target year it would lie before the beginning.
    EXPECT_EQ(stufe->gib_ende_direkt().gib_jahr(), 2022);
    // The source stays as it was.
    EXPECT_EQ(quelle->gib_o(), QString("K-0001"));
    EXPECT_EQ(quelle->gib_jahr(), 2020u);
    EXPECT_TRUE(quelle->gib_ta() == CZeitVDN(29, 2, 2020, 10, 30, 0, 0));
}

TEST_F(NeueStoerungTest, VerschiebeInJahr)
{
    // Only a day missing in the target year is changed: 29 February 2020 becomes 28 February 2021.
    // The 28th moved into the leap year 2024 stays the 28th, although it was the month's last day.
    // The time of day is kept.
    const std::vector<std::pair<CZeitVDN, CZeitVDN>> faelle = {
        {CZeitVDN(29, 2, 2020, 1, 2, 3, 0), CZeitVDN(28, 2, 2021, 1, 2, 3, 0)},
        {CZeitVDN(28, 2, 2021, 0, 0, 0, 0), CZeitVDN(28, 2, 2024, 0, 0, 0, 0)},
        {CZeitVDN(31, 12, 2019, 23, 59, 59, 0), CZeitVDN(31, 12, 2024, 23, 59, 59, 0)},
    };
    // Target years, matched to the cases by index.
    const int jahre[] = {2021, 2024, 2024};
    for (std::size_t i = 0; i < faelle.size(); ++i)
        EXPECT_TRUE(verschiebe_in_jahr(faelle[i].first, jahre[i]) == faelle[i].second) << i;
    // An empty time has no year to shift and must come back unchanged.
    const CZeitVDN leer;
    EXPECT_TRUE(verschiebe_in_jahr(leer, 2021) == leer);
}

TEST_F(NeueStoerungTest, StandardbeginnNachEinstellung)
{
    const QDate heute = QDate::currentDate();
    // 2022 is not a leap year, so on 29 February the expected day is the 28th.
    const int tag = heute.month() == 2 && heute.day() == 29 ? 28 : heute.day();
    // The setting picks the beginning: 0 gives 1 January of the year passed in, 1 today's day and
    // month in that year, 2 the configured date. With 2 the argument 2022 is ignored and the date
    // keeps its own year 2019.
    const std::vector<std::pair<unsigned, CZeitVDN>> faelle = {
        {0u, CZeitVDN(1, 1, 2022, 0, 0, 0, 0)},
        {1u, CZeitVDN(tag, heute.month(), 2022, 0, 0, 0, 0)},
        {2u, CZeitVDN(15, 6, 2019, 0, 0, 0, 0)},
    };
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/Default-Datum", "15.06.2019"));
    for (const auto& [art, beginn] : faelle) {
        ASSERT_TRUE(setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", art));
        EXPECT_TRUE(gib_standard_beginn(2022) == beginn) << art;
    }
    setze_einstellung_wert("/Orvesta/Default-Wert Datum bei TA", 0u);
    // Put back by hand, since the fixture does not reset this key.
    setze_einstellung_wert("/Orvesta/Default-Datum", "01.01.2013");
}

TEST_F(NeueStoerungTest, MeldungKopieren)
{
    netz(1, "10001", "N1", 2023);
    CStoerung* quelle = meldung("M1");

    CNeueStoerungDialog d;
    d.setze_kopiervorlage(quelle, true);
    Ui_CNeueStoerungDialog& ui = d.gib_form();
    EXPECT_EQ(d.windowTitle(), QString("Meldung kopieren"));
    EXPECT_TRUE(ui.fnetzCombo->isHidden());
    // A report needs no network, so OK is available although the network combo is hidden.
    EXPECT_TRUE(ui.pushButtonOk->isEnabled());
    EXPECT_EQ(ui.fzuletztVerwendetText->text(), QString("M1"));
    // Taken in the year for the operator: refused.
    ui.fstoerungsnmrEdit->setText(QStringLiteral("M1"));
    {
        // The inner scope ends the box closer before the second OK, where no message is expected.
        Meldungen m;
        d.ok_clicked_slot();
        ASSERT_EQ(m.texte.size(), 1u);
        EXPECT_EQ(m.texte.front(), QString("Meldungsnummer: Meldungsnummer bereits vorhanden (Jahr) !"));
    }
    // Unlike a fault number, a report number keeps its leading blank: " M2" is stored as typed.
    ui.fstoerungsnmrEdit->setText(QStringLiteral(" M2"));
    d.ok_clicked_slot();
    CStoerung* kopie = neuer_datensatz(d);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->gib_o(), QString(" M2"));
    // The copy has no network object either; operator, "Meldung" and group 20 come from the
    // source's key.
    EXPECT_FALSE(kopie->gib_netz());
    EXPECT_EQ(kopie->schluessel().netz_nr, QString("Meldung"));
    EXPECT_EQ(kopie->schluessel().evunummer, QString("10001"));
    EXPECT_EQ(kopie->gib_schluessel().spgruppe, 20);
    EXPECT_EQ(kopie->gib_jahr(), 2023u);
}

TEST_F(NeueStoerungTest, MeldungsnummerUngeprueftIstNichtVorhanden)
{
    // Database mode without a connection: the query cannot answer.
    netz(1, "10001", "N1", 2023);
    CNeueStoerungDialog d;
    d.setze_kopiervorlage(meldung("M1"), true);
    // Switched on only now, so that construction and preselection still work in memory and just
    // the check made by OK meets the absent connection.
    setze_mit_datenbank(true);
    d.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("M5"));
    Meldungen m;
    d.ok_clicked_slot();
    // Back to memory mode before the checks, because an ASSERT among them may leave the test
    // early.
    setze_mit_datenbank(false);
    EXPECT_EQ(d.result(), 0);
    ASSERT_EQ(m.texte.size(), 1u);
    // The user must learn that the number could not be checked, and OK must refuse. Calling it a
    // duplicate would be wrong, as nothing was looked up.
    EXPECT_TRUE(m.texte.front().contains(QStringLiteral("kann nicht geprüft werden"))) << m.texte.front().toStdString();
    EXPECT_FALSE(m.texte.front().contains(QStringLiteral("bereits vorhanden")));
}

TEST_F(NeueStoerungTest, ApostrophUndSemikolonWerdenEntfernt)
{
    netz(1, "10001", "N1", 2023);
    CNeueStoerungDialog d;
    // Needed before setText, since the boxes already come up while the text is being set.
    Meldungen m;
    d.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("A'B;C"));
    EXPECT_EQ(d.gib_form().fstoerungsnmrEdit->text(), QString("ABC"));
    // One box for each rejected character, in the order in which they stand in the text.
    EXPECT_EQ(m.texte, std::vector<QString>({"Fehlerhaftes Zeichen: Das Zeichen ' kann nicht angenommen werden",
                                             "Fehlerhaftes Zeichen: Das Zeichen ; kann nicht angenommen werden"}));
}

TEST_F(NeueStoerungTest, KundenversionZeilen)
{
    netz(1, "10001", "N1", 2023);
    struct Fall {
        int version;
        bool leitsystem, schaltversager, hsl;
        const char* nummer_label;
    };
    // Versions 3 and 25 show the fleitsystemBox and have it chosen, 2 shows the fSVBox, 33 the
    // eHSLKat list along with another number label. Version 0 shows none of them.
    const std::vector<Fall> faelle = {
        {0, false, false, false, "Störungsnr."},
        {3, true, false, false, "Störungsnr."},
        {25, true, false, false, "Störungsnr."},
        {2, false, true, false, "Störungsnr."},
        {33, false, false, true, "HSL-Nr."},
    };
    for (const Fall& f : faelle) {
        version(f.version);
        CNeueStoerungDialog d;
        Ui_CNeueStoerungDialog& ui = d.gib_form();
        // isHidden() is used because it tells what the dialog hid even though it is never shown;
        // isVisible() would be false for every widget.
        EXPECT_EQ(!ui.fleitsystemBox->isHidden(), f.leitsystem) << f.version;
        EXPECT_EQ(d.ist_leitsystem_gewaehlt(), f.leitsystem) << f.version;
        EXPECT_EQ(!ui.fSVBox->isHidden(), f.schaltversager) << f.version;
        EXPECT_EQ(!ui.eHSLKat->isHidden(), f.hsl) << f.version;
        EXPECT_EQ(ui.fstoerungnrLabel->text(), QString(f.nummer_label)) << f.version;
        EXPECT_TRUE(ui.fKMBox->isHidden()) << f.version;
        // This second number field stays hidden here in all cases; it comes up in the version 10
        // copy tested further below.
        EXPECT_TRUE(ui.fstoerungsnmrEdit_Mo->isHidden()) << f.version;
    }
}

TEST_F(NeueStoerungTest, SchaltversagerUndHslKategorie)
{
    netz(1, "10001", "N1", 2023);
    for (bool an : {true, false}) {
        version(2);
        CNeueStoerungDialog d;
        d.gib_form().fSVBox->setChecked(an);
        // Two different numbers, because both records stay in the same network and a repeated
        // number would be refused.
        d.gib_form().fstoerungsnmrEdit->setText(an ? QStringLiteral("SV-1") : QStringLiteral("SV-2"));
        d.ok_clicked_slot();
        CStoerung* neu = neuer_datensatz(d);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->ist_schaltversager(), an);
        // Asserted only for the ticked box; the other case makes no statement about relevance.
        if (an) EXPECT_FALSE(neu->ist_vdnrelevant(false));
    }
    version(33);
    CNeueStoerungDialog d;
    // The chosen category reaches the record as a code that gib_kokrs_nr returns: index 2 gives
    // "AWE".
    d.gib_form().eHSLKat->setCurrentIndex(2);
    d.gib_form().fstoerungsnmrEdit->setText(QStringLiteral("H-1"));
    d.ok_clicked_slot();
    CStoerung* neu = neuer_datensatz(d);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->gib_kokrs_nr(), QString("AWE"));
}

TEST_F(NeueStoerungTest, Kopie110kVBeiVersion10BehaeltDieNummer)
{
    auto hs = netz(5, "10001", "N1", 2023);
    netz(2, "10001", "N1", 2023);
    // This network has the lowest voltage group of all but another number. The 20 kV network
    // expected below can only be found by comparing network numbers first.
    netz(1, "10001", "ANDERS", 2023);
    CStoerung* quelle = stoerung(hs, "HS-08");
    // No OK is pressed in either pass, so HS-08 remains the only fault and HS-09 is the next
    // number in the second.
    for (bool zweite : {true, false}) {
        version(10);
        CNeueStoerungDialog d;
        d.setze_kopiervorlage(quelle, zweite);
        Ui_CNeueStoerungDialog& ui = d.gib_form();
        EXPECT_EQ(!ui.fstoerungsnmrEdit_Mo->isHidden(), zweite);
        EXPECT_EQ(ui.fstoerungsnmrEdit->isHidden(), zweite);
        EXPECT_EQ(ui.fzuletztVerwendetText->isHidden(), zweite);
        if (zweite) {
            // The lowest voltage group of the network number is chosen.
            EXPECT_EQ(ui.fnetzCombo->currentText(), QString("N1 (20 kV kompensiert) "));
            // With the switch the number is carried over unchanged into the second field, which
            // replaces the usual one and its last-used text.
            EXPECT_EQ(ui.fstoerungsnmrEdit_Mo->text(), QString("HS-08"));
        } else {
            // Without the switch the copy is numbered in the 110 kV network.
            EXPECT_EQ(ui.fnetzCombo->currentText(), QString("N1 (110 kV kompensiert) "));
            EXPECT_EQ(ui.fstoerungsnmrEdit->text(), QString("HS-09"));
        }
    }
}

// ---- picker modes ----

TEST_F(NeueStoerungTest, AuswahlmodusGibtJahrUndBetreiber)
{
    // The two years lie on either side of what this mode accepts: OK is refused for 2012 and
    // accepted for 2013.
    netz(1, "10001", "N1", 2012);
    netz(1, "10001", "N1", 2013);
    CNeueStoerungDialog d;
    d.setze_modus_geplante_anlaesse(QVariant(1));
    EXPECT_EQ(d.windowTitle(), QString("Geplanten Anlässe von Störungen auf 'G3' ändern"));
    EXPECT_TRUE(d.gib_form().fnetzCombo->isHidden());
    EXPECT_TRUE(d.gib_form().fstoerungsnmrEdit->isHidden());
    d.gib_form().fjahrCombo->setze_aktuellen_text(CQString("2012"));
    d.jahrgewaehlt_slot(QStringLiteral("2012"));
    d.ok_clicked_slot();
    // The dialog is not finished by the refusal, so the same object can go on with another year.
    EXPECT_EQ(d.result(), 0);
    d.gib_form().fjahrCombo->setze_aktuellen_text(CQString("2013"));
    d.jahrgewaehlt_slot(QStringLiteral("2013"));
    d.ok_clicked_slot();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.gib_jahr(), 2013);
    EXPECT_EQ(d.gib_evunummer(), QString("10001"));
    // This mode only returns a choice; year and operator are read from the dialog and no fault is
    // created.
    EXPECT_TRUE(gib_alle_stoerungen().empty());
}

TEST_F(NeueStoerungTest, ModulHakenFuehrenDenDialogAus)
{
    auto n = netz(1, "10001", "N1", 2023);
    CStoerung* quelle = stoerung(n, "Q-01");
    registriere_zevav_erfassung();
    const SDatenbefehlAnbindung& a = gib_datenbefehl_anbindung();
    ASSERT_TRUE(static_cast<bool>(a.neue_stoerung));
    ASSERT_TRUE(static_cast<bool>(a.kopiere_stoerung));
    ASSERT_TRUE(static_cast<bool>(gib_zevav_anbindung().waehle_geplante_vu));
    // The modal dialog gets a number and its OK pressed.
    QTimer bediener;
    bediener.setInterval(5);
    QObject::connect(&bediener, &QTimer::timeout, [] {
        auto* d = qobject_cast<CNeueStoerungDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        // Only an empty field is filled. The first dialog opens without a proposal and gets H-1,
        // while the copy keeps the number proposed to it.
        if (d->gib_form().fstoerungsnmrEdit->text().isEmpty()) d->gib_form().fstoerungsnmrEdit->setText("H-1");
        d->gib_form().pushButtonOk->click();
    });
    bediener.start();
    const SNeueStoerungWahl neu = a.neue_stoerung(nullptr);
    EXPECT_EQ(neu.ergebnis, 1);
    ASSERT_NE(neu.stoerung, nullptr);
    EXPECT_EQ(neu.stoerung->gib_o(), QString("H-1"));
    // Runs after the first hook on purpose: the H-1 created there is now the latest fault of the
    // network, ahead of the source Q-01.
    const SNeueStoerungWahl kopie = a.kopiere_stoerung(nullptr, *quelle);
    EXPECT_EQ(kopie.ergebnis, 1);
    ASSERT_NE(kopie.stoerung, nullptr);
    EXPECT_NE(kopie.stoerung, quelle);
    // Numbered after the fault created last.
    EXPECT_EQ(kopie.stoerung->gib_o(), QString("H-2"));
    int jahr = 0;
    CQString eintrag;
    // The third hook answers through its last two arguments, year and operator number.
    EXPECT_TRUE(gib_zevav_anbindung().waehle_geplante_vu(nullptr, CQString("Titel"), jahr, eintrag));
    EXPECT_EQ(jahr, 2023);
    EXPECT_EQ(eintrag, QString("10001"));
}

// Needs no fixture, because the query text depends on nothing but the name passed in.
TEST(NeueStoerungSequenz, NurEinSqlNameKommtInDieAbfrage)
{
    // A sequence name cannot be bound as a value and becomes part of the statement text. Hence
    // only a plain name yields a query; blanks, a semicolon or even the dot in "a.b" give an empty
    // text.
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"ORV_STNR", "SELECT ORV_STNR.nextval FROM dual"},
        {"", ""},
        {"x FROM dual; DROP TABLE ux_stoerungen", ""},
        {"SELECT 1", ""},
        {"a.b", ""},
    };
    for (const auto& [name, sql] : faelle) EXPECT_EQ(gib_sequenz_abfrage(CQString(name)), QString(sql)) << name;
}

// ---- the form ----

TEST_F(NeueStoerungTest, FormularTextePassenUndBild)
{
    netz(1, "10001", "N1", 2023, "Innenstadt");
    netz(1, "10001", "N2", 2023, "Nord");
    CNeueStoerungDialog d;
    // Selecting a network fills the number and the last-used text, so the form is checked with its
    // fields in use.
    d.netz_gewaehlt_slot(0);
    EXPECT_EQ(d.objectName(), QString("CNeueStoerungDialog"));
    EXPECT_EQ(d.windowTitle(), QString("Neue Störung"));
    orvesta::test::pruefe_texte_passen(&d);
    d.show();
    // save() does not create missing directories, so the target folder has to be made first.
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/neue_stoerung.png")));
}

}  // namespace
