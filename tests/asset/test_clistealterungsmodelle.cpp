// The aging and cost model lists over a simulation database on SQLite and
// MariaDB: their statements, what the filters list, choice mode, the
// context menu, deleting and the refresh after a save.
#include "asset/clistealterungsmodelle.h"

#include "asset/asset_bezeichner.h"
#include "asset/calterungsmodell.h"
#include "asset/cfiltermodellwidget.h"
#include "asset/ckostenmodell.h"
#include "asset/cnewalterungsmodell.h"
#include "foundation/db/sqltexte.h"
#include "foundation/steuer/gui/ctablewidget.h"
#include "foundation/widgets/clineedit.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/mengen_fenster_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/logmitschnitt.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QGridLayout>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CBoxAntworten;
using orvesta::test::CMengenFensterRahmen;

// Builds the key for the aging models: the caller picks damage value, operator, network number and
// subclass, while year 0, class 3 and the fifth argument, 4, stay fixed. Tests that filter more
// widely overwrite fclass with 999 afterwards.
CBasisMengeKey schluessel(int schaden, const char* evu, const char* nummer, uint32_t unter = 1)
{
    CBasisMengeKey k = CMengenFensterRahmen::schluessel(evu, 0, 3, unter, 4, 99999999);
    // The damage value travels in the sternpunkt field. The cast lets a test pass 999, which adds
    // no condition to the statement, as well as stored values such as 1 and 2.
    k.fnetzschluessel.sternpunkt = static_cast<ESternpunkt>(schaden);
    k.fnetzschluessel.netz_nr = CQString(nummer);
    k.fpflicht_netznr = true;
    return k;
}

// Fixture for both model lists, run once per database kind. The static helpers save models through
// db_create and read the table back as text, so a test compares what the user would see with what
// was stored.
class ModellListe : public ::testing::TestWithParam<CAssetTestDatenbank::EArt> {
protected:
    // A failed ASSERT in here keeps the test body from running, so the tests may use fdb without
    // checking it. The MariaDB requirement is checked before a database of that kind is
    // constructed.
    void SetUp() override
    {
        if (GetParam() == CAssetTestDatenbank::MariaDB) {
            ORVESTA_BRAUCHT_MARIADB(zugang);
            (void)zugang;
        }
        ASSERT_TRUE(frahmen.ist_bereit()) << frahmen.gib_fehler().toStdString();
        fdb = std::make_unique<CAssetTestDatenbank>(GetParam());
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
    }

    // Saves an aging model with one curve point and returns its id. The point is attached and
    // linked before db_create. EXPECT is used because ASSERT cannot leave a function that returns
    // a value, so a failed save is reported and the test goes on.
    static int alterungsmodell(const CBasisMengeKey& k, const char* name)
    {
        CAlterungsModell m(k);
        m.fname = CQString(name);
        m.haenge_punkt_an(new CKurvenPunkt(0, 0.1, 0.05, 0.2));
        m.verkette_punkte();
        EXPECT_TRUE(m.db_create(true)) << m.ffehlertext.toStdString();
        return m.fid;
    }
    // Saves a cost model that has just an operator, a network number and a name; the other key
    // fields keep what the constructor gave them.
    static int kostenmodell(const char* evu, const char* nummer, const char* name)
    {
        CKostenModell m;
        m.fschluessel.fnetzschluessel.evunummer = CQString(evu);
        m.fschluessel.fnetzschluessel.netz_nr = CQString(nummer);
        m.fname = CQString(name);
        EXPECT_TRUE(m.db_create(true)) << m.gib_fehlertext().toStdString();
        return m.fid;
    }
    // Reads one column from top to bottom in display order, so comparing the result checks the
    // sorting as well as the content. Each cell of the column must hold an item, because its text
    // is read without a null check.
    static QStringList spalte(const CListeModelle& liste, int s)
    {
        QStringList texte;
        for (int z = 0; z < liste.gib_tabelle()->rowCount(); ++z) texte << liste.gib_tabelle()->item(z, s)->text();
        return texte;
    }
    // Filters the template's key as the filter would.
    static void filtere(CListeAlterungsModelle& liste, const CBasisMengeKey& k)
    {
        // The key goes into the filter by way of a temporary model. The filter must hold it before
        // filter_slot runs, as that call refills the table.
        CAlterungsModell kopie(k);
        liste.gib_filter()->setze_modell(kopie, true);
        liste.filter_slot(0);
    }

