// The history page: stored rows of the fault from the history table (black,
// newest first), pending changes after them (dark red), writing them back,
// and the page the entry form makes in customer version 2.
#include "tests/support/formpruefung.h"
#include "tests/zevav/db/stoerung_zugriff_testhilfen.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "zevav/db/tabellenzeilen_db.h"
#include "zevav/entry/historie_widget.h"

#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/cqtableview.h"

#include <QBrush>
#include <QDateTime>
#include <QDir>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTabWidget>

#include <memory>

using namespace orvesta::test;

namespace {

struct SZeile {
    QString datum, anwender, attribut, alt, neu;
    bool vorgemerkt;
};

// The rows as the view shows them (proxy order), with their colour.
std::vector<SZeile> zeilen(const CHistorie_widget& seite)
{
    std::vector<SZeile> ergebnis;
    const QAbstractItemModel* m = seite.gib_ansicht()->model();
    for (int z = 0; z < m->rowCount(); ++z) {
        SZeile zeile;
        zeile.datum = m->index(z, 0).data().toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        zeile.anwender = m->index(z, 1).data().toString();
        zeile.attribut = m->index(z, 2).data().toString();
        zeile.alt = m->index(z, 3).data().toString();
        zeile.neu = m->index(z, 4).data().toString();
        const QColor farbe = m->index(z, 0).data(Qt::ForegroundRole).value<QBrush>().color();
        zeile.vorgemerkt = farbe == QColor(Qt::darkRed);
        EXPECT_TRUE(zeile.vorgemerkt || farbe == QColor(Qt::black)) << farbe.name().toStdString();
        ergebnis.push_back(zeile);
    }
    return ergebnis;
}

class Historie : public CStoerungZugriffTest {
protected:
    Historie() : CStoerungZugriffTest("orv_historie") {}

    void SetUp() override
    {
        CStoerungZugriffTest::SetUp();
        if (!fbereit) return;
        // A stored fault: the rights are those of its stored network.
        const CStoerung* gespeichert = stoerung(netz("N1"), QStringLiteral("H1"));
        fid = gespeichert->gib_iddatenbank();
        fstoerung = std::make_unique<CStoerung>(*gespeichert);
        fstoerung->setze_iddatenbank(fid);
        fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(10, 0))));
        fkopie = std::make_unique<CStoerung>(*fstoerung);
    }
    void TearDown() override
    {
        fseite.reset();
        fkopie.reset();
        fstoerung.reset();
        CStoerungZugriffTest::TearDown();
    }

    // One stored row of the fault stid.
    void lege_an(int id, int stid, const char* datum, const char* anwender, const char* attribut,
                 const QString& alt, const char* neu)
    {
        const CImport::STabellenzugang z = CImport::gib_tabellenzugang(e_t_historie);
        ASSERT_TRUE(z.ist_da());
        CSqlFelder felder;
        for (const QVariant& w : {QVariant(id), QVariant(stid), QVariant(datum), QVariant(anwender),
                                  QVariant(attribut), QVariant(alt), QVariant(neu)})
            felder.binde(w);
        QStringList spalten;
        for (unsigned s = 930; s <= 936; ++s) spalten << z.tabelle->gib_spaltenname(s);
        const CQString sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (?,?,?,?,?,?,?);")
                               .arg(z.name, spalten.join(QLatin1Char(','))));
        QSqlQuery* q = CImport::fuehre_aus(z.verbindung, sql, felder);
        ASSERT_TRUE(q && q->isActive());
    }

    // A new page on the fault, refreshed as the form does on its tab.
    CHistorie_widget& zeige()
    {
        if (!fseite) fseite = std::make_unique<CHistorie_widget>(nullptr, CQString());
        fseite->setze_vergleich(fstoerung.get(), fkopie.get());
        fseite->aktualisiere();
        return *fseite;
    }

    int fid = -1;
    std::unique_ptr<CStoerung> fstoerung;
    std::unique_ptr<CStoerung> fkopie;
    std::unique_ptr<CHistorie_widget> fseite;
};

