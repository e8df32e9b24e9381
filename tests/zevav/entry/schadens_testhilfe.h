// A damage module of the test's own, answering the damage hooks of the
// fault-location items from a list of damages, and message boxes recorded
// instead of shown.
#pragma once

#include "zevav/entry/cfoschadensliste.h"
#include "zevav/entry/fehlerort_items.h"

#include "zevav/model/cstoerung.h"

#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

namespace schaden_test {

using SSchaden = SFehlerortItems::SSchaden;

// Records what the entry code asks of the message boxes and of the damage module, so that a test
// can run without a user or a real damage database. A test fills the damages, the error text and
// the damage to be created, runs the entry code, and then reads the recorded calls from the public
// members. The damage module replaces the global hooks for its lifetime and puts the earlier ones
// back at its end. Modal dialogs are served by a timer that has to be started before they open.
class CMeldungen : public CShellDienste {
public:
    int melde_kritisch(QWidget*, const CQString& titel, const CQString& text, int, int) override
    {
        kritisch << QString(text);
        titel_kritisch << QString(titel);
        return KNOPF_OK;
    }
    int melde_warnung(QWidget*, const CQString&, const CQString& text, int, int) override
    {
        warnungen << QString(text);
        return KNOPF_OK;
    }
    void zeige_protokollfenster() override { ++protokollfenster; }
    QStringList kritisch;
    QStringList titel_kritisch;
    QStringList warnungen;
    int protokollfenster = 0;
};

// Component and place follow from the arguments: id 3 with number "12" gives "K-3" and "Ort 12".
// An empty stoerungsnummer is a damage not entered for any fault.
inline SSchaden schaden(unsigned id, const char* nummer, const char* stoerungsnummer = "",
                        CZeitVDN datum = CZeitVDN(5, 3, 2024, 10, 0, 0, 0))
{
    SSchaden s;
    s.id = id;
    s.nummer = CQString(nummer);
    s.datum = datum;
    s.komponente = CQString(QStringLiteral("K-%1").arg(id));
    s.ort = CQString(QStringLiteral("Ort %1").arg(nummer));
    s.stoerungsnummer = CQString(stoerungsnummer);
    s.kennung_vollstaendig = true;
    return s;
}

// The damages of one network; writes succeed unless an error text is set.
class CTestSchadensmodul {
public:
    CTestSchadensmodul() : fvorher(gib_fehlerort_items()) { registriere(); }
    ~CTestSchadensmodul() { gib_fehlerort_items() = fvorher; }

    // The hooks keep a pointer to this object, so it must not be moved or copied while they are in
    // use. The earlier hooks are saved before the first call, so a test may call this again to
    // reinstate its own.
    void registriere()
    {
        SFehlerortItems& h = gib_fehlerort_items();
        h.finde_schaden = [this](const CStoerung&, const CQString& nr) -> std::optional<SSchaden> {
            for (const SSchaden& s : schaeden)
                if (s.nummer == nr) return s;
            return std::nullopt;
        };
        // Without a match the caller's text stays untouched and only the result tells that nothing
        // was found.
        h.gib_schadenort_text = [this](const CStoerung&, const CQString& nr, CQString& text) {
            for (const SSchaden& s : schaeden)
                if (s.nummer == nr) {
                    text = s.ort;
                    return true;
                }
            return false;
        };
        h.gib_schaeden_zum_netz = [this](const CStoerung&) { return schaeden; };
        h.hat_schadendatenbank = [this] { return datenbank; };
        // The attempt is noted before the error text is looked at, so a refused write still shows
        // in eintraege while the damage keeps its old stoerungsnummer.
        h.trage_stoerung_ein = [this](const SSchaden& s, const CQString& fo) {
            eintraege.push_back({s.id, fo});
            if (!fehler.isEmpty()) return fehler;
            for (SSchaden& d : schaeden)
                if (d.id == s.id) d.stoerungsnummer = fo;
            return CQString();
        };
        h.loesche_stoerungseintrag = [this](const SSchaden& s) {
            loeschungen.push_back(s.id);
            if (!fehler.isEmpty()) return fehler;
            for (SSchaden& d : schaeden)
                if (d.id == s.id) d.stoerungsnummer.clear();
            return CQString();
        };
        h.zeige_schadenmaske = [this](const SSchaden& s) { masken.push_back(s.id); };
        // The prepared damage also joins the list, so later lookups find it. Without one, nothing
        // is added and the caller gets an empty result.
        h.erzeuge_schaden = [this](CVDNFehlerort&, bool mit, QWidget*) {
            vorbelegungen.push_back(mit);
            if (neu) schaeden.push_back(*neu);
            return neu;
        };
        h.baue_schadensbaum_neu = [this](QWidget*) { ++baumaufbau; };
    }

    struct SEintrag {
        unsigned id;
        CQString fo;
    };
    std::vector<SSchaden> schaeden;
    bool datenbank = true;
    CQString fehler;
    std::optional<SSchaden> neu;
    std::vector<SEintrag> eintraege;
    std::vector<unsigned> loeschungen;
    std::vector<unsigned> masken;
    std::vector<bool> vorbelegungen;
    int baumaufbau = 0;

private:
    SFehlerortItems fvorher;
};

// Runs aktion on the modal dialog of type T once it is shown (then the
// dialog is expected to close itself or be closed by aktion).
template <class T>
void bei_modalem_dialog(std::function<void(T*)> aktion)
{
    // A modal dialog blocks its caller, but its own event loop still fires this timer, which is
    // how aktion gets to run.
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion]() {
        auto* d = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!d) return;
        // Stopped before aktion runs, because aktion may start an event loop of its own and the
        // timer would fire again. The timer is deleted later since its own signal is still being
        // handled.
        timer->stop();
        timer->deleteLater();
        aktion(d);
    });
    timer->start();
}

}  // namespace schaden_test
