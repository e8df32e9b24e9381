// Export guards, starts of the network and fault imports, the import
// description of the Excel imports and the notices of commands not carried
// out.
#include "tests/zevav/app/menues_testhilfen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/umgebung.h"
#include "zevav/db/stoerung_excel_import.h"
#include "zevav/db/stoerungsliste_dienste.h"
#include "zevav/model/filtereinstellungen.h"
#include "zevav/model/registrierung_strom.h"

#include <QFile>
#include <QTemporaryDir>

using namespace orvesta::test;

#include "zevav/bna/bna_dialog_anbindung.h"
#include "zevav/bna/cbnaneukonvert.h"

namespace {

const QString FILTERFRAGE = QString::fromUtf8(
    "Achtung: Netzfilter bzw. Störungsfilter sind aktiv.\nWenn Sie den Vorgang fortsetzen werden möglicherweise "
    "nicht alle Daten erfasst.\nSoll der Vorgang fortgesetzt werden?");

class ImportTest : public MenueModulTest {
protected:
    void SetUp() override
    {
        MenueModulTest::SetUp();
        gib_zevav_anbindung().leere_datenbaum = [this](CDockAuswahl*, int baum) { fgeleert << baum; };
        fmodul->fdock = reinterpret_cast<CDockAuswahl*>(this);
        SMenueDienste d;
        d.ist_global_gesperrt = [this] { return fgesperrt; };
        const auto merke = [this](const char* art) {
            return [this, art](const CQString& datei) {
                fauftraege << QString::fromLatin1(art) + QLatin1Char(':') + datei;
                fdatei_waehrend_auftrag = QFile::exists(datei);
                if (fwerfen) throw CTestFehler(&fgemeldet);
                return fauftrag_gelingt;
            };
        };
        d.netzimport_xml = merke("netz");
        d.netzimport_excel = [merke](const CQString& datei) { merke("excel")(datei); };
        d.stoerungsimport_xml = merke("stoerung");
        d.stoerungsimport_excel = [merke](const CQString& datei) { merke("stoerung_excel")(datei); };
        setze_menue_dienste(d);
        fdatei = fordner.filePath("import.xml");
        QFile f(fdatei);
        f.open(QIODevice::WriteOnly);
        f.write("<x/>");
    }
    void TearDown() override
    {
        fmodul->fdock = nullptr;
        MenueModulTest::TearDown();
    }

    QTemporaryDir fordner;
    QString fdatei;
    bool fgesperrt = false;
    bool fwerfen = false;
    bool fauftrag_gelingt = true;
    int fgemeldet = 0;
    bool fdatei_waehrend_auftrag = false;
    QStringList fauftraege;
    QList<int> fgeleert;
};

struct SFilterfall {
    bool netzfilter;
    bool stoerungsfilter;
    bool frage;
    Qt::Key taste;
    bool weiter;
};

std::ostream& operator<<(std::ostream& os, const SFilterfall& f)
{
    return os << "Netzfilter " << f.netzfilter << " Störungsfilter " << f.stoerungsfilter << " Taste " << f.taste;
}

class Filterwarnung : public MenueModulTest, public ::testing::WithParamInterface<SFilterfall> {
protected:
    void TearDown() override
    {
        gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(E_NEIN);
        setze_statusart(0u);
        MenueModulTest::TearDown();
    }
};

}  // namespace

