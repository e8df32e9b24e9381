// The district-heating filter dialogs: the fault filter filled from each
// mode, "Sichern" writing the record, "Filter zurücksetzen" and "Abbruch";
// the network filter's normalised list, its rows without a database, the
// removal of marked networks, and "Netzauswahl", which drops stale ids only
// when the networks could be read.
#include "tests/fernwaerme/db/fw_filter_testhilfen.h"
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"
#include "tests/support/testhilfen.h"

#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "fernwaerme/navigation/cfwnetzfilter.h"
#include "fernwaerme/navigation/cfwstoerungsfilter.h"

#include "foundation/steuer/cqstringsteuer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orvesta::test;

namespace {

class FWFilterDialog : public ImTempVerzeichnis {
protected:
    void SetUp() override { registriere_fernwaerme_einstellungen(); }
    CFWFilterZurueck fzurueck;
};

QStringList spalte(const QStandardItemModel* modell, int s)
{
    QStringList werte;
    for (int z = 0; z < modell->rowCount(); ++z) werte << modell->index(z, s).data().toString();
    return werte;
}

// Rejects the next modal dialog (the network selection) once it shows.
void schliesse_auswahl()
{
    QTimer::singleShot(50, [] {
        if (auto* fenster = qobject_cast<QDialog*>(QApplication::activeModalWidget())) fenster->reject();
    });
}

TEST_F(FWFilterDialog, StoerungsfilterFuelltSichJeAuswahlart)
{
    struct SFall {
        unsigned art;
        QRadioButton* CFWStoerungsfilter::*knopf;
        bool felder;
        bool fenster;
    };
    const SFall faelle[] = {{0, &CFWStoerungsfilter::fanzahlalleButton, false, false},
                            {1, &CFWStoerungsfilter::fzeitbereichButton, true, false},
                            {2, &CFWStoerungsfilter::fzeitfensterButton, false, true},
                            {7, &CFWStoerungsfilter::fanzahlalleButton, false, false}};
    setze_fw_filter_zeit_von(QStringLiteral("02.03.2023 04:05:06"));
    setze_fw_filter_zeit_bis(QStringLiteral("31.12.2023 23:00:00"));
    for (const SFall& f : faelle) {
        setze_fw_filter_auswahlart(f.art);
        CFWStoerungsfilter d(nullptr, QStringLiteral("FernwärmeStörungsfilter"));
        EXPECT_EQ(d.objectName(), QStringLiteral("ui_FWStoerungsfilter"));
        EXPECT_TRUE((d.*f.knopf)->isChecked()) << f.art;
        EXPECT_EQ(d.fvondateTimeEdit->isEnabled(), f.felder) << f.art;
        EXPECT_EQ(d.fgruppezeitfenster->isEnabled(), f.fenster) << f.art;
        EXPECT_EQ(d.fvondateTimeEdit->dateTime(), QDateTime(QDate(2023, 3, 2), QTime(4, 5, 6)));
        EXPECT_EQ(d.fbisdateTimeEdit->dateTime(), QDateTime(QDate(2023, 12, 31), QTime(23, 0, 0)));
    }
    // A mode the dialog does not offer is saved as 0.
    CFWStoerungsfilter d(nullptr);
    d.buttonSave->click();
    EXPECT_EQ(gib_fw_filter_auswahlart(), 0u);
    for (const auto& [gespeichert, gezeigt] : {std::pair<unsigned, int>{0, 1}, {20, 12}, {7, 7}}) {
        setze_fw_filter_monate(gespeichert);
        CFWStoerungsfilter m(nullptr);
        EXPECT_EQ(m.fmonatespinBox->value(), gezeigt);
        m.buttonSave->click();
        EXPECT_EQ(gib_fw_filter_monate(), static_cast<unsigned>(gezeigt));
    }
}

TEST_F(FWFilterDialog, SichernSchreibtDenSatz)
{
    CFWStoerungsfilter d(nullptr);
    d.show();
    d.fzeitfensterButton->click();
    d.fmonatespinBox->setValue(4);
    d.cBmonate_zukunft->setChecked(false);
    d.fvondateTimeEdit->setDateTime(QDateTime(QDate(2021, 2, 3), QTime(4, 5, 6, 789)));
    d.fbisdateTimeEdit->setDateTime(QDateTime(QDate(2020, 11, 12), QTime(13, 14, 15)));
    d.buttonSave->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(gib_fw_filter_aktiv());
    EXPECT_EQ(gib_fw_filter_auswahlart(), 2u);
    EXPECT_EQ(gib_fw_filter_monate(), 4u);
    EXPECT_FALSE(gib_fw_filter_zukuenftige());
    // Milliseconds dropped; start after end stored as entered.
    EXPECT_EQ(gib_sv_fernwaermefilter_zeitbereich_von().gib_wert(), "03.02.2021 04:05:06");
    EXPECT_EQ(gib_sv_fernwaermefilter_zeitbereich_bis().gib_wert(), "12.11.2020 13:14:15");
    EXPECT_FALSE(CFWStoerungsfilter::ist_inaktiv());
}

TEST_F(FWFilterDialog, ZuruecksetzenUndAbbruchLassenDenSatz)
{
    setze_fw_filter_auswahlart(1);
    setze_fw_filter_monate(4);
    {
        CFWStoerungsfilter d(nullptr);
        d.ButtonClear->click();
        EXPECT_TRUE(d.fanzahlalleButton->isChecked());
        d.ffiltercheck->setChecked(false);
        d.ButtonAbbruch->click();
    }
    EXPECT_TRUE(gib_fw_filter_aktiv());
    EXPECT_EQ(gib_fw_filter_auswahlart(), 1u);
    EXPECT_EQ(gib_fw_filter_monate(), 4u);
    CFWStoerungsfilter d(nullptr);
    d.ButtonClear->click();
    d.buttonSave->click();
    EXPECT_EQ(gib_fw_filter_auswahlart(), 0u);
    EXPECT_TRUE(CFWStoerungsfilter::ist_inaktiv());
}

TEST_F(FWFilterDialog, StoerungsfilterTexteUndBildschirmfoto)
{
    setze_fw_filter_auswahlart(1);
    CFWStoerungsfilter d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("FWstörungsauswahlfilter"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fw_stoerungsfilter.png")));
}

// ---- network filter without database: the rows hold the ids only

TEST_F(FWFilterDialog, NetzfilterNormalisiertUndAbbruchStelltWiederHer)
{
    setze_fw_netzfilter_netze(QStringLiteral("12;;40;"));
    setze_fw_netzfilter_aktiv(true);
    CLogMitschnitt log;
    CFWNetzfilter d(nullptr, QStringLiteral("FernwärmeNetzfilter"));
    EXPECT_EQ(d.objectName(), QStringLiteral("ui_FWNetzfilter"));
    EXPECT_TRUE(d.fNetzfiltercheck->isChecked());
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("12;40;"));
    EXPECT_EQ(spalte(d.gib_modell(), 4), (QStringList{QStringLiteral("12"), QStringLiteral("40")}));
    EXPECT_EQ(spalte(d.gib_modell(), 0), (QStringList{QString(), QString()}));
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Datenbank ist nicht verbunden !")).size(), 1);
    fuege_fw_netzfilter_netz_hinzu(QStringLiteral("7"));
    d.fNetzfiltercheck->setChecked(false);
    d.ButtonAbbruch->click();
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("12;40;"));
    EXPECT_TRUE(gib_fw_netzfilter_aktiv());
}

