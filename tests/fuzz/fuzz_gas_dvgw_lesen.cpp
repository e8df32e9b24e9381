// The DVGW portal's read replies: an event list page cut for joining, the
// fields of a read-back reply filled into a page, and a PDF reply's
// document.
#include "tests/fuzz/fuzzhilfe.h"

#include "gas/bna/gasbnastructureparser.h"
#include "gas/dvgw/gasdvgw_ereignisliste.h"
#include "gas/dvgw/gasdvgw_lesen.h"

#include "evaluations/transfer/qtsoap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    const QString methode = QStringLiteral("LeseHausanschluss");
    (void)zaehle_dvgw_ereignisse_der_seite(inhalt);
    (void)kuerze_dvgw_ereignisseite(inhalt, methode, true);
    (void)kuerze_dvgw_ereignisseite(inhalt, methode, false);
    QtSoapMessage nachricht;
    if (nachricht.setContent(inhalt)) {
        const CDvgwFelder felder = gib_dvgw_felder(nachricht.returnValue());
        static const CQString vorlage("<td>#EHA_DATUM#</td><td>#EHA_LA_DN#</td><td>#EHA_ZEIT#</td>"
                                      "<td>#E_DATUM# #E_ZEIT#</td><td>#EHA_EM_FO#</td><td>#FEHLT#</td>");
        for (int art : {0, 6, 7, 8}) (void)fuelle_dvgw_seite(vorlage, CQString(), art == 6, art, felder);
    }
    GasBNAStructureParser leser;
    if (leser.lese(inhalt)) (void)QByteArray::fromBase64(leser.gib_pdf_ergebnis().toLatin1());
    return 0;
}
