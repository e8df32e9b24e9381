// The stage filters shared by the interruption times and sums of a fault.
#pragma once

#include "foundation/widgets/czeitvdn.h"
#include "foundation/widgets/zonenbindung.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class CStoerung;
class CVersorgungsstufen;
class CVu_base;

namespace vu_auswahl {

constexpr unsigned NG = 99999999;
constexpr double NGD = 99999999.0;

// fvutyp + 1; fvutyp 4 is kind 4 too.
int gib_art(const CVu_base& vu);
// Selection 0 every kind, 1 to 4 that kind, 7 to 9 kinds 1 and 2 (and 4
// with mit_art_4), any other none.
bool passt_art(int art, int auswahl, bool mit_art_4);
bool zeiten_gueltig(const CVu_base& vu);
// While a check of a fault or an evaluation over faults runs (a nested run
// shares it) neither the settings nor the zone change: the duration-class setting is read once, and the
// seconds between stage times already measured are remembered by the times.
class CPruefLauf {
public:
    CPruefLauf();
    ~CPruefLauf();
    CPruefLauf(const CPruefLauf&) = delete;
    CPruefLauf& operator=(const CPruefLauf&) = delete;

private:
    CZonenbindung fzone;
};

// An evaluation over faults that only reads them, a check run besides:
// nothing of the faults changes while it runs, so the kept sums of a fault
// are compared with its inputs once per run (nested runs share it).
class CLeselauf {
public:
    CLeselauf();
    ~CLeselauf();
    CLeselauf(const CLeselauf&) = delete;
    CLeselauf& operator=(const CLeselauf&) = delete;

private:
    CPruefLauf flauf;
};

// The number of this thread's running read-only evaluation, unique in the
// process; 0 outside one.
uint64_t gib_leselauf();

// ist_dso_auswertung, within a check run read once.
bool ist_dso_auswertung_im_lauf();
// ist_disqualgrenze_je_vustufe as the duration check reads it.
bool ist_dauerklasse_je_stufe_im_lauf();

// CVu_base::ist_dauer_relevant over the stages of one loop: the setting is
// read once and the span of a fault's stages taken once per fault. Only for
// as long as no stage of those faults changes.
class CDauerpruefung {
public:
    explicit CDauerpruefung(int dauerklasse) : fklasse(dauerklasse) {}
    // False when a time of the stage is invalid or its end lies before its
    // begin.
    bool ist_relevant(const CVu_base& vu);

private:
    int fklasse;
    // 0 not read, 1 the stage's own duration, 2 the fault's span.
    int fnach_stufe = 0;
    // The owner whose span was taken (null: none yet).
    const void* feigentuemer = nullptr;
    bool fspanne_relevant = false;
};

// VDN-relevant, in the duration class, valid times and the kind selected.
bool ist_ausgewaehlt(const CVu_base& vu, int dauerklasse, int auswahl, bool mit_art_4);
bool ist_ausgewaehlt(const CVu_base& vu, CDauerpruefung& dauer, int auswahl, bool mit_art_4);
// ende - beginn in seconds; 99999999 for an invalid time or an end before
// the begin.
unsigned sekunden_oder_ng(const CZeitVDN& beginn, const CZeitVDN& ende);

// The places of a fault's stages in CStoerung::gib_versorgungsstufen_sortiert,
// found by one sort: for a loop over the stages in which no stage's times
// change.
class CStufenplaetze {
public:
    explicit CStufenplaetze(const CStoerung& st);
    // As CStoerung::gib_versorgungsstufe_sortiert_position: 1-based, 0 when
    // not a stage of the fault, 0xFFFFFFFF without stages.
    unsigned gib_position(const CVu_base& v) const;
    // As CVu_base::gib_stufennummer: a stage with the begin and end of the
    // stage numbered before it has none (0), nor has a stage of another fault.
    int gib_nummer(const CVu_base& v) const;

private:
    struct SPlatz {
        unsigned position;
        int nummer;
    };
    std::unordered_map<const CVu_base*, SPlatz> fplaetze;
    bool fleer = true;
};

// ---- times over a selection of stages (valid times, in list order) ----
using Stufenauswahl = std::vector<const CVu_base*>;
using Pausen = std::map<CZeitVDN, CZeitVDN>;
// beginn / ende moved to the earliest begin / latest end of the stages.
void fruehester_beginn(const Stufenauswahl& s, CZeitVDN& beginn);
void spaetestes_ende(const Stufenauswahl& s, CZeitVDN& ende);
// Stage end to the next stage begin for each gap in which none of the
// stages runs; of stages ending together only the last opens a pause.
Pausen gib_pausen(const Stufenauswahl& s);
int64_t pausen_sekunden(const Pausen& pausen);
// The end moved back by the pauses; an invalid end stays invalid.
CZeitVDN netto(CZeitVDN ende, const Pausen& pausen);

// ---- the same for few stages, without allocations ----
constexpr std::size_t WENIGE_STUFEN = 16;

// A valid time's parts packed into one number that orders as CZeitVDN's
// comparisons do; false for a time whose parts do not fit.
inline bool gib_zeitschluessel(const CZeitVDN& zeit, int64_t& schluessel)
{
    const int jahr = zeit.gib_jahr(), monat = zeit.gib_monat(), tag = zeit.gib_tag(), stunde = zeit.gib_stunde(),
              minute = zeit.gib_minute(), sekunde = zeit.gib_sekunde(), millisek = zeit.gib_millisek();
    // Valid times have years 1 to 3000.
    if (jahr <= 0 || jahr > 3000 || monat < 0 || monat > 15 || tag < 0 || tag > 31 || stunde < 0 || stunde > 31 ||
        minute < 0 || minute > 63 || sekunde < 0 || sekunde > 63 || millisek < 0 || millisek > 1023)
        return false;
    schluessel = (((((int64_t(jahr) << 4 | monat) << 5 | tag) << 5 | stunde) << 6 | minute) << 6 | sekunde) << 10 |
                 millisek;
    return true;
}

// Up to WENIGE_STUFEN selected stages in list order with the keys of their
// times.
struct SWenigeStufen {
    const CVu_base* s[WENIGE_STUFEN];
    int64_t beginn[WENIGE_STUFEN];
    int64_t ende[WENIGE_STUFEN];
    int n = 0;
};
// The selection of ist_ausgewaehlt over stufen into w; false (w undefined)
// when more than WENIGE_STUFEN are selected or a time has no key.
bool waehle_wenige(const std::vector<CVersorgungsstufen*>& stufen, CDauerpruefung& dauer, int auswahl,
                   bool mit_art_4, SWenigeStufen& w);

// The pauses of gib_pausen for few stages, in no particular order.
struct SWenigePausen {
    struct SPause {
        const CZeitVDN* ende;
        const CZeitVDN* naechster_beginn;
        int64_t naechster_schluessel;
    } p[WENIGE_STUFEN];
    int n = 0;
};
void gib_pausen(const SWenigeStufen& w, SWenigePausen& pausen);

// CStoerung::gib_vu_gesamtdauer computed.
unsigned gib_netto_dauer(const CStoerung& st, int dauerklasse, int auswahl);

}  // namespace vu_auswahl
