// Event dispatch and look-ups of one gas fault.
#include "gas/dvgw/cgasdvgwkonvert.h"

#include "gas/dvgw/gasdvgw_antwort.h"
#include "gas/dvgw/gasdvgw_zugang.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/core/fangen.h"

#include <QMessageBox>

namespace {

// Five codes count as a house connection. Both tests compare the whole text, so "01" or a code
// with a blank matches neither and ends up with the gas installations.
bool ist_hausanschluss_code(const QString& ort)
{
    return ort == QLatin1String("1") || ort == QLatin1String("8") || ort == QLatin1String("2")
           || ort == QLatin1String("9") || ort == QLatin1String("3");
}

bool ist_kundenanlage_code(const QString& ort) { return ort == QLatin1String("4") || ort == QLatin1String("5"); }

}  // namespace

void CGasDVGWKonvert::melde_dvgw_ereignis(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    // Has to come before the check, which reads the module-wide user name and password that this
    // call loads for the fault.
    lade_dvgw_zugang(stoerung);
    if (dvgw_benutzer.isEmpty() || dvgw_passwort.isEmpty()) {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(),
                              tr("Der Zugang zum DVGW Soap-Server muss konfiguriert werden!\n")
                                  + tr("Siehe Datei->Datentransfer->DVGW-Export"),
                              QMessageBox::Ok);
        return;
    }
    const QString ort = stoerung->gib_string(e_gs_s_stoerort);
    if (ist_hausanschluss_code(ort))
        sende_ereignis_hausanschluss(stoerung);
    else if (ist_kundenanlage_code(ort))
        sende_ereignis_kundenanlage(stoerung);
    else
        sende_ereignis_gastechnische_anlage(stoerung);
}

void CGasDVGWKonvert::zeige_dvgw_ereignis(CGasStoerung* stoerung, bool druckbar)
{
    if (!stoerung) return;
    lade_dvgw_zugang(stoerung);
    // Kind 7, gas installations, stays when neither test holds; 6 is a house connection and 8 a
    // customer installation. A printable page adds 20, so a customer fault gives 8 + 20 = 28.
    int art = 7;
    if (stoerung->ist_stoerort_12389())
        art = 6;
    else if (stoerung->ist_stoerort_4_5())
        art = 8;
    if (druckbar) art += 20;
    lese_dvgw_daten(art, stoerung);
}

void CGasDVGWKonvert::zeige_dvgw_ereignis_pdf(CGasStoerung* stoerung)
{
    if (!stoerung) return;
    lade_dvgw_zugang(stoerung);
    const QString ort = stoerung->gib_string(e_gs_s_stoerort);
    // The PDF look-up numbers the kinds 0, 1 and 2, where the page look-up above uses 6, 8 and 7,
    // so the two values cannot be exchanged.
    const int art = ist_hausanschluss_code(ort) ? 0 : ist_kundenanlage_code(ort) ? 1 : 2;
    bool gefunden = false;
    lese_ereignis_pdf(art, stoerung, gefunden);
}
