#include "foundation/gui/cmitarbeiterauswahl.h"

#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include <map>

namespace {
struct Satz {
    std::map<int, QString> felder;
};

// Staff list of the test; records are Satz objects seen as CMitarbeiter.
class TestQuelle : public CMitarbeiterQuelle {
public:
    std::vector<Satz> saetze;
    void neu(const QString& nr, const QString& name, const QString& bereich, const QString& org)
    {
        Satz s;
        s.felder = {{MA_PERSONALNUMMER, nr}, {MA_NAME, name},     {MA_VORNAME, "V" + name},
                    {MA_BEREICH, bereich},   {MA_ORGANISATION, org}, {MA_EMAIL, name + "@x"}};
        saetze.push_back(s);
    }
    std::vector<CMitarbeiter*> gib_mitarbeiterliste() const override
    {
        std::vector<CMitarbeiter*> liste;
        for (const Satz& s : saetze)
            liste.push_back(reinterpret_cast<CMitarbeiter*>(const_cast<Satz*>(&s)));
        return liste;
    }
    CQString gib_string(const CMitarbeiter* m, int feld) const override
    {
        const auto* s = reinterpret_cast<const Satz*>(m);
        const auto it = s->felder.find(feld);
        return it == s->felder.end() ? CQString() : CQString(it->second);
    }
    static const Satz* satz(CMitarbeiter* m) { return reinterpret_cast<const Satz*>(m); }
};
}  // namespace

class TestTabelle : public QWidget, public CAuswahlTabelleZugang {
    Q_OBJECT
public:
    explicit TestTabelle(QWidget* eltern) : QWidget(eltern) {}
    QWidget* gib_widget() override { return this; }
    void setze_spalte(int, const CQString& titel, int) override { titel_liste << titel; }
    void setze_tooltip(const CQString& text) override { setToolTip(text); }
    void neue_zeile(const QList<QVariant>& werte, bool) override { zeilen << werte; }
    void loesche_zeilen() override { zeilen.clear(); }
    void beende_fuellen() override { ++fuellungen; }
    CQString gib_schluessel() const override { return schluessel; }
    void nimm(int zeile)
    {
        schluessel = CQString(zeilen.at(zeile).at(0).toString());
        emit uebernehmen_signal();
    }
    void abbrechen() { emit abbruch_signal(); }

    QStringList titel_liste;
    QList<QList<QVariant>> zeilen;
    int fuellungen = 0;
    CQString schluessel;

signals:
    void uebernehmen_signal();
    void abbruch_signal();
};

class MitarbeiterauswahlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setze_mitarbeiter_quelle(&quelle);
        setze_auswahltabellen_macher([this](int spalten, QWidget* eltern) {
            EXPECT_EQ(spalten, 8);
            tabelle = new TestTabelle(eltern);
            return tabelle;
        });
    }
    void TearDown() override
    {
        setze_mitarbeiter_quelle(nullptr);
        setze_auswahltabellen_macher(nullptr);
    }
    QStringList namen() const
    {
        QStringList n;
        for (const auto& z : tabelle->zeilen) n << z.at(2).toString();
        return n;
    }
    static QStringList eintraege(QComboBox* box)
    {
        QStringList e;
        for (int i = 0; i < box->count(); ++i) e << box->itemText(i);
        return e;
    }
    TestQuelle quelle;
    TestTabelle* tabelle = nullptr;
};

TEST_F(MitarbeiterauswahlTest, UnbekannterBereichNimmtErstenInZeichenfolge)
{
    quelle.neu("1", "Berg", "netz", "Ost");
    quelle.neu("2", "Aal", "Netz", "West");
    quelle.neu("3", "Cohn", "", "Ost");
    quelle.neu("4", "Dorn", "Netz", "Ost");
    CMitarbeiterauswahl dialog(nullptr, "m", "Leitstelle");
    EXPECT_EQ(eintraege(dialog.cBoxFirma), QStringList({"Netz", "netz"}));
    EXPECT_EQ(dialog.gib_bereich(), QStringLiteral("Netz"));
    EXPECT_EQ(namen(), QStringList({"Aal", "Dorn"}));
    EXPECT_EQ(eintraege(dialog.cBoxOrg), QStringList({"", "Ost", "West"}));
    EXPECT_EQ(tabelle->titel_liste.first(), QStringLiteral("Personal-\nnummer"));
    EXPECT_EQ(tabelle->zeilen.at(0),
              QList<QVariant>({"2", "", "Aal", "VAal", "", "West", "", "Aal@x"}));
}

