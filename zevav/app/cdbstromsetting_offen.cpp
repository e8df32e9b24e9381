#include "zevav/app/cdbstromsetting.h"

// until h27's files
void CDbStromsetting::zeige_lockanzahl(bool) {}
void CDbStromsetting::zeige_globalen_lock(bool) {}
void CDbStromsetting::SlotUnlock() {}
void CDbStromsetting::SlotGlobalUnlock() {}
void CDbStromsetting::slotCreateTables() {}
void CDbStromsetting::slotShow_SQL() {}
void CDbStromsetting::clearaktion_slot() {}
void CDbStromsetting::cleartempaktion_slot() {}
void CDbStromsetting::pruefaktion_slot() {}
void CDbStromsetting::importhersteller_slot() {}
void CDbStromsetting::AusfuehrenSQL_slot() {}