TEST_P(Filterwarnung, FragtNurBeiAktivemFilter)
{
    const SFilterfall& f = GetParam();
    gib_sv_privat_netzfilter_netzfilter_aktiv().setze_wert(f.netzfilter ? E_JA : E_NEIN);
    setze_filter_aktiv(true);
    setze_statusart(f.stoerungsfilter ? 1u : 0u);
    if (!f.frage) {
        EXPECT_TRUE(fmodul->bestaetige_aktive_filter());
        return;
    }
    CBoxAntwort antwort(f.taste);
    EXPECT_EQ(fmodul->bestaetige_aktive_filter(), f.weiter);
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
    EXPECT_EQ(antwort.text(), FILTERFRAGE);
    EXPECT_EQ(antwort.knoepfe(), (QStringList{"Ja", "Nein"}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, Filterwarnung,
                         ::testing::Values(SFilterfall{false, false, false, Qt::Key_Return, true},
                                           SFilterfall{true, false, true, Qt::Key_Return, true},
                                           SFilterfall{false, true, true, Qt::Key_Return, true},
                                           SFilterfall{true, true, true, Qt::Key_Escape, false},
                                           SFilterfall{false, true, true, Qt::Key_Escape, false}));

TEST_F(MenueModulTest, DsoFlagVerbietetDenExport)
{
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/DSO Auswertung", E_NEIN));
    EXPECT_TRUE(fmodul->pruefe_dso_flag());
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/DSO Auswertung", E_JA));
    CBoxAntwort antwort(Qt::Key_Return);
    const bool weiter = fmodul->pruefe_dso_flag();
    setze_einstellung_wert("/Orvesta/DSO Auswertung", E_NEIN);
    EXPECT_FALSE(weiter);
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
    EXPECT_EQ(antwort.text(),
              QString::fromUtf8("Abbruch\nACHTUNG: Funktion unzulässig, wenn Flag 'DSO-Auswertung' gesetzt ist."));
    EXPECT_EQ(antwort.knoepfe(), QStringList{"Ok"});
}

TEST_F(ImportTest, NetzimportBrauchtDasRechtZumImportieren)
{
    CUserMan::setze_b_grant(false);
    CBVLogSammler log;
    fmodul->importiere_netzdaten(CQString(fdatei), true);
    EXPECT_TRUE(log.zeilen(300).contains("Keine Rechte zum Importieren von Netzdaten !")) << log.alles().toStdString();
    EXPECT_TRUE(fauftraege.isEmpty());
    EXPECT_TRUE(fgeleert.isEmpty());
    EXPECT_TRUE(QFile::exists(fdatei));
}

TEST_F(ImportTest, NetzimportLoeschtDieDateiNachDemAuftrag)
{
    CUserMan::setze_b_grant(true);
    fmodul->importiere_netzdaten(CQString(fdatei), false);
    EXPECT_EQ(fauftraege, QStringList{"netz:" + fdatei});
    EXPECT_EQ(fgeleert, QList<int>{0});
    EXPECT_TRUE(QFile::exists(fdatei));
    fmodul->importiere_netzdaten(CQString(fdatei), true);
    EXPECT_TRUE(fdatei_waehrend_auftrag);
    EXPECT_FALSE(QFile::exists(fdatei));
}

TEST_F(ImportTest, StoerungsimportBeiGlobalerSperreAendertNichts)
{
    fgesperrt = true;
    CBVLogSammler log;
    fmodul->importiere_stoerungsdaten(CQString(fdatei), true);
    EXPECT_TRUE(log.zeilen(300).contains(
        QString::fromUtf8("Kein Import möglich, die Datenbanktabellen sind zur Zeit global gelock!")))
        << log.alles().toStdString();
    EXPECT_TRUE(fauftraege.isEmpty());
    EXPECT_TRUE(fgeleert.isEmpty());
    EXPECT_TRUE(QFile::exists(fdatei));
}

TEST_F(ImportTest, StoerungsimportLeertBeideBaeumeUndLoeschtDieDatei)
{
    fmodul->importiere_stoerungsdaten(CQString(), true);
    EXPECT_TRUE(fauftraege.isEmpty());
    fmodul->importiere_stoerungsdaten(CQString(fdatei), true);
    EXPECT_EQ(fauftraege, QStringList{"stoerung:" + fdatei});
    EXPECT_EQ(fgeleert, (QList<int>{0, 1}));
    EXPECT_TRUE(fdatei_waehrend_auftrag);
    EXPECT_FALSE(QFile::exists(fdatei));
}

TEST_F(ImportTest, ExcelStoerungsimportStartetDenJobUndLaesstDieDatei)
{
    fmodul->ImpStoerungenExcel(CQString());
    EXPECT_TRUE(fauftraege.isEmpty());
    fmodul->ImpStoerungenExcel(CQString(fdatei));
    EXPECT_EQ(fauftraege, QStringList{"stoerung_excel:" + fdatei});
    EXPECT_EQ(fgeleert, (QList<int>{0, 1}));
    EXPECT_TRUE(QFile::exists(fdatei));
    // under another user's global lock nothing starts
    fauftraege.clear();
    fgeleert.clear();
    fgesperrt = true;
    CBVLogSammler log;
    fmodul->ImpStoerungenExcel(CQString(fdatei));
    EXPECT_TRUE(log.zeilen(300).contains(
        QString::fromUtf8("Kein Import möglich, die Datenbanktabellen sind zur Zeit global gelock!")));
    EXPECT_TRUE(fauftraege.isEmpty());
    EXPECT_TRUE(fgeleert.isEmpty());
}

TEST_F(ImportTest, DateiEinesMisslungenenImportsBleibt)
{
    CUserMan::setze_b_grant(true);
    fauftrag_gelingt = false;
    fmodul->importiere_netzdaten(CQString(fdatei), true);
    EXPECT_EQ(fauftraege, QStringList{"netz:" + fdatei});
    EXPECT_TRUE(QFile::exists(fdatei));
    fmodul->importiere_stoerungsdaten(CQString(fdatei), true);
    EXPECT_EQ(fauftraege.size(), 2);
    EXPECT_TRUE(QFile::exists(fdatei));
}

TEST_F(ImportTest, ProgrammfehlerBeimStartWirdProtokolliertUndGemeldet)
{
    CUserMan::setze_b_grant(true);
    fwerfen = true;
    const struct {
        std::function<void()> start;
        const char* fehler;
    } faelle[] = {
        {[this] { fmodul->importiere_netzdaten(CQString(fdatei), true); }, "Fehler beim Import"},
        {[this] { fmodul->importiere_stoerungsdaten(CQString(fdatei), true); }, "Fehler beim Start des Imports"},
        {[this] { fmodul->importiere_netze_excel(CQString(fdatei)); }, "Fehler beim Start des Imports"},
        {[this] { fmodul->ImpStoerungenExcel(CQString(fdatei)); }, "Fehler beim Start des Imports"},
    };
    for (const auto& f : faelle) {
        fgemeldet = 0;
        CBVLogSammler log;
        EXPECT_NO_THROW(f.start());
        EXPECT_TRUE(log.zeilen(300).contains(f.fehler)) << log.alles().toStdString();
        EXPECT_EQ(fgemeldet, 1) << f.fehler;
        // A failed start deletes nothing.
        EXPECT_TRUE(QFile::exists(fdatei)) << f.fehler;
    }
}

TEST_F(ImportTest, ExcelNetzimportUeberstehtEinenFehlerBeimLeerenDesBaums)
{
    fmodul->importiere_netze_excel(CQString());
    EXPECT_TRUE(fauftraege.isEmpty());
    int gemeldet = 0;
    gib_zevav_anbindung().leere_datenbaum = [&gemeldet](CDockAuswahl*, int) { throw CTestFehler(&gemeldet); };
    fmodul->importiere_netze_excel(CQString(fdatei));
    EXPECT_EQ(fauftraege, QStringList{"excel:" + fdatei});
    EXPECT_EQ(gemeldet, 0);
}

TEST_F(MenueModulTest, ImportbeschreibungNurMitNamen)
{
    CImport::verwirf_importbeschreibung();
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/KonfigStromimport", CQString()));
    ASSERT_TRUE(setze_einstellung_wert("/Orvesta/KonfigZevavNetzimport", CQString("netz.inf")));
    EXPECT_FALSE(fmodul->lies_importbeschreibung(false, CQString("daten.csv"), nullptr));
    EXPECT_EQ(CImport::gib_importbeschreibung(), nullptr);
    EXPECT_TRUE(fmodul->lies_importbeschreibung(true, CQString("daten.csv"), nullptr));
    EXPECT_NE(CImport::gib_importbeschreibung(), nullptr);
    CImport::verwirf_importbeschreibung();
    setze_einstellung_wert("/Orvesta/KonfigZevavNetzimport", CQString());
}

namespace {

struct SHinweis {
    const char* slot;
    const char* kennung;
    const char* titel;
    const char* zusatz;
};

std::ostream& operator<<(std::ostream& os, const SHinweis& h) { return os << h.slot; }

class Hinweisslots : public MenueModulTest, public ::testing::WithParamInterface<SHinweis> {
protected:
    void TearDown() override
    {
        setze_hauptwidget(nullptr);
        MenueModulTest::TearDown();
    }
};

}  // namespace

TEST_P(Hinweisslots, ClientZeigtDenHinweisSonstNurDieLogzeile)
{
    const SHinweis& h = GetParam();
    const QString name = QString::fromLatin1(h.slot) + QStringLiteral("()");
    const QString zeile = QString::fromLatin1(h.kennung) + QLatin1Char(' ') + name + QString::fromUtf8(h.zusatz);
    setze_hauptwidget(&ffenster);
    {
        // Working on the database directly: the log line only.
        CSessionVars::gib_instanz().setze_modus_wert(1);
        CBVLogSammler log;
        ASSERT_TRUE(QMetaObject::invokeMethod(fmodul.get(), h.slot));
        CSessionVars::gib_instanz().setze_modus_wert(2);
        EXPECT_EQ(log.zeilen(600), QStringList{zeile});
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    CBVLogSammler log;
    CBoxAntwort antwort(Qt::Key_Return);
    QMetaObject::invokeMethod(fmodul.get(), h.slot);
    EXPECT_EQ(log.zeilen(600), QStringList{zeile});
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.titel(), QString::fromUtf8(h.titel));
    EXPECT_EQ(antwort.text(), name + QString::fromUtf8(h.zusatz));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Hinweisslots,
    ::testing::Values(SHinweis{"SlotExpStrukturVDN", "NOT_IMPLEMENTED", "Noch nicht implementiert", " noch nicht implementiert"},
                      SHinweis{"SlotExpStoerungenCSVSchemaB_OE", "NOT_IMPLEMENTED", "Noch nicht implementiert", " noch nicht implementiert"},
                      SHinweis{"SlotImpAnwenderverwaltung", "NOT_IMPLEMENTED", "Noch nicht implementiert", " noch nicht implementiert"},
                      SHinweis{"SlotAnonymNetzBin", "NOT_IMPLEMENTED", "Noch nicht implementiert", " noch nicht implementiert"},
                      SHinweis{"SlotAnonymStoeVDN", "NOT_IMPLEMENTED", "Noch nicht implementiert", " noch nicht implementiert"},
                      SHinweis{"SlotImpSchaedenZEL", "NEVER_IMPLEMENTED", "Nicht implementiert und nicht geplant", " nicht implementiert und nicht geplant"},
                      SHinweis{"SlotExpSchaedenFNN", "NEVER_IMPLEMENTED", "Nicht implementiert und nicht geplant", " nicht implementiert und nicht geplant"},
                      SHinweis{"SlotExpStoerungenCSVSchemaC", "NEVER_IMPLEMENTED",
                               "Nicht implementiert und nicht geplant", " nicht implementiert und nicht geplant"}));


TEST_F(MenueModulTest, BNAexportNeuOeffnetDenUebertragungsdialog)
{
    EXPECT_TRUE(gib_bna_dialog_anbindung().bearbeite_zusatzdaten);
    EXPECT_TRUE(gib_bna_dialog_anbindung().schliesse_erfassungsfenster);
    CBVLogSammler log;
    ASSERT_TRUE(QMetaObject::invokeMethod(fmodul.get(), "SlotBNAexportNeu"));
    QList<CBNANeuKonvert*> dialoge;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<CBNANeuKonvert*>(w)) dialoge << d;
    ASSERT_EQ(dialoge.size(), 1);
    EXPECT_TRUE(dialoge.first()->isVisible());
    EXPECT_TRUE(log.zeilen(600).filter(QStringLiteral("noch nicht implementiert")).isEmpty());
    // Closing keeps the one instance; the next call shows it again.
    dialoge.first()->close();
    ASSERT_TRUE(QMetaObject::invokeMethod(fmodul.get(), "SlotBNAexportNeu"));
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<CBNANeuKonvert*>(w)) ++anzahl;
    EXPECT_EQ(anzahl, 1);
    EXPECT_TRUE(dialoge.first()->isVisible());
    dialoge.first()->close();
    delete dialoge.first();
}

TEST_F(MenueModulTest, HinweisAufEinKostenlosesUpdate)
{
    CBoxAntwort antwort(Qt::Key_Return);
    fmodul->SlotNichtImplementiert();
    ASSERT_TRUE(antwort.gekommen());
    EXPECT_EQ(antwort.titel(), QString(gib_programmname()));
    EXPECT_EQ(antwort.text(), QString::fromUtf8("Funktion noch nicht implementiert.\nDie Funktion wird kurzfristig in "
                                                "Form eines kostenlosen Updates nachgerüstet."));
}
