// The actions on marked rows of the fault list per municipality: the
// presentation's sequence -n, each row, -1 reaches the faults of the rows.
#include "stoegemeindeliste_testhilfe.h"

#include "zevav/evaluations/stoeliste_anbindung.h"

#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

using namespace stoegemeindeliste_test;

namespace {

class StoeGemeindelisteAktionen : public StoeGemeindelisteTest {
protected:
    StoeGemeindelisteAktionen()
    {
        fvorher_ton = setze_signalton_ausgabe([this] { ++ftoene; });
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        falt = a;
        a = SStoelisteAnbindung();
        a.frage = [this](const CQString&, const CQString& text) {
            ffragen << text;
            return fja;
        };
        a.melde = [this](int art, const CQString&, const CQString& text) {
            fmeldungen << QString::number(art) + QLatin1Char(':') + text;
        };
        a.loesche_stoerung = [this](CStoerung* s, bool) {
            fgeschrieben << QString(s->gib_o());
            return QString(s->gib_o()) != QLatin1String("D1");
        };
        a.eingabe_hoehere_gewalt = [this](QWidget*, CQString& text, CQString& kennziffer) {
            text = CQString("Sturm");
            kennziffer = CQString("2");
            return fdialog_ok;
        };
        a.setze_hoehere_gewalt = [this](CStoerung* s, const CQString& k, const CQString&) {
            fgeschrieben << QString(s->gib_o()) + QLatin1Char('=') + k;
            return true;
        };
        beispiel();
        fms->setze_nschreibrechte(true);
        for (CStoerung* st : fstoerungen) st->setze_schreibrechte(true);
    }
    ~StoeGemeindelisteAktionen() override
    {
        gib_stoeliste_anbindung() = falt;
        setze_signalton_ausgabe(fvorher_ton);
    }
    // The presentation's calls for the rows; a row beyond the list too.
    template <typename Aktion>
    static void fuer_zeilen(Aktion&& aktion, std::initializer_list<int> zeilen)
    {
        aktion(-static_cast<int>(zeilen.size()));
        for (int z : zeilen) aktion(z);
        aktion(-1);
    }
    SStoelisteAnbindung falt;
    std::function<void()> fvorher_ton;
    int ftoene = 0;
    bool fja = true;
    bool fdialog_ok = true;
    QStringList ffragen;
    QStringList fmeldungen;
    QStringList fgeschrieben;
};

// Rows A1 and D1: D1's deletion fails and counts, a row beyond the list
// only beeps; the summary names the count.
TEST_F(StoeGemeindelisteAktionen, DeleteCountsFailuresAndFindsTheRowsFaults)
{
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    fuer_zeilen([&](int w) { a->loesche_zeile(w); }, {0, 1, 5});
    EXPECT_EQ(fgeschrieben, (QStringList{"A1", "D1"}));
    EXPECT_EQ(ftoene, 1);
    ASSERT_EQ(ffragen.size(), 1);
    EXPECT_TRUE(ffragen.first().startsWith(QStringLiteral("3 markierte Störungen löschen?")));
    EXPECT_EQ(fmeldungen, (QStringList{"2:1 Fehler beim Löschen der Störungen"}));
    EXPECT_EQ(a->faktionsstatus, 0);
}

// A fault someone is editing is refused; "Nein" touches nothing.
TEST_F(StoeGemeindelisteAktionen, LockedFaultIsRefusedAndNoChangesNothing)
{
    auto a = liste();
    ASSERT_TRUE(a->werte_aus(false));
    a->gib_stoerung_zur_zeile(0)->setze_schreibstatus(true);
    fuer_zeilen([&](int w) { a->setze_hoehere_gewalt(w); }, {0, 1});
    EXPECT_EQ(fgeschrieben, (QStringList{"D1=2"}));
    EXPECT_EQ(fmeldungen, (QStringList{"2:1 Fehler beim Setzen der Höheren Gewalt bei Störungen"}));

    fgeschrieben.clear();
    fmeldungen.clear();
    fja = false;
    fuer_zeilen([&](int w) { a->loesche_zeile(w); }, {0, 1});
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_TRUE(fmeldungen.isEmpty());
    // A cancelled force-majeure dialog ends the action before the question.
    fja = true;
    fdialog_ok = false;
    ffragen.clear();
    fuer_zeilen([&](int w) { a->setze_hoehere_gewalt(w); }, {1});
    EXPECT_TRUE(ffragen.isEmpty());
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_EQ(a->faktionsstatus, 0);
}

}  // namespace
