// The pick-list field for catalogue codes: showing codes without signal,
// the user's entry as signal, mandatory entries and the input-state
// requests of the records.
#include "evaluations/cpopupauswahl.h"

#include "evaluations/cdyninfobasis.h"

#include "foundation/gui/formularhilfen.h"
#include "zevav/model/cinfobasis.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>

namespace {

class Popupauswahl : public ::testing::Test {
protected:
    Popupauswahl() : fkatalog(CQString("Testkatalog Popupauswahl")), fauswahl(nullptr, CQString())
    {
        for (const char* code : {"1", "2", "3"}) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.flangtext = CQString(QStringLiteral("Eintrag %1  (%1)").arg(QLatin1String(code)));
            e.fkurztext = CQString(QStringLiteral("Eintrag %1").arg(QLatin1String(code)));
            fkatalog.fuege_eintrag_an(e);
        }
    }
    void tippe(const char* code)
    {
        fauswahl.gib_edit()->setText(QString::fromLatin1(code));
        emit fauswahl.gib_edit()->editingFinished();
    }

    CInfoBasis fkatalog;
    CPopupAuswahl fauswahl;
};

TEST_F(Popupauswahl, GesetzterTextOhneSignalEingabeMitSignal)
{
    QSignalSpy spion(&fauswahl, &CPopupAuswahl::auswahl_geandert_signal);
    fauswahl.setze_text(CQString("2"));
    EXPECT_TRUE(fauswahl.gib_code().isEmpty()) << "no catalogue yet";
    fauswahl.setze_infobasis(&fkatalog);
    fauswahl.setze_text(CQString("2"));
    EXPECT_EQ(fauswahl.gib_code(), QStringLiteral("2"));
    EXPECT_EQ(fauswahl.gib_edit()->toolTip(), QStringLiteral("Eintrag 2  (2)"));
    EXPECT_EQ(spion.count(), 0);

    tippe(" 3 ");
    ASSERT_EQ(spion.count(), 1);
    EXPECT_EQ(spion.at(0).at(0).value<CPopupAuswahl*>(), &fauswahl);
    EXPECT_EQ(fauswahl.gib_code(), QStringLiteral("3"));
    // Leaving the field again without a change says nothing.
    emit fauswahl.gib_edit()->editingFinished();
    EXPECT_EQ(spion.count(), 1);

    fauswahl.leere();
    EXPECT_TRUE(fauswahl.gib_code().isEmpty());
    EXPECT_EQ(spion.count(), 1);
}

// A new catalogue drops a code it does not know, without signal; a code it
// knows stays.
TEST_F(Popupauswahl, NeuerKatalogVerwirftFremdeCodes)
{
    CDynInfoBasis andere(CQString("andere"));
    andere.setze_eintraege({CInfoEintrag{CQString(), CQString("2"), CQString("Zwei")},
                            CInfoEintrag{CQString(), CQString("X"), CQString("Iks")}});
    QSignalSpy spion(&fauswahl, &CPopupAuswahl::auswahl_geandert_signal);
    struct Fall {
        const char* code;
        CInfoBasisInterface* neu;
        const char* bleibt;
    };
    const Fall faelle[] = {{"3", &andere, ""}, {"2", &andere, "2"}, {"1", &fkatalog, "1"}, {"1", nullptr, ""}};
    for (const Fall& fall : faelle) {
        fauswahl.setze_infobasis(&fkatalog);
        fauswahl.setze_text(CQString(fall.code));
        fauswahl.setze_infobasis(fall.neu);
        EXPECT_EQ(fauswahl.gib_code(), QString::fromLatin1(fall.bleibt)) << fall.code;
        EXPECT_EQ(fauswahl.gib_angebot().size(), fall.neu ? fall.neu->gib_alle_langtext(false).size() : 0u);
    }
    EXPECT_EQ(spion.count(), 0);
    // Typing the dropped code again is a change.
    fauswahl.setze_infobasis(&andere);
    tippe("X");
    EXPECT_EQ(spion.count(), 1);
    EXPECT_EQ(fauswahl.gib_edit()->toolTip(), QStringLiteral("Iks"));
}

