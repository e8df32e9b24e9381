#include "sektor/csektorverbindung.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/steuer/einstellungswerte.h"

#include <QThread>

void CSektorVerbindung::setze(CCDataBase* verbindung)
{
    fverbindung = verbindung;
    if (fbeobachter)
        fbeobachter(verbindung);
}

bool CSektorVerbindung::ist_verbunden() const { return fverbindung && fverbindung->ist_offen(); }

CSektorThreadVerbindung::CSektorThreadVerbindung(CSektorVerbindung& verbindung)
    : fverbindung(verbindung), fvorher(verbindung.gib())
{
    if (!fvorher || fvorher->gib_thread() == QThread::currentThread())
        return;
    if (einstellung_ist_ja("/Allgemein/DB_ohne_Connect_Thread"))
        return;
    CCDataBase* kopie = new CCDataBase(*fvorher, ffehler);
    if (!ffehler.isEmpty()) {
        loesche_verbindung(kopie);
        return;
    }
    feigene = kopie;
    fverbindung.setze(feigene);
}

CSektorThreadVerbindung::~CSektorThreadVerbindung()
{
    if (!feigene)
        return;
    fverbindung.setze(fvorher);
    loesche_verbindung(feigene);
}
