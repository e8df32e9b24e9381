// The district-heating network and fault commands on a real database
// (SQLite and the private MariaDB): a new network, deleting a network with
// or without its faults, a fault locked in another session, deleting a
// fault, and the report year fixed at connection.
#include "tests/fernwaerme/db/fw_zwei_sitzungen.h"
#include "tests/fernwaerme/test_fw_modul_hilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/logmitschnitt.h"

#include "fernwaerme/fw_verbindung.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"

#include "foundation/core/sessionvars.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QFile>

namespace orvesta::test {
namespace {

class FWBefehle : public FWModulTest, public ::testing::WithParamInterface<CSektorZweiSitzungen::EArt> {
protected:
    void SetUp() override
    {
        FWModulTest::SetUp();
        if (GetParam() == CSektorZweiSitzungen::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        fs = std::make_unique<CFWZweiSitzungen>(GetParam());
        ASSERT_TRUE(fs->ist_bereit()) << fs->gib_fehler().toStdString();
        setze_fw_db_verbindung(fs->verbindung(0));
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), true);
    }
    void TearDown() override
    {
        CSessionVars::gib_instanz().setze_bool(QStringLiteral("CUserMan/b_grant"), false);
        registriere_fw_neues_netz_dialog(FFWNeuesNetzDialog());
        FWModulTest::TearDown();
        setze_fw_db_verbindung(nullptr);
        fs.reset();
    }
    // A network stored and free, as loaded.
    CFWNetz* gespeichertes_netz(const char* nummer)
    {
        CFWNetz* netz = neues_netz(nummer);
        EXPECT_EQ(QString(fs->db().create_in_db(*netz)), QString());
        EXPECT_EQ(QString(fs->db().save_in_db(*netz, true)), QString());
        return netz;
    }
    CFWStoerung* gespeicherte_stoerung(CFWNetz* netz, const char* nummer)
    {
        CFWStoerung* stoerung = neue_stoerung(netz, nummer);
        EXPECT_EQ(QString(fs->db().create_in_db(*stoerung)), QString());
        EXPECT_EQ(QString(fs->db().save_in_db(*stoerung, true)), QString());
        stoerung->setze_freigabe(true);
        return stoerung;
    }
    int stoerungszeilen() const { return fs->zaehle(e_t_FWstoerungen); }
    int netzzeilen() const { return fs->zaehle(e_t_FWnetze); }