TEST_F(FWFilterDialog, NetzauswahlOhneDatenbankBehaeltDieListe)
{
    setze_fw_netzfilter_netze(QStringLiteral("12;40;"));
    CFWNetzfilter d(nullptr);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("12;40;"));
}

TEST_F(FWFilterDialog, EntfernenMarkierterNetzeSchaltetLeerenFilterAb)
{
    setze_fw_netzfilter_netze(QStringLiteral("312;45;12;"));
    setze_fw_netzfilter_aktiv(true);
    CFWNetzfilter d(nullptr);
    d.show();
    ASSERT_EQ(d.gib_modell()->rowCount(), 3);
    QItemSelectionModel* auswahl = d.netzView->selectionModel();
    for (int z = 0; z < 3; ++z)
        if (d.netzView->model()->index(z, 4).data().toString() != QStringLiteral("312"))
            auswahl->select(d.netzView->model()->index(z, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    d.ButtonClear->click();
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("312;"));
    EXPECT_TRUE(gib_fw_netzfilter_aktiv());
    d.netzView->selectAll();
    d.ButtonClear->click();
    EXPECT_EQ(gib_fw_netzfilter_netze(), QString());
    EXPECT_FALSE(d.fNetzfiltercheck->isChecked());
    EXPECT_FALSE(gib_fw_netzfilter_aktiv());

    setze_fw_netzfilter_netze(QStringLiteral("5;"));
    CFWNetzfilter leer(nullptr);
    leer.show();
    QString text;
    QTimer::singleShot(0, [&text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->buttons().first()->click();
        }
    });
    leer.ButtonClear->click();
    EXPECT_EQ(text, QStringLiteral("Kein Netz ausgewählt !"));
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("5;"));
}