    CMengenFensterRahmen frahmen;
    // A pointer, because the database kind is known only in SetUp and because FehlerBeimLesen
    // destroys the database in the middle of the test. Declared after the frame, it is also
    // destroyed before it.
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

// Which conditions a key adds; the texts are always bound.
TEST_P(ModellListe, BedingungenDerAlterungsliste)
{
    CListeAlterungsModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    // One key and the number of conditions expected from it. That number is checked twice, against
    // the placeholders in the text and against the bound values.
    struct SFall {
        const char* name;
        uint32_t klasse, komponente, typ1;
        int spg, schaden;
        int bedingungen;
    };
    // The same number can count or not, depending on the field. Damage 0 is a condition, component
    // 0 is not; 999 switches a field off, and so does voltage 20. In "alles", class, component,
    // first type, voltage and damage give 5, while the second type, 0 throughout, adds nothing.
    const SFall faelle[] = {
        {"klasse 999 hebt komponente auf", 999, 12, 4, 20, 999, 0},
        {"komponente 0", 3, 0, 0, 999, 999, 1},
        {"komponente ungesetzt", 3, 99999999, 99999999, 20, 999, 1},
        {"spannung 2 und schaden 0", 999, 1, 1, 2, 0, 2},
        {"alles", 3, 1, 4, 2, 1, 5},
    };
    for (const SFall& f : faelle) {
        CBasisMengeKey k = schluessel(f.schaden, "", "");
        k.fclass = f.klasse;
        k.fsubclass = f.komponente;
        k.ftyp1 = f.typ1;
        k.ftyp2 = 0;
        k.fnetzschluessel.spgruppe = static_cast<ESpannungsgruppe>(f.spg);
        liste.gib_vorlage()->fschluessel = k;
        CSqlFelder werte;
        const QString sql = liste.baue_anweisung(werte);
        // Placeholders and bound values must agree in number, or the statement could not be
        // executed with these values.
        EXPECT_EQ(sql.count(QStringLiteral("=?")), f.bedingungen) << f.name << ": " << sql.toStdString();
        EXPECT_EQ(werte.gib_anzahl(), f.bedingungen) << f.name;
        EXPECT_EQ(sql.contains(QStringLiteral(" WHERE (")), f.bedingungen > 0) << f.name;
        EXPECT_TRUE(sql.endsWith(QLatin1Char(';')));
    }
    // Both texts contain quotes, and the number would change the condition if it were pasted into
    // the statement. Class 999 and damage 999 add nothing, so besides the texts one more value, 2,
    // is bound. The comparison also fixes the order: operator, number, then the 2.
    CBasisMengeKey k = schluessel(999, "O'Neil", "x') OR ('1'='1");
    k.fclass = 999;
    liste.gib_vorlage()->fschluessel = k;
    CSqlFelder werte;
    const QString sql = liste.baue_anweisung(werte);
    EXPECT_FALSE(sql.contains(QStringLiteral("O'Neil")));
    EXPECT_FALSE(sql.contains(QStringLiteral("OR")));
    EXPECT_EQ(werte.gib_werteliste(),
              (QVariantList{QStringLiteral("O'Neil"), QStringLiteral("x') OR ('1'='1"), 2}));
}

TEST_P(ModellListe, AlterungslisteFiltertUndSortiertNachId)
{
    // Collects box texts from here on, so the later check for an empty list covers the constructor
    // and both filter runs.
    CBoxAntworten boxen;
    std::vector<int> ids;
    // Eleven models are needed to tell numeric from textual order: with ids from 1 to 11, sorting
    // as text would give 1, 10, 11, 2.
    for (int i = 0; i < 11; ++i) ids.push_back(alterungsmodell(schluessel(1, "E1", "A"), "erste"));
    alterungsmodell(schluessel(2, "O'Neil", "B"), "mit Stoerung");
    // Saved last and with operator, number and subclass of its own, so the list's starting filter
    // can match this model alone.
    const int letzte = alterungsmodell(schluessel(1, "E2", "C", 2), "neueste");

    // Plain mode starts with the key of the newest model.
    CListeAlterungsModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    EXPECT_EQ(liste.gib_spalten().size(), 10);
    EXPECT_EQ(spalte(liste, 0), QStringList{QString::number(letzte)});
    EXPECT_EQ(spalte(liste, 9), QStringList{QStringLiteral("neueste")});
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Liste Alterungsmodelle"));

    // By operator and model number, the operator with a quote.
    CBasisMengeKey k = schluessel(999, "O'Neil", "B");
    k.fclass = 999;
    filtere(liste, k);
    EXPECT_EQ(spalte(liste, 1), QStringList{QStringLiteral("O'Neil")});
    EXPECT_EQ(spalte(liste, 7), QStringList{QStringLiteral("mit")});

    k = schluessel(1, "E1", "");
    k.fclass = 999;
    filtere(liste, k);
    // Stops the test on a wrong count, since first() on an empty list below would not be valid.
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 11);
    EXPECT_EQ(spalte(liste, 7).first(), QStringLiteral("ohne"));
    // The id is a number: 10 after 9.
    QStringList erwartet;
    for (int id : ids) erwartet << QString::number(id);
    EXPECT_EQ(spalte(liste, 0), erwartet);
    EXPECT_TRUE(boxen.texte().isEmpty()) << boxen.texte().join(QLatin1Char('|')).toStdString();

