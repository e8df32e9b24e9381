// The pop-up field for catalogue codes: its menu tree and code list, the
// validator, free and mandatory input, restriction, lock and activation,
// the rule adapter, and safety before and across catalogues.
#include "evaluations/cpopupauswahl.h"

#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/cqmenu.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/guihilfen.h"
#include "tests/support/formpruefung.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <vector>

namespace {

// A small catalogue: (parent, code, long text, short text, hint) rows.
class CTestKatalog : public CInfoBasisInterface {
public:
    // Only parent and code are stored; the texts are built from the code. An empty parent marks a
    // top-level row.
    struct Zeile {
        const char* vater;
        const char* code;
    };
    explicit CTestKatalog(std::vector<Zeile> zeilen) : fzeilen(std::move(zeilen)) {}

    // Each text is a fixed word plus the code, so "B1" gives "Hinweis B1", "Lang B1" and "Kurz
    // B1". That lets a test see from a label which kind of text the field asked for. Unknown codes
    // give an empty string.
    CQString gib_htmltext(const CQString& code) const override { return bekannt(code) ? CQString("Hinweis " + code) : CQString(); }
    CQString gib_langtext(const CQString& code) const override { return bekannt(code) ? CQString("Lang " + code) : CQString(); }
    CQString gib_kurztext(const CQString& code) const override { return bekannt(code) ? CQString("Kurz " + code) : CQString(); }
    // Returns only direct children, in the order of the rows; deeper levels need a call for each
    // child. The field's menu order can therefore be read off the table in the fixture.
    CInfoPaarListe gib_kinder_langtext(const CQString& vater) const override
    {
        CInfoPaarListe liste;
        for (const Zeile& z : fzeilen)
            if (vater == QString::fromLatin1(z.vater)) liste.emplace_back(CQString(z.code), CQString("Lang ") + z.code);
        return liste;
    }
    CInfoPaarListe gib_alle_langtext(bool) const override
    {
        CInfoPaarListe liste;
        for (const Zeile& z : fzeilen) liste.emplace_back(CQString(z.code), CQString("Lang ") + z.code);
        return liste;
    }
    // The short-text lists return the long texts as well, so menu entries read "Lang ..."
    // whichever list the field uses.
    CInfoPaarListe gib_kinder_kurztext(const CQString& vater) const override { return gib_kinder_langtext(vater); }
    CInfoPaarListe gib_alle_kurztext(bool alle) const override { return gib_alle_langtext(alle); }
    bool existiert_code(const CQString& code, bool) const override { return bekannt(code); }

private:
    // Compares exactly, including upper and lower case, so "b1" is unknown where "B1" is known.
    bool bekannt(const CQString& code) const
    {
        for (const Zeile& z : fzeilen)
            if (code == QString::fromLatin1(z.code)) return true;
        return false;
    }
    std::vector<Zeile> fzeilen;
};

// Counts signal tones while it lives.
class CTonZaehler {
public:
    // Setting the new output returns the earlier one, which the destructor puts back. The lambda
    // holds this object's address, so the counter must stay where it is while it is installed.
    CTonZaehler() : falt(setze_signalton_ausgabe([this] { ++fanzahl; })) {}
    ~CTonZaehler() { setze_signalton_ausgabe(falt); }
    int fanzahl = 0;

private:
    std::function<void()> falt;
};

QStringList texte(const QList<CQString>& liste)
{
    QStringList t;
    for (const CQString& s : liste) t << s;
    return t;
}

// (text, id, sub-menu?) of a menu's entries.
struct Eintrag {
    // An id of -99 marks an action that is no CQAction, which keeps it apart from the list
    // positions that start at 0. The sub-menu pointer is null for a plain entry.
    QString text;
    int id;
    CQMenu* unter;
};
std::vector<Eintrag> eintraege(QMenu* menue)
{
    std::vector<Eintrag> e;
    for (QAction* a : menue->actions()) {
        auto* ca = qobject_cast<CQAction*>(a);
        e.push_back({a->text(), ca ? ca->gib_id() : -99, qobject_cast<CQMenu*>(a->menu())});
    }
    return e;
}

// Holds a field, a signal counter and two catalogues. In fkatalog B is a group with the children
// B1 and B2; fzahlen is flat, and there "1" begins two codes while "2" begins one. The catalogues
// are declared before the field, which keeps pointers to them, so they are destroyed after it.
class Popupauswahl : public ::testing::Test {
protected:
    Popupauswahl()
        : fkatalog({{"", "A"}, {"", "B"}, {"B", "B1"}, {"B", "B2"}, {"", "C"}}),
          fzahlen({{"", "10"}, {"", "11"}, {"", "20"}}),
          ffeld(nullptr),
          fspion(&ffeld, &CPopupAuswahl::auswahl_geandert_signal)
    {
    }
    // Sends real key events, so the text passes the validator one character at a time. setText,
    // used in other tests, puts text in without being refused by it.
    void tippe(const char* text) { QTest::keyClicks(ffeld.gib_edit(), QString::fromLatin1(text)); }