TEST_F(FWFilterDialog, NetzfilterTexteUndBildschirmfoto)
{
    setze_fw_netzfilter_netze(QStringLiteral("12;15;"));
    CFWNetzfilter d(nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Netzauswahlfilter"));
    EXPECT_TRUE(d.buttonFilter->isDefault());
    EXPECT_TRUE(pruefe_texte_passen(&d));
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme"));
    EXPECT_TRUE(d.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/fernwaerme/fw_netzfilter.png")));
}

// ---- network filter against a database

class FWNetzfilterDb : public FWDbTest {
protected:
    void SetUp() override
    {
        FWDbTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        registriere_fernwaerme_einstellungen();
        setze_fw_filter_zurueck();
        ASSERT_TRUE(fs->netz(3, 2024, QStringLiteral(" E1 "), QStringLiteral("N1")));
        ASSERT_TRUE(fs->netz(12, 2023, QStringLiteral("E2"), QStringLiteral("")));
        ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='Ost' WHERE %3=3")
                                .arg(fs->tabelle(e_t_FWnetze), fs->spalte(e_t_FWnetze, e_fn_s_netzname),
                                     fs->spalte(e_t_FWnetze, e_fn_r_id))));
        // A network without year is neither shown nor offered.
        ASSERT_TRUE(fs->sql(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (20,'N9')")
                                .arg(fs->tabelle(e_t_FWnetze), fs->spalte(e_t_FWnetze, e_fn_r_id),
                                     fs->spalte(e_t_FWnetze, e_fn_s_netz_nr))));
    }
    void TearDown() override
    {
        setze_fw_filter_zurueck();
        FWDbTest::TearDown();
    }
};

TEST_P(FWNetzfilterDb, ZeilentexteDerNetztabelle)
{
    std::set<int> ids;
    std::set<CQString> alle;
    EXPECT_TRUE(CFWNetzfilter::gib_netz_liste(alle, true, ids));
    EXPECT_EQ(ids, (std::set<int>{3, 12, 20}));
    EXPECT_EQ(alle, (std::set<CQString>{CQString("2023;;;;12"), CQString("2024;E1;N1;Ost;3")}));
    std::set<int> nur{12, 99};
    std::set<CQString> zeilen;
    EXPECT_TRUE(CFWNetzfilter::gib_netz_liste(zeilen, false, nur));
    EXPECT_EQ(zeilen, std::set<CQString>{CQString("2023;;;;12")});
}

TEST_P(FWNetzfilterDb, NetzauswahlEntferntNurVerschwundeneNetze)
{
    setze_fw_netzfilter_netze(QStringLiteral("12;77;20;3;"));
    CFWNetzfilter d(nullptr);
    EXPECT_EQ(d.gib_modell()->rowCount(), 2);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    // 20 has no year but exists; 77 is gone.
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("3;12;20;"));
}

TEST_P(FWNetzfilterDb, FehlgeschlageneAbfrageBehaeltDieListe)
{
    setze_fw_netzfilter_netze(QStringLiteral("3;77;"));
    ASSERT_TRUE(fs->sql(QStringLiteral("DROP TABLE %1").arg(fs->tabelle(e_t_FWnetze))));
    std::set<int> ids;
    std::set<CQString> zeilen;
    CLogMitschnitt log;
    EXPECT_FALSE(CFWNetzfilter::gib_netz_liste(zeilen, true, ids));
    EXPECT_TRUE(zeilen.empty());
    EXPECT_GE(log.zeilen.filter(QStringLiteral("Fehler beim Zugriff auf Netzdaten")).size(), 1);
    CFWNetzfilter d(nullptr);
    schliesse_auswahl();
    d.NetzauswahlSlot();
    EXPECT_EQ(gib_fw_netzfilter_netze(), QStringLiteral("3;77;"));
}

FW_DB_TESTS(FWNetzfilterDb);

}  // namespace
