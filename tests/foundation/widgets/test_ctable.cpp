#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cvariablesteuer.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ctable.h"
#include "foundation/widgets/ctablemodell.h"

#include "tests/foundation/widgets/tabellenhilfen.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

using orvesta::test::ImTempVerzeichnis;
using orvesta::test::lese_datei;

namespace {

class CPruefTabelle : public CTable {
public:
    using CTable::gib_auswahl_text;
    using CTable::setze_hintergruende;
    bool farbcodes() const { return ffarbcodes; }
};

class Tabelle : public ImTempVerzeichnis {
protected:
    Tabelle() { setze_dokumente_dir(fverz.qpfad("doku")); QDir().mkpath(fverz.qpfad("doku")); }
    ~Tabelle() override { setze_dokumente_dir(QString()); }

    CWertMerker<CVariableSteuer<EBool>> fpunkt{gib_sv_csv_dezimalpunkt()};
};

void fuelle(CTable& tabelle, int zeilen, int spalten)
{
    tabelle.setRowCount(zeilen);
    tabelle.setColumnCount(spalten);
    for (int r = 0; r < zeilen; ++r)
        for (int c = 0; c < spalten; ++c)
            tabelle.setze_text(r, c, CQString(QStringLiteral("%1.%2").arg(r).arg(c)));
}

QColor hintergrund(const CTable& tabelle, int r, int c)
{
    return tabelle.item(r, c)->background().color();
}

void druecke(QWidget& ziel, Qt::Key taste, Qt::KeyboardModifiers modifikatoren)
{
    QKeyEvent ereignis(QEvent::KeyPress, taste, modifikatoren, QStringLiteral("c"));
    QApplication::sendEvent(&ziel, &ereignis);
}

}  // namespace

TEST_F(Tabelle, SummensymbolWandertMitDerZeilenzahl)
{
    CTable tabelle;
    tabelle.setColumnCount(2);
    tabelle.setze_summenzeile(true, true);
    tabelle.setNumRows(5);
    EXPECT_NE(tabelle.verticalHeaderItem(4), nullptr);
    tabelle.setNumRows(7);
    EXPECT_EQ(tabelle.verticalHeaderItem(4), nullptr);
    EXPECT_NE(tabelle.verticalHeaderItem(6), nullptr);
    EXPECT_EQ(tabelle.verticalHeaderItem(6)->text().toStdString(), "");

    CTable ohne;
    ohne.setze_summenzeile(true, false);
    ohne.setNumRows(3);
    EXPECT_EQ(ohne.verticalHeaderItem(2), nullptr);
}

TEST_F(Tabelle, WechselfarbenUndSummenzeile)
{
    CPruefTabelle tabelle;
    fuelle(tabelle, 4, 2);
    tabelle.setze_wechselfarben(true);
    tabelle.setze_summenzeile(true, false);
    tabelle.resize(200, 200);
    tabelle.grab();
    const QColor gelb = *gib_tabellenfarbe(1);
    const QColor blau = *gib_tabellenfarbe(2);
    const QColor rot = *gib_tabellenfarbe(3);
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(hintergrund(tabelle, 0, c), gelb);
        EXPECT_EQ(hintergrund(tabelle, 1, c), blau);
        EXPECT_EQ(hintergrund(tabelle, 2, c), gelb);
        EXPECT_EQ(hintergrund(tabelle, 3, c), rot);
    }
}

TEST_F(Tabelle, FarbcodesDerZellen)
{
    CPruefTabelle tabelle;
    fuelle(tabelle, 2, 2);
    const QColor vorher = hintergrund(tabelle, 0, 1);
    tabelle.setze_farbcode(0, 0, 4);
    tabelle.setze_farbcode(0, 1, 9);
    EXPECT_TRUE(tabelle.farbcodes());
    tabelle.setze_hintergruende();
    EXPECT_EQ(hintergrund(tabelle, 0, 0), QColor(*gib_tabellenfarbe(4)));
    EXPECT_EQ(hintergrund(tabelle, 0, 1), vorher);

    CPruefTabelle ohne_zelle;
    ohne_zelle.setRowCount(1);
    ohne_zelle.setColumnCount(1);
    ohne_zelle.setze_farbcode(0, 0, 2);
    EXPECT_TRUE(ohne_zelle.farbcodes());
    EXPECT_EQ(ohne_zelle.item(0, 0), nullptr);
}

