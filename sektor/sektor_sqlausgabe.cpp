/*
 * Runs the writing callback with an own connection on the calling thread when the given one is
 * open, and marks the log when that connection or the writing fails.
 */
#include "sektor/sektor_sqlausgabe.h"

#include "sektor/csektorverbindung.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/cqcat.h"

#include <exception>

void schreibe_sektor_sql(CSektorVerbindung& verbindung, CCBaseLog* log, const std::function<void()>& schreibe)
{
    if (!log)
        return;
    try {
        if (!verbindung.ist_verbunden()) {
            schreibe();
            return;
        }
        // eigene must live until schreibe has returned, so both stand in the same block.
        const CSektorThreadVerbindung eigene(verbindung);
        if (!eigene.gib_fehler().isEmpty()) {
            CQCat::gib_instanz()->error(CQString(eigene.gib_fehler()));
            log->markiere_fehler();
            return;
        }
        schreibe();
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        log->markiere_fehler();
    } catch (const std::exception&) {
        log->markiere_fehler();
    }
}