// Every operation is safe before a catalogue is attached.
TEST(PopupauswahlOhneKatalog, NichtsStuerztAb)
{
    CPopupAuswahl a(nullptr, CQString());
    QSignalSpy spion(&a, &CPopupAuswahl::auswahl_geandert_signal);
    a.setze_text(CQString("1"));
    a.Pflichteintrag(CQString("1"));
    a.gib_eingabe()->setze_pflichteintrag(5, CQString("1"));
    a.gib_eingabe()->setze_eingabemodus(false);
    a.setze_eingabemodus(false);
    a.setze_aktiv(false);
    a.setze_aktiv(true);
    a.gib_edit()->setText(QStringLiteral("7"));
    emit a.gib_edit()->editingFinished();
    EXPECT_FALSE(a.markiere_nichtVDN());
    a.zeige_liste();
    EXPECT_TRUE(a.gib_angebot().empty());
    EXPECT_EQ(a.gib_code(), QStringLiteral("7"));
    EXPECT_EQ(spion.count(), 1);
    a.leere();
    EXPECT_TRUE(a.gib_code().isEmpty());
}

TEST_F(Popupauswahl, PflichteintragNurAusDemKatalog)
{
    fauswahl.setze_infobasis(&fkatalog);
    fauswahl.Pflichteintrag(CQString("1"));
    EXPECT_EQ(fauswahl.gib_code(), QStringLiteral("1"));
    fauswahl.Pflichteintrag(CQString("7"));
    EXPECT_EQ(fauswahl.gib_code(), QStringLiteral("1"));
    // Through the record's request.
    fauswahl.gib_eingabe()->setze_pflichteintrag(5, CQString("3"));
    EXPECT_EQ(fauswahl.gib_code(), QStringLiteral("3"));
}

TEST_F(Popupauswahl, EingabemodusBleibtWennFest)
{
    fauswahl.setze_eingabemodus(true);
    EXPECT_TRUE(fauswahl.ist_eingabemodus_frei());
    fauswahl.setze_fest(true);
    fauswahl.setze_eingabemodus(false);
    EXPECT_TRUE(fauswahl.ist_eingabemodus_frei());
    fauswahl.setze_fest(false);
    fauswahl.setze_eingabemodus(false);
    EXPECT_FALSE(fauswahl.ist_eingabemodus_frei());
}

TEST_F(Popupauswahl, SperreSchreibschutzUndInaktiv)
{
    struct Fall {
        const char* name;
        bool gesperrt;
        bool schreibgeschuetzt;
        bool aktiv;
        bool edit_nur_lesen;
        bool knopf_aktiv;
    };
    const std::vector<Fall> faelle = {
        {"frei", false, false, true, false, true},
        {"gesperrt", true, false, true, true, false},
        {"schreibgeschuetzt", false, true, true, true, false},
        {"inaktiv", false, false, false, true, true},
    };
    for (const Fall& fall : faelle) {
        CPopupAuswahl a(nullptr, CQString());
        if (fall.gesperrt) a.gib_eingabe()->setze_sperre(1);
        a.gib_eingabe()->setze_schreibschutz(fall.schreibgeschuetzt);
        a.setze_aktiv(fall.aktiv);
        EXPECT_EQ(a.gib_edit()->isReadOnly(), fall.edit_nur_lesen) << fall.name;
        EXPECT_EQ(a.gib_knopf()->isEnabled(), fall.knopf_aktiv) << fall.name;
        if (fall.gesperrt) {
            a.gib_eingabe()->entferne_sperre(1);
            EXPECT_FALSE(a.gib_edit()->isReadOnly()) << fall.name;
        }
    }
}

// A form switches its inputs by name: the pick list answers like a field.
TEST_F(Popupauswahl, FormularSchaltetDieAuswahlMit)
{
    QWidget formular;
    auto* a = new CPopupAuswahl(&formular, CQString());
    setze_eingaben_aktiv(&formular, false);
    EXPECT_FALSE(a->ist_aktiv());
    EXPECT_TRUE(a->gib_edit()->isReadOnly());
    setze_eingaben_aktiv(&formular, true);
    EXPECT_TRUE(a->ist_aktiv());
    EXPECT_FALSE(a->gib_edit()->isReadOnly());
}

}  // namespace
