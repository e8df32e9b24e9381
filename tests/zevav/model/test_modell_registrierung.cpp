// The data model's services as the program registers them: a fault's
// announcement through the firm table, its send-status label, and the
// equipment statistics of the fault list.
#include "zevav/model/modell_registrierung.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/statistiklauf.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

constexpr int NG = 99999999;

class ModellRegistrierung : public ::testing::Test {
protected:
    ModellRegistrierung() : feintraege(gib_stoerung_eintrag_dienste()), fliste(gib_stoerungsliste_dienste())
    {
        registriere_zevav_modell();
    }
    ~ModellRegistrierung() override
    {
        gib_stoerung_eintrag_dienste() = feintraege;
        gib_stoerungsliste_dienste() = fliste;
    }

    SStoerungEintragDienste feintraege;
    SStoerungslisteDienste fliste;
};

TEST_F(ModellRegistrierung, BekanntgabeUeberDieFirmentabelle)
{
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const QString pfad = verz.filePath(QStringLiteral("firmen.inf"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("! Firmen\n17;Netzbau Nord\n18;Kabeldienst Ost\n");
    datei.close();
    ASSERT_EQ(CNetzBetreiberData::lese_firmen(CQString(pfad)), CQString(""));

    const struct {
        const char* text;
        int code;
        const char* gelesen;
    } faelle[] = {
        {"Netzbau Nord", 17, "Netzbau Nord"},
        {"Kabeldienst Ost", 18, "Kabeldienst Ost"},
        // Exact comparison: another case or an unknown firm has no code.
        {"netzbau nord", NG, ""},
        {"Niemand", NG, ""},
    };
    CStoerung st;
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        st.setze_murvask_cbekanntgabe_text(CQString(fall.text));
        EXPECT_EQ(st.gib_murvask_cbekanntgabe(), fall.code);
        EXPECT_EQ(st.gib_murvask_cbekanntgabe_text(), QString::fromUtf8(fall.gelesen));
    }
    st.setze_murvask_cbekanntgabe(-4, true);
    EXPECT_EQ(st.gib_murvask_cbekanntgabe_text(), QString());
}

class CAnzeige : public CSendestatusAnzeige {
public:
    void zeige_sendestatus(const CQString& text) override { texte.push_back(text); }
    std::vector<QString> texte;
};

TEST_F(ModellRegistrierung, TexteErscheinenImSendestatus)
{
    CStoerung st;
    // Without a display nothing is shown and the field still changes.
    st.setze_murvask_text(12, CQString("ohne Anzeige"));
    EXPECT_EQ(st.gib_murvask_ortung(), QString("ohne Anzeige"));
    CAnzeige anzeige;
    st.setze_statusanzeige(&anzeige);
    st.setze_murvask_text(11, CQString("Beginn gesendet"));
    st.setze_murvask_text(14, CQString("Ende gesendet"));
    EXPECT_EQ(anzeige.texte, (std::vector<QString>{"Beginn gesendet", "Ende gesendet"}));
    st.setze_statusanzeige(nullptr);
}

// Emptying the fault list drops the statistics instances that point at its
// faults; the statistics output runs (without faults it writes no result
// file, as a run without faults never does).
TEST_F(ModellRegistrierung, BetriebsmittelstatistikMitDerStoerungsliste)
{
    QTemporaryDir verz;
    ASSERT_TRUE(verz.isValid());
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(verz.path()));
    schreibe_betriebsmittelstatistik();
    EXPECT_FALSE(QFile::exists(verz.filePath(gib_ergebnisdatei())));
    EXPECT_FALSE(gib_auswertungsklassen().empty());
    loesche_alle_stoerungen();
    EXPECT_TRUE(gib_auswertungsklassen().empty());
    QDir::setCurrent(vorher);
}

}  // namespace