    TempArbeitsverzeichnis fverz;
    std::unique_ptr<CFWZweiSitzungen> fs;
};

TEST_P(FWBefehle, EinNeuesNetzWirdGespeichertUndGeoeffnet)
{
    registriere_fw_neues_netz_dialog([](QWidget*, CFWSchluessel& s, CFWNetz* vorlage) {
        EXPECT_EQ(vorlage, nullptr);
        EXPECT_TRUE(s.gib_netz_nr().isEmpty());
        s = CFWSchluessel(CQString("0815"), CQString("N1"), 2024);
        return true;
    });
    modul->gib_schluessel().setze_netz_nr(CQString("alt"));
    modul->SlotNeuNetzDaten();
    CFWNetz* netz = CFWNetze::gib_netz(2024, CQString("0815"), CQString("N1"));
    ASSERT_NE(netz, nullptr);
    EXPECT_GT(netz->gib_id(), 0);
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_FALSE(netz->ist_freigegeben());
    EXPECT_TRUE(netz->darf_nschreiben());
    EXPECT_EQ(QString(netz->gib_erfasser()), QStringLiteral("anna"));
    EXPECT_EQ(gib_sv_fernwaerme_evu_zuletzt_verwendet().gib_qwert(), QStringLiteral("0815"));
    EXPECT_EQ(gib_sv_fernwaerme_netz_zuletzt_verwendet().gib_qwert(), QStringLiteral("N1"));
    EXPECT_EQ(modul->gib_aktuelles_netz(), netz);
    auto* formular = dynamic_cast<CTestFWFormular*>(modul->gib_aktives_fensterwidget());
    ASSERT_NE(formular, nullptr);
    EXPECT_TRUE(formular->neu);
}

TEST_P(FWBefehle, LoeschenOhneStoerungenWirdMitZugeordnetenStoerungenVerweigert)
{
    const struct {
        int stoerungen;
        const char* text;
    } faelle[] = {
        {1, "Netzdaten können nicht gelöscht werden, da noch eine Störung zugeordnet ist."},
        {3, "Netzdaten können nicht gelöscht werden, da noch 3 Störungen zugeordnet sind."},
    };
    int n = 0;
    for (const auto& f : faelle) {
        const QByteArray nummer = QByteArray("N") + QByteArray::number(++n);
        CFWNetz* netz = gespeichertes_netz(nummer.constData());
        for (int i = 0; i < f.stoerungen; ++i)
            gespeicherte_stoerung(netz, QByteArray::number(n * 10 + i).constData());
        modul->oeffne_netz(netz, false);
        CBoxAntworten antworten;
        CLogMitschnitt log;
        modul->SlotLeereNetzdatenLoeschen();
        EXPECT_EQ(antworten.texte(), QStringList{QString::fromUtf8(f.text)});
        EXPECT_EQ(antworten.titel().value(0), QStringLiteral("Netzdaten löschen"));
        EXPECT_EQ(CFWNetze::gib_netz(2024, CQString("0815"), CQString(nummer)), netz);
        EXPECT_FALSE(log.zeilen.join(QLatin1Char('\n')).contains(QStringLiteral("gelöscht")));
        modul->schliesse_alle_fenster();
    }
    EXPECT_EQ(netzzeilen(), 2);
    EXPECT_EQ(stoerungszeilen(), 4);
}

TEST_P(FWBefehle, LoeschenInclStoerungenEntferntDieStoerungenAusDatenbankUndSpeicher)
{
    CFWNetz* netz = gespeichertes_netz("N1");
    gespeicherte_stoerung(netz, "00001");
    gespeicherte_stoerung(netz, "00002");
    CFWNetz* anderes = gespeichertes_netz("N2");
    CFWStoerung* bleibt = gespeicherte_stoerung(anderes, "00003");
    const QString text = QString(gib_netz_schluesseltext(netz->gib_schluessel(), CQString(), 3));
    modul->oeffne_netz(netz, false);

    CLogMitschnitt log;
    modul->SlotNetzdatenStoerungenLoeschen();
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(stoerungszeilen(), 1);
    EXPECT_EQ(CFWNetze::anzahl(), 1u);
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().front(), bleibt);
    EXPECT_EQ(fdock->entfernte_stoerungen.size(), 2u);
    ASSERT_EQ(fdock->entfernte_netze.size(), 1u);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Netz '%1' gelöscht").arg(text)).size(), 1);
    EXPECT_TRUE(modul->gib_fensterwidgets().empty());
}

TEST_P(FWBefehle, EineAnderswoGesperrteStoerungVerhindertDasLoeschenDesNetzes)
{
    CFWNetz* netz = gespeichertes_netz("N1");
    CFWStoerung* frei = gespeicherte_stoerung(netz, "00001");
    CFWStoerung* gesperrt = gespeicherte_stoerung(netz, "00002");
    // The second session's user holds the lock of the second fault.
    ASSERT_TRUE(fs->sql(QStringLiteral("UPDATE %1 SET %2='X', %3='bernd' WHERE %4=%5")
                            .arg(fs->tabelle(e_t_FWstoerungen), fs->spalte(e_t_FWstoerungen, e_fs_b_lock),
                                 fs->spalte(e_t_FWstoerungen, e_fs_s_aktuellanwender),
                                 fs->spalte(e_t_FWstoerungen, e_fs_r_id))
                            .arg(gesperrt->gib_id())));
    modul->oeffne_netz(netz, false);

    CBoxAntworten antworten;
    modul->SlotNetzdatenStoerungenLoeschen();
    ASSERT_EQ(antworten.texte().size(), 1);
    EXPECT_TRUE(antworten.texte().front().contains(QString(gesperrt->gib_text()))) << antworten.texte().front().toStdString();
    EXPECT_EQ(netzzeilen(), 1);
    EXPECT_EQ(stoerungszeilen(), 2);
    EXPECT_EQ(CFWStoerung::gib_stoerungsliste().size(), 2u);
    EXPECT_EQ(CFWNetze::anzahl(), 1u);
    // The lock taken on the free fault was given back.
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen, QStringLiteral("WHERE %1='X' AND %2=%3")
                                               .arg(fs->spalte(e_t_FWstoerungen, e_fs_b_lock),
                                                    fs->spalte(e_t_FWstoerungen, e_fs_r_id))
                                               .arg(frei->gib_id())),
              0);
    // The network form is still there.
    EXPECT_EQ(modul->gib_aktuelles_netz(), netz);
}

