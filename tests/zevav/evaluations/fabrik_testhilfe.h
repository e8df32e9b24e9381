// Test evaluations registered by method number for the time of a test, and
// the settings the evaluation start reads.
#pragma once

#include "evaluations/auto/cbasisauswertkonf.h"
#include "foundation/core/sessionvars.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "zevav/evaluations/auswertung_fabrik.h"
#include "zevav/evaluations/causwertungen.h"
#include "zevav/model/registrierung_strom.h"

#include <gtest/gtest.h>

#include <QPair>
#include <QVector>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvesta::test {

// Counts what the start does to it.
class CProbeAuswertung : public CAuswertungen {
public:
    explicit CProbeAuswertung(int methode) : CAuswertungen(nullptr, CQString()) { aktuelle_auswertung = methode; }
    bool uebernehme_konfiguration(CBasisAuswertKonf* konf) override
    {
        ++konfigurationen;
        konf_gegeben = konf != nullptr;
        return CAuswertungen::uebernehme_konfiguration(konf);
    }
    void setze_schluessel(const CASchluessel& s) override
    {
        ++schluessel_gesetzt;
        CAuswertungen::setze_schluessel(s);
    }
    void setze_spannungs_gruppe(bool b) override
    {
        ++gruppe_gesetzt;
        CAuswertungen::setze_spannungs_gruppe(b);
    }
    int konfigurationen = 0;
    bool konf_gegeben = false;
    int schluessel_gesetzt = 0;
    int gruppe_gesetzt = 0;
};

// Registers CProbeAuswertung for the methods; restores what was registered
// before when it goes.
class CProbeRegistrierung {
public:
    explicit CProbeRegistrierung(const std::vector<int>& methoden)
    {
        for (int m : methoden) {
            fvorher[m] = gib_auswertungskonstruktor(m);
            registriere_auswertungsklasse(m, [this, m] {
                auto* a = new CProbeAuswertung(m);
                ferzeugt.push_back(a);
                return a;
            });
        }
    }
    ~CProbeRegistrierung()
    {
        for (auto& [m, k] : fvorher) {
            if (k)
                registriere_auswertungsklasse(m, k);
            else
                entferne_auswertungsklasse(m);
        }
    }
    // The objects made, in order (not owned).
    std::vector<CProbeAuswertung*> ferzeugt;

private:
    std::map<int, FAuswertungKonstruktor> fvorher;
};

// Takes the methods' registrations away for the time of a test (a method
// without a class in the program) and puts them back.
class CAbmeldung {
public:
    explicit CAbmeldung(const std::vector<int>& methoden)
    {
        for (int m : methoden) {
            fvorher[m] = gib_auswertungskonstruktor(m);
            entferne_auswertungsklasse(m);
        }
    }
    ~CAbmeldung()
    {
        for (auto& [m, k] : fvorher)
            if (k) registriere_auswertungsklasse(m, k);
    }

private:
    std::map<int, FAuswertungKonstruktor> fvorher;
};

// Sets settings for a test (server mode: written locally) and puts them
// and the mode back. The settings are registered first, as the program does
// at its start: a test run alone would otherwise write to nothing.
class CEinstellungen {
public:
    CEinstellungen() : fmodus(CSessionVars::gib_instanz().gib_modus())
    {
        registriere_anwendung_einstellungen();
        registriere_strom_einstellungen();
        CSessionVars::gib_instanz().setze_modus_wert(1);
    }
    ~CEinstellungen()
    {
        for (auto it = fzurueck.rbegin(); it != fzurueck.rend(); ++it) (*it)();
        CSessionVars::gib_instanz().setze_modus_wert(fmodus);
    }
    void setze(const std::string& schluessel, bool an)
    {
        const EBool alt = gib_ebool_einstellung(schluessel);
        fzurueck.push_back([schluessel, alt] { setze_einstellung_wert(schluessel, alt); });
        EXPECT_TRUE(setze_einstellung_wert(schluessel, an ? E_JA : E_NEIN)) << schluessel;
    }
    void setze_zahl(const std::string& schluessel, unsigned wert)
    {
        const unsigned alt = gib_uint_einstellung(schluessel);
        fzurueck.push_back([schluessel, alt] { setze_einstellung_wert(schluessel, alt); });
        EXPECT_TRUE(setze_einstellung_wert(schluessel, wert)) << schluessel;
    }
    void setze_text(const std::string& schluessel, const CQString& wert)
    {
        const CQString alt = gib_text_einstellung(schluessel);
        fzurueck.push_back([schluessel, alt] { setze_einstellung_wert(schluessel, alt); });
        EXPECT_TRUE(setze_einstellung_wert(schluessel, wert)) << schluessel;
    }

private:
    int fmodus;
    std::vector<std::function<void()>> fzurueck;
};

// A job log keeping its lines.
class CStromJobLog : public CCBaseLog {
public:
    CStromJobLog() : CCBaseLog(nullptr) { melde_an_loggruppen(); }
    ~CStromJobLog() override { verlasse_loggruppen(); }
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

}  // namespace orvesta::test