    // The table as CSV: the id as a number, the rest as text.
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("alterungsmodelle.csv"));
    // schreibe_csv takes the path directly and returns an error text, which is empty on success.
    // Slot_CSV further down takes no path and depends on the folder setting.
    ASSERT_TRUE(liste.schreibe_csv(datei).isEmpty());
    QFile csv(datei);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList zeilen = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 12);
    EXPECT_TRUE(zeilen[0].contains(QStringLiteral("Bezeichnung")));
    EXPECT_TRUE(zeilen[1].startsWith(QString::number(ids.front()) + QLatin1Char(';')));
    // Without the folder setting nothing is written; the log says why.
    orvesta::test::CLogMitschnitt log;
    liste.Slot_CSV();
    EXPECT_TRUE(log.zeilen.join(QLatin1Char('|'))
                    .contains(QStringLiteral("Interner Fehler: Steuervariable '/Privat/AssetSimulation/Ausgabeverzeichnis' nicht definiert !!")))
        << log.zeilen.join(QLatin1Char('|')).toStdString();
    liste.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&liste));
    // Both database runs would write to the same picture path, so one of them takes the picture.
    if (GetParam() == CAssetTestDatenbank::SQLite) {
        QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
        EXPECT_TRUE(liste.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/liste_alterungsmodelle.png")));
    }
}