TEST_P(FWBefehle, EineInBearbeitungStehendeStoerungVerhindertDasLoeschenDesNetzes)
{
    CFWNetz* netz = gespeichertes_netz("N1");
    CFWStoerung* stoerung = gespeicherte_stoerung(netz, "00001");
    stoerung->setze_freigabe(false);
    modul->oeffne_netz(netz, false);
    CBoxAntworten antworten;
    modul->SlotNetzdatenStoerungenLoeschen();
    ASSERT_EQ(antworten.texte().size(), 1);
    EXPECT_TRUE(antworten.texte().front().contains(QStringLiteral("wird gerade bearbeitet")));
    EXPECT_EQ(stoerungszeilen(), 1);
    EXPECT_EQ(netzzeilen(), 1);
    stoerung->setze_freigabe(true);
}

TEST_P(FWBefehle, EineStoerungWirdNachJaGeloeschtNachNeinNicht)
{
    CFWNetz* netz = gespeichertes_netz("N1");
    CFWStoerung* stoerung = gespeicherte_stoerung(netz, "00001");
    const QString text = QString(stoerung->gib_text());
    modul->oeffne_stoerung(stoerung, false);
    {
        CBoxAntworten antworten;
        antworten.antworte(QStringLiteral("Nein"));
        modul->SlotStoerungsdatenLoeschen();
        EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Störung endgültig löschen?")});
    }
    EXPECT_EQ(stoerungszeilen(), 1);
    CBoxAntworten antworten;
    antworten.antworte(QStringLiteral("Ja"));
    CLogMitschnitt log;
    modul->SlotStoerungsdatenLoeschen();
    EXPECT_EQ(stoerungszeilen(), 0);
    EXPECT_TRUE(CFWStoerung::gib_stoerungsliste().empty());
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Störung '%1' gelöscht").arg(text)).size(), 1);
    EXPECT_TRUE(netz->gib_stoerungen().empty());
}

TEST_P(FWBefehle, DatenabgleichOhneOffeneFensterLiestDieDatenbankNeuEin)
{
    const auto vorher = setze_rechte_anfragen(std::make_shared<CAlleLesen>());
    CFWNetz* netz = gespeichertes_netz("N1");
    gespeicherte_stoerung(netz, "00001");
    // Another session's network, not yet in memory.
    ASSERT_TRUE(fs->netz(900, 2024, QStringLiteral("0815"), QStringLiteral("N9")));
    fenster->show();
    CBoxAntworten antworten;
    modul->SlotDatenabgleich();
    EXPECT_TRUE(antworten.texte().isEmpty()) << antworten.texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(CFWNetze::anzahl(), 2u);
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 1u);
    EXPECT_EQ(QString(CFWStoerung::gib_stoerungsliste().front()->gib_nummer()), QStringLiteral("00001"));
    EXPECT_NE(CFWStoerung::gib_stoerungsliste().front()->gib_netz(), nullptr);
    EXPECT_GE(fdock->aktualisiert, 1);
    EXPECT_EQ(fdock->stoerungsbaum_geleert, 1);
    // The loading dialog closed by itself.
    EXPECT_TRUE(modul->gib_ladedialog() == nullptr || !modul->gib_ladedialog()->isVisible());
    setze_rechte_anfragen(vorher);
}

TEST_P(FWBefehle, DerDatenabgleichFragtBeiOffenemFensterUndNeinBehaeltAlles)
{
    CFWNetz* netz = gespeichertes_netz("N1");
    netz->setze_freigabe(false);
    modul->oeffne_netz(netz, false);
    CBoxAntworten antworten;
    antworten.antworte(QStringLiteral("Nein"));
    modul->SlotDatenabgleich();
    EXPECT_EQ(antworten.texte(), QStringList{QStringLiteral("Alle Daten sichern, dann Datenbank neu einlesen ?")});
    EXPECT_EQ(CFWNetze::gib_netz(2024, CQString("0815"), CQString("N1")), netz);
    EXPECT_EQ(modul->gib_aktuelles_netz(), netz);
    netz->setze_freigabe(true);
}