    CTestKatalog fkatalog;
    CTestKatalog fzahlen;
    CPopupAuswahl ffeld;
    QSignalSpy fspion;
};

TEST_F(Popupauswahl, MenuebaumUndSchluesselliste)
{
    ffeld.setze_infobasis(&fkatalog);
    // The group B is missing because only entries without children become codes. The positions in
    // this list are the menu ids: A is 0, B1 is 1, B2 is 2 and C is 3.
    EXPECT_EQ(texte(ffeld.gib_schluesselliste()), (QStringList{"A", "B1", "B2", "C"}));
    const auto oben = eintraege(ffeld.gib_menue());
    ASSERT_EQ(oben.size(), 3u);
    EXPECT_EQ(oben[0].text, QStringLiteral("Lang A"));
    EXPECT_EQ(oben[0].id, 0);
    // The entry of the group carries 1, the same id as its first child B1, since B has no position
    // of its own.
    EXPECT_EQ(oben[1].id, 1);
    ASSERT_NE(oben[1].unter, nullptr);
    EXPECT_EQ(oben[2].id, 3);
    const auto unter = eintraege(oben[1].unter);
    ASSERT_EQ(unter.size(), 2u);
    EXPECT_EQ(unter[0].id, 1);
    EXPECT_EQ(unter[1].id, 2);
    EXPECT_EQ(ffeld.gib_knopf()->menu(), ffeld.gib_menue());

    // A choice in the sub-menu writes its code and reports it.
    oben[1].unter->actions().at(1)->trigger();
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("B2"));
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz B2"));
    EXPECT_EQ(ffeld.toolTip(), QStringLiteral("Hinweis B2"));
    EXPECT_EQ(fspion.count(), 1);
    // Choosing it again updates the button but reports nothing.
    ffeld.setze_knopf(CQString("x"), CQString());
    // Id 2 is B2, which the field already holds: the label set in the line above is replaced, but
    // there is no change to report.
    ffeld.popup_activated_slot(2);
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz B2"));
    EXPECT_EQ(fspion.count(), 1);
}

TEST_F(Popupauswahl, InfobasisUnterUndOhne)
{
    // With a parent given, only what lies below it is offered, and B itself does not appear.
    ffeld.setze_infobasis_unter(&fkatalog, CQString("B"));
    EXPECT_EQ(texte(ffeld.gib_schluesselliste()), (QStringList{"B1", "B2"}));
    // Leaving out B also removes B1 and B2, so A and C remain. The empty string in the exclusions
    // removes nothing, although it is also the parent of the top level.
    ffeld.setze_infobasis_ohne(&fkatalog, {CQString("B"), CQString()});
    EXPECT_EQ(texte(ffeld.gib_schluesselliste()), (QStringList{"A", "C"}));
    EXPECT_EQ(eintraege(ffeld.gib_menue()).size(), 2u);
}

