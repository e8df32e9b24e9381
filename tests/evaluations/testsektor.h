// The framework's own test sector: one evaluation computed on the server
// from its settings, whose rows the client reads back one by one, with its
// control, worker thread, job dialog, window, result model and sector
// interface. Hooks let a test slow the reading down, make it fail, or
// watch the row actions.
#pragma once

#include "evaluations/cbasisauswertungabstraktion.h"
#include "evaluations/cbasisauswertungcontrol.h"
#include "evaluations/cbasisauswertungen.h"
#include "evaluations/cbasisauswertungpresentation.h"
#include "evaluations/cbasisawinterface.h"
#include "evaluations/cbauswthread.h"
#include "foundation/gui/ccbaselog.h"

#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <atomic>
#include <set>

namespace orvesta::test {

// Type number of the test evaluation (its class id on the server).
constexpr int kTestAuswertungTyp = 9101;
// Identifiers of its options.
constexpr int kKennungZeilen = 2;      // filter setting: number of rows ("3")
constexpr int kKennungNurGerade = 3;   // filter setting: even rows only
constexpr int kKennungNachJahr = 1;    // variation: a year column first

// Process-wide hooks (the server builds its own evaluation objects).
struct STestsektorHaken {
    std::atomic<int> verzoegerung_ms{0};  // pause before each further row read
    std::atomic<int> gelesene_zeilen{0};  // rows read by the client
    std::atomic<bool> wirft{false};       // CQFehler when the first row is read
    std::atomic<int> gerechnet{0};        // server runs of werte_aus
    std::atomic<bool> meldet_fehler{false};  // the server's run reports an error message
};
STestsektorHaken& testsektor_haken();
void setze_testsektor_haken_zurueck();

class CTestAuswertungControl;

class CTestAuswertung : public CBasisAuswertungen {
    Q_OBJECT
public:
    CTestAuswertung(QObject* eltern = nullptr, const CQString& name = CQString());
    ~CTestAuswertung() override;

    // The sector's question for the control of the evaluation.
    CBasisAuswertungControl* gib_control() const;
    // The sector's job action (job type 3): writes one line per row into
    // the log; an error line when fjobfehler is set.
    void fuehre_jobaktion_aus(CQLogBase* log);

    bool werte_aus(bool interaktiv) override;
    void baue_spalten() override;
    bool erste_zeile() override;
    bool naechste_zeile() override;
    bool lade_zeile(int position) override;
    CQString gib_ergebnisueberschrift(int i) override;
    CQString gib_ergebnisbedeutung(int i) override;
    CQString gib_aktive_ueberschrift(int a) override;
    CQString gib_blattname() override;
    std::set<int> gib_jahre() override { return {2025, 2026}; }
    void setze_jahr(unsigned int jahr) override { auswertejahr = static_cast<int>(jahr); }

    // Row actions, recorded as (action, value).
    bool mit_maske() override { return fmit_aktionen; }
    void zeige_maske(int zeile) override { faufrufe.append({QStringLiteral("maske"), zeile}); }
    bool mit_loeschen() override { return fmit_aktionen; }
    void loesche_zeile(int zeile) override { faufrufe.append({QStringLiteral("loeschen"), zeile}); }
    bool mit_verschieben() override { return fmit_aktionen; }
    void verschiebe_zeile(int zeile) override { faufrufe.append({QStringLiteral("verschieben"), zeile}); }
    bool mit_hoeherer_gewalt() override { return fmit_aktionen; }
    void setze_hoehere_gewalt(int zeile) override { faufrufe.append({QStringLiteral("hg"), zeile}); }
    bool mit_bearbeitung_abgeschlossen() override { return fmit_aktionen; }
    void setze_bearbeitung_abgeschlossen(int zeile) override
    {
        faufrufe.append({QStringLiteral("abgeschlossen"), zeile});
    }
    bool mit_aktion() override { return fmit_aktionen; }
    void fuehre_aktion_aus() override { faufrufe.append({QStringLiteral("aktion"), 0}); }
    CQString gib_text_aktion() override { return CQString("Prüfen"); }
    void auswertung_beendet() override { ++fbeendet; }

    // The values of row r (from 0) as the server's computation defines them.
    static QString gib_netzname(int r);
    static int gib_anzahl(int r);
    static double gib_dauer(int r);

    bool fmit_aktionen = true;
    bool fjobfehler = false;
    int fbeendet = 0;
    QVector<QPair<QString, int>> faufrufe;

private:
    int zeilenzahl();
    bool nur_gerade();
    // Row of the result list behind table row r.
    int quellzeile(int r);
};

class CTestAuswertungAbstraktion : public CBasisAuswertungAbstraktion {
    Q_OBJECT
public:
    CTestAuswertungAbstraktion() = default;
};

class CTestAuswertungPresentation : public CBasisAuswertungPresentation {
    Q_OBJECT
public:
    CTestAuswertungPresentation(CBasisAuswertungControl* control, QWidget* eltern, const CQString& name);
};

class CTestAuswWorkThread : public CBAuswWorkThread {
public:
    using CBAuswWorkThread::CBAuswWorkThread;

protected:
    void run() override;
};

class CTestAuswThread : public CBAuswThread {
    Q_OBJECT
public:
    using CBAuswThread::CBAuswThread;
    // The job of the given type with the dialog, run modally or only
    // shown (tests).
    void starte_job(int jobtyp, bool ohne_balken, bool modal);
};

class CTestAuswertungControl : public CBasisAuswertungControl {
    Q_OBJECT
public:
    // Makes its window when the main MDI area exists.
    CTestAuswertungControl(QObject* eltern, const CQString& name, const bool& automatisch);
    ~CTestAuswertungControl() override;

    void Starten(const int& modus) override;
    virtual CBasisAuswertungPresentation* gib_auswertungspresentation();
};

// The test sector's answers; made current by the tests that need it.
class CTestAWInterface : public CBasisAWInterface {
public:
    CQString gib_auswertungsname(int typ) override;
    bool automatischer_aufbau() override { return faufbau; }
    bool rechnet_im_thread(int typ) override { return !fsynchron.contains(typ); }
    // The output settings of the electricity keys serve the test sector.
    CQString gib_spartenname() override { return CQString("zevav"); }

    bool faufbau = false;
    QSet<int> fsynchron;
};

// The log of an automatic evaluation job: keeps its lines; a test sets its
// cancel request with setze_abbruch.
class CTestJobLog : public CCBaseLog {
public:
    CTestJobLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CTestJobLog() override { verlasse_loggruppen(); }
    void thread_beendet() override {}
    void setze_fortschritt(const unsigned int&) override {}
    void setze_gesamtschritte(const unsigned int&) override {}
    void schreibe_zeile(const CQString& text, const int& level) override { zeilen.append({text, level}); }
    void schreibe_titelzeile(const CQString&) override {}
    void setze_titeldaten(const CQString&) override {}
    void neue_textzeile(const CQString& text, int art) override { schreibe_zeile(text, art); }
    bool enthaelt(const QString& teil) const
    {
        for (const auto& z : zeilen)
            if (z.first.contains(teil)) return true;
        return false;
    }
    QVector<QPair<QString, int>> zeilen;
};

// Registers the test evaluation's maker with the framework's factory.
void registriere_testauswertung();

}  // namespace orvesta::test
