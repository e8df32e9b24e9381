/*
 * Decides which simulation database the calling code works on and binds records to it. One pointer
 * serves the whole process and a second one exists per thread; the thread's pointer wins while it
 * is set. CAssetThreadDatenbank sets that second pointer for its lifetime, and
 * CAssetBindung::binde picks up whichever applies at the moment of the call.
 */
#include "asset/asset_datenbank.h"
#include "asset/asset_kommastellen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <QCoreApplication>
#include <QThread>

namespace {
CAssetDatenbank*& datenbank_zeiger()
{
    static CAssetDatenbank* db = nullptr;
    return db;
}

CAssetDatenbank*& thread_datenbank()
{
    thread_local CAssetDatenbank* db = nullptr;
    return db;
}
}  // namespace

CAssetDatenbank* gib_asset_datenbank()
{
    return thread_datenbank() ? thread_datenbank() : datenbank_zeiger();
}

CAssetThreadDatenbank::CAssetThreadDatenbank() : fvorher(thread_datenbank())
{
    const CAssetDatenbank* db = datenbank_zeiger();
    // A missing object leaves gemeinsam null, and the test below checks that before it uses db;
    // keep this order.
    CCDataBase* gemeinsam = db ? db->gib_verbindung() : nullptr;
    // Nothing to do on the connection's own thread or under an outer one.
    if (fvorher || !gemeinsam || !db->gib_datenstruktur() || gemeinsam->gib_thread() == QThread::currentThread())
        return;
    fverbindung = new CCDataBase(*gemeinsam, ffehler);
    // If opening fails, the thread pointer stays unset, so look-ups on this thread still get the
    // process-wide object; callers should ask gib_fehler.
    if (!ffehler.isEmpty()) {
        loesche_verbindung(fverbindung);
        fverbindung = nullptr;
        return;
    }
    fdatenstruktur = db->gib_datenstruktur();
    feigene = true;
    thread_datenbank() = this;
}

CAssetThreadDatenbank::~CAssetThreadDatenbank()
{
    if (!feigene) return;
    // The pointer is thread-local, so the object must be destroyed on the thread that made it. It
    // is reset before the connection is deleted, so no look-up can find a dead one.
    thread_datenbank() = fvorher;
    loesche_verbindung(fverbindung);
}
void setze_asset_datenbank(CAssetDatenbank* datenbank) { datenbank_zeiger() = datenbank; }

bool CAssetBindung::binde(CQString& fehler)
{
    // Cleared first, so a failed binding leaves no pointers from an earlier one.
    verbindung = nullptr;
    datenstruktur = nullptr;
    const CAssetDatenbank* db = gib_asset_datenbank();
    if (!db || !db->gib_verbindung() || !db->gib_datenstruktur()) {
        fehler = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    if (!db->gib_verbindung()->ist_offen()) {
        fehler = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht verbunden !"));
        return false;
    }
    verbindung = db->gib_verbindung();
    datenstruktur = db->gib_datenstruktur();
    return true;
}

const CDBTabelle* CAssetBindung::tabelle(unsigned int nr) const
{
    return datenstruktur ? datenstruktur->finde_tabelle(nr) : nullptr;
}

CQString CAssetBindung::tabellenname(unsigned int nr) const
{
    // A table found implies a description, so datenstruktur is not null here.
    return tabelle(nr) ? datenstruktur->gib_tabellenname(nr) : CQString();
}

CQString CAssetBindung::spaltenname(unsigned int nr, unsigned int spalte) const
{
    const CDBTabelle* t = tabelle(nr);
    return t ? t->gib_spaltenname(spalte) : CQString();
}

int asset_kommastellen = 9;