TEST_F(Popupauswahl, ValidatorListeUndMenge)
{
    ffeld.setze_infobasis(&fkatalog);
    CPopupAuswahl::CValidator v(ffeld.gib_schluesselliste(), &ffeld);
    // Each text is checked in both modes. "B" is only the beginning of B1 and B2 in list mode and
    // so Intermediate, but it is a member of the set and so Acceptable there. "A" goes the other
    // way: a full code in the list, but neither member nor beginning of one in the set. "b1" fails
    // in both because case counts.
    struct Fall {
        const char* text;
        QValidator::State liste;
        QValidator::State menge;  // set {B, B1}
    };
    const Fall faelle[] = {
        {"", QValidator::Intermediate, QValidator::Intermediate},
        {"A", QValidator::Acceptable, QValidator::Invalid},
        {"B", QValidator::Intermediate, QValidator::Acceptable},
        {"B1", QValidator::Acceptable, QValidator::Acceptable},
        {"b1", QValidator::Invalid, QValidator::Invalid},
        {"X", QValidator::Invalid, QValidator::Invalid},
    };
    CTonZaehler ton;
    for (const Fall& f : faelle) EXPECT_EQ(v.pruefe_still(f.text, 0), f.liste) << f.text;
    EXPECT_EQ(ton.fanzahl, 0) << "the field's own checks are silent";
    // validate takes references to text and position, so both need variables of their own.
    QString x = "X";
    int pos = 1;
    v.validate(x, pos);
    EXPECT_EQ(ton.fanzahl, 1) << "the line edit's checks sound the tone";
    v.setze_menge({CQString("B"), CQString("B1")});
    for (const Fall& f : faelle) EXPECT_EQ(v.pruefe_still(f.text, 0), f.menge) << f.text;
    v.validate(x, pos);
    EXPECT_EQ(ton.fanzahl, 1) << "set mode never sounds";
    // An empty set switches back to list mode: "A", refused by the set before, is accepted again.
    v.setze_menge({});
    EXPECT_EQ(v.pruefe_still("A", 0), QValidator::Acceptable);
}

// In free mode each accepted keystroke is reported, even when the code is not complete. After "1"
// the code is already "1", but the button has no label, since no catalogue entry has that code.
TEST_F(Popupauswahl, FreieEingabeMeldetJedenTastendruck)
{
    ffeld.setze_infobasis(&fzahlen);
    tippe("1");
    EXPECT_EQ(fspion.count(), 1);
    EXPECT_EQ(ffeld.gib_schluessel(), QStringLiteral("1"));
    EXPECT_TRUE(ffeld.gib_knopf()->text().isEmpty());
    tippe("0");
    EXPECT_EQ(fspion.count(), 2);
    EXPECT_EQ(ffeld.gib_schluessel(), QStringLiteral("10"));
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz 10"));
    // A keystroke that makes no code start is refused by the line edit.
    tippe("9");
    // "109" begins no code in the list, so the validator calls it Invalid and the text stays at
    // "10".
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));
}

// In a mandatory field the button's label decides what happens to an incomplete code. With an
// empty label it may stay while the user types on; with a label it is discarded at once.
TEST_F(Popupauswahl, PflichtfeldMitUndOhneBeschriftung)
{
    ffeld.setze_infobasis(&fzahlen);
    // The return value tells whether the present content is valid in the new mode, so an empty
    // mandatory field gives false.
    EXPECT_FALSE(ffeld.setze_eingabemodus(true));
    EXPECT_EQ(ffeld.gib_edit()->gib_aktuelle_farbe(), gib_sv_farbe_pflichteintrag().gib_qcolor())
        << "an empty mandatory field shows the mandatory colour";

    // Empty label: the incomplete text stays unreported until complete.
    tippe("1");
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("1"));
    // "1" is kept in the field but not reported, unlike in free mode.
    EXPECT_EQ(fspion.count(), 0);
    tippe("1");
    // The second "1" completes "11", and this is the first report.
    EXPECT_EQ(fspion.count(), 1);
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz 11"));
    EXPECT_EQ(ffeld.gib_edit()->gib_aktuelle_farbe(), QColor(Qt::white));

    // With a label, an incomplete code is thrown away with a tone and a report.
    CTonZaehler ton;
    ffeld.gib_edit()->clear();
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    // Clearing the text above does not leave the wanted label in place, so it is set directly; the
    // text stays empty.
    ffeld.setze_knopf(CQString("Kurz 11"), CQString());
    // Both counters are reset after these preparations, so that only the next keystroke counts.
    fspion.clear();
    ton.fanzahl = 0;
    // "2" is the beginning of "20", so the line edit lets it in; it is the field that then
    // discards it because of the label.
    tippe("2");
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    EXPECT_TRUE(ffeld.gib_schluessel().isEmpty());
    // Only a lower limit is checked, because the number of tones and reports for one keystroke is
    // not laid down here.
    EXPECT_GE(ton.fanzahl, 1);
    EXPECT_GE(fspion.count(), 1);
    EXPECT_TRUE(ffeld.gib_knopf()->text().isEmpty());
}