TEST_F(MitarbeiterauswahlTest, VorauswahlUndOrganisationsfilter)
{
    quelle.neu("1", "Berg", "Netz", "Ost");
    quelle.neu("2", "Aal", "Leit", "West");
    quelle.neu("3", "Dorn", "Leit", "Ost");
    CMitarbeiterauswahl dialog(nullptr, "m", "Leit");
    EXPECT_EQ(namen(), QStringList({"Aal", "Dorn"}));
    dialog.cBoxOrg->setCurrentIndex(dialog.cBoxOrg->findText("Ost"));
    dialog.SlotOrg();
    EXPECT_EQ(namen(), QStringList({"Dorn"}));
    dialog.cBoxOrg->setCurrentIndex(0);
    dialog.SlotOrg();
    EXPECT_EQ(namen(), QStringList({"Aal", "Dorn"}));
    dialog.cBoxFirma->setCurrentIndex(dialog.cBoxFirma->findText("Netz"));
    dialog.SlotFirma();
    EXPECT_EQ(namen(), QStringList({"Berg"}));
    EXPECT_EQ(eintraege(dialog.cBoxOrg), QStringList({"", "Ost"}));
}

TEST_F(MitarbeiterauswahlTest, LeererBereichNurWennKeinAndererDa)
{
    quelle.neu("1", "Berg", "", "Ost");
    quelle.neu("2", "Aal", "", "");
    CMitarbeiterauswahl dialog(nullptr, "m", "");
    EXPECT_EQ(dialog.cBoxFirma->count(), 0);
    EXPECT_EQ(namen(), QStringList({"Berg", "Aal"}));
    EXPECT_EQ(eintraege(dialog.cBoxOrg), QStringList({"", "", "Ost"}));
}

TEST_F(MitarbeiterauswahlTest, UebernahmeNimmtErstenTrefferUndAbbruchNichts)
{
    quelle.neu("7", "Berg", "Netz", "Ost");
    quelle.neu("7", "Aal", "Netz", "Ost");
    CMitarbeiterauswahl dialog(nullptr, "m", "Netz");
    QTimer::singleShot(0, tabelle, [this] { tabelle->nimm(1); });
    EXPECT_EQ(dialog.exec(), 1);
    ASSERT_NE(dialog.gib_gewaehlten_mitarbeiter(), nullptr);
    EXPECT_EQ(TestQuelle::satz(dialog.gib_gewaehlten_mitarbeiter()), &quelle.saetze[0]);

    CMitarbeiterauswahl abbruch(nullptr, "m", "Netz");
    QTimer::singleShot(0, tabelle, [this] { tabelle->abbrechen(); });
    EXPECT_EQ(abbruch.exec(), 1);
    EXPECT_EQ(abbruch.gib_gewaehlten_mitarbeiter(), nullptr);
}

TEST_F(MitarbeiterauswahlTest, OhneQuelleLeerMitHinweis)
{
    setze_mitarbeiter_quelle(nullptr);
    CMitarbeiterauswahl dialog(nullptr, "m", "Netz");
    EXPECT_EQ(dialog.cBoxFirma->count(), 0);
    EXPECT_EQ(eintraege(dialog.cBoxOrg), QStringList({""}));
    EXPECT_TRUE(tabelle->zeilen.isEmpty());
    EXPECT_FALSE(dialog.fhinweis->isHidden());
    EXPECT_EQ(dialog.fhinweis->text(), QStringLiteral("Keine Mitarbeiterliste vorhanden."));
}

TEST_F(MitarbeiterauswahlTest, LeereListe)
{
    CMitarbeiterauswahl dialog(nullptr, "m", "Netz");
    EXPECT_EQ(dialog.cBoxFirma->count(), 0);
    EXPECT_EQ(eintraege(dialog.cBoxOrg), QStringList({""}));
    EXPECT_TRUE(tabelle->zeilen.isEmpty());
    EXPECT_TRUE(dialog.fhinweis->isHidden());
}

#include "test_cmitarbeiterauswahl.moc"

TEST_F(MitarbeiterauswahlTest, TextePassen)
{
    CMitarbeiterauswahl dialog(nullptr, "m", "Netz");
    orvesta::test::pruefe_texte_passen(&dialog);
}
