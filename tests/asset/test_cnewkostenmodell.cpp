// The cost model editor: its checks (user, stored key, budget shares), the
// ways it is opened, saving, "Reset", the show mode and the replacement
// cell.
#include "asset/cnewkostenmodell.h"

#include "asset/cfiltermodellwidget.h"
#include "asset/ckostenmodell.h"
#include "asset/asset_bezeichner.h"
#include "asset/kosten_einstellungen.h"
#include "evaluations/causwahl_mitfilter.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"
#include "tests/asset/asset_testdatenbank.h"
#include "tests/asset/kosten_testhilfen.h"
#include "tests/support/boxantworten.h"
#include "tests/support/formpruefung.h"
#include "tests/support/modalantwort.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using orvesta::test::CAssetTestDatenbank;
using orvesta::test::CKostenTestKatalog;
using orvesta::test::finde_testzeile;

namespace {

// A widget of the editor's form by its name.
template <class T>
T* kind(QWidget* editor, const char* name)
{
    T* w = editor->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

const char* const VORHANDEN = "Objekt ist in der Datenbank bereits vorhanden !";

class KostenEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fkatalog.ist_bereit());
        fdb = std::make_unique<CAssetTestDatenbank>(CAssetTestDatenbank::SQLite);
        ASSERT_TRUE(fdb->ist_bereit()) << fdb->gib_fehler().toStdString();
        registriere_kosten_einstellungen();
    }

    static void setze_bearbeiter(CNewKostenModell& e, const char* name)
    {
        kind<CComboBox>(&e, "eAnwender")->setEditText(QString::fromUtf8(name));
        // A change of the name runs the checks.
        kind<QLineEdit>(&e, "nameBezeichnung")->setText(kind<QLineEdit>(&e, "nameBezeichnung")->text() + QLatin1Char(' '));
    }
    static void setze_nummer(CNewKostenModell& e, const char* nummer)
    {
        e.gib_filter()->findChild<CLineEdit*>("nameEdit")->setText(QString::fromUtf8(nummer));
    }
    static void setze_anteile(CNewKostenModell& e, std::initializer_list<double> anteile)
    {
        CKostenTableModel* t = e.gib_modell()->gib_kostentabelle();
        for (int i = 0; i < t->gib_anzahl_zeilen(); ++i) t->gib_zeile(i)->fanteil_budget = 0.0;
        int i = 0;
        for (double a : anteile) t->setData(t->index(i++, 12), a);
        e.Slot_dataChanged(0, 12);
    }
    // A stored model "K1" whose shares add up to 100.
    int speichere_k1()
    {
        CKostenModell k;
        k.fschluessel.fnetzschluessel.netz_nr = CQString("K1");
        k.setze_name(CQString("erstes"));
        finde_testzeile(k, 2, 3)->fanteil_budget = 100.0;
        finde_testzeile(k, 2, 3)->ferneuerung = 50.0;
        EXPECT_TRUE(k.db_create(true)) << k.gib_fehlertext().toStdString();
        return k.gib_id();
    }

    CKostenTestKatalog fkatalog;
    std::unique_ptr<CAssetTestDatenbank> fdb;
};

}  // namespace

TEST_F(KostenEditor, PruefungenDerEingaben)
{
    CNewKostenModell e(nullptr, CQString(), true);
    EXPECT_EQ(e.windowTitle().toStdString(), "Neues Kostenmodell");
    setze_bearbeiter(e, "");
    EXPECT_EQ(e.gib_status().toStdString(), "Angabe für Anwender/Bearbeiter fehlt !");
    EXPECT_FALSE(kind<QPushButton>(&e, "bNNOk")->isEnabled());
    setze_bearbeiter(e, "tester");
    setze_nummer(e, "K9");

    // Summed in sequence order and compared with 100 exactly.
    const struct {
        std::initializer_list<double> anteile;
        const char* status;
    } faelle[] = {
        {{33.333, 33.333, 33.334}, ""},
        {{50, 49.999}, "Die Summe der Anteile am Budget beträgt 99.999! (100% erforderlich)"},
        {{34.3, 35.9, 29.8}, "Die Summe der Anteile am Budget beträgt 100! (100% erforderlich)"},
        {{35.9, 29.8, 34.3}, ""},
        {{}, "Die Summe der Anteile am Budget beträgt 0! (100% erforderlich)"},
    };
    for (const auto& f : faelle) {
        setze_anteile(e, f.anteile);
        EXPECT_EQ(e.gib_status().toStdString(), f.status);
        EXPECT_EQ(kind<QPushButton>(&e, "bNNOk")->isEnabled(), *f.status == 0);
        EXPECT_EQ(kind<QPushButton>(&e, "bNNWeiter")->isEnabled(), *f.status == 0);
        EXPECT_EQ(kind<QLabel>(&e, "statuslabel")->isVisibleTo(&e), *f.status != 0);
    }
    EXPECT_TRUE(kind<QLabel>(&e, "statuslabel")->text().contains(QLatin1String("color:#ff0000;")));

    // Typing 100 in the only share clears the status before the box is left.
    e.Slot_SpinBoxChanged(0, 12, 100.0);
    EXPECT_TRUE(e.gib_status().isEmpty());
    e.Slot_SpinBoxChanged(0, 12, 99999999.0);
    EXPECT_FALSE(e.gib_status().isEmpty());
}