TEST_F(Popupauswahl, BeschreibungUndBearbeitungsende)
{
    ffeld.setze_infobasis(&fzahlen);
    ffeld.setze_beschreibung(CQString("- Bitte Auswahl -"));
    // The description takes the place of a label as long as nothing is chosen, and it comes back
    // when the text is cleared.
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("- Bitte Auswahl -"));
    ffeld.setze_eingabemodus(true);
    // The signal is emitted by hand in the next step, because a QLineEdit with a validator sends
    // editingFinished by itself only for acceptable input, and "1" is not acceptable.
    ffeld.gib_edit()->setText("1");
    // Leaving the field with an incomplete code clears it.
    emit ffeld.gib_edit()->editingFinished();
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("- Bitte Auswahl -"));
}

TEST_F(Popupauswahl, SetzeTextMeldetNichtsUndLaesstGleichenTextInRuhe)
{
    ffeld.setze_infobasis(&fzahlen);
    // Setting a value from the program updates text, code and label but sends no signal, in
    // contrast to typing or a menu choice.
    ffeld.setze_text(CQString("20"));
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("20"));
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz 20"));
    EXPECT_EQ(fspion.count(), 0);
    // The label is changed on its own to make the next call visible: had setze_text done its work
    // again for the same text, "anders" would have been replaced by "Kurz 20".
    ffeld.setze_knopf(CQString("anders"), CQString());
    ffeld.setze_text(CQString("20"));
    EXPECT_EQ(ffeld.gib_schluessel(), QStringLiteral("20"));
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("anders"));
    // Emptying the field from the program is silent too, so the count is still 0.
    ffeld.leere_auswahl();
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    EXPECT_TRUE(ffeld.gib_schluessel().isEmpty());
    EXPECT_EQ(fspion.count(), 0);
}

TEST_F(Popupauswahl, SperrenMitVerbergenUndEntsperren)
{
    ffeld.setze_infobasis(&fzahlen);
    ffeld.setze_text(CQString("11"));
    // The first argument locks, the second also hides the value. The field remembers "11" while it
    // shows nothing, and unlocking with the same second argument brings it back.
    ffeld.setze_gesperrt(true, true);
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    EXPECT_FALSE(ffeld.ist_knopf_aktiv());
    ffeld.setze_gesperrt(false, true);
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("11"));
    EXPECT_EQ(fspion.count(), 0) << "hiding and restoring by a rule is not reported";
    EXPECT_TRUE(ffeld.gib_edit()->isEnabled());
    EXPECT_TRUE(ffeld.ist_knopf_aktiv());

    // A fixed field stays locked when unlocked or reset.
    ffeld.setze_gesperrt(true, false);
    // Once the field is fixed, neither an ordinary unlock nor a reset opens it again; the two
    // calls below try both.
    ffeld.setze_fest(true);
    ffeld.setze_gesperrt(false, false);
    ffeld.setze_zurueck(true);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    EXPECT_FALSE(ffeld.ist_knopf_aktiv());
}

TEST_F(Popupauswahl, PflichteintragZeigtUndSperrt)
{
    ffeld.setze_infobasis(&fzahlen);
    // A known code is shown and locked in one step, without a signal.
    ffeld.Pflichteintrag(CQString("20"));
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("20"));
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    EXPECT_EQ(fspion.count(), 0);
    // An unknown code leaves the field unlocked as the reset left it.
    ffeld.Pflichteintrag(CQString("99"));
    // The call resets the field before it looks at the code. As 99 is not in the catalogue, the
    // new lock never comes, so the lock from the first call is gone while its text "20" remains.
    EXPECT_TRUE(ffeld.gib_edit()->isEnabled());
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("20"));
}

