#include "zevav/evaluations/katalog_typen.h"

#include <QObject>

CQString gib_auswerttyp_text(unsigned int auswerttyp) {
    switch (auswerttyp) {
    case 0: return QObject::tr("Netz");
    case 1: return QObject::tr("Störungsliste");
    case 2: return QObject::tr("Störungen");
    case 3: return QObject::tr("Störungen 1");
    case 4: return QObject::tr("Störungen 2");
    case 5: return QObject::tr("Fehlerorte");
    case 6: return QObject::tr("Ausfallart/Fehlerort");
    case 7: return QObject::tr("Disqual");
    case 8: return QObject::tr("Disq. Anlass/FE");
    case 9: return QObject::tr("Aus-Dauern");
    case 10: return QObject::tr("Prüfe Störungen");
    case 11: return QObject::tr("Prüfe Fehlerorte - Netz");
    case 12: return QObject::tr("Korrektur FE - Netz nur sonst.");
    case 13: return QObject::tr("Zuverlässigkeits-Kenndaten");
    case 14: return QObject::tr("Netzbetreiber");
    case 15: return QObject::tr("Stationsliste");
    case 16: return QObject::tr("Prüfregeln");
    case 17: return QObject::tr("Fehlerortliste");
    case 18: return QObject::tr("VU-Liste");
    case 19: return QObject::tr("Disqual TYVOK");
    case 20: return QObject::tr("Schadensliste");
    case 21: return QObject::tr("Prüfe Netze");
    case 22: return QObject::tr("Disqual E-Gebiet");
    case 23: return QObject::tr("Meldungsliste");
    case 24: return QObject::tr("Disqual Gemeinde");
    case 25: return QObject::tr("BNetzA-Netze");
    case 26: return QObject::tr("BNetzA-Störungen");
    case 27: return QObject::tr("Disqual kumuliert");
    case 28: return QObject::tr("Versorgungsunterbrechungen");
    case 29: return QObject::tr("VUV Netze");
    case 30: return QObject::tr("VUV VU-Liste");
    case 31: return QObject::tr("BNetzA Q-Element");
    case 32: return QObject::tr("Prüfe Schäden");
    case 33: return QObject::tr("VUV Disqual");
    case 34: return QObject::tr("Auftragsliste");
    case 35: return QObject::tr("Anzahl Schäden");
    case 36: return QObject::tr("Strukturdaten");
    case 37: return QObject::tr("Disqual Kundencenter");
    case 38: return QObject::tr("Schalt/Schutzliste");
    case 39: return QObject::tr("Gemeinde bez. Störungsliste");
    case 40: return QObject::tr("E-Gebiet bez. Störungsliste");
    case 41: return QObject::tr("BNetzA Vergleich Störungen");
    case 42: return QObject::tr("Fehlerorte/Anlass");
    case 43: return QObject::tr("Spannungseinbruchliste");
    case 44: return QObject::tr("Regionen");
    case 45: return QObject::tr("Standorte");
    case 46: return QObject::tr("Mittl. Anzahl VU");
    case 47: return QObject::tr("Disqual Gemeinde");
    case 48: return QObject::tr("Disqual Amt");
    case 49: return QObject::tr("Disqual Kreis");
    case 50: return QObject::tr("Pachtgesellschaft bez. Störungsliste");
    default: return QStringLiteral("?aw?");
    }
}

CQString gib_auswerttyp_schluessel(unsigned int auswerttyp) {
    switch (auswerttyp) {
    case 0: return QStringLiteral("etypa_netz");
    case 1: return QStringLiteral("etypa_stoeliste");
    case 2: return QStringLiteral("etypa_stoe1");
    case 3: return QStringLiteral("etypa_stoe2");
    case 4: return QStringLiteral("etypa_stoe3");
    case 5: return QStringLiteral("etypa_feort");
    case 6: return QStringLiteral("etypa_artfeort");
    case 7: return QStringLiteral("etypa_disqual");
    case 8: return QStringLiteral("etypa_disq1");
    case 9: return QStringLiteral("etypa_ausdauer");
    case 10: return QStringLiteral("etypa_errlist");
    case 11: return QStringLiteral("etypa_pruef_netz_felist");
    case 12: return QStringLiteral("etypa_korr_netz_felist");
    case 13: return QStringLiteral("etypa_zuvkenn");
    case 14: return QStringLiteral("etypa_betreiber");
    case 15: return QStringLiteral("etypa_statliste");
    case 16: return QStringLiteral("etypa_regeln");
    case 17: return QStringLiteral("etypa_fortliste");
    case 18: return QStringLiteral("etypa_vuliste");
    case 19: return QStringLiteral("etypa_disq_tyvok");
    case 20: return QStringLiteral("etypa_schadenliste");
    case 21: return QStringLiteral("etypa_nerrlist");
    case 22: return QStringLiteral("etypa_disqualegebiet");
    case 23: return QStringLiteral("etypa_meldliste");
    case 24: return QStringLiteral("etypa_disqualgemeinde");
    case 25: return QStringLiteral("etypa_bnanetz");
    case 26: return QStringLiteral("etypa_bnastoe");
    case 27: return QStringLiteral("etypa_disqual_kumu");
    case 28: return QStringLiteral("etypa_vu1");
    case 29: return QStringLiteral("etypa_ecgnetz");
    case 30: return QStringLiteral("etypa_ecgvu");
    case 31: return QStringLiteral("etypa_qelement");
    case 32: return QStringLiteral("etypa_serrlist");
    case 33: return QStringLiteral("etypa_ecgdisqual");
    case 34: return QStringLiteral("etypa_auftragliste");
    case 35: return QStringLiteral("etypa_schaeden");
    case 36: return QStringLiteral("etypa_struktur");
    case 37: return QStringLiteral("etypa_disqualnc");
    case 38: return QStringLiteral("etypa_schutzliste");
    case 39: return QStringLiteral("etypa_stoegemeindeliste");
    case 40: return QStringLiteral("etypa_stoeegebietliste");
    case 41: return QStringLiteral("etypa_bnacompstoe");
    case 42: return QStringLiteral("etypa_feort2");
    case 43: return QStringLiteral("etypa_spgeinbruchliste");
    case 44: return QStringLiteral("etypa_region");
    case 45: return QStringLiteral("etypa_standort");
    case 46: return QStringLiteral("etypa_mittlAnzahlVU");
    case 47: return QStringLiteral("etypa_disqualgemeinde_oskilnetz");
    case 48: return QStringLiteral("etypa_disqualamt_oskilnetz");
    case 49: return QStringLiteral("etypa_disqualkreis_oskilnetz");
    case 50: return QStringLiteral("etypa_stoepgliste");
    default: return QStringLiteral("?atyp?");
    }
}
