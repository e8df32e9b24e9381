/*
 * Decides whether a fault location may go with an event code and builds the warning for a pair
 * that may not. An empty return means there is nothing to warn about. With a warning, the input
 * attached to e_gs_s_ua is emptied as well, so a call is more than a query.
 */
#include "gas/plausi/gas_plausi.h"

#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "zevav/model/ceingabeinterface.h"

#include <QCoreApplication>

namespace {

QString tr_ort(const char* text) { return QCoreApplication::translate("CGasStoerung", text); }

CQString katalogtext(const CQString& katalog, const CQString& code)
{
    const CGasInfoBasis* basis = CGasInfoBasis::finde_katalog(katalog);
    return basis ? basis->gib_text2_zu_text1(code) : CQString();
}

bool ist_einer(const CQString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1String(c)) return true;
    return false;
}

} // namespace

CQString pruefe_stoerort_fuer_ereignis(const CGasStoerung& stoerung, const CQString& ereignis)
{
    if (!stoerung.gib_bool(e_gs_b_DVGWrelevant)) return CQString();
    const CQString ort = stoerung.gib_string(e_gs_s_stoerort);
    if (ort.isEmpty()) return CQString();
    // Codes 4 and 5 form one group, every other filled code the second. Location "4" warns for
    // event "14" but not for "30"; location "1" warns for "30" but not for "14".
    const bool kundenanlage = ort == QLatin1String("4") || ort == QLatin1String("5");
    if (kundenanlage) {
        if (!ereignis.isEmpty() && !ist_einer(ereignis, {"10", "14", "15", "50"})) return CQString();
    } else if (!ereignis.isEmpty() && !ist_einer(ereignis, {"30", "40"})) {
        return CQString();
    }
    // The three texts go into one arg call, so a percent sign inside a catalogue text is not taken
    // for a later placeholder.
    QString warnung = tr_ort("Störungsort '%1' darf nicht für Ereignis '%2' (%3) ausgewählt werden.")
                          .arg(katalogtext(CQString("Stoerungsort"), ort),
                               katalogtext(stoerung.gib_unfallartkatalog_name(), ereignis), ereignis);
    if (kundenanlage) {
        warnung += QLatin1Char('\n');
        warnung += tr_ort("Erlaubt ist hier nur der Störungsort 'Gastechn. Anlage' und 'Leitungen und "
                          "Hausanschlussleitungen'!");
        warnung += QLatin1Char('\n');
    } else {
        warnung += tr_ort("Erlaubt ist hier nur der Störungsort 'Kundenanlage'!");
    }
    warnung += tr_ort("Die Störung wird zu NICHT DVGW relevant gesetzt!");
    if (CEingabeInterface* eingabe = stoerung.gib_eingabe(e_gs_s_ua)) eingabe->leere();
    return CQString(warnung);
}