TEST_F(KostenEditor, NeuesModellSpeichernUndVorhandenerSchluessel)
{
    CNewKostenModellDlg dialog(nullptr, CQString(), true);
    CNewKostenModell& e = *dialog.gib_editor();
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Neues Kostenmodell");
    setze_bearbeiter(e, "tester");
    setze_nummer(e, "K2");
    kind<QLineEdit>(&e, "nameBezeichnung")->setText(QStringLiteral("zweites"));
    setze_anteile(e, {100.0});
    ASSERT_TRUE(e.gib_status().isEmpty()) << e.gib_status().toStdString();
    QSignalSpy gemeldet(&dialog, &CNewKostenModellDlg::update_signal);
    QSignalSpy geschlossen(&dialog, &QDialog::accepted);
    kind<QPushButton>(&e, "bNNOk")->click();
    ASSERT_EQ(gemeldet.size(), 1);
    EXPECT_EQ(gemeldet.at(0).at(0).value<CBasisMengeKey>().fnetzschluessel.netz_nr.toStdString(), "K2");
    EXPECT_EQ(geschlossen.size(), 1);
    CKostenModell r;
    r.fschluessel.fnetzschluessel.netz_nr = CQString("K2");
    ASSERT_TRUE(r.db_lese());
    EXPECT_EQ(r.gib_name().toStdString(), "zweites");
    EXPECT_EQ(r.gib_ersteller().toStdString(), "tester");
    EXPECT_EQ(r.gib_aktuellanwender().toStdString(), "tester");
    EXPECT_DOUBLE_EQ(r.gib_summe_anteil_budget(), 100.0);

    // A new editor starts from the newest model, under its key: stored.
    CNewKostenModell n(nullptr, CQString(), true);
    setze_bearbeiter(n, "tester");
    EXPECT_EQ(n.gib_status().toStdString(), VORHANDEN);
    EXPECT_EQ(kind<QLineEdit>(&n, "nameBezeichnung")->text().trimmed().toStdString(), "zweites");
    EXPECT_EQ(kind<QLabel>(&n, "lErstellername")->text().toStdString(), "tester");
    EXPECT_DOUBLE_EQ(n.gib_modell()->gib_summe_anteil_budget(), 100.0);
    EXPECT_EQ(n.gib_modell()->gib_id(), -1);
    // The check does not take the stored model's name over the typed one.
    kind<QLineEdit>(&n, "nameBezeichnung")->setText(QStringLiteral("drittes"));
    setze_nummer(n, "K3");
    EXPECT_TRUE(n.gib_status().isEmpty()) << n.gib_status().toStdString();
    setze_nummer(n, "K2");
    EXPECT_EQ(n.gib_status().toStdString(), VORHANDEN);
    EXPECT_EQ(n.gib_modell()->gib_name().toStdString(), "drittes");
    EXPECT_EQ(n.gib_modell()->gib_id(), -1);

    // Save and continue: stored, the editor stays with the key now stored.
    setze_nummer(n, "K3");
    orvesta::test::CBoxAntworten boxen;
    kind<QPushButton>(&n, "bNNWeiter")->click();
    ASSERT_EQ(boxen.texte().size(), 1);
    EXPECT_EQ(boxen.texte().at(0).toStdString(), "Objekt in Datenbank ergänzt");
    EXPECT_EQ(n.gib_status().toStdString(), VORHANDEN);
}

