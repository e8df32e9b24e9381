// The shared actions on marked faults (delete, force majeure) called as the
// presentation does: -n, each row, -1. The checks per fault, the question,
// the input dialog and the summary.
#include "stoeliste_testhilfe.h"

#include "../../support/logmitschnitt.h"

#include "zevav/evaluations/stoeliste_anbindung.h"
#include "zevav/evaluations/stoerungsaktionen.h"

#include "foundation/core/sessionvars.h"
#include "foundation/gui/covmisc.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "foundation/widgets/guihilfen.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <deque>

using namespace stoeliste_test;

namespace {

// Replaces the callbacks of the actions by recorders, so that the tests see questions, messages
// and writes without windows or a database. The switches fja, fdialog_ok, floeschen_scheitert and
// fcode decide how the callbacks answer.
class Stoerungsaktionen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The customer version is read from the session variables.
        fmodus = CSessionVars::gib_instanz().gib_modus();
        CSessionVars::gib_instanz().setze_modus_wert(1);
        // Read after the mode is set to 1. TearDown restores the version while that mode still
        // applies and only then the mode.
        fkunde = gib_ovmisc_kundenversion();
        fvorher_ton = setze_signalton_ausgabe([this] { ++ftoene; });
        SStoelisteAnbindung& a = gib_stoeliste_anbindung();
        // Starts from empty callbacks, so nothing is left over from an earlier test.
        a = SStoelisteAnbindung();
        a.frage = [this](const CQString&, const CQString& text) {
            ffragen << text;
            return fja;
        };
        // Stores the kind and the text as one string: "2:1 Fehler ..." is a message of kind 2
        // whose text begins with the count 1.
        a.melde = [this](int art, const CQString&, const CQString& text) {
            fmeldungen << QString::number(art) + QLatin1Char(':') + text;
        };
        a.baue_stoerungsbaum = [this] { ++fbaum; };
        a.schliesse_erfassungsfenster = [this](CStoerung*) { ++fgeschlossen; };
        // A refused deletion returns before it is recorded, so fgeschrieben holds only the faults
        // that were deleted.
        a.loesche_stoerung = [this](CStoerung* s, bool mitlock) {
            EXPECT_TRUE(mitlock);
            if (floeschen_scheitert) return false;
            fgeschrieben << QString(s->gib_o());
            return true;
        };
        // Fills both outputs even when it reports a cancel, so an action that ignored the return
        // value would go on with usable input and be noticed.
        a.eingabe_hoehere_gewalt = [this](QWidget*, CQString& text, CQString& kennziffer) {
            ffolge << QStringLiteral("dialog");
            text = CQString("Sturm");
            kennziffer = fcode;
            return fdialog_ok;
        };
        // Records the number and the code, for example "7=1"; an empty code leaves "7=".
        a.setze_hoehere_gewalt = [this](CStoerung* s, const CQString& k, const CQString& t) {
            EXPECT_EQ(QString(t), QStringLiteral("Sturm"));
            fgeschrieben << QString(s->gib_o()) + QLatin1Char('=') + k;
            return true;
        };
        fnetz = ffaelle.netz("100", "N1", 2024);
        fnetz->setze_nschreibrechte(true);
    }
    void TearDown() override
    {
        // The callbacks capture the fixture and have to be dropped before it is destroyed.
        gib_stoeliste_anbindung() = SStoelisteAnbindung();
        setze_signalton_ausgabe(fvorher_ton);
        setze_infobasis_kundenversion(fkunde);
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    CStoerung& fall(const char* nummer)
    {
        CStoerung& s = ffaelle.stoerung(fnetz, nummer);
        fzeilen.push_back(&s);
        return s;
    }
    // Gives the fault of a row, or null for a row outside the list. It looks into fzeilen at the
    // time of the call, so rows added later are found too.
    CStoerungsaktionen::FindeStoerung finder()
    {
        return [this](int z) { return z >= 0 && z < static_cast<int>(fzeilen.size()) ? fzeilen[z] : nullptr; };
    }
    // One action over all rows as the presentation calls it.
    void loesche()
    {
        // Needs at least one row: with none, -n would be 0, which the action takes as a row and
        // not as a start. With one row the start and the closing call are both -1, and the action
        // has to tell them apart by its state.
        const int n = static_cast<int>(fzeilen.size());
        faktion.loesche_markierte(-n, finder());
        for (int i = 0; i < n; ++i) faktion.loesche_markierte(i, finder());
        faktion.loesche_markierte(-1, finder());
    }
    void setze_hg()
    {
        const int n = static_cast<int>(fzeilen.size());
        faktion.setze_hg_markierte(-n, finder());
        for (int i = 0; i < n; ++i) faktion.setze_hg_markierte(i, finder());
        faktion.setze_hg_markierte(-1, finder());
    }

    int fmodus = 0;
    unsigned fkunde = 0;
    std::function<void()> fvorher_ton;
    int ftoene = 0;
    bool fja = true;
    bool fdialog_ok = true;
    bool floeschen_scheitert = false;
    CQString fcode = CQString("1");
    QStringList ffragen;
    QStringList fmeldungen;
    QStringList fgeschrieben;
    QStringList ffolge;
    int fbaum = 0;
    int fgeschlossen = 0;
    CFaelle ffaelle;
    std::shared_ptr<CGGDatensatz> fnetz;
    // The rows of the presentation, in the order in which the faults were added. An entry may be
    // null for a fault that is not loaded.
    std::vector<CStoerung*> fzeilen;
    CStoerungsaktionen faktion;
};

