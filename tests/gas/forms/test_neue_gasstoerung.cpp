// The new gas fault dialog offscreen: years, operators and nets offered,
// the number proposal, each refused entry's warning, the record built for a
// new fault or message, renaming and the key handed back.
#include "tests/gas/forms/neuanlage_testhilfen.h"

#include "gas/forms/cneuegasstoerung.h"
#include "gas/forms/gas_neuanlage_registrierung.h"
#include "gas/gas_befehl_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace orvesta::test {
namespace {

// Drives the fault dialog through its public widgets and slots and compares the offered entries,
// the collected warnings and the record or key that comes out. The nets, faults and switches of a
// test have to exist before the dialog is constructed, because the constructor already fills the
// year box. After that, settings() opens it for a new fault, while setze_stoerung() opens it to
// rename, copy or convert an existing one. check() then either accepts or warns and leaves the
// dialog open. An accepted new fault is fetched with gib_stoerung(), a renamed one as key and
// number with results().
class NeueGasStoerungTest : public GasNeuanlageTest {
protected:
    void SetUp() override
    {
        // Runs before the switch is set, so E_NEIN holds whatever the base set-up does. With
        // E_NEIN the dialog makes faults, which need an operator and a net.
        GasNeuanlageTest::SetUp();
        gib_sv_gas_meldungen().setze_wert(E_NEIN);
    }
    void TearDown() override
    {
        // The switch outlives the fixture object, so E_JA is put back to keep E_NEIN from leaking
        // into later tests of the same process.
        gib_sv_gas_meldungen().setze_wert(E_JA);
        GasNeuanlageTest::TearDown();
    }
    // Puts a fault into the model as if it had been loaded. It takes the key of its net, so year,
    // operator and pressure stage agree with it, and the number proposal and the duplicate check
    // of the dialog then see it. The model list keeps the pointer, so a test must not delete it.
    static CGasStoerung* stoerung(CGasNetz* n, const char* nummer)
    {
        auto* s = new CGasStoerung(n->gib_schluessel());
        s->setze_nummer(CQString(nummer));
        s->setze_netz(n);
        CGasStoerung::fuege_geladene_stoerung_hinzu(s);
        return s;
    }
    // Keeps the order of the box, so a comparison with the result checks the sorting as well as
    // the content.
    static QStringList eintraege(const CComboBox* box)
    {
        QStringList texte;
        for (int i = 0; i < box->count(); ++i) texte << box->itemText(i);
        return texte;
    }
};

TEST_F(NeueGasStoerungTest, JahreBetreiberUndNetze)
{
    netz("222", "N5", 2, 2024, 0, "Mitte");
    netz("222", "N1", 11, 2024, 0, "Alt");
    netz("222", "N9", 0, 2024, 0, "Ost");
    netz("222", "N7", 99999999, 2024, 0, "Ohne");
    // G1 would be listed for 222 in 2024 if its write permission were not withdrawn here.
    netz("222", "G1", 3, 2024, 0, "Gesperrt")->setze_stoerung_schreibrecht(false);
    netz("111", "A1", 3, 2024, 0, "Nord");
    // The same net in a second year gives the year box its second entry, and two entries are what
    // keep that box enabled.
    netz("111", "A1", 3, 2019, 0, "Nord");
    gib_sv_gas_netz_zuletzt_verwendet().setze_qwert(CQString("N5"));
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    // Read before settings(): the years come from the constructor, while the operator box stays
    // hidden until settings() has run.
    EXPECT_EQ(eintraege(d.fjahrCombo), (QStringList{"2019", "2024"}));
    EXPECT_EQ(d.fjahrCombo->currentText(), "2024");
    EXPECT_TRUE(d.fjahrCombo->isEnabled());
    EXPECT_FALSE(d.fnbCombo->isVisibleTo(&d));
    d.settings(CGasSchluessel());
    EXPECT_EQ(d.windowTitle(), "Neue Störung");
    EXPECT_TRUE(d.fnbCombo->isVisibleTo(&d));
    EXPECT_EQ(eintraege(d.fnbCombo), (QStringList{"111 Stadtwerke Nord", "222 Gasversorgung Süd"}));
    EXPECT_EQ(d.fnbCombo->currentText(), "222 Gasversorgung Süd");
    // By code text ("0", "0" for unset, "11", "2"), without the net lacking
    // the write permission; the last used net is current.
    EXPECT_EQ(eintraege(d.fnetzCombo), (QStringList{"N7 () Ohne", "N9 (<= 0.025 bar) Ost", "N1 (ND) Alt",
                                                   "N5 (> 0.1 <= 1 bar) Mitte"}));
    EXPECT_EQ(d.fnetzCombo->currentText(), "N5 (> 0.1 <= 1 bar) Mitte");
    // No fault exists yet, so the proposal starts at 00001.
    EXPECT_EQ(d.fstoerungsnr->text(), "00001");
    EXPECT_EQ(d.gib_netzbetreibernummer(), "222");
    EXPECT_EQ(d.gib_netznummer(), "N5");
    foto(&d, "gas_neue_stoerung.png");
}

TEST_F(NeueGasStoerungTest, MeldungenOhneBetreiberzeilen)
{
    // Has to precede the constructor, since the dialog is to be built for messages instead of
    // faults.
    gib_sv_gas_meldungen().setze_wert(E_JA);
    netz("222", "N5", 2);
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    d.settings(CGasSchluessel());
    EXPECT_EQ(d.windowTitle(), "Neue Meldung");
    EXPECT_FALSE(d.fnbCombo->isVisibleTo(&d));
    EXPECT_FALSE(d.fnetzCombo->isVisibleTo(&d));
    // One year only: the year box is fixed.
    EXPECT_FALSE(d.fjahrCombo->isEnabled());
    // Has to exist before check() runs, because it collects the texts and titles of the boxes that
    // check() opens.
    CBoxAntworten boxen;
    d.check();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    // gib_stoerung() hands the new record to the caller, who has to delete it. The assertion above
    // comes first because after a refusal the result is null.
    std::unique_ptr<CGasStoerung> s(d.gib_stoerung());
    ASSERT_NE(s, nullptr);
    // A message belongs to no net: its key gets stage 99 and the message text in place of operator
    // and net number, and the net pointer stays null although N5 exists.
    EXPECT_EQ(s->gib_schluessel().gib_druckstufe(), 99);
    EXPECT_EQ(s->gib_evunummer(), gib_text_meldung());
    EXPECT_EQ(s->gib_netznummer(), gib_text_meldung());
    EXPECT_EQ(s->gib_schluessel().gib_jahr(), 2024);
    EXPECT_EQ(s->gib_nummer(), "00001");
    EXPECT_EQ(s->gib_netz(), nullptr);
}

TEST_F(NeueGasStoerungTest, NeueStoerungMitNetzUndSpalten)
{
    CGasNetz* n = netz("222", "N5", 2);
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    d.settings(CGasSchluessel());
    // A typed number replaces the proposal and need not have its five-digit form.
    d.fstoerungsnr->setText(QStringLiteral("S-17"));
    CBoxAntworten boxen;
    d.check();
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    std::unique_ptr<CGasStoerung> s(d.gib_stoerung());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gib_netz(), n);
    EXPECT_EQ(s->gib_schluessel().gib_druckstufe(), 2);
    EXPECT_EQ(s->gib_evunummer(), "222");
    EXPECT_EQ(s->gib_netznummer(), "N5");
    EXPECT_EQ(s->gib_nummer(), "S-17");
    // The key values are also written to columns of the record, next to the defaults for a new
    // fault: alarm level 1, relevant for statistics only, with creator and creation time filled
    // in.
    EXPECT_EQ(s->gib_string(e_gs_s_evunummer), "222");
    EXPECT_EQ(s->gib_int(e_gs_i_jahr), 2024);
    EXPECT_EQ(s->gib_string(e_gs_s_meld_alarmstufe), "1");
    EXPECT_FALSE(s->gib_bool(e_gs_b_DVGWrelevant));
    EXPECT_FALSE(s->gib_bool(e_gs_b_BNArelevant));
    EXPECT_TRUE(s->gib_bool(e_gs_b_Statistikrelevant));
    EXPECT_FALSE(s->gib_string(e_gs_s_ersteller).isEmpty());
    EXPECT_FALSE(s->gib_zeit(e_gs_v_erstelldatum).ist_ungueltig());
    // Accepting also remembers operator and net. The remembered net is the one that a later dialog
    // preselects.
    EXPECT_EQ(gib_sv_gas_evu_zuletzt_verwendet().gib_qwert(), "222");
    EXPECT_EQ(gib_sv_gas_netz_zuletzt_verwendet().gib_qwert(), "N5");
}