TEST_F(Popupauswahl, EinschraenkungUndAufheben)
{
    ffeld.setze_infobasis(&fkatalog);
    ffeld.setze_text(CQString("A"));
    // The second argument makes the field mandatory along with the restriction. The value A is
    // dropped at once because the set holds only B1.
    ffeld.schraenke_ein({CQString("B1")}, true);
    EXPECT_TRUE(ffeld.ist_eingeschraenkt());
    EXPECT_TRUE(ffeld.ist_pflichtfeld());
    EXPECT_TRUE(ffeld.gib_text().isEmpty()) << "A is not in the set";
    // The restriction gets a menu of its own and the button is switched to it; the full menu is
    // kept for later.
    ASSERT_NE(ffeld.gib_menue_eingeschraenkt(), nullptr);
    EXPECT_EQ(ffeld.gib_knopf()->menu(), ffeld.gib_menue_eingeschraenkt());
    const auto oben = eintraege(ffeld.gib_menue_eingeschraenkt());
    // Only branches that lead to an allowed code are kept: A and C are missing, and B stays as the
    // way to B1.
    ASSERT_EQ(oben.size(), 1u);
    ASSERT_NE(oben[0].unter, nullptr);
    const auto unter = eintraege(oben[0].unter);
    ASSERT_EQ(unter.size(), 1u);
    EXPECT_EQ(unter[0].text, QStringLiteral("Lang B1"));
    // The restricted menu's ids index the code list.
    oben[0].unter->actions().at(0)->trigger();
    // B1 is the first entry of the restricted sub-menu but keeps its id 1 from the full list.
    // Counting afresh would give 0 and select A.
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("B1"));
    // Typed A is refused.
    ffeld.gib_edit()->clear();
    tippe("A");
    EXPECT_TRUE(ffeld.gib_text().isEmpty());

    // An empty set lifts the restriction and puts the full menu back on the button, so "A" can be
    // typed again.
    ffeld.schraenke_ein({}, false);
    EXPECT_FALSE(ffeld.ist_eingeschraenkt());
    EXPECT_EQ(ffeld.gib_knopf()->menu(), ffeld.gib_menue());
    tippe("A");
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("A"));
}

// An inactive field differs from a locked one: its line edit is disabled, but the menu can still
// be opened to look at the choices. A choice made there is ignored.
TEST_F(Popupauswahl, InaktivesFeldUebernimmtKeineWahl)
{
    ffeld.setze_infobasis(&fzahlen);
    ffeld.setze_aktiv(false);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    EXPECT_TRUE(ffeld.ist_knopf_aktiv()) << "the setting is off: the button still opens the menu";
    // Id 0 is the code "10", which would appear here if the choice were taken.
    ffeld.popup_activated_slot(0);
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    // Showing a record's value does not open the inactive field to choices.
    ffeld.setze_text(CQString("20"));
    ffeld.popup_activated_slot(0);
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("20"));
    EXPECT_EQ(fspion.count(), 0);
    ffeld.setze_aktiv(true);
    ffeld.popup_activated_slot(0);
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));
    EXPECT_EQ(fspion.count(), 1);
}

TEST_F(Popupauswahl, NichtVdnFaerbung)
{
    ffeld.setze_infobasis(&fzahlen);
    EXPECT_TRUE(ffeld.faerbe_nichtVDN());
    EXPECT_EQ(ffeld.gib_edit()->gib_aktuelle_farbe(), gib_sv_farbe_nichtvdn().gib_qcolor());
    ffeld.gib_edit()->setText("1");
    // "1" begins 10 and 11 but is no code, so the check fails and the mandatory colour replaces
    // the earlier one, even though the field was not made mandatory.
    EXPECT_FALSE(ffeld.pruefe_anzeige());
    EXPECT_EQ(ffeld.gib_edit()->gib_aktuelle_farbe(), gib_sv_farbe_pflichteintrag().gib_qcolor());
    ffeld.gib_edit()->setText("11");
    EXPECT_TRUE(ffeld.pruefe_anzeige());
    // The mark is still set after the text has become a valid code.
    EXPECT_TRUE(ffeld.ist_nicht_vdn());
}