TEST_F(KostenEditor, BearbeitenResetUndAnzeigen)
{
    const int id = speichere_k1();
    {
        CNewKostenModellDlg dialog(nullptr, CQString(), false);
        EXPECT_FALSE(dialog.lade_modell(id + 40, false));
        ASSERT_TRUE(dialog.lade_modell(id, false));
        CNewKostenModell& e = *dialog.gib_editor();
        EXPECT_EQ(dialog.windowTitle().toStdString(), "Bearbeiten Kostenmodell");
        EXPECT_TRUE(kind<QPushButton>(&e, "bNNWeiter")->isHidden());
        setze_bearbeiter(e, "tester");
        EXPECT_TRUE(e.gib_status().isEmpty()) << e.gib_status().toStdString();
        // Reset stores the zeroed costs at once; Abbruch does not undo it.
        kind<QPushButton>(&e, "refreshButton")->click();
        kind<QPushButton>(&e, "bNNCancel")->click();
    }
    CKostenModell r;
    ASSERT_TRUE(r.db_lese(id, true).isEmpty());
    EXPECT_EQ(finde_testzeile(r, 2, 3)->ferneuerung, 0.0);
    EXPECT_DOUBLE_EQ(finde_testzeile(r, 2, 3)->fanteil_budget, 100.0);

    auto* e = new CNewKostenModell(nullptr, CQString(), false);
    ASSERT_TRUE(e->lade_modell(id, false));
    e->setze_anzeigemodus();
    EXPECT_EQ(e->windowTitle().toStdString(), "Anzeigen Kostenmodell");
    for (QWidget* w : {static_cast<QWidget*>(kind<QPushButton>(e, "ButtonImport")), static_cast<QWidget*>(kind<CComboBox>(e, "eAnwender")),
                       static_cast<QWidget*>(kind<QLineEdit>(e, "nameBezeichnung")),
                       static_cast<QWidget*>(kind<QPushButton>(e, "refreshButton")), static_cast<QWidget*>(kind<QPushButton>(e, "bNNOk")),
                       static_cast<QWidget*>(kind<QPushButton>(e, "bNNWeiter"))})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(kind<QPushButton>(e, "pushSpeichernXML")->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(e, "bNNCancel")->isEnabled());
    EXPECT_EQ(e->gib_tabelle()->editTriggers(), QAbstractItemView::NoEditTriggers);
    // A click on a replacement cell does nothing in show mode.
    CKostenZeile* kabel = finde_testzeile(*e->gib_modell(), 2, 3);
    kabel->fumwegfaktor = 0.5;
    e->tabrowSelected(e->gib_tabelle()->model()->index(kabel->fnummer, 14));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    kind<QPushButton>(e, "bNNCancel")->click();
}

TEST_F(KostenEditor, ErsatzzelleOeffnetDieAuswahl)
{
    CNewKostenModell e(nullptr, CQString(), true);
    CKostenZeile* werk = finde_testzeile(*e.gib_modell(), 2, 1);
    QAbstractItemModel* m = e.gib_tabelle()->model();
    // Detour factor 0: nothing; 0.5: the choice opens at once.
    int geoeffnet = 0;
    e.tabrowSelected(m->index(werk->fnummer, 14));
    werk->fumwegfaktor = 0.5;
    orvesta::test::beim_zeigen<CAuswahl_mitFilter>([&](CAuswahl_mitFilter& d) {
        ++geoeffnet;
        EXPECT_EQ(d.windowTitle().toStdString(), "Auswahl Ersatzobjekt");
        d.reject();
    });
    e.tabrowSelected(m->index(werk->fnummer, 13));
    EXPECT_EQ(geoeffnet, 0);
    e.tabrowSelected(m->index(werk->fnummer, 14));
    EXPECT_EQ(geoeffnet, 1);
}

TEST_F(KostenEditor, Kundenversion38)
{
    const orvesta::test::CMengeKunde kunde(38);
    CNewKostenModell e(nullptr, CQString(), true);
    EXPECT_TRUE(e.gib_tabelle()->isColumnHidden(5));
    EXPECT_EQ(e.gib_tabelle()->model()->headerData(4, Qt::Horizontal).toString().toStdString(), "Typ");
}

TEST_F(KostenEditor, FormPasstUndBild)
{
    speichere_k1();
    CNewKostenModell e(nullptr, CQString(), true);
    setze_bearbeiter(e, "tester");
    EXPECT_FALSE(e.gib_tabelle()->isColumnHidden(5));
    EXPECT_FALSE(kind<QPushButton>(&e, "speichernButton")->isVisibleTo(&e));
    EXPECT_EQ(kind<QPushButton>(&e, "refreshButton")->text().toStdString(), "Reset");
    EXPECT_EQ(e.gib_tabelle()->columnWidth(0), 50);
    e.resize(1100, 600);
    orvesta::test::pruefe_texte_passen(&e);
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(e.grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE "/kostenmodell_editor.png")));
}

