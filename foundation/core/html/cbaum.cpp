#include "foundation/core/html/cbaum.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/ci18n.h"
#include "foundation/core/cstring.h"
#include "foundation/core/html/chtml.h"
#include "foundation/core/io/costream.h"

ORV_RECORD_FUNKTION(gib_cblatt_record, "CBlatt")
ORV_RECORD_FUNKTION(gib_cbaum_record, "CBaum")

void melde_fehlenden_vater()
{
    throw CFehler(E_PROGRAMMIERFEHLER, gib_cbaum_record(), "fuege_blatt_ein",
                  uebersetze(CString("Der Baum hat schon eine Wurzel: Vater fehlt"),
                             CObjekt::klassen_id())
                      .als_std_string());
}

CBlatt<CHtml>* COStream::erzeuge_html_blatt(CBlatt<CHtml>* vater, std::string titel, std::string name,
                                            std::string pfad)
{
    if (!vater || !vater->baum) {
        throw CFehler(E_PROGRAMMIERFEHLER, COStream::klassen_id(), "erzeuge_html_blatt",
                      uebersetze(CString("Kein Vaterknoten angegeben"), CObjekt::klassen_id())
                          .als_std_string());
    }
    const CHtml seite(titel, name, pfad, gib_puffer(), std::string(), true, std::string(), true, false);
    return CBaum<CHtml>::fuege_blatt_ein(*vater->baum, vater, seite);
}
