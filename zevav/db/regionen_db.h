// Regions and sites in the electricity database: reading one record (with
// an optional lock), the bulk read of the database load, the record lock,
// deleting, writing and the existence and id lookups. Text results are
// empty on success, else the message to show.
//
// A lock is taken, released, or a locked row written or deleted only when
// the row is free or held by the current user (gib_anwender); every write
// needs the network write right of the session.
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

class CCBaseLog;
class CRegion;
class CStandort;

// Long-text columns of the two tables.
enum EStammdatenKommentar : unsigned {
    E_D_X_REGION_KOMMENTAR = 901,
    E_D_X_STANDORT_KOMMENTAR = 912
};

namespace CImport {

// The right every write and delete of a region or site needs.
bool darf_stammdaten_schreiben();

// ---- regions ----
CQString LeseRegion(const CQString& evunummer, const CQString& key, CZeitVDN zeit, bool lock,
                    bool& gelockt, bool& geaendert);
// Only in the usage mode regions and sites; log may be null.
void ImpDBRegion(CCBaseLog* log);
CQString setzeLockRegion(CRegion* region);
CQString lockRegion(CRegion* region, bool& gelockt, bool& geaendert);
CQString entlockeRegion(int id);
// Deletes the region with its sites.
CQString loescheRegion(CRegion* aregion);
CQString SchreibeRegion(CRegion* region);
CQString speichereRegion(CRegion* region);
bool istRegionVorhanden(CRegion* region);
bool istRegionVorhanden(const CQString& evunummer, const CQString& key);
int gibRegionID(const CQString& evunummer, const CQString& key);
CQString gibRegionGelockt(int id);
CQString gibRegionGelockt(CRegion* region);

// ---- sites ----
CQString LeseStandort(CRegion* region, const CQString& evunummer, const CQString& key, CZeitVDN zeit,
                      bool lock, bool& gelockt, bool& geaendert);
// In the usage modes sites only and regions and sites (regions read first).
void ImpDBStandort(CCBaseLog* log);
CQString setzeLockStandort(CStandort* standort);
CQString lockStandort(CStandort* standort, bool& gelockt, bool& geaendert);
CQString entlockeStandort(int id);
CQString loescheStandort(CStandort* astandort);
CQString SchreibeStandort(CStandort* standort);
CQString speichereStandort(CStandort* standort);
bool istStandortVorhanden(CStandort* standort);
bool istStandortVorhanden(CRegion* region, const CQString& evunummer, const CQString& key);
int gibStandortID(CRegion* region, const CQString& evunummer, const CQString& key);
CQString gibStandortGelockt(int id);
CQString gibStandortGelockt(CStandort* standort);

}  // namespace CImport