TEST_P(Historie, GespeicherteZeilenSchwarzNeuesteZuerst)
{
    if (!fbereit) return;
    lege_an(1, fid, "2024-03-05T10:15:00", "anna", "Störungsbeginn TA", "a", "b");
    lege_an(2, fid, "06.03.2024 08:00:00", "bert", "Bemerkung", "O'Brien's", "neu");
    lege_an(3, fid + 1, "2024-03-07T09:00:00", "carl", "fremd", "x", "y");
    lege_an(4, fid, "2024-03-01T07:30:00", "dora", "Netz", "", "z");

    const std::vector<SZeile> z = zeilen(zeige());
    ASSERT_EQ(z.size(), 3u);
    const std::vector<std::pair<QString, QString>> erwartet{
        {"2024-03-06 08:00:00", "bert"}, {"2024-03-05 10:15:00", "anna"}, {"2024-03-01 07:30:00", "dora"}};
    for (size_t i = 0; i < z.size(); ++i) {
        EXPECT_EQ(z[i].datum, erwartet[i].first) << i;
        EXPECT_EQ(z[i].anwender, erwartet[i].second) << i;
        EXPECT_FALSE(z[i].vorgemerkt) << i;
    }
    EXPECT_EQ(z[0].alt, QString("O'Brien's"));
    EXPECT_EQ(z[0].attribut, QString("Bemerkung"));

    // The user's sort survives a refresh.
    fseite->gib_ansicht()->sortByColumn(1, Qt::AscendingOrder);
    const std::vector<SZeile> sortiert = zeilen(zeige());
    ASSERT_EQ(sortiert.size(), 3u);
    EXPECT_EQ(sortiert[0].anwender, QString("anna"));
    EXPECT_EQ(sortiert[2].anwender, QString("dora"));

    EXPECT_TRUE(pruefe_texte_passen(fseite.get()));
    fseite->resize(988, 354);
    fseite->show();
    QDir().mkpath(QStringLiteral(ORVESTA_TEST_ARTEFAKTE));
    EXPECT_TRUE(fseite->grab().save(QStringLiteral(ORVESTA_TEST_ARTEFAKTE) + QStringLiteral("/stoerung_historie.png")));
    fseite->hide();
}

TEST_P(Historie, AenderungVorgemerktDannGeschriebenUndGelesen)
{
    if (!fbereit) return;
    lege_an(1, fid, "2024-03-05T10:15:00", "anna", "Bemerkung", "a", "b");
    fstoerung->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(11, 30))));

    std::vector<SZeile> z = zeilen(zeige());
    ASSERT_EQ(z.size(), 2u);
    EXPECT_TRUE(z[0].vorgemerkt);
    EXPECT_EQ(z[0].attribut, QString("Störungsbeginn TA"));
    EXPECT_NE(z[0].alt, z[0].neu);
    EXPECT_FALSE(z[1].vorgemerkt);
    const SZeile vorgemerkt = z[0];

    // Saved as the form does it: the rows written, then a fresh copy.
    CHistorie_widget::schreibe_historie(fstoerung.get(), fkopie.get());
    fkopie = std::make_unique<CStoerung>(*fstoerung);
    fstoerung->gib_historie_vorgemerkt().clear();

    z = zeilen(zeige());
    ASSERT_EQ(z.size(), 2u);
    for (const SZeile& zeile : z) EXPECT_FALSE(zeile.vorgemerkt);
    EXPECT_EQ(z[0].attribut, vorgemerkt.attribut);
    EXPECT_EQ(z[0].alt, vorgemerkt.alt);
    EXPECT_EQ(z[0].neu, vorgemerkt.neu);
    EXPECT_EQ(z[0].anwender, vorgemerkt.anwender);
}