TEST_F(Tabelle, KopierenMitStrgC)
{
    CPruefTabelle tabelle;
    fuelle(tabelle, 3, 3);
    tabelle.setze_text(1, 1, CQString("1.5"));
    delete tabelle.takeItem(2, 2);
    tabelle.waehle_bereich(1, 1, 1, 1);

    gib_sv_csv_dezimalpunkt().setze_wert(E_NEIN);
    druecke(tabelle, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "1,5\t\n");

    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    tabelle.hebe_auswahl_auf();
    tabelle.waehle_bereich(1, 1, 2, 2);
    EXPECT_EQ(tabelle.gib_auswahl_text().toStdString(), "1.5\t1.2\t\n2.1\t\n");

    QApplication::clipboard()->setText(QStringLiteral("vorher"));
    druecke(tabelle, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "vorher");
}

TEST_F(Tabelle, Auswahlabfragen)
{
    CTable tabelle;
    fuelle(tabelle, 4, 4);
    tabelle.waehle_bereich(0, 0, 1, 1);
    tabelle.waehle_bereich(0, 3, 1, 3);
    tabelle.waehle_bereich(3, 0, 3, 3);
    EXPECT_TRUE(tabelle.ist_zelle_gewaehlt(1, 1));
    // Row 0 is in the first range, whose columns do not reach 3.
    EXPECT_FALSE(tabelle.ist_zelle_gewaehlt(0, 3));
    EXPECT_FALSE(tabelle.ist_zelle_gewaehlt(2, 0));
    EXPECT_TRUE(tabelle.ist_zeile_gewaehlt(3, true));
    EXPECT_FALSE(tabelle.ist_zeile_gewaehlt(0, true));
    EXPECT_TRUE(tabelle.ist_zeile_gewaehlt(0, false));
    EXPECT_FALSE(tabelle.ist_spalte_gewaehlt(0, true));
    EXPECT_TRUE(tabelle.ist_spalte_gewaehlt(1, false));
    tabelle.hebe_auswahl_auf();
    EXPECT_FALSE(tabelle.ist_zeile_gewaehlt(3, false));
}

TEST_F(Tabelle, HtmlSeite)
{
    CTable tabelle;
    tabelle.setRowCount(2);
    tabelle.setColumnCount(3);
    tabelle.setHorizontalHeaderLabels({"Kopf\nzwei", "B&C", "Ä"});
    tabelle.setze_text(0, 0, CQString("oben\r\nunten"));
    tabelle.setze_text(0, 2, CQString("<i>x</i> €"));
    tabelle.setze_text(1, 1, CQString(""));

    const CQString pfad = CTable::speichere_html(&tabelle, CQString("Titel <1>"));
    EXPECT_EQ(pfad.toStdString(), fverz.pfad("doku/.tabelle.html"));
    const std::string seite = lese_datei(pfad.toStdString());
    EXPECT_EQ(seite,
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
              "charset=iso-8859-1\">\n"
              "<title>Titel &lt;1&gt;</title></head><body>\n"
              "<table cellpadding=\"4\" cellspacing=\"2\" border=\"1\">\n"
              "<tr bgcolor=\"#ffffff\"><th><b>Kopf zwei</b></th><th><b>B&amp;C</b></th>"
              "<th><b>\xC4</b></th></tr>\n"
              "<tr bgcolor=\"#ffffff\"><td>oben</td><td>unten</td><td>&#160;</td>"
              "<td>&lt;i&gt;x&lt;/i&gt; &#8364;</td></tr>\n"
              "<tr bgcolor=\"#ffffff\"><td>&#160;</td><td>&#160;</td><td>&#160;</td></tr>\n"
              "</table>\n</body></html>\n");

    QStandardItemModel modell(1, 1);
    modell.setHorizontalHeaderLabels({"M"});
    modell.setItem(0, 0, new QStandardItem("w"));
    QTableView ansicht;
    ansicht.setModel(&modell);
    EXPECT_EQ(CTable::speichere_html(&ansicht, CQString("T")).toStdString(), pfad.toStdString());
    EXPECT_NE(lese_datei(pfad.toStdString()).find("<th><b>M</b></th></tr>\n<tr bgcolor=\"#ffffff\"><td>w</td></tr>"),
              std::string::npos);
}

TEST_F(Tabelle, HtmlSeiteNichtSchreibbarWirdGemeldet)
{
    CKategorieSammler sammler(CQCat::gib_instanz()->gib_kategorie()->getName());
    setze_dokumente_dir(fverz.qpfad("gibt/es/nicht"));
    CTable tabelle;
    EXPECT_EQ(CTable::speichere_html(&tabelle, CQString("T")).toStdString(), "");
    bool gemeldet = false;
    for (const auto& zeile : sammler.zeilen())
        gemeldet = gemeldet || (zeile.first == 300 && zeile.second.find(".tabelle.html") != std::string::npos);
    EXPECT_TRUE(gemeldet);
}