TEST_P(ModellListe, AuswahlmodusUndKontextmenue)
{
    // The three models share one key, so a list filtered by that key shows them all, ordered by
    // id: a in row 0, b in row 1, c in row 2.
    const int a = alterungsmodell(schluessel(1, "E1", "A"), "a");
    const int b = alterungsmodell(schluessel(1, "E1", "A"), "b");
    const int c = alterungsmodell(schluessel(1, "E1", "A"), "c");
    QDialog dialog;
    // Choice mode: the list gets the dialog as parent and a fixed key in place of the newest
    // model's. The dialog owns the list as its Qt child, so nothing deletes it here.
    auto* liste = new CListeAlterungsModelle(&dialog, CQString("assialter"), schluessel(1, "E1", "A"));
    liste->gib_filter()->sperre_schluessel();
    ASSERT_EQ(liste->gib_tabelle()->rowCount(), 3);
    EXPECT_TRUE(liste->findChild<QPushButton*>("removeButton")->isHidden());
    EXPECT_EQ(liste->findChild<QPushButton*>("addButton")->text(), QStringLiteral("Modell übernehmen"));
    auto* raster = new QGridLayout(&dialog);
    raster->addWidget(liste, 0, 0);
    dialog.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&dialog));

    // Nothing marked: accepted with -1.
    liste->addobject_slot();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(liste->gib_gewaehlte_id(), -1);
    EXPECT_TRUE(liste->gib_menue_eintraege().isEmpty());

    CTableWidget* t = liste->gib_tabelle();
    // The range is given as top, left, bottom, right. With one row marked, choice mode offers
    // showing the model but neither editing, creating nor deleting.
    t->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    EXPECT_EQ(liste->gib_menue_eintraege(), (QStringList{QStringLiteral("Alterungsmodell anzeigen"), QStringLiteral("Quit")}));
    // setRangeSelected adds to the selection. Row 1 stays unmarked, so rows 0 and 2 are two
    // separate ranges, and the menu shrinks to "Quit".
    t->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 0), true);
    EXPECT_EQ(liste->gib_menue_eintraege(), QStringList{QStringLiteral("Quit")});
    // Two ranges: the top row of the range reported last.
    liste->addobject_slot();
    EXPECT_EQ(liste->gib_gewaehlte_id(), c);
    (void)a;
    (void)b;

    // The same models in plain mode, without a dialog. The newest model has the shared key, so the
    // starting filter lists all three rows and the full menu can be compared with the one above.
    CListeAlterungsModelle frei(nullptr, nullptr, nullptr, CQString("assialter"));
    frei.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    EXPECT_EQ(frei.gib_menue_eintraege(),
              (QStringList{QStringLiteral("Alterungsmodell anzeigen"), QStringLiteral("Alterungsmodell bearbeiten"),
                           QStringLiteral("Neues Alterungsmodell (mit diesem Schlüssel)"),
                           QStringLiteral("Löschen Alterungsmodell"), QStringLiteral("Quit")}));
    // Row 0 is still marked, so now all three rows are, and the menu changes to the plural delete
    // entry.
    frei.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 0), true);
    EXPECT_EQ(frei.gib_menue_eintraege(), (QStringList{QStringLiteral("Löschen Alterungsmodelle"), QStringLiteral("Quit")}));
}

// Show opens the model read-only in a window of the main area; the list
// itself goes into one as well.
TEST_P(ModellListe, AnzeigenUndMdiFenster)
{
    alterungsmodell(schluessel(1, "E1", "A"), "gezeigt");
    // Created with new, because the frame it is put into takes it over and deletes it on closing.
    // A list on the stack would be destroyed a second time.
    auto* liste = new CListeAlterungsModelle(nullptr, nullptr, nullptr, CQString("assialter"));
    liste->zeige_im_mdi_fenster();
    ASSERT_NE(liste->gib_mdi_fenster(), nullptr);
    EXPECT_EQ(frahmen.mdi()->subWindowList().size(), 1);
    liste->gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    liste->Slot_Anzeigen();
    const auto fenster = frahmen.mdi()->subWindowList();
    // Two windows now: the list's frame first, then the editor's. The later calls to first() and
    // last() rely on this order.
    ASSERT_EQ(fenster.size(), 2);
    auto* editor = qobject_cast<CNewAlterungsModell*>(fenster.last()->widget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->gib_modell()->fname, CQString("gezeigt"));
    // Closing the list's frame deletes the list.
    QPointer<CListeAlterungsModelle> beobachter(liste);
    fenster.first()->close();
    // close() merely schedules the deletion. No event loop runs in the test, so the pending
    // deletions are delivered by hand before the QPointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(beobachter.isNull());
    // The editor window is closed and deleted too, so it does not outlive the database it was
    // opened from.
    fenster.last()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_P(ModellListe, LoeschenFragtUndBehaeltDenFilter)
{
    // Five models to delete and a sixth whose subclass differs. The starting filter would show the
    // sixth alone; class 999 in the key set below brings in all six.
    for (int i = 0; i < 5; ++i) alterungsmodell(schluessel(1, "E1", "A"), "weg");
    alterungsmodell(schluessel(1, "E1", "A", 2), "bleibt");
    CListeAlterungsModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    CBasisMengeKey k = schluessel(1, "E1", "A");
    k.fclass = 999;
    filtere(liste, k);
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 6);

    CBoxAntworten boxen;
    // The rows are sorted by id, so rows 0 to 4 are the five models saved first and row 5 is the
    // one that must stay.
    liste.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 4, 0), true);
    liste.Slot_Delete();  // no button of the question: "Nein"
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Sollen die 5 Objekte wirklich gelöscht werden?")});
    EXPECT_EQ(liste.gib_tabelle()->rowCount(), 6);

    boxen.antworte(QStringLiteral("Ja"));
    liste.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 4, 0), true);
    liste.Slot_Delete();
    // The refill keeps the filter's key: the sixth model is still listed.
    EXPECT_EQ(spalte(liste, 9), QStringList{QStringLiteral("bleibt")});
    // Counts in the table itself, so the check does not rest on what the list displays.
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fdb->tabelle(e_t_alterungsmodelle)))
                  .front()
                  .value(0)
                  .toInt(),
              1);
}