// Before a catalogue is attached nothing crashes and nothing is taken over.
TEST(PopupauswahlOhneKatalog, NichtsStuerztAb)
{
    CPopupAuswahl a(nullptr);
    // The spy is attached before the first call, so the count of 1 further down also shows that
    // none of the calls up to there sent a signal.
    QSignalSpy spion(&a, &CPopupAuswahl::auswahl_geandert_signal);
    a.setze_text(CQString("1"));
    EXPECT_TRUE(a.gib_text().isEmpty());
    a.Pflichteintrag(CQString("1"));
    // Without a catalogue there is no list in which the code could be found, so it is refused.
    EXPECT_FALSE(a.uebernimm_schluessel(CQString("1")));
    a.popup_activated_slot(0);
    a.schraenke_ein({CQString("1")}, true);
    EXPECT_FALSE(a.ist_eingeschraenkt());
    // The adapter's numbered requests are tried as well, because they reach the field by another
    // way than the direct calls above.
    a.gib_eingabeinterface()->setze_auswahlbeschraenkung(1, {CQString("1")});
    a.gib_eingabeinterface()->setze_pflichteintrag(2, CQString("1"));
    a.gib_eingabeinterface()->setze_sperre(3);
    a.gib_eingabeinterface()->entferne_sperre(3);
    a.leere_menue();
    a.setze_gesperrt(true, true);
    a.setze_gesperrt(false, true);
    a.setze_aktiv(false);
    a.setze_aktiv(true);
    // An empty field is valid in free mode even without a catalogue; the mandatory mode tried
    // further down is not.
    EXPECT_TRUE(a.setze_eingabemodus(false));
    // Free input needs no catalogue: the text is kept and reported like a keystroke.
    a.gib_edit()->setText(QStringLiteral("7"));
    EXPECT_EQ(spion.count(), 1) << "free input without catalogue";
    EXPECT_EQ(a.gib_text(), QStringLiteral("7"));
    EXPECT_FALSE(a.setze_eingabemodus(true)) << "mandatory without catalogue is never valid";
    EXPECT_FALSE(a.faerbe_nichtVDN());
    emit a.gib_edit()->editingFinished();
    a.leere_auswahl();
    EXPECT_TRUE(a.gib_text().isEmpty());
}

// A new catalogue starts a fresh code list and menu: no code of the earlier
// one stays acceptable, and menu ids index the new list.
TEST_F(Popupauswahl, NeuerKatalogVergisstAlteCodes)
{
    // The field is given a value and a restriction from the first catalogue, so that both have to
    // be gone after the change.
    ffeld.setze_infobasis(&fkatalog);
    ffeld.setze_text(CQString("B1"));
    ffeld.schraenke_ein({CQString("B1")}, true);
    ffeld.setze_infobasis(&fzahlen);
    EXPECT_EQ(texte(ffeld.gib_schluesselliste()), (QStringList{"10", "11", "20"}));
    EXPECT_EQ(eintraege(ffeld.gib_menue()).size(), 3u);
    // The button is back on the full menu, so the restriction to B1 has not survived.
    EXPECT_EQ(ffeld.gib_knopf()->menu(), ffeld.gib_menue());
    EXPECT_TRUE(ffeld.gib_text().isEmpty()) << "B1 is no code of the new catalogue";
    EXPECT_FALSE(ffeld.uebernimm_schluessel(CQString("A")));
    ffeld.setze_eingabemodus(true);
    // setText gets the old code past the validator; the check of the display still rejects it.
    ffeld.gib_edit()->setText("A");
    EXPECT_FALSE(ffeld.pruefe_anzeige());
    // Id 0 now means "10" and no longer A, because the list was built anew rather than added to.
    ffeld.popup_activated_slot(0);
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));
    // An id beyond the list is refused.
    ffeld.popup_activated_slot(3);
    // The list has three codes with the ids 0 to 2, so id 3 is the first one outside it and the
    // text stays.
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));

    // A code the new catalogue knows is kept; unchanged, it is not reported.
    fspion.clear();
    // The same catalogue is attached a second time: list and menu are built again, and the value
    // is looked up in them.
    ffeld.setze_infobasis(&fzahlen);
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));
    EXPECT_EQ(ffeld.gib_knopf()->text(), QStringLiteral("Kurz 10"));
    EXPECT_EQ(fspion.count(), 0);
}