TEST_F(Tabelle, CsvExportUeberDasModell)
{
    gib_sv_csv_dezimalpunkt().setze_wert(E_JA);
    CTable tabelle;
    tabelle.setRowCount(1);
    tabelle.setColumnCount(3);
    tabelle.setHorizontalHeaderLabels({"Text", "Zahl", "Rest"});
    tabelle.setze_text(0, 0, CQString("a;b"));
    tabelle.setze_text(0, 1, CQString("1.5"));
    tabelle.setze_text(0, 2, CQString("3.25"));

    const std::string pfad = fverz.pfad("t.csv");
    EXPECT_EQ(CTable::speichere_csv(&tabelle, CQString(pfad), {3, 2}, 2).toStdString(), "");
    const std::string zahl = QLocale::system().decimalPoint() == '.' ? "1.50" : "1,50";
    EXPECT_EQ(lese_datei(pfad), "\xEF\xBB\xBFText;Zahl;Rest\na_b;" + zahl + ";3.25\n");
    EXPECT_EQ(gib_sv_csv_dezimalpunkt().gib_wert(), E_JA);

    EXPECT_NE(CTable::speichere_csv(&tabelle, CQString(fverz.pfad("x/t.csv")), {}, 0).toStdString(), "");
}

TEST_F(Tabelle, SortierenUndIndikator)
{
    CTable tabelle;
    tabelle.setRowCount(3);
    tabelle.setColumnCount(2);
    const char* texte[] = {"b", "c", "a"};
    for (int r = 0; r < 3; ++r)
        tabelle.setze_text(r, 1, CQString(texte[r]));
    tabelle.sortiere(1, false);
    EXPECT_EQ(tabelle.gib_sortierspalte(), 1);
    EXPECT_FALSE(tabelle.ist_aufsteigend());
    EXPECT_EQ(tabelle.gib_zellen_text(0, 1).toStdString(), "c");
    EXPECT_EQ(tabelle.gib_zellen_text(2, 1).toStdString(), "a");

    tabelle.setze_sortierung(1, true, true);
    EXPECT_TRUE(tabelle.ist_aufsteigend());
    EXPECT_EQ(tabelle.gib_zellen_text(0, 1).toStdString(), "a");
    EXPECT_TRUE(tabelle.horizontalHeader()->isSortIndicatorShown());

    tabelle.setze_sortierung(0, false, false);
    EXPECT_EQ(tabelle.gib_sortierspalte(), 1);
    EXPECT_EQ(tabelle.horizontalHeader()->sortIndicatorSection(), 0);
    EXPECT_EQ(tabelle.gib_zellen_text(0, 1).toStdString(), "a");
    tabelle.setze_sortierung(-1, true, false);
    EXPECT_FALSE(tabelle.horizontalHeader()->isSortIndicatorShown());
}

TEST_F(Tabelle, NurLesenUndZeilenLoeschen)
{
    CTable tabelle;
    fuelle(tabelle, 3, 2);
    EXPECT_TRUE(tabelle.item(0, 0)->flags() & Qt::ItemIsEditable);
    tabelle.setze_nur_lesen(true);
    EXPECT_FALSE(tabelle.item(2, 1)->flags() & Qt::ItemIsEditable);
    tabelle.setRowCount(4);
    tabelle.setze_text(3, 0, CQString("neu"));
    EXPECT_FALSE(tabelle.item(3, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(tabelle.gib_zellen_text(3, 1).toStdString(), "");
    tabelle.loesche_alle_zeilen();
    EXPECT_EQ(tabelle.rowCount(), 0);
}

TEST_F(Tabelle, RechtsklickMeldetSichVerzoegert)
{
    CTable tabelle;
    int anzahl = 0;
    QObject::connect(&tabelle, &CTable::mouseRelease_signal, [&anzahl] { ++anzahl; });
    QMouseEvent links(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(tabelle.viewport(), &links);
    QMouseEvent rechts(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton, Qt::NoButton,
                       Qt::NoModifier);
    QApplication::sendEvent(tabelle.viewport(), &rechts);
    EXPECT_EQ(anzahl, 0);
    QEventLoop schleife;
    QTimer::singleShot(400, &schleife, &QEventLoop::quit);
    schleife.exec();
    EXPECT_EQ(anzahl, 1);
}