// Each refusal is logged at its level and counted; the other faults are
// written, their entry windows closed first.
TEST_F(Stoerungsaktionen, PruefungenJeStoerung)
{
    // One state of a fault with the log line expected for each action. The preparation may change
    // the network as well, since a closed fault depends on its write right.
    struct SFall {
        const char* name;
        std::function<void(CStoerung&, CGGDatensatz&)> vorbereiten;
        const char* log_loeschen;  // nullptr: written
        const char* log_hg;
    };
    const std::vector<SFall> faelle = {
        {"frei", [](CStoerung&, CGGDatensatz&) {}, nullptr, nullptr},
        {"ohne Recht", [](CStoerung& s, CGGDatensatz&) { s.setze_schreibrechte(false); },
         "WARN|Löschen Störung '%1': keine Rechte", "WARN|Modifizieren Störung '%1': keine Rechte"},
        {"in Bearbeitung", [](CStoerung& s, CGGDatensatz&) { s.setze_schreibstatus(true); },
         "ERROR|Löschen Störung '%1': wird gerade bearbeitet", "ERROR|Modifizieren Störung '%1': wird gerade bearbeitet"},
        {"abgeschlossen ohne Netzrecht",
         [](CStoerung& s, CGGDatensatz& n) {
             // The fault keeps its own write right here, so the refusal comes from the network
             // alone. The last case has the same closed fault with the network's right and is
             // written.
             s.setze_closed(true);
             n.setze_nschreibrechte(false);
         },
         "ERROR|Löschen Störung '%1': Bearbeitung abgeschlossen, keine Rechte",
         "ERROR|Modifizieren Störung '%1': Bearbeitung abgeschlossen, keine Rechte"},
        {"abgeschlossen mit Netzrecht", [](CStoerung& s, CGGDatensatz&) { s.setze_closed(true); }, nullptr, nullptr},
    };
    for (const SFall& f : faelle) {
        for (bool hg : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (hg ? " HG" : " Löschen"));
            fzeilen.clear();
            fgeschrieben.clear();
            fmeldungen.clear();
            fgeschlossen = 0;
            // All runs share the network, and one case withdraws its right; without this line the
            // cases after it would be refused too.
            fnetz->setze_nschreibrechte(true);
            CStoerung& s = fall("7");
            f.vorbereiten(s, *fnetz);
            // Created after the preparation, so that it covers the action itself.
            orvesta::test::CLogMitschnitt log;
            hg ? setze_hg() : loesche();
            const char* erwartet = hg ? f.log_hg : f.log_loeschen;
            if (!erwartet) {
                EXPECT_EQ(fgeschrieben, QStringList{hg ? "7=1" : "7"});
                EXPECT_EQ(fgeschlossen, 1);
                EXPECT_TRUE(fmeldungen.isEmpty());
            } else {
                EXPECT_TRUE(fgeschrieben.isEmpty());
                EXPECT_EQ(fgeschlossen, 0);
                EXPECT_TRUE(log.zeilen.contains(QString::fromUtf8(erwartet).arg(s.gib_schluessel_text())))
                    << log.zeilen.join(QLatin1Char('\n')).toStdString();
                // The leading 2 is the kind of message, the 1 the number of refused faults.
                const QString box = hg ? QStringLiteral("2:1 Fehler beim Setzen der Höheren Gewalt bei Störungen")
                                       : QStringLiteral("2:1 Fehler beim Löschen der Störungen");
                EXPECT_EQ(fmeldungen, QStringList{box});
            }
            // The closing call returns the action to its idle state after a refusal as well, so
            // the next run begins with a start.
            EXPECT_EQ(faktion.faktionsstatus, 0);
        }
    }
}