TEST_F(Popupauswahl, AdapterRuhtWaehrendFeldaktualisierungAus)
{
    ffeld.setze_infobasis(&fzahlen);
    ffeld.setze_text(CQString("10"));
    CPopupAuswahlInterface* regeln = ffeld.gib_eingabeinterface();
    ASSERT_NE(regeln, nullptr);
    EXPECT_EQ(regeln->gib_feld(), &ffeld);

    // While this global switch is on, the adapter ignores what the rules ask for. The requests are
    // dropped and not kept for later, as the unchanged field after switching back shows.
    setze_feldaktualisierung_aus(true);
    regeln->sperre_feld(true);
    regeln->beschraenke_auswahl({CQString("20")});
    regeln->uebernimm_pflichteintrag(CQString("20"));
    regeln->setze_eingabemodus(true);
    regeln->setze_schreibschutz(true);
    // The switch applies to the whole program, so it is turned off before the checks, which could
    // otherwise leave it on for later tests.
    setze_feldaktualisierung_aus(false);
    EXPECT_TRUE(ffeld.gib_edit()->isEnabled());
    EXPECT_FALSE(ffeld.ist_eingeschraenkt());
    EXPECT_FALSE(ffeld.ist_pflichtfeld());
    EXPECT_FALSE(ffeld.ist_fest());
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("10"));

    // The same rules afterwards take effect.
    regeln->beschraenke_auswahl({CQString("20")});
    EXPECT_TRUE(ffeld.ist_eingeschraenkt());
    // "10" is not in the set {20}, so the restriction empties the field.
    EXPECT_TRUE(ffeld.gib_text().isEmpty());
    regeln->sperre_feld(true);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    // The lock is lifted before the next rules so that each one is seen by itself.
    regeln->sperre_feld(false);
    regeln->setze_eingabemodus(true);
    EXPECT_TRUE(ffeld.ist_pflichtfeld());
    regeln->uebernimm_pflichteintrag(CQString("20"));
    EXPECT_EQ(ffeld.gib_text(), QStringLiteral("20"));
    regeln->setze_schreibschutz(true);
    EXPECT_TRUE(ffeld.ist_fest());

    // Through the rule order of the record's requests.
    CPopupAuswahl zweites(nullptr);
    // A second field is used because the first is fixed by now and would not open on an unlock
    // request.
    zweites.setze_infobasis(&fzahlen);
    // The number names the request: the lock set under 1 is lifted by removing the lock under 1.
    zweites.gib_eingabeinterface()->setze_sperre(1);
    EXPECT_FALSE(zweites.gib_edit()->isEnabled());
    zweites.gib_eingabeinterface()->entferne_sperre(1);
    EXPECT_TRUE(zweites.gib_edit()->isEnabled());
}

// A read-only record fixes and locks its fields; lifting the mark brings
// back what the rules ask for.
TEST_F(Popupauswahl, SchreibschutzSperrtDasFeld)
{
    ffeld.setze_infobasis(&fzahlen);
    CPopupAuswahlInterface* regeln = ffeld.gib_eingabeinterface();
    regeln->setze_schreibschutz(true);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled());
    EXPECT_FALSE(ffeld.ist_knopf_aktiv());
    // No lock was requested under 1, and the read-only mark outranks the request anyway, so the
    // field stays closed.
    regeln->entferne_sperre(1);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled()) << "an unlock request does not open it";
    regeln->setze_schreibschutz(false);
    EXPECT_TRUE(ffeld.gib_edit()->isEnabled());
    // The lock under 2 is remembered on its own. Lifting the read-only mark therefore does not
    // simply open the field but looks at the open requests again.
    regeln->setze_sperre(2);
    regeln->setze_schreibschutz(true);
    regeln->setze_schreibschutz(false);
    EXPECT_FALSE(ffeld.gib_edit()->isEnabled()) << "the lock request still holds";
}