TEST_F(NeueGasStoerungTest, PruefungLehntAbUndSchlaegtNeuVor)
{
    CGasNetz* n = netz("222", "N5", 2);
    stoerung(n, "00007");
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    d.settings(CGasSchluessel());
    // The proposal is the last number plus one with its width kept, so 00007 gives 00008.
    EXPECT_EQ(d.fstoerungsnr->text(), "00008");
    {
        d.fstoerungsnr->setText(QStringLiteral("00007"));
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Störungsnummer bereits vorhanden (Jahr) !"}));
        EXPECT_EQ(boxen.titel(), (QStringList{"Störungsnummer nicht akzeptiert"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
        // The refused number does not stay in the field: check() replaces it with the next
        // proposal, so a second OK could succeed.
        EXPECT_EQ(d.fstoerungsnr->text(), "00008");
        EXPECT_EQ(d.gib_stoerung(), nullptr);
    }
    {
        // No record without number.
        d.fstoerungsnr->setText(QString());
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Bitte geben Sie eine Störungsnummer ein !"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.fstoerungsnr->text(), "00008");
    }
    {
        // An operator without nets: both key warnings, then the number step.
        CGasNetze::neuesNetz(CGasSchluessel(3, CQString("333"), CQString("Z1"), 2024))->setze_stoerung_schreibrecht(false);
        // The boxes were filled before 333 existed, so the year slot is run again to read
        // operators and nets anew. The list is then 222, 333, which makes 333 index 1.
        d.jahrgewaehlt_slot(QStringLiteral("2024"));
        d.fnbCombo->setCurrentIndex(1);
        d.netzbetreiber_slot(1);
        ASSERT_EQ(d.fnbCombo->currentText().left(3), "333");
        // The only net of 333 lacks the write permission. The operator is offered all the same,
        // but its net list is empty.
        EXPECT_EQ(d.fnetzCombo->count(), 0);
        CBoxAntworten boxen;
        d.check();
        EXPECT_EQ(boxen.texte(), (QStringList{"Bitte wählen Sie einen Netzbetreiber aus !",
                                              "Bitte geben Sie eine Netznummer ein !"}));
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
}

TEST_F(NeueGasStoerungTest, OhneRechtNurMitSchreibbaremNetz)
{
    CGasNetz* n = netz("222", "N5", 2);
    n->setze_stoerung_schreibrecht(false);
    // Together with the read-only net this leaves the user no way to create a fault: neither the
    // general right nor a writable net is there.
    CUserMan::setze_b_wstoe(false);
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    d.settings(CGasSchluessel());
    CBoxAntworten boxen;
    d.check();
    EXPECT_EQ(boxen.texte(), (QStringList{"Sie haben keine Berechtigung zum Anlegen von Ereignissen !"}));
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The rights are still missing, yet no box appears, so the connection is tested before the
    // rights and its failure ends check() without a warning from the dialog.
    fzugriff->verbunden = false;
    boxen.leere();
    d.check();
    EXPECT_TRUE(boxen.texte().isEmpty());
    EXPECT_NE(d.result(), QDialog::Accepted);
}

TEST_F(NeueGasStoerungTest, UmbenennenBehaeltEigeneNummer)
{
    CGasNetz* n = netz("222", "N5", 2);
    CGasStoerung* quelle = stoerung(n, "00007");
    stoerung(n, "00009");
    CNeueGasStoerung d(nullptr, CQString("StoerungUmbenennen"));
    d.setze_stoerung(quelle, CNeueGasStoerung::umbenennen);
    EXPECT_EQ(d.windowTitle(), "Störung umbenennen");
    EXPECT_EQ(d.fnetzCombo->currentText(), "N5 (> 0.1 <= 1 bar) ");
    // The number is already taken, but by the renamed record itself. The duplicate check has to
    // leave that record out, or a rename could not keep its number.
    d.fstoerungsnr->setText(QStringLiteral("00007"));
    {
        CBoxAntworten boxen;
        d.check();
        EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join('|').toStdString();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    CGasSchluessel k;
    CQString nummer;
    d.results(&k, nummer);
    EXPECT_EQ(nummer, "00007");
    EXPECT_EQ(k.gib_evunummer(), "222");
    EXPECT_EQ(k.gib_netznummer(), "N5");
    EXPECT_EQ(k.gib_druckstufe(), 2);
    EXPECT_EQ(k.gib_jahr(), 2024);
    // Copying to a taken number is refused.
    CNeueGasStoerung kopie(nullptr, CQString("StoerungKopiere"));
    kopie.setze_stoerung(quelle, CNeueGasStoerung::kopieren);
    EXPECT_EQ(kopie.windowTitle(), "Störung kopieren");
    // 00009 belongs to the other fault. A copy gets no exemption for existing numbers.
    kopie.fstoerungsnr->setText(QStringLiteral("00009"));
    CBoxAntworten boxen;
    kopie.check();
    EXPECT_EQ(boxen.texte(), (QStringList{"Störungsnummer bereits vorhanden (Jahr) !"}));
    EXPECT_NE(kopie.result(), QDialog::Accepted);
}

TEST_F(NeueGasStoerungTest, MeldungZurStoerungOhneNummernzeile)
{
    netz("222", "N5", 2);
    netz("222", "N6", 2);
    auto* m = new CGasStoerung(CGasSchluessel(99, CQString("222"), gib_text_meldung(), 2024));
    m->setze_nummer(CQString("M1"));
    CGasStoerung::fuege_geladene_stoerung_hinzu(m);
    CNeueGasStoerung d(nullptr, CQString("StoerungKopiere"));
    // The third argument carries the wanted target: operator 222 and net N6, with stage and year
    // left open as 99999999 and 0. N6 is therefore current although N5 is listed too.
    d.setze_stoerung(m, CNeueGasStoerung::meldung_zu_stoerung, CGasSchluessel(99999999, CQString("222"), CQString("N6"), 0));
    EXPECT_FALSE(d.fstoerungsnr->isVisibleTo(&d));
    EXPECT_TRUE(d.fnetzCombo->isVisibleTo(&d));
    EXPECT_EQ(d.gib_netznummer(), "N6");
    // Without a proposal (the last number ends in a letter) the number row
    // comes back so that the user can give one.
    auto* z = new CGasStoerung(CGasSchluessel(2, CQString("222"), CQString("N5"), 2024));
    z->setze_nummer(CQString("X9A"));
    CZeitVDN spaet;
    // The date in 2030 makes this fault the newest, so its number X9A is the one the proposal has
    // to continue.
    spaet.setze_qdatetime(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    z->setze_zeit(e_gs_v_erstelldatum, spaet);
    CGasStoerung::fuege_geladene_stoerung_hinzu(z);
    // Empties the hidden field, so that check() must find a number itself.
    d.fstoerungsnr->setText(QString());
    CBoxAntworten boxen;
    d.check();
    EXPECT_EQ(boxen.texte(), (QStringList{"Bitte geben Sie eine Störungsnummer ein !"}));
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_TRUE(d.fstoerungsnr->isVisibleTo(&d));
    EXPECT_EQ(d.fstoerungsnr->text(), "");
}

TEST_F(NeueGasStoerungTest, RegistrierterDialogUebergibtDieNeueStoerung)
{
    netz("222", "N5", 2);
    registriere_gas_neuanlage_dialoge();
    const FGasNeueStoerungDialog dialog = gib_gas_neue_stoerung_dialog();
    ASSERT_TRUE(static_cast<bool>(dialog));
    // The dialog call below blocks in its own event loop. The timer is set beforehand and fires
    // inside that loop, where it finds the open dialog and presses OK; set afterwards it would
    // come too late.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<CNeueGasStoerung*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->objectName(), "NeueGasStoerung");
        d->bNNOk->click();
    });
    CGasSchluessel k;
    SGasNeueStoerungErgebnis e = dialog(nullptr, 0, k, nullptr);
    EXPECT_TRUE(e.angenommen);
    ASSERT_NE(e.stoerung, nullptr);
    EXPECT_EQ(e.stoerung->gib_nummer(), "00001");
    EXPECT_FALSE(e.wartenmodus);
    // The registrations are process-wide. One call installed the dialogs for faults, nets and
    // odorisations, so each is taken out again before other tests run.
    registriere_gas_neue_stoerung_dialog(FGasNeueStoerungDialog());
    gib_gas_befehlsdienste().netz_dialog = nullptr;
    gib_gas_befehlsdienste().odorierung_dialog = nullptr;
}

// Inherits set-up and helpers and changes only the customer version. With 25 the dialog offers the
// check box for the control room mode.
class NeueGasStoerungZobrelTest : public NeueGasStoerungTest {
protected:
    unsigned kundenversion() const override { return 25; }
};

TEST_F(NeueGasStoerungZobrelTest, WartenmodusAngeboten)
{
    netz("222", "N5", 2);
    CNeueGasStoerung d(nullptr, CQString("NeueGasStoerung"));
    // Checked before settings(), so the constructor alone shows the box and ticks it.
    EXPECT_TRUE(d.fleitsystemBox->isVisibleTo(&d));
    EXPECT_TRUE(d.ist_wartenmodus());
    EXPECT_EQ(d.fleitsystemLabel->text(), "Wartenmodus");
    d.settings(CGasSchluessel());
    foto(&d, "gas_neue_stoerung_wartenmodus.png");
}

}  // namespace
}  // namespace orvesta::test