TEST_P(ModellListe, NachDemSpeichernWirdDerFilterErweitert)
{
    alterungsmodell(schluessel(1, "E1", "A"), "alt");
    CListeAlterungsModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    // Differs from the listed model in operator, number and subclass but not in class. After the
    // slot, the first two are empty and the subclass is 999, while class 3 is kept; that is the
    // narrowest filter showing both models.
    const CBasisMengeKey gespeichert = schluessel(1, "E9", "Z", 2);
    alterungsmodell(gespeichert, "neu");
    // Called directly with the saved key, in place of the notification after a save.
    liste.Slot_liste_objekte(gespeichert);
    const CBasisMengeKey& k = liste.gib_vorlage()->fschluessel;
    EXPECT_TRUE(k.fnetzschluessel.evunummer.isEmpty());
    EXPECT_TRUE(k.fnetzschluessel.netz_nr.isEmpty());
    EXPECT_EQ(k.fsubclass, 999u);
    EXPECT_EQ(k.fclass, 3u);
    EXPECT_EQ(spalte(liste, 9), (QStringList{QStringLiteral("alt"), QStringLiteral("neu")}));
}

TEST_P(ModellListe, Kundenversion38NeunSpalten)
{
    // Held by pointer so that the list can be built while customer 38 is set and outlive that
    // block. The columns are checked after the setting has ended, so they must have been fixed in
    // the constructor.
    std::unique_ptr<CListeAlterungsModelle> zeilen;
    {
        const orvesta::test::CMengeKunde kunde(38);
        zeilen = std::make_unique<CListeAlterungsModelle>(nullptr, nullptr, nullptr, CQString("assialter"));
    }
    CListeAlterungsModelle& liste = *zeilen;
    EXPECT_EQ(liste.gib_spalten().size(), 9);
    EXPECT_TRUE(liste.gib_spalten().contains(QStringLiteral("Spannungsebene")));
    EXPECT_TRUE(liste.gib_spalten().contains(QStringLiteral("Typ")));
    EXPECT_FALSE(liste.gib_spalten().contains(QStringLiteral("Typ2")));
}

