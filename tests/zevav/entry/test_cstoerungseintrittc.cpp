// The event occurrence page: loading a fault, writing each field back, and
// the page as the entry form builds it for an event record.
#include "zevav/entry/cstoerungseintrittc.h"

#include "tests/support/formpruefung.h"
#include "tests/zevav/entry/erfassung_testhilfe.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QDir>
#include <QLineEdit>

using erfassung_test::ErfassungTest;

namespace {

// Takes day, month, year as dates are written in these tests, while QDate wants year, month, day.
// The swap happens here, so keep the argument order at the calls: zeit(5, 3, 2019, 10, 0) is 5
// March 2019, 10:00.
CZeitVDN zeit(int tag, int monat, int jahr, int stunde, int minute)
{
    return CZeitVDN(QDateTime(QDate(jahr, monat, tag), QTime(stunde, minute)));
}

class EintrittC : public ErfassungTest {
protected:
    // Saves the default date because loading or editing a page overwrites that setting, which
    // outlives the single test.
    EintrittC()
    {
        kunde(0);
        katalog("Ereignisart", {"1", "3"});
        katalog("Einsatz", {"0", "1"});
        fvorgabe = gib_text_einstellung("/Orvesta/Default-Datum");
    }
    // Entries are put back in the order they were saved. Replace each catalogue only once per
    // test: a second katalog() call for the same name would save the test list, and that would be
    // restored last.
    ~EintrittC() override
    {
        for (auto& [k, eintraege] : fkataloge) k->setze_eintraege(eintraege);
        setze_einstellung_wert("/Orvesta/Default-Datum", fvorgabe);
    }

    // Swaps the entries of a catalogue for the given codes, creating the catalogue if it is not
    // found. The old entries are saved before the swap so the destructor can restore them. Code
    // and short text are equal, so the tests can compare a field's text with the code directly.
    void katalog(const char* name, const std::vector<const char*>& codes)
    {
        CInfoBasis* k = finde_infobasis(CQString(name));
        if (!k) k = new CInfoBasis(CQString(name));
        fkataloge.emplace_back(k, k->gib_eintraege());
        CInfoEintraege liste;
        for (const char* code : codes) {
            CInfoEintrag e;
            e.fcode = CQString(code);
            e.fkurztext = CQString(code);
            liste.push_back(e);
        }
        k->setze_eintraege(liste);
    }

    // An event record of report year 2019.
    CStoerung* ereignis()
    {
        CStoerung* s = stoerung(0, 2, true, 2019);
        s->setze_schaltversager(true);
        // The padding is deliberate: the field must show "3", while the record keeps " 3 " until
        // that field itself is edited.
        s->setze_ereignisart(" 3 ");
        s->setze_einsatz("1");
        s->setze_ta(zeit(5, 3, 2019, 10, 0));
        return s;
    }

    // setText() alone does not emit editingFinished, so the signal is raised by hand to imitate a
    // user leaving the field.
    static void waehle(CPopupAuswahl* a, const char* code)
    {
        a->gib_edit()->setText(QString::fromLatin1(code));
        emit a->gib_edit()->editingFinished();
    }

