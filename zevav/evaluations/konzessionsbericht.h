// The concession report of one municipality and one network operator: one
// Excel workbook with an overview sheet, the unavailability after par. 52
// for low voltage, medium voltage and both, year by year with the shares by
// kind of fault cause and their averages, and one fault sheet per report
// year.
#pragma once

#include "zevav/evaluations/disqual_regional.h"

#include "foundation/steuer/cqstring.h"

class CQExcel;
class CVADRO_KonzessionWiz;
class QDir;

// The choices of one run.
struct SKonzessionsauftrag {
    int von_jahr = 0;
    int bis_jahr = 0;
    CQString evu;
    bool hoehere_gewalt = false;
    bool pseudolasten = false;
    bool auto_ablage = true;
};

// The file name: years, operator, municipality name and technical place,
// force-majeure and pseudo-load suffixes, ".xlsx". Path characters and
// control characters of the parts become "_".
CQString bilde_konzessionsdateiname(const SKonzessionsauftrag& auftrag,
                                    const disqual_regional::SRegionalsatz& gemeinde);

// Writes the workbook of the municipality into the working directory. An
// existing file of that name is replaced only when the user agrees, and
// only once the new workbook is complete. A failure is logged, shown to the
// user and leaves no partial file. The path written, empty when nothing was
// written.
CQString erstelle_konzessionsbericht(const SKonzessionsauftrag& auftrag,
                                     const disqual_regional::SRegionalsatz& gemeinde);
// The same with the choices of the wizard (which must still exist).
CQString erstelle_konzessionsbericht(CVADRO_KonzessionWiz& wizard, const disqual_regional::SRegionalsatz& gemeinde);

// The fault sheet of one report year, named with the year.
enum class EJahresblatt { ok, nicht_angelegt, nicht_gesetzt };
EJahresblatt schreibe_jahresblatt(CQExcel& excel, int jahr, const CQString& gemeindeschluessel, bool hoehere_gewalt,
                                  bool pseudolasten);