TEST_F(Stoerungsaktionen, NeinUndAbgebrochenerDialogAendernNichts)
{
    fall("1");
    fall("2");
    fja = false;
    loesche();
    setze_hg();
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_EQ(fbaum, 0);
    EXPECT_TRUE(fmeldungen.isEmpty());
    // One question per action for both faults together, not one per row.
    EXPECT_EQ(ffragen.size(), 2);
    EXPECT_TRUE(ffragen[0].startsWith(QStringLiteral("2 markierte Störungen löschen?\nACHTUNG:")));
    EXPECT_TRUE(ffragen[1].startsWith(QStringLiteral("2 markierte Störungen modifizieren?\nACHTUNG:")));
    EXPECT_EQ(faktion.faktionsstatus, 0);

    // A cancelled input dialog: no question, nothing written, the next run
    // starts afresh.
    fja = true;
    fdialog_ok = false;
    ffragen.clear();
    // The rows and the closing -1 still arrive after the cancel. They must neither write anything
    // nor count as a new start.
    setze_hg();
    EXPECT_TRUE(ffragen.isEmpty());
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_TRUE(fmeldungen.isEmpty());
    EXPECT_EQ(faktion.faktionsstatus, 0);
    fdialog_ok = true;
    setze_hg();
    EXPECT_EQ(fgeschrieben, (QStringList{"1=1", "2=1"}));
}

// The Austrian variants have no force-majeure code: it is set without one;
// elsewhere an empty code is refused and counted.
TEST_F(Stoerungsaktionen, HoehereGewaltOhneKennziffer)
{
    fall("1");
    fcode = CQString();
    setze_infobasis_kundenversion(0);
    ASSERT_FALSE(ist_oesterreich_variante());
    setze_hg();
    // The dialog was confirmed but gave no code, so the fault is refused and counted in the
    // message.
    EXPECT_TRUE(fgeschrieben.isEmpty());
    EXPECT_EQ(fmeldungen, QStringList{"2:1 Fehler beim Setzen der Höheren Gewalt bei Störungen"});

    fmeldungen.clear();
    setze_infobasis_kundenversion(5);
    ASSERT_TRUE(ist_oesterreich_variante());
    setze_hg();
    // Nothing follows the equals sign: the fault is written with an empty code.
    EXPECT_EQ(fgeschrieben, QStringList{"1="});
    EXPECT_TRUE(fmeldungen.isEmpty());
}

TEST_F(Stoerungsaktionen, EineZeileUndFehlendeStoerung)
{
    fall("1");
    fzeilen.push_back(nullptr);  // a row whose fault is not loaded
    // One marked row: the start is -1 as well.
    faktion.loesche_markierte(-1, finder());
    // State 1 means that a run is under way. It is what makes the second -1 below the end and not
    // another start.
    EXPECT_EQ(faktion.faktionsstatus, 1);
    faktion.loesche_markierte(0, finder());
    faktion.loesche_markierte(1, finder());
    faktion.loesche_markierte(-1, finder());
    EXPECT_EQ(fgeschrieben, QStringList{"1"});
    // The row without a fault adds no error to the summary; the whole run gives a single signal
    // tone.
    EXPECT_EQ(ftoene, 1);
    EXPECT_TRUE(fmeldungen.isEmpty());
    // The tree is rebuilt once for the run and not after each row.
    EXPECT_EQ(fbaum, 1);
    // Force majeure asks the dialog before the question.
    gib_stoeliste_anbindung().frage = [this](const CQString&, const CQString&) {
        ffolge << QStringLiteral("frage");
        return false;
    };
    faktion.setze_hg_markierte(-1, finder());
    EXPECT_EQ(ffolge, (QStringList{"dialog", "frage"}));
    // The closing call follows a No as well, just as the presentation sends it.
    faktion.setze_hg_markierte(-1, finder());
}

// A deletion the database refuses counts in the summary.
TEST_F(Stoerungsaktionen, GescheitertesLoeschenZaehlt)
{
    CStoerung& s = fall("1");
    // The fault passes the checks and only the deletion itself fails. It is then counted and
    // reported in the same way as a refused one, with its own line in the log.
    floeschen_scheitert = true;
    orvesta::test::CLogMitschnitt log;
    loesche();
    EXPECT_EQ(fmeldungen, QStringList{"2:1 Fehler beim Löschen der Störungen"});
    EXPECT_TRUE(log.zeilen.contains(QStringLiteral("ERROR|Löschen Störung '%1': fehlgeschlagen").arg(s.gib_schluessel_text())));
}

}  // namespace