TEST_P(FWBefehle, EineKopieOhneNetzBekommtDieMeldungsnummerUndDenAnwender)
{
    CFWStoerung* quelle = neue_stoerung(nullptr, "00001");
    ASSERT_EQ(QString(fs->db().create_in_db(*quelle)), QString());
    ASSERT_EQ(QString(fs->db().save_in_db(*quelle, true)), QString());
    quelle->setze_freigabe(true);
    quelle->setze_erfasser(CQString("bernd"));
    registriere_fw_neue_stoerung_dialog([](QWidget*, CFWSchluessel& s, CFWStoerung* vorlage) {
        SFWNeueStoerungErgebnis e;
        EXPECT_NE(vorlage, nullptr);
        s = CFWSchluessel(CQString("0815"), CQString(), 2025);
        e.angenommen = true;
        e.nummer = QStringLiteral("00007");
        return e;
    });
    modul->oeffne_stoerung(quelle, false);
    modul->SlotKopiereStoerungsDaten();
    registriere_fw_neue_stoerung_dialog(FFWNeueStoerungDialog());
    ASSERT_EQ(CFWStoerung::gib_stoerungsliste().size(), 2u);
    CFWStoerung* kopie = CFWStoerung::gib_stoerungsliste().back();
    EXPECT_EQ(QString(kopie->gib_schluessel().gib_netz_nr()), QString(CFWSchluessel::gib_meldungsart()));
    EXPECT_EQ(kopie->gib_netz(), nullptr);
    EXPECT_EQ(QString(kopie->gib_nummer()), QStringLiteral("00007"));
    EXPECT_EQ(kopie->gib_jahr(), 2025u);
    EXPECT_GT(kopie->gib_id(), 0);
    EXPECT_EQ(QString(kopie->gib_ersteller()), QStringLiteral("anna"));
    EXPECT_FALSE(kopie->ist_freigegeben());
    EXPECT_EQ(fs->zaehle(e_t_FWstoerungen), 2);
    EXPECT_EQ(modul->gib_aktuelle_stoerung(), kopie);
}

TEST_P(FWBefehle, OhneBetreiberlisteBleibtDerSektorUnverbunden)
{
    // An installation in the working folder without the list.
    const QDir wurzel = gib_orvesta_root();
    setze_orvesta_root(CQString(QDir::current().absolutePath()));
    CLogMitschnitt log;
    EXPECT_FALSE(modul->verbinde_fernwaerme_datenbank());
    EXPECT_EQ(modul->ftb_tools, nullptr);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Fehler beim Lesen der Fernwärmenetzbetreiber")).size(), 1);
    setze_orvesta_root(CQString(wurzel.absolutePath()));
}

TEST_P(FWBefehle, DasBerichtsjahrIstNachDemVerbindenMindestens2008)
{
    // The operator list of an installation in the working folder.
    const QDir wurzel = gib_orvesta_root();
    setze_orvesta_root(CQString(QDir::current().absolutePath()));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("support")));
    QFile betreiber(QStringLiteral("support/fernwaermenetzbetreiber.inf"));
    ASSERT_TRUE(betreiber.open(QIODevice::WriteOnly));
    betreiber.write("0815;;Fernwärme Muster\n");
    betreiber.close();
    gib_sv_fernwaerme_baumtab().setze_wert(1);
    const struct {
        unsigned gespeichert, erwartet;
    } faelle[] = {{2007, static_cast<unsigned>(QDate::currentDate().year())}, {2008, 2008}, {0, static_cast<unsigned>(QDate::currentDate().year())}};
    for (const auto& f : faelle) {
        gib_sv_fernwaerme_erfassungsjahr().setze_wert(f.gespeichert);
        modul->gib_schluessel().setze_evunr(CQString("0815"));
        CLogMitschnitt log;
        ASSERT_TRUE(modul->verbinde_fernwaerme_datenbank()) << log.zeilen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(modul->gib_schluessel().gib_jahr(), f.erwartet) << f.gespeichert;
        EXPECT_EQ(gib_sv_fernwaerme_erfassungsjahr().gib_wert(), f.erwartet) << f.gespeichert;
        EXPECT_TRUE(modul->gib_schluessel().gib_evunr().isEmpty());
        EXPECT_NE(modul->ftb_tools, nullptr);
        EXPECT_EQ(fdock->tab, 1);
    }
    gib_sv_fernwaerme_erfassungsjahr().setze_wert(0);
    gib_sv_fernwaerme_baumtab().setze_wert(0);
    setze_orvesta_root(CQString(wurzel.absolutePath()));
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, FWBefehle, ::testing::Values(CSektorZweiSitzungen::SQLite, CSektorZweiSitzungen::MariaDB),
                         sektor_sitzungen_art_name);

}  // namespace
}  // namespace orvesta::test