TEST_F(KostenEditor, ImportUndExportAlsXml)
{
    const int id = speichere_k1();
    const QString vorlage = QString::fromStdString(orvesta::test::quellpfad("tests/asset/daten/kostenmodell.xml"));
    auto waehle = [](const QString& datei) {
        orvesta::test::beim_zeigen<QFileDialog>([datei](QFileDialog& wahl) {
            wahl.selectFile(datei);
            QMetaObject::invokeMethod(&wahl, "accept", Qt::QueuedConnection);
        });
    };
    {
        // A new model whose key is not stored: no question, the file's
        // number and name, its rows in the table.
        CNewKostenModell e(nullptr, CQString(), true);
        setze_bearbeiter(e, "tester");
        setze_nummer(e, "K5");
        orvesta::test::CBoxAntworten boxen;
        waehle(vorlage);
        kind<QPushButton>(&e, "ButtonImport")->click();
        EXPECT_TRUE(boxen.texte().isEmpty());
        EXPECT_EQ(e.gib_modell()->fschluessel.fnetzschluessel.netz_nr.toStdString(), "K&1");
        EXPECT_EQ(kind<QLineEdit>(&e, "nameBezeichnung")->text().toStdString(), "Netz & <Süd>");
        EXPECT_EQ(e.gib_tabelle()->model()->rowCount(), e.gib_modell()->gib_kostentabelle()->gib_anzahl_zeilen());
        EXPECT_DOUBLE_EQ(finde_testzeile(*e.gib_modell(), 2, 3)->freparatur_schaden, 12.5);
        EXPECT_EQ(kind<QLabel>(&e, "statuslabel")->text().toStdString(), "Kostenmodell importiert");
        EXPECT_TRUE(e.gib_status().isEmpty());

        waehle(QDir::current().absoluteFilePath(QStringLiteral("export.xml")));
        kind<QPushButton>(&e, "pushSpeichernXML")->click();
        CKostenModell r;
        ASSERT_TRUE(r.lese_xml(CQString("export.xml")));
        EXPECT_DOUBLE_EQ(finde_testzeile(r, 2, 3)->freparatur_schaden, 12.5);
    }

    // Into the stored model: asked first; the stored rows go at once.
    CNewKostenModellDlg dialog(nullptr, CQString(), false);
    ASSERT_TRUE(dialog.lade_modell(id, false));
    CNewKostenModell& e = *dialog.gib_editor();
    const QString daten = fdb->tabelle(e_t_kostendaten);
    ASSERT_EQ(fdb->zeilen(QStringLiteral("SELECT * FROM ") + daten).size(), 1u);
    {
        orvesta::test::CBoxAntworten boxen;
        boxen.antworte(QStringLiteral("Abbrechen"));
        kind<QPushButton>(&e, "ButtonImport")->click();
        ASSERT_EQ(boxen.texte().size(), 1);
        EXPECT_TRUE(boxen.texte().at(0).startsWith(QStringLiteral("ACHTUNG! Das Kostenmodell enthält bereits Daten.")))
            << boxen.texte().at(0).toStdString();
        EXPECT_EQ(fdb->zeilen(QStringLiteral("SELECT * FROM ") + daten).size(), 1u);
    }
    orvesta::test::beim_zeigen<QMessageBox>([&](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Import - bereits vorhandene Daten werden gelöscht");
        waehle(vorlage);
        box.button(QMessageBox::Yes)->click();
    });
    kind<QPushButton>(&e, "ButtonImport")->click();
    EXPECT_TRUE(fdb->zeilen(QStringLiteral("SELECT * FROM ") + daten).empty());
    EXPECT_EQ(e.gib_modell()->fschluessel.fnetzschluessel.netz_nr.toStdString(), "K1");
    EXPECT_EQ(e.gib_modell()->gib_id(), id);
}

TEST_F(KostenEditor, TabelleAlsCsv)
{
    CNewKostenModell e(nullptr, CQString(), true);
    finde_testzeile(*e.gib_modell(), 2, 3)->freparatur_schaden = 2.25;
    const QString datei = QDir::current().absoluteFilePath(QStringLiteral("kosten.csv"));
    orvesta::test::beim_zeigen<QFileDialog>([datei](QFileDialog& wahl) {
        wahl.selectFile(datei);
        QMetaObject::invokeMethod(&wahl, "accept", Qt::QueuedConnection);
    });
    kind<QPushButton>(&e, "pushSpeichernCSV")->click();
    const QString text = QString::fromStdString(orvesta::test::lese_datei(datei.toStdString()));
    const QStringList zeilen = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), e.gib_modell()->gib_kostentabelle()->gib_anzahl_zeilen() + 1);
    EXPECT_TRUE(zeilen.at(0).contains(QStringLiteral("Spannungsgruppe;Objekt;Komponente"))) << zeilen.at(0).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(";Kabel;Kabelstrecke;"))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(";2.250;"))) << text.left(400).toStdString();
}
