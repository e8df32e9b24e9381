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
// The copy of the calling thread, if any.
CAssetDatenbank*& thread_datenbank()
{
    thread_local CAssetDatenbank* db = nullptr;
    return db;
}

// The process-wide description over a connection of one thread.
class CAssetDatenbankKopie : public CAssetDatenbank {
public:
    CAssetDatenbankKopie(CCDataBase* verbindung, const CDBDatenstruktur* datenstruktur)
        : fverbindung(verbindung), fdatenstruktur(datenstruktur) {}
    CCDataBase* gib_verbindung() const override { return fverbindung; }
    const CDBDatenstruktur* gib_datenstruktur() const override { return fdatenstruktur; }

private:
    CCDataBase* fverbindung;
    const CDBDatenstruktur* fdatenstruktur;
};
}  // namespace

CAssetDatenbank* gib_asset_datenbank()
{
    if (CAssetDatenbank* eigene = thread_datenbank()) return eigene;
    return datenbank_zeiger();
}

CAssetThreadDatenbank::CAssetThreadDatenbank() : fvorher(thread_datenbank())
{
    const CAssetDatenbank* db = datenbank_zeiger();
    CCDataBase* quelle = db ? db->gib_verbindung() : nullptr;
    if (!quelle || !db->gib_datenstruktur() || !quelle->ist_offen()) return;
    if (quelle->gib_thread() == QThread::currentThread()) return;
    fverbindung = new CCDataBase(*quelle, ffehler);
    if (!ffehler.isEmpty()) {
        loesche_verbindung(fverbindung);
        fverbindung = nullptr;
        return;
    }
    fkopie = std::make_unique<CAssetDatenbankKopie>(fverbindung, db->gib_datenstruktur());
    thread_datenbank() = fkopie.get();
}

CAssetThreadDatenbank::~CAssetThreadDatenbank()
{
    thread_datenbank() = fvorher;
    fkopie.reset();
    if (fverbindung) loesche_verbindung(fverbindung);
}
void setze_asset_datenbank(CAssetDatenbank* datenbank) { datenbank_zeiger() = datenbank; }

bool CAssetBindung::binde(CQString& fehler)
{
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
    return tabelle(nr) ? datenstruktur->gib_tabellenname(nr) : CQString();
}

CQString CAssetBindung::spaltenname(unsigned int nr, unsigned int spalte) const
{
    const CDBTabelle* t = tabelle(nr);
    return t ? t->gib_spaltenname(spalte) : CQString();
}

int asset_kommastellen = 9;
