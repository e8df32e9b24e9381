// SQL scripts on the user-management database and the action protocol, on
// SQLite and on MariaDB.
#include "tests/users/bvsetting/bvtestumgebung.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"
#include "users/bvsetting/cdbbvsetting.h"
#include "users/bvsetting/cprotokollitem.h"
#include "users/bvsetting/cprotokolltab.h"
#include "users/db/cbvdatabase.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QSqlQuery>

#include <memory>

namespace bvtest {
namespace {

class BvSkript : public CBvUmgebung {
protected:
    void SetUp() override
    {
        CBvUmgebung::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        CBVDataBase::setze_automatische_tabellenpruefung(true);
        ASSERT_TRUE(verbinde_bv_datenbank(false)) << gib_bv_verbindungsfehler().toStdString();
        ASSERT_TRUE(fuehre_aus("CREATE TABLE skript_t (a INT, b VARCHAR(40))"));
        fseite = std::make_unique<CDbBVsetting>();
    }
    void TearDown() override
    {
        fseite.reset();
        CBvUmgebung::TearDown();
    }
    QString schreibe_skript(const char* name, const char* inhalt)
    {
        const QString pfad = fverz.qpfad(QString::fromLatin1(name));
        orvesta::test::schreibe_datei(pfad.toStdString(), inhalt);
        return pfad;
    }
    // Runs the script, answering the confirmation with knopf.
    CQString fuehre_skript_aus(const QString& pfad, const QString& knopf, QString* vorschau = nullptr)
    {
        beantworte_naechsten_dialog(knopf, vorschau);
        return fseite->ausfuehrenSQLScript(CQString(pfad));
    }
    QStringList werte_b()
    {
        QStringList werte;
        QSqlQuery q(QSqlDatabase::database(fhilfsname));
        q.exec("SELECT b FROM skript_t ORDER BY a");
        while (q.next()) werte << q.value(0).toString();
        return werte;
    }
    std::unique_ptr<CDbBVsetting> fseite;
};

TEST_P(BvSkript, KommentareLeerzeilenUndCommitWerdenUebergangen)
{
    const QString pfad = schreibe_skript("a.sql",
                                         "\n"
                                         "-- Kommentar\n"
                                         "# Kommentar\n"
                                         "! Kommentar\n"
                                         "   \t \n"
                                         "COMMIT;\n"
                                         "  INSERT INTO skript_t (a, b) VALUES (1, 'x');  \n"
                                         "INSERT INTO skript_t (a, b) VALUES (2, 'Kommittee commit');\n"
                                         "INSERT INTO skript_t (a, b) VALUES (3, 'y')\n");
    QString vorschau;
    const CQString bericht = fuehre_skript_aus(pfad, "Ja", &vorschau);
    EXPECT_EQ(vorschau.trimmed(), QStringLiteral("SQL:INSERT INTO skript_t (a, b) VALUES (1, 'x');\n"
                                                 "SQL:INSERT INTO skript_t (a, b) VALUES (3, 'y')"));
    EXPECT_EQ(bericht, CQString("Ausgeführt:INSERT INTO skript_t (a, b) VALUES (1, 'x');\n"
                                "Ausgeführt:INSERT INTO skript_t (a, b) VALUES (3, 'y')\n"));
    EXPECT_EQ(werte_b(), QStringList({"x", "y"}));
    EXPECT_TRUE(log_enthaelt("SQL-Befehlsdatei " + pfad));
}

TEST_P(BvSkript, FehlerInDerMitteBrichtNichtAb)
{
    const QString pfad = schreibe_skript("b.sql",
                                         "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n"
                                         "INSERT INTO gibt_es_nicht (a) VALUES (<2>)\n"
                                         "INSERT INTO skript_t (a, b) VALUES (3, 'z')\n");
    const CQString bericht = fuehre_skript_aus(pfad, "Ja");
    const QStringList zeilen = bericht.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 3) << bericht.toStdString();
    EXPECT_EQ(zeilen[0], QStringLiteral("Ausgeführt:INSERT INTO skript_t (a, b) VALUES (1, 'x')"));
    EXPECT_TRUE(zeilen[1].startsWith("<span style=\"color:")) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].contains("Fehler:INSERT INTO gibt_es_nicht (a) VALUES (&lt;2&gt;)"));
    EXPECT_TRUE(zeilen[1].endsWith("<br>"));
    EXPECT_EQ(zeilen[2], QStringLiteral("Ausgeführt:INSERT INTO skript_t (a, b) VALUES (3, 'z')"));
    EXPECT_EQ(werte_b(), QStringList({"x", "z"}));
    EXPECT_TRUE(log_enthaelt("ausfuehrenSQLScript: Fehler beim Zugriff auf Tabelle SQL-Script"));
}