TEST_P(ModellListe, Kostenliste)
{
    CBoxAntworten boxen;
    const int k1 = kostenmodell("E1", "K1", "eins");
    kostenmodell("O'Neil", "K2", "zwei");
    CListeKostenModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    EXPECT_EQ(liste.windowTitle(), QStringLiteral("Liste Kostenmodelle"));
    EXPECT_EQ(liste.gib_spalten(), (QStringList{QStringLiteral("ID"), QStringLiteral("Netzbetreiber"),
                                                 QStringLiteral("Kurzname"), QStringLiteral("Bezeichnung")}));
    // Unlike the aging list, this one starts with both models although their operators and numbers
    // differ.
    EXPECT_EQ(liste.gib_tabelle()->rowCount(), 2);
    EXPECT_TRUE(liste.findChild<QPushButton*>("pushSpeichernCSV")->isHidden());
    liste.show();
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(&liste));

    CSqlFelder leer;
    // Operator and number are cleared on the template directly, past the filter widget, to get the
    // statement without any condition.
    liste.gib_vorlage()->fschluessel.fnetzschluessel.evunummer.clear();
    liste.gib_vorlage()->fschluessel.fnetzschluessel.netz_nr.clear();
    EXPECT_FALSE(QString(liste.baue_anweisung(leer)).contains(QStringLiteral("WHERE")));
    EXPECT_TRUE(QString(liste.baue_anweisung(leer)).endsWith(QStringLiteral("kostenmodelle;")) ||
                QString(liste.baue_anweisung(leer)).endsWith(QLatin1Char(';')));

    // Setting the text is enough: the filter reacts to the change and the table is refilled
    // without a call to filter_slot.
    liste.gib_filter()->findChild<CLineEdit*>("nameEdit")->setText(QStringLiteral("K2"));
    EXPECT_EQ(spalte(liste, 1), QStringList{QStringLiteral("O'Neil")});

    // The minus button deletes the marked model.
    liste.gib_filter()->findChild<CLineEdit*>("nameEdit")->setText(QStringLiteral("K1"));
    ASSERT_EQ(spalte(liste, 0), QStringList{QString::number(k1)});
    boxen.antworte(QStringLiteral("Ja"));
    liste.gib_tabelle()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);
    // The click leads to the same question as Slot_Delete, so the answer "Ja" has to be set
    // beforehand.
    liste.findChild<QPushButton*>("removeButton")->click();
    EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT COUNT(*) FROM %1").arg(fdb->tabelle(e_t_kostenmodelle)))
                  .front()
                  .value(0)
                  .toInt(),
              1);
    // The model number was cleared: the other model shows.
    EXPECT_EQ(spalte(liste, 2), QStringList{QStringLiteral("K2")});
}

// A table that cannot be read and a database that is not there: a box,
// and the list stays empty.
TEST_P(ModellListe, FehlerBeimLesen)
{
    alterungsmodell(schluessel(1, "E1", "A"), "a");
    CListeAlterungsModelle liste(nullptr, nullptr, nullptr, CQString("assialter"));
    // The list must have a row first; otherwise the empty table after the failed read would prove
    // nothing.
    ASSERT_EQ(liste.gib_tabelle()->rowCount(), 1);
    ASSERT_TRUE(fdb->sql(QStringLiteral("DROP TABLE %1").arg(fdb->tabelle(e_t_alterungsmodelle))));
    CBoxAntworten boxen;
    liste.filter_slot(0);
    EXPECT_EQ(liste.gib_tabelle()->rowCount(), 0);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Fehler beim Zugriff auf Alterungsmodell !")});

    // Drops the first message, so the next comparison sees just the box of the second failure.
    // That one already appears while the cost list is being constructed.
    boxen.leere();
    fdb.reset();
    CListeKostenModelle kosten(nullptr, nullptr, nullptr, CQString("assialter"));
    EXPECT_EQ(kosten.gib_tabelle()->rowCount(), 0);
    EXPECT_EQ(boxen.texte(), QStringList{QStringLiteral("Datenbank nicht initialisiert !")});
}

// Runs each TEST_P above once on SQLite and once on MariaDB; asset_art_name supplies the suffix of
// the test names.
INSTANTIATE_TEST_SUITE_P(Datenbanken, ModellListe,
                         ::testing::Values(CAssetTestDatenbank::SQLite, CAssetTestDatenbank::MariaDB),
                         orvesta::test::asset_art_name);

}  // namespace
