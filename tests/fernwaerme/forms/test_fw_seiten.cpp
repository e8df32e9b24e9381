// The event and forwarding pages of the district-heating fault form: nothing
// written before a fault or while showing one, every edit into the record,
// a report time outside the accepted years still stored, the address
// take-over in both directions (filled values only), the creator as taker in
// customer version 27, the time pre-fill and the clear and now buttons.
#include "fernwaerme/forms/cfwereignis_widget.h"
#include "fernwaerme/forms/cfwweiterleitung_widget.h"
#include "tests/fernwaerme/forms/fw_formular_testhilfen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/ctextedit.h"
#include "foundation/widgets/czeitvdn.h"
#include "users/rechte/cmitarbeiter.h"

#include <QFile>
#include <QPushButton>

#include <cstdlib>

namespace orvesta::test {
namespace {

class FWSeiten : public FWFormularTest {
protected:
    void SetUp() override
    {
        FWFormularTest::SetUp();
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(2);
        fkunde = gib_ovmisc_kundenversion();
        fnetz = gespeichertes_netz();
        fstoerung = gespeicherte_stoerung(fnetz.get());
    }
    void TearDown() override
    {
        loesche_mitarbeiterlisten();
        setze_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
        fstoerung.reset();
        fnetz.reset();
        FWFormularTest::TearDown();
    }
    CFWStoerung& s() { return *fstoerung; }
    QString text(int spalte) { return QString(s().gib_string(spalte)); }