TEST_P(BvSkript, ZweizeiligerBefehlSindZweiBefehle)
{
    const QString pfad = schreibe_skript("c.sql",
                                         "INSERT INTO skript_t (a, b)\n"
                                         "VALUES (1, 'x')\n");
    const CQString bericht = fuehre_skript_aus(pfad, "Ja");
    const QStringList zeilen = bericht.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 2) << bericht.toStdString();
    EXPECT_TRUE(zeilen[0].contains("Fehler:INSERT INTO skript_t (a, b)"));
    EXPECT_TRUE(zeilen[1].contains("VALUES (1, 'x')"));
    EXPECT_TRUE(werte_b().isEmpty());
}

TEST_P(BvSkript, OhneBestaetigungWirdNichtsAusgefuehrt)
{
    const QString pfad = schreibe_skript("d.sql", "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n");
    for (const QString& antwort : {QStringLiteral("Nein"), QString()}) {
        SCOPED_TRACE(antwort.toStdString());
        EXPECT_TRUE(fuehre_skript_aus(pfad, antwort).isEmpty());
        EXPECT_TRUE(werte_b().isEmpty());
    }
}

TEST_P(BvSkript, SkriptOhneBefehleGibtLeerenBericht)
{
    const QString pfad = schreibe_skript("e.sql", "-- nur Kommentar\n\ncommit\n");
    QString vorschau = "unberuehrt";
    EXPECT_TRUE(fuehre_skript_aus(pfad, "Ja", &vorschau).isEmpty());
    EXPECT_TRUE(vorschau.trimmed().isEmpty());
}

TEST_P(BvSkript, DateipfadeWerdenGeprueft)
{
    const QString ohne_endung = schreibe_skript("f.txt", "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n");
    QDir(fverz.qpfad()).mkdir("ordner.sql");
    for (const QString& pfad : {ohne_endung, fverz.qpfad("ordner.sql"), fverz.qpfad("fehlt.sql"),
                                QString()}) {
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_TRUE(fseite->ausfuehrenSQLScript(CQString(pfad)).isEmpty());
    }
    EXPECT_TRUE(werte_b().isEmpty());
    EXPECT_TRUE(log_enthaelt("Kann nicht zum Lesen geöffnet werden: " + fverz.qpfad("fehlt.sql")));
    EXPECT_TRUE(log_enthaelt("Keine SQL-Script-Datei (*.sql): " + ohne_endung));
}

TEST_P(BvSkript, NurEinAdministratorDarfSkripteAusfuehren)
{
    const QString pfad = schreibe_skript("g.sql", "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n");
    setze_admin(false);
    EXPECT_EQ(fseite->ausfuehrenSQLScript(CQString(pfad)),
              CQString("SQL-Scripte dürfen nur von einem Administrator ausgeführt werden !"));
    EXPECT_TRUE(werte_b().isEmpty());

    frekorder.meldungen.clear();
    fseite->AusfuehrenSQL_slot();
    EXPECT_TRUE(frekorder.enthaelt("nur von einem Administrator"));

    setze_admin(true);
    EXPECT_FALSE(fuehre_skript_aus(pfad, "Ja").isEmpty());
    EXPECT_EQ(werte_b(), QStringList({"x"}));
}

TEST_P(BvSkript, SchaltflaecheFragtDateiUndZeigtBericht)
{
    const QString alte_wurzel = gib_orvesta_root().absolutePath();
    ASSERT_TRUE(QDir(fverz.qpfad()).mkpath("support/sql"));
    const QString pfad = schreibe_skript("support/sql/s.sql", "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n");
    setze_orvesta_root(CQString(fverz.qpfad()));
    QString startordner;
    QString bericht;
    beantworte_dialoge({[&](QWidget* w) {
                            auto* dialog = qobject_cast<QFileDialog*>(w);
                            ASSERT_NE(dialog, nullptr);
                            startordner = dialog->directory().absolutePath();
                            // The dialog's model loads folders in the background and
                            // may reset the name: choose again until it has closed.
                            auto waehle = [dialog, pfad]() {
                                if (!dialog->isVisible()) return;
                                if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                                    name->setText(pfad);
                                else
                                    dialog->selectFile(pfad);
                                QMetaObject::invokeMethod(dialog, "accept");
                            };
                            auto* wiederholung = new QTimer(dialog);
                            QObject::connect(wiederholung, &QTimer::timeout, dialog, waehle);
                            wiederholung->start(50);
                            waehle();
                        },
                        druecke("Ja"), druecke(QString(), &bericht)});
    fseite->AusfuehrenSQL_slot();
    setze_orvesta_root(CQString(alte_wurzel));
    EXPECT_EQ(startordner, fverz.qpfad("support/sql"));
    EXPECT_EQ(bericht.trimmed(), QStringLiteral("Ausgeführt:INSERT INTO skript_t (a, b) VALUES (1, 'x')"));
    EXPECT_EQ(werte_b(), QStringList({"x"}));

    // Cancelling the file dialog: nothing happens.
    beantworte_dialoge({[](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); }});
    fseite->AusfuehrenSQL_slot();
    EXPECT_EQ(werte_b(), QStringList({"x"}));
}

