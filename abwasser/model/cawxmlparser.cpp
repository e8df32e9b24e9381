/*
 * Binds the sector's XML reader to sewage: both imports run the same template and differ only in
 * the last flag, true for networks and false for faults.
 */
#include "abwasser/model/cawxmlparser.h"

#include "abwasser/model/cawdatenbankzugriff.h"
#include "abwasser/model/cawdokument.h"

CAWXmlDatenbankPruefung::~CAWXmlDatenbankPruefung() = default;

const CDBTabelle* SAWXmlArt::tabelle(unsigned nummer) { return gib_aw_tabelle(nummer); }

std::pair<QStringList, QStringList> SAWXmlArt::dokumente(const CAWStoerung& stoerung)
{
    return stoerung.gib_dokumente().gib_dokumentpaar();
}

void SAWXmlArt::setze_dokumente(CAWStoerung& stoerung, const std::pair<QStringList, QStringList>& paar)
{
    CAWDokument& d = stoerung.gib_dokumente();
    // The columns below are filled from what d returns after taking the pair, not from paar
    // itself, so list and columns agree; this call must therefore run first.
    d.setze_dokumente(paar);
    d.setze_spaltenwerte(e_ad_l_document, d.gib_dokumentpaar().first);
    d.setze_spaltenwerte(e_ad_l_docdesc, d.gib_dokumentpaar().second);
}

std::pair<int, int> importiere_aw_netze_xml(const CQString& dateiname, CQLogBase* log, CAWXmlDatenbankPruefung* db)
{
    return importiere_sektor_xml<CAWXmlParser>(dateiname, log, db, true);
}

std::pair<int, int> importiere_aw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CAWXmlDatenbankPruefung* db)
{
    return importiere_sektor_xml<CAWXmlParser>(dateiname, log, db, false);
}
