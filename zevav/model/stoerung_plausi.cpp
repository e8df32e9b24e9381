// The plausibility run of a fault and its per-fault switches of the
// additional plausibility classes.
#include "zevav/model/cstoerung.h"

#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/plausi_zusatz.h"
#include "zevav/model/plausi_vdn.h"

#include "foundation/shell/ccthread.h"

// Runs the checks through fuehre_plausibilitaet_aus and then hands out the status map as it
// stands. Without a network no check touches the map, so the caller gets the state left by earlier
// runs.
std::map<int, bool> CStoerung::pruefe_plausibilitaet(CQString& meldungen, bool flag)
{
    fuehre_plausibilitaet_aus(meldungen, flag);
    return fpruefstatus_vek;
}

void CStoerung::fuehre_plausibilitaet_aus(CQString& meldungen, bool flag)
{
    // Without a network no check runs and nothing is recorded.
    if (fgg) {
        plausi_vdn(*this, meldungen, flag);
        for (int klasse : {1, 2, 3})
            if (ist_in_steuerliste(klasse)) plausi_zusatz(klasse, *this, meldungen);
    }
    // The views are refreshed outside worker threads only. This happens even when no check ran, so
    // they then show the existing status map.
    if (!ist_worker_thread_aktiv()) {
        if (fansicht) fansicht->zeige_pruefergebnis(fpruefstatus_vek);
        if (fbeobachter) fbeobachter->zeige_pruefergebnis(fpruefstatus_vek);
    }
}

// Bounds recursion: nine nested calls may run the checks, the tenth raises the counter to 10,
// skips them and returns false. True says that the checks ran, not that the fault passed them.
bool CStoerung::pruefe_plausibilitaet_begrenzt(CQString& meldungen)
{
    ++fpruefungstiefe;
    const bool erlaubt = fpruefungstiefe <= 9;
    if (erlaubt) {
        try {
            fuehre_plausibilitaet_aus(meldungen, false);
        } catch (...) {
            // The counter must also fall when a check throws, or each exception would use up one
            // of the nine levels for good.
            --fpruefungstiefe;
            throw;
        }
    }
    --fpruefungstiefe;
    return erlaubt;
}

// A class is off only when the text has at least three characters and a '1' at its place. The
// places do not follow the class numbers: "010" switches off class 3, "001" class 1. A shorter
// text or an unknown class means active.
bool CStoerung::ist_zusatzplausi_aktiv(int klasse) const
{
    int position = 0;
    switch (klasse) {
    case 2: position = 0; break;
    case 3: position = 1; break;
    case 1: position = 2; break;
    default: return true;
    }
    return !(fkeine_plausi.size() >= 3 && fkeine_plausi.at(position) == QLatin1Char('1'));
}

// The position counts from 1 and is the place in the text, not the class number: position 1
// belongs to class 2. An empty text already means that all are on, so switching on leaves it
// empty.
void CStoerung::setze_plausi_zeichen(int position, bool aktiv)
{
    if (fkeine_plausi.isEmpty()) {
        if (aktiv) return;
        QString text(QStringLiteral("000"));
        text[position - 1] = QLatin1Char('1');
        fkeine_plausi = CQString(text);
        return;
    }
    QString text = fkeine_plausi;
    // Removing and inserting replaces one character and keeps the rest: "000" with position 2
    // switched off becomes "00" and then "010".
    text.remove(position - 1, 1);
    const int stelle = position - 1;
    // Inserted beyond the end the text grows by blanks up to the position.
    if (text.size() < stelle) text = text.leftJustified(stelle, QLatin1Char(' '));
    text.insert(stelle, aktiv ? QLatin1Char('0') : QLatin1Char('1'));
    fkeine_plausi = CQString(text);
}
