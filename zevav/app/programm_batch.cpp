/*
 * Runs the electricity jobs of a batch call and turns their outcome into an exit value. The file
 * lists, year and other parameters stay in the shared CBatchLauf object; CZevavBatch adds the
 * module pointer and the registered commands, and each step passes the parameters to its command.
 * Module and commands must be set before fuehre_batchlauf_aus() starts, because a step that lacks
 * either is skipped without a message.
 */
#include "zevav/app/programm_batch.h"

#include "foundation/gui/cbatchlauf.h"

CZevavBatch& CZevavBatch::gib_instanz()
{
    // Never deleted, so the reference stays valid even while static objects are being destroyed at
    // program end.
    static CZevavBatch* batch = new CZevavBatch;
    return *batch;
}

bool CZevavBatch::ist_batch() const { return gib_batchlauf().ist_batch(); }
void CZevavBatch::melde_fehler(bool fehler, const QString& text)
{
    // A failure stays reported for the whole run.
    if (fehler) gib_batchlauf().markiere_fehler(true, text);
}
void CZevavBatch::protokolliere(const QString& text) { gib_batchlauf().schreibe_protokollzeile(text); }

void CZevavBatch::importiere_netze()
{
    if (!fmodul || !fbefehle.importiere_netzdatei) return;
    for (const QString& datei : gib_netze()) fbefehle.importiere_netzdatei(fmodul, datei);
}

void CZevavBatch::importiere_stoerungen()
{
    if (!fmodul || !fbefehle.importiere_stoerungsdatei) return;
    for (const QString& datei : gib_stoerungen()) fbefehle.importiere_stoerungsdatei(fmodul, datei);
}

void CZevavBatch::importiere_strukturen()
{
    if (!fmodul || !fbefehle.importiere_strukturdatei) return;
    for (const QString& datei : gib_strukturen()) fbefehle.importiere_strukturdatei(fmodul, datei);
}

void CZevavBatch::werte_aus()
{
    const CBatchLauf& b = gib_batchlauf();
    // Both the description file and the Excel file must be named; year and evu are passed on
    // unchecked.
    if (!fmodul || !fbefehle.werte_aus || b.gib_inf().isEmpty() || b.gib_excel().isEmpty()) return;
    fbefehle.werte_aus(fmodul, b.gib_inf(), b.gib_jahr(), b.gib_evu(), b.gib_excel());
}

void CZevavBatch::werte_aus_m()
{
    // The second evaluation has its own pair of files but shares year and evu with werte_aus().
    const CBatchLauf& b = gib_batchlauf();
    if (!fmodul || !fbefehle.werte_aus || b.gib_infm().isEmpty() || b.gib_excelm().isEmpty()) return;
    fbefehle.werte_aus(fmodul, b.gib_infm(), b.gib_jahr(), b.gib_evu(), b.gib_excelm());
}

QStringList CZevavBatch::gib_netze() const { return gib_batchlauf().gib_netze(); }
QStringList CZevavBatch::gib_stoerungen() const { return gib_batchlauf().gib_stoerungen(); }
QStringList CZevavBatch::gib_strukturen() const { return gib_batchlauf().gib_strukturen(); }
QString CZevavBatch::gib_inf() const { return gib_batchlauf().gib_inf(); }
QString CZevavBatch::gib_infm() const { return gib_batchlauf().gib_infm(); }
QString CZevavBatch::gib_excel() const { return gib_batchlauf().gib_excel(); }
QString CZevavBatch::gib_excelm() const { return gib_batchlauf().gib_excelm(); }
QString CZevavBatch::gib_evu() const { return gib_batchlauf().gib_evu(); }

int fuehre_batchlauf_aus()
{
    CBatchLauf& lauf = gib_batchlauf();
    // Opened before the first step so that lines logged by the jobs reach the report.
    lauf.oeffne_laufprotokoll();
    CZevavBatch& batch = CZevavBatch::gib_instanz();
    batch.importiere_netze();
    batch.importiere_stoerungen();
    batch.importiere_strukturen();
    // The evaluations come after all imports, so they can take in the data just imported.
    batch.werte_aus();
    batch.werte_aus_m();
    // Read before closing: the failure mark of a job counts also without a
    // report.
    const bool fehler = lauf.hat_fehler();
    lauf.schliesse_laufprotokoll();
    return fehler ? 1 : 0;
}