    std::vector<std::pair<CInfoBasis*, CInfoEintraege>> fkataloge;
    CQString fvorgabe;
};

TEST_F(EintrittC, LaedtDieStoerungOhneSieZuAendern)
{
    CStoerung* s = ereignis();
    CStoerungseintrittC seite(nullptr, CQString("fviewStoereintritt"));
    seite.setze_stoerung(s, nullptr);

    EXPECT_EQ(seite.form.fEreignisAuswahl->gib_text(), QStringLiteral("3"));
    EXPECT_EQ(seite.form.fEinsatzAuswahl->gib_text(), QStringLiteral("1"));
    EXPECT_EQ(seite.form.ftimeEdit2->gib_zeit(), zeit(5, 3, 2019, 10, 0));
    EXPECT_EQ(s->gib_ereignisart(), " 3 ");
    EXPECT_EQ(s->gib_einsatz(), "1");
    EXPECT_EQ(s->gib_ta(), zeit(5, 3, 2019, 10, 0));
    // Loading also stores the record's date as the default, with the time set to midnight: 10:00
    // becomes 00:00.
    EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"), QStringLiteral("05.03.2019 00:00"));
    EXPECT_EQ(s->feingabe_ereignisart, seite.form.fEreignisAuswahl->gib_eingabeinterface());
    EXPECT_EQ(s->feingabe_einsatz, seite.form.fEinsatzAuswahl->gib_eingabeinterface());
}

TEST_F(EintrittC, OhneStoerungBleibtDieSeiteLeer)
{
    CStoerungseintrittC seite(nullptr, CQString("fviewStoereintritt"));
    seite.setze_stoerung(nullptr, nullptr);
    EXPECT_EQ(seite.gib_stoerung(), nullptr);
    // Edits without a record must neither crash nor create one.
    waehle(seite.form.fEreignisAuswahl, "1");
    seite.datetime_changed_slot(true);
    EXPECT_EQ(seite.gib_stoerung(), nullptr);
}

TEST_F(EintrittC, JedesFeldSchreibtInDieStoerung)
{
    // Each row gives the edited field, the code entered and both record values expected
    // afterwards. The field not edited must stay untouched, so " 3 " keeps its blanks when only
    // fEinsatzAuswahl changes, and an empty code clears its own value.
    struct Fall {
        const char* feld;
        const char* code;
        std::string ereignisart;
        std::string einsatz;
    } faelle[] = {
        {"fEreignisAuswahl", "1", "1", "1"},
        {"fEinsatzAuswahl", "0", " 3 ", "0"},
        {"fEinsatzAuswahl", "", " 3 ", ""},
        {"fEreignisAuswahl", "", "", "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " <- '" + f.code + "'");
        // A fresh record and page per row keep one edit from affecting the next.
        CStoerung* s = ereignis();
        CStoerungseintrittC seite(nullptr, CQString("fviewStoereintritt"));
        seite.setze_stoerung(s, nullptr);
        waehle(seite.findChild<CPopupAuswahl*>(QString::fromLatin1(f.feld)), f.code);
        EXPECT_EQ(s->gib_ereignisart(), f.ereignisart);
        EXPECT_EQ(s->gib_einsatz(), f.einsatz);
        EXPECT_FALSE(seite.signalsBlocked());
    }
}

TEST_F(EintrittC, BeginnNurImBerichtsjahrGueltigUndTrotzdemGeschrieben)
{
    struct Fall {
        CZeitVDN wert;
        bool gueltig;
    } faelle[] = {
        {zeit(17, 8, 2019, 14, 35), true},
        {zeit(5, 3, 2019, 10, 0), true},
        {zeit(1, 1, 2020, 0, 0), false},
        {zeit(31, 12, 2018, 23, 59), false},
    };
    CStoerung* s = ereignis();
    CStoerungseintrittC seite(nullptr, CQString("fviewStoereintritt"));
    seite.setze_stoerung(s, nullptr);
    // Changes the record behind the page's back to a value no row uses, so the first check passes
    // only if the edit really wrote. Row order matters too: 5 March 10:00 is the loaded value, but
    // after 17 August it is a real change again.
    s->setze_ta(zeit(1, 6, 2019, 0, 0));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert.gib_datum_zeit_text(false, true, false));
        seite.form.ftimeEdit2->setDateTime(f.wert.gib_qdatetime());
        EXPECT_EQ(seite.form.ftimeEdit2->ist_gueltig(), f.gueltig);
        // Values outside 2019 are marked invalid yet still reach the record and the default date.
        // The last two rows sit one minute either side of the year: 1 January 2020 00:00 and 31
        // December 2018 23:59.
        EXPECT_EQ(s->gib_ta(), f.wert);
        EXPECT_EQ(gib_text_einstellung("/Orvesta/Default-Datum"),
                  f.wert.gib_qdatetime().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" 00:00"));
    }
}

TEST_F(EintrittC, FormBautSeiteCFuerEinEreignis)
{
    registriere_eintrittsseite_c();
    CStoerung* s = ereignis();
    auto* f = form();
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);

    auto* seite = f->findChild<CStoerungseintrittC*>(QStringLiteral("fviewStoereintritt"));
    // The assertion ends the test here, since the lines below dereference the pointer.
    ASSERT_NE(seite, nullptr);
    auto* reiter = f->findChild<QTabWidget*>(QStringLiteral("ftabWidget"));
    ASSERT_NE(reiter, nullptr);
    EXPECT_EQ(reiter->widget(0), seite);
    EXPECT_EQ(reiter->tabText(0), QStringLiteral("Ereigniseintritt"));
    EXPECT_EQ(seite->gib_stoerung(), s);
    EXPECT_EQ(seite->form.fEreignisAuswahl->gib_text(), QStringLiteral("3"));
    EXPECT_TRUE(orvesta::test::pruefe_texte_passen(seite));

    seite->resize(664, 158);
    const QString ablage = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    // save() does not create directories, so the target must exist first.
    QDir().mkpath(ablage);
    EXPECT_TRUE(seite->grab().save(ablage + QStringLiteral("/eintritt_c.png")));
}

TEST_F(EintrittC, SeitenAUndBBleibenAus)
{
    registriere_eintrittsseite_c();
    // Uses a record without the values ereignis() adds. The page is registered all the same, so
    // its absence follows from the record and not from a missing registration.
    CStoerung* s = stoerung(0, 2, true, 2019);
    auto* f = form();
    const bool ohne = false;
    f->zeige_stoerung(s, &ohne);
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("fviewStoereintritt")), nullptr);
}

}  // namespace
