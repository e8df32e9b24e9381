#include "zevav/db/datenschnittstelle_hooks.h"

#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>

namespace CImport {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CImport", text); }

}  // namespace

int gib_Dbid(CStoerung& stoerung)
{
    if (!mit_datenbank())
        return -2;
    int ergebnis = gibStoerungID(stoerung);
    if (stoerung.gib_iddatenbank() >= 0 || ergebnis < 0)
        return ergebnis;
    bool gelockt = false;
    bool modifiziert = false;
    int anzahl = 0;
    const CQString fehler = LeseStoerung(stoerung.gib_o(), stoerung.schluessel(),
                                         stoerung.gib_zeitletzteaenderung(), false, gelockt,
                                         modifiziert, anzahl);
    if (!fehler.isEmpty() || anzahl < 1) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(CQString(tr("gib_Dbid::Fehler beim Lesen aus DB")));
        ergebnis = -9;
    }
    if (gelockt) {
        ergebnis = -3;
        CQCat::gib_instanz()->error(CQString(tr("Die Störung wird bereits BEARBEITET von ") +
                                             tr("'%1' !").arg(stoerung.gib_userletzteaenderung())));
    }
    return ergebnis;
}

CQString lese_vu_bei_bedarf(CStoerung& stoerung)
{
    if (ist_einlesen_vu() || stoerung.ist_datengelesen())
        return CQString();
    const CQString fehler = leseVU(&stoerung);
    if (!fehler.isEmpty())
        zeige_protokollfenster();
    return fehler;
}

}  // namespace CImport
