/*
 * Moves document lists between faults and the sector XML reader and starts the imports. Both
 * imports use the same parser type and differ only in the last flag, true for networks and false
 * for faults.
 */
#include "fernwaerme/model/cfwxmlparser.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwdokument.h"

CFWXmlDatenbankPruefung::~CFWXmlDatenbankPruefung() = default;

const CDBTabelle* SFWXmlArt::tabelle(unsigned nummer) { return gib_fw_tabelle(nummer); }

std::pair<QStringList, QStringList> SFWXmlArt::dokumente(const CFWStoerung& stoerung)
{
    const CFWDokument* d = stoerung.gib_dokumente();
    return d != nullptr ? d->gib_liste() : std::pair<QStringList, QStringList>();
}

// The columns are filled from the lists the document object returns after taking the pair, not
// from the pair itself, so both agree. Without a document object nothing is set.
void SFWXmlArt::setze_dokumente(CFWStoerung& stoerung, const std::pair<QStringList, QStringList>& paar)
{
    CFWDokument* d = stoerung.gib_dokumente();
    if (d == nullptr) return;
    d->setze_dokumente(paar);
    d->setze_stringliste(e_fd_l_document, d->gib_liste().first);
    d->setze_stringliste(e_fd_l_docdesc, d->gib_liste().second);
}

std::pair<int, int> importiere_fw_netze_xml(const CQString& dateiname, CQLogBase* log, CFWXmlDatenbankPruefung* db)
{
    return importiere_sektor_xml<CFWXmlParser>(dateiname, log, db, true);
}

std::pair<int, int> importiere_fw_stoerungen_xml(const CQString& dateiname, CQLogBase* log,
                                                 CFWXmlDatenbankPruefung* db)
{
    return importiere_sektor_xml<CFWXmlParser>(dateiname, log, db, false);
}
