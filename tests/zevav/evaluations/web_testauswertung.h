// A small electricity evaluation for the web evaluation tests: two result
// rows, a heading with markup, and switches to block, fail or empty its
// computation; it counts its lives.
#pragma once

#include "zevav/evaluations/causwertungen.h"

#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace web_test {

// The number ties the two ends together: erzeuge_webtest() creates the class for it, and the
// constructor enters it as the current evaluation.
constexpr int kWebTestMethode = 1;

// All switches and counters lie in one shared state, so a test can steer and observe objects that
// other code creates, runs and deletes. Each object carries a serial number, by which the first
// one can be treated differently.
class CWebTestAuswertung : public CAuswertungen {
public:
    // The members are atomic because a test may set switches and read counters while a computation
    // waits in another thread.
    struct SZustand {
        std::atomic<int> erzeugt{0};
        std::atomic<int> zerstoert{0};
        std::atomic<int> gestartet{0};
        std::atomic<int> gerechnet{0};
        std::atomic<int> benutzt_nach_ende{0};
        std::atomic<bool> blockieren{false};
        std::atomic<bool> werfen{false};
        std::atomic<bool> abbruch_gesehen{false};
        // The first run stays blocked after a cancel until it is released.
        std::atomic<bool> erster_haelt{false};
        std::atomic<bool> freigabe_erster{false};
        std::atomic<int> zeilen{2};
        // Resetting erzeugt also restarts the serial numbers: the next object is number 1 again,
        // which the switches for the first run rely on. Call it before the objects of a test are
        // created.
        void zuruecksetzen()
        {
            for (auto* z : {&erzeugt, &zerstoert, &gestartet, &gerechnet, &benutzt_nach_ende}) *z = 0;
            for (auto* b : {&blockieren, &werfen, &abbruch_gesehen, &erster_haelt, &freigabe_erster}) *b = false;
            zeilen = 2;
        }
    };
    static SZustand& zustand()
    {
        static SZustand z;
        return z;
    }

    CWebTestAuswertung() : CAuswertungen(nullptr, CQString()), fnummer(++zustand().erzeugt)
    {
        aktuelle_auswertung = kWebTestMethode;
    }
    ~CWebTestAuswertung() override
    {
        // Clears the mark that pruefe_leben() compares with kMagie.
        fmagie = 0;
        ++zustand().zerstoert;
    }

    // gestartet counts on entry and gerechnet only at the end, so a run that throws raises the
    // first and not the second. A cancelled run leaves the waiting loop but still fills its result
    // and returns true.
    bool werte_aus(bool) override
    {
        pruefe_leben();
        SZustand& z = zustand();
        ++z.gestartet;
        if (z.werfen) throw std::runtime_error("kaputt & weg");
        // Polls once per millisecond. A cancel is noted in any case and ends the wait, except for
        // object 1 while erster_haelt is set; that one goes on until freigabe_erster is set or
        // blockieren is cleared.
        while (z.blockieren) {
            if (fabbruch) {
                z.abbruch_gesehen = true;
                if (!(z.erster_haelt && fnummer == 1)) break;
            }
            if (fnummer == 1 && z.freigabe_erster) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        var_col = 0;
        erg_col = 2;
        num_of_colums = 2;
        // The vectors need one entry per column, in step with num_of_colums. The heading contains
        // an open tag, which shows whether a page escapes it.
        name_vector = {CQString("<b>Zelle"), CQString("Wert")};
        info_vector = {CQString(), CQString()};
        type_vector = {6, 6};
        precision_vector = {0, 0};
        bsumme_vector = {true, true};
        erg.clear();
        // Row i has the year 2020 + i as its key and the values i and 10 * i. The default of two
        // rows gives 2020 with 0 and 0, and 2021 with 1 and 10.
        for (int i = 0; i < z.zeilen; ++i) {
            CASchluessel k;
            k.jahr = static_cast<uint32_t>(2020 + i);
            erg[k] = {static_cast<double>(i), 10.0 * i};
        }
        num_of_rows = z.zeilen;
        ++z.gerechnet;
        return true;
    }
    CQString gib_auswertungsname() override
    {
        pruefe_leben();
        return CAuswertungen::gib_auswertungsname();
    }

private:
    void pruefe_leben()
    {
        // Only counts and does not stop the run; the test has to compare the counter with 0
        // itself.
        if (fmagie != kMagie) ++zustand().benutzt_nach_ende;
    }
    static constexpr int kMagie = 0x5eb15a;
    int fmagie = kMagie;
    int fnummer;
};

// The test class for kWebTestMethode, nothing for other numbers.
inline CAuswertungen* erzeuge_webtest(int methode)
{
    return methode == kWebTestMethode ? new CWebTestAuswertung() : nullptr;
}

// The condition is tested before the clock, so one that already holds succeeds even with a limit
// of 0. It is called again about every 2 ms and should be cheap and free of side effects. The
// steady clock keeps the limit independent of changes to the system time.
inline bool warte(const std::function<bool()>& bedingung, int ms = 20000)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline void schreibe(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (f.open(QIODevice::WriteOnly)) f.write(inhalt);
}

}  // namespace web_test