TEST_P(BvSkript, OhneVerbindungKeinSkript)
{
    trenne_bv_datenbank();
    const QString pfad = schreibe_skript("h.sql", "INSERT INTO skript_t (a, b) VALUES (1, 'x')\n");
    EXPECT_EQ(fseite->ausfuehrenSQLScript(CQString(pfad)), CQString("Datenbank ist nicht verbunden !"));
}

TEST_P(BvSkript, ProtokollSchreibenLesenUndLoeschen)
{
    const QString tabelle = gib_bv_datenbank()->gib_tabellenname(e_t_protokoll);
    CSessionVars::gib_instanz().setze_modus_wert(2);
    setze_anwender(CQString("mueller"));
    setze_app_modus(1);

    setze_einstellung_wert("/BV-DB/Protokollierung", false);
    { CProtokollItem aus(10, CQString("7"), CQString("Netz"), CQString("Ok")); }
    EXPECT_EQ(zeilen(tabelle), 0) << "protocol off: nothing written";

    setze_einstellung_wert("/BV-DB/Protokollierung", true);
    { CProtokollItem eintrag(10, CQString("4711"), CQString("Netz O'Brien \\ 20kV"), CQString("Ok")); }
    { CProtokollItem eintrag(26, CQString(), CQString("Netz 2"), CQString("Fehler")); }
    EXPECT_EQ(zeilen(tabelle), 2);

    std::vector<CProtokollItem*> liste = lese_protokoll();
    ASSERT_EQ(liste.size(), 2u);
    std::sort(liste.begin(), liste.end(),
              [](CProtokollItem* a, CProtokollItem* b) { return a->gib_id() < b->gib_id(); });
    EXPECT_EQ(liste[0]->gib_aktion(), CQString("Störung löschen"));
    EXPECT_EQ(liste[0]->gib_nummer(), CQString("4711"));
    EXPECT_EQ(liste[0]->gib_netz(), CQString("Netz O'Brien \\ 20kV"));
    EXPECT_EQ(liste[0]->gib_benutzer(), CQString("mueller"));
    EXPECT_EQ(liste[0]->gib_modus(), CQString("Gas"));
    EXPECT_EQ(liste[0]->gib_status(), CQString("Ok"));
    EXPECT_TRUE(liste[0]->gib_datum().isValid());
    EXPECT_EQ(liste[1]->gib_aktion(), CQString("Unbekannt"));
    for (CProtokollItem* e : liste) delete e;

    {
        CProtokollTab tab(nullptr, CQString("protokoll"), true);
        tab.ladenEntries();
        ASSERT_EQ(tab.gib_zeilenanzahl(), 2);
    }

    QString frage;
    beantworte_naechsten_dialog("Nein", &frage);
    fseite->loesche_protokoll_slot();
    EXPECT_EQ(frage, QStringLiteral("Soll Protokolltabelle gelöscht werden?"));
    EXPECT_EQ(zeilen(tabelle), 2);

    beantworte_naechsten_dialog("Ja");
    fseite->loesche_protokoll_slot();
    EXPECT_EQ(zeilen(tabelle), 0);
    EXPECT_TRUE(log_enthaelt("Inhalt der Protokolltabelle gelöscht"));
    setze_app_modus(99999999);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, BvSkript,
                         ::testing::Values(EDatenbank::SQLite, EDatenbank::MariaDB),
                         name_der_datenbank);

TEST(Protokollaktion, TexteDerAktionsnummern)
{
    EXPECT_EQ(gib_protokollaktion_text(0), CQString("Störung neu"));
    EXPECT_EQ(gib_protokollaktion_text(13), CQString("Fehler beim Löschen des Netzes"));
    EXPECT_EQ(gib_protokollaktion_text(14), CQString("Strukturdaten neu"));
    EXPECT_EQ(gib_protokollaktion_text(25), CQString("Fehler beim Löschen der Odoierung"));
    EXPECT_EQ(gib_protokollaktion_text(26), CQString("Unbekannt"));
    EXPECT_EQ(gib_protokollaktion_text(-1), CQString("Unbekannt"));
}

}  // namespace
}  // namespace bvtest