TEST(PopupauswahlAdapter, OhneFeldGeschiehtNichts)
{
    // Each call must check for the missing field before it acts; a crash would be the failure
    // here.
    CPopupAuswahlInterface regeln(nullptr);
    regeln.sperre_feld(true);
    regeln.setze_eingabemodus(true);
    regeln.uebernimm_pflichteintrag(CQString("x"));
    regeln.beschraenke_auswahl({CQString("x")});
    regeln.setze_schreibschutz(true);
    EXPECT_EQ(regeln.gib_feld(), nullptr);
}

TEST_F(Popupauswahl, ErsetzeWidgetImGitter)
{
    QWidget form;
    auto* gitter = new QGridLayout(&form);
    // QPointer turns null when its object is destroyed, which is how the test sees that the
    // placeholder was deleted.
    QPointer<QLabel> platzhalter = new QLabel("Platzhalter", &form);
    // Row 1, column 2, one row high and three columns wide: four different roles, so a position
    // taken over without its span would be noticed.
    gitter->addWidget(platzhalter, 1, 2, 1, 3);
    auto* neu = new CPopupAuswahl(&form);
    CPopupAuswahl::ersetze_widget(neu, platzhalter);
    // No event loop runs in between, so the placeholder is deleted directly and not through
    // deleteLater.
    EXPECT_TRUE(platzhalter.isNull());
    int z = 0, s = 0, zs = 0, ss = 0;
    gitter->getItemPosition(gitter->indexOf(neu), &z, &s, &zs, &ss);
    EXPECT_EQ(std::vector<int>({z, s, zs, ss}), std::vector<int>({1, 2, 1, 3}));
    // Without a parent nothing happens.
    QLabel allein("allein");
    // The label has no parent and lives on the stack. Deleting it in the call would be an error,
    // so the call has to leave it alone.
    CPopupAuswahl::ersetze_widget(neu, &allein);
}

// A form switches its inputs: the field's own line edit follows, its button
// stays usable while the setting is off.
TEST_F(Popupauswahl, FormularSchaltetDieAuswahlMit)
{
    QWidget formular;
    // The field is a child of the form and is reached through it; the test never switches the
    // field itself.
    auto* a = new CPopupAuswahl(&formular);
    setze_eingaben_aktiv(&formular, false);
    EXPECT_FALSE(a->gib_edit()->isEnabled());
    EXPECT_TRUE(a->ist_knopf_aktiv());
    // The button still opens the menu, but this flag says that a choice from it is not taken over.
    EXPECT_FALSE(a->ist_uebernahme_erlaubt());
    setze_eingaben_aktiv(&formular, true);
    EXPECT_TRUE(a->gib_edit()->isEnabled());
    EXPECT_TRUE(a->ist_uebernahme_erlaubt());
}

TEST_F(Popupauswahl, TextePassenUndBildschirmfoto)
{
    QWidget form;
    auto* gitter = new QGridLayout(&form);
    // Adding the field to the layout makes the form its parent, although it is a member of the
    // fixture.
    gitter->addWidget(&ffeld, 0, 0);
    ffeld.setze_infobasis(&fzahlen);
    ffeld.setze_beschreibung(CQString("- Bitte Auswahl Masttyp -"));
    ffeld.setze_text(CQString("11"));
    // A small fixed size gives the check of the texts a width they have to fit into.
    form.resize(320, 40);
    form.show();
    orvesta::test::pruefe_texte_passen(&form);
    const QString ordner = QStringLiteral(ORVESTA_TEST_ARTEFAKTE);
    QDir().mkpath(ordner);
    EXPECT_TRUE(form.grab().save(ordner + "/popupauswahl.png"));
    // The field has to leave the form before the form is destroyed. A QWidget deletes its
    // children, and the fixture would then destroy the same field a second time.
    gitter->removeWidget(&ffeld);
    ffeld.setParent(nullptr);
}

}  // namespace