TEST_P(Historie, OhneKopieOderOhneDatenbankNichts)
{
    if (!fbereit) return;
    lege_an(1, fid, "2024-03-05T10:15:00", "anna", "Bemerkung", "a", "b");
    CHistorie_widget seite(nullptr, CQString());
    seite.setze_stoerung(fstoerung.get());
    seite.zeige_historie();
    EXPECT_EQ(seite.gib_datenmodell()->rowCount(), 0);
    // Without the database the rows of the last reading stay, and a new
    // page reads nothing.
    seite.setze_kopie(fkopie.get());
    schliesse_zevav_datenbank();
    seite.setze_stoerung(fstoerung.get());
    seite.zeige_historie();
    EXPECT_EQ(seite.gib_datenmodell()->rowCount(), 1);
    CHistorie_widget neu(nullptr, CQString());
    neu.setze_vergleich(fstoerung.get(), fkopie.get());
    neu.zeige_historie();
    EXPECT_EQ(neu.gib_datenmodell()->rowCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Datenbanken, Historie,
                         ::testing::Values(CZevavTestDatenbank::SQLite, CZevavTestDatenbank::MariaDB), zevav_art_name);

class HistorieImFormular : public erfassung_test::ErfassungTest {};

TEST_F(HistorieImFormular, KundenversionZweiZeigtDieSeite)
{
    registriere_historienseite();
    for (unsigned kv : {0u, 2u}) {
        kunde(kv);
        auto* f = form();
        CStoerung* s = stoerung(0, 2, true);
        const bool ohne = false;
        f->zeige_stoerung(s, &ohne);
        CHistorie_widget* seite = nullptr;
        int index = -1;
        for (int i = 0; i < f->ftabWidget->count(); ++i)
            if (auto* h = qobject_cast<CHistorie_widget*>(f->ftabWidget->widget(i))) {
                seite = h;
                index = i;
            }
        if (kv != 2) {
            EXPECT_EQ(seite, nullptr);
            continue;
        }
        ASSERT_NE(seite, nullptr);
        EXPECT_EQ(f->ftabWidget->tabText(index), QString("Historie"));
        EXPECT_EQ(f->ftabWidget->tabToolTip(index), QString("Historie"));
        EXPECT_TRUE(pruefe_texte_passen(seite));

        // A change since showing appears as a pending row when the tab is chosen.
        s->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(11, 30))));
        f->ftabWidget->setCurrentIndex(0);
        f->ftabWidget->setCurrentIndex(index);
        const std::vector<SZeile> z = zeilen(*seite);
        ASSERT_FALSE(z.empty());
        bool gefunden = false;
        for (const SZeile& zeile : z) gefunden |= zeile.vorgemerkt && zeile.attribut == QString("Störungsbeginn TA");
        EXPECT_TRUE(gefunden);
    }
}

// A history page that records what the form asks of it.
class CProtokollseite : public erfassung_test::CTestSeite<CErfassungsseite>, public CReiterseite {
public:
    using CTestSeite::CTestSeite;
    void setze_vergleich(CStoerung* astoerung, CStoerung* akopie) override
    {
        (void)astoerung;
        fkopie = akopie;
    }
    void sichere_historie(CStoerung* astoerung, CStoerung* akopie) override
    {
        fgesichert.push_back({astoerung, akopie});
        fvorgemerkt = astoerung->gib_historie_vorgemerkt().size();
    }
    CStoerung* fkopie = nullptr;
    std::vector<std::pair<CStoerung*, CStoerung*>> fgesichert;
    size_t fvorgemerkt = 0;
};

TEST_F(HistorieImFormular, NachDemSichernSchreibtDieSeiteUndDieKopieWirdNeu)
{
    kunde(2);
    CProtokollseite* seite = nullptr;
    gib_erfassungsseiten().erzeuge_historie = [&seite](QWidget* eltern, CErfassungsform*) {
        seite = new CProtokollseite(eltern, "historie");
        return seite;
    };
    auto* f = form();
    CStoerung* s = stoerung(0, 2, true);
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);
    ASSERT_NE(seite, nullptr);
    const int index = f->ftabWidget->indexOf(seite);
    f->ftabWidget->setCurrentIndex(index);
    CStoerung* alte_kopie = seite->fkopie;
    ASSERT_NE(alte_kopie, nullptr);

    s->setze_ta(CZeitVDN(QDateTime(QDate(2024, 3, 5), QTime(11, 30))));
    CHistorieEintrag eintrag;
    eintrag.fattribut = CQString("Stoerung abgeschlossen");
    s->gib_historie_vorgemerkt().push_back(eintrag);
    f->sichere_historie();
    ASSERT_EQ(seite->fgesichert.size(), 1u);
    EXPECT_EQ(seite->fgesichert[0].first, s);
    EXPECT_EQ(seite->fgesichert[0].second, alte_kopie);
    EXPECT_EQ(seite->fvorgemerkt, 1u);
    EXPECT_TRUE(s->gib_historie_vorgemerkt().empty());

    // The new copy holds the saved state: the next display compares with it.
    f->ftabWidget->setCurrentIndex(0);
    f->ftabWidget->setCurrentIndex(index);
    ASSERT_NE(seite->fkopie, nullptr);
    EXPECT_TRUE(seite->fkopie->gib_ta() == s->gib_ta());
}

}  // namespace