    std::unique_ptr<CFWNetz> fnetz;
    std::unique_ptr<CFWStoerung> fstoerung;
    unsigned fkunde = 0;
    int fmodus = 0;
};

TEST_P(FWSeiten, EreignisZeigtOhneZuSchreibenUndSchreibtJedeEingabe)
{
    CFWEreignis_widget seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_FWEreignis"));
    // Without a fault the fields change only themselves.
    seite.form.fMName->setText(QStringLiteral("niemand"));
    s().setze_string(e_fs_s_meld_name, CQString("Herr Weber"));
    s().setze_meldungstext(CQString("eins"));
    s().setze_kommentar(CQString("Befund"));
    const CQString kommentar_vorher = s().gib_kommentartext();
    seite.setze_stoerung(&s());
    EXPECT_EQ(seite.form.fMName->text(), QStringLiteral("Herr Weber"));
    EXPECT_EQ(seite.form.fMeldungstext->toPlainText(), QStringLiteral("eins"));
    EXPECT_EQ(QString(s().gib_kommentartext()), QString(kommentar_vorher));
    // The proposed report time is only shown.
    EXPECT_TRUE(s().gib_zeit(e_fs_v_meld_zeit).ist_ungueltig());

    const std::pair<CLineEdit*, int> felder[] = {
        {seite.form.fMErfasser, e_fs_s_meld_erfasser}, {seite.form.fMTelefon, e_fs_s_meld_telefon},
        {seite.form.fMStrasse, e_fs_s_meld_strasse},   {seite.form.fMHausnummer, e_fs_s_meld_hausnr},
        {seite.form.fMPLZ, e_fs_s_meld_plz},           {seite.form.fMOrt, e_fs_s_meld_ort},
        {seite.form.fMOrtsteil, e_fs_s_meld_ortsteil}, {seite.form.fSName, e_fs_s_stoer_name},
        {seite.form.fSStrasse, e_fs_s_stoer_strasse},  {seite.form.fSHausnummer, e_fs_s_stoer_hausnr},
        {seite.form.fSPLZ, e_fs_s_stoer_plz},          {seite.form.fSOrt, e_fs_s_stoer_ort},
        {seite.form.fSOrtsteil, e_fs_s_stoer_ortsteil}};
    for (const auto& [feld, spalte] : felder) {
        feld->setText(QStringLiteral("Wert %1").arg(spalte));
        EXPECT_EQ(text(spalte), QStringLiteral("Wert %1").arg(spalte)) << spalte;
    }
    // The description keeps the other text blocks.
    seite.form.fMeldungstext->setPlainText(QStringLiteral("zwei"));
    EXPECT_EQ(QString(s().gib_meldungstext()), QStringLiteral("zwei"));
    EXPECT_EQ(QString(s().gib_kommentar()), QStringLiteral("Befund"));
    seite.form.eInhaltMeldung->setEditText(QStringLiteral("Kein Warmwasser"));
    EXPECT_EQ(text(e_fs_s_meld_inhalt), QStringLiteral("Kein Warmwasser"));
    seite.resize(seite.sizeHint());
    pruefe_texte_passen(&seite);
}

TEST_P(FWSeiten, MeldezeitAusserhalbDerJahreWirdTrotzdemGespeichert)
{
    CFWEreignis_widget seite;
    seite.setze_stoerung(&s());
    seite.form.fMeldungszeitpunkt2->setze_wert(QDateTime(QDate(2026, 6, 1), QTime(9, 30)));
    EXPECT_EQ(s().gib_zeit(e_fs_v_meld_zeit).gib_qdatetime(), QDateTime(QDate(2026, 6, 1), QTime(9, 30)));

    seite.form.fMeldungszeitpunkt2pB->click();
    const QDateTime jetzt = s().gib_zeit(e_fs_v_meld_zeit).gib_qdatetime();
    EXPECT_LE(std::abs(jetzt.secsTo(QDateTime::currentDateTime())), 120);
}

TEST_P(FWSeiten, UebernahmeNimmtNurGefuellteWerteInBeideRichtungen)
{
    struct SFall {
        bool vom_anrufer;
        const char* knopftext;
    };
    for (const SFall& fall : {SFall{false, "Daten vom Störungsort übernehmen"},
                              SFall{true, "Daten vom Anrufer übernehmen"}}) {
        CFWEinstellungFuerTest richtung("/Orvesta/Fernwaerme/Datenuebername_vom_Anrufer", fall.vom_anrufer);
        const int q_name = fall.vom_anrufer ? e_fs_s_meld_name : e_fs_s_stoer_name;
        const int z_name = fall.vom_anrufer ? e_fs_s_stoer_name : e_fs_s_meld_name;
        const int q_strasse = fall.vom_anrufer ? e_fs_s_meld_strasse : e_fs_s_stoer_strasse;
        const int z_strasse = fall.vom_anrufer ? e_fs_s_stoer_strasse : e_fs_s_meld_strasse;
        const int q_plz = fall.vom_anrufer ? e_fs_s_meld_plz : e_fs_s_stoer_plz;
        const int z_plz = fall.vom_anrufer ? e_fs_s_stoer_plz : e_fs_s_meld_plz;
        const int q_ort = fall.vom_anrufer ? e_fs_s_meld_ort : e_fs_s_stoer_ort;
        const int z_ort = fall.vom_anrufer ? e_fs_s_stoer_ort : e_fs_s_meld_ort;
        for (int spalte : {q_name, z_name, q_strasse, z_strasse, q_plz, z_plz, q_ort, z_ort})
            s().setze_string(spalte, CQString());
        s().setze_string(q_name, CQString("Quelle"));
        s().setze_string(z_name, CQString("Ziel bleibt"));
        s().setze_string(q_strasse, CQString("Ringstraße"));
        s().setze_string(q_plz, CQString("54290"));
        // The source has no place: the target keeps its own.
        s().setze_string(z_ort, CQString("Trier"));

        CFWEreignis_widget seite;
        EXPECT_EQ(seite.form.fuebernehmenAnruferpB->text(), QString::fromUtf8(fall.knopftext));
        seite.setze_stoerung(&s());
        seite.form.fuebernehmenAnruferpB->click();
        EXPECT_EQ(text(z_name), QStringLiteral("Ziel bleibt")) << fall.vom_anrufer;
        EXPECT_EQ(text(z_strasse), QStringLiteral("Ringstraße")) << fall.vom_anrufer;
        EXPECT_EQ(text(z_plz), QStringLiteral("54290")) << fall.vom_anrufer;
        EXPECT_EQ(text(z_ort), QStringLiteral("Trier")) << fall.vom_anrufer;
        CLineEdit* zielort = fall.vom_anrufer ? seite.form.fSOrt : seite.form.fMOrt;
        EXPECT_EQ(zielort->text(), QStringLiteral("Trier")) << fall.vom_anrufer;
        EXPECT_EQ(text(q_name), QStringLiteral("Quelle")) << fall.vom_anrufer;
    }
}

TEST_P(FWSeiten, KundeSiebenundzwanzigNimmtDenErstellerAlsErfasser)
{
    for (unsigned kunde : {0u, 27u}) {
        setze_kundenversion(kunde);
        s().setze_string(e_fs_s_meld_erfasser, CQString());
        CFWEreignis_widget seite;
        seite.setze_stoerung(&s());
        const QString erwartet = kunde == 27 ? QStringLiteral("anna") : QString();
        EXPECT_EQ(text(e_fs_s_meld_erfasser), erwartet) << kunde;
        EXPECT_EQ(seite.form.fMErfasser->text(), erwartet) << kunde;
    }
}

TEST_P(FWSeiten, WeiterleitungZeigtOhneZuSchreibenUndSchreibtJedeZeile)
{
    CFWWeiterleitung_widget seite;
    EXPECT_EQ(seite.objectName(), QStringLiteral("ui_FWWeiterleitung"));
    // Before a fault: only the widgets change.
    seite.form.fan[0]->setText(QStringLiteral("niemand"));
    seite.form.fanpB[0]->click();
    s().setze_string(e_fs_s_wl_an5, CQString("Polizei Revier"));
    s().setze_zeit(e_fs_v_wl_um5, CZeitVDN(3, 3, 2024, 10, 30, 0, 0));
    seite.setze_stoerung(&s());
    EXPECT_EQ(seite.form.fan[4]->text(), QStringLiteral("Polizei Revier"));
    EXPECT_EQ(QString(s().gib_string(e_fs_s_wl_an1)), QString());
    EXPECT_TRUE(s().gib_zeit(e_fs_v_wl_um1).ist_ungueltig());

    seite.form.fanC[4]->click();
    EXPECT_EQ(s().gib_zeit(e_fs_v_wl_um5).gib_jahr(), 3001);
    EXPECT_EQ(QString(s().gib_string(e_fs_s_wl_an5)), QStringLiteral("Polizei Revier"));

    // "Störungsbehebung abgeschlossen um" is column 149, hazard averted 150.
    seite.form.fabgeschlossenpB->click();
    EXPECT_LE(std::abs(s().gib_zeit(e_fs_v_wl_um10).gib_qdatetime().secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_TRUE(s().gib_zeit(e_fs_v_wl_um11).ist_ungueltig());
    seite.form.fgefahrenabwehrpB->click();
    EXPECT_FALSE(s().gib_zeit(e_fs_v_wl_um11).ist_ungueltig());
    seite.form.fan[8]->setText(QStringLiteral("Bereitschaft"));
    EXPECT_EQ(QString(s().gib_string(e_fs_s_wl_an9)), QStringLiteral("Bereitschaft"));
    seite.resize(seite.sizeHint());
    pruefe_texte_passen(&seite);
}

TEST_P(FWSeiten, NameOhneZeitNimmtDenMeldetagOderNurDasJahr)
{
    CFWWeiterleitung_widget seite;
    seite.setze_stoerung(&s());
    // Without a report time the field gets a value holding only the report
    // year; it shows no such date, so the record stays without time.
    seite.form.fan[5]->setText(QStringLiteral("F"));
    EXPECT_EQ(QString(s().gib_string(e_fs_s_wl_an6)), QStringLiteral("F"));
    EXPECT_TRUE(s().gib_zeit(e_fs_v_wl_um6).ist_ungueltig());

    s().setze_zeit(e_fs_v_meld_zeit, CZeitVDN(14, 3, 2024, 10, 17, 0, 0));
    seite.form.fan[4]->setText(QStringLiteral("P"));
    EXPECT_EQ(s().gib_zeit(e_fs_v_wl_um5).gib_qdatetime(), QDateTime(QDate(2024, 3, 14), QTime(0, 0)));
    // A set time stays.
    s().setze_zeit(e_fs_v_wl_um5, CZeitVDN(15, 3, 2024, 11, 0, 0, 0));
    seite.form.fan[4]->setText(QStringLiteral("Polizei"));
    EXPECT_EQ(s().gib_zeit(e_fs_v_wl_um5).gib_qdatetime(), QDateTime(QDate(2024, 3, 15), QTime(11, 0)));
}

TEST_P(FWSeiten, ListenzeilenFolgenIhrerEigenenListe)
{
    QFile datei(fverz.qpfad(QStringLiteral("fernwaerme_mitarbeiter.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("Meier;8\nSchulz;8\n");
    datei.close();
    lese_mitarbeiterlisten(CQString(datei.fileName()));
    s().setze_string(e_fs_s_wl_an8, CQString("Fremd"));
    CFWWeiterleitung_widget seite;
    seite.setze_stoerung(&s());
    ASSERT_TRUE(seite.ist_listenmodus(8));
    EXPECT_FALSE(seite.ist_listenmodus(9));
    EXPECT_TRUE(seite.form.ean[7]->isVisibleTo(&seite));
    EXPECT_FALSE(seite.form.fan[7]->isVisibleTo(&seite));
    EXPECT_TRUE(seite.form.fan[8]->isVisibleTo(&seite));
    EXPECT_EQ(seite.form.ean[7]->currentText(), QStringLiteral("Fremd"));
    seite.form.ean[7]->setEditText(QStringLiteral("Schulz"));
    EXPECT_EQ(QString(s().gib_string(e_fs_s_wl_an8)), QStringLiteral("Schulz"));
    EXPECT_TRUE(s().gib_zeit(e_fs_v_wl_um8).ist_ungueltig());
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, FWSeiten, ::testing::Values(CFWZweiSitzungen::SQLite), sektor_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
