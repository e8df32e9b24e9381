/*
 * Writes the fault report by picking a layout for the customer version and the voltage level, then
 * closing the HTML pages. The standard layout expands template sections one after another: the
 * head makes the fault current, and the later sections depend on that because the variable table
 * reads the current fault. Sections that repeat read their template once and expand it again with
 * each location or stage number.
 */
#include "zevav/entry/reports/stoerbericht.h"

#include "zevav/entry/reports/berichtsformulare.h"
#include "zevav/entry/reports/berichtsvorlagen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqstring.h"

#include <QStringList>
#include <QTextStream>

namespace {

// Templates of the current names for the head and for years after 2005.
int neues_format(const CStoerung& stoerung) { return stoerung.gib_jahr() > 2005 ? 1 : 0; }

// Index 0 suits sections that belong to the whole fault and not to one location or stage.
void schreibe_abschnitt(QTextStream& seite, const char* name, int nach_spannungsebene, int format)
{
    schreibe_vorlage(seite, gib_berichtsvorlage(CQString(name), nach_spannungsebene, format), 0);
}

// A location with a code or a damage count gets its section.
bool hat_fehlerortangaben(const CVDNFehlerort& fehlerort)
{
    // The code is tested first; without one, a single non-zero count in damage slots 1 to 5 is
    // enough.
    if (!fehlerort.gib_fe_st().empty()) return true;
    for (int slot = 1; slot <= 5; ++slot)
        if (fehlerort.gib_anzschaden(slot) != 0) return true;
    return false;
}

void schreibe_zeilen(QTextStream& seite, const QStringList& zeilen, int index)
{
    for (const QString& z : zeilen) {
        // The expansion works in place, so each line is copied; otherwise the second location
        // would get the values of the first.
        CQString zeile(z);
        seite << ersetze_variablen(zeile, index, true) << '\n';
    }
}

}  // namespace

void schreibe_stoerberichtkopf(QTextStream& seite, CStoerung& stoerung)
{
    setze_aktuelle_stoerung(&stoerung);
    schreibe_abschnitt(seite, "stoerberichtkopf", 0, 1);
}

void schreibe_stoerberichtrumpf(QTextStream& seite, CStoerung& stoerung)
{
    schreibe_abschnitt(seite, "stoerberichtrumpf", 0, neues_format(stoerung));
}

void schreibe_stoerberichtallg(QTextStream& seite, CStoerung& stoerung)
{
    schreibe_abschnitt(seite, "stoerberichtallg", 0, neues_format(stoerung));
}

void schreibe_stoerberichtfort(QTextStream& seite, CStoerung& stoerung)
{
    QStringList zeilen;
    if (!lies_vorlage(gib_berichtsvorlage(CQString("stoerberichtfort"), 0, neues_format(stoerung)), zeilen)) return;
    // n also counts locations that are null or have no data, so the index keeps matching the
    // position in the fault's list: if the second of three is skipped, the third is still expanded
    // with 3.
    int n = 0;
    for (const CVDNFehlerort* fehlerort : stoerung.gib_fehlerorte()) {
        ++n;
        if (fehlerort && hat_fehlerortangaben(*fehlerort)) schreibe_zeilen(seite, zeilen, n);
    }
}

void schreibe_stoerberichtvu(QTextStream& seite, CStoerung& stoerung)
{
    const size_t stufen = stoerung.gib_versorgungsstufen().size();
    if (stufen == 0) return;
    const int format = neues_format(stoerung);
    schreibe_abschnitt(seite, "stoerberichtvukopf", 1, format);
    QStringList zeilen;
    if (lies_vorlage(gib_berichtsvorlage(CQString("stoerberichtvu"), 1, format), zeilen))
        for (size_t n = 1; n <= stufen; ++n) schreibe_zeilen(seite, zeilen, static_cast<int>(n));
    schreibe_abschnitt(seite, "stoerberichtvuende", 1, format);
}

void schreibe_standardbericht(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung)
{
    // The head has to come first, as it sets the current fault for the sections after it.
    schreibe_stoerberichtkopf(seite1, stoerung);
    schreibe_stoerberichtrumpf(seite1, stoerung);
    schreibe_stoerberichtfort(seite1, stoerung);
    schreibe_stoerberichtallg(seite1, stoerung);
    schreibe_stoerberichtvu(seite2, stoerung);
}

void schreibe_stoerbericht(QTextStream& seite1, QTextStream& seite2, CStoerung& stoerung)
{
    gib_berichtsbilder().clear();
    const unsigned kv = gib_ovmisc_kundenversion();
    if (kv == 3)
        schreibe_stoerbericht_droenmel(seite1, seite2, stoerung);
    else if (kv == 2 && stoerung.ist_mittelspannung())
        schreibe_stoerbericht_murvask_ms(seite1, seite2, stoerung);
    else if (kv == 2 && stoerung.ist_hochspannung())
        schreibe_stoerbericht_murvask_hs(seite1, seite2, stoerung);
    else
        schreibe_standardbericht(seite1, seite2, stoerung);
    seite1 << "</body></html>" << '\n';
    // The stream buffers its output, so the device size is reliable only after the flush.
    seite2.flush();
    const QString* text2 = seite2.string();
    // A stream on a QString has no device and is judged by its text, one on a device by its size.
    // An annex without content stays empty and gets no closing tags.
    const bool seite2_leer = text2 ? text2->isEmpty() : (seite2.device() && seite2.device()->size() == 0);
    if (!seite2_leer) seite2 << "</body></html>" << '\n';
}
